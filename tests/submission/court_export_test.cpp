/*
 * Tests the export of the exercise's annex tables into the court's SQLite database. The fixture
 * builds that database from the court schema and registers its path in the ini under the
 * exercise's key, then opens a second connection to read back what the run wrote. Each test
 * inserts source rows into ANEXO_RREO_* or ANEXO_RGF_* tables and catalogue rows into the court
 * database. It then runs the submission with one choice flag and a bimester, and compares the rows
 * written, the texts shown and the error log. The CourtFields mapping functions are tested on
 * their own with tables of cases.
 */
#include "annexes/rgf/rgf_rcl.h"
#include "platform/courtdb/court_db.h"
#include "platform/db/db_error.h"
#include "submission/court_export/court_fields.h"
#include "submission_fixture.h"
#include "support/accounting_rows.h"
#include "support/qt_printers.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using namespace vqt;
using vqt::test::AccountingRows;
using vqt::test::SubmissionFixture;

// An exercise of 2019 with the court database made from db/court/ at the path ZOLT.INI
// gives for it, and a second connection to read what the exports wrote.
class CourtExportTest : public ::testing::Test
{
protected:
    // The default year serves most tests; CourtExport2022Test passes 2022. The fixture f is built
    // before the body runs, because it is the first member declared.
    explicit CourtExportTest(int year = 2019)
        : f(year)
    {
        path = f.db.rootDir() + QStringLiteral("Prax.sqlite");
        CourtDb::createSqlite(path, QStringLiteral(VQT_SOURCE_DIR "/db/court/court.sql"));
        // The section name joins the year to a fixed identifier. The export reads the court
        // database's path from its Caminho value.
        f.db.setIniValue(
            QStringLiteral("PRAX%1 12.345.678/0001-95").arg(year), QStringLiteral("Caminho"), path);
        // The file is opened only after createSqlite has made it with the schema, so the selects
        // below see the court's tables.
        court.open(path);
    }

    QStringList rows(const QString &sql) const
    {
        // Each row becomes its cells' toString values joined by a bar. A NULL shows as an empty
        // cell, as in the annex 18 row "201905|1||".
        QStringList result;
        const SqlRows r = court.select(sql);
        for (qsizetype i = 0; i < r.size(); ++i) {
            QStringList cells;
            for (int c = 0; c < r.columns().size(); ++c)
                cells << r.value(i, c).toString();
            result << cells.join(u'|');
        }
        return result;
    }
    int count(const QString &table, const QString &where = {}) const
    {
        // The optional filter is appended as a WHERE clause; an empty filter counts the whole
        // table.
        return court
            .select(QStringLiteral("SELECT COUNT(*) AS N FROM ") + table
                + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
            .first()
            .value(QStringLiteral("N"))
            .toInt();
    }
    QString log(const QString &period) const
    {
        QFile file(f.outDir() + QStringLiteral("log_erro_PRAX_") + period + QStringLiteral(".dat"));
        // The log is read as Latin-1. A missing file gives an empty string, so contains() checks
        // simply fail.
        return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
    }
    // An ANEXO_RREO_03 row of the national layout for month `mes` of 2019.
    void annex3Row(int codigo, const QString &mes, double base)
    {
        // With base 10, TOTAL is 1000, DOT_ATUAL 2000, MES1 11.25 and MES12 22.25; these are the
        // values the annex 03 test expects for TOT01, PA01 and the months.
        QString sql
            = QStringLiteral("INSERT INTO ANEXO_RREO_03 (CODIGO, MES, ANO, LAYOUT_STN, TOTAL, DOT_ATUAL");
        QString values = QStringLiteral(") VALUES (%1, '%2', '2019', 'S', %3, %4")
                             .arg(codigo)
                             .arg(mes)
                             .arg(base * 100)
                             .arg(base * 200);
        for (int i = 1; i <= 12; ++i) {
            sql += QStringLiteral(", MES%1").arg(i);
            values += QStringLiteral(", %1").arg(base + i + 0.25);
        }
        // The closing parenthesis ends the VALUES list that the loop extended with one value per
        // month column.
        f.db.exec(sql + values + u')');
    }

    SubmissionFixture f;
    QString path;
    CourtDb court;
};

TEST(CourtFields, MapsOfTheCourtAnnexes)
{
    // Each row gives a source code and the field it maps to in each court annex; 0 means the code
    // has no field there.
    const struct
    {
        int code;
        int anexo03;
        int anexo06;
        int anexo11;
        int anexo39;
    } cases[] = {
        { 1, 1, 1, 1, 1 },
        { 3, 6, 3, 3, 3 },
        { 4, 8, 4, 4, 4 },
        { 5, 7, 5, 5, 5 },
        { 6, 9, 9, 6, 6 },
        { 9, 12, 12, 9, 9999 },
        { 10, 13, 13, 10, 9 },
        { 11, 14, 14, 11, 18 },
        { 12, 15, 15, 15, 10 },
        { 14, 17, 18, 17, 12 },
        { 16, 20, 20, 19, 14 },
        { 18, 22, 22, 21, 16 },
        { 19, 23, 23, 22, 0 },
        { 26, 31, 30, 29, 0 },
        { 29, 35, 33, 32, 0 },
        { 30, 0, 34, 33, 0 },
        { 43, 0, 47, 46, 0 },
        { 44, 0, 51, 47, 0 },
        { 81, 0, 88, 84, 0 },
        { 82, 0, 0, 85, 0 },
        { 115, 0, 0, 118, 0 },
        { 116, 0, 0, 0, 0 },
        { 0, 0, 0, 0, 0 },
    };
    for (const auto &c : cases) {
        // The trace labels any failing expectation with the code of its row.
        SCOPED_TRACE(c.code);
        EXPECT_EQ(CampoAnexo03(c.code), c.anexo03);
        EXPECT_EQ(CampoAnexo06(c.code), c.anexo06);
        EXPECT_EQ(CampoAnexo11(c.code), c.anexo11);
        EXPECT_EQ(CampoAnexo39(c.code), c.anexo39);
    }

    // Each case maps an annex 4 section, plan and code to its court field. Unlisted sections and
    // gaps give 0, for example RECEITA F 27 and every REC_ADM code.
    const struct
    {
        const char *section;
        const char *plan;
        int code;
        int field;
    } anexo04[] = {
        { "RECEITA", "P", 1, 1 },
        { "RECEITA", "P", 19, 19 },
        { "RECEITA", "P", 20, 21 },
        { "RECEITA", "P", 33, 34 },
        { "RECEITA", "F", 1, 101 },
        { "RECEITA", "F", 26, 127 },
        { "RECEITA", "F", 27, 0 },
        { "RECEITA", "F", 28, 128 },
        { "RECEITA", "F", 33, 133 },
        { "DESPESA", "P", 17, 51 },
        { "DESPESA", "F", 1, 134 },
        { "APORTE", "P", 5, 57 },
        { "APORTE", "F", 2, 152 },
        { "APORTE", "F", 3, 0 },
        { "DIREITO_RPPS", "P", 1, 58 },
        { "DIREITO_RPPS", "P", 3, 60 },
        { "DIREITO_RPPS", "F", 1, 0 },
        { "REC_ADM", "P", 1, 0 },
    };
    for (const auto &c : anexo04) {
        SCOPED_TRACE(std::string(c.section) + c.plan + std::to_string(c.code));
        EXPECT_EQ(CampoAnexo04(QString::fromLatin1(c.section), QString::fromLatin1(c.plan), c.code), c.field);
    }

    // Court annex 12: codes 1-51 themselves, the subfunction rows by their level (52-59).
    EXPECT_EQ(CampoAnexo12(51, QStringLiteral("DESPESA"), 0), 51);
    // Subfunction levels 1 to 8 give fields 52 to 59; level 9 and other sections give 0.
    EXPECT_EQ(CampoAnexo12(60, QStringLiteral("DESPESA_SUBFUNCAO"), 1), 52);
    EXPECT_EQ(CampoAnexo12(67, QStringLiteral("DESPESA_SUBFUNCAO"), 8), 59);
    EXPECT_EQ(CampoAnexo12(68, QStringLiteral("DESPESA_SUBFUNCAO"), 9), 0);
    EXPECT_EQ(CampoAnexo12(60, QStringLiteral("RP_INSCRITOS"), 1), 0);

    // Court annex 15 field -> RGF annex 1 code: field 16 has none, 17-24 are codes 16-23.
    const std::pair<int, int> anexo15[]
        = { { 1, 1 }, { 15, 15 }, { 16, 0 }, { 17, 16 }, { 18, 17 }, { 24, 23 }, { 25, 0 } };
    for (const auto &[campo, codigo] : anexo15)
        EXPECT_EQ(CampoAnexo15(campo), codigo) << campo;

    // Bimesters 1 and 2 fall in quadrimester 1, 3 and 4 in 2, and 5 and 6 in 3, for both annex 16
    // and annex 18.
    const QString quads[] = { QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"),
        QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("3") };
    for (int b = 1; b <= 6; ++b) {
        EXPECT_EQ(QuadrimestreAnexo16(b), quads[b - 1]) << b;
        EXPECT_EQ(QuadrimestreAnexo18(b), quads[b - 1]) << b;
    }
}

// Inserts a row of an exercise table from column = value pairs.
void insertRow(SubmissionFixture &f, const QString &table, const QVariantMap &values)
{
    // QVariantMap keeps its keys sorted, and keys() and values() follow the same order, so the
    // placeholders line up with the column names.
    QStringList marks(values.size(), QStringLiteral("?"));
    f.db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, values.keys().join(u','), marks.join(u',')),
        SqlBinds::fromList(values.values()));
}

