/*
 * These tests cover the shared setup of the annex reports: the unit label and number format picked
 * by the divisor, the page header the statements share, the period caption texts, and the
 * prepare-then-apply flow of AnnexReportSetup over a fixture database. Each fixture test seeds a
 * client row and PARAMSTN, builds a TdmSTN and a setup with a scripted prompter, and calls prepare
 * with Options to get a heading. It then applies that heading to the small report from partsReport
 * and checks which bands and elements show, what they read, and what messages the prompter
 * recorded.
 */
#include "annexes/engine/annex_period_text.h"
#include "annexes/engine/annex_report_setup.h"
#include "core/app_error.h"
#include "platform/report/report.h"
#include "platform/report/report_band.h"
#include "platform/report/report_layout_engine.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <QBuffer>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using ReportSetup = AnnexReportSetup;

TEST(AnnexReportUnit, LabelAndFormatFollowTheDivisor)
{
    // A divisor of 1 keeps two decimals in the format; 1000 drops the decimals and labels the
    // amounts in thousands.
    EXPECT_EQ(AnnexReportUnit::forDivisor(1).label, QStringLiteral("R$ 1"));
    EXPECT_EQ(AnnexReportUnit::forDivisor(1).format, QStringLiteral("#,0.00;-#,0.00"));
    EXPECT_EQ(AnnexReportUnit::forDivisor(1000).label, QStringLiteral("R$ Milhares"));
    EXPECT_EQ(AnnexReportUnit::forDivisor(1000).format, QStringLiteral("#,0;-#,0"));
}

// The page header the statements share, with what they differ in: the entity line's
// margins, a named caption, captions that wrap, a unit font of its own.
TEST(AnnexReportHeader, PageHeaderTakesTheStatementsDifferences)
{
    struct Case
    {
        double entityMargins;
        QStringList captionNames;
        bool captionsWrap;
        double unitFont;
        double expectedUnitFont;
    };
    // The first case leaves unitFont at 0 and expects 7, so zero means the default size; the
    // second sets 6 and keeps it. An empty first name in captionNames leaves the first caption
    // unnamed and names only the second one.
    const Case cases[] = { { 40, {}, false, 0, 7 }, { 60, { QString(), QStringLiteral("ANEXO_DES") }, true, 6, 6 } };
    for (const Case &c : cases) {
        AnnexReportHeader header;
        header.width = 270;
        header.entityMargins = c.entityMargins;
        header.captions = { { QStringLiteral("RELATÓRIO"), 7, 4.5, 9, false }, { QStringLiteral("TÍTULO"), 11.5, 4.5, 10, true } };
        header.captionNames = c.captionNames;
        header.captionsWrap = c.captionsWrap;
        header.unitFont = c.unitFont;
        header.reference = QStringLiteral("RGF – ANEXO 5");
        ReportBand band;
        AnnexReportSetup::addPageHeader(band, header);

        const ReportElement *entity = nullptr;
        for (const ReportElement &e : band.elements)
            if (e.kind == ReportElementKind::Variable && e.text == AnnexReportSetup::kEntity)
                entity = &e;
        ASSERT_NE(entity, nullptr);
        // The entity line starts at x 20 and is narrowed by its margins: a width of 270 with
        // margins of 40 gives 230, and with 60 gives 210.
        EXPECT_EQ(entity->rect, QRectF(20, 0, 270 - c.entityMargins, 7));
        const ReportElement *title = band.findElement(QStringLiteral("ANEXO_DES"));
        // A caption can be found by name only when captionNames gave it one.
        EXPECT_EQ(title != nullptr, !c.captionNames.isEmpty());
        for (const ReportElement &e : band.elements) {
            // The reference label is left out of this check; every other label must follow
            // captionsWrap.
            if (e.kind == ReportElementKind::Label && e.text != header.reference) {
                EXPECT_EQ(e.wordWrap, c.captionsWrap) << e.text.toStdString();
            }
        }
        if (title) {
            EXPECT_EQ(title->text, QStringLiteral("TÍTULO"));
        }
        ASSERT_NE(band.findElement(AnnexReportSetup::kUnit), nullptr);
        EXPECT_EQ(band.findElement(AnnexReportSetup::kUnit)->font.pointSize, c.expectedUnitFont);
    }
}

