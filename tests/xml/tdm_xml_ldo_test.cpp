/*
 * Tests for the LDO export, from the schema up to whole runs that write files. The first group
 * checks XSD_LDO() against the court's layout: the root's sections, each annex's children in
 * order, the types of the values, and the risk host whose two repeating groups share one ordered
 * child list that XmlElementList views read and fill. The LdoTest fixture then fills single
 * annexes from one-row SELECTs, runs TdmXML_LDO for exercise 2019 directly or through the "Gerador
 * XML" driver, and compares LDO.XML and its error log with golden files. kPensionStems holds the
 * pension annex's layout order, and both the schema test and the code-table test check against it.
 */
#include "core/error_log.h"
#include "platform/db/sql_rows.h"
#include "core/config_paths.h"
#include "platform/text/cp1252.h"
#include "support/qt_printers.h"
#include "xml/export/tdm_gera_xml.h"
#include "xml/export/xml_document.h"
#include "xml/export/xml_schema.h"
#include "xml/ldo/ldo_coded_annexes.h"
#include "xml/ldo/tdm_xml_ldo.h"
#include "xml/ldo/xsd_ldo.h"
#include "xml_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace vqt::xml {
namespace {

using vqt::test::ScriptedPrompter;
using vqt::xml::test::XmlFixture;

// ---- The schema unit against the court's layout.

QStringList childNames(const QString &className)
{
    // Collects the child names of a schema type in the order the schema declares them, so tests
    // can compare positions as well as sets.
    QStringList names;
    for (const XmlChildDef &c : XSD_LDO().type(className).children)
        names << c.name;
    return names;
}

// The pension annex's stems in the court's order, as its layout lists them line by line
// (not taken from the code table, so a code mapped to the wrong line shows).
const char *const kPensionStems[] = {
    "valorPPRCoContribuicoesSeguradosPessoalCivilAtivo",
    "valorPPRCoContribuicoesSeguradosPessoalCivilInativo",
    "valorPPRCoContribuicoesSeguradosPessoalCivilPensionista",
    "valorPPRCoContribuicoesSeguradosPessoalMilitarAtivo",
    "valorPPRCoContribuicoesSeguradosPessoalMilitarInativo",
    "valorPPRCoContribuicoesSeguradosPessoalMilitarPensionista",
    "valorPPRCoContribuicoesPatronaisPessoalCivilAtivo",
    "valorPPRCoContribuicoesPatronaisPessoalCivilInativo",
    "valorPPRCoContribuicoesPatronaisPessoalCivilPensionista",
    "valorPPRCoContribuicoesPatronaisPessoalMilitarAtivo",
    "valorPPRCoContribuicoesPatronaisPessoalMilitarInativo",
    "valorPPRCoContribuicoesPatronaisPessoalMilitarPensionista",
    "valorPPRCoContribuicoesPatronaisParcelamento",
    "valorPPRCoReceitaPatrimonialImobiliaria",
    "valorPPRCoReceitaPatrimonialMobiliarios",
    "valorPPRCoReceitaPatrimonialOutras",
    "valorPPRCoReceitaServicos",
    "valorPPRCoReceitaAportePeriodico",
    "valorPPRCoCompensacaoRGPSRPPS",
    "valorPPRCoDemaisReceitasCorrentes",
    "valorPPRCaAlienacaoBens",
    "valorPPRCaAmortizacaoEmprestimos",
    "valorPPRCaOutrasReceitasCapital",
    "valorPPDAdDespesasCorrentes",
    "valorPPDAdDespesasCapital",
    "valorPPDPrPessoalCivilAposentadorias",
    "valorPPDPrPessoalCivilPensoes",
    "valorPPDPrPessoalCivilOutros",
    "valorPPDPrPessoalMilitarReformas",
    "valorPPDPrPessoalMilitarPensoes",
    "valorPPDPrPessoalMilitarOutros",
    "valorPPDPrCompensacaoRPPSRGPS",
    "valorPPDPrDemaisDespesasPrevidenciarias",
    "valorPPRecursosRPPSArrecadadosExerciciosAnteriores",
    "valorPPReservaOrcamentariaRPPS",
    "valorPPAPAContribuicaoPatronalSuplementar",
    "valorPPAPAAportePeriodicosValoresPredefinidos",
    "valorPPAOutrosAportes",
    "valorPPARecursosCoberturaDeficitFinanceiro",
    "valorPPBDCaixaEquivalentes",
    "valorPPBDInvestimentosAplicacoes",
    "valorPPBDOutros",
    "valorPFRCoContribuicoesSeguradosPessoalCivilAtivo",
    "valorPFRCoContribuicoesSeguradosPessoalCivilInativo",
    "valorPFRCoContribuicoesSeguradosPessoalCivilPensionista",
    "valorPFRCoContribuicoesSeguradosPessoalMilitarAtivo",
    "valorPFRCoContribuicoesSeguradosPessoalMilitarInativo",
    "valorPFRCoContribuicoesSeguradosPessoalMilitarPensionista",
    "valorPFRCoContribuicoesPatronaisPessoalCivilAtivo",
    "valorPFRCoContribuicoesPatronaisPessoalCivilInativo",
    "valorPFRCoContribuicoesPatronaisPessoalCivilPensionista",
    "valorPFRCoContribuicoesPatronaisPessoalMilitarAtivo",
    "valorPFRCoContribuicoesPatronaisPessoalMilitarInativo",
    "valorPFRCoContribuicoesPatronaisPessoalMilitarPensionista",
    "valorPFRCoContribuicoesPatronaisParcelamento",
    "valorPFRCoReceitaPatrimonialImobiliaria",
    "valorPFRCoReceitaPatrimonialMobiliarios",
    "valorPFRCoReceitaPatrimonialOutras",
    "valorPFRCoReceitaServicos",
    "valorPFRCoCompensacaoRGPSRPPS",
    "valorPFRCoDemaisReceitasCorrentes",
    "valorPFRCaAlienacaoBens",
    "valorPFRCaAmortizacaoEmprestimos",
    "valorPFRCaOutrasReceitasCapital",
    "valorPFDAdDespesasCorrentes",
    "valorPFDAdDespesasCapital",
    "valorPFDPrPessoalCivilAposentadorias",
    "valorPFDPrPessoalCivilPensoes",
    "valorPFDPrPessoalCivilOutros",
    "valorPFDPrPessoalMilitarReformas",
    "valorPFDPrPessoalMilitarPensoes",
    "valorPFDPrPessoalMilitarOutros",
    "valorPFDPrCompensacaoRPPSRGPS",
    "valorPFDPrDemaisDespesasPrevidenciarias",
    "valorPFARecursosCoberturaInsuficienciasFinanceiras",
    "valorPFARecursosFormacaoReserva",
};

// Each annex type must have its exact child count, first and last names, and no name twice. The
// suffix and type checks then pin the details that a count alone would miss.
TEST(LdoSchema, AnnexesHaveTheCourtsElementsInOrder)
{
    // The six header fields come first, then the eleven annex sections numbered 01 to 11 in
    // sequence.
    const QStringList root = childNames(QStringLiteral("TXMLRemessa"));
    EXPECT_EQ(root,
        (QStringList { "codigoOrgao", "cpfGestor", "tipoRemessa", "ano", "dataCriacao", "sistemaGerador",
            "programas01", "riscosFiscaisProvidencias02", "metasAnuais03", "metasExerciciosAnteriores04",
            "metasComparadas05", "evolucaoPL06", "alienacaoAtivo07", "receitasDespesasPrevidenciarias08",
            "projecaoRPPS09", "renunciaReceitas10", "margemExpansaoDespesas11" }));

    // One row per annex type: the schema class name, the exact number of children, and the
    // expected first and last child names.
    const struct
    {
        const char *className;
        qsizetype count;
        const char *first;
        const char *last;
    } annexes[] = {
        { "TXMLMetasAnuais03Tipo", 36, "valorInflacaoProjetada_Ano", "valorDespesasGeradasPPP_Ano_2" },
        { "TXMLMetasExerciciosAnteriores04Tipo", 17, "valorProjecaoPIB", "valorRealizadoDividaConsolidadaLiquida" },
        { "TXMLMetasComparadas05Tipo", 84, "valorCorrenteReceitaTotal_Ano_3",
            "valorConstanteDividaConsolidadaLiquida_2_Ano" },
        { "TXMLEvolucaoPL06Tipo", 18, "valorPatrimonio_Ano_2", "valorResultadoRP_Ano_4" },
        { "TXMLAlienacaoAtivo07Tipo", 21, "valorAlienacaoBensMoveis_Ano_2", "valorRPPS_Ano_4" },
        { "TXMLReceitasDespesasPrevidenciarias08Tipo", 228, "valorPPRCoContribuicoesSeguradosPessoalCivilAtivo_Ano_4",
            "valorPFARecursosFormacaoReserva_Ano_2" },
        { "TXMLProjecaoExercicioRPPS09Tipo", 3, "exercicio", "valorDespesasPrevidenciarias" },
        { "TXMLRenunciaReceita10Tipo", 7, "tributo", "compensacao" },
        { "TXMLMargemExpansaoDespesas11Tipo", 6, "valorAumentoPermanenteReceita", "valorNovasDOCCGeradasPPP" },
    };
    // SCOPED_TRACE tags each failure with the class name. The ASSERT on the size stops the whole
    // test before first() and last() are called on a list that is shorter than expected.
    for (const auto &a : annexes) {
        SCOPED_TRACE(a.className);
        const QStringList names = childNames(QLatin1String(a.className));
        ASSERT_EQ(names.size(), a.count);
        EXPECT_EQ(names.first(), QLatin1String(a.first));
        EXPECT_EQ(names.last(), QLatin1String(a.last));
        // Building a QSet drops duplicates, so a smaller set means one element name is declared
        // twice.
        EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size()) << "a name twice";
    }

