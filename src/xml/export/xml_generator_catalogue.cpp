#include "xml/export/xml_generator_factory.h"

namespace vqt::xml {

// The documents the program can write, one entry each:
//   { XmlDocumentKind::PPA, [](const XmlGeneratorServices &s) { return std::make_unique<TdmXML_PPA>(s); } },
// An entry also enables the document's box on the export screen.
XmlGeneratorFactory XmlGeneratorFactory::catalogue()
{
    return XmlGeneratorFactory(QList<Entry> {});
}

} // namespace vqt::xml
