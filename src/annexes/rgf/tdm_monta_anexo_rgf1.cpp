/*
 * Supplies the national-layout RGF annex 1 personnel-expense statement for the exercises 2019 to
 * 2022: its catalogue, sum formulas, limit rows and per-row SQL. Every entry point that checks
 * nationalYear() returns empty outside that window or layout. catalogue() builds the expense and
 * RCL sections, and formulas() folds their detail rows into totals. GetFiltro() assembles the
 * monthly query for a value row from the condition that Rgf1Conditions::national returns, and
 * rewrites that condition's table aliases for each part of the statement. CADDESPESA() remaps row
 * codes for 2021 and 2022, and retornaRgfFiltro() builds a detail listing of DESPES rows for one
 * month.
 */
#include "annexes/rgf/tdm_monta_anexo_rgf1.h"

#include "annexes/engine/month_window.h"
#include "annexes/rgf/rgf1_conditions.h"
#include "annexes/rgf/rgf1_table.h"

namespace vqt {

namespace {

// Descriptions are decoded as UTF-8 because they carry accents; the filter and print kind are
// plain Latin-1 tags such as SOMA, SQL, MANUAL or MES, and "1" to "5".
AnnexRowEntry row(int codigo, int n1, int n2, int n3, const char *descricao, const char *filtro, const char *print)
{
    AnnexRowEntry e;
    e.codigo = codigo;
    e.nivel1 = n1;
    e.nivel2 = n2;
    e.nivel3 = n3;
    e.descricao = QString::fromUtf8(descricao);
    e.filtro = QString::fromLatin1(filtro);
    e.tipoImpressao = QString::fromLatin1(print);
    return e;
}

// Expense section: rows 1 to 16 plus a trailing MESES row with code 0. The SOMA rows here (1, 2,
// 6, 11, 16) are exactly the targets of formulas().
QList<AnnexRowEntry> expenseRows(int year)
{
    QList<AnnexRowEntry> rows {
        row(1, 1, 0, 0, "DESPESA BRUTA COM PESSOAL(I)", "SOMA", "1"),
        row(2, 1, 1, 0, "    Pessoal Ativo", "SOMA", "1"),
        row(3, 1, 1, 10, "        Vencimentos, Vantagens e Outras Despesas Variáveis", "SQL", "1"),
        row(4, 1, 1, 20, "        Obrigações Patronais", "SQL", "1"),
        row(5, 1, 1, 30, "        Benefícios Previdênciários", "SQL", "1"),
        row(6, 1, 2, 0, "    Pessoal Inativo e Pensionistas", "SOMA", "1"),
        row(7, 1, 2, 10, "        Aposentadorias, Reserva e Reformas", "SQL", "1"),
        row(8, 1, 2, 20, "        Pensões", "SQL", "1"),
        row(9, 1, 2, 30, "        Outros Benefícios Previdenciários", "SQL", "1"),
        row(10, 1, 3, 0,
            "    Outras despesas de pessoal decorrentes de contratos de terceirização (§1º do art. 18 da LRF)", "SQL",
            "1"),
        row(11, 2, 0, 0, "DESPESAS NÃO COMPUTADAS (II) (§1º do art. 19 da LRF)", "SOMA", "1"),
        row(12, 2, 1, 0, "    Indenizações por Demissão e Incentivos à Demissão Voluntária", "SQL", "1"),
        row(13, 2, 2, 0, "    Decorrentes de Decisão Judicial de período anterior ao da apuração", "SQL", "1"),
        row(14, 2, 3, 0, "    Despesas de Exercícios Anteriores de período anterior ao da apuração", "SQL", "1"),
        row(15, 2, 4, 0, "    Inativos e Pensionistas com Recursos Vinculados", "SQL", "1"),
        row(16, 3, 0, 0, "DESPESA LÍQUIDA COM PESSOAL (III) = (I-II)", "SOMA", "2"),
        row(0, 0, 0, 0, "MESES", "MES", "1"),
    };
    // Index 10 is where row 11 sits, so row 25 lands after row 10 and before row 11. The insert
    // runs before the 2022 removal below, which would otherwise shift that index.
    if (year >= 2021) {
        // Personnel expense not executed through the budget: typed in 2021, from the ledger
        // from 2022.
        const int after10 = 10;
        // In 2021 row 25 is MANUAL, with no query. From 2022 it is SQL, and GetFiltro answers it
        // with ledgerRow25().
        rows.insert(after10, row(25, 1, 4, 0, "    Despesa com Pessoal não Executada Orçamentariamente",
                                 year == 2021 ? "MANUAL" : "SQL", "1"));
    }
    // From 2022, rows 5 and 9 leave the catalogue.
    if (year >= 2022) {
        rows.removeIf([](const AnnexRowEntry &e) { return e.codigo == 5 || e.codigo == 9; });
    }
    return rows;
}

// In 2019 there is one amendment deduction (row 18), and row 19 is already the adjusted RCL. Later
// years add the bench deduction as 19, which pushes the adjusted RCL, DTP and limit rows up by one
// code (20 to 24); limitRows() follows the same numbering.
QList<AnnexRowEntry> rclRows(int year)
{
    if (year == 2019)
        return {
            row(17, 1, 0, 0, "RECEITA CORRENTE LÍQUIDA - RCL (IV)", "SOMA", "1"),
            row(18, 2, 0, 0,
                "(-) Transferências obrigatórias da União relativas às emendas individuais(V) (§13, art. 166 da CF)",
                "SOMA", "1"),
            row(19, 3, 0, 0, "=RECEITA CORRENTE LÍQUIDA AJUSTADA (VI)", "SOMA", "1"),
            row(20, 4, 0, 0, "DESPESA TOTAL COM PESSOAL - DTP (VII) = (III a + III b)", "SOMA", "2"),
            row(21, 5, 0, 0, "LIMITE MÁXIMO (VIII) (incisos I, II e III, art. 20 da LRF)", "SOMA", "3"),
            row(22, 6, 0, 0, "LIMITE PRUDENCIAL (IX) =  (0,95 x VIII) (parágrafo único do art. 22 da LRF)", "SOMA",
                "4"),
            row(23, 7, 0, 0, "LIMITE DE ALERTA (X) =  (0,90 x VIII) (inciso II do §1º do art. 59 da LRF)", "SOMA",
                "5"),
        };
    return {
        row(17, 1, 0, 0, "RECEITA CORRENTE LÍQUIDA - RCL (IV)", "SOMA", "1"),
        row(18, 2, 0, 0,
            "(-) Transferências obrigatórias da União relativas às emendas individuais (art. 166-A, § 1º, da CF) (V) ",
            "SOMA", "1"),
        row(19, 3, 0, 0,
            "(-) Transferências obrigatórias da União relativas às emendas de bancada (art. 166, § 16 da CF) (VI)",
            "SOMA", "1"),
        row(20, 4, 0, 0,
            "RECEITA CORRENTE LÍQUIDA AJUSTADA PARA CÁLCULO DOS LIMITES DA DESPESA COM PESSOAL (VII) = (IV - V - VI)",
            "SOMA", "1"),
        row(21, 5, 0, 0, "DESPESA TOTAL COM PESSOAL - DTP (VIII) = (III a + III b)", "SOMA", "2"),
        row(22, 6, 0, 0, "LIMITE MÁXIMO (IX) (incisos I, II e III, art. 20 da LRF)", "SOMA", "3"),
        row(23, 7, 0, 0, "LIMITE PRUDENCIAL (X) =  (0,95 x IX) (parágrafo único do art. 22 da LRF)", "SOMA", "4"),
        row(24, 8, 0, 0, "LIMITE DE ALERTA (XI) =  (0,90 x IX) (inciso II do §1º do art. 59 da LRF)", "SOMA", "5"),
    };
}

// Gate shared by temVariante, catalogue, formulas, GetFiltro and limitRows: national layout and a
// year from 2019 to 2022. A national 2023 run or a non-national 2020 run gets none of them.
bool nationalYear(const Rgf1Context &ctx)
{
    return ctx.national() && ctx.year >= 2019 && ctx.year <= 2022;
}

// The commitment condition K, wrapped, with the source, complement and entity aliases of
// the part of the statement it stands in.
QString wrapped(const QString &k, int year)
{
    // Only from 2022 does an empty k add nothing; for earlier years the AND group is appended
    // whatever k holds.
    if (k.isEmpty() && year >= 2022)
        return {};
    return QStringLiteral(" AND (") + k + QStringLiteral(") ");
}

// k is written against the outer statement's aliases, B for DESPES and C for DESDIS, and is moved
// here to the subquery's Z and Y. The replacements are plain text, so their order matters: B.
// becomes Z. before any C.* column is moved.
QString inPayablesSubquery(QString k, int year)
{
    k.replace(QStringLiteral("B."), QStringLiteral("Z."));
    // The allocation's entity is the subquery's own (Y) in every year: the outer one would
    // stand ungrouped in the aggregate's select list and the statement would not run.
    k.replace(QStringLiteral("C.EMPRESA"), QStringLiteral("Y.EMPRESA"));
    // In 2020 the source column is read from the allocation (Y); in other years it comes from the
    // commitment (Z), and from 2022 the complement does too. Example: "C.FONTE_STN" becomes
    // "Y.FONTE_STN" in 2020 and "Z.FONTE_STN" in 2021.
    if (year == 2020) {
        k.replace(QStringLiteral("C.FONTE_STN"), QStringLiteral("Y.FONTE_STN"));
    } else {
        k.replace(QStringLiteral("C.FONTE_STN"), QStringLiteral("Z.FONTE_STN"));
        if (year >= 2022)
            k.replace(QStringLiteral("C.COMPFR_STN"), QStringLiteral("Z.COMPFR_STN"));
    }
    return k;
}

QString inPayables(QString k, int year)
{
    k.replace(QStringLiteral("B."), QStringLiteral("A."));
    if (year != 2020)
        k.replace(QStringLiteral("C.FONTE_STN"), QStringLiteral("A.FONTE_STN"));
    if (year >= 2022)
        k.replace(QStringLiteral("C.COMPFR_STN"), QStringLiteral("A.COMPFR_STN"));
    return k;
}

// Row 25 from 2022: credits minus debits of the ledger accounts matching the fixed BALCO prefix,
// grouped by two-digit month. The entity filter is written for alias C and is moved to D, the only
// TABEMPRESA alias in this query.
QString ledgerRow25(const QString &filtroAno, const QString &mes, QString filtroEmpresa)
{
    filtroEmpresa.replace(QStringLiteral("C.EMPRESA"), QStringLiteral("D.EMPRESA"));
    return QStringLiteral("SELECT   right('00'||EXTRACT(MONTH FROM DATAE),2) MES,   "
                          "CAST(SUM(CONDIA_VQT.CREDI-CONDIA_VQT.DEBIT) AS NUMERIC(14,2)) AS VALORMES  "
                          "FROM CONDIA_VQT  INNER JOIN CONPLA_VQT ON CONPLA_VQT.BALCO = CONDIA_VQT.BALCO  "
                          "INNER JOIN TABEMPRESA D ON D.EMPRESA = CONDIA_VQT.UG  "
                          "WHERE CONDIA_VQT.BALCO LIKE '86331%' AND EXTRACT(MONTH FROM DATAE) ")
        + filtroAno + QStringLiteral(" '") + mes + QStringLiteral("' ") + filtroEmpresa
        + QStringLiteral(" GROUP BY 1 ");
}

// Accepts a numeric month of at most two characters from 1 to 13: "06", "6" and "13" pass; "006",
// "14", "" and "ab" fail.
bool validMonth(const QString &mes)
{
    bool ok = false;
    const int m = mes.toInt(&ok);
    return ok && m >= 1 && m <= 13 && mes.size() <= 2;
}

} // namespace

bool TDmMontaAnexoRgf1::temVariante(const Rgf1Context &ctx)
{
    return nationalYear(ctx);
}

// The expense section comes first and the RCL section second, each with the year's rows.
QList<std::pair<QString, QList<AnnexRowEntry>>> TDmMontaAnexoRgf1::catalogue(const Rgf1Context &ctx)
{
    if (!nationalYear(ctx))
        return {};
    return { { Rgf1Table::expenseSection(), expenseRows(ctx.year) },
        { Rgf1Table::rclSection(), rclRows(ctx.year) } };
}

// Every operand carries its own trailing sign, so "1+11-" makes row 16 equal to row 1 minus row 11
// (I − II). From 2021, row 1 also adds row 25.
QList<AnnexSumFormula> TDmMontaAnexoRgf1::formulas(const Rgf1Context &ctx)
{
    if (!nationalYear(ctx))
        return {};
    const bool from2021 = ctx.year >= 2021;
    return { { 2, QStringLiteral("3+4+5+") }, { 6, QStringLiteral("7+8+9+") },
        { 1, from2021 ? QStringLiteral("2+6+10+25+") : QStringLiteral("2+6+10+") },
        { 11, QStringLiteral("12+13+14+15+") }, { 16, QStringLiteral("1+11-") } };
}

// A function-local static, built on first call: one signed-sum operation over fourteen columns,
// the twelve month columns plus TOTAL and RNPROC.
const FormulaOperation &TDmMontaAnexoRgf1::fazSoma()
{
    static const FormulaOperation op = [] {
        QStringList columns;
        for (int position = 1; position <= 12; ++position)
            columns << MonthWindow::column(position);
        columns << QStringLiteral("TOTAL") << QStringLiteral("RNPROC");
        return FormulaOperation::signedSum(QStringLiteral("FazSoma"), columns);
    }();
    return op;
}

QString TDmMontaAnexoRgf1::GetFiltro(const Rgf1Context &ctx, int codigoLinha, bool filtroAnoAtual,
    const QString &filtroAno, const QString &mesReferencia)
{
    // Returns an empty string rather than throwing for an unsupported year or layout, a month that
    // validMonth rejects, a comparison other than <= or >=, or a row with no national condition.
    if (!nationalYear(ctx) || !validMonth(mesReferencia)
        || (filtroAno != QLatin1String("<=") && filtroAno != QLatin1String(">=")))
        return {};
    const int year = ctx.year;
    // From 2022, row 25 comes from the ledger and bypasses the commitment conditions entirely.
    if (year >= 2022 && codigoLinha == 25)
        return ledgerRow25(filtroAno, mesReferencia, ctx.filtroEmpresa);
    const std::optional<Rgf1Conditions::Row> condition = Rgf1Conditions::national(ctx, codigoLinha, filtroAnoAtual);
    if (!condition)
        return {};
    // dropEntityFilter blanks the entity filter in both the monthly branch and the 'RE' branch.
    const QString filtroEmpresa = condition->dropEntityFilter ? QString() : ctx.filtroEmpresa;
    const QString k = wrapped(condition->k, year);
    // In 2019 both parts of the 'RE' branch are fixed to EXTRA = 'S'; other years take
    // ctx.filtroExtra.
    const QString extra = year == 2019 ? QStringLiteral("S") : ctx.filtroExtra;

    // First branch: liquidations from VIEWLIQ per month, limited to allocations with EXTRA 'N'.
    // filtroAno and mesReferencia select the months up to or from the reference month.
    QString sql = QStringLiteral(
        "SELECT right('00'||EXTRACT(MONTH FROM A.DATAE),2) MES, CAST(SUM(A.VADEM) AS NUMERIC(14,2)) VALORMES "
        "FROM VIEWLIQ A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP INNER JOIN DESDIS C ON C.FICHA = B.FICHA "
        "INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA WHERE C.EXTRA = 'N' ");
    sql += k;
    sql += QStringLiteral("AND EXTRACT(MONTH FROM A.DATAE) ") + filtroAno + QStringLiteral(" '") + mesReferencia
        + QStringLiteral("' ");
    sql += filtroEmpresa + condition->e;
    // Second branch, with MES 'RE': the sum of DESPES values dated in year filtroRestos, minus an
    // uncorrelated subquery that sums the VIEWLIQ liquidations in that year for commitments
    // matching the same condition.
    sql += QStringLiteral("GROUP BY 1  UNION ALL  SELECT 'RE' MES, CAST(SUM(A.VADEM) AS NUMERIC(14,2)) - ");
    sql += QStringLiteral("    (SELECT CAST(COALESCE(SUM(V.VADEM),0) AS NUMERIC(14,2)) FROM VIEWLIQ V "
                          "     INNER JOIN DESPES Z ON Z.PKEMP = V.PKEMP "
                          "     INNER JOIN DESDIS Y ON Y.FICHA = Z.FICHA "
                          "     INNER JOIN TABEMPRESA T ON T.EMPRESA = Y.EMPRESA ");
    sql += QStringLiteral("     WHERE Y.EXTRA = '") + extra + QStringLiteral("' ");
    sql += inPayablesSubquery(k, year);
    sql += QStringLiteral("     AND EXTRACT(YEAR FROM V.DATAE) = ") + ctx.filtroRestos + u' ';
    // From 2021 the subquery skips commitments dated in the year before filtroRestos. filtroRestos
    // is spliced in as text, so with "2021" the SQL reads `= 2021-1`.
    if (year >= 2021)
        sql += QStringLiteral("     AND NOT EXTRACT(YEAR FROM Z.DATAE) = ") + ctx.filtroRestos + QStringLiteral("-1 ");
    // The entity filter is copied and moved from C. to Y. for the subquery, leaving filtroEmpresa
    // itself unchanged for the outer part.
    sql += QString(filtroEmpresa).replace(QStringLiteral("C."), QStringLiteral("Y.")) + QStringLiteral(") ")
        + QStringLiteral("     AS VALORMES ");
    sql += QStringLiteral("FROM DESPES A INNER JOIN DESDIS C ON C.FICHA = A.FICHA "
                          "INNER JOIN TABEMPRESA D ON D.EMPRESA = C.EMPRESA ");
    sql += QStringLiteral("WHERE C.EXTRA = '") + extra + QStringLiteral("' ");
    sql += inPayables(k, year);
    // ORDER BY 1 sorts the whole UNION by the MES text.
    sql += QStringLiteral("AND EXTRACT(YEAR FROM A.DATAE) = ") + ctx.filtroRestos + u' ' + filtroEmpresa
        + QStringLiteral("ORDER BY 1");
    return sql;
}

// In catalogue terms, 2019 gives 17 RCL, 18 deduction, no second deduction, 19 adjusted RCL, 16
// net expense, then 20 to 23 for DTP and the three limits. Later years fill the second deduction
// with 19 and move the rest up by one.
std::optional<Rgf1LimitRows> TDmMontaAnexoRgf1::limitRows(const Rgf1Context &ctx)
{
    if (!nationalYear(ctx))
        return std::nullopt;
    if (ctx.year == 2019)
        return Rgf1LimitRows { 17, 18, std::nullopt, 19, 16, 20, 21, 22, 23 };
    return Rgf1LimitRows { 17, 18, 19, 20, 16, 21, 22, 23, 24 };
}

// Only 2021 and 2022 remap codes. A year that does not parse counts as 0, and a code that does not
// parse counts as -1; both pass codigo through unchanged. Example: ("15","","2021") gives "7,8",
// while ("15","","2020") gives "15". The middle argument is ignored.
QString TDmMontaAnexoRgf1::CADDESPESA(const QString &codigo, const QString &, const QString &exercicio)
{
    bool ok = false;
    int year = exercicio.trimmed().toInt(&ok);
    if (!ok)
        year = 0;
    if (year != 2021 && year != 2022)
        return codigo;
    int code = codigo.trimmed().toInt(&ok);
    if (!ok)
        code = -1;
    switch (code) {
    case 6:
    case 16:
        return QStringLiteral("6");
    case 15:
        return QStringLiteral("7,8");
    case 28:
        return QStringLiteral("25");
    default:
        return codigo;
    }
}

QString TDmMontaAnexoRgf1::retornaRgfFiltro(int year, const QString &mes)
{
    bool ok = false;
    const int month = mes.trimmed().toInt(&ok);
    // Unlike validMonth, month 13 is rejected here, and so is anything that does not parse.
    if (!ok || month < 1 || month > 12)
        return {};
    // The nature compared is DESPES.CATEC_STN, or DESPES.CATEC where that is null.
    const QString n = QStringLiteral("COALESCE(DESPES.CATEC_STN, DESPES.CATEC)");
    auto nIn = [&](const QStringList &patterns) { return Rgf1Conditions::likeAny(n, patterns); };
    auto list = [](const char *name) { return Rgf1Conditions::patterns(QLatin1String(name)); };
    const QString source = QStringLiteral("DESDIS.FONTE_STN");

    QString natures;
    // From 2019 to 2021 the nature list is built from named pattern groups in Rgf1Conditions, and
    // 2019 takes its own variant of some groups. Row 15's natures count only together with a
    // matching source.
    if (year >= 2019 && year <= 2021) {
        QStringList patterns = list("L3") + list("L4") + list(year == 2019 ? "L5b" : "L5a") + list("L7")
            + list("L8") + list(year == 2019 ? "L9a" : "L9b") + list("L10") + list("R12") + list("R13")
            + list("R14");
        if (year >= 2020)
            patterns << QStringLiteral("3.3.90.92.34");
        const QString row15 = QStringLiteral("(") + nIn(list(year == 2019 ? "C15a" : "C15b")) + QStringLiteral(" AND ")
            + Rgf1Conditions::likeAny(source, list("C15source")) + u')';
        natures = QStringLiteral("(") + nIn(patterns) + QStringLiteral(" OR ") + row15 + u')';
    } else {
        const QStringList patterns = QString::fromLatin1(
                "3.1.20; 3.1.22; 3.1.30.41; 3.1.70.41; 3.1.71; 3.1.73; 3.1.74; 3.1.80.04; 3.1.__.01; 3.1.__.04; "
                "3.1.__.07; 3.1.__.11; 3.1.__.13; 3.1.__.16; 3.1.90.01; 3.1.90.03; 3.1.90.04; 3.1.90.12; 3.1.90.13; "
                "3.1.90.17; 3.1.__.41; 3.1.__.67; 3.1.__.91; 3.1.__.92; 3.1.__.94; 3.1.__.96; 3.1.90.91.01; "
                "3.1.90.91.02; 3.1.90.91.08; 3.1.90.91.11; 3.1.90.91.12; 3.1.90.91.14; 3.1.90.91.15; 3.1.90.91.16; "
                "3.1.90.91.20; 3.1.90.91.23; 3.1.90.91.25; 3.1.90.91.26; 3.1.90.91.28; 3.1.90.91.30; 3.1.90.91.36; "
                "3.1.90.91.43; 3.1.90.91.45; 3.1.90.91.47; 3.1.90.91.51; 3.1.90.91.53; 3.1.90.91.54; 3.1.90.91.55; "
                "3.1.90.91.56; 3.1.90.91.57; 3.1.90.91.58; 3.1.90.91.59; 3.1.90.91.60; 3.1.90.91.97; 3.1.90.91.99; "
                "3.1.90.92.01; 3.1.90.92.03; 3.1.90.92.04; 3.1.90.92.05; 3.1.90.92.07; 3.1.90.92.11; 3.1.90.92.12; "
                "3.1.90.92.13; 3.1.90.92.16; 3.1.90.92.17; 3.1.90.92.59; 3.1.90.92.91; 3.1.90.92.94; 3.1.90.92.96; "
                "3.1.90.92.98; 3.1.90.92.99; 3.1.90.94.01; 3.1.90.94.02; 3.1.90.94.03; 3.1.90.94.04; 3.1.90.94.06; "
                "3.1.90.94.13; 3.1.90.94.14; 3.1.90.94.15; 3.1.90.94.98; 3.1.90.94.99; 3.1.91.04; 3.1.91.13; "
                "3.1.91.91.51; 3.1.91.91.52; 3.1.91.91.53; 3.1.91.91.54; 3.1.91.91.99; 3.1.91.92.04; 3.1.91.92.05; "
                "3.1.91.92.06; 3.1.91.92.07; 3.1.91.92.08; 3.1.91.92.09; 3.1.91.92.10; 3.1.91.92.11; 3.1.91.92.12; "
                "3.1.91.92.13; 3.1.91.92.51; 3.1.91.92.91; 3.1.91.92.96; 3.1.91.92.98; 3.1.91.92.99; 3.1.91.94.51; "
                "3.1.91.94.98; 3.1.91.94.99; 3.1.95.04; 3.1.95.07; 3.1.95.13; 3.1.95.16; 3.1.95.67; 3.1.95.91; "
                "3.1.95.92; 3.1.95.94; 3.1.96.04; 3.1.96.11; 3.1.96.13; 3.1.96.16; 3.1.96.67; 3.1.96.91; 3.1.96.92; "
                "3.1.96.94; 3.3.__.34")
                                         .split(QStringLiteral("; "));
        // The source test binds to the last pattern only, as the list has always read.
        natures = QStringLiteral("(") + nIn(patterns) + QStringLiteral(" OR (") + n
            + QStringLiteral(" LIKE '3.3.90.92.34%' AND ((") + source + QStringLiteral(" LIKE '_.800%') OR (")
            + source + QStringLiteral(" LIKE '_.801%'))))");
    }

    // The month is compared as unpadded number text, e.g. '6', and no year condition is added.
    return QStringLiteral(
               "SELECT DESPES.*, (SELECT Z.ID_AD_REQ FROM AD_REQUISICAO Z WHERE Z.PK_AD_REQ = DESPES.PK_AD_REQ) AS "
               "ID_AD_REQ,   (MODLIC.DESCMOD||' '||DESPES.NUMLICMOD) AS LICMOD, DESDIS.CODLO, DESDIS.CFPRO, "
               "DESDIS.PROJATIV,   DESDIS.ACAO, DESDIS.EXTRA, DESDIS.EMPRESA, DESFOR.NOME, DESFOR.ENDER, DESFOR.CEP, "
               "DESFOR.CEPCI, DESFOR.COMPL,   DESFOR.INSMF, TABEMPRESA.NOME EMPRESANOME, "
               "DESDIS.FONGRUPO||'.'||DESDIS.FONCODIGO AS FONTE, TABCATEC.NOME NCATEC,   TABACAO.NOME NCFPRO, "
               "FONGRUPO.FONGRUPODESC AS FONTE_NOME, CASE WHEN DESDIS.EXTRA='S' THEN EXTRA.DESCRICAO ELSE "
               "TABUNIDADE.NOME END NCODLO,   FONRO.DESCRICAO NFONRO, VG.VINGRUPONOME, VC.VINCODIGONOME, "
               "right('000000'||NDIV,6)||'/'||ANODIV NRDIV, CADLICITACAO.CODMOD,   CADLICITACAO.ANOMOD, "
               "CADLICITACAO.MASCMOD, MODLIC.DESCMODLEI, MODLIC.DESCMOD, MODLIC.SIGLAMOD, MODLIC.MASCMOD AS "
               "MASCMODLIC,   FONTE_STN.NOME as FONTE_STN_NOME  FROM DESPES  INNER JOIN DESDIS ON DESDIS.FICHA = "
               "DESPES.FICHA  LEFT JOIN TABUNIDADE ON TABUNIDADE.CODLO = DESDIS.CODLO  LEFT JOIN EXTRA ON "
               "EXTRA.EXTRA = DESDIS.FICHA_EXTRA AND DESDIS.EMPRESA = EXTRA.EMPRESA  LEFT JOIN DESFOR ON DESFOR.CODIF "
               "= DESPES.CODIF  LEFT JOIN TABCATEC ON TABCATEC.CATEGORIA = DESPES.CATEGORIA AND TABCATEC.GRUPO = "
               "DESPES.GRUPO AND TABCATEC.MODALIDADE = DESPES.MODALIDADE AND TABCATEC.ELEMENTO = DESPES.ELEMENTO AND "
               "TABCATEC.DESDOBRO = DESPES.DESDOBRO  LEFT JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = DESDIS.EMPRESA  "
               "LEFT JOIN FONGRUPO ON FONGRUPO.FONGRUPO = DESDIS.FONGRUPO  LEFT JOIN FONRO ON FONRO.FONRO = "
               "DESPES.FONRO  LEFT JOIN TABACAO ON TABACAO.PROJATIV = DESDIS.PROJATIV AND TABACAO.ACAO = DESDIS.ACAO  "
               "LEFT JOIN VINGRUPO VG ON VG.VINGRUPO = DESPES.VINGRUPO  LEFT JOIN VINCODIGO VC ON VC.VINGRUPO = "
               "DESPES.VINGRUPO AND VC.VINCODIGO = DESPES.VINCODIGO  LEFT JOIN DIVIDA DV ON DV.PKDIV = DESPES.PKDIV  "
               "LEFT JOIN CADLICITACAO ON CADLICITACAO.NLICITACAO = DESPES.NUMLIC  LEFT JOIN MODLICANO ON "
               "MODLICANO.CODMOD = CADLICITACAO.CODMOD AND MODLICANO.EMPRESA = CADLICITACAO.EMPRESA AND "
               "MODLICANO.ANOMOD = CADLICITACAO.ANOMOD  LEFT JOIN MODLIC ON MODLIC.CODMOD = MODLICANO.CODMOD  LEFT "
               "JOIN FONTE_STN ON FONTE_STN.FONTE_STN = COALESCE(DESDIS.FONTE_STN, DESPES.FONTE_STN) WHERE ")
        + natures + QStringLiteral(" AND DESDIS.EXTRA = 'N'  AND EXTRACT(MONTH FROM DESPES.DATAE) = '")
        + QString::number(month) + u'\'';
}

} // namespace vqt
