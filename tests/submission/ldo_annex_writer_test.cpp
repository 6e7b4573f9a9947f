/*
 * Tests the LDO annex text files 29 to 36 (there is no 34), written when the annual boxes are
 * ticked for the sixth bimester. insertLdoRows fills the LDO tables for one exercise, plus one row
 * for the year before, and allLdoAnnexes ticks all seven annexes. f.run(choices, 6) does the run.
 * The tests check the list order, each record's length from LdoAnnexLayout, golden files, single
 * fields and amounts, the output for empty tables, and that up to 2013 the rows come from packet
 * files in the exercise folder rather than from the tables.
 */
#include "core/path_codes.h"
#include "platform/memtable/mem_table.h"
#include "submission/ldo_annex_layout.h"
#include "submission_fixture.h"
#include "support/qt_printers.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace vqt;
using vqt::test::SubmissionFixture;

// Each %1 becomes the year, including "%1 - 1", which puts a row in the year before; LDO_META code
// 1 carries only nulls.
void insertLdoRows(SubmissionFixture &f, int year)
{
    const QString y = QString::number(year);
    const QStringList statements {
        "INSERT INTO LDO_META (ANO, COD, VCRRA, VCSTA, VPIBA, VRCLA, VCRRB, VCRRC, VRCLC) "
        "VALUES (%1, 2, 1234.5678, -1234.56, 0.0049, 0.005, 100000000, -0.005, 12.345)",
        "INSERT INTO LDO_META (ANO, COD) VALUES (%1, 1)",
        "INSERT INTO LDO_META (ANO, COD, VCRRA) VALUES (%1 - 1, 3, 1)", // another exercise
        "INSERT INTO LDO_AVALIACAO (ANO, COD, VPREA, VCA1C) VALUES (%1, 1, 5000.25, -0.01)",
        "INSERT INTO LDO_COMPARADA (ANO, COD, VANO1, VPER5) VALUES (%1, 1, 999999999.99, 7.5)",
        "INSERT INTO LDO_PATRIMONIO (ANO, COD, VANO1) VALUES (%1, 1, 1)",
        "INSERT INTO LDO_PATRIMONIO (ANO, COD, VANO1) VALUES (%1, 5, 5)",
        "INSERT INTO LDO_PATRIMONIO (ANO, COD, VANO1) VALUES (%1, 6, 6)",
        "INSERT INTO LDO_PATRIMONIO (ANO, COD, VANO1) VALUES (%1, 7, 7)",
        "INSERT INTO LDO_ALIENACAO (ANO, COD, VANO3) VALUES (%1, 3, 3)",
        "INSERT INTO LDO_ALIENACAO (ANO, COD, VANO3) VALUES (%1, 7, 7)",
        "INSERT INTO LDO_ALIENACAO (ANO, COD, VANO3) VALUES (%1, 13, 13)",
        "INSERT INTO LDO_RENUNCIA (ANO, TRIBUTO, SETOR, VANO1, VANO2, VANO3) "
        "VALUES (%1, 'ISS', 'SERVIÇOS D''ÁGUA', 1, 2, 3)",
        "INSERT INTO LDO_RENUNCIA (ANO, TRIBUTO, SETOR, VANO1, VANO2, VANO3) VALUES (%1, 'IPTU', 'IDOSOS', "
        "10, 20, 30)",
        "INSERT INTO LDO_MARGEM (ANO, COD, VANO1) VALUES (%1, 9, 900)",
        "INSERT INTO LDO_MARGEM (ANO, COD, VANO1) VALUES (%1, 1, 100)",
    };
    for (const QString &sql : statements)
        f.db.exec(sql.arg(y));
}

SubmissionChoices allLdoAnnexes(const SubmissionFixture &f)
{
    // The annual flags are set on top of the fixture's default choices, so nothing else changes.
    SubmissionChoices c = f.choices();
    c.CkAnexo29 = c.CkAnexo30 = c.CkAnexo31 = c.CkAnexo32 = c.CkAnexo33 = c.CkAnexo35 = c.CkAnexo36 = true;
    return c;
}

// Header records start "0" and are 150 plus the header filler long; details start "1 " and have
// the layout's detail length; the trailer starts "9" and is 11 plus the trailer filler long.
void expectLdoLayout(const SubmissionFixture &f, int number)
{
    const LdoAnnexLayout &layout = LdoAnnexLayout::forAnnex(number);
    f.expectLayout(layout.baseName() + QStringLiteral(".TXT"),
        { { "0", 150 + layout.headerFiller }, { "1 ", layout.detailLength },
            { "9", 11 + layout.trailerFiller } });
}

