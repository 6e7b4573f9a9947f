/*
 * Checks the Modelo 23 report of unpaid commitments (TM23 and its window TFrmModelo23) against a
 * small database that Modelo23Fixture builds on top of ResolutionFixture. Each test first builds
 * the fixture. It then either fills TM23's underscored fields (date, entity, exercise, zero-row
 * choice) and calls abrir, or drives the window's combo, date field and OK button. After abrir,
 * CdsInscr, CdsPagos and CdsCanc hold the inscribed, paid and cancelled rows, which rows flattens
 * to "NEMPG processed/not processed" strings. Printed output is read through ReportCapture, and
 * section cuts one section out of it.
 */
#include "resolution/frm_modelo23.h"
#include "resolution/tm23.h"
#include "resolution_fixture.h"

#include "core/screen/date_edit.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::ReportCapture;
using test::ResolutionFixture;

// Unpaid commitments of 2021 (entity 1 unless said):
//   100  line 10, 1,000.00 committed, 600.00 liquidated, 200.00 paid: 400.00 / 400.00
//   101  line 10, 500.00 committed, liquidated and paid: both amounts zero
//   102  line 11 (entity 2, a source group without court code), 300.00 not liquidated
// and of earlier exercises, on the lines of unpaid commitments (balance account 3211):
//   200  line 20 (RPROC 'S'), 800.00; paid 300.00 in February and 100.00 in August;
//        50.00 annulled in June
//   210  line 21 (RPROC null, a source group without court code), 400.00; paid 150.00 in
//        March; 100.00 annulled in July
struct Modelo23Fixture : ResolutionFixture
{
    Modelo23Fixture()
    {
        // Creditor 3's name reaches a printout only through entity 2's commitment 102, so it shows
        // in the consolidated report and not in Quadro 02 for entity 1.
        insert("DESFOR", { { "CODIF", 1 }, { "NOME", "CREDOR UM LTDA" } });
        insert("DESFOR", { { "CODIF", 2 }, { "NOME", "CREDOR DOIS" } });
        insert("DESFOR", { { "CODIF", 3 }, { "NOME", "CREDOR TRÊS" } });
        // Group 01 and code 0001 map to court codes 1 and 100, so a line with FONINDUSO 0 gets
        // FONTE "0.1.100". Group 09 has no row here, which gives the fallback and blank FONTE
        // cases checked in SourceAndFunctionalColumns.
        insert("FONGRUPO", { { "FONGRUPO", "01" }, { "FONGRUPODESC", "TESOURO" }, { "FONGRUPOVQT", "1" } });
        insert("FONCODIGO", { { "FONCODIGO", "0001" }, { "FONCODIGOVQT", "100" } });
        insert("TABFUNCAO", { { "FUNCAO", "04" }, { "FUNCAO_VQT", "04" } });
        insert("TABSUBFUNCAO", { { "SUBFUNCAO", "122" }, { "SUBFUNCAO_VQT", "122" } });
        const QVariantMap common { { "FONINDUSO", "0" }, { "FONGRUPO", "01" }, { "FONCODIGO", "0001" },
            { "FUNCAO", "04" }, { "SUBFUNCAO", "122" }, { "CFPRO", "04.122.0001.2001" }, { "CODLO", "010101" } };
        line(10, 1, "N", common);
        QVariantMap other = common;
        other["FONGRUPO"] = "09";
        other["CODLO"] = "020101";
        line(11, 2, "N", other);
        // By the expected rows, RPROC 'S' puts 200's amounts in the processed column and a null
        // RPROC puts 210's in the not-processed one.
        line(20, 1, "S", { { "BALCO", "32110" }, { "RPROC", "S" } });
        line(21, 1, "S", { { "BALCO", "32110" }, { "RPROC", QVariant() } });

        // Commitment 100 worked through: 600 liquidated minus 200 paid leaves 400.00 processed,
        // and 1,000 committed minus 600 liquidated leaves 400.00 not processed, hence "100
        // 40000/40000". Fully paid 101 is 0/0 and shows only with CkValor off.
        commitment(100, 10, 1, "2021-03-01", 1000);
        liquidation(100, "2021-03-05", 600);
        payment(100, "2021-03-20", 200);
        commitment(101, 10, 2, "2021-04-01", 500);
        liquidation(101, "2021-04-05", 500);
        payment(101, "2021-04-20", 500);
        commitment(102, 11, 3, "2021-05-01", 300);

        // Earlier-exercise commitments carry their own source (FRI, FRG, FRC) and their functional
        // and unit codes in the _ANT columns; the paid section's FUNCIONAL and UNIDADE match
        // these.
        const QVariantMap resto { { "FRI", "0" }, { "FRG", "01" }, { "FRC", "0001" },
            { "CFPRO_ANT", "04.122.0001.2001" }, { "CODLO_ANT", "010101" } };
        // Only February's 300.00 of 200's payments is before 30/06/2021, giving "200 30000/0". At
        // 31/12 August's 100.00 is added, for the 400,00 of Quadro 02.
        commitment(200, 20, 1, "2020-05-01", 800, resto);
        payment(200, "2021-02-10", 300);
        payment(200, "2021-08-10", 100);
        // An annulment is a negative AN row pointing at its commitment through PKEMPA and NEMPG.
        // June's 50.00 gives "200 5000/0", while 210's July 100.00 counts only at 31/12.
        annulment(201, 200, 20, "2021-06-01", -50);
        QVariantMap semCodigo = resto;
        semCodigo["FRG"] = "09";
        commitment(210, 21, 2, "2020-06-01", 400, semCodigo);
        payment(210, "2021-03-01", 150);
        annulment(211, 210, 21, "2021-07-01", -100);
    }

