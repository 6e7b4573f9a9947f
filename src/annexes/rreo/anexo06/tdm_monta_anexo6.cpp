/*
 * Turns a run's context and a row code into the query that fills that row of annex 6, and gives
 * the row catalogue and sum formulas for the layout. temVariante gates every entry point to the
 * years 2019 to 2022 with a known layout; outside it, callers get no rows, no formulas and empty
 * texts. GetFiltro first sends ledger row types to Anexo6LedgerRows. It sends national revenue and
 * expense rows to statements built from Anexo6Filters and returns their SQL. Rondônia's layout
 * reads the 2019 filter codes every year, unless a Rondônia-specific revenue text exists.
 */
#include "annexes/rreo/anexo06/tdm_monta_anexo6.h"

#include "annexes/engine/expense_statement.h"
#include "annexes/engine/revenue_statement.h"
#include "annexes/rreo/anexo06/anexo6_context.h"
#include "annexes/rreo/anexo06/anexo6_filters.h"

namespace vqt {

namespace {

using Layout = Anexo6Context::Layout;

// This is the column that the filter code lists are applied to in revenue conditions.
const QString kRevenueCode = QStringLiteral("Y.CODRE");

} // namespace

std::optional<RevenueStatement> TDmMontaAnexo6::revenueStatement(const Anexo6Context &context, int code)
{
    if (!temVariante(context))
        return std::nullopt;
    RevenueStatement s;
    if (context.statement() == Layout::RO) {
        // A Rondônia-specific text serves as both the line condition and the deduction condition.
        if (const std::optional<QString> text = Anexo6Filters::rondoniaRevenue(code)) {
            s.lineCondition = *text;
            s.deductionCondition = RevenueStatement::deductions(RevenueStatement::DeductionCodes::AnyNine, *text);
        }
    }
    // The deduction condition is still unset here when no Rondônia text applied, so the national
    // filters are used.
    if (!s.deductionCondition) {
        // RS keeps the 2021 revenue codes in 2022; Rondônia the 2019 ones every year.
        int year = context.year;
        if (context.statement() == Layout::RO)
            year = 2019;
        else if (year == 2022 && context.state == QLatin1String("RS"))
            year = 2021;
        const std::optional<Anexo6Filters::Revenue> filters = Anexo6Filters::nationalRevenue(year, code);
        // A code that has no filters for the chosen year gives no statement, and GetFiltro then
        // returns an empty text.
        if (!filters)
            return std::nullopt;
        s.lineCondition = filters->codes.on(kRevenueCode);
        // The deductions use their own code list when the filters have one, and otherwise the same
        // condition as the line.
        s.deductionCondition = RevenueStatement::deductions(RevenueStatement::DeductionCodes::AnyNine,
            filters->deducted ? filters->deducted->on(kRevenueCode) : s.lineCondition);
    }
    s.endDate = context.dataFim;
    // These output names are the ones that the run's national RECEITA step maps onto DOT_ATUAL and
    // PERIODO.
    s.outputs = { { QStringLiteral("VlAtualizado"), RevenueStatement::Column::Updated },
        { QStringLiteral("VlPeriodo"), RevenueStatement::Column::Collected } };
    return s;
}

std::optional<ExpenseStatement> TDmMontaAnexo6::expenseStatement(const Anexo6Context &context, int code)
{
    if (!temVariante(context))
        return std::nullopt;
    const std::optional<QString> condition
        = Anexo6Filters::nationalExpense(context.statement() == Layout::RO ? 2019 : context.year, code);
    if (!condition)
        return std::nullopt;
    using C = ExpenseStatement::Column;
    ExpenseStatement s;
    s.condition = *condition;
    s.shape = ExpenseStatement::Shape::Totals;
    s.endDate = context.dataFim;
    // The output names match the run's DESPESA column map, which renames the three restos a pagar
    // outputs to the RP_* table columns. For example, PAGO_RESTOS_PROC becomes RP_PROCESSADO_PAGO.
    s.outputs = { { QStringLiteral("DOT_ATUAL"), C::UpdatedAllocation }, { QStringLiteral("DEMP_ACUMULADA"), C::Committed },
        { QStringLiteral("DLIQ_ACUMULADA"), C::Liquidated }, { QStringLiteral("DPAG_ACUMULADA"), C::Paid },
        { QStringLiteral("PAGO_RESTOS_PROC"), C::CarriedProcessedPaid },
        { QStringLiteral("LIQUIDADO_RESTOS_NPROC"), C::CarriedUnprocessedLiquidated },
        { QStringLiteral("PAGO_RESTOS_NPROC"), C::CarriedUnprocessedPaid } };
    return s;
}

namespace {

template <typename Statement>
QString sqlOf(const std::optional<Statement> &statement)
{
    // A row without a statement yields an empty text instead of SQL.
    return statement ? statement->sql() : QString();
}

} // namespace

bool TDmMontaAnexo6::temVariante(const Anexo6Context &context)
{
    // Every other method returns empty for a context that fails this check.
    return context.year >= 2019 && context.year <= 2022 && context.statement() != Layout::None;
}

QList<Anexo6Catalogue::Section> TDmMontaAnexo6::SetLinhasRelatorio(const Anexo6Context &context)
{
    if (!temVariante(context))
        return {};
    switch (context.statement()) {
    case Layout::National: return Anexo6Catalogue::national(context.year);
    // RO has catalogue variants only for 2019 and 2020: it uses 2019's catalogue in 2019 and
    // 2020's for 2020 to 2022.
    case Layout::RO: return Anexo6Catalogue::national(context.year == 2019 ? 2019 : 2020);
    case Layout::SP: return Anexo6Catalogue::saoPaulo(context.year);
    case Layout::None: break;
    }
    return {};
}

QList<AnnexSumFormula> TDmMontaAnexo6::SetSomaLinhas(const Anexo6Context &context, int tipoRelatorio)
{
    if (!temVariante(context))
        return {};
    if (context.statement() == Layout::SP)
        return Anexo6Catalogue::saoPauloFormulas(context.year, tipoRelatorio);
    // The national formulas depend only on the section, not on the year.
    return Anexo6Catalogue::nationalFormulas(tipoRelatorio);
}

QString TDmMontaAnexo6::GetFiltro(const Anexo6Context &context, int codigoLinha, int codigoTipoRelatorio,
    const Anexo6LedgerRows::SaoPauloAccounts &accounts)
{
    if (!temVariante(context))
        return {};
    // Ledger types are checked first, so São Paulo's types 1 and 2 never reach the revenue and
    // expense statements. SP type 3 is not a ledger type and falls to the default, giving an empty
    // text.
    if (ledgerType(context, codigoTipoRelatorio))
        return sqlOf(ledgerStatement(context, codigoLinha, codigoTipoRelatorio, accounts));
    switch (codigoTipoRelatorio) {
    case 1: return sqlOf(revenueStatement(context, codigoLinha));
    case 2: return sqlOf(expenseStatement(context, codigoLinha));
    default: return {};
    }
}

bool TDmMontaAnexo6::ledgerType(const Anexo6Context &context, int codigoTipoRelatorio)
{
    if (context.statement() == Layout::SP)
        return codigoTipoRelatorio == 1 || codigoTipoRelatorio == 2;
    return codigoTipoRelatorio == 3;
}

std::optional<LedgerStatement> TDmMontaAnexo6::ledgerStatement(const Anexo6Context &context, int codigoLinha,
    int codigoTipoRelatorio, const Anexo6LedgerRows::SaoPauloAccounts &accounts)
{
    if (!temVariante(context) || !ledgerType(context, codigoTipoRelatorio))
        return std::nullopt;
    // For São Paulo, type 1 uses the section's accounts and type 2 ignores them.
    if (context.statement() == Layout::SP)
        return codigoTipoRelatorio == 1 ? Anexo6LedgerRows::saoPauloFiscal(context, codigoLinha, accounts)
                                        : Anexo6LedgerRows::saoPauloNominal(context, codigoLinha);
    return Anexo6LedgerRows::other(context, codigoLinha);
}

} // namespace vqt
