#include "submission/submission_screens.h"

#include "core/screen/screen_registry.h"
#include "submission/frm_gerar_arquivos.h"

namespace vqt {

void registerSubmissionScreens(ScreenRegistry &registry)
{
    registry.add({ QStringLiteral("AcExpGerArq"), ScreenMode::MdiChild, QStringLiteral("FrmGerarArquivos"),
        [](QWidget *) { return new TFrmGerarArquivos(TFrmGerarArquivos::Services::fromDM()); } });
}

} // namespace vqt
