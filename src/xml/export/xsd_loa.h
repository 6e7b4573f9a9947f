#pragma once

namespace vqt::xml {

class XmlSchemaUnit;

// The court's schema of the budget-law document ("LOA.XML"), as data.
const XmlSchemaUnit &XSD_LOA();

} // namespace vqt::xml
