#pragma once

#include <QApplication>

namespace vqt {

// The program's application object: an exception an event handler lets through goes to
// the application-wide handler, which explains it and returns to the event loop.
class VqtApplication : public QApplication
{
    Q_OBJECT

public:
    VqtApplication(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;
};

} // namespace vqt
