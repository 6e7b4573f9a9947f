#include "annexes/rreo/anexo08/anexo8_carried_commitments.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/sql_condition.h"
#include "platform/text/decimal_digits.h"

#include <QStringList>

namespace vqt::anexo8 {

namespace {

// What one row reads of one line.
struct CarriedLineAmounts
{
    qint64 counted = 0; // commitments the per-row statement's outer rows hold
    DecimalDigits allocation = DecimalDigits::fromInteger(0);
    DecimalDigits committed = DecimalDigits::fromInteger(0);
    DecimalDigits cancelled = DecimalDigits::fromInteger(0); // negative commitments, as summed
    DecimalDigits paid = DecimalDigits::fromInteger(0);
    DecimalDigits liquidated = DecimalDigits::fromInteger(0);
};

} // namespace

CarriedCommitmentsReader::CarriedCommitmentsReader(
    std::function<SqlRows(const QString &)> select, QString end, bool withoutAnnulments)
    : m_select(std::move(select))
    , m_end(std::move(end))
    , m_withoutAnnulments(withoutAnnulments)
{
}

namespace {

// The columns the rows' conditions read, when every condition can be tested in memory on
// them (columns of the commitment Y and its line D only); none otherwise.
std::optional<QStringList> keyColumns(const QList<CarriedCommitmentsReader::RowCondition> &rows,
    QList<SqlCondition> *conditions)
{
    QStringList columns;
    for (const CarriedCommitmentsReader::RowCondition &row : rows) {
        const std::optional<SqlCondition> c
            = SqlCondition::parse(row.condition.trimmed().isEmpty() ? QStringLiteral("1 = 1") : row.condition);
        if (!c)
            return std::nullopt;
        for (const QString &column : c->columns()) {
            if (!column.startsWith(QLatin1String("Y.")) && !column.startsWith(QLatin1String("D.")))
                return std::nullopt;
            if (!columns.contains(column))
                columns << column;
        }
        if (conditions)
            conditions->append(*c);
    }
    return columns;
}

} // namespace

QString CarriedCommitmentsReader::statement(const QList<RowCondition> &rows) const
{
    const std::optional<QStringList> keys = keyColumns(rows, nullptr);
    return keys ? keyedStatement(*keys) : markedStatement(rows);
}

QString CarriedCommitmentsReader::keyedStatement(const QStringList &keys) const
{
    // The amounts by line and by the values the conditions read, each group then tested in
    // memory: the conditions are long lists of codes, costly to compile and to test on every
    // commitment and movement. A value's length is a key too, as the grouping takes "a" and
    // "a " for one value while LIKE tells them apart.
    QStringList selected, grouped;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        selected << QStringLiteral("%1 AS K%2, CHAR_LENGTH(%1) AS L%2").arg(keys[i]).arg(i);
        grouped << QStringLiteral("G.K%1, G.L%1").arg(i);
    }
    return build(selected.join(QStringLiteral(", ")), grouped.join(QStringLiteral(", ")));
}

QString CarriedCommitmentsReader::markedStatement(const QList<RowCondition> &rows) const
{
    // Each condition is written once, as a mark: the engine compiles every predicate of a
    // statement, and the rows' conditions are long lists of codes.
    QStringList marks, marked;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString c = rows[i].condition.trimmed().isEmpty() ? QStringLiteral("1 = 1") : rows[i].condition;
        marks << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS M%2").arg(c).arg(i);
        marked << QStringLiteral("G.M%1").arg(i);
    }
    return build(marks.join(QStringLiteral(", ")), marked.join(QStringLiteral(", ")));
}

QString CarriedCommitmentsReader::build(const QString &inner, const QString &groups) const
{
    // `inner`: the columns each commitment or movement is grouped by (none: by line only),
    // written in the sub-select; `groups` the same named on G.
    const QString m = groups.isEmpty() ? QString() : u' ' + groups + u',';
    const QString marks = inner.isEmpty() ? QString() : u' ' + inner + u',';
    const QString by = groups.isEmpty() ? QString() : QStringLiteral(", ") + groups;
    const QString carried = QStringLiteral("D.BALCO LIKE '3211%'");
    const QString kept = m_withoutAnnulments ? QStringLiteral("COALESCE(Y.TPEM, '') <> 'AN'") : QStringLiteral("1 = 1");
    const QString none = QStringLiteral("CAST(NULL AS NUMERIC(18,2))");
    // Read from the carried lines, through their commitments to the movements by key (the
    // dates written "+ 0" serve no index): a pass over the year's movements by date would
    // read every line's.
    // The commitments up to the end: those the outer rows hold (counted, with their line's
    // appropriation and amount) and the negative ones (cancelled).
    const QString commitments
        = QStringLiteral("SELECT G.FICHA, 0 AS KIND,%1 SUM(G.C) AS C, SUM(G.A1) AS A1, SUM(G.A2) AS A2, "
                         "SUM(G.A3) AS A3 FROM (SELECT Y.FICHA,%2 CASE WHEN %3 THEN 1 ELSE 0 END AS C, "
                         "CASE WHEN %3 THEN D.DOTAC END AS A1, CASE WHEN %3 THEN Y.VADEM END AS A2, "
                         "CASE WHEN Y.VADEM < 0 THEN Y.VADEM END AS A3 FROM DESPES Y INNER JOIN DESDIS D ON "
                         "D.FICHA = Y.FICHA WHERE %4 AND Y.DATAE + 0 <= %5) G GROUP BY G.FICHA%6")
              .arg(m, marks, kept, carried, m_end, by);
    // Payments (KIND 1) and liquidations (KIND 2) up to the end, by their commitment's line.
    const auto movements = [&](int kind, const QString &amount, const QString &table, const QString &date) {
        return QStringLiteral("SELECT G.FICHA, %1 AS KIND,%2 0 AS C, SUM(G.A1) AS A1, %3 AS A2, %3 AS A3 FROM "
                              "(SELECT Y.FICHA,%4 %5 AS A1 FROM %6 V INNER JOIN DESPES Y ON Y.PKEMP = V.PKEMP "
                              "INNER JOIN DESDIS D ON D.FICHA = Y.FICHA WHERE %7 AND %8 + 0 <= %9) G "
                              "GROUP BY G.FICHA%10")
            .arg(QString::number(kind), m, none, marks, amount, table, carried, date, m_end, by);
    };
    return QStringList { commitments,
        movements(1, QStringLiteral("V.VALOR"), QStringLiteral("RATEIO_PAGAMENTO"), QStringLiteral("V.DTLAN")),
        movements(2, QStringLiteral("V.VADEM"), QStringLiteral("VIEWLIQ"), QStringLiteral("V.DATAE")) }
        .join(QStringLiteral(" UNION ALL "));
}

