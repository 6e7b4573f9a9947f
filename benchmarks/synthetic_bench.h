#pragma once

// What the annex benchmarks share: their --scale option and the synthetic exercise's 2022
// database with its 2021 one as the previous exercise, made (or taken from the cache) once
// per process.
//
//   void BM_Run(benchmark::State &state) { vqt::bench::SyntheticDatabases &dbs = vqt::bench::databases(); ... }
//   BENCHMARK(BM_Run)->Unit(benchmark::kMillisecond)->Iterations(3);
//   int main(int argc, char **argv) { return vqt::bench::benchMain(argc, argv); }

#include "annexes/engine/annex_calculation.h"
#include "platform/db/connection.h"
#include "synthetic_exercise.h"

#include <QCoreApplication>
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace vqt::bench {

// --scale=N (1 by default): 1 is a large municipality's year, fractions make small ones.
inline double &scale()
{
    static double value = 1;
    return value;
}

struct SyntheticDatabases
{
    std::unique_ptr<Connection> current;
    std::unique_ptr<Connection> previous;
};

inline SyntheticDatabases &databases()
{
    using synthetic::SyntheticExercise;
    static SyntheticDatabases dbs = [] {
        const SyntheticExercise ex = SyntheticExercise::make({ scale(), 1, {} });
        SyntheticDatabases d;
        d.current = std::make_unique<Connection>(ex.settings(SyntheticExercise::kYear), QStringLiteral("bench"));
        d.previous
            = std::make_unique<Connection>(ex.settings(SyntheticExercise::kYear - 1), QStringLiteral("benchAnt"));
        d.current->open();
        d.previous->open();
        return d;
    }();
    return dbs;
}

// A run's outcome into the counters: time in SQL (row queries and store) and the run's
// total, each per iteration, and the SQL share.
class AnnexTimes
{
public:
    void add(const AnnexRunOutcome &outcome)
    {
        m_sql += outcome.sqlMilliseconds;
        m_total += outcome.totalMilliseconds;
    }
    void report(benchmark::State &state) const
    {
        state.counters["sql_ms"] = benchmark::Counter(double(m_sql), benchmark::Counter::kAvgIterations);
        state.counters["total_ms"] = benchmark::Counter(double(m_total), benchmark::Counter::kAvgIterations);
        state.counters["sql_share"] = m_total > 0 ? double(m_sql) / double(m_total) : 0.0;
    }

private:
    qint64 m_sql = 0;
    qint64 m_total = 0;
};

// --scale=N is ours; the rest goes to Google Benchmark. 2 for a scale that is not positive.
// A run that lays out reports passes QGuiApplication as `App`.
template<typename App = QCoreApplication> int benchMain(int argc, char **argv)
{
    App app(argc, argv);
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--scale=")))
            scale() = arg.mid(8).toDouble();
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    if (!(scale() > 0))
        return 2;
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vqt::bench
