/*
 * Computes and prints the RREO annex XII health statement. The constructor checks the bimester,
 * layout and dates, opens the statement, divides the opening balances by the divisor and builds
 * the formula evaluators. computeRows takes the 2019-family path or the from-2020 path. Each path
 * fills sections with the queries TDmMontaAnexo12 gives and applies the formula groups in a fixed
 * order, so later rows can read totals already written. m_totalEmp and m_totalLiq hold the health
 * expense totals that the share steps divide by, and m_amounts exists only while computeRows runs.
 * The editing aids recompute the user-typed execution rows of unpaid commitments and rows 63 to 69
 * outside a run.
 */
#include "annexes/rreo/anexo12/tdm_rreo_anexo12.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_sql.h"
#include "annexes/engine/unpaid_without_cash.h"
#include "annexes/rreo/anexo12/anexo12_report.h"
#include "annexes/rreo/anexo12/anexo12_table.h"
#include "annexes/rreo/anexo12/tdm_monta_anexo12.h"
#include "core/app_error.h"
#include "core/report_printing.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_rows.h"
#include "platform/report/memory_data_source.h"
#include "platform/report/report_value_format.h"

#include <algorithm>

namespace vqt {

namespace {

using T = Anexo12Table;

// Work-table column names. The expense queries return columns under these same names, so
// expenseColumns maps each one to itself.
const QString kDotInicial = QStringLiteral("DOT_INICIAL");
const QString kDotAtual = QStringLiteral("DOT_ATUAL");
const QString kAcumulada = QStringLiteral("ACUMULADA");
const QString kPerc1 = QStringLiteral("PERC1");
const QString kPerc2 = QStringLiteral("PERC2");
const QString kPerc3 = QStringLiteral("PERC3");
const QString kDemp = QStringLiteral("DEMP_ACUMULADA");
const QString kDliq = QStringLiteral("DLIQ_ACUMULADA");
const QString kDpag = QStringLiteral("DPAG_ACUMULADA");
const QString kRpNaoProcessado = QStringLiteral("RP_NAO_PROCESSADO");
const QString kValor = QStringLiteral("VALOR");
const QString kInscritos = QStringLiteral("INSCRITOS");
const QString kCancelados = QStringLiteral("CANCELADOS");
const QString kPagos = QStringLiteral("PAGOS");
const QString kApagar = QStringLiteral("APAGAR");
const QString kParcela = QStringLiteral("PARCELA");

// Gives the first row's value of the column, or a null QVariant when the query returned no rows,
// so the share helpers see a null rather than reading past an empty result.
QVariant cell(const SqlRows &result, const QString &column)
{
    return result.isEmpty() ? QVariant() : result.value(0, column);
}

} // namespace

// The checks run before m_statement.open, and the year test below reads m_statement.client.year,
// so it must come after open. Before 2020 connAnt is never stored, and every later read of the
// previous exercise sees m_previous instead.
TDM_RREO_ANEXO12::TDM_RREO_ANEXO12(Connection &conn, const QString &layoutStn, const QString &dataIni,
    const QString &dataFim, const QString &bimestre, bool apaga, const QString &bimestreRefer, int divisor,
    bool notaExp, bool errata, bool layout1506, Connection *connAnt, double controlePercAnoAnt,
    double controlePercAnosAnt, double controleRestosAnoAnt, double controleRestosAnosAnt,
    double controleTotalRestosAnoAnt, AnnexServices services)
    : SectionedAnnexCalculation(T::definition(), std::move(services))
    , m_statement(bimestreRefer, notaExp, errata)
{
    const QString annex = QStringLiteral("ANEXO XII");
    const QString b = AnnexRunContext::checkedBimester(bimestre, annex);
    m_ctx.layout = AnnexRunContext::checkedLayout(layoutStn, annex);
    AnnexRunContext::checkedDate(dataIni, annex, "data inicial"); // read by no step, checked all the same
    m_ctx.dataFim = AnnexRunContext::checkedDate(dataFim, annex, "data final");
    m_statement.open(conn, bindContext(m_ctx, conn, b, divisor, apaga), this->services().prompter);
    m_ctx.layout1506 = layout1506;
    // The previous exercise is read from 2020 on only.
    if (m_statement.client.year >= 2020)
        m_previous = connAnt;
    // The context gets the same connection pointer the year test chose, so the steps reading m_ctx
    // and previousStored agree on whether a previous exercise exists.
    m_ctx.previousConnection = m_previous;
    // Opening balances in the run's unit, as every amount it reads.
    m_ctx.controlePercentualAnoAnterior = AnnexAmount::divided(controlePercAnoAnt, divisor);
    m_ctx.controlePercentualAnosAnteriores = AnnexAmount::divided(controlePercAnosAnt, divisor);
    m_ctx.controleRestosAnoAnterior = AnnexAmount::divided(controleRestosAnoAnt, divisor);
    m_ctx.controleRestosAnosAnteriores = AnnexAmount::divided(controleRestosAnosAnt, divisor);
    m_ctx.controleTotalRestosAnoAnterior = AnnexAmount::divided(controleTotalRestosAnoAnt, divisor);

    // FAZ_SOMA: revenue; the realised share of the updated forecast.
    m_fazSoma = FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA"), { kDotInicial, kDotAtual, kAcumulada });
    m_fazSoma.afterWrite = [](AnnexWorkTable &t, int row) {
        if (t.number(row, kDotAtual) > 0)
            t.setValue(row, kPerc1, AnnexAmount::percentage(t.value(row, kAcumulada), t.value(row, kDotAtual)));
    };
    // FAZ_SOMA_DESPESA: expense; shares of the updated appropriation, or, for the totals of
    // the expense left out of the 2019 family's minimum, shares of the health expense.
    m_fazSomaDespesa = FormulaOperation::signedSum(
        QStringLiteral("FAZ_SOMA_DESPESA"), { kDotInicial, kDotAtual, kDemp, kDliq, kRpNaoProcessado, kDpag });
    // The lambda reads m_totalEmp and m_totalLiq when a formula row is written, not when it is
    // built. In the 2019 family those totals must therefore be set before group 4 runs. Codes 40,
    // 48 and 49 return early and never get the updated-appropriation shares.
    m_fazSomaDespesa.afterWrite = [this](AnnexWorkTable &t, int row) {
        const int code = t.code(row);
        if (m_ctx.family2019() && (code == 40 || code == 48 || code == 49)) {
            if (m_totalEmp > 0)
                t.setValue(row, kPerc1, AnnexAmount::percentage(t.value(row, kDemp), m_totalEmp));
            if (m_totalLiq > 0)
                t.setValue(row, kPerc2, AnnexAmount::percentage(t.value(row, kDliq), m_totalLiq));
            return;
        }
        if (t.number(row, kDotAtual) > 0) {
            t.setValue(row, kPerc1, AnnexAmount::percentage(t.value(row, kDemp), t.value(row, kDotAtual)));
            t.setValue(row, kPerc2, AnnexAmount::percentage(t.value(row, kDliq), t.value(row, kDotAtual)));
            t.setValue(row, kPerc3, AnnexAmount::percentage(t.value(row, kDpag), t.value(row, kDotAtual)));
        }
    };
    // Neither of these evaluators has an afterWrite. m_fazSomaRpInscritos is not one of
    // applyGroup's cases and is used only by restosByYear through AnnexFormula::totals.
    m_fazSomaControles = FormulaOperation::signedSum(
        QStringLiteral("FAZ_SOMA_CONTROLES"), { kDotInicial, kDemp, kDliq, kDpag, kValor });
    m_fazSomaRpInscritos = FormulaOperation::signedSum(
        QStringLiteral("FAZ_SOMA_RP_INSCRITOS"), { kInscritos, kCancelados, kPagos, kApagar, kParcela });
}

TDM_RREO_ANEXO12::~TDM_RREO_ANEXO12() = default;

// The whole run is the base class's calculate over m_ctx. The flags are passed through as given.
bool TDM_RREO_ANEXO12::CALCULA_ANEXO12(bool comImpressao, bool naoSalva)
{
    return calculate(m_ctx, comImpressao, naoSalva);
}

QString TDM_RREO_ANEXO12::RETORNA_SAUDE(int linha, const QString &dataFim) const
{
    return TDmMontaAnexo12::retornaSaudeFiltro(m_ctx.year, linha, dataFim);
}

// Returns an empty string when the year, layout and state have a variant. Otherwise it returns the
// text naming the annex and context.
QString TDM_RREO_ANEXO12::missingVariant() const
{
    return TDmMontaAnexo12::temVariante(m_ctx) ? QString() : noVariantText(QStringLiteral("ANEXO XII do RREO"), m_ctx);
}

// Called at the start of a run and again by calculaTotalRestosNegativos. Both need
// m_temAnoAnterior set before CALCULA_CONTROLE_RESTOS reads it.
std::optional<QString> TDM_RREO_ANEXO12::prepare()
{
    // PREPARA_CALCULO: the applied column and the unprocessed commitments of the year end.
    m_ctx.AppliedExpense::prepare(m_ctx);
    // The previous statement is consulted only from 2020, outside period 6, with a previous
    // connection, and when the service answers for it. Any one of these failing leaves the opening
    // balance in use.
    m_temAnoAnterior = m_ctx.year >= 2020 && m_ctx.period != QLatin1String("6") && m_previous
        && services().previousExerciseAnswers(m_previous);
    // The totals are cleared so a second run does not divide by the first run's health totals
    // before compute2019 sets them again.
    m_totalEmp = 0;
    m_totalLiq = 0;
    return std::nullopt;
}

QList<AnnexSection> TDM_RREO_ANEXO12::sections() const
{
    return TDmMontaAnexo12::SetLinhasRelatorio(m_ctx, 1);
}

// The base scope is widened only from 2020 on. Before that, the execution rows are deleted with
// the rest.
AnnexStoreScope TDM_RREO_ANEXO12::storeScope() const
{
    AnnexStoreScope scope = SectionedAnnexCalculation::storeScope();
    // The execution of unpaid commitments is typed by the user: a run never deletes it.
    if (m_ctx.year >= 2020)
        scope.keep(QStringLiteral("TIPO_RELATORIO"), { T::kExecucaoRestos });
    return scope;
}

// The amounts object is built before either path and reset on both the normal and the exceptional
// exit. A fill call made outside computeRows therefore always takes the per-row query path.
void TDM_RREO_ANEXO12::computeRows()
{
    // The revenue rows read the run's changes and collections once, grouped by item, and
    // merge them in memory: the run's own, a later run reads the entries anew.
    m_amounts.emplace(*m_ctx.connection, [this](const QString &sql) { return query(*m_ctx.connection, sql); });
    try {
        if (m_ctx.family2019())
            compute2019();
        else
            computeFrom2020();
    } catch (...) {
        m_amounts.reset();
        throw;
    }
    m_amounts.reset();
}

// The group number selects a catalogue formula group, and its evaluator picks which
// FormulaOperation runs the formulas. An evaluator outside these three cases applies nothing.
void TDM_RREO_ANEXO12::applyGroup(int group)
{
    const Anexo12Catalogue::FormulaGroup g = TDmMontaAnexo12::SetSomaLinhas(m_ctx, group);
    switch (g.evaluator) {
    case Anexo12Catalogue::Evaluator::Soma: applyFormulas(m_fazSoma, g.formulas); break;
    case Anexo12Catalogue::Evaluator::SomaDespesa: applyFormulas(m_fazSomaDespesa, g.formulas); break;
    case Anexo12Catalogue::Evaluator::SomaControles: applyFormulas(m_fazSomaControles, g.formulas); break;
    }
}

// A code absent from the table is skipped silently, but a present row whose query text is blank
// throws AppError. The callback receives the raw query result.
void TDM_RREO_ANEXO12::fillRow(int code, int type, const ColumnMap &columns,
    const std::function<void(int row, const SqlRows &result)> &after)
{
    const int row = table().find(code);
    if (row < 0)
        return;
    const QString sql = TDmMontaAnexo12::GetFiltro(m_ctx, code, type);
    if (sql.trimmed().isEmpty())
        throw AppError(QStringLiteral("A linha %1 do ANEXO_RREO_12 não tem consulta para o exercício.").arg(code));
    const SqlRows result = query(*m_ctx.connection, sql);
    writeColumns(row, code, result, columns);
    if (after)
        after(row, result);
}

// Revenue rows (type 1) inside computeRows take their figures from the merged totals of their
// statements. A code with no statement yields no result. Every other type, and revenue outside a
// run, runs one GetFiltro query per row.
void TDM_RREO_ANEXO12::fill(const QString &section, int type, const ColumnMap &columns,
    const std::function<void(int row, const SqlRows &result)> &after)
{
    if (type == 1 && m_amounts) {
        fillSectionRows(
            { section },
            [this](int code) -> std::optional<SqlRows> {
                const std::optional<RevenueStatement> s = TDmMontaAnexo12::revenueStatement(m_ctx, code);
                return s ? std::optional<SqlRows>(m_amounts->totals(*s)) : std::nullopt;
            },
            columns, after);
        return;
    }
    fillSection({ section }, *m_ctx.connection,
        [this, type](int code) { return TDmMontaAnexo12::GetFiltro(m_ctx, code, type); }, columns, after);
}

// Maps the revenue query's own column names onto the work columns. realisedShare reads the same
// VlAtualizado and VlAcumulado names.
AnnexCalculation::ColumnMap TDM_RREO_ANEXO12::revenueColumns()
{
    return { { QStringLiteral("VlPrevisto"), kDotInicial }, { QStringLiteral("VlAtualizado"), kDotAtual },
        { QStringLiteral("VlAcumulado"), kAcumulada } };
}

// Example: a 2019-family bimester other than the year end maps only the four appropriation and
// commitment columns. From 2020 at the year end DPAG and NPROCESSADA are added as well, the latter
// landing in RP_NAO_PROCESSADO.
AnnexCalculation::ColumnMap TDM_RREO_ANEXO12::expenseColumns(bool withPaid) const
{
    ColumnMap columns { { kDotInicial, kDotInicial }, { kDotAtual, kDotAtual }, { kDemp, kDemp }, { kDliq, kDliq } };
    if (withPaid)
        columns << std::pair { kDpag, kDpag };
    if (m_ctx.yearEnd())
        columns << std::pair { QStringLiteral("NPROCESSADA"), kRpNaoProcessado };
    return columns;
}

void TDM_RREO_ANEXO12::realisedShare(int row, const SqlRows &result)
{
    // Of the query's own values, when the updated forecast is above zero.
    const QVariant updated = cell(result, QStringLiteral("VlAtualizado"));
    // Reads the query's values rather than the table's, so the share comes from the row's own
    // query and not from anything written there later.
    if (AnnexAmount::positive(updated))
        table().setValue(row, kPerc1, AnnexAmount::percentage(cell(result, QStringLiteral("VlAcumulado")), updated));
}

// No share is written when the updated appropriation is null, zero or negative. PERC3 exists only
// on the from-2020 path, where paid amounts are read.
void TDM_RREO_ANEXO12::spentShares(int row, const SqlRows &result, bool withPaid)
{
    const QVariant updated = cell(result, kDotAtual);
    if (!AnnexAmount::positive(updated))
        return;
    table().setValue(row, kPerc1, AnnexAmount::percentage(cell(result, kDemp), updated));
    table().setValue(row, kPerc2, AnnexAmount::percentage(cell(result, kDliq), updated));
    if (withPaid)
        table().setValue(row, kPerc3, AnnexAmount::percentage(cell(result, kDpag), updated));
}

// A zero total leaves that share unwritten rather than dividing by zero. Both totals are set by
// compute2019 or subfunctions2019.
void TDM_RREO_ANEXO12::shareOfTotals(int row)
{
    AnnexWorkTable &t = table();
    if (m_totalEmp > 0)
        t.setValue(row, kPerc1, AnnexAmount::percentage(t.value(row, kDemp), m_totalEmp));
    if (m_totalLiq > 0)
        t.setValue(row, kPerc2, AnnexAmount::percentage(t.value(row, kDliq), m_totalLiq));
}

// Rebuilds the table without the target row, copying every other row column by column into an
// empty table of the same definition, then replaces the old one. Row indices after the target
// shift down by one, so callers look rows up by code afterwards.
void TDM_RREO_ANEXO12::removeRow(int code)
{
    AnnexWorkTable &t = table();
    const int target = t.find(code);
    if (target < 0)
        return;
    AnnexWorkTable kept(t.definition());
    const QList<AnnexColumn> &columns = t.definition().columns;
    for (int row = 0; row < t.rowCount(); ++row) {
        if (row == target)
            continue;
        const int copy = kept.insertRow(AnnexRowEntry(), {});
        for (int c = 0; c < columns.size(); ++c)
            kept.setValue(copy, columns.at(c).name, t.rows().at(row).at(t.columnIndex(columns.at(c).name)));
    }
    t = kept;
}

// ---- From 2020 ------------------------------------------------------------------------

void TDM_RREO_ANEXO12::computeFrom2020()
{
    // The order matters. Each group sums the section just filled, and the minimum, control and
    // restos steps read rows those groups have written.
    const ColumnMap revenue = revenueColumns();
    const ColumnMap expense = expenseColumns(true);
    const ColumnMap result { { kDemp, kDemp }, { kDliq, kDliq }, { kDpag, kDpag } };
    const auto realised = [this](int row, const SqlRows &r) { realisedShare(row, r); };
    const auto spent = [this](int row, const SqlRows &r) { spentShares(row, r, true); };

    fill(T::kReceitaImpostos, 1, revenue, realised);
    applyGroup(1);
    fill(T::kDespesasAcoes, 2, expense, spent);
    applyGroup(2);
    fill(T::kApuracao, 2, result, {});
    if (m_ctx.national() || m_ctx.rondonia())
        CALCULA_MINIMO(m_ctx.rondonia());
    CALCULA_CONTROLE_PERCENTUAL();
    // Example: DOT_INICIAL 100 with 30 in the applied column (m_ctx.valorAPegar) gives VALOR 70.
    fill(T::kControlePercentual, 3, result, [this](int row, const SqlRows &) {
        AnnexWorkTable &t = table();
        t.setValue(row, kValor, AnnexAmount::sum({ t.value(row, kDotInicial), -t.number(row, m_ctx.valorAPegar) }));
    });
    applyGroup(4);
    CALCULA_TOTAL_RESTOS();
    CALCULA_CONTROLE_RESTOS();
    applyGroup(6);
    fill(T::kReceitaFinanciamento, 1, revenue, realised);
    applyGroup(7);
    fill(T::kDespesasNaoComputadas, 2, expense, spent);
    applyGroup(8);
    // Row 107 is filled on its own, outside any section, and group 9 then uses it.
    fillRow(107, 2, expense, spent);
    applyGroup(9);
}

// The date is always 31 December of the final date's year, whatever the period. A query with no
// rows gives a null cell.
double TDM_RREO_ANEXO12::unpaidWithoutCash2020(const QString &commitmentSources, const QString &accountSources)
{
    // What the health sources left to pay at 31 December beyond their cash: the year's
    // unprocessed commitments beyond the balance less the processed ones.
    UnpaidWithoutCash u;
    u.date = QDate(m_ctx.dataFim.year(), 12, 31);
    u.commitmentYear = m_ctx.dataFim.year();
    u.commitmentCondition = commitmentSources;
    u.accountCondition = accountSources;
    const SqlRows r = query(*m_ctx.connection, u.sql());
    return AnnexAmount::divided(cell(r, QStringLiteral("SEM_DISPONIBILIDADE")), m_ctx.divisor);
}

void TDM_RREO_ANEXO12::CALCULA_MINIMO(bool rondonia)
{
    AnnexWorkTable &t = table();
    const QString &applied = m_ctx.valorAPegar;
    // 1. Row 45 at the year end: the unprocessed commitments inscribed without cash.
    if (m_ctx.period == QLatin1String("6") && t.find(45) >= 0) {
        // In RO's layout the LIKE wildcard accepts any first digit of the source. Elsewhere the
        // first digit must be 1.
        const QString any = rondonia ? QStringLiteral("_") : QStringLiteral("1");
        // In the commitment condition a null TIPO_MSC counts as 'SD', while in the account
        // condition it does not, so the two conditions can select different rows.
        const QString commitments
            = QStringLiteral("((D.FONTE_STN LIKE '%1.211%') OR ((D.FONTE_STN LIKE '%1.001%') AND (COALESCE(D.TIPO_MSC, "
                             "'SD') = 'SD')))")
                  .arg(any);
        const QString accounts
            = QStringLiteral("((D.FONTE_STN LIKE '%1.211%') OR ((D.FONTE_STN LIKE '%1.001%') AND (COALESCE(D.TIPO_MSC, "
                             "'N') = 'SD')))")
                  .arg(any);
        t.setValueOf(45, kDemp, unpaidWithoutCash2020(commitments, accounts));
    }
    // 2. Rows 44 and 48, the value applied.
    applyGroup(3);
    // 3. The minimums: 15 % of the base, and the municipal law's percentage.
    const QVariant base = t.valueOf(21, kAcumulada);
    const SqlRows param = query(*m_ctx.connection, QStringLiteral("SELECT INDICE FROM PARAMORC"));
    // No row, a null or 0 is a law without its own percentage.
    const double indice = param.isEmpty() ? 0 : param.value(0, 0).toDouble();
    const bool informed = indice > 0;
    const auto lawLabel = [](double p) {
        return QStringLiteral("Despesa Mínima a ser Aplicada em ASPS (XVII) = (III) x %1% (Lei Orgânica Municipal)")
            .arg(QLocale::c().toString(p, 'g', 15));
    };
    const auto law = [&](double p) {
        t.setValueOf(50, kDliq, AnnexAmount::percentOf(base, p));
        t.setValueOf(50, QStringLiteral("DESCRICAO"), lawLabel(p));
    };
    bool without49 = false;
    // The cases: RO always keeps row 49 at 15 % and fills row 50 with the larger of the informed
    // index and 15, dropping row 50 when that is 15. MS and ZQ keep both rows, with the law at the
    // rounded index (17.6 gives 18, and 12 stays 12) or 15 when none is informed. Elsewhere, no
    // index or exactly 15 keeps only row 49. Any other index keeps only row 50, at the index or 15
    // when it is lower, so 12 becomes 15.
    if (rondonia) {
        t.setValueOf(49, kDliq, AnnexAmount::percentOf(base, 15));
        const double p = informed && indice > 15 ? indice : 15;
        law(p);
        if (p == 15)
            removeRow(50);
    } else if (m_ctx.state == QLatin1String("MS") || m_ctx.state == QLatin1String("ZQ")) {
        t.setValueOf(49, kDliq, AnnexAmount::percentOf(base, 15));
        law(informed ? double(qRound(indice)) : 15.0);
    } else if (!informed || indice == 15) {
        t.setValueOf(49, kDliq, AnnexAmount::percentOf(base, 15));
        removeRow(50);
    } else {
        law(indice > 15 ? indice : 15.0);
        removeRow(49);
        without49 = true;
    }
    // 6. The difference between applied and minimum. Without row 49 the minimum is the
    // law's (row 50): compared with nothing, a shortfall would never show.
    const int minimum = without49 ? 50 : 49;
    // Example: 120 applied in row 48 against a minimum of 150 gives -30 in row 51, and the next
    // step copies that -30 into row 52.
    t.setValueOf(51, kDliq, AnnexAmount::sum({ t.valueOf(48, applied), -t.valueOf(minimum, kDliq) }));
    // 7. The limit not met.
    if (t.valueOf(51, kDliq) < 0)
        t.setValueOf(52, kDemp, t.valueOf(51, kDliq));
    // 8. The share of the base applied, in the applied column.
    const QVariant total = t.valueOf(21, kAcumulada);
    // A zero base writes 0 rather than dividing.
    t.setValueOf(53, applied, total.toDouble() == 0 ? 0.0 : AnnexAmount::percentage(t.valueOf(48, applied), total));
}

// Row 54 takes the unmet limit row 52 holds after CALCULA_MINIMO. Rows 55 and 56 take the opening
// balances the constructor has already divided.
void TDM_RREO_ANEXO12::CALCULA_CONTROLE_PERCENTUAL()
{
    AnnexWorkTable &t = table();
    t.setValueOf(54, kValor, t.valueOf(52, kDemp));
    t.setValueOf(55, kDotInicial, m_ctx.controlePercentualAnoAnterior);
    t.setValueOf(56, kDotInicial, m_ctx.controlePercentualAnosAnteriores);
}

// Opens the previous connection when it is closed and leaves it open. Any std::exception,
// including a failed open, gives no value, so the caller supplies its own fallback.
std::optional<double> TDM_RREO_ANEXO12::previousStored(int code) const
{
    if (!m_previous)
        return std::nullopt;
    try {
        if (!m_previous->isOpen())
            m_previous->open();
        const SqlRows r = query(*m_previous,
            QStringLiteral("select VALOR from anexo_rreo_12 where CODIGO = ? AND LAYOUT_STN = ? AND BIMESTRE = ?"),
            { code, m_ctx.layout, m_ctx.period });
        return AnnexAmount::rounded(cell(r, kValor));
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

void TDM_RREO_ANEXO12::CALCULA_TOTAL_RESTOS()
{
    AnnexWorkTable &t = table();
    // 1. Row 63: the negative balances (column v) of the stored execution rows, which the
    // delete-first run keeps. Work rows that hold them (loaded and edited) have already
    // given row 63 their own, newer balances.
    if (m_ctx.deleteFirst && execucaoRestosRows().isEmpty()) {
        const SqlRows r = query(*m_ctx.connection,
            QStringLiteral("select RP_NAO_PROCESSADO from anexo_rreo_12 where TIPO_RELATORIO = ? AND LAYOUT_STN = ? "
                           "AND BIMESTRE = ?"),
            { T::kExecucaoRestos, m_ctx.layout, m_ctx.period });
        // Only strictly negative balances are added, compared exactly rather than as doubles. With
        // none found the sum covers an empty list.
        QList<QVariant> negatives;
        for (int i = 0; i < r.size(); ++i)
            if (AnnexAmount::exact(r.value(i, 0)).isNegative())
                negatives << r.value(i, 0);
        t.setValueOf(63, kValor, AnnexAmount::sum(negatives));
    }
    // 2. Row 64: the previous statement's row 63 (2022: from its database, 0 when it does
    // not answer), else the opening balance given.
    if (m_ctx.year == 2022)
        t.setValueOf(64, kValor, previousStored(63).value_or(0.0));
    else
        t.setValueOf(64, kValor, m_ctx.controleTotalRestosAnoAnterior);
    // Example: row 63 of -40 and row 64 of -10 give -30 in row 65.
    t.setValueOf(65, kValor, AnnexAmount::sum({ t.valueOf(63, kValor), -t.valueOf(64, kValor) }));
}

// Relies on prepare having set m_temAnoAnterior. Row 66 carries row 65 as its starting value, and
// its VALOR is that less the applied column.
void TDM_RREO_ANEXO12::CALCULA_CONTROLE_RESTOS()
{
    AnnexWorkTable &t = table();
    const QString &applied = m_ctx.valorAPegar;
    const double a = t.valueOf(65, kValor);
    t.setValueOf(66, kDotInicial, a);
    t.setValueOf(66, kValor, AnnexAmount::sum({ a, -t.valueOf(66, applied) }));
    // In 2020, or without an answering previous exercise, row 67 keeps the opening balance given
    // to the constructor.
    double b = m_ctx.controleRestosAnoAnterior;
    if (m_ctx.year != 2020 && m_temAnoAnterior) {
        // The previous statement's row 66; a failing read ends the run.
        const SqlRows r = query(*m_previous,
            QStringLiteral("select VALOR from anexo_rreo_12 where codigo = 66 and bimestre = ? AND LAYOUT_STN = ?"),
            { m_ctx.period, m_ctx.layout });
        b = AnnexAmount::rounded(cell(r, kValor));
    }
    t.setValueOf(67, kDotInicial, b);
    t.setValueOf(68, kDotInicial, m_ctx.controleRestosAnosAnteriores);
    // The type 4 rows get the same VALOR rule as row 66: the starting value less the applied
    // column.
    fill(T::kControleRestos, 4, { { kDemp, kDemp }, { kDliq, kDliq }, { kDpag, kDpag } },
        [this](int row, const SqlRows &) {
            AnnexWorkTable &w = table();
            w.setValue(row, kValor, AnnexAmount::sum({ w.value(row, kDotInicial), -w.number(row, m_ctx.valorAPegar) }));
        });
}

// ---- 2019 family ----------------------------------------------------------------------

void TDM_RREO_ANEXO12::compute2019()
{
    // The paid column is not read in this family, so spentShares writes no PERC3 here.
    const ColumnMap revenue = revenueColumns();
    const ColumnMap expense = expenseColumns(false);
    const auto realised = [this](int row, const SqlRows &r) { realisedShare(row, r); };
    const auto spent = [this](int row, const SqlRows &r) { spentShares(row, r, false); };
    const auto share = [this](int row, const SqlRows &) { shareOfTotals(row); };

    fill(T::kReceitaAplicacao, 1, revenue, realised);
    applyGroup(1);
    fill(T::kReceitasAdicionais, 1, revenue, realised);
    applyGroup(2);
    fill(T::kDespesaSaude, 2, expense, spent);
    applyGroup(3);
    // The totals are read after group 3 has summed row 37 and before the rows left out of the
    // minimum are filled. Both the share callback and group 4's FAZ_SOMA_DESPESA divide by them.
    m_totalEmp = table().valueOf(37, kDemp);
    m_totalLiq = table().valueOf(37, kDliq);
    fill(T::kDespesaNaoComputadas, 2, expense, share);
    if (m_ctx.yearEnd())
        CALCULA_RP_SEM_DISPONIBILIDADE();
    applyGroup(4);
    // The court layouts other than RO's add the unprocessed commitments to the applied.
    const bool stateLayout = !m_ctx.national() && !m_ctx.rondonia();
    CALCULA_PERCENTUAL_2019(stateLayout);
    CALCULA_DIFERENCA_2019(stateLayout);
    restosByYear();
    subfunctions2019();
}

// Does nothing when row 45 is not in the statement. The result goes to both RP_NAO_PROCESSADO and
// DEMP of row 45.
void TDM_RREO_ANEXO12::CALCULA_RP_SEM_DISPONIBILIDADE()
{
    AnnexWorkTable &t = table();
    if (t.find(45) < 0)
        return;
    // For GO, the account condition also requires that the resource-100 account belongs to the
    // entity found for function '10'.
    const bool go = m_ctx.state == QLatin1String("GO");
    const QString resource = QStringLiteral("(D.FONGRUPO || D.FONCODIGO || D.VINGRUPO)");
    QString accounts;
    QString commitments;
    if (go) {
        // The city hall's own resources (100) of the entity that runs the health function,
        // and the health resources (102).
        accounts = QStringLiteral("(((%1 LIKE '100%') AND (SELECT DE.EMPRESA FROM DESCON DE WHERE DE.CONTA = D.CONTA) = "
                                  "(SELECT FIRST 1 EMPRESA FROM DESDIS WHERE FUNCAO = '10')) OR (%1 LIKE '102%'))")
                       .arg(resource);
        commitments = QStringLiteral("((%1 LIKE '100%') OR (%1 LIKE '102%')) AND (E.CATEC NOT LIKE '3.3.90.30.07%')")
                          .arg(resource);
    } else {
        accounts = QStringLiteral(
            "(((D.FONTE_STN LIKE '1.001%') AND (D.TIPO_MSC = 'SD')) OR (D.FONTE_STN LIKE '1.211%'))");
        commitments = accounts;
    }
    UnpaidWithoutCash u;
    // GO's court reads the period's end; the others the year end.
    u.date = go ? m_ctx.dataFim : QDate(m_ctx.dataFim.year(), 12, 31);
    u.commitmentYear = m_ctx.dataFim.year();
    u.commitmentCondition = AnnexSql::conjunction({ QStringLiteral("(D.CFPRO LIKE '10%')"), commitments });
    u.accountCondition = accounts;
    // TOTAL: the cash less the processed commitments; EMPENHOS: the unprocessed ones.
    u.amount = QStringLiteral("A.PROCESSADO");
    const SqlRows processed = query(*m_ctx.connection, u.sql());
    u.amount = QStringLiteral("A.NPROCESSADO");
    const SqlRows unprocessed = query(*m_ctx.connection, u.sql());
    // The two queries differ only in the amount column selected, so SALDO and APAGAR of the first,
    // and APAGAR of the second, come from the same conditions.
    const DecimalDigits total = AnnexAmount::exact(cell(processed, QStringLiteral("SALDO")))
        - AnnexAmount::exact(cell(processed, QStringLiteral("APAGAR")));
    const DecimalDigits empenhos = AnnexAmount::exact(cell(unprocessed, QStringLiteral("APAGAR")));
    DecimalDigits excess = DecimalDigits::fromInteger(0);
    // Example: unprocessed 80 against a total of 50 gives 30. A total of -10 gives the full 80.
    // Unprocessed 40 against 50 gives 0, since nothing exceeds the cash.
    const DecimalDigits beyond = empenhos - total;
    if (!beyond.isNegative() && !beyond.isZero())
        excess = (total.isNegative() || total.isZero()) ? empenhos : beyond;
    const double value = AnnexAmount::divided(excess, m_ctx.divisor);
    t.setValueOf(45, kRpNaoProcessado, value);
    t.setValueOf(45, kDemp, value);
}

// A zero base writes 0. Row 49 is read from DEMP at the year end and from DLIQ otherwise. Mid-year
// the court layouts also add its RP_NAO_PROCESSADO.
void TDM_RREO_ANEXO12::CALCULA_PERCENTUAL_2019(bool stateLayout)
{
    AnnexWorkTable &t = table();
    const bool yearEnd = m_ctx.period == QLatin1String("6");
    const QVariant base = t.valueOf(19, kAcumulada);
    double percent = 0;
    if (base.toDouble() != 0) {
        QVariant applied = t.valueOf(49, yearEnd ? kDemp : kDliq);
        if (stateLayout && !yearEnd)
            applied = AnnexAmount::sum({ t.valueOf(49, kDliq), t.valueOf(49, kRpNaoProcessado) });
        percent = AnnexAmount::percentage(applied, base);
    }
    t.setValueOf(50, kPerc1, percent);
}

void TDM_RREO_ANEXO12::CALCULA_DIFERENCA_2019(bool stateLayout)
{
    AnnexWorkTable &t = table();
    const bool yearEnd = m_ctx.period == QLatin1String("6");
    // Example: 100 applied and a base of 600 give 100 - 90 = 10. The court layouts add row 49's
    // RP_NAO_PROCESSADO in every period.
    QList<QVariant> terms { t.valueOf(49, yearEnd ? kDemp : kDliq),
        -AnnexAmount::percentOf(t.valueOf(19, kAcumulada), 15) };
    if (stateLayout)
        terms << t.valueOf(49, kRpNaoProcessado);
    t.setValueOf(51, kValor, AnnexAmount::sum(terms));
}

// The year query is GetFiltro's type 3 with code 0, which the catalogue answers whatever the code.
void TDM_RREO_ANEXO12::restosByYear()
{
    // The unpaid commitments carried from each earlier year, numbered from 52, and their
    // total ("Total").
    const SqlRows r = query(*m_ctx.connection, TDmMontaAnexo12::GetFiltro(m_ctx, 0, 3));
    // Example: three years give rows 52, 53 and 54, the formula "52+53+54+", the total at 55, and
    // the second list from 56. With no years the total row alone takes code 52.
    int codigo = 52;
    int nivel1 = 1;
    QString formula;
    const QStringList columns { kInscritos, kCancelados, kPagos, kApagar, kParcela };
    for (int i = 0; i < r.size(); ++i) {
        AnnexRowEntry e = AnnexRowEntry::of(codigo, nivel1, 0, 0, "SQL", "", u"");
        e.descricao = QStringLiteral("Inscritos em ") + r.text(i, QStringLiteral("ANO")).trimmed();
        const int row = insertRowIn(T::kRpInscritos, e);
        for (const QString &c : columns)
            table().setValue(row, c, AnnexAmount::divided(r.value(i, c), m_ctx.divisor));
        formula += QString::number(codigo) + u'+';
        ++codigo;
        ++nivel1;
    }
    // FAZ_SOMA_RP_INSCRITOS: the total row under the next code and level.
    const QList<double> totals = AnnexFormula::totals(table(), m_fazSomaRpInscritos, formula);
    // QList::value returns 0 for any column the totals list lacks.
    AnnexRowEntry total = AnnexRowEntry::of(codigo, nivel1, 0, 0, "SOMA", "", u"Total");
    const int row = insertRowIn(T::kRpInscritos, total);
    for (int c = 0; c < columns.size(); ++c)
        table().setValue(row, columns.at(c), totals.value(c));
    ++codigo;

    // The second list, numbered from there.
    for (const auto &[section, rows] : TDmMontaAnexo12::SetLinhasRelatorio(m_ctx, 2)) {
        // Each second-list row is taken by value and renumbered, so the catalogue's own codes are
        // ignored.
        for (AnnexRowEntry entry : rows) {
            entry.codigo = codigo++;
            insertRowIn(section, entry);
        }
    }
}

void TDM_RREO_ANEXO12::subfunctions2019()
{
    // Highest code first: the total row (level 8) comes first and gives the totals the
    // subfunctions' shares divide by. Each row's query is that of its level.
    AnnexWorkTable &t = table();
    // The reversal relies on rowsOfKind listing rows in ascending order.
    QList<int> rows = t.rowsOfKind(QStringLiteral("SQL"), { T::kDespesaSubfuncao });
    std::reverse(rows.begin(), rows.end());
    m_totalEmp = 0;
    m_totalLiq = 0;
    const ColumnMap expense = expenseColumns(false);
    for (const int row : rows) {
        const int nivel = t.value(row, QStringLiteral("NIVEL_1")).toInt();
        const QString sql = TDmMontaAnexo12::GetFiltro(m_ctx, nivel, 2);
        if (sql.trimmed().isEmpty())
            throw AppError(QStringLiteral("A subfunção %1 do ANEXO_RREO_12 não tem consulta.").arg(nivel));
        writeColumns(row, t.code(row), query(*m_ctx.connection, sql), expense);
        // Without a level-8 row both totals stay 0, and shareOfTotals writes no shares for any
        // subfunction.
        if (nivel == 8) {
            m_totalEmp = t.number(row, kDemp);
            m_totalLiq = t.number(row, kDliq);
        }
        shareOfTotals(row);
    }
}

// ---- Editing aids of the execution of unpaid commitments --------------------------------

bool TDM_RREO_ANEXO12::loadStored()
{
    // Loads with the base scope rather than the override, so the keep rule for the execution rows
    // plays no part here.
    return loadStoredRows(SectionedAnnexCalculation::storeScope(), QStringLiteral("CODIGO, TIPO_RELATORIO"));
}

// The code alone does not identify a row: code 58, for instance, can appear both among the
// execution rows and elsewhere.
bool TDM_RREO_ANEXO12::SALVA_ANEXO()
{
    // The key the stored rows are told apart by.
    return storeWorkRows({ QStringLiteral("CODIGO"), QStringLiteral("TIPO_RELATORIO"),
        QStringLiteral("BIMESTRE"), QStringLiteral("LAYOUT_STN") });
}

// Reads the work table as it stands, without recomputing. The stable sort keeps rows with equal
// codes in table order.
QList<int> TDM_RREO_ANEXO12::execucaoRestosRows() const
{
    QList<int> rows;
    const AnnexWorkTable &t = workTable();
    for (int row = 0; row < t.rowCount(); ++row)
        if (t.text(row, QStringLiteral("TIPO_RELATORIO")) == T::kExecucaoRestos)
            rows << row;
    std::stable_sort(rows.begin(), rows.end(), [&t](int a, int b) { return t.code(a) < t.code(b); });
    return rows;
}

// Until this is called m_displayFormat is empty, and displayText returns plain text.
void TDM_RREO_ANEXO12::formataCds()
{
    m_displayFormat = QStringLiteral("#,###,##0.00");
}

// Only Double columns are formatted. Any other column, or an empty format, returns
// QVariant::toString.
QString TDM_RREO_ANEXO12::displayText(int row, const QString &column) const
{
    const AnnexWorkTable &t = workTable();
    const QVariant value = t.value(row, column);
    const AnnexColumn &c = t.definition().columns.at(t.definition().indexOf(column));
    if (c.type != AnnexColumn::Type::Double || m_displayFormat.isEmpty())
        return value.toString();
    return formatReportValue(value, m_displayFormat);
}

void TDM_RREO_ANEXO12::localizaRestos()
{
    // Row 45 is looked for in the whole statement, row 58 among the execution rows only
    // (the 2019 rows numbered from 52 use code 58 for another row).
    AnnexWorkTable &t = table();
    const int current = t.find(58, T::kExecucaoRestos);
    if (current < 0)
        return;
    // Row 58's DLIQ is filled from the unpaid commitments without cash that CALCULA_MINIMO or
    // CALCULA_RP_SEM_DISPONIBILIDADE wrote in row 45's DEMP.
    t.setValue(current, kDliq, t.valueOf(45, kDemp));
}

// Example: DOT_INICIAL 100, DOT_ATUAL 130, DEMP 80, DLIQ 20 and CANCELADOS 5 give o = 30, r =
// max(80 - 20 - 30, 0) = 30 and v = 20 + 30 - 5 = 45. Only v can be negative, which is what row 63
// collects.
void TDM_RREO_ANEXO12::calculaCampos()
{
    AnnexWorkTable &t = table();
    const auto notNegative = [](double v) { return v > 0 ? v : 0.0; };
    for (const int row : execucaoRestosRows()) {
        // (o): applied beyond the minimum.
        const double o = notNegative(AnnexAmount::sum({ t.value(row, kDotAtual), -t.number(row, kDotInicial) }));
        t.setValue(row, kAcumulada, o);
        // (r): inscribed that counts in the limit.
        const double r = notNegative(AnnexAmount::sum({ t.value(row, kDemp), -t.number(row, kDliq), -o }));
        t.setValue(row, kInscritos, r);
        // (v): what is left after the cancelled ones.
        t.setValue(row, kRpNaoProcessado, AnnexAmount::sum({ t.value(row, kDliq), o, -t.number(row, kCancelados) }));
    }
}

// Example: for 2021, codes 58 to 61 read 2021, 2020, 2019 and 2018, and code 62 reads "2017 e
// anteriores". PARCELA and VALOR are not among the zeroed columns.
void TDM_RREO_ANEXO12::zeraRegistros()
{
    AnnexWorkTable &t = table();
    const int ano = m_statement.client.year;
    for (const int row : execucaoRestosRows()) {
        const int code = t.code(row);
        if (code >= 58 && code <= 61)
            t.setValue(row, QStringLiteral("DESCRICAO"),
                QString(QStringLiteral("Empenhos de ") + QString::number(ano - (code - 58)) + u' '));
        else if (code == 62)
            t.setValue(row, QStringLiteral("DESCRICAO"),
                QString(QStringLiteral("Empenhos de ") + QString::number(ano - 4) + QStringLiteral(" e anteriores ")));
        for (const QString &column :
            { kDotInicial, kDotAtual, kAcumulada, kDemp, kDliq, kInscritos, kPagos, kApagar, kCancelados, kRpNaoProcessado })
            t.setValue(row, column, 0.0);
    }
    // Runs after the zeroing so row 58's DLIQ is refilled instead of left at 0.
    localizaRestos();
}

// Outside a run, row 63 is summed from the execution rows as they stand in the work table, not
// from the stored ones CALCULA_TOTAL_RESTOS would read.
bool TDM_RREO_ANEXO12::calculaTotalRestosNegativos()
{
    // Rows 63 to 69 exist from 2020 only (the 2019 rows use those codes for others).
    if (!TDmMontaAnexo12::temVariante(m_ctx) || m_ctx.family2019())
        return true;
    try {
        // Resets the totals and sets m_temAnoAnterior, which CALCULA_CONTROLE_RESTOS needs.
        prepare();
        AnnexWorkTable &t = table();
        QList<QVariant> negatives;
        for (const int row : execucaoRestosRows())
            if (t.number(row, kRpNaoProcessado) < 0)
                negatives << t.value(row, kRpNaoProcessado);
        t.setValueOf(63, kValor, AnnexAmount::sum(negatives));
        CALCULA_TOTAL_RESTOS();
        CALCULA_CONTROLE_RESTOS();
        // The total to compensate (69) follows its rows, as in a run.
        applyGroup(6);
        return true;
    } catch (const DbError &e) {
        services().showError(e.message());
    } catch (const AppError &e) {
        services().showError(e.message());
    }
    return false;
}

// Prints the report statement() builds, discarding the result.
void TDM_RREO_ANEXO12::print()
{
    IMPRIMIR();
}

bool TDM_RREO_ANEXO12::IMPRIMIR()
{
    return ImprimirRelatorio(statement());
}

// The from-2020 layout passes no period to the heading. The 2019 family passes the run's period.
Report TDM_RREO_ANEXO12::statement()
{
    // The layout of the year family; any year outside them prints the one from 2020.
    const bool from2020 = !m_ctx.family2019();
    // The layout from 2020 reads the annex's first note whatever its period.
    const AnnexReportHeading &heading = m_statement.heading(m_ctx.divisor, QStringLiteral("ANEXO XII"),
        from2020 ? std::optional<QString>() : std::optional<QString>(m_ctx.period));

    // Each section's stored rows are read ordered by their three levels.
    Anexo12Report::Input input;
    input.from2020 = from2020;
    input.bimester = m_ctx.period.toInt();
    input.format = heading.unit.format;
    for (const QString &section : Anexo12Report::sections(from2020))
        input.sections.insert(section,
            BimonthlyStatement::sectionRows(
                m_ctx, T::definition().tableName, section, QStringLiteral("NIVEL_1, NIVEL_2, NIVEL_3")));
    Report report = Anexo12Report::build(input);
    m_statement.finish(report, heading, input.bimester);
    // Signatory 4 alone on its row stands at 75.485 mm from the left.
    if (!heading.signatories.value(4).shown) {
        for (const int slots : { 4, 5 })
            for (const char *part : { "LINHA", "NOME", "CPF", "CARGO" })
                if (ReportElement *e = report.findElement(
                        AnnexReportSetup::signatureElement(slots, QString::fromLatin1(part), 4)))
                    e->moveLeft(75.485);
    }
    return report;
}

} // namespace vqt
