#pragma once

#include "core/analytics/reported_form.h"

#include <QPointer>
#include <QTimer>

namespace vqt {

// The dimmed backdrop shown behind a modal dialog: a borderless dark-grey window over the
// desktop's work area that, shortly after it appears, shows its dialog `X` modally and
// ends with the dialog's result. Five kinds exist so backdrops can nest (a dialog opened
// from a dialog): TFrmFundo and TFrmFundo2/3 start their timer (100 ms) when shown and
// TFrmFundo4/5 (50 ms) when activated; only TFrmFundo swallows Alt+F4.
class TFrmFundo : public ReportedForm
{
    Q_OBJECT

public:
    static constexpr int kKinds = 5;

    // `kind` 1 to 5: TFrmFundo, TFrmFundo2 ... TFrmFundo5.
    explicit TFrmFundo(int kind = 1, QWidget *parent = nullptr);

    QString formClassName() const override;
    int kind() const { return m_kind; }

    // The dialog to show; the caller keeps ownership.
    QPointer<QDialog> X;

protected:
    void showEvent(QShowEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showDialog();

    int m_kind;
    QTimer m_timer;
};

// Shows `dialog` modally above a dimmed backdrop and returns its result. The first kind
// of backdrop not in use serves; with all five in use the dialog is not shown and the
// result is 0. The caller keeps ownership of the dialog.
int ShowModalFundo(QDialog *dialog);

// Whether the backdrop of that kind (1 to 5) is in use.
bool fundoEmUso(int kind);

} // namespace vqt
