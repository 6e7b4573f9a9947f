#pragma once

#include <functional>

namespace vqt::test {

// Records requests to end the program instead of ending it, for its lifetime; the request
// flag starts and ends cleared.
class ProgramEndRecorder
{
public:
    ProgramEndRecorder();
    ~ProgramEndRecorder();
    ProgramEndRecorder(const ProgramEndRecorder &) = delete;
    ProgramEndRecorder &operator=(const ProgramEndRecorder &) = delete;

    int requests() const { return m_requests; }

private:
    int m_requests = 0;
    std::function<void()> m_previous;
};

} // namespace vqt::test
