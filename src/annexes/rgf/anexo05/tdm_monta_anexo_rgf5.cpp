/*
 * Builds the rows, sum formulas and SQL of RGF annex 5 for a run's year, layout and entity kind.
 * variante picks a row list and a table of funding-source codes; linhas and somas turn the list
 * into rows and formulas, and condicao turns a row's codes into a condition on Y. arms describes
 * each amount as one or two sums over its tables, and three builders read it: restos makes one
 * national row's query, restosRO one RO group's query by funding source, and restosTodas a single
 * statement for many national rows. splitRestos needs the MergedRestos of restosTodas together
 * with that statement's result, and returns each row's amounts keyed by code.
 */
#include "annexes/rgf/anexo05/tdm_monta_anexo_rgf5.h"

#include "annexes/engine/annex_sql.h"
#include "annexes/rgf/anexo05/rgf5_table.h"
#include "core/app_error.h"
#include "platform/db/scaled_integer.h"

#include <QDate>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace vqt {

// Each clause starts with AND and ends with a space, so it can follow other terms as it is. Any
// kind other than C, E and O gets the last, type-2 clause.
QString Rgf5Context::entityCondition(const QString &tipoEntidade)
{
    if (tipoEntidade == QLatin1String("C"))
        return {};
    if (tipoEntidade == QLatin1String("E"))
        return QStringLiteral("AND Y.EMPRESA not in (select ZE.EMPRESA from TABEMPRESA ZE where ZE.TIPO = 2) ");
    if (tipoEntidade == QLatin1String("O"))
        return QStringLiteral("AND Y.EMPRESA in (select ZE.EMPRESA from TABEMPRESA ZE where ZE.TIPO = 11) ");
    return QStringLiteral("AND Y.EMPRESA in (select ZE.EMPRESA from TABEMPRESA ZE where ZE.TIPO = 2) ");
}

