/*
 * Calculates RGF annex 1 (personnel expenditure) for one reference month, entity scope and layout,
 * and builds its printed report. The constructor validates the inputs and fills the shared
 * context. prepare then sets the limits, the previous exercise's availability, the amendment-row
 * codes and the state courts' lists and switches, and returns the first refusal as text.
 * computeRows fills the expense section's SQL rows from merged or per-row statements of both
 * exercises, adds executed amounts and runs the sum formulas; buscaRcl and calculaLimites then
 * write the RCL section. Relatorio reads the stored rows back, filtered by entityScope and
 * scopeValue, updates the trajectory and assembles the report.
 */
#include "annexes/rgf/anexo01/tdm_rgf_anexo1.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/month_window.h"
#include "annexes/rgf/anexo01/rgf1_rcl_detail.h"
#include "annexes/rgf/anexo01/rgf1_report.h"
#include "annexes/rgf/anexo01/rgf1_rs.h"
#include "annexes/rgf/anexo01/rgf1_table.h"
#include "annexes/rgf/anexo01/rgf1_trajectory.h"
#include "annexes/rgf/rgf_rcl.h"
#include "annexes/rreo/anexo03/anexo3_conditions.h"
#include "annexes/rreo/anexo03/anexo3_table.h"
#include "core/app_error.h"
#include "core/messages.h"
#include "core/month_names.h"
#include "core/number_helpers.h"
#include "core/prompter.h"
#include "core/report_printing.h"
#include "core/text_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"
#include "platform/memtable/mem_table.h"
#include "platform/report/memory_data_source.h"
#include "platform/report/report_data_source.h"

