/*
 * Builds the program's factory from a table that pairs each document kind with a lambda making its
 * generator from the shared services, and all seven kinds have an entry. The factory searches this
 * table in order, so the first entry for a kind wins. A kind left out makes canMake false and make
 * return null.
 */
#include "xml/annual_accounts/tdm_xml_contas_anuais.h"
#include "xml/export/tdm_xml_credito.h"
#include "xml/export/tdm_xml_loa.h"
#include "xml/export/tdm_xml_ppa.h"
#include "xml/export/xml_generator_factory.h"
#include "xml/ldo/tdm_xml_ldo.h"

namespace vqt::xml {

// The documents the program can write, one entry each; an entry also enables its box on
// the export screen.
XmlGeneratorFactory XmlGeneratorFactory::catalogue()
{
    // Each lambda only forwards the services, so a generator is built on each call to make, not
    // when the catalogue is built.
    return XmlGeneratorFactory({
        { XmlDocumentKind::PPA,
            [](const XmlGeneratorServices &s) { return std::make_unique<TdmXML_PPA>(s); } },
        { XmlDocumentKind::LDO,
            [](const XmlGeneratorServices &s) { return std::make_unique<TdmXML_LDO>(s); } },
        { XmlDocumentKind::LOA,
            [](const XmlGeneratorServices &s) { return std::make_unique<TdmXML_LOA>(s); } },
        { XmlDocumentKind::CreditoSuplementar,
            [](const XmlGeneratorServices &s) { return std::make_unique<TdmXML_Credito_Suplementar>(s); } },
        { XmlDocumentKind::CreditoEspecial,
            [](const XmlGeneratorServices &s) { return std::make_unique<TdmXML_Credito_Especial>(s); } },
        { XmlDocumentKind::CreditoExtraordinario,
            [](const XmlGeneratorServices &s) {
                return std::make_unique<TdmXML_Credito_Extraordinario>(s);
            } },
        { XmlDocumentKind::ContasAnuais,
            [](const XmlGeneratorServices &s) { return std::make_unique<TdmXML_Contas_Anuais>(s); } },
    });
}

} // namespace vqt::xml
