// The sections computed from the accounting tables: anexo16 (obligations, from the daily
// ledger entries), quadro01 and quadro02 (unpaid commitments, over the commitments'
// situation procedure) and quadro03 (bank accounts).
#include "core/app_error.h"
#include "core/data/tdm.h"
#include "core/field_format.h"
#include "platform/db/code_registry.h"
#include "platform/db/scaled_integer.h"
#include "platform/db/sql_grouping.h"
#include "platform/db/sql_rows.h"
#include "xml/annual_accounts/tdm_xml_contas_anuais.h"

#include <QHash>
#include <QDate>
#include <QRegularExpression>

#include <array>
#include <map>
#include <vector>

namespace vqt::xml {
namespace {

QString textOf(const SqlRow &row, const QString &column)
{
    return row.isNull(column) ? QString() : row.text(column);
}

// "YYYY-MM-DD"; a null date gives the format's "2017-12-31".
QString dateText(const QVariant &value)
{
    // A date of four-digit year is written as the format writes it, without the trip
    // through "dd/mm/yyyy" text (a list has a date per commitment).
    if (!value.isNull() && value.typeId() == QMetaType::QDate) {
        const QDate date = value.toDate();
        if (date.isValid() && date.year() >= 1000 && date.year() <= 9999)
            return date.toString(Qt::ISODate);
    }
    return FormataCampo(QStringLiteral("D-"), 10,
        value.isNull() ? QString() : value.toDate().toString(QStringLiteral("dd/MM/yyyy")));
}

// ---- anexo16

// How a group's element is written: directly (lc, data, amounts); inside a wrapper with a
// description; or its amounts alone (the court-ordered payments).
enum class GroupShape { Plain, Wrapped, AmountsOnly };

struct ObligationGroup
{
    const char *n1;
    const char *nome1;
    QString filter;
    const char *element;
    GroupShape shape;
    const char *wrapper = nullptr;
    const char *descricao = nullptr;
};

// "(CONDIA_VQT.BALCO = 'a' OR CONDIA_VQT.BALCO = 'b' ...) ".
QString anyAccount(const QStringList &accounts)
{
    QStringList parts;
    for (const QString &account : accounts)
        parts << QStringLiteral("CONDIA_VQT.BALCO = '%1'").arg(account);
    return u'(' + parts.join(QStringLiteral(" OR ")) + QStringLiteral(") ");
}

const QList<ObligationGroup> &obligationGroups()
{
    // The groups with no account of their own select nothing ("Sequencia = -1" matches no
    // entry): the court asks for them, the chart has no account for them.
    static const QString none = QStringLiteral("(Sequencia = -1) ");
    static const QList<ObligationGroup> groups {
        { "1", "ObrigacaoINSSA16", QStringLiteral("(CONDIA_VQT.BALCO = '221430101') "), "obrigacaoINSSA16",
            GroupShape::Plain },
        { "2", "ObrigacaoFGTSA16", QStringLiteral("(CONDIA_VQT.BALCO = '221410300') "), "obrigacaoFGTSA16",
            GroupShape::Plain },
        { "3", "ObrigacaoPASEPA16", QStringLiteral("(CONDIA_VQT.BALCO = '221431202') "), "obrigacaoPASEPA16",
            GroupShape::Plain },
        { "4", "ObrigacaoPrevidenciaA16", QStringLiteral("(CONDIA_VQT.BALCO = '221420100') "),
            "obrigacaoPrevidenciaA16", GroupShape::Plain },
        { "5", "OutrasObrigacoesLegaisTributariasA16", QStringLiteral("(CONDIA_VQT.BALCO LIKE '224%') "),
            "outrasObrigacoesLegaisTributariasA16", GroupShape::Wrapped, "outraObrigacaoLegalTributariaA16",
            "Outras Obrigações Legais Tributárias" },
        { "6", "OperacoesCreditosA16",
            anyAccount({ "222110101", "222110198", "222110298", "222110302", "222120100", "222120201", "222129902",
                "222130101", "222130198", "222130298", "222139902", "222140101", "222140198", "222140298",
                "222140302", "222150101", "222150198", "222150298", "222150302", "222310101", "222310102",
                "222310198", "222310300", "222330100", "222330200", "222330300", "222340100", "222340200",
                "222340300", "222350000", "222510101", "222510102", "222510201", "222510202", "222510301",
                "222510302", "222510401", "222510402", "222530100", "222530200", "222540100", "222540200",
                "222550000" }),
            "operacoesCreditosA16", GroupShape::Wrapped, "operacaoCreditoA16", "Operações de Crédito" },
        { "7", "precatoriosTJA16",
            anyAccount({ "221110301", "221110302", "221110303", "221210201", "221210202", "221210203", "221310201",
                "221310202", "221310203", "223110401", "223110402", "223110403", "223110601", "223110602",
                "223110603" }),
            "precatoriosTJA16", GroupShape::AmountsOnly },
        { "8", "precatoriosTRTA16", none, "precatoriosTRTA16", GroupShape::AmountsOnly },
        { "9", "rpvsA16", none, "rpvsA16", GroupShape::AmountsOnly },
        { "10", "ObrigacaoEnergiaA16", none, "obrigacaoEnergiaA16", GroupShape::Plain },
        { "11", "ObrigacaoSaneamentoA16", none, "obrigacaoSaneamentoA16", GroupShape::Plain },
        { "12", "OutrasObrigacoesA16", QStringLiteral("(CONDIA_VQT.BALCO = '223110103') "), "outrasObrigacoesA16",
            GroupShape::Wrapped, "outraObrigacaoA16", "Outras Obrigações" },
    };
    return groups;
}

const QString kFrom = QStringLiteral(
    " FROM CONDIA_VQT INNER JOIN CONPLA_VQT ON CONPLA_VQT.BALCO = CONDIA_VQT.BALCO WHERE ");

// ---- quadro01 and quadro02

const QString kNotProcessed = QStringLiteral("C.RPROC IS NULL OR RPROC = 'N'");
const QString kProcessed = QStringLiteral("C.RPROC = 'S'");
// Per commitment: committed less paid less (liquidated less paid), what is open and not
// liquidated; and what is open and liquidated.
const QString kNotLiquidatedOf = QStringLiteral(
    "((A.VADEM + A.VADEMANULA) - (A.VAPAG + A.VAPAGANULA)) - ((A.VALIQ + A.VALIQANULA) - (A.VAPAG + A.VAPAGANULA))");
const QString kLiquidatedOf = QStringLiteral(
    "((A.VADEM + A.VADEMANULA) - (A.VAPAG + A.VAPAGANULA)) - (((A.VADEM + A.VADEMANULA) - (A.VAPAG + "
    "A.VAPAGANULA)) - ((A.VALIQ + A.VALIQANULA) - (A.VAPAG + A.VAPAGANULA)))");

QString paidOf(const QString &test)
{
    return QStringLiteral("CASE WHEN %1 THEN COALESCE(A.VAPAG, 0) + COALESCE(A.VAPAGANULA, 0) ELSE 0 END").arg(test);
}

QString cancelledOf(const QString &test)
{
    return QStringLiteral("CASE WHEN %1 THEN (A.VADEMANULA) * -1 ELSE 0 END").arg(test);
}

// A line of the year's budget, whose open commitments are registered at 31 December.
const QString kRegistration = QStringLiteral("C.EXTRA = 'N'");

QString carriedOver(const QString &test)
{
    return QStringLiteral("CAST(SUM(CASE WHEN %1 THEN COALESCE(A.VADEM + A.VADEMANULA, 0) - COALESCE(A.VAPAG + "
                          "A.VAPAGANULA, 0) ELSE 0 END) AS NUMERIC(18,2))")
        .arg(test);
}

QString situation(const QString &date)
{
    return QStringLiteral(" FROM CALCULA_SITUACAO_COM_ANULACAO('%1') A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
                          "INNER JOIN DESDIS C ON C.FICHA = B.FICHA ")
        .arg(date);
}

// The unpaid commitments carried over into the year: budget items outside the budget on
// the unpaid-commitments accounts.
const QString kCarriedItem = QStringLiteral("(C.EXTRA = 'S' AND C.BALCO LIKE '3211%')");

// quadro02's commitments grouped as a GROUP BY of their keys (every column before
// INSCRICAO) and kind (INSCRICAO: 1 a registration of the year, 0 a carried commitment)
// would: the groups in the keys' order, each with the first row's key values and its
// rows' amounts VALOR1 to VALOR6 added exactly, the registrations' VALOR1 and VALOR2 only
// and the carried commitments' VALOR3 to VALOR6 only (the others 0); a group whose six
// are all 0 is left out. A null amount adds nothing. Only the rows quadro02 lists
// (LISTA02 1) count.
SqlRows commitmentGroups(const SqlRows &rows)
{
    const int kindColumn = rows.columnIndex(QStringLiteral("INSCRICAO"));
    const int listed = rows.columnIndex(QStringLiteral("LISTA02"));
    QList<int> amountColumns;
    for (int n = 1; n <= 6; ++n)
        amountColumns << rows.columnIndex(QStringLiteral("VALOR%1").arg(n));
    struct Group
    {
        qsizetype firstRow;
        bool registration;
        std::array<Money, 6> amounts;
    };
    std::map<std::vector<EngineKey>, Group, EngineKeysLess> groups;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (rows.value(r, listed).toInt() != 1)
            continue;
        std::vector<EngineKey> key;
        key.reserve(size_t(kindColumn + 1));
        for (int c = 0; c <= kindColumn; ++c)
            key.emplace_back(rows.value(r, c));
        const bool registration = rows.value(r, kindColumn).toInt() == 1;
        Group &group = groups.try_emplace(std::move(key), Group { r, registration, {} }).first->second;
        for (int n = 0; n < 6; ++n)
            group.amounts[size_t(n)]
                += Money::fromUnits(scaledInteger(rows.value(r, amountColumns.at(n)), Money::kDecimals));
    }
    QStringList columns;
    QList<int> scales;
    for (int c = 0; c < kindColumn; ++c) {
        columns << rows.columns().at(c);
        scales << rows.columnScale(c);
    }
    for (int n = 1; n <= 6; ++n) {
        columns << QStringLiteral("VALOR%1").arg(n);
        scales << Money::kDecimals;
    }
    QList<QVariantList> out;
    out.reserve(qsizetype(groups.size()));
    for (const auto &[key, group] : groups) {
        bool any = false;
        for (int n = 0; n < 6; ++n)
            any = any || (group.registration == (n < 2) && !group.amounts[size_t(n)].isZero());
        if (!any)
            continue;
        QVariantList row;
        row.reserve(kindColumn + 6);
        for (int c = 0; c < kindColumn; ++c)
            row << rows.value(group.firstRow, c);
        for (int n = 0; n < 6; ++n) {
            const bool own = group.registration == (n < 2);
            row << QVariant((own ? group.amounts[size_t(n)] : Money()).toString(Money::kDecimals));
        }
        out << std::move(row);
    }
    return SqlRows(columns, scales, out);
}

// quadro01's units as the engine's grouping of its two members would give them, one row
// per organ, unit, source and unit name (ORGAO, UNIDADE, FONTE, UNIDADENOME, in that
// order of the keys as the engine sorts them), with the eight amounts added exactly:
// INSCR_NAOPROC_ANT and INSCR_PROC_ANT from `opening` (the carried commitments at
// 1 January, grouped by the statement); from each commitment of `situation` that quadro01
// takes (LISTA01 1), under its ORGAO01, UNIDADE, FONTE and UNIDADENOME01, a registration's
// open amounts (VALOR1, VALOR2 into INSCR_NAOPROC, INSCR_PROC) or a carried commitment's
// payments and cancellations (VALOR3 to VALOR6 into PAGO_ and ANULA_NAOPROC, _PROC). A
// null amount adds nothing; a key with rows but no amounts is written with zeros.
SqlRows organUnits(const SqlRows &opening, const SqlRows &situation)
{
    static const QStringList amountColumns { QStringLiteral("INSCR_NAOPROC"), QStringLiteral("INSCR_PROC"),
        QStringLiteral("PAGO_NAOPROC"), QStringLiteral("PAGO_PROC"), QStringLiteral("ANULA_NAOPROC"),
        QStringLiteral("ANULA_PROC"), QStringLiteral("INSCR_NAOPROC_ANT"), QStringLiteral("INSCR_PROC_ANT") };
    struct Unit
    {
        QVariantList keys;
        std::array<Money, 8> amounts;
    };
    std::map<std::vector<EngineKey>, Unit, EngineKeysLess> units;
    const auto unitOf = [&units](const SqlRows &rows, qsizetype r, const std::array<int, 4> &keyColumns) -> Unit & {
        std::vector<EngineKey> key;
        QVariantList values;
        for (const int c : keyColumns) {
            key.emplace_back(rows.value(r, c));
            values << rows.value(r, c);
        }
        return units.try_emplace(std::move(key), Unit { values, {} }).first->second;
    };
    const auto add = [](Money &into, const QVariant &cell) {
        into += Money::fromUnits(scaledInteger(cell, Money::kDecimals));
    };

    const std::array<int, 4> openingKeys { opening.columnIndex(QStringLiteral("ORGAO")),
        opening.columnIndex(QStringLiteral("UNIDADE")), opening.columnIndex(QStringLiteral("FONTE")),
        opening.columnIndex(QStringLiteral("UNIDADENOME")) };
    const int notProcessedAnt = opening.columnIndex(QStringLiteral("INSCR_NAOPROC_ANT"));
    const int processedAnt = opening.columnIndex(QStringLiteral("INSCR_PROC_ANT"));
    for (qsizetype r = 0; r < opening.size(); ++r) {
        Unit &unit = unitOf(opening, r, openingKeys);
        add(unit.amounts[6], opening.value(r, notProcessedAnt));
        add(unit.amounts[7], opening.value(r, processedAnt));
    }

    const std::array<int, 4> yearEndKeys { situation.columnIndex(QStringLiteral("ORGAO01")),
        situation.columnIndex(QStringLiteral("UNIDADE")), situation.columnIndex(QStringLiteral("FONTE")),
        situation.columnIndex(QStringLiteral("UNIDADENOME01")) };
    const int taken = situation.columnIndex(QStringLiteral("LISTA01"));
    const int kind = situation.columnIndex(QStringLiteral("INSCRICAO"));
    std::array<int, 6> valor {};
    for (int n = 0; n < 6; ++n)
        valor[size_t(n)] = situation.columnIndex(QStringLiteral("VALOR%1").arg(n + 1));
    for (qsizetype r = 0; r < situation.size(); ++r) {
        if (situation.value(r, taken).toInt() != 1)
            continue;
        Unit &unit = unitOf(situation, r, yearEndKeys);
        if (situation.value(r, kind).toInt() == 1) {
            add(unit.amounts[0], situation.value(r, valor[0]));
            add(unit.amounts[1], situation.value(r, valor[1]));
        } else {
            for (size_t n = 2; n < 6; ++n)
                add(unit.amounts[n], situation.value(r, valor[n]));
        }
    }

    QStringList columns { QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"), QStringLiteral("FONTE"),
        QStringLiteral("UNIDADENOME") };
    QList<int> scales { 0, 0, 0, 0 };
    columns << amountColumns;
    for (qsizetype i = 0; i < amountColumns.size(); ++i)
        scales << Money::kDecimals;
    QList<QVariantList> out;
    for (const auto &[key, unit] : units) {
        QVariantList row = unit.keys;
        for (const Money &amount : unit.amounts)
            row << QVariant(amount.toString(Money::kDecimals));
        out << row;
    }
    return SqlRows(columns, scales, out);
}

// The rows of `rows` whose amounts VALOR<first> and VALOR<first + 1> are not both 0 (a
// null is no amount), in their order.
QList<qsizetype> rowsWithPair(const SqlRows &rows, int first)
{
    const int a = rows.columnIndex(QStringLiteral("VALOR%1").arg(first));
    const int b = rows.columnIndex(QStringLiteral("VALOR%1").arg(first + 1));
    QList<qsizetype> listed;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (scaledInteger(rows.value(r, a), Money::kDecimals) != 0
            || scaledInteger(rows.value(r, b), Money::kDecimals) != 0)
            listed << r;
    }
    return listed;
}

