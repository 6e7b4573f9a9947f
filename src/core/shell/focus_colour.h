#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>

class QWidget;

namespace vqt {

// Paints the edit control that has the focus in money green, and gives it back its own
// colours when the focus leaves it.
class FocusColour : public QObject
{
    Q_OBJECT

public:
    static inline const QColor kMoneyGreen { 192, 220, 192 };

    explicit FocusColour(QObject *parent = nullptr);

private:
    void focusChanged(QWidget *old, QWidget *now);

    QPointer<QWidget> m_painted;
    QPalette m_saved;
    bool m_hadOwnPalette = false;
};

} // namespace vqt
