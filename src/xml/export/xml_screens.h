#pragma once

namespace vqt {
class ScreenRegistry;
}

namespace vqt::xml {

// Registers the XML export screen: "Gerador XML" (AcExpGerarXML) opens TFrmGeraXML on DM
// as a maximised child of the main window.
void registerXmlScreens(ScreenRegistry &registry);

} // namespace vqt::xml