    // FICHA, EMPRESA and EXTRA are set after the caller's columns, so they override any entries of
    // the same name.
    void line(int ficha, int empresa, const char *extra, QVariantMap columns)
    {
        columns["FICHA"] = ficha;
        columns["EMPRESA"] = empresa;
        columns["EXTRA"] = extra;
        insert("DESDIS", columns);
    }
    // PKEMP doubles as NEMPG, the number that rows and locate look up; every commitment here is of
    // type OR.
    void commitment(int pkemp, int ficha, int codif, const char *date, double value, QVariantMap columns = {})
    {
        columns.insert({ { "PKEMP", pkemp }, { "NEMPG", pkemp }, { "FICHA", ficha }, { "CODIF", codif },
            { "DATAE", QDate::fromString(date, Qt::ISODate) }, { "TPEM", "OR" }, { "VADEM", value } });
        insert("DESPES", columns);
    }
    void annulment(int pkemp, int of, int ficha, const char *date, double value)
    {
        insert("DESPES", { { "PKEMP", pkemp }, { "PKEMPA", of }, { "NEMPG", of }, { "FICHA", ficha },
                             { "CODIF", 1 }, { "DATAE", QDate::fromString(date, Qt::ISODate) }, { "TPEM", "AN" },
                             { "VADEM", value } });
    }
    // Every liquidation here is number 1 of its commitment, the same NUMSUB that payment uses.
    void liquidation(int pkemp, const char *date, double value)
    {
        insert("DESSUB", { { "PKEMP", pkemp }, { "NUMSUB", 1 }, { "DATAE", QDate::fromString(date, Qt::ISODate) },
                             { "VADEM", value } });
    }
    // By the expected rows, DTLAN decides which report date a payment counts for.
    void payment(int pkemp, const char *date, double value)
    {
        insert("RATEIO_PAGAMENTO", { { "ORDPG", pkemp }, { "PKEMP", pkemp }, { "NUMSUB", 1 },
                                       { "DTLAN", QDate::fromString(date, Qt::ISODate) }, { "VALOR", value } });
    }
};

