/*
 * Adds one screen to the registry: "AcUtCamEditor", shown modal over a backdrop and built as a
 * TfrmCaminhoNotas under the given parent.
 */
#include "core/screen/core_screens.h"

#include "core/dialogs/frm_caminho_notas.h"
#include "core/screen/screen_registry.h"

namespace vqt {

void registerCoreScreens(ScreenRegistry &registry)
{
    registry.add({ QStringLiteral("AcUtCamEditor"), ScreenMode::ModalOverBackdrop,
        QStringLiteral("frmCaminhoNotas"), [](QWidget *parent) { return new TfrmCaminhoNotas(parent); } });
}

} // namespace vqt
