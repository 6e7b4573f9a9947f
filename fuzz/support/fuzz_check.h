#pragma once

// What the fuzz targets share. A target is one file defining LLVMFuzzerTestOneInput; it
// feeds the input to a parser and states what must hold whatever the input (the parser
// either reads it or refuses it with its own error; a refused input changes nothing; what
// was read writes back the same). VQT_FUZZ_CHECK reports a broken rule and aborts, which
// libFuzzer and the corpus replay both treat as a found fault.

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace vqt::fuzz {

inline QByteArray bytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), qsizetype(size));
}

[[noreturn]] inline void checkFailed(const char *condition, const char *file, int line, const QString &detail)
{
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n  %s\n", file, line, condition,
        detail.toLocal8Bit().constData());
    std::fflush(stderr);
    std::abort();
}

} // namespace vqt::fuzz

#define VQT_FUZZ_CHECK(condition, detail)                                                                    \
    do {                                                                                                     \
        if (!(condition))                                                                                    \
            ::vqt::fuzz::checkFailed(#condition, __FILE__, __LINE__, (detail));                              \
    } while (false)