TEST(AnnexPeriodText, BimonthlyAndWindowTexts)
{
    // Bimester n runs from January to month 2n, so bimester 3 ends in June and bimester 1 in
    // February; the last argument is appended as given, even when empty.
    EXPECT_EQ(AnnexPeriodText::bimonthly(3, 2021, QStringLiteral("3")),
        QStringLiteral("PERIODO: Janeiro a Junho 2021/BIMESTRE 3"));
    EXPECT_EQ(AnnexPeriodText::bimonthly(1, 2022, QStringLiteral("1º")),
        QStringLiteral("PERIODO: Janeiro a Fevereiro 2022/BIMESTRE 1º"));
    EXPECT_EQ(
        AnnexPeriodText::bimonthly(2, 2020, {}), QStringLiteral("PERIODO: Janeiro a Abril 2020/BIMESTRE "));
    // There is no bimester 7 inside a year, so this throws AppError instead of returning a text.
    EXPECT_THROW(AnnexPeriodText::bimonthly(7, 2021, {}), AppError);
    EXPECT_EQ(AnnexPeriodText::januaryTo(12), QStringLiteral("Jan a Dez"));
    EXPECT_EQ(AnnexPeriodText::januaryTo(6).toUpper(), QStringLiteral("JAN A JUN"));
    EXPECT_EQ(AnnexPeriodText::monthAbbreviation(3), QStringLiteral("Mar"));
    // The number is read as a month followed by a four-digit year: 52021 is May 2021 and 12022 is
    // January 2022. Zero and month 13 give an empty string.
    EXPECT_EQ(AnnexPeriodText::windowCaption(52021), QStringLiteral("MAI/2021"));
    EXPECT_EQ(AnnexPeriodText::windowCaption(122021), QStringLiteral("DEZ/2021"));
    EXPECT_EQ(AnnexPeriodText::windowCaption(12022), QStringLiteral("JAN/2022"));
    EXPECT_EQ(AnnexPeriodText::windowCaption(0), QString());
    EXPECT_EQ(AnnexPeriodText::windowCaption(132021), QString());
}

// A small annex report built from the shared parts.
Report partsReport()
{
    // This report holds just the named elements and bands that apply toggles: the entity and unit
    // variables, the coat of arms, the footer texts, and the errata, note and signature regions.
    Report report(QStringLiteral("teste"));
    report.page = ReportPageSetup::a4Landscape();
    report.pageHeader.height = 20;
    report.pageHeader.addVariable(QRectF(0, 0, 200, 5), ReportSetup::kEntity).setName(QStringLiteral("ENT"));
    report.pageHeader.addVariable(QRectF(200, 0, 50, 5), ReportSetup::kUnit);
    ReportSetup::addCoatOfArms(report.pageHeader, QRectF(0, 5, 15, 15));
    report.pageFooter.height = 8;
    ReportSetup::addFooterTexts(report.pageFooter, 0, 250);
    ReportSetup::addErrataRegion(report.pageFooter, 250);
    ReportSetup::addNoteRegion(report.summary, 250);
    ReportSetup::addSignatureRegions(report.summary, 270);
    return report;
}

class AnnexReportSetupTest : public ::testing::Test
{
protected:
    AnnexReportSetupTest()
    {
        // EMPRESA 3 matches the PARAMRELATORIO row with ID 3 written by signatories.
        db.insertClient({ { "EMPRESA", 3 }, { "CLNT1", QStringLiteral("PREFEITURA") } });
        // With BRASAO_STN set to 'N', the coat of arms starts switched off; one test turns it on
        // later.
        db.exec(QStringLiteral("INSERT INTO PARAMSTN (BRASAO_STN) VALUES ('N')"));
    }

