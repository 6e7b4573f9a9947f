/*
 * Filters key presses on a grid and on its cell editors. install attaches one filter, owned by the
 * grid, to the grid and its viewport. eventFilter passes it on to each widget child added later
 * and drops each press that accepts refuses.
 */
#include "core/screen/code_key_filter.h"

#include <QAbstractItemView>
#include <QChildEvent>
#include <QKeyEvent>

namespace vqt {

void CodeKeyFilter::install(QAbstractItemView *grid)
{
    if (!grid)
        return;
    auto *filter = new CodeKeyFilter(grid);
    grid->installEventFilter(filter);
    // Cell editors are made as children of the viewport.
    grid->viewport()->installEventFilter(filter);
}

bool CodeKeyFilter::accepts(int key, const QString &text, Qt::KeyboardModifiers modifiers)
{
    // With Ctrl held, only C, V and X pass; any other Ctrl shortcut is dropped.
    if (modifiers & Qt::ControlModifier)
        return key == Qt::Key_C || key == Qt::Key_V || key == Qt::Key_X;
    if (key == Qt::Key_Backspace || key == Qt::Key_Return || key == Qt::Key_Enter)
        return true;
    // Keys that type nothing are not characters: they move and cancel as usual.
    if (text.isEmpty() || !text.at(0).isPrint())
        return true;
    // A one-character text from '0' to '9' passes. "a", "!" (Shift+1) or a multi-character text is
    // dropped.
    return text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
}

bool CodeKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ChildAdded) {
        QObject *child = static_cast<QChildEvent *>(event)->child();
        if (child && child->isWidgetType())
            child->installEventFilter(this);
    } else if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!accepts(key->key(), key->text(), key->modifiers()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vqt