TEST(LdoAnnexFiles, EveryAnnexFromTheTablesGolden)
{
    SubmissionFixture f;
    insertLdoRows(f, 2019);
    f.run(allLdoAnnexes(f), 6);

    QStringList captions;
    for (int i = 0; i < f.list.count(); ++i)
        captions << f.list.entry(i).caption;
    // The list comes out from the highest annex number down to the lowest.
    EXPECT_EQ(captions.join(u' '),
        QStringLiteral(
            "ANEXO36.TXT ANEXO35.TXT ANEXO33.TXT ANEXO32.TXT ANEXO31.TXT ANEXO30.TXT ANEXO29.TXT"));
    for (int number : LdoAnnexLayout::runOrder()) {
        SCOPED_TRACE(number);
        expectLdoLayout(f, number);
        const QString name = QStringLiteral("ANEXO%1.TXT").arg(number);
        f.expectGolden(name, QStringLiteral("ANEXO%1_2019.TXT").arg(number));
    }
    EXPECT_EQ(f.shown(), QStringList { QStringLiteral("Arquivos Gerados com Sucesso!") });
}

TEST(LdoAnnexFiles, RowCodesAndAmounts)
{
    SubmissionFixture f;
    insertLdoRows(f, 2019);
    f.run(allLdoAnnexes(f), 6);

    // Header and trailer are skipped; the code is the two characters after the "1 " record type,
    // e.g. "1 04..." gives "04".
    const auto codes = [&](int number) {
        QByteArrayList out;
        const QByteArrayList lines = f.lines(QStringLiteral("ANEXO%1.TXT").arg(number));
        for (int i = 1; i + 1 < lines.size(); ++i)
            out << lines[i].mid(2, 2);
        return out.join(' ');
    };
    // Codes come out two digits wide, and they are not the table codes as stored: annex 32's rows
    // 1, 5, 6, 7 are written as 01 04 05 06.
    EXPECT_EQ(codes(32), QByteArray("01 04 05 06"));
    EXPECT_EQ(codes(33), QByteArray("03 05 11"));
    EXPECT_EQ(codes(36), QByteArray("01 10"));
    EXPECT_EQ(codes(29), QByteArray("01 02"));

    const QByteArrayList meta = f.lines(QStringLiteral("ANEXO29.TXT"));
    // Amounts start at column 39 and are 14 characters each, twelve per row; meta[1] is code 1, so
    // it is all zeros.
    EXPECT_EQ(meta[1].mid(39, 14 * 12), QByteArray(14 * 12, '0')); // a row of nulls
    // 1234.5678 rounds to 1234.57; 0.0049 to 0.00, 0.005 to 0.01 and -0.005 to -0.01.
    const char *amounts[] = { "00000000123457", "-0000000123456", "00000000000000", "00000000000001",
        "00010000000000", "00000000000000", "00000000000000", "00000000000000", "-0000000000001",
        "00000000000000", "00000000000000", "00000000001235" };
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(meta[2].mid(39 + 14 * i, 14), QByteArray(amounts[i])) << "amount " << i + 1;

    const QByteArrayList waivers = f.lines(QStringLiteral("ANEXO35.TXT"));
    // Header, two waiver rows and trailer; the sector is written in single-byte text, with the
    // escaped apostrophe turned into a blank.
    ASSERT_EQ(waivers.size(), 4);
    EXPECT_EQ(waivers[1].left(52), QByteArray("1 IDOSOS") + QByteArray(44, ' '));
    EXPECT_EQ(waivers[2].left(52), QByteArray(QByteArray("1 SERVI\xc7OS D \xc1GUA") + QByteArray(35, ' ')));
    // From column 152 the amounts run from the third year back to the first, i.e. 30.00, 20.00 and
    // 10.00 in cents, followed by a zero field.
    EXPECT_EQ(
        waivers[1].mid(152, 56), QByteArray("00000000003000000000000020000000000000100000000000000000"));
}

TEST(LdoAnnexFiles, NoRowsGivesHeaderAndTrailer)
{
    SubmissionFixture f;
    SubmissionChoices c = f.choices();
    c.CkAnexo30 = true;
    f.run(c, 6);

    const QByteArrayList lines = f.lines(QStringLiteral("ANEXO30.TXT"));
    ASSERT_EQ(lines.size(), 2);
    // The last ten digits of the header and the trailer count lines: the trailer's 2 equals the
    // file's line count when there are no details.
    EXPECT_EQ(lines[0],
        QByteArray("0A30_201906201906O05/03/202014:07:090101PREFEITURA MUNICIPAL DE TESTE")
            + QByteArray(71 + 59, ' ') + "0000000001");
    EXPECT_EQ(lines[1], QByteArray("9") + QByteArray(198, ' ') + "0000000002");
}

