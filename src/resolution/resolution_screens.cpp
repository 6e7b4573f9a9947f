#include "resolution/resolution_screens.h"

#include "core/screen/screen_registry.h"
#include "resolution/frm_anexos_012_2016.h"

namespace vqt {

void registerResolutionScreens(ScreenRegistry &registry)
{
    registry.add({ QStringLiteral("AcAnResolucao"), ScreenMode::MdiChild, QStringLiteral("FrmAnexos012_2016"),
        [](QWidget *) { return new TFrmAnexos012_2016(); } });
}

} // namespace vqt