// The printed texts of a section: from its title to its totals line.
QStringList section(const ReportCapture &capture, const QString &title)
{
    const QStringList &all = capture.texts();
    // The title must match a whole printed text. With no match the list is empty, so any contains
    // on it is false.
    const qsizetype from = all.indexOf(title);
    if (from < 0)
        return {};
    qsizetype to = from;
    // With no totals line after the title, to stops at the end and mid returns everything from the
    // title onward.
    while (to < all.size() && !all.at(to).startsWith("Total dos restos"))
        ++to;
    return all.mid(from, to - from + 1);
}

// "NEMPG processed/not processed" per row of a section.
QStringList rows(QueryTable &table, const QString &processed, const QString &notProcessed)
{
    QStringList out;
    // Walks the whole table from its first record, leaving it at eof. asScaled(2) gives the amount
    // in cents, so 400.00 reads 40000.
    for (table.first(); !table.eof(); table.next())
        out << QStringLiteral("%1 %2/%3")
                   .arg(table.fieldByName("NEMPG").asInteger())
                   .arg(table.fieldByName(processed).asScaled(2))
                   .arg(table.fieldByName(notProcessed).asScaled(2));
    return out;
}

// One parameter set; name becomes the test's suffix, so it must be unique and made of letters,
// digits or underscores only.
struct SectionCase
{
    const char *name;
    // The entity as combo text or stored code: "0000" and "0000 - CONSOLIDADO" both mean every
    // entity, and "2" and "0002 - CÂMARA" mean entity 2.
    const char *empresa;
    // When true, rows with both amounts zero are left out. Consolidated and ConsolidatedWithZeros
    // differ only by the 0/0 rows of 101 and 210.
    bool ckValor;
    QStringList inscritos;
    QStringList pagos;
    QStringList cancelados;
};

class Modelo23Sections : public testing::TestWithParam<SectionCase>
{ };

// Amounts in cents, "processed/not processed"; situation at 30/06/2021.
TEST_P(Modelo23Sections, RowsAndAmounts)
{
    const SectionCase &c = GetParam();
    Modelo23Fixture f;
    TM23 m;
    // Same cut-off for every case; 200's August payment and 210's July annulment fall after it.
    m._Data = "30/06/2021";
    m._Empresa = c.empresa;
    m._Exercicio = "2021";
    m._CkValor = c.ckValor;
    m.abrir();
    EXPECT_EQ(rows(m.CdsInscr, "INSCR_PROC", "INSCR_NAOPROC"), c.inscritos);
    EXPECT_EQ(rows(m.CdsPagos, "PAGO_PROC", "PAGO_NAOPROC"), c.pagos);
    EXPECT_EQ(rows(m.CdsCanc, "ANULA_PROC", "ANULA_NAOPROC"), c.cancelados);
}

INSTANTIATE_TEST_SUITE_P(Cases, Modelo23Sections,
    testing::Values(
        SectionCase { "Consolidated", "0000", true, { "100 40000/40000", "102 0/30000" }, { "200 30000/0", "210 0/15000" },
            { "200 5000/0" } },
        SectionCase { "ConsolidatedWithZeros", "0000 - CONSOLIDADO", false,
            { "100 40000/40000", "101 0/0", "102 0/30000" }, { "200 30000/0", "210 0/15000" },
            { "200 5000/0", "210 0/0" } },
        SectionCase { "EntityOne", "0001", true, { "100 40000/40000" }, { "200 30000/0", "210 0/15000" },
            { "200 5000/0" } },
        SectionCase { "EntityTwo", "0002 - CÂMARA", true, { "102 0/30000" }, {}, {} },
        SectionCase { "ClientCodeAsStored", "2", true, { "102 0/30000" }, {}, {} }),
    [](const testing::TestParamInfo<SectionCase> &c) { return std::string(c.param.name); });

