#include "exercise_areas.h"

namespace vqt::synthetic {

const std::vector<ExerciseArea> &exerciseAreas()
{
    static const std::vector<ExerciseArea> areas = {
        { "core", fillCore }, // client row, entities, funds, parameters
        { "revenue", fillRevenue }, // revenue codes, items, receipts, forecast changes, deductions
        { "expense", fillExpense }, // suppliers, budget lines, commitments, payments, invoices
        { "ledger", fillLedger }, // court chart, daily ledger entries, the fiscal annexes' account map
        { "extra_budget", fillExtraBudget }, // extra-budgetary items, their court accounts
        { "registries", fillRegistries }, // payment authorisers, public works
        { "ldo", fillLdo }, // budget-guidelines law tables
        { "plan", fillPlan }, // organs, budget units, programmes, the multi-year plan, decrees
        { "pension", fillPension }, // the pension regime's funds: revenue, benefits, ledger entries
        { "contracts", fillContracts }, // classification registries, bank accounts, contracts, agreements
        { "budget", fillBudget }, // the approved budget: DESORC, its registries, RECORC of every item
        { "education", fillEducation }, // education lines, sources, the fund's bank accounts and their movements
        { "health", fillHealth }, // health lines' subfunctions and sources, the health taxes' account, ledger lines
        { "court_tables", fillCourtTables }, // the court's code tables (files in TABDEF)
        { "ledger_statements", fillLedgerStatements }, // the ledger module's packets, its notes
        { "procurement", fillProcurement }, // procurements, their items, bidders and proposals
        { "credit_and_cash", fillCreditAndCash }, // RGF 4 and 5: credit operations, obligations, cash by source
        { "partnerships", fillPartnerships }, // the fiscal-report module's PPP statement (ANEXO_RREO_13)
        { "resolution_input", fillResolutionInput }, // the Resolution screens' packets, targets reached, notes
    };
    return areas;
}

} // namespace vqt::synthetic