namespace vqt {

namespace {

// Column names shared by the statements and the work table: GetFiltro's lines carry MES and
// VALORMES, the RCL section keeps VALOR and PERC1, and every value row has TOTAL and RNPROC, the
// inscribed payables taken from the line "RE".
const QString kMonth = QStringLiteral("MES");
const QString kValue = QStringLiteral("VALORMES");
const QString kValor = QStringLiteral("VALOR");
const QString kPerc = QStringLiteral("PERC1");
const QString kTotal = QStringLiteral("TOTAL");
const QString kRnproc = QStringLiteral("RNPROC");
// The stored lists of the health programmes' bindings (PI; RO keeps its PACS list so, and
// the previous exercise may hold PI's under that name).
const QString kPiList = QStringLiteral("DESPSA_PESSOAL_PI.XML");
const QString kRoList = QStringLiteral("DESPSA_PESSOAL_RO.XML");

// The months from `from` to `to` inclusive: months(5, 12) gives 5 to 12, and months(13, 12) is
// empty.
QList<int> months(int from, int to)
{
    QList<int> out;
    for (int m = from; m <= to; ++m)
        out << m;
    return out;
}

// The mandatory Union transfers for amendments, on the revenue's own allocation R or the
// allocation T it deducts from: the individual ones (complement 3110; in 2019 the account
// 1718.08) and the state bench's (3120).
QString amendmentCondition(const QString &complement)
{
    // Both LIKE patterns take the same complement, so amendmentCondition("3110") matches a
    // complement containing 3110 on either alias. The trailing space lets callers append more SQL.
    return QStringLiteral("(((R.CODRE LIKE '171%') AND (R.COMPFR_STN LIKE '%1%')) OR ((T.CODRE LIKE '171%') "
                          "AND (T.COMPFR_STN LIKE '%1%'))) ")
        .arg(complement);
}

// The 2019 individual-amendment test on account 1718.08. R and T are the aliases deducaoEmendas
// joins: the receipt's own allocation and the one it deducts from.
const QString k2019Individual
    = QStringLiteral(" ((R.CODRE LIKE '1718.08%') OR (T.CODRE LIKE '1718.08%')) ");

} // namespace

// The month must be exactly two digits from 01 to 12, so "5" is refused and "05" passes. The
// entity kind must be C, E, L or UG after trimming, and a UG needs an entity. Any failure throws
// AppError before the context is filled.
TDM_RGF_ANEXO1::TDM_RGF_ANEXO1(Connection &conn, Connection *connAnt, Connection *connPcasp,
    const QString &layoutStn, const QString &mes, bool apaga, int divisor, bool notaExp, bool errata,
    bool rclDetalhada, const QString &tipoEntidade, const QString &tipoUG, const QString &entidade,
    bool filtroMesReferencia, AnnexServices services)
    : AnnexCalculation(Rgf1Table::definition(), std::move(services))
    , m_pcasp(connPcasp)
    , m_notaExp(notaExp)
    , m_errata(errata)
    , m_rclDetalhada(rclDetalhada)
{
    AnnexRunContext::checkDivisor(divisor);
    bool ok = false;
    const int month = mes.toInt(&ok);
    if (!ok || month < 1 || month > 12 || mes.size() != 2)
        throw AppError(QStringLiteral("Mês de referência inválido para o ANEXO I do RGF: \"%1\".").arg(mes));
    const QString kind = tipoEntidade.trimmed();
    static const QStringList kinds { QStringLiteral("C"), QStringLiteral("E"), QStringLiteral("L"),
        QStringLiteral("UG") };
    if (!kinds.contains(kind))
        throw AppError(QStringLiteral("Tipo de entidade inválido para o ANEXO I do RGF: \"%1\".").arg(tipoEntidade));
    if (kind == QLatin1String("UG") && entidade.trimmed().isEmpty())
        throw AppError(QStringLiteral("Informe a entidade da unidade gestora do ANEXO I do RGF."));

    m_ctx.connection = &conn;
    m_ctx.previousConnection = connAnt;
    m_ctx.period = mes;
    // An empty layout falls back to "S", the national statement.
    m_ctx.layout = layoutStn.isEmpty() ? QStringLiteral("S") : layoutStn;
    m_ctx.deleteFirst = apaga;
    m_ctx.divisor = divisor;
    m_ctx.tipoEntidade = kind;
    // Unit type and entity are kept only for a management unit, so entityScope and scopeValue fall
    // back to TIPO_ENTIDADE for every other kind.
    m_ctx.tipoUG = kind == QLatin1String("UG") ? tipoUG.trimmed() : QString();
    m_ctx.entidade = kind == QLatin1String("UG") ? entidade.trimmed() : QString();
    // The national layout reads the previous exercise with its own conditions; a state
    // court's may force the reference-month reading.
    m_ctx.filtroMesReferencia = m_ctx.national() ? true : filtroMesReferencia;
    // computeRows and fillRow pass this flag as filtroAnoAtual to the previous exercise's
    // statements. Under the national layout it is false, so those statements keep their own
    // conditions; elsewhere it is the caller's choice.
    m_forcarFiltroMesReferencia = m_ctx.national() ? false : filtroMesReferencia;
    // The client's year and state drive every later choice of layout variant, annex 3 row and
    // receipt condition.
    m_client = AnnexClient::read(conn);
    m_ctx.year = m_client.year;
    m_ctx.state = m_client.state;
    m_dmSTN = std::make_unique<TdmSTN>(conn);
    m_reportSetup = std::make_unique<AnnexReportSetup>(conn, *m_dmSTN, this->services().prompter);
}

TDM_RGF_ANEXO1::~TDM_RGF_ANEXO1() = default;

// Created on first use with the current and previous connections and kept for the object's
// lifetime.
Rgf1StoredLists &TDM_RGF_ANEXO1::storedLists()
{
    if (!m_storedLists)
        m_storedLists = std::make_unique<Rgf1StoredLists>(*m_ctx.connection, m_ctx.previousConnection);
    return *m_storedLists;
}

Rgf1CommitmentClassification &TDM_RGF_ANEXO1::commitmentClassification()
{
    if (!m_classification)
        m_classification = std::make_unique<Rgf1CommitmentClassification>(
            *m_ctx.connection, m_pcasp, m_client.year, services().prompter);
    return *m_classification;
}

// Records whether to print and whether to save, then returns the result of run().
bool TDM_RGF_ANEXO1::CALCULA_ANEXO_RGF1(bool comImpressao, bool naoSalva)
{
    m_ctx.print = comImpressao;
    m_ctx.save = !naoSalva;
    return run();
}

// Builds the report anew from the stored rows and hands it to the printer.
bool TDM_RGF_ANEXO1::IMPRIMIR()
{
    return ImprimirRelatorio(Relatorio());
}

// Reads the stored rows of the period's scope, not the work table, so it prints what the last
// saved run left.
Report TDM_RGF_ANEXO1::Relatorio()
{
    Connection &conn = *m_ctx.connection;
    // The limits, the period and the entity of the run; a refusal (no previous exercise)
    // does not matter to printing what is stored.
    prepare();
    // ESCOPO is the entity code for a management unit and the entity kind otherwise, matching the
    // clause entityScope appends.
    const SqlBinds binds { { QStringLiteral("MES"), m_ctx.period }, { QStringLiteral("ESCOPO"), scopeValue() },
        { QStringLiteral("LAYOUT"), m_ctx.layout }, { QStringLiteral("ANO"), QString::number(m_ctx.year) } };
    const QString where = QStringLiteral(" AND MES = :MES") + entityScope()
        + QStringLiteral(" AND LAYOUT_STN = :LAYOUT AND ANO = :ANO ORDER BY NIVEL_1, NIVEL_2, NIVEL_3, CODIGO");
    // The month-header row (FILTRO 'MES') is kept out of the expense rows; the captions query
    // below reads it separately.
    const SqlRows expense = conn.select(
        QStringLiteral("SELECT * FROM ANEXO_RGF_01 WHERE FILTRO <> 'MES' AND TIPO_RELATORIO = 'DESPESA'") + where, binds);
    const SqlRows rclRows = conn.select(QStringLiteral("SELECT * FROM ANEXO_RGF_01 WHERE TIPO_RELATORIO = 'RCL'") + where, binds);
    // Called for its side effects: it rewrites the trajectory rows that reportRows reads further
    // down, and it shows any refusal as a warning.
    MONTA_TRAJETORIA();

    Rgf1Report::Input input;
    input.expense = AnnexReportSetup::rows(expense);
    // The Rondonia court's deductions whose switch is off are stored but not printed.
    input.roRows = m_ctx.state == QLatin1String("RO") && m_ctx.layout == QLatin1String("N");
    // Each switch prints unless it is "N". An empty switch counts as on; roSwitches leaves all
    // three empty outside Rondonia's layout "N".
    input.irrf = m_ctx.irrf != QLatin1String("N");
    input.pacs = m_ctx.pacs != QLatin1String("N");
    input.verbas = m_ctx.verbas != QLatin1String("N");
    input.rcl = AnnexReportSetup::rows(rclRows);
    if (m_rclDetalhada)
        MONTA_RCL_DETALHADA(rclRows, expense, input);

    // Month captions from the stored header ("maio2021"), else from the window.
    const SqlRows header = conn.select(QStringLiteral("SELECT MES1,MES2,MES3,MES4,MES5,MES6,MES7,MES8,MES9,MES10,MES11,MES12 "
                                                      "FROM ANEXO_RGF_01 WHERE FILTRO = 'MES'")
            + QString(where).section(QStringLiteral(" ORDER BY"), 0, 0),
        binds);
    const MonthWindow window(m_ctx.referenceMonth());
    for (int position = 1; position <= 12; ++position) {
        // A stored header value packs month and year as month × 10000 + year. For 52021, 52021 /
        // 10000 = 5 and 52021 % 10000 = 2021, so the caption is month 5's name in lower case
        // followed by 2021. With no header, or a month outside 1..12, the window's value for that
        // position is used.
        int value = header.isEmpty() ? 0 : qRound(header.value(0, position - 1).toDouble());
        if (value / 10000 < 1 || value / 10000 > 12)
            value = window.headerValue(position, m_ctx.year);
        input.captions << MesesExtenso(value / 10000).toLower() + QString::number(value % 10000);
    }
    // Only the consolidated kind (C) gets the consolidated title.
    input.title = m_ctx.tipoEntidade == QLatin1String("C")
        ? QStringLiteral("DEMONSTRATIVO CONSOLIDADO DA DESPESA COM PESSOAL")
        : QStringLiteral("DEMONSTRATIVO DA DESPESA COM PESSOAL");
    input.power = m_client.name;
    // For the legislative kind, the power is the name of the type 2 company when one exists;
    // otherwise the client's name stays.
    if (m_ctx.tipoEntidade == QLatin1String("L")) {
        const SqlRows chamber = conn.select(QStringLiteral("select nome from tabempresa where tipo = 2"));
        if (!chamber.isEmpty())
            input.power = chamber.value(0, 0).toString().trimmed();
    }

    // The trajectory row(s) of the month, each with the figures its table prints.
    const int month = m_ctx.referenceMonth();
    // The maximum limit as printed text, also passed to every trajectory row's figures.
    input.limit = Rgf1Trajectory::percentText(m_lmtMax);
    const SqlRows trajectory = Rgf1Trajectory::reportRows(
        conn, { m_ctx.year, month, m_ctx.tipoEntidade, m_ctx.layout, m_semestral });
    QStringList trajectoryColumns = trajectory.columns();
    // Seven figure columns follow the stored columns, and each row appends the seven texts
    // reportFigures returns, in the same order.
    for (int n = 1; n <= 7; ++n)
        trajectoryColumns << Rgf1Trajectory::figureColumn(n);
    auto trajectoryData = std::make_shared<MemoryDataSource>(trajectoryColumns);
    for (qsizetype i = 0; i < trajectory.size(); ++i) {
        QVariantList values = trajectory.data().at(i);
        for (const QString &figure : Rgf1Trajectory::reportFigures(trajectory.row(i), input.limit))
            values << figure;
        trajectoryData->addRow(values);
    }
    input.trajectory = trajectoryData;
    // The first trajectory row's DTP_E and RM are kept for CALCULA_DIFERENCA_TRAJETORIA. They are
    // cleared first, so a month without trajectory leaves them empty.
    m_trajetoriaDtpE.clear();
    m_trajetoriaRm.clear();
    if (!trajectory.isEmpty()) {
        m_trajetoriaDtpE = trajectory.text(0, QStringLiteral("DTP_E")).trimmed();
        m_trajetoriaRm = trajectory.text(0, QStringLiteral("RM")).trimmed();
        const int quad = trajectory.value(0, QStringLiteral("QUAD")).toInt();
        const int ano = trajectory.value(0, QStringLiteral("ANO")).toInt();
        const QString prazo = trajectory.text(0, QStringLiteral("PRAZO")).trimmed();
        const QString periodName = m_semestral ? QStringLiteral("º Semestre") : QStringLiteral("º Quadrimestre");
        input.trajectoryTable = Rgf1Report::trajectoryTable(
            month, m_ctx.year, m_semestral ? 6 : 4, m_semestral, quad, ano, prazo);
        // PRAZO holds two periods: characters 0 and 6 are the quadrimester digits, and characters
        // 1–4 and 7–10 are their years. Under semestral reporting, a QUAD of 3 is captioned as the
        // 2nd semester.
        input.periodCaptions << QString::number(ano) + u' '
                + ((quad == 3 && m_semestral) ? QString(u'2' + periodName) : QString(QString::number(quad) + periodName))
                             << prazo.mid(1, 4) + u' ' + prazo.mid(0, 1) + QStringLiteral("º Quadrimestre")
                             << prazo.mid(7, 4) + u' ' + prazo.mid(6, 1) + QStringLiteral("º Quadrimestre");
    }

    AnnexReportSetup::Options options;
    options.entityName = m_client.name;
    options.divisor = m_ctx.divisor;
    options.note = m_notaExp;
    options.errata = m_errata;
    options.notes = { QStringLiteral("RGF"), QStringLiteral("ANEXO I -%"), QString::number(month),
        QStringLiteral("ANEXO I - Despesas com Pessoal") };
    options.missingNoteKind = MessageKind::Warning;
    options.missingErrataKind = MessageKind::Warning;
    // The signatories' entity is 0 for the consolidated statement and the unit's code for a
    // management unit. Otherwise it is the company of type 2 for L and of type 1 for E.
    if (m_ctx.tipoEntidade == QLatin1String("C")) {
        options.entityCode = 0;
    } else if (m_ctx.managementUnit()) {
        options.entityCode = m_ctx.entidade.toInt();
    } else {
        const SqlRows entity = conn.select(QStringLiteral("SELECT COALESCE(EMPRESA,0) ENTIDADE FROM TABEMPRESA WHERE TIPO = ?"),
            { m_ctx.tipoEntidade == QLatin1String("L") ? 2 : 1 });
        if (!entity.isEmpty())
            options.entityCode = entity.value(0, 0).toInt();
    }
    // An entity without its own signatories signs with the first parameter row's.
    const SqlRows own = conn.select(
        QStringLiteral("SELECT COUNT(*) FROM PARAMRELATORIO WHERE ID = ?"), { options.entityCode.value_or(-1) });
    // When there is no entity code, the bind is -1, which matches no row. Without a row of its
    // own, the lowest PARAMRELATORIO ID is used; if that table is empty, the code stays as it was.
    if (own.isEmpty() || own.value(0, 0).toInt() == 0) {
        const SqlRows first = conn.select(QStringLiteral("SELECT FIRST 1 ID FROM PARAMRELATORIO ORDER BY ID"));
        if (!first.isEmpty())
            options.entityCode = first.value(0, 0).toInt();
    }
    options.signatoryCount = 6;
    AnnexReportHeading heading = m_reportSetup->prepare(options);
    heading.signatureSlots = Rgf1Report::signatureSlots(heading.signatories);

    // The period variable reads from the first month caption to the last, joined by " A ".
    Report report = Rgf1Report::build(input);
    report.setVariable(
        AnnexReportSetup::kPeriod, QString(input.captions.first() + QStringLiteral(" A ") + input.captions.last()));
    AnnexReportSetup::apply(heading, report);
    return report;
}

// Replaces the RCL rows' monthly figures with annex 3's rows and the personnel expense's months,
// and adds a row with the expense as a percentage of the RCL. For a non-chamber client whose annex
// 3 cannot be ensured, it leaves input untouched and the plain RCL table prints.
void TDM_RGF_ANEXO1::MONTA_RCL_DETALHADA(const SqlRows &rclRows, const SqlRows &expenseRows, Rgf1Report::Input &input)
{
    Connection &conn = *m_ctx.connection;
    const QString layout = RgfRcl::annex3Layout(m_ctx.layout, m_ctx.state);
    const QString year = QString::number(m_ctx.year);
    const int divisor = m_ctx.divisor;
    const MonthWindow window(m_ctx.referenceMonth());
    const std::optional<Rgf1LimitRows> limits = TDmMontaAnexoRgf1::limitRows(m_ctx);

    RgfRcl rcl(conn, m_ctx.previousConnection, services());
    if (m_clientEntityType != 2 && !rcl.ensure(m_ctx.period, layout))
        return; // annex 3 told the user why; the plain table prints
    // The RCL row alone in 2019; from 2020 the rows up to the adjusted RCL of the personnel
    // limits, in level order.
    // SP from 2021: its annex 3's rows 15 to 19 (from 2022 its row 20 comes first in level
    // order and is not one of them).
    const bool saoPaulo = m_ctx.stateLayout("SP");
    // The annex 3 row range: in 2019 only m_codigoLinha (first equals last), SP from 2021 up to
    // row 19, otherwise up to row 33. For example, a national 2020 run reads rows 29 to 33.
    const int last = m_ctx.year == 2019 ? m_codigoLinha : saoPaulo && m_ctx.year >= 2021 ? 19 : 33;
    const SqlRows annex3 = conn.select(
        QStringLiteral("SELECT MES1,MES2,MES3,MES4,MES5,MES6,MES7,MES8,MES9,MES10,MES11,MES12 FROM ANEXO_RREO_03 WHERE "
                       "CODIGO >= ? AND CODIGO <= ? AND MES = ? AND ANO = ? AND LAYOUT_STN = ?")
            + Anexo3Table::computedRowsOnly() + QStringLiteral("ORDER BY NIVEL_1, NIVEL_2, NIVEL_3, CODIGO"),
        { m_codigoLinha, last, m_ctx.period, year, layout });

    Rgf1RclDetail::Input in;
    in.year = m_ctx.year;
    // From 2021 SP's "RCL" section is the national one's (amendment and adjusted rows).
    in.saoPaulo = saoPaulo && m_ctx.year <= 2020;
    in.rclRows = int(rclRows.size());
    // Each annex 3 row becomes twelve monthly amounts, already divided by the report's divisor and
    // kept in query order.
    for (qsizetype i = 0; i < annex3.size(); ++i) {
        Rgf1RclDetail::Months months;
        for (int k = 0; k < 12; ++k)
            months << AnnexAmount::divided(annex3.value(i, k), divisor);
        in.annex3 << months;
    }
    // Only non-SP 2019 runs deduct the 1718.08 receipts month by month; every other run deducts
    // twelve zeros.
    in.deduction = m_ctx.year == 2019 && !saoPaulo ? deducoes2019(window) : QList<double>(12, 0.0);
    // The expense months come from the stored row whose code is the limits' expense row. Without
    // limit rows the code is 0, the month header's code, which the expense query leaves out, so
    // in.expense stays empty.
    const int expenseCode = limits ? limits->expenseRow : 0;
    for (qsizetype i = 0; i < expenseRows.size(); ++i) {
        if (expenseRows.value(i, QStringLiteral("CODIGO")).toInt() != expenseCode)
            continue;
        Rgf1RclDetail::Months months;
        for (int k = 1; k <= 12; ++k)
            months << AnnexAmount::rounded(expenseRows.value(i, MonthWindow::column(k)));
        in.expense = months;
        break;
    }
    in.maximum = m_lmtMax;
    in.prudential = m_lmtPru;
    in.alert = m_lmtAlert;
    const Rgf1RclDetail::Result detail = Rgf1RclDetail::build(in);

    // The "RCL" rows with their months replaced where the detail has them.
    const QStringList columns = rclRows.columns();
    auto monthly = std::make_shared<MemoryDataSource>(columns);
    // Row i keeps its stored values unless the detail has months for that index; then each MESk
    // column, k from 1 to 12, takes month k. The MES column itself gives k = 0 from mid(3) and
    // keeps its stored period.
    for (qsizetype i = 0; i < rclRows.size(); ++i) {
        QVariantList values;
        const std::optional<Rgf1RclDetail::Months> months = detail.rows.value(int(i));
        for (int c = 0; c < columns.size(); ++c) {
            const QString &column = columns.at(c);
            int month = 0;
            if (months && column.startsWith(QLatin1String("MES"), Qt::CaseInsensitive))
                month = column.mid(3).toInt();
            values << (month >= 1 && month <= 12 ? QVariant(months->value(month - 1)) : rclRows.value(i, c));
        }
        monthly->addRow(values);
    }
    QStringList detailColumns { QStringLiteral("DESCRICAO") };
    for (int k = 1; k <= 12; ++k)
        detailColumns << MonthWindow::column(k);
    auto percent = std::make_shared<MemoryDataSource>(detailColumns);
    // The percentage row is added only when the detail computes one; otherwise the data source has
    // columns but no rows.
    if (detail.percent) {
        QVariantList values { QStringLiteral("% DA DESPESA SOBRE A RCL") };
        for (const double v : *detail.percent)
            values << v;
        percent->addRow(values);
    }
    input.rclDetail = true;
    input.rclMonthly = monthly;
    input.detail = percent;
}

// Builds the 2019 receipts of account 1718.08 per window position, divided by the divisor. The
// current exercise supplies months up to the reference month, placed by their current position.
// With a previous exercise and a reference month before December, that exercise's later months are
// placed by their previous position. GROUP BY gives one line per month, so each column is written
// once per query.
QList<double> TDM_RGF_ANEXO1::deducoes2019(const MonthWindow &window)
{
    QList<double> columns(12, 0.0);
    // A receipt counts through its own item or, for a deduction, the item it deducts from.
    const QString sql = QStringLiteral(
        "SELECT EXTRACT(MONTH FROM R.DTLAN) AS MES, SUM(R.VAREC) AS VALOR FROM RECEIT R "
        "INNER JOIN RECDIS D ON D.FICHA = COALESCE(R.FICHADEDUZ, R.FICHA) "
        "WHERE D.CODRE LIKE '1718.08%' AND EXTRACT(MONTH FROM R.DTLAN) %1 ? GROUP BY 1");
    const auto add = [&](Connection &conn, const QString &comparison, int month, bool previous) {
        const SqlRows rows = conn.select(sql.arg(comparison), { month });
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const int m = rows.value(i, 0).toInt();
            const int position = previous ? window.previousPosition(m) : window.currentPosition(m);
            if (position >= 1 && position <= 12)
                columns[position - 1] = AnnexAmount::divided(rows.value(i, 1), m_ctx.divisor);
        }
    };
    add(*m_ctx.connection, QStringLiteral("<="), window.referenceMonth(), false);
    if (m_temAnoAnterior && window.referenceMonth() < 12)
        add(*m_ctx.previousConnection, QStringLiteral(">="), window.referenceMonth() + 1, true);
    return columns;
}