TEST_F(CourtExportTest, Annex04PlansSectionsAndTheSecondGuard)
{
    // Each value column is offset from the base, so every number read back names its source
    // column. For example, 102 is ACUMULADA of the row with base 100.
    const auto row = [&](const char *section, const char *plan, int code, double base,
                         const QVariant &ano = {}, const char *layout = "S") {
        insertRow(f, QStringLiteral("ANEXO_RREO_04"),
            { { "BIMESTRE", "3" }, { "TIPO_RELATORIO", section }, { "TIPO_PLANO", plan }, { "CODIGO", code },
                { "DOT_INICIAL", base }, { "DOT_ATUAL", base + 1 }, { "ACUMULADA", base + 2 },
                { "ACUMULADA_ANT", base + 3 }, { "DEMP_ACUMULADA", base + 4 },
                { "RP_NAO_PROCESSADO_ANT", base + 5 }, { "ANO", ano }, { "LAYOUT_STN", layout } });
    };
    row("RECEITA", "P", 20, 100);
    row("RECEITA", "F", 27, 200); // no field
    row("RECEITA", "F", 28, 300);
    row("DIREITO_RPPS", "P", 2, 400);
    row("DESPESA", "P", 1, 500);
    row("REC_ADM", "P", 1, 600); // a section without fields
    // This row and the next one map to catalogue fields 1 and 2. Neither is written, so rows of
    // another exercise and rows of the state layout are both left out.
    row("RECEITA", "P", 1, 700, QStringLiteral("2018")); // typed for the previous exercise
    row("RECEITA", "P", 2, 800, QVariant(), "N"); // a state court's layout
    // The catalogue holds 1, 2, 21, 35, 59 and 128. Code 20 of plan P maps to 21 and code 28 of
    // plan F to 128, and the catalogue fields the filters exclude stay empty.
    court.exec(
        QStringLiteral("INSERT INTO TabAnexo04Campos (CAMPO) VALUES (1), (2), (21), (35), (59), (128)"));

    SubmissionChoices c = f.choices();
    c.CkAnexo04 = true;
    f.run(c, 3);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    // PlanoMovimento is 1 for plan P rows and 2 for plan F rows, and each movement row takes
    // DOT_INICIAL to ACUMULADA_ANT in order.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT bimreferencia, Campo, PlanoMovimento, Inicial, Atualizada, ateoBimestre, "
                            "ateoBimestreAnterior FROM TABANEXO04MOVIMENTO ORDER BY Campo")),
        QStringList({ QStringLiteral("201903|21|1|100|101|102|103"),
            QStringLiteral("201903|35|1|500|501|502|503"), QStringLiteral("201903|59|1|400|401|402|403"),
            QStringLiteral("201903|128|2|300|301|302|303") }));
    // Revenue and expense rows carry base+4 and base+5 here. The DIREITO_RPPS row of field 59
    // carries its base+2 and base+3 with two zeros.
    EXPECT_EQ(rows(QStringLiteral("SELECT idCampo, DotacaoInicial, DotacaoAtualizada, "
                                  "DespesasEmpenhadasAteoBimestredoExercicio, "
                                  "InscritasEmRestosAPagarNaoProcessadosEmExercicioAnterior "
                                  "FROM TABANEXO04DESPESAMOVIMENTO ORDER BY idCampo")),
        QStringList({ QStringLiteral("21|100|101|104|105"), QStringLiteral("35|500|501|504|505"),
            QStringLiteral("59|402|403|0|0"), QStringLiteral("128|300|301|304|305") }));

    // Declining the expense table's guard keeps the revenue rows just written.
    f.prompter.clear();
    // The first guard is accepted and the second, the expense table's, is declined. Both tables
    // keep the four rows of the first run, and three texts are shown.
    f.prompter.answer(DialogButton::Yes);
    f.prompter.answer(DialogButton::No);
    f.run(c, 3);
    EXPECT_EQ(count(QStringLiteral("TABANEXO04MOVIMENTO")), 4);
    EXPECT_EQ(count(QStringLiteral("TABANEXO04DESPESAMOVIMENTO")), 4);
    EXPECT_EQ(f.shown().size(), 3);
}

