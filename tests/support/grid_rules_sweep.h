#pragma once

#include <QString>

class QWidget;

namespace vqt::test {

// Checks every open grid of a shown screen against the rules all grids keep: a column with
// a title names its field by that title in messages; money cells read "#,##0.00" and date
// cells "dd/mm/yyyy"; on an editable grid, Esc cancels a row's edit and leaves the screen
// open. Returns the number of grids that had rows to check.
int expectGridRules(QWidget &screen, const QString &screenName);

} // namespace vqt::test