bool TDM_RGF_ANEXO1::MONTA_TRAJETORIA()
{
    try {
        // prepare runs again so the limits and scope are current. A refusal is shown as a warning,
        // and the trajectory is left unchanged.
        if (const std::optional<QString> refusal = prepare()) {
            Mensagem(services().prompter ? *services().prompter : currentPrompter(), *refusal, MessageKind::Warning,
                DialogButton::Ok);
            return false;
        }
        // The PERC1 of the DTP percentage row for one month, or none when there is no row or the
        // stored value is NULL.
        const auto percent = [&](const QString &month) -> std::optional<double> {
            const SqlRows rows = query(*m_ctx.connection,
                QStringLiteral("SELECT PERC1 FROM ANEXO_RGF_01 WHERE TIPO_RELATORIO = 'RCL' AND MES = :MES AND ANO = "
                               ":ANO AND LAYOUT_STN = :LAYOUT AND CODIGO = :CODIGO")
                    + entityScope(),
                { { QStringLiteral("MES"), month }, { QStringLiteral("ANO"), QString::number(m_ctx.year) },
                    { QStringLiteral("LAYOUT"), m_ctx.layout }, { QStringLiteral("CODIGO"), dtpPerc() },
                    { QStringLiteral("ESCOPO"), scopeValue() } });
            if (rows.isEmpty() || rows.value(0, 0).isNull())
                return std::nullopt;
            return rows.value(0, 0).toDouble();
        };
        Rgf1Trajectory::Run run;
        run.year = m_ctx.year;
        run.month = m_ctx.referenceMonth();
        run.entityKind = m_ctx.tipoEntidade;
        run.layout = m_ctx.layout;
        run.semestral = m_semestral;
        run.pib = m_pibTrajetoria;
        // A missing current percentage counts as 0, while April's is passed as read, possibly as
        // none.
        run.expensePercent = percent(m_ctx.period).value_or(0);
        run.maximum = m_lmtMax;
        run.dtpPercentRow = dtpPerc();
        run.aprilPercent = percent(QStringLiteral("04"));
        // The previous connection is passed only when prepare found the previous exercise
        // available.
        Rgf1Trajectory::update(*m_ctx.connection, m_temAnoAnterior ? m_ctx.previousConnection : nullptr, run);
        return true;
    } catch (const DbError &e) {
        services().showError(e.message());
    } catch (const AppError &e) {
        services().showError(e.message());
    }
    return false;
}