TEST_F(CourtExportTest, Annex06RevenueExpenseAndTheFixedRows)
{
    // Rows of bimester 2 of the national layout. PERIODO feeds ReceitasRealizadas, and a NULL
    // period leaves both revenue values at zero.
    const auto row = [&](int code, const QVariant &periodo, double base) {
        insertRow(f, QStringLiteral("ANEXO_RREO_06"),
            { { "BIMESTRE", "2" }, { "LAYOUT_STN", "S" }, { "CODIGO", code }, { "PERIODO", periodo },
                { "DOT_ATUAL", base }, { "DEMP_ACUMULADA", base + 1 },
                { "RP_NAO_PROCESSADO_PAGOS", base + 2 }, { "VALOR", base + 3 }, { "SALDO_ANT", base + 4 },
                { "SALDO_BIM", base + 5 } });
    };
    row(1, 10, 100);
    row(6, QVariant(), 600); // no period value: no forecast either
    row(39, 5, 3900); // field 43, not in the catalogue: written with zeros
    row(40, QVariant(), 4000);
    row(56, QVariant(), 5600);
    row(62, QVariant(), 6200);
    row(65, QVariant(), 6500);
    // Field 9 is in the catalogue and field 43 is not, yet both appear in the revenue table, 43
    // with zeros.
    court.exec(
        QStringLiteral("INSERT INTO tabanexo06campos (idAnexo06Campos) VALUES (1), (9), (44), (63), (69)"));
    // A row already stored for this period in the fiscal goal table; the run replaces it.
    court.exec(QStringLiteral("INSERT INTO TABANEXO06METAFISCAL VALUES ('201902', 63, 1)"));

    SubmissionChoices c = f.choices();
    c.CkAnexo06 = true;
    f.run(c, 2);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    // Row 1 gives DOT_ATUAL 100 and period 10. Code 6 becomes field 9, with zeros because it has
    // no period.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT tabAnexo06Campos_idAnexo06Campos, PrevisaoAtualizada, ReceitasRealizadas "
                            "FROM TABANEXO06RECEITASPRIMARIAS ORDER BY rowid")),
        QStringList({ QStringLiteral("1|100|10"), QStringLiteral("9|0|0"), QStringLiteral("43|0|0") }));
    // Code 40 becomes field 44 with DOT_ATUAL 4000 and DEMP_ACUMULADA 4001.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT tabAnexo06Campos_idAnexo06Campos, DotacaoAtualizada, DespesasEmpenhadas, "
                            "ResultadoPrimario FROM TABANEXO06DESPESASPRIMARIAS")),
        QStringList { QStringLiteral("44|4000|4001|0") });
    // Field 63 lands in both tables from row 56; the period's earlier row was replaced.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT tabAnexo06Campos_idAnexo06Campos, ValorCorrente FROM TABANEXO06METAFISCAL")),
        QStringList { QStringLiteral("63|5602") });
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT tabAnexo06Campos_idAnexo06Campos, ValorInCorrido FROM TABANEXO06JUROSNOMINAIS")),
        QStringList { QStringLiteral("63|5602") });
    // The nominal result's eight rows are always written; only listed fields read a saldo.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT tabAnexo06Campos_idAnexo06Campos, SaldoExercicioAnterior, SaldoAteoBimestre "
                  "FROM TABANEXO06CALCULORESULTADONOMINAL ORDER BY rowid")),
        QStringList({ QStringLiteral("69|6204|6205"), QStringLiteral("70|0|0"), QStringLiteral("71|0|0"),
            QStringLiteral("72|0|0"), QStringLiteral("73|0|0"), QStringLiteral("74|0|0"),
            QStringLiteral("75|0|0"), QStringLiteral("76|0|0") }));
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT tabAnexo06Campos_idAnexo06Campos, AteoBimestre FROM TABANEXO06AJUSTEMETODOLOGICO")),
        QStringList { QStringLiteral("77|0") });
    EXPECT_EQ(
        rows(QStringLiteral("SELECT tabAnexo06Campos_idAnexo06Campos FROM TABANEXO06INFORMACOESADICIONAIS")),
        QStringList { QStringLiteral("83") });
}

TEST_F(CourtExportTest, Annex07NumbersTheBodiesOfEachBranch)
{
    // Rows of bimester 1. Each row's total is twice its prior-years balance, so the two written
    // columns can be told apart.
    const auto row = [&](const QVariant &tipo, const QString &descricao, double saldo) {
        insertRow(f, QStringLiteral("ANEXO_RREO_07"),
            { { "BIMESTRE", "1" }, { "TIPO_ENTIDADE", tipo }, { "DESCRICAO", descricao },
                { "RESTOS_PROC_ANOS_ANTERIORES", saldo }, { "RESTOS_SALDO_TOTAL", saldo * 2 } });
    };
    // A row without an entity kind; it does not appear among the written rows.
    row(QVariant(), QStringLiteral("RESTOS A PAGAR (EXCETO INTRA)"), 1);
    row(QStringLiteral("E"),
        QStringLiteral("SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO E PLANEJAMENTO URBANO DE TESTE"), 10);
    row(QStringLiteral("L"), QStringLiteral("CÂMARA MUNICIPAL"), 20);
    row(QStringLiteral("X"), QStringLiteral("OUTRO"), 30);
    row(QStringLiteral("I"), QStringLiteral("INSTITUTO"), 40);

    SubmissionChoices c = f.choices();
    c.CkAnexo07 = true;
    f.run(c, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT bimreferencia, Seq, codigo_poder, orgao, RPPInscritosExercAnt, "
                                  "SaldoTotalRestosPagar FROM TABANEXO07MOVIMENTO ORDER BY Seq")),
        QStringList({ QStringLiteral("201901|1|1|SECRETARIA MUNICIPAL DE ADMINISTRAÇÃO E PLANEJAMEN|10|20"),
            QStringLiteral("201901|2|2|CÂMARA MUNICIPAL|20|40"), QStringLiteral("201901|3||OUTRO|30|60"),
            QStringLiteral("201901|4|5|INSTITUTO|40|80") }));
}

TEST_F(CourtExportTest, Annex11TakesTheFieldOfTheMatchingCatalogueRow)
{
    // Rows of bimester 4. Each row carries the same two percentages, so a 0 in the output comes
    // from the export, not the source.
    const auto row = [&](int code, double base, const char *layout = "S") {
        insertRow(f, QStringLiteral("ANEXO_RREO_08"),
            { { "BIMESTRE", "4" }, { "LAYOUT_STN", layout }, { "CODIGO", code }, { "DOT_INICIAL", base },
                { "ACUMULADA", base + 1 }, { "DEMP_ACUMULADA", base + 2 }, { "VALOR", base + 3 },
                { "SALDO_BIMESTRE", base + 4 }, { "PERC1", 12.5 }, { "PERC2", 7.25 },
                { "FUNDEB", base + 5 } });
    };
    row(1, 100);
    row(11, 1100);
    row(12, 1200); // order 15: the field after the gap of orders 12 to 14
    row(13, 1300); // order 16, not in the catalogue: not exported
    row(2, 9999, "N"); // a state court's layout
    // Field numbers differ from the orders, as the court's catalogue has them.
    court.exec(QStringLiteral("INSERT INTO TABANEXO11MUNCAMPOS (CAMPO, ORDEM) VALUES "
                              "(1, 1), (2, 2), (55, 11), (58, 12), (60, 15), (101, 20)"));

    SubmissionChoices c = f.choices();
    c.CkAnexo11 = true;
    f.run(c, 4);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    // Code 1 reads ACUMULADA (101), code 11 DEMP_ACUMULADA (1102) and code 12 VALOR (1203) as
    // ateoBimestre, and code 12's percentage is written as 0.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT BimReferencia, Campo, Inicial, ateoBimestre, Percentual, "
                            "DespesasLiquidadasPercentual, Fundeb FROM TABANEXO11MOVIMENTO ORDER BY rowid")),
        QStringList({ QStringLiteral("201904|1|100|101|12.5|7.25|105"),
            QStringLiteral("201904|55|1100|1102|12.5|7.25|1105"),
            QStringLiteral("201904|60|1200|1203|0|7.25|1205") }));
}

