#include "annexes/rreo/anexo07/tdm_rreo_anexo7.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_sql.h"
#include "annexes/rreo/anexo07/anexo7_report.h"
#include "annexes/rreo/anexo07/anexo7_table.h"
#include "core/report_printing.h"
#include "platform/db/connection.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_grouping.h"
#include "platform/db/sql_rows.h"
#include "platform/report/memory_data_source.h"
#include "platform/text/engine_text.h"
#include "platform/text/money.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace vqt {

namespace {

const QString kModality = QStringLiteral("TIPO_MODALIDADE");
const QString kExcept = QStringLiteral("EXCETO");
const QString kIntra = QStringLiteral("INTRA");

// The commitments of earlier exercises of the record's branch (and body), of its modality
// and entity kind: the conditions every value of a record shares.
QString scope(bool body, bool intra)
{
    QStringList terms { QStringLiteral("Y.BALCO LIKE '3211%'"),
        QStringLiteral("SUBSTRING(Z.CODLO_ANT FROM 1 FOR 2) = A.PODER") };
    if (body)
        terms << QStringLiteral("SUBSTRING(Z.CODLO_ANT FROM 1 FOR 4) = A.ORGAO");
    terms << (intra ? QStringLiteral("SUBSTRING(Z.CATEC_ANT FROM 5 FOR 2) = '91'")
                    : QStringLiteral("SUBSTRING(Z.CATEC_ANT FROM 5 FOR 2) <> '91' OR Z.CATEC_ANT IS NULL"));
    // The kind is the record's: an entity of kind 2, or a branch named legislative, is "L".
    terms << QStringLiteral("(CASE WHEN TB.TIPO = 2 OR A.NOME_PODER LIKE '%LEGIS%' THEN 'L' ELSE 'E' END) = A.TIPO");
    return AnnexSql::conjunction(terms);
}

// The nine values of a record, each a sum over its commitments (Z), liquidations or
// payments (V) up to the end date.
QString values(bool body, bool intra, int previousYear, const QString &end)
{
    const QString lines
        = QStringLiteral("INNER JOIN DESDIS Y ON Y.FICHA = Z.FICHA INNER JOIN TABEMPRESA TB ON TB.EMPRESA = Y.EMPRESA");
    const QString commitments = QStringLiteral("DESPES Z ") + lines;
    const QString liquidations = QStringLiteral("VIEWLIQ V INNER JOIN DESPES Z ON Z.PKEMP = V.PKEMP ") + lines;
    const QString payments = QStringLiteral("RATEIO_PAGAMENTO V INNER JOIN DESPES Z ON Z.PKEMP = V.PKEMP ") + lines;
    const QString p = QString::number(previousYear);
    const QString where = scope(body, intra);
    const auto sum = [&](const QString &amount, const QString &from, bool processed, const QString &condition,
                         const QString &name) {
        return QStringLiteral("COALESCE((SELECT SUM(%1) FROM %2 WHERE %3 AND (%4) AND (%5)), 0) AS %6")
            .arg(amount, from, where,
                processed ? QStringLiteral("COALESCE(Y.RPROC, 'N') = 'S'") : QStringLiteral("COALESCE(Y.RPROC, 'N') <> 'S'"),
                condition, name);
    };
    // A negative entry dated in the previous year already lowers its inscription (b): the
    // cancellations are those dated after it, up to the end date.
    const QString cancelled = QStringLiteral("Z.DATAE <= %1 AND Z.VADEM < 0 AND EXTRACT(YEAR FROM Z.DATAE) > %2").arg(end, p);
    QStringList columns;
    for (const bool processed : { false, true }) {
        const QString kind = processed ? QStringLiteral("PROC") : QStringLiteral("NPROC");
        columns << sum(QStringLiteral("Z.VADEM"), commitments, processed,
            QStringLiteral("EXTRACT(YEAR FROM Z.DATAE) < %1").arg(p), QStringLiteral("RESTOS_%1_ANOS_ANTERIORES").arg(kind));
        columns << sum(QStringLiteral("Z.VADEM"), commitments, processed,
            QStringLiteral("EXTRACT(YEAR FROM Z.DATAE) = %1").arg(p), QStringLiteral("RESTOS_%1_ANO_ANTERIOR").arg(kind));
        columns << sum(QStringLiteral("Z.VADEM * -1"), commitments, processed, cancelled,
            QStringLiteral("CANCELADO_RESTOS_%1").arg(kind));
        if (!processed)
            columns << sum(QStringLiteral("V.VADEM"), liquidations, processed, QStringLiteral("V.DATAE <= ") + end,
                QStringLiteral("LIQUIDADO_RESTOS_NPROC"));
        columns << sum(QStringLiteral("V.VALOR"), payments, processed, QStringLiteral("V.DTLAN <= ") + end,
            QStringLiteral("PAGO_RESTOS_%1").arg(kind));
    }
    return columns.join(QStringLiteral(", "));
}

// The records: one per branch and body of the earlier years' commitments (Y.BALCO 3211),
// with the names of both and the kind ("L" for an entity of kind 2 or a legislative branch).
const QString kRecordsTable = QStringLiteral(
    "WITH RECURSIVE RESTOS_PAGAR AS (SELECT DISTINCT SUBSTRING(Z.CODLO_ANT FROM 1 FOR 2) AS PODER, "
    "SUBSTRING(Z.CODLO_ANT FROM 1 FOR 4) AS ORGAO, TP.NOME AS NOME_PODER, T.NOME AS NOME_ORGAO, "
    "CASE WHEN TB.TIPO = 2 OR TP.NOME LIKE '%LEGIS%' THEN 'L' ELSE 'E' END AS TIPO "
    "FROM DESPES Z INNER JOIN DESDIS Y ON Y.FICHA = Z.FICHA "
    "INNER JOIN TABPODER TP ON TP.PODER = SUBSTRING(Z.CODLO_ANT FROM 1 FOR 2) "
    "INNER JOIN TABORGAO T ON T.PODER = SUBSTRING(Z.CODLO_ANT FROM 1 FOR 2) AND T.ORGAO = SUBSTRING(Z.CODLO_ANT FROM 3 FOR 2) "
    "INNER JOIN TABEMPRESA TB ON TB.EMPRESA = Y.EMPRESA WHERE Y.BALCO LIKE '3211%') ");

// The same records' table, its keys grouped before the names join: the distinct of every
// carried commitment's row with both names sorted those wide rows, three times over (the
// unions read the table three times), where the keys are a few short groups.
const QString kRecordsTableByKeys = QStringLiteral(
    "WITH RECURSIVE RESTOS_CHAVES AS (SELECT SUBSTRING(Z.CODLO_ANT FROM 1 FOR 2) AS PODER, "
    "SUBSTRING(Z.CODLO_ANT FROM 1 FOR 4) AS ORGAO, SUBSTRING(Z.CODLO_ANT FROM 3 FOR 2) AS ORGAO_DO_PODER, "
    "TB.TIPO AS TIPO_EMPRESA "
    "FROM DESPES Z INNER JOIN DESDIS Y ON Y.FICHA = Z.FICHA "
    "INNER JOIN TABEMPRESA TB ON TB.EMPRESA = Y.EMPRESA WHERE Y.BALCO LIKE '3211%' GROUP BY 1, 2, 3, 4), "
    "RESTOS_PAGAR AS (SELECT DISTINCT K.PODER, K.ORGAO, TP.NOME AS NOME_PODER, T.NOME AS NOME_ORGAO, "
    "CASE WHEN K.TIPO_EMPRESA = 2 OR TP.NOME LIKE '%LEGIS%' THEN 'L' ELSE 'E' END AS TIPO "
    "FROM RESTOS_CHAVES K INNER JOIN TABPODER TP ON TP.PODER = K.PODER "
    "INNER JOIN TABORGAO T ON T.PODER = K.PODER AND T.ORGAO = K.ORGAO_DO_PODER) ");

// The records' unions put together from the table's rows (`keys`: PODER, ORGAO, NOME_PODER,
// NOME_ORGAO, TIPO, LEGIS, in the table's order) as the engine gives them: every row as a
// record of its body, then for each modality every branch, name and kind once, in a
// GROUP BY's order, LEGIS its rows' greatest. `except` and `intra` are the modalities as
// the union types them.
SqlRows recordsOf(const SqlRows &keys, const QVariant &except, const QVariant &intra)
{
    QList<QVariantList> rows;
    rows.reserve(keys.size() * 3);
    for (qsizetype r = 0; r < keys.size(); ++r)
        rows << QVariantList { except, keys.value(r, 0), keys.value(r, 1), keys.value(r, 3), keys.value(r, 4),
            keys.value(r, 5) };
    struct Branch
    {
        qsizetype first; // the group's first row gives its key cells
        int legislative;
    };
    std::map<std::vector<EngineKey>, Branch, EngineKeysLess> branches;
    for (qsizetype r = 0; r < keys.size(); ++r) {
        std::vector<EngineKey> key { EngineKey(keys.value(r, 0)), EngineKey(keys.value(r, 2)), EngineKey(keys.value(r, 4)) };
        const int legislative = keys.value(r, 5).toInt();
        const auto [at, added] = branches.try_emplace(std::move(key), Branch { r, legislative });
        if (!added)
            at->second.legislative = std::max(at->second.legislative, legislative);
    }
    for (const QVariant &modality : { except, intra }) {
        for (const auto &[key, branch] : branches)
            rows << QVariantList { modality, keys.value(branch.first, 0), QVariant(QStringLiteral("")),
                keys.value(branch.first, 2), keys.value(branch.first, 4), branch.legislative };
    }
    const QStringList columns { QStringLiteral("MODALIDADE"), QStringLiteral("PODER"), QStringLiteral("ORGAO"),
        QStringLiteral("NOME"), QStringLiteral("TIPO"), QStringLiteral("LEGIS") };
    return SqlRows(columns, QList<int>(columns.size(), 0), rows);
}

enum class CarriedAmount { EarlierYears, PreviousYear, Cancelled, Liquidated, Paid };
constexpr int kCarriedAmounts = 5;

// The amounts of the carried commitments that share a branch, body, modality, entity kind
// and processed flag.
struct CarriedGroup
{
    QString branch;
    QString body;
    bool intra = false;
    bool kindTwo = false; // an entity of kind 2
    bool processed = false;
    qint64 cents[kCarriedAmounts] = {};
    qint64 &operator[](CarriedAmount a) { return cents[int(a)]; }
};

// An exact amount as the statement's decimal text.
QString centsText(qint64 cents)
{
    return Money::fromCents(cents).toString(2);
}

struct RestosRecord
{
    QString modality;
    QString branch;
    QString body;
    QString name;
    QString kind;
    int source = 0; // row of the query's result
};

} // namespace

