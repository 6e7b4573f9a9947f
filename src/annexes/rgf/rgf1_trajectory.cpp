/*
 * Keeps ANEXO_RGF_01_TRAJETORIA, which records, per entity kind and layout, an expense percentage
 * above its limit and its path back below it, updated at each period end. update first copies the
 * previous exercise's rows from another connection. Then, in one transaction, it clears the year
 * at its first period and writes an excess row when the percentage P passes the limit L. On later
 * periods it fills DTP_2 and RR at the first deadline and DTP_3 at the second. prazo builds the
 * deadline text that those periods match by position, and percentText and percentValue convert
 * between numbers and texts such as "54,3%".
 */
#include "annexes/rgf/rgf1_trajectory.h"

#include "annexes/engine/annex_amount.h"
#include "core/number_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"
#include "platform/db/transaction_guard.h"

#include <QRegularExpression>

namespace vqt {

namespace {

// The copy of the previous exercise reads every one of these names from its rows, so a column
// added here must exist in that database too.
const QStringList kColumns { QStringLiteral("QUAD"), QStringLiteral("ANO"), QStringLiteral("ENTIDADE"),
    QStringLiteral("LAYOUT_STN"), QStringLiteral("PRAZO"), QStringLiteral("DTP_E"), QStringLiteral("DTP_L"),
    QStringLiteral("DTP_M"), QStringLiteral("DTP_2"), QStringLiteral("DTP_3"), QStringLiteral("RM"),
    QStringLiteral("RR"), QStringLiteral("EXED"), QStringLiteral("PIB"), QStringLiteral("SEMESTRAL") };

// Appended to statements that touch only one run's rows; its :ENTIDADE and :LAYOUT come from
// scoped() in update.
const QString kScope = QStringLiteral(" AND ENTIDADE = :ENTIDADE AND LAYOUT_STN = :LAYOUT");

QString insertStatement()
{
    QStringList names;
    for (const QString &c : kColumns)
        names << u':' + c;
    return QStringLiteral("INSERT INTO ANEXO_RGF_01_TRAJETORIA (") + kColumns.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + names.join(QStringLiteral(", ")) + u')';
}

} // namespace

// Builds two deadlines, each a period digit followed by a four-digit year, joined by "/", so
// update can read them at offsets 0, 1, 6 and 7. Period 1 of 2021 gives "22021/32021", or
// "32021/12022" when pib is "S". An empty pib counts as "N"; any other pib, or a period outside
// 1..3, gives an empty string.
QString Rgf1Trajectory::prazo(int period, int year, const QString &pib)
{
    const QString y = QString::number(year);
    const QString next = QString::number(year + 1);
    const bool doubled = pib == QLatin1String("S");
    if (!doubled && pib != QLatin1String("N") && !pib.isEmpty())
        return {};
    switch (period) {
    case 1:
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
    // When a comma is present, dots are thousands separators, so "1.234,5 %" becomes 1234.5;
    // without a comma, "54.3" keeps its dot. Text that still does not parse yields 0.
    QString t = text;
    t.remove(u'%').remove(QRegularExpression(QStringLiteral("\\s")));
    if (t.contains(u','))
        t.remove(u'.').replace(u',', u'.');
    bool ok = false;
    const double value = t.toDouble(&ok);
    return ok ? Arredonda(value, 2) : 0.0;
}

QString Rgf1Trajectory::percentText(double value)
{
    // 54.3 becomes "54.30", then loses its trailing zeros and any bare dot, giving "54,3%"; 10
    // gives "10%". The result is cut to six characters, so 123.45 prints "123,45" without the
    // sign.
    QString text = QString::number(Arredonda(value, 2), 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    // A small negative value rounds to "-0.00", which would otherwise print as "-0%".
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    text.replace(u'.', u',');
    return QString(text + u'%').left(6);
}

// Month 6 maps to period 1, but endsPeriod accepts it only for semestral runs, so a non-semestral
// June run writes nothing.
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
    // The copy reads every entity and layout of the year before, and the delete below clears that
    // whole year before reinserting the copied rows.
    if (previous)
        copy = previous->select(QStringLiteral("select * from ANEXO_RGF_01_TRAJETORIA WHERE ANO = ?"), { run.year - 1 });

    TransactionGuard guard(connection);
    // This entity's and layout's rows for the year are cleared only in April, or in June for
    // semestral runs, so later periods build on them.
    const bool firstPeriod = run.month == 4 || (run.month == 6 && run.semestral);
    if (firstPeriod)
        connection.exec(QStringLiteral("DELETE FROM ANEXO_RGF_01_TRAJETORIA WHERE ANO = :ANO") + kScope,
            scoped({ { QStringLiteral("ANO"), run.year } }));
    if (!copy.isEmpty()) {
        // The year before is replaced by the previous exercise's own rows, never left empty.
        connection.exec(QStringLiteral("DELETE FROM ANEXO_RGF_01_TRAJETORIA WHERE ANO = ?"), { run.year - 1 });
        for (qsizetype i = 0; i < copy.size(); ++i) {
            SqlBinds values;
            for (const QString &c : kColumns)
                values.add(c, copy.value(i, c));
            connection.exec(insertStatement(), values);
        }
    }

    const int p = period(run.month);
    if (p > 0 && endsPeriod(run.month, run.semestral)) {
        const double P = run.expensePercent;
        const double L = run.maximum;
        const SqlRows rows = connection.select(
            QStringLiteral("SELECT * FROM ANEXO_RGF_01_TRAJETORIA WHERE ANO = :ANO") + kScope
                + QStringLiteral(" ORDER BY QUAD"),
            scoped({ { QStringLiteral("ANO"), run.year } }));
        const QString semestral = run.semestral ? QStringLiteral("S") : QStringLiteral("N");
        // Example: P=57 and L=54 give EXED "3%", RM "1%" (a third of the excess), DTP_L "56%",
        // DTP_E "57%" and DTP_M "54%". DTP_2, DTP_3 and RR stay null for later periods.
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
            // With no row yet, a row is written only when P exceeds L; equal values write nothing.
            if (P > L)
                connection.exec(insertStatement(), excessRow());
        } else {
            // Only the first row by QUAD drives the branches below.
            const int quad = rows.value(0, QStringLiteral("QUAD")).toInt();
            const int ano = rows.value(0, QStringLiteral("ANO")).toInt();
            const QString prazoText = rows.text(0, QStringLiteral("PRAZO"));
            const SqlBinds key = scoped({ { QStringLiteral("QUAD"), quad }, { QStringLiteral("ANO"), ano } });
            const QString where = QStringLiteral(" WHERE QUAD = :QUAD AND ANO = :ANO") + kScope;
            // A row from this period or a later one of the same year, or a row stored under the
            // other SEMESTRAL setting, is replaced. For example, rerunning April with a stored
            // QUAD 1 row deletes it, and no new row is written if P is now below L.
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
    // The copy, the deletes and the writes above are committed together here.
    guard.commit();
}

} // namespace vqt
