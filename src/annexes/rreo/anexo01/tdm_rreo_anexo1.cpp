/*
 * Runs RREO annex 1 for one bimester over the ANEXO_RREO_01 table. The constructor checks its
 * arguments and opens the statement. prepare() sets the intra-budget and unprocessed-commitment
 * fields that sections() and computeRows() later read. computeRows() fills each section's rows
 * from the per-row SQL and then runs that section's sum steps, after which Relatorio() reads the
 * stored rows back into the printed statement. The sum steps go either to formula operations or to
 * fixed-row adjustments that find rows by code and skip any that are absent.
 */
#include "annexes/rreo/anexo01/tdm_rreo_anexo1.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/expense_statement.h"
#include "annexes/rreo/anexo01/anexo1_report.h"
#include "annexes/rreo/anexo01/anexo1_table.h"
#include "annexes/rreo/anexo01/tdm_monta_anexo1.h"
#include "core/app_error.h"
#include "core/report_printing.h"
#include "platform/db/connection.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"
#include "platform/report/memory_data_source.h"

#include <QDate>

namespace vqt {

namespace {

const QString kDotAtual = QStringLiteral("DOT_ATUAL");
const QString kPeriodo = QStringLiteral("PERIODO");
const QString kAcumulada = QStringLiteral("ACUMULADA");

} // namespace

TDM_RREO_ANEXO1::TDM_RREO_ANEXO1(Connection &conn, const QString &layoutStn, const QString &dataIni,
    const QString &dataFim, const QString &bimestre, bool apaga, const QString &bimestreRefer, int divisor,
    bool notaExp, bool errata, AnnexServices services)
    : SectionedAnnexCalculation(Anexo1Table::definition(), std::move(services))
    , m_statement(bimestreRefer, notaExp, errata)
{
    const QString annex = QStringLiteral("ANEXO I");
    // Each argument passes through an AnnexRunContext check that is given the annex name. The
    // checked bimester string is handed to bindContext.
    const QString b = AnnexRunContext::checkedBimester(bimestre, annex);
    m_ctx.layout = AnnexRunContext::checkedLayout(layoutStn, annex);
    m_ctx.dataIni = AnnexRunContext::checkedDay(dataIni, annex, "data inicial");
    m_ctx.dataFim = AnnexRunContext::checkedDay(dataFim, annex, "data final");
    // m_ctx already has its layout and dates when bindContext receives it.
    m_statement.open(conn, bindContext(m_ctx, conn, b, divisor, apaga), this->services().prompter);
}

TDM_RREO_ANEXO1::~TDM_RREO_ANEXO1() = default;

bool TDM_RREO_ANEXO1::CALCULA_ANEXO1(bool comImpressao, bool naoSalva)
{
    return calculate(m_ctx, comImpressao, naoSalva);
}

QString TDM_RREO_ANEXO1::missingVariant() const
{
    // An empty string means a variant exists for this context.
    return TDmMontaAnexo1::temVariante(m_ctx) ? QString() : noVariantText(QStringLiteral("ANEXO I do RREO"), m_ctx);
}

std::optional<QString> TDM_RREO_ANEXO1::prepare()
{
    Connection &conn = *m_ctx.connection;
    m_ctx.comDespesaPessoal = ExpenseStatement::kWithoutRd;
    // Only bimester 6 gets the unprocessed-commitments SQL. fill maps RP_NAO_PROCESSADO only when
    // this is non-empty.
    m_ctx.sqlRpNaoProcessado = m_ctx.period == QLatin1String("6") ? ExpenseStatement::kUnprocessed : QString();
    // "first 1" stops at one row, so this only checks whether any revenue code starts with 7 or 8.
    m_ctx.temReceitaIntra = !query(conn,
        QStringLiteral("select first 1 totor from recdis where codre like '7%' or codre like '8%'"))
                                 .isEmpty();
    // This uses the same '_._.91' intra-budget modality pattern as expense row 32 in the SP
    // queries.
    m_ctx.temDespesaIntra = !query(conn,
        QStringLiteral("select first 1 dotac from desdis where coalesce(catec_stn,catec) like '_._.91%'"))
                                 .isEmpty();
    return std::nullopt;
}

QList<AnnexSection> TDM_RREO_ANEXO1::sections() const
{
    return TDmMontaAnexo1::SetLinhasRelatorio(m_ctx);
}

bool TDM_RREO_ANEXO1::saoPaulo() const
{
    return TDmMontaAnexo1::layout(m_ctx) == TDmMontaAnexo1::Layout::SaoPaulo;
}

void TDM_RREO_ANEXO1::computeRows()
{
    // São Paulo's layout has only the revenue and expense sections, matching tessalPages.
    if (saoPaulo()) {
        // No intra-budget sections in this layout.
        fillSaoPaulo(QStringLiteral("RECEITA"), 1);
        runSums(1);
        fillSaoPaulo(QStringLiteral("DESPESA"), 2);
        runSums(2);
        return;
    }
    // Each section is filled before its sums run, because the sums read the filled value rows.
    // runSums takes the section number 1–4, while fill takes the kind: 1 for revenue, 2 for
    // expense.
    fill(QStringLiteral("RECEITA"), 1);
    runSums(1);
    fill(QStringLiteral("DESPESA"), 2);
    runSums(2);
    // The same flags filter sections(), so only sections in the catalogue are filled.
    if (m_ctx.temReceitaIntra) {
        fill(QStringLiteral("RECEITA_INTRA"), 1);
        runSums(3);
    }
    if (m_ctx.temDespesaIntra) {
        fill(QStringLiteral("DESPESA_INTRA"), 2);
        runSums(4);
    }
}

// PREENCHE_LINHA of the national layout.
void TDM_RREO_ANEXO1::fill(const QString &section, int kind)
{
    Connection &conn = *m_ctx.connection;
    // Every row code's SQL comes from GetFiltro. A row whose query is empty gets no statement, per
    // GetFiltro's contract.
    auto rowQuery = [this, kind](int code) { return TDmMontaAnexo1::GetFiltro(m_ctx, code, kind); };
    const int div = m_ctx.divisor;
    if (kind == 1) {
        fillSection({ section }, conn, rowQuery,
            { { QStringLiteral("VlPrevisto"), QStringLiteral("DOT_INICIAL") }, { QStringLiteral("VlAtualizado"), kDotAtual },
                { QStringLiteral("VlPeriodo"), kPeriodo }, { QStringLiteral("VlAcumulado"), kAcumulada } },
            [this, div](int row, const SqlRows &r) {
                // With no result row, the derived cells of this row are left untouched.
                if (r.isEmpty())
                    return;
                const QVariant atualizado = r.value(0, QStringLiteral("VlAtualizado"));
                const QVariant periodo = r.value(0, QStringLiteral("VlPeriodo"));
                const QVariant acumulado = r.value(0, QStringLiteral("VlAcumulado"));
                // Percentages are written only for a positive updated forecast. A zero or negative
                // base leaves PERC1 and PERC2 unset instead of dividing by it.
                const DecimalDigits base = AnnexAmount::exact(atualizado);
                if (!base.isZero() && !base.isNegative()) {
                    table().setValue(row, QStringLiteral("PERC1"), AnnexAmount::percentage(periodo, atualizado));
                    table().setValue(row, QStringLiteral("PERC2"), AnnexAmount::percentage(acumulado, atualizado));
                }
                // The subtraction works on exact values before the divisor is applied. For
                // example, an updated forecast of 1,000 and a collected amount of 400 give 600.
                table().setValue(row, QStringLiteral("AREALIZAR"),
                    AnnexAmount::divided(base - AnnexAmount::exact(acumulado), div));
            });
        return;
    }
    ColumnMap map;
    for (const char *c :
        { "DOT_INICIAL", "DOT_ATUAL", "DEMP_BIM", "DEMP_ACUMULADA", "DLIQ_BIM", "DLIQ_ACUMULADA", "DPAG_ACUMULADA" })
        map << std::pair { QString::fromLatin1(c), QString::fromLatin1(c) };
    if (!m_ctx.sqlRpNaoProcessado.isEmpty())
        map << std::pair { QStringLiteral("NPROCESSADA"), QStringLiteral("RP_NAO_PROCESSADO") };
    fillSection({ section }, conn, rowQuery, map, [this, div](int row, const SqlRows &r) {
        if (r.isEmpty())
            return;
        // These follow the headings (g) = (e-f) and (i) = (e-h).
        const DecimalDigits atual = AnnexAmount::exact(r.value(0, kDotAtual));
        table().setValue(row, QStringLiteral("SALDO_EMP"),
            AnnexAmount::divided(atual - AnnexAmount::exact(r.value(0, QStringLiteral("DEMP_ACUMULADA"))), div));
        table().setValue(row, QStringLiteral("DLIQ_SALDO"),
            AnnexAmount::divided(atual - AnnexAmount::exact(r.value(0, QStringLiteral("DLIQ_ACUMULADA"))), div));
    });
}

// PREENCHE_LINHA of the SP layout: no percentages, no unprocessed commitments; DEMP_BIM
// holds the additional credits and DLIQ_BIM the amount left to pay.
void TDM_RREO_ANEXO1::fillSaoPaulo(const QString &section, int kind)
{
    Connection &conn = *m_ctx.connection;
    auto rowQuery = [this, kind](int code) { return TDmMontaAnexo1::GetFiltro(m_ctx, code, kind); };
    const int div = m_ctx.divisor;
    const auto exact = [](const SqlRows &r, const char *column) {
        return AnnexAmount::exact(r.value(0, QString::fromLatin1(column)));
    };
    if (kind == 1) {
        fillSection({ section }, conn, rowQuery,
            { { QStringLiteral("DOT_INICIAL"), QStringLiteral("DOT_INICIAL") }, { kDotAtual, kDotAtual },
                { QStringLiteral("PREVISTA"), kPeriodo }, { QStringLiteral("REALIZADA"), kAcumulada } },
            [this, div, exact](int row, const SqlRows &r) {
                // The amount to collect is the updated forecast less the collected amount, with no
                // percentages in this layout.
                if (!r.isEmpty())
                    table().setValue(row, QStringLiteral("AREALIZAR"),
                        AnnexAmount::divided(exact(r, "DOT_ATUAL") - exact(r, "REALIZADA"), div));
            });
        return;
    }
    fillSection({ section }, conn, rowQuery,
        { { QStringLiteral("DOT_INICIAL"), QStringLiteral("DOT_INICIAL") },
            { QStringLiteral("CREDITO"), QStringLiteral("DEMP_BIM") },
            { QStringLiteral("EMPENHADO"), QStringLiteral("DEMP_ACUMULADA") },
            { QStringLiteral("LIQUIDADO"), QStringLiteral("DLIQ_ACUMULADA") },
            { QStringLiteral("PAGO"), QStringLiteral("DPAG_ACUMULADA") } },
        [this, div, exact](int row, const SqlRows &r) {
            if (r.isEmpty())
                return;
            // The updated allotment is derived here, because the expense query has no DOT_ATUAL
            // column. Worked example: initial 100, credits 20, committed 90, liquidated 70 and
            // paid 50 give DOT_ATUAL 120, SALDO_EMP 30, DLIQ_SALDO 20 and DLIQ_BIM 20.
            const DecimalDigits atual = exact(r, "DOT_INICIAL") + exact(r, "CREDITO");
            const DecimalDigits empenhado = exact(r, "EMPENHADO");
            const DecimalDigits liquidado = exact(r, "LIQUIDADO");
            AnnexWorkTable &t = table();
            t.setValue(row, kDotAtual, AnnexAmount::divided(atual, div));
            t.setValue(row, QStringLiteral("SALDO_EMP"), AnnexAmount::divided(atual - empenhado, div));
            // Unlike the national (e-h), the amount left to liquidate is measured from the
            // committed amount here.
            t.setValue(row, QStringLiteral("DLIQ_SALDO"), AnnexAmount::divided(empenhado - liquidado, div));
            t.setValue(row, QStringLiteral("DLIQ_BIM"), AnnexAmount::divided(liquidado - exact(r, "PAGO"), div));
        });
}

void TDM_RREO_ANEXO1::runSums(int section)
{
    using Kind = Anexo1Catalogue::StepKind;
    // Sections 1 and 3 are the revenue ones. A Soma step uses the revenue formula there and the
    // expense formula otherwise, while SomaReceita always uses the revenue formula.
    const bool revenue = section == 1 || section == 3;
    for (const Anexo1Catalogue::Step &step : TDmMontaAnexo1::SetSomaLinhas(m_ctx, section)) {
        switch (step.kind) {
        case Kind::Soma:
            if (revenue)
                FAZ_SOMA(step.sum.target, step.sum.formula);
            else
                FAZ_SOMA_DESPESA(step.sum.target, step.sum.formula);
            break;
        case Kind::SomaReceita:
            FAZ_SOMA(step.sum.target, step.sum.formula);
            break;
        case Kind::OutrosSql:
            FAZ_SOMA_OUTROS_SQL(step.sum.target);
            break;
        case Kind::SuperavitDeficit:
            SUPERAVIT_DEFICIT();
            break;
        case Kind::AjustaCampos:
            AJUSTA_CAMPOS();
            break;
        case Kind::SuperavitDeficitTessal:
            SUPERAVIT_DEFICIT_TESSAL();
            break;
        case Kind::AjustaCamposTessal:
            AJUSTA_CAMPOS_TESSAL();
            break;
        }
    }
}

const FormulaOperation &TDM_RREO_ANEXO1::fazSoma()
{
    // The operation is built once and reused. afterWrite recomputes PERC1 and PERC2 on each total
    // row it writes.
    static const FormulaOperation op = [] {
        FormulaOperation o = FormulaOperation::withProductSeparators(QStringLiteral("FAZ_SOMA"),
            { QStringLiteral("DOT_INICIAL"), kDotAtual, kPeriodo, kAcumulada, QStringLiteral("AREALIZAR") });
        // Percentages of the written totals, 0 unless both the part and the base are not 0.
        o.afterWrite = [](AnnexWorkTable &t, int row) {
            const double atual = t.number(row, kDotAtual);
            for (const auto &[part, perc] : { std::pair { kPeriodo, QStringLiteral("PERC1") },
                     std::pair { kAcumulada, QStringLiteral("PERC2") } }) {
                // Both the part and the updated forecast must be non-zero. For example, a PERIODO
                // of 0 stores 0.0 in PERC1 rather than a null.
                const bool both = t.number(row, part) != 0 && atual != 0;
                t.setValue(row, perc, both ? AnnexAmount::percentage(t.value(row, part), t.value(row, kDotAtual)) : 0.0);
            }
        };
        return o;
    }();
    return op;
}

const FormulaOperation &TDM_RREO_ANEXO1::fazSomaTessal()
{
    // This has the same columns as fazSoma but no percentage step, since São Paulo's layout has no
    // percentage columns.
    static const FormulaOperation op = FormulaOperation::withProductSeparators(QStringLiteral("FAZ_SOMA"),
        { QStringLiteral("DOT_INICIAL"), kDotAtual, kPeriodo, kAcumulada, QStringLiteral("AREALIZAR") });
    return op;
}

const FormulaOperation &TDM_RREO_ANEXO1::fazSomaDespesa()
{
    static const FormulaOperation op = FormulaOperation::additionsOnly(QStringLiteral("FAZ_SOMA_DESPESA"),
        { QStringLiteral("DOT_INICIAL"), kDotAtual, QStringLiteral("DEMP_BIM"), QStringLiteral("DEMP_ACUMULADA"),
            QStringLiteral("DLIQ_BIM"), QStringLiteral("DLIQ_ACUMULADA"), QStringLiteral("DPAG_ACUMULADA"),
            QStringLiteral("SALDO_EMP"), QStringLiteral("DLIQ_SALDO"), QStringLiteral("RP_NAO_PROCESSADO") });
    return op;
}

void TDM_RREO_ANEXO1::FAZ_SOMA(int codigoSoma, const QString &codigoSql)
{
    // The layout chooses which revenue operation runs.
    applyFormula(saoPaulo() ? fazSomaTessal() : fazSoma(), codigoSoma, codigoSql);
}

void TDM_RREO_ANEXO1::FAZ_SOMA_DESPESA(int codigoSoma, const QString &codigoSql)
{
    applyFormula(fazSomaDespesa(), codigoSoma, codigoSql);
}

void TDM_RREO_ANEXO1::FAZ_SOMA_OUTROS_SQL(int codigoSoma)
{
    // Only row 79 has its own SQL; any other code is ignored.
    if (codigoSoma != 79)
        return;
    // The financial surplus opened as additional credits: budget changes of kind 3 that
    // are not reopened balances, up to the period's end.
    const SqlRows r = query(*m_ctx.connection,
        QStringLiteral("SELECT COALESCE(SUM(VALOR), 0) AS VALOR FROM DESALD WHERE IE = 3 AND "
                       "COALESCE(REAB_SALDO, 'N') = 'N' AND DTLAN <= ?"),
        { QDate::fromString(m_ctx.dataFim, QStringLiteral("dd.MM.yyyy")) });
    AnnexWorkTable &t = table();
    const int row = t.find(79);
    // A catalogue without row 79 is left untouched.
    if (row < 0)
        return;
    // The same amount goes to the updated forecast and the collected columns. The remaining
    // columns are set to null so they print blank.
    const double value = AnnexAmount::divided(r.isEmpty() ? QVariant(0) : r.value(0, QStringLiteral("VALOR")), m_ctx.divisor);
    t.setValue(row, kDotAtual, value);
    t.setValue(row, kAcumulada, value);
    for (const char *c : { "DOT_INICIAL", "PERIODO", "PERC1", "PERC2", "AREALIZAR" })
        t.setNull(row, QString::fromLatin1(c));
}

void TDM_RREO_ANEXO1::SUPERAVIT_DEFICIT()
{
    const Anexo1Rows rows = TDmMontaAnexo1::rows(m_ctx);
    AnnexWorkTable &t = table();
    const int receitaRow = t.find(rows.totalReceita);
    const int despesaRow = t.find(rows.totalDespesa);
    if (receitaRow < 0 || despesaRow < 0)
        return;
    // Bimester 6 compares committed expense, and the other bimesters compare liquidated expense.
    const QString compared
        = m_ctx.period == QLatin1String("6") ? QStringLiteral("DEMP_ACUMULADA") : QStringLiteral("DLIQ_ACUMULADA");
    const QVariant receita = t.value(receitaRow, kAcumulada);
    const double r = t.number(receitaRow, kAcumulada);
    // If expense exceeds revenue, only the deficit row's ACUMULADA gets the difference. Otherwise
    // the surplus row is written.
    if (t.number(despesaRow, compared) > r) {
        const int deficit = t.find(rows.deficit);
        if (deficit >= 0)
            t.setValue(deficit, kAcumulada, AnnexAmount::sum({ t.value(despesaRow, compared), -r }));
        return;
    }
    const int superavit = t.find(rows.superavit);
    if (superavit < 0)
        return;
    for (const char *c : { "DEMP_ACUMULADA", "DLIQ_ACUMULADA", "DPAG_ACUMULADA" }) {
        const QString column = QString::fromLatin1(c);
        // Worked example: revenue 500 against committed 450, liquidated 300 and paid 280 gives a
        // surplus of 50, 200 and 220. A column equal to the revenue is left unwritten.
        if (t.number(despesaRow, column) < r)
            t.setValue(superavit, column, AnnexAmount::sum({ receita, -t.number(despesaRow, column) }));
    }
}

// Cells printed blank, stored as nulls; a missing row is skipped.
void TDM_RREO_ANEXO1::blank(const QList<std::pair<int, QStringList>> &cells)
{
    AnnexWorkTable &t = table();
    for (const auto &[code, columns] : cells) {
        const int row = t.find(code);
        if (row < 0)
            continue;
        for (const QString &c : columns)
            t.setNull(row, c);
    }
}

// Rows 77 and 78 have fixed codes, while the others come from the catalogue's special rows. Row 78
// also blanks ACUMULADA, and the surplus row keeps its three cumulative expense columns.
void TDM_RREO_ANEXO1::AJUSTA_CAMPOS()
{
    const Anexo1Rows rows = TDmMontaAnexo1::rows(m_ctx);
    const QList<std::pair<int, QStringList>> blanks {
        { rows.deficit,
            { QStringLiteral("DOT_INICIAL"), kDotAtual, kPeriodo, QStringLiteral("PERC1"), QStringLiteral("PERC2"),
                QStringLiteral("AREALIZAR") } },
        { 77, { kPeriodo, QStringLiteral("PERC1"), QStringLiteral("PERC2"), QStringLiteral("AREALIZAR") } },
        { 78,
            { kPeriodo, kAcumulada, QStringLiteral("PERC1"), QStringLiteral("PERC2"), QStringLiteral("AREALIZAR") } },
        { rows.superavit,
            { QStringLiteral("DOT_INICIAL"), kDotAtual, QStringLiteral("DEMP_BIM"), QStringLiteral("SALDO_EMP"),
                QStringLiteral("DLIQ_BIM"), QStringLiteral("DLIQ_SALDO"), QStringLiteral("RP_NAO_PROCESSADO") } },
        { rows.totalComSuperavit, { QStringLiteral("SALDO_EMP"), QStringLiteral("DLIQ_SALDO") } },
        { rows.reservaRpps,
            { QStringLiteral("DEMP_BIM"), QStringLiteral("DEMP_ACUMULADA"), QStringLiteral("DLIQ_BIM"),
                QStringLiteral("DLIQ_ACUMULADA"), QStringLiteral("DPAG_ACUMULADA"),
                QStringLiteral("RP_NAO_PROCESSADO") } },
    };
    blank(blanks);
}

void TDM_RREO_ANEXO1::SUPERAVIT_DEFICIT_TESSAL()
{
    // Liquidated expense with refinancing (35) against revenue collected with refinancing
    // (20), in every bimester; one column written.
    AnnexWorkTable &t = table();
    const int receitaRow = t.find(20);
    const int despesaRow = t.find(35);
    if (receitaRow < 0 || despesaRow < 0)
        return;
    const QVariant r = t.value(receitaRow, kAcumulada);
    const QVariant e = t.value(despesaRow, QStringLiteral("DLIQ_ACUMULADA"));
    // Equal amounts take the surplus branch and write 0. For example, revenue 500 and liquidated
    // 300 put 200 in row 36.
    if (t.number(despesaRow, QStringLiteral("DLIQ_ACUMULADA")) > t.number(receitaRow, kAcumulada)) {
        const int deficit = t.find(21);
        if (deficit >= 0)
            t.setValue(deficit, kAcumulada, AnnexAmount::sum({ e, -r.toDouble() }));
        return;
    }
    const int superavit = t.find(36);
    if (superavit >= 0)
        t.setValue(superavit, QStringLiteral("DLIQ_ACUMULADA"), AnnexAmount::sum({ r, -e.toDouble() }));
}

// This blanks the cells of deficit row 21 and surplus row 36 that SUPERAVIT_DEFICIT_TESSAL never
// writes.
void TDM_RREO_ANEXO1::AJUSTA_CAMPOS_TESSAL()
{
    const QList<std::pair<int, QStringList>> blanks {
        { 21, { QStringLiteral("DOT_INICIAL"), kDotAtual, kPeriodo, QStringLiteral("AREALIZAR") } },
        { 36,
            { QStringLiteral("DOT_INICIAL"), kDotAtual, QStringLiteral("DEMP_BIM"), QStringLiteral("SALDO_EMP"),
                QStringLiteral("DLIQ_BIM"), QStringLiteral("DLIQ_SALDO"), QStringLiteral("DPAG_ACUMULADA"),
                QStringLiteral("DEMP_ACUMULADA") } },
    };
    blank(blanks);
}

bool TDM_RREO_ANEXO1::IMPRIMIR()
{
    return ImprimirRelatorio(Relatorio());
}

Report TDM_RREO_ANEXO1::Relatorio()
{
    // The national statement serves the national and RO layouts; any other state layout
    // prints São Paulo's.
    Anexo1Report::Input input;
    input.tessal = !m_ctx.national() && m_ctx.state != QLatin1String("RO");
    input.bimester = m_ctx.period.toInt();
    // Each section's stored rows are read in level order, for the sections of the statement being
    // printed.
    for (const QString &section : Anexo1Report::sections(input.tessal))
        input.sections.insert(section,
            BimonthlyStatement::sectionRows(
                m_ctx, Anexo1Table::definition().tableName, section, QStringLiteral("NIVEL_1, NIVEL_2, NIVEL_3, NIVEL_4")));

    // São Paulo's statement takes the first annex I note, whatever its period.
    const AnnexReportHeading &heading = m_statement.heading(m_ctx.divisor, QStringLiteral("ANEXO I"),
        input.tessal ? std::nullopt : std::optional<QString>(m_ctx.period));
    // The amount format comes from the unit heading for this divisor.
    input.amountFormat = heading.unit.format;

    Report report = Anexo1Report::build(input);
    // finish runs after build, on the finished report, with the same heading whose format was used
    // above.
    m_statement.finish(report, heading, m_ctx.period.toInt());
    return report;
}

} // namespace vqt