// An exercise of 2022, whose annex 8 is computed from its rows when none is stored.
class CourtExport2022Test : public CourtExportTest
{
protected:
    // Reuses the base fixture with the 2022 exercise, so the court database is registered under
    // that year's key.
    CourtExport2022Test()
        : CourtExportTest(2022)
    { }
};

// Row 106's education salary adds its retention and its bank credit not yet in the books even
// when the two amounts are equal; the court's rows carry the annex's sums (row 106, order
// 109; row 108, the balance, order 111).
TEST_F(CourtExport2022Test, Annex11CarriesBothEqualRecordsOfTheEducationSalary)
{
    // An account of type QE receives 1234.56 as revenue on day 2. The bank credits the same
    // 1234.56, reconciled on day 3, and the court rows must count both.
    AccountingRows r(f.db.connection(), 2022);
    r.insert(QStringLiteral("DESCON"), { { "CONTA", "200" }, { "TIPO", "QE" } });
    r.insert(
        QStringLiteral("DESCON_DETALHE"), { { "CONTAD", 2 }, { "CONTA", "200" }, { "FONTE_STN", "1.550" } });
    r.insert(QStringLiteral("EXTRA"), { { "EXTRA", 1 }, { "EMPRESA", 1 }, { "BALCO_VQT", "218810101" } });
    const int item = r.revenueLine({ .codre = QStringLiteral("9999.00.0.1.01"),
        .extra = QStringLiteral("S"),
        .columns = { { "FICHA_EXTRA", 1 } } });
    r.receipt(item, r.day(2), 1234.56);
    // The revenue row is tied to account 200 and its detail 2, the account whose rows annex 11
    // reads.
    f.db.exec(QStringLiteral("UPDATE RECEIT SET CONTA = '200', CONTAD = 2 WHERE FICHA = %1").arg(item));
    r.insert(QStringLiteral("ORDCAIBANCO"),
        { { "CONTA", "200" }, { "CREDI", 1234.56 }, { "DTCONCILIA", r.day(3) } });
    court.exec(
        QStringLiteral("INSERT INTO TABANEXO11MUNCAMPOS (CAMPO, ORDEM) VALUES (109, 109), (111, 111)"));

    SubmissionChoices c = f.choices();
    c.CkAnexo11 = true;
    f.run(c, 2);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"))
        << log(QStringLiteral("202202")).toStdString();
    // 2469.12 is 1234.56 + 1234.56, written in both catalogued fields 109 and 111.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT BimReferencia, Campo, Fundeb, SalarioEducacao FROM TABANEXO11MOVIMENTO "
                            "ORDER BY Campo")),
        QStringList({ QStringLiteral("202202|109|0|2469.12"), QStringLiteral("202202|111|0|2469.12") }));
}

TEST_F(CourtExportTest, Annex15RoundsAndTakesTheTwelveMonthTotal)
{
    const auto row = [&](int code, double base) {
        // Each month column is base plus its month number. The odd decimals test rounding:
        // 1500.004 gives 1500, 3.005 gives 3.01 and 48.126 gives 48.13.
        QVariantMap v { { "TIPO_ENTIDADE", "E" }, { "ANO", "2019" }, { "MES", "08" }, { "LAYOUT_STN", "S" },
            { "CODIGO", code }, { "TOTAL", base + 0.004 }, { "VALOR", base + 0.5 }, { "RNPROC", 3.005 },
            { "PERC1", 48.126 } };
        for (int m = 1; m <= 12; ++m)
            v.insert(QStringLiteral("MES%1").arg(m), base + m);
        insertRow(f, QStringLiteral("ANEXO_RGF_01"), v);
    };
    row(15, 1500);
    row(16, 1600); // field 17
    row(17, 1700); // field 18: the twelve-month total is VALOR
    // Catalogue field 16 has no source code, so no row is written for it, even though it is
    // listed.
    court.exec(
        QStringLiteral("INSERT INTO tabanexo15campos (idAnexo15_Campos) VALUES (15), (16), (17), (18)"));

    SubmissionChoices c = f.choices();
    c.CkAnexo15 = true;
    // With entity kind 1, the E rows are read.
    c.vCodTipoEntidade = QStringLiteral("1");
    f.prompter.answer(DialogButton::No); // the month is stored: not computed again
    f.run(c, 4);
    EXPECT_EQ(f.shown().first(), QStringLiteral("O Mês já foi calculado, deseja calcular novamente ??"));
    // MES1, MES11 and MES12 become the months minus 11, minus 1 and the reference month. Field 18
    // takes VALOR 1700.5 as its twelve-month total, and the other fields take TOTAL.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT Anexo15_Campos_idAnexo15_campos, MesReferenciaMenos11, MesReferenciaMenos01, "
                  "MesReferencia, TotalUltimos12Meses, inscritasRestosaPagarNP, "
                  "valoresTransferidoContratoRateio, PercentualRCLAjustada "
                  "FROM TABANEXO15MOVIMENTO ORDER BY 1")),
        QStringList({ QStringLiteral("15|1501|1511|1512|1500|3.01|0|48.13"),
            QStringLiteral("17|1601|1611|1612|1600|3.01|0|48.13"),
            QStringLiteral("18|1701|1711|1712|1700.5|3.01|0|48.13") }));
}

TEST_F(CourtExportTest, Annex16WritesEveryCatalogueFieldOfTheQuadrimester)
{
    // Quadrimester 3 rows carry a balance for each quadrimester; the quadrimester 2 row for code 2
    // is not read.
    insertRow(f, QStringLiteral("ANEXO_RGF_02"),
        { { "QUADRIMESTRE", "3" }, { "LAYOUT_STN", "S" }, { "SEMESTRAL", "N" }, { "CODIGO", 1 },
            { "SALDO_ANTERIOR", 10 }, { "QUAD_1", 11 }, { "QUAD_2", 12 }, { "QUAD_3", 13 } });
    insertRow(f, QStringLiteral("ANEXO_RGF_02"),
        { { "QUADRIMESTRE", "2" }, { "LAYOUT_STN", "S" }, { "SEMESTRAL", "N" }, { "CODIGO", 2 },
            { "SALDO_ANTERIOR", 99 } });
    court.exec(QStringLiteral("INSERT INTO tabanexo16campos (CAMPO) VALUES (1), (2)"));

    SubmissionChoices c = f.choices();
    c.CkAnexo16 = true;
    f.run(c, 3); // not exported in bimester 3
    EXPECT_EQ(count(QStringLiteral("TABANEXO16MOVIMENTO")), 0);
    f.run(c, 5); // quadrimester 3
    // Code 1 gives 10, 11, 12 and 13. Field 2 is in the catalogue but has no row of quadrimester
    // 3, so it is written with zeros.
    EXPECT_EQ(rows(QStringLiteral("SELECT bimreferencia, campo, SaldoExercAnt, SaldoAte1Quad, SaldoAte2Quad, "
                                  "SaldoAte3Quad FROM TABANEXO16MOVIMENTO ORDER BY campo")),
        QStringList({ QStringLiteral("201905|1|10|11|12|13"), QStringLiteral("201905|2|0|0|0|0") }));
}