    // Suffixes as each annex has them.
    EXPECT_EQ(childNames(QStringLiteral("TXMLMetasComparadas05Tipo")).mid(0, 6),
        (QStringList { "valorCorrenteReceitaTotal_Ano_3", "valorCorrenteReceitaTotal_Ano_2",
            "valorCorrenteReceitaTotal_Ano_1", "valorCorrenteReceitaTotalAno", "valorCorrenteReceitaTotal_1_Ano",
            "valorCorrenteReceitaTotal_2_Ano" }));
    // Annex 06 uses ascending suffixes. Positions 9 to 11 are the three RP patrimony values,
    // running _Ano_2, _Ano_3, _Ano_4, which is the opposite order from the pension annex.
    EXPECT_EQ(childNames(QStringLiteral("TXMLEvolucaoPL06Tipo")).mid(9, 3),
        (QStringList { "valorPatrimonioRP_Ano_2", "valorPatrimonioRP_Ano_3", "valorPatrimonioRP_Ano_4" }));
    // In annex 04, the PIB projection at index 0 is followed by the realised PIB and the RCL.
    EXPECT_EQ(childNames(QStringLiteral("TXMLMetasExerciciosAnteriores04Tipo")).mid(1, 2),
        (QStringList { "valorRealizacaoPIB", "valorRCL" }));
    const QStringList renuncia = childNames(QStringLiteral("TXMLRenunciaReceita10Tipo"));
    // Positions 3 to 5 of annex 10 hold the three reference-year values, capitalised as listed
    // here. Positions 0 to 2 include tributo.
    EXPECT_EQ(renuncia.mid(3, 3),
        (QStringList { "ValorAnoReferencia", "ValorAnoReferencia_1", "ValorAnoReferencia_2" }));

    // The pension annex: every stem of the layout at its place, falling years.
    const QStringList pension = childNames(QStringLiteral("TXMLReceitasDespesasPrevidenciarias08Tipo"));
    // With 76 stems, each giving three years, this matches the 228 children in the annex table
    // above. The ASSERT keeps the loop below from reading past the end of the list.
    ASSERT_EQ(std::size(kPensionStems) * 3, size_t(pension.size()));
    for (size_t i = 0; i < std::size(kPensionStems); ++i) {
        const QString stem = QLatin1String(kPensionStems[i]);
        // Stem i fills positions 3i to 3i+2 with falling years. For example, stem 1 (CivilInativo)
        // must sit at 3, 4 and 5 as _Ano_4, _Ano_3 and _Ano_2.
        EXPECT_EQ(pension.mid(qsizetype(i) * 3, 3),
            (QStringList { stem + "_Ano_4", stem + "_Ano_3", stem + "_Ano_2" }));
    }
    // Pins one name of the pension annex exactly as spelled, independently of the stem table.
    EXPECT_TRUE(pension.contains(QStringLiteral("valorPPAPAAportePeriodicosValoresPredefinidos_Ano_3")));

    // Types: three strings in annex 03, everything else there 64-bit; the year of annex 09.
    const XmlTypeDef &metas = XSD_LDO().type(QStringLiteral("TXMLMetasAnuais03Tipo"));
    // Splits annex 03's children into strings and the rest. Every non-string child must be Int64,
    // and only the three inflation values may be strings.
    QStringList strings;
    for (const XmlChildDef &c : metas.children) {
        if (c.type == XmlValueType::String)
            strings << c.name;
        else
            EXPECT_EQ(c.type, XmlValueType::Int64) << c.name.toStdString();
    }
    EXPECT_EQ(strings,
        (QStringList { "valorInflacaoProjetada_Ano", "valorInflacaoProjetada_Ano_1", "valorInflacaoProjetada_Ano_2" }));
    // The exercise year in annex 09 is unsigned 32-bit, while the risk value in
    // TXMLProvidenciaSimples02Tipo is a signed 64-bit amount.
    EXPECT_EQ(XSD_LDO().type(QStringLiteral("TXMLProjecaoExercicioRPPS09Tipo")).findChild("exercicio")->type,
        XmlValueType::UInt32);
    EXPECT_EQ(XSD_LDO().type(QStringLiteral("TXMLProvidenciaSimples02Tipo")).findChild("valor")->type,
        XmlValueType::Int64);
}

// The coded annex maps the plan module's row codes to layout lines. Its lines must follow
// kPensionStems one for one, and selected codes must land on the right line.
TEST(LdoSchema, PensionCodesFillTheirLayoutLine)
{
    // Code -> line of the court's layout (1-based), as the plan module numbers its rows.
    const std::pair<int, int> checks[] = { { 4, 1 }, { 13, 7 }, { 20, 13 }, { 26, 18 }, { 28, 19 }, { 36, 24 },
        { 49, 33 }, { 52, 34 }, { 55, 37 }, { 60, 42 }, { 64, 43 }, { 87, 60 }, { 108, 74 }, { 111, 75 },
        { 112, 76 } };
    // The pension annex's code table, which the coded-row fill also uses.
    const LdoCodedAnnex &annex = ldoReceitasDespesasPrevidenciarias08();
    ASSERT_EQ(annex.lines.size(), 76);
    // Compares the table's lines with the stems index by index. A failure prints the code whose
    // line is out of place.
    for (qsizetype i = 0; i < annex.lines.size(); ++i)
        EXPECT_EQ(annex.lines[i].stem, QLatin1String(kPensionStems[i])) << "code " << annex.lines[i].cod;
    for (const auto &[cod, line] : checks) {
        // ASSERT_NE makes sure line() found a row before the next line dereferences it.
        ASSERT_NE(annex.line(cod), nullptr) << cod;
        EXPECT_EQ(annex.line(cod)->stem, QLatin1String(kPensionStems[line - 1])) << cod;
    }
    // Codes with no layout line return nullptr. These include 51 and 61, which the fill test feeds
    // in to show that they write nothing.
    for (int cod : { 1, 3, 7, 11, 16, 21, 27, 30, 34, 35, 38, 43, 47, 50, 51, 61, 62, 63, 81, 110, 113 })
        EXPECT_EQ(annex.line(cod), nullptr) << cod;
}