// Uses the DTP_E and RM kept by the last Relatorio call; before any report they are empty.
QString TDM_RGF_ANEXO1::CALCULA_DIFERENCA_TRAJETORIA(const QString &first, const QString &second) const
{
    return Rgf1Trajectory::difference(first, second, m_trajetoriaDtpE, m_trajetoriaRm);
}

// The year text is trimmed and converted, so a non-numeric year becomes 0.
QString TDM_RGF_ANEXO1::RETORNA_RGF(const QString &mes, const QString &ano)
{
    return TDmMontaAnexoRgf1::retornaRgfFiltro(ano.trimmed().toInt(), mes);
}

// The code of the RCL section's DTP percentage row for this year and layout, or 0 when the layout
// has no limit rows.
int TDM_RGF_ANEXO1::dtpPerc() const
{
    const std::optional<Rgf1LimitRows> rows = TDmMontaAnexoRgf1::limitRows(m_ctx);
    return rows ? rows->expensePercent : 0;
}

// Returns the maximum, prudential and alert limits and whether the scope is the chamber's.
// Prudential and alert are 95% and 90% of the maximum: 54 × 0.95 = 51.3 and 54 × 0.90 = 48.6. A
// unit of company type 2 gets the legislative limits. E is executive unless the client is itself a
// chamber (type 2), which, like L, gets the legislative 6%. What remains, C under a non-chamber
// client, gets 60%.
TDM_RGF_ANEXO1::Limits TDM_RGF_ANEXO1::limitsFor(const QString &tipoEntidade, int clientEntityType, int unitType)
{
    const Limits executive { 54, 51.3, 48.6, false };
    const Limits legislative { 6, 5.7, 5.4, true };
    if (tipoEntidade == QLatin1String("UG"))
        return unitType == 2 ? legislative : executive;
    if (tipoEntidade == QLatin1String("E") && clientEntityType != 2)
        return executive;
    if (tipoEntidade == QLatin1String("L") || clientEntityType == 2)
        return legislative;
    return Limits { 60, 57, 54, false };
}

// Empty when the year, state and layout have a variant; otherwise the shared no-variant text for
// this annex.
QString TDM_RGF_ANEXO1::missingVariant() const
{
    if (TDmMontaAnexoRgf1::temVariante(m_ctx))
        return {};
    return noVariantText(QStringLiteral("ANEXO I do RGF"), m_ctx);
}

// Pairs with scopeValue: both test managementUnit, so the clause and its :ESCOPO value always
// agree.
QString TDM_RGF_ANEXO1::entityScope() const
{
    return m_ctx.managementUnit() ? QStringLiteral(" AND ENTIDADE = :ESCOPO ")
                                  : QStringLiteral(" AND TIPO_ENTIDADE = :ESCOPO ");
}

QString TDM_RGF_ANEXO1::scopeValue() const
{
    return m_ctx.managementUnit() ? m_ctx.entidade : m_ctx.tipoEntidade;
}

QString TDM_RGF_ANEXO1::typedLayout() const
{
    // Layout "X" reads the typed rows stored under "N"; every other layout reads its own.
    return m_ctx.layout == QLatin1String("X") ? QStringLiteral("N") : m_ctx.layout;
}

// Binds :ENTIDADE only when the statement names it, so statements without a management-unit filter
// get no extra bind.
SqlBinds TDM_RGF_ANEXO1::bindsFor(const QString &sql) const
{
    SqlBinds binds;
    if (sql.contains(QLatin1String(":ENTIDADE")))
        binds.add(QStringLiteral("ENTIDADE"), m_ctx.entidade);
    return binds;
}