TDM_RREO_ANEXO7::TDM_RREO_ANEXO7(Connection &conn, const QString &dataIni, const QString &dataFim,
    const QString &bimestre, bool apaga, const QString &bimestreRefer, int divisor, bool notaExp, bool errata,
    AnnexServices services)
    : AnnexCalculation(Anexo7Table::definition(), std::move(services))
    , m_statement(bimestreRefer, notaExp, errata)
{
    const QString annex = QStringLiteral("ANEXO VII");
    const QString b = AnnexRunContext::checkedBimester(bimestre, annex);
    m_dataIni = AnnexRunContext::checkedDate(dataIni, annex, "data inicial");
    m_dataFim = AnnexRunContext::checkedDate(dataFim, annex, "data final");
    m_statement.open(conn, bindContext(m_ctx, conn, b, divisor, apaga), this->services().prompter);
}

TDM_RREO_ANEXO7::~TDM_RREO_ANEXO7() = default;

bool TDM_RREO_ANEXO7::CALCULA_ANEXO7(bool comImpressao, bool naoSalva)
{
    return calculate(m_ctx, comImpressao, naoSalva);
}

AnnexStamps TDM_RREO_ANEXO7::rowStamps() const
{
    return { { QStringLiteral("BIMESTRE"), m_ctx.period } };
}

