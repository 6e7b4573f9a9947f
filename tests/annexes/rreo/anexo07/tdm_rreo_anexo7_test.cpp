// RREO annex 7: unpaid commitments of earlier exercises by branch and body.
#include "annexes/rreo/anexo07/tdm_rreo_anexo7.h"
#include "core/app_error.h"
#include "platform/db/sql_rows.h"
#include "support/accounting_rows.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <gtest/gtest.h>
#include <memory>

namespace vqt {
namespace {

// Exercise 2021 with the executive branch "01" (bodies "01" and "02") and the legislative
// "02" (body "01"), entities 1 (city hall) and 2 (chamber), and earlier years' lines:
// 90 processed, 91 unprocessed of entity 1, 92 unprocessed of entity 2.
class Anexo7Fixture
{
public:
    Anexo7Fixture()
        : db(FixtureDb::Options { 2021, false, false })
        , rows(db.connection(), 2021)
    {
        db.insertClient();
        rows.entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
        rows.entity({ .empresa = 2, .nome = QStringLiteral("CAMARA MUNICIPAL"), .tipo = 2 });
        for (const auto &[code, name] :
            { std::pair { "01", "PODER EXECUTIVO" }, std::pair { "02", "PODER LEGISLATIVO" } })
            rows.insert(QStringLiteral("TABPODER"),
                { { QStringLiteral("PODER"), QString::fromLatin1(code) },
                    { QStringLiteral("NOME"), QString::fromLatin1(name) } });
        for (const auto &[branch, body, name] : { std::tuple { "01", "01", "GABINETE DO PREFEITO" },
                 std::tuple { "01", "02", "SECRETARIA DE OBRAS" },
                 std::tuple { "02", "01", "CAMARA MUNICIPAL" } })
            rows.insert(QStringLiteral("TABORGAO"),
                { { QStringLiteral("PODER"), QString::fromLatin1(branch) },
                    { QStringLiteral("ORGAO"), QString::fromLatin1(body) },
                    { QStringLiteral("NOME"), QString::fromLatin1(name) } });
        rows.carriedLine(90, true);
        rows.carriedLine(91, false);
        rows.carriedLine(92, false, { { QStringLiteral("EMPRESA"), 2 } });
    }

    // A carried commitment of unit `unit`, nature `nature` (empty: null), dated `date`.
    int commitment(int line, const char *unit, const char *nature, const QDate &date, double value)
    {
        QVariantMap more { { QStringLiteral("CODLO_ANT"), QString::fromLatin1(unit) } };
        more.insert(QStringLiteral("CATEC_ANT"),
            *nature ? QVariant(QString::fromLatin1(nature)) : QVariant(QMetaType::fromType<QString>()));
        return rows.commitment({ .ficha = line, .date = date, .amount = value, .columns = more });
    }

    std::unique_ptr<TDM_RREO_ANEXO7> annex(int divisor = 1)
    {
        AnnexServices services;
        services.prompter = &prompter;
        services.showError = [this](const QString &message) { errors << message; };
        return std::make_unique<TDM_RREO_ANEXO7>(db.connection(), QStringLiteral("01.05.2021"),
            QStringLiteral("30.06.2021"), QStringLiteral("3"), true, QStringLiteral("3"), divisor, false,
            false, services);
    }

    // The stored rows in level order: levels, ORGAO, modality, kind and the values.
    SqlRows stored() const
    {
        return db.query(QStringLiteral(
            "SELECT * FROM ANEXO_RREO_07 WHERE BIMESTRE = '3' ORDER BY NIVEL_1, NIVEL_2, NIVEL_3"));
    }

