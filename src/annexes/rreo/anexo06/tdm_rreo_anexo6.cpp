/*
 * Runs RREO annex 6 for one bimester: it checks the parameters, fills the ANEXO_RREO_06 work table
 * section by section and prints the stored rows. computeRows walks sequence(). Each step fills one
 * section from its row queries and then runs the step's follow-up, which applies the section's sum
 * formulas and computes derived rows by code number. Follow-ups read rows filled by earlier steps,
 * so the step order matters: for example, JUROS_NOMINAIS reads row 56, which DESPESA's
 * primaryResult writes. prepare sets DTF and the surplus row that computeRows relies on.
 * CARREGA_META overwrites the target amounts passed to the constructor.
 */
#include "annexes/rreo/anexo06/tdm_rreo_anexo6.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/expense_amounts.h"
#include "annexes/rreo/anexo06/anexo6_catalogue.h"
#include "annexes/rreo/anexo06/anexo6_report.h"
#include "annexes/rreo/anexo06/anexo6_table.h"
#include "annexes/rreo/anexo06/tdm_monta_anexo6.h"
#include "core/number_helpers.h"
#include "core/report_printing.h"
#include "platform/db/connection.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"
#include "platform/report/memory_data_source.h"

namespace vqt {

namespace {

using T = Anexo6Table;
using Accounts = Anexo6LedgerRows::SaoPauloAccounts;

// These are column names of ANEXO_RREO_06 that the steps and formulas write.
const QString kDotAtual = QStringLiteral("DOT_ATUAL");
const QString kPeriodo = QStringLiteral("PERIODO");
const QString kValor = QStringLiteral("VALOR");
const QString kSaldoAnt = QStringLiteral("SALDO_ANT");
const QString kSaldoBim = QStringLiteral("SALDO_BIM");
const QString kRpPagos = QStringLiteral("RP_NAO_PROCESSADO_PAGOS");

// FAZ_SOMA: the revenue rows.
const FormulaOperation &fazSoma()
{
    static const FormulaOperation op = FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA"), { kDotAtual, kPeriodo, kValor });
    return op;
}

// FAZ_SOMA_DESPESA: the expense rows.
const FormulaOperation &fazSomaDespesa()
{
    static const FormulaOperation op = FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA_DESPESA"),
        { kDotAtual, QStringLiteral("DEMP_ACUMULADA"), QStringLiteral("DLIQ_ACUMULADA"),
            QStringLiteral("DPAG_ACUMULADA"), QStringLiteral("RP_PROCESSADO_PAGO"),
            QStringLiteral("RP_NAO_PROCESSADO_LIQUIDADO"), kRpPagos, kValor, kPeriodo });
    return op;
}

// FAZ_SOMA_DIVIDA: São Paulo's debt rows; target 41 takes only totals above zero.
const FormulaOperation &fazSomaDivida()
{
    static const FormulaOperation op = [] {
        FormulaOperation o = FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA_DIVIDA"), { kSaldoAnt, kValor, kSaldoBim });
        // Target 41 is written only when its total is above zero, so a total of -10 leaves it as
        // it was. Every other target is always written.
        o.writeWhen = [](int target, double total) { return target != 41 || total > 0; };
        return o;
    }();
    return op;
}

} // namespace