    // Replaces the single PARAMRELATORIO row. Character i of flags becomes ASSINAi, so "SNSSS"
    // sets ASSINA2 to 'N'. Only the first signatory has a position and a CPF.
    void signatories(const QString &flags)
    {
        db.exec(QStringLiteral("DELETE FROM PARAMRELATORIO"));
        db.exec(QStringLiteral(
                    "INSERT INTO PARAMRELATORIO (ID, NOME1, CARGO1, CPF1, NOME2, NOME3, NOME4, NOME5, "
                    "ASSINA1, ASSINA2, ASSINA3, ASSINA4, ASSINA5) VALUES "
                    "(3, 'Ana', 'Prefeita', '111.111.111-11', 'Bia', 'Caio', 'Davi', 'Eva', ?, ?, ?, ?, ?)"),
            { flags.mid(0, 1), flags.mid(1, 1), flags.mid(2, 1), flags.mid(3, 1), flags.mid(4, 1) });
    }

    ReportSetup::Options options(bool note = false, bool errata = false)
    {
        ReportSetup::Options o;
        o.entityName = QStringLiteral("PREFEITURA DE TESTE");
        o.divisor = 1000;
        o.note = note;
        o.errata = errata;
        // The NoteAndErrata rows are shaped to these values: type RRE, an annex starting "ANEXO
        // III -", and period 4. A row with another type or period is not taken as the note.
        o.notes = { QStringLiteral("RRE"), QStringLiteral("ANEXO III -%"), QStringLiteral("4"),
            QStringLiteral("ANEXO III -%") };
        return o;
    }

    FixtureDb db;
    test::ScriptedPrompter prompter;
};

// Which signature region prints and which of its slots, by the ASSINA flags.
TEST_F(AnnexReportSetupTest, SignatureRegionByFlags)
{
    struct Case
    {
        const char *flags; // ASSINA1..ASSINA5
        int region;
        QList<bool> slots;
        bool fourthCentred;
    };
    // Each case's region is the position of its last 'S', but never below 3: "SNSSS" uses region
    // 5, "SSNSN" uses 4, and "NNNNN" falls back to 3 with every slot hidden.
    const Case cases[] = {
        { "SNSSS", 5, { true, false, true, true, true }, false },
        { "SSSSN", 4, { true, true, true, true }, true },
        { "SSSNN", 3, { true, true, true }, false },
        { "NNNNN", 3, { false, false, false }, false }, // the three-slot region, empty
        { "SSNSN", 4, { true, true, false, true }, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.flags);
        signatories(QString::fromLatin1(c.flags));
        TdmSTN stn(db.connection()); // a module's own: its signatories are read once
        ReportSetup setup(db.connection(), stn, &prompter);
        Report report = partsReport();
        ReportSetup::apply(setup.prepare(options()), report);
        // Exactly one of the three signature regions may be visible: the one the flags chose.
        for (const int slots : { 3, 4, 5 })
            EXPECT_EQ(report.findBand(ReportSetup::signatureRegion(slots))->visible, slots == c.region)
                << slots;
        // In the chosen region, each slot's name and line show only when that slot's flag is 'S'.
        for (int n = 1; n <= c.slots.size(); ++n) {
            const ReportElement *name
                = report.findElement(ReportSetup::signatureElement(c.region, "NOME", n));
            ASSERT_NE(name, nullptr);
            EXPECT_EQ(name->visible, c.slots.at(n - 1)) << n;
            EXPECT_EQ(report.findElement(ReportSetup::signatureElement(c.region, "LINHA", n))->visible,
                c.slots.at(n - 1));
        }
        // Only the four- and five-slot regions have a fourth slot. In region 4 it is expected at
        // the second slot's left edge; in region 5 it is not.
        if (c.region >= 4) {
            const double slot2
                = report.findElement(ReportSetup::signatureElement(c.region, "NOME", 2))->rect.left();
            const double slot4
                = report.findElement(ReportSetup::signatureElement(c.region, "NOME", 4))->rect.left();
            EXPECT_EQ(qFuzzyCompare(slot2, slot4), c.fourthCentred);
        }
    }
    const ReportElement *cpf = nullptr;
    {
        signatories(QStringLiteral("SSSNN"));
        TdmSTN stn(db.connection());
        ReportSetup setup(db.connection(), stn, &prompter);
        Report report = partsReport();
        ReportSetup::apply(setup.prepare(options()), report);
        cpf = report.findElement(ReportSetup::signatureElement(3, "CPF", 1));
        // The CPF is printed with a "CPF: " prefix. Signatory 2 has no CPF in the row, so its text
        // stays empty.
        EXPECT_EQ(cpf->text, QStringLiteral("CPF: 111.111.111-11"));
        EXPECT_EQ(report.findElement(ReportSetup::signatureElement(3, "CARGO", 1))->text,
            QStringLiteral("Prefeita"));
        EXPECT_EQ(report.findElement(ReportSetup::signatureElement(3, "CPF", 2))->text, QString());
    }
    // Neither note nor errata was asked for, so nothing was shown to the user.
    EXPECT_TRUE(prompter.texts().isEmpty());
}

