#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/demo/demo_exercise.h"
#include "platform/text/number_format.h"
#include "platform/sheet/sheet_reader.h"
#include "resolution/dm_licitacao_envio_mes.h"
#include "resolution/frm_anexos_012_2016.h"
#include "resolution/frm_modelo23.h"
#include "resolution/procurement_reports.h"
#include "resolution/tdm_bank_accounts.h"
#include "resolution/tdm_modelos_20_22.h"
#include "resolution/tdm_quadro06_012_2016.h"
#include "resolution/tdm_quadro4.h"
#include "resolution/tdm_quadro5.h"
#include "resolution/tdm_quadro7.h"
#include "resolution/tm23.h"
#include "resolution_fixture.h"
#include "support/pdf_text.h"
#include "support/qt_printers.h"

#include <QTemporaryDir>
#include <functional>
#include <map>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::ReportCapture;

// Prints one statement into `path` (the report laid out and written as PDF, as the
// preview's PDF device does) and returns the file's text as pdftotext reads it; a null
// text when the tool is not installed (the file is still written).
QString printPdf(const QString &path, const std::function<void()> &print)
{
    {
        ReportCapture capture(path);
        print();
        EXPECT_EQ(capture.count(), 1) << path.toStdString();
    }
    const test::PdfText pdf = test::pdfText(path);
    return pdf.toolFound ? pdf.text : QString();
}

void expectTexts(const QString &pdf, const QStringList &texts)
{
    if (pdf.isNull())
        return;
    for (const QString &text : texts)
        EXPECT_TRUE(pdf.contains(text)) << text.toStdString() << "\n" << pdf.toStdString();
}

QString amount(const Money &value)
{
    return formatFloat(StatementModule::kAmountFormat, value);
}

Money demoAmount(MemTable &table, const char *field)
{
    return Money::fromUnits(table.fieldByName(QString::fromLatin1(field)).asScaled(Money::kDecimals));
}

// Sums `fields` of every row of `table` by the text of `key`.
std::map<QString, Money> demoSumsBy(MemTable &table, const char *key, std::initializer_list<const char *> fields,
    const std::function<bool(MemTable &)> &keep = {})
{
    std::map<QString, Money> sums;
    for (table.first(); !table.eof(); table.next()) {
        if (keep && !keep(table))
            continue;
        Money &sum = sums[table.fieldByName(QString::fromLatin1(key)).asString().trimmed()];
        for (const char *field : fields)
            sum += demoAmount(table, field);
    }
    return sums;
}

std::string demoSumsText(const std::map<QString, Money> &sums)
{
    QStringList parts;
    for (const auto &[key, value] : sums)
        parts << key + u'=' + value.toString();
    return parts.join(u' ').toStdString();
}

