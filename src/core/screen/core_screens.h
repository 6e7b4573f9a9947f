#pragma once

namespace vqt {

class ScreenRegistry;

// Registers the screens the core itself provides: "Caminho editor de Texto"
// (TfrmCaminhoNotas over a backdrop).
void registerCoreScreens(ScreenRegistry &registry);

} // namespace vqt