    FixtureDb db;
    test::AccountingRows rows;
    test::ScriptedPrompter prompter;
    QStringList errors;
};

QString levels(const SqlRows &rows, int i)
{
    return QStringLiteral("%1,%2,%3 %4 %5 %6")
        .arg(rows.value(i, QStringLiteral("NIVEL_1")).toInt())
        .arg(rows.value(i, QStringLiteral("NIVEL_2")).toInt())
        .arg(rows.value(i, QStringLiteral("NIVEL_3")).toInt())
        .arg(rows.text(i, QStringLiteral("ORGAO")).trimmed(),
            rows.text(i, QStringLiteral("TIPO_MODALIDADE")).trimmed(),
            rows.text(i, QStringLiteral("TIPO_ENTIDADE")).trimmed());
}

double cell(const SqlRows &rows, int i, const char *column)
{
    return rows.value(i, QString::fromLatin1(column)).toDouble();
}

TEST(Anexo7, NumbersBranchesAndBodiesAndSplitsTheYears)
{
    Anexo7Fixture f;
    // Processed: inscribed in 2019 (earlier exercises) and in 2020 (the previous one).
    f.commitment(90, "0101001", "3.3.90.39", QDate(2019, 5, 10), 1000);
    const int p = f.commitment(90, "0102001", "3.3.90.39", QDate(2020, 12, 15), 500);
    f.rows.payment(p, 1, QDate(2021, 3, 1), 200);
    f.rows.payment(p, 1, QDate(2021, 8, 1), 50);
    // Unprocessed with a null nature (section I), lowered in 2020, cancelled in 2021.
    const int n = f.commitment(91, "0101001", "", QDate(2020, 11, 10), 300);
    f.commitment(91, "0101001", "", QDate(2020, 12, 20), -30);
    f.commitment(91, "0101001", "", QDate(2021, 5, 1), -40);
    f.commitment(91, "0101001", "", QDate(2021, 7, 1), -9); // after the end date
    f.rows.liquidation(n, QDate(2021, 2, 1), 100);
    f.rows.payment(n, 1, QDate(2021, 4, 1), 80);
    // Intra-budget: section II only; inscribed in 2021: in neither column.
    f.commitment(91, "0102001", "3.3.91.39", QDate(2020, 10, 10), 600);
    f.commitment(91, "0102001", "3.3.90.39", QDate(2021, 1, 10), 5000);
    // The chamber's.
    f.commitment(92, "0201001", "3.1.90.11", QDate(2018, 6, 10), 250);

    auto annex = f.annex();
    ASSERT_TRUE(annex->CALCULA_ANEXO7(false, false)) << f.errors.join(u'\n').toStdString();
    const SqlRows rows = f.stored();
    QStringList shape;
    for (int i = 0; i < rows.size(); ++i)
        shape << levels(rows, i);
    EXPECT_EQ(shape,
        QStringList({ "1,0,0  SOMA1 L", "1,1,0 01 EXCETO E", "1,1,10 0101 EXCETO E", "1,1,20 0102 EXCETO E",
            "1,2,0 02 EXCETO L", "1,2,10 0201 EXCETO L", "2,0,0  SOMA1 L", "2,1,0 01 INTRA E",
            "2,2,0 02 INTRA L", "3,0,0  SOMA L" }));

    // Body 0101: processed of 2019; unprocessed 300 - 30 of 2020, cancelled 40, paid 80.
    EXPECT_DOUBLE_EQ(cell(rows, 2, "RESTOS_PROC_ANOS_ANTERIORES"), 1000);
    EXPECT_DOUBLE_EQ(cell(rows, 2, "RESTOS_NPROC_ANO_ANTERIOR"), 270);
    EXPECT_DOUBLE_EQ(cell(rows, 2, "RESTOS_NPROC_CANCELADOS"), 40);
    EXPECT_DOUBLE_EQ(cell(rows, 2, "RESTOS_NPROC_LIQUIDADOS"), 100);
    EXPECT_DOUBLE_EQ(cell(rows, 2, "RESTOS_NPROC_PAGOS"), 80);
    EXPECT_DOUBLE_EQ(cell(rows, 2, "RESTOS_NPROC_SALDO"), 150);
    EXPECT_DOUBLE_EQ(cell(rows, 2, "RESTOS_SALDO_TOTAL"), 1150);
    // Body 0102: the 2020 processed one, paid 200 up to June; the intra-budget one is not here.
    EXPECT_DOUBLE_EQ(cell(rows, 3, "RESTOS_PROC_ANO_ANTERIOR"), 500);
    EXPECT_DOUBLE_EQ(cell(rows, 3, "RESTOS_PROC_PAGOS"), 200);
    EXPECT_DOUBLE_EQ(cell(rows, 3, "RESTOS_NPROC_ANO_ANTERIOR"), 0);
    EXPECT_DOUBLE_EQ(cell(rows, 3, "RESTOS_SALDO_TOTAL"), 300);
    // Branch 01 of section I is its bodies' sum; of section II, the intra-budget one.
    EXPECT_DOUBLE_EQ(cell(rows, 1, "RESTOS_SALDO_TOTAL"), 1450);
    EXPECT_DOUBLE_EQ(cell(rows, 7, "RESTOS_NPROC_ANO_ANTERIOR"), 600);
    EXPECT_DOUBLE_EQ(cell(rows, 4, "RESTOS_NPROC_ANOS_ANTERIORES"), 250);
    // The fixed rows: I the section I branches, II the section II ones, III both.
    EXPECT_DOUBLE_EQ(cell(rows, 0, "RESTOS_SALDO_TOTAL"), 1700);
    EXPECT_DOUBLE_EQ(cell(rows, 0, "RESTOS_PROC_SALDO"), 1300);
    EXPECT_DOUBLE_EQ(cell(rows, 6, "RESTOS_SALDO_TOTAL"), 600);
    EXPECT_DOUBLE_EQ(cell(rows, 9, "RESTOS_SALDO_TOTAL"), 2300);
    EXPECT_DOUBLE_EQ(cell(rows, 9, "RESTOS_NPROC_CANCELADOS"), 40);
    EXPECT_EQ(rows.text(0, QStringLiteral("DESCRICAO")),
        QStringLiteral("RESTOS A PAGAR (EXCETO INTRA-ORÇAMENTÁRIOS) (I)"));
    EXPECT_EQ(rows.text(1, QStringLiteral("DESCRICAO")).trimmed(), QStringLiteral("PODER EXECUTIVO"));
    EXPECT_EQ(rows.text(2, QStringLiteral("DESCRICAO")).trimmed(), QStringLiteral("GABINETE DO PREFEITO"));
}

TEST(Anexo7, WithoutCarriedCommitmentsStoresTheThreeFixedRows)
{
    Anexo7Fixture f;
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO7(false, false)) << f.errors.join(u'\n').toStdString();
    const SqlRows rows = f.stored();
    ASSERT_EQ(rows.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(cell(rows, i, "RESTOS_SALDO_TOTAL"), 0);
        EXPECT_TRUE(rows.text(i, QStringLiteral("TIPO_ENTIDADE")).trimmed().isEmpty());
    }
    EXPECT_FALSE(f.annex()->VERIFICA_RESTOS());
    // A carried commitment (with a supplier) without its previous unit is incomplete.
    f.rows.insert(QStringLiteral("DESFOR"),
        { { QStringLiteral("CODIF"), 7 }, { QStringLiteral("NOME"), QStringLiteral("F") } });
    f.rows.commitment({ .ficha = 90,
        .date = QDate(2020, 1, 1),
        .amount = 10,
        .columns
        = { { QStringLiteral("CODIF"), 7 }, { QStringLiteral("CATEC_ANT"), QStringLiteral("3.3.90.39") } } });
    EXPECT_TRUE(f.annex()->VERIFICA_RESTOS());
}

// A branch whose commitments belong to entities of both kinds gets a row of each, each
// with its own commitments only.
TEST(Anexo7, AMixedBranchCountsEachKindOnce)
{
    Anexo7Fixture f;
    f.rows.carriedLine(93, true, { { QStringLiteral("EMPRESA"), 2 } });
    f.commitment(90, "0101001", "3.3.90.39", QDate(2020, 5, 5), 100);
    f.commitment(93, "0101001", "3.3.90.39", QDate(2020, 6, 6), 7);
    ASSERT_TRUE(f.annex()->CALCULA_ANEXO7(false, false)) << f.errors.join(u'\n').toStdString();
    const SqlRows rows = f.stored();
    double executive = 0;
    double legislative = 0;
    int bodyRows = 0;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows.text(i, QStringLiteral("ORGAO")).trimmed() != QLatin1String("0101"))
            continue;
        ++bodyRows;
        (rows.text(i, QStringLiteral("TIPO_ENTIDADE")).trimmed() == QLatin1String("L") ? legislative
                                                                                       : executive)
            += cell(rows, i, "RESTOS_PROC_ANO_ANTERIOR");
    }
    EXPECT_EQ(bodyRows, 2);
    EXPECT_DOUBLE_EQ(executive, 100);
    EXPECT_DOUBLE_EQ(legislative, 7);
    EXPECT_DOUBLE_EQ(cell(rows, 0, "RESTOS_PROC_ANO_ANTERIOR"), 107);
}

