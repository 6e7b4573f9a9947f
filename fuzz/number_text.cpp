// Number texts (platform/text and the in-memory tables' values): the pt-BR texts typed on
// screens and found in spreadsheets and packets ("-1.234,56"), and the C-form texts of
// files and SQL ("-1234.56"). Whatever the text, each reader either gives a value or
// refuses it, and a value read, written and read again is the same value.

#include "platform/memtable/value_convert.h"
#include "platform/text/decimal_digits.h"
#include "platform/text/money.h"
#include "platform/text/number_format.h"
#include "support/fuzz_check.h"

#include <cmath>

using namespace vqt;

namespace {

QString show(const DecimalDigits &d)
{
    return d.toString();
}

void decimalPtBr(const QString &text)
{
    const auto d = parseDecimalPtBr(text);
    if (!d)
        return;
    for (const int decimals : { 0, 2, 4 }) {
        const DecimalDigits r = d->rounded(decimals);
        (void)r.toScaled(decimals);
        const QString pattern = decimals == 0 ? QStringLiteral("#,0")
            : decimals == 2                   ? QStringLiteral("#,0.00;-#,0.00")
                                              : QStringLiteral("0.0000");
        const QString written = formatFloat(pattern, *d);
        const auto back = parseDecimalPtBr(written);
        VQT_FUZZ_CHECK(back && show(back->rounded(decimals)) == show(r),
            text + QStringLiteral(" -> ") + written + QStringLiteral(" expected ") + show(r));
    }
    (void)formatFloat(QString(), *d);
    (void)formatFloat(QStringLiteral("#,##0.00 'R$';(#,##0.00);'zero'"), *d);
}

void moneyPtBr(const QString &text)
{
    const auto m = parseMoneyPtBr(text);
    if (!m)
        return;
    const QString written = formatFloat(QStringLiteral("0.0000"), *m);
    const auto back = parseMoneyPtBr(written);
    VQT_FUZZ_CHECK(back && *back == *m, text + QStringLiteral(" -> ") + written);
    (void)m->cents();
    (void)m->rounded(2);
}

void cForm(const QString &text)
{
    if (const auto d = DecimalDigits::fromText(text)) {
        const auto back = DecimalDigits::fromText(d->toString());
        VQT_FUZZ_CHECK(back && show(*back) == show(*d), text);
    }
    if (const auto m = Money::fromString(text)) {
        const auto back = Money::fromString(m->toString(4));
        VQT_FUZZ_CHECK(back && *back == *m, text + QStringLiteral(" -> ") + m->toString(4));
    }
}

void tableValues(const QString &text)
{
    double d = 0;
    if (memvalue::parseNumber(text, &d))
        VQT_FUZZ_CHECK(std::isfinite(d), text);
    // The packets' fast reader of fixed point texts agrees with the exact decimal type
    // on every text both take (no exponent; "," read as ".").
    const bool comparable = !text.contains(u'e', Qt::CaseInsensitive) && text.count(u',') + text.count(u'.') <= 1;
    const auto exact = DecimalDigits::fromText(QString(text).replace(u',', u'.'));
    for (int decimals = 0; decimals <= 18; decimals += 3) {
        qlonglong units = 0;
        const bool read = memvalue::parseScaled(text, decimals, &units);
        if (comparable) {
            const std::optional<qint64> expected = exact ? exact->toScaled(decimals) : std::nullopt;
            VQT_FUZZ_CHECK(read == expected.has_value() && (!read || units == *expected),
                text + QStringLiteral(" at %1 decimals: %2").arg(decimals).arg(read ? units : -1));
        }
        if (!read)
            continue;
        const QString written = memvalue::formatScaled(units, decimals, QLatin1Char(','), false);
        qlonglong back = 0;
        VQT_FUZZ_CHECK(memvalue::parseScaled(written, decimals, &back) && back == units,
            text + QStringLiteral(" -> ") + written);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(vqt::fuzz::bytes(data, size));
    decimalPtBr(text);
    (void)parseNumberPtBr(text);
    moneyPtBr(text);
    cForm(text);
    tableValues(text);
    return 0;
}
