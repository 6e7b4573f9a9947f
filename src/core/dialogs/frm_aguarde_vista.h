#pragma once

#include "core/analytics/reported_form.h"

class QLabel;
class QProgressBar;

namespace vqt {

// The wait window of long runs: a borderless, centred window with a picture, a caption
// label and a message label. The caller sets the caption, shows it without modality,
// repaints it, and deletes it when the work ends. The progress bar starts hidden.
class TfrmAguardeVista : public ReportedForm
{
    Q_OBJECT

public:
    explicit TfrmAguardeVista(QWidget *parent = nullptr);

    QLabel *lblCaption = nullptr;
    QLabel *lblMensagem = nullptr;
    QProgressBar *progressBar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace vqt
