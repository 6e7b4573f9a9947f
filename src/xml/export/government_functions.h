#pragma once

#include <QList>
#include <QString>
#include <utility>

namespace vqt::xml {

// The government functions the court's budget documents carry one amount element each
// for (anexo09 of the budget law and of the annual accounts), in the schema's order:
// function code, element. Functions 02, 03, 05, 07, 21, 99 and any other code have none.
const QList<std::pair<QString, QString>> &anexo09FunctionElements();

} // namespace vqt::xml
