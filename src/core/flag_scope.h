#pragma once

namespace vqt {

// Sets a flag for the length of a scope and puts back what it was, whatever happens (a
// bookkeeping switched off while a table is filled or a control is written).
class FlagScope
{
public:
    explicit FlagScope(bool &flag)
        : m_flag(flag)
        , m_saved(flag)
    {
        m_flag = true;
    }
    ~FlagScope() { m_flag = m_saved; }
    FlagScope(const FlagScope &) = delete;
    FlagScope &operator=(const FlagScope &) = delete;

private:
    bool &m_flag;
    bool m_saved;
};

} // namespace vqt