// Every commitment's situation at `date` with the keys and amounts of quadro02 and of
// quadro01's year-end member: the year's registrations (budget lines) and the carried
// commitments' payments and cancellations (carried items), each row with the unit,
// classification and source of its kind and its commitment's amounts (VALOR1, VALOR2 the
// open amounts, not liquidated and liquidated; VALOR3 to VALOR6 the payments and the
// cancellations, not processed and processed).
QString commitmentSituationSql(const QString &date)
{
    const auto byKind = [](const QString &registration, const QString &carried) {
        return QStringLiteral("IIF(%1, %2, %3)").arg(kRegistration, registration, carried);
    };
    const QStringList amounts { kNotLiquidatedOf, kLiquidatedOf, paidOf(kNotProcessed), paidOf(kProcessed),
        cancelledOf(kNotProcessed), cancelledOf(kProcessed) };
    QStringList columns;
    for (qsizetype i = 0; i < amounts.size(); ++i)
        columns << QStringLiteral("%1 AS VALOR%2").arg(amounts.at(i)).arg(i + 1);
    // A carried-over commitment whose function or subfunction has no court code keeps its
    // own, as the registrations do: a null would drop the whole classification.
    const QString funcional = byKind(
        QStringLiteral("C.ORGAO || RIGHT('000'||C.UNIDADE,3) || COALESCE(TF.FUNCAO_VQT,C.FUNCAO) || "
                       "COALESCE(TS.SUBFUNCAO_VQT,C.SUBFUNCAO) || SUBSTRING(C.CFPRO FROM 8 FOR 9)"),
        QStringLiteral("SUBSTRING(B.CODLO_ANT FROM 3 FOR 2) || RIGHT('000'||SUBSTRING(B.CODLO_ANT FROM 5 FOR 2),3) || "
                       "COALESCE(TF.FUNCAO_VQT, SUBSTRING(B.CFPRO_ANT FROM 1 FOR 2)) || COALESCE(TS.SUBFUNCAO_VQT, "
                       "SUBSTRING(B.CFPRO_ANT FROM 4 FOR 3)) || SUBSTRING(B.CFPRO_ANT FROM 8 FOR 9)"));
    const QString catec = byKind(QStringLiteral("SUBSTRING(REPLACE(C.CATEC,'.','') FROM 1 FOR 6)||'00'"),
        QStringLiteral("SUBSTRING(REPLACE(B.CATEC_ANT,'.','') FROM 1 FOR 6)||'00'"));
    // quadro02 lists a commitment whose unit (by its line's three parts) and creditor are
    // found (LISTA02); quadro01 groups a registration of a line with a unit code whose unit
    // is found, and a carried commitment whose own unit code is found (LISTA01), under its
    // organ (ORGAO01) and that unit's name (UNIDADENOME01). The units are joined by their
    // keys, so each commitment is one row. The creditor is not joined: DESFORNOME and
    // LISTA02 carry the creditor's code and the unit's part of the test here, and
    // putCreditors() puts the name in and completes the test (looked up per commitment,
    // the creditors' pages were read over again once the tables outgrow the page cache).
    const QString sql = QStringLiteral("SELECT A.NEMPG, B.DATAE, A.CODIF AS DESFORNOME, %1 AS UNIDADE, U.NOME AS "
                                       "UNIDADENOME, REPLACE(C.FONTE_STN, '.', '') AS FONTE, %2 AS FUNCIONAL, %3 AS "
                                       "CATEC, IIF(%4, 1, 0) AS INSCRICAO, ")
                            .arg(byKind(QStringLiteral("C.CODLO"), QStringLiteral("B.CODLO_ANT")), funcional, catec,
                                kRegistration)
        + columns.join(QStringLiteral(", "))
        + QStringLiteral(", IIF(U.PODER IS NOT NULL, 1, 0) AS LISTA02, %1 AS ORGAO01, %2 AS "
                         "UNIDADENOME01, IIF((%3 AND C.CODLO IS NOT NULL AND U.PODER IS NOT NULL) OR (%4 AND "
                         "B.CODLO_ANT IS NOT NULL AND UC.CODLO IS NOT NULL), 1, 0) AS LISTA01")
              .arg(byKind(QStringLiteral("SUBSTRING(C.CODLO FROM 1 FOR 4)"),
                       QStringLiteral("SUBSTRING(B.CODLO_ANT FROM 1 FOR 4)")),
                  byKind(QStringLiteral("U.NOME"), QStringLiteral("UC.NOME")), kRegistration, kCarriedItem)
        + situation(date)
        + QStringLiteral("LEFT JOIN TABUNIDADE U ON U.PODER = C.PODER AND U.ORGAO = C.ORGAO AND U.UNIDADE = C.UNIDADE "
                         "LEFT JOIN TABUNIDADE UC ON UC.CODLO = B.CODLO_ANT ")
        + QStringLiteral("LEFT JOIN TABFUNCAO TF ON TF.FUNCAO = %1 LEFT JOIN TABSUBFUNCAO TS ON TS.SUBFUNCAO = %2 ")
              .arg(byKind(QStringLiteral("C.FUNCAO"), QStringLiteral("CAST(SUBSTRING(B.CFPRO_ANT FROM 1 FOR 2) AS VARCHAR(2))")),
                  byKind(QStringLiteral("C.SUBFUNCAO"),
                      QStringLiteral("CAST(SUBSTRING(B.CFPRO_ANT FROM 4 FOR 3) AS VARCHAR(3))")))
        + QStringLiteral("WHERE (%1) OR %2").arg(kRegistration, kCarriedItem);
    return sql;
}

