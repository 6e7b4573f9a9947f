// Education area (RREO annex 8): the expense lines of the education function get their
// functional code, level of education, national source and complement; earlier years'
// commitments their source; the fund's and the education salary's bank accounts get
// their sub-accounts, a year of movements and bank-statement lines not yet in the books,
// and one payment in five of the year is paid from them. What it changes of other areas'
// rows is derived from their row numbers.
#include "exercise_areas.h"
#include "generation_context.h"
#include "platform/db/connection.h"

namespace vqt::synthetic {

void fillEducation(GenerationContext &ctx)
{
    const Connection &db = ctx.connection();
    // Lines of function 12 spread over the annex's subfunctions, levels and sources.
    db.exec(QStringLiteral(
        "UPDATE DESDIS SET "
        "SUBFUNCAO = CASE MOD(FICHA, 6) WHEN 0 THEN '361' WHEN 1 THEN '365' WHEN 2 THEN '366' WHEN 3 THEN '122' "
        "WHEN 4 THEN '362' ELSE '306' END, "
        "TIPO_ZOLT = CASE MOD(FICHA, 4) WHEN 0 THEN 'CR' WHEN 1 THEN 'PE' WHEN 2 THEN 'EF' ELSE 'EM' END, "
        "FONTE_STN = CASE MOD(FICHA, 5) WHEN 0 THEN '1.540' WHEN 1 THEN '1.541' WHEN 2 THEN '1.500' "
        "WHEN 3 THEN '1.550' ELSE '2.540' END, "
        "COMPFR_STN = CASE MOD(FICHA, 3) WHEN 0 THEN '1070' WHEN 1 THEN '1001' ELSE NULL END "
        "WHERE FUNCAO = '12'"));
    db.exec(QStringLiteral("UPDATE DESDIS SET CFPRO = FUNCAO || '.' || SUBFUNCAO || '.0001.2001' WHERE FUNCAO IS NOT NULL"));
    // Earlier years' commitments: half of them of the fund.
    db.exec(QStringLiteral("UPDATE DESPES SET FONTE_STN = IIF(MOD(PKEMP, 2) = 0, '2.540', '2.500'), "
                           "CATEC = CATEC_ANT WHERE FICHA IN (SELECT FICHA FROM DESDIS WHERE BALCO LIKE '3211%')"));
    // The fund's revenue.
    db.exec(QStringLiteral("UPDATE RECDIS SET FONTE_STN = '1.540' WHERE CODRE STARTING WITH '1751'"));

    TableWriter accounts = ctx.table(QStringLiteral("DESCON"), { QStringLiteral("CONTA"), QStringLiteral("TIPO") });
    TableWriter subAccounts = ctx.table(QStringLiteral("DESCON_DETALHE"),
        { QStringLiteral("CONTAD"), QStringLiteral("CONTA"), QStringLiteral("FONTE_STN") });
    TableWriter entries = ctx.table(QStringLiteral("ORDCAI"),
        { QStringLiteral("ID"), QStringLiteral("CONTA"), QStringLiteral("CONTAD"), QStringLiteral("DTLAN"),
            QStringLiteral("CREDI"), QStringLiteral("DEBIT") });
    TableWriter statement = ctx.table(QStringLiteral("ORDCAIBANCO"),
        { QStringLiteral("ID"), QStringLiteral("CONTA"), QStringLiteral("CREDI"), QStringLiteral("DEBIT"),
            QStringLiteral("DTCONCILIA"), QStringLiteral("DTCONTABILIZADO") });
    const struct
    {
        const char *conta;
        const char *tipo;
        const char *fonte;
    } banks[] = { { "9001", "FU", "1.540" }, { "9002", "FU", "1.541" }, { "9003", "QE", "1.550" } };
    const qint64 perMonth = ctx.count(200, 2);
    qint64 id = 0;
    for (int b = 0; b < int(std::size(banks)); ++b) {
        const QString conta = QString::fromLatin1(banks[b].conta);
        accounts.add({ conta, QString::fromLatin1(banks[b].tipo) });
        subAccounts.add({ 9001 + b, conta, QString::fromLatin1(banks[b].fonte) });
        entries.add({ ++id, conta, 9001 + b, QDate(ctx.year(), 1, 1), 500000 + 100000 * b, 0 });
        for (int month = 1; month <= 12; ++month)
            for (qint64 i = 0; i < perMonth; ++i) {
                const bool in = (i + month) % 3 != 0;
                entries.add({ ++id, conta, 9001 + b, ctx.day(month), in ? 1000 + i : 0, in ? 0 : 700 + i });
                if (i % 20 == 0)
                    statement.add({ id, conta, in ? 1000 + i : 0, in ? 0 : 700 + i, ctx.day(month),
                        i % 40 == 0 ? QVariant() : QVariant(ctx.day(month)) });
            }
    }
    // One payment in five leaves the fund's accounts.
    db.exec(QStringLiteral("UPDATE RATEIO_PAGAMENTO SET CONTA = '9001', CONTAD = 9001 WHERE MOD(ID, 5) = 0"));
}

} // namespace vqt::synthetic