namespace {

using T = Rgf5Table;
using List = TDmMontaAnexoRgf5::List;
using Conditions = TDmMontaAnexoRgf5::Conditions;

// ---- Rows

const char16_t kUnbound[] = u"TOTAL DOS RECURSOS NÃO VINCULADOS - Contrato de Rateio (I)";
const char16_t kOrdinary[] = u"   Recursos Ordinários";
const char16_t kOtherUnbound[] = u"   Outros Recursos não Vinculados";

// Codes 2 to 15 are the SQL rows whose funding sources rowCodes lists. 1, 4 and 16 are SOMA rows
// filled by somas: 1 = 2+3, 4 = 5 to 15, 16 = 1+4. nivel1 groups the unbound block (1), the bound
// block (2) and the total (3).
const AnnexRowEntry kGeneral[] = {
    AnnexRowEntry::of(1, 1, 0, 0, "SOMA", "1", kUnbound),
    AnnexRowEntry::of(2, 1, 1, 0, "SQL", "2", kOrdinary),
    AnnexRowEntry::of(3, 1, 2, 0, "SQL", "2", kOtherUnbound),
    AnnexRowEntry::of(4, 2, 0, 0, "SOMA", "5", u"TOTAL DOS RECURSOS VINCULADOS (II)"),
    AnnexRowEntry::of(5, 2, 1, 0, "SQL", "6", u"   Receitas de Impostos e de Transferência de Impostos - Educação"),
    AnnexRowEntry::of(6, 2, 2, 0, "SQL", "6", u"   Transferências do FUNDEB"),
    AnnexRowEntry::of(7, 2, 3, 0, "SQL", "6", u"   Outros Recursos Vinculados à Educação"),
    AnnexRowEntry::of(8, 2, 4, 0, "SQL", "6", u"   Receitas de Impostos e de Transferência de Impostos - Saúde"),
    AnnexRowEntry::of(9, 2, 5, 0, "SQL", "6", u"   Outros Recursos Vinculados à Saúde"),
    AnnexRowEntry::of(10, 2, 6, 0, "SQL", "6", u"   Recursos Vinculados à Assistência Social"),
    AnnexRowEntry::of(11, 2, 7, 0, "SQL", "6", u"   Recursos Vinculados ao RPPS - Plano Previdenciário"),
    AnnexRowEntry::of(12, 2, 8, 0, "SQL", "6", u"   Recursos Vinculados  ao RPPS - Plano Financeiro"),
    AnnexRowEntry::of(13, 2, 9, 0, "SQL", "6",
        u"   Recursos de Operações de Crédito (exceto vinculados à Educação e à Saúde)"),
    AnnexRowEntry::of(14, 2, 10, 0, "SQL", "6", u"   Recursos de Alienação de Bens/Ativos"),
    AnnexRowEntry::of(15, 2, 11, 0, "SQL", "6", u"   Outros Recursos Vinculados"),
    AnnexRowEntry::of(16, 3, 0, 0, "SOMA", "7", u"TOTAL (III) = (I + II)"),
};

// Eleven rows: the bound rows are 5 to 10 and the total is 11. Rows 1 to 4 keep the general list's
// codes, but the bound rows' codes read different sources, so the chamber has formulas and code
// tables of its own.
const AnnexRowEntry kChamber[] = {
    AnnexRowEntry::of(1, 1, 0, 0, "SOMA", "1", kUnbound),
    AnnexRowEntry::of(2, 1, 1, 0, "SQL", "2", kOrdinary),
    AnnexRowEntry::of(3, 1, 2, 0, "SQL", "2", kOtherUnbound),
    AnnexRowEntry::of(4, 2, 0, 0, "SOMA", "5", u"TOTAL DOS RECURSOS VINCULADOS (II)"),
    AnnexRowEntry::of(5, 2, 1, 0, "SQL", "6", u"   Recursos Vinculados ao RPPS"),
    AnnexRowEntry::of(6, 2, 2, 0, "SQL", "6", u"   Recursos de Operações de Crédito"),
    AnnexRowEntry::of(7, 2, 3, 0, "SQL", "6", u"   Recursos de Alienação de Bens/Ativos"),
    AnnexRowEntry::of(8, 2, 4, 0, "SQL", "6", u"   Recursos Vinculados a Precatórios"),
    AnnexRowEntry::of(9, 2, 5, 0, "SQL", "6", u"   Recursos Vinculados a Depósitos Judiciais"),
    AnnexRowEntry::of(10, 2, 6, 0, "SQL", "6", u"   Outros Recursos Vinculados"),
    AnnexRowEntry::of(11, 3, 0, 0, "SOMA", "7", u"TOTAL (III) = (I + II)"),
};

// Rows 1 to 3 are the general list's. Row 5, the consortia's own resources, sits under total 4.
// The bound rows move to level 3 under total 6, and the grand total 16 = 1+4+6.
QList<AnnexRowEntry> consortium()
{
    QList<AnnexRowEntry> rows { kGeneral[0], kGeneral[1], kGeneral[2],
        AnnexRowEntry::of(4, 2, 0, 0, "SOMA", "3", u"TOTAL DOS RECURSOS PRÓPRIOS (II)"),
        AnnexRowEntry::of(5, 2, 1, 0, "SQL", "2", u"   Recursos Póprios dos Consórcios Públicos"),
        AnnexRowEntry::of(6, 3, 0, 0, "SOMA", "5", u"TOTAL DOS RECURSOS VINCULADOS - Contrato de Rateio (III)") };
    // The general list's rows 5 to 10, 13, 14 and 15 as rows 7 to 15.
    int code = 7;
    // Trace: general 5 becomes code 7 with nivel2 1, and general 10 becomes code 12 with nivel2 6.
    // General 13, 14 and 15 keep their codes, with nivel2 7, 8 and 9. Each copy keeps its
    // description and its SQL filter.
    for (const int general : { 5, 6, 7, 8, 9, 10, 13, 14, 15 }) {
        AnnexRowEntry row = kGeneral[general - 1];
        row.codigo = code;
        row.nivel1 = 3;
        row.nivel2 = code - 6;
        rows << row;
        ++code;
    }
    rows << AnnexRowEntry::of(16, 4, 0, 0, "SOMA", "7", u"TOTAL (IV) = (I + II + III)");
    return rows;
}

// The general list with code 0 on every row; its totals are level sums.
QList<AnnexRowEntry> rondonia()
{
    QList<AnnexRowEntry> rows;
    for (AnnexRowEntry row : kGeneral) {
        row.codigo = 0;
        // Rows with nivel2 0 are the three totals: the final one (nivel1 3) gets SOMA3 and the two
        // block totals get SOMA2. Every detail row gets SOMA. With code 0, no row matches a
        // formula or a row condition by code, and somas gives this list none.
        if (row.nivel2 == 0)
            row.filtro = row.nivel1 == 3 ? QStringLiteral("SOMA3") : QStringLiteral("SOMA2");
        else
            row.filtro = QStringLiteral("SOMA");
        rows << row;
    }
    return rows;
}

// ---- Destination conditions: the funding-source codes of each row ("500/1001": with the
// complement 1001).

using RowCodes = QHash<int, QStringList>;

// Splits a space-separated list and ignores repeated spaces. The order is kept, and it is the
// order of the OR terms that condicao writes.
QStringList codes(const char *list)
{
    return QString::fromLatin1(list).split(u' ', Qt::SkipEmptyParts);
}

const QStringList kGeneral15Of2019 = codes("510 520 530 540 550 560 610 620 630 910 940 950 971 979 980 990");
// Row 15's codes from 2022; consortium2022 takes every one but the last (757).
const QStringList kGeneral15Of2022
    = codes("700 701 702 703 704 705 706 707 710 750 751 752 880 749 799 860 862 869 898 899 803 706 707 757");

// Each table maps an SQL row code of its list to its funding-source codes. A code without an entry
// (a total, or a row not listed) gives an empty list, and so no row condition. general2021 is the
// 2019 table with 118, 119 and 129 added to row 6 and 460, 550, 560 and 961 added to row 15. The
// consortium tables are keyed by the consortium list's codes: row 5 is the own resources and 7 to
// 15 are the bound rows. None returns the empty table.
const RowCodes &rowCodes(Conditions conditions)
{
    static const RowCodes general2019 { { 2, codes("001") }, { 3, codes("090") }, { 5, codes("111 150") },
        { 6, codes("112 113 114 115 151 152 116 117") }, { 7, codes("120 121 122 123 124 125 130 140 190") },
        { 8, codes("211 250") }, { 9, codes("212 213 214 215 220 230 240 290") }, { 10, codes("311 312 390") },
        { 11, codes("410 430") }, { 12, codes("420") }, { 13, codes("920") }, { 14, codes("930") },
        { 15, kGeneral15Of2019 } };
    static const RowCodes general2021 = [] {
        RowCodes c = general2019;
        c[6] << codes("118 119 129");
        c[15] << codes("460 550 560 961");
        return c;
    }();
    static const RowCodes general2022 { { 2, codes("500") }, { 3, codes("501") }, { 5, codes("500/1001 599") },
        { 6, codes("540 541 542") }, { 7, codes("550 551 552 553 569 570 571 572 573 574 575 576 599") },
        { 8, codes("500/1002") }, { 9, codes("600 601 602 603 621 622 631 632 633 634 635 636 659") },
        { 10, codes("660 661 665 669") }, { 11, codes("800 802") }, { 12, codes("801") }, { 13, codes("754") },
        { 14, codes("755 756") }, { 15, kGeneral15Of2022 } };
    static const RowCodes consortium2021 { { 2, codes("001") }, { 3, codes("090") }, { 5, codes("910") },
        { 7, codes("111 150") }, { 8, general2019.value(6) }, { 9, general2019.value(7) }, { 10, codes("211 250") },
        { 11, general2019.value(9) }, { 12, codes("311 312 390") }, { 13, codes("920") }, { 14, codes("930") },
        { 15, kGeneral15Of2019 + codes("460 550 560") } };
    // Row 2 reads both 500 and 501, and rows 7 and 10 read 500 alone, so one source can count in
    // several rows of this statement.
    static const RowCodes consortium2022 { { 2, codes("500 501") }, { 3, codes("501") }, { 5, codes("880") },
        { 7, codes("500") }, { 8, codes("540 541 542") }, { 9, general2022.value(7) }, { 10, codes("500") },
        { 11, general2022.value(9) }, { 12, codes("660 661 665 669") }, { 13, codes("754") },
        { 14, codes("755 756") }, { 15, kGeneral15Of2022.mid(0, kGeneral15Of2022.size() - 1) } };
    static const RowCodes chamber2019 { { 2, codes("001") }, { 3, codes("090") }, { 5, codes("410 420") },
        { 6, codes("920") }, { 7, codes("930") }, { 8, codes("971") }, { 9, codes("972") }, { 10, codes("979 980 990") } };
    static const RowCodes chamber2022 { { 2, codes("500") }, { 3, codes("501") }, { 5, codes("800 801") },
        { 6, codes("754") }, { 7, codes("755 756") }, { 8, codes("860") }, { 9, codes("861") },
        { 10, codes("862 869 898 899") } };
    static const RowCodes none;
    switch (conditions) {
    case Conditions::General2019:
        return general2019;
    case Conditions::General2021:
        return general2021;
    case Conditions::General2022:
        return general2022;
    case Conditions::Consortium2021:
        return consortium2021;
    case Conditions::Consortium2022:
        return consortium2022;
    case Conditions::Chamber2019:
        return chamber2019;
    case Conditions::Chamber2022:
        return chamber2022;
    case Conditions::None:
        break;
    }
    return none;
}

// " (Y.FONTE_STN LIKE '_.001%') ": any one character, a point, the three digits.
QString sourceTerm(const QString &code)
{
    // The number is the text before the slash and the complement the text after it; the complement
    // is empty when there is no slash.
    const QString number = code.section(u'/', 0, 0);
    const QString complement = code.section(u'/', 1, 1);
    // "500/1001" gives "(Y.FONTE_STN LIKE '_.500%' AND Y.COMPFR_STN = '1001')" and "090" gives
    // "(Y.FONTE_STN LIKE '_.090%')". These codes come from the fixed tables above, so they are
    // written into the SQL, whereas the RO list's texts are bound.
    const QString like = QStringLiteral("Y.FONTE_STN LIKE '_.%1%'").arg(number);
    if (complement.isEmpty())
        return u'(' + like + u')';
    return QStringLiteral("(%1 AND Y.COMPFR_STN = '%2')").arg(like, complement);
}

// ---- The statements' pieces: each amount is one or two sums (the second subtracted),
// each over its tables with its own terms, the destination condition on its alias and the
// entity condition on Y.

struct Arm
{
    // The query column this sum feeds. Arms that share a column are combined in list order.
    QString column;
    // Set here only on a column's second arm. restos ignores it on the first arm of a column.
    bool subtract = false;
    // The expression summed, written on the aliases of from.
    QString amount;
    // Tables and joins after FROM. entryTable and onCommitments compare this exact text to tell
    // the table families apart.
    QString from;
    // Terms joined with AND. They are fixed text apart from the year and the dates derived from
    // it.
    QStringList terms;
    QString alias; // where the destination condition is written
    bool commitment = false; // the commitment's own source columns (FRG, FRC, FONRO)
};

// A commitment's liquidations and payments (alias V) read on their commitment (Z) and its
// budget line (Y).
const QString kCommitmentTable = QStringLiteral("DESPES Z");
const QString kLineOfCommitment = QStringLiteral(" INNER JOIN DESDIS Y ON Y.FICHA = Z.FICHA");
// Entry tables keep the alias V, which onEntry uses to tell entry terms from commitment terms.
const QString kLiquidationEntries = QStringLiteral("VIEWLIQ V");
const QString kPaymentEntries = QStringLiteral("RATEIO_PAGAMENTO V");
// Joins each entry to its commitment by PKEMP and then to the commitment's line. restosTodas
// rebuilds this join with the entries already summed by commitment.
const QString kOnCommitment = QStringLiteral(" INNER JOIN DESPES Z ON Z.PKEMP = V.PKEMP") + kLineOfCommitment;
const QString kLiquidations = kLiquidationEntries + kOnCommitment;
const QString kPayments = kPaymentEntries + kOnCommitment;
const QString kCommitments = kCommitmentTable + kLineOfCommitment;
// Ledger entries joined to their entity through A.UG, so filtroEmpresa's Y reads TABEMPRESA here.
const QString kLedger = QStringLiteral("CONDIA_VQT A INNER JOIN TABEMPRESA Y ON Y.EMPRESA = A.UG");

// For 2022, earlier reads "EXTRACT(YEAR FROM Z.DATAE) <= 2021" and yearEnd is 31 December 2022 as
// AnnexSql writes a date. Carried commitments are those on lines with EXTRA 'S' and BALCO 3211…,
// and the year's are those on lines with EXTRA 'N'. Each unpaid amount is a pair of arms:
// liquidations less payments, or commitments less liquidations up to the year's end.
// RESTOS_CANCELADOS has no arm, so every builder gives it 0. An arm's index names its A<n> column
// in restosTodas.
QList<Arm> arms(int year, bool withInsufficiency)
{
    const QString earlier = QStringLiteral("EXTRACT(YEAR FROM Z.DATAE) <= %1").arg(year - 1);
    const QString yearEnd = AnnexSql::date(QDate(year, 12, 31));
    const QString carried = QStringLiteral("Y.BALCO LIKE '3211%'");
    const QString carriedLine = QStringLiteral("Y.EXTRA = 'S'");
    const QString budgetLine = QStringLiteral("Y.EXTRA = 'N'");
    // Cash is credits less debits of the cash movements on detail accounts whose BALCO_VQT starts
    // with 111. Its destination condition goes on the detail Z, and filtroEmpresa goes on the
    // account Y.
    QList<Arm> a {
        { QStringLiteral("DISP_CAIXA"), false, QStringLiteral("OD.CREDI - OD.DEBIT"),
            QStringLiteral("ORDCAI OD INNER JOIN DESCON_DETALHE Z ON Z.CONTA = OD.CONTA AND Z.CONTAD = OD.CONTAD "
                           "INNER JOIN DESCON Y ON Y.CONTA = Z.CONTA"),
            { QStringLiteral("Z.BALCO_VQT LIKE '111%'") }, QStringLiteral("Z"), false },
        { QStringLiteral("RESTOS_LIQUIDADOS_ANTERIORES"), false, QStringLiteral("V.VADEM"), kLiquidations,
            { carried, carriedLine, earlier }, QStringLiteral("Z"), true },
        { QStringLiteral("RESTOS_LIQUIDADOS_ANTERIORES"), true, QStringLiteral("V.VALOR"), kPayments,
            { carried, carriedLine, earlier }, QStringLiteral("Z"), true },
        { QStringLiteral("RESTOS_LIQUIDADOS_EXERC"), false, QStringLiteral("V.VADEM"), kLiquidations,
            { budgetLine, QStringLiteral("EXTRACT(YEAR FROM V.DATAE) = %1").arg(year) }, QStringLiteral("Y"), false },
        { QStringLiteral("RESTOS_LIQUIDADOS_EXERC"), true, QStringLiteral("V.VALOR"), kPayments,
            { budgetLine, QStringLiteral("EXTRACT(YEAR FROM V.DTLAN) = %1").arg(year) }, QStringLiteral("Y"), false },
        { QStringLiteral("RESTOS_EMPENHADOS_ANTERIORES"), false, QStringLiteral("Z.VADEM"), kCommitments,
            { carried, carriedLine, QStringLiteral("Z.DATAE <= ") + yearEnd }, QStringLiteral("Z"), true },
        { QStringLiteral("RESTOS_EMPENHADOS_ANTERIORES"), true, QStringLiteral("V.VADEM"), kLiquidations,
            { carried, carriedLine, QStringLiteral("V.DATAE <= ") + yearEnd }, QStringLiteral("Z"), true },
        { QStringLiteral("RESTOS_EMPENHADOS_EXERC"), false, QStringLiteral("Z.VADEM"), kCommitments,
            { budgetLine, QStringLiteral("Z.DATAE <= ") + yearEnd }, QStringLiteral("Y"), false },
        { QStringLiteral("RESTOS_EMPENHADOS_EXERC"), true, QStringLiteral("V.VADEM"), kLiquidations,
            { budgetLine, QStringLiteral("V.DATAE <= ") + yearEnd }, QStringLiteral("Y"), false },
        { QStringLiteral("RESTOS_DEMAIS_OBRIG"), false, QStringLiteral("A.CREDI - A.DEBIT"), kLedger,
            { QStringLiteral("A.UG IS NOT NULL"), QStringLiteral("A.BALCO LIKE '2188%'") }, QStringLiteral("A"), false },
    };
    // The ledger's 8535 accounts give the insufficiency amount only when asked for. Without it,
    // RESTOS_INSU has no arm and is 0.
    if (withInsufficiency)
        a << Arm { QStringLiteral("RESTOS_INSU"), false, QStringLiteral("A.CREDI - A.DEBIT"), kLedger,
            { QStringLiteral("A.UG IS NOT NULL"), QStringLiteral("A.BALCO LIKE '8535%'") }, QStringLiteral("A"), false };
    return a;
}

// The query's amount columns, in order; those without an arm are 0.
const QStringList &queryColumns()
{
    // The eight amounts that the row queries return, in this order. The table's two net-cash
    // columns are not among them. Term.column in restosTodas indexes this list.
    static const QStringList columns { QStringLiteral("DISP_CAIXA"), QStringLiteral("RESTOS_LIQUIDADOS_ANTERIORES"),
        QStringLiteral("RESTOS_LIQUIDADOS_EXERC"), QStringLiteral("RESTOS_EMPENHADOS_ANTERIORES"),
        QStringLiteral("RESTOS_EMPENHADOS_EXERC"), QStringLiteral("RESTOS_DEMAIS_OBRIG"),
        QStringLiteral("RESTOS_CANCELADOS"), QStringLiteral("RESTOS_INSU") };
    return columns;
}

// The source columns of an arm's alias: group, code and detail.
QStringList sourceColumns(const Arm &arm)
{
    // Commitment arms read the commitment's own FRG, FRC and FONRO; the others read FONGRUPO,
    // FONCODIGO and FONRO. The order is always group, code, detail, which restosRO's first three
    // columns follow.
    const QString a = arm.alias + u'.';
    if (arm.commitment)
        return { a + QStringLiteral("FRG"), a + QStringLiteral("FRC"), a + QStringLiteral("FONRO") };
    return { a + QStringLiteral("FONGRUPO"), a + QStringLiteral("FONCODIGO"), a + QStringLiteral("FONRO") };
}

// ---- The merged statement of the national rows

// The entry table of an arm over a commitment's liquidations or payments; empty otherwise.
QString entryTable(const Arm &arm)
{
    // Matches the whole from text, and returns "VIEWLIQ V" or "RATEIO_PAGAMENTO V" with their
    // alias.
    if (arm.from == kLiquidations)
        return kLiquidationEntries;
    if (arm.from == kPayments)
        return kPaymentEntries;
    return {};
}

// True for the eight arms on DESPES, whether they read it directly or through liquidations or
// payments; restosTodas puts them all in one expense pass.
bool onCommitments(const Arm &arm)
{
    return arm.from == kCommitments || !entryTable(arm).isEmpty();
}

// A term on the entry table's own columns (alias V).
bool onEntry(const QString &term)
{
    // The lookbehind keeps a name that ends in V, such as XV.COL, from matching. "V.DATAE <= …" is
    // an entry term; "EXTRACT(YEAR FROM Z.DATAE) <= 2021" is not.
    static const QRegularExpression alias(QStringLiteral("(?<![A-Za-z0-9_$])V\\."));
    return term.contains(alias);
}

// A destination condition's columns (written on the alias Y).
const QRegularExpression &conditionColumn()
{
    // Captures the column after Y., e.g. FONTE_STN out of "Y.FONTE_STN LIKE '_.500%'".
    static const QRegularExpression column(QStringLiteral("(?<![A-Za-z0-9_$])Y\\.([A-Za-z0-9_$]+)"));
    return column;
}

// The distinct columns that the given conditions read, sorted so the key order does not depend on
// the rows' order. With the 2022 codes this gives COMPFR_STN and FONTE_STN; with earlier years,
// FONTE_STN alone.
QStringList conditionColumns(const QList<std::pair<int, QString>> &rows)
{
    QStringList columns;
    for (const auto &row : rows) {
        for (QRegularExpressionMatchIterator it = conditionColumn().globalMatch(row.second); it.hasNext();) {
            const QString column = it.next().captured(1);
            if (!columns.contains(column))
                columns << column;
        }
    }
    std::sort(columns.begin(), columns.end());
    return columns;
}

// Alias Y and column FONTE_STN give Y_FONTE_STN.
QString keyName(const QString &alias, const QString &column)
{
    return alias + u'_' + column;
}

// The grouped stream's key columns: every condition column on each of the aliases.
QString keySelect(const QStringList &aliases, const QStringList &columns, QString &groupBy)
{
    // For aliases Z and Y and columns COMPFR_STN and FONTE_STN, this selects Z.COMPFR_STN AS
    // Z_COMPFR_STN, Z.FONTE_STN AS Z_FONTE_STN, then the same two on Y, and sets groupBy to "
    // GROUP BY 1, 2, 3, 4". The keys must come first in the select list for those positions to
    // hold. Without columns, groupBy is empty and the pass sums everything into one row.
    QStringList values;
    QStringList positions;
    for (const QString &alias : aliases)
        for (const QString &column : columns) {
            values << alias + u'.' + column + QStringLiteral(" AS ") + keyName(alias, column);
            positions << QString::number(values.size());
        }
    groupBy = positions.isEmpty() ? QString() : QStringLiteral(" GROUP BY ") + positions.join(QStringLiteral(", "));
    return values.join(QStringLiteral(", "));
}

// SUM(CASE WHEN terms THEN amount END), or SUM(amount) without terms.
QString caseSum(const QStringList &terms, const QString &amount)
{
    const QString condition = AnnexSql::conjunction(terms);
    if (condition.isEmpty())
        return QStringLiteral("SUM(") + amount + u')';
    // A CASE without ELSE is NULL for an entry that fails the terms, so SUM skips that entry. A
    // group where no entry passes sums to NULL, and splitRestos then skips that amount.
    return QStringLiteral("SUM(CASE WHEN ") + condition + QStringLiteral(" THEN ") + amount + QStringLiteral(" END)");
}

// The destination condition on the keys of the alias in a grouped set.
QString onKeys(QString condition, const QString &alias, const QString &set = QStringLiteral("G"))
{
    // Rewrites every Y.<column> as <set>.<alias>_<column>. With alias K0 and set U, "Y.FONTE_STN
    // LIKE '_.500%'" becomes "U.K0_FONTE_STN LIKE '_.500%'". The condition is taken by value, so
    // the caller's text is left as it was.
    return condition.replace(conditionColumn(), set + u'.' + alias + QStringLiteral("_\\1"));
}

QStringList distinctAliases(const QList<Arm> &all, const QList<int> &arms)
{
    // Aliases in the order of their first appearance among the given arms; this order fixes each
    // pass's key slots.
    QStringList aliases;
    for (const int a : arms)
        if (!aliases.contains(all.at(a).alias))
            aliases << all.at(a).alias;
    return aliases;
}

} // namespace

