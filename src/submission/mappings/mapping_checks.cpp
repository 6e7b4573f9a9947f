/*
 * Validates a court code typed or matched beside an own code before its row is saved. Each list
 * check trims the input, left-fills it with zeros to the code's width and accepts it only when the
 * court's list holds it. It returns the value to store or the warning to show. The funding-source
 * group is read as a number instead, and only 1, 3 or 9 pass.
 */
#include "submission/mappings/mapping_checks.h"

#include "submission/mappings/court_code_lists.h"

namespace vqt {

namespace {

CheckResult inList(const QString &typed, int width, const CourtCodeList &list, const QString &warning)
{
    const QString code = typed.trimmed();
    if (code.isEmpty())
        return { false, {}, warning };
    // For example, "7" at width 3 becomes "007". A longer input such as "1234" is left whole, so
    // it can only pass if the list holds it as typed.
    const QString filled = code.rightJustified(width, u'0');
    if (!list.contains(filled))
        return { false, {}, warning };
    return { true, filled, {} };
}

} // namespace

CheckResult ChecaGrupoFonte(const QString &typed)
{
    bool number = false;
    const int group = typed.trimmed().toInt(&number);
    if (!number || (group != 1 && group != 3 && group != 9))
        return { false, {}, QStringLiteral("Fonte inválida, consulte a tabela ao lado.") };
    // The stored value is rebuilt from the number, so " 03 " is saved as "3".
    return { true, QString::number(group), {} };
}

CheckResult ChecaFonte(const QString &typed)
{
    if (typed.trimmed().size() < 3)
        return { false, {}, QStringLiteral("O código deve ter 3 digitos conforme tabela ao lado!") };
    return inList(typed, 3, courtSources(), QStringLiteral("Recurso inválida, consulte a tabela ao lado."));
}

CheckResult ChecaFuncao(const QString &typed)
{
    return inList(typed, 2, courtFunctions(), QStringLiteral("Função inválida, consulte a tabela ao lado."));
}

CheckResult ChecaSubFuncao(const QString &typed)
{
    return inList(typed, 3, courtSubfunctions(), QStringLiteral("SubFunção inválida, consulte a tabela ao lado."));
}

CheckResult ChecaRetencao(const QString &typed)
{
    return inList(typed, 3, courtRetentionKinds(), QStringLiteral("Código inválido, consulte a tabela ao lado."));
}

} // namespace vqt