TEST_F(CourtExportTest, Annex12MainTableAndTheListsOfUnprocessedCommitments)
{
    // Rows of bimester 6. INSCRITOS, PAGOS and APAGAR are offset from the base, so the list tables
    // show which column they took.
    const auto row = [&](const char *section, int code, int nivel, double base) {
        insertRow(f, QStringLiteral("ANEXO_RREO_12"),
            { { "BIMESTRE", "6" }, { "LAYOUT_STN", "S" }, { "TIPO_RELATORIO", section }, { "CODIGO", code },
                { "NIVEL_1", nivel }, { "DESCRICAO", QStringLiteral("LINHA %1").arg(code) },
                { "DOT_INICIAL", base }, { "DOT_ATUAL", base + 1 }, { "ACUMULADA", base + 2 },
                { "DEMP_ACUMULADA", base + 3 }, { "PERC1", 15.5 }, { "PERC2", 0 }, { "INSCRITOS", base + 4 },
                { "PAGOS", base + 5 }, { "APAGAR", base + 6 }, { "PARCELA", base + 7 } });
    };
    row("RECEITA_IMPOSTOS", 1, 1, 100); // revenue: ACUMULADA and PERC1
    row("DESPESAS_ACOES", 51, 1, 5100); // expense: DEMP_ACUMULADA
    row("DESPESA_SUBFUNCAO", 60, 1, 6000); // field 52
    row("DESPESA_SUBFUNCAO", 67, 8, 6700); // field 59
    row("DESPESA_SUBFUNCAO", 68, 9, 6800); // no field
    row("RP_INSCRITOS", 52, 3, 5200); // the first list takes its level as its field
    row("RP_INSCRITOS", 5, 1, 500); // code 5: in every list
    // Codes 60 and 67 reach fields 52 and 59 by level. Code 68 and the listed field 3 of the main
    // table have no row there.
    court.exec(QStringLiteral("INSERT INTO tabanexo12campos (CAMPO) VALUES (1), (3), (5), (51), (52), (59)"));

    SubmissionChoices c = f.choices();
    c.CkAnexo12 = true;
    f.run(c, 6);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    // Revenue row 1 reads ACUMULADA (102), and the other rows read DEMP_ACUMULADA (base + 3).
    EXPECT_EQ(rows(QStringLiteral("SELECT CAMPO, inicial, ateobimestre, porcentagem FROM TABANEXO12MOVIMENTO "
                                  "ORDER BY CAMPO")),
        QStringList({ QStringLiteral("1|100|102|15.5"), QStringLiteral("5|500|503|15.5"),
            QStringLiteral("51|5100|5103|15.5"), QStringLiteral("52|6000|6003|15.5"),
            QStringLiteral("59|6700|6703|15.5") }));
    // The first list's field is the row's level: code 5 at level 1 and code 52 at level 3. Each
    // takes INSCRITOS and APAGAR.
    EXPECT_EQ(rows(QStringLiteral("SELECT CAMPO, DESCRICAO, Inscritos, Apagar FROM "
                                  "tabAnexo12RNPInscritosDisponibilidadeCaixa ORDER BY rowid")),
        QStringList({ QStringLiteral("1|LINHA 5|504|506"), QStringLiteral("3|LINHA 52|5204|5206") }));
    // Only code 5 reaches the two control tables, with INSCRITOS 504 as the opening balance and
    // APAGAR 506 as the closing one.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT campo, SaldoInicial FROM tabAnexo12ControleRPNIDisponibilidadeCaixa")),
        QStringList { QStringLiteral("5|504") });
    EXPECT_EQ(rows(QStringLiteral("SELECT campo, SaldoFinal FROM tabAnexo12ControlePercentualMinimo")),
        QStringList { QStringLiteral("5|506") });
}

TEST_F(CourtExportTest, Annex18And19TheirPeriodKindAndEveryField)
{
    // An annex 18 row of quadrimester 3; 1234.5 is read back as text with a decimal comma.
    insertRow(f, QStringLiteral("ANEXO_RGF_04"),
        { { "QUADRIMESTRE", "3" }, { "LAYOUT_STN", "S" }, { "SEMESTRAL", "N" }, { "CODIGO", 2 },
            { "NO_QUAD", 1234.5 }, { "ATE_QUAD", 10 } });
    court.exec(QStringLiteral("INSERT INTO TABANEXO18CAMPOS (CAMPO) VALUES (1), (2)"));
    const auto rgf5 = [&](const char *kind, const char *layout, int code, double base) {
        insertRow(f, QStringLiteral("ANEXO_RGF_05"),
            { { "TIPO_ENTIDADE", kind }, { "LAYOUT_STN", layout }, { "CODIGO", code },
                { "DISP_CAIXA", base + 0.005 }, { "RESTOS_EMPENHADOS_EXERC", base } });
    };
    rgf5("L", "S", 1, 100);
    rgf5("E", "S", 1, 999); // another kind
    rgf5("L", "N", 2, 999); // a state court's layout
    // Catalogue field 16 has no source row and is not written.
    court.exec(QStringLiteral("INSERT INTO tabanexo19campos (idAnexo19_CAMPOS) VALUES (1), (2), (16)"));

    SubmissionChoices c = f.choices();
    c.CkAnexo18 = c.CkAnexo19 = true;
    // Entity kind 2 selects the L rows, so the E row and the state-layout row stay out.
    c.vCodTipoEntidade = QStringLiteral("2");
    f.run(c, 5);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT bimreferencia, campo, NoQuadrimestre, AteQuadrimestre FROM TABANEXO18MOVIMENTO "
                  "ORDER BY campo")),
        QStringList({ QStringLiteral("201905|1||"), QStringLiteral("201905|2|1234,5|10") }));
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT Anexo19_Campos_idAnexo19_campos, id, ValorDisponibilidade, RPENLdoExercicio "
                  "FROM TABANEXO19MOVIMENTO ORDER BY id")),
        QStringList({ QStringLiteral("1|1|100.01|100"), QStringLiteral("2|2|0|0") }));
}

