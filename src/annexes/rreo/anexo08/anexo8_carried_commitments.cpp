#include "annexes/rreo/anexo08/anexo8_carried_commitments.h"

#include "annexes/engine/annex_amount.h"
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

QString CarriedCommitmentsReader::statement(const QList<RowCondition> &rows) const
{
    // Each condition is written once, as a mark: the engine compiles every predicate of a
    // statement, and the rows' conditions are long lists of codes.
    QStringList marks, marked;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QString c = rows[i].condition.trimmed().isEmpty() ? QStringLiteral("1 = 1") : rows[i].condition;
        marks << QStringLiteral("CASE WHEN %1 THEN 1 ELSE 0 END AS M%2").arg(c).arg(i);
        marked << QStringLiteral("G.M%1").arg(i);
    }
    const QString m = marked.join(QStringLiteral(", "));
    const QString carried = QStringLiteral("D.BALCO LIKE '3211%'");
    const QString kept = m_withoutAnnulments ? QStringLiteral("COALESCE(Y.TPEM, '') <> 'AN'") : QStringLiteral("1 = 1");
    const QString none = QStringLiteral("CAST(NULL AS NUMERIC(18,2))");
    // Read from the carried lines, through their commitments to the movements by key (the
    // dates written "+ 0" serve no index): a pass over the year's movements by date would
    // read every line's.
    // The commitments up to the end: those the outer rows hold (counted, with their line's
    // appropriation and amount) and the negative ones (cancelled).
    const QString commitments
        = QStringLiteral("SELECT G.FICHA, 0 AS KIND, %1, SUM(G.C) AS C, SUM(G.A1) AS A1, SUM(G.A2) AS A2, "
                         "SUM(G.A3) AS A3 FROM (SELECT Y.FICHA, %2, CASE WHEN %3 THEN 1 ELSE 0 END AS C, "
                         "CASE WHEN %3 THEN D.DOTAC END AS A1, CASE WHEN %3 THEN Y.VADEM END AS A2, "
                         "CASE WHEN Y.VADEM < 0 THEN Y.VADEM END AS A3 FROM DESPES Y INNER JOIN DESDIS D ON "
                         "D.FICHA = Y.FICHA WHERE %4 AND Y.DATAE + 0 <= %5) G GROUP BY G.FICHA, %1")
              .arg(m, marks.join(QStringLiteral(", ")), kept, carried, m_end);
    // Payments (KIND 1) and liquidations (KIND 2) up to the end, by their commitment's line.
    const auto movements = [&](int kind, const QString &amount, const QString &table, const QString &date) {
        return QStringLiteral("SELECT G.FICHA, %1 AS KIND, %2, 0 AS C, SUM(G.A1) AS A1, %3 AS A2, %3 AS A3 FROM "
                              "(SELECT Y.FICHA, %4, %5 AS A1 FROM %6 V INNER JOIN DESPES Y ON Y.PKEMP = V.PKEMP "
                              "INNER JOIN DESDIS D ON D.FICHA = Y.FICHA WHERE %7 AND %8 + 0 <= %9) G "
                              "GROUP BY G.FICHA, %2")
            .arg(QString::number(kind), m, none, marks.join(QStringLiteral(", ")), amount, table, carried, date,
                m_end);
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
    const SqlRows all = m_select(statement(rows));
    const int n = int(rows.size());
    // By row, then by line.
    QList<QHash<int, CarriedLineAmounts>> byRow(n);
    for (qsizetype r = 0; r < all.size(); ++r) {
        const int line = all.value(r, 0).toInt();
        const int kind = all.value(r, 1).toInt();
        const auto cell = [&](int column) { return AnnexAmount::exact(all.value(r, 2 + n + column)); };
        for (int i = 0; i < n; ++i) {
            if (all.value(r, 2 + i).toInt() != 1)
                continue;
            CarriedLineAmounts &a = byRow[i][line];
            if (kind == 0) {
                a.counted += all.value(r, 2 + n).toLongLong();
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