// Appending to the risk host keeps the children in append order, even when the two group names
// alternate. appendChild returns the new group, and add() on it creates that group's own child.
TEST(LdoSchema, RiskGroupsRepeatInTheOrderAppended)
{
    XmlDocument doc(XSD_LDO());
    XmlElement &riscos = doc.remessa().child(QStringLiteral("riscosFiscaisProvidencias02"));
    // This first group gets one child through add(). The check against front() below shows that
    // the child is outroRiscoFiscalPassivo02.
    riscos.appendChild(QStringLiteral("demaisRiscosFiscaisPassivos02")).add();
    riscos.appendChild(QStringLiteral("passivosContingentes02"));
    riscos.appendChild(QStringLiteral("demaisRiscosFiscaisPassivos02"));
    QStringList order;
    for (const auto &c : riscos.children())
        order << c->name();
    EXPECT_EQ(order,
        (QStringList { "demaisRiscosFiscaisPassivos02", "passivosContingentes02", "demaisRiscosFiscaisPassivos02" }));
    EXPECT_EQ(riscos.children().front()->children().front()->name(), QStringLiteral("outroRiscoFiscalPassivo02"));
    // child() refuses passivosContingentes02 on this host, although it accepted
    // riscosFiscaisProvidencias02 on the root.
    EXPECT_THROW(riscos.child(QStringLiteral("passivosContingentes02")), XmlSchemaError);
    // appendChild refuses metasAnuais03 on the root, so only the names the schema allows to repeat
    // can be appended.
    EXPECT_THROW(doc.remessa().appendChild(QStringLiteral("metasAnuais03")), XmlSchemaError);
}

// An XmlElementList is a view of one child name inside the host. It creates nothing until add() or
// insert() is called, and it indexes only its own name.
TEST(LdoSchema, RiskListsAreViewsOfTheirHost)
{
    XmlDocument doc(XSD_LDO());
    XmlElement &riscos = doc.remessa().child(QStringLiteral("riscosFiscaisProvidencias02"));
    XmlElementList passivos = riscos.list(QStringLiteral("passivosContingentes02"));
    XmlElementList demais = riscos.list(QStringLiteral("demaisRiscosFiscaisPassivos02"));
    // Taking the lists creates nothing: the host stays an element without children.
    EXPECT_EQ(passivos.count(), 0);
    EXPECT_EQ(demais.count(), 0);
    // The rendered lines show the host as a self-closing element, which proves that taking the two
    // lists added no children.
    EXPECT_TRUE(doc.lines().contains(QStringLiteral("  <riscosFiscaisProvidencias02/>")));
    // item() past the end throws XmlSchemaError rather than returning a stale or invalid element.
    EXPECT_THROW(passivos.item(0), XmlSchemaError);
    // list() refuses names that are not repeating groups of this host: providencias02 here, and
    // metasAnuais03 on the root.
    EXPECT_THROW(riscos.list(QStringLiteral("providencias02")), XmlSchemaError);
    EXPECT_THROW(doc.remessa().list(QStringLiteral("metasAnuais03")), XmlSchemaError);

    // Added across both lists, each stands in the order of adding; each list counts its own.
    XmlElement &d0 = demais.add();
    XmlElement &p0 = passivos.add();
    EXPECT_EQ(&demais.item(0), &d0);
    EXPECT_EQ(&passivos.item(0), &p0);
    // The passivos list holds one element even though the host holds two, because each list counts
    // only its own name.
    EXPECT_THROW(passivos.item(1), XmlSchemaError);
    // add() on a group element creates that group's single child type: passivoContingente02 for P
    // and outroRiscoFiscalPassivo02 for D.
    EXPECT_EQ(p0.add().name(), QStringLiteral("passivoContingente02"));
    EXPECT_EQ(d0.add().name(), QStringLiteral("outroRiscoFiscalPassivo02"));
}

// insert(index) counts positions in the host's whole child list, not in the list it is called on.
// The resulting list index is wherever the new element falls among its own name.
TEST(LdoSchema, RiskListInsertCountsTheHostsWholeChildList)
{
    // The host holds demaisRiscosFiscaisPassivos02 (D) then passivosContingentes02 (P); the
    // new element is starred.
    const struct
    {
        // true inserts into the passivos list (P), false into the demais list (D).
        bool passivos; // insert into list 1, else list 2
        // A position in the host's combined children, which start as D then P.
        qsizetype index;
        // The expected host order as P and D letters with the new element starred. An empty string
        // means insert must throw and leave "D P".
        const char *order; // empty: refused, nothing changed
        // For example, {true, 2}: the new P goes after D P and becomes the second P, so its list
        // index is 1. For {true, 0}, the new P goes before D but is still the first P, so its
        // index is 0.
        qsizetype listIndex; // the new element's index in its own list
    } cases[] = {
        { true, 0, "P* D P", 0 },
        { true, 1, "D P* P", 0 },
        { true, 2, "D P P*", 1 },
        { false, 1, "D D* P", 1 },
        { false, 2, "D P D*", 1 },
        { true, 3, "", 0 },
        { false, -1, "", 0 },
    };
    // Each case starts from a fresh document, so no insert affects the next case.
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.passivos ? "list 1 at " : "list 2 at ") << c.index);
        XmlDocument doc(XSD_LDO());
        XmlElement &riscos = doc.remessa().child(QStringLiteral("riscosFiscaisProvidencias02"));
        XmlElementList passivos = riscos.list(QStringLiteral("passivosContingentes02"));
        XmlElementList demais = riscos.list(QStringLiteral("demaisRiscosFiscaisPassivos02"));
        // Builds the starting host D then P, through the lists in that order.
        demais.add();
        passivos.add();
        XmlElementList &list = c.passivos ? passivos : demais;
        const XmlElement *inserted = nullptr;
        // An empty order marks a refused index: 3 is past the end of two children, and -1 is
        // negative.
        if (!*c.order)
            EXPECT_THROW(list.insert(c.index), XmlSchemaError);
        else
            inserted = &list.insert(c.index);
        QStringList order;
        for (const auto &child : riscos.children())
            order << QString(child->name() == QStringLiteral("passivosContingentes02") ? u'P' : u'D')
                    + (child.get() == inserted ? QStringLiteral("*") : QString());
        // A refused insert must leave the host exactly as "D P".
        EXPECT_EQ(order.join(u' '), QLatin1String(*c.order ? c.order : "D P"));
        if (inserted) {
            EXPECT_EQ(&list.item(c.listIndex), inserted);
        }
        // Whatever happened, the two lists together account for every child of the host.
        EXPECT_EQ(passivos.count() + demais.count(), qsizetype(riscos.children().size()));
    }
}

// ---- Value conversions particular to the LDO.

