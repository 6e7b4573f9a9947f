#pragma once

#include <QString>
#include <functional>
#include <xlsxwriter.h>

namespace vqt {

// Writes a workbook made with libxlsxwriter the one safe way: `fill` adds the sheets and
// cells to a workbook opened under a temporary name beside `path` (returning the first
// error it met); once the workbook is closed whole, the file is renamed over `path`,
// replacing a file of that name and keeping its mode (a new file gets the usual mode under
// the umask, not the temporary file's 0600). Whatever fails leaves an earlier file
// untouched and no temporary file behind, and returns false with the reason in `error`, a
// message for the user naming `path`.
bool writeWorkbookFile(const QString &path, const std::function<lxw_error(lxw_workbook *)> &fill, QString *error);

} // namespace vqt
