#pragma once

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

void fillCore(GenerationContext &ctx);
void fillRevenue(GenerationContext &ctx);
void fillExpense(GenerationContext &ctx);
void fillPension(GenerationContext &ctx);
void fillRegistries(GenerationContext &ctx);
void fillLdo(GenerationContext &ctx);
void fillPlan(GenerationContext &ctx);
void fillContracts(GenerationContext &ctx);
void fillCourtTables(GenerationContext &ctx);

} // namespace vqt::synthetic