TEST(LdoValues, InflationRates)
{
    // The scaled integer is divided by 1,000,000. The text keeps at least two decimals and only
    // the significant digits beyond them: 100000 gives "0.10", 42500 gives "0.0425", 3000000 gives
    // "3.00", and 1 gives "0.000001".
    const std::pair<qint64, const char *> cases[] = { { 45000, "0.045" }, { 100000, "0.10" }, { 42500, "0.0425" },
        { 0, "0.00" }, { -2500, "-0.0025" }, { 1234567, "1.234567" }, { 1, "0.000001" }, { 3000000, "3.00" } };
    for (const auto &[scaled, text] : cases)
        EXPECT_EQ(TdmXML_LDO::inflationText(scaled), QLatin1String(text)) << scaled;
}

// Gives each test a fresh XmlFixture, with its database and output directory, plus helpers to fill
// one annex, make a generator, or run the whole driver.
class LdoTest : public ::testing::Test
{
protected:
    // The coded-row fill of one annex over rows made by `rowsSql`, as "name=value" lines of
    // the section in document order.
    QStringList fill(const LdoCodedAnnex &annex, const char *rowsSql)
    {
        // A new document per call, so each fill starts from an empty section.
        XmlDocument doc(XSD_LDO());
        XmlElement &section = doc.remessa().child(annex.element);
        // The section is the annex's own element under the root. The rows come straight from the
        // query, so a test controls codes, order and NULLs.
        fillCodedRows(section, annex, fx.db.query(QLatin1String(rowsSql)));
        QStringList out;
        for (const auto &c : section.children())
            out << c->name() + u'=' + c->text();
        return out;
    }

    std::unique_ptr<TdmXML_LDO> generator()
    {
        // A generator bound to the fixture's services, set to exercise 2019 and writing into the
        // fixture's output directory.
        auto g = std::make_unique<TdmXML_LDO>(fx.generatorServices());
        g->_Exercicio = QStringLiteral("2019");
        g->_Local = fx.outDir();
        return g;
    }

    // "Gerador XML" with only the LDO ticked; the messages shown.
    QStringList runExport()
    {
        // The driver is built from the full generator catalogue. Only the LDO box is ticked, so it
        // runs this one export.
        TDMGeraXML run(fx.runServices(XmlGeneratorFactory::catalogue()));
        XmlExportChoices c;
        c.CkLDO = true;
        c.edtLocal = fx.outDir();
        // The prompter is created before Gerar, and its texts after the run are the messages the
        // caller sees. Gerar must return true even when those messages report errors.
        ScriptedPrompter prompter;
        EXPECT_TRUE(run.Gerar(c));
        return prompter.texts();
    }

    // Shared by all helpers and tests of this fixture. Its database and output directory are what
    // the generator reads and writes.
    XmlFixture fx;
};

// Looks up an element's text in fill() output. The match includes the '=', so
// "valorReceitaTotal_Ano" does not match "valorReceitaTotal_Ano_1=...".
QString value(const QStringList &lines, const QString &name)
{
    for (const QString &l : lines) {
        if (l.startsWith(name + u'='))
            return l.mid(name.size() + 1);
    }
    // A marker that no element writes, so a missing element fails a comparison instead of matching
    // an empty text.
    return QStringLiteral("<ausente>");
}

// Builds a one-row SELECT from Firebird's single-row system table. Adjacent string literals join
// at compile time, so several ROWs chained with UNION ALL make a table of literal rows.
#define ROW(cols) "SELECT " cols " FROM RDB$DATABASE"

// Unlisted codes leave the section untouched and NULL becomes 0. Halves round to the even integer:
// 10.5 gives 10, 12.5 gives 12, 13.5 gives 14, and -2.5 gives -2. A value above 2^31 stays whole.
TEST_F(LdoTest, CodedRowFill)
{
    // Unlisted codes change nothing, NULL is 0, halves go to the even neighbour.
    const QStringList metas = fill(ldoMetasAnuais03(),
        ROW("5 AS COD, CAST(7 AS NUMERIC(18,4)) AS VCRRA, CAST(7 AS NUMERIC(18,4)) AS VCRRB, CAST(7 AS "
            "NUMERIC(18,4)) AS VCRRC") " UNION ALL "
        ROW("1, 10.5, 12.5, NULL") " UNION ALL " ROW("10, 13.5, -2.5, 2147483648.0"));
    // The fill writes 27 elements here, while the schema type has 36 children.
    ASSERT_EQ(metas.size(), 27);
    // The first row fixes the UNION's column types as NUMERIC(18,4). Code 5 is not in the annex,
    // so its 7s appear nowhere, and code 1's 10.5 lands first as 10.
    EXPECT_EQ(metas.first(), QStringLiteral("valorReceitaTotal_Ano=10"));
    EXPECT_EQ(value(metas, "valorReceitaTotal_Ano_1"), QStringLiteral("12"));
    EXPECT_EQ(value(metas, "valorReceitaTotal_Ano_2"), QStringLiteral("0"));
    EXPECT_EQ(value(metas, "valorDespesasGeradasPPP_Ano"), QStringLiteral("14"));
    EXPECT_EQ(value(metas, "valorDespesasGeradasPPP_Ano_1"), QStringLiteral("-2"));
    // Code 10's third value, 2147483648.0, is one past the 32-bit maximum and comes out intact in
    // the last element.
    EXPECT_EQ(metas.last(), QStringLiteral("valorDespesasGeradasPPP_Ano_2=2147483648"));
    // Appears exactly once and is 0, because no row fills it but the fill still writes it.
    EXPECT_EQ(metas.count(QStringLiteral("valorResultadoNominal_Ano=0")), 1);

    // Annex 05 has six values per code. Code 13 is not listed, and code 4 has only VANO4 set.
    const QStringList comparadas = fill(ldoMetasComparadas05(),
        ROW("13 AS COD, 1.0 AS VANO1, 1.0 AS VANO2, 1.0 AS VANO3, 1.0 AS VANO4, 1.0 AS VANO5, 1.0 AS VANO6")
            " UNION ALL " ROW("4, NULL, NULL, NULL, 250, NULL, NULL"));
    ASSERT_EQ(comparadas.size(), 84);
    EXPECT_EQ(comparadas.count(QStringLiteral("valorCorrenteDespesasPrimariasAno=250")), 1);
    // The pattern matches values that do not start with 0, so exactly one means only the 250 was
    // written. Code 13's 1s and code 4's NULLs add nothing.
    EXPECT_EQ(comparadas.filter(QRegularExpression("=[^0]")).size(), 1);

    // Falling years: _Ano_4 from VANO3 first. Of two rows of a code the later wins.
    const QStringList rpps = fill(ldoReceitasDespesasPrevidenciarias08(),
        ROW("4 AS COD, CAST(1 AS NUMERIC(18,4)) AS VANO1, CAST(1 AS NUMERIC(18,4)) AS VANO2, CAST(1 AS "
            "NUMERIC(18,4)) AS VANO3") " UNION ALL "
        ROW("4, 10, 20, 30") " UNION ALL " ROW("51, 9, 9, 9") " UNION ALL " ROW("61, 9, 9, 9") " UNION ALL "
        ROW("112, 5000000000.25, 7, 8"));
    ASSERT_EQ(rpps.size(), 228);
    // The pension annex runs years downward: _Ano_4 takes VANO3 (30), _Ano_3 takes VANO2 (20), and
    // _Ano_2 takes VANO1 (10).
    EXPECT_EQ(rpps.mid(0, 4),
        (QStringList { "valorPPRCoContribuicoesSeguradosPessoalCivilAtivo_Ano_4=30",
            "valorPPRCoContribuicoesSeguradosPessoalCivilAtivo_Ano_3=20",
            "valorPPRCoContribuicoesSeguradosPessoalCivilAtivo_Ano_2=10",
            "valorPPRCoContribuicoesSeguradosPessoalCivilInativo_Ano_4=0" }));
    // Code 112 is the last layout line, so its three values fill the last three positions,
    // starting at index 225 of 228.
    EXPECT_EQ(rpps.mid(225),
        (QStringList { "valorPFARecursosFormacaoReserva_Ano_4=8", "valorPFARecursosFormacaoReserva_Ano_3=7",
            "valorPFARecursosFormacaoReserva_Ano_2=5000000000" }));
    // Six nonzero values: three from code 4 and three from code 112. Codes 51 and 61 have no
    // layout line, so their 9s are dropped.
    EXPECT_EQ(rpps.filter(QRegularExpression("=[^0]")).size(), 6);

    // In annex 06, code 5 fills the RP patrimony in ascending years. VANO3's 10.5 rounds to 10,
    // and code 4's 3s land nowhere.
    const QStringList patrimonio = fill(ldoEvolucaoPL06(),
        ROW("4 AS COD, CAST(3 AS NUMERIC(18,4)) AS VANO1, CAST(3 AS NUMERIC(18,4)) AS VANO2, CAST(3 AS "
            "NUMERIC(18,4)) AS VANO3") " UNION ALL " ROW("5, 1, 2, 10.5"));
    EXPECT_EQ(patrimonio.mid(9, 3),
        (QStringList { "valorPatrimonioRP_Ano_2=1", "valorPatrimonioRP_Ano_3=2", "valorPatrimonioRP_Ano_4=10" }));
    EXPECT_EQ(patrimonio.filter(QRegularExpression("=[^0]")).size(), 3);

    // Annex 11 has one value per code. Code 9 fills the last element, and code 4 is not listed.
    const QStringList margem = fill(ldoMargemExpansaoDespesas11(),
        ROW("4 AS COD, CAST(3 AS NUMERIC(18,4)) AS VANO1") " UNION ALL " ROW("9, 77"));
    EXPECT_EQ(margem,
        (QStringList { "valorAumentoPermanenteReceita=0", "valorTransferenciasConstitucionais=0",
            "valorTransferenciasFUNDEB=0", "valorReducaoPermanenteDespesa=0", "valorNovasDOCC=0",
            "valorNovasDOCCGeradasPPP=77" }));

    // An empty table: every element 0, in order.
    EXPECT_EQ(fill(ldoAlienacaoAtivo07(), ROW("1 AS COD, 1.0 AS VANO1, 1.0 AS VANO2, 1.0 AS VANO3") " WHERE 1 = 0"),
        [] {
            QStringList zeros;
            for (const QString &n : ldoAlienacaoAtivo07().elements())
                zeros << n + QStringLiteral("=0");
            return zeros;
        }());
}