TEST_F(CourtExportTest, Annex03CopiesTwelveMonthsTotalAndForecastAndGuardsThePeriod)
{
    annex3Row(1, QStringLiteral("02"), 10);
    annex3Row(29, QStringLiteral("02"), 20);
    // Code 30 has no court order and code 2's order is not catalogued, so neither writes a row.
    annex3Row(30, QStringLiteral("02"), 30); // no court order
    annex3Row(2, QStringLiteral("02"), 40); // its order is missing from the catalogue
    court.exec(QStringLiteral("INSERT INTO tabanexo03Campos (CAMPO, ORDEM) VALUES (101, 1), (135, 35)"));
    // A row of another period, which must outlive every replacement below.
    court.exec(QStringLiteral("INSERT INTO tabanexo03Movimento VALUES (101, 'TOT06', 5, '201806')"));

    SubmissionChoices c = f.choices();
    c.CkAnexo03 = true;
    f.run(c, 1);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    const QStringList written = rows(QStringLiteral("SELECT CAMPO, AnoMes, Valor FROM tabanexo03Movimento "
                                                    "WHERE BimReferencia = '201901' ORDER BY rowid"));
    // Two fields of 14 rows each: twelve months, the total and the forecast.
    ASSERT_EQ(written.size(), 28);
    // Bimester 1 of 2019 covers March 2018 to February 2019, so MES1 (11.25) is stored under
    // 032018.
    EXPECT_EQ(written.first(), QStringLiteral("101|032018|11.25"));
    EXPECT_EQ(written.at(9), QStringLiteral("101|122018|20.25"));
    EXPECT_EQ(written.at(10), QStringLiteral("101|012019|21.25"));
    EXPECT_EQ(written.at(11), QStringLiteral("101|022019|22.25"));
    EXPECT_EQ(written.at(12), QStringLiteral("101|TOT01|1000"));
    EXPECT_EQ(written.at(13), QStringLiteral("101|PA01|2000"));
    // Code 29 maps to order 35, which is catalogued as field 135 with base 20.
    EXPECT_EQ(written.at(14), QStringLiteral("135|032018|21.25"));
    EXPECT_EQ(written.at(27), QStringLiteral("135|PA01|4000"));
    EXPECT_FALSE(QFile::exists(f.outDir() + QStringLiteral("log_erro_PRAX_201901.dat")));

    // The period holds rows: No leaves the table as it is and computes nothing.
    f.db.exec(QStringLiteral("DELETE FROM ANEXO_RREO_03"));
    f.prompter.clear();
    f.prompter.answer(DialogButton::No);
    f.run(c, 1);
    EXPECT_EQ(f.shown().first(),
        QStringLiteral(
            "Existem valores informados no Anexo 03 do Prax para o Bimestre 01!!!\rDeseja substituir?"));
    // 29 is the 28 rows of the first run plus the 201806 row.
    EXPECT_EQ(count(QStringLiteral("tabanexo03Movimento")), 29);
    EXPECT_EQ(
        f.db.query(QStringLiteral("SELECT COUNT(*) AS N FROM ANEXO_RREO_03")).first().value("N").toInt(), 0);

    // Yes replaces exactly that period's rows; another period's stay.
    annex3Row(1, QStringLiteral("02"), 50);
    f.prompter.answer(DialogButton::Yes);
    f.run(c, 1);
    EXPECT_EQ(count(QStringLiteral("tabanexo03Movimento"), QStringLiteral("BimReferencia = '201901'")), 14);
    EXPECT_EQ(rows(QStringLiteral("SELECT Valor FROM tabanexo03Movimento WHERE AnoMes = 'TOT01'")),
        QStringList { QStringLiteral("5000") });
    EXPECT_EQ(
        rows(QStringLiteral("SELECT BimReferencia, Valor FROM tabanexo03Movimento WHERE AnoMes = 'TOT06'")),
        QStringList { QStringLiteral("201806|5") });
}

TEST_F(CourtExportTest, RejectedRecordIsLoggedAndTheOthersLand)
{
    annex3Row(1, QStringLiteral("04"), 10);
    court.exec(QStringLiteral("INSERT INTO tabanexo03Campos (CAMPO, ORDEM) VALUES (101, 1)"));
    // The trigger rejects exactly one of the 14 inserts, the total of bimester 2.
    court.exec(QStringLiteral("CREATE TRIGGER recusa BEFORE INSERT ON tabanexo03Movimento "
                              "WHEN NEW.AnoMes = 'TOT02' BEGIN SELECT RAISE(ABORT, 'valor recusado'); END"));
    SubmissionChoices c = f.choices();
    c.CkAnexo03 = true;
    f.run(c, 2);
    // The other 13 rows stay; the rejection is logged instead of ending the run.
    EXPECT_EQ(count(QStringLiteral("tabanexo03Movimento")), 13);
    EXPECT_EQ(count(QStringLiteral("tabanexo03Movimento"), QStringLiteral("AnoMes = 'TOT02'")), 0);
    EXPECT_EQ(f.shown().last(),
        QStringLiteral("Arquivos Gerados com Erro!\rVeja o arquivo log_erro_PRAX_201902.dat"));
    // Each log entry names the table, the field, the AnoMes value and the database's message.
    const QString text = log(QStringLiteral("201902"));
    EXPECT_TRUE(text.contains(QStringLiteral("Tabela:tabanexo03Movimento Campo:101 TOT02")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("valor recusado"))) << text.toStdString();
}

TEST_F(CourtExportTest, MissingColumnChangesNothingAndEndsTheRun)
{
    annex3Row(1, QStringLiteral("02"), 10);
    court.exec(QStringLiteral("INSERT INTO tabanexo03Campos (CAMPO, ORDEM) VALUES (101, 1)"));
    court.exec(QStringLiteral("INSERT INTO tabanexo03Movimento VALUES (101, 'TOT01', 5, '201901')"));
    // Without the Valor column, every insert into the movement table fails.
    court.exec(QStringLiteral("ALTER TABLE tabanexo03Movimento DROP COLUMN Valor"));
    SubmissionChoices c = f.choices();
    c.CkAnexo03 = true;
    c.CkFonteRecurso = true;
    f.prompter.answer(DialogButton::Yes);
    // The failure leaves run() as a DbError, so reaching the next line means the run did not stop.
    try {
        f.run(c, 1);
        ADD_FAILURE() << "the run went on";
    } catch (const DbError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Valor"))) << e.details().toStdString();
    }
    // The guard's deletion was rolled back with the export; the later export did not run.
    EXPECT_EQ(rows(QStringLiteral("SELECT CAMPO, AnoMes FROM tabanexo03Movimento")),
        QStringList { QStringLiteral("101|TOT01") });
    // The funding-source export chosen with annex 03 wrote nothing to FONTES.
    EXPECT_EQ(count(QStringLiteral("FONTES")), 0);
    EXPECT_FALSE(f.shown().contains(QStringLiteral("Arquivos Gerados com Sucesso!")));
}

