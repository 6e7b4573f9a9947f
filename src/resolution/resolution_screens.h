#pragma once

namespace vqt {

class ScreenRegistry;

// Registers the screens of the resolution's statements: "Resol. 012/2016" (AcAnResolucao)
// opens the statements menu TFrmAnexos012_2016 on DM as a maximised child.
void registerResolutionScreens(ScreenRegistry &registry);

} // namespace vqt