// Sets every field the calculation and the report need and returns the first refusal found, or
// none. It fills all fields even when refusing, which is why Relatorio can ignore the refusal.
std::optional<QString> TDM_RGF_ANEXO1::prepare()
{
    Connection &conn = *m_ctx.connection;
    const int year = m_ctx.year;
    const int month = m_ctx.referenceMonth();
    const bool december = month == 12;
    std::optional<QString> refusal;

    const SqlRows client = query(conn,
        QStringLiteral("select coalesce(habitantes,0) as Hab, mexer, tipo from cadcli INNER JOIN TABEMPRESA ON "
                       "TABEMPRESA.EMPRESA = CADCLI.EMPRESA"));
    m_clientEntityType = client.isEmpty() ? 0 : client.value(0, QStringLiteral("TIPO")).toInt();
    m_ctx.clientEntityType = m_clientEntityType;
    // December's window lies wholly in the exercise, so the previous exercise is never consulted
    // then.
    m_temAnoAnterior = !december && services().previousExerciseAnswers(m_ctx.previousConnection);

    // The codes of the user's typed amendment rows, by layout.
    if (m_ctx.national()) {
        m_filtroTransferencia = 18;
        m_filtroTransferenciaBancada = 19;
    } else if (m_ctx.state == QLatin1String("MA") || m_ctx.state == QLatin1String("PI")) {
        m_filtroTransferencia = 19;
        m_filtroTransferenciaBancada = 20;
    } else if (m_ctx.state == QLatin1String("GO")) {
        m_filtroTransferencia = 12;
        m_filtroTransferenciaBancada = 13;
    } else if (m_ctx.state == QLatin1String("SP")) {
        // SP's own amendment rows (RO's codes 21 and 22 are SP's bench row and adjusted RCL).
        m_filtroTransferencia = 20;
        m_filtroTransferenciaBancada = 21;
    } else {
        // Any other court layout, Rondonia's for one, types its amendment rows under codes 21 and
        // 22.
        m_filtroTransferencia = 21;
        m_filtroTransferenciaBancada = 22;
    }

    // Without a previous exercise, its months must come from rows typed for year - 1 under
    // typedLayout; finding none is a refusal.
    if (!m_temAnoAnterior && !december) {
        const SqlRows typed = query(conn,
            QStringLiteral("select first 1 * from ANEXO_RGF_01 where ANO = :ANO") + entityScope()
                + QStringLiteral(" AND LAYOUT_STN = :LAYOUT"),
            { { QStringLiteral("ANO"), QString::number(year - 1) }, { QStringLiteral("ESCOPO"), scopeValue() },
                { QStringLiteral("LAYOUT"), typedLayout() } });
        if (typed.isEmpty())
            refusal = QStringLiteral(
                "A base de %1, bem como os valores digitados não foram encontrados. Por favor, digite os valores "
                "do ano anterior na aba Digitação -> Digitação para Preenchimento de Dados do Exercício Anterior.")
                          .arg(year - 1);
    }

    // The first month read from the previous exercise, as two digits: reference month 4 gives
    // "05". In December this is "13", but no previous-exercise statement runs then.
    m_ctx.mesesAnoAnterior = QStringLiteral("%1").arg(month + 1, 2, 10, QLatin1Char('0'));
    // The exercise of the payables, in parentheses: the year itself in December, the previous year
    // otherwise.
    m_ctx.filtroRestos = QStringLiteral(" (%1) ").arg(december ? year : year - 1);
    m_ctx.filtroExtra = december ? QStringLiteral("N") : QStringLiteral("S");

    int unitType = 0;
    if (m_ctx.managementUnit()) {
        const SqlRows unit = query(conn,
            QStringLiteral("select coalesce(tipo,0) tipo from tabempresa where empresa = :ENTIDADE"),
            { { QStringLiteral("ENTIDADE"), m_ctx.entidade } });
        unitType = unit.isEmpty() ? 0 : unit.value(0, 0).toInt();
    }
    const Limits limits = limitsFor(m_ctx.tipoEntidade, m_clientEntityType, unitType);
    m_lmtMax = limits.max;
    m_lmtPru = limits.prudential;
    m_lmtAlert = limits.alert;
    // The commitments' company filter selects the unit itself for a UG, every company except
    // chambers for the executive, and only chambers for the legislative limits. The 60%
    // consolidated case has no filter.
    if (m_ctx.managementUnit())
        m_ctx.filtroEmpresa = QStringLiteral("AND C.EMPRESA = :ENTIDADE ");
    else if (m_ctx.tipoEntidade == QLatin1String("E") && m_clientEntityType != 2)
        m_ctx.filtroEmpresa
            = QStringLiteral("AND C.EMPRESA not in (select EZ.EMPRESA from TABEMPRESA EZ where EZ.TIPO = 2) ");
    else if (limits.chamber)
        m_ctx.filtroEmpresa
            = QStringLiteral("AND C.EMPRESA in (select EZ.EMPRESA from TABEMPRESA EZ where EZ.TIPO = 2) ");
    else
        m_ctx.filtroEmpresa.clear();

    // A chamber client reads its RCL from typed annex 3 row 1, in the reference month's column
    // (month 5 reads MES5). Every other client reads the TOTAL of its layout's RCL row.
    if (m_clientEntityType == 2) {
        // The chamber types its RCL: row 1 under month "12", its month k in MESk.
        const QString layout = m_ctx.state == QLatin1String("MA") ? QStringLiteral("S") : typedLayout();
        const SqlRows typed = query(conn,
            QStringLiteral("select first 1 * from ANEXO_RREO_03 where ANO = ? AND LAYOUT_STN = ? AND "
                           "COALESCE(TIPO_RELATORIO, '') <> 'TRANSF'"),
            { QString::number(year), layout });
        if (typed.isEmpty())
            refusal = QStringLiteral(
                "Não Foram encontrados os valores digitados da RCL para a Camara.\r Por favor, digite os valores "
                "na aba Digitação -> Digitação para Preenchimento de Dados do Exercício Anterior.");
        m_campoValor = MonthWindow::column(month);
        m_codigoLinha = 1;
    } else {
        m_campoValor = kTotal;
        m_codigoLinha = rclRowOfAnnex3();
    }

    // The state courts' lists and switches; the first refusal is the one told.
    if (m_ctx.stateLayout("PI")) {
        if (const std::optional<QString> pi = piBindings(); pi && !refusal)
            refusal = pi;
    }
    if (const std::optional<QString> ro = roSwitches(); ro && !refusal)
        refusal = ro;

    const SqlRows pib = query(conn, QStringLiteral("select coalesce(PIB,'N') as PIB from PARAMSTN"));
    m_pibTrajetoria = pib.isEmpty() ? QStringLiteral("N") : pib.text(0, QStringLiteral("PIB")).trimmed();

    const SqlRows param = query(conn, QStringLiteral("select IMPORTADO, SEMESTRAL from paramstn"));
    const QString importado = param.isEmpty() ? QString() : param.text(0, QStringLiteral("IMPORTADO")).trimmed();
    const QString semestral = param.isEmpty() ? QString() : param.text(0, QStringLiteral("SEMESTRAL")).trimmed();
    // Typed chamber months are added on top only for consolidated and legislative runs.
    m_importado = importado == QLatin1String("S")
        && (m_ctx.tipoEntidade == QLatin1String("C") || m_ctx.tipoEntidade == QLatin1String("L"));
    m_semestral = semestral == QLatin1String("S");
    // The consortium row reads the control accounts of the period the month closes (the
    // debt annex's), not every account.
    m_ctx.filtroPeriodoAnexoIIRs = Rgf1Rs::periodo(month, m_semestral);
    return refusal;
}

// The annex 3 row holding the RCL for this layout and state. The national layout uses 29 whatever
// the state; SP uses 19 in 2020 and 15 in other years.
int TDM_RGF_ANEXO1::rclRowOfAnnex3() const
{
    if (m_ctx.national() || m_ctx.state == QLatin1String("MA"))
        return 29;
    if (m_ctx.state == QLatin1String("SP"))
        return m_ctx.year == 2020 ? 19 : 15;
    if (m_ctx.state == QLatin1String("RO"))
        return 31;
    if (m_ctx.state == QLatin1String("PI"))
        return 30;
    if (m_ctx.state == QLatin1String("GO"))
        return 27;
    if (m_ctx.state == QLatin1String("RS"))
        return 52;
    return 29;
}

// Loads the stored list `packet` and turns its CONTAS text into a LIKE filter on `column`. It
// returns false and leaves `filter` untouched when the packet cannot be loaded, which lets callers
// keep a fallback value.
bool TDM_RGF_ANEXO1::bindingList(
    Connection &connection, const QString &packet, const QString &column, QString &filter)
{
    MemTable list(QStringLiteral("cdsArquivo"));
    if (!services().loadPacket(connection, packet, list))
        return false;
    list.first();
    const QString accounts = list.isEmpty() ? QString() : list.fieldByName(QStringLiteral("CONTAS")).asString();
    // A list not filled in yet (or of separators only) binds nothing: a pattern of nothing
    // would take every commitment.
    filter = QString(accounts).remove(u';').trimmed().isEmpty()
        ? QStringLiteral(" (1 = 0)")
        : QStringLiteral(" (") + MontaFiltroLike(column, accounts) + u')';
    return true;
}

// Clears Rondonia's switches and PACS filter on every run, then fills them from PARAMSTN only
// under RO's layout "N". A 2019 run with PACS on and a previous exercise must also load that
// exercise's RO list; failing that is a refusal naming the list and the year.
std::optional<QString> TDM_RGF_ANEXO1::roSwitches()
{
    m_ctx.irrf.clear();
    m_ctx.pacs.clear();
    m_ctx.verbas.clear();
    m_ctx.pacsReDesp.clear();
    m_ctx.filtroPacs2018.clear();
    if (!(m_ctx.state == QLatin1String("RO") && m_ctx.layout == QLatin1String("N")))
        return std::nullopt;
    const SqlRows param = query(*m_ctx.connection, QStringLiteral("select * from PARAMSTN"));
    if (!param.isEmpty()) {
        m_ctx.irrf = param.text(0, QStringLiteral("IRRF")).trimmed();
        m_ctx.pacs = param.text(0, QStringLiteral("PACS")).trimmed();
        m_ctx.verbas = param.text(0, QStringLiteral("VERBAS")).trimmed();
        m_ctx.pacsReDesp = param.text(0, QStringLiteral("PACS_RE_DESP")).trimmed();
    }
    if (m_ctx.pacs == QLatin1String("S") && m_temAnoAnterior && m_ctx.year == 2019
        && !bindingList(*m_ctx.previousConnection, kRoList, QStringLiteral("(C.VINGRUPO||C.VINCODIGO)  "),
            m_ctx.filtroPacs2018))
        return QStringLiteral("A lista %1 dos vínculos do PACS/PSF não foi encontrada na base de %2.")
            .arg(kRoList)
            .arg(m_ctx.year - 1);
    return std::nullopt;
}

