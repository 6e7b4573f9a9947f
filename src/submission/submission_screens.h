#pragma once

namespace vqt {

class ScreenRegistry;

// Registers the screens of the submission files: "Gerador Arq." (AcExpGerArq) opens
// TFrmGerarArquivos on DM as a maximised child of the main window.
void registerSubmissionScreens(ScreenRegistry &registry);

} // namespace vqt
