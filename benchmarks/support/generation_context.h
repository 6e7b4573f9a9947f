#pragma once

#include "platform/db/connection.h"

#include <QDate>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <map>
#include <memory>
#include <random>

namespace vqt::synthetic {

// Inserts rows into one table through one prepared statement, inside the transaction the
// generator holds open for the whole database.
//
//   TableWriter receipts = ctx.table("RECEIT", {"NLANC", "FICHA", "DTLAN", "VAREC"});
//   receipts.add({1, 10, QDate(2022, 1, 5), 1234.56});
class TableWriter
{
public:
    // `counter`, when given, counts the rows added.
    TableWriter(QSqlDatabase db, const QString &table, const QStringList &columns, qint64 *counter = nullptr);
    // One row, values in the column order given; raises DbError naming the table.
    void add(const QVariantList &values);
    qint64 rows() const { return m_rows; }

private:
    QString m_table;
    int m_columns;
    QSqlQuery m_insert;
    qint64 m_rows = 0;
    qint64 *m_counter;
};

// What an area of the generator works with while it fills one exercise database: the
// connection (a transaction is open), the exercise year, the scale, a random source of
// its own and the folder of the court code tables.
//
// Each area draws from a generator seeded with the run's seed and the area's name, so
// adding an area, or rows to one, never changes what the others make.
class GenerationContext
{
public:
    GenerationContext(Connection &connection, int year, bool previousExercise, double scale,
        quint32 seed, QString tabdefDir);

    Connection &connection() { return m_connection; }
    int year() const { return m_year; }
    // True while filling the previous exercise's database (the current one is year + 1).
    bool previousExercise() const { return m_previous; }
    double scale() const { return m_scale; }
    // The table-definitions folder (court code tables); only the current exercise's run
    // writes there.
    const QString &tabdefDir() const { return m_tabdefDir; }

    // `atScaleOne` scaled, at least `minimum`.
    qint64 count(qint64 atScaleOne, qint64 minimum = 1) const;

    // Called by the generator before each area.
    void beginArea(const QString &name);
    std::mt19937_64 &random() { return m_random; }
    int uniform(int low, int high); // both included
    bool chance(double probability);
    // An amount in cents between the two, as a value the driver binds exactly.
    QVariant amount(qint64 lowCents, qint64 highCents);
    // A day of the exercise: in `month` (1-12) or, with 0, any month.
    QDate day(int month = 0);

    TableWriter table(const QString &name, const QStringList &columns);
    // Rows inserted so far, by table (the generator's summary).
    const std::map<QString, qint64> &rowsByTable() const { return m_rowsByTable; }

private:
    Connection &m_connection;
    int m_year;
    bool m_previous;
    double m_scale;
    quint32 m_seed;
    QString m_tabdefDir;
    std::mt19937_64 m_random;
    std::map<QString, qint64> m_rowsByTable;
};

// Document numbers with valid check digits (made-up, deterministic from `n`).
QString syntheticCpf(qint64 n);
QString syntheticCnpj(qint64 n);

} // namespace vqt::synthetic