// PI's list for the current exercise is required; without it the run is refused.
std::optional<QString> TDM_RGF_ANEXO1::piBindings()
{
    m_ctx.filtroPiNovo.clear();
    m_ctx.filtroPiAntigo.clear();
    const QString column = QStringLiteral("(B.VINGRUPO||B.VINCODIGO)  ");
    if (!bindingList(*m_ctx.connection, kPiList, column, m_ctx.filtroPiNovo))
        return QStringLiteral("Por favor, informar os vinculos (Grupo e Código) do PAC/PSF para a geração do layout "
                              "do Piauí no ANEXO III - RREO e ANEXO I - RGF");
    // The previous exercise's list: under the RO name where the family keeps it, else under
    // the PI name; an exercise without its own list is read with this one.
    m_ctx.filtroPiAntigo = m_ctx.filtroPiNovo;
    // bindingList writes only on success, so the RO name wins, then the PI name, and if neither
    // loads the current list stays.
    if (m_temAnoAnterior && !bindingList(*m_ctx.previousConnection, kRoList, column, m_ctx.filtroPiAntigo))
        bindingList(*m_ctx.previousConnection, kPiList, column, m_ctx.filtroPiAntigo);
    return std::nullopt;
}

// The values stamped on each stored row. TIPO_RELATORIO is m_section, which buildRows sets before
// each group, and ENTIDADE is NULL outside a management unit.
AnnexStamps TDM_RGF_ANEXO1::rowStamps() const
{
    return { { QStringLiteral("TIPO_RELATORIO"), m_section }, { QStringLiteral("MES"), m_ctx.period },
        { QStringLiteral("ENTIDADE"), m_ctx.entidade.isEmpty() ? QVariant() : QVariant(m_ctx.entidade) },
        { QStringLiteral("TIPO_ENTIDADE"), m_ctx.tipoEntidade },
        { QStringLiteral("ANO"), QString::number(m_ctx.year) }, { QStringLiteral("LAYOUT_STN"), m_ctx.layout } };
}

// Inserts the catalogue's groups in order, holding m_section at each group's section while its
// rows are inserted. The month-header row receives the window's month-and-year values.
void TDM_RGF_ANEXO1::buildRows()
{
    const MonthWindow window(m_ctx.referenceMonth());
    for (const auto &[section, rows] : TDmMontaAnexoRgf1::catalogue(m_ctx)) {
        m_section = section;
        for (const AnnexRowEntry &entry : rows) {
            const int row = insertRow(entry);
            if (entry.filtro == QLatin1String("MES"))
                window.writeHeader(table(), row, m_ctx.year);
        }
    }
}

// Fills every SQL row of the expense section, adds the executed amounts, then runs the sum
// formulas, so the sums see final values. The RCL section is written last. A failed RCL lookup
// aborts silently because annex 3 has already informed the user.
void TDM_RGF_ANEXO1::computeRows()
{
    const MonthWindow window(m_ctx.referenceMonth());
    const QList<int> rows = table().rowsOfKind(QStringLiteral("SQL"), { Rgf1Table::expenseSection() });
    QList<int> codes;
    for (const int row : rows)
        codes << table().code(row);
    // The current exercise covers months up to the reference month. The previous exercise covers
    // mesesAnoAnterior onward, and only when the reference month is before December and that
    // exercise is available.
    const QHash<int, SqlRows> current
        = mergedResults(*m_ctx.connection, codes, true, QStringLiteral("<="), m_ctx.period);
    QHash<int, SqlRows> previous;
    if (window.referenceMonth() < 12 && m_temAnoAnterior)
        previous = mergedResults(*m_ctx.previousConnection, codes, m_forcarFiltroMesReferencia,
            QStringLiteral(">="), m_ctx.mesesAnoAnterior);
    for (const int row : rows)
        fillRow(row, window, current, previous);
    addExecutedAmounts(window);
    applyFormulas(TDmMontaAnexoRgf1::fazSoma(), TDmMontaAnexoRgf1::formulas(m_ctx));

    RgfRcl rcl(*m_ctx.connection, m_ctx.previousConnection, services());
    if (!buscaRcl(rcl))
        throw SilentAbort(); // annex 3 told the user why
}

QHash<int, SqlRows> TDM_RGF_ANEXO1::mergedResults(Connection &connection, const QList<int> &codes,
    bool filtroAnoAtual, const QString &filtroAno, const QString &mesReferencia)
{
    const std::optional<TDmMontaAnexoRgf1::MergedRows> merged
        = TDmMontaAnexoRgf1::mergedRows(m_ctx, codes, filtroAnoAtual, filtroAno, mesReferencia);
    // When no row qualifies for merging, the hash is empty and fillRow runs each row's own
    // statement.
    if (!merged)
        return {};
    // Each statement gets its binds from its own text.
    const auto run = [&](const QString &sql) { return query(connection, sql, bindsFor(sql)); };
    return TDmMontaAnexoRgf1::splitMerged(
        *merged, run(merged->sql), run(merged->commitments), run(merged->liquidations));
}

// Fills one value row: RNPROC from the first non-null "RE" line, the current months from the
// current statement, and the previous months from that exercise's statement, plus typed chamber
// months when imported. When the previous exercise is unavailable, rows typed for year - 1 supply
// those months instead. TOTAL is the sum of every month written.
void TDM_RGF_ANEXO1::fillRow(
    int row, const MonthWindow &window, const QHash<int, SqlRows> &merged, const QHash<int, SqlRows> &mergedPrevious)
{
    AnnexWorkTable &t = table();
    const int code = t.code(row);
    const int divisor = m_ctx.divisor;

    SqlRows current;
    if (const auto found = merged.constFind(code); found != merged.cend()) {
        current = *found;
    } else {
        const QString sql = TDmMontaAnexoRgf1::GetFiltro(m_ctx, code, true, QStringLiteral("<="), m_ctx.period);
        // A value row with no statement is an error, not a zero row.
        if (sql.isEmpty())
            throw AppError(QStringLiteral("A linha %1 do ANEXO I do RGF não tem consulta.").arg(code));
        current = query(*m_ctx.connection, sql, bindsFor(sql));
    }
    const int monthIndex = current.columnIndex(kMonth);
    const int valueIndex = current.columnIndex(kValue);
    for (qsizetype i = 0; i < current.size(); ++i) {
        if (current.value(i, monthIndex).toString().trimmed() == QLatin1String("RE")
            && !current.value(i, valueIndex).isNull()) {
            t.setValue(row, kRnproc, AnnexAmount::divided(current.value(i, valueIndex), divisor));
            break;
        }
    }
    double total = window.fillCurrent(t, row, current, kMonth, kValue, divisor, 1);

    if (window.referenceMonth() < 12) {
        if (m_temAnoAnterior) {
            SqlRows previous;
            if (const auto found = mergedPrevious.constFind(code); found != mergedPrevious.cend()) {
                previous = *found;
            } else {
                const QString previousSql = TDmMontaAnexoRgf1::GetFiltro(
                    m_ctx, code, m_forcarFiltroMesReferencia, QStringLiteral(">="), m_ctx.mesesAnoAnterior);
                previous = query(*m_ctx.previousConnection, previousSql, bindsFor(previousSql));
            }
            total += window.fillPrevious(t, row, previous, kMonth, kValue, divisor, 1);
            // Each month after the reference, counting down from 12, adds its typed value to the
            // column at its previous position. For example, reference month 4 adds months 12 down
            // to 5.
            if (m_importado) {
                // The chamber's months of the previous exercise, typed by the user, on top.
                const SqlRows typed = query(*m_ctx.connection,
                    QStringLiteral("select * from ANEXO_RGF_01 where codigo = :CODIGO AND ANO = :ANO AND "
                                   "TIPO_ENTIDADE = 'L' AND LAYOUT_STN = :LAYOUT"),
                    { { QStringLiteral("CODIGO"), code }, { QStringLiteral("ANO"), QString::number(m_ctx.year - 1) },
                        { QStringLiteral("LAYOUT"), m_ctx.layout } });
                if (!typed.isEmpty()) {
                    for (int month = 12; month > window.referenceMonth(); --month) {
                        const QString column = MonthWindow::column(window.previousPosition(month));
                        const double added = AnnexAmount::divided(typed.value(0, MonthWindow::column(month)), divisor);
                        t.setValue(row, column, AnnexAmount::sum({ t.value(row, column), added }));
                        total += added;
                    }
                }
            }
        } else {
            // The typed rows of year - 1 are ordered so that December's (MES '12') comes first.
            const SqlRows typed = query(*m_ctx.connection,
                QStringLiteral("select * from ANEXO_RGF_01 where codigo = :CODIGO AND ANO = :ANO") + entityScope()
                    + QStringLiteral(" AND LAYOUT_STN = :LAYOUT order by case when MES = '12' then 0 else 1 end"),
                { { QStringLiteral("CODIGO"), code }, { QStringLiteral("ANO"), QString::number(m_ctx.year - 1) },
                    { QStringLiteral("ESCOPO"), scopeValue() }, { QStringLiteral("LAYOUT"), typedLayout() } });
            total += window.fillPreviousFromStored(t, row, typed, divisor);
        }
    }
    // The sum of values already rounded, rounded again so no binary residue is stored.
    t.setValue(row, kTotal, Arredonda(total, 2));
}

