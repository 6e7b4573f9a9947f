/*
 * Watches the application's focus changes and tints the Base colour of the edit control that gains
 * focus with kMoneyGreen, after first putting back the palette of the control it painted before.
 * Between calls it keeps three things: the painted widget, its saved palette, and whether that
 * palette was set on the widget itself. m_painted is a QPointer, so it turns null if that widget
 * is destroyed.
 */
#include "core/shell/focus_colour.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace vqt {

namespace {

// Counts line edits, plain and rich text edits and spin boxes as edit controls; a combo box counts
// only when it is editable.
bool isEditControl(const QWidget *w)
{
    if (qobject_cast<const QLineEdit *>(w) || qobject_cast<const QPlainTextEdit *>(w)
        || qobject_cast<const QTextEdit *>(w) || qobject_cast<const QAbstractSpinBox *>(w))
        return true;
    const auto *combo = qobject_cast<const QComboBox *>(w);
    return combo && combo->isEditable();
}

} // namespace

FocusColour::FocusColour(QObject *parent)
    : QObject(parent)
{
    // Without a QApplication there is no focus signal to follow, so the object does nothing.
    if (qApp)
        connect(qApp, &QApplication::focusChanged, this, &FocusColour::focusChanged);
}

void FocusColour::focusChanged(QWidget *, QWidget *now)
{
    if (m_painted) {
        // A palette the control inherited is inherited again.
        m_painted->setPalette(m_hadOwnPalette ? m_saved : QPalette());
        m_painted.clear();
    }
    // The line edit inside a spin box or combo box gets the colour of its owner.
    QWidget *target = now;
    if (target && target->parentWidget()
        && (qobject_cast<QAbstractSpinBox *>(target->parentWidget())
            || qobject_cast<QComboBox *>(target->parentWidget())))
        target = target->parentWidget();
    if (!target || !isEditControl(target))
        return;
    m_saved = target->palette();
    // WA_SetPalette is true only when a palette was set on the widget itself; only then is m_saved
    // put back later.
    m_hadOwnPalette = target->testAttribute(Qt::WA_SetPalette);
    QPalette green = m_saved;
    green.setColor(QPalette::Base, kMoneyGreen);
    target->setPalette(green);
    m_painted = target;
}

} // namespace vqt