TEST_F(CourtExportTest, Annex03WithoutStoredRowsComputesAnnex3OrLogsItsFailure)
{
    // The period already holds a row of field 135, the field fed by code 29.
    court.exec(QStringLiteral("INSERT INTO tabanexo03Campos (CAMPO, ORDEM) VALUES (135, 35)"));
    court.exec(QStringLiteral("INSERT INTO tabanexo03Movimento VALUES (135, 'TOT01', 5, '201901')"));
    SubmissionChoices c = f.choices();
    c.CkAnexo03 = true;

    // Neither the previous exercise nor typed rows of 2018: annex 3 refuses; the export
    // writes nothing and keeps the period's earlier rows.
    f.prompter.answer(DialogButton::Yes);
    f.run(c, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT CAMPO, AnoMes, Valor FROM tabanexo03Movimento")),
        QStringList { QStringLiteral("135|TOT01|5") });
    EXPECT_EQ(f.shown().last(),
        QStringLiteral("Arquivos Gerados com Erro!\rVeja o arquivo log_erro_PRAX_201901.dat"));
    EXPECT_TRUE(log(QStringLiteral("201901")).contains(QStringLiteral("Anexo 03 não exportado")));

    // With the previous exercise's database annex 3 is computed, stored and exported.
    f.db.createPreviousExercise();
    // The connection to the previous exercise is opened here by hand, because nothing else opens
    // it in the test.
    f.dm->dm().connectConexaoAnt(); // as the main window's first showing does
    f.prompter.clear();
    f.prompter.answer(DialogButton::Yes);
    f.run(c, 1);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"))
        << f.shown().join(u'\n').toStdString() << log(QStringLiteral("201901")).toStdString();
    // The computed annex 3 rows of month 02 are stored in the exercise database before they are
    // exported.
    EXPECT_GT(f.db.query(QStringLiteral("SELECT COUNT(*) AS N FROM ANEXO_RREO_03 WHERE MES = '02'"))
                  .first()
                  .value("N")
                  .toInt(),
        0);
    EXPECT_EQ(count(QStringLiteral("tabanexo03Movimento"), QStringLiteral("BimReferencia = '201901'")), 14);
    EXPECT_FALSE(QFile::exists(f.outDir() + QStringLiteral("log_erro_PRAX_201901.dat")));
}

// Rows of a month stored without a section (as an older program wrote them) are that month:
// the RGF annexes' RCL look-up finds them and computes nothing beside them, so court annex 03
// writes each field once.
TEST_F(CourtExportTest, Annex03MonthStoredWithoutSectionIsExportedOnce)
{
    annex3Row(1, QStringLiteral("02"), 10);
    annex3Row(29, QStringLiteral("02"), 20);
    // Typed rows of 2018, so that annex 3 could be computed for the month.
    f.db.exec(QStringLiteral("INSERT INTO ANEXO_RREO_03 (CODIGO, MES, ANO, LAYOUT_STN, TIPO_RELATORIO, TOTAL) "
                             "VALUES (29, '12', '2018', 'S', 'RECEITA', 1)"));
    AnnexServices services;
    services.prompter = &f.prompter;
    QStringList errors;
    // Errors are collected so that a failed ensure shows them in the assertion message.
    services.showError = [&errors](const QString &message) { errors << message; };
    RgfRcl rcl(f.db.connection(), f.db.previous(), services);
    ASSERT_TRUE(rcl.ensure(QStringLiteral("02"), QStringLiteral("S"))) << errors.join(u'\n').toStdString();
    // 2000 is the stored TOTAL of code 29 (20 × 100), so the look-up read the rows without a
    // section.
    EXPECT_EQ(rcl.value(29, QStringLiteral("TOTAL"), QStringLiteral("02"), QStringLiteral("2019"),
                  QStringLiteral("S"), 1),
        2000);

    court.exec(QStringLiteral("INSERT INTO tabanexo03Campos (CAMPO, ORDEM) VALUES (101, 1), (135, 35)"));
    SubmissionChoices c = f.choices();
    c.CkAnexo03 = true;
    f.run(c, 1);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    // 28 rows means the two fields once each; a second set of computed rows would double field
    // 135.
    EXPECT_EQ(count(QStringLiteral("tabanexo03Movimento")), 28);
    EXPECT_EQ(count(QStringLiteral("tabanexo03Movimento"), QStringLiteral("CAMPO = 135")), 14);
    EXPECT_EQ(rows(QStringLiteral("SELECT Valor FROM tabanexo03Movimento WHERE CAMPO = 135 AND AnoMes = 'TOT01'")),
        QStringList { QStringLiteral("2000") });
}

TEST_F(CourtExportTest, Annex39ReplacesItsMonthInBothTables)
{
    // Each call stores an ANEXO_RREO_13 row of bimester 5 with VALOR_ANO_1 2 and a NULL
    // VALOR_ANO_9.
    const auto ppp = [&](const char *tipo, int codigo, double valor) {
        f.db.exec(QStringLiteral(
            "INSERT INTO ANEXO_RREO_13 (TIPO_RELATORIO, BIMESTRE, CODIGO, DOT_EXERCICIO_ANT, "
            "DOT_EXERCICIO_CORRENTE, VALOR_ANO_1, VALOR_ANO_9) VALUES ('%1', '5', %2, %3, 0, 2, NULL)")
                      .arg(QString::fromLatin1(tipo))
                      .arg(codigo)
                      .arg(valor));
    };
    ppp("DESPESA_PPP", 1, 1234.5);
    ppp("DESPESA_PPP", 9, 1); // field 9999, not in the catalogue
    ppp("DESPESA_PPP", 10, 7.25); // field 9
    ppp("IMPACTOS_PPP", 2, 3);
    court.exec(QStringLiteral("INSERT INTO TABANEXO39CAMPOS (CAMPO) VALUES (1), (2), (9)"));
    // An impacts row of another reference, which must stay after the month is replaced.
    court.exec(
        QStringLiteral("INSERT INTO TABANEXO39MOVIMENTOIMPACTOS (tipoContratante, bimReferencia, despesa) "
                       "VALUES ('IMPACTOS_PPP', '8', '2')"));

    SubmissionChoices c = f.choices();
    c.CkAnexo39 = true;
    f.run(c, 5);
    // Yes answers the guard of the second run, which replaces what the first run wrote.
    f.prompter.answer(DialogButton::Yes);
    f.run(c, 5);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    // ano0 to ano2 take DOT_EXERCICIO_ANT with a decimal comma, DOT_EXERCICIO_CORRENTE and
    // VALOR_ANO_1. ano10 stays empty from the NULL. Code 9 is left out and code 10 is written as
    // field 9.
    EXPECT_EQ(rows(QStringLiteral(
                  "SELECT tipoContratante, bimReferencia, despesa, IdDespesa, ano0, ano1, ano2, ano10 "
                  "FROM TABANEXO39MOVIMENTODESPESAS ORDER BY rowid")),
        QStringList({ QStringLiteral("DESPESA_PPP|10|1|1|1234,5|0|2|"),
            QStringLiteral("DESPESA_PPP|10|9|9|7,25|0|2|") }));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT bimReferencia, despesa FROM TABANEXO39MOVIMENTOIMPACTOS ORDER BY rowid")),
        QStringList({ QStringLiteral("8|2"), QStringLiteral("10|2") }));

    // Without stored rows: the warning, and the run ends without its summary.
    f.db.exec(QStringLiteral("DELETE FROM ANEXO_RREO_13"));
    f.prompter.clear();
    f.prompter.answer(DialogButton::Yes);
    f.run(c, 5);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Por favor! Gere antes o ANEXO 13 do RREO no módulo RA101!"));
    // The warning ends the run before the guarded deletion, so the two expense rows remain.
    EXPECT_EQ(count(QStringLiteral("TABANEXO39MOVIMENTODESPESAS")), 2);
}