TDM_RREO_ANEXO6::TDM_RREO_ANEXO6(Connection &conn, const QString &layoutStn, const QString &dataIni,
    const QString &dataFim, const QString &bimestre, bool apaga, const QString &bimestreRefer, int divisor,
    bool notaExp, bool errata, double valorPagamento, double valorMetaNominal, double valorMetaPrimaria,
    double valorOutrosAjustes, double ajustesRelativos, AnnexServices services)
    : SectionedAnnexCalculation(T::definition(), std::move(services))
    , m_statement(bimestreRefer, notaExp, errata)
    , m_valorPagamento(valorPagamento)
    , m_metaNominal(valorMetaNominal)
    , m_metaPrimaria(valorMetaPrimaria)
    , m_outrosAjustes(valorOutrosAjustes)
    , m_ajustesRelativos(ajustesRelativos)
{
    const QString annex = QStringLiteral("ANEXO VI");
    // Bimester, layout and dates are checked in this order, each message naming "ANEXO VI".
    const QString b = AnnexRunContext::checkedBimester(bimestre, annex);
    m_ctx.layout = AnnexRunContext::checkedLayout(layoutStn, annex);
    m_ctx.dataIni = AnnexRunContext::checkedDate(dataIni, annex, "data inicial");
    m_ctx.dataFim = AnnexRunContext::checkedDate(dataFim, annex, "data final");
    // m_ctx goes to bindContext, so its layout and dates must be set before the statement is
    // opened.
    m_statement.open(conn, bindContext(m_ctx, conn, b, divisor, apaga), this->services().prompter);
}

TDM_RREO_ANEXO6::~TDM_RREO_ANEXO6() = default;

bool TDM_RREO_ANEXO6::CALCULA_ANEXO6(bool comImpressao, bool naoSalva)
{
    return calculate(m_ctx, comImpressao, naoSalva);
}

QString TDM_RREO_ANEXO6::missingVariant() const
{
    // The text is empty when the context has a variant. Otherwise it is a message naming the annex
    // and the context.
    return TDmMontaAnexo6::temVariante(m_ctx) ? QString() : noVariantText(QStringLiteral("ANEXO VI do RREO"), m_ctx);
}

std::optional<QString> TDM_RREO_ANEXO6::prepare()
{
    // DTF: the last day of the previous bimester (1 January in bimester 1), which São
    // Paulo's nominal rows read.
    if (saoPaulo()) {
        const int b = m_ctx.bimester();
        // For b = 3 the month is 4, so DTF is 30 April. For b = 1 the month would be 0, which is
        // why 1 January is used instead.
        const int month = 2 * b - 2;
        m_ctx.dtf = b == 1 ? QDate(m_ctx.year, 1, 1) : QDate(m_ctx.year, month, UltimoDiaMes(month, m_ctx.year));
    }
    // This is the code of the INF_ADICIONAL row whose SALDO_ANT the after-hook in computeRows
    // overwrites.
    m_linhaSuperavit = Anexo6Catalogue::surplusRow(m_ctx.year);
    return std::nullopt;
}

QList<AnnexSection> TDM_RREO_ANEXO6::sections() const
{
    return TDmMontaAnexo6::SetLinhasRelatorio(m_ctx);
}

void TDM_RREO_ANEXO6::computeRows()
{
    // The revenue and expense rows read the run's movements once, grouped by key, and
    // merge them in memory: the run's own, a later run reads the entries anew.
    ExpenseAmounts amounts(*m_ctx.connection, [this](const QString &sql) { return query(*m_ctx.connection, sql); });
    for (const Step &step : sequence()) {
        const Step *s = &step;
        const auto after = [this, s](int row, const SqlRows &result) {
            // The surplus row keeps its query's balance at the bimester's end as its SALDO_ANT.
            if (s->section == T::kInfAdicional && table().code(row) == m_linhaSuperavit)
                table().setValue(row, kSaldoAnt,
                    AnnexAmount::divided(result.isEmpty() ? QVariant() : result.value(0, kSaldoBim), divisor()));
        };
        if (TDmMontaAnexo6::ledgerType(m_ctx, s->rowType))
            fillLedgerSection({ s->section }, *m_ctx.connection,
                [this, s](int code) {
                    // National type 3 steps carry no accounts, so an empty set is passed.
                    return TDmMontaAnexo6::ledgerStatement(m_ctx, code, s->rowType, s->accounts.value_or(Accounts {}));
                },
                s->columns, after);
        else if (s->rowType == 1 || s->rowType == 2) {
            if (s->rowType == 2) {
                // The expense rows' keys asked of the section's rows at once.
                QList<ExpenseStatement> statements;
                // Only rows of kind SQL in this section are asked for, and rows with no expense
                // statement are skipped.
                for (const int row : table().rowsOfKind(QStringLiteral("SQL"), { s->section })) {
                    if (const std::optional<ExpenseStatement> e = TDmMontaAnexo6::expenseStatement(m_ctx, table().code(row)))
                        statements << *e;
                }
                // The keys are prepared before the rows are filled, so each row's totals come from
                // the prepared amounts.
                amounts.prepare(statements);
            }
            fillSectionRows(
                { s->section },
                [this, s, &amounts](int code) -> std::optional<SqlRows> {
                    if (s->rowType == 1) {
                        const std::optional<RevenueStatement> r = TDmMontaAnexo6::revenueStatement(m_ctx, code);
                        return r ? std::optional<SqlRows>(amounts.totals(*r)) : std::nullopt;
                    }
                    const std::optional<ExpenseStatement> e = TDmMontaAnexo6::expenseStatement(m_ctx, code);
                    return e ? std::optional<SqlRows>(amounts.totals(*e)) : std::nullopt;
                },
                s->columns, after);
        } else
            fillSection({ s->section }, *m_ctx.connection,
                [this, s](int code) {
                    return TDmMontaAnexo6::GetFiltro(m_ctx, code, s->rowType, s->accounts.value_or(Accounts {}));
                },
                s->columns, after);
        // The follow-up runs once, after every row of its section has been filled.
        if (s->after)
            s->after();
    }
}