// Years outside 2019 to 2022 give the default Variant, and so does the RO layout in 2022. In the
// national layout the kind decides: "L" gets the chamber's list, with the 2019 codes up to 2021;
// "O" gets the consortium's from 2021; every other kind gets the general list. For example, 2020
// with kind "O" falls through to General with the General2019 codes.
TDmMontaAnexoRgf5::Variant TDmMontaAnexoRgf5::variante(const Rgf5Context &ctx)
{
    const int y = ctx.year;
    if (y < 2019 || y > 2022)
        return {};
    if (!ctx.national())
        return y <= 2021 ? Variant { List::Rondonia, Conditions::None } : Variant {};
    const QString &kind = ctx.tipoEntidade;
    if (kind == QLatin1String("L"))
        return { List::Chamber, y == 2022 ? Conditions::Chamber2022 : Conditions::Chamber2019 };
    if (kind == QLatin1String("O") && y >= 2021)
        return { List::Consortium, y == 2022 ? Conditions::Consortium2022 : Conditions::Consortium2021 };
    if (y == 2022)
        return { List::General, Conditions::General2022 };
    return { List::General, y == 2021 ? Conditions::General2021 : Conditions::General2019 };
}

QList<AnnexRowEntry> TDmMontaAnexoRgf5::linhas(List list)
{
    switch (list) {
    case List::General:
        return QList<AnnexRowEntry>(std::begin(kGeneral), std::end(kGeneral));
    case List::Chamber:
        return QList<AnnexRowEntry>(std::begin(kChamber), std::end(kChamber));
    case List::Consortium:
        return consortium();
    case List::Rondonia:
        return rondonia();
    case List::None:
        break;
    }
    return {};
}

