// The entry listing behind the net current revenue of a month (RETORNA_RCL).
#include "annexes/rreo/anexo03/anexo3_conditions.h"
#include "annexes/rreo/anexo03/tdm_monta_anexo3.h"

namespace vqt {

namespace {

// "(account 1 OR account 2 ...)" on the item alias.
QString anyOf(const QList<Anexo3Conditions::Condition> &list, const QString &alias)
{
    QStringList alternatives;
    for (const Anexo3Conditions::Condition &c : list)
        alternatives << u'(' + Anexo3Conditions::predicate(c, alias) + u')';
    return u'(' + alternatives.join(QStringLiteral(" OR ")) + u')';
}

} // namespace

QString TDmMontaAnexo3::retornaRclFiltro(int year, const QString &mes)
{
    const QList<Anexo3Conditions::Condition> list = Anexo3Conditions::rclAccounts(year);
    bool ok = false;
    const int month = mes.trimmed().toInt(&ok);
    if (list.isEmpty() || !ok || month < 1 || month > 12)
        return {};
    const QString inMonth = QStringLiteral("AND EXTRACT(MONTH FROM R.DTLAN) = '%1' ").arg(month);
    // The second part lists the entries that deduct from the list's accounts. An entry
    // booked on an account of the list (the FUNDEB deductions) is the first part's already:
    // listed again it would show twice its amount.
    const QString listed = anyOf(list, QStringLiteral("RR"));
    const QString deducted = QStringLiteral("AND ") + anyOf(list, QStringLiteral("X"))
        + QStringLiteral(" AND NOT ") + listed + u' ';
    return QStringLiteral(
               "WITH RECURSIVE RECEITA AS( SELECT R.NLANC, RR.CODRE, RR.FICHA, RT.NOMRE, "
               "SUM(R.VAREC) AS REALIZADA FROM RECEIT R INNER JOIN RECDIS RR ON RR.FICHA = R.FICHA "
               "INNER JOIN RECTAB RT ON RR.codre = RT.CODRE INNER JOIN TABEMPRESA T ON "
               "T.EMPRESA = RR.EMPRESA WHERE RR.EXTRA = 'N' ")
        + QStringLiteral("AND ") + listed + u' ' + inMonth
        + QStringLiteral("GROUP BY 1, 2, 3, 4 UNION ALL  SELECT R.NLANC, RR.CODRE, RR.FICHA, RT.NOMRE, "
                         "SUM(R.VAREC) AS REALIZADA FROM RECEIT R INNER JOIN RECDIS RR ON RR.FICHA = R.FICHA "
                         "INNER JOIN RECDIS X ON X.FICHA = R.FICHADEDUZ INNER JOIN RECTAB RT ON RR.CODRE = "
                         "RT.CODRE INNER JOIN TABEMPRESA T ON T.EMPRESA = RR.EMPRESA WHERE RR.EXTRA = 'N' ")
        + deducted + inMonth
        + QStringLiteral("GROUP BY 1, 2, 3, 4) SELECT NLANC, CODRE, FICHA, NOMRE, SUM(REALIZADA) REALIZADA "
                         "FROM RECEITA GROUP BY 1, 2, 3, 4");
}

} // namespace vqt
