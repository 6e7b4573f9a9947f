// RGF annex 5 computed on the demo exercise, read as an accountant reads it: no balance
// below zero, every destination holding what it owes, and its unpaid commitments those
// RREO annex 7 and the annual accounts give for the same entities.
#include "annexes/engine/annex_services.h"
#include "annexes/rgf/anexo05/tdm_rgf_anexo5.h"
#include "annexes/rreo/anexo07/tdm_rreo_anexo7.h"
#include "platform/db/connection.h"
#include "platform/db/sql_rows.h"
#include "support/demo_database.h"
#include "support/scripted_prompter.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace vqt {
namespace {

// An amount in cents, so sums of doubles compare as an accountant reads them.
long long cents(const QVariant &value)
{
    return std::llround(value.toDouble() * 100);
}

// The entity condition of a kind on the entity column `empresa`: "C" every entity, "L" the
// chamber (TABEMPRESA.TIPO 2), "E" the others.
QString ofKind(const QString &kind, const QString &empresa)
{
    if (kind == u'C')
        return QStringLiteral("1 = 1");
    return QStringLiteral("%1 %2 IN (SELECT T.EMPRESA FROM TABEMPRESA T WHERE T.TIPO = 2)")
        .arg(empresa, kind == u'L' ? QString() : QStringLiteral("NOT"));
}

// What the earlier years' unpaid commitments of a kind come to in RREO annex 7 at the
// year's end, branch by branch (both sections): those liquidated and not paid (the
// processed balance and the unprocessed liquidated but not paid) and those not liquidated.
struct Carried
{
    long long liquidated = 0;
    long long unliquidated = 0;
};

Carried annex7(Connection &connection, const QString &kind)
{
    const QString ofRows
        = kind == u'C' ? QStringLiteral("1 = 1") : QStringLiteral("TIPO_ENTIDADE = '%1'").arg(kind);
    const SqlRows r = connection.select(QStringLiteral(
        "SELECT SUM(RESTOS_PROC_SALDO), SUM(RESTOS_NPROC_LIQUIDADOS), SUM(RESTOS_NPROC_PAGOS), "
        "SUM(RESTOS_NPROC_ANOS_ANTERIORES + RESTOS_NPROC_ANO_ANTERIOR), SUM(RESTOS_NPROC_CANCELADOS) "
        "FROM ANEXO_RREO_07 WHERE BIMESTRE = '6' AND NIVEL_2 > 0 AND NIVEL_3 = 0 AND %1")
                                            .arg(ofRows));
    Carried c;
    c.liquidated = cents(r.value(0, 0)) + cents(r.value(0, 1)) - cents(r.value(0, 2));
    c.unliquidated = cents(r.value(0, 3)) - cents(r.value(0, 1)) - cents(r.value(0, 4));
    return c;
}

// RGF annex 5 of the demo by entity kind (consolidated, executive, chamber), each beside
// RREO annex 7 of the sixth bimester.
TEST(Rgf5Demo, EveryBalanceIsWhatTheOtherStatementsGive)
{
    test::DemoDatabase demo(2021);
    ASSERT_TRUE(demo.made.created);
    Connection connection(demo.settings, QStringLiteral("rgf5demo"));
    connection.open();

    test::ScriptedPrompter prompter;
    QStringList errors;
    AnnexServices services;
    services.prompter = &prompter;
    services.showError = [&errors](const QString &message) { errors << message; };
    TDM_RREO_ANEXO7 annex7Run(connection, QStringLiteral("01.11.2021"), QStringLiteral("31.12.2021"),
        QStringLiteral("6"), true, QStringLiteral("6"), 1, false, false, services);
    ASSERT_TRUE(annex7Run.CALCULA_ANEXO7(false, false)) << errors.join(u'\n').toStdString();

    // The columns (a) to (f), (h) and the cancelled commitments are balances: none is below
    // zero. The net cash before and after the year's unliquidated commitments (g, i) may be,
    // when a destination owes more than it holds; the demo's every destination holds what
    // it owes.
    const QStringList columns { QStringLiteral("DISP_CAIXA"), QStringLiteral("RESTOS_LIQUIDADOS_ANTERIORES"),
        QStringLiteral("RESTOS_LIQUIDADOS_EXERC"), QStringLiteral("RESTOS_EMPENHADOS_ANTERIORES"),
        QStringLiteral("RESTOS_DEMAIS_OBRIG"), QStringLiteral("RESTOS_INSU"),
        QStringLiteral("RESTOS_DISP_LIQ_ANT"), QStringLiteral("RESTOS_EMPENHADOS_EXERC"),
        QStringLiteral("RESTOS_CANCELADOS"), QStringLiteral("RESTOS_DISP_LIQ_APOS") };
    struct Kind
    {
        const char *letter;
        int total; // the code of the final total row
    };
    std::map<QString, Carried> carried;
    for (const Kind &k : { Kind { "C", 16 }, Kind { "E", 16 }, Kind { "L", 11 } }) {
        const QString kind = QString::fromLatin1(k.letter);
        SCOPED_TRACE(k.letter);
        TDM_RGF_ANEXO5 annex(connection, QStringLiteral("S"), kind, true, 1, false, false, services);
        ASSERT_TRUE(annex.CALCULA_ANEXO_RGF5(false, false)) << errors.join(u'\n').toStdString();
        const SqlRows rows
            = connection.select(QStringLiteral("SELECT CODIGO, DESCRICAO, %1 FROM ANEXO_RGF_05 WHERE "
                                               "LAYOUT_STN = 'S' AND TIPO_ENTIDADE = ? ORDER BY CODIGO")
                                    .arg(columns.join(QStringLiteral(", "))),
                { kind });
        ASSERT_EQ(rows.size(), k.total);
        std::map<QString, long long> total;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const std::string row = rows.value(i, 0).toString().toStdString() + " "
                + rows.value(i, 1).toString().trimmed().toStdString();
            for (const QString &column : columns) {
                const long long value = cents(rows.value(i, column));
                EXPECT_GE(value, 0) << row << ": " << column.toStdString() << " = "
                                    << rows.value(i, column).toString().toStdString();
                if (rows.value(i, 0).toInt() == k.total)
                    total[column] = value;
            }
        }

        // Earlier years' commitments as RREO annex 7 leaves them at the year's end: a
        // processed commitment was liquidated when it was inscribed, so it is liquidated and
        // unpaid until paid or cancelled.
        carried[kind] = annex7(connection, kind);
        EXPECT_EQ(total[QStringLiteral("RESTOS_LIQUIDADOS_ANTERIORES")], carried[kind].liquidated);
        EXPECT_EQ(total[QStringLiteral("RESTOS_EMPENHADOS_ANTERIORES")], carried[kind].unliquidated);

        // The year's commitments left unpaid, liquidated or not, as the annual accounts
        // inscribe them at the year's end (the procedure their unpaid commitments read),
        // whatever their source: each is in one destination of the annex.
        const SqlRows year = connection.select(QStringLiteral(
            "SELECT SUM((A.VALIQ + A.VALIQANULA) - (A.VAPAG + A.VAPAGANULA)), "
            "SUM((A.VADEM + A.VADEMANULA) - (A.VALIQ + A.VALIQANULA)) "
            "FROM CALCULA_SITUACAO_COM_ANULACAO('31.12.2021') A INNER JOIN DESPES B ON B.PKEMP = A.PKEMP "
            "INNER JOIN DESDIS C ON C.FICHA = B.FICHA WHERE C.EXTRA = 'N' AND %1")
                                                   .arg(ofKind(kind, QStringLiteral("C.EMPRESA"))));
        EXPECT_EQ(total[QStringLiteral("RESTOS_LIQUIDADOS_EXERC")], cents(year.value(0, 0)));
        EXPECT_EQ(total[QStringLiteral("RESTOS_EMPENHADOS_EXERC")], cents(year.value(0, 1)));
        EXPECT_GT(total[QStringLiteral("RESTOS_EMPENHADOS_EXERC")], 0);

        // The cash of every bank line on the court's cash accounts, whatever its source: each
        // is in one destination.
        const SqlRows cash = connection.select(QStringLiteral(
            "SELECT SUM(O.CREDI - O.DEBIT) FROM ORDCAI O INNER JOIN DESCON_DETALHE D ON D.CONTA = O.CONTA "
            "AND D.CONTAD = O.CONTAD INNER JOIN DESCON B ON B.CONTA = D.CONTA "
            "WHERE D.BALCO_VQT LIKE '111%' AND %1")
                                                   .arg(ofKind(kind, QStringLiteral("B.EMPRESA"))));
        EXPECT_EQ(total[QStringLiteral("DISP_CAIXA")], cents(cash.value(0, 0)));
        EXPECT_GT(total[QStringLiteral("DISP_CAIXA")], 0);
    }
    // The demo leaves earlier years' commitments unpaid at the year's end, liquidated and
    // not; the chamber's and the executive's make the consolidated statement.
    EXPECT_GT(carried[QStringLiteral("C")].liquidated, 0);
    EXPECT_GT(carried[QStringLiteral("C")].unliquidated, 0);
    EXPECT_EQ(carried[QStringLiteral("C")].liquidated,
        carried[QStringLiteral("E")].liquidated + carried[QStringLiteral("L")].liquidated);
    EXPECT_EQ(carried[QStringLiteral("C")].unliquidated,
        carried[QStringLiteral("E")].unliquidated + carried[QStringLiteral("L")].unliquidated);
}

} // namespace
} // namespace vqt
