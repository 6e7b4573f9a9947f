/*
 * Turns Enter, Return and Down into Tab, and Up into Shift+Tab, for a form's line edits and spin
 * boxes, so the focus walks the form's tab order. One filter, parented to the form, serves every
 * widget found at install time; widgets added later are not filtered.
 */
#include "core/screen/edit_navigation.h"

#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace vqt {

EditNavigation::EditNavigation(QObject *parent)
    : QObject(parent)
{ }

void EditNavigation::install(QWidget *form)
{
    auto *navigation = new EditNavigation(form);
    // findChildren searches the whole subtree, so edits inside nested containers are filtered too.
    for (QLineEdit *edit : form->findChildren<QLineEdit *>()) {
        // The line edit inside a date edit or a combo belongs to that control.
        if (qobject_cast<QAbstractSpinBox *>(edit->parentWidget()) || edit->parentWidget()->inherits("QComboBox"))
            continue;
        edit->installEventFilter(navigation);
    }
    for (QAbstractSpinBox *spin : form->findChildren<QAbstractSpinBox *>())
        spin->installEventFilter(navigation);
}

bool EditNavigation::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // Any modifier other than the keypad flag (Shift+Enter, Alt+Down) leaves the key to the widget
    // untouched.
    if (key->modifiers() & ~(Qt::KeypadModifier))
        return false;
    bool forward = true;
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        break;
    case Qt::Key_Up:
        forward = false;
        break;
    default:
        return false;
    }
    // A Tab (or Shift+Tab) moves the focus along the form's tab order.
    QKeyEvent tab(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
        forward ? Qt::NoModifier : Qt::ShiftModifier);
    // The synthetic Tab passes through this filter again but falls to the default case, so it
    // reaches the widget's own Tab handling; true drops the original key.
    QCoreApplication::sendEvent(watched, &tab);
    return true;
}

} // namespace vqt
