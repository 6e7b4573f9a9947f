// The sections the next steps of the annual accounts write (the balance sheet, the net
// worth and obligations statements, anexo19 and the Resolution 012/2016 quadros). Until
// then each writes nothing and only advances the bar, so the document keeps its order and
// the bar its count.
#include "xml/annual_accounts/tdm_xml_contas_anuais.h"

namespace vqt::xml {

void TdmXML_Contas_Anuais::GERA_ANEXO14() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_ANEXO15() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_ANEXO16() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_ANEXO19() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO01() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO02() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO03() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO04() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO05() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO08() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO09() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO10() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO11() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO12() { sectionDone(); }

} // namespace vqt::xml
