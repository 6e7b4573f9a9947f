#pragma once

#include "annexes/engine/annex_run_context.h"
#include "annexes/engine/annex_store.h"
#include "annexes/engine/annex_work_table.h"

#include <QString>

namespace vqt {

// What RGF annexes 2 and 4 read of a run besides year, layout and state: the period
// (QUADRIMESTRE "1".."3") and whether the periods are semesters. Each annex's own context
// adds what its assembler reads.
struct RgfPeriodContext : AnnexRunContext
{
    QString semestral = QStringLiteral("N"); // "S": the periods are semesters

    int quadrimester() const { return period.toInt(); }
    bool semesters() const { return semestral == QLatin1String("S"); }
};

// The named arguments of RGF annexes 2 and 4, which take the same ones (their modules'
// `Opcoes`); unset members are what the submission-files generator passes.
struct RgfPeriodOptions
{
    QString layoutStn = QStringLiteral("S");
    QString quadrimestre; // "1".."3"
    QString semestral = QStringLiteral("N");
    bool apaga = true;
    int divisor = 1;
    bool notaExp = false;
    bool errata = false;
};

// The period key RGF annexes 2 and 4 store a run's rows under: the period (QUADRIMESTRE
// "1".."3"), the layout and the semester flag (SEMESTRAL "S" or "N").
class RgfPeriodKey
{
public:
    // The creation checks, each throwing AppError with the text a user sees, naming the
    // annex ("ANEXO IV do RGF"): a flag "S" or "N"; a period "1" to `last`, returned
    // without blanks.
    static QString checkedSemestral(const QString &semestral, const QString &annex);
    static QString checkedPeriod(const QString &period, int last, const QString &annex);

    // The run's key: every row is stamped with it and a run replaces the rows stored under it.
    static AnnexStamps key(const AnnexRunContext &ctx, const QString &semestral);
};

} // namespace vqt