// VerificaLDO returns 0 when the structure rows are present, and otherwise a number for the
// failing check. AnEmptyDatabase shows 11 shown alongside the risks message.
TEST_F(LdoTest, VerificaLDOAsksForTheStructureRows)
{
    const struct
    {
        const char *sql;
        int expected;
    } cases[] = {
        { "", 11 },
        { "INSERT INTO LDO_RPPS (ANO, COD) VALUES (2019, 51)", 11 },
        { "INSERT INTO LDO_RISCOS (ANO, COD) VALUES (2019, 11)", 11 },
        { "INSERT INTO LDO_RISCOS (ANO, COD) VALUES (2018, 10)", 0 },
    };
    // Each case adds to the last: risks without 10 stay 11 whatever LDO_RPPS holds.
    for (const auto &c : cases) {
        // The cases build on each other: each inserts into the same database without clearing it.
        if (*c.sql)
            fx.db.exec(QLatin1String(c.sql));
        // The last case's code-10 row belongs to 2018, yet the check passes. So this check does
        // not filter LDO_RISCOS by exercise year.
        EXPECT_EQ(generator()->VerificaLDO(), c.expected) << c.sql;
    }
    // With the risks in place, emptying LDO_RPPS makes the check report 7.
    fx.db.exec(QStringLiteral("DELETE FROM LDO_RPPS"));
    EXPECT_EQ(generator()->VerificaLDO(), 7);
}

