#pragma once

#include <functional>

namespace vqt {

// How headless code ends the program (the current exercise's database missing at start-up,
// a deadlock): it asks, and the application decides how to close. The request is also
// remembered, so start-up can check it before entering the event loop (a quit asked before
// the loop runs would otherwise be lost).
//
// The default handler posts a quit to the running QCoreApplication; start-up may install
// its own (closing the main window first), tests install one that records the request.
void requestProgramEnd();
bool programEndRequested();
// An empty function goes back to the default handler. Returns the previous handler.
std::function<void()> setProgramEndHandler(std::function<void()> handler);
// Forgets an earlier request (tests; a start-up that is retried).
void resetProgramEnd();

} // namespace vqt
