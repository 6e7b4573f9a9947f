#pragma once

#include "annexes/engine/annex_run_context.h"

#include <QList>
#include <QString>

namespace vqt {

// One entry of the RO court's group list ("RELACAO_XML_RGF05_WURMA.XML"): a funding source
// (group, code, detail) assigned to a destination group "01".."13".
struct Rgf5GroupEntry
{
    QString relacionar;
    QString fongrupo;
    QString foncodigo;
    QString fonro;
};

// What RGF annex 5's assembler reads of a run besides year, layout and state: the entity
// kind, its entity condition and, in the RO court's layout, the group list.
struct Rgf5Context : AnnexRunContext
{
    QString tipoEntidade = QStringLiteral("C"); // C, E, L, O (any other: the chamber's entities)
    QString filtroEmpresa; // FILTRO_EMPRESA, on the alias Y of each subquery
    QList<Rgf5GroupEntry> groups; // MontaCds: the RO group list

    // The entity condition of a kind: none for "C"; "E" every entity but the chamber's;
    // "O" the public consortia; any other the chamber's.
    static QString entityCondition(const QString &tipoEntidade);
};

} // namespace vqt