// The fixture of the LDO's rules, exercise 2019 (the plan 2018-2021's second year):
//   0001 in DESORC and DESDIS (written once), an indicator of the plan's year 12.5, one of a
//        law whose year is out of the plan (0.00), one of a law not registered (left out);
//        an action, one of an unregistered entity and one without its project (left out)
//   0002 only in DESDIS; no indicator; an action with a target of 0.5
//   0003 in DESORC of an unregistered entity only (left out)
//   0004 marked, in no budget line (left out); 0005 in DESDIS, not marked (left out)
//   0006 in DESORC; an indicator of -7, no action
//   0007 in DESORC; neither indicator nor action
const char *const kLdo = R"SQL(
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, ANOINI, ANOFIM, DTAPROV) VALUES (1, 'PPA', 'NV', 2018, 2021, '2017-12-15');
INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, ANOINI, ANOFIM, DTAPROV) VALUES (2, 'LDO', 'NV', 2010, 2013, '2009-12-15');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'GESTÃO & CONTROLE');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0002', 'EDUCAÇÃO BÁSICA');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0003', 'OUTRA ENTIDADE');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0004', 'SEM DOTAÇÃO');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0005', 'FORA DA LDO');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0006', 'SAÚDE');
INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0007', 'ENCARGOS');
INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA, LDO) VALUES (1, '0001', 'S', 'S');
INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA, LDO) VALUES (2, '0002', 'S', 'S');
INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA, LDO) VALUES (3, '0003', 'S', 'S');
INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA, LDO) VALUES (4, '0004', 'S', 'S');
INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA, LDO) VALUES (5, '0005', 'S', 'N');
INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA, LDO) VALUES (6, '0006', 'N', 'S');
INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA, LDO) VALUES (7, '0007', 'S', 'S');
INSERT INTO DESORC (EMPRESA, PROGRAMA) VALUES (1, '0001');
INSERT INTO DESORC (EMPRESA, PROGRAMA) VALUES (9, '0003');
INSERT INTO DESORC (EMPRESA, PROGRAMA) VALUES (1, '0006');
INSERT INTO DESORC (EMPRESA, PROGRAMA) VALUES (1, '0007');
INSERT INTO DESDIS (FICHA, EMPRESA, PROGRAMA) VALUES (1, 1, '0001');
INSERT INTO DESDIS (FICHA, EMPRESA, PROGRAMA) VALUES (2, 1, '0002');
INSERT INTO DESDIS (FICHA, EMPRESA, PROGRAMA) VALUES (3, 1, '0005');
INSERT INTO PPA_METAS (CODLEI, CODPROG, CODCADUNIMEDIDA, DESCRICAO, ANO1, ANO2, ANO3, ANO4) VALUES (1, 1, 1, 'Processos digitais', 10, 12.5, 15, 20);
INSERT INTO PPA_METAS (CODLEI, CODPROG, CODCADUNIMEDIDA, DESCRICAO, ANO1, ANO2, ANO3, ANO4) VALUES (2, 1, 1, 'Atendimentos', 1, 2, 3, 4);
INSERT INTO PPA_METAS (CODLEI, CODPROG, CODCADUNIMEDIDA, DESCRICAO, ANO1, ANO2, ANO3, ANO4) VALUES (3, 1, 1, 'Sem lei', 1, 2, 3, 4);
INSERT INTO PPA_METAS (CODLEI, CODPROG, CODCADUNIMEDIDA, DESCRICAO, ANO1, ANO2, ANO3, ANO4) VALUES (1, 6, 1, 'Consultas', 1, -7, 3, 4);
INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2001', 'MANUTENÇÃO DA SECRETARIA');
INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('1001', 'CONSTRUÇÃO DE ESCOLA');
INSERT INTO PPA_ACOES (CODLEI, CODPROG, PROJATIV, EMPRESA, META1, META2, META3, META4) VALUES (1, 1, '2001', 1, 1, 3, 1, 1);
INSERT INTO PPA_ACOES (CODLEI, CODPROG, PROJATIV, EMPRESA, META1, META2, META3, META4) VALUES (1, 1, '2001', 9, 1, 99, 1, 1);
INSERT INTO PPA_ACOES (CODLEI, CODPROG, PROJATIV, EMPRESA, META1, META2, META3, META4) VALUES (1, 1, '2099', 1, 1, 99, 1, 1);
INSERT INTO PPA_ACOES (CODLEI, CODPROG, PROJATIV, EMPRESA, META1, META2, META3, META4) VALUES (1, 2, '1001', 1, 0, 0.5, 1, 1);
INSERT INTO LDO_RISCOS (ANO, COD, DESC1, DESC2, VANO2) VALUES (2019, 1, 'TÍTULO', 'x', 1);
INSERT INTO LDO_RISCOS (ANO, COD, DESC1, DESC2, VANO2) VALUES (2019, 2, 'DEMANDAS JUDICIAIS', '   ', 0);
INSERT INTO LDO_RISCOS (ANO, COD, DESC1, DESC2, VANO2) VALUES (2019, 3, 'AVAIS', '  com brancos  ', -3);
INSERT INTO LDO_RISCOS (ANO, COD, DESC1, DESC2, VANO2) VALUES (2019, 4, 'DÍVIDAS', NULL, NULL);
INSERT INTO LDO_RISCOS (ANO, COD, DESC1, DESC2, VANO2) VALUES (2019, 5, 'FIANÇAS', 'Provisão', 0.4);
INSERT INTO LDO_RISCOS (ANO, COD, DESC1, DESC2, VANO2) VALUES (2019, 6, 'ASSISTÊNCIA', 'Reserva', 0.6);
INSERT INTO LDO_RISCOS (ANO, COD, DESC1, DESC2, VANO2) VALUES (2019, 7, 'OUTROS PASSIVOS', 'Crédito', 3000000000);
INSERT INTO LDO_RISCOS (ANO, COD, DESC1, DESC2, VANO2) VALUES (2019, 8, 'SUBTOTAL', 'x', 1);
INSERT INTO LDO_RISCOS (ANO, COD, DESC1, DESC2, VANO2) VALUES (2019, 10, 'FRUSTRAÇÃO DE RECEITA', 'Contingenciamento', 100);
INSERT INTO LDO_RISCOS (ANO, COD, DESC1, DESC2, VANO2) VALUES (2019, 11, 'RESTITUIÇÕES', '', 200);
INSERT INTO LDO_RISCOS (ANO, COD, DESC1, DESC2, VANO2) VALUES (2019, 12, 'CÂMBIO', 'Reserva', 300.5);
INSERT INTO LDO_RISCOS (ANO, COD, DESC1, DESC2, VANO2) VALUES (2019, 13, 'JUROS', 'Reserva', 1);
INSERT INTO LDO_RISCOS (ANO, COD, DESC1, DESC2, VANO2) VALUES (2019, 14, 'TOTAL', 'x', 1);
INSERT INTO LDOINDCORR (IDENT, ANO, VALOR) VALUES ('IPCA', 2020, 4.5);
INSERT INTO LDOINDCORR (IDENT, ANO, VALOR) VALUES ('IPCA', 2022, 9);
INSERT INTO LDOINDCORR (IDENT, ANO, VALOR) VALUES ('PIB', 2019, 150.50);
INSERT INTO LDOINDCORR (IDENT, ANO, VALOR) VALUES ('PIB', 2020, 151.50);
INSERT INTO LDOINDCORR (IDENT, ANO, VALOR) VALUES ('RCL', 2021, 3000000000.75);
INSERT INTO LDO_META (ANO, COD, VCRRA, VCRRB, VCRRC) VALUES (2019, 1, 10.5, 12.5, NULL);
INSERT INTO LDO_META (ANO, COD, VCRRA, VCRRB, VCRRC) VALUES (2019, 5, 9, 9, 9);
INSERT INTO LDO_META (ANO, COD, VCRRA, VCRRB, VCRRC) VALUES (2019, 2, 222, 222, 222);
INSERT INTO LDO_META (ANO, COD, VCRRA, VCRRB, VCRRC) VALUES (2018, 2, 111, 111, 111);
INSERT INTO LDO_META (ANO, COD, VCRRA, VCRRB, VCRRC) VALUES (2019, 10, 13.5, 1, 2);
INSERT INTO LDO_COMPARADA (ANO, COD, VANO1, VANO2, VANO3, VANO4, VANO5, VANO6) VALUES (2019, 13, 9, 9, 9, 9, 9, 9);
INSERT INTO LDO_COMPARADA (ANO, COD, VANO1, VANO2, VANO3, VANO4, VANO5, VANO6) VALUES (2019, 4, NULL, NULL, NULL, 250, NULL, NULL);
INSERT INTO LDO_COMPARADA (ANO, COD, VANO1, VANO2, VANO3, VANO4, VANO5, VANO6) VALUES (2019, 16, 1, 2, 3, 4, 5, 6);
INSERT INTO LDO_PATRIMONIO (ANO, COD, VANO1, VANO2, VANO3) VALUES (2019, 4, 9, 9, 9);
INSERT INTO LDO_PATRIMONIO (ANO, COD, VANO1, VANO2, VANO3) VALUES (2019, 5, 1, 2, 10.5);
INSERT INTO LDO_ALIENACAO (ANO, COD, VANO1, VANO2, VANO3) VALUES (2019, 11, 9, 9, 9);
INSERT INTO LDO_ALIENACAO (ANO, COD, VANO1, VANO2, VANO3) VALUES (2019, 12, 7, 8, 9);
INSERT INTO LDO_RPPS (ANO, COD, VANO1, VANO2, VANO3) VALUES (2019, 4, 10, 20, 30);
INSERT INTO LDO_RPPS (ANO, COD, VANO1, VANO2, VANO3) VALUES (2019, 51, 9, 9, 9);
INSERT INTO LDO_RPPS (ANO, COD, VANO1, VANO2, VANO3) VALUES (2019, 61, 9, 9, 9);
INSERT INTO LDO_RPPS (ANO, COD, VANO1, VANO2, VANO3) VALUES (2019, 112, 5000000000, 2, 3);
INSERT INTO LDO_PROJECAO (ANO, EXER, REPRE, DEPRE) VALUES (2019, 2021, 300, 310);
INSERT INTO LDO_PROJECAO (ANO, EXER, REPRE, DEPRE) VALUES (2019, 2019, 100, 110);
INSERT INTO LDO_PROJECAO (ANO, EXER, REPRE, DEPRE) VALUES (2019, 2020, NULL, 210.5);
INSERT INTO LDO_PROJECAO (ANO, EXER, REPRE, DEPRE) VALUES (2018, 2018, 1, 1);
INSERT INTO LDO_RENUNCIA (ANO, TRIBUTO, MODALIDADE, SETOR, VANO1, VANO2, VANO3, COMPE) VALUES (2019, '   ', 'ISENÇÃO', 'TODOS', 1, 1, 1, 'x');
INSERT INTO LDO_RENUNCIA (ANO, TRIBUTO, MODALIDADE, SETOR, VANO1, VANO2, VANO3, COMPE) VALUES (2019, 'ISS', 'REDUÇÃO DE ALÍQUOTA', NULL, 45000, 47250, 49612.50, 'FISCALIZAÇÃO');
INSERT INTO LDO_RENUNCIA (ANO, TRIBUTO, MODALIDADE, SETOR, VANO1, VANO2, VANO3, COMPE) VALUES (2019, 'IPTU', 'ISENÇÃO', 'APOSENTADOS', 120000, 126000, 132300, 'AUMENTO DA BASE');
INSERT INTO LDO_MARGEM (ANO, COD, VANO1) VALUES (2019, 4, 9);
INSERT INTO LDO_MARGEM (ANO, COD, VANO1) VALUES (2019, 1, 1850000);
INSERT INTO LDO_MARGEM (ANO, COD, VANO1) VALUES (2019, 9, 1250000);
)SQL";

