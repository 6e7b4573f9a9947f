/*
 * Drops any key press whose text holds a character other than a digit, a comma or a backspace.
 * Keys that type nothing, and keys held with Ctrl, Alt or Meta, go on to the edit. install()
 * attaches one filter to each edit.
 */
#include "core/screen/decimal_key_filter.h"

#include <QKeyEvent>
#include <QWidget>

namespace vqt {

void DecimalKeyFilter::install(QWidget *edit)
{
    // The filter is the edit's child, so it is deleted along with the edit.
    edit->installEventFilter(new DecimalKeyFilter(edit));
}

bool DecimalKeyFilter::accepts(const QString &typed)
{
    for (const QChar c : typed) {
        if (!(c.unicode() >= u'0' && c.unicode() <= u'9') && c != u',' && c != u'\b')
            return false;
    }
    return true;
}

bool DecimalKeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const bool command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        // Returning true swallows the key: "a" or "." never reaches the edit, while "5" or ","
        // falls through to the default handling.
        if (key->key() != Qt::Key_Backspace && !command && !key->text().isEmpty() && !accepts(key->text()))
            return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vqt
