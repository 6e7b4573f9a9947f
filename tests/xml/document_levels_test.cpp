/*
 * Checks that LevelWalker turns a nest of DocumentLevel definitions into XML. Each level's SQL
 * runs once per row of the level around it, with its :NAME parameters bound from the columns of
 * any enclosing row. Its elements are filled from its own row, and a spread folds grouped rows
 * into fixed named amounts. The nest from organs() is walked into two sinks: XmlElementLevelSink
 * builds an XmlDocument checked against levelsUnit(), and SaxLevelSink streams through
 * TJivXmlSaxBuilder. The rows inserted in SetUp serve every test, and the last test checks which
 * faults of the nest or the database come out as exceptions.
 */
#include "platform/db/db_error.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"
#include "xml/export/document_levels.h"
#include "xml/export/sax_level_sink.h"
#include "xml/export/tjiv_xml_sax_builder.h"
#include "xml/export/xml_document.h"
#include "xml/export/xml_element_level_sink.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace vqt::xml {
namespace {

// Organs, their units, and per unit the amounts of two functions: a nest of three levels,
// the innermost taking PODER and ORGAO from the organ row (the unit row has neither).
const XmlSchemaUnit &levelsUnit()
{
    // Built on the first call and handed out by reference from then on, so each document in these
    // tests is checked against one shared schema whose classes give the nesting anexo, orgaos,
    // orgao, unidades, unidade.
    static const XmlSchemaUnit unit(QStringLiteral("XSD_NIVEIS"), QStringLiteral("TXMLRemessa"),
        {
            node(QStringLiteral("TXMLRemessa"),
                remessaHeader()
                    + QList { complex(QStringLiteral("anexo"), QStringLiteral("TXMLAnexoTipo")) }),
            node(QStringLiteral("TXMLAnexoTipo"),
                { complex(QStringLiteral("orgaos"), QStringLiteral("TXMLOrgaosTipo")) }),
            collection(
                QStringLiteral("TXMLOrgaosTipo"), QStringLiteral("orgao"), QStringLiteral("TXMLOrgaoTipo")),
            node(QStringLiteral("TXMLOrgaoTipo"),
                { str(QStringLiteral("codigo")), str(QStringLiteral("nome")),
                    complex(QStringLiteral("unidades"), QStringLiteral("TXMLUnidadesTipo")) }),
            collection(QStringLiteral("TXMLUnidadesTipo"), QStringLiteral("unidade"),
                QStringLiteral("TXMLUnidadeTipo")),
            node(QStringLiteral("TXMLUnidadeTipo"),
                { str(QStringLiteral("codigo")), i64(QStringLiteral("saude")),
                    i64(QStringLiteral("educacao")) }),
        });
    return unit;
}

// Built innermost first, so each finished level is set as the only child of the level above it.
DocumentLevel organs()
{
    DocumentLevel functions;
    // GROUP BY 1 sums DOTAC per FUNCAO. Organ 0'1, unit 001 has two lines of function 10 (1.50 and
    // 1.00), which arrive here as one row: 10, 2.50.
    functions.sql = QStringLiteral(
        "SELECT FUNCAO, SUM(DOTAC) AS DOTAC FROM DESORC WHERE PODER = :PODER AND ORGAO = :ORGAO "
        "AND UNIDADE = :UNIDADE GROUP BY 1 ORDER BY 1");
    // PODER and ORGAO are not columns of the unit row, so they are taken from the organ row two
    // levels up. Without them, unit 001 of organ 02 would also sum the 2.50 of organ 0'1's unit
    // 001 into its saude, and the expected 0 rules that out.
    functions.keys = { QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE") };
    // The FUNCAO value chooses the element and DOTAC gives its amount: 10 goes to saude and 12 to
    // educacao. The expected documents show that a FUNCAO outside the map, such as 04, adds
    // nothing, and that any element with no row is still written as 0.
    functions.spread = LevelSpread { QStringLiteral("FUNCAO"), QStringLiteral("DOTAC"),
        { { QStringLiteral("10"), QStringLiteral("saude") },
            { QStringLiteral("12"), QStringLiteral("educacao") } } };

    DocumentLevel units;
    units.sql = QStringLiteral(
        "SELECT UNIDADE FROM TABUNIDADE WHERE PODER = :PODER AND ORGAO = :ORGAO ORDER BY UNIDADE");
    units.keys = { QStringLiteral("PODER"), QStringLiteral("ORGAO") };
    // One list element is wrapped around all the rows, and each row gets its own item element
    // named below.
    units.list = { QStringLiteral("unidades") };
    units.item = QStringLiteral("unidade");
    units.elements = { textOf(QStringLiteral("codigo"), QStringLiteral("UNIDADE")) };
    units.children = { functions };

    DocumentLevel top;
    top.sql = QStringLiteral("SELECT PODER, ORGAO, NOME FROM TABORGAO ORDER BY PODER, ORGAO");
    // With two names, the list is opened as anexo and then orgaos, as in the schema, where
    // TXMLAnexoTipo holds orgaos.
    top.list = { QStringLiteral("anexo"), QStringLiteral("orgaos") };
    top.item = QStringLiteral("orgao");
    // The codigo element joins PODER and ORGAO with no separator: '1' and "0'1" give 10'1, and '2'
    // and '02' give 202.
    top.elements = { textOf(QStringLiteral("codigo"), { QStringLiteral("PODER"), QStringLiteral("ORGAO") }),
        textOf(QStringLiteral("nome"), QStringLiteral("NOME")) };
    top.children = { units };
    return top;
}

class DocumentLevelsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Organ "0'1" has a quote in its key (bound, so it filters like any other); organ 03
        // has no unit; unit 002 has only a function outside the spread (04) and a line of
        // function 10 in another organ's unit of the same number.
        db.execScript(QStringLiteral(R"(
            INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('1', '0''1', 'CÂMARA');
            INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('2', '02', 'EDUCAÇÃO');
            INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('2', '03', 'SEM UNIDADES');
            INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('1', '0''1', '001', 'A', 'U1');
            INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('2', '02', '001', 'B', 'U2');
            INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('2', '02', '002', 'C', 'U3');
            INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, DOTAC) VALUES ('1', '0''1', '001', '10', 1.50);
            INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, DOTAC) VALUES ('1', '0''1', '001', '10', 1.00);
            INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, DOTAC) VALUES ('2', '02', '001', '12', 3000000000.49);
            INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, DOTAC) VALUES ('2', '02', '002', '04', 7);
        )"));
    }

    FixtureDb db { { 2019, false, true } };
};