// Runs the whole export over kLdo. The output and its error log must match the golden files byte
// for byte.
TEST_F(LdoTest, EveryAnnexFromTheTables)
{
    fx.db.execScript(QString::fromUtf8(kLdo));
    // Plants an old log in the output directory. The golden log comparison at the end then covers
    // what the run does with a log that already exists.
    QFile old(fx.outDir() + QStringLiteral("log_erro_LDO.dat"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("antiga\r\n");
    old.close();
    // The only message is the "generated with errors" summary. The fixture has deliberate error
    // rows, such as programs of unregistered entities.
    EXPECT_EQ(runExport(), QStringList { test::kComErros });
    fx.expectGolden(QStringLiteral("LDO.XML"), QStringLiteral("ldo_LDO.XML"));
    fx.expectGolden(QStringLiteral("log_erro_LDO.dat"), QStringLiteral("ldo_log_erro_LDO.dat"));
}

// An empty database run through GERA_LDO_XML directly still writes a document and a log. The
// driver refuses the same database at its structure check.
TEST_F(LdoTest, AnEmptyDatabase)
{
    // Straight through the entry function (the driver's check would refuse it), with the
    // driver's log writing.
    auto ldo = generator();
    // Sends each error report into the LDO log file through the same log helpers, named after the
    // report's file.
    ldo->OnErro = [this](const QString &, const QString &reg, const QString &campo, const QString &nomearq,
                      const QString &, int, int code) {
        appendErrorLogLine(nativePath(fx.outDir() + errorLogFileName(nomearq)), documentErrorLogLine(reg, code, campo));
    };
    QStringList bars;
    // Records the progress bar: a reset shows its total, and a step shows as "+".
    ldo->OnBar1 = [&bars](bool inc, int total) { bars << (inc ? QStringLiteral("+") : QString::number(total)); };
    // Returns the document's file name.
    EXPECT_EQ(ldo->GERA_LDO_XML(), QStringLiteral("LDO.XML"));
    // Two resets to 0 and no steps, because there are no programs to step through.
    EXPECT_EQ(bars, (QStringList { "0", "0" }));
    fx.expectGolden(QStringLiteral("LDO.XML"), QStringLiteral("vazio_LDO.XML"));
    fx.expectGolden(QStringLiteral("log_erro_LDO.dat"), QStringLiteral("vazio_log_erro_LDO.dat"));

    // Through "Gerador XML" the same database stops at the structure check.
    QFile::remove(fx.outDir() + QStringLiteral("LDO.XML"));
    QFile::remove(fx.outDir() + QStringLiteral("log_erro_LDO.dat"));
    const QStringList texts = runExport();
    // Two messages: the structure refusal, then the summary.
    ASSERT_EQ(texts.size(), 2);
    EXPECT_TRUE(texts.first().startsWith(QStringLiteral("LDO 11-Riscos está com estrutura inválida."))) << texts.first().toStdString();
    // The refusal wrote no log: the summary does not point to one.
    EXPECT_EQ(texts.last(), QStringLiteral("Existem arquivos gerados com erros."));
    EXPECT_FALSE(fx.exists(QStringLiteral("LDO.XML")));
    EXPECT_FALSE(fx.exists(QStringLiteral("log_erro_LDO.dat")));
}

// Five programs, each marked for the LDO and each used by one budget line of entity 1. The bar is
// reset to 0, set to 5, and then steps once per program.
TEST_F(LdoTest, ProgressStepsOncePerProgram)
{
    fx.db.exec(QStringLiteral("INSERT INTO PPA_CADASTRO (CODLEI, ANOINI, ANOFIM) VALUES (1, 2018, 2021)"));
    for (int p = 1; p <= 5; ++p) {
        // Zero-pads to width 4, so p = 1 gives "0001".
        const QString code = QStringLiteral("%1").arg(p, 4, 10, QLatin1Char('0'));
        fx.db.exec(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES (?, 'P')"), { code });
        fx.db.exec(QStringLiteral("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, LDO) VALUES (?, ?, 'S')"), { p, code });
        fx.db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PROGRAMA) VALUES (?, 1, ?)"), { p, code });
    }
    // A direct run, so the driver's structure check is not involved.
    auto ldo = generator();
    QStringList bars;
    ldo->OnBar1 = [&bars](bool inc, int total) { bars << (inc ? QStringLiteral("+") : QString::number(total)); };
    int reports = 0;
    ldo->OnErro = [&reports](const QString &, const QString &, const QString &, const QString &, const QString &,
                      int, int) { ++reports; };
    ldo->GERA_LDO_XML();
    EXPECT_EQ(bars, (QStringList { "0", "5", "+", "+", "+", "+", "+" }));
    // No error reports with these rows, so the step count is not affected by error handling.
    EXPECT_EQ(reports, 0);
}

// A program of two plans, used by several budget rows of both tables and by a line of an
// unregistered entity, is one step and one program; one used only by that entity is none.
TEST_F(LdoTest, AProgramInUseIsReadOnceWhateverItsRows)
{
    fx.db.exec(QStringLiteral("INSERT INTO PPA_CADASTRO (CODLEI, ANOINI, ANOFIM) VALUES (1, 2018, 2021)"));
    fx.db.exec(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'P')"));
    fx.db.exec(QStringLiteral("INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0002', 'Q')"));
    fx.db.exec(QStringLiteral("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, LDO) VALUES (1, '0001', 'S')"));
    fx.db.exec(QStringLiteral("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, LDO) VALUES (2, '0001', 'S')"));
    fx.db.exec(QStringLiteral("INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, LDO) VALUES (3, '0002', 'S')"));
    for (int row = 1; row <= 3; ++row) {
        fx.db.exec(QStringLiteral("INSERT INTO DESORC (EMPRESA, PROGRAMA) VALUES (1, '0001')"));
        fx.db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PROGRAMA) VALUES (?, 1, '0001')"), { row });
    }
    fx.db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PROGRAMA) VALUES (4, 9, '0001')"));
    fx.db.exec(QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PROGRAMA) VALUES (5, 9, '0002')"));
    auto ldo = generator();
    QStringList bars;
    ldo->OnBar1 = [&bars](bool inc, int total) { bars << (inc ? QStringLiteral("+") : QString::number(total)); };
    // Swallows error reports so the run completes silently; only the bar matters here.
    ldo->OnErro = [](const QString &, const QString &, const QString &, const QString &, const QString &, int,
                      int) { };
    ldo->GERA_LDO_XML();
    EXPECT_EQ(bars, (QStringList { "0", "1", "+" }));
}

// The texts of every element of that name in an LDO document, in document order.
QStringList ldoTextsOf(const QByteArray &document, const QString &name)
{
    // Scans the whole document and collects the text of each start element with the given name.
    QStringList texts;
    QXmlStreamReader reader(document);
    while (!reader.atEnd()) {
        // With its default mode, readElementText expects a leaf element, so this helper suits
        // value elements and not groups.
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == name)
            texts << reader.readElementText();
    }
    // A malformed document fails the test here, instead of just returning fewer texts.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

