#pragma once

#include "annexes/engine/annex_calculation.h"

#include <QList>
#include <QString>
#include <utility>

namespace vqt {

// The frame of the annexes whose catalogue comes as sections and whose run replaces one
// key's stored rows (RREO 1, 6, 8 and 12 by BIMESTRE and LAYOUT_STN; RGF 2 and 4 by their
// four-month period, layout and SEMESTRAL): every catalogue row is appended stamped with the
// key and its section, and a save replaces exactly the key's rows. The module gives its
// sections and, when it is not the bimester and layout, its key.
class SectionedAnnexCalculation : public AnnexCalculation
{
protected:
    using AnnexCalculation::AnnexCalculation;

    // SetLinhasRelatorio: the sections in order, each with its rows.
    virtual QList<AnnexSection> sections() const = 0;
    // The columns that tell one run's rows apart, stamped on every row and matched by the
    // store: BIMESTRE and LAYOUT_STN of the run context unless the module says otherwise.
    virtual AnnexStamps runKey() const;

    void buildRows() override;
    AnnexStamps rowStamps() const override; // the key, then TIPO_RELATORIO
    AnnexStoreScope storeScope() const override; // every key column equal

    // A row the computation appends after the catalogue (RREO 12's unpaid commitments by
    // year), stamped like a catalogue row of `section`.
    int insertRowIn(const QString &section, const AnnexRowEntry &entry);

private:
    QString m_section; // the section being appended
};

} // namespace vqt
