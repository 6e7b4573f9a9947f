#pragma once

#include <QByteArray>
#include <QString>

namespace vqt {

// The .xls files are read by FreeXL (1.0.6, Debian's), which mis-handles some damaged files:
// it reads past its buffers, loses memory or a sheet's cells, or follows a sector chain
// round. This walks the file as FreeXL will (its compound-file container, the workbook
// stream's records, its sheets, their dimensions and cells) and says, in the program's
// language, why and where FreeXL would go wrong; empty when it reads the file soundly or
// refuses it on its own. The conditions are FreeXL's own (xls_guard.cpp), each one a
// damage no well-formed workbook has.
QString xlsFaultForFreexl(const QByteArray &bytes);

} // namespace vqt
