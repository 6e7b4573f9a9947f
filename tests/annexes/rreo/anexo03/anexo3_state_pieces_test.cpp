// The state courts' pieces of RREO annex 3 as data: which year uses which piece, the RCL
// rows, and that every piece is whole (each value row has a query on both databases, each
// formula names rows of its catalogue).
#include "annexes/engine/annex_work_table.h"
#include "annexes/rreo/anexo03/anexo3_catalogue.h"
#include "annexes/rreo/anexo03/anexo3_context.h"
#include "annexes/rreo/anexo03/anexo3_rcl_rows.h"
#include "annexes/rreo/anexo03/anexo3_table.h"
#include "annexes/rreo/anexo03/tdm_monta_anexo3.h"
#include "support/qt_printers.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// Builds a state-layout context for the fourth period, with the IRRF and PACS deductions on and
// one binding filter reused for the current, previous and PACS cases. Tests change fields after
// the call, so these defaults apply to every piece check unless overridden.
Anexo3Context statePiecesContext(int year, const QString &state, const QString &layout = QStringLiteral("N"))
{
    Anexo3Context c;
    c.year = year;
    c.state = state;
    c.layout = layout;
    c.period = QStringLiteral("04");
    c.filtroContr = QStringLiteral(" AND (Y.CODRE NOT LIKE '1218.03%') ");
    c.irrf = c.pacs = QStringLiteral("S");
    c.filtroPI = QStringLiteral(" AND ( ((Y.VINGRUPO||Y.VINCODIGO)  like '001%')) ");
    c.filtroPIAnterior = c.filtroPI;
    c.filtroPacs = c.filtroPI;
    return c;
}

TEST(Anexo3StatePieces, SelectionByStateAndYear)
{
    // Each case gives the expected years of the three pieces (row catalogue, sums and queries),
    // compared field by field below; an empty optional means the state and year have no piece.
    struct Case
    {
        const char *state;
        int year;
        std::optional<TDmMontaAnexo3::Variante> expected;
    };
    using V = TDmMontaAnexo3::Variante;
    // One year can mix pieces of different years: RO in 2021 and in 2022 both take rows 2020, sums
    // 2020 and queries 2021. MG has no piece at all, and SP has none for 2018 or 2023.
    const Case cases[] = {
        { "SP", 2019, V { 2019, 2019, 2019 } },
        { "SP", 2021, V { 2020, 2020, 2020 } },
        { "SP", 2022, V { 2022, 2022, 2022 } },
        { "RO", 2021, V { 2020, 2020, 2021 } },
        { "RO", 2022, V { 2020, 2020, 2021 } },
        { "GO", 2020, V { 2020, 2019, 2020 } },
        { "GO", 2022, V { 2022, 2022, 2022 } },
        { "PI", 2022, V { 2020, 2020, 2020 } },
        { "RS", 2019, V { 2019, 2019, 2019 } },
        { "RS", 2022, V { 2020, 2020, 2021 } },
        { "MG", 2021, std::nullopt },
        { "SP", 2018, std::nullopt },
        { "SP", 2023, std::nullopt },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(c.state)).arg(c.year).toStdString());
        const auto v = TDmMontaAnexo3::variante(statePiecesContext(c.year, QString::fromLatin1(c.state)));
        // ASSERT ends the whole test on a presence mismatch, so the dereferences below only run
        // when both sides have a value.
        ASSERT_EQ(v.has_value(), c.expected.has_value());
        if (v) {
            EXPECT_EQ(v->rows, c.expected->rows);
            EXPECT_EQ(v->sums, c.expected->sums);
            EXPECT_EQ(v->queries, c.expected->queries);
        }
    }
    // temVariante agrees with variante having a value: RO has pieces in 2021 and 2022, MA has
    // none.
    EXPECT_TRUE(TDmMontaAnexo3::temVariante(statePiecesContext(2022, "RO")));
    EXPECT_FALSE(TDmMontaAnexo3::temVariante(statePiecesContext(2022, "MA")));
    EXPECT_TRUE(TDmMontaAnexo3::temVariante(statePiecesContext(2021, "RO")));
    // A national layout of any state is the national one.
    EXPECT_EQ(TDmMontaAnexo3::variante(statePiecesContext(2021, "RO", "S"))->queries, 2021);
}