// The rows of commitmentSituationSql with each creditor's name (`names`: code, name) in
// DESFORNOME, where the statement left the code, as the creditor's join would give it: a
// commitment whose creditor is not registered has no name and is not listed (LISTA02 0).
void putCreditors(SqlRows &rows, const CodeRegistry &names)
{
    const int creditor = rows.columnIndex(QStringLiteral("DESFORNOME"));
    const int listed = rows.columnIndex(QStringLiteral("LISTA02"));
    const QVariant noName(QMetaType::fromType<QString>());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const qsizetype found = names.find(rows.value(r, creditor));
        if (found < 0) {
            rows.setValue(r, creditor, noName);
            rows.setValue(r, listed, 0);
        } else {
            rows.setValue(r, creditor, names.value(found, 1));
        }
    }
}

} // namespace

// ---- anexo16: obligations

void TdmXML_Contas_Anuais::GERA_ANEXO16()
{
    CDSATIVO.close();
    CDSATIVO.clearFields();
    CDSATIVO.addField(QStringLiteral("BALCO"), FieldType::String, 21);
    CDSATIVO.addField(QStringLiteral("NOME2"), FieldType::String, 60);
    CDSATIVO.addField(QStringLiteral("N1"), FieldType::String, 13);
    CDSATIVO.addField(QStringLiteral("NOME1"), FieldType::String, 60);
    // Exact fixed point: the sums are added row by row.
    CDSATIVO.addField({ QStringLiteral("INICIO"), FieldType::Bcd, 18, Money::kDecimals, true });
    for (const char *amount : { "CREDI", "DEBIT", "SALDO", "CANCELAMENTO" })
        CDSATIVO.addField({ QLatin1String(amount), FieldType::Bcd, 18, Money::kDecimals });
    CDSATIVO.createDataSet();

    // The groups without accounts of their own share one filter: it is asked once.
    QHash<QString, SqlRows> listed;
    for (const ObligationGroup &group : obligationGroups())
        SALDO_GRUPO_CONTAS(group.filter, QLatin1String(group.n1), QLatin1String(group.nome1), listed);

    auto amount = [this](const char *field) {
        return Money::fromUnits(CDSATIVO.fieldByName(QLatin1String(field)).asScaled(Money::kDecimals));
    };
    xml().beginTag(QStringLiteral("anexo16")).beginTag(QStringLiteral("anexoDados16"));
    for (CDSATIVO.first(); !CDSATIVO.eof(); CDSATIVO.next()) {
        const QString n1 = CDSATIVO.fieldByName(QStringLiteral("N1")).asString();
        const auto group = std::find_if(obligationGroups().begin(), obligationGroups().end(),
            [&](const ObligationGroup &g) { return n1 == QLatin1String(g.n1); });
        if (group == obligationGroups().end())
            continue;
        const QString element = QLatin1String(group->element);
        xml().beginTag(element);
        if (group->shape == GroupShape::Wrapped) {
            xml().beginTag(QLatin1String(group->wrapper));
            writeText(QStringLiteral("descricao"), QString::fromUtf8(group->descricao));
        }
        if (group->shape != GroupShape::AmountsOnly) {
            // The court's schema asks for a law and a date the ledger does not keep.
            writeText(QStringLiteral("lc"), QStringLiteral("000"));
            writeText(QStringLiteral("data"), FormataCampo(QStringLiteral("D-"), 0, QString()));
        }
        writeAmount(QStringLiteral("valorAutorizacaoEmissao"), amount("CREDI"));
        writeAmount(QStringLiteral("valorSaldoExercicioAnterior"), amount("INICIO"));
        writeAmount(QStringLiteral("valorMovimentoEmissao"), amount("CREDI"));
        writeAmount(QStringLiteral("valorMovimentoPagamento"), amount("DEBIT"));
        writeAmount(QStringLiteral("valorMovimentoCancelamento"), amount("CANCELAMENTO"));
        if (group->shape == GroupShape::Wrapped)
            xml().endTag(QLatin1String(group->wrapper));
        xml().endTag(element);
    }
    xml().endTag(QStringLiteral("anexoDados16")).endTag(QStringLiteral("anexo16"));
    sectionDone();
}