AnnexStoreScope TDM_RREO_ANEXO7::storeScope() const
{
    AnnexStoreScope scope;
    scope.equal(QStringLiteral("BIMESTRE"), m_ctx.period);
    return scope;
}

void TDM_RREO_ANEXO7::buildRows()
{
    const struct
    {
        int level;
        const char16_t *text;
        const char *modality;
    } fixed[] = { { 1, u"RESTOS A PAGAR (EXCETO INTRA-ORÇAMENTÁRIOS) (I)", "SOMA1" },
        { 2, u"RESTOS A PAGAR (INTRA-ORÇAMENTÁRIOS) (II)", "SOMA1" }, { 3, u"TOTAL (III) = (I + II)", "SOMA" } };
    for (int i = 0; i < 3; ++i) {
        AnnexRowEntry row;
        row.nivel1 = fixed[i].level;
        row.descricao = QString::fromUtf16(fixed[i].text);
        m_fixed[i] = insertRow(row);
        table().setValue(m_fixed[i], kModality, QString::fromLatin1(fixed[i].modality));
        table().setValue(m_fixed[i], QStringLiteral("AJUDA"), QString());
    }
}

QString TDM_RREO_ANEXO7::SQL_RESTOS() const
{
    const int previousYear = m_dataFim.year() - 1;
    const QString end = AnnexSql::date(m_dataFim);
    QString sql = kRecordsTable;
    sql += QStringLiteral("SELECT 'EXCETO' MODALIDADE, A.PODER, A.ORGAO, A.NOME_ORGAO AS NOME, A.TIPO AS TIPO, ")
        + values(true, false, previousYear, end) + QStringLiteral(" FROM RESTOS_PAGAR A ");
    sql += QStringLiteral("UNION ALL SELECT 'EXCETO' MODALIDADE, A.PODER, '' AS ORGAO, A.NOME_PODER AS NOME, A.TIPO AS TIPO, ")
        + values(false, false, previousYear, end) + QStringLiteral(" FROM RESTOS_PAGAR A GROUP BY 1,2,3,4,5 ");
    sql += QStringLiteral("UNION ALL SELECT 'INTRA' MODALIDADE, A.PODER, '' AS ORGAO, A.NOME_PODER AS NOME, A.TIPO AS TIPO, ")
        + values(false, true, previousYear, end) + QStringLiteral(" FROM RESTOS_PAGAR A GROUP BY 1,2,3,4,5");
    return sql;
}