TEST(Anexo3StatePieces, RclRowsByLayoutStateAndYear)
{
    // rcl, debt and personnel are row codes; 0 stands for an absent optional row, because the
    // checks compare with value_or(0).
    struct Case
    {
        int year;
        const char *layout;
        const char *state;
        int rcl;
        int debt;
        int personnel;
    };
    // With the national layout "S", RS 2019 has only RCL row 29, while SP 2020 adds limit rows 31
    // and 33. With the state layout, RS has debt row 54 but no personnel row in both years.
    const Case cases[] = {
        { 2019, "S", "RS", 29, 0, 0 },
        { 2020, "S", "SP", 29, 31, 33 },
        { 2019, "N", "SP", 15, 0, 0 },
        { 2022, "N", "SP", 15, 17, 19 },
        { 2019, "N", "RO", 31, 0, 0 },
        { 2021, "N", "RO", 31, 33, 35 },
        { 2021, "N", "GO", 27, 0, 0 },
        { 2022, "N", "GO", 27, 29, 31 },
        { 2020, "N", "PI", 30, 32, 34 },
        { 2019, "N", "RS", 52, 54, 0 },
        { 2022, "N", "RS", 52, 54, 0 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                         .arg(c.year)
                         .arg(QLatin1String(c.layout), QLatin1String(c.state))
                         .toStdString());
        const auto rows
            = Anexo3RclRows::of(c.year, QString::fromLatin1(c.layout), QString::fromLatin1(c.state));
        // Stops the test before the optional rows are dereferenced if a combination has no RCL
        // rows.
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->rcl, c.rcl);
        EXPECT_EQ(rows->debtLimits.value_or(0), c.debt);
        EXPECT_EQ(rows->personnelLimits.value_or(0), c.personnel);
    }
    // MG has no RCL rows, and 2023 is outside the years covered even for the national layout.
    EXPECT_FALSE(Anexo3RclRows::of(2021, "N", "MG"));
    EXPECT_FALSE(Anexo3RclRows::of(2023, "S", "SP"));

    // The table names the RCL rows the catalogues have.
    for (const char *state : { "SP", "RO", "GO", "PI", "RS" }) {
        // Five states times four years gives twenty combinations, all in the default state layout
        // "N". Each must have both a piece and RCL rows.
        for (int year = 2019; year <= 2022; ++year) {
            const Anexo3Context c = statePiecesContext(year, QString::fromLatin1(state));
            const auto v = TDmMontaAnexo3::variante(c);
            const auto rows = Anexo3RclRows::of(year, c.layout, c.state);
            ASSERT_TRUE(v && rows);
            // The catalogue is looked up by the piece's rows year, not the report year, so RS 2022
            // is checked against the 2020 catalogue.
            const QList<AnnexRowEntry> catalogue = Anexo3Catalogue::state(c.state, v->rows);
            const auto has = [&](int code) {
                return std::any_of(catalogue.begin(), catalogue.end(),
                    [&](const AnnexRowEntry &r) { return r.codigo == code; });
            };
            EXPECT_TRUE(has(rows->rcl)) << state << year;
            // The limit rows are optional, so they are checked only where the table names one.
            if (rows->debtLimits) {
                EXPECT_TRUE(has(*rows->debtLimits)) << state << year;
            }
            if (rows->personnelLimits) {
                EXPECT_TRUE(has(*rows->personnelLimits)) << state << year;
            }
        }
    }
}

