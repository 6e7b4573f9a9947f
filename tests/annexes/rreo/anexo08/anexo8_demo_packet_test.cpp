// The demo's stored education annex ("RREO_ANEXO08.XML", which Quadro 06 prints) against
// RREO annex 8 computed on the demo: the packet is derived from the demo's rows, so the
// two give the same figures line by line. And the annex's cash rows against the bank: the
// fund's and the education salary's money is what their bank lines hold, as RGF annex 5
// reads it too.
#include "annexes/engine/annex_services.h"
#include "annexes/rgf/anexo05/tdm_rgf_anexo5.h"
#include "annexes/rreo/anexo08/tdm_rreo_anexo8.h"
#include "platform/db/connection.h"
#include "platform/memtable/mem_table.h"
#include "support/demo_database.h"
#include "support/scripted_prompter.h"

#include <QDate>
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
    test::DemoDatabase demo(2021);
    ASSERT_TRUE(demo.made.created);
    Connection connection(demo.settings, QStringLiteral("anexo8demo"));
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
    // The packet's typical actions of education are every expense of the fund and of the
    // taxes; row 63 counts them but for what the fund's surplus of the previous year paid
    // (line 23.1 counts that only up to the surplus typed for it, none here).
    const std::map<int, double> paidLater = column("DOT_ATUAL");
    const std::map<int, double> paidFirst = column("DPAG_ACUMULADA");
    EXPECT_EQ(cents(stored.at(82) + stored.at(85) + stored.at(91)),
        cents(valued.at(63)) + cents(paidFirst.at(56)) + cents(paidLater.at(56)) + cents(paidFirst.at(57))
            + cents(paidLater.at(57)) - cents(column("DOT_INICIAL").at(56)));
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

struct Annex8Run
{
    QStringList errors;
    bool ok = false;
};

// RREO annex 8 of a bimester, as the generator computes it (national layout, R$ 1).
Annex8Run computeAnnex8(Connection &connection, int bimester)
{
    test::ScriptedPrompter prompter;
    Annex8Run run;
    AnnexServices services;
    services.prompter = &prompter;
    services.showError = [&run](const QString &message) { run.errors << message; };
    services.previousExerciseAnswers = [](Connection *) { return false; };
    const int year
        = connection.select(QStringLiteral("SELECT CAST(MEXER AS INTEGER) FROM CADCLI")).value(0, 0).toInt();
    const QDate first(year, bimester * 2 - 1, 1);
    const QDate last = first.addMonths(2).addDays(-1);
    const QString b = QString::number(bimester);
    TDM_RREO_ANEXO8 annex(connection, QStringLiteral("S"), first.toString(QStringLiteral("dd.MM.yyyy")),
        last.toString(QStringLiteral("dd.MM.yyyy")), b, true, b, 1, false, false, 0, 0, 0, 0, 0, services);
    run.ok = annex.CALCULA_ANEXO8(false, false);
    return run;
}

// A stored column of annex 8's row of a bimester.
double stored(Connection &connection, int bimester, int code, const char *column)
{
    return connection
        .select(QStringLiteral(
                    "SELECT %1 FROM ANEXO_RREO_08 WHERE BIMESTRE = ? AND LAYOUT_STN = 'S' AND CODIGO = ?")
                    .arg(QLatin1String(column)),
            { QString::number(bimester), code })
        .value(0, 0)
        .toDouble();
}

// What the bank lines of a coded source ("0005" the FUNDEB, "0006" the education salary,
// as Quadro 03 names them) hold at the end of a day: the bank's side of the cash rows.
double bankBalance(Connection &connection, const char *source, const QDate &day)
{
    return connection
        .select(QStringLiteral(
                    "SELECT COALESCE(SUM(O.CREDI - O.DEBIT), 0) FROM ORDCAI O INNER JOIN DESCON_DETALHE D "
                    "ON D.CONTAD = O.CONTAD AND D.CONTA = O.CONTA WHERE D.FONCODIGO = ? AND O.DTLAN <= ?"),
            { QLatin1String(source), day })
        .value(0, 0)
        .toDouble();
}

// What the budget lines of the fund's surplus of the previous year paid up to a day.
double paidOnSurplusLines(Connection &connection, const QDate &to)
{
    return connection
        .select(
            QStringLiteral("SELECT COALESCE(SUM(P.VALOR), 0) FROM RATEIO_PAGAMENTO P INNER JOIN DESPES E ON "
                           "E.PKEMP = P.PKEMP INNER JOIN DESDIS D ON D.FICHA = E.FICHA WHERE P.DTLAN <= ? "
                           "AND D.FONTE_STN LIKE '2.%'"),
            { to })
        .value(0, 0)
        .toDouble();
}