// The demo installation as scripts/run makes it: the menu prints Quadros 02, 04, 05, 06
// and 07 with figures, and each statement's PDF reads back with its title and amounts.
TEST(DemoStatements, EveryStatementPrintsFigures)
{
    test::ScriptedPrompter prompter;
    QTemporaryDir dir;
    const DemoExercise::Result made
        = DemoExercise::create(dir.filePath("demo"), QStringLiteral(VQT_SOURCE_DIR "/db"));
    setProgramFolder(made.programDir);
    {
        TDM dm;
        dm.loadProgramValues();
        {
            ReportCapture capture;
            TFrmAnexos012_2016 menu;
            for (const int row : { 1, 3, 4, 5 }) {
                menu.lstMensaisClick(row);
                EXPECT_TRUE(menu.rowMarked(row)) << row << prompter.texts().join(u'\n').toStdString();
            }
            EXPECT_EQ(capture.count(), 4);
            EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(u'\n').toStdString();
        }

        TdmQuadro4 q4;
        q4.abrir();
        // Y-2 in one unit, Y-1 in three (two of the city hall's, the chamber's), the year's
        // inscriptions in the nine units that commit.
        QStringList years;
        for (q4.cdsRPagar.first(); !q4.cdsRPagar.eof(); q4.cdsRPagar.next())
            years << q4.cdsRPagar.fieldByName("ANO").asString() + u' ' + q4.cdsRPagar.fieldByName("CODLO").asString();
        EXPECT_EQ(q4.cdsRPagar.recordCount(), 13) << years.join(u',').toStdString();
        EXPECT_FALSE(q4.cdsDepositos.isEmpty());
        q4.cdsRPagar.first();
        const QString rpagar = formatFloat(StatementModule::kAmountFormat, q4.cdsRPagar.fieldByName("ATUAL").asFloat());
        expectTexts(printPdf(dir.filePath("quadro4.pdf"), [&q4] { q4.Imprimir(); }),
            { "QUADRO Nº 4", "DEMONSTRAÇÃO DA ORIGEM E APLICAÇÃO DE RECURSOS NÃO CONSIGNADOS NO ORÇAMENTO",
                "EXERCÍCIO:", rpagar });

        TdmQuadro5 q5;
        expectTexts(printPdf(dir.filePath("quadro5.pdf"), [&q5] { q5.Imprimir(); }),
            { "QUADRO Nº 5", "CRÉDITOS ADICIONAIS", "1.020.500,75" });
        EXPECT_EQ(q5.tituloA, TdmQuadro5::kTituloA + " 2150");
        // The credits of resolution.sql (320,000.00) and of plan_and_credits.sql (700,500.75).
        EXPECT_EQ(q5.varItem[1].toString(), "1020500.75");

        TDMQuadro06_012_2016 q6;
        const QString pdf6 = printPdf(dir.filePath("quadro6.pdf"), [&q6] { q6.Imprimir(); });
        const Money total6 = TDMQuadro06_012_2016::valor(q6.CdsBlocoA, 13);
        EXPECT_GT(total6.toDouble(), 50e6);
        EXPECT_GT(q6.RESULTADO_TRANSFERENCIA_FUNDEB.toDouble(), 0);
        expectTexts(pdf6, { "BLOCO A - RECEITAS DO ENSINO", "Resultado Líquido da Transferência do FUNDEB",
                              amount(total6), amount(q6.RESULTADO_TRANSFERENCIA_FUNDEB) });

        TdmQuadro7 q7;
        const QString pdf7 = printPdf(dir.filePath("quadro7.pdf"), [&q7] { q7.Imprimir(); });
        EXPECT_GT(q7.ImpostosTotal.toDouble(), 50e6);
        EXPECT_GT(q7.Item10.toDouble(), 0);
        expectTexts(pdf7, { "QUADRO Nº 7", "BLOCO A - RECEITAS DA SAÚDE", "PERCENTUAL APLICADO",
                              amount(q7.ImpostosTotal), q7.Item12 });

        expectTexts(printPdf(dir.filePath("quadro2.pdf"), [] { imprimirQuadro02("1", "2021"); }),
            { "RELAÇÃO CONSOLIDADA DE RESTOS A PAGAR PROCESSADOS E NÃO PROCESSADOS", "Restos a Pagar Inscritos",
                "PAPELARIA E INFORMÁTICA VALE DO SOL LTDA" });

        // Modelo 23 for every entity at 30 June, with its justification block.
        TM23 m23;
        m23._Data = QStringLiteral("30/06/2021");
        m23._Empresa = QStringLiteral("0000");
        m23._Exercicio = QStringLiteral("2021");
        expectTexts(printPdf(dir.filePath("modelo23.pdf"), [&m23] { m23.Imprimir(); }),
            { "Restos a Pagar Pagos", "Restos a Pagar Cancelados",
                "para os cancelamentos:" }); // pdftotext reads "fi" as its ligature
    }
    setProgramFolder(QString());
}

