/*
 * Registers the export screen under its action name; the creator ignores the parent widget and
 * builds the form from Services::fromDM().
 */
#include "xml/export/xml_screens.h"

#include "core/screen/screen_registry.h"
#include "xml/export/frm_gera_xml.h"

namespace vqt::xml {

void registerXmlScreens(ScreenRegistry &registry)
{
    registry.add({ QStringLiteral("AcExpGerarXML"), ScreenMode::MdiChild, QStringLiteral("FrmGeraXML"),
        [](QWidget *) { return new TFrmGeraXML(TFrmGeraXML::Services::fromDM()); } });
}

} // namespace vqt::xml