SqlRows TDM_RREO_ANEXO7::restosRecords() const
{
    Connection &connection = *m_ctx.connection;
    // The records as SQL_RESTOS gives them (the same unions, so the same rows in the same
    // order), with whether the record's branch is named legislative.
    // The table is read once and the unions are put together here: in one statement the
    // engine evaluates the table once per union. The modalities are read as the unions
    // type them (a fixed-length text, which the driver may return padded).
    const SqlRows modalities = query(connection,
        QStringLiteral("SELECT 'EXCETO' AS MODALIDADE FROM RDB$DATABASE UNION ALL SELECT 'INTRA' FROM RDB$DATABASE"));
    const SqlRows records = recordsOf(query(connection,
                                          kRecordsTableByKeys
                                              + QStringLiteral("SELECT A.PODER, A.ORGAO, A.NOME_PODER, A.NOME_ORGAO, A.TIPO, "
                                                               "CASE WHEN A.NOME_PODER LIKE '%LEGIS%' THEN 1 ELSE 0 END "
                                                               "AS LEGIS FROM RESTOS_PAGAR A")),
        modalities.value(0, 0), modalities.value(1, 0));

    // The carried commitments, liquidations and payments, each read once grouped by what a
    // record selects on, and merged into the records below.
    const QString p = QString::number(m_dataFim.year() - 1);
    const QString end = AnnexSql::date(m_dataFim);
    const QString keys = QStringLiteral(
        "SELECT SUBSTRING(Z.CODLO_ANT FROM 1 FOR 2) AS PODER, SUBSTRING(Z.CODLO_ANT FROM 1 FOR 4) AS ORGAO, "
        "CASE WHEN SUBSTRING(Z.CATEC_ANT FROM 5 FOR 2) = '91' THEN 1 ELSE 0 END AS INTRA, "
        "CASE WHEN TB.TIPO = 2 THEN 1 ELSE 0 END AS TIPO2, "
        "CASE WHEN COALESCE(Y.RPROC, 'N') = 'S' THEN 1 ELSE 0 END AS PROC, ");
    const QString lines = QStringLiteral(
        " INNER JOIN DESDIS Y ON Y.FICHA = Z.FICHA INNER JOIN TABEMPRESA TB ON TB.EMPRESA = Y.EMPRESA "
        "WHERE Y.BALCO LIKE '3211%' AND Z.CODLO_ANT IS NOT NULL");
    const QString grouped = QStringLiteral(" GROUP BY 1, 2, 3, 4, 5");
    QList<CarriedGroup> groups;
    const auto read = [&](const QString &sql, const QList<std::pair<const char *, CarriedAmount>> &columns) {
        const SqlRows rows = query(connection, sql);
        for (int i = 0; i < rows.size(); ++i) {
            CarriedGroup g;
            g.branch = withoutTrailingBlanks(rows.text(i, QStringLiteral("PODER")));
            g.body = withoutTrailingBlanks(rows.text(i, QStringLiteral("ORGAO")));
            g.intra = rows.value(i, QStringLiteral("INTRA")).toInt() == 1;
            g.kindTwo = rows.value(i, QStringLiteral("TIPO2")).toInt() == 1;
            g.processed = rows.value(i, QStringLiteral("PROC")).toInt() == 1;
            for (const auto &[column, amount] : columns)
                g[amount] = rows.cents(i, QString::fromLatin1(column));
            groups << g;
        }
    };
    read(keys
            + QStringLiteral("SUM(CASE WHEN EXTRACT(YEAR FROM Z.DATAE) < %1 THEN Z.VADEM ELSE 0 END) AS ANTERIORES, "
                             "SUM(CASE WHEN EXTRACT(YEAR FROM Z.DATAE) = %1 THEN Z.VADEM ELSE 0 END) AS ANTERIOR, "
                             "SUM(CASE WHEN Z.DATAE <= %2 AND Z.VADEM < 0 AND EXTRACT(YEAR FROM Z.DATAE) > %1 "
                             "THEN Z.VADEM * -1 ELSE 0 END) AS CANCELADO FROM DESPES Z")
                  .arg(p, end)
            + lines + grouped,
        { { "ANTERIORES", CarriedAmount::EarlierYears }, { "ANTERIOR", CarriedAmount::PreviousYear },
            { "CANCELADO", CarriedAmount::Cancelled } });
    read(keys + QStringLiteral("SUM(V.VADEM) AS LIQUIDADO FROM VIEWLIQ V INNER JOIN DESPES Z ON Z.PKEMP = V.PKEMP") + lines
            + QStringLiteral(" AND V.DATAE <= ") + end + grouped,
        { { "LIQUIDADO", CarriedAmount::Liquidated } });
    read(keys + QStringLiteral("SUM(V.VALOR) AS PAGO FROM RATEIO_PAGAMENTO V INNER JOIN DESPES Z ON Z.PKEMP = V.PKEMP")
            + lines + QStringLiteral(" AND V.DTLAN <= ") + end + grouped,
        { { "PAGO", CarriedAmount::Paid } });

    // A record counts the groups of its branch (and body), of its modality, whose kind (an
    // entity of kind 2 or a legislative branch: "L") is the record's.
    QList<QVariantList> out;
    for (int i = 0; i < records.size(); ++i) {
        const QString branch = withoutTrailingBlanks(records.text(i, QStringLiteral("PODER")));
        const QString body = withoutTrailingBlanks(records.text(i, QStringLiteral("ORGAO")));
        const bool intra = records.text(i, QStringLiteral("MODALIDADE")).trimmed() == kIntra;
        const QString kind = records.text(i, QStringLiteral("TIPO")).trimmed();
        const bool legislative = records.value(i, QStringLiteral("LEGIS")).toInt() == 1;
        qint64 sums[2][kCarriedAmounts] = {};
        for (const CarriedGroup &g : groups) {
            if (g.branch != branch || (!body.isEmpty() && g.body != body) || g.intra != intra)
                continue;
            if ((g.kindTwo || legislative ? QStringLiteral("L") : QStringLiteral("E")) != kind)
                continue;
            for (int a = 0; a < kCarriedAmounts; ++a)
                sums[g.processed][a] += g.cents[a];
        }
        QVariantList row { records.value(i, QStringLiteral("MODALIDADE")), records.value(i, QStringLiteral("PODER")),
            records.value(i, QStringLiteral("ORGAO")), records.value(i, QStringLiteral("NOME")),
            records.value(i, QStringLiteral("TIPO")) };
        for (const bool processed : { false, true }) {
            const qint64 *s = sums[processed];
            row << centsText(s[int(CarriedAmount::EarlierYears)]) << centsText(s[int(CarriedAmount::PreviousYear)])
                << centsText(s[int(CarriedAmount::Cancelled)]);
            if (!processed)
                row << centsText(s[int(CarriedAmount::Liquidated)]);
            row << centsText(s[int(CarriedAmount::Paid)]);
        }
        out << row;
    }
    QStringList columns { QStringLiteral("MODALIDADE"), QStringLiteral("PODER"), QStringLiteral("ORGAO"),
        QStringLiteral("NOME"), QStringLiteral("TIPO") };
    QList<int> scales(columns.size(), 0);
    for (const QString &kind : { QStringLiteral("NPROC"), QStringLiteral("PROC") }) {
        columns << QStringLiteral("RESTOS_%1_ANOS_ANTERIORES").arg(kind) << QStringLiteral("RESTOS_%1_ANO_ANTERIOR").arg(kind)
                << QStringLiteral("CANCELADO_RESTOS_%1").arg(kind);
        if (kind == QLatin1String("NPROC"))
            columns << QStringLiteral("LIQUIDADO_RESTOS_NPROC");
        columns << QStringLiteral("PAGO_RESTOS_%1").arg(kind);
    }
    scales.resize(columns.size(), 2);
    return SqlRows(columns, scales, out);
}

