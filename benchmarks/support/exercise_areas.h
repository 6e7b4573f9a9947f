#pragma once

#include <QString>
#include <vector>

namespace vqt::synthetic {

class GenerationContext;

// One area of the synthetic exercise: the tables of one part of the accounts, filled by
// one function in a file of its own (area_<name>.cpp). An area may read what the areas
// before it inserted (the list runs in order, in one transaction per database).
struct ExerciseArea
{
    const char *name;
    void (*fill)(GenerationContext &);
};

// Every area, in the order they run. Adding an area is one entry here.
const std::vector<ExerciseArea> &exerciseAreas();

// ---- What the areas share
int entityCount(); // entities of the made-up municipality
int entityCode(int index); // the entity code of the index-th entity (wraps around)
int fundCount(); // funds are numbered 1 to fundCount()

// Budget units (plan area): branch, organ and unit codes, and CODLO made of them
// ("010030002"); the budget lines and earlier years' commitments name them.
struct BudgetUnit
{
    QString poder;
    QString orgao;
    QString unidade;
    QString codlo() const { return poder + orgao + unidade; }
};
int budgetUnitCount();
BudgetUnit budgetUnit(int index); // the index-th unit (wraps around)
// The extra-budgetary items of every entity that hold earlier years' unpaid commitments
// (balance account 3211): not processed and processed (RPROC 'S').
inline constexpr int kExtraNotProcessed = 1;
inline constexpr int kExtraProcessed = 2;

void fillCore(GenerationContext &ctx);
void fillRevenue(GenerationContext &ctx);
void fillExpense(GenerationContext &ctx);
void fillLedger(GenerationContext &ctx);
void fillExtraBudget(GenerationContext &ctx);
void fillPension(GenerationContext &ctx);
void fillRegistries(GenerationContext &ctx);
void fillLdo(GenerationContext &ctx);
void fillPlan(GenerationContext &ctx);
void fillContracts(GenerationContext &ctx);
void fillBudget(GenerationContext &ctx);
void fillEducation(GenerationContext &ctx);
void fillHealth(GenerationContext &ctx);
void fillCourtTables(GenerationContext &ctx);
void fillLedgerStatements(GenerationContext &ctx);
void fillProcurement(GenerationContext &ctx);
void fillCreditAndCash(GenerationContext &ctx);
void fillPartnerships(GenerationContext &ctx);
void fillResolutionInput(GenerationContext &ctx);

} // namespace vqt::synthetic
