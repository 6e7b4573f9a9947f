/*
 * Implements the row writer and the per-area random source that every area fills its tables with.
 * A TableWriter prepares one INSERT at construction and binds each add() call's values to it,
 * counting rows both in itself and in the context's map for that table.
 * GenerationContext::beginArea reseeds a 64-bit Mersenne Twister from a SHA-1 of seed, year and
 * area name. Every draw that follows, through uniform, chance, amount and day, therefore depends
 * only on those three and on the draws made earlier in the same area. The document-number helpers
 * append mod-11 check digits to a base derived from n.
 */
#include "generation_context.h"

#include "platform/db/db_error.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <cmath>

namespace vqt::synthetic {

// A statement that fails to prepare, such as one naming an unknown table or column, throws DbError
// here, before any row is written.
TableWriter::TableWriter(QSqlDatabase db, const QString &table, const QStringList &columns, qint64 *counter)
    : m_table(table)
    , m_columns(int(columns.size()))
    , m_insert(db)
    , m_counter(counter)
{
    QStringList marks;
    for (qsizetype i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    // For table T with columns A and B, this gives "INSERT INTO T (A, B) VALUES (?, ?)".
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")));
    if (!m_insert.prepare(sql))
        throw DbError::fromSqlError(QStringLiteral("prepare insert into ") + table, m_insert.lastError(), sql);
}

void TableWriter::add(const QVariantList &values)
{
    // Missing trailing values bind as null. Values beyond the column count are ignored.
    for (int i = 0; i < m_columns; ++i)
        m_insert.bindValue(i, i < values.size() ? values[i] : QVariant());
    if (!m_insert.exec())
        throw DbError::fromSqlError(
            QStringLiteral("insert into ") + m_table, m_insert.lastError(), m_insert.lastQuery());
    // Rows are counted only after exec succeeds.
    ++m_rows;
    if (m_counter)
        ++*m_counter;
}

GenerationContext::GenerationContext(
    Connection &connection, int year, bool previousExercise, double scale, quint32 seed, QString tabdefDir)
    : m_connection(connection)
    , m_year(year)
    , m_previous(previousExercise)
    , m_scale(scale)
    , m_seed(seed)
    , m_tabdefDir(std::move(tabdefDir))
{ }

qint64 GenerationContext::count(qint64 atScaleOne, qint64 minimum) const
{
    // For example, count(1000, 5) at scale 0.003 rounds to 3 and returns 5, while at scale 2 it
    // returns 2000.
    return qMax(minimum, qint64(std::llround(double(atScaleOne) * m_scale)));
}

void GenerationContext::beginArea(const QString &name)
{
    // A stable hash (never qHash, which is salted per process).
    const QByteArray key = QByteArray::number(m_seed) + '/' + QByteArray::number(m_year) + '/' + name.toUtf8();
    const QByteArray digest = QCryptographicHash::hash(key, QCryptographicHash::Sha1);
    // The first eight digest bytes, read big-endian, form the 64-bit seed.
    quint64 state = 0;
    for (int i = 0; i < 8; ++i)
        state = (state << 8) | quint8(digest[i]);
    m_random.seed(state);
}

int GenerationContext::uniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(m_random);
}

bool GenerationContext::chance(double probability)
{
    return std::uniform_real_distribution<double>(0, 1)(m_random) < probability;
}

QVariant GenerationContext::amount(qint64 lowCents, qint64 highCents)
{
    const qint64 cents = std::uniform_int_distribution<qint64>(lowCents, highCents)(m_random);
    // Decimal text binds exactly into NUMERIC(15,2); a double would not always.
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 a = cents < 0 ? -cents : cents;
    // The sign is handled apart from the digits: -12345 cents gives "-123.45", and 5 cents gives
    // "0.05".
    return QString(sign + QStringLiteral("%1.%2").arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0')));
}

QDate GenerationContext::day(int month)
{
    // With month 0 the month is drawn first, then a day offset within it. February 2023 draws an
    // offset from 0 to 27.
    const int m = month > 0 ? month : uniform(1, 12);
    const QDate first(m_year, m, 1);
    return first.addDays(uniform(0, first.daysInMonth() - 1));
}

TableWriter GenerationContext::table(const QString &name, const QStringList &columns)
{
    // The map entry starts at zero on first use. The writer keeps a pointer to it, which stays
    // valid because std::map nodes do not move.
    return TableWriter(m_connection.database(), name, columns, &m_rowsByTable[name]);
}

namespace {

QString withCheckDigits(QString digits, const std::initializer_list<std::initializer_list<int>> weights)
{
    // Each weight list adds one digit computed over the digits so far, including earlier check
    // digits. The digit is the weighted sum mod 11, with remainders 0 and 1 giving 0 and any other
    // remainder r giving 11 - r; a remainder of 3 gives 8.
    for (const auto &w : weights) {
        int sum = 0;
        int i = 0;
        for (const int factor : w)
            sum += digits[i++].digitValue() * factor;
        const int rest = sum % 11;
        digits += QString::number(rest < 2 ? 0 : 11 - rest);
    }
    return digits;
}

} // namespace

QString syntheticCpf(qint64 n)
{
    // n is folded into the range 100000000 to 899999999, so n and n + 800000000 yield the same
    // number.
    const QString base = QStringLiteral("%1").arg(100000000 + n % 800000000, 9, 10, QLatin1Char('0'));
    return withCheckDigits(base, { { 10, 9, 8, 7, 6, 5, 4, 3, 2 }, { 11, 10, 9, 8, 7, 6, 5, 4, 3, 2 } });
}

QString syntheticCnpj(qint64 n)
{
    // The eight-digit root comes from n folded into the range 10000000 to 89999999, followed by
    // "0001" and then the two check digits.
    const QString base = QStringLiteral("%1").arg(10000000 + n % 80000000, 8, 10, QLatin1Char('0'))
        + QStringLiteral("0001");
    return withCheckDigits(
        base, { { 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 }, { 6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 } });
}

} // namespace vqt::synthetic