// What was liquidated from `from` to `to` on the budget lines of the fund's surplus of
// the previous year whose national source is one of `sources` ("2.113"...).
double liquidatedOnSurplusLines(
    Connection &connection, const QStringList &sources, const QDate &from, const QDate &to)
{
    QStringList like;
    QVariantList params { from, to };
    for (const QString &s : sources) {
        like << QStringLiteral("D.FONTE_STN LIKE ?");
        params << QVariant(s + u'%');
    }
    return connection
        .select(QStringLiteral(
                    "SELECT COALESCE(SUM(L.VADEM), 0) FROM DESSUB L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP "
                    "INNER JOIN DESDIS D ON D.FICHA = E.FICHA WHERE L.DATAE BETWEEN ? AND ? AND (%1)")
                    .arg(like.join(QStringLiteral(" OR "))),
            SqlBinds::fromList(params))
        .value(0, 0)
        .toDouble();
}

// The fund's and the education salary's financial availability in every bimester is what
// their bank lines hold at its end (no reconciling item is pending: the reconciled balance
// is the books'), never an overdraft; what came in is what the revenue rows say the fund and
// the quota received, what went out what the fund paid of the year's and earlier years'
// commitments; and at the year's end RGF annex 5 gives the fund's and the education
// salary's destinations the same cash.
TEST(Anexo8Demo, CashRowsAreWhatTheBankHolds)
{
    test::DemoDatabase demo(2021);
    ASSERT_TRUE(demo.made.created);
    Connection connection(demo.settings, QStringLiteral("anexo8cash"));
    connection.open();
    for (int bimester = 1; bimester <= 6; ++bimester) {
        SCOPED_TRACE(bimester);
        const Annex8Run run = computeAnnex8(connection, bimester);
        ASSERT_TRUE(run.ok) << run.errors.join(u'\n').toStdString();
        const QDate end = QDate(2021, bimester * 2, 1).addMonths(1).addDays(-1);
        const auto cash
            = [&](int code, const char *column) { return cents(stored(connection, bimester, code, column)); };
        for (const auto &[column, source] :
            { std::pair { "FUNDEB", "0005" }, std::pair { "SALARIO_EDUCACAO", "0006" } }) {
            SCOPED_TRACE(column);
            EXPECT_EQ(cash(102, column), cents(bankBalance(connection, source, QDate(2021, 1, 1))));
            EXPECT_EQ(cash(105, column), cash(102, column) + cash(103, column) - cash(104, column));
            EXPECT_EQ(cash(106, column), 0);
            EXPECT_EQ(cash(107, column), 0);
            EXPECT_EQ(cash(108, column), cents(bankBalance(connection, source, end)));
            EXPECT_GE(cash(108, column), 0);
        }
        // The fund's receipts (its transfers and its account's income) and the quota's.
        EXPECT_GT(cash(103, "FUNDEB"), 0);
        EXPECT_EQ(cash(103, "FUNDEB"), cash(19, "ACUMULADA"));
        EXPECT_EQ(cash(103, "SALARIO_EDUCACAO"), cash(75, "ACUMULADA"));
        // The fund's payments: its pay and other expense of the year, and earlier years'.
        EXPECT_EQ(cash(104, "FUNDEB"),
            cash(44, "DPAG_ACUMULADA") + cash(72, "DOT_INICIAL") + cash(73, "DOT_INICIAL"));
        EXPECT_GT(cash(104, "SALARIO_EDUCACAO"), 0);
        // The fund's expense of the year's sources stays within what it received: what
        // the year's receipts did not pay was paid by the previous year's surplus, on its
        // own lines, and the surplus rows give what was liquidated on them in the first
        // quarter (whatever the bimester) and from April to the bimester's end.
        EXPECT_GE(cash(54, "ACUMULADA"), 0);
        EXPECT_GE(cash(54, "SALDO_BIMESTRE"), 0);
        const QDate march(2021, 3, 31);
        const QDate april(2021, 4, 1);
        for (const auto &[code, sources] : { std::pair { 56, QStringList { "2.112", "2.113", "2.116" } },
                 std::pair { 57, QStringList { "2.114", "2.115", "2.117", "2.118", "2.119", "2.129" } } }) {
            SCOPED_TRACE(code);
            EXPECT_EQ(cash(code, "DPAG_ACUMULADA"),
                cents(liquidatedOnSurplusLines(connection, sources, QDate(2021, 1, 1), march)));
            EXPECT_EQ(cash(code, "DOT_ATUAL"),
                end < april ? 0 : cents(liquidatedOnSurplusLines(connection, sources, april, end)));
        }
        const long long fromSurplus = cash(56, "DPAG_ACUMULADA") + cash(56, "DOT_ATUAL");
        EXPECT_GT(fromSurplus, 0);
        EXPECT_LE(fromSurplus, cash(31, "ACUMULADA"));
        // From the quarter's end, it is the fund's expense outside the year's sources.
        if (end >= march) {
            const char *spent = bimester == 6 ? "DEMP_ACUMULADA" : "DLIQ_ACUMULADA";
            EXPECT_EQ(fromSurplus + cash(57, "DPAG_ACUMULADA") + cash(57, "DOT_ATUAL"),
                cash(44, spent) - cash(46, spent) - cash(47, spent) - cash(48, spent));
        }
    }
    // At the year's end, what the fund had to use (its receipts and the previous year's
    // surplus) less what it paid of the year's expense is what its account holds.
    EXPECT_EQ(
        cents(stored(connection, 6, 33, "ACUMULADA")) - cents(stored(connection, 6, 44, "DPAG_ACUMULADA")),
        cents(stored(connection, 6, 108, "FUNDEB")));

    test::ScriptedPrompter prompter;
    QStringList errors;
    AnnexServices services;
    services.prompter = &prompter;
    services.showError = [&errors](const QString &message) { errors << message; };
    TDM_RGF_ANEXO5 rgf5(connection, TDM_RGF_ANEXO5::Opcoes {}, services);
    ASSERT_TRUE(rgf5.CALCULA_ANEXO_RGF5(false, false)) << errors.join(u'\n').toStdString();
    const auto disponivel = [&](int code) {
        return cents(connection
                         .select(QStringLiteral("SELECT DISP_CAIXA FROM ANEXO_RGF_05 WHERE CODIGO = ? AND "
                                                "TIPO_ENTIDADE = 'C' AND LAYOUT_STN = 'S'"),
                             { code })
                         .value(0, 0)
                         .toDouble());
    };
    EXPECT_EQ(disponivel(6), cents(stored(connection, 6, 108, "FUNDEB"))); // "Transferências do FUNDEB"
    EXPECT_EQ(disponivel(7), cents(stored(connection, 6, 108, "SALARIO_EDUCACAO")));
}