// Each step gives its section, its row type for GetFiltro, the map from query columns to table
// columns, São Paulo's accounts where used, and the follow-up to run.
QList<TDM_RREO_ANEXO6::Step> TDM_RREO_ANEXO6::sequence()
{
    const auto formulas = [this](const FormulaOperation &operation, int section) {
        applyFormulas(operation, TDmMontaAnexo6::SetSomaLinhas(m_ctx, section));
    };
    if (saoPaulo()) {
        // Both São Paulo fiscal sections use type 1 with this map and differ only in their
        // accounts: VALOR_1 goes to VALOR, VALOR_2 to DOT_ATUAL and VALOR_3 to PERIODO.
        const ColumnMap fiscal { { QStringLiteral("VALOR_1"), kValor }, { QStringLiteral("VALOR_2"), kDotAtual },
            { QStringLiteral("VALOR_3"), kPeriodo } };
        return {
            { T::kReceita, 1, fiscal, Accounts::revenue(), [=] { formulas(fazSoma(), 1); } },
            { T::kDespesa, 1, fiscal, Accounts::expense(),
                [=, this] {
                    formulas(fazSomaDespesa(), 2);
                    // The primary target is loaded after the expense formulas, once the section's
                    // totals exist.
                    CARREGA_META(true);
                } },
            { T::kCalculoNominal, 2,
                { { QStringLiteral("VALOR_1"), kSaldoAnt }, { QStringLiteral("VALOR_2"), kValor },
                    { QStringLiteral("VALOR_3"), kSaldoBim } },
                std::nullopt,
                [=, this] {
                    formulas(fazSomaDivida(), 3);
                    // The nominal change is computed from rows summed by FAZ_SOMA_DIVIDA, so the
                    // formulas must run first.
                    CALCULA_NOMINAL();
                    CARREGA_META(false);
                } },
        };
    }
    return {
        { T::kReceita, 1, { { QStringLiteral("VlAtualizado"), kDotAtual }, { QStringLiteral("VlPeriodo"), kPeriodo } },
            std::nullopt, [=] { formulas(fazSoma(), 1); } },
        { T::kDespesa, 2,
            { { kDotAtual, kDotAtual }, { QStringLiteral("DEMP_ACUMULADA"), QStringLiteral("DEMP_ACUMULADA") },
                { QStringLiteral("DLIQ_ACUMULADA"), QStringLiteral("DLIQ_ACUMULADA") },
                { QStringLiteral("DPAG_ACUMULADA"), QStringLiteral("DPAG_ACUMULADA") },
                { QStringLiteral("PAGO_RESTOS_PROC"), QStringLiteral("RP_PROCESSADO_PAGO") },
                { QStringLiteral("LIQUIDADO_RESTOS_NPROC"), QStringLiteral("RP_NAO_PROCESSADO_LIQUIDADO") },
                { QStringLiteral("PAGO_RESTOS_NPROC"), kRpPagos } },
            std::nullopt,
            [=, this] {
                formulas(fazSomaDespesa(), 2);
                // This runs after the expense formulas because it reads the summed rows 39 and 55.
                primaryResult();
                CARREGA_META(true);
            } },
        { T::kJurosNominais, 3, { { kSaldoBim, kSaldoBim } }, std::nullopt,
            [this] {
                // This reads row 56's RP_NAO_PROCESSADO_PAGOS, which primaryResult wrote in the
                // DESPESA step.
                CALCULA_JUROS_NOMINAIS();
                CARREGA_META(false);
            } },
        { T::kCalculoNominal, 3, { { kSaldoAnt, kSaldoAnt }, { kSaldoBim, kSaldoBim } }, std::nullopt,
            [this] { CALCULA_NOMINAL(); } },
        { T::kAjusteMetodologico, 3, { { kSaldoBim, kSaldoBim } }, std::nullopt,
            [this] { CALCULA_AJUSTE_METODOLOGICO(); } },
        { T::kInfAdicional, 3, { { kSaldoAnt, kSaldoAnt } }, std::nullopt, [this] { CALCULA_INF_ADICIONAL(); } },
    };
}

