/*
 * Reads the net current revenue rows that RREO annex 3 stores in ANEXO_RREO_03, and computes annex
 * 3 when a month is missing. ensure() asks stored() first and calls compute() only when nothing is
 * found; compute() runs the annex-3 engine with divisor 1. value() then reads one column of one
 * computed row and applies the caller's divisor, and typedTransfers() sums the user's typed
 * transfer rows exactly. The exercise year is read once from the connection when the object is
 * built.
 */
#include "annexes/rgf/rgf_rcl.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_calculation.h"
#include "annexes/engine/month_window.h"
#include "annexes/rreo/anexo03/anexo3_table.h"
#include "annexes/rreo/anexo03/tdm_rreo_anexo3.h"
#include "core/app_error.h"
#include "platform/db/connection.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"

namespace vqt {

namespace {

// Built once at static initialisation and appended after the last condition of the queries in
// stored() and value(), so they see only computed rows. typedTransfers() does not append it,
// because it selects the typed sections through TIPO_RELATORIO.
const QString kComputedOnly = Anexo3Table::computedRowsOnly();

// Whitelist for the column name that value() splices into its SQL text: TOTAL, DOT_ATUAL and the
// twelve names that MonthWindow::column(1..12) gives. Any other name, including an empty one,
// returns false, and value() throws before any query runs.
bool knownColumn(const QString &column)
{
    if (column == QLatin1String("TOTAL") || column == QLatin1String("DOT_ATUAL"))
        return true;
    for (int position = 1; position <= 12; ++position) {
        if (column == MonthWindow::column(position))
            return true;
    }
    return false;
}

} // namespace

// m_year comes from AnnexClient::read on the main connection, and only this once. ensure() falls
// back to it when no reference year is given, so a later change to that record is not seen by this
// object.
RgfRcl::RgfRcl(Connection &connection, Connection *previous, AnnexServices services)
    : m_connection(connection)
    , m_previous(previous)
    , m_services(std::move(services))
    , m_year(AnnexClient::read(connection).year)
{ }

QString RgfRcl::annex3Layout(const QString &rgfLayout, const QString &state)
{
    // The S test comes first, so state MA wins over X: ("X","MA") gives "S", ("X","SP") gives "N",
    // and ("N","SP") gives "N".
    if (rgfLayout == QLatin1String("S") || state == QLatin1String("MA"))
        return QStringLiteral("S");
    if (rgfLayout == QLatin1String("X"))
        return QStringLiteral("N");
    return rgfLayout;
}

bool RgfRcl::stored(const QString &mes, const QString &ano, const QString &layout) const
{
    // Any single computed row for that month, year and layout counts as the whole month being
    // stored; `first 1` stops the scan at the first match.
    return !m_connection
                .select(QStringLiteral("select first 1 mes from anexo_rreo_03 where mes = ? AND ANO = ? AND "
                                       "LAYOUT_STN = ? ")
                        + kComputedOnly,
                    { mes, ano, layout })
                .isEmpty();
}

bool RgfRcl::compute(const QString &mes, const QString &layout, const QString &anoReferencia)
{
    // The arguments are positional; per the class comment this run uses divisor 1, so the stored
    // annex-3 values stay unscaled and value() can divide them by any RGF divisor later.
    TDM_RREO_ANEXO3 annex3(m_connection, m_previous, mes, layout, true, 1, false, false, true, m_services);
    return annex3.CALCULA_ANEXO3(false, anoReferencia, false);
}

bool RgfRcl::ensure(const QString &mes, const QString &layout, const QString &anoReferencia)
{
    // An empty reference year means the current exercise. stored() is checked against m_year as
    // text, while compute() still receives the empty anoReferencia.
    const QString ano = anoReferencia.isEmpty() ? QString::number(m_year) : anoReferencia;
    // Short-circuit: compute() runs only when stored() finds nothing, so a stored month is never
    // recomputed here. A caller that wants a refresh must call compute() directly.
    return stored(mes, ano, layout) || compute(mes, layout, anoReferencia);
}

double RgfRcl::value(int code, const QString &column, const QString &mes, const QString &ano,
    const QString &layout, int divisor) const
{
    if (!knownColumn(column))
        throw AppError(QStringLiteral("Coluna da RCL desconhecida: %1.").arg(column));
    // The column name is concatenated into the statement text, which is why knownColumn() must
    // pass first; the row key values are bound as parameters.
    const SqlRows rows = m_connection.select(QStringLiteral("select ") + column
            + QStringLiteral(" from anexo_rreo_03 where codigo = ? and mes = ? AND ANO = ? AND LAYOUT_STN = ? ")
            + kComputedOnly,
        { code, mes, ano, layout });
    // Only the first field of the first row is read. A missing row yields 0.0 without calling
    // AnnexAmount::divided.
    return rows.isEmpty() ? 0.0 : AnnexAmount::divided(rows.value(0, 0), divisor);
}

DecimalDigits RgfRcl::typedTransfers(
    const QString &section, const QList<int> &months, const QString &ano, const QString &layout) const
{
    // With no months, nothing is queried and a default DecimalDigits comes back.
    if (months.isEmpty())
        return DecimalDigits();
    QStringList columns;
    for (const int month : months) {
        // Every month is checked while the column list is built, so one bad month throws before
        // any SQL runs. For months {1,2,3} the sum reads
        // COALESCE(c1,0)+COALESCE(c2,0)+COALESCE(c3,0), where each cN is the name
        // MonthWindow::column gives.
        if (month < 1 || month > 12)
            throw AppError(QStringLiteral("Mês inválido: %1.").arg(month));
        columns << QStringLiteral("COALESCE(%1,0)").arg(MonthWindow::column(month));
    }
    // SUM adds the per-row month totals over every matching row. The outer COALESCE turns an empty
    // match into 0, and the cast fixes two decimals before AnnexAmount::exact reads the value with
    // no divisor.
    const SqlRows rows = m_connection.select(QStringLiteral("SELECT CAST(COALESCE(SUM(")
            + columns.join(u'+')
            + QStringLiteral("),0) AS NUMERIC(18,2)) AS VALOR FROM ANEXO_RREO_03 WHERE ANO = ? AND LAYOUT_STN = ? "
                             "AND TIPO_RELATORIO = ?"),
        { ano, layout, section });
    return rows.isEmpty() ? DecimalDigits() : AnnexAmount::exact(rows.value(0, 0));
}

} // namespace vqt