// A missing note (none for the period, or blanks) and a missing errata are told once and
// print nothing; found ones print. An errata of blanks prints.
TEST_F(AnnexReportSetupTest, NoteAndErrata)
{
    TdmSTN stn(db.connection());
    // Neither row matches the options: one is for period 5, the other is of type RGF. The
    // PPA_LDO_NOTA row has an empty text, so both lookups miss.
    db.exec(QStringLiteral("INSERT INTO RA101_NOTA (TIPO, ANEXO, PERIODO, NOTAEXPLICATIVA) VALUES "
                           "('RRE', 'ANEXO III - RCL', '5', 'Nota de maio')"));
    db.exec(QStringLiteral("INSERT INTO RA101_NOTA (TIPO, ANEXO, PERIODO, NOTAEXPLICATIVA) VALUES "
                           "('RGF', 'ANEXO III - RCL', '4', 'Outro relatório')"));
    db.exec(QStringLiteral(
        "INSERT INTO PPA_LDO_NOTA (TIPO, ANEXO, NOTAEXPLICATIVA) VALUES ('RRE', 'ANEXO III - RCL', '')"));
    {
        ReportSetup setup(db.connection(), stn, &prompter);
        const AnnexReportHeading &heading = setup.prepare(options(true, true));
        // Both come back empty. Each miss is told once, as an information box with only an OK
        // button.
        EXPECT_FALSE(heading.note);
        EXPECT_FALSE(heading.errata);
        ASSERT_EQ(prompter.shown().size(), 2);
        EXPECT_EQ(prompter.shown().at(0).text, ReportSetup::kMissingNote);
        EXPECT_EQ(prompter.shown().at(0).icon, MessageKind::Information);
        EXPECT_EQ(prompter.shown().at(0).buttons, DialogButtons(DialogButton::Ok));
        EXPECT_EQ(prompter.shown().at(1).text, ReportSetup::kMissingErrata);
        EXPECT_TRUE(setup.passou());
        // Running prepare again on the same setup adds no new message.
        setup.prepare(options(true, true)); // a second print: no new message
        EXPECT_EQ(prompter.shown().size(), 2);
        Report report = partsReport();
        ReportSetup::apply(heading, report);
        EXPECT_FALSE(report.findBand(ReportSetup::kNoteRegion)->visible);
        EXPECT_FALSE(report.findBand(ReportSetup::kErrataRegion)->visible);
    }

    db.exec(QStringLiteral("INSERT INTO RA101_NOTA (TIPO, ANEXO, PERIODO, NOTAEXPLICATIVA) VALUES "
                           "('RRE', 'ANEXO III - RCL', '4', 'Receitas de abril: ação judicial')"));
    // A text of three blanks still counts as a found errata, unlike a note of blanks.
    db.exec(QStringLiteral("UPDATE PPA_LDO_NOTA SET NOTAEXPLICATIVA = '   '"));
    ReportSetup setup(db.connection(), stn, &prompter);
    const AnnexReportHeading &heading = setup.prepare(options(true, true));
    EXPECT_EQ(heading.note, QStringLiteral("Receitas de abril: ação judicial"));
    EXPECT_EQ(heading.errata, QStringLiteral("   "));
    // The new setup finds both texts, so the prompter's count stays at the earlier two.
    EXPECT_EQ(prompter.shown().size(), 2);
    Report report = partsReport();
    ReportSetup::apply(heading, report);
    EXPECT_TRUE(report.findBand(ReportSetup::kNoteRegion)->visible);
    EXPECT_TRUE(report.findBand(ReportSetup::kErrataRegion)->visible);
    // Running the layout engine shows the texts really print: the note caption and body, the
    // entity name from the options, and the unit label for divisor 1000.
    const QStringList texts = ReportLayoutEngine(report).run().texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Nota Explicativa")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Receitas de abril: ação judicial")));
    EXPECT_TRUE(texts.contains(QStringLiteral("PREFEITURA DE TESTE")));
    EXPECT_TRUE(texts.contains(QStringLiteral("R$ Milhares")));

    // Not asked for: hidden, and nothing read or told.
    ReportSetup quiet(db.connection(), stn, &prompter);
    // options() asks for no note, so the heading has none and no lookup is told.
    EXPECT_FALSE(quiet.prepare(options()).note);
}