void TDM_RREO_ANEXO6::primaryResult()
{
    AnnexWorkTable &t = table();
    const int row = t.find(56);
    if (row < 0)
        return;
    // Row 39's PERIODO minus row 55's paid, processed-paid and unprocessed-paid amounts. For
    // example, 1000 − 600 − 50 − 30 gives 320.
    const double result = AnnexAmount::sum({ t.valueOf(39, kPeriodo), -t.valueOf(55, QStringLiteral("DPAG_ACUMULADA")),
        -t.valueOf(55, QStringLiteral("RP_PROCESSADO_PAGO")), -t.valueOf(55, kRpPagos) });
    // Row 56 shows only the result: its other columns are cleared, and a table without row 56 is
    // left unchanged.
    for (const char *column : { "DOT_ATUAL", "DEMP_ACUMULADA", "DLIQ_ACUMULADA", "DPAG_ACUMULADA", "RP_PROCESSADO_PAGO",
             "RP_NAO_PROCESSADO_LIQUIDADO" })
        t.setNull(row, QString::fromLatin1(column));
    t.setValue(row, kRpPagos, result);
}

void TDM_RREO_ANEXO6::CARREGA_META(bool primary)
{
    const int year = m_ctx.year;
    const bool sp = m_ctx.state == QLatin1String("SP");
    // The LDO_META code: 5 or 6 in 2019 and 2020, and in 2021 for state SP; 16 or 19 otherwise.
    // For example, a national 2022 primary target reads code 16.
    int code = 0;
    if (year == 2019 || year == 2020)
        code = primary ? 5 : 6;
    else if (year == 2021 && sp)
        code = primary ? 5 : 6;
    else
        code = primary ? 16 : 19;
    int target = primary ? 57 : 61;
    if (saoPaulo())
        target = primary ? (year == 2019 ? 39 : 42) : (year == 2019 ? 50 : 53);
    double &value = primary ? m_metaPrimaria : m_metaNominal;

    AnnexWorkTable &t = table();
    // The targets are not divided: the parameters and LDO_META hold them in reais.
    if ((m_ctx.state == QLatin1String("AM") || m_ctx.state == QLatin1String("PI")) && t.find(primary ? 57 : 61) >= 0) {
        t.setValueOf(primary ? 57 : 61, kValor, AnnexAmount::rounded(value));
        return;
    }
    // LDO_META keeps a row per exercise: the exercise's own when there is one.
    const SqlRows ldo = query(*m_ctx.connection,
        QStringLiteral("SELECT FIRST 1 VCRRA FROM LDO_META WHERE COD = ? "
                       "ORDER BY CASE WHEN ANO = ? THEN 0 ELSE 1 END, ANO"),
        { code, year });
    const QVariant cell = ldo.isEmpty() ? QVariant() : ldo.value(0, 0);
    // The member is overwritten, so the constructor's amount is lost once LDO_META is read.
    value = AnnexAmount::rounded(cell);
    t.setValueOf(target, kValor, value);
}

