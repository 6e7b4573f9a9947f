#pragma once

#include <QByteArray>
#include <QString>

namespace vqt {

// The .xls files are read by FreeXL (1.0.6, Debian's), which mis-handles some damaged files:
// it reads past its buffers or loses memory and cells. This walks the file as FreeXL will
// (its compound-file container, the workbook stream's records, its sheets and their
// dimensions) and says, in the program's language, why and where FreeXL would go wrong;
// empty when it reads the file soundly or refuses it on its own. The conditions are
// FreeXL's exact ones (see xls_guard.cpp), so no well-formed workbook is refused.
QString xlsFaultForFreexl(const QByteArray &bytes);

} // namespace vqt