TEST(Anexo7, DividesEachValueAndSumsTheScaledBalances)
{
    Anexo7Fixture f;
    f.commitment(90, "0101001", "3.3.90.39", QDate(2020, 5, 5), 1234567.89);
    f.commitment(91, "0101001", "3.3.90.39", QDate(2019, 5, 5), 2004.99);
    ASSERT_TRUE(f.annex(1000)->CALCULA_ANEXO7(false, false)) << f.errors.join(u'\n').toStdString();
    const SqlRows rows = f.stored();
    ASSERT_GE(rows.size(), 3);
    EXPECT_DOUBLE_EQ(cell(rows, 2, "RESTOS_PROC_ANO_ANTERIOR"), 1234.57);
    EXPECT_DOUBLE_EQ(cell(rows, 2, "RESTOS_NPROC_ANOS_ANTERIORES"), 2.00);
    EXPECT_DOUBLE_EQ(cell(rows, 2, "RESTOS_SALDO_TOTAL"), 1236.57);
}

// Each record's row as text: keys trimmed, amounts in cents.
QStringList restosRowTexts(const SqlRows &rows)
{
    QStringList out;
    for (int i = 0; i < rows.size(); ++i) {
        QStringList cells;
        for (const QString &column : rows.columns()) {
            const int scale = rows.columnScale(rows.columnIndex(column));
            cells << (scale > 0 ? QString::number(rows.cents(i, column)) : rows.text(i, column).trimmed());
        }
        out << cells.join(u'|');
    }
    return out;
}

