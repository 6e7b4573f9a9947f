/*
 * Checks five statements of the resolution against small fixed data sets: Quadro 03 for bank
 * balances at year end, Modelo 05 for the account list, Modelo 20 for budget and targets, Modelo
 * 21 for transfers to the chamber and Modelo 22 for additional credits. Each test builds a
 * ResolutionFixture and inserts rows table by table. It then runs the statement's print or open
 * call and walks the result set CdsRel. ReportCapture is asked whether titles and formatted totals
 * were printed. The amount and modelo20Rows helpers turn rows into strings, so a whole result set
 * compares in one expectation.
 */
#include "resolution/tdm_bank_accounts.h"
#include "resolution/tdm_modelos_20_22.h"
#include "resolution_fixture.h"

#include <gtest/gtest.h>
#include <vector>

namespace vqt {
namespace {

using test::ReportCapture;
using test::ResolutionFixture;

// Gives "-" when the field is null, else the value scaled to two decimals, so 749.50 reads "74950"
// and 1,200.00 reads "120000" in the expectations below.
QString amount(QueryTable &t, const char *field)
{
    const FieldRef f = t.fieldByName(field);
    return f.isNull() ? QStringLiteral("-") : QString::number(f.asScaled(2));
}

// Account 100 (bank 001) holds source 1.500.0001 in current account (ledger 3112) and in
// investment (3114); a detail row of 3111 counts in neither; account 200 has no detail row.
struct BankFixture : ResolutionFixture
{
    // The ledger codes here have five digits (31120, 31140, 31110); the groups named above are
    // their first four.
    BankFixture()
    {
        insert("DESCON", { { "CONTA", "100" }, { "BANCO", "001" }, { "AGENCIA", "1234" }, { "CONTAC", "55.123-4" },
                             { "RECUR", "MOVIMENTO" } });
        insert("DESCON", { { "CONTA", "200" }, { "BANCO", "104" }, { "RECUR", "SEM DETALHE" } });
        // Detail rows 1 and 2 carry source 0001 and row 3 carries 0002; the ORDCAI moves reach
        // them through CONTAD.
        detail(1, "100", "31120", "0001");
        detail(2, "100", "31140", "0001");
        detail(3, "100", "31110", "0002");
        insert("FONCODIGO", { { "FONCODIGO", "0001" }, { "FONCODIGODESC", "RECURSOS ORDINÁRIOS" } });
        insert("FONCODIGO", { { "FONCODIGO", "0002" }, { "FONCODIGODESC", "SAÚDE" } });
        // Detail 1 nets 1,000.00 - 250.50 = 749.50 within 2021.
        move(1, "2021-01-01", 1000, 0);
        move(1, "2021-06-30", 0, 250.5);
        move(1, "2022-01-02", 999, 0); // after 31/12: left out
        move(2, "2021-03-01", 500, 0);
        // Detail 3 lies under 3111, so its 700 reaches neither column of Quadro 03.
        move(3, "2021-03-01", 700, 0);
    }
    // Every detail row has use indicator 1 and group 500, which is why source 0001 shows as
    // 1.500.0001.
    void detail(int contad, const char *conta, const char *ledger, const char *source)
    {
        insert("DESCON_DETALHE", { { "CONTAD", contad }, { "CONTA", conta }, { "FONINDUSO", "1" },
                                     { "FONGRUPO", "500" }, { "FONCODIGO", source }, { "BALCO_ZOLT", ledger } });
    }
    // Every move goes to account 100; a credit raises the balance and a debit lowers it.
    void move(int contad, const char *day, double credit, double debit)
    {
        insert("ORDCAI", { { "CONTA", "100" }, { "CONTAD", contad }, { "DTLAN", QDate::fromString(day, Qt::ISODate) },
                             { "CREDI", credit }, { "DEBIT", debit } });
    }
};

TEST(Quadro03, BalancesAtYearEnd)
{
    BankFixture f;
    ReportCapture capture;
    TdmQuadro03 q;
    // Sets the year whose end is the cut-off for the moves.
    q._Exercicio = "2021";
    ASSERT_TRUE(q.Imprimir());
    // Money and investment of one source on one line, with their sum; 3111 in neither.
    ASSERT_EQ(q.CdsRel.recordCount(), 1);
    EXPECT_EQ(q.CdsRel.fieldByName("CONTA").asString(), "55.123-4");
    EXPECT_EQ(q.CdsRel.fieldByName("FONTE").asString(), "1.500.0001");
    // Current account 749.50 from detail 1, investment 500.00 from detail 2, balance 749.50 +
    // 500.00 = 1,249.50.
    EXPECT_EQ(amount(q.CdsRel, "DISPONIVEL"), "74950");
    EXPECT_EQ(amount(q.CdsRel, "APLICACAO"), "50000");
    EXPECT_EQ(amount(q.CdsRel, "SALDO"), "124950");
    // Printed amounts use a dot for thousands and a comma for decimals.
    for (const char *text : { "QUADRO 03", "PREFEITURA MUNICIPAL DE TESTE", "Demonstrativo Analítico das Contas Bancárias",
             "SOMA", "1.249,50" })
        EXPECT_TRUE(capture.printed(text)) << text;
}

TEST(Modelo05, AccountsAndSources)
{
    BankFixture f;
    ReportCapture capture;
    TdmModelo05_012_2016 m;
    ASSERT_TRUE(m.imprimir());
    ASSERT_EQ(m.CdsRel.recordCount(), 1); // the account without detail rows is not listed
    // Source 0001 sits on two detail rows yet is named once; source 0002 comes from the 3111 row
    // that Quadro 03 leaves out; the names are joined with ", ".
    EXPECT_EQ(m.CdsRel.fieldByName("FINALIDADE").asString(), "RECURSOS ORDINÁRIOS, SAÚDE");
    EXPECT_TRUE(capture.printed("MODELO 05 - RELAÇÃO DAS CONTAS BANCÁRIAS"));
}

// Programme 0001 with action 1001 (budget 1,000.00 + 200.00 altered, 300.00 liquidated,
// targets 10 planned in the plan's second year and 7 achieved) and action 1002 (a target
// only); the plan starts in 2020.
struct Modelo20Fixture : ResolutionFixture
{
    // planStart sets the plan's ANOINI, which picks which of META1 to META4 is the planned target
    // for the year.
    Modelo20Fixture(int planStart = 2020)
    {
        insert("TABPROGRAMA", { { "PROGRAMA", "0001" }, { "NOME", "GESTÃO" } });
        insert("PPA_CADUNIMEDIDA", { { "CODIGO", 1 }, { "DESCRICAO", "UNIDADE" } });
        insert("TABPROJATIV", { { "PROJATIV", "1001" }, { "NOME", "REFORMA" }, { "INDICADOR", "PRÉDIO" },
                                  { "CODCADUNIMEDIDA", 1 } });
        insert("TABPROJATIV", { { "PROJATIV", "1002" }, { "NOME", "CURSOS" }, { "INDICADOR", "ALUNO" },
                                  { "CODCADUNIMEDIDA", 1 } });
        insert("DESDIS", { { "FICHA", 1 }, { "EMPRESA", 1 }, { "EXTRA", "N" }, { "DOTAC", 1000 }, { "PROGRAMA", "0001" },
                             { "PROJATIV", "1001" } });
        insert("CADDECRETO", { { "DECRETO", 1 }, { "DECRETONUM", 1 }, { "DTLAN", QDate(2021, 2, 1) } });
        // This 200 with IE 2 adds to the 1,000 allocated, giving a current allocation of 1,200.00.
        insert("DESALD", { { "FICHA", 1 }, { "DECRETO", 1 }, { "DTLAN", QDate(2021, 2, 1) }, { "VALOR", 200 }, { "IE", 2 } });
        insert("DESPES", { { "PKEMP", 1 }, { "FICHA", 1 }, { "CODIF", 1 }, { "DATAE", QDate(2021, 3, 1) }, { "VADEM", 500 } });
        // LIQUIDADO comes out as 300.00, from this sub-entry and not from the 500 commitment.
        insert("DESSUB", { { "PKEMP", 1 }, { "NUMSUB", 1 }, { "DATAE", QDate(2021, 3, 2) }, { "VADEM", 300 } });
        insert("PPA_CADASTRO", { { "CODLEI", 1 }, { "MODULO", "PPA" }, { "TIPO_LANC", "NV" }, { "ANOINI", planStart },
                                   { "ANOFIM", 2024 } });
        insert("PPA_PROGRAMA", { { "CODPROG", 1 }, { "PROGRAMA", "0001" } });
        action(1, "1001", 7);
        // An invalid QVariant leaves action 1002 without an execution row.
        action(2, "1002", QVariant());
    }
    void action(int code, const char *projativ, const QVariant &achieved)
    {
        // Each action has targets 5, 10, 15 and 20 for the plan's years one to four; with the plan
        // from 2020, the year 2021 takes 10.
        insert("PPA_ACOES", { { "CODACAO", code }, { "CODPROG", 1 }, { "CODLEI", 1 }, { "PROJATIV", projativ },
                                { "META1", 5 }, { "META2", 10 }, { "META3", 15 }, { "META4", 20 } });
        // Only a valid achieved value gets an execution row, with INDICEDEZ and the comment NO
        // PRAZO.
        if (achieved.isValid())
            insert("PPA_ACOES_EXEC", { { "CODACAO", code }, { "INDICEDEZ", achieved }, { "JUSTIF", "NO PRAZO" } });
    }
};

// Builds one pipe-separated string per row from first to eof; the comment is trimmed, so
// surrounding blanks stay out of the comparison.
QStringList modelo20Rows(QueryTable &t)
{
    QStringList rows;
    for (t.first(); !t.eof(); t.next())
        rows << t.fieldByName("ACAO").asString() + u'|' + amount(t, "DOTAC_ATUAL") + u'|' + amount(t, "LIQUIDADO") + u'|'
                + amount(t, "PERCENTUAL") + u'|' + amount(t, "META_PREVISTA") + u'|' + amount(t, "META_REALIZADA") + u'|'
                + t.fieldByName("COMENTARIO").asString().trimmed();
    return rows;
}

TEST(Modelo20, BudgetAndTargets)
{
    Modelo20Fixture f;
    ReportCapture capture;
    TdmModelo20_012_2016 m;
    ASSERT_TRUE(m.Imprimir());
    // For 1001 the expected values are a budget of 1,200.00, 300.00 liquidated, 300 / 1,200 =
    // 25.00 percent, target 10.00 and 7.00 achieved. Action 1002 has no budget line, so it shows
    // zeros, a null percent as "-", 0 achieved and an empty comment.
    EXPECT_EQ(modelo20Rows(m.CdsRel),
        QStringList({ "1001 - REFORMA|120000|30000|2500|1000|700|NO PRAZO", "1002 - CURSOS|0|0|-|1000|0|" }));
    for (const char *text : { "MODELO 20 - RELATÓRIO DE DESEMPENHO DE GESTÃO", "PROGRAMA:", "0001 - GESTÃO",
             "Meta Física Prevista", "25,00", "1.200,00" })
        EXPECT_TRUE(capture.printed(text)) << text;
    // The report has a single group, set to keep together.
    ASSERT_EQ(m.Rel().groups.size(), 1u);
    EXPECT_TRUE(m.Rel().groups[0].keepTogether);
}

// More than three years after the plan's start, no planned target is taken (an action
// with budget lines shows the zero of its budget branch).
TEST(Modelo20, PlanYearOffset)
{
    // With the plan from 2017, the year 2021 is its fifth, past META4, so no planned target
    // applies. Action 1001 shows 0 and action 1002 shows "-".
    Modelo20Fixture f(2017);
    TdmModelo20_012_2016 m;
    // Fills the rows for 2021; this test reads rows and no printed output.
    m.abrir("2021");
    EXPECT_EQ(modelo20Rows(m.CdsRel),
        QStringList({ "1001 - REFORMA|120000|30000|2500|0|700|NO PRAZO", "1002 - CURSOS|0|0|-|-|0|" }));
}

TEST(Modelo21, TransfersToTheChamber)
{
    ResolutionFixture f;
    // The chamber, entity 2, has an allocation of 120,000.00, which shows as the forecast of each
    // month.
    f.insert("DESORC", { { "EMPRESA", 2 }, { "DOTAC", 120000 } });
    // February is inserted before January, yet the rows come out in month order.
    f.insert("TRANSFENTIDADE", { { "DTLAN", QDate(2021, 2, 20) }, { "ENTIDADEORIGEM", 1 }, { "ENTIDADEDESTINO", 2 },
                                   { "VALOR", 10000 } });
    f.insert("TRANSFENTIDADE", { { "DTLAN", QDate(2021, 1, 20) }, { "ENTIDADEORIGEM", 1 }, { "ENTIDADEDESTINO", 2 },
                                   { "VALOR", 9000.5 } });
    // A transfer back from entity 2 to entity 1 does not count as received.
    f.insert("TRANSFENTIDADE", { { "DTLAN", QDate(2021, 1, 21) }, { "ENTIDADEORIGEM", 2 }, { "ENTIDADEDESTINO", 1 },
                                   { "VALOR", 1 } });
    ReportCapture capture;
    TdmModelo21 m;
    ASSERT_TRUE(m.Imprimir());
    QStringList rows;
    for (m.CdsRel.first(); !m.CdsRel.eof(); m.CdsRel.next())
        rows << m.CdsRel.fieldByName("MES").asString() + u'|' + amount(m.CdsRel, "VALOR_PREVISTO") + u'|'
                + amount(m.CdsRel, "VALOR_RECEBIDO");
    EXPECT_EQ(rows, QStringList({ "JANEIRO|12000000|900050", "FEVEREIRO|12000000|1000000" }));
    EXPECT_TRUE(capture.printed("TOTAL:"));
    // The total is 9,000.50 + 10,000.00.
    EXPECT_TRUE(capture.printed("19.000,50"));
    // The court's square form.
    const QSizeF paper = m.Rel().page.pageLayout().fullRect(QPageLayout::Millimeter).size();
    // The paper is 210 by 210 millimetres.
    EXPECT_NEAR(paper.width(), 210, 0.1);
    EXPECT_NEAR(paper.height(), 210, 0.1);
}

// A decree that opens a credit and annuls a line prints a positive and a negative line; the
// annulment of the ordinary line funds the special credit, and is printed as special.
TEST(Modelo22, CreditsAndAnnulments)
{
    ResolutionFixture f;
    f.insert("DESDIS", { { "FICHA", 10 }, { "EMPRESA", 1 }, { "EXTRA", "N" }, { "DOTAC", 1000 }, { "CODLO", "01001" },
                           { "CFPRO", "04.122.0001.1001" } });
    f.insert("DESDIS", { { "FICHA", 11 }, { "EMPRESA", 1 }, { "EXTRA", "N" }, { "DOTAC", 0 }, { "CREDITO", "ES" },
                           { "CODLO", "01002" }, { "CFPRO", "10.301.0002.2001" } });
    f.insert("CADDECRETO", { { "DECRETO", 1 }, { "DECRETONUM", 15 }, { "DTLAN", QDate(2021, 4, 1) }, { "LEI", 300 },
                               { "DATAPUB", QDate(2021, 4, 2) } });
    f.insert("DESALD", { { "FICHA", 11 }, { "DECRETO", 1 }, { "DTLAN", QDate(2021, 4, 1) }, { "VALOR", 400 }, { "IE", 1 } });
    f.insert("DESALD", { { "FICHA", 10 }, { "DECRETO", 1 }, { "DTLAN", QDate(2021, 4, 1) }, { "VALOR", -400 }, { "IE", 1 } });
    f.insert("DESALD", { { "FICHA", 10 }, { "DECRETO", 1 }, { "DTLAN", QDate(2021, 4, 1) }, { "VALOR", 50 }, { "IE", 2 } });
    ReportCapture capture;
    TdmModelo22_012_2016 m;
    ASSERT_TRUE(m.Imprimir());
    QStringList rows;
    for (m.CdsRel.first(); !m.CdsRel.eof(); m.CdsRel.next())
        rows << m.CdsRel.fieldByName("FUNCIONAL").asString() + u'|' + m.CdsRel.fieldByName("NATUREZA").asString() + u'|'
                + m.CdsRel.fieldByName("ORIGEM").asString() + u'|' + amount(m.CdsRel, "VALOR");
    EXPECT_EQ(rows,
        QStringList({ "01002 - 10.301.0002.2001|Especial|Anulação Total ou Parcial|40000",
            "01001 - 04.122.0001.1001|Suplementar|Excesso de Arrecadação|5000",
            "01001 - 04.122.0001.1001|Especial|Anulação Total ou Parcial|-40000" }));
    EXPECT_TRUE(capture.printed("-400,00"));
    EXPECT_TRUE(capture.printed("MODELO 22 - DEMONSTRATIVO DE CRÉDITOS ADICIONAIS"));
}

// An annulment bears the nature of the credits its decree opens from annulments, whatever
// the line it annuls; only when those credits are of several natures, or there are none,
// does it bear its own line's.
TEST(Modelo22, AnnulmentBearsTheNatureOfTheCreditItFunds)
{
    struct Line
    {
        int ficha;
        double dotac;
        const char *credito;
    };
    // An ordinary line, a supplementary one without allocation, a special and an
    // extraordinary one; a special line annulled too.
    const Line lines[]
        = { { 10, 1000, nullptr }, { 11, 0, "SU" }, { 12, 0, "ES" }, { 13, 0, "EX" }, { 14, 0, "ES" } };
    // ie 1 marks a credit funded by annulment and ie 2 one funded by excess revenue, as in the
    // test above.
    struct Entry
    {
        int ficha;
        double value;
        int ie;
    };
    // annulment is the nature expected on the single negative row.
    struct Case
    {
        const char *name;
        std::vector<Entry> entries;
        const char *annulment;
    };
    const Case cases[] = {
        { "special", { { 12, 300, 1 }, { 10, -300, 1 } }, "Especial" },
        { "supplementary", { { 11, 300, 1 }, { 10, -300, 1 } }, "Suplementar" },
        { "extraordinary", { { 13, 300, 1 }, { 10, -300, 1 } }, "Extraordinário" },
        { "special line annulled for a supplementary credit", { { 10, 300, 1 }, { 14, -300, 1 } }, "Suplementar" },
        { "two special credits", { { 12, 200, 1 }, { 14, 100, 1 }, { 10, -300, 1 } }, "Especial" },
        // The excess funds the supplementary credit, not the annulment.
        { "special from the annulment, supplementary from the excess",
            { { 12, 300, 1 }, { 11, 50, 2 }, { 10, -300, 1 } }, "Especial" },
        { "credits of two natures", { { 12, 200, 1 }, { 13, 100, 1 }, { 10, -300, 1 } }, "Suplementar" },
        { "no credit from the annulment", { { 12, 300, 2 }, { 10, -300, 1 } }, "Suplementar" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh fixture for each case keeps one case's rows out of the next.
        ResolutionFixture f;
        for (const Line &line : lines) {
            f.insert("DESDIS",
                { { "FICHA", line.ficha }, { "EMPRESA", 1 }, { "EXTRA", "N" }, { "DOTAC", line.dotac },
                    { "CREDITO", line.credito ? QVariant(QString::fromLatin1(line.credito)) : QVariant() },
                    { "CODLO", QStringLiteral("0100%1").arg(line.ficha) }, { "CFPRO", "04.122.0001.1001" } });
        }
        f.insert("CADDECRETO", { { "DECRETO", 1 }, { "DECRETONUM", 15 }, { "DTLAN", QDate(2021, 4, 1) }, { "LEI", 300 },
                                   { "DATAPUB", QDate(2021, 4, 2) } });
        for (const Entry &e : c.entries) {
            f.insert("DESALD", { { "FICHA", e.ficha }, { "DECRETO", 1 }, { "DTLAN", QDate(2021, 4, 1) },
                                   { "VALOR", e.value }, { "IE", e.ie } });
        }
        ReportCapture capture;
        TdmModelo22_012_2016 m;
        ASSERT_TRUE(m.Imprimir());
        QStringList annulments;
        // Only negative values are annulments; each case expects exactly one.
        for (m.CdsRel.first(); !m.CdsRel.eof(); m.CdsRel.next())
            if (m.CdsRel.fieldByName("VALOR").asFloat() < 0)
                annulments << m.CdsRel.fieldByName("NATUREZA").asString().trimmed();
        EXPECT_EQ(annulments, QStringList { QString::fromUtf8(c.annulment) });
    }
}

} // namespace
} // namespace vqt
