// Statement forms of the RREO annex 3 row queries.
#include "annexes/rreo/anexo03/anexo3_query_forms.h"

namespace vqt {

namespace {

// Renames every "Y." in the text to "X.", so a slot written on Y can filter the subquery's item X.
QString onX(QString text)
{
    return text.replace(QStringLiteral("Y."), QStringLiteral("X."));
}

QString monthOf(const QString &column, const QString &op, const QString &month)
{
    // Emits the month filter with a trailing space. For example, ("Z.DTLAN", "<=", "06") gives AND
    // EXTRACT(MONTH FROM Z.DTLAN) <= '06' .
    return QStringLiteral("AND EXTRACT(MONTH FROM %1) %2 '%3' ").arg(column, op, month);
}

// Branches A (realised revenue) and B (deductions) of the national and short forms.
QString revenueAndDeductions(const Anexo3QuerySlots &s, bool withExtraSlots, const QString &thirdColumn,
    const QString &op, const QString &month)
{
    // Branch A: entries of RECEIT on their item Y, with MES padded to two digits (month 7 gives
    // "07"). The join slot goes straight after the ON clause, and R2 is added only in the extended
    // form.
    QString sql
        = QStringLiteral("SELECT right('00'||EXTRACT(MONTH FROM Z.DTLAN),2) AS MES, SUM(Z.VAREC) AS VALOR, ")
        + thirdColumn + QStringLiteral(" FROM RECEIT Z INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA ") + s.j
        + QStringLiteral("WHERE Y.EXTRA = 'N' ") + s.r + (withExtraSlots ? s.r2 : QString()) + u' '
        + monthOf(QStringLiteral("Z.DTLAN"), op, month) + QStringLiteral("GROUP BY 1 ");
    // Branch B: the same entries, also joined by FICHADEDUZ to the item they deduct from (X). They
    // are filtered by D instead of R, so D can constrain both items.
    sql += QStringLiteral(
               "UNION ALL SELECT right('00'||EXTRACT(MONTH FROM Z.DTLAN),2) AS MES, SUM(Z.VAREC) as VALOR, ")
        + thirdColumn
        + QStringLiteral(" FROM RECEIT Z INNER JOIN RECDIS Y ON Y.FICHA = Z.FICHA "
                         "INNER JOIN RECDIS X ON X.FICHA = Z.FICHADEDUZ ")
        + s.j + QStringLiteral("WHERE Y.EXTRA = 'N' ") + s.d + monthOf(QStringLiteral("Z.DTLAN"), op, month)
        + QStringLiteral(" GROUP BY 1  ");
    return sql;
}

} // namespace

QString Anexo3QueryForms::national(
    const Anexo3QuerySlots &s, bool withExtraSlots, const QString &op, const QString &month)
{
    // The zero third column keeps branches A and B union-compatible with the forecast branch.
    QString sql = QStringLiteral("WITH RECURSIVE PREVISAO_RECEITA AS (")
        + revenueAndDeductions(s, withExtraSlots, QStringLiteral("0 AS VALOR_DOTACAO"), op, month);
    // Updated forecast: one row per account with an empty month.
    sql += QStringLiteral("UNION ALL SELECT '' AS MES, 0 AS VALOR, COALESCE(SUM(Y.TOTOR) + COALESCE((SELECT "
                          "SUM(Z.VALOR) FROM RECALP Z INNER JOIN RECDIS X ON X.FICHA = Z.FICHA ")
        + onX(s.j) + QStringLiteral("WHERE X.EXTRA = 'N' ") + onX(s.r)
        + QStringLiteral("AND EXTRACT(MONTH FROM Z.DTLAN) <= '") + month
        + QStringLiteral("' AND Y.FICHA = Z.FICHA), 0), 0) as VALOR_DOTACAO FROM RECDIS Y ") + s.j
        + QStringLiteral("WHERE Y.EXTRA = 'N'  ") + s.r + u' ' + (withExtraSlots ? s.r3 + u' ' : QString())
        + QStringLiteral("GROUP BY Y.FICHA ) ");
    // Sums by MES, so all the forecast rows collapse into the single empty-MES row.
    return sql
        + QStringLiteral(
            "SELECT MES, SUM(VALOR) AS VALOR , SUM(VALOR_DOTACAO) AS VALOR_DOTACAO FROM PREVISAO_RECEITA "
            "GROUP BY 1 ");
}

QString Anexo3QueryForms::shortForm(const Anexo3QuerySlots &s, const QString &op, const QString &month)
{
    // The outer select drops the zero VALOR_DESCONTO column and sums VALOR alone.
    return QStringLiteral("WITH RECURSIVE PREVISAO_RECEITA AS (")
        + revenueAndDeductions(s, false, QStringLiteral("0 AS VALOR_DESCONTO"), op, month)
        + QStringLiteral(") SELECT MES, sum(VALOR ) AS VALOR FROM PREVISAO_RECEITA GROUP BY 1 ");
}

// `condition` is pasted straight after other clauses, so it must be empty or begin with AND. The
// NOT EXISTS drops liquidations of commitments that have a negative commitment pointing by PKEMPA
// at an RD commitment. Unlike national, the budget-change subquery filters its months with op.
QString Anexo3QueryForms::pacsExpense(const QString &condition, const QString &op, const QString &month)
{
    // A commitment of unknown type is not a "RD" one.
    return QStringLiteral("WITH RECURSIVE PACS AS (SELECT right('00'||EXTRACT(MONTH FROM A.DATAE),2) AS MES, "
                          "COALESCE(SUM(A.VADEM),0) AS VALOR, 0 AS VALOR_DOTACAO FROM VIEWLIQ A "
                          "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESDIS Y ON Y.FICHA = B.FICHA "
                          "WHERE Y.EXTRA = 'N' AND COALESCE(B.TPEM, '') <> 'RD' "
                          "AND NOT EXISTS (SELECT 1 FROM DESPES Z WHERE Z.PKEMP = A.PKEMP AND Z.VADEM < 0 "
                          "AND Z.PKEMPA IN (SELECT R.PKEMP FROM DESPES R WHERE R.TPEM = 'RD')) ")
        + monthOf(QStringLiteral("A.DATAE"), op, month) + QStringLiteral("AND B.CATEC LIKE '3.1%' ")
        + condition
        + QStringLiteral(
            " GROUP BY 1 UNION ALL SELECT '' AS MES, 0 AS VALOR, COALESCE(SUM(Y.DOTAC) + "
            "COALESCE((SELECT SUM(Z.VALOR) FROM DESALD Z INNER JOIN DESDIS X ON X.FICHA = Z.FICHA "
            "WHERE X.EXTRA = 'N' ")
        + onX(condition) + u' ' + monthOf(QStringLiteral("Z.DTLAN"), op, month)
        + QStringLiteral("AND Y.FICHA = Z.FICHA), 0), 0) AS VALOR_DOTACAO FROM DESDIS Y WHERE Y.EXTRA = 'N' ")
        + condition
        + QStringLiteral(
            " GROUP BY Y.FICHA) SELECT MES, SUM(VALOR) AS VALOR, SUM(VALOR_DOTACAO) AS VALOR_DOTACAO "
            "FROM PACS GROUP BY 1 ");
}

// Part one takes the revenues whose code's origin is numbered 175801..., leaving out codes
// starting with 9. Part two takes the 95 codes that some planned deduction refers to by CODRE_REF,
// when that deduction's item has an origin under 175801, 1112011, 171 or 172.
QString Anexo3QueryForms::fundebLoss(const QString &op, const QString &month)
{
    // Shared select of revenue entries on item B, together with the classification row C of its
    // code.
    const QString common
        = QStringLiteral("SELECT right('00'||EXTRACT(MONTH FROM A.DTLAN),2) AS MES, SUM(A.VAREC) AS "
                         "VALOR FROM RECEIT A INNER JOIN RECDIS B ON B.FICHA = A.FICHA "
                         "INNER JOIN RECTAB C ON C.CODRE = B.CODRE ");
    // Both parts keep only codes with TIPO 'A' on source 0031 within the month window.
    const QString where = QStringLiteral("WHERE B.EXTRA = 'N' AND C.TIPO = 'A' AND B.FONCODIGO = '0031' ")
        + monthOf(QStringLiteral("A.DTLAN"), op, month);
    // UNION ALL: a month with the same amount in both parts keeps both. The deductions are
    // matched to their origin by EXISTS, so an entry counts once however many planned
    // deductions name its code.
    return QStringLiteral("WITH RECURSIVE TAB AS (") + common
        + QStringLiteral("INNER JOIN RECTAB Z ON Z.CODRE = C.CODRE_ORIGEM ") + where
        + QStringLiteral("AND B.CODRE NOT LIKE '9%' AND Z.CODRENUMERO LIKE '175801%' GROUP BY 1 UNION ALL ")
        + common + where
        + QStringLiteral("AND B.CODRE LIKE '95%' AND EXISTS (SELECT 1 FROM RECORC_DEDUCOES D "
                         "INNER JOIN RECDIS W ON W.FICHA = D.FICHA INNER JOIN RECTAB Y ON Y.CODRE = W.CODRE "
                         "INNER JOIN RECTAB O ON O.CODRE = Y.CODRE_ORIGEM WHERE D.CODRE_REF = B.CODRE "
                         "AND ((O.CODRENUMERO LIKE '175801%') OR (O.CODRENUMERO LIKE '1112011%') "
                         "OR (O.CODRENUMERO LIKE '171%') OR (O.CODRENUMERO LIKE '172%'))) GROUP BY 1) "
                         "SELECT MES, SUM(VALOR) AS VALOR FROM TAB GROUP BY 1 ");
}

} // namespace vqt