// The demo as one exercise: what one statement says the others repeat. The unpaid
// commitments inscribed at the close of the year are the same unit by unit in Quadro 04,
// in Modelo 23 for every entity and, for the city hall's units, in Quadro 02; what Quadro
// 04 writes off of the earlier years' commitments is what Modelo 23 lists as paid and
// cancelled; Quadro 05 and Modelo 22 name the same decrees with the same credits; Quadro
// 06 (from the stored education annex) and Quadro 07 (from the receipts) give the same
// taxes, active debt, fines and transfers, line by line.
TEST(DemoStatements, StatementsAgreeWithEachOther)
{
    test::ScriptedPrompter prompter;
    QTemporaryDir dir;
    const DemoExercise::Result made
        = DemoExercise::create(dir.filePath("demo"), QStringLiteral(VQT_SOURCE_DIR "/db"));
    setProgramFolder(made.programDir);
    {
        TDM dm;
        dm.loadProgramValues();

        TdmQuadro4 q4;
        q4.abrir();
        const auto inscribedThisYear = [](MemTable &t) { return t.fieldByName("ANO").asInteger() == 2021; };
        const auto carried = [](MemTable &t) { return t.fieldByName("ANO").asInteger() < 2021; };
        const std::map<QString, Money> quadro4 = demoSumsBy(q4.cdsRPagar, "CODLO", { "INCRICAO" }, inscribedThisYear);
        const std::map<QString, Money> quadro4Baixa = demoSumsBy(q4.cdsRPagar, "CODLO", { "BAIXA" }, carried);
        ASSERT_GE(quadro4.size(), 7u) << demoSumsText(quadro4);

        TM23 consolidated;
        consolidated._Data = QStringLiteral("31/12/2021");
        consolidated._Empresa = QStringLiteral("0000");
        consolidated._Exercicio = QStringLiteral("2021");
        consolidated.abrir();
        EXPECT_EQ(demoSumsBy(consolidated.CdsInscr, "UNIDADE", { "INSCR_PROC", "INSCR_NAOPROC" }), quadro4)
            << demoSumsText(demoSumsBy(consolidated.CdsInscr, "UNIDADE", { "INSCR_PROC", "INSCR_NAOPROC" })) << "\n"
            << demoSumsText(quadro4);
        std::map<QString, Money> writtenOff = demoSumsBy(consolidated.CdsPagos, "UNIDADE", { "PAGO_PROC", "PAGO_NAOPROC" });
        for (const auto &[unit, cancelled] : demoSumsBy(consolidated.CdsCanc, "UNIDADE", { "ANULA_PROC", "ANULA_NAOPROC" }))
            writtenOff[unit] += cancelled;
        EXPECT_EQ(writtenOff, quadro4Baixa) << demoSumsText(writtenOff) << "\n" << demoSumsText(quadro4Baixa);

        // Quadro 02 is the city hall's: each of its units as in Quadro 04, and only the
        // chamber's and the pension plans' units left out.
        TM23 quadro2;
        quadro2._Data = QStringLiteral("31/12/2021");
        quadro2._Empresa = QStringLiteral("1");
        quadro2._Exercicio = QStringLiteral("2021");
        quadro2.abrir();
        const std::map<QString, Money> cityHall = demoSumsBy(quadro2.CdsInscr, "UNIDADE", { "INSCR_PROC", "INSCR_NAOPROC" });
        std::map<QString, Money> others = quadro4;
        for (const auto &[unit, value] : cityHall) {
            EXPECT_EQ(value, quadro4.count(unit) ? quadro4.at(unit) : Money()) << unit.toStdString();
            others.erase(unit);
        }
        QStringList otherUnits;
        for (const auto &[unit, value] : others)
            otherUnits << unit;
        EXPECT_EQ(otherUnits, QStringList({ "010501", "010502", "020101" }));

        // Decrees: Quadro 05 prints the key, Modelo 22 the number; the credits each opened.
        TdmQuadro5 q5;
        TdmModelo22_012_2016 m22;
        {
            ReportCapture capture;
            q5.Imprimir();
            m22.Imprimir();
            EXPECT_EQ(capture.count(), 2);
        }
        std::map<QString, Money> quadro5
            = demoSumsBy(q5.cdsQuadro5A, "DECRETO", { "ANULACAO", "EXCESSO", "SUPERAVIT", "OPERACAO" });
        for (const auto &[decree, value] :
            demoSumsBy(q5.cdsQuadro5B, "DECRETO", { "ANULACAO", "EXCESSO", "SUPERAVIT", "OPERACAO" }))
            quadro5[decree] += value;
        const std::map<QString, Money> modelo22
            = demoSumsBy(m22.CdsRel, "DECRETO", { "VALOR" }, [](MemTable &t) { return t.fieldByName("VALOR").asFloat() > 0; });
        EXPECT_EQ(quadro5, modelo22) << demoSumsText(quadro5) << "\n" << demoSumsText(modelo22);
        EXPECT_EQ(quadro5.size(), 7u) << demoSumsText(quadro5);

        // Block A of Quadros 06 and 07: the same twelve lines and total, the taxes' active
        // debt (item 5) and its fines, interest and correction (item 6) among them.
        TDMQuadro06_012_2016 q6;
        ASSERT_TRUE(q6.calcular());
        TdmQuadro7 q7;
        q7.calcular();
        std::map<int, Money> quadro7;
        for (q7.cdsQuadro7A.first(); !q7.cdsQuadro7A.eof(); q7.cdsQuadro7A.next()) {
            const int item = int(q7.cdsQuadro7A.fieldByName("ORDEM").asInteger());
            EXPECT_FALSE(quadro7.count(item)) << "item " << item << " listed twice";
            quadro7[item] = demoAmount(q7.cdsQuadro7A, "VALOR");
        }
        EXPECT_EQ(quadro7.size(), 12u);
        for (int item = 1; item <= 12; ++item)
            EXPECT_EQ(TDMQuadro06_012_2016::valor(q6.CdsBlocoA, item).toString(), quadro7[item].toString())
                << "item " << item;
        EXPECT_EQ(TDMQuadro06_012_2016::valor(q6.CdsBlocoA, 13).toString(), q7.ImpostosTotal.toString());
        for (const int item : { 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12 })
            EXPECT_FALSE(quadro7[item].isZero()) << "item " << item;
    }
    setProgramFolder(QString());
}

