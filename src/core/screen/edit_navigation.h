#pragma once

#include <QObject>

class QWidget;

namespace vqt {

// Enter and the down-arrow key move the focus from an edit to the next control, the
// up-arrow key to the previous one, as in the data-entry screens of the family. Installed
// on every line edit and date edit inside `form` at the time of the call.
class EditNavigation : public QObject
{
    Q_OBJECT

public:
    static void install(QWidget *form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit EditNavigation(QObject *parent);
};

} // namespace vqt