// Only rows with ANO 2019 reach the document. Rows of 2018 and 2020, and codes that only other
// years have, leave their elements at 0 or keep them out of the document.
TEST_F(LdoTest, OnlyTheExercisesRowsOfTheYearlyTables)
{
    // 2019 is the exercise; the rows of 2018 and of 2020 (which would come last of a
    // code) stay out, as do codes only another year has.
    fx.db.execScript(QStringLiteral(R"SQL(
INSERT INTO LDO_META (ANO, COD, VCRRA) VALUES (2018, 1, 111);
INSERT INTO LDO_META (ANO, COD, VCRRA) VALUES (2019, 1, 222);
INSERT INTO LDO_META (ANO, COD, VCRRA) VALUES (2020, 1, 333);
INSERT INTO LDO_META (ANO, COD, VCRRA) VALUES (2020, 2, 444);
INSERT INTO LDO_COMPARADA (ANO, COD, VANO4) VALUES (2019, 4, 250);
INSERT INTO LDO_COMPARADA (ANO, COD, VANO4) VALUES (2020, 4, 999);
INSERT INTO LDO_PATRIMONIO (ANO, COD, VANO1) VALUES (2019, 1, 10);
INSERT INTO LDO_PATRIMONIO (ANO, COD, VANO1) VALUES (2020, 1, 20);
INSERT INTO LDO_ALIENACAO (ANO, COD, VANO1) VALUES (2018, 3, 7);
INSERT INTO LDO_ALIENACAO (ANO, COD, VANO1) VALUES (2019, 3, 5);
INSERT INTO LDO_RENUNCIA (ANO, TRIBUTO, VANO1) VALUES (2018, 'IPTU', 1);
INSERT INTO LDO_RENUNCIA (ANO, TRIBUTO, VANO1) VALUES (2019, 'ISS', 2);
INSERT INTO LDO_RENUNCIA (ANO, TRIBUTO, VANO1) VALUES (2020, 'ITBI', 3);
INSERT INTO LDO_MARGEM (ANO, COD, VANO1) VALUES (2019, 1, 100);
INSERT INTO LDO_MARGEM (ANO, COD, VANO1) VALUES (2020, 1, 200);
INSERT INTO LDO_MARGEM (ANO, COD, VANO1) VALUES (2020, 9, 300);
)SQL"));
    // A direct run. Afterwards, the written file is read back and searched element by element.
    generator()->GERA_LDO_XML();
    const QByteArray doc = fx.read(QStringLiteral("LDO.XML"));
    // For example, LDO_META code 1 gives 222 and not 333, even though the 2020 row comes later.
    // Code 2 exists only in 2020, so valorReceitasPrimarias_Ano is 0, and LDO_MARGEM code 9's 300
    // from 2020 leaves the last margin element at 0.
    const std::pair<const char *, QStringList> expected[] = {
        { "valorReceitaTotal_Ano", { "222" } },
        { "valorReceitasPrimarias_Ano", { "0" } },
        { "valorCorrenteDespesasPrimariasAno", { "250" } },
        { "valorPatrimonio_Ano_2", { "10" } },
        { "valorAlienacaoBensMoveis_Ano_2", { "5" } },
        { "tributo", { "ISS" } },
        { "ValorAnoReferencia", { "2" } },
        { "valorAumentoPermanenteReceita", { "100" } },
        { "valorNovasDOCCGeradasPPP", { "0" } },
    };
    for (const auto &[name, texts] : expected)
        EXPECT_EQ(ldoTextsOf(doc, QLatin1String(name)), texts) << name;
}

// Recreates LDO_RISCOS and LDO_RPPS without ANO. The export must still pass the structure check
// and read their rows by code.
TEST_F(LdoTest, RiskAndPensionTablesWithoutAYearColumn)
{
    // The plan module's risk and pension tables may lack ANO: they are read by code alone.
    fx.db.exec(QStringLiteral("DROP TABLE LDO_RISCOS"));
    fx.db.exec(QStringLiteral("CREATE TABLE LDO_RISCOS (COD INTEGER NOT NULL, DESC1 VARCHAR(500), "
                              "DESC2 VARCHAR(500), VANO1 NUMERIC(18,4), VANO2 NUMERIC(18,4), VANO3 NUMERIC(18,4))"));
    fx.db.exec(QStringLiteral("DROP TABLE LDO_RPPS"));
    fx.db.exec(QStringLiteral("CREATE TABLE LDO_RPPS (COD INTEGER NOT NULL, DESCRICAO VARCHAR(150), "
                              "VANO1 NUMERIC(18,4), VANO2 NUMERIC(18,4), VANO3 NUMERIC(18,4))"));
    fx.db.execScript(QStringLiteral(R"SQL(
INSERT INTO LDO_RISCOS (COD, DESC1, DESC2, VANO2) VALUES (10, 'FRUSTRAÇÃO DE RECEITA', 'Contingenciamento', 100);
INSERT INTO LDO_RISCOS (COD, DESC1, DESC2, VANO2) VALUES (2, 'AVAIS', 'Reserva', 50);
INSERT INTO LDO_RPPS (COD, VANO1, VANO2, VANO3) VALUES (51, 9, 9, 9);
INSERT INTO LDO_RPPS (COD, VANO1, VANO2, VANO3) VALUES (4, 10, 20, 30);
)SQL"));
    // Through "Gerador XML": the structure check passes and the document is written.
    EXPECT_EQ(runExport(), QStringList { test::kComErros }); // no programs: reported
    const QByteArray doc = fx.read(QStringLiteral("LDO.XML"));
    // Risk code 2 goes into a passivo contingente and code 10 into an outro risco fiscal. Each
    // description comes from DESC1.
    EXPECT_EQ(ldoTextsOf(doc, QStringLiteral("descricaoPassivoContingente")), QStringList { "AVAIS" });
    EXPECT_EQ(ldoTextsOf(doc, QStringLiteral("descricaoOutroRiscoFiscalPassivo")),
        QStringList { "FRUSTRAÇÃO DE RECEITA" });
    // Document order puts code 2's 50 before code 10's 100, even though code 10 was inserted
    // first.
    EXPECT_EQ(ldoTextsOf(doc, QStringLiteral("valor")), (QStringList { "50", "100" }));
    // Pension code 4's VANO3 lands in _Ano_4, as in the year-based table.
    EXPECT_EQ(ldoTextsOf(doc, QStringLiteral("valorPPRCoContribuicoesSeguradosPessoalCivilAtivo_Ano_4")),
        QStringList { "30" });
}

// With no TABEMPRESA row, the run returns the file name but writes nothing. The LDO.XML and log
// left from an earlier run are removed.
TEST_F(LdoTest, WithoutAnEntityRowOldFilesGo)
{
    fx.db.exec(QStringLiteral("DELETE FROM TABEMPRESA"));
    // Opening with WriteOnly creates each file empty. The QFile closes it when it goes out of
    // scope at the end of each iteration.
    for (const QString &name : { QStringLiteral("LDO.XML"), QStringLiteral("log_erro_LDO.dat") }) {
        QFile old(fx.outDir() + name);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    }
    // The return value is the same file name as in a normal run, so only the file checks below
    // show that nothing was written.
    EXPECT_EQ(generator()->GERA_LDO_XML(), QStringLiteral("LDO.XML"));
    EXPECT_FALSE(fx.exists(QStringLiteral("LDO.XML")));
    EXPECT_FALSE(fx.exists(QStringLiteral("log_erro_LDO.dat")));
}

} // namespace
} // namespace vqt::xml
