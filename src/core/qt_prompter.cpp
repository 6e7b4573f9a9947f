#include "core/qt_prompter.h"

#include "core/dialogs/frm_aguarde_vista.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <utility>
#include <vector>

namespace vqt {
namespace {

struct ButtonInfo
{
    DialogButton button;
    QMessageBox::StandardButton standard;
    const char *text;
};

const std::array<ButtonInfo, 12> kButtons = { {
    { DialogButton::Yes, QMessageBox::Yes, "&Sim" },
    { DialogButton::No, QMessageBox::No, "&Não" },
    { DialogButton::Ok, QMessageBox::Ok, "OK" },
    { DialogButton::Cancel, QMessageBox::Cancel, "Cancelar" },
    { DialogButton::Abort, QMessageBox::Abort, "&Abortar" },
    { DialogButton::Retry, QMessageBox::Retry, "&Repetir" },
    { DialogButton::Ignore, QMessageBox::Ignore, "&Ignorar" },
    { DialogButton::All, QMessageBox::YesAll, "&Todos" },
    { DialogButton::NoToAll, QMessageBox::NoToAll, "N&ão para todos" },
    { DialogButton::YesToAll, QMessageBox::YesToAll, "Sim para &todos" },
    { DialogButton::Help, QMessageBox::Help, "&Ajuda" },
    { DialogButton::Close, QMessageBox::Close, "&Fechar" },
} };

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QMessageBox::Warning;
    case MessageKind::Error:
        return QMessageBox::Critical;
    case MessageKind::Information:
        return QMessageBox::Information;
    case MessageKind::Confirmation:
        return QMessageBox::Question;
    case MessageKind::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

QString captionOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning:
        return QStringLiteral("Aviso");
    case MessageKind::Error:
        return QStringLiteral("Erro");
    case MessageKind::Information:
        return QStringLiteral("Informação");
    case MessageKind::Confirmation:
        return QStringLiteral("Confirmação");
    case MessageKind::Custom:
        break;
    }
    return QApplication::applicationDisplayName();
}

// The program's messages break lines with CR (as the family's programs do) or CR LF;
// a message box breaks lines only on LF.
QString displayText(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

// A wait window stays on top: left up it would hide the box or stand over it as if the
// work went on. It is closed first; the work that goes on after the box shows it again.
void hideWaitWindows()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (qobject_cast<TfrmAguardeVista *>(w) && w->isVisible())
            w->hide();
    }
}

DialogButton run(const QString &caption, const QString &text, MessageKind icon, DialogButtons buttons,
    DialogButton defaultButton)
{
    hideWaitWindows();
    // Owned by the dialog in front (a preview whose export reports), so the box stays over
    // it; where no window manager tells which window is active there may be none.
    QWidget *owner = QApplication::activeModalWidget();
    if (!owner)
        owner = QApplication::activeWindow();
    QMessageBox box(iconOf(icon), caption, displayText(text), QMessageBox::NoButton, owner);
    if (!buttons)
        buttons = DialogButton::Ok;
    std::vector<std::pair<QAbstractButton *, DialogButton>> made;
    for (const ButtonInfo &b : kButtons) {
        if (!buttons.testFlag(b.button))
            continue;
        QPushButton *button = box.addButton(b.standard);
        button->setText(QString::fromUtf8(b.text));
        made.emplace_back(button, b.button);
        if (b.button == defaultButton)
            box.setDefaultButton(button);
    }
    box.exec();
    for (const auto &[button, which] : made)
        if (box.clickedButton() == button)
            return which;
    return DialogButton::None;
}

} // namespace

void QtPrompter::showMessage(const QString &text, MessageKind kind, DialogButtons buttons)
{
    run(captionOf(kind), text, kind, buttons, DialogButton::None);
}

void QtPrompter::showBox(const QString &text, const QString &caption, MessageKind icon)
{
    run(caption, text, icon, DialogButton::Ok, DialogButton::Ok);
}

DialogButton QtPrompter::ask(
    const QString &text, MessageKind kind, DialogButtons buttons, DialogButton defaultButton)
{
    return run(captionOf(kind), text, kind, buttons, defaultButton);
}

DialogButton QtPrompter::askBox(const QString &text, const QString &caption, MessageKind icon,
    DialogButtons buttons, DialogButton defaultButton)
{
    return run(caption, text, icon, buttons, defaultButton);
}

} // namespace vqt
