#pragma once

#include <QString>
#include <functional>

namespace vqt {

// Events of the submission run, set by its screen; an unset one is skipped.

// A progress bar: with `pInc` advance by one step; otherwise with `pAddTotal` add `pTotal`
// to the maximum; otherwise the maximum becomes `pTotal` and the position 0.
using TProgresso = std::function<void(bool pAddTotal, bool pInc, int pTotal)>;
// Lets the screen process pending window messages.
using TAtualizaArq = std::function<void(bool pAtualiza)>;
// A status text for the please-wait window.
using TAtualizaMsg = std::function<void(const QString &pMsg)>;

} // namespace vqt
