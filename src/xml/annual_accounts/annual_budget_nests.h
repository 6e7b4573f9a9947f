#pragma once

#include "xml/export/document_levels.h"
#include "xml/export/loa_annexes.h"

#include <QList>
#include <QString>

namespace vqt::xml {

// What the annual accounts' budget sections read, as data (annual_budget_nests.cpp). The
// nests along the program structure are the budget law's (budget_nests.h) in the annual
// accounts' form; the data lives as long as the program.

// anexo01: its 24 elements in order (Anexo01Element of the budget law, "70" the
// intra-budget revenue), and its revenue statement (the expense one is the budget law's,
// loaAnexo01ExpenseSql).
const QList<Anexo01Element> &contasAnexo01Elements();
QString contasAnexo01RevenueSql(const QString &year);

// The flat and nested sections. anexo09, anexo10 and anexo11 hold a justification in place
// of their data when their outermost level has no rows: their nests start at the data
// element ("anexoDados09"), the section element being the writer's.
const QList<DocumentLevel> &contasAnexo02Nest();
const QList<DocumentLevel> &contasAnexo06Nest();
const QList<DocumentLevel> &contasAnexo07Nest();
const QList<DocumentLevel> &contasAnexo08Nest();
const DocumentLevel &contasAnexo09Nest();
// anexo10 and anexo11 carry the (checked) year in their statements: the generator makes
// them once per run.
DocumentLevel anexo10Nest(const QString &year);
DocumentLevel anexo11Nest(const QString &year);

} // namespace vqt::xml