// The previous exercise's annex (the layout up to 2020) reads the same rows: the fund's and
// the education salary's reconciled balance at its year's end is what their bank lines hold,
// and the fund's limits add up in every bimester.
TEST(Anexo8Demo, PreviousExerciseCashRowsAreWhatTheBankHolds)
{
    test::DemoDatabase demo(2020);
    ASSERT_TRUE(demo.made.created);
    Connection connection(demo.settings, QStringLiteral("anexo8cash2020"));
    connection.open();
    const Annex8Run run = computeAnnex8(connection, 6);
    ASSERT_TRUE(run.ok) << run.errors.join(u'\n').toStdString();
    const auto cash
        = [&](int code, const char *column) { return cents(stored(connection, 6, code, column)); };
    for (const auto &[column, source] :
        { std::pair { "FUNDEB", "0005" }, std::pair { "SALARIO_EDUCACAO", "0006" } }) {
        SCOPED_TRACE(column);
        EXPECT_EQ(cash(103, column), cents(bankBalance(connection, source, QDate(2020, 1, 1))));
        EXPECT_EQ(cash(115, column), cents(bankBalance(connection, source, QDate(2020, 12, 31))));
        EXPECT_GE(cash(115, column), 0);
    }
    // The fund's transfers as received (row 46), its payments of the year's and of earlier
    // years' commitments, its account's income.
    EXPECT_EQ(cash(104, "FUNDEB"), cash(46, "ACUMULADA"));
    EXPECT_GT(cash(106, "FUNDEB"), 0);
    EXPECT_GT(cash(107, "FUNDEB"), 0);
    EXPECT_GT(cash(108, "FUNDEB"), 0);

    // In every bimester the fund's limits read as an accountant reads them: what the previous
    // year's surplus paid (item 17.2) is what the surplus line paid, from the surplus's own
    // bank line, and it is neither counted in the fund's share applied (19.2) nor left as a
    // share not applied below zero (19.3); no amount or share of items 16 to 21, nor the
    // share of the taxes (37), is negative.
    static constexpr const char *kValues[]
        = { "DOT_INICIAL", "DOT_ATUAL", "ACUMULADA", "PERC1", "PERC2", "DEMP_ACUMULADA", "DLIQ_ACUMULADA",
              "DPAG_ACUMULADA", "RP_NAO_PROCESSADO", "VALOR", "SALDO_BIMESTRE", "CANCELADO_EXER" };
    for (int bimester = 1; bimester <= 6; ++bimester) {
        SCOPED_TRACE(bimester);
        const Annex8Run again = computeAnnex8(connection, bimester);
        ASSERT_TRUE(again.ok) << again.errors.join(u'\n').toStdString();
        const QDate end = QDate(2020, bimester * 2, 1).addMonths(1).addDays(-1);
        const auto value
            = [&](int code, const char *column) { return cents(stored(connection, bimester, code, column)); };
        EXPECT_EQ(value(61, "VALOR"), 0);
        EXPECT_EQ(value(62, "VALOR"), cents(paidOnSurplusLines(connection, end)));
        EXPECT_GT(value(62, "VALOR"), 0);
        for (const int code : { 57, 58, 59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 93 }) {
            SCOPED_TRACE(code);
            for (const char *column : kValues) {
                SCOPED_TRACE(column);
                EXPECT_GE(value(code, column), 0);
            }
        }
    }
}

} // namespace
} // namespace vqt
