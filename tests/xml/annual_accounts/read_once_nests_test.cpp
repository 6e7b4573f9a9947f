// The budget nests of the LOA and the annual accounts read each level once and share its
// rows out by key: the documents they write must be the very ones the statements run per
// enclosing row write, on the budget's edge rows.
#include "contas_anuais_budget.h"
#include "support/qt_printers.h"
#include "xml/annual_accounts/annual_budget_nests.h"
#include "xml/export/document_levels.h"
#include "xml/export/loa_annexes.h"
#include "xml/export/sax_level_sink.h"
#include "xml/export/tjiv_xml_sax_builder.h"
#include "xml/xml_fixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace vqt::xml::test {
namespace {

// The level as it was before it read once: every level runs per enclosing row.
DocumentLevel perEnclosingRow(DocumentLevel level)
{
    level.wholeSql.clear();
    level.computedRows = nullptr;
    for (DocumentLevel &child : level.children)
        child = perEnclosingRow(child);
    return level;
}

qsizetype levelsIn(const DocumentLevel &level)
{
    qsizetype n = 1;
    for (const DocumentLevel &child : level.children)
        n += levelsIn(child);
    return n;
}

struct WalkedNest
{
    QString text;
    qint64 statements = 0;
};

WalkedNest walkNestText(const QSqlDatabase &db, const QList<DocumentLevel> &levels)
{
    TJivXmlSaxBuilder xml(QStringLiteral("unused.xml"));
    xml.beginTag(QStringLiteral("remessa"));
    SaxLevelSink sink(xml, [](Money v) { return QString::number(v.units()); });
    LevelWalker walker(db);
    for (const DocumentLevel &level : levels)
        walker.walk(level, sink);
    xml.endTag();
    return { xml.text(), walker.statementsRun() };
}

struct NamedNest
{
    const char *name;
    QList<DocumentLevel> levels;
};

QList<NamedNest> budgetNestsToCompare(const QSqlDatabase &db)
{
    QList<NamedNest> nests;
    for (const LoaWalkedAnnex &annex : loaWalkedAnnexes())
        nests.append({ "LOA", annex.levels });
    nests.append({ "anexo06", contasAnexo06Nest() });
    nests.append({ "anexo07", contasAnexo07Nest() });
    nests.append({ "anexo08", contasAnexo08Nest() });
    nests.append({ "anexo09", { contasAnexo09Nest() } });
    nests.append({ "anexo11", { anexo11Nest(QStringLiteral("2019")) } });
    // With the run's one read of the execution procedures.
    const auto execution = std::make_shared<AnnualExecution>(db, QStringLiteral("2019"));
    nests.append({ "anexo10 of the run", { anexo10Nest(QStringLiteral("2019"), execution) } });
    nests.append({ "anexo11 of the run", { anexo11Nest(QStringLiteral("2019"), execution) } });
    return nests;
}

// Besides the annual accounts' budget: a line of another entity, a line without function
// (a NULL key equals nothing), a unit without its registry row, an organ whose only unit
// is extra-budgetary in DESDIS but budgeted in DESORC, and commitments of a line of every
// credit kind (one of them annulled in part).
const char *const kReadOnceExtraRows = R"(
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (2, '2', '05', '001', '12', '365', '0003', '1001', '3.3.90.39.00', '3', '02', '0002', 40.10);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '001', NULL, '361', '0002', '2001', '3.3.90.39.00', '3', '01', '0001', 10.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '009', '12', '361', '0002', '2001', '3.3.90.39.00', '3', '01', '0001', 99.00);
    INSERT INTO DESORC (EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
    VALUES (1, '2', '05', '001', '12', '361', NULL, '2001', '3.3.90.39.00', '3', '01', '0001', 5.00);
    INSERT INTO DESDIS (FICHA, PODER, ORGAO, UNIDADE, CATEC, DOTAC, EXTRA, CREDITO) VALUES (8, '2', '05', '001', '3.3.90.30.02', 0, 'N', 'EX');
    INSERT INTO DESALD (NLANC, FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (9, 8, 2, '2019-06-10', 12.00, 4);
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (4, 4, 8, '2019-07-01', 'OR', 80.00);
    INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (5, 4, 4, 8, '2019-08-01', 'AN', -30.00);
    INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (6, 5, 3, '2019-09-01', 'OR', 12.34);
)";

TEST(ReadOnceBudgetNests, WriteWhatTheStatementsPerEnclosingRowWriteInOneRunPerLevel)
{
    XmlFixture fx;
    fx.db.execScript(QString::fromUtf8(kContasBudget));
    fx.db.execScript(QString::fromUtf8(kReadOnceExtraRows));
    for (const NamedNest &nest : budgetNestsToCompare(fx.db.database())) {
        QList<DocumentLevel> perRow;
        qsizetype levels = 0;
        for (const DocumentLevel &level : nest.levels) {
            perRow.append(perEnclosingRow(level));
            levels += levelsIn(level);
        }
        const WalkedNest before = walkNestText(fx.db.database(), perRow);
        const WalkedNest now = walkNestText(fx.db.database(), nest.levels);
        EXPECT_EQ(now.text, before.text) << nest.name;
        EXPECT_FALSE(now.text.isEmpty()) << nest.name;
        // However many rows enclose them, the levels run once each.
        EXPECT_LE(now.statements, levels) << nest.name;
    }
}

// The walk itself: rows shared out by key keep the statement's order, an enclosing row
// whose key is NULL gets none (as "= NULL" gives none), and trailing blanks do not tell
// keys apart (the engine compares texts so).
TEST(ReadOnceBudgetNests, SharesRowsOutByKeyAsTheBoundStatementFiltersThem)
{
    XmlFixture fx;
    fx.db.execScript(QStringLiteral(R"(
        INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, DOTAC) VALUES ('1', '01', '002', '10', 1.00);
        INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, DOTAC) VALUES ('1', '01', '001', '10', 2.00);
        INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, DOTAC) VALUES ('1', '01', '001', '10 ', 4.00);
        INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, DOTAC) VALUES ('1', '01', '003', NULL, 8.00);
        INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, DOTAC) VALUES ('1', '01', '003', '12', 16.00);
    )"));
    DocumentLevel units = nestLevel(
        QStringLiteral("SELECT A.UNIDADE, SUM(A.DOTAC) AS DOTAC FROM DESORC A WHERE A.FUNCAO = :FUNCAO "
                       "GROUP BY 1 ORDER BY 1 DESC"),
        { QStringLiteral("FUNCAO") }, { QStringLiteral("unidades") }, QStringLiteral("unidade"),
        { textOf(QStringLiteral("codigo"), QStringLiteral("UNIDADE")),
            amountOf(QStringLiteral("valor"), QStringLiteral("DOTAC")) });
    const DocumentLevel top = nestLevel(
        QStringLiteral("SELECT DISTINCT TRIM(A.FUNCAO) AS FUNCAO FROM DESORC A ORDER BY 1"), {},
        { QStringLiteral("funcoes") }, QStringLiteral("funcao"),
        { textOf(QStringLiteral("codigo"), QStringLiteral("FUNCAO")) },
        { readOnce(units,
            QStringLiteral("SELECT A.FUNCAO, A.UNIDADE, SUM(A.DOTAC) AS DOTAC FROM DESORC A "
                           "GROUP BY 1, 2 ORDER BY 1, 2 DESC")) });

    const WalkedNest now = walkNestText(fx.db.database(), { top });
    EXPECT_EQ(now.text, walkNestText(fx.db.database(), { perEnclosingRow(top) }).text);
    EXPECT_EQ(now.text,
        QStringLiteral("<remessa><funcoes>"
                       "<funcao><codigo></codigo><unidades/></funcao>"
                       "<funcao><codigo>10</codigo><unidades>"
                       "<unidade><codigo>002</codigo><valor>10000</valor></unidade>"
                       "<unidade><codigo>001</codigo><valor>60000</valor></unidade></unidades></funcao>"
                       "<funcao><codigo>12</codigo><unidades>"
                       "<unidade><codigo>003</codigo><valor>160000</valor></unidade></unidades></funcao>"
                       "</funcoes></remessa>"));
    EXPECT_EQ(now.statements, 2);
}

} // namespace
} // namespace vqt::xml::test
