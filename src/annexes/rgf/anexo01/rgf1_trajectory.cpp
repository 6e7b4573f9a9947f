/*
 * Keeps the return-to-limit trajectory table of RGF annex 1 and reads it back for the statement.
 * update copies the year before's rows from the previous exercise's database. Then, at a period
 * end, it inserts, rewrites or completes the year's row from the run's expense P and limit L.
 * reportRows picks the rows a month prints, composing the year's row with the year before's for a
 * quadrimestral April or August, and reportFigures derives the printed differences. Percentages
 * are stored as comma texts that percentValue parses back, and PRAZO texts such as "22022/32022"
 * carry the period and year that update later matches.
 */
#include "annexes/rgf/anexo01/rgf1_trajectory.h"

#include "annexes/engine/annex_amount.h"
#include "core/number_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_row.h"
#include "platform/db/sql_rows.h"
#include "platform/db/transaction_guard.h"

#include <QRegularExpression>

namespace vqt {

namespace {

// One column order is shared by the insert, the copy and each copied row's binds, so a column
// added here is bound by name in all three.
const QStringList kColumns { QStringLiteral("QUAD"), QStringLiteral("ANO"), QStringLiteral("ENTIDADE"),
    QStringLiteral("LAYOUT_STN"), QStringLiteral("PRAZO"), QStringLiteral("DTP_E"), QStringLiteral("DTP_L"),
    QStringLiteral("DTP_M"), QStringLiteral("DTP_2"), QStringLiteral("DTP_3"), QStringLiteral("RM"),
    QStringLiteral("RR"), QStringLiteral("EXED"), QStringLiteral("PIB"), QStringLiteral("SEMESTRAL") };

// Appended to every WHERE on the table, so each statement stays within one entity kind and layout;
// the caller must bind ENTIDADE and LAYOUT.
const QString kScope = QStringLiteral(" AND ENTIDADE = :ENTIDADE AND LAYOUT_STN = :LAYOUT");

QString insertStatement()
{
    QStringList names;
    for (const QString &c : kColumns)
        names << u':' + c;
    // Gives INSERT INTO ANEXO_RGF_01_TRAJETORIA (QUAD, ANO, ...) VALUES (:QUAD, :ANO, ...), with
    // one named bind per kColumns entry.
    return QStringLiteral("INSERT INTO ANEXO_RGF_01_TRAJETORIA (") + kColumns.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + names.join(QStringLiteral(", ")) + u')';
}

// A copied row replaces the row of its key or is added; the other rows stay.
QString copyStatement()
{
    return QStringLiteral("UPDATE OR ") + insertStatement() + QStringLiteral(" MATCHING (QUAD, ANO, ENTIDADE, LAYOUT_STN)");
}

QString trimmedText(const SqlRow &row, const QString &column)
{
    // A missing column and a blank value both give an empty text, which difference then replaces
    // with the row's DTP_E or RM.
    return row.has(column) ? row.text(column).trimmed() : QString();
}

// A third of a figure, or of the row's RR when the figure is blank.
QString thirdOf(const QString &figure, const QString &rowRr)
{
    // For example, an empty figure with RR "6,3%" gives 6.3 / 3 = 2.1, printed "2,1%"; a figure of
    // "4%" gives 1.333, rounded to "1,33%".
    return Rgf1Trajectory::percentFigure(Rgf1Trajectory::percentValue(figure.isEmpty() ? rowRr : figure) / 3);
}

// The row composed of the year's row A and the year before's P for April or August: the
// columns each try takes from A and P.
struct ComposedTry
{
    int quad;
    QString prazo;
    // These SQL expressions are pasted into the select as they stand, read from A (the year's row)
    // or P (the year before's); the empty VARCHAR(6) cast leaves DTP_3 blank.
    const char *dtpE;
    const char *dtpL;
    const char *dtp2;
    const char *dtp3;
};

SqlRows composedRows(Connection &connection, const Rgf1Trajectory::ReportScope &scope, bool secondTry)
{
    const QString y = QString::number(scope.year);
    const QString before = QString::number(scope.year - 1);
    const QString slash = QStringLiteral("/");
    const ComposedTry april[2] {
        { 2, u'3' + before + slash + u'1' + y, "P.DTP_2", "P.DTP_2", "P.DTP_3", "A.DTP_E" },
        { 3, u'1' + y + slash + u'1' + y, "P.DTP_E", "P.DTP_2", "A.DTP_E", "CAST('' AS VARCHAR(6))" },
    };
    const ComposedTry august[2] {
        { 3, u'1' + y + slash + u'2' + y, "P.DTP_3", "P.DTP_3", "A.DTP_E", "A.DTP_2" },
        { 3, u'1' + y + slash + u'2' + y, "P.DTP_E", "A.DTP_E", "A.DTP_E", "A.DTP_2" },
    };
    // The second try is taken only when reportRows finds the first try's decisive column blank;
    // any month but 4 reads August's pair.
    const ComposedTry &t = (scope.month == 4 ? april : august)[secondTry ? 1 : 0];
    // Only a trajectory carried from the year before is composed: without its row the
    // composed percentages would be blank under deadlines that are not the year's row's,
    // so the year's own row prints instead.
    const QString sql = QStringLiteral(
        "SELECT %1 AS QUAD, '%2' AS PRAZO, %3 AS DTP_E, %4 AS DTP_L, %5 AS DTP_2, P.RR AS RM, A.EXED AS RR, "
        "%6 AS DTP_3, P.ANO, P.ENTIDADE, P.LAYOUT_STN, A.PIB, A.SEMESTRAL, P.DTP_M, A.EXED "
        "FROM ANEXO_RGF_01_TRAJETORIA A INNER JOIN ANEXO_RGF_01_TRAJETORIA P ON P.ANO = A.ANO - 1 "
        "AND P.ENTIDADE = A.ENTIDADE AND P.LAYOUT_STN = A.LAYOUT_STN "
        "WHERE A.ANO = :ANO AND A.ENTIDADE = :ENTIDADE AND A.LAYOUT_STN = :LAYOUT ORDER BY A.QUAD, P.QUAD")
                            .arg(t.quad)
                            .arg(t.prazo, QLatin1String(t.dtpE), QLatin1String(t.dtpL), QLatin1String(t.dtp2),
                                QLatin1String(t.dtp3));
    // For 2022 and April's first try, the row reads QUAD 2 and PRAZO "32021/12022", DTP_2 comes
    // from the year before's DTP_3, RM is that row's RR and RR is the year's EXED; rows are
    // ordered by A.QUAD, then P.QUAD.
    return connection.select(sql,
        { { QStringLiteral("ANO"), scope.year }, { QStringLiteral("ENTIDADE"), scope.entityKind },
            { QStringLiteral("LAYOUT"), scope.layout } });
}

} // namespace

QString Rgf1Trajectory::prazo(int period, int year, const QString &pib)
{
    const QString y = QString::number(year);
    const QString next = QString::number(year + 1);
    const bool doubled = pib == QLatin1String("S");
    if (!doubled && pib != QLatin1String("N") && !pib.isEmpty())
        return {};
    switch (period) {
    case 1:
        // Each deadline is the period digit followed by the four-digit year, which update reads at
        // positions 0, 1-4 and 6, 7-10; for example, period 1 of 2021 gives "22021/32021", or
        // "32021/12022" when doubled.
        return doubled ? u'3' + y + QStringLiteral("/1") + next : u'2' + y + QStringLiteral("/3") + y;
    case 2:
        return doubled ? u'1' + next + QStringLiteral("/2") + next : u'3' + y + QStringLiteral("/1") + next;
    case 3:
        return doubled ? u'2' + next + QStringLiteral("/3") + next : u'1' + next + QStringLiteral("/2") + next;
    default:
        return {};
    }
}

double Rgf1Trajectory::percentValue(const QString &text)
{
    QString t = text;
    // For example, "1.234,56 %" loses "%" and the spaces; because a comma is present, the dots go
    // and the comma becomes a point, giving 1234.56. Without a comma, "56.12" is read as it
    // stands.
    t.remove(u'%').remove(QRegularExpression(QStringLiteral("\\s")));
    if (t.contains(u','))
        t.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok ? Arredonda(value, 2) : 0.0;
}

QString Rgf1Trajectory::percentText(double value)
{
    // The text is cut after formatting, so "56,12%" fits exactly in six characters while a longer
    // figure loses its tail.
    return percentFigure(value).left(6);
}

QString Rgf1Trajectory::percentFigure(double value)
{
    QString text = QString::number(Arredonda(value, 2), 'f', 2);
    // For example, 54 becomes "54.00", then "54.", "54" and finally "54%", while 56.1 gives
    // "56,1%"; the stripping stops at the point, so 50 keeps its zero.
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // A negative value that rounds to zero prints as "0%" rather than "-0%".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    text.replace(u'.', u',');
    return text + u'%';
}

QString Rgf1Trajectory::difference(
    const QString &first, const QString &second, const QString &rowDtpE, const QString &rowRm)
{
    const double a = percentValue(first.trimmed().isEmpty() ? rowDtpE : first);
    const double b = percentValue(second.trimmed().isEmpty() ? rowRm : second);
    return percentFigure(a - b);
}

QStringList Rgf1Trajectory::reportFigures(const SqlRow &row, const QString &limit)
{
    const QString dtpE = trimmedText(row, QStringLiteral("DTP_E"));
    const QString rm = trimmedText(row, QStringLiteral("RM"));
    const QString rr = trimmedText(row, QStringLiteral("RR"));
    const auto minus = [&](const QString &first, const QString &second) { return difference(first, second, dtpE, rm); };
    // Each figure after the ones it reads.
    const QString f3 = minus(dtpE, trimmedText(row, QStringLiteral("DTP_M")));
    const QString f4 = thirdOf(f3, rr);
    const QString f2 = minus(dtpE, f4);
    const QString f5 = minus(dtpE, limit);
    const QString f6 = thirdOf(f5, rr);
    const QString f1 = minus(dtpE, f6);
    const QString f7 = minus(trimmedText(row, QStringLiteral("DTP_2")), limit);
    return { f1, f2, f3, f4, f5, f6, f7 };
}

SqlRows Rgf1Trajectory::reportRows(Connection &connection, const ReportScope &scope)
{
    const auto ofYear = [&](int year) {
        return connection.select(
            QStringLiteral("SELECT * FROM ANEXO_RGF_01_TRAJETORIA WHERE ANO = :ANO") + kScope
                + QStringLiteral(" ORDER BY QUAD"),
            { { QStringLiteral("ANO"), year }, { QStringLiteral("ENTIDADE"), scope.entityKind },
                { QStringLiteral("LAYOUT"), scope.layout } });
    };
    SqlRows rows;
    if (scope.month == 12) {
        rows = ofYear(scope.year);
    } else if (!scope.semestral && (scope.month == 4 || scope.month == 8)) {
        rows = composedRows(connection, scope, false);
        // The decisive column is where the first try puts the year before's DTP_3 (DTP_2 for
        // April, DTP_E for August); when it is blank or there is no row, the second try is used.
        const QString decisive = scope.month == 4 ? QStringLiteral("DTP_2") : QStringLiteral("DTP_E");
        if (rows.isEmpty() || rows.text(0, decisive).trimmed().isEmpty())
            rows = composedRows(connection, scope, true);
    }
    // Any other month, a semestral entity, or composed tries that return no row fall back to the
    // year before's rows, then to the year's.
    if (rows.isEmpty())
        rows = ofYear(scope.year - 1);
    if (rows.isEmpty())
        rows = ofYear(scope.year);
    return rows;
}

int Rgf1Trajectory::period(int month)
{
    switch (month) {
    case 4:
    case 6:
        return 1;
    case 8:
        return 2;
    case 12:
        return 3;
    default:
        return 0;
    }
}

bool Rgf1Trajectory::endsPeriod(int month, bool semestral)
{
    return month == 4 || month == 8 || month == 12 || (semestral && month == 6);
}

void Rgf1Trajectory::update(Connection &connection, Connection *previous, const Run &run)
{
    const auto scoped = [&](std::initializer_list<std::pair<QString, QVariant>> more) {
        SqlBinds binds { { QStringLiteral("ENTIDADE"), run.entityKind }, { QStringLiteral("LAYOUT"), run.layout } };
        for (const auto &[name, value] : more)
            binds.add(name, value);
        return binds;
    };

    // The previous exercise's rows, read before the transaction.
    SqlRows copy;
    if (previous)
        copy = previous->select(QStringLiteral("select * from ANEXO_RGF_01_TRAJETORIA WHERE ANO = ?"), { run.year - 1 });

    // Every write below runs in this transaction and is committed only at the end, so an exception
    // before that commits nothing.
    TransactionGuard guard(connection);
    const bool firstPeriod = run.month == 4 || (run.month == 6 && run.semestral);
    if (firstPeriod) {
        connection.exec(QStringLiteral("DELETE FROM ANEXO_RGF_01_TRAJETORIA WHERE ANO = :ANO") + kScope,
            scoped({ { QStringLiteral("ANO"), run.year } }));
        // The year before is the previous exercise's as it stands now: a row it has since
        // deleted must not stay here. Without its database the stored rows are all there is.
        if (previous)
            connection.exec(QStringLiteral("DELETE FROM ANEXO_RGF_01_TRAJETORIA WHERE ANO = :ANO") + kScope,
                scoped({ { QStringLiteral("ANO"), run.year - 1 } }));
    }
    // Row by row: a kind or layout the previous database does not hold keeps its rows.
    for (qsizetype i = 0; i < copy.size(); ++i) {
        SqlBinds values;
        for (const QString &c : kColumns)
            values.add(c, copy.value(i, c));
        connection.exec(copyStatement(), values);
    }

    const int p = period(run.month);
    // Only a month that maps to a period and also ends one writes the year's row; June for a
    // quadrimestral entity stops here.
    if (p > 0 && endsPeriod(run.month, run.semestral)) {
        const double P = run.expensePercent;
        const double L = run.maximum;
        // Read after the copy and inside the transaction; only the first row, the one with the
        // lowest QUAD, is considered below.
        const SqlRows rows = connection.select(
            QStringLiteral("SELECT * FROM ANEXO_RGF_01_TRAJETORIA WHERE ANO = :ANO") + kScope
                + QStringLiteral(" ORDER BY QUAD"),
            scoped({ { QStringLiteral("ANO"), run.year } }));
        const QString semestral = run.semestral ? QStringLiteral("S") : QStringLiteral("N");
        // For example, P 60 and L 54 give EXED "6%", RM "2%", DTP_L "58%" and DTP_M "54%"; DTP_2,
        // DTP_3 and RR stay null.
        const auto excessRow = [&] {
            const double excess = Arredonda(P - L, 2);
            const double reduction = Arredonda((P - L) / 3, 2);
            SqlBinds values;
            values.add(QStringLiteral("QUAD"), p).add(QStringLiteral("ANO"), run.year)
                .add(QStringLiteral("ENTIDADE"), run.entityKind).add(QStringLiteral("LAYOUT_STN"), run.layout)
                .add(QStringLiteral("PRAZO"), prazo(p, run.year, run.pib))
                .add(QStringLiteral("DTP_E"), percentText(P)).add(QStringLiteral("DTP_L"), percentText(Arredonda(P - reduction, 2)))
                .add(QStringLiteral("DTP_M"), percentText(L)).add(QStringLiteral("DTP_2"), QVariant())
                .add(QStringLiteral("DTP_3"), QVariant()).add(QStringLiteral("RM"), percentText(reduction))
                .add(QStringLiteral("RR"), QVariant()).add(QStringLiteral("EXED"), percentText(excess))
                .add(QStringLiteral("PIB"), run.pib).add(QStringLiteral("SEMESTRAL"), semestral);
            return values;
        };
        if (rows.isEmpty()) {
            // When there is no row, only an excess starts a trajectory; P equal to L records
            // nothing.
            if (P > L)
                connection.exec(insertStatement(), excessRow());
        } else {
            const int quad = rows.value(0, QStringLiteral("QUAD")).toInt();
            const int ano = rows.value(0, QStringLiteral("ANO")).toInt();
            const QString prazoText = rows.text(0, QStringLiteral("PRAZO"));
            const SqlBinds key = scoped({ { QStringLiteral("QUAD"), quad }, { QStringLiteral("ANO"), ano } });
            const QString where = QStringLiteral(" WHERE QUAD = :QUAD AND ANO = :ANO") + kScope;
            // A row recorded at this period or a later one of the same year, or under the other
            // period scheme, is replaced.
            if ((quad >= p && ano == run.year) || rows.text(0, QStringLiteral("SEMESTRAL")).trimmed() != semestral) {
                connection.exec(QStringLiteral("DELETE FROM ANEXO_RGF_01_TRAJETORIA") + where, key);
                // The excess is gone; otherwise the row is written again from this period.
                if (!(P < L && quad == p))
                    connection.exec(insertStatement(), excessRow());
            } else if (prazoText.mid(0, 1) == QString::number(p) && prazoText.mid(1, 4) == QString::number(run.year)) {
                SqlBinds values = key;
                values.add(QStringLiteral("DTP_2"), percentText(P)).add(QStringLiteral("RR"), percentText(P - L));
                connection.exec(
                    QStringLiteral("UPDATE ANEXO_RGF_01_TRAJETORIA SET DTP_2 = :DTP_2, RR = :RR") + where, values);
            } else if (prazoText.mid(6, 1) == QString::number(p) && prazoText.mid(7, 4) == QString::number(run.year)) {
                // When the second deadline arrives before the first was recorded, a positive
                // stored April percentage fills DTP_2 and RR first.
                if (rows.text(0, QStringLiteral("DTP_2")).trimmed().isEmpty() && run.aprilPercent
                    && *run.aprilPercent > 0) {
                    SqlBinds values = key;
                    values.add(QStringLiteral("DTP_2"), percentText(*run.aprilPercent))
                        .add(QStringLiteral("RR"), percentText(*run.aprilPercent - L));
                    connection.exec(
                        QStringLiteral("UPDATE ANEXO_RGF_01_TRAJETORIA SET DTP_2 = :DTP_2, RR = :RR") + where, values);
                }
                SqlBinds values = key;
                values.add(QStringLiteral("DTP_3"), percentText(P));
                connection.exec(QStringLiteral("UPDATE ANEXO_RGF_01_TRAJETORIA SET DTP_3 = :DTP_3") + where, values);
            }
        }
    }
    guard.commit();
}

} // namespace vqt
