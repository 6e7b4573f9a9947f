// RREO annex 4's budget-expense statements merged by budget line and commitment nature.
#include "annexes/rreo/anexo04/anexo4_expense_amounts.h"

#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_sql.h"
#include "annexes/engine/sql_condition.h"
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

// A key's pair of natures (the court's, the budget's), as the element flags are kept by.
QString naturesText(const QVariant &court, const QVariant &budget)
{
    return natureText(court) + u'|' + natureText(budget);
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
    const auto keyOf = [&p](const SqlRows &rows, qsizetype r) -> KeyAmounts & {
        const QString key = keyText(rows, r);
        auto at = p.keys.find(key);
        if (at == p.keys.end()) {
            KeyAmounts k;
            k.hasLine = !rows.value(r, 0).isNull();
            k.line = rows.value(r, 0).toInt();
            k.courtNature = rows.value(r, 1);
            k.budgetNature = rows.value(r, 2);
            at = p.keys.insert(key, std::move(k));
        }
        return *at;
    };
    // What each key committed up to the end date (annulments are negative amounts); a key
    // here has a commitment so dated. Only the lines read below count.
    const SqlRows committed = m_select(
        QStringLiteral("SELECT FICHA, CATEC_STN, CATEC, SUM(VADEM) AS EMP FROM DESPES WHERE DATAE <= %1 "
                       "GROUP BY FICHA, CATEC_STN, CATEC")
            .arg(end));
    for (qsizetype r = 0; r < committed.size(); ++r) {
        KeyAmounts &k = keyOf(committed, r);
        k.committed = k.committed + exactCell(committed, r, 3);
        k.committedUpToEnd = true;
    }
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
        KeyAmounts &k = keyOf(liquidated, r);
        k.liquidated = k.liquidated + exactCell(liquidated, r, 3);
    }
    const SqlRows paid = m_select(
        QStringLiteral("SELECT Y.FICHA, Y.CATEC_STN, Y.CATEC, SUM(G.S) AS PAG FROM (SELECT V.PKEMP, SUM(V.VALOR) AS S "
                       "FROM RATEIO_PAGAMENTO V WHERE V.DTLAN <= %1 GROUP BY V.PKEMP) G INNER JOIN DESPES Y ON Y.PKEMP = "
                       "G.PKEMP GROUP BY Y.FICHA, Y.CATEC_STN, Y.CATEC")
            .arg(end));
    for (qsizetype r = 0; r < paid.size(); ++r) {
        KeyAmounts &k = keyOf(paid, r);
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

QHash<QString, QList<bool>> Anexo4ExpenseAmounts::natureFlags(const QStringList &conditions, const Passes &p)
{
    // The conditions read the court's nature, the budget nature or the one that decides;
    // a key's natures come through a grouping, so only a condition blind to trailing blanks
    // may be tested here. Each distinct pair of natures is tested once: a year has
    // thousands of keys but a few hundred natures.
    static const QStringList readable { kKeyNature, QStringLiteral("Y.CATEC_STN"), QStringLiteral("Y.CATEC") };
    QList<std::optional<SqlCondition>> tests; // none: no element term, every key
    bool inMemory = true;
    for (const QString &text : conditions) {
        const QString condition = AnnexSql::conjunction({ text });
        if (condition.isEmpty()) {
            tests << std::nullopt;
            continue;
        }
        std::optional<SqlCondition> c = SqlCondition::parse(condition);
        inMemory = inMemory && c.has_value();
        for (const QString &column : c ? c->columns() : QStringList())
            inMemory = inMemory && readable.contains(column) && c->blankBlind(column);
        if (!inMemory)
            break;
        tests << std::move(c);
    }
    QHash<QString, QList<bool>> flags;
    if (inMemory) {
        std::vector<const QVariant *> values;
        for (const KeyAmounts &k : p.keys) {
            const QString natures = naturesText(k.courtNature, k.budgetNature);
            if (flags.contains(natures))
                continue;
            const QVariant decisive = k.courtNature.isNull() ? k.budgetNature : k.courtNature;
            QList<bool> meets;
            for (const std::optional<SqlCondition> &c : tests) {
                if (!c) {
                    meets << true;
                    continue;
                }
                values.clear();
                for (const QString &column : c->columns())
                    values.push_back(column == kKeyNature ? &decisive
                            : column == QLatin1String("Y.CATEC_STN") ? &k.courtNature
                                                                     : &k.budgetNature);
                const SqlCondition::Truth t = c->test(values.data());
                if (t == SqlCondition::Truth::Error) {
                    inMemory = false;
                    break;
                }
                meets << (t == SqlCondition::Truth::True);
            }
            if (!inMemory)
                break;
            flags.insert(natures, meets);
        }
    }
    if (inMemory)
        return flags;
    // The database tests them, on each pair of natures its commitments hold.
    flags.clear();
    QStringList columns;
    for (int t = 0; t < conditions.size(); ++t)
        columns << flag(conditions.at(t), t);
    const SqlRows rows = m_select(QStringLiteral("SELECT Y.CATEC_STN, Y.CATEC, ") + columns.join(QStringLiteral(", "))
        + QStringLiteral(" FROM (SELECT CATEC_STN, CATEC, COALESCE(CATEC_STN, CATEC) AS NATUREZA_EMP FROM DESPES "
                         "GROUP BY CATEC_STN, CATEC) Y"));
    for (qsizetype r = 0; r < rows.size(); ++r) {
        QList<bool> meets;
        for (int t = 0; t < conditions.size(); ++t)
            meets << (rows.value(r, 2 + t).toInt() != 0);
        flags.insert(naturesText(rows.value(r, 0), rows.value(r, 1)), meets);
    }
    return flags;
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

    // Every budget line outside the extra-budgetary ones (its entity known), with its
    // dotation, whether it meets each dotation condition and whether it meets each fund;
    // the run's commitment keys count on those lines only, with the fund of their line and
    // the element conditions tested on their natures. A row's conditions are its element
    // (or dotation) terms AND its fund terms: each distinct text is evaluated once per
    // nature or line (the plans share their element terms, the rows their funds), which
    // keeps the statement short.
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
    const int lineFunds = 2 + int(dotationTexts.size()); // the first fund column of `lines`
    const SqlRows lines = m_select(QStringLiteral("SELECT D.FICHA, D.DOTAC, ") + flags(dotationTexts, 0)
        + QStringLiteral(", ") + flags(fundTexts, int(dotationTexts.size()))
        + QStringLiteral(" FROM (SELECT L.*, COALESCE(L.CATEC_STN, L.CATEC) AS NATUREZA_DOT FROM DESDIS L) D INNER JOIN "
                         "TABEMPRESA ON TABEMPRESA.EMPRESA = D.EMPRESA WHERE D.EXTRA = 'N'"));
    const Passes &p = passesFor(endDate);
    const QHash<QString, QList<bool>> natures = natureFlags(natureTexts, p);

    // Each key on a line read above: the line's row and its natures' flags.
    struct Key
    {
        const KeyAmounts *amounts;
        qsizetype line; // row of `lines`
        const QList<bool> *natures;
    };
    std::vector<Key> keys;
    {
        QHash<int, qsizetype> lineRow;
        for (qsizetype r = 0; r < lines.size(); ++r)
            lineRow.insert(lines.value(r, 0).toInt(), r);
        for (const KeyAmounts &k : p.keys) {
            const auto line = lineRow.constFind(k.line);
            const auto flagged = natures.constFind(naturesText(k.courtNature, k.budgetNature));
            if (k.hasLine && line != lineRow.constEnd() && flagged != natures.constEnd())
                keys.push_back({ &k, *line, &*flagged });
        }
    }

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
        for (const Key &key : keys) {
            if (!key.natures->at(natureOf.at(i)) || lines.value(key.line, lineFunds + fundOf.at(i)).toInt() == 0)
                continue;
            const KeyAmounts &k = *key.amounts;
            KeyAmounts &line = byLine[k.line];
            line.committed = line.committed + k.committed;
            line.committedUpToEnd = line.committedUpToEnd || k.committedUpToEnd;
            line.liquidated = line.liquidated + k.liquidated;
            line.paid = line.paid + k.paid;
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