// Every account of the filter with entries since 1 January adds into the group's row;
// without any, the row is still made, with zeros. The accounts of a filter asked before are
// taken from `listed` (each asking is a pass over the year's entries).
void TdmXML_Contas_Anuais::SALDO_GRUPO_CONTAS(
    const QString &filtro, const QString &n1, const QString &nome1, QHash<QString, SqlRows> &listed)
{
    const auto known = listed.constFind(filtro);
    const SqlRows accounts = known != listed.constEnd() ? *known : select(QStringLiteral("SELECT CONDIA_VQT.BALCO, CONPLA_VQT.TITCO, "
                                                   "CAST(SUM(CONDIA_VQT.CREDI) AS NUMERIC(14,2))-CAST(SUM("
                                                   "CONDIA_VQT.DEBIT) AS NUMERIC(14,2)) SALDO")
        + kFrom + QStringLiteral("CONDIA_VQT.DATAE >= '01.01.") + _Exercicio + QStringLiteral("' AND ") + filtro
        + QStringLiteral(" GROUP BY 1,2 ORDER BY 1"));
    listed.insert(filtro, accounts);
    if (accounts.isEmpty()) {
        SALDO_CONTA(filtro, n1, nome1, QString());
        return;
    }
    for (qsizetype i = 0; i < accounts.size(); ++i)
        SALDO_CONTA(filtro, n1, nome1, textOf(accounts.row(i), QStringLiteral("BALCO")));
}

