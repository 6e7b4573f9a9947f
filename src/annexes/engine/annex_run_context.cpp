#include "annexes/engine/annex_run_context.h"

#include "core/app_error.h"

namespace vqt {

void AnnexRunContext::checkDivisor(int divisor)
{
    // Every amount is divided by it: 0 would store infinities, a negative one flip signs.
    if (divisor <= 0)
        throw AppError(QStringLiteral("Divisor inválido (%1): os valores dos anexos são divididos por ele; "
                                      "informe 1 (R$ 1) ou 1000 (R$ Milhares).")
                           .arg(divisor));
}

} // namespace vqt
