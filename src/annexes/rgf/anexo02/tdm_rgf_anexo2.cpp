/*
 * Runs RGF annex 2 for one period on top of RgfPeriodCalculation, with TDmMontaAnexoRgf2 supplying
 * the rows, formulas and queries. prepare must run first: it sets the period's end months in
 * m_ctx, which the row queries and the RCL lookup read, and for national runs from 2021 it seeds
 * STN_SQL with the default accounts. computeRows then fills the debt section, applies its
 * formulas, reads the RCL from annex 3 to fill the RCL and percentage rows, and finally fills and
 * sums the other values. statement renders the stored sections into the report.
 */
#include "annexes/rgf/anexo02/tdm_rgf_anexo2.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/rgf/anexo02/rgf2_report.h"
#include "annexes/rgf/anexo02/rgf2_table.h"
#include "annexes/rgf/anexo02/tdm_monta_anexo_rgf2.h"
#include "annexes/rgf/rgf_rcl.h"
#include "core/app_error.h"
#include "core/messages.h"
#include "core/prompter.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "platform/db/transaction_guard.h"

namespace vqt {

namespace {

using T = Rgf2Table;

const FormulaOperation &fazSoma()
{
    // Built once; it is a signed sum over the balance columns, applied by each SetSomaLinhas
    // formula.
    static const FormulaOperation op = FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA"), T::balances());
    return op;
}

} // namespace

TDM_RGF_ANEXO2::TDM_RGF_ANEXO2(Connection &conn, Connection *connAnt, const QString &layoutStn,
    const QString &quadrimestre, const QString &semestral, bool apaga, int divisor, bool notaExp, bool errata,
    AnnexServices services)
    : RgfPeriodCalculation(T::definition(), std::move(services), QStringLiteral("II"), notaExp, errata)
{
    // The run has 2 periods when semestral is "S" and 3 otherwise.
    bindPeriod(m_ctx, conn, connAnt, layoutStn, quadrimestre, semestral, semestral == QLatin1String("S") ? 2 : 3, apaga,
        divisor);
}

TDM_RGF_ANEXO2::TDM_RGF_ANEXO2(Connection &conn, Connection *connAnt, const Opcoes &o, AnnexServices services)
    : TDM_RGF_ANEXO2(conn, connAnt, o.layoutStn, o.quadrimestre, o.semestral, o.apaga, o.divisor, o.notaExp, o.errata,
        std::move(services))
{
}

bool TDM_RGF_ANEXO2::hasVariant() const
{
    return TDmMontaAnexoRgf2::temVariante(m_ctx);
}

std::optional<QString> TDM_RGF_ANEXO2::prepare()
{
    const int q = m_ctx.quadrimester();
    // The previous exercise's database is checked only when this is not the year's last period;
    // buscaRcl then recomputes the previous December from it.
    const bool lastPeriod = q == (m_ctx.semesters() ? 2 : 3);
    // The previous exercise's database is only asked whether it answers (never closed here).
    m_temAnoAnterior = !lastPeriod && services().previousExerciseAnswers(m_ctx.previousConnection);

    m_ctx.filtroMes1.clear();
    m_ctx.filtroMes2.clear();
    // The month strings feed columnMonth and buscaRcl. For example, period 2 in quadrimesters
    // gives "04" and "08", and with semesters "06" and "12".
    if (q == 1) {
        m_ctx.filtroMes1 = m_ctx.semesters() ? QStringLiteral("06") : QStringLiteral("04");
    } else if (q == 2) {
        m_ctx.filtroMes1 = m_ctx.semesters() ? QStringLiteral("06") : QStringLiteral("04");
        m_ctx.filtroMes2 = m_ctx.semesters() ? QStringLiteral("12") : QStringLiteral("08");
    } else {
        // Period 3 needs only the first month: columnMonth uses 4, 8 and 12 directly, and buscaRcl
        // steps from 04 by 4.
        m_ctx.filtroMes1 = QStringLiteral("04");
    }
    // The count returned is ignored; a failure only shows a warning and the run goes on.
    GERA_STN_SQL();
    return std::nullopt;
}

int TDM_RGF_ANEXO2::GERA_STN_SQL()
{
    // Only national runs from 2021 are seeded, and a year that already has RGF02 rows is left as
    // is, so each exercise is seeded once.
    if (m_ctx.year < 2021 || !m_ctx.national())
        return 0;
    Connection &conn = *m_ctx.connection;
    const QString exercise = QString::number(m_ctx.year);
    if (!conn.select(QStringLiteral("SELECT FIRST 1 ID FROM STN_SQL WHERE ANEXO = 'RGF02' AND EXERCICIO = ?"), { exercise })
             .isEmpty())
        return 0;
    int written = 0;
    try {
        TransactionGuard guard(conn);
        const SqlRows top = conn.select(QStringLiteral("SELECT COALESCE(MAX(ID), 0) AS ID FROM STN_SQL"));
        // New IDs continue from the table's maximum, read inside the same transaction as the
        // inserts.
        int id = top.isEmpty() ? 0 : top.value(0, 0).toInt();
        for (const QString &code : TDmMontaAnexoRgf2::GetSTN_Codigo(m_ctx.year)) {
            const QString condition = TDmMontaAnexoRgf2::GetSTN_Filtro(m_ctx.year, code);
            // Items with no default condition, such as 0001 or 0003, write nothing.
            if (condition.trimmed().isEmpty())
                continue;
            // The condition is the program's own account list.
            const SqlRows accounts = conn.select(
                QStringLiteral("SELECT BALCO FROM CONPLA_VQT WHERE ") + condition + QStringLiteral(" ORDER BY TITCO, TIPO"));
            for (qsizetype i = 0; i < accounts.size(); ++i) {
                // One row is written per matching account. ITEM is the numeric item, so "0120"
                // becomes 120.
                conn.exec(QStringLiteral("INSERT INTO STN_SQL (ID, ANEXO, EXERCICIO, ITEM, BALCO, TIPO) "
                                         "VALUES (?, 'RGF02', ?, ?, ?, 'S')"),
                    { ++id, exercise, code.toInt(), accounts.value(i, 0) });
                ++written;
            }
        }
        // The inserts count only once this commit succeeds; on an exception the guard is left
        // uncommitted and the function returns 0.
        guard.commit();
    } catch (const std::exception &e) {
        Mensagem(services().prompter ? *services().prompter : currentPrompter(),
            QStringLiteral("As contas padrão do ANEXO II do RGF não foram geradas (nenhuma foi gravada): %1")
                .arg(QString::fromUtf8(e.what())),
            MessageKind::Warning, DialogButton::Ok);
        return 0;
    }
    return written;
}

QList<AnnexSection> TDM_RGF_ANEXO2::sections() const
{
    return TDmMontaAnexoRgf2::SetLinhasRelatorio(m_ctx);
}

void TDM_RGF_ANEXO2::computeRows()
{
    // Maps the query columns of TDmMontaAnexoRgf2 onto the work table's columns.
    const ColumnMap columns { { QStringLiteral("SALDO_ANT"), QStringLiteral("SALDO_ANTERIOR") },
        { QStringLiteral("SALDO_QUADRIMESTRE_1"), QStringLiteral("QUAD_1") },
        { QStringLiteral("SALDO_QUADRIMESTRE_2"), QStringLiteral("QUAD_2") },
        { QStringLiteral("SALDO_QUADRIMESTRE_3"), QStringLiteral("QUAD_3") } };
    // The national rows are ledger statements, read together; São Paulo's have texts of their own.
    const auto fill = [this, &columns](const QString &section) {
        if (m_ctx.saoPaulo())
            fillSection({ section }, *m_ctx.connection,
                [this](int code) { return TDmMontaAnexoRgf2::GetFiltro(m_ctx, code); }, columns);
        else
            fillLedgerSection({ section }, *m_ctx.connection,
                [this](int code) { return TDmMontaAnexoRgf2::statement(m_ctx, code); }, columns);
    };
    fill(T::kDebt);
    // The section-1 formulas must run before buscaRcl, because the percentages read the debt
    // totals they produce (rows 1 and 25, or 1 and 10 for São Paulo).
    runFormulas(1);
    RgfRcl rcl(*m_ctx.connection, m_ctx.previousConnection, services());
    if (!buscaRcl(rcl))
        throw SilentAbort(); // annex 3 told the user why
    fill(T::kOther);
    // Section 2's formulas run after the other values are filled, since they sum those rows.
    runFormulas(2);
}

void TDM_RGF_ANEXO2::runFormulas(int section)
{
    // A formula whose target is kInsufficiency marks where the insufficiency step runs, in list
    // order.
    for (const AnnexSumFormula &f : TDmMontaAnexoRgf2::SetSomaLinhas(m_ctx, section)) {
        if (f.target == TDmMontaAnexoRgf2::kInsufficiency)
            insuficiencia();
        else
            applyFormula(fazSoma(), f.target, f.formula);
    }
}

void TDM_RGF_ANEXO2::insuficiencia()
{
    // Example: a source QUAD_1 of -1234.5 sets the target's QUAD_1 to the rounded 1234.5 and the
    // source's to 0. Zero and positive values are left alone, and with no target row the source is
    // only zeroed.
    const TDmMontaAnexoRgf2::Insufficiency rows = TDmMontaAnexoRgf2::insufficiency(m_ctx);
    AnnexWorkTable &t = table();
    const int target = rows.target > 0 ? t.find(rows.target) : -1;
    for (const QString &column :
        { QStringLiteral("QUAD_1"), QStringLiteral("QUAD_2"), QStringLiteral("QUAD_3"), QStringLiteral("SALDO_ANTERIOR") }) {
        const double value = t.valueOf(rows.source, column);
        if (value >= 0)
            continue;
        if (target >= 0)
            t.setValue(target, column, AnnexAmount::rounded(-value));
        t.setValueOf(rows.source, column, 0.0);
    }
}

bool TDM_RGF_ANEXO2::buscaRcl(RgfRcl &rcl)
{
    // The RCL is read from annex 3, at line codigoLinha(). The line after it holds the deduction
    // of individual amendment transfers.
    const QString layout = RgfRcl::annex3Layout(m_ctx.layout, m_ctx.state);
    const QString year = QString::number(m_ctx.year);
    const int c = codigoLinha();
    const bool withDeduction = m_ctx.year >= 2020;
    QList<double> revenue { 0, 0, 0, 0 };
    QList<double> deduction { 0, 0, 0, 0 };

    int month = m_ctx.filtroMes1.toInt();
    // Column k's month starts at filtroMes1 and steps by 4, or 6 for semesters: quadrimesters give
    // 04, 08, 12 and semesters give 06, 12. Index 0 is kept for the previous December.
    for (int k = 1; k <= m_ctx.quadrimester(); ++k) {
        // The month is zero-padded to two digits, so 4 becomes "04".
        const QString mes = QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0'));
        // A failure returns false, which computeRows turns into a silent abort.
        if (!rcl.ensure(mes, layout))
            return false;
        // In R$ 1: divided once by the run's divisor with the percentages.
        revenue[k] = rcl.value(c, QStringLiteral("TOTAL"), mes, year, layout, 1);
        if (withDeduction)
            deduction[k] = rcl.value(c + 1, QStringLiteral("TOTAL"), mes, year, layout, 1);
        month += m_ctx.semesters() ? 6 : 4;
    }

    // The previous December: computed again from the previous exercise whenever it answers
    // (a corrected previous exercise must not keep its old RCL), otherwise whatever is
    // stored for it.
    const QString previousYear = QString::number(m_ctx.year - 1);
    if (m_temAnoAnterior && !rcl.compute(QStringLiteral("12"), layout, previousYear))
        return false;
    revenue[0] = rcl.value(c, QStringLiteral("TOTAL"), QStringLiteral("12"), previousYear, layout, 1);
    // The previous December's deduction is read only from 2021 on; in 2020 the opening column's
    // deduction stays 0.
    if (m_ctx.year >= 2021)
        deduction[0] = rcl.value(c + 1, QStringLiteral("TOTAL"), QStringLiteral("12"), previousYear, layout, 1);

    calculaPercentuais(revenue, deduction);
    return true;
}

// Pairs index k of the revenue lists with the k-th balance column, index 0 being the previous
// December. The subtraction rev - ded happens on exact digits before dividing, so the adjusted RCL
// is rounded once.
void TDM_RGF_ANEXO2::calculaPercentuais(const QList<double> &revenue, const QList<double> &deduction)
{
    AnnexWorkTable &t = table();
    const int d = m_ctx.divisor;
    const auto percentage = [&t](int part, int base, const QString &column) {
        const double b = t.valueOf(base, column);
        // A base of zero or below gives 0 instead of a percentage.
        return b > 0 ? AnnexAmount::percentage(t.valueOf(part, column), b) : 0.0;
    };
    const QStringList &columns = T::balances();
    for (int k = 0; k < 4; ++k) {
        const QString &column = columns.at(k);
        const DecimalDigits rev = AnnexAmount::exact(revenue.at(k));
        const DecimalDigits ded = AnnexAmount::exact(deduction.at(k));
        if (m_ctx.saoPaulo()) {
            // São Paulo rows: 11 is the RCL, 12 is DC/RCL, 13 is DCL/RCL and 14 is the 120% limit.
            t.setValueOf(11, column, AnnexAmount::divided(rev, d));
            t.setValueOf(12, column, percentage(1, 11, column));
            t.setValueOf(13, column, percentage(10, 11, column));
            t.setValueOf(14, column, AnnexAmount::percentOf(t.valueOf(11, column), 120));
        } else if (m_ctx.year == 2019) {
            // The 2019 national rows have no adjusted RCL; its limits are 120% and 108% of the
            // plain RCL.
            t.setValueOf(26, column, AnnexAmount::divided(rev, d));
            t.setValueOf(27, column, percentage(1, 26, column));
            t.setValueOf(28, column, percentage(25, 26, column));
            t.setValueOf(29, column, AnnexAmount::percentOf(t.valueOf(26, column), 120));
            t.setValueOf(30, column, AnnexAmount::percentOf(t.valueOf(26, column), 108));
        } else {
            // Example: revenue 1,000,000, deduction 50,000 and divisor 1000 give row 28 = 950. Row
            // 31 is then 120% of 950, which is 1140, and a DC of 570 in row 1 is 60% of row 28.
            t.setValueOf(26, column, AnnexAmount::divided(rev, d));
            t.setValueOf(27, column, AnnexAmount::divided(ded, d));
            t.setValueOf(28, column, AnnexAmount::divided(rev - ded, d));
            t.setValueOf(29, column, percentage(1, 28, column));
            t.setValueOf(30, column, percentage(25, 28, column));
            t.setValueOf(31, column, AnnexAmount::percentOf(t.valueOf(28, column), 120));
            t.setValueOf(32, column, AnnexAmount::percentOf(t.valueOf(28, column), 108));
        }
    }
}

// The report uses the sections as stored in the work table after computeRows.
Report TDM_RGF_ANEXO2::statement(const QString &amountFormat)
{
    Rgf2Report::Input input;
    input.year = m_ctx.year;
    input.semesters = m_ctx.semesters();
    input.debt = storedSection(T::kDebt, 4);
    input.other = storedSection(T::kOther, 4);
    return Rgf2Report::build(input, amountFormat);
}

QString TDM_RGF_ANEXO2::periodText() const
{
    return Rgf2Report::periodText(m_ctx.quadrimester(), m_ctx.semesters(), m_ctx.year);
}

} // namespace vqt