// One account's opening balance (entries of 1 January, whatever their kind), credits and
// debits of the year up to the closing entries (kinds up to 33; cancellations, kind 10,
// apart) added into the group's row.
void TdmXML_Contas_Anuais::SALDO_CONTA(
    const QString &filtro, const QString &n1, const QString &nome1, const QString &balco)
{
    if (!CDSATIVO.locate(QStringLiteral("N1"), n1)) {
        CDSATIVO.append();
        CDSATIVO.fieldByName(QStringLiteral("INICIO")).setScaled(0, Money::kDecimals);
        for (const char *field : { "CREDI", "DEBIT", "SALDO", "CANCELAMENTO" })
            CDSATIVO.fieldByName(QLatin1String(field)).setScaled(0, Money::kDecimals);
    } else {
        CDSATIVO.edit();
    }
    CDSATIVO.fieldByName(QStringLiteral("N1")).setAsString(n1);
    CDSATIVO.fieldByName(QStringLiteral("NOME1")).setAsString(nome1);

    const QString firstDay = QStringLiteral("'01.01.") + _Exercicio + u'\'';
    const QString year = QStringLiteral(" AND CONDIA_VQT.DATAE > ") + firstDay + QStringLiteral(
                             " AND CONDIA_VQT.DATAE <= '31.12.")
        + _Exercicio + QStringLiteral("' ");
    const QString credits = QStringLiteral("SELECT CAST(SUM(CONDIA_VQT.CREDI) AS NUMERIC(14,2)) SALDO") + kFrom;
    const QString debits = QStringLiteral("SELECT CAST(SUM(CONDIA_VQT.DEBIT) AS NUMERIC(14,2)) SALDO") + kFrom;
    const std::pair<const char *, QString> sums[] {
        { "INICIO",
            QStringLiteral("SELECT CAST(SUM(CONDIA_VQT.CREDI) AS NUMERIC(14,2))-CAST(SUM(CONDIA_VQT.DEBIT) AS "
                           "NUMERIC(14,2)) SALDO")
                + kFrom + QStringLiteral("CONDIA_VQT.DATAE = ") + firstDay },
        { "CREDI", credits + QStringLiteral("CONDIA_VQT.IE <= 33 ") + year },
        { "DEBIT", debits + QStringLiteral("(CONDIA_VQT.IE <= 33 AND CONDIA_VQT.IE <> 10) ") + year },
        { "CANCELAMENTO", debits + QStringLiteral("(CONDIA_VQT.IE = 10) ") + year },
    };
    if (!balco.isEmpty()) {
        for (const auto &[field, sql] : sums) {
            const SqlRows rows = select(
                sql + QStringLiteral(" AND ") + filtro + QStringLiteral(" AND CONPLA_VQT.BALCO = ?"), { balco });
            const FieldRef target = CDSATIVO.fieldByName(QLatin1String(field));
            const Money total = Money::fromUnits(target.asScaled(Money::kDecimals))
                + (rows.isEmpty() ? Money() : rowAmount(rows.first(), QStringLiteral("SALDO")));
            target.setScaled(total.units(), Money::kDecimals);
        }
    }
    auto amount = [this](const char *field) {
        return Money::fromUnits(CDSATIVO.fieldByName(QLatin1String(field)).asScaled(Money::kDecimals));
    };
    CDSATIVO.fieldByName(QStringLiteral("SALDO"))
        .setScaled((amount("INICIO") + amount("CREDI") - amount("DEBIT")).units(), Money::kDecimals);
    CDSATIVO.post();
}

