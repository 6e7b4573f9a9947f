// The explanatory-notes screen: the import of the ledger's RTF notes in one transaction,
// the own note "QD5", deletion and the printed Quadro 11.
#include "core/data/tdm.h"
#include "resolution/frm_nota_explicativa.h"
#include "resolution_fixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::ReportCapture;
using test::ResolutionFixture;

struct NotesFixture : ResolutionFixture
{
    void documento(int numero, const QByteArray &rtf, const QString &chave = QStringLiteral("C1")) const
    {
        db.exec(
            QStringLiteral("INSERT INTO DOCUMENTOS_RTF (NUMERO, TIPO, CHAVE, RTF) VALUES (?, 1000, ?, ?)"),
            SqlBinds::fromList({ numero, chave, rtf }));
    }

    // "ORIGEM NUMERONOTA NUMERO TIPO CHAVE: text", ordered by origin.
    QStringList notas() const
    {
        const SqlRows rows = db.query(QStringLiteral("SELECT ORIGEM, NUMERONOTA, NUMERO, TIPO, CHAVE, "
                                                     "DESCR_NOTA FROM NOTA_EXPLICATIVA ORDER BY ORIGEM"));
        QStringList out;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const SqlRow r = rows.row(i);
            out << QStringLiteral("%1 %2 %3 %4 %5: %6")
                       .arg(r.text("ORIGEM").trimmed(), r.text("NUMERONOTA"), r.text("NUMERO"),
                           r.text("TIPO"), r.text("CHAVE").trimmed(), r.text("DESCR_NOTA"));
        }
        return out;
    }
};

// Notes 12 and 114 imported as upper-case text without accents, "%" spelt out, hyphens
// and apostrophes gone, cut at 8000 characters; the own note made with no document;
// importing twice keeps one note per origin; a document gone keeps its earlier note.
TEST(NotaExplicativa, ImportsTheLedgerNotes)
{
    NotesFixture f;
    f.documento(12,
        R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}\f0 Receita 3,5% acima da previs\'e3o\par auto-aten\'e7\'e3o d'\'e1gua \u8364?})");
    f.documento(114, "{\\rtf1 " + QByteArray(8100, 'x') + "}");
    TFrmNotaExplicativa screen;
    screen.show();
    EXPECT_TRUE(f.notas().isEmpty());
    screen.BtnCarrega->click();
    EXPECT_EQ(f.prompter.texts().last(), "Dados Carregados com Sucesso");
    QStringList notas = f.notas();
    ASSERT_EQ(notas.size(), 3);
    EXPECT_EQ(
        notas.at(0), "BL12 12 12 1000 C1: RECEITA 3,5 PORCENTO  ACIMA DA PREVISAO  AUTOATENCAO D AGUA €");
    EXPECT_EQ(notas.at(1), "BL14C 114 114 1000 C1: " + QString(8000, u'X'));
    EXPECT_EQ(notas.at(2), "QD5 5 0 0 0: ");
    EXPECT_EQ(screen.module().CdsNotas.recordCount(), 3);

    f.db.exec(QStringLiteral("DELETE FROM DOCUMENTOS_RTF WHERE NUMERO = 114"));
    f.db.exec(QStringLiteral("UPDATE DOCUMENTOS_RTF SET RTF = '{\\rtf1 nova}' WHERE NUMERO = 12"));
    screen.BtnCarrega->click();
    notas = f.notas();
    ASSERT_EQ(notas.size(), 3);
    EXPECT_EQ(notas.at(0), "BL12 12 12 1000 C1: NOVA");
    EXPECT_TRUE(notas.at(1).startsWith("BL14C 114 114 1000 C1: XXX"));
}

// A failing insert leaves every note as it was, and the failure is reported.
TEST(NotaExplicativa, FailingImportChangesNothing)
{
    NotesFixture f;
    f.documento(12, R"({\rtf1 primeira})");
    TFrmNotaExplicativa screen;
    screen.show();
    screen.BtnCarrega->click();
    const QStringList before = f.notas();
    ASSERT_EQ(before.size(), 2);

    f.db.exec(QStringLiteral("UPDATE DOCUMENTOS_RTF SET RTF = '{\\rtf1 segunda}' WHERE NUMERO = 12"));
    f.documento(15, R"({\rtf1 recusada})");
    f.db.exec(
        QStringLiteral("ALTER TABLE NOTA_EXPLICATIVA ADD CONSTRAINT CK_NOTA_TESTE CHECK (ORIGEM <> 'BL15')"));
    f.prompter.clear();
    screen.BtnCarrega->click();
    EXPECT_EQ(f.notas(), before);
    ASSERT_FALSE(f.prompter.texts().isEmpty());
    EXPECT_NE(f.prompter.texts().last(), "Dados Carregados com Sucesso");
    EXPECT_FALSE(DM->transaction().inTransaction());
}

