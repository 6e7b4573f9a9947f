/*
 * Implements the dimmed backdrop and the calls that run a dialog over it. ShowModalFundo takes the
 * first free slot, builds a backdrop of that kind on the stack, records it in the slot and gives
 * it the dialog. When the backdrop's single-shot timer fires, showDialog runs the dialog modally,
 * copies its "tag" property and ends the backdrop with the dialog's result. The slot is cleared
 * once the backdrop's exec returns, which is what fundoEmUso reads.
 */
#include "core/dialogs/frm_fundo.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <array>
#include <exception>

namespace vqt {

namespace {

// One slot per kind holds the backdrop while it is in use.
std::array<TFrmFundo *, TFrmFundo::kKinds> &slots()
{
    // Value-initialised to null pointers; a slot holds the address of a stack backdrop only while
    // that backdrop's exec runs.
    static std::array<TFrmFundo *, TFrmFundo::kKinds> s {};
    return s;
}

} // namespace

TFrmFundo::TFrmFundo(int kind, QWidget *parent)
    : ReportedForm(parent, Qt::FramelessWindowHint | Qt::Dialog)
    , m_kind(qBound(1, kind, kKinds))
{
    // Drops the leading letter of the class name, so "TFrmFundo2" gives the object name
    // "FrmFundo2".
    setObjectName(formClassName().mid(1));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(83, 83, 83));
    setPalette(p);
    // An opacity of about 0.78.
    setWindowOpacity(200.0 / 255.0);

    QRect area;
    // Without a primary screen `area` stays null and the window gets size 0x0.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry().isValid() ? screen->availableGeometry() : screen->geometry();
    setGeometry(QRect(QPoint(0, 0), area.size()));

    m_timer.setSingleShot(true);
    m_timer.setInterval(m_kind >= 4 ? 50 : 100);
    connect(&m_timer, &QTimer::timeout, this, &TFrmFundo::showDialog);
}

QString TFrmFundo::formClassName() const
{
    return m_kind == 1 ? QStringLiteral("TFrmFundo") : QStringLiteral("TFrmFundo%1").arg(m_kind);
}

void TFrmFundo::showEvent(QShowEvent *event)
{
    ReportedForm::showEvent(event);
    // Kinds 1 to 3 start the delay as soon as they are shown; kinds 4 and 5 ask for activation and
    // start it from event() when the WindowActivate arrives.
    if (m_kind < 4)
        m_timer.start();
    else
        activateWindow();
}

bool TFrmFundo::event(QEvent *event)
{
    // Starts only when no start is pending and a dialog is set, so further activations do not push
    // the pending start back.
    if (event->type() == QEvent::WindowActivate && m_kind >= 4 && !m_timer.isActive() && X)
        m_timer.start();
    return ReportedForm::event(event);
}

void TFrmFundo::closeEvent(QCloseEvent *event)
{
    // Alt+F4 on the first backdrop must not leave its dialog without a backdrop.
    if (m_kind == 1 && event->spontaneous()) {
        event->ignore();
        return;
    }
    ReportedForm::closeEvent(event);
}

void TFrmFundo::keyPressEvent(QKeyEvent *event)
{
    if (m_kind == 1 && event->key() == Qt::Key_F4 && event->modifiers().testFlag(Qt::AltModifier)) {
        event->accept();
        return;
    }
    ReportedForm::keyPressEvent(event);
}

void TFrmFundo::showDialog()
{
    // Stops any start that is still pending so the dialog is not run a second time.
    m_timer.stop();
    int result = 0;
    try {
        if (X) {
            result = X->exec();
            // `X` is a QPointer, so it is null if the dialog was destroyed during its own exec; it
            // is checked again before its "tag" is read.
            if (X)
                setProperty("tag", X->property("tag"));
        }
    } catch (const std::exception &error) {
        // An exception from the dialog is logged and counts as result 0.
        qWarning("backdrop: %s", error.what());
        result = 0;
    }
    // Either branch makes the backdrop's exec return the dialog's result, because reject() ends it
    // with 0.
    if (result != 0)
        done(result);
    else
        reject();
}

bool fundoEmUso(int kind)
{
    // Kinds outside 1 to 5 answer false instead of indexing past the array.
    return kind >= 1 && kind <= TFrmFundo::kKinds && slots()[kind - 1] != nullptr;
}

int ShowModalFundo(QDialog *dialog)
{
    if (!dialog)
        return 0;
    // A dialog opened from a dialog finds the earlier slots taken: with kinds 1 and 2 in use, kind
    // 3 serves.
    for (int i = 0; i < TFrmFundo::kKinds; ++i) {
        if (slots()[i])
            continue;
        TFrmFundo backdrop(i + 1);
        slots()[i] = &backdrop;
        backdrop.X = dialog;
        const int result = backdrop.exec();
        // Cleared before the stack backdrop is destroyed, so no slot is left pointing at a dead
        // window.
        slots()[i] = nullptr;
        return result;
    }
    return 0;
}

} // namespace vqt
