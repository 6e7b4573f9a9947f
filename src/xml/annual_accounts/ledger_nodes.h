#pragma once

#include <QList>
#include <QString>
#include <map>
#include <tuple>

#include "platform/text/money.h"

namespace vqt::xml {

// The ledger statements' sections (anexo12, anexo13, anexo18, and the balance sheet and
// net-worth sections after them) copy amounts from stored packets into long, fixed runs of
// elements: a note element carrying the explanatory note's number, then the line's
// amounts as its siblings, inside blocks. A section is data: a list of nodes that one
// emitter writes (TdmXML_Contas_Anuais::writeLedgerNodes).

// Where an amount comes from: a statement line's column (`key` the LINHA_NUMERO) or a keyed
// row's column (`key` the TIPO_REGISTRO, `exercicio` 1 current or 2 previous).
struct LedgerCell
{
    int key = 0;
    int exercicio = 0;
    QString column;

    bool operator<(const LedgerCell &o) const
    {
        return std::tie(key, exercicio, column) < std::tie(o.key, o.exercicio, o.column);
    }
};

// The amounts a section read from its packets, by cell; a cell that was not found is
// absent (and written as 0).
using LedgerSlots = std::map<LedgerCell, Money>;

struct LedgerNode
{
    enum class Kind {
        Begin, // a block or group: begin tag
        End, // its end tag
        Note, // an empty element with numeroNota
        FixedNote, // the same pointing at a note of its own (its number in `text`)
        Amount, // an amount from `cell`
        Fixed, // a fixed text ("0.00")
    };
    Kind kind = Kind::Note;
    QString element;
    LedgerCell cell;
    QString text;

    static LedgerNode begin(const QString &element) { return { Kind::Begin, element, {}, {} }; }
    static LedgerNode end(const QString &element) { return { Kind::End, element, {}, {} }; }
    static LedgerNode note(const QString &element) { return { Kind::Note, element, {}, {} }; }
    static LedgerNode fixedNote(const QString &element, int numeroNota)
    {
        return { Kind::FixedNote, element, {}, QString::number(numeroNota) };
    }
    static LedgerNode amount(const QString &element, LedgerCell cell)
    {
        return { Kind::Amount, element, std::move(cell), {} };
    }
    static LedgerNode fixed(const QString &element, const QString &text) { return { Kind::Fixed, element, {}, text }; }
};

// The node lists of the sections, in their own data files (names letter for letter as the
// court's schema spells them).
const QList<LedgerNode> &anexo12Nodes(); // anexo12_nodes.cpp: 69 notes, 171 amounts
const QList<LedgerNode> &anexo13Nodes(); // anexo13_nodes.cpp: 55 notes, 80 amounts
const QList<LedgerNode> &anexo14Nodes(); // anexo14_nodes.cpp: blocks A, B, C: 123 notes, 106 pairs
const QList<LedgerNode> &anexo15Nodes(); // anexo15_nodes.cpp: 100 notes, 162 amounts, 5 empty notes
const QList<LedgerNode> &anexo18Nodes(); // anexo18_nodes.cpp: 87 notes, 127 amounts

} // namespace vqt::xml
