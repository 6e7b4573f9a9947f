// RREO annex 8's education-expense listing: the commitments behind one of seven education
// lines, with their descriptive data, for a caller that opens the text as a dataset.
#include "annexes/engine/annex_sql.h"
#include "annexes/engine/code_filter.h"
#include "annexes/rreo/anexo08/anexo8_query_pieces.h"
#include "annexes/rreo/anexo08/tdm_monta_anexo8.h"
#include "annexes/rreo/commitment_listing.h"
#include "core/app_error.h"

namespace vqt {

namespace {

using anexo8::list;

// Builds a CodeFilter from the patterns and renders its condition on the named column; every
// function block and source test below goes through it.
QString on(const QStringList &patterns, const char *column)
{
    return CodeFilter(patterns).on(QString::fromLatin1(column));
}

// Function blocks on the line D (the education subfunctions, by level where it decides).
QString inf() { return on(list({ "12.365", "12.367", "12.368", "12.122" }), "D.CFPRO"); }
// The fundamental level takes subfunctions 12.361 and 12.366 outright, and 12.367, 12.368 and
// 12.122 only when the line's D.TIPO_ZOLT is 'EF'.
QString fund()
{
    return QStringLiteral("(%1 OR (%2 AND (D.TIPO_ZOLT = 'EF')))")
        .arg(on(list({ "12.361", "12.366" }), "D.CFPRO"), on(list({ "12.367", "12.368", "12.122" }), "D.CFPRO"));
}
QString bas(const char *column = "D.CFPRO")
{
    return on(list({ "12.361", "12.365", "12.366", "12.367", "12.368", "12.122" }), column);
}
QString dayCareOrPreSchool() { return QStringLiteral("(D.TIPO_ZOLT IN ('CR', 'PE'))"); }

// The year picks the source codification. From 2022 it takes sources 540/541, or 500 with
// complement 1070; before that, 111 to 117, or 001 marked 'ED'. A null complement or mark is
// coalesced to a value that fails the test.
QString education(int year)
{
    return year >= 2022
        ? QStringLiteral("(%1 OR (%2 AND (COALESCE(D.COMPFR_STN, '0') = '1070')))")
              .arg(on(list({ "_.540", "_.541" }), "D.FONTE_STN"), on(list({ "_.500" }), "D.FONTE_STN"))
        : QStringLiteral("(%1 OR (%2 AND (COALESCE(D.TIPO_MSC, 'N') = 'ED')))")
              .arg(on(list({ "_.112", "_.113", "_.114", "_.115", "_.116", "_.117", "_.111" }), "D.FONTE_STN"),
                  on(list({ "_.001" }), "D.FONTE_STN"));
}

// Gives the WHERE term of one listing line, with sources coded by the exercise year; it returns an
// empty string outside 1-7, which retornaEnsinoFiltro rejects before calling.
QString lineFilter(int line, int year)
{
    const bool y2022 = year >= 2022;
    const QString fundOrInfant = QStringLiteral("(%1 OR (%2 AND %3))").arg(fund(), inf(), dayCareOrPreSchool());
    switch (line) {
    case 1: return AnnexSql::conjunction({ inf(), dayCareOrPreSchool(), education(year) });
    case 2: return AnnexSql::conjunction({ fund(), education(year) });
    case 3: {
        // The complement's lines, or the cancellations (up to the listing's year end) of
        // earlier years' commitments of education.
        const QString cancelled = QStringLiteral("(D.BALCO LIKE '3211%') AND (Y.DATAE <= %1) AND (Y.VADEM < 0)")
                                      .arg(AnnexSql::date(QDate(year, 12, 31)));
        // The mark (COMPFR_STN or TIPO_MSC) is read on the commitment Y rather than on the line D,
        // and the function on D with Y.CFPRO_ANT as fallback.
        const QString ofEducation = y2022
            ? QStringLiteral("(%1 OR (%2 AND (COALESCE(Y.COMPFR_STN, '0') = '1070') AND %3))")
                  .arg(on(list({ "_.540", "_.541" }), "D.FONTE_STN"), on(list({ "_.500" }), "Y.FONTE_STN"),
                      bas("COALESCE(D.CFPRO, Y.CFPRO_ANT)"))
            : QStringLiteral("(%1 OR (%2 AND (COALESCE(Y.TIPO_MSC, 'N') = 'ED') AND %3))")
                  .arg(on(list({ "_.111", "_.112", "_.113", "_.114", "_.115", "_.116", "_.117" }), "Y.FONTE_STN"),
                      on(list({ "_.001" }), "Y.FONTE_STN"), bas("COALESCE(D.CFPRO, Y.CFPRO_ANT)"));
        // The complement sources are pinned to first digit 1: 1.541 from 2022, and 1.114, 1.115 or
        // 1.117 before.
        const QString complement = on(y2022 ? list({ "1.541" }) : list({ "1.114", "1.115", "1.117" }), "D.FONTE_STN");
        // For example, a line of source 1.115 matches at once, while a line of another source
        // matches only as a negative 3211 commitment dated by 31 December whose own source is
        // education money.
        return QStringLiteral("(%1 OR (%2 AND %3))").arg(complement, cancelled, ofEducation);
    }
    case 4:
        return y2022 ? AnnexSql::conjunction({ fundOrInfant, on(list({ "_.540", "_.541" }), "D.FONTE_STN"),
                           QStringLiteral("(COALESCE(D.COMPFR_STN, '0') = '1070')") })
                     : AnnexSql::conjunction(
                         { fundOrInfant, on(list({ "_.112", "_.114", "~_.116.0060", "~_.117.0060" }), "D.FONTE_STN") });
    case 5:
        return y2022 ? AnnexSql::conjunction({ fundOrInfant, on(list({ "_.540", "_.541" }), "D.FONTE_STN") })
                     : AnnexSql::conjunction(
                         { fundOrInfant, on(list({ "_.113", "_.115", "~_.116.0040", "~_.117.0040" }), "D.FONTE_STN") });
    case 6:
        return AnnexSql::conjunction({ bas(), on(y2022 ? list({ "1.541" }) : list({ "1.114", "1.115", "1.117" }), "D.FONTE_STN") });
    case 7:
        return AnnexSql::conjunction({ bas(), on(y2022 ? list({ "1.542" }) : list({ "1.118", "1.119", "1.129" }), "D.FONTE_STN") });
    default: return {};
    }
}

} // namespace

QString TDmMontaAnexo8::retornaEnsinoFiltro(int linha, const QString &dataFim)
{
    const QDate end = QDate::fromString(dataFim, QStringLiteral("dd.MM.yyyy"));
    if (!end.isValid())
        throw AppError(QStringLiteral("Data final inválida para a listagem do ensino: \"%1\" (dd.mm.aaaa).").arg(dataFim));
    const int year = end.year();
    if (year < 2019 || year > 2022)
        throw AppError(QStringLiteral("A listagem do ensino não está disponível para o exercício de %1.").arg(year));
    if (linha < 1 || linha > 7)
        throw AppError(QStringLiteral("A listagem do ensino não tem a linha %1 (1 a 7).").arg(linha));
    const QString endDate = AnnexSql::date(end);
    // Each budget line D is joined to its commitments Y by FICHA; CommitmentListing builds the
    // select on this FROM clause.
    const QString commitments = QStringLiteral("FROM DESPES Y INNER JOIN DESDIS D ON D.FICHA = Y.FICHA");
    // Every line lists commitments dated up to the end date that pass its filter, with D.FONTE_STN
    // as the source column shown.
    QString sql = CommitmentListing::select(commitments, QStringLiteral("D.FONTE_STN"),
        { QStringLiteral("Y.DATAE <= ") + endDate, lineFilter(linha, year) });
    // Lines other than 3 stop here, with a single select.
    if (linha != 3)
        return sql;

    // Line 3 also lists what was paid from the previous year's education money (each
    // payment once), and at the year end what is left to pay of the year's own money.
    const QString paidFrom = year >= 2022
        ? QStringLiteral("(%1 AND (COALESCE(DE.COMPFR_STN, '0') = '1001'))").arg(on(list({ "1.500" }), "DE.FONTE_STN"))
        : QStringLiteral("(%1 OR (%2 AND (COALESCE(DE.TIPO_MSC, 'N') = 'ED')))")
              .arg(on(list({ "2.111" }), "DE.FONTE_STN"), on(list({ "2.001" }), "DE.FONTE_STN"));
    // Payments up to the end date from budget lines (EXTRA 'N') whose paying account's detail DE
    // carries previous-year money (first digit 2), with DE.FONTE_STN shown as the source. UNION
    // ALL keeps rows that the first select also produced.
    sql += QStringLiteral(" UNION ALL ")
        + CommitmentListing::select(QStringLiteral("FROM RATEIO_PAGAMENTO V INNER JOIN DESPES Y ON Y.PKEMP = V.PKEMP INNER JOIN DESDIS D ON "
                                "D.FICHA = Y.FICHA INNER JOIN DESCON_DETALHE DE ON DE.CONTAD = V.CONTAD AND DE.CONTA = V.CONTA"),
            QStringLiteral("DE.FONTE_STN"), { QStringLiteral("V.DTLAN <= ") + endDate, QStringLiteral("D.EXTRA = 'N'"), paidFrom });
    // Only a December end date adds the unpaid part: "31.12.2021" does, "31.10.2021" does not.
    if (end.month() == 12) {
        const QString own = year >= 2022
            ? QStringLiteral("(%1 AND (COALESCE(D.COMPFR_STN, '0') = '1001'))").arg(on(list({ "1.500" }), "D.FONTE_STN"))
            : QStringLiteral("(%1 OR (%2 AND (COALESCE(D.TIPO_MSC, 'N') = 'ED')))")
                  .arg(on(list({ "1.111" }), "D.FONTE_STN"), on(list({ "1.001" }), "D.FONTE_STN"));
        // CALCULA_APAGAR is evaluated at 31 December of the year and restricted to that year's
        // basic-education commitments of budget lines funded by the year's own tax money.
        sql += QStringLiteral(" UNION ALL ")
            + CommitmentListing::select(QStringLiteral("FROM CALCULA_APAGAR(%1) A INNER JOIN DESDIS D ON D.FICHA = A.FICHA INNER JOIN DESPES Y "
                                    "ON Y.PKEMP = A.PKEMP")
                         .arg(AnnexSql::date(QDate(year, 12, 31))),
                QStringLiteral("D.FONTE_STN"),
                { QStringLiteral("D.EXTRA = 'N'"), QStringLiteral("EXTRACT(YEAR FROM Y.DATAE) = %1").arg(year), bas(), own });
    }
    return sql;
}

} // namespace vqt
