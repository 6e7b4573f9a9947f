#include "platform/sheet/sheet_reader.h"
#include "platform/sheet/sheet_writer.h"
#include "resolution/frm_procurement_report.h"
#include "resolution/procurement_reports.h"
#include "resolution/procurement_sheet.h"
#include "resolution_fixture.h"

#include "core/app_error.h"
#include "core/screen/date_edit.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::ReportCapture;
using test::ResolutionFixture;

TEST(ProcurementSheet, HeaderWrap)
{
    const struct
    {
        QString text;
        QString wrapped;
    } cases[] = {
        { "Nº DO PROCESSO ADMINISTRATIVO", "Nº DO PROCESSO \r\nADMINISTRATIVO" },
        { "VALOR ORÇADO", "VALOR ORÇADO" },
        // A word longer than the width is kept whole and ends its line at the next blank.
        { "ABCDEFGHIJKLMNOPQRSTUVWXY FIM", "ABCDEFGHIJKLMNOPQRSTUVWXY \r\nFIM" },
        { "LICITANTE VENCEDOR / CNPJ-CPF", "LICITANTE VENCEDOR / \r\nCNPJ-CPF" },
        // The hyphen and the tab break too, and stay at the end of their line.
        { "EXECUÇÃO-DA-DESPESA-VALOR", "EXECUÇÃO-DA-DESPESA-\r\nVALOR" },
        { "EXECUÇÃO\tDA\tDESPESA\tVALOR", "EXECUÇÃO\tDA\tDESPESA\t\r\nVALOR" },
        // Exactly the width: one line.
        { "123456789 1234567890A", "123456789 1234567890A" },
        { "", "" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(ProcurementSheet::wrapHeader(c.text), c.wrapped) << c.text.toStdString();
}

// A procurement (NUMLIC 1, opened 10/03/2021) with three bidders in its latest session (2),
// the second of which won; a commitment and its contract name it. A second procurement of
// January lies outside the period; a third is a price registration (minutes).
struct ProcurementFixture : ResolutionFixture
{
    ProcurementFixture()
    {
        insert("MODLIC", { { "CODMOD", 1 }, { "DESCMODLEI", "PREGÃO PRESENCIAL" } });
        insert("MODLICANO", { { "CODMOD", 1 }, { "EMPRESA", 1 }, { "ANOMOD", 2021 } });
        insert("MODLICANO", { { "CODMOD", 1 }, { "EMPRESA", 2 }, { "ANOMOD", 2021 } });
        procurement(1, "000012/21", QDate(2021, 3, 10));
        procurement(2, "000001/21", QDate(2021, 1, 5));
        for (int s : { 1, 2 })
            insert("CADLIC_SESSAO", { { "NUMLIC", 1 }, { "SESSAO", s } });
        supplier(10, "ALFA LTDA", "01.234.567/0001-89");
        supplier(11, "BETA ME", "00.111.222/0001-33");
        supplier(12, "GAMA EPP", "099.888.777-66");
        insert("PROLICS", { { "NUMLIC", 1 }, { "SESSAO", 1 }, { "CODIF", 10 }, { "REPRESENTANTE", "SESSÃO ANTIGA" } });
        for (auto [codif, name] : { std::pair { 10, "JOÃO" }, { 11, "MARIA" }, { 12, "JOSÉ" } })
            insert("PROLICS", { { "NUMLIC", 1 }, { "SESSAO", 2 }, { "CODIF", codif }, { "REPRESENTANTE", name } });
        insert("CADPRO_FINAL", { { "NUMLIC", 1 }, { "ULT_SESSAO", 2 }, { "CODIF", 11 }, { "ITEMP", 1 }, { "SUBEM", 1 } });
        insert("CADPRO_FINAL", { { "NUMLIC", 1 }, { "ULT_SESSAO", 2 }, { "CODIF", 12 }, { "ITEMP", 1 }, { "SUBEM", 2 },
                                   { "STATUS", "C" } });
        insert("DESPES", { { "PKEMP", 1 }, { "NEMPG", 77 }, { "CODIF", 11 }, { "DATAE", QDate(2021, 4, 1) },
                             { "NUMLIC", 501 }, { "CONTRATO", "0045" } });
        insert("CONTRATOS", { { "CODIGO", "0045" }, { "CODIF", 11 }, { "VALCON", 1234567.5 }, { "DTASSI", QDate(2021, 3, 30) },
                                { "VIGENF", QDate(2021, 12, 31) } });
    }
    void procurement(int numlic, const char *proclic, const QDate &opened)
    {
        insert("CADLIC", { { "NUMLIC", numlic }, { "EMPRESA", 1 }, { "PROCESSO", "00099" }, { "PROCLIC", proclic },
                             { "DATAE", opened }, { "DTHOM", opened.addDays(20) }, { "DISCR7", "MENOR PREÇO" },
                             { "DISCR", "AQUISIÇÃO DE MATERIAL" }, { "VALOR", 50000 }, { "VALOR1", 45000.25 },
                             { "COMP", "3" }, { "CODMOD", 1 }, { "ANOMOD", 2021 } });
        insert("CADLICITACAO", { { "NLICITACAO", 500 + numlic }, { "NUMLIC", numlic } });
    }
    void supplier(int codif, const char *name, const char *document)
    {
        insert("DESFOR", { { "CODIF", codif }, { "NOMEFOR", name }, { "NOME", name }, { "INSMF", document } });
    }
};

int column(const ProcurementSheetLayout &layout, const QString &field)
{
    for (qsizetype k = 0; k < layout.columns.size(); ++k) {
        if (layout.columns[k].field == field)
            return int(k) + 1;
    }
    return 0;
}

TEST(Quadro11, ProcessesAndWorkbook)
{
    ProcurementFixture f;
    QTemporaryDir dir;
    const QString folder = dir.path() + u'/';
    QFile old(folder + "ProcessosLicitatorios.xlsx");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older file");
    old.close();

    TdmProcessoLic q;
    q._PDF = false;
    q._Excel = true;
    q._Local = folder;
    q.Imprimir("01.02.2021", "31.03.2021");
    EXPECT_EQ(f.prompter.texts(), QStringList({ "Arquivo Excel exportado com sucesso!" }));

    // Three bidders of the latest session: three rows; the winner only on the winner's row.
    ASSERT_EQ(q.cds.recordCount(), 3);
    QStringList rows;
    for (q.cds.first(); !q.cds.eof(); q.cds.next())
        rows << q.cds.fieldByName("NOME_PARTICIPANTES").asString() + u'|' + q.cds.fieldByName("NOME_VENCEDORLIC").asString()
                + u'|' + q.cds.fieldByName("SITUACAO").asString() + u'|' + q.cds.fieldByName("NUMERO_CONTRATO").asString();
    rows.sort();
    EXPECT_EQ(rows, QStringList({ "JOSÉ||CONCLUIDA|0045", "JOÃO||CONCLUIDA|0045", "MARIA|BETA ME|CONCLUIDA|0045" }));

    // The workbook as written replaced the older file: title, wrapped headers, every value
    // text, money with the Brazilian separators.
    const Worksheet sheet = SheetReader::readSheet(folder + "ProcessosLicitatorios.xlsx", "PROCESSOS LICITATÓRIOS");
    EXPECT_EQ(sheet.text(1, 1), TdmProcessoLic::kTitulo);
    EXPECT_EQ(sheet.text(2, 1), "");
    EXPECT_EQ(sheet.text(3, 1), "Nº DO PROCESSO \r\nADMINISTRATIVO");
    const auto &layout = q.layout();
    EXPECT_EQ(sheet.text(4, column(layout, "PROCESSO")), "00099"); // leading zeros kept
    EXPECT_EQ(sheet.text(4, column(layout, "VALOR_ADJUDICADO")), "45.000,25");
    EXPECT_EQ(sheet.text(4, column(layout, "DTABERTURA_LIC")), "10/03/2021");
    EXPECT_EQ(sheet.text(4, column(layout, "NUMERO_NOTA_EMP")), "77");
    EXPECT_NE(sheet.text(6, 1), "");
    EXPECT_EQ(sheet.text(7, 1), "");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden).size(), 1); // no temporary left

    // What the reader does not see: the title and header rows bold, values in "@" cells.
    const SheetWriter model = ProcurementSheet::build(q.layout(), q.cds);
    EXPECT_TRUE(model.isBold(1, 17));
    EXPECT_TRUE(model.isBold(3, 1));
    EXPECT_FALSE(model.isBold(4, 1));
    EXPECT_TRUE(model.isText(4, column(layout, "PROCESSO")));
}

