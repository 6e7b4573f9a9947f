/*
 * Joins the folder of path code "D" with the file name and returns it as a native path.
 */
#include "core/module_params.h"

#include "core/config_paths.h"
#include "core/path_codes.h"

namespace vqt {

QString ArquivoParametros()
{
    return nativePath(RetornaCaminho(QStringLiteral("D")) + kParamFileName);
}

} // namespace vqt