QList<AnnexRowEntry> TDmMontaAnexoRgf5::SetLinhasRelatorio(const Rgf5Context &ctx)
{
    return linhas(variante(ctx).list);
}

// Each formula names a SOMA row and the rows it adds, each code followed by "+". The RO list gets
// none; its totals come from somasRO.
QList<AnnexSumFormula> TDmMontaAnexoRgf5::somas(List list)
{
    switch (list) {
    case List::General:
        return { { 1, QStringLiteral("2+3+") }, { 4, QStringLiteral("5+6+7+8+9+10+11+12+13+14+15+") },
            { 16, QStringLiteral("1+4+") } };
    case List::Chamber:
        return { { 1, QStringLiteral("2+3+") }, { 4, QStringLiteral("5+6+7+8+9+10+") }, { 11, QStringLiteral("1+4+") } };
    case List::Consortium:
        return { { 1, QStringLiteral("2+3+") }, { 4, QStringLiteral("5+") },
            { 6, QStringLiteral("7+8+9+10+11+12+13+14+15+") }, { 16, QStringLiteral("1+4+6+") } };
    case List::Rondonia:
    case List::None:
        break;
    }
    return {};
}

QList<AnnexSumFormula> TDmMontaAnexoRgf5::SetSomaLinhas(const Rgf5Context &ctx)
{
    return somas(variante(ctx).list);
}