TEST_F(DocumentLevelsTest, WalksTheNestIntoASchemaDocumentRunningEachLevelOncePerEnclosingRow)
{
    const DocumentLevel top = organs();
    XmlDocument doc(levelsUnit());
    // The sink writes beneath the remessa root of doc, and doc.lines() is read back afterwards.
    XmlElementLevelSink sink(doc.remessa());
    LevelWalker walker(db.database());
    walker.walk(top, sink);

    // 2.50 is written 2 (half to even); organ 03's empty unit list is left out; a unit whose
    // functions are outside the spread still gets both amounts, 0.
    EXPECT_EQ(doc.lines().join(u'\n'),
        QStringLiteral("<?xml version=\"1.0\"?>\n<remessa>\n  <anexo>\n    <orgaos>\n"
                       "      <orgao>\n        <codigo>10'1</codigo>\n        <nome>CÂMARA</nome>\n"
                       "        <unidades>\n          <unidade>\n            <codigo>001</codigo>\n"
                       "            <saude>2</saude>\n            <educacao>0</educacao>\n"
                       "          </unidade>\n        </unidades>\n      </orgao>\n"
                       "      <orgao>\n        <codigo>202</codigo>\n        <nome>EDUCAÇÃO</nome>\n"
                       "        <unidades>\n          <unidade>\n            <codigo>001</codigo>\n"
                       "            <saude>0</saude>\n            <educacao>3000000000</educacao>\n"
                       "          </unidade>\n          <unidade>\n            <codigo>002</codigo>\n"
                       "            <saude>0</saude>\n            <educacao>0</educacao>\n"
                       "          </unidade>\n        </unidades>\n      </orgao>\n"
                       "      <orgao>\n        <codigo>203</codigo>\n        <nome>SEM UNIDADES</nome>\n"
                       "      </orgao>\n    </orgaos>\n  </anexo>\n</remessa>"));
    // One run for the organs, one per organ (3) for its units, one per unit (3) for its sums.
    EXPECT_EQ(walker.statementsRun(), 7);
}