void TDM_RREO_ANEXO6::CALCULA_JUROS_NOMINAIS()
{
    AnnexWorkTable &t = table();
    // Row 60 = row 58 − row 59 + the primary result. For example, 300 − 120 + 320 gives 500.
    t.setValueOf(60, kSaldoBim,
        AnnexAmount::sum({ t.valueOf(58, kSaldoBim), -t.valueOf(59, kSaldoBim), t.valueOf(56, kRpPagos) }));
}

void TDM_RREO_ANEXO6::CALCULA_NOMINAL()
{
    AnnexWorkTable &t = table();
    if (saoPaulo()) {
        // The change of the fiscal net debt: in the bimester (c-b) and since the year end (c-a).
        const int from = m_ctx.year == 2019 ? 48 : 51;
        const int to = m_ctx.year == 2019 ? 49 : 52;
        // Row `to` SALDO_ANT is (c−b), the bimester's SALDO_BIM minus VALOR. Row `to` SALDO_BIM is
        // (c−a), SALDO_BIM minus SALDO_ANT. These match the (c-b) and (c-a) headings.
        t.setValueOf(to, kSaldoAnt, AnnexAmount::sum({ t.valueOf(from, kSaldoBim), -t.valueOf(from, kValor) }));
        t.setValueOf(to, kSaldoBim, AnnexAmount::sum({ t.valueOf(from, kSaldoBim), -t.valueOf(from, kSaldoAnt) }));
        return;
    }
    // Cash availability net of processed unpaid commitments (2022: and of restitutable
    // deposits in the bimester), counted only when positive.
    const double previous = AnnexAmount::sum({ t.valueOf(65, kSaldoAnt), -t.valueOf(66, kSaldoAnt) });
    const double bimester = m_ctx.year == 2022
        ? AnnexAmount::sum({ t.valueOf(65, kSaldoBim), -t.valueOf(66, kSaldoBim), -t.valueOf(83, kSaldoBim) })
        : AnnexAmount::sum({ t.valueOf(65, kSaldoBim), -t.valueOf(66, kSaldoBim) });
    // A non-positive figure leaves row 64's column as its query filled it.
    if (t.find(64) >= 0) {
        if (previous > 0)
            t.setValueOf(64, kSaldoAnt, previous);
        if (bimester > 0)
            t.setValueOf(64, kSaldoBim, bimester);
    }
    // Row 63 = 64 + 67 and row 68 = 62 − 63, per column. Row 63 is set first because row 68 reads
    // it.
    for (const QString &column : { kSaldoAnt, kSaldoBim }) {
        t.setValueOf(63, column, AnnexAmount::sum({ t.valueOf(64, column), t.valueOf(67, column) }));
        t.setValueOf(68, column, AnnexAmount::sum({ t.valueOf(62, column), -t.valueOf(63, column) }));
    }
    if (t.find(69) >= 0) {
        t.setNull(t.find(69), kSaldoAnt);
        // Row 69 is the change of row 68 from the year end to the bimester: for example, 500 − 420
        // gives 80. Its SALDO_ANT stays empty.
        t.setValueOf(69, kSaldoBim, AnnexAmount::sum({ t.valueOf(68, kSaldoAnt), -t.valueOf(68, kSaldoBim) }));
    }
}

