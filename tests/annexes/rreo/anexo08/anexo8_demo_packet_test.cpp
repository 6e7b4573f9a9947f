// The demo's stored education annex ("RREO_ANEXO08.XML", which Quadro 06 prints) against
// RREO annex 8 computed on the demo: the packet is derived from the demo's rows, so the
// two give the same figures line by line.
#include "annexes/engine/annex_services.h"
#include "annexes/rreo/anexo08/tdm_rreo_anexo8.h"
#include "core/demo/demo_exercise.h"
#include "platform/db/connection.h"
#include "platform/memtable/mem_table.h"
#include "support/scripted_prompter.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace vqt {
namespace {

// An amount in cents, so sums of doubles compare as an accountant reads them.
long long cents(double value)
{
    return std::llround(value * 100);
}

// Every education line the demo's scripts make (education.sql's, resolution.sql's,
// submission_bimester.sql's) is in the annex by its national source, and the
// stored packet gives what the annex gives: the tax base, the FUNDEB's share and receipts,
// the fund's pay, and the expense on maintenance and development of education by level
// and resource, committed at the year's end.
TEST(Anexo8Demo, StoredAnnexAgreesWithTheAnnexOfTheDemo)
{
    QTemporaryDir dir;
    const DemoExercise::Result made
        = DemoExercise::create(dir.filePath("demo"), QStringLiteral(VQT_SOURCE_DIR "/db"));
    ASSERT_TRUE(made.created);
    ConnectionSettings settings;
    settings.database = dir.filePath("demo/ZOLT_8/DADOS/ARQ2021/ZOLT2021.FDB");
    settings.user = QLatin1String(DemoExercise::kLogin);
    Connection connection(settings, QStringLiteral("anexo8demo"));
    connection.open();

    test::ScriptedPrompter prompter;
    QStringList errors;
    AnnexServices services;
    services.prompter = &prompter;
    services.showError = [&errors](const QString &message) { errors << message; };
    services.previousExerciseAnswers = [](Connection *) { return false; };
    TDM_RREO_ANEXO8 annex(connection, QStringLiteral("S"), QStringLiteral("01.11.2021"),
        QStringLiteral("31.12.2021"), QStringLiteral("6"), true, QStringLiteral("6"), 1, false, false, 0, 0,
        0, 0, 0, services);
    ASSERT_TRUE(annex.CALCULA_ANEXO8(false, false)) << errors.join(u'\n').toStdString();

    std::map<int, double> computed;
    const auto column = [&connection](const char *name) {
        std::map<int, double> values;
        const SqlRows rows = connection.select(
            QStringLiteral("SELECT CODIGO, %1 FROM ANEXO_RREO_08 WHERE BIMESTRE = '6' AND LAYOUT_STN = 'S'")
                .arg(QLatin1String(name)));
        for (int i = 0; i < rows.size(); ++i)
            values[rows.value(i, 0).toInt()] = rows.value(i, 1).toDouble();
        return values;
    };
    const std::map<int, double> received = column("ACUMULADA");
    const std::map<int, double> committed = column("DEMP_ACUMULADA");
    const std::map<int, double> valued = column("VALOR");

    MemTable packet;
    ASSERT_TRUE(AnnexServices::defaultLoadPacket(connection, QStringLiteral("RREO_ANEXO08.XML"), packet));
    std::map<int, double> stored;
    for (packet.first(); !packet.eof(); packet.next())
        stored[int(packet.fieldByName(QStringLiteral("LINHA_RN")).asInteger())]
            = packet.fieldByName(QStringLiteral("ACUMULADO")).asFloat();

    struct Line
    {
        const char *what;
        std::initializer_list<int> packetRows;
        const std::map<int, double> *annexColumn;
        std::initializer_list<int> annexRows;
    };
    const Line lines[] = {
        { "taxes", { 1 }, &received, { 1 } },
        { "FPM", { 33 }, &received, { 7 } },
        { "ICMS", { 36 }, &received, { 10 } },
        { "IPI-export", { 38 }, &received, { 11 } },
        { "ITR", { 39 }, &received, { 12 } },
        { "IPVA", { 40 }, &received, { 13 } },
        { "taxes and transfers", { 1, 32 }, &received, { 16 } },
        { "destined to the FUNDEB", { 54 }, &received, { 17 } },
        { "received from the FUNDEB", { 61 }, &received, { 19 } },
        { "the FUNDEB's transfers", { 62 }, &received, { 21 } },
        { "the FUNDEB's income", { 64 }, &received, { 22 } },
        { "teachers' pay", { 68 }, &committed, { 36, 37, 38 } },
        { "teachers' pay, early childhood", { 69 }, &committed, { 36, 37 } },
        { "teachers' pay, elementary", { 70 }, &committed, { 38 } },
        { "early childhood, FUNDEB", { 83 }, &committed, { 36, 37, 41, 42 } },
        { "early childhood, taxes", { 84 }, &committed, { 59, 60 } },
        { "elementary, FUNDEB", { 86 }, &committed, { 38, 43 } },
        { "elementary, taxes", { 87 }, &committed, { 61 } },
        { "education's typical actions", { 82, 85, 91 }, &valued, { 63 } },
        { "unpaid without cash", { 98 }, &valued, { 65, 66 } },
    };
    for (const Line &line : lines) {
        double packetSum = 0;
        for (const int row : line.packetRows) {
            ASSERT_TRUE(stored.count(row)) << line.what << ": packet row " << row;
            packetSum += stored.at(row);
        }
        double annexSum = 0;
        for (const int row : line.annexRows) {
            ASSERT_TRUE(line.annexColumn->count(row)) << line.what << ": annex row " << row;
            annexSum += line.annexColumn->at(row);
        }
        EXPECT_EQ(cents(packetSum), cents(annexSum)) << line.what;
    }
    // Each parent row of the packet is the sum of its rows.
    EXPECT_EQ(cents(stored.at(82)), cents(stored.at(83) + stored.at(84)));
    EXPECT_EQ(cents(stored.at(85)), cents(stored.at(86) + stored.at(87)));
    EXPECT_EQ(cents(stored.at(68)), cents(stored.at(69) + stored.at(70)));
    // What the additional revenues fund (the education-salary quota's line, an education
    // line of the ordinary resources) stays within them, as an accountant expects of rows 40
    // and 46.
    EXPECT_GT(committed.at(92), 0);
    EXPECT_LE(cents(committed.at(92)), cents(received.at(84)));
    // The share of the taxes spent on education stays plausible: above the minimum, below
    // half.
    const double share = valued.at(68) / received.at(16) * 100;
    EXPECT_GT(share, 25);
    EXPECT_LT(share, 50);
}

} // namespace
} // namespace vqt