TEST_F(DocumentLevelsTest, TheStreamedFormWritesEveryListAndItsOwnAmounts)
{
    const DocumentLevel top = organs();
    // Only xml.text() is checked here.
    TJivXmlSaxBuilder xml(QStringLiteral("unused.xml"));
    // The test opens and closes the root itself, because the expected text shows the sink writing
    // only the nest's lists inside whatever tag is open.
    xml.beginTag(QStringLiteral("remessa"));
    // The formatter receives each amount as Money and writes units() as a raw number. The expected
    // text shows 2.50 becoming 25000 and 3000000000.49 becoming 30000000004900: four decimal
    // places and no rounding, unlike the document form.
    SaxLevelSink sink(xml, [](Money v) { return QString::number(v.units()); });
    LevelWalker(db.database()).walk(top, sink);
    xml.endTag();
    // Unlike the document form, organ 03's empty unit list is written here, as <unidades/>.
    EXPECT_EQ(xml.text(),
        QStringLiteral(
            "<remessa><anexo><orgaos>"
            "<orgao><codigo>10'1</codigo><nome>CÂMARA</nome><unidades>"
            "<unidade><codigo>001</codigo><saude>25000</saude><educacao>0</educacao></unidade>"
            "</unidades></orgao>"
            "<orgao><codigo>202</codigo><nome>EDUCAÇÃO</nome><unidades>"
            "<unidade><codigo>001</codigo><saude>0</saude><educacao>30000000004900</educacao></unidade>"
            "<unidade><codigo>002</codigo><saude>0</saude><educacao>0</educacao></unidade>"
            "</unidades></orgao>"
            "<orgao><codigo>203</codigo><nome>SEM UNIDADES</nome><unidades/></orgao>"
            "</orgaos></anexo></remessa>"));
}

TEST_F(DocumentLevelsTest, FaultsOfTheNestAndOfTheDatabaseAreRaised)
{
    XmlDocument doc(levelsUnit());
    XmlElementLevelSink sink(doc.remessa());
    LevelWalker walker(db.database());

    // A key no enclosing row carries.
    DocumentLevel keyless = organs();
    // children[0] is the units level. FUNCAO is a column of the functions query only, not of the
    // organ row, the one row that encloses units.
    keyless.children[0].keys << QStringLiteral("FUNCAO");
    EXPECT_THROW(walker.walk(keyless, sink), std::logic_error);

    // An item the list's schema class does not hold.
    DocumentLevel misnamed = organs();
    // The orgaos list has class TXMLOrgaosTipo, whose only item is orgao, so unidade cannot be
    // placed in it.
    misnamed.item = QStringLiteral("unidade");
    XmlDocument other(levelsUnit());
    XmlElementLevelSink otherSink(other.remessa());
    EXPECT_THROW(walker.walk(misnamed, otherSink), XmlSchemaError);

    // A statement the database refuses.
    DocumentLevel broken = organs();
    // No table of this name exists in the fixture database, so the very first statement of the
    // walk fails.
    broken.sql = QStringLiteral("SELECT PODER, ORGAO, NOME FROM TABORGAO_X");
    EXPECT_THROW(walker.walk(broken, sink), DbError);
}

} // namespace
} // namespace vqt::xml
