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
#include "resolution/tdm_quadro08_012_2016.h"
#include "resolution/tdm_quadro09_012_2016.h"
#include "resolution/tdm_quadro4.h"
#include "resolution/tdm_quadro5.h"
#include "resolution/tdm_quadro7.h"
#include "resolution/tm23.h"
#include "resolution_fixture.h"
#include "support/pdf_text.h"
#include "support/qt_printers.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <vector>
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

// An instalment plan's payments as an accountant checks them: each balance is what the
// remaining instalments owe (the plan's total less the instalments paid, all of one value
// at index 1), steps down from the previous payment's by the instalment, and the transfer
// is made in the month its instalment falls due; every instalment falling due in the
// exercise's year is paid in it, and none other; each balance is printed.
void expectPlanBalancesStepDown(
    MemTable &plans, MemTable &payments, const QString &pdf, const char *quadro, int year = 2021)
{
    struct Plan
    {
        Money confessed;
        qint64 instalments = 0;
        QDate firstDue;
    };
    std::map<qint64, Plan> byCode;
    for (plans.first(); !plans.eof(); plans.next())
        byCode[plans.fieldByName("ID").asInteger()] = { demoAmount(plans, "TOTAL_CONFESSADO"),
            plans.fieldByName("TOTAL_PARCELAS").asInteger(), plans.fieldByName("VENC_PARCELA").asDate() };
    struct Payment
    {
        qint64 plan = 0;
        qint64 instalment = 0;
        QDate transfer;
        Money value;
        Money balance;
    };
    std::vector<Payment> paid;
    payments.setFiltered(false);
    for (payments.first(); !payments.eof(); payments.next())
        paid.push_back({ payments.fieldByName("ID_BLOCOD").asInteger(), payments.fieldByName("PARCELA").asInteger(),
            payments.fieldByName("DATAREPASSE").asDate(), demoAmount(payments, "VALOR"),
            demoAmount(payments, "SALDO") });
    ASSERT_GE(paid.size(), 2u) << quadro;
    std::sort(paid.begin(), paid.end(), [](const Payment &a, const Payment &b) {
        return std::pair(a.plan, a.instalment) < std::pair(b.plan, b.instalment);
    });
    for (std::size_t i = 0; i < paid.size(); ++i) {
        const Payment &p = paid[i];
        ASSERT_TRUE(byCode.count(p.plan)) << quadro << " plan " << p.plan;
        const Plan &plan = byCode.at(p.plan);
        const std::string where = std::string(quadro) + " instalment " + std::to_string(p.instalment);
        const auto text = [](const Money &m) { return m.toString().toStdString(); };
        EXPECT_EQ(text(p.balance), text(plan.confessed - Money::fromUnits(p.value.units() * p.instalment))) << where;
        EXPECT_EQ(text(p.balance), text(Money::fromUnits(p.value.units() * (plan.instalments - p.instalment))))
            << where;
        if (i > 0 && paid[i - 1].plan == p.plan) {
            EXPECT_EQ(p.instalment, paid[i - 1].instalment + 1) << where;
            EXPECT_EQ(text(p.balance), text(paid[i - 1].balance - p.value)) << where;
        }
        const QDate due = plan.firstDue.addMonths(int(p.instalment - 1));
        EXPECT_EQ(p.transfer.toString(u"MM/yyyy").toStdString(), due.toString(u"MM/yyyy").toStdString()) << where;
        expectTexts(pdf, { amount(p.balance) });
    }
    for (const auto &[code, plan] : byCode) {
        std::set<qint64> due;
        for (qint64 n = 1; n <= plan.instalments; ++n)
            if (plan.firstDue.addMonths(int(n - 1)).year() == year)
                due.insert(n);
        std::set<qint64> paidInYear;
        for (const Payment &p : paid)
            if (p.plan == code && p.transfer.year() == year)
                paidInYear.insert(p.instalment);
        EXPECT_FALSE(due.empty()) << quadro << " plan " << code;
        EXPECT_EQ(paidInYear, due) << quadro << " plan " << code;
    }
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
        // inscriptions in the eight units that leave something unpaid (the cabinet's debt
        // service is paid in full).
        QStringList years;
        for (q4.cdsRPagar.first(); !q4.cdsRPagar.eof(); q4.cdsRPagar.next())
            years << q4.cdsRPagar.fieldByName("ANO").asString() + u' ' + q4.cdsRPagar.fieldByName("CODLO").asString();
        EXPECT_EQ(q4.cdsRPagar.recordCount(), 12) << years.join(u',').toStdString();
        EXPECT_FALSE(q4.cdsDepositos.isEmpty());
        q4.cdsRPagar.first();
        const QString rpagar = formatFloat(StatementModule::kAmountFormat, q4.cdsRPagar.fieldByName("ATUAL").asFloat());
        expectTexts(printPdf(dir.filePath("quadro4.pdf"), [&q4] { q4.Imprimir(); }),
            { "QUADRO Nº 4", "DEMONSTRAÇÃO DA ORIGEM E APLICAÇÃO DE RECURSOS NÃO CONSIGNADOS NO ORÇAMENTO",
                "EXERCÍCIO:", rpagar });

        TdmQuadro5 q5;
        expectTexts(printPdf(dir.filePath("quadro5.pdf"), [&q5] { q5.Imprimir(); }),
            { "QUADRO Nº 5", "CRÉDITOS ADICIONAIS", "1.830.500,75" });
        EXPECT_EQ(q5.tituloA, TdmQuadro5::kTituloA + " 2150");
        // The credits of resolution.sql (320,000.00), plan_and_credits.sql (700,500.75),
        // results.sql (600,000.00) and pension.sql (210,000.00).
        EXPECT_EQ(q5.varItem[1].toString(), "1830500.75");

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
// taxes, active debt, fines and transfers, line by line. And the figures add up as an
// accountant reading them expects: the FUNDEB's 20 % of every transfer, instalment plans
// whose balances are what is left to pay, a transfer to the chamber every month, and
// procurements that come before their commitments and contracts.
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

        // Payrolls are paid in their month: of the year's commitments of personnel and
        // benefits nothing liquidated is left unpaid at the year's end, and nothing at all of
        // those made before December.
        const SqlRows payroll = dm.Conexao.select(QStringLiteral(
            "SELECT COALESCE(SUM(A.PROCESSADO), 0) AS LIQUIDADO, COALESCE(SUM(IIF(EXTRACT(MONTH FROM B.DATAE) < 12, "
            "A.APAGAR, 0)), 0) AS ANTES FROM CALCULA_APAGAR('2021-12-31') A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
            "INNER JOIN DESDIS C ON C.FICHA = B.FICHA WHERE C.EXTRA = 'N' AND EXTRACT(YEAR FROM B.DATAE) = 2021 "
            "AND COALESCE(B.CATEC_STN, B.CATEC, C.CATEC) STARTING WITH '3.1'"));
        EXPECT_EQ(payroll.cents(0, QStringLiteral("LIQUIDADO")), 0);
        EXPECT_EQ(payroll.cents(0, QStringLiteral("ANTES")), 0);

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

        // Every commitment of Quadro 02 and Modelo 23, those of no amount too, prints its
        // source in the court's codes (use, group, source) and its functional and
        // programmatic classification (function, subfunction, programme, action).
        TM23 everyRow;
        everyRow._Data = QStringLiteral("31/12/2021");
        everyRow._Empresa = QStringLiteral("0000");
        everyRow._Exercicio = QStringLiteral("2021");
        everyRow._CkValor = false;
        everyRow.abrir();
        const QRegularExpression courtSource(QStringLiteral("^\\d\\.[139]\\.\\d{3}$"));
        const QRegularExpression functional(QStringLiteral("^\\d{2}\\.\\d{3}\\.\\d{4}\\.\\d{4}$"));
        for (const auto &[section, table] : { std::pair("inscribed", &everyRow.CdsInscr),
                 std::pair("paid", &everyRow.CdsPagos), std::pair("cancelled", &everyRow.CdsCanc) }) {
            ASSERT_FALSE(table->isEmpty()) << section;
            for (table->first(); !table->eof(); table->next()) {
                const std::string where = std::string(section) + " commitment "
                    + table->fieldByName("NEMPG").asString().toStdString();
                EXPECT_TRUE(courtSource.match(table->fieldByName("FONTE").asString()).hasMatch())
                    << where << ": '" << table->fieldByName("FONTE").asString().toStdString() << "'";
                EXPECT_TRUE(functional.match(table->fieldByName("FUNCIONAL").asString()).hasMatch())
                    << where << ": '" << table->fieldByName("FUNCIONAL").asString().toStdString() << "'";
            }
        }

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
        EXPECT_EQ(quadro5.size(), 10u) << demoSumsText(quadro5);
        // And the same laws: block A's supplementary credits are the budget law's (its
        // title's number), block B's special and extraordinary ones the law each names.
        std::map<QString, QString> quadro5Laws;
        const QString budgetLaw = q5.tituloA.mid(TdmQuadro5::kTituloA.size()).trimmed();
        EXPECT_FALSE(budgetLaw.isEmpty());
        for (q5.cdsQuadro5A.first(); !q5.cdsQuadro5A.eof(); q5.cdsQuadro5A.next())
            quadro5Laws[q5.cdsQuadro5A.fieldByName("DECRETO").asString().trimmed()] = budgetLaw;
        for (q5.cdsQuadro5B.first(); !q5.cdsQuadro5B.eof(); q5.cdsQuadro5B.next())
            quadro5Laws[q5.cdsQuadro5B.fieldByName("DECRETO").asString().trimmed()]
                = q5.cdsQuadro5B.fieldByName("LEI").asString().section(u'/', 0, 0).trimmed();
        std::map<QString, QString> modelo22Laws;
        for (m22.CdsRel.first(); !m22.CdsRel.eof(); m22.CdsRel.next())
            if (m22.CdsRel.fieldByName("VALOR").asFloat() > 0)
                modelo22Laws[m22.CdsRel.fieldByName("DECRETO").asString().trimmed()]
                    = m22.CdsRel.fieldByName("LEI").asString().trimmed();
        EXPECT_EQ(quadro5Laws, modelo22Laws);
        // And the same natures: every line of a decree in Modelo 22, its annulments too, bears
        // the nature of the credits Quadro 05 gives the decree (block A's supplementary, block
        // B's special or extraordinary).
        std::map<QString, QString> quadro5Natures;
        for (q5.cdsQuadro5A.first(); !q5.cdsQuadro5A.eof(); q5.cdsQuadro5A.next())
            quadro5Natures[q5.cdsQuadro5A.fieldByName("DECRETO").asString().trimmed()] = QStringLiteral("SUPLEMENTAR");
        for (q5.cdsQuadro5B.first(); !q5.cdsQuadro5B.eof(); q5.cdsQuadro5B.next())
            quadro5Natures[q5.cdsQuadro5B.fieldByName("DECRETO").asString().trimmed()]
                = q5.cdsQuadro5B.fieldByName("TIPOCREDITO").asString().trimmed();
        int annulments = 0;
        for (m22.CdsRel.first(); !m22.CdsRel.eof(); m22.CdsRel.next()) {
            const QString decree = m22.CdsRel.fieldByName("DECRETO").asString().trimmed();
            annulments += m22.CdsRel.fieldByName("VALOR").asFloat() < 0;
            ASSERT_TRUE(quadro5Natures.count(decree)) << decree.toStdString();
            EXPECT_EQ(m22.CdsRel.fieldByName("NATUREZA").asString().trimmed().toUpper().toStdString(),
                quadro5Natures.at(decree).toStdString())
                << "decree " << decree.toStdString() << ", " << m22.CdsRel.fieldByName("FUNCIONAL").asString().toStdString();
        }
        EXPECT_GE(annulments, 3);
        EXPECT_EQ(quadro5Natures[QStringLiteral("52")], QStringLiteral("ESPECIAL"));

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

        // Block B of Quadro 06: the FUNDEB takes 20 % of each transfer of block A (to a cent
        // a month of rounding), the IPI-export, ITR and IPVA quotas' too, and its first line
        // adds the shares; the printed statement shows them.
        const QString pdf6 = printPdf(dir.filePath("quadro6.pdf"), [&q6] { q6.Imprimir(); });
        std::map<qint64, Money> blocoB;
        for (q6.CdsBlocoB.first(); !q6.CdsBlocoB.eof(); q6.CdsBlocoB.next())
            blocoB[q6.CdsBlocoB.fieldByName("LINHA_RN").asInteger()] = demoAmount(q6.CdsBlocoB, "ACUMULADO");
        Money destined;
        // Block A's item of each transfer and block B's row of its share.
        for (const auto &[item, row] : { std::pair(7, 55), std::pair(8, 56), std::pair(9, 57), std::pair(10, 58),
                 std::pair(11, 59), std::pair(12, 60) }) {
            const Money transfer = TDMQuadro06_012_2016::valor(q6.CdsBlocoA, item);
            ASSERT_TRUE(blocoB.count(row)) << "row " << row;
            EXPECT_LE(std::llabs(blocoB[row].units() - transfer.units() / 5), Money::fromCents(12).units())
                << "row " << row << ": " << blocoB[row].toString().toStdString() << " of "
                << transfer.toString().toStdString();
            if (!transfer.isZero())
                expectTexts(pdf6, { amount(blocoB[row]) });
            destined += blocoB[row];
        }
        for (const int row : { 58, 59, 60 })
            EXPECT_FALSE(blocoB[row].isZero()) << "row " << row;
        EXPECT_EQ(blocoB[54].toString().toStdString(), destined.toString().toStdString());
        expectTexts(pdf6, { amount(destined) });

        // The instalment plans of Quadros 08 and 09, as printed.
        TDMQuadro08_012_2016 q8;
        const QString pdf8 = printPdf(dir.filePath("quadro8.pdf"), [&q8] { q8.Imprimir(); });
        expectPlanBalancesStepDown(q8.CdsBlocoD, q8.CdsBlocoD2, pdf8, "Quadro 08");
        TDMQuadro09_012_2016 q9;
        const QString pdf9 = printPdf(dir.filePath("quadro9.pdf"), [&q9] { q9.Imprimir(); });
        expectPlanBalancesStepDown(q9.CdsBlocoC, q9.CdsBlocoC2, pdf9, "Quadro 09");

        // The own pension regime collects each contribution once: every item is one line of
        // its entity, received once a month, and the servants' contributions it receives
        // stand to the employer's as Quadro 08's rates do (the servants' on their pay against
        // the employer's normal and additional ones on the same pay), to within a tenth. A
        // second line of an item, or a second year of receipts, collects far more.
        const QString pensionItems = QStringLiteral("SELECT R.FICHA, R.CODRE, R.EMPRESA FROM RECDIS R "
                                                    "INNER JOIN TABEMPRESA T ON T.EMPRESA = R.EMPRESA "
                                                    "WHERE T.TIPO = 8 AND R.EXTRA = 'N'");
        const SqlRows items = dm.Conexao.select(
            QStringLiteral("SELECT I.CODRE, I.EMPRESA, COUNT(DISTINCT I.FICHA) AS LINHAS, "
                           "COUNT(A.NLANC) AS RECEBIMENTOS, COUNT(DISTINCT EXTRACT(MONTH FROM A.DTLAN)) AS MESES "
                           "FROM (%1) I LEFT JOIN RECEIT A ON A.FICHA = I.FICHA GROUP BY I.CODRE, I.EMPRESA")
                .arg(pensionItems));
        EXPECT_GE(items.size(), 6);
        for (qsizetype i = 0; i < items.size(); ++i) {
            const std::string item = items.text(i, QStringLiteral("CODRE")).toStdString() + " of entity "
                + items.text(i, QStringLiteral("EMPRESA")).toStdString();
            EXPECT_EQ(items.value(i, QStringLiteral("LINHAS")).toInt(), 1) << item;
            EXPECT_EQ(items.value(i, QStringLiteral("MESES")).toInt(), 12) << item;
            EXPECT_EQ(items.value(i, QStringLiteral("RECEBIMENTOS")).toInt(), 12) << item;
        }
        // The 2018-2021 structure's codes of the servants' and of the (intra-budget)
        // employer's contributions.
        const SqlRows received = dm.Conexao.select(
            QStringLiteral("SELECT COALESCE(SUM(IIF(I.CODRE STARTING WITH '1218.01', A.VAREC, 0)), 0) AS SERVIDOR, "
                           "COALESCE(SUM(IIF(I.CODRE STARTING WITH '7218', A.VAREC, 0)), 0) AS PATRONAL "
                           "FROM (%1) I INNER JOIN RECEIT A ON A.FICHA = I.FICHA "
                           "WHERE A.DTLAN BETWEEN '2021-01-01' AND '2021-12-31'")
                .arg(pensionItems));
        const double servants = double(received.cents(0, QStringLiteral("SERVIDOR")));
        const double employer = double(received.cents(0, QStringLiteral("PATRONAL")));
        EXPECT_GT(employer, 0);
        const double servantsRate = q8.CdsPrinc.fieldByName("AL_Ativos").asFloat();
        const double employerRate = q8.CdsPrinc.fieldByName("CONTR_NORMAL").asFloat()
            + q8.CdsPrinc.fieldByName("CONTR_ADICIONAL").asFloat();
        EXPECT_GT(servantsRate, 0);
        EXPECT_GT(employerRate, 0);
        EXPECT_NEAR(servants / employer, servantsRate / employerRate, 0.1 * servantsRate / employerRate)
            << "servants' " << servants / 100 << " against the employer's " << employer / 100;

        // One transfer, two sides: what the city hall pays as employer (its intra-budget
        // contributions, 3.1.91.13) is what the regime receives as the employer's, month by
        // month; and Quadro 08's contributions, each month's on the pay base its rates give,
        // are what the regime receives in the month they are transferred: the servants'
        // withheld, the employer's normal (less the benefits it deducts) and additional paid.
        const auto byMonth = [&dm](const QString &sql) {
            std::map<QString, Money> months;
            const SqlRows rows = dm.Conexao.select(sql);
            for (qsizetype i = 0; i < rows.size(); ++i)
                months[rows.text(i, QStringLiteral("MES"))] += Money::fromCents(rows.cents(i, QStringLiteral("VALOR")));
            return months;
        };
        const QString month = QStringLiteral("EXTRACT(YEAR FROM %1) * 100 + EXTRACT(MONTH FROM %1) AS MES");
        const auto regimeReceives = [&](const char *code) {
            return byMonth(QStringLiteral("SELECT %1, A.VAREC AS VALOR FROM (%2) I INNER JOIN RECEIT A ON A.FICHA = "
                                          "I.FICHA WHERE I.CODRE STARTING WITH '%3'")
                               .arg(month.arg(QStringLiteral("A.DTLAN")), pensionItems, QString::fromLatin1(code)));
        };
        const std::map<QString, Money> employerReceived = regimeReceives("7218");
        const std::map<QString, Money> servantsReceived = regimeReceives("1218.01");
        const std::map<QString, Money> cityHallPaid = byMonth(
            QStringLiteral("SELECT %1, P.VALOR FROM RATEIO_PAGAMENTO P INNER JOIN DESPES E ON E.PKEMP = P.PKEMP "
                           "INNER JOIN DESDIS L ON L.FICHA = E.FICHA WHERE L.EMPRESA = 1 AND L.EXTRA = 'N' "
                           "AND COALESCE(E.CATEC_STN, E.CATEC, L.CATEC) STARTING WITH '3.1.91.13'")
                .arg(month.arg(QStringLiteral("P.DTLAN"))));
        EXPECT_EQ(employerReceived.size(), 12u) << demoSumsText(employerReceived);
        EXPECT_EQ(cityHallPaid, employerReceived) << "paid " << demoSumsText(cityHallPaid) << "\nreceived "
                                                  << demoSumsText(employerReceived);

        const auto rated
            = [](const Money &base, double rate) { return std::llround(double(base.cents()) * rate / 100); };
        const double normalRate = q8.CdsPrinc.fieldByName("CONTR_NORMAL").asFloat();
        const double additionalRate = q8.CdsPrinc.fieldByName("CONTR_ADICIONAL").asFloat();
        std::map<QString, Money> servantsTransferred;
        std::map<QString, Money> employerTransferred;
        const auto transferMonth = [](MemTable &t) {
            return t.fieldByName("DATAREPASSE").asDate().toString(u"yyyyMM");
        };
        ASSERT_EQ(q8.CdsBlocoA.recordCount(), 13);
        ASSERT_EQ(q8.CdsBlocoB.recordCount(), 13);
        ASSERT_EQ(q8.CdsBlocoC.recordCount(), 13);
        q8.CdsBlocoB.first();
        q8.CdsBlocoC.first();
        for (q8.CdsBlocoA.first(); !q8.CdsBlocoA.eof();
             q8.CdsBlocoA.next(), q8.CdsBlocoB.next(), q8.CdsBlocoC.next()) {
            const std::string row = q8.CdsBlocoA.fieldByName("MES").asString().toStdString();
            const Money base = demoAmount(q8.CdsBlocoA, "VALOR");
            EXPECT_EQ(demoAmount(q8.CdsBlocoB, "VALOR"), base) << row;
            EXPECT_EQ(demoAmount(q8.CdsBlocoC, "VALOR"), base) << row;
            EXPECT_EQ(demoAmount(q8.CdsBlocoA, "RETIDA").cents(), rated(base, servantsRate)) << row;
            EXPECT_EQ(demoAmount(q8.CdsBlocoB, "DEVIDA").cents(), rated(base, normalRate)) << row;
            EXPECT_EQ(demoAmount(q8.CdsBlocoC, "DEVIDA").cents(), rated(base, additionalRate)) << row;
            servantsTransferred[transferMonth(q8.CdsBlocoA)] += demoAmount(q8.CdsBlocoA, "RECOLHIDA");
            employerTransferred[transferMonth(q8.CdsBlocoB)] += demoAmount(q8.CdsBlocoB, "RECOLHIDA");
            employerTransferred[transferMonth(q8.CdsBlocoC)] += demoAmount(q8.CdsBlocoC, "RECOLHIDA");
        }
        EXPECT_EQ(servantsTransferred, servantsReceived) << "Quadro 08 " << demoSumsText(servantsTransferred)
                                                         << "\nreceived " << demoSumsText(servantsReceived);
        EXPECT_EQ(employerTransferred, employerReceived) << "Quadro 08 " << demoSumsText(employerTransferred)
                                                         << "\nreceived " << demoSumsText(employerReceived);

        // The servants' general-regime contributions Quadro 04 holds as deposits are those
        // Quadro 09 withholds month by month; what it still holds at the year's end is what
        // Quadro 09 transfers after it.
        Money withheld;
        Money heldAtEnd;
        for (q9.CdsBlocoA.first(); !q9.CdsBlocoA.eof(); q9.CdsBlocoA.next()) {
            withheld += demoAmount(q9.CdsBlocoA, "RETIDA");
            if (q9.CdsBlocoA.fieldByName("DATAREPASSE").asDate() > QDate(2021, 12, 31))
                heldAtEnd += demoAmount(q9.CdsBlocoA, "RETIDA");
        }
        EXPECT_FALSE(withheld.isZero());
        ASSERT_TRUE(q4.cdsDepositos.locate("TITCO", QStringLiteral("CONTRIBUIÇÃO AO RGPS RETIDA")));
        EXPECT_EQ(demoAmount(q4.cdsDepositos, "INCRICAO").toString().toStdString(), withheld.toString().toStdString());
        EXPECT_EQ(demoAmount(q4.cdsDepositos, "ATUAL").toString().toStdString(), heldAtEnd.toString().toStdString());

        // Modelo 21: the chamber gets its twelfth in every month of the exercise, and the
        // twelve add up to its budget.
        TdmModelo21 m21;
        const QString pdf21 = printPdf(dir.filePath("modelo21.pdf"), [&m21] { m21.Imprimir(); });
        std::set<qint64> months;
        Money transferred;
        for (m21.CdsRel.first(); !m21.CdsRel.eof(); m21.CdsRel.next()) {
            months.insert(m21.CdsRel.fieldByName("EXTRACT").asInteger());
            transferred += demoAmount(m21.CdsRel, "VALOR_RECEBIDO");
            EXPECT_EQ(demoAmount(m21.CdsRel, "VALOR_PREVISTO").toString().toStdString(), "2820000.00");
        }
        EXPECT_EQ(months, std::set<qint64>({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12 }));
        EXPECT_EQ(transferred.toString().toStdString(), "2820000.00");
        expectTexts(pdf21, { amount(transferred) });

        // Quadro 11: a procurement opens (and is ratified) before the commitment and the
        // contract that come from it; Quadro 12: each contract number names one contract,
        // the one Quadro 11 gives the winner at the awarded value and on the same date.
        ProcurementModules modules;
        modules.dmProcessoLic._Excel = modules.dmContrato._Excel = modules.dmAta._Excel = false;
        const QString pdf11 = printPdf(
            dir.filePath("quadro11.pdf"), [&modules] { modules.dmProcessoLic.Imprimir("01.01.2021", "31.12.2021"); });
        const QString pdf12
            = printPdf(dir.filePath("quadro12.pdf"), [&modules] { modules.dmContrato.Imprimir("01.01.2021"); });
        struct Contract
        {
            int count = 0;
            QString name;
            QString document;
            Money value;
            QDate signedOn;
        };
        std::map<QString, Contract> quadro12;
        MemTable &contracts = modules.dmContrato.cds;
        for (contracts.first(); !contracts.eof(); contracts.next()) {
            Contract &c = quadro12[contracts.fieldByName("NUMERO_CONTRATO").asString()];
            ++c.count;
            c.name = contracts.fieldByName("NOME_CONTRATADO").asString();
            c.document = contracts.fieldByName("DOC_CONTRATADO").asString();
            c.value = demoAmount(contracts, "VALOR_CONTRATO");
            c.signedOn = contracts.fieldByName("DT_CELEBRACAO_CONTRATO").asDate();
        }
        for (const auto &[number, contract] : quadro12)
            EXPECT_EQ(contract.count, 1) << number.toStdString();
        MemTable &bids = modules.dmProcessoLic.cds;
        std::map<QString, std::pair<QString, QString>> winners; // by procurement number
        for (bids.first(); !bids.eof(); bids.next()) {
            if (!bids.fieldByName("NOME_VENCEDORLIC").isNull())
                winners[bids.fieldByName("PROCLIC").asString()] = { bids.fieldByName("NOME_VENCEDORLIC").asString(),
                    bids.fieldByName("CNPJCPF_VENCEDORLIC").asString() };
        }
        // Every winner's document prints formatted, as the suppliers' register stores them.
        const QRegularExpression formatted(
            QStringLiteral("^(\\d{2}\\.\\d{3}\\.\\d{3}/\\d{4}-\\d{2}|\\d{3}\\.\\d{3}\\.\\d{3}-\\d{2})$"));
        ASSERT_GE(winners.size(), 2u);
        for (const auto &[process, winner] : winners) {
            EXPECT_TRUE(formatted.match(winner.second).hasMatch())
                << process.toStdString() << ": " << winner.second.toStdString();
            expectTexts(pdf11, { winner.second });
        }
        // Every procurement names its bidders and its winner, and a price registration of
        // Quadro 13 registers the supplier that won the procurement it comes from.
        std::set<QString> procurements;
        for (bids.first(); !bids.eof(); bids.next()) {
            procurements.insert(bids.fieldByName("PROCLIC").asString());
            EXPECT_FALSE(bids.fieldByName("NOME_PARTICIPANTES").asString().trimmed().isEmpty())
                << bids.fieldByName("PROCLIC").asString().toStdString();
        }
        for (const QString &process : procurements)
            EXPECT_TRUE(winners.count(process)) << process.toStdString();
        const QString pdf13 = printPdf(
            dir.filePath("quadro13.pdf"), [&modules] { modules.dmAta.Imprimir("01.01.2021", "31.12.2021"); });
        MemTable &minutes = modules.dmAta.cds;
        ASSERT_FALSE(minutes.isEmpty());
        for (minutes.first(); !minutes.eof(); minutes.next()) {
            const QString origin = minutes.fieldByName("NUMERO_ATA_ORIGEM").asString();
            ASSERT_TRUE(winners.count(origin)) << origin.toStdString();
            EXPECT_EQ(minutes.fieldByName("EMPRESA_CADASTRADA").asString().toStdString(),
                winners.at(origin).first.toStdString())
                << origin.toStdString();
            expectTexts(pdf13, { winners.at(origin).first });
        }
        int withContract = 0;
        for (bids.first(); !bids.eof(); bids.next()) {
            const QString process = bids.fieldByName("PROCLIC").asString();
            const std::string where = process.toStdString();
            // Dates as ISO texts: they compare in calendar order and print readably.
            const auto iso = [&bids](const char *field) {
                return bids.fieldByName(QString::fromLatin1(field)).asDate().toString(Qt::ISODate).toStdString();
            };
            const std::string opened = iso("DTABERTURA_LIC");
            const std::string ratified = iso("DTHOM");
            EXPECT_LE(opened, ratified) << where;
            if (!bids.fieldByName("DATA_EMISSAO_EMP").isNull()) {
                EXPECT_LE(ratified, iso("DATA_EMISSAO_EMP")) << where;
            }
            if (bids.fieldByName("NUMERO_CONTRATO").isNull())
                continue;
            ++withContract;
            const QString number = bids.fieldByName("NUMERO_CONTRATO").asString();
            const std::string signedOn = iso("DATA_CELEBRACAO_CONTRATO");
            EXPECT_LT(opened, signedOn) << where;
            ASSERT_TRUE(quadro12.count(number)) << number.toStdString();
            const Contract &contract = quadro12.at(number);
            ASSERT_TRUE(winners.count(process)) << where;
            EXPECT_EQ(contract.name.toStdString(), winners.at(process).first.toStdString()) << number.toStdString();
            EXPECT_EQ(contract.document.toStdString(), winners.at(process).second.toStdString())
                << number.toStdString();
            EXPECT_EQ(contract.value.toString().toStdString(),
                demoAmount(bids, "VALOR_ADJUDICADO").toString().toStdString())
                << number.toStdString();
            EXPECT_EQ(contract.signedOn.toString(Qt::ISODate).toStdString(), signedOn) << number.toStdString();
            expectTexts(pdf11, { number });
            expectTexts(pdf12, { number, amount(contract.value) });
        }
        EXPECT_GE(withContract, 1);

        // Quadro 12's execution of each contract is what its commitments liquidated and paid.
        for (contracts.first(); !contracts.eof(); contracts.next()) {
            const QString number = contracts.fieldByName("NUMERO_CONTRATO").asString();
            const SqlRows executed = dm.Conexao.select(
                QStringLiteral("SELECT (SELECT COALESCE(SUM(L.VADEM), 0) FROM DESSUB L INNER JOIN DESPES E ON "
                               "E.PKEMP = L.PKEMP WHERE E.CONTRATO = ?) AS LIQUIDADO, (SELECT COALESCE(SUM(P.VALOR), "
                               "0) FROM RATEIO_PAGAMENTO P INNER JOIN DESPES E ON E.PKEMP = P.PKEMP WHERE "
                               "E.CONTRATO = ?) AS PAGO FROM RDB$DATABASE"),
                { number, number });
            EXPECT_EQ(demoAmount(contracts, "VALOR_LIQUIDADO").cents(), executed.cents(0, QStringLiteral("LIQUIDADO")))
                << number.toStdString();
            EXPECT_EQ(demoAmount(contracts, "VALOR_PAGO").cents(), executed.cents(0, QStringLiteral("PAGO")))
                << number.toStdString();
        }
        ASSERT_TRUE(quadro12.count(QStringLiteral("CT-001")));
        expectTexts(pdf12, { QStringLiteral("75.000,00") });

        // Every contract of the works register is in Quadro 12, with its value, contractor and
        // what the register says was executed in the exercise (liquidated), and in Quadro 11
        // with the competition it comes from.
        const SqlRows works = dm.Conexao.select(QStringLiteral(
            "SELECT NUMEROCONTRATO, VALORCONTRATO, CNPJ, EXECUTADOEXERCICIO FROM VQTZQ_CONTOBRA ORDER BY CODIGO"));
        ASSERT_GE(works.size(), 1);
        const auto digits = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\D"))); };
        for (qsizetype w = 0; w < works.size(); ++w) {
            const QString number = works.text(w, QStringLiteral("NUMEROCONTRATO"));
            ASSERT_TRUE(quadro12.count(number)) << number.toStdString();
            const Contract &contract = quadro12.at(number);
            EXPECT_EQ(contract.value.cents(), works.cents(w, QStringLiteral("VALORCONTRATO"))) << number.toStdString();
            EXPECT_EQ(digits(contract.document).toStdString(),
                digits(works.text(w, QStringLiteral("CNPJ"))).toStdString())
                << number.toStdString();
            ASSERT_TRUE(contracts.locate("NUMERO_CONTRATO", number)) << number.toStdString();
            EXPECT_EQ(demoAmount(contracts, "VALOR_LIQUIDADO").cents(),
                works.cents(w, QStringLiteral("EXECUTADOEXERCICIO")))
                << number.toStdString();
            EXPECT_TRUE(bids.locate("NUMERO_CONTRATO", number)) << number.toStdString();
        }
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
            { "QUADRO 03", "Demonstrativo Analítico das Contas Bancárias", "770.068,90", "2.359.365,88",
                "3.047.968,90", "3.779.365,88", "6.827.334,78" });
        // One line for each account and source, coded as the budget lines it pays are; the
        // FUNDEB's and the education salary's are what their bank lines hold at the year's
        // end (RREO annex 8's reconciled balance, tests/annexes' demo test).
        std::set<QString> lines;
        for (q3.CdsRel.first(); !q3.CdsRel.eof(); q3.CdsRel.next()) {
            const QString line
                = q3.CdsRel.fieldByName("CONTA").asString() + u' ' + q3.CdsRel.fieldByName("FONTE").asString();
            EXPECT_TRUE(lines.insert(line).second) << line.toStdString();
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^0\\.01\\.\\d{4}$"))
                            .match(q3.CdsRel.fieldByName("FONTE").asString())
                            .hasMatch())
                << line.toStdString();
        }
        for (const char *source : { "0005", "0006" }) {
            ASSERT_TRUE(q3.CdsRel.locate("FONTE", QVariant(QStringLiteral("0.01.") + QLatin1String(source)))) << source;
            const double bank = dm.Conexao
                                    .select(QStringLiteral("SELECT SUM(O.CREDI - O.DEBIT) FROM ORDCAI O INNER JOIN "
                                                           "DESCON_DETALHE D ON D.CONTAD = O.CONTAD AND D.CONTA = "
                                                           "O.CONTA WHERE D.FONCODIGO = ? AND O.DTLAN <= '2021-12-31'"),
                                        { QLatin1String(source) })
                                    .value(0, 0)
                                    .toDouble();
            EXPECT_GT(bank, 0) << source;
            EXPECT_EQ(std::llround(q3.CdsRel.fieldByName("SALDO").asFloat() * 100), std::llround(bank * 100)) << source;
        }
        TdmModelo20_012_2016 m20;
        expectTexts(printPdf(dir.filePath("modelo20.pdf"), [&m20] { m20.Imprimir(); }),
            { "MODELO 20 - RELATÓRIO DE DESEMPENHO DE GESTÃO" });
        // The schools' maintenance falls short by the schools in works: the works register's
        // one school, which its comment names.
        ASSERT_TRUE(m20.CdsRel.locate("ACAO", "2010 - MANUTENÇÃO DO ENSINO FUNDAMENTAL"));
        EXPECT_EQ(m20.CdsRel.fieldByName("META_PREVISTA").asInteger(), 13);
        EXPECT_EQ(m20.CdsRel.fieldByName("META_REALIZADA").asInteger(), 12);
        const SqlRows schools = dm.Conexao.select(QStringLiteral(
            "SELECT DISTINCT SUBSTRING(DESCRICAO FROM POSITION('ESCOLA' IN DESCRICAO)) AS ESCOLA FROM VQTZQ_OBRA "
            "WHERE DESCRICAO CONTAINING 'ESCOLA'"));
        ASSERT_EQ(schools.size(), 1);
        EXPECT_EQ(m20.CdsRel.fieldByName("META_PREVISTA").asInteger() - m20.CdsRel.fieldByName("META_REALIZADA").asInteger(),
            schools.size());
        const QString schoolsComment = m20.CdsRel.fieldByName("COMENTARIO").asString();
        EXPECT_TRUE(schoolsComment.contains(QStringLiteral("UMA ESCOLA"))) << schoolsComment.toStdString();
        EXPECT_TRUE(schoolsComment.contains(schools.text(0, QStringLiteral("ESCOLA")).trimmed()))
            << schoolsComment.toStdString();
        // An achieved target comes with its action's expense, one reached in part is above
        // none and below the planned one, and one below the planned one says why.
        for (m20.CdsRel.first(); !m20.CdsRel.eof(); m20.CdsRel.next()) {
            const std::string action = m20.CdsRel.fieldByName("ACAO").asString().toStdString();
            const double planned = m20.CdsRel.fieldByName("META_PREVISTA").asFloat();
            const double achieved = m20.CdsRel.fieldByName("META_REALIZADA").asFloat();
            const QString comment = m20.CdsRel.fieldByName("COMENTARIO").asString().trimmed();
            if (achieved > 0) {
                EXPECT_GT(m20.CdsRel.fieldByName("LIQUIDADO").asFloat(), 0) << action;
            }
            if (comment.contains(QStringLiteral("EM PARTE"))) {
                EXPECT_GT(achieved, 0) << action;
                EXPECT_LT(achieved, planned) << action;
            }
            if (achieved < planned) {
                EXPECT_FALSE(comment.isEmpty()) << action << ": " << achieved << " of " << planned;
            }
        }
        // The classrooms' action tells the works' story: the rooms it counts as delivered are
        // those the works contract's measurements and the works register's events deliver, and
        // what it liquidated is what those measurements measured, what was paid and what the
        // register gives as executed in the exercise.
        ASSERT_TRUE(m20.CdsRel.locate("ACAO", QStringLiteral("1010 - CONSTRUÇÃO DE SALAS DE AULA")));
        EXPECT_EQ(m20.CdsRel.fieldByName("META_PREVISTA").asInteger(), 2);
        const qint64 achievedRooms = m20.CdsRel.fieldByName("META_REALIZADA").asInteger();
        EXPECT_EQ(achievedRooms, 1);
        const SqlRows works = dm.Conexao.select(QStringLiteral(
            "SELECT C.NUMEROCONTRATO, C.EXECUTADOEXERCICIO, (SELECT COUNT(*) FROM VQTZQ_ACOMPOBRA A WHERE "
            "A.CODCONTOBRA = C.CODIGO AND A.JUSTIFICATIVA CONTAINING 'ENTREGUE') AS ENTREGAS FROM VQTZQ_CONTOBRA C "
            "WHERE EXISTS (SELECT 1 FROM DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA WHERE "
            "D.PROJATIV = '1010' AND E.CONTRATO = C.NUMEROCONTRATO)"));
        ASSERT_EQ(works.size(), 1);
        const QString works1010 = works.text(0, QStringLiteral("NUMEROCONTRATO"));
        const SqlRows measurements = dm.Conexao.select(
            QStringLiteral("SELECT L.VADEM, L.PRODU FROM DESSUB L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP INNER "
                           "JOIN DESDIS D ON D.FICHA = E.FICHA WHERE D.PROJATIV = '1010' AND E.CONTRATO = ?"),
            { works1010 });
        ASSERT_GE(measurements.size(), 1);
        qint64 measured = 0;
        qint64 deliveredRooms = 0;
        for (qsizetype m = 0; m < measurements.size(); ++m) {
            measured += measurements.cents(m, QStringLiteral("VADEM"));
            if (measurements.text(m, QStringLiteral("PRODU")).contains(QStringLiteral("ENTREGUE")))
                ++deliveredRooms;
        }
        EXPECT_EQ(deliveredRooms, achievedRooms);
        EXPECT_EQ(works.value(0, QStringLiteral("ENTREGAS")).toLongLong(), achievedRooms);
        EXPECT_TRUE(m20.CdsRel.fieldByName("COMENTARIO").asString().contains(works1010));
        EXPECT_EQ(demoAmount(m20.CdsRel, "LIQUIDADO").cents(), measured);
        EXPECT_EQ(works.cents(0, QStringLiteral("EXECUTADOEXERCICIO")), measured);
        EXPECT_EQ(dm.Conexao
                      .select(QStringLiteral("SELECT SUM(P.VALOR) AS PAGO FROM RATEIO_PAGAMENTO P INNER JOIN DESPES E "
                                             "ON E.PKEMP = P.PKEMP INNER JOIN DESDIS D ON D.FICHA = E.FICHA WHERE "
                                             "D.PROJATIV = '1010' AND E.CONTRATO = ?"),
                          { works1010 })
                      .cents(0, QStringLiteral("PAGO")),
            measured);
        TdmModelo21 m21;
        expectTexts(printPdf(dir.filePath("modelo21.pdf"), [&m21] { m21.Imprimir(); }), { "2.820.000,00" });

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
        // The works competition's one proposal, its winner's.
        gerador.Participantes_Licitacao(QStringLiteral("3"));
        EXPECT_EQ(SheetReader::readSheet(folder + "NUMLIC_3.XLS", "Planilha1").text(2, 5).toStdString(),
            "CONSTRUTORA AURORA LTDA");
        EXPECT_EQ(QDir(folder).entryList(QDir::Files),
            QStringList({ "Atas.xlsx", "Contrato.xlsx", "NUMLIC_1.XLS", "NUMLIC_3.XLS", "ProcessosLicitatorios.xlsx" }));
    }
    setProgramFolder(QString());
}

} // namespace
} // namespace vqt
