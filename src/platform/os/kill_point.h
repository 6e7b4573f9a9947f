#pragma once

namespace vqt::os {

// A named point in a run where a test may cut the process off. When the environment
// variable VQT_KILL_POINT names the point ("annex-store.row") or one pass of it
// ("annex-store.row:3", the third time the run reaches it), the process kills itself
// with SIGKILL right there, as a power cut or a killed process would stop it: no
// destructor, no handler, no flush runs. The tests of runs that are cut off start the run
// in a child process with the variable set, then look at what the run left behind.
// Without the variable (always, outside those tests) a point costs one comparison.
void killPoint(const char *name);

} // namespace vqt::os
