/*
 * Keeps every bimester step in one static list that registration objects fill during static
 * initialization, and hands it back sorted by order, steps with equal orders staying in
 * registration order.
 */
#include "bimester_step.h"

#include <algorithm>

namespace vqt::bench {

namespace {

std::vector<BimesterStep> &registry()
{
    // Being a function-local static, the list is built on first use, so registrations made from
    // other files' static initializers find it already there.
    static std::vector<BimesterStep> steps;
    return steps;
}

} // namespace

const std::vector<BimesterStep> &bimesterSteps()
{
    std::vector<BimesterStep> &steps = registry();
    std::stable_sort(steps.begin(), steps.end(), [](const BimesterStep &a, const BimesterStep &b) {
        return a.order < b.order;
    });
    return steps;
}

BimesterStepRegistration::BimesterStepRegistration(
    int order, const char *name, std::function<QString(BimesterRun &)> run)
{
    registry().push_back({ order, QString::fromUtf8(name), std::move(run) });
}

} // namespace vqt::bench