// ---- quadro01: unpaid commitments by organ, unit and source

void TdmXML_Contas_Anuais::GERA_QUADRO01()
{
    xml().beginTag(QStringLiteral("quadro01"));
    // The organs of the commitments' lines and old unit codes: each line and organ slice
    // once (the organ depends on nothing else), so the join and the distinct run on those
    // pairs rather than on every commitment.
    const SqlRows organs = select(QStringLiteral(
        "SELECT DISTINCT COALESCE(SUBSTRING(Z.CODLO_ANT FROM 1 FOR 4), (C.PODER||C.ORGAO)) AS ORGAO, B.NOME AS "
        "ORGAONOME FROM (SELECT DISTINCT FICHA, SUBSTRING(CODLO_ANT FROM 1 FOR 4) AS CODLO_ANT FROM DESPES) Z "
        "INNER JOIN DESDIS C ON C.FICHA = Z.FICHA INNER JOIN TABORGAO B ON B.PODER = "
        "COALESCE(SUBSTRING(Z.CODLO_ANT FROM 1 FOR 2), C.PODER) AND B.ORGAO = COALESCE(SUBSTRING(Z.CODLO_ANT "
        "FROM 3 FOR 2), C.ORGAO) WHERE (C.EXTRA = 'N') OR (C.EXTRA = 'S' AND C.BALCO LIKE '3211%') ORDER BY 1, 2"));
    if (organs.isEmpty()) {
        writeJustification(QStringLiteral("quadroJustificativa01"), QStringLiteral("NÃO EXISTE RESTOS A PAGAR."));
    } else {
        // The units of every organ, keyed by the organ's code (the slice of the unit code
        // its conditions compare): the carried commitments' balances at 1 January are one
        // statement; the year-end member (the year's registrations and the carried
        // commitments' payments and cancellations) is grouped from the commitments' rows at
        // 31 December that quadro02 lists too, so the situation procedure runs once there.
        const QString sql = QStringLiteral("SELECT SUBSTRING(B.CODLO_ANT FROM 1 FOR 4) AS ORGAO, B.CODLO_ANT AS "
                                           "UNIDADE, D.NOME AS UNIDADENOME, REPLACE(C.FONTE_STN, '.', '') AS FONTE, ")
            + carriedOver(kNotProcessed) + QStringLiteral(" AS INSCR_NAOPROC_ANT, ") + carriedOver(kProcessed)
            + QStringLiteral(" AS INSCR_PROC_ANT") + situation(firstDay().trimmed())
            + QStringLiteral("INNER JOIN TABUNIDADE D ON D.CODLO = COALESCE(B.CODLO_ANT, C.CODLO) LEFT JOIN FONGRUPO "
                             "FG ON FG.FONGRUPO = B.FRG LEFT JOIN FONCODIGO FC ON FC.FONCODIGO = B.FRC WHERE ")
            + kCarriedItem + QStringLiteral(" AND B.CODLO_ANT IS NOT NULL GROUP BY 1, 2, 3, 4");
        const SqlRows units = organUnits(select(sql), commitmentSituation());
        QHash<QString, QList<qsizetype>> unitsOf;
        for (qsizetype u = 0; u < units.size(); ++u)
            unitsOf[textOf(units.row(u), QStringLiteral("ORGAO"))] << u;

        xml().beginTag(QStringLiteral("quadroDados01")).beginTag(QStringLiteral("orgaosQ01"));
        for (qsizetype o = 0; o < organs.size(); ++o) {
            const SqlRow organ = organs.row(o);
            const QString code = textOf(organ, QStringLiteral("ORGAO"));
            xml().beginTag(QStringLiteral("orgaoQ01"));
            writeText(QStringLiteral("codigoOrgao"), code);
            writeText(QStringLiteral("nomeOrgao"), textOf(organ, QStringLiteral("ORGAONOME")));
            xml().beginTag(QStringLiteral("unidadesQ01"));
            for (const qsizetype u : unitsOf.value(code)) {
                const SqlRow unit = units.row(u);
                xml().beginTag(QStringLiteral("unidadeQ01"));
                writeText(QStringLiteral("codigoUnidade"), textOf(unit, QStringLiteral("UNIDADE")));
                writeText(QStringLiteral("nomeUnidade"), textOf(unit, QStringLiteral("UNIDADENOME")));
                writeText(QStringLiteral("fonteRecurso"),
                    QString(textOf(unit, QStringLiteral("FONTE")) + QStringLiteral("0000")).left(8));
                for (const auto &[element, suffix] : { std::pair { "restoPagarProcessadoQ01", "PROC" },
                         std::pair { "restoPagarNaoProcessadoQ01", "NAOPROC" } }) {
                    const QString kind = QLatin1String(suffix);
                    xml().beginTag(QLatin1String(element));
                    writeAmount(QStringLiteral("inscritosExerciciosAnteriores"),
                        rowAmount(unit, QStringLiteral("INSCR_") + kind + QStringLiteral("_ANT")));
                    writeAmount(QStringLiteral("inscritosDezembro"), rowAmount(unit, QStringLiteral("INSCR_") + kind));
                    writeAmount(QStringLiteral("pagos"), rowAmount(unit, QStringLiteral("PAGO_") + kind));
                    writeAmount(QStringLiteral("cancelados"), rowAmount(unit, QStringLiteral("ANULA_") + kind));
                    xml().endTag(QLatin1String(element));
                }
                xml().endTag(QStringLiteral("unidadeQ01"));
            }
            xml().endTag(QStringLiteral("unidadesQ01")).endTag(QStringLiteral("orgaoQ01"));
        }
        xml().endTag(QStringLiteral("orgaosQ01")).endTag(QStringLiteral("quadroDados01"));
    }
    xml().endTag(QStringLiteral("quadro01"));
    sectionDone();
}

