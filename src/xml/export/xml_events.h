#pragma once

#include "core/error_log.h"

#include <functional>

// The XML documents live in a namespace of their own: their progress and refresh events
// carry other parameters than the submission run's events of the same names.
namespace vqt::xml {

// The events of the document generators. The generators raise them with no sender; an
// unset one is skipped.

// A progress bar: with `pIncPartsByOne` advance by one (`pTotalParts` unused); otherwise
// position 0 and maximum `pTotalParts`.
using TProgresso = std::function<void(bool pIncPartsByOne, int pTotalParts)>;
// Lets the screen process pending window messages.
using TAtualizaArq = std::function<void(bool pAtualiza)>;
// One problem found in the data (core/error_log.h): file tag, record, field text, log
// name, table, sequence and code.
using vqt::TErro;

} // namespace vqt::xml
