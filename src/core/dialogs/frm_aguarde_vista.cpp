/*
 * Builds the wait window: a standard reload icon beside a column holding the caption, the message
 * and a progress bar. The window is frameless and semi-transparent. Each time it is shown, the bar
 * is hidden again and the window is re-centred.
 */
#include "core/dialogs/frm_aguarde_vista.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace vqt {

TfrmAguardeVista::TfrmAguardeVista(QWidget *parent)
    : ReportedForm(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("frmAguardeVista"));
    // 220 of 255, about 86% opaque.
    setWindowOpacity(220.0 / 255.0);
    setAutoFillBackground(true);

    auto *picture = new QLabel(this);
    picture->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(48, 48));
    lblCaption = new QLabel(QStringLiteral("Aguarde... \nCalculando Relatório"), this);
    lblCaption->setObjectName(QStringLiteral("lblCaption"));
    QFont captionFont = lblCaption->font();
    // Caption four points above the label's default size, in bold.
    captionFont.setPointSize(captionFont.pointSize() + 4);
    captionFont.setBold(true);
    lblCaption->setFont(captionFont);
    lblMensagem = new QLabel(this);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));

    auto *texts = new QVBoxLayout;
    texts->addWidget(lblCaption);
    texts->addWidget(lblMensagem);
    texts->addWidget(progressBar);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(picture, 0, Qt::AlignTop);
    layout->addLayout(texts, 1);
    resize(420, 130);
}

void TfrmAguardeVista::showEvent(QShowEvent *event)
{
    // Hidden on every show, so a bar a caller showed during an earlier run starts hidden again.
    progressBar->hide();
    // Centred over the screen or the window it belongs to.
    const QWidget *over = parentWidget() ? parentWidget()->window() : nullptr;
    const QRect area = over ? over->geometry() : (screen() ? screen()->availableGeometry() : QRect());
    // With no parent and no screen the area is invalid and the position is left as it was.
    if (area.isValid())
        move(area.center() - rect().center());
    // The base handler runs after the move, once the final position is set.
    ReportedForm::showEvent(event);
}

} // namespace vqt
