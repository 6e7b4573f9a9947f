#pragma once

#include <QString>
#include <benchmark/benchmark.h>
#include <vector>

namespace vqt::synthetic {

// The main of a benchmark on the synthetic exercise: "--scale=N" (the exercise's size,
// 1 by default) is taken out of the arguments and the rest goes to Google Benchmark.
// Returns the process's exit code: 2 for a scale that is not positive.
//
//   int main(int argc, char **argv) { QCoreApplication app(argc, argv); return runScaledBenchmarks(argc, argv, g_scale); }
inline int runScaledBenchmarks(int argc, char **argv, double &scale)
{
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--scale=")))
            scale = arg.mid(8).toDouble();
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    if (!(scale > 0))
        return 2;
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vqt::synthetic