// An empty period still writes the title and the headers; the report prints blank.
TEST(Quadro11, EmptyPeriod)
{
    ProcurementFixture f;
    QTemporaryDir dir;
    ReportCapture capture;
    TdmProcessoLic q;
    q._PDF = true;
    q._Excel = true;
    q._Local = dir.path() + u'/';
    q.Imprimir("01.06.2021", "30.06.2021");
    EXPECT_TRUE(q.cds.isEmpty());
    const Worksheet sheet = SheetReader::readSheet(q._Local + "ProcessosLicitatorios.xlsx", "PROCESSOS LICITATÓRIOS");
    EXPECT_EQ(sheet.text(1, 1), TdmProcessoLic::kTitulo);
    EXPECT_EQ(sheet.text(3, 17), QStringLiteral("CONTRATO DECORRENTE \r\nDA LICITAÇÃO / DATA \r\nDE CELEBRAÇÃO"));
    EXPECT_EQ(sheet.text(4, 1), "");
    EXPECT_EQ(capture.count(), 1);
    EXPECT_TRUE(capture.printed("QUADRO 11"));
    EXPECT_TRUE(capture.printed("PREFEITURA MUNICIPAL DE TESTE"));

    // A date that is none is refused with its text.
    EXPECT_THROW(q.Imprimir("31.02.2021", "30.06.2021"), AppError);
}