// The coat of arms prints when PARAMSTN asks for it and the client row has a logo; the
// footer texts come from the client row where the table has those columns.
TEST_F(AnnexReportSetupTest, CoatOfArmsAndFooterFromTheClientRow)
{
    TdmSTN stn(db.connection());
    {
        ReportSetup setup(db.connection(), stn, &prompter);
        Report report = partsReport();
        const AnnexReportHeading &heading = setup.prepare(options());
        // With no LOGO or FONTE_REL column yet and BRASAO_STN set to 'N', there is neither a coat
        // of arms nor a footer source.
        EXPECT_FALSE(heading.coatOfArms);
        EXPECT_TRUE(heading.fonteRel.isEmpty());
        ReportSetup::apply(heading, report);
        EXPECT_FALSE(report.findElement(ReportSetup::kCoatOfArms)->visible);
    }
    // These columns are added at run time; the setup picks them up only once they exist.
    db.exec(QStringLiteral("ALTER TABLE CADCLI ADD LOGO BLOB"));
    db.exec(QStringLiteral("ALTER TABLE CADCLI ADD FONTE_REL VARCHAR(100)"));
    db.exec(QStringLiteral("ALTER TABLE CADCLI ADD PORTARIA_REL VARCHAR(100)"));
    // An 8×8 PNG is encoded into memory and stored as LOGO. The heading is expected to decode it
    // back to an 8×8 image.
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    db.exec(QStringLiteral("UPDATE CADCLI SET LOGO = ?, FONTE_REL = 'Fonte: Contabilidade', "
                           "PORTARIA_REL = 'Portaria STN 1'"),
        { png });
    // The coat of arms needs both this flag and the logo before it prints.
    db.exec(QStringLiteral("UPDATE PARAMSTN SET BRASAO_STN = 'S'"));
    ReportSetup setup(db.connection(), stn, &prompter);
    Report report = partsReport();
    const AnnexReportHeading &heading = setup.prepare(options());
    EXPECT_TRUE(heading.coatOfArms);
    EXPECT_EQ(heading.coatOfArmsImage.size(), QSize(8, 8));
    ReportSetup::apply(heading, report);
    EXPECT_TRUE(report.findElement(ReportSetup::kCoatOfArms)->visible);
    const QStringList texts = ReportLayoutEngine(report).run().texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Fonte: Contabilidade")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Portaria STN 1")));
}

} // namespace
} // namespace vqt