// Court codes where mapped: the inscribed section falls back on the entity's own codes,
// the paid and cancelled sections print nothing for an unmapped code.
TEST(Modelo23, SourceAndFunctionalColumns)
{
    Modelo23Fixture f;
    TM23 m;
    m._Data = "30/06/2021";
    m._Empresa = "0000";
    m._Exercicio = "2021";
    m.abrir();
    // locate moves the current record, so the fieldByName calls after it read that commitment's
    // row.
    ASSERT_TRUE(m.CdsInscr.locate("NEMPG", 100));
    EXPECT_EQ(m.CdsInscr.fieldByName("FONTE").asString(), "0.1.100");
    EXPECT_EQ(m.CdsInscr.fieldByName("FUNCIONAL").asString(), "04.122.0001.2001");
    EXPECT_EQ(m.CdsInscr.fieldByName("UNIDADE").asString(), "010101");
    EXPECT_EQ(m.CdsInscr.fieldByName("DESFORNOME").asString(), "CREDOR UM LTDA");
    ASSERT_TRUE(m.CdsInscr.locate("NEMPG", 102));
    // 102's group 09 has no court code, so the inscribed section prints the group's own code,
    // giving "0.09.100".
    EXPECT_EQ(m.CdsInscr.fieldByName("FONTE").asString(), "0.09.100");
    ASSERT_TRUE(m.CdsPagos.locate("NEMPG", 200));
    EXPECT_EQ(m.CdsPagos.fieldByName("FONTE").asString(), "0.1.100");
    EXPECT_EQ(m.CdsPagos.fieldByName("UNIDADE").asString(), "010101");
    ASSERT_TRUE(m.CdsPagos.locate("NEMPG", 210));
    // In the paid section, 210's unmapped group leaves FONTE empty, while FUNCIONAL still comes
    // from CFPRO_ANT.
    EXPECT_TRUE(m.CdsPagos.fieldByName("FONTE").asString().isEmpty());
    EXPECT_EQ(m.CdsPagos.fieldByName("FUNCIONAL").asString(), "04.122.0001.2001");
}

// Modelo 23 through its window prints the justification block; Quadro 02 afterwards is the
// client's entity at 31/12 (August's payment and July's annulment counted) without it.
TEST(Modelo23, WindowThenQuadro02)
{
    Modelo23Fixture f;
    ReportCapture capture;
    TFrmModelo23 window;
    window.show();
    // Consolidated plus entities 1 and 2. Index 1, entity 1, is preselected, and the date starts
    // on the exercise's last day.
    ASSERT_EQ(window.cbent->count(), 3);
    EXPECT_EQ(window.cbent->itemText(0), "0000 - CONSOLIDADO");
    EXPECT_EQ(window.cbent->itemText(2), "0002 - CÂMARA MUNICIPAL DE TESTE");
    EXPECT_EQ(window.cbent->currentIndex(), 1); // the client's entity
    EXPECT_EQ(window.DATAE2->text(), "31/12/2021");

    window.DATAE2->setText("30/06/2021");
    window.cbent->setCurrentIndex(0);
    window.cbentChange();
    window.btnokClick();
    // One report per btnokClick.
    ASSERT_EQ(capture.count(), 1);
    EXPECT_TRUE(capture.printed("RELAÇÃO CONSOLIDADA DE RESTOS A PAGAR PROCESSADOS E NÃO PROCESSADOS"));
    EXPECT_TRUE(capture.printed("Justificativa para os cancelamentos:"));
    EXPECT_TRUE(capture.printed("Justificativa para pendências de exercícios anteriores:"));
    EXPECT_TRUE(capture.printed("Total dos restos a pagar processados e não processados pagos"));
    EXPECT_TRUE(capture.printed("CREDOR TRÊS")); // entity 2's commitment 102
    EXPECT_TRUE(section(capture, "Restos a Pagar Pagos").contains("300,00"));
    // 210's July annulment of 100,00 falls after 30/06.
    EXPECT_FALSE(section(capture, "Restos a Pagar Cancelados").contains("100,00"));
    EXPECT_TRUE(window.isVisible()); // open for another print

    // Quadro 02 for entity 1 and exercise 2021, printed at 31/12 without the window.
    imprimirQuadro02("1", "2021");
    ASSERT_EQ(capture.count(), 2);
    // printed is false here though the first report held this text, so printed and section read
    // only the latest report.
    EXPECT_FALSE(capture.printed("Justificativa para os cancelamentos:"));
    EXPECT_FALSE(capture.printed("CREDOR TRÊS"));
    EXPECT_TRUE(section(capture, "Restos a Pagar Pagos").contains("400,00")); // February and August
    EXPECT_TRUE(section(capture, "Restos a Pagar Cancelados").contains("100,00")); // 210's annulment of July

    // Quadro 02 must leave nothing that stops the window's next print from carrying the
    // justification block.
    window.btnokClick(); // the window's module prints the block again
    EXPECT_TRUE(capture.printed("Justificativa para os cancelamentos:"));
    EXPECT_TRUE(f.prompter.texts().isEmpty());
}

