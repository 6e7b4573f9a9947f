// Date texts (platform/text and the in-memory tables' values): dates typed on screens or
// found in files in the pt-BR numeric patterns, and the date and date-time forms the
// tables accept. Whatever the text, a reader gives a valid date or none, and a date read,
// written in the same pattern and read again is the same date.

#include "platform/memtable/value_convert.h"
#include "platform/text/date_format.h"
#include "support/fuzz_check.h"

using namespace vqt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(vqt::fuzz::bytes(data, size));
    static const QString patterns[] = { QStringLiteral("dd/mm/yyyy"), QStringLiteral("dd.mm.yyyy"),
        QStringLiteral("d/m/yy"), QStringLiteral("yyyymmdd"), QStringLiteral("mm/dd/yyyy"),
        QStringLiteral("yyyy-mm-dd") };
    for (const QString &pattern : patterns) {
        const QDate date = parseDate(text, pattern);
        if (!date.isValid())
            continue;
        // A two-digit year pattern also takes four digits; written back it keeps two.
        if (!pattern.contains(QStringLiteral("yyyy")) && (date.year() < 1950 || date.year() > 2049))
            continue;
        const QString written = formatDate(pattern, date);
        VQT_FUZZ_CHECK(parseDate(written, pattern) == date,
            text + QStringLiteral(" as ") + pattern + QStringLiteral(" -> ") + written);
    }
    QDateTime dt;
    if (memvalue::parseDateTime(text, &dt))
        VQT_FUZZ_CHECK(dt.isValid(), text);
    return 0;
}
