/*
 * Tests the prompt functions Aviso, Pergunta and Mensagem against a ScriptedPrompter, and tests
 * the real QtPrompter against live QMessageBox dialogs. A ScriptedPrompter receives what the free
 * functions show while it is in scope. It records each prompt's kind, caption, icon, buttons and
 * text, and answers questions from answers queued beforehand; an inner one takes over, and the
 * outer one resumes when the inner one goes away. The QtPrompter tests open modal boxes, so each
 * queues a zero-delay timer. The timer fires inside the box's event loop, finds the box through
 * QApplication::activeModalWidget, reads it and clicks a button to close it.
 */
#include "core/dialogs/frm_aguarde_vista.h"
#include "core/messages.h"
#include "core/qt_prompter.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace vqt;
using vqt::test::ScriptedPrompter;
using vqt::test::ShownPrompt;

TEST(Messages, AvisoCaptionsByKindWithTheWarningIcon)
{
    ScriptedPrompter prompter;
    // The second argument picks the caption: 0 gives Atenção, 1 Erro, 2 Informação, and the
    // unknown 7 gives an empty caption; the icon stays Warning for all four.
    Aviso("a", 0);
    Aviso("b", 1);
    Aviso("c", 2);
    Aviso("d", 7);
    ASSERT_EQ(prompter.shown().size(), 4);
    const QStringList expected
        = { QString::fromUtf8("Atenção"), "Erro", QString::fromUtf8("Informação"), "" };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(prompter.shown()[i].kind, ShownPrompt::Kind::Box);
        EXPECT_EQ(prompter.shown()[i].caption, expected[i]);
        EXPECT_EQ(prompter.shown()[i].icon, MessageKind::Warning);
    }
    EXPECT_EQ(prompter.texts(), QStringList({ "a", "b", "c", "d" }));
}

TEST(Messages, PerguntaReturnsTheAnswerAndDefaultsToYes)
{
    ScriptedPrompter prompter;
    // Queues one answer; pendingAnswers drops to 0 once Pergunta takes it.
    prompter.answer(DialogButton::No);
    EXPECT_EQ(Pergunta("Deseja sair do Gerador?"), DialogButton::No);
    ASSERT_EQ(prompter.shown().size(), 1);
    const ShownPrompt &q = prompter.shown()[0];
    EXPECT_EQ(q.kind, ShownPrompt::Kind::Question);
    // Pergunta is given no default, so Yes is expected as the default, with Yes and No as the
    // buttons.
    EXPECT_EQ(q.defaultButton, DialogButton::Yes);
    EXPECT_EQ(q.buttons, DialogButton::Yes | DialogButton::No);
    EXPECT_EQ(prompter.pendingAnswers(), 0);

    // Mensagem is recorded as a Message, not as a Box or a Question.
    Mensagem("feito", MessageKind::Information);
    EXPECT_EQ(prompter.shown().back().kind, ShownPrompt::Kind::Message);
}

TEST(Messages, ScopedPrompterRestoresThePreviousOne)
{
    ScriptedPrompter outer;
    {
        // Constructing inner sends the free functions to it until its scope ends.
        ScriptedPrompter inner;
        Aviso("dentro");
        EXPECT_EQ(inner.texts(), QStringList({ "dentro" }));
    }
    Aviso("fora");
    EXPECT_EQ(outer.texts(), QStringList({ "fora" }));
    ScriptedPrompter explicitOne;
    // explicitOne is the latest prompter in scope, yet this overload writes to outer: the prompter
    // passed as an argument takes precedence over the current one.
    Aviso(outer, "direto", 2);
    EXPECT_EQ(outer.texts(), QStringList({ "fora", "direto" }));
    EXPECT_TRUE(explicitOne.texts().isEmpty());
}

// The real dialog, answered by clicking its button as a user would.
TEST(QtPrompter, ShowsPortugueseButtonsWithTheDefaultAndReturnsTheClick)
{
    QtPrompter prompter;
    QString title, defaultText;
    QStringList buttonTexts;
    // Queued before ask; ask's modal loop runs the timer, so the lambda finds the box as the
    // active modal widget.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        // defaultButton can be null, and the empty text covers that case.
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton *b : box->buttons())
            buttonTexts << b->text();
        // Clicking No ends the box's loop and becomes ask's return value.
        box->button(QMessageBox::No)->click();
    });
    const DialogButton answer = prompter.ask(QString::fromUtf8("Deseja Finalizar o Módulo VQT/ZQ?"),
        MessageKind::Confirmation, DialogButton::Yes | DialogButton::No, DialogButton::No);
    EXPECT_EQ(answer, DialogButton::No);
    EXPECT_EQ(title, QString::fromUtf8("Confirmação"));
    // The default passed to ask (No) is honoured, and the buttons carry Qt's Portuguese texts with
    // '&' accelerators.
    EXPECT_EQ(defaultText, QString::fromUtf8("&Não"));
    // Sorted, because the order of a QMessageBox's buttons follows the platform's layout.
    buttonTexts.sort();
    EXPECT_EQ(buttonTexts, QStringList({ QString::fromUtf8("&Não"), "&Sim" }));

    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        box->button(QMessageBox::Ok)->click();
    });
    // showBox uses the caption as the window title, and its box has an Ok button to click.
    prompter.showBox("texto", QString::fromUtf8("Atenção"), MessageKind::Warning);
    EXPECT_EQ(title, QString::fromUtf8("Atenção"));
}

// A wait window left up would stand over the box as if the work went on: it is closed
// before the box shows, for a message and a question alike.
TEST(QtPrompter, ClosesTheWaitWindowBeforeTheBox)
{
    QtPrompter prompter;
    for (bool question : { false, true }) {
        SCOPED_TRACE(question);
        TfrmAguardeVista wait;
        wait.show();
        ASSERT_TRUE(wait.isVisible());
        bool waitVisibleWithTheBox = true;
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            // Read while the box is open: the wait window must already be hidden at that moment.
            waitVisibleWithTheBox = wait.isVisible();
            box->buttons().first()->click();
        });
        if (question)
            prompter.ask(QStringLiteral("Continuar?"), MessageKind::Confirmation,
                DialogButton::Yes | DialogButton::No, DialogButton::Yes);
        else
            prompter.showMessage(QStringLiteral("Pronto"), MessageKind::Information, DialogButton::Ok);
        EXPECT_FALSE(waitVisibleWithTheBox);
    }
}

// A box asked while a dialog is open (a preview reporting its export) belongs to that
// dialog, so it shows over it and not under it.
TEST(QtPrompter, ABoxBelongsToTheDialogInFront)
{
    QtPrompter prompter;
    QDialog front;
    QWidget *owner = nullptr;
    // The outer timer runs inside front.exec, so front is the dialog in front when showMessage
    // runs; the inner timer runs inside the box's own loop, records its parent and closes it.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            owner = box->parentWidget();
            box->buttons().first()->click();
        });
        prompter.showMessage(QStringLiteral("Planilha gravada"), MessageKind::Warning, DialogButton::Ok);
        // Accepting front after showMessage returns ends front.exec, so the check below can run.
        front.accept();
    });
    front.exec();
    EXPECT_EQ(owner, &front);
}

} // namespace
