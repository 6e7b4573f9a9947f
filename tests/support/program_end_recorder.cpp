/*
 * Clears the end request, then swaps in a counting handler; the destructor restores the previous
 * handler before clearing again.
 */
#include "support/program_end_recorder.h"

#include "core/program_end.h"

namespace vqt::test {

ProgramEndRecorder::ProgramEndRecorder()
{
    resetProgramEnd();
    m_previous = setProgramEndHandler([this] { ++m_requests; });
}

ProgramEndRecorder::~ProgramEndRecorder()
{
    setProgramEndHandler(m_previous);
    resetProgramEnd();
}

} // namespace vqt::test
