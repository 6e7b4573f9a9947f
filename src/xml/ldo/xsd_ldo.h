#pragma once

namespace vqt::xml {

class XmlSchemaUnit;

// The court's schema of the budget-guidelines law's document "LDO.XML": the root `remessa`
// with the header and the eleven annexes, as data. The flat annexes are built from the
// tables of ldo_coded_annexes.h.
const XmlSchemaUnit &XSD_LDO();

} // namespace vqt::xml
