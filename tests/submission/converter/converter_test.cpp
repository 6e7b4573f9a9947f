#include "support/fixture_db.h"
#include "support/fixture_dm.h"
#include "support/scripted_prompter.h"

#include "platform/memtable/mem_table.h"
#include "submission/converter/frm_converte_xls_a_xml.h"
#include "submission/converter/tdm_converte_xls_a_xml.h"

#include <QButtonGroup>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <xlsxwriter.h>

namespace vqt::test {
namespace {

class Converter : public ::testing::Test
{
protected:
    // The client row must exist before the data module is built over the database, and the module
    // takes the data module's inner object. So dm is declared before module, and module is
    // destroyed first.
    Converter()
    {
        db.insertClient();
        dm = std::make_unique<FixtureDm>(db);
        module = std::make_unique<TDMConverteXLSaXML>(dm->dm());
        // The path ends in a slash because output() and the tests append file names to it
        // directly.
        module->PastaSaida = out.path() + QStringLiteral("/saida/"); // made by the conversion
    }

    // The court's revenue spreadsheet of the fixture's year: rows from 5 while I has text.
    QString writeSheet(const QString &name, const QString &sheetName, bool withRows = true)
    {
        const QString path = in.filePath(name);
        // libxlsxwriter indexes rows and columns from zero: row 3 is sheet row 4, and columns 8, 9
        // and 10 are I, J and K.
        lxw_workbook *book = workbook_new(path.toUtf8().constData());
        lxw_worksheet *s = workbook_add_worksheet(book, sheetName.toUtf8().constData());
        worksheet_write_string(s, 3, 9, "CÓDIGO", nullptr);
        if (withRows) {
            worksheet_write_string(s, 4, 8, "X", nullptr);
            worksheet_write_string(s, 4, 9, "  1.1.1.2.50.0.1.00.123  ", nullptr); // 20 characters, cut to 17
            worksheet_write_string(s, 4, 10, "IPTU - Principal", nullptr);
            worksheet_write_number(s, 5, 8, 1, nullptr);
            worksheet_write_string(s, 5, 9, "1.1.1.3.05.0.1.00", nullptr);
            worksheet_write_string(s, 5, 10, "ISS D'ÁGUA", nullptr);
            worksheet_write_string(s, 7, 8, "X", nullptr); // after the empty I7: not read
            worksheet_write_string(s, 7, 9, "9.9.9.9.99.9.9.99", nullptr);
        }
        // The workbook reaches disk only on close. A failure here marks the test but still returns
        // the path.
        EXPECT_EQ(workbook_close(book), LXW_NO_ERROR);
        return path;
    }

    // With the fixture's year 2019 and kind 0, the expected file name is VQTZQ_RECEITAS_2019.XML;
    // kind 1 gives the DESPESAS name checked later.
    QString output() const { return module->PastaSaida + QStringLiteral("VQTZQ_RECEITAS_2019.XML"); }