// Every value row of every state layout has a query on the exercise's database and on the
// previous one, with the IRRF and PACS deductions on or off; no query names a row of the
// national layout the state's does not have; every formula adds rows of its catalogue.
TEST(Anexo3StatePieces, EveryPieceIsWhole)
{
    // Five states, four years and three flag sets give sixty contexts, each laid out and queried
    // afresh.
    for (const char *state : { "SP", "RO", "GO", "PI", "RS" }) {
        for (int year = 2019; year <= 2022; ++year) {
            for (const char *flags : { "S", "N", "D" }) {
                Anexo3Context c = statePiecesContext(year, QString::fromLatin1(state));
                // "N" turns both deductions off. "S" and "D" keep them on, and "D" also sets
                // pacsReDesp to "D", which stays empty otherwise.
                c.irrf = c.pacs = QString::fromLatin1(flags) == QLatin1String("N") ? QStringLiteral("N")
                                                                                   : QStringLiteral("S");
                c.pacsReDesp
                    = QString::fromLatin1(flags) == QLatin1String("D") ? QStringLiteral("D") : QString();
                SCOPED_TRACE(QStringLiteral("%1 %2 %3")
                                 .arg(QLatin1String(state))
                                 .arg(year)
                                 .arg(QLatin1String(flags))
                                 .toStdString());
                const auto v = TDmMontaAnexo3::variante(c);
                ASSERT_TRUE(v);
                // A new work table on each pass keeps rows from an earlier context from mixing
                // with this one.
                AnnexWorkTable table(Anexo3Table::definition());
                TDmMontaAnexo3::SetLinhasRelatorio(c, table);
                ASSERT_GT(table.rowCount(), 0);
                EXPECT_EQ(table.code(table.rowCount() - 1), 0); // the month header last
                // Collects every code laid out in the table, which the formula checks below use as
                // the set of valid targets and terms.
                QList<int> codes;
                for (int row = 0; row < table.rowCount(); ++row)
                    codes << table.code(row);
                // Each SQL row is queried twice: for the current exercise up to period "04" with
                // "<=", and for the previous exercise from month "5" with ">=". The text must be
                // non-empty exactly when the piece has a queries year, that is when queries is not
                // 0.
                for (const int row : table.rowsOfKind(QStringLiteral("SQL"))) {
                    const int code = table.code(row);
                    for (const bool current : { true, false }) {
                        const QString sql = TDmMontaAnexo3::GetFiltro(
                            c, code, current, current ? "<=" : ">=", current ? "04" : "5");
                        EXPECT_EQ(sql.isEmpty(), v->queries == 0)
                            << "row " << code << (current ? " current" : " previous");
                    }
                }
                // Formulas come from the piece's sums year. Each target, and each term of the sum,
                // must be a code present in the laid-out table.
                for (const Anexo3Catalogue::Formula &f : Anexo3Catalogue::stateFormulas(c.state, v->sums)) {
                    EXPECT_TRUE(codes.contains(f.target)) << f.target;
                    // Splitting on plus and minus signs drops empty parts, so a formula "1-25"
                    // yields the terms "1" and "25".
                    for (const QString &term :
                        f.formula.split(QRegularExpression(QStringLiteral("[+-]")), Qt::SkipEmptyParts))
                        EXPECT_TRUE(codes.contains(term.toInt())) << f.formula.toStdString();
                }
            }
        }
    }
}

TEST(Anexo3StatePieces, CataloguesAsTheCourtsPrintThem)
{
    // Maps a catalogue to its codes, keeping print order.
    const auto codesOf = [](const QList<AnnexRowEntry> &rows) {
        QList<int> codes;
        for (const AnnexRowEntry &r : rows)
            codes << r.codigo;
        return codes;
    };
    const QList<AnnexRowEntry> sp2022 = Anexo3Catalogue::state("SP", 2022);
    // Code 20 is printed between 14 and 15, so catalogue order is not code order; code 0 closes
    // the list.
    EXPECT_EQ(codesOf(sp2022),
        QList<int>({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 20, 15, 16, 17, 18, 19, 0 }));
    // Index 14 holds code 20, at levels 15 and 5.
    EXPECT_EQ(sp2022.at(14).nivel1, 15);
    EXPECT_EQ(sp2022.at(14).nivel2, 5);
    // Index 19 holds code 19.
    EXPECT_EQ(sp2022.at(19).nivel1, 20); // code 19 one level lower than in 2020

    const QList<AnnexRowEntry> ro2020 = Anexo3Catalogue::state("RO", 2020);
    // mid(28) starts at index 28, which holds code 29. Index 30 is therefore code 31 and index 31
    // is code 32.
    EXPECT_EQ(codesOf(ro2020).mid(28), QList<int>({ 29, 30, 31, 32, 33, 34, 35, 0 }));
    EXPECT_EQ(ro2020.at(30).tipoImpressao, QStringLiteral("1"));
    EXPECT_EQ(ro2020.at(31).tipoImpressao, QStringLiteral("3"));
    EXPECT_TRUE(ro2020.at(31).descricao.contains(QStringLiteral("emendasindividuais")));

    const QList<AnnexRowEntry> go2022 = Anexo3Catalogue::state("GO", 2022);
    // mid(23) starts at code 24, and code 32 is printed right after 25.
    EXPECT_EQ(codesOf(go2022).mid(23), QList<int>({ 24, 25, 32, 26, 27, 28, 29, 30, 31, 0 }));
    EXPECT_EQ(Anexo3Catalogue::state("GO", 2020).at(26).tipoImpressao, QStringLiteral("2"));

    // RS codes skip numbers (4, 7 to 9 and others) and end with 50 to 54 before the header. The
    // entry at index 20 is a query in 2020 but a sum in 2019.
    const QList<AnnexRowEntry> rs2020 = Anexo3Catalogue::state("RS", 2020);
    EXPECT_EQ(codesOf(rs2020),
        QList<int>({ 1, 2, 3, 5, 6, 10, 15, 20, 21, 25, 26, 30, 31, 35, 36, 37, 50, 51, 52, 53, 54, 0 }));
    EXPECT_EQ(rs2020.at(20).filtro, QStringLiteral("SQL"));
    EXPECT_EQ(Anexo3Catalogue::state("RS", 2019).at(20).filtro, QStringLiteral("SOMA"));
    // Matches the piece selection above, where RS 2022 takes rows from 2020.
    EXPECT_TRUE(Anexo3Catalogue::state("RS", 2022).isEmpty()); // 2022 takes the 2020 piece
}