void TDM_RREO_ANEXO6::CALCULA_AJUSTE_METODOLOGICO()
{
    AnnexWorkTable &t = table();
    const auto bim = [&t](int code) { return t.valueOf(code, kSaldoBim); };
    const int year = m_ctx.year;
    // Only the 2019 to 2022 row layouts are known here.
    if (year < 2019 || year > 2022)
        return;
    // Row 71 takes row 30's PERIODO, filled in the RECEITA step.
    t.setValueOf(71, kSaldoBim, AnnexAmount::rounded(t.valueOf(30, kPeriodo)));
    // Row 70 is row 66's change: SALDO_ANT − SALDO_BIM.
    t.setValueOf(70, kSaldoBim, AnnexAmount::sum({ t.valueOf(66, kSaldoAnt), -t.valueOf(66, kSaldoBim) }));
    t.setValueOf(74, kSaldoBim, AnnexAmount::rounded(m_valorPagamento));
    // 2019 has rows up to 77, with the other adjustments in 75. From 2020 the relative adjustments
    // take 75, the others move to 76, and the totals move to 77 and 78.
    if (year == 2019) {
        t.setValueOf(75, kSaldoBim, AnnexAmount::rounded(m_outrosAjustes));
        // Row 75 subtracted, as row 76's printed description reads.
        t.setValueOf(76, kSaldoBim,
            AnnexAmount::sum({ bim(69), -bim(70), -bim(71), bim(72), bim(73), -bim(74), -bim(75) }));
        t.setValueOf(77, kSaldoBim, AnnexAmount::sum({ bim(76), -bim(58), bim(59) }));
        return;
    }
    t.setValueOf(75, kSaldoBim, AnnexAmount::rounded(m_ajustesRelativos));
    t.setValueOf(76, kSaldoBim, AnnexAmount::rounded(m_outrosAjustes));
    t.setValueOf(77, kSaldoBim,
        AnnexAmount::sum({ bim(69), -bim(70), -bim(71), bim(72), bim(73), -bim(74), bim(75), bim(76) }));
    // The final row is the adjusted result minus row 58 plus row 59.
    t.setValueOf(78, kSaldoBim, AnnexAmount::sum({ bim(77), -bim(58), bim(59) }));
}

void TDM_RREO_ANEXO6::CALCULA_INF_ADICIONAL()
{
    AnnexWorkTable &t = table();
    // 2019's total row is 78 with parts 79 and 80; in 2020 to 2022 it is 79 with parts 80 and 81.
    // Other years are left unchanged.
    if (m_ctx.year == 2019)
        t.setValueOf(78, kSaldoAnt, AnnexAmount::sum({ t.valueOf(79, kSaldoAnt), t.valueOf(80, kSaldoAnt) }));
    else if (m_ctx.year >= 2020 && m_ctx.year <= 2022)
        t.setValueOf(79, kSaldoAnt, AnnexAmount::sum({ t.valueOf(80, kSaldoAnt), t.valueOf(81, kSaldoAnt) }));
}

bool TDM_RREO_ANEXO6::IMPRIMIR()
{
    return ImprimirRelatorio(Relatorio());
}

Report TDM_RREO_ANEXO6::Relatorio()
{
    Anexo6Report::Input input;
    input.saoPaulo = saoPaulo();
    input.bimester = m_ctx.bimester();
    // The printed year comes from the statement's client, not from the run's context.
    input.year = m_statement.client.year;
    // All eight sections' stored rows are read, ordered by NIVEL_1, NIVEL_2 and NIVEL_3.
    for (const QString &section : T::sections())
        input.sections.insert(section,
            BimonthlyStatement::sectionRows(
                m_ctx, T::definition().tableName, section, QStringLiteral("NIVEL_1, NIVEL_2, NIVEL_3")));

    // São Paulo's statement takes the first annex VI note, whatever its period.
    const AnnexReportHeading &heading = m_statement.heading(m_ctx.divisor, QStringLiteral("ANEXO VI"),
        input.saoPaulo ? std::nullopt : std::optional<QString>(m_ctx.period));

    Report report = Anexo6Report::build(input);
    // The shared heading, footers and notes are applied after the layout has been built.
    m_statement.finish(report, heading, m_ctx.bimester());
    return report;
}

} // namespace vqt
