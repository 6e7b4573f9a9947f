#pragma once

#include <QObject>

class QAbstractItemView;

namespace vqt {

// The key filter of the grids where court codes are typed: of the keys that type text only
// "0" to "9" pass, with Backspace, Enter and the clipboard keys Ctrl+C, Ctrl+V and Ctrl+X;
// every other character is dropped. Keys that type nothing (arrows, Tab, Esc, Delete) keep
// moving and cancelling as in any grid. It covers the grid and every cell editor it opens.
class CodeKeyFilter : public QObject
{
    Q_OBJECT

public:
    static void install(QAbstractItemView *grid);
    // Whether a key press with this text and these modifiers passes.
    static bool accepts(int key, const QString &text, Qt::KeyboardModifiers modifiers);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace vqt