void TDM_RREO_ANEXO7::computeRows()
{
    MONTA_RESTOS();
}

void TDM_RREO_ANEXO7::MONTA_RESTOS()
{
    const SqlRows result = restosRecords();
    // Walked by branch, body and modality: a branch's rows ("EXCETO" before "INTRA") come
    // before its bodies, which follow in code order. The texts are trimmed: the modalities
    // come back padded to the longer literal.
    QList<RestosRecord> records;
    for (int i = 0; i < result.size(); ++i)
        records << RestosRecord { result.text(i, QStringLiteral("MODALIDADE")).trimmed(),
            result.text(i, QStringLiteral("PODER")).trimmed(), result.text(i, QStringLiteral("ORGAO")).trimmed(),
            result.text(i, QStringLiteral("NOME")).trimmed(), result.text(i, QStringLiteral("TIPO")).trimmed(), i };
    std::stable_sort(records.begin(), records.end(), [](const RestosRecord &a, const RestosRecord &b) {
        return std::tie(a.branch, a.body, a.modality) < std::tie(b.branch, b.body, b.modality);
    });

    AnnexWorkTable &t = table();
    const int divisor = m_ctx.divisor;
    const auto cell = [&result](int row, const char *column) { return result.value(row, QString::fromLatin1(column)); };
    const auto exact = [&](int row, const char *column) { return AnnexAmount::exact(cell(row, column)); };
    int branches[2] = { 0, 0 };
    int bodies[2] = { 0, 0 };
    for (const RestosRecord &r : records) {
        const int s = r.source;
        const bool intra = r.modality != kExcept;
        AnnexRowEntry entry;
        entry.nivel1 = intra ? 2 : 1;
        if (r.body.isEmpty()) {
            bodies[intra] = 10;
            entry.nivel2 = ++branches[intra];
            entry.nivel3 = 0;
        } else {
            entry.nivel2 = branches[intra];
            entry.nivel3 = bodies[intra];
            bodies[intra] += 10;
        }
        entry.descricao = r.name;
        const int row = insertRow(entry);
        t.setValue(row, QStringLiteral("ORGAO"), r.body.isEmpty() ? r.branch : r.body);
        t.setValue(row, kModality, r.modality);
        t.setValue(row, QStringLiteral("TIPO_ENTIDADE"), r.kind);

        const double processed = AnnexAmount::divided(exact(s, "RESTOS_PROC_ANOS_ANTERIORES")
                + exact(s, "RESTOS_PROC_ANO_ANTERIOR") - exact(s, "PAGO_RESTOS_PROC") - exact(s, "CANCELADO_RESTOS_PROC"),
            divisor);
        const double unprocessed = AnnexAmount::divided(exact(s, "RESTOS_NPROC_ANOS_ANTERIORES")
                + exact(s, "RESTOS_NPROC_ANO_ANTERIOR") - exact(s, "PAGO_RESTOS_NPROC")
                - exact(s, "CANCELADO_RESTOS_NPROC"),
            divisor);
        const std::pair<const char *, QVariant> cells[] = {
            { "RESTOS_PROC_ANOS_ANTERIORES", AnnexAmount::divided(cell(s, "RESTOS_PROC_ANOS_ANTERIORES"), divisor) },
            { "RESTOS_PROC_ANO_ANTERIOR", AnnexAmount::divided(cell(s, "RESTOS_PROC_ANO_ANTERIOR"), divisor) },
            { "RESTOS_PROC_PAGOS", AnnexAmount::divided(cell(s, "PAGO_RESTOS_PROC"), divisor) },
            { "RESTOS_PROC_CANCELADOS", AnnexAmount::divided(cell(s, "CANCELADO_RESTOS_PROC"), divisor) },
            { "RESTOS_PROC_SALDO", processed },
            { "RESTOS_NPROC_ANOS_ANTERIORES", AnnexAmount::divided(cell(s, "RESTOS_NPROC_ANOS_ANTERIORES"), divisor) },
            { "RESTOS_NPROC_ANO_ANTERIOR", AnnexAmount::divided(cell(s, "RESTOS_NPROC_ANO_ANTERIOR"), divisor) },
            { "RESTOS_NPROC_LIQUIDADOS", AnnexAmount::divided(cell(s, "LIQUIDADO_RESTOS_NPROC"), divisor) },
            { "RESTOS_NPROC_PAGOS", AnnexAmount::divided(cell(s, "PAGO_RESTOS_NPROC"), divisor) },
            { "RESTOS_NPROC_CANCELADOS", AnnexAmount::divided(cell(s, "CANCELADO_RESTOS_NPROC"), divisor) },
            { "RESTOS_NPROC_SALDO", unprocessed },
            { "RESTOS_SALDO_TOTAL", AnnexAmount::sum({ processed, unprocessed }) },
        };
        for (const auto &[column, value] : cells)
            t.setValue(row, QString::fromLatin1(column), value);
    }

    // The fixed rows keep the kind of the last record walked: the export copies only rows
    // that have one.
    const QString lastKind = records.isEmpty() ? QString() : records.last().kind;
    FAZ_SOMA_GRUPO(0, kExcept, lastKind);
    FAZ_SOMA_GRUPO(1, kIntra, lastKind);
    FAZ_SOMA_GRUPO(2, QStringLiteral("SOMA1"), lastKind);
}