// The records read as grouped passes merged in memory are the rows of the per-record
// statement, cell for cell and in its order: both modalities and kinds, a null nature,
// annulments before and after the end date, liquidations and payments on both sides of it,
// a body without a name (its branch counts it), a legislative branch with an entity of
// another kind, and a commitment without a unit (in no record).
TEST(Anexo7, GroupedPassesGiveTheRowsOfTheStatement)
{
    Anexo7Fixture f;
    f.rows.carriedLine(93, true, { { QStringLiteral("EMPRESA"), 2 } });
    const int a = f.commitment(90, "0101001", "3.3.90.39", QDate(2019, 5, 10), 1000.10);
    const int b = f.commitment(90, "0102001", "3.3.91.39", QDate(2020, 12, 15), 500.05);
    const int c = f.commitment(91, "0101001", "", QDate(2020, 11, 10), 300);
    f.commitment(91, "0101001", "", QDate(2020, 12, 20), -30);
    f.commitment(91, "0101001", "", QDate(2021, 5, 1), -40);
    f.commitment(91, "0101001", "", QDate(2021, 7, 1), -9);
    const int d = f.commitment(91, "0102001", "3.3.91.39", QDate(2018, 10, 10), 600);
    f.commitment(91, "0102001", "3.3.90.39", QDate(2021, 1, 10), 5000);
    f.commitment(91, "0109001", "3.3.90.39", QDate(2020, 1, 10), 77); // body 09 has no name
    const int e = f.commitment(92, "0201001", "3.1.90.11", QDate(2018, 6, 10), 250);
    f.commitment(93, "0101001", "3.3.90.39", QDate(2020, 6, 6), 7);
    f.commitment(91, "0201001", "3.3.90.39", QDate(2020, 6, 6), 11); // entity 1 on the legislative branch
    f.commitment(90, "0101001", "3.3.90.39", QDate(2020, 6, 6), 13);
    f.rows.commitment({ .ficha = 91, .date = QDate(2020, 3, 3), .amount = 999 }); // no unit
    f.rows.payment(a, 1, QDate(2021, 3, 1), 200.01);
    f.rows.payment(a, 1, QDate(2021, 8, 1), 50);
    f.rows.payment(b, 1, QDate(2021, 2, 1), 100);
    f.rows.liquidation(c, QDate(2021, 2, 1), 100);
    f.rows.liquidation(c, QDate(2021, 9, 1), 50);
    f.rows.payment(c, 1, QDate(2021, 4, 1), 80);
    f.rows.liquidation(d, QDate(2021, 3, 1), 60);
    f.rows.payment(d, 1, QDate(2021, 3, 2), 60);
    f.rows.liquidation(e, QDate(2021, 1, 5), 25);

    auto annex = f.annex();
    const QStringList expected = restosRowTexts(f.db.query(annex->SQL_RESTOS()));
    EXPECT_EQ(restosRowTexts(annex->restosRecords()), expected);
    // The fixture reaches every value column with an amount.
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(expected.size(), 10) << expected.join(u'\n').toStdString();

    // The keys as stored, blanks and all (the unions pad the modality).
    const SqlRows own = f.db.query(annex->SQL_RESTOS());
    const SqlRows merged = annex->restosRecords();
    ASSERT_EQ(merged.size(), own.size());
    for (qsizetype r = 0; r < own.size(); ++r)
        for (const char *column : { "MODALIDADE", "PODER", "ORGAO", "NOME", "TIPO" })
            EXPECT_EQ(merged.value(r, QLatin1String(column)).toString(), own.value(r, QLatin1String(column)).toString())
                << column << " of row " << r;
}

TEST(Anexo7, CreationRefusesMalformedParameters)
{
    Anexo7Fixture f;
    EXPECT_THROW(
        TDM_RREO_ANEXO7(f.db.connection(), QStringLiteral("01.05.2021"), QStringLiteral("2021-06-30"),
            QStringLiteral("3"), true, QStringLiteral("3"), 1, false, false),
        AppError);
    EXPECT_THROW(
        TDM_RREO_ANEXO7(f.db.connection(), QStringLiteral("01.05.2021"), QStringLiteral("30.06.2021"),
            QStringLiteral("0"), true, QStringLiteral("3"), 1, false, false),
        AppError);
}

} // namespace
} // namespace vqt