QList<TDmMontaAnexoRgf5::LevelSum> TDmMontaAnexoRgf5::somasRO()
{
    // Thirteen SQL entries, one for each level-1/level-2 pair of the RO list's detail rows (1.1,
    // 1.2 and 2.1 to 2.11), come before the three total entries.
    QList<LevelSum> sums { { QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("SQL"), 2 },
        { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("SQL"), 2 } };
    for (int n2 = 1; n2 <= 11; ++n2)
        sums << LevelSum { QStringLiteral("2"), QString::number(n2), QStringLiteral("SQL"), 2 };
    sums << LevelSum { QStringLiteral("1"), {}, QStringLiteral("SOMA"), 1 }
         << LevelSum { QStringLiteral("2"), {}, QStringLiteral("SOMA"), 1 } << LevelSum { {}, {}, QStringLiteral("SOMA2"), 0 };
    return sums;
}

QList<int> TDmMontaAnexoRgf5::gruposRO()
{
    // The general list's SQL row codes, in order; a code's position numbers its RO group.
    return { 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 };
}

QString TDmMontaAnexoRgf5::numeroGrupo(int codigo)
{
    const int index = int(gruposRO().indexOf(codigo));
    // The position plus one, in two digits: code 2 gives "01", 5 gives "03" and 15 gives "13". A
    // total or unknown code gives an empty string.
    return index < 0 ? QString() : QStringLiteral("%1").arg(index + 1, 2, 10, QLatin1Char('0'));
}

QString TDmMontaAnexoRgf5::condicao(Conditions conditions, int codigoLinha)
{
    const QStringList list = rowCodes(conditions).value(codigoLinha);
    if (list.isEmpty())
        return {};
    QStringList terms;
    for (const QString &code : list)
        terms << sourceTerm(code);
    // With General2022 row 5 this gives "((Y.FONTE_STN LIKE '_.500%' AND Y.COMPFR_STN = '1001') OR
    // (Y.FONTE_STN LIKE '_.599%'))". A single code gives its term with no extra parentheses. The
    // condition is always written on Y, and callers move it.
    return terms.size() == 1 ? terms.first() : u'(' + terms.join(QStringLiteral(" OR ")) + u')';
}

// Compares the arm's three source columns, concatenated, against each list entry whose trimmed
// relacionar is the group's number. The entry's three texts are concatenated the same way and
// bound into LIKE, so they may hold LIKE wildcards. Each placeholder adds its bind in turn, so the
// binds match only while calls come in the order their conditions appear in the statement.
QString TDmMontaAnexoRgf5::condicaoGrupo(
    const Rgf5Context &ctx, int codigoGrupo, const QString &alias, bool commitment, SqlBinds &binds)
{
    const QString number = numeroGrupo(codigoGrupo);
    const QString a = alias + u'.';
    const QString source = commitment ? QStringLiteral("(%1FRG||%1FRC||%1FONRO)").arg(a)
                                      : QStringLiteral("(%1FONGRUPO||%1FONCODIGO||%1FONRO)").arg(a);
    QStringList terms;
    for (const Rgf5GroupEntry &e : ctx.groups) {
        if (number.isEmpty() || e.relacionar.trimmed() != number)
            continue;
        // The list's texts are bound, never written into the statement.
        terms << QStringLiteral("(%1 LIKE (?))").arg(source);
        binds.add(QString(e.fongrupo + e.foncodigo + e.fonro));
    }
    // A group without entries selects nothing.
    if (terms.isEmpty())
        return QStringLiteral("(1 = 0)");
    return u'(' + terms.join(QStringLiteral(" OR ")) + u')';
}

// Each amount column is a chain of scalar subqueries, one per arm, each in COALESCE so that no
// rows count as 0. For the earlier years' liquidated amount this gives "COALESCE((SELECT
// SUM(V.VADEM) FROM VIEWLIQ V …), 0) - COALESCE((SELECT SUM(V.VALOR) FROM RATEIO_PAGAMENTO V …),
// 0)". The destination condition is moved from Y to each arm's alias.
QString TDmMontaAnexoRgf5::restos(const Rgf5Context &ctx, const QString &condition, bool withInsufficiency)
{
    const QList<Arm> all = arms(ctx.year, withInsufficiency);
    QStringList values { QStringLiteral("'' TIPO") };
    QStringList sums;
    for (const QString &column : queryColumns()) {
        QString expression;
        for (const Arm &arm : all) {
            if (arm.column != column)
                continue;
            if (!expression.isEmpty())
                expression += arm.subtract ? QStringLiteral(" - ") : QStringLiteral(" + ");
            expression += QStringLiteral("COALESCE((SELECT SUM(%1) FROM %2%3), 0)")
                              .arg(arm.amount, arm.from,
                                  AnnexSql::where(arm.terms
                                      + QStringList { AnnexSql::onAlias(condition, QStringLiteral("Y"), arm.alias),
                                          ctx.filtroEmpresa }));
        }
        if (expression.isEmpty())
            expression = QStringLiteral("0");
        // The CAST rounds each column to cents. A column without an arm is the literal 0.
        values << QStringLiteral("CAST(%1 AS NUMERIC(18,2)) AS %2").arg(expression, column);
        sums << QStringLiteral("COALESCE(SUM(%1), 0) AS %1").arg(column);
    }
    return QStringLiteral("WITH RECURSIVE RESTOS_PAGAR AS (SELECT ") + values.join(QStringLiteral(", "))
        + QStringLiteral(" FROM CADCLI) SELECT ") + sums.join(QStringLiteral(", ")) + QStringLiteral(" FROM RESTOS_PAGAR");
}

