/*
 * Builds the SQL text of a revenue statement. A common table PREVISAO_RECEITA holds one record per
 * revenue item (RECDIS A) with its forecast, its changes and its collections, optionally followed
 * by one record per deduction referring to each item. The final select then takes one SUM per
 * requested output over that table. Correlated sub-selects on RECALP and RECEIT supply the
 * movements. deductions() writes its condition over the same aliases Y and X that the deduction
 * sub-selects use.
 */
#include "annexes/engine/revenue_statement.h"

#include "annexes/engine/annex_sql.h"
#include "core/app_error.h"
#include "core/revenue_codes.h"

namespace vqt {

namespace {

const QString kY = QStringLiteral("Y");

QString signed_(const QString &expression, int sign)
{
    // A negative sign wraps the expression as "(expr) * -1", and any other sign leaves it
    // unchanged.
    return sign < 0 ? u'(' + expression + QStringLiteral(") * -1") : expression;
}

// A movement sub-select (RECALP changes or RECEIT collections) of the record's item.
struct Movement
{
    QString table; // RECALP or RECEIT
    QString amount; // Z.VALOR or Z.VAREC
    QString deductedLink; // Z.FICHA_DEDUZ or Z.FICHADEDUZ
};

const Movement kChanges { QStringLiteral("RECALP"), QStringLiteral("Z.VALOR"), QStringLiteral("Z.FICHA_DEDUZ") };
const Movement kCollections { QStringLiteral("RECEIT"), QStringLiteral("Z.VAREC"),
    QStringLiteral("Z.FICHADEDUZ") };

} // namespace

QString RevenueStatement::deductions(DeductionCodes codes, const QString &rowCondition)
{
    QString own;
    switch (codes) {
    case DeductionCodes::AnyNine:
        own = QStringLiteral("(Y.CODRE LIKE '9%')");
        break;
    case DeductionCodes::Ordinary:
        own = RevenueCodes::ordinaryDeductionCondition(QStringLiteral("Y.CODRE"));
        break;
    case DeductionCodes::Any:
        break;
    }
    // AnyNine keeps items whose code starts with 9, Ordinary uses the shared code rule and Any
    // adds no code term. The row condition is passed through AnnexSql::onAlias from Y to X.
    return AnnexSql::conjunction({ own, AnnexSql::onAlias(rowCondition, kY, QStringLiteral("X")) });
}

QString RevenueStatement::sql() const
{
    if (!endDate.isValid() || outputs.isEmpty())
        throw AppError(QStringLiteral("Consulta de receita sem data final ou sem colunas."));
    bool period = false;
    // A period column is needed when any output asks for it. Only then is the start date required
    // and the ARRECADACAO_PERIODO column built.
    for (const Output &o : outputs)
        period = period || o.column == Column::CollectedInPeriod;
    if (period && !startDate.isValid())
        throw AppError(QStringLiteral("Consulta de receita do período sem data inicial."));

    const QString end = AnnexSql::date(endDate);
    const QString within = period ? QStringLiteral("Z.DTLAN BETWEEN %1 AND %2").arg(AnnexSql::date(startDate), end)
                                   : QString();
    const QString upToEnd = QStringLiteral("Z.DTLAN <= ") + end;
    const QString joinY = lineJoin.isEmpty() ? QString() : u' ' + lineJoin.trimmed() + u' ';
    const QString joinA = AnnexSql::onAlias(joinY, kY, QStringLiteral("A"));

    // SUM of a movement of item A (gross part: its own; deduction part: those deducting B's
    // item), within a date condition.
    const auto movement = [&](const Movement &m, const QString &condition, bool deduction, const QString &dates,
                              const QString &name, int sign) -> QString {
        QString from = QStringLiteral("FROM %1 Z INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA ").arg(m.table);
        if (deduction)
            from += QStringLiteral("INNER JOIN RECDIS X ON X.FICHA = %1 ").arg(m.deductedLink);
        // Y.FICHA = A.FICHA ties each sub-select to the outer record's item. The deduction part
        // also requires the movement's deducted link to equal B.FICHA.
        QStringList terms { QStringLiteral("Y.EXTRA = 'N'"), condition, dates, QStringLiteral("Y.FICHA = A.FICHA") };
        if (deduction)
            terms << m.deductedLink + QStringLiteral(" = B.FICHA");
        // COALESCE makes an item without movements count 0 rather than null before the sign is
        // applied.
        return signed_(QStringLiteral("COALESCE((SELECT SUM(%1) ").arg(m.amount) + from + joinY
                           + AnnexSql::where(terms) + QStringLiteral("), 0)"),
                   sign)
            + QStringLiteral(" AS ") + name;
    };
    const auto columns = [&](const QString &condition, bool deduction, int sign) {
        QStringList c { movement(
            kChanges, condition, deduction, changesToEndDate ? upToEnd : QString(), QStringLiteral("ALTERACAO"), sign) };
        // Both UNION ALL branches build their columns through this lambda with the same `period`,
        // so their column lists match in number and order.
        if (period)
            c << movement(kCollections, condition, deduction, within, QStringLiteral("ARRECADACAO_PERIODO"), sign);
        c << movement(kCollections, condition, deduction, upToEnd, QStringLiteral("ARRECADACAO_ACUMULADA"), sign);
        return c.join(QStringLiteral(", "));
    };

    QString sql = QStringLiteral("WITH RECURSIVE PREVISAO_RECEITA AS (");
    sql += QStringLiteral("SELECT A.FICHA, ") + signed_(QStringLiteral("SUM(A.TOTOR)"), grossSign)
        + QStringLiteral(" AS VALORINICIAL, ") + columns(lineCondition, false, grossSign)
        + QStringLiteral(" FROM RECDIS A") + joinA
        + AnnexSql::where({ QStringLiteral("A.EXTRA = 'N'"), AnnexSql::onAlias(lineCondition, kY, QStringLiteral("A")) })
        + QStringLiteral(" GROUP BY A.FICHA");
    // Each deduction of an item is a separate record (grouped by A.FICHA and B.FICHA) whose
    // forecast is B.VALOR. Its columns use sign 1, not grossSign. The condition moves from alias Y
    // to A and from X to C, the aliases of this outer query.
    if (deductionCondition) {
        const QString onAC = AnnexSql::onAlias(
            AnnexSql::onAlias(*deductionCondition, kY, QStringLiteral("A")), QStringLiteral("X"), QStringLiteral("C"));
        sql += QStringLiteral(" UNION ALL SELECT A.FICHA, SUM(B.VALOR) AS VALORINICIAL, ")
            + columns(*deductionCondition, true, 1)
            + QStringLiteral(" FROM RECDIS A INNER JOIN RECORC_DEDUCOES B ON B.CODRE_REF = A.CODRE "
                             "INNER JOIN RECDIS C ON C.FICHA = B.FICHA")
            + joinA + AnnexSql::where({ QStringLiteral("A.EXTRA = 'N'"), onAC })
            + QStringLiteral(" GROUP BY A.FICHA, B.FICHA");
    }
    sql += QStringLiteral(") SELECT ");
    QStringList select;
    for (const Output &o : outputs) {
        QString sum;
        switch (o.column) {
        case Column::Forecast:
            sum = QStringLiteral("VALORINICIAL");
            break;
        case Column::Updated:
            sum = QStringLiteral("VALORINICIAL + ALTERACAO");
            break;
        case Column::CollectedInPeriod:
            sum = QStringLiteral("ARRECADACAO_PERIODO");
            break;
        case Column::Collected:
            sum = QStringLiteral("ARRECADACAO_ACUMULADA");
            break;
        }
        // SUM over an empty table yields null. nullWhenNothing keeps that null, and otherwise
        // COALESCE returns 0.
        select << (nullWhenNothing ? QStringLiteral("SUM(%1) AS %2") : QStringLiteral("COALESCE(SUM(%1), 0) AS %2"))
                      .arg(sum, o.name);
    }
    return sql + select.join(QStringLiteral(", ")) + QStringLiteral(" FROM PREVISAO_RECEITA");
}

} // namespace vqt