void CarriedCommitmentsReader::prepare(const QList<RowCondition> &rows)
{
    if (rows.isEmpty())
        return;
    const int n = int(rows.size());
    QList<SqlCondition> conditions;
    const std::optional<QStringList> keys = keyColumns(rows, &conditions);
    SqlRows all;
    int amountsAt = 0; // the column of C
    // Which rows each result row counts for.
    QList<QList<bool>> marks;
    bool tested = false;
    if (keys) {
        all = m_select(keyedStatement(*keys));
        const int k = int(keys->size());
        amountsAt = 2 + 2 * k;
        tested = true;
        marks.reserve(all.size());
        for (qsizetype r = 0; r < all.size() && tested; ++r) {
            QVariantList values;
            for (int i = 0; i < k; ++i)
                values << all.value(r, 2 + 2 * i);
            QList<bool> of(n);
            for (int i = 0; i < n; ++i) {
                QVariantList own;
                for (const QString &column : conditions[i].columns())
                    own << values.value(int(keys->indexOf(column)));
                const SqlCondition::Truth t = conditions[i].test(own);
                // A value it does not compare here: the marked statement decides.
                tested = tested && t != SqlCondition::Truth::Error;
                of[i] = t == SqlCondition::Truth::True;
            }
            marks << of;
        }
    }
    if (!tested) {
        all = m_select(markedStatement(rows));
        amountsAt = 2 + n;
        marks.clear();
        for (qsizetype r = 0; r < all.size(); ++r) {
            QList<bool> of(n);
            for (int i = 0; i < n; ++i)
                of[i] = all.value(r, 2 + i).toInt() == 1;
            marks << of;
        }
    }
    // By row, then by line.
    QList<QHash<int, CarriedLineAmounts>> byRow(n);
    for (qsizetype r = 0; r < all.size(); ++r) {
        const int line = all.value(r, 0).toInt();
        const int kind = all.value(r, 1).toInt();
        const auto cell = [&](int column) { return AnnexAmount::exact(all.value(r, amountsAt + column)); };
        for (int i = 0; i < n; ++i) {
            if (!marks[r][i])
                continue;
            CarriedLineAmounts &a = byRow[i][line];
            if (kind == 0) {
                a.counted += all.value(r, amountsAt).toLongLong();
                a.allocation = a.allocation + cell(1);
                a.committed = a.committed + cell(2);
                a.cancelled = a.cancelled + cell(3);
            } else if (kind == 1) {
                a.paid = a.paid + cell(1);
            } else {
                a.liquidated = a.liquidated + cell(1);
            }
        }
    }
    for (int i = 0; i < n; ++i) {
        DecimalDigits initial = DecimalDigits::fromInteger(0), committed = initial, liquidated = initial,
                      paid = initial, cancelled = initial;
        // Only the lines with a commitment of the outer rows count, with all they read.
        for (const CarriedLineAmounts &a : std::as_const(byRow[i])) {
            if (a.counted <= 0)
                continue;
            initial = initial + a.allocation;
            committed = committed + a.committed;
            liquidated = liquidated + a.liquidated;
            paid = paid + a.paid;
            cancelled = cancelled - a.cancelled;
        }
        const QStringList columns { QStringLiteral("INICIAL"), QStringLiteral("EMPENHADA"),
            QStringLiteral("LIQUIDADA"), QStringLiteral("PAGA"), QStringLiteral("CANCELADA"),
            QStringLiteral("VALOR1") };
        m_rows.insert(rows[i].code,
            SqlRows(columns, QList<int>(columns.size(), 2),
                { { initial.toString(), committed.toString(), liquidated.toString(), paid.toString(),
                    cancelled.toString(), (committed - paid).toString() } }));
    }
}

std::optional<SqlRows> CarriedCommitmentsReader::row(int code) const
{
    const auto found = m_rows.constFind(code);
    if (found == m_rows.constEnd())
        return std::nullopt;
    return *found;
}

} // namespace vqt::anexo8