// Each arm gives one select, grouped by funding source and description, with its amount in its own
// column (negated when subtract) and 0 in the others. The union is grouped again, so each source
// comes back as one row with all eight amounts. The inner joins to FONRO and FONCODIGO drop
// entries whose detail or code has no row there.
TDmMontaAnexoRgf5::Query TDmMontaAnexoRgf5::restosRO(const Rgf5Context &ctx, int codigoGrupo)
{
    Query q;
    QStringList selects;
    // Always with the insufficiency arm, whatever the entity kind.
    for (const Arm &arm : arms(ctx.year, true)) {
        const QStringList source = sourceColumns(arm);
        const auto part = [](const QString &column) {
            // The last two characters, left-padded with zeros: 5 gives "05", a null gives "00" and
            // 123 gives "23".
            return QStringLiteral("RIGHT('00' || COALESCE(CAST(%1 AS VARCHAR(10)), ''), 2)").arg(column);
        };
        QStringList values { QStringLiteral("CAST(%1 AS VARCHAR(3)) AS FONGRUPO").arg(source.at(0)),
            QStringLiteral("CAST(%1 AS VARCHAR(6)) AS FONCODIGO").arg(source.at(1)),
            QStringLiteral("%1 AS FONRO").arg(source.at(2)),
            QStringLiteral("CAST('(' || %1 || '.' || %2 || '.' || %3 || ') ' || COALESCE(R5.DESCRICAO, C5.FONCODIGODESC) "
                           "AS VARCHAR(120)) AS DESCRICAO")
                .arg(part(source.at(0)), part(source.at(1)), part(source.at(2))) };
        for (const QString &column : queryColumns()) {
            if (column == arm.column)
                values << QStringLiteral("CAST(%1SUM(%2) AS NUMERIC(18,2)) AS %3")
                              .arg(arm.subtract ? QStringLiteral("-") : QString(), arm.amount, column);
            else
                values << QStringLiteral("CAST(0 AS NUMERIC(18,2)) AS %1").arg(column);
        }
        // Called once per arm, in the order the selects are joined, so the binds follow the
        // placeholders.
        const QString condition = condicaoGrupo(ctx, codigoGrupo, arm.alias, arm.commitment, q.binds);
        selects << QStringLiteral("SELECT ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + arm.from
                + QStringLiteral(" INNER JOIN FONRO R5 ON R5.FONRO = %1 INNER JOIN FONCODIGO C5 ON C5.FONCODIGO = %2")
                      .arg(source.at(2), source.at(1))
                + AnnexSql::where(arm.terms + QStringList { condition, ctx.filtroEmpresa })
                + QStringLiteral(" GROUP BY 1, 2, 3, 4");
    }
    QStringList sums;
    for (const QString &column : queryColumns())
        sums << QStringLiteral("SUM(%1) AS %1").arg(column);
    q.sql = QStringLiteral("WITH RECURSIVE RESTOS_PAGAR AS (") + selects.join(QStringLiteral(" UNION ALL "))
        + QStringLiteral(") SELECT FONGRUPO, FONCODIGO, FONRO, DESCRICAO, ") + sums.join(QStringLiteral(", "))
        + QStringLiteral(" FROM RESTOS_PAGAR GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3");
    return q;
}

std::optional<TDmMontaAnexoRgf5::MergedRestos> TDmMontaAnexoRgf5::restosTodas(
    const Rgf5Context &ctx, const QList<int> &codes)
{
    const Variant v = variante(ctx);
    if (v.list == List::Rondonia || v.list == List::None)
        return std::nullopt;
    QList<std::pair<int, QString>> rows;
    for (const int code : codes) {
        const QString condition = condicao(v.conditions, code);
        const bool seen = std::any_of(rows.cbegin(), rows.cend(), [code](const auto &r) { return r.first == code; });
        if (!condition.isEmpty() && !seen)
            rows << std::pair { code, condition };
    }
    if (rows.isEmpty())
        return std::nullopt;

    // Each row's query summed every amount in a sub-select of its own, 13 rows times 11
    // passes over the entry tables. Here the entries are read once per table family and
    // grouped by the columns the destination conditions look at (a few dozen distinct
    // sources): the cash movements, the ledger's obligations, and the commitments with
    // their liquidations and payments summed by commitment, the commitment's own columns
    // with them, before its line is joined by key.
    // The grouped rows come back as they are, with a flag per row condition on each alias
    // the pass reads, and each row's amounts are added up here: one SUM(CASE) per amount
    // and row made a select list of some 160 long items whose preparation alone cost more
    // than the passes.
    // A CTE is evaluated at every reference, so each is named once.
    const QList<Arm> all = arms(ctx.year, v.list != List::Chamber);
    // For 2022 this is COMPFR_STN and FONTE_STN, so every pass groups by those two columns on each
    // alias it reads.
    const QStringList keyColumns = conditionColumns(rows);
    QStringList ctes;
    // A grouped CTE's name, the indices in all of the arms it sums, and the aliases whose keys it
    // carries, in slot order.
    struct Pass
    {
        QString grouped;
        QList<int> arms;
        QStringList aliases;
    };
    QList<Pass> passes;
    const auto addPass = [&](const QString &grouped, const QList<int> &group) {
        passes << Pass { grouped, group, distinctAliases(all, group) };
    };

    // Cash and ledger: one grouped pass per table, a column per amount.
    QList<QString> tables;
    QList<QList<int>> byTable;
    QList<int> expense;
    // Arms on DESPES go to the expense pass. The rest are grouped by their from text, so the cash
    // arm forms one pass and the ledger arms (one, without the insufficiency) form another.
    for (int a = 0; a < all.size(); ++a) {
        if (onCommitments(all.at(a))) {
            expense << a;
            continue;
        }
        const int t = int(tables.indexOf(all.at(a).from));
        if (t < 0) {
            tables << all.at(a).from;
            byTable << QList<int> { a };
        } else {
            byTable[t] << a;
        }
    }
    for (int t = 0; t < tables.size(); ++t) {
        // The pass reads what any of its amounts reads: the terms they share, and either
        // amount's own ones.
        QStringList shared = all.at(byTable.at(t).first()).terms;
        // For the ledger, both arms have "A.UG IS NOT NULL", which stays in the WHERE. Their own
        // BALCO terms become "(A.BALCO LIKE '2188%') OR (A.BALCO LIKE '8535%')".
        for (const int a : byTable.at(t))
            shared.removeIf([&](const QString &term) { return !all.at(a).terms.contains(term); });
        QStringList sums;
        QStringList own;
        bool everyEntry = false;
        for (const int a : byTable.at(t)) {
            const Arm &arm = all.at(a);
            // Named A<index in all>, unique across passes; the U branches read them as G.A<n>.
            sums << caseSum(arm.terms, arm.amount) + QStringLiteral(" AS A") + QString::number(a);
            QStringList rest = arm.terms;
            rest.removeIf([&](const QString &term) { return shared.contains(term); });
            const QString c = AnnexSql::conjunction(rest);
            // An arm with no terms of its own reads every entry the shared terms allow, so the OR
            // filter is dropped; this happens with the single cash arm.
            everyEntry = everyEntry || c.isEmpty();
            own << u'(' + c + u')';
        }
        QString groupBy;
        const QString keys = keySelect(distinctAliases(all, byTable.at(t)), keyColumns, groupBy);
        // Names follow the CTE count: with the cash and ledger passes as G0 and G1, E takes
        // position 2 and the expense pass becomes G3.
        const QString grouped = QStringLiteral("G") + QString::number(ctes.size());
        ctes << grouped + QStringLiteral(" AS (SELECT ") + (keys.isEmpty() ? QString() : keys + QStringLiteral(", "))
                + sums.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + tables.at(t)
                + AnnexSql::where(shared
                    + QStringList { everyEntry ? QString() : own.join(QStringLiteral(" OR ")), ctx.filtroEmpresa })
                + groupBy + u')';
        addPass(grouped, byTable.at(t));
    }

    // Commitments, liquidations and payments: the entries' amounts by commitment (one column
    // per distinct entry table, amount and entry terms), every commitment present once.
    if (!expense.isEmpty()) {
        struct EntryColumn
        {
            QString table;
            QString amount;
            QString name;
        };
        QList<EntryColumn> entryColumns;
        QHash<int, QString> armAmount;
        QHash<int, QStringList> armTerms;
        // Each expense arm's terms are split into entry terms (on V) and commitment terms. The
        // commitment terms stay for the CASE of the grouped pass.
        for (const int a : expense) {
            const Arm &arm = all.at(a);
            const QString table = entryTable(arm);
            QStringList entryTerms;
            QStringList commitmentTerms;
            for (const QString &term : arm.terms)
                (onEntry(term) ? entryTerms : commitmentTerms) << term;
            armTerms.insert(a, commitmentTerms);
            // An arm directly on DESPES keeps its amount (Z.VADEM), now read from E, and must not
            // test an entry table.
            if (table.isEmpty()) {
                if (!entryTerms.isEmpty())
                    throw AppError(QStringLiteral("ANEXO V do RGF: um termo de empenho lê a tabela de movimentos."));
                armAmount.insert(a, arm.amount);
                continue;
            }
            const QString c = AnnexSql::conjunction(entryTerms);
            // Entry terms move into the entry column's CASE, and arms with the same table and
            // amount share a column. The plain liquidations and payments are B0 and B1, the year's
            // liquidations and payments B2 and B3, and the liquidations up to the year's end B4,
            // shared by the earlier and the year's commitments.
            const QString amount = c.isEmpty() ? arm.amount
                                                : QStringLiteral("CASE WHEN ") + c + QStringLiteral(" THEN ")
                    + arm.amount + QStringLiteral(" END");
            auto found = std::find_if(entryColumns.cbegin(), entryColumns.cend(),
                [&](const EntryColumn &e) { return e.table == table && e.amount == amount; });
            if (found == entryColumns.cend()) {
                entryColumns << EntryColumn { table, amount, QStringLiteral("B") + QString::number(entryColumns.size()) };
                found = std::prev(entryColumns.cend());
            }
            // The grouped pass reads the column through E's alias Z, e.g. Z.B0.
            armAmount.insert(a, QStringLiteral("Z.") + found->name);
        }
        // DESPES first, then each entry table once, in the order first seen.
        QStringList entryTables { kCommitmentTable };
        for (const EntryColumn &e : entryColumns)
            if (!entryTables.contains(e.table))
                entryTables << e.table;

        QString groupBy;
        const QStringList aliases = distinctAliases(all, expense);
        const QString keys = keySelect(aliases, keyColumns, groupBy);
        // The commitment's own columns the pass reads travel with its row of the union
        // (the entries' rows leave them empty) and come out of the grouping by commitment,
        // so the commitment is not looked up again by key: its line's key (FICHA), the
        // columns of the arms' terms and amounts, and the condition columns on its alias.
        QStringList commitmentColumns { QStringLiteral("FICHA") };
        // The earlier-years term adds DATAE, Z.VADEM adds VADEM, and the keys on Z add the
        // condition columns. PKEMP is left out because every branch already selects it first.
        const auto collect = [&commitmentColumns](const QString &text) {
            static const QRegularExpression column(QStringLiteral("(?<![A-Za-z0-9_$])Z\\.([A-Za-z0-9_$]+)"));
            for (QRegularExpressionMatchIterator it = column.globalMatch(text); it.hasNext();) {
                const QString name = it.next().captured(1);
                if (name != QLatin1String("PKEMP") && !commitmentColumns.contains(name))
                    commitmentColumns << name;
            }
        };
        for (const int a : expense) {
            collect(armTerms.value(a).join(u' '));
            collect(all.at(a).amount);
        }
        collect(keys);
        collect(ctx.filtroEmpresa);

        QStringList branches;
        for (const QString &table : entryTables) {
            // The table's last word: V for the entries, Z for DESPES.
            const QString alias = table.section(u' ', -1);
            const bool commitment = table == kCommitmentTable;
            QStringList values { alias + QStringLiteral(".PKEMP") };
            // Commitment columns hold DESPES's values on its own branch and NULL on the entry
            // branches. Each B column holds its amount only on its own table's branch.
            for (const QString &column : commitmentColumns)
                values << (commitment ? QStringLiteral("Z.") + column : QStringLiteral("NULL")) + QStringLiteral(" AS ")
                        + column;
            for (const EntryColumn &e : entryColumns)
                values << QStringLiteral("CAST(%1 AS NUMERIC(18,2)) AS %2")
                              .arg(e.table == table ? e.amount : QStringLiteral("NULL"), e.name);
            branches << QStringLiteral("SELECT ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + table;
        }
        QStringList entrySums { QStringLiteral("U.PKEMP") };
        // MAX over one commitment's rows picks DESPES's values, since the entry branches add only
        // NULLs.
        for (const QString &column : commitmentColumns)
            entrySums << QStringLiteral("MAX(U.%1) AS %1").arg(column);
        for (const EntryColumn &e : entryColumns)
            entrySums << QStringLiteral("SUM(U.%1) AS %1").arg(e.name);
        // Entries of no commitment have no line (FICHA empty) and drop out at the line's join.
        ctes << QStringLiteral("E AS (SELECT ") + entrySums.join(QStringLiteral(", ")) + QStringLiteral(" FROM (")
                + branches.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") U GROUP BY 1)");

        QStringList sums;
        // The commitment terms now test E's copy of the commitment (Z) and its line (Y). The pass
        // filters by filtroEmpresa alone; every other term sits in its arm's CASE.
        for (const int a : expense)
            sums << caseSum(armTerms.value(a), armAmount.value(a)) + QStringLiteral(" AS A") + QString::number(a);
        const QString grouped = QStringLiteral("G") + QString::number(ctes.size());
        ctes << grouped + QStringLiteral(" AS (SELECT ") + (keys.isEmpty() ? QString() : keys + QStringLiteral(", "))
                + sums.join(QStringLiteral(", ")) + QStringLiteral(" FROM E Z") + kLineOfCommitment
                + AnnexSql::where({ ctx.filtroEmpresa }) + groupBy + u')';
        addPass(grouped, expense);
    }

    MergedRestos merged;
    merged.columns = queryColumns();
    // The rows' order here is the r of every F<k>_<r> flag.
    for (const auto &row : rows)
        merged.codes << row.first;
    // The expense pass, with aliases Z and Y and eight arms, sets two key slots and eight amount
    // slots. The cash and ledger passes fill their unused slots with nulls.
    qsizetype aliasSlots = 0;
    qsizetype amountSlots = 0;
    for (const Pass &p : passes) {
        aliasSlots = std::max(aliasSlots, p.aliases.size());
        amountSlots = std::max(amountSlots, p.arms.size());
    }
    // Every pass's grouped rows in one set U: the pass (P), the condition columns of each
    // alias it reads in a slot of its own (K<slot>_<column>, empty past its aliases) and its
    // amounts (M<slot>), so that each row condition is written once per slot, not once per
    // pass and alias: the statement's preparation grows faster than its length.
    QStringList branches;
    for (int p = 0; p < passes.size(); ++p) {
        const Pass &pass = passes.at(p);
        QStringList values { QString::number(p) + QStringLiteral(" AS P") };
        for (int k = 0; k < aliasSlots; ++k)
            for (const QString &column : keyColumns)
                values << (k < pass.aliases.size()
                                  ? QStringLiteral("G.") + keyName(pass.aliases.at(k), column)
                                  : QStringLiteral("NULL"))
                        + QStringLiteral(" AS ") + keyName(QStringLiteral("K%1").arg(k), column);
        for (int j = 0; j < amountSlots; ++j) {
            if (j < pass.arms.size()) {
                const int a = pass.arms.at(j);
                const Arm &arm = all.at(a);
                values << QStringLiteral("G.A%1 AS M%2").arg(a).arg(j);
                // aliasSlot is the arm's alias position in its pass, so that slot's flags decide
                // which rows the amount goes to; column indexes queryColumns.
                merged.terms << MergedRestos::Term { p, j, int(pass.aliases.indexOf(arm.alias)),
                    int(queryColumns().indexOf(arm.column)), arm.subtract };
            } else {
                values << QStringLiteral("CAST(NULL AS NUMERIC(18,2)) AS M%1").arg(j);
            }
        }
        branches << QStringLiteral("SELECT ") + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
                + pass.grouped + QStringLiteral(" G");
    }
    ctes << QStringLiteral("U AS (") + branches.join(QStringLiteral(" UNION ALL ")) + u')';
    // The result is P, M0 to M<n>, then F<k>_<r>, which is 1 when row r's condition holds on slot
    // k's keys; 13 rows and two slots give 26 flags. A null key leaves the LIKE unknown, so that
    // flag is 0.
    QStringList values { QStringLiteral("U.P") };
    for (int j = 0; j < amountSlots; ++j)
        values << QStringLiteral("U.M%1").arg(j);
    // A slot past a pass's aliases holds nulls; no amount of that pass reads its flags.
    for (int k = 0; k < aliasSlots; ++k)
        for (int r = 0; r < rows.size(); ++r)
            values << QStringLiteral("CASE WHEN ")
                    + onKeys(rows.at(r).second, QStringLiteral("K%1").arg(k), QStringLiteral("U"))
                    + QStringLiteral(" THEN 1 ELSE 0 END AS F%1_%2").arg(k).arg(r);
    merged.sql = QStringLiteral("WITH ") + ctes.join(QStringLiteral(", ")) + QStringLiteral(" SELECT ")
        + values.join(QStringLiteral(", ")) + QStringLiteral(" FROM U");
    return merged;
}

// Adds each result row's amounts to every row code whose flag on the amount's slot is 1,
// subtracting the arms marked subtract. Each code gets one row of the eight query columns at scale
// 2, shaped like restos's result. Codes that restosTodas skipped are not in the hash.
QHash<int, SqlRows> TDmMontaAnexoRgf5::splitRestos(const MergedRestos &merged, const SqlRows &result)
{
    const auto index = [&result](const QString &name) {
        const int i = result.columnIndex(name);
        // A column the merged statement should have returned is missing: AppError.
        if (i < 0)
            throw AppError(QStringLiteral("A consulta das linhas do ANEXO V do RGF não devolveu a coluna %1.")
                               .arg(name));
        return i;
    };
    // The amounts are added exactly at the finest scale they come in, and rounded to cents
    // once at the end, as the row query's CAST to NUMERIC(18,2) rounds its total.
    int scale = 2;
    for (const MergedRestos::Term &t : merged.terms)
        scale = std::max(scale, result.columnScale(index(QStringLiteral("M%1").arg(t.slot))));
    const int pass = index(QStringLiteral("P"));
    // Sums by row and amount column; an amount no entry matched is 0, as the row query's
    // COALESCE makes it.
    QList<QList<qint64>> sums(merged.codes.size(), QList<qint64>(merged.columns.size(), 0));
    for (qsizetype i = 0; i < result.size(); ++i) {
        const int p = result.value(i, pass).toInt();
        for (const MergedRestos::Term &t : merged.terms) {
            // Amounts of other passes sit in the same M slots, so only this pass's terms apply.
            if (t.pass != p)
                continue;
            const int amount = index(QStringLiteral("M%1").arg(t.slot));
            if (result.value(i, amount).isNull())
                continue;
            // Every amount is taken as an integer at the common scale, so the additions are exact.
            const qint64 value = scaledInteger(result.value(i, amount), scale);
            for (int r = 0; r < merged.codes.size(); ++r)
                if (result.value(i, index(QStringLiteral("F%1_%2").arg(t.aliasSlot).arg(r))).toInt() == 1)
                    sums[r][t.column] += t.subtract ? -value : value;
        }
    }
    qint64 unit = 1;
    // unit = 10^(scale-2): scale 2 gives 1 and scale 4 gives 100.
    for (int s = 2; s < scale; ++s)
        unit *= 10;
    QHash<int, SqlRows> byCode;
    for (int r = 0; r < merged.codes.size(); ++r) {
        QVariantList values;
        for (const qint64 sum : sums.at(r)) {
            // Half away from zero.
            const qint64 cents = sum >= 0 ? (sum + unit / 2) / unit : -((-sum + unit / 2) / unit);
            // The double the driver makes of a NUMERIC(18,2): the scaled integer times 10^-2.
            values << QVariant(double(cents) * std::pow(10.0, -2));
        }
        // One row per code, with every column at scale 2.
        byCode.insert(
            merged.codes.at(r), SqlRows(merged.columns, QList<int>(merged.columns.size(), 2), { values }));
    }
    return byCode;
}

// For the RO list, a group code gets restosRO with its binds and any other code gets an empty
// Query. Otherwise a code with source codes of its own gets restos with no binds (the chamber
// without the insufficiency arm), and a total or unlisted code gets an empty Query.
TDmMontaAnexoRgf5::Query TDmMontaAnexoRgf5::GetFiltro(const Rgf5Context &ctx, int codigoLinha)
{
    const Variant v = variante(ctx);
    if (v.list == List::Rondonia)
        return numeroGrupo(codigoLinha).isEmpty() ? Query {} : restosRO(ctx, codigoLinha);
    const QString condition = condicao(v.conditions, codigoLinha);
    if (condition.isEmpty())
        return {};
    return { restos(ctx, condition, v.list != List::Chamber), {} };
}

} // namespace vqt
