#pragma once

// What the annex benchmarks share: the synthetic exercise at the scale asked for
// (--scale=N, 1 by default), its two databases opened once, and the main that hands the
// other arguments to Google Benchmark.
#include "annexes/engine/annex_calculation.h"
#include "platform/db/connection.h"
#include "synthetic_exercise.h"

#include <QCoreApplication>
#include <QString>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace vqt::bench {

inline double &annexBenchScale()
{
    static double scale = 1;
    return scale;
}

struct AnnexBenchDatabases
{
    std::unique_ptr<Connection> current;
    std::unique_ptr<Connection> previous;
};

inline AnnexBenchDatabases &annexBenchDatabases()
{
    static AnnexBenchDatabases dbs = [] {
        using synthetic::SyntheticExercise;
        const SyntheticExercise ex = SyntheticExercise::make({ annexBenchScale(), 1, {} });
        AnnexBenchDatabases d;
        d.current = std::make_unique<Connection>(ex.settings(SyntheticExercise::kYear), QStringLiteral("bench"));
        d.previous = std::make_unique<Connection>(ex.settings(SyntheticExercise::kYear - 1), QStringLiteral("benchAnt"));
        d.current->open();
        d.previous->open();
        return d;
    }();
    return dbs;
}

// Adds a run's outcome to the counters: time in SQL (row queries and store) and the
// run's total, each per iteration, and the SQL share.
class AnnexBenchTimes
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

inline int annexBenchMain(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // --scale=N is ours; the rest goes to Google Benchmark.
    std::vector<char *> rest;
    for (int i = 0; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg.startsWith(QLatin1String("--scale=")))
            annexBenchScale() = arg.mid(8).toDouble();
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    if (!(annexBenchScale() > 0))
        return 2;
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace vqt::bench
