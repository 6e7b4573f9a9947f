#pragma once

namespace vqt {

class ScreenRegistry;

// Registers the screens of the submission files: "Gerador Arq." (AcExpGerArq) opens
// TFrmGerarArquivos on DM as a maximised child of the main window; the registries open as
// modal dialogs on DM: "Entidades" (AcParEntidades), "Fundos" (AcParFundos) and the four
// "Cad. Obras" entries (AcParCadObra, AcParContObra, AcParAcompObra, AcParAditObra).
void registerSubmissionScreens(ScreenRegistry &registry);

} // namespace vqt