void TDM_RGF_ANEXO1::addExecutedAmounts(const MonthWindow &window)
{
    // The chamber's personnel amounts executed outside the budget: the national layout's rows
    // 7, 8 and 15 from 2022; the SP court's (layout "N") rows 6 and 16 from 2021, with the
    // previous exercise's months too.
    const bool chamber = m_ctx.tipoEntidade == QLatin1String("L");
    const bool national = m_ctx.year >= 2022 && chamber && m_ctx.national();
    const bool saoPaulo = m_ctx.year >= 2021 && chamber && m_ctx.state == QLatin1String("SP")
        && m_ctx.layout == QLatin1String("N");
    if (!national && !saoPaulo)
        return;
    // The rows that receive executed amounts: 7, 8 and 15 under the national layout, 6 and 16 for
    // SP's court.
    const QList<int> rows = national ? QList<int> { 7, 8, 15 } : QList<int> { 6, 16 };
    AnnexWorkTable &t = table();
    // Adds months first..last of every executed row returned, divided by the divisor, to this
    // row's columns, placing each month by its current or previous position.
    const auto add = [&](int row, const SqlRows &executed, int first, int last, bool previous) {
        for (qsizetype i = 0; i < executed.size(); ++i) {
            for (int month = first; month <= last; ++month) {
                const QString column = MonthWindow::column(
                    previous ? window.previousPosition(month) : window.currentPosition(month));
                t.setValue(row, column,
                    AnnexAmount::sum({ t.value(row, column),
                        AnnexAmount::divided(executed.value(i, MonthWindow::column(month)), m_ctx.divisor) }));
            }
        }
    };
    for (const int row : t.rowsOfKind(QStringLiteral("SQL"), { Rgf1Table::expenseSection() })) {
        const int code = t.code(row);
        if (!rows.contains(code))
            continue;
        // The code list is the program's own ("7", "8", "7,8" or "6").
        const QString codes = TDmMontaAnexoRgf1::CADDESPESA(
            QString::number(code), m_ctx.layout, QString::number(m_ctx.year));
        const QString sql = QStringLiteral("select * from ANEXO_RGF_01_EXECUTADA where codigo in (") + codes
            + QStringLiteral(") ") + entityScope() + QStringLiteral(" AND LAYOUT_STN = :LAYOUT");
        const SqlBinds binds { { QStringLiteral("ESCOPO"), scopeValue() },
            { QStringLiteral("LAYOUT"), national ? QStringLiteral("S") : QStringLiteral("N") } };
        // The national layout adds only the current exercise's months up to the reference month.
        // Its executed rows are stored under "S", SP's under "N".
        add(row, query(*m_ctx.connection, sql, binds), 1, window.referenceMonth(), false);
        // The previous exercise's months are added to their columns as the exercise's are.
        if (saoPaulo && m_temAnoAnterior)
            add(row, query(*m_ctx.previousConnection, sql, binds), window.referenceMonth() + 1, 12, true);
        // TOTAL is rebuilt from the twelve month columns, so RNPROC stays out of it.
        QList<QVariant> columns;
        for (int position = 1; position <= 12; ++position)
            columns << t.value(row, MonthWindow::column(position));
        t.setValue(row, kTotal, AnnexAmount::sum(columns));
    }
}

// Sets m_rcl from annex 3 and then writes the limits. A chamber client reads its typed "12" row
// without ensuring annex 3. Any other client returns false when annex 3 cannot be ensured for the
// period.
bool TDM_RGF_ANEXO1::buscaRcl(RgfRcl &rcl)
{
    const QString layout = RgfRcl::annex3Layout(m_ctx.layout, m_ctx.state);
    const QString year = QString::number(m_ctx.year);
    QString month = m_ctx.period;
    if (m_clientEntityType == 2) {
        month = QStringLiteral("12"); // the chamber's typed row
    } else if (!rcl.ensure(month, layout)) {
        return false;
    }
    m_rcl = rcl.value(m_codigoLinha, m_campoValor, month, year, layout, m_ctx.divisor);
    // For RS, a positive row 51 switches to row 50 less row 53 (when 53 is positive): 900 in row
    // 50 and 30 in row 53 give 870.
    if (TDmMontaAnexoRgf1::layout(m_ctx) == Rgf1Layout::RS
        && rcl.value(51, m_campoValor, month, year, layout, m_ctx.divisor) > 0) {
        // The court's annex 3 gives the RCL of the limits in its row 50, less row 53.
        m_rcl = rcl.value(50, m_campoValor, month, year, layout, m_ctx.divisor);
        const double less = rcl.value(53, m_campoValor, month, year, layout, m_ctx.divisor);
        if (less > 0)
            m_rcl = AnnexAmount::sum({ m_rcl, -less });
    }
    if (const std::optional<Rgf1LimitRows> rows = TDmMontaAnexoRgf1::limitRows(m_ctx))
        calculaLimites(*rows, rcl);
    return true;
}

// Writes the RCL section: the RCL, the two amendment deductions, the adjusted RCL, the expense
// with its percentage, and the three limits; write skips codes absent from the section. Example:
// an RCL of 1,000,000 less 20,000 individual and 10,000 bench amendments gives 970,000. At 54% the
// maximum is 523,800, the prudential limit (95% of it) 497,610, and the alert (90%) 471,420.
void TDM_RGF_ANEXO1::calculaLimites(const Rgf1LimitRows &rows, RgfRcl &rcl)
{
    AnnexWorkTable &t = table();
    const QString rclSection = Rgf1Table::rclSection();
    const auto write = [&](int code, double valor, const QVariant &perc) {
        const int row = t.find(code, rclSection);
        if (row < 0)
            return;
        t.setValue(row, kValor, valor);
        t.setValue(row, kPerc, perc);
    };

    write(rows.rcl, m_rcl, QVariant());
    // Cleared so that both deductions below share one fresh receipts query per exercise.
    m_amendmentReceipts.clear();
    // The base is built from amounts read back from the table, so the adjusted RCL uses the values
    // just written.
    QList<QVariant> adjusted { t.valueOf(rows.rcl, kValor, rclSection) };
    if (rows.individual) {
        write(*rows.individual, deducaoEmendas(false, rcl), QVariant());
        adjusted << -t.valueOf(*rows.individual, kValor, rclSection);
    }
    if (rows.bench) {
        write(*rows.bench, deducaoEmendas(true, rcl), QVariant());
        adjusted << -t.valueOf(*rows.bench, kValor, rclSection);
    }
    const double base = AnnexAmount::sum(adjusted);
    if (rows.adjusted)
        write(*rows.adjusted, base, QVariant());

    const QString expense = Rgf1Table::expenseSection();
    // RS: the net expense and the control accounts, less the withheld income tax and the
    // net expense's payables.
    const double dtp = TDmMontaAnexoRgf1::layout(m_ctx) == Rgf1Layout::RS
        ? AnnexAmount::sum({ t.valueOf(35, kTotal, expense), t.valueOf(52, kTotal, expense),
            -t.valueOf(41, kTotal, expense), -t.valueOf(35, kRnproc, expense) })
        : AnnexAmount::sum({ t.valueOf(rows.expenseRow, kTotal, expense), t.valueOf(rows.expenseRow, kRnproc, expense) });
    // The percentage is written only for a nonzero base, which keeps the division defined; the
    // limits are written in any case.
    if (base != 0)
        write(rows.expensePercent, dtp, AnnexAmount::percentage(dtp, base));
    const double maximum = AnnexAmount::percentOf(base, m_lmtMax);
    write(rows.maximum, maximum, m_lmtMax);
    write(rows.prudential, AnnexAmount::percentOf(maximum, 95), m_lmtPru);
    write(rows.alert, AnnexAmount::percentOf(maximum, 90), m_lmtAlert);
}

