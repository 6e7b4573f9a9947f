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
// its source, the sum of one revenue place (anexo01RevenuePlace) or of one expense group,
// or nothing (always 0). The deductions enter with their sign reversed.
struct Anexo01Element
{
    enum class Source { Revenue, Expense, Zero };
    QString element;
    Source source = Source::Zero;
    QString code;
    bool negated = false;
};
const QList<Anexo01Element> &loaAnexo01Elements();

// The revenue places of anexo01 other than the two-digit groups ("11" to "25").
inline const QString kAnexo01IntraBudget = QStringLiteral("70");
inline const QString kAnexo01FundebDeduction = QStringLiteral("DEDUCAO_FUNDEB");
inline const QString kAnexo01Restitution = QStringLiteral("DEDUCAO_RESTITUICAO");
inline const QString kAnexo01OtherDeduction = QStringLiteral("DEDUCAO_OUTRAS");

// Where one budget revenue item counts in anexo01, the same in the budget law and in the
// annual accounts, so one law shows one revenue side: an item whose code or level-2 group
// begins with 7 or 8 is intra-budget revenue (and nothing else); a deduction item, told by its own
// code as the annexes tell it (RevenueCodes), is the FUNDEB formation (95 and 97), a
// restitution (a deduction of tax revenue) or another deduction, each counted once; 999
// and every other item count in the first two characters of their level-2 group.
QString anexo01RevenuePlace(const QString &levelTwo, const QString &itemCode);

// anexo01's revenue statement: the initial forecast of the exercise's budget revenue items
// (RECEITA_NIVEL over the whole year) by item code and level-2 group; columns CODRE, N2,
// ORCADO. The expense statement: every expense group (TABGRUPO) with the budget's
// appropriations in it; columns GRUPO, NOME, ORCADO (a group may come back in two rows, its
// name differing between the registry and the lines; the generator adds them up).
QString loaAnexo01RevenueSql(int year);
// anexo01's elements with their whole amounts from the revenue items' rows (CODRE, N2,
// ORCADO) and the expense statement's (GRUPO, ORCADO): each place's rows added, negated
// where the element says so and rounded once to a whole number, halves to even; the fixed
// elements 0.
QList<std::pair<QString, qint64>> anexo01WholeAmounts(
    const QList<Anexo01Element> &elements, const SqlRows &revenueItems, const SqlRows &expense);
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