const SqlRows &TdmXML_Contas_Anuais::commitmentSituation()
{
    if (!m_commitmentSituation) {
        SqlRows rows = select(commitmentSituationSql(lastDay()));
        // Every creditor in one pass, merged by code.
        putCreditors(rows, CodeRegistry(select(QStringLiteral("SELECT CODIF, NOME FROM DESFOR"))));
        m_commitmentSituation = std::move(rows);
    }
    return *m_commitmentSituation;
}

// ---- quadro02: unpaid commitments one by one

void TdmXML_Contas_Anuais::GERA_QUADRO02()
{
    xml().beginTag(QStringLiteral("quadro02"));
    // The year's registrations (budget lines) and the carried commitments' payments and
    // cancellations (carried items), one row per commitment (commitmentSituation), grouped
    // by their keys and kind in memory (commitmentGroups): each group keeps its kind's
    // amounts (0 in the other's), a group is kept when one is not 0, and each list takes
    // the groups whose own pair is not all 0, in the keys' order.
    const SqlRows situationRows = commitmentGroups(commitmentSituation());
    m_commitmentSituation.reset();

    const QList<qsizetype> inscritos = rowsWithPair(situationRows, 1);
    if (inscritos.isEmpty()) {
        writeJustification(QStringLiteral("quadroJustificativa02"), QStringLiteral("NÃO EXISTEM RESTOS A PAGAR."));
    } else {
        xml().beginTag(QStringLiteral("quadroDados02"));
        writeCommitmentList(QStringLiteral("inscritosQ02"), situationRows, inscritos, 1);
        writeCommitmentList(QStringLiteral("pagosQ02"), situationRows, rowsWithPair(situationRows, 3), 3);
        writeCommitmentList(QStringLiteral("canceladosQ02"), situationRows, rowsWithPair(situationRows, 5), 5);
        xml().endTag(QStringLiteral("quadroDados02"));
    }
    xml().endTag(QStringLiteral("quadro02"));
    sectionDone();
}