// Computes the amendment deduction over the twelve-month window: months 1 to the reference month
// of the exercise, plus the previous exercise's later months. Amounts come from receipts or, for a
// chamber, typed transfers, and are divided by the divisor once at the end.
double TDM_RGF_ANEXO1::deducaoEmendas(bool bench, RgfRcl &rcl)
{
    const int year = m_ctx.year;
    const int month = m_ctx.referenceMonth();
    const QString layout = typedLayout();
    const QString section = bench ? QStringLiteral("TRANSF_BANCADA") : QStringLiteral("TRANSF");
    // Both amendment rows read an exercise's receipts in one pass, each its condition's sum.
    const auto receipts = [&](Connection &connection, bool current, const QString &monthTest, int receiptYear) {
        // Cached per exercise under `current`. The first call queries both sums, VALOR for
        // individual and VALOR_BANCADA for bench amendments, and later calls pick a column.
        auto found = m_amendmentReceipts.constFind(current);
        if (found == m_amendmentReceipts.cend()) {
            const QString individual = amendmentReceipts(false, year, current);
            const QString benchCondition = amendmentReceipts(true, year, current);
            found = m_amendmentReceipts.insert(current,
                query(connection,
                    QStringLiteral("SELECT CAST(COALESCE(SUM(CASE WHEN (") + individual
                        + QStringLiteral(") THEN RECEIT.VAREC END),0) AS NUMERIC(18,2)) AS VALOR, "
                                         "CAST(COALESCE(SUM(CASE WHEN (")
                        + benchCondition
                        + QStringLiteral(") THEN RECEIT.VAREC END),0) AS NUMERIC(18,2)) AS VALOR_BANCADA FROM RECEIT "
                                         "INNER JOIN RECDIS R ON R.FICHA = RECEIT.FICHA LEFT JOIN TABEMPRESA E ON "
                                         "E.EMPRESA = R.EMPRESA LEFT JOIN RECDIS T ON T.FICHA = RECEIT.FICHADEDUZ "
                                         "WHERE ((")
                        + individual + QStringLiteral(") OR (") + benchCondition
                        + QStringLiteral(")) AND (EXTRACT(MONTH FROM RECEIT.DTLAN) ") + monthTest
                        + QStringLiteral(") AND (EXTRACT(YEAR FROM RECEIT.DTLAN) = %1) ").arg(receiptYear)));
        }
        // An empty result gives a default DecimalDigits.
        return found->isEmpty() ? DecimalDigits() : AnnexAmount::exact(found->value(0, bench ? 1 : 0));
    };

    const bool chamber = m_clientEntityType == 2;
    DecimalDigits amount = chamber
        ? rcl.typedTransfers(section, months(1, month), QString::number(year), layout)
        : receipts(*m_ctx.connection, true, QStringLiteral("<= %1").arg(month), year);

    // December's window lies in the exercise: nothing from the previous one.
    if (month < 12) {
        // Without the previous exercise, its months come from the typed amendment row of year - 1:
        // reference month 4 sums MES5 + … + MES12, with each NULL taken as 0.
        if (!m_temAnoAnterior) {
            const QList<int> previousMonths = months(month + 1, 12);
            QStringList columns;
            for (const int m : previousMonths)
                columns << QStringLiteral("COALESCE(%1,0)").arg(MonthWindow::column(m));
            const SqlRows typed = query(*m_ctx.connection,
                QStringLiteral("SELECT CAST(COALESCE(SUM(") + columns.join(u'+')
                    + QStringLiteral("),0) AS NUMERIC(18,2)) AS VALOR FROM ANEXO_RGF_01 WHERE CODIGO = :CODIGO AND "
                                     "ANO = :ANO AND LAYOUT_STN = :LAYOUT")
                    + entityScope(),
                { { QStringLiteral("CODIGO"), bench ? m_filtroTransferenciaBancada : m_filtroTransferencia },
                    { QStringLiteral("ANO"), QString::number(year - 1) }, { QStringLiteral("LAYOUT"), layout },
                    { QStringLiteral("ESCOPO"), scopeValue() } });
            if (!typed.isEmpty())
                amount = amount + AnnexAmount::exact(typed.value(0, 0));
        } else if (chamber) {
            amount = amount + rcl.typedTransfers(section, months(month + 1, 12), QString::number(year - 1), layout);
        } else {
            amount = amount
                + receipts(*m_ctx.previousConnection, false, QStringLiteral(">= %1").arg(month + 1), year - 1);
        }
    }
    return AnnexAmount::divided(amount, m_ctx.divisor);
}

// Returns the SQL condition that selects amendment receipts, individual or bench, by year and by
// whether it reads the current exercise.
QString TDM_RGF_ANEXO1::amendmentReceipts(bool bench, int year, bool current) const
{
    // The SP and GO courts' own layouts find the amendments by binding or source code.
    const QString layout = typedLayout();
    const bool sp = layout == QLatin1String("N") && m_ctx.state == QLatin1String("SP");
    const bool go = layout == QLatin1String("N") && m_ctx.state == QLatin1String("GO");
    if (bench) {
        // For bench amendments, only the current 2022 exercise uses SP's binding 900 or GO's
        // source 82; every other case uses complement 3120.
        if (year != 2022 || !current)
            return amendmentCondition(QStringLiteral("3120"));
        if (sp)
            return QStringLiteral("(R.CODRE LIKE '1%') AND (R.VINGRUPO LIKE '900%') ");
        if (go)
            return QStringLiteral("((R.CODRE LIKE '171%' AND R.FONCODIGO = '82') OR (T.CODRE LIKE '171%' AND "
                                  "T.FONCODIGO = '82')) ");
        return amendmentCondition(QStringLiteral("3120"));
    }
    const QString byBinding = QStringLiteral(" R.EXTRA = 'N' AND (R.CODRE LIKE '1%') AND (R.VINGRUPO LIKE '800%') ");
    // GO's 2022 condition reads both exercises, as the court's annex 3 row 28 does, so the
    // deduction is the amount that row reports for the same months.
    if (go && year == 2022) {
        const Anexo3Conditions::Condition amendments = Anexo3Conditions::goIndividualAmendments2022();
        return QStringLiteral("((") + Anexo3Conditions::predicate(amendments, QStringLiteral("R"))
            + QStringLiteral(") OR (") + Anexo3Conditions::predicate(amendments, QStringLiteral("T"))
            + QStringLiteral(")) ");
    }
    // The previous exercise's receipts are read as its own year's run read them; 2018 has no
    // run, and in 2019 both exercises book the individual amendments on 1718.08.
    const int classification = current || year == 2021 || year == 2019 ? year : year - 1;
    // Examples: a 2022 run reading 2021 receipts classifies them as 2021; a 2020 run reading 2019
    // receipts gets the 1718.08 condition; a 2021 run reading 2020 receipts keeps 2021's
    // condition.
    switch (classification) {
    case 2019:
        return k2019Individual;
    case 2021:
    case 2022:
        return sp ? byBinding : amendmentCondition(QStringLiteral("3110"));
    default:
        return amendmentCondition(QStringLiteral("3110"));
    }
}

// The stored-row filter matching rowStamps: same period, year and layout, plus the entity for a
// management unit or the entity kind otherwise.
AnnexStoreScope TDM_RGF_ANEXO1::storeScope() const
{
    AnnexStoreScope scope;
    scope.equal(QStringLiteral("MES"), m_ctx.period)
        .equal(QStringLiteral("ANO"), QString::number(m_ctx.year))
        .equal(QStringLiteral("LAYOUT_STN"), m_ctx.layout);
    if (m_ctx.managementUnit())
        scope.equal(QStringLiteral("ENTIDADE"), m_ctx.entidade);
    else
        scope.equal(QStringLiteral("TIPO_ENTIDADE"), m_ctx.tipoEntidade);
    return scope;
}

} // namespace vqt
