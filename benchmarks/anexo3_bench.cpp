// A full RREO annex 3 run (reference month 04, national layout, 2022 with the 2021 exercise
// as the previous one) on generated years of revenue entries: about 300 revenue items and
// 60,000 receipts in each database. Reports the time spent in SQL (row queries and the
// store) against the run's total; the rest is the engine's own work.
#include "annexes/rreo/tdm_rreo_anexo3.h"
#include "platform/db/connection.h"
#include "platform/db/firebird_database.h"
#include "platform/db/schema_installer.h"
#include "platform/db/transaction_guard.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kReceipts = 60000;
constexpr int kItemsPerCode = 10;

// Codes of the 2022 structure and of the 2020 structure (the previous exercise's), so every
// value row finds accounts; deduction codes follow the code they deduct from.
const char *const kCodes2022[] = { "1112.50.0", "9112.50.0", "1114.51.1", "1112.53.0", "1113.03.1",
    "1112.10.0", "1215.01.1", "1219.00.0", "1321.01.0", "1321.04.0", "1329.99.9", "1399.00.0", "1400.00.0",
    "1500.00.0", "1600.00.0", "1711.51.0", "9711.51.0", "1721.50.0", "1721.51.0", "1711.52.0", "1719.51.0",
    "1721.52.0", "1751.50.0", "1799.00.0", "1900.00.0", "1215.02.0", "1999.03.0", "9500.00.0", "9700.00.0" };
const char *const kCodes2020[] = { "1118.01.1", "9118.01.1", "1118.02.3", "1118.01.4", "1113.03.1",
    "1112.10.0", "1218.01.1", "1219.00.0", "1321.00.1", "1321.00.4", "1329.00.1", "1399.00.0", "1400.00.0",
    "1500.00.0", "1600.00.0", "1718.01.2", "9718.01.2", "1728.01.1", "1728.01.2", "1718.01.5", "1718.06.1",
    "1728.01.3", "1758.01.1", "1799.00.0", "1900.00.0", "1990.03.0", "1990.03.1", "9500.00.0", "9700.00.0" };

std::unique_ptr<vqt::Connection> makeDatabase(
    const QString &path, int year, const char *const *codes, int count)
{
    vqt::FirebirdDatabase::CreateOptions options;
    options.user = QStringLiteral("KWDZOLT8");
    options.password = QStringLiteral("bench");
    vqt::FirebirdDatabase::create(path, options);
    vqt::ConnectionSettings settings;
    settings.database = path;
    settings.user = options.user;
    settings.password = options.password;
    auto connection = std::make_unique<vqt::Connection>(settings, QStringLiteral("bench"));
    connection->open();
    vqt::SchemaInstaller::install(*connection, QStringLiteral(VQT_SOURCE_DIR "/db"));

    connection->exec(
        QStringLiteral("INSERT INTO CADCLI (EMPRESA, CLNT1, MEXER, EST) VALUES (1, 'BENCH', ?, 'SP')"),
        { QString::number(year) });
    connection->exec(
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"));
    connection->exec(
        QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (8, 'PREVIDENCIA', 8)"));
    {
        vqt::TransactionGuard transaction(*connection);
        QSqlQuery insert(connection->database());
        insert.prepare(QStringLiteral("INSERT INTO RECDIS (FICHA, CODRE, EMPRESA, EXTRA, TOTOR, COMPFR_STN) "
                                      "VALUES (?, ?, ?, 'N', ?, ?)"));
        int ficha = 0;
        for (int c = 0; c < count; ++c) {
            for (int i = 1; i <= kItemsPerCode; ++i) {
                insert.addBindValue(++ficha);
                insert.addBindValue(QStringLiteral("%1.%2")
                                        .arg(QString::fromLatin1(codes[c]))
                                        .arg(i, 2, 10, QLatin1Char('0')));
                insert.addBindValue(i % 3 == 0 ? 8 : 1);
                insert.addBindValue(1000.0 * ficha);
                insert.addBindValue(i == 1 ? QVariant(QStringLiteral("3110"))
                        : i == 2           ? QVariant(QStringLiteral("3120"))
                                           : QVariant(QString()));
                insert.exec();
            }
        }
        transaction.commit();
    }
    connection->exec(QStringLiteral(R"(EXECUTE BLOCK AS
DECLARE I INTEGER = 1;
DECLARE ITEMS INTEGER;
BEGIN
  SELECT COUNT(*) FROM RECDIS INTO :ITEMS;
  WHILE (I <= %1) DO
  BEGIN
    INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC)
    VALUES (:I, MOD(:I * 7919, :ITEMS) + 1, DATEADD(MOD(:I * 31, 365) DAY TO DATE '%2-01-01'),
            MOD(:I * 9973, 1000000) / 100.00);
    IF (MOD(:I, 7) = 0) THEN
      INSERT INTO RECALP (NLANC, FICHA, DTLAN, VALOR)
      VALUES (:I, MOD(:I * 13, :ITEMS) + 1, DATEADD(MOD(:I, 365) DAY TO DATE '%2-01-01'), MOD(:I, 5000) / 10.00);
    I = I + 1;
  END
END)")
                         .arg(kReceipts)
                         .arg(year));
    // Receipts on deduction items are negative and deduct from the item of the code before.
    connection->exec(
        QStringLiteral("UPDATE RECEIT R SET VAREC = -VAREC, FICHADEDUZ = R.FICHA - %1 "
                       "WHERE EXISTS (SELECT 1 FROM RECDIS D WHERE D.FICHA = R.FICHA AND D.CODRE LIKE '9%')")
            .arg(kItemsPerCode));
    return connection;
}

struct Databases
{
    QTemporaryDir dir;
    std::unique_ptr<vqt::Connection> current;
    std::unique_ptr<vqt::Connection> previous;
};

Databases &databases()
{
    static Databases dbs = [] {
        Databases d;
        d.previous = makeDatabase(
            d.dir.filePath(QStringLiteral("ZOLT2021.FDB")), 2021, kCodes2020, int(std::size(kCodes2020)));
        d.current = makeDatabase(
            d.dir.filePath(QStringLiteral("ZOLT2022.FDB")), 2022, kCodes2022, int(std::size(kCodes2022)));
        return d;
    }();
    return dbs;
}

void BM_Anexo3FullRun(benchmark::State &state)
{
    Databases &dbs = databases();
    qint64 sql = 0;
    qint64 total = 0;
    double rcl = 0;
    for (auto _ : state) {
        vqt::TDM_RREO_ANEXO3 annex(
            *dbs.current, dbs.previous.get(), QStringLiteral("04"), QStringLiteral("S"), true, 1);
        if (!annex.CALCULA_ANEXO3(false, QString(), false)) {
            state.SkipWithError(annex.outcome().message.toStdString().c_str());
            return;
        }
        sql += annex.outcome().sqlMilliseconds;
        total += annex.outcome().totalMilliseconds;
        rcl = annex.workTable().valueOf(29, QStringLiteral("TOTAL"));
    }
    state.counters["sql_ms"] = benchmark::Counter(double(sql), benchmark::Counter::kAvgIterations);
    state.counters["total_ms"] = benchmark::Counter(double(total), benchmark::Counter::kAvgIterations);
    state.counters["rcl"] = rcl; // the net current revenue computed, as a sanity check
    state.counters["sql_share"] = total > 0 ? double(sql) / double(total) : 0.0;
}
BENCHMARK(BM_Anexo3FullRun)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