TEST_F(CourtExportTest, FundingSourcesReplaceTheNextBimestersReference)
{
    // Funding groups and codes come from VINGRUPO and VINCODIGO. Sources whose group and code are
    // not there, as 999, write no row.
    AccountingRows acc(f.db.connection(), 2019);
    f.db.exec(QStringLiteral("INSERT INTO VINGRUPO (VINGRUPO, VINGRUPONOME) VALUES ('01', 'LIVRES')"));
    f.db.exec(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES "
                             "('01', '100', 'RECURSOS ORDINARIOS')"));
    f.db.exec(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES "
                             "('01', '200', 'OUTRO FUNDO')"));
    acc.budgetLine({ .columns = { { "FONINDUSO", "1" }, { "VINGRUPO", "01" }, { "VINCODIGO", "100" } } });
    acc.revenueLine({ .codre = "1112.50.0.1",
        .columns = { { "FONINDUSO", "1" }, { "VINGRUPO", "01" }, { "VINCODIGO", "100" } } });
    acc.revenueLine({ .codre = "1112.50.0.2",
        .columns = { { "FONINDUSO", "2" }, { "VINGRUPO", "01" }, { "VINCODIGO", "999" } } });
    // Another fund's line and its commitment.
    const int other = acc.budgetLine({ .columns
        = { { "FUNDO", 7 }, { "FONINDUSO", "1" }, { "VINGRUPO", "01" }, { "VINCODIGO", "200" } } });
    acc.commitment({ .ficha = other,
        .amount = 10,
        .columns = { { "FRI", "1" }, { "VINGRUPO", "01" }, { "VINCODIGO", "200" } } });

    court.exec(
        QStringLiteral("INSERT INTO FontesGovernoMunicipal (idFontesGovernoMunicipal, codigo, descricao) "
                       "VALUES (1, 'VELHO', 'X'), (2, 'OUTRO', 'Y')"));
    // Source 1 holds reference 201903, the one a bimester 2 run writes; source 2 holds another
    // period.
    court.exec(QStringLiteral("INSERT INTO FONTES VALUES (1, '201903'), (2, '201905')"));

    SubmissionChoices c = f.choices();
    c.CkFonteRecurso = true;
    f.prompter.answer(DialogButton::Yes);
    f.run(c, 2);
    // Bimester 2 asks about bimester 03, the reference it writes.
    EXPECT_EQ(f.shown().first(),
        QStringLiteral("Existem valores informados na tabela de Fonte de Recurso do Prax "
                       "para o Bimestre 03!!!\rDeseja substituir?"));
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    EXPECT_EQ(
        rows(QStringLiteral("SELECT A.NumeroDocumentoIdentificacao, "
                            "A.FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos, "
                            "A.FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos, "
                            "A.FontesGovMun_DetalhamentoDestinacoesRecurso, A.codigo, A.descricao "
                            "FROM FontesGovernoMunicipal A INNER JOIN FONTES B ON "
                            "B.FontesGovernoMunicipal_idFontesGovernoMunicipal = A.idFontesGovernoMunicipal "
                            "WHERE B.BimReferencia = '201903' ORDER BY A.codigo")),
        QStringList({ QStringLiteral("1|01|100|00000|101010000000|RECURSOS ORDINARIOS"),
            QStringLiteral("1|01|200|00000|101020000000|OUTRO FUNDO") }));
    // Source 1 was replaced by the new rows, and source 2, of another period, kept its code.
    EXPECT_EQ(
        rows(QStringLiteral("SELECT codigo FROM FontesGovernoMunicipal WHERE idFontesGovernoMunicipal <= 2")),
        QStringList { QStringLiteral("OUTRO") });

    // A fund chosen: another fund's commitments and lines stay out.
    c.vTipoEntidade = false;
    c.vTipoFundo = true;
    c.vFundo = QStringLiteral("5");
    // Lines without a fund join fund 5, and the fund-7 line keeps its fund, so its code 200 drops
    // out.
    f.db.exec(QStringLiteral("UPDATE DESDIS SET FUNDO = 5 WHERE FUNDO IS NULL"));
    f.db.exec(QStringLiteral("UPDATE RECDIS SET FUNDO = 5"));
    f.prompter.clear();
    f.prompter.answer(DialogButton::Yes);
    f.run(c, 2);
    EXPECT_EQ(
        rows(QStringLiteral("SELECT A.codigo FROM FontesGovernoMunicipal A INNER JOIN FONTES B ON "
                            "B.FontesGovernoMunicipal_idFontesGovernoMunicipal = A.idFontesGovernoMunicipal "
                            "WHERE B.BimReferencia = '201903'")),
        QStringList { QStringLiteral("101010000000") });
}

// The commitments of a line of earlier years' unpaid commitments name their source when
// they fall in the bimester's months or in an earlier year; without their own source the
// line's stands for it. A line without its group and code in VINCODIGO writes nothing.
TEST_F(CourtExportTest, FundingSourcesOfCarriedCommitmentsByDate)
{
    AccountingRows acc(f.db.connection(), 2019);
    for (const char *code : { "300", "301", "302", "303" })
        f.db.exec(QStringLiteral("INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO, VINCODIGONOME) VALUES ('01', '%1', 'F%1')")
                      .arg(QLatin1String(code)));
    // The carried line's own source is group 01, code 303, with FONINDUSO 9.
    const int carried = acc.carriedLine(0, false, { { "FONINDUSO", "9" }, { "VINGRUPO", "01" }, { "VINCODIGO", "303" } });
    const auto commitment = [&](const QDate &date, const QVariant &fri, const char *code) {
        acc.commitment({ .ficha = carried,
            .date = date,
            .amount = 10,
            .columns = { { "FRI", fri }, { "VINGRUPO", "01" }, { "VINCODIGO", QString::fromLatin1(code) },
                { "CFPRO_ANT", "04.122.0001.2001" }, { "CATEC_ANT", "33903900" } } });
    };
    commitment(QDate(2019, 3, 5), "3", "300"); // in the bimester
    commitment(QDate(2019, 7, 1), "4", "301"); // later in the year: left out
    commitment(QDate(2018, 6, 1), "5", "302"); // an earlier year
    commitment(QDate(2019, 4, 2), QVariant(), "303"); // the line's source
    commitment(QDate(2019, 7, 2), "6", "303"); // later in the year again
    // Its code 999 has no VINCODIGO row, so this in-bimester commitment writes nothing.
    commitment(QDate(2019, 3, 6), "7", "999"); // no VINCODIGO entry

    SubmissionChoices c = f.choices();
    c.CkFonteRecurso = true;
    f.run(c, 2);
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
    // The three codes come from the March commitment, the 2018 commitment and the April commitment
    // without its own FRI. The July ones are left out, and the undated source takes the line's 9.
    EXPECT_EQ(rows(QStringLiteral("SELECT A.codigo, A.descricao FROM FontesGovernoMunicipal A INNER JOIN FONTES B ON "
                                  "B.FontesGovernoMunicipal_idFontesGovernoMunicipal = A.idFontesGovernoMunicipal "
                                  "WHERE B.BimReferencia = '201903' ORDER BY A.codigo")),
        QStringList({ QStringLiteral("301030000000|F300"), QStringLiteral("501030200000|F302"),
            QStringLiteral("901030300000|F303") }));
}

} // namespace