    static QByteArray bytes(const QString &path)
    {
        QFile f(path);
        // A missing or unreadable file yields an empty array, so a comparison with earlier bytes
        // fails rather than throws.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    ScriptedPrompter prompter;
    FixtureDb db;
    std::unique_ptr<FixtureDm> dm;
    std::unique_ptr<TDMConverteXLSaXML> module;
    QTemporaryDir in;
    QTemporaryDir out;
};

TEST_F(Converter, WritesTheCourtTableFromRow5UntilAnEmptyI)
{
    const QString sheet = writeSheet(QStringLiteral("Receita.xlsx"), QStringLiteral("NOVO EMENTÁRIO 2019"));
    ASSERT_TRUE(module->Preencher(sheet, 0));
    EXPECT_EQ(module->LocalSalvamento, output());
    MemTable t;
    t.loadFromFile(output());
    // Only sheet rows 5 and 6 become records; the row after the empty I7 is left out.
    ASSERT_EQ(t.recordCount(), 2);
    t.first();
    EXPECT_EQ(t.fieldByName(QStringLiteral("Codigo")).asString(), QStringLiteral("1.1.1.2.50.0.1.00"));
    // The expected description keeps a leading space before the text of column K.
    EXPECT_EQ(t.fieldByName(QStringLiteral("Descricao")).asString(), QStringLiteral(" IPTU - Principal"));
    t.next();
    EXPECT_EQ(t.fieldByName(QStringLiteral("Descricao")).asString(), QStringLiteral(" ISS D'ÁGUA"));
    EXPECT_TRUE(bytes(output()).contains("encoding=\"UTF-8\"") || bytes(output()).startsWith("<?xml"));
    EXPECT_TRUE(prompter.texts().last().startsWith(QStringLiteral("Arquivo Criado com Sucesso! ")));

    // The expense table of the same sheet goes to its own name; converting again replaces.
    ASSERT_TRUE(module->Preencher(sheet, 1));
    EXPECT_TRUE(QFile::exists(module->PastaSaida + QStringLiteral("VQTZQ_DESPESAS_2019.XML")));
}

TEST_F(Converter, BadSpreadsheetsWriteNothingAndKeepTheEarlierOutput)
{
    ASSERT_TRUE(module->Preencher(writeSheet(QStringLiteral("Receita.xlsx"), QStringLiteral("NOVO EMENTÁRIO 2019")), 0));
    // The bytes of the first good conversion are the reference that every failing case below must
    // leave in place.
    const QByteArray earlier = bytes(output());
    ASSERT_FALSE(earlier.isEmpty());

    QFile notZip(in.filePath(QStringLiteral("texto_receita.xlsx")));
    ASSERT_TRUE(notZip.open(QIODevice::WriteOnly));
    notZip.write("not a spreadsheet");
    notZip.close();
    struct Case
    {
        QString path;
        const char *message;
    };
    const Case cases[] = {
        { notZip.fileName(), "não é uma planilha do Excel" },
        { writeSheet(QStringLiteral("outro_ano_receita.xlsx"), QStringLiteral("NOVO EMENTÁRIO 2018")),
            "A planilha \"NOVO EMENTÁRIO 2019\" não existe" },
        { writeSheet(QStringLiteral("vazia_receita.xlsx"), QStringLiteral("NOVO EMENTÁRIO 2019"), false),
            "não tem dados a partir da linha 5" },
    };
    // Each case must return false, show its own message last and leave the output file byte for
    // byte as before.
    for (const Case &c : cases) {
        EXPECT_FALSE(module->Preencher(c.path, 0)) << c.message;
        EXPECT_TRUE(prompter.texts().last().contains(QString::fromUtf8(c.message)))
            << prompter.texts().last().toStdString();
        EXPECT_EQ(bytes(output()), earlier) << c.message;
    }
}

TEST_F(Converter, ScreenChecksComeInOrderAndTheTypeTestReadsTheWholePath)
{
    TFrmConverteXLSaXML form(dm->dm());
    // The form has its own module, so its output folder is pointed at the fixture's and output()
    // names the same file.
    form.module().PastaSaida = module->PastaSaida;
    // With no radio button checked, the type question comes first. Each later call clears one more
    // check, so each message proves the previous check passed.
    form.CriarXml();
    EXPECT_EQ(prompter.texts().last(), QStringLiteral("Escolha o tipo de arquivo a ser gerado!"));
    form.RbDespesa->setChecked(true);
    form.CriarXml();
    EXPECT_EQ(prompter.texts().last(), QStringLiteral("Informe o local onde esta a planilha de referência!"));
    form.EdCaminho->setText(in.filePath(QStringLiteral("nao_existe.xlsx")));
    form.CriarXml();
    EXPECT_EQ(prompter.texts().last(), QStringLiteral("Arquivo ou Local inválido! Verifique!"));
    QDir(in.path()).mkdir(QStringLiteral("Receita"));
    // The sheet lies inside a folder named Receita, so only the folder part of its path names the
    // revenue kind.
    const QString sheet = writeSheet(QStringLiteral("Receita/ementario.xlsx"), QStringLiteral("NOVO EMENTÁRIO 2019"));
    form.EdCaminho->setText(sheet);
    form.CriarXml();
    EXPECT_EQ(prompter.texts().last(), QStringLiteral("Para tipo \"DESPESA\", utilize uma planilha de DESPESA!"));
    form.RbReceita->setChecked(true); // "receita" in the folder's name passes
    // The No is queued before the call and answers the closing question about opening the folder.
    prompter.answer(DialogButton::No);
    form.CriarXml();
    EXPECT_EQ(prompter.texts().last(), QStringLiteral("Deseja abrir a pasta com o arquivo gerado?"));
    EXPECT_TRUE(QFile::exists(output()));
}

} // namespace
} // namespace vqt::test
