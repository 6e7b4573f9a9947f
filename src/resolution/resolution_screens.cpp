/*
 * Registers two resolution screens, each under its action name as an MDI child. The factory builds
 * a new form on each call and ignores the parent widget it is given.
 */
#include "resolution/resolution_screens.h"

#include "core/screen/screen_registry.h"
#include "resolution/frm_anexos_012_2016.h"
#include "resolution/frm_licitacao_envio_mes.h"

namespace vqt {

void registerResolutionScreens(ScreenRegistry &registry)
{
    registry.add({ QStringLiteral("AcAnResolucao"), ScreenMode::MdiChild, QStringLiteral("FrmAnexos012_2016"),
        [](QWidget *) { return new TFrmAnexos012_2016(); } });
    registry.add({ QStringLiteral("AcExpGerXLS"), ScreenMode::MdiChild, QStringLiteral("FrmLicitacaoEnvioMes"),
        [](QWidget *) { return new TFrmLicitacaoEnvioMes(); } });
}

} // namespace vqt
