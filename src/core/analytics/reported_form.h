#pragma once

#include <QDialog>
#include <QString>

namespace vqt {

// The base of the program's forms whose showing is reported to the analytics service:
// each time such a form is shown it sends a page view whose page and title are its form
// class name, unless that name is on the skip list (the backdrops, the wait window and
// other modules' forms). Reporting never delays or breaks the show.
class ReportedForm : public QDialog
{
    Q_OBJECT

public:
    explicit ReportedForm(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // The form's class name as reported ("TfrmOpenDiretorio"): the C++ class name
    // without its namespace unless a subclass says otherwise.
    virtual QString formClassName() const;

    static bool isSkipped(const QString &formClassName);

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace vqt