// The forms the query sets pick.
TEST(Anexo3StatePieces, QueryForms)
{
    const Anexo3Context rs = statePiecesContext(2021, "RS");
    // Row 51 for RS filters on source 0031 and joins its parts with UNION ALL. Plain UNION would
    // drop duplicate rows and with them repeated amounts.
    const QString fundeb = TDmMontaAnexo3::GetFiltro(rs, 51, true, "<=", "04");
    EXPECT_TRUE(fundeb.contains("B.FONCODIGO = '0031'"));
    EXPECT_TRUE(fundeb.contains("UNION ALL"));
    EXPECT_FALSE(fundeb.contains("UNION SELECT"));
    // Row 1 takes the short form, which fixes the deduction at 0 and has no appropriation column.
    const QString shortForm = TDmMontaAnexo3::GetFiltro(rs, 1, true, "<=", "04");
    EXPECT_TRUE(shortForm.contains("0 AS VALOR_DESCONTO"));
    EXPECT_FALSE(shortForm.contains("VALOR_DOTACAO"));

    Anexo3Context ro = statePiecesContext(2019, "RO");
    ro.pacsReDesp = QStringLiteral("D");
    // With pacsReDesp "D", RO 2019's row 30 reads from VIEWLIQ restricted to sources 07, 27 and
    // 28.
    const QString pacs = TDmMontaAnexo3::GetFiltro(ro, 30, true, "<=", "04");
    EXPECT_TRUE(pacs.contains("FROM VIEWLIQ A"));
    EXPECT_TRUE(pacs.contains("(Y.FONCODIGO IN ('07', '27', '28'))"));
    ro.pacs = QStringLiteral("N"); // the PACS expense form never without its condition
    EXPECT_FALSE(TDmMontaAnexo3::GetFiltro(ro, 30, true, "<=", "04").contains("VIEWLIQ"));
    // Without the condition, row 30 falls back to the '-1' revenue code.
    EXPECT_TRUE(TDmMontaAnexo3::GetFiltro(ro, 30, true, "<=", "04").contains("(Y.CODRE = '-1')"));

    // SP's FUNDEB deduction: every 95/97 deduction, whatever it deducts from.
    EXPECT_TRUE(TDmMontaAnexo3::GetFiltro(statePiecesContext(2020, "SP"), 14, true, "<=", "04")
                    .contains("AND ((Y.CODRE LIKE '95%') OR (Y.CODRE LIKE '97%'))"));
    // PI's health programmes take the prepared binding list.
    EXPECT_TRUE(TDmMontaAnexo3::GetFiltro(statePiecesContext(2020, "PI"), 29, false, ">=", "5").contains("like '001%'"));
}

} // namespace
} // namespace vqt
