#pragma once

#include "core/errors/error_handling.h"
#include "core/screen/grid_column.h"

#include <QString>
#include <functional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace vqt {

class DataGrid;
class MemTable;
class PacketScreenModule;

// The controls the packet screens build alike. "tag" is the property the window modes
// read (DesabilitaCampos/HabilitaCampos).
namespace PacketScreenControls {

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int tag = 0);
// A packet grid (tag 2: usable in edit mode only) whose cells are typed in.
DataGrid *editableGrid(QWidget *parent, const QString &name, MemTable *table, QList<GridColumn> columns);
// A plan or payment grid (tag 2) selecting whole rows, not typed in.
DataGrid *browseGrid(QWidget *parent, const QString &name, MemTable *table, QList<GridColumn> columns);
// A plain entry box; `numeric` takes only digits, the comma and backspace.
QLineEdit *edit(QWidget *parent, const QString &name, bool numeric, int maxLength = 0);

// Holds a memo to at most `maxLength` characters where it is typed, as a line edit's
// maximum length does: the part of a typed or pasted text beyond the limit is refused,
// the text around it kept. Install it before the memo is bound to its field.
void limitLength(QPlainTextEdit *memo, int maxLength);

// A bold heading line.
QLabel *heading(QWidget *parent, const QString &text);
// A tab page: its heading over its content.
QWidget *page(QWidget *parent, const QString &headingText, QWidget *content);

// Deletes the form's controls; a form calls it first in its destructor, so the grids and
// bindings stop observing the module's tables before the module goes.
void deleteControls(QWidget *form);

// Runs a handler's step; what it raises ends the step and is explained by the
// application's handler, as an event handler's uncaught error is. False when it raised.
template<typename Step> bool guarded(Step &&step)
{
    try {
        step();
        return true;
    } catch (...) {
        reportException(std::current_exception());
        return false;
    }
}

// What "Confirmar" runs on a screen besides its module's packets.
struct ConfirmSteps
{
    std::function<void()> store; // the module's Gravar
    std::function<void()> edit; // back to edit mode, as "Alterar" enters it
    std::function<QWidget *()> refusedBox; // the box holding a value its field refused, if any
};

// "Confirmar": the pending edits are posted first. A value a field refuses is explained
// and the screen stays in edit mode with what was typed, the refused box shown and
// focused. Otherwise the screen switches to browse mode and stores; a store that fails is
// explained and the screen goes back to edit mode over the values not yet stored. True
// when the packets were stored.
bool confirm(QWidget *form, PacketScreenModule &module, const ConfirmSteps &steps);

} // namespace PacketScreenControls

} // namespace vqt