// One list of quadro02 (left out when empty): the `listed` rows of `rows`, VALOR<first>
// their non-processed amount, VALOR<first + 1> the processed one.
void TdmXML_Contas_Anuais::writeCommitmentList(
    const QString &element, const SqlRows &rows, const QList<qsizetype> &listed, int first)
{
    if (listed.isEmpty())
        return;
    // The columns are found once for the list: it has a row per commitment.
    const auto column = [&rows](const char *name) { return rows.columnIndex(QLatin1String(name)); };
    const int unidade = column("UNIDADE");
    const int unidadeNome = column("UNIDADENOME");
    const int fonteColumn = column("FONTE");
    const int empenho = column("NEMPG");
    const int data = column("DATAE");
    const int funcional = column("FUNCIONAL");
    const int catec = column("CATEC");
    const int credor = column("DESFORNOME");
    const int naoProcessado = rows.columnIndex(QStringLiteral("VALOR%1").arg(first));
    const int processado = rows.columnIndex(QStringLiteral("VALOR%1").arg(first + 1));
    const auto text = [&rows](qsizetype r, int c) {
        const QVariant &value = rows.value(r, c);
        return value.isNull() ? QString() : value.toString();
    };
    const auto amount = [&rows](qsizetype r, int c) {
        return Money::fromUnits(scaledInteger(rows.value(r, c), Money::kDecimals));
    };
    xml().beginTag(element).beginTag(QStringLiteral("unidadesQ02"));
    for (const qsizetype i : listed) {
        const QString fonte = text(i, fonteColumn);
        xml().beginTag(QStringLiteral("unidadeQ02"));
        writeText(QStringLiteral("codigoUnidade"), text(i, unidade));
        writeText(QStringLiteral("nomeUnidade"), text(i, unidadeNome));
        writeText(QStringLiteral("fonteRecurso"), fonte.left(8));
        writeText(QStringLiteral("numeroEmpenho"), text(i, empenho));
        writeText(QStringLiteral("data"), dateText(rows.value(i, data)));
        writeText(QStringLiteral("classificacaoFuncionalProgramatica"),
            QStringLiteral("10") + text(i, funcional).remove(u'.') + fonte + text(i, catec));
        writeText(QStringLiteral("credor"), text(i, credor));
        writeAmount(QStringLiteral("valorProcessado"), amount(i, processado));
        writeAmount(QStringLiteral("valorNaoProcessado"), amount(i, naoProcessado));
        xml().endTag(QStringLiteral("unidadeQ02"));
    }
    xml().endTag(QStringLiteral("unidadesQ02")).endTag(element);
}

// ---- quadro03: bank accounts

// The balances at 31 December of the client record's year, split into current account and
// investments (ledger accounts 3114); the cash accounts (3111) are no bank accounts.
void TdmXML_Contas_Anuais::GERA_QUADRO03()
{
    xml().beginTag(QStringLiteral("quadro03"));
    QueryTable &cliente = DM->qrCliente;
    cliente.close();
    cliente.open();
    const QString mexer = cliente.isEmpty() ? QString() : cliente.fieldByName(QStringLiteral("MEXER")).asString();
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!fourDigits.match(mexer.trimmed()).hasMatch())
        throw AppError(QStringLiteral("Contas Anuais, quadro03: o exercício do cliente (CADCLI.MEXER = \"%1\") não é "
                                      "um ano.")
                .arg(mexer));
    const QDate cutOff(mexer.trimmed().toInt(), 12, 31);
    const QString balance = QStringLiteral("CAST((SELECT (SUM(B.CREDI) - SUM(B.DEBIT)) FROM ORDCAI B WHERE B.CONTA = "
                                           "DD.CONTA AND B.CONTAD = DD.CONTAD AND B.DTLAN <= ?) AS NUMERIC(18,2))");
    const QString zero = QStringLiteral("CAST(0 AS NUMERIC(18,2))");
    const QString select1 = QStringLiteral(
        "SELECT A.BANCO, COALESCE(A.AGENCIA, '00000') AS AGENCIA, COALESCE(A.CONTAC, A.CONTA) AS CONTA, A.RECUR AS "
        "DENOMINACAO, REPLACE(DD.FONTE_STN, '.', '') AS FONTE, %1 AS DISPONIVEL, %2 AS APLICACAO FROM "
        "DESCON_DETALHE DD INNER JOIN DESCON A ON A.CONTA = DD.CONTA LEFT JOIN FONGRUPO FG ON FG.FONGRUPO = "
        "DD.FONGRUPO LEFT JOIN FONCODIGO FC ON FC.FONCODIGO = DD.FONCODIGO WHERE ");
    const SqlRows accounts = select(QStringLiteral("WITH RECURSIVE TABELA AS (")
            + select1.arg(balance, zero)
            + QStringLiteral("SUBSTRING(DD.BALCO_ZOLT FROM 1 FOR 4) NOT IN ('3114', '3111') UNION ALL ")
            + select1.arg(zero, balance)
            + QStringLiteral("SUBSTRING(DD.BALCO_ZOLT FROM 1 FOR 4) = '3114') SELECT BANCO, AGENCIA, CONTA, "
                             "DENOMINACAO, FONTE, SUM(DISPONIVEL) AS DISPONIVEL, SUM(APLICACAO) AS APLICACAO, "
                             "SUM(DISPONIVEL) + SUM(APLICACAO) AS SALDO FROM TABELA GROUP BY 1,2,3,4,5 "
                             "ORDER BY 1,2,3,4,5"),
        { cutOff, cutOff });
    xml().beginTag(QStringLiteral("quadroDados03")).beginTag(QStringLiteral("contasQ03"));
    for (qsizetype i = 0; i < accounts.size(); ++i) {
        const SqlRow account = accounts.row(i);
        xml().beginTag(QStringLiteral("contaQ03"));
        writeText(QStringLiteral("banco"), textOf(account, QStringLiteral("BANCO")));
        writeText(QStringLiteral("conta"), textOf(account, QStringLiteral("CONTA")));
        writeText(QStringLiteral("fonte"), textOf(account, QStringLiteral("FONTE")));
        writeAmount(QStringLiteral("saldoCorrente"), rowAmount(account, QStringLiteral("DISPONIVEL")));
        writeAmount(QStringLiteral("saldoInvestimentos"), rowAmount(account, QStringLiteral("APLICACAO")));
        writeText(QStringLiteral("valorAjustes"), QStringLiteral("0.00"));
        xml().endTag(QStringLiteral("contaQ03"));
    }
    xml().endTag(QStringLiteral("contasQ03")).endTag(QStringLiteral("quadroDados03")).endTag(QStringLiteral("quadro03"));
    sectionDone();
}

} // namespace vqt::xml
