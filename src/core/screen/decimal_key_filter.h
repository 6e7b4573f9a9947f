#pragma once

#include <QObject>

class QWidget;

namespace vqt {

// The keystroke filter of numeric entry boxes: only the digits 0 to 9, the comma (the
// decimal separator) and backspace are typed; every other character key is discarded.
// Keys that type nothing (arrows, Tab, Delete, shortcuts) pass. A text that is still no
// number ("1,2,3") is refused later, when it is assigned to its field.
class DecimalKeyFilter : public QObject
{
    Q_OBJECT

public:
    // Filters the keys of `edit`; the filter lives as the edit's child.
    static void install(QWidget *edit);

    static bool accepts(const QString &typed);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};

} // namespace vqt