// Amendments all closed before 1 January exclude a contract whose own end is later; a
// contract without amendments is judged by its end; without commitments the amounts are
// empty (zero in the workbook).
TEST(Quadro12, ContractsInForce)
{
    ProcurementFixture f;
    f.insert("CONTRATOS", { { "CODIGO", "0050" }, { "CODIF", 10 }, { "VALCON", 10 }, { "VIGENF", QDate(2021, 6, 30) } });
    f.insert("CONTRATOSADITAMENTO", { { "CONTRATO", "0050" }, { "DATAENCERRAMENTO", QDate(2020, 12, 31) } });
    f.insert("CONTRATOS", { { "CODIGO", "0051" }, { "CODIF", 10 }, { "VALCON", 20 }, { "VIGENF", QDate(2020, 12, 31) } });
    f.insert("CONTRATOSADITAMENTO", { { "CONTRATO", "0051" }, { "DATAENCERRAMENTO", QDate(2020, 6, 1) } });
    f.insert("CONTRATOSADITAMENTO", { { "CONTRATO", "0051" }, { "DATAENCERRAMENTO", QDate(2021, 1, 1) } });
    f.insert("CONTRATOS", { { "CODIGO", "0052" }, { "CODIF", 12 }, { "VALCON", 30 }, { "VIGENF", QDate(2020, 12, 31) } });
    // Commitment 1 of contract 0045: liquidated on the 5th and the 20th of two months, paid.
    f.insert("DESSUB", { { "PKEMP", 1 }, { "NUMSUB", 1 }, { "DATAE", QDate(2021, 5, 20) }, { "VADEM", 100 } });
    f.insert("DESSUB", { { "PKEMP", 1 }, { "NUMSUB", 2 }, { "DATAE", QDate(2021, 6, 5) }, { "VADEM", 50.5 } });
    f.db.exec("UPDATE DESPES SET DTPAG = '2021-06-10', VAPAG = 150.5 WHERE PKEMP = 1");

    QTemporaryDir dir;
    TdmContrato q;
    q._PDF = false;
    q._Excel = true;
    q._Local = dir.path() + u'/';
    q.Imprimir("01.01.2021");
    QStringList codes;
    for (q.cds.first(); !q.cds.eof(); q.cds.next())
        codes << q.cds.fieldByName("CODIGO").asString();
    EXPECT_EQ(codes, QStringList({ "0045", "0051" }));

    q.cds.first();
    EXPECT_EQ(q.cds.fieldByName("DATA_LIQUIDADO").asString(), "20/05/2021"); // the earliest, not the smallest day
    EXPECT_EQ(q.cds.fieldByName("DATA_PAGAMENTO").asString(), "10/06/2021");
    EXPECT_EQ(q.cds.fieldByName("VALOR_LIQUIDADO").asScaled(2), 15050);
    EXPECT_EQ(q.cds.fieldByName("NOME_CONTRATADO").asString(), "BETA ME");

    EXPECT_EQ(SheetReader::sheetNames(q._Local + "Contrato.xlsx"), QStringList({ "CONTRATOS" }));
    const Worksheet sheet = SheetReader::readSheet(q._Local + "Contrato.xlsx", "CONTRATOS");
    EXPECT_EQ(sheet.text(4, 2), "1.234.567,50");
    EXPECT_EQ(sheet.text(5, 12), "0,00"); // contract 0051: nothing liquidated
    EXPECT_EQ(sheet.text(5, 13), "");
    for (int k : { 1, 5, 9, 11 })
        EXPECT_EQ(sheet.text(4, k), "") << k;
    EXPECT_EQ(sheet.text(3, 15), QStringLiteral("EXECUÇÃO DA DESPESA \r\n/ DATA PAHAMENTO"));
}

