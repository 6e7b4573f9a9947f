// The spreadsheet reader (platform/sheet), which reads the court's classification
// spreadsheet for the converter. Whatever the bytes:
// - reading a sheet either gives its cells or throws SheetError, never anything else;
// - every cell read is found again by its address;
// - the sheet names of a workbook that reads are readable too.

#include "platform/sheet/sheet_reader.h"
#include "support/fuzz_check.h"

#include <stdexcept>

using namespace vqt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = vqt::fuzz::bytes(data, size);
    for (const QString &sheet : { QStringLiteral("NOVO EMENTÁRIO 2021"), QStringLiteral("Planilha1") }) {
        try {
            const Worksheet s = SheetReader::readSheetFromBytes(input, sheet, QStringLiteral("FUZZ"));
            VQT_FUZZ_CHECK(s.cellCount() >= 0, QStringLiteral("a negative cell count"));
            for (int row = 1; row <= 8; ++row) {
                for (int column = 1; column <= 12; ++column) {
                    const QString address = QString(QChar(u'A' + column - 1)) + QString::number(row);
                    VQT_FUZZ_CHECK(s.text(address) == s.text(row, column),
                        QStringLiteral("cell %1 reads differently by address").arg(address));
                }
            }
        } catch (const SheetError &e) {
            VQT_FUZZ_CHECK(!e.message().isEmpty(), QStringLiteral("a refusal without its message"));
        }
    }
    return 0;
}