// Only the own note is edited here; "Excluir" on an empty table asks and does nothing.
TEST(NotaExplicativa, EditDeleteAndPrint)
{
    NotesFixture f;
    f.documento(13, R"({\rtf1 financeiro})");
    TFrmNotaExplicativa screen;
    screen.show();

    f.prompter.answer(DialogButton::Yes);
    screen.BtnExclui->click();
    EXPECT_EQ(f.prompter.texts(), QStringList { "Deseja realmente excluir o Registro?" });
    EXPECT_FALSE(DM->transaction().inTransaction());
    screen.BtnAltera->click();
    EXPECT_TRUE(
        f.prompter.texts().last().startsWith("Essa nota explicativa possui origem no módulo Diário Razão."));

    screen.BtnCarrega->click();
    QueryTable &notas = screen.module().CdsNotas;
    ASSERT_TRUE(notas.locate("ORIGEM", "BL13"));
    f.prompter.clear();
    screen.BtnAltera->click();
    EXPECT_EQ(f.prompter.texts().size(), 1) << "an imported note is refused";
    EXPECT_FALSE(screen.BtnOk->isEnabled());

    ASSERT_TRUE(notas.locate("ORIGEM", "QD5"));
    screen.BtnAltera->click();
    ASSERT_TRUE(screen.BtnOk->isEnabled());
    EXPECT_EQ(screen.BtnCancel->text(), "Cancelar");
    EXPECT_FALSE(screen.EdNum->isEnabled());
    screen.Memo->setPlainText(QStringLiteral("CRÉDITOS ABERTOS CONFORME A LOA."));
    screen.BtnOk->click();
    EXPECT_EQ(f.prompter.texts().last(), "Alteração efetuada com sucesso!");
    EXPECT_EQ(f.notas().last(), "QD5 5 0 0 0: CRÉDITOS ABERTOS CONFORME A LOA.");
    EXPECT_EQ(screen.BtnCancel->text(), "Fechar");

    ReportCapture capture;
    screen.BtnImprimir->click();
    ASSERT_EQ(capture.count(), 1);
    EXPECT_TRUE(capture.printed("QUADRO 11 - NOTAS EXPLICATIVAS"));
    EXPECT_TRUE(capture.text().contains("CRÉDITOS ABERTOS"));

    ASSERT_TRUE(notas.locate("ORIGEM", "BL13"));
    f.prompter.answer(DialogButton::Yes);
    screen.BtnExclui->click();
    EXPECT_EQ(f.prompter.texts().last(), "Registro Excluído com Sucesso!");
    EXPECT_EQ(f.notas().size(), 1);
    EXPECT_FALSE(DM->transaction().inTransaction());

    screen.BtnCancel->click();
    EXPECT_FALSE(screen.isVisible());
}

// The own note holds at most 8000 characters where it is typed: the part of a typed or
// pasted text beyond the limit is refused where it was put, the text around it kept, and
// what is saved is exactly what the memo shows.
TEST(NotaExplicativa, NoteLimitedWhereItIsTyped)
{
    NotesFixture f;
    TFrmNotaExplicativa screen;
    screen.show();
    screen.BtnCarrega->click();
    ASSERT_TRUE(screen.module().CdsNotas.locate("ORIGEM", "QD5"));
    screen.BtnAltera->click();
    ASSERT_TRUE(screen.Memo->isEnabled());

    const QString head = QString(3000, u'A');
    const QString tail = QString(4995, u'Z');
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80"); // two UTF-16 units
    const struct
    {
        const char *name;
        QString before; // the cursor goes between before and after
        QString after;
        QString typed;
        bool paste;
        QString expected;
    } cases[] = {
        { "typing stops at the limit", head, tail, QStringLiteral("12345678"), false, head + "12345" + tail },
        { "a paste keeps its first part", head, tail, QStringLiteral("12345678"), true,
            head + "12345" + tail },
        { "at the limit nothing enters", head + "12345", tail, QStringLiteral("X"), true,
            head + "12345" + tail },
        { "under the limit all enters", head, QString(10, u'Z'), QStringLiteral("123"), true,
            head + "123" + QString(10, u'Z') },
        { "no half of a character", head, QString(4999, u'Z'), emoji, true, head + QString(4999, u'Z') },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        screen.Memo->setPlainText(c.before + c.after);
        QTextCursor cursor = screen.Memo->textCursor();
        cursor.setPosition(int(c.before.size()));
        screen.Memo->setTextCursor(cursor);
        screen.Memo->setFocus();
        if (c.paste)
            screen.Memo->insertPlainText(c.typed);
        else
            QTest::keyClicks(screen.Memo, c.typed);
        EXPECT_EQ(screen.Memo->toPlainText().size(), c.expected.size());
        EXPECT_EQ(screen.Memo->toPlainText(), c.expected);
    }

    // The longest note is saved whole, its end included.
    const QString longest = head + "12345" + tail.left(tail.size() - 1) + u'!';
    screen.Memo->setPlainText(longest + "EXTRA");
    EXPECT_EQ(screen.Memo->toPlainText(), longest);
    screen.BtnOk->click();
    EXPECT_EQ(f.prompter.texts().last(), "Alteração efetuada com sucesso!");
    const SqlRows rows
        = f.db.query(QStringLiteral("SELECT DESCR_NOTA FROM NOTA_EXPLICATIVA WHERE ORIGEM = 'QD5'"));
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.value(0, 0).toString(), longest);
}

} // namespace
} // namespace vqt