// Minutes valid on the first or the last day are listed; a procurement that is no price
// registration never is; the role follows the first rule that holds.
TEST(Quadro13, MinutesAndRoles)
{
    ProcurementFixture f;
    auto minutes = [&](int numlic, const QDate &until, const QVariantMap &flags) {
        QVariantMap row { { "NUMLIC", numlic }, { "PROCLIC", QString("%1/21").arg(numlic) }, { "CODMOD", 1 },
            { "ANOMOD", 2021 }, { "REGISTROPRECO", "S" }, { "CONTROLE_ATA_RP", QString("ATA %1").arg(numlic) } };
        row.insert(flags);
        f.insert("CADLIC", row);
        f.insert("CADLICITACAO", { { "NLICITACAO", 900 + numlic }, { "NUMLIC", numlic } });
        f.insert("REGPRECO", { { "NUMLIC", numlic }, { "DTPRAZO", until } });
    };
    minutes(20, QDate(2021, 1, 1), { { "MULT_ENTIDADE", "S" } });
    f.insert("CADLIC_CARONA_ENTIDADE", { { "NUMLIC", 20 }, { "CODIF", 10 } });
    minutes(21, QDate(2021, 12, 31), { { "MULT_ENTIDADE", "S" } });
    minutes(22, QDate(2021, 6, 1), { { "CARONA", "S" }, { "PROCLIC_ORGAO_CARONA", "777/21" } });
    minutes(23, QDate(2021, 6, 2), {});
    minutes(24, QDate(2022, 1, 1), {});
    minutes(25, QDate(2021, 6, 3), { { "REGISTROPRECO", QVariant() } });

    TdmAta q;
    q._PDF = false;
    q._Excel = false;
    q.Imprimir("01.01.2021", "31.12.2021");
    QStringList rows;
    for (q.cds.first(); !q.cds.eof(); q.cds.next())
        rows << q.cds.fieldByName("NUMERO_ATA").asString() + u'|' + q.cds.fieldByName("SITUACAO").asString() + u'|'
                + q.cds.fieldByName("NUMERO_ATA_ORIGEM").asString() + u'|' + q.cds.fieldByName("EMPRESA_CADASTRADA").asString();
    EXPECT_EQ(rows,
        QStringList({ "ATA 20|ÓRGÃO GERENCIADOR|20/21|ALFA LTDA", "ATA 22|ÓRGÃO NÃO PARTICIPANTE|777/21|",
            "ATA 23|ÓRGÃO GERENCIADOR|23/21|", "ATA 21|ÓRGÃO PARTICIPANTE|21/21|" }));
}

