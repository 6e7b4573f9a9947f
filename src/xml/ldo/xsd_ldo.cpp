/*
 * Builds the LDO document's schema once, as data: a root type with the shared header and eleven
 * annex elements, then one definition for each nested type. The helpers turn lists of names into
 * child definitions: amounts makes a whole-amount (i64) element per name, and joined pairs every
 * stem with every suffix. Annexes 03 to 08 and 11 take their element names from the tables in
 * ldo_coded_annexes.h, so a name added to such a table appears in the schema with no change here.
 * Annexes 03 and 04 add names of their own to those tables' names. The unit lives in a
 * function-local static, so every call returns the same object.
 */
#include "xml/ldo/xsd_ldo.h"

#include "xml/export/xml_schema.h"
#include "xml/ldo/ldo_coded_annexes.h"

namespace vqt::xml {
namespace {

// Reads each byte as one Latin-1 character, so only Latin-1 literals keep their meaning.
QString L(const char *s)
{
    return QString::fromLatin1(s);
}

// Whole-amount elements, one per name.
QList<XmlChildDef> amounts(const QStringList &names)
{
    // The children keep the order of names, and the type lists its elements in that order.
    QList<XmlChildDef> children;
    for (const QString &name : names)
        children << i64(name);
    return children;
}

// The stems each followed by the suffixes, line by line.
QStringList joined(const QStringList &stems, const QStringList &suffixes)
{
    // Stem-major: stems {a, b} with suffixes {x, y, z} give ax, ay, az, bx, by, bz. This matches
    // the generator, which writes all three years of one quantity before the next.
    QStringList names;
    for (const QString &stem : stems) {
        for (const QString &suffix : suffixes)
            names << stem + suffix;
    }
    return names;
}

// The elements come in this order: one inflation string per suffix, then every PIB projection,
// then every RCL projection, then the coded table's elements. The generator's metasAnuais03 writes
// them in that same order.
QList<XmlChildDef> metasAnuais03()
{
    const QStringList suffixes = ldoMetasAnuais03Suffixes();
    QList<XmlChildDef> children;
    // The projected inflation is a rate with decimals: a string.
    for (const QString &name : joined({ L("valorInflacaoProjetada") }, suffixes))
        children << str(name);
    children << amounts(joined({ L("valorProjecaoPIB"), L("valorProjecaoRCL") }, suffixes));
    // These are the elements the generator fills through fillCodedRows, from the same annex
    // definition, so the schema and the document cannot name different elements.
    children << amounts(ldoMetasAnuais03().elements());
    return children;
}

// Only the element names are taken here. The generator writes each value of the same fixed table,
// so both sides walk one list.
QList<XmlChildDef> metasExerciciosAnteriores04()
{
    QStringList names;
    for (const LdoFixedValue &v : ldoMetasExerciciosAnteriores04())
        names << v.element;
    return amounts(names);
}

// The providences of a risk, under both kinds of risk.
const QString kProvidencias = L("TXMLProvidencias02Tipo");

} // namespace

// collection takes the list's type, the element name of each item and the item's type. node takes
// a type and its children in order. The two kinds of risk share the type kProvidencias, so a
// change to the providences reaches both.
const XmlSchemaUnit &XSD_LDO()
{
    // C++ runs a function-local static's initializer once, even when first calls race. A later
    // call does no rebuilding.
    static const XmlSchemaUnit unit(L("XSD_LDO"), L("TXMLRemessa"),
        {
            node(L("TXMLRemessa"),
                remessaHeader()
                    + QList {
                        complex(L("programas01"), L("TXMLProgramas01Tipo")),
                        complex(L("riscosFiscaisProvidencias02"), L("TXMLRiscosFiscaisProvidencias02Tipo")),
                        complex(L("metasAnuais03"), L("TXMLMetasAnuais03Tipo")),
                        complex(L("metasExerciciosAnteriores04"), L("TXMLMetasExerciciosAnteriores04Tipo")),
                        complex(L("metasComparadas05"), L("TXMLMetasComparadas05Tipo")),
                        complex(L("evolucaoPL06"), L("TXMLEvolucaoPL06Tipo")),
                        complex(L("alienacaoAtivo07"), L("TXMLAlienacaoAtivo07Tipo")),
                        complex(L("receitasDespesasPrevidenciarias08"),
                            L("TXMLReceitasDespesasPrevidenciarias08Tipo")),
                        complex(L("projecaoRPPS09"), L("TXMLProjecaoRPPS09Tipo")),
                        complex(L("renunciaReceitas10"), L("TXMLRenunciaReceitas10Tipo")),
                        complex(L("margemExpansaoDespesas11"), L("TXMLMargemExpansaoDespesas11Tipo")),
                    }),

            // Annex 01: the programs chosen for the law.
            collection(L("TXMLProgramas01Tipo"), L("programa01"), L("TXMLPrograma01Tipo")),
            node(L("TXMLPrograma01Tipo"),
                {
                    str(L("codigoPrograma")),
                    str(L("nomePrograma")),
                    complex(L("indicadoresPrograma01"), L("TXMLIndicadoresPrograma01Tipo")),
                    complex(L("acoes01"), L("TXMLAcoes01Tipo")),
                }),
            node(L("TXMLIndicadoresPrograma01Tipo"),
                {
                    complex(L("indicadores01"), L("TXMLIndicadores01Tipo")),
                    str(L("justificativaAusenciaIndicador")),
                }),
            collection(L("TXMLIndicadores01Tipo"), L("indicador01"), L("TXMLIndicador01Tipo")),
            node(L("TXMLIndicador01Tipo"), { str(L("nomeIndicador")), str(L("valorEstimadoIndicador")) }),
            collection(L("TXMLAcoes01Tipo"), L("acao01"), L("TXMLAcao01Tipo")),
            node(L("TXMLAcao01Tipo"), { str(L("codigoAcao")), str(L("nomeAcao")), str(L("valorMeta")) }),

            // Annex 02: groups of risks, each group repeated as often as it is appended.
            node(L("TXMLRiscosFiscaisProvidencias02Tipo"),
                {
                    repeatedComplex(L("passivosContingentes02"), L("TXMLPassivosContingentes02Tipo")),
                    repeatedComplex(
                        L("demaisRiscosFiscaisPassivos02"), L("TXMLDemaisRiscosFiscaisPassivos02Tipo")),
                }),
            collection(L("TXMLPassivosContingentes02Tipo"), L("passivoContingente02"),
                L("TXMLPassivoContingente02Tipo")),
            node(L("TXMLPassivoContingente02Tipo"),
                { str(L("descricaoPassivoContingente")), complex(L("providencias02"), kProvidencias) }),
            node(kProvidencias,
                {
                    complex(L("providenciaSimples02"), L("TXMLProvidenciaSimples02Tipo")),
                    complex(L("multiplasProvidencias02"), L("TXMLMultiplasProvidencias02Tipo")),
                }),
            node(L("TXMLProvidenciaSimples02Tipo"), { str(L("descricaoProvidencia")), i64(L("valor")) }),
            collection(L("TXMLMultiplasProvidencias02Tipo"), L("multiplaProvidencia02"),
                L("TXMLMultiplaProvidencia02Tipo")),
            node(L("TXMLMultiplaProvidencia02Tipo"),
                { str(L("descricaoPassivo")), str(L("descricaoProvidencia")), i64(L("valor")) }),
            collection(L("TXMLDemaisRiscosFiscaisPassivos02Tipo"), L("outroRiscoFiscalPassivo02"),
                L("TXMLOutroRiscoFiscalPassivo02Tipo")),
            node(L("TXMLOutroRiscoFiscalPassivo02Tipo"),
                { str(L("descricaoOutroRiscoFiscalPassivo")), complex(L("providencias02"), kProvidencias) }),

            // Annexes 03 to 08 and 11: flat lists of amounts.
            node(L("TXMLMetasAnuais03Tipo"), metasAnuais03()),
            node(L("TXMLMetasExerciciosAnteriores04Tipo"), metasExerciciosAnteriores04()),
            node(L("TXMLMetasComparadas05Tipo"), amounts(ldoMetasComparadas05().elements())),
            node(L("TXMLEvolucaoPL06Tipo"), amounts(ldoEvolucaoPL06().elements())),
            node(L("TXMLAlienacaoAtivo07Tipo"), amounts(ldoAlienacaoAtivo07().elements())),
            node(L("TXMLReceitasDespesasPrevidenciarias08Tipo"),
                amounts(ldoReceitasDespesasPrevidenciarias08().elements())),

            // Annex 09: the actuarial projection, a year an item.
            collection(L("TXMLProjecaoRPPS09Tipo"), L("projecaoExercicioRPPS09"),
                L("TXMLProjecaoExercicioRPPS09Tipo")),
            node(L("TXMLProjecaoExercicioRPPS09Tipo"),
                {
                    u32(L("exercicio")),
                    i64(L("valorReceitasPrevidenciarias")),
                    i64(L("valorDespesasPrevidenciarias")),
                }),

            // Annex 10: the revenue waivers; the three amounts begin with a capital V.
            collection(
                L("TXMLRenunciaReceitas10Tipo"), L("renunciaReceita10"), L("TXMLRenunciaReceita10Tipo")),
            node(L("TXMLRenunciaReceita10Tipo"),
                {
                    str(L("tributo")),
                    str(L("modalidade")),
                    str(L("beneficiarios")),
                    i64(L("ValorAnoReferencia")),
                    i64(L("ValorAnoReferencia_1")),
                    i64(L("ValorAnoReferencia_2")),
                    str(L("compensacao")),
                }),

            node(L("TXMLMargemExpansaoDespesas11Tipo"), amounts(ldoMargemExpansaoDespesas11().elements())),
        });
    // The reference points at the static, which lasts until the program ends, so callers may keep
    // it.
    return unit;
}

} // namespace vqt::xml