// The demo's procurement, bank accounts, transfers and plan targets: the menu prints
// Quadro 03 and Modelos 05, 20, 21 and 22 with figures, and the procurement statements
// write their workbooks.
TEST(DemoStatements, ProcurementAndBankStatements)
{
    test::ScriptedPrompter prompter;
    QTemporaryDir dir;
    const DemoExercise::Result made
        = DemoExercise::create(dir.filePath("demo"), QStringLiteral(VQT_SOURCE_DIR "/db"));
    setProgramFolder(made.programDir);
    {
        TDM dm;
        dm.loadProgramValues();
        {
            ReportCapture capture;
            TFrmAnexos012_2016 menu;
            for (const int row : { 2, 14, 15, 16, 17 }) {
                menu.lstMensaisClick(row);
                EXPECT_EQ(capture.count(), 1 + (row == 2 ? 0 : row - 13)) << row;
            }
            EXPECT_TRUE(prompter.texts().isEmpty()) << prompter.texts().join(u'\n').toStdString();
        }
        TdmQuadro03 q3;
        q3._Exercicio = QStringLiteral("2021");
        expectTexts(printPdf(dir.filePath("quadro03.pdf"), [&q3] { q3.Imprimir(); }),
            { "QUADRO 03", "Demonstrativo Analítico das Contas Bancárias", "537.549,25", "400.000,00" });
        TdmModelo20_012_2016 m20;
        expectTexts(printPdf(dir.filePath("modelo20.pdf"), [&m20] { m20.Imprimir(); }),
            { "MODELO 20 - RELATÓRIO DE DESEMPENHO DE GESTÃO" });
        ASSERT_TRUE(m20.CdsRel.locate("ACAO", "2010 - MANUTENÇÃO DO ENSINO FUNDAMENTAL"));
        EXPECT_EQ(m20.CdsRel.fieldByName("META_REALIZADA").asInteger(), 11);
        TdmModelo21 m21;
        expectTexts(printPdf(dir.filePath("modelo21.pdf"), [&m21] { m21.Imprimir(); }), { "290.000,00" });

        ProcurementModules modules;
        const QString folder = dir.filePath("xls") + u'/';
        ASSERT_TRUE(QDir().mkpath(folder));
        modules.dmProcessoLic._PDF = false;
        modules.dmProcessoLic._Excel = true;
        modules.dmProcessoLic._Local = folder;
        modules.dmProcessoLic.Imprimir("01.01.2021", "31.12.2021");
        // The trading session's three bidders (per commitment of its contract) and the
        // price registration's line.
        EXPECT_GE(modules.dmProcessoLic.cds.recordCount(), 4);
        EXPECT_TRUE(modules.dmProcessoLic.cds.locate("NOME_VENCEDORLIC", QStringLiteral("PAPELARIA SÃO JOSÉ ME")));
        modules.dmContrato._PDF = false;
        modules.dmContrato._Excel = true;
        modules.dmContrato._Local = folder;
        modules.dmContrato.Imprimir("01.01.2021");
        EXPECT_FALSE(modules.dmContrato.cds.isEmpty());
        modules.dmAta._PDF = false;
        modules.dmAta._Excel = true;
        modules.dmAta._Local = folder;
        modules.dmAta.Imprimir("01.01.2021", "31.12.2021");
        EXPECT_EQ(modules.dmAta.cds.recordCount(), 1);
        EXPECT_EQ(SheetReader::readSheet(folder + "Contrato.xlsx", "CONTRATOS").text(1, 1), TdmContrato::kTitulo);

        // "Gerador XLS": the trading session's three classified proposals.
        TDMLicitacaoEnvioMes gerador;
        gerador.Caminho = folder;
        gerador.Participantes_Licitacao(QStringLiteral("1"));
        const Worksheet participants = SheetReader::readSheet(folder + "NUMLIC_1.XLS", "Planilha1");
        EXPECT_EQ(participants.text(2, 5), QStringLiteral("PAPELARIA SÃO JOSÉ ME"));
        EXPECT_EQ(participants.text(4, 6), "CPF");
        EXPECT_EQ(participants.text(4, 8), "Unidade");
        EXPECT_EQ(participants.text(5, 1), "");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files),
            QStringList({ "Atas.xlsx", "Contrato.xlsx", "NUMLIC_1.XLS", "ProcessosLicitatorios.xlsx" }));
    }
    setProgramFolder(QString());
}

} // namespace
} // namespace vqt