// The screens: the period and the folder are asked for; with none chosen on Quadro 13
// both the workbook and the report are made; the folder picker's answer fills the folder.
TEST(ProcurementScreens, ChecksAndOutputs)
{
    ProcurementFixture f;
    QTemporaryDir dir;
    ReportCapture capture;
    ProcurementModules modules;

    TFrmAta ata(modules.dmAta);
    EXPECT_EQ(ata.itemIndex(), -1);
    ata.BtnImprimirClick();
    EXPECT_EQ(f.prompter.texts(), QStringList({ "Especifique o Período!" }));
    ata.DtIni->setValue(QDate(2021, 1, 1));
    ata.DtFim->setValue(QDate(2021, 12, 31));
    ata.BtnImprimirClick();
    EXPECT_EQ(f.prompter.texts().last(), "Informe o local onde o arquivo sera salvo!");
    EXPECT_EQ(capture.count(), 0);

    ata.setFolderPicker([](QWidget *) { return QStringLiteral("/a/folder/that/does/not/exist/"); });
    ata.BtnLocalClick();
    EXPECT_EQ(ata.EdLocal->text(), "");
    ata.setFolderPicker([&](QWidget *) -> QString { return dir.path() + u'/'; });
    ata.BtnLocalClick();
    EXPECT_EQ(ata.EdLocal->text(), dir.path() + u'/');
    ata.BtnImprimirClick();
    EXPECT_EQ(SheetReader::sheetNames(dir.path() + "/Atas.xlsx").size(), 1);
    EXPECT_EQ(capture.count(), 1);
    EXPECT_TRUE(modules.dmAta._PDF && modules.dmAta._Excel);

    // The report alone needs no folder.
    TFrmProcessosLic processos(modules.dmProcessoLic);
    EXPECT_EQ(processos.EdLocal->text(), "");
    processos.DtIni->setValue(QDate(2021, 3, 1));
    processos.DtFim->setValue(QDate(2021, 3, 31));
    processos.BtnImprimirClick();
    EXPECT_EQ(capture.count(), 2);
    EXPECT_TRUE(capture.printed("MARIA"));
    EXPECT_FALSE(modules.dmProcessoLic._Excel);

    TFrmRelContrato contratos(modules.dmContrato);
    contratos.rbPlanilha->setChecked(true);
    contratos.EdLocal->setText(dir.path() + u'/');
    contratos.BtnImprimirClick();
    EXPECT_EQ(SheetReader::sheetNames(dir.path() + "/Contrato.xlsx").size(), 1);
    EXPECT_EQ(capture.count(), 2);
}

// Quadro 11's period typed with the keys reaches the statement: March's procurement is
// listed and January's is not; an end that is no date is refused by the period's caption
// and nothing is printed.
TEST(ProcurementScreens, TypedPeriodReachesTheReport)
{
    ProcurementFixture f;
    ReportCapture capture;
    ProcurementModules modules;
    TFrmProcessosLic screen(modules.dmProcessoLic);
    screen.show();
    QApplication::setActiveWindow(&screen);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&screen));
    const auto type = [](DateEdit *edit, const QString &typed) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_Home);
        QTest::keyClicks(edit, typed);
    };

    type(screen.DtIni, QStringLiteral("01032021"));
    type(screen.DtFim, QStringLiteral("31/03/2021"));
    QTest::mouseClick(screen.BtnImprimir, Qt::LeftButton);
    EXPECT_EQ(f.prompter.texts(), QStringList());
    ASSERT_EQ(capture.count(), 1);
    EXPECT_TRUE(capture.printed("000012/21"));
    EXPECT_TRUE(capture.printed("MARIA"));
    EXPECT_FALSE(capture.printed("000001/21"));

    QApplication::setActiveWindow(&screen); // the wait window had it
    screen.DtFim->clear();
    type(screen.DtFim, QStringLiteral("31/02/2021"));
    QTest::mouseClick(screen.BtnImprimir, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.prompter.texts(),
        QStringList { "'31/02/2021' não é uma data válida (campo 'Período de Referência - Data Abertura')." });
    EXPECT_EQ(screen.focusWidget(), screen.DtFim);
    EXPECT_EQ(capture.count(), 1);
}

} // namespace
} // namespace vqt
