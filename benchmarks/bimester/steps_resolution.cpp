// The Resolution 012/2016 statements computed from the accounting tables: their statements
// run and their report models built (not laid out: the bimester table runs headless).
#include "bimester_step.h"
#include "resolution/tdm_quadro4.h"

namespace vqt::bench {

namespace {

const BimesterStepRegistration quadro4 { 500, "Quadro 04 (Resol. 012/2016)", [](BimesterRun &) {
    TdmQuadro4 quadro;
    quadro.abrir();
    quadro.nomeEnt = StatementModule::nomeCliente();
    [[maybe_unused]] const Report report = quadro.relQuadro4();
    return quadro.cdsRPagar.isEmpty() ? QStringLiteral("Quadro 04 sem restos a pagar") : QString();
} };

} // namespace

} // namespace vqt::bench