TEST(Modelo23, RefusesAnEmptyDate)
{
    Modelo23Fixture f;
    ReportCapture capture;
    // An empty text, a bare mask and a padded mask; each refusal prompts once.
    for (const char *typed : { "", "/  /", "  /  /    " }) {
        TM23 m;
        EXPECT_FALSE(TFrmModelo23::confirmar(m, typed, "0000", "2021", true, true));
    }
    TFrmModelo23 window;
    window.show();
    window.DATAE2->clear();
    window.btnokClick();
    EXPECT_EQ(capture.count(), 0);
    // Four prompts: three from confirmar and one from the button, which then prints nothing.
    EXPECT_EQ(f.prompter.texts(), QStringList(4, "Informe a Data!"));
}

// The date field as every date field: Alt+Down (like F4) opens its calendar; Down and
// Enter alone move on to the next control, Up back to the previous one.
TEST(Modelo23, AltDownOpensTheCalendarDownAloneMovesOn)
{
    Modelo23Fixture f;
    TFrmModelo23 window;
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    window.DATAE2->setFocus();
    // The calendar opens on the field's current date, 31/12/2021.
    QTest::keyClick(window.DATAE2, Qt::Key_Down, Qt::AltModifier);
    ASSERT_NE(window.DATAE2->calendarWidget(), nullptr);
    EXPECT_TRUE(window.DATAE2->calendarWidget()->isVisible());
    EXPECT_EQ(window.DATAE2->calendarWidget()->selectedDate(), QDate(2021, 12, 31));
    window.DATAE2->calendarWidget()->close();

    // Each key pressed in the date field, with the control expected to take focus.
    const struct
    {
        Qt::Key key;
        QWidget *next;
    } moves[] = { { Qt::Key_Down, window.CkValor }, { Qt::Key_Return, window.CkValor },
        { Qt::Key_Up, window.cbent } };
    for (const auto &move : moves) {
        window.DATAE2->setFocus();
        QTest::keyClick(window.DATAE2, move.key);
        EXPECT_EQ(QApplication::focusWidget(), move.next) << move.key;
    }
    // None of the plain keys reopened the calendar.
    EXPECT_FALSE(window.DATAE2->calendarWidget()->isVisible());
    EXPECT_TRUE(f.prompter.texts().isEmpty());
}

TEST(Modelo23, UnreadableDateRaises)
{
    Modelo23Fixture f;
    TM23 m;
    // There is no 31 February, so abrir throws instead of filling the tables.
    m._Data = "31/02/2021";
    m._Exercicio = "2021";
    EXPECT_THROW(m.abrir(), std::exception);
}

} // namespace
} // namespace vqt