// An LDO targets packet as the LDO data-entry module leaves it.
void fillPacket(MemTable &packet, int code, qint64 vcrraCents)
{
    packet.addField(QStringLiteral("COD"), FieldType::Integer);
    for (const char *column : { "VCRRA", "VCSTA", "VPIBA", "VRCLA", "VCRRB", "VCSTB", "VPIBB", "VRCLB",
             "VCRRC", "VCSTC", "VPIBC", "VRCLC" })
        packet.addField(QString::fromLatin1(column), FieldType::Currency);
    packet.createDataSet();
    packet.append();
    packet.fieldByName(QStringLiteral("COD")).setAsInteger(code);
    packet.fieldByName(QStringLiteral("VCRRA")).setScaled(vcrraCents, 2);
    packet.post();
}

void dropPacketFile(const SubmissionFixture &f, const QString &fileName, int code, qint64 vcrraCents)
{
    MemTable packet(QStringLiteral("packet"));
    fillPacket(packet, code, vcrraCents);
    // The packet is written into the exercise folder of the fixture's year, where the run looks
    // for it.
    packet.saveToFile(f.db.exerciseDir(f.db.year()) + fileName);
}

TEST(LdoAnnexFiles, Until2013TheRowsComeFromThePacketFile)
{
    SubmissionFixture f(2013);
    insertLdoRows(f, 2013); // the table's rows are not read up to 2013
    dropPacketFile(f, QStringLiteral("LDOMETAS.XML"), 4, -123456);
    SubmissionChoices c = f.choices();
    c.CkAnexo29 = true;
    f.run(c, 6);

    const QByteArrayList lines = f.lines(QStringLiteral("ANEXO29.TXT"));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("0A29_201306201306O"));
    // "1 04" plus 35 blanks is 39 characters, so the amount starts at column 39: -1234.56 written
    // as -0000000123456.
    EXPECT_EQ(lines[1].left(53), QByteArray("1 04") + QByteArray(35, ' ') + "-0000000123456");
    expectLdoLayout(f, 29);
    // The file belongs to the LDO data-entry module: it stays where and as it was.
    EXPECT_TRUE(QFile::exists(f.db.exerciseDir(2013) + QStringLiteral("LDOMETAS.XML")));
    EXPECT_FALSE(QFile::exists(f.db.exerciseDir(2013) + QStringLiteral("_IMPORTADO_LDOMETAS.XML")));
}

TEST(LdoAnnexFiles, Until2013AMissingPacketStopsTheRun)
{
    SubmissionFixture f(2013);
    // Annex 29's packet is present. Annex 31's packet is saved only through the database store
    // under the "D" path, so the run does not find it in the data folder.
    dropPacketFile(f, QStringLiteral("LDOMETAS.XML"), 1, 0);
    // A packet kept in the database's store is no packet file in the data folder.
    MemTable stored(QStringLiteral("stored"));
    fillPacket(stored, 1, 0);
    DM->SAVE_XML_DB(stored, RetornaCaminho(QStringLiteral("D")) + QStringLiteral("LDOCOMPARA.XML"));
    SubmissionChoices c = f.choices();
    c.CkAnexo29 = true;
    c.CkAnexo31 = true;
    f.run(c, 6);

    // The run stops with a single error box captioned for annex 31, and no file of annex 29 or
    // list entry is left behind.
    ASSERT_EQ(f.prompter.shown().size(), 1);
    const auto &box = f.prompter.shown().first();
    EXPECT_EQ(box.caption, QStringLiteral("Anexo 31"));
    EXPECT_EQ(box.icon, MessageKind::Error);
    EXPECT_EQ(box.text,
        QStringLiteral(
            "\"Metas Fiscais Atuais comparadas com as Fixadas nos Três Exercícios Anteriores\" não "
            "encontrada.\rMódulo PPA/LDO - Digitação da LDO - Aba Comparadas"));
    EXPECT_FALSE(f.exists(QStringLiteral("ANEXO29.TXT")));
    EXPECT_EQ(f.list.count(), 0);
}

// From 2014 an annex with no packet and no rows is still written, and the run ends with the
// success message.
TEST(LdoAnnexFiles, From2014NoPacketIsLookedFor)
{
    SubmissionFixture f(2014);
    SubmissionChoices c = f.choices();
    c.CkAnexo31 = true;
    f.run(c, 6);
    EXPECT_TRUE(f.exists(QStringLiteral("ANEXO31.TXT")));
    EXPECT_EQ(f.shown(), QStringList { QStringLiteral("Arquivos Gerados com Sucesso!") });
}

} // namespace
