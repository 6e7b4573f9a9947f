#pragma once

namespace vqt::xml {

class XmlSchemaUnit;

// The court's schema of the PPA document (tipoRemessa 1).
const XmlSchemaUnit &XSD_PPA();

} // namespace vqt::xml
