#pragma once

#include <QString>

namespace vqt {

// The check of a court code typed or matched next to an own code, before its row is saved.
struct CheckResult
{
    bool ok = false;
    QString value; // what is stored when accepted (left-filled with zeros where the code is)
    QString warning; // shown when refused
};

// Funding-source group: read as a number, 1, 3 or 9.
CheckResult ChecaGrupoFonte(const QString &typed);
// Funding-source code: three characters at least, one of the court's 62 codes.
CheckResult ChecaFonte(const QString &typed);
// Function: left-filled to 2, one of the court's functions.
CheckResult ChecaFuncao(const QString &typed);
// Subfunction: left-filled to 3, one of the court's subfunctions.
CheckResult ChecaSubFuncao(const QString &typed);
// Retention kind: left-filled to 3, 001 to 036.
CheckResult ChecaRetencao(const QString &typed);

} // namespace vqt
