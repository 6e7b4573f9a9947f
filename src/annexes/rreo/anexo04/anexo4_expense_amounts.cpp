// RREO annex 4's budget-expense statements merged by budget line and commitment nature.
#include "annexes/rreo/anexo04/anexo4_expense_amounts.h"

#include "annexes/engine/annex_amount.h"
#include "platform/text/engine_text.h"

#include <QSet>

#include <algorithm>

namespace vqt {

namespace {

// Firebird 3 refuses a statement text over 64 KB: a matching statement takes the
// conditions of as many rows as fit in this size.
constexpr qsizetype kMatchTextLimit = 60000;

QString replaced(QString text, const QString &from, const QString &to)
{
    return text.replace(from, to);
}

// A nature as the statement's condition meets it: null and empty differ; trailing blanks
// do not count, as in the database's grouping.
QString natureText(const QVariant &nature)
{
    return nature.isNull() ? QStringLiteral("-") : u'+' + withoutTrailingBlanks(nature.toString());
}

// The commitment key: the budget line, the court's nature and the budget nature.
QString keyText(const SqlRows &rows, qsizetype r)
{
    return rows.value(r, 0).toString() + u'|' + natureText(rows.value(r, 1)) + u'|' + natureText(rows.value(r, 2));
}

DecimalDigits exactCell(const SqlRows &rows, qsizetype r, int column)
{
    return AnnexAmount::exact(rows.value(r, column));
}

// The condition of one row as a flag column of a matching statement.
QString flag(const QString &condition, int index)
{
    return QStringLiteral("CASE WHEN 1 = 1 %1 THEN 1 ELSE 0 END AS M%2").arg(condition).arg(index);
}

QString auxiliaryCondition(const Anexo4Queries::Expense &s)
{
    return replaced(s.commitment, QStringLiteral("CATEC_STN"), QStringLiteral("CATEC_DESDOBRO"));
}

// The element conditions read the nature as COALESCE(court's nature, budget nature), the
// same expression many times over: the matching statements compute it once per row as a
// column of their derived table and the conditions read that column. The engine prepares
// a condition on a column several times faster than one on the expression, and long
// conditions are most of these statements' cost.
const QString kKeyNature = QStringLiteral("Y.NATUREZA_EMP");
const QString kAuxiliaryNature = QStringLiteral("Y.NATUREZA_AUX");
const QString kDotationNature = QStringLiteral("D.NATUREZA_DOT");

QString onKeyNature(const QString &condition)
{
    return replaced(condition, QStringLiteral("COALESCE(Y.CATEC_STN, Y.CATEC)"), kKeyNature);
}

QString onAuxiliaryNature(const QString &condition)
{
    return replaced(condition, QStringLiteral("COALESCE(Y.CATEC_DESDOBRO, Y.CATEC)"), kAuxiliaryNature);
}

// The longest text a statement adds to one of the chunk's matching statements.
qsizetype textSize(const Anexo4Queries::Expense &s)
{
    return std::max({ s.commitment.size(), 2 * s.fund.size() + s.dotation.size(),
               2 * auxiliaryCondition(s).size() + s.auxiliaryAlterations.size() })
        + 150;
}

} // namespace

Anexo4ExpenseAmounts::Anexo4ExpenseAmounts(Select select)
    : m_select(std::move(select))
{
}

bool Anexo4ExpenseAmounts::mergeable(const Anexo4Queries::Expense &s)
{
    return s.extraColumns.trimmed().isEmpty() || s.extraColumns == Anexo4Queries::unprocessedColumn();
}

Anexo4ExpenseAmounts::Passes &Anexo4ExpenseAmounts::passesFor(const QString &endDate)
{
    const auto found = m_passes.find(endDate);
    if (found != m_passes.end())
        return *found;
    const QString end = Anexo4Queries::quoted(endDate);
    Passes p;
    // Liquidations and payments up to the end date, on the key of their commitment,
    // whatever the commitment's date. Summed by commitment first, then by key: each
    // commitment is looked up once, in its own order, rather than once per entry in date
    // order (half the time, a sixth of the page reads at scale 5).
    const SqlRows liquidated = m_select(
        QStringLiteral("SELECT Y.FICHA, Y.CATEC_STN, Y.CATEC, SUM(G.S) AS LIQ FROM (SELECT V.PKEMP, SUM(V.VADEM) AS S "
                       "FROM VIEWLIQ V WHERE V.DATAE <= %1 GROUP BY V.PKEMP) G INNER JOIN DESPES Y ON Y.PKEMP = G.PKEMP "
                       "GROUP BY Y.FICHA, Y.CATEC_STN, Y.CATEC")
            .arg(end));
    for (qsizetype r = 0; r < liquidated.size(); ++r) {
        KeyAmounts &k = p.keys[keyText(liquidated, r)];
        k.liquidated = k.liquidated + exactCell(liquidated, r, 3);
    }
    const SqlRows paid = m_select(
        QStringLiteral("SELECT Y.FICHA, Y.CATEC_STN, Y.CATEC, SUM(G.S) AS PAG FROM (SELECT V.PKEMP, SUM(V.VALOR) AS S "
                       "FROM RATEIO_PAGAMENTO V WHERE V.DTLAN <= %1 GROUP BY V.PKEMP) G INNER JOIN DESPES Y ON Y.PKEMP = "
                       "G.PKEMP GROUP BY Y.FICHA, Y.CATEC_STN, Y.CATEC")
            .arg(end));
    for (qsizetype r = 0; r < paid.size(); ++r) {
        KeyAmounts &k = p.keys[keyText(paid, r)];
        k.paid = k.paid + exactCell(paid, r, 3);
    }
    const SqlRows changes = m_select(
        QStringLiteral("SELECT Z.FICHA, SUM(Z.VALOR) AS ALT FROM DESALD Z WHERE Z.DTLAN <= %1 GROUP BY Z.FICHA").arg(end));
    for (qsizetype r = 0; r < changes.size(); ++r) {
        DecimalDigits &c = p.changes[changes.value(r, 0).toInt()];
        c = c + exactCell(changes, r, 1);
    }
    return *m_passes.insert(endDate, std::move(p));
}

QList<SqlRows> Anexo4ExpenseAmounts::totals(const QList<Anexo4Queries::Expense> &statements)
{
    QList<SqlRows> results(statements.size());
    QList<int> merged;
    for (int i = 0; i < statements.size(); ++i) {
        if (mergeable(statements.at(i)))
            merged << i;
        else
            results[i] = m_select(Anexo4Queries::expense(statements.at(i)));
    }
    // The statements of one end date share the matching statements.
    QList<QString> dates;
    QHash<QString, QList<int>> byDate;
    for (const int i : merged) {
        const QString &date = statements.at(i).endDate;
        if (!byDate.contains(date))
            dates << date;
        byDate[date] << i;
    }
    for (const QString &date : dates) {
        const QList<int> &members = byDate.value(date);
        int next = 0;
        while (next < members.size()) {
            QList<Anexo4Queries::Expense> chunk;
            QList<int> indexes;
            qsizetype length = 0;
            while (next < members.size()) {
                const Anexo4Queries::Expense &s = statements.at(members.at(next));
                const qsizetype size = textSize(s);
                if (!chunk.isEmpty() && length + size > kMatchTextLimit)
                    break;
                length += size;
                chunk << s;
                indexes << members.at(next);
                ++next;
            }
            const QList<SqlRows> chunkResults = mergedChunk(chunk, date);
            for (int c = 0; c < indexes.size(); ++c)
                results[indexes.at(c)] = chunkResults.at(c);
        }
    }
    return results;
}

QList<SqlRows> Anexo4ExpenseAmounts::mergedChunk(const QList<Anexo4Queries::Expense> &statements, const QString &endDate)
{
    const DecimalDigits zero = DecimalDigits::fromInteger(0);
    const int n = int(statements.size());

    // Every commitment key of a line outside the extra-budgetary ones (its entity known),
    // with what it committed up to the end date (annulments are negative amounts), whether
    // any of its commitments is dated so, whether it meets each element condition and
    // whether its line meets each fund; the lines with their
    // dotations and whether they meet each dotation condition and each fund. A row's
    // conditions are its element (or dotation) terms AND its fund terms: each distinct text
    // is evaluated once per key or line (the plans share their element terms, the rows
    // their funds), which keeps the statements short.
    QStringList natureTexts, fundTexts, dotationTexts;
    QList<int> natureOf, fundOf, dotationOf;
    const auto indexOf = [](QStringList &texts, const QString &text) {
        qsizetype at = texts.indexOf(text);
        if (at < 0) {
            at = texts.size();
            texts << text;
        }
        return int(at);
    };
    for (const Anexo4Queries::Expense &s : statements) {
        natureOf << indexOf(natureTexts, onKeyNature(s.commitment));
        fundOf << indexOf(fundTexts, s.fund);
        dotationOf << indexOf(dotationTexts,
            replaced(replaced(s.dotation, QStringLiteral("Y."), QStringLiteral("D.")),
                QStringLiteral("COALESCE(D.CATEC_STN, D.CATEC)"), kDotationNature));
    }
    const auto flags = [](const QStringList &texts, int first) {
        QStringList columns;
        for (int t = 0; t < texts.size(); ++t)
            columns << flag(texts.at(t), first + t);
        return columns.join(QStringLiteral(", "));
    };
    // The nature flags first, then the fund flags.
    const int keyFunds = 5 + int(natureTexts.size());
    const SqlRows keys = m_select(QStringLiteral("SELECT Y.FICHA, Y.CATEC_STN, Y.CATEC, Y.EMP, Y.N, ")
        + flags(natureTexts, 0) + QStringLiteral(", ") + flags(fundTexts, int(natureTexts.size()))
        + QStringLiteral(" FROM (SELECT FICHA, CATEC_STN, CATEC, COALESCE(CATEC_STN, CATEC) AS NATUREZA_EMP, "
                         "SUM(CASE WHEN DATAE <= %1 THEN VADEM END) AS EMP, SUM(CASE WHEN DATAE <= %1 THEN 1 ELSE 0 "
                         "END) AS N FROM DESPES GROUP BY FICHA, CATEC_STN, CATEC) Y INNER JOIN DESDIS D ON D.FICHA = Y.FICHA "
                         "INNER JOIN TABEMPRESA ON TABEMPRESA.EMPRESA = D.EMPRESA WHERE D.EXTRA = 'N'")
              .arg(Anexo4Queries::quoted(endDate)));
    const int lineFunds = 2 + int(dotationTexts.size()); // the first fund column of `lines`
    const SqlRows lines = m_select(QStringLiteral("SELECT D.FICHA, D.DOTAC, ") + flags(dotationTexts, 0)
        + QStringLiteral(", ") + flags(fundTexts, int(dotationTexts.size()))
        + QStringLiteral(" FROM (SELECT L.*, COALESCE(L.CATEC_STN, L.CATEC) AS NATUREZA_DOT FROM DESDIS L) D INNER JOIN "
                         "TABEMPRESA ON TABEMPRESA.EMPRESA = D.EMPRESA WHERE D.EXTRA = 'N'"));

    // The auxiliary table's split of the generic elements, by plan: a total per row, zero
    // when none of its sub-elements meets the condition.
    QHash<int, std::pair<DecimalDigits, DecimalDigits>> auxiliary;
    QHash<QString, QList<int>> auxiliaryByPlan;
    for (int i = 0; i < n; ++i)
        if (statements.at(i).auxiliary)
            auxiliaryByPlan[statements.at(i).plan] << i;
    for (auto plan = auxiliaryByPlan.cbegin(); plan != auxiliaryByPlan.cend(); ++plan) {
        // Each distinct condition is a flag of the split's rows, written once; the sums read
        // the flags (the rows summed in the table's order, as a sum over the table gives them).
        QStringList sums, marks;
        QStringList conditions;
        QStringList texts; // condition and alterations, each distinct pair summed once
        QHash<int, int> textOf;
        for (const int i : plan.value()) {
            const Anexo4Queries::Expense &s = statements.at(i);
            const QString condition = onAuxiliaryNature(auxiliaryCondition(s));
            qsizetype c = conditions.indexOf(condition);
            if (c < 0) {
                c = conditions.size();
                conditions << condition;
                marks << QStringLiteral("CASE WHEN 1 = 1 %1 THEN 1 ELSE 0 END AS M%2").arg(condition).arg(c);
            }
            const QString text = QString::number(c) + u'\n' + s.auxiliaryAlterations;
            qsizetype t = texts.indexOf(text);
            if (t < 0) {
                t = texts.size();
                texts << text;
                sums << QStringLiteral("COALESCE(SUM(CASE WHEN Y.M%1 = 1 THEN Y.DOT_INICIAL END), 0) AS I%2, "
                                       "COALESCE(SUM(CASE WHEN Y.M%1 = 1 THEN Y.DOT_INICIAL %3 END), 0) AS A%2")
                            .arg(c)
                            .arg(t)
                            .arg(s.auxiliaryAlterations);
            }
            textOf.insert(i, int(t));
        }
        const SqlRows split = m_select(QStringLiteral("SELECT ") + sums.join(QStringLiteral(", "))
            + QStringLiteral(" FROM (SELECT Y.*, ") + marks.join(QStringLiteral(", "))
            + QStringLiteral(" FROM (SELECT A.*, COALESCE(A.CATEC_DESDOBRO, A.CATEC) AS NATUREZA_AUX FROM "
                             "ANEXO_RREO_04_AUXILIAR A) Y WHERE Y.TIPO_PLANO = ")
            + Anexo4Queries::quoted(plan.key()) + QStringLiteral(") Y"));
        for (const int i : plan.value())
            auxiliary.insert(i,
                { AnnexAmount::exact(split.value(0, QStringLiteral("I%1").arg(textOf.value(i)))),
                    AnnexAmount::exact(split.value(0, QStringLiteral("A%1").arg(textOf.value(i)))) });
    }

    QList<SqlRows> results;
    for (int i = 0; i < n; ++i) {
        const Anexo4Queries::Expense &s = statements.at(i);
        const Passes &p = passesFor(endDate);

        // Dotations: each line of the row with its changes up to the end date.
        DecimalDigits initial = zero, updated = zero;
        for (qsizetype r = 0; r < lines.size(); ++r) {
            if (lines.value(r, 2 + dotationOf.at(i)).toInt() == 0 || lines.value(r, lineFunds + fundOf.at(i)).toInt() == 0)
                continue;
            const DecimalDigits dotation = exactCell(lines, r, 1);
            initial = initial + dotation;
            updated = updated + dotation + p.changes.value(lines.value(r, 0).toInt(), zero);
        }
        if (s.auxiliary) {
            initial = initial + auxiliary.value(i).first;
            updated = updated + auxiliary.value(i).second;
        }

        // Commitments: a line counts when one of the row's commitments on it is dated up to
        // the end date; then its liquidations and payments count whatever their
        // commitment's date.
        QHash<int, KeyAmounts> byLine;
        for (qsizetype r = 0; r < keys.size(); ++r) {
            if (keys.value(r, keyFunds + fundOf.at(i)).toInt() == 0 || keys.value(r, 5 + natureOf.at(i)).toInt() == 0)
                continue;
            KeyAmounts &line = byLine[keys.value(r, 0).toInt()];
            line.committed = line.committed + exactCell(keys, r, 3);
            line.committedUpToEnd = line.committedUpToEnd || keys.value(r, 4).toLongLong() > 0;
            const auto found = p.keys.constFind(keyText(keys, r));
            if (found == p.keys.constEnd())
                continue;
            line.liquidated = line.liquidated + found->liquidated;
            line.paid = line.paid + found->paid;
        }
        DecimalDigits committed = zero, liquidated = zero, paid = zero;
        for (const KeyAmounts &line : std::as_const(byLine)) {
            if (!line.committedUpToEnd)
                continue;
            committed = committed + line.committed;
            liquidated = liquidated + line.liquidated;
            paid = paid + line.paid;
        }

        QStringList columns { QStringLiteral("DOT_INICIAL"), QStringLiteral("DOT_ATUAL"),
            QStringLiteral("DEMP_ACUMULADA"), QStringLiteral("DLIQ_ACUMULADA") };
        QVariantList record { initial.toString(), updated.toString(), committed.toString(), liquidated.toString() };
        if (s.paid) {
            columns << QStringLiteral("DPAG_ACUMULADA");
            record << paid.toString();
        }
        if (!s.extraColumns.trimmed().isEmpty()) {
            columns << QStringLiteral("NPROCESSADA");
            record << ((committed - paid) - (liquidated - paid)).toString();
        }
        results << SqlRows(columns, QList<int>(columns.size(), 2), { record });
    }
    return results;
}

} // namespace vqt
