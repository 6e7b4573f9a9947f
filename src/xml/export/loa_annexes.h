#pragma once

#include "xml/export/document_levels.h"

#include <QList>
#include <QString>
#include <utility>

namespace vqt {
class SqlRows;
}

namespace vqt::xml {

// What the budget-law document (TdmXML_LOA) reads, as data.

// anexo01, the budget by economic category: each of its 24 elements in schema order with
// its source, the sum of one revenue group (two digits of the revenue code) or of one
// expense group, or nothing (always 0). The FUNDEB deduction group "95" enters with its
// sign reversed.
struct Anexo01Element
{
    enum class Source { Revenue, Expense, Zero };
    QString element;
    Source source = Source::Zero;
    QString code;
    bool negated = false;
};
const QList<Anexo01Element> &loaAnexo01Elements();

// anexo01's two statements: every level-2 revenue group (RECTAB) with the initial forecast
// of the exercise's items in it (RECEITA_NIVEL over the whole year), and every expense
// group (TABGRUPO) with the budget's appropriations in it; columns CODRE or GRUPO, NOMRE
// or NOME, ORCADO. A group may come back in several rows (its name differs between the
// registry and the items); the generator adds them up.
QString loaAnexo01RevenueSql(int year);
// anexo01's elements with their whole amounts from the two statements' rows (columns
// CODRE or GRUPO and ORCADO): a code's rows added, negated where the element says so and
// rounded once to a whole number, halves to even; the fixed elements 0.
QList<std::pair<QString, qint64>> anexo01WholeAmounts(
    const QList<Anexo01Element> &elements, const SqlRows &revenue, const SqlRows &expense);
QString loaAnexo01ExpenseSql();

// anexo02 and the four annexes along the program structure, each one or more nests of
// levels walked in order into the document's root: anexo02 (expense by nature, revenue
// by code), anexo06 (organ, unit, function, subfunction, program, action with project
// and activity amounts), anexo07 (function, subfunction, program with project and activity
// amounts), anexo08 (the same with ordinary and tied resources), anexo09 (organ, unit, and
// the unit's amount in each government function). The data lives as long as the program.
struct LoaWalkedAnnex
{
    QString name; // "anexo06"
    QList<DocumentLevel> levels;
};
const QList<LoaWalkedAnnex> &loaWalkedAnnexes();

} // namespace vqt::xml