void TDM_RREO_ANEXO7::FAZ_SOMA_GRUPO(int fixedRow, const QString &modality, const QString &entityKind)
{
    AnnexWorkTable &t = table();
    QList<int> rows;
    for (int r = 0; r < t.rowCount(); ++r) {
        if (t.number(r, QStringLiteral("NIVEL_3")) == 0 && t.text(r, kModality) == modality)
            rows << r;
    }
    const QStringList &columns = Anexo7Table::valueColumns();
    const QList<double> sums = AnnexFormula::sumOfRows(t, rows, columns);
    for (int c = 0; c < columns.size(); ++c)
        t.setValue(m_fixed[fixedRow], columns.at(c), sums.at(c));
    t.setValue(m_fixed[fixedRow], QStringLiteral("TIPO_ENTIDADE"), entityKind);
}

bool TDM_RREO_ANEXO7::VERIFICA_RESTOS()
{
    const QString statement = QStringLiteral(
        "SELECT FIRST 1 DESPES.PKEMP FROM DESPES INNER JOIN DESDIS ON DESDIS.FICHA=DESPES.FICHA "
        "INNER JOIN DESFOR ON DESFOR.CODIF=DESPES.CODIF WHERE DESDIS.BALCO LIKE '3211%' AND VADEM>=0 AND "
        "(DESPES.%1 IS NULL OR SUBSTRING(DESPES.%1 FROM 5 FOR 2) = '')");
    for (const char *column : { "CODLO_ANT", "CATEC_ANT" }) {
        if (!m_ctx.connection->select(statement.arg(QLatin1String(column))).isEmpty())
            return true;
    }
    return false;
}

bool TDM_RREO_ANEXO7::IMPRIMIR()
{
    return ImprimirRelatorio(Relatorio());
}

Report TDM_RREO_ANEXO7::Relatorio()
{
    const SqlRows rows = m_ctx.connection->select(
        QStringLiteral("SELECT * FROM ANEXO_RREO_07 WHERE BIMESTRE = ? ORDER BY NIVEL_1, NIVEL_2, NIVEL_3"),
        { m_ctx.period });

    const AnnexReportHeading &heading = m_statement.heading(m_ctx.divisor, QStringLiteral("ANEXO VII"), m_ctx.period);

    Report report = Anexo7Report::build(AnnexReportSetup::rows(rows), heading.unit.format, m_statement.client.year);
    m_statement.finish(report, heading, m_ctx.period.toInt());
    return report;
}

} // namespace vqt
