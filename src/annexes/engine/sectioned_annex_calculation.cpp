/*
 * Gives sectioned annexes their row stamps and store scope. buildRows walks the sections in order
 * and records the current one in m_section while its rows are inserted. rowStamps reads m_section
 * to add TIPO_RELATORIO after the run key. storeScope matches every key column, so a save replaces
 * exactly that key's rows.
 */
#include "annexes/engine/sectioned_annex_calculation.h"

#include "annexes/engine/annex_run_context.h"

namespace vqt {

AnnexStamps SectionedAnnexCalculation::runKey() const
{
    const AnnexRunContext &ctx = runContext();
    return { { QStringLiteral("BIMESTRE"), ctx.period }, { QStringLiteral("LAYOUT_STN"), ctx.layout } };
}

void SectionedAnnexCalculation::buildRows()
{
    for (const auto &[section, rows] : sections()) {
        // Set before the section's rows so rowStamps stamps them with it.
        m_section = section;
        for (const AnnexRowEntry &row : rows)
            insertRow(row);
    }
}

int SectionedAnnexCalculation::insertRowIn(const QString &section, const AnnexRowEntry &entry)
{
    m_section = section;
    return insertRow(entry);
}

AnnexStamps SectionedAnnexCalculation::rowStamps() const
{
    // runKey is virtual, so an annex with its own key (the RGF period key) gets it here and in
    // storeScope.
    AnnexStamps stamps = runKey();
    stamps.append({ QStringLiteral("TIPO_RELATORIO"), m_section });
    return stamps;
}

AnnexStoreScope SectionedAnnexCalculation::storeScope() const
{
    AnnexStoreScope scope;
    for (const auto &[column, value] : runKey())
        scope.equal(column, value);
    return scope;
}

} // namespace vqt
