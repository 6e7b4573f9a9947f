// The sections the next step of the annual accounts writes (anexo19 and the Resolution
// 012/2016 quadros from quadro04 on). Until
// then each writes nothing and only advances the bar, so the document keeps its order and
// the bar its count.
#include "xml/annual_accounts/tdm_xml_contas_anuais.h"

namespace vqt::xml {

void TdmXML_Contas_Anuais::GERA_ANEXO19() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO04() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO05() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO08() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO09() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO10() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO11() { sectionDone(); }
void TdmXML_Contas_Anuais::GERA_QUADRO12() { sectionDone(); }

} // namespace vqt::xml
