// Health area (RREO annex 12): the expense lines of the health function get their
// subfunctions, national sources (the ASPS ones and the transferred ones of the year's code
// structure), complements and the modalities of the controls; their commitments the year
// they refer to; the health revenue its sources; the health taxes' bank account a year of
// movements; and the ledger's commitment entries of health lines their function,
// subfunction, source and nature. What it changes of other areas' rows is derived from
// their row numbers.
#include "exercise_areas.h"
#include "generation_context.h"
#include "platform/db/connection.h"

namespace vqt::synthetic {

void fillHealth(GenerationContext &ctx)
{
    // The health function's lines are one in seven (the expense area's functions by line):
    // their sources and subfunctions go by FICHA / 7, so each small exercise has them all.
    const Connection &db = ctx.connection();
    const bool from2022 = ctx.year() >= 2022;
    db.exec(QStringLiteral(
        "UPDATE DESDIS SET "
        "SUBFUNCAO = CASE MOD(FICHA / 7, 7) WHEN 0 THEN '301' WHEN 1 THEN '302' WHEN 2 THEN '303' WHEN 3 THEN '304' "
        "WHEN 4 THEN '305' WHEN 5 THEN '306' ELSE '122' END, "
        "MODALIDADE = CASE MOD(FICHA / 7, 11) WHEN 0 THEN '46' WHEN 1 THEN '45' ELSE '90' END, "
        "TIPO_MSC = IIF(MOD(FICHA / 7, 5) = 3, 'SD', 'N')"
        " WHERE FUNCAO = '10'"));
    if (from2022)
        db.exec(QStringLiteral(
            "UPDATE DESDIS SET "
            "FONTE_STN = CASE MOD(FICHA / 7, 5) WHEN 0 THEN '1.500' WHEN 1 THEN '1.600' WHEN 2 THEN '1.621' "
            "WHEN 3 THEN '1.631' ELSE '1.500' END, "
            "COMPFR_STN = CASE MOD(FICHA / 7, 5) WHEN 0 THEN '1002' WHEN 4 THEN '1001' ELSE NULL END"
            " WHERE FUNCAO = '10'"));
    else
        db.exec(QStringLiteral(
            "UPDATE DESDIS SET "
            "FONTE_STN = CASE MOD(FICHA / 7, 5) WHEN 0 THEN '1.211' WHEN 1 THEN '1.214' WHEN 2 THEN '1.213' "
            "WHEN 3 THEN '1.001' ELSE '1.001' END"
            " WHERE FUNCAO = '10'"));
    db.exec(QStringLiteral("UPDATE DESDIS SET CFPRO = FUNCAO || '.' || SUBFUNCAO || '.0001.2001' WHERE FUNCAO = '10'"));
    // What the controls' commitments refer to: the previous year or an earlier one.
    db.exec(QStringLiteral("UPDATE DESPES SET ANO_REF = CAST(%1 - MOD(PKEMP, 3) AS VARCHAR(4)) "
                           "WHERE FICHA IN (SELECT FICHA FROM DESDIS WHERE FUNCAO = '10' AND MODALIDADE <> '90')")
                .arg(ctx.year() - 1));
    // The health transfers' revenue by source.
    db.exec(QStringLiteral("UPDATE RECDIS SET FONTE_STN = CASE MOD(FICHA, 3) WHEN 0 THEN '%1' WHEN 1 THEN '%2' "
                           "ELSE '%3' END WHERE CODRE STARTING WITH '1321' OR CODRE STARTING WITH '1713.5' "
                           "OR CODRE STARTING WITH '1723.5' OR CODRE STARTING WITH '1718.03' "
                           "OR CODRE STARTING WITH '1728.03'")
                .arg(from2022 ? QStringLiteral("1.600") : QStringLiteral("1.214"),
                    from2022 ? QStringLiteral("1.621") : QStringLiteral("1.213"),
                    from2022 ? QStringLiteral("1.659") : QStringLiteral("1.290")));

    // The health taxes' bank account and its year of movements.
    TableWriter accounts = ctx.table(QStringLiteral("DESCON"), { QStringLiteral("CONTA"), QStringLiteral("TIPO") });
    TableWriter subAccounts = ctx.table(QStringLiteral("DESCON_DETALHE"),
        { QStringLiteral("CONTAD"), QStringLiteral("CONTA"), QStringLiteral("FONTE_STN") });
    // Numbered from 40,000,000: the education and contracts areas number theirs from 1 and
    // 50,000,000.
    TableWriter entries = ctx.table(QStringLiteral("ORDCAI"),
        { QStringLiteral("ID"), QStringLiteral("CONTA"), QStringLiteral("CONTAD"), QStringLiteral("DTLAN"), QStringLiteral("CREDI"),
            QStringLiteral("DEBIT") });
    accounts.add({ QStringLiteral("9101"), QStringLiteral("CC") });
    subAccounts.add({ 9101, QStringLiteral("9101"), QStringLiteral("1.211") });
    qint64 id = 40000000;
    entries.add({ ++id, QStringLiteral("9101"), 9101, QDate(ctx.year(), 1, 1), 250000, 0 });
    const qint64 perMonth = ctx.count(100, 2);
    for (int month = 1; month <= 12; ++month)
        for (qint64 i = 0; i < perMonth; ++i)
            entries.add({ ++id, QStringLiteral("9101"), 9101, ctx.day(month), i % 3 ? 900 + i : 0, i % 3 ? 0 : 1100 + i });

    // The ledger's commitment entries of the health lines (2022's row 107 with LAYOUT1506).
    db.exec(QStringLiteral(
        "UPDATE CONDIA_VQT SET FICHA_DES = 7 * MOD(ID, 50) + 1, CDFUNCAO = '10', "
        "CDSUBFUNCAO = CASE MOD(ID, 3) WHEN 0 THEN '301' WHEN 1 THEN '302' ELSE '122' END, "
        "FONTE_STN = CASE MOD(ID, 3) WHEN 0 THEN '1.600' WHEN 1 THEN '1.621' ELSE '1.500' END, "
        "CDCATEC_STN = IIF(MOD(ID, 2) = 0, '3.3.90.39', '4.4.90.52') "
        "WHERE BALCO STARTING WITH '6221' AND MOD(ID, 4) = 0"));
}

} // namespace vqt::synthetic
