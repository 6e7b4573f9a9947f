#pragma once

#include <QDate>
#include <QHash>
#include <QSet>
#include <QString>
#include <QVariantMap>

namespace vqt {

class Connection;

// Rows of the accounting tables a test inserts, with the defaults the annexes' queries
// expect (budget items EXTRA 'N', entity 1, ordinary ledger entries), so a test names only
// what it is about. Keys the tables number themselves (commitments, entries) come back.
// `more` adds or overrides columns by name.
//
//   ExerciseRows rows(db.connection(), 2022);
//   rows.revenueItem(10, "1112.50.0.1.01", 1000);
//   rows.receipt(10, rows.day(3), 250);
//   const int pkemp = rows.commitment(rows.budgetLine(1, "3.1.90.11.00"), rows.day(2), 500);
//   rows.liquidation(pkemp, rows.day(3), 400);
//   rows.entry("621310100", rows.day(4), 0, 100, { { "CODRE", "1112.50.0.1.01" } });
class ExerciseRows
{
public:
    ExerciseRows(Connection &connection, int year);

    int year() const { return m_year; }
    // Day `d` of month `month` of the exercise.
    QDate day(int month, int d = 10) const { return QDate(m_year, month, d); }

    void insert(const QString &table, const QVariantMap &values);

    // TABEMPRESA: TIPO 1 executive, 2 legislative, 8 own pension regime.
    void entity(int code, const QString &name, int tipo);

    // Revenue: an item (RECDIS, EXTRA 'N', entity 1), its receipts and forecast changes
    // (on a deduction item, `deducts` the item it deducts), a planned deduction
    // (RECORC_DEDUCOES: the deduction code against the deducted item).
    void revenueItem(int ficha, const QString &codre, double totor = 0, const QVariantMap &more = {});
    void receipt(int ficha, const QDate &date, double amount, int deducts = 0);
    void forecastChange(int ficha, const QDate &date, double amount, int deducts = 0);
    void plannedDeduction(int deductedFicha, const QString &deductionCode, double value);

    // Expense: a budget line (DESDIS, EXTRA 'N', entity 1) of nature `catec`; a line of
    // earlier years' unpaid commitments (EXTRA 'S', BALCO '32110...', RPROC 'S' when
    // processed); an appropriation change; a commitment (DESPES, TPEM 'OR', nature of its
    // line unless `more` says otherwise); its liquidation and payment. Return the key.
    int budgetLine(int ficha, const QString &catec, double dotac = 0, const QVariantMap &more = {});
    int carriedLine(int ficha, bool processed, const QVariantMap &more = {});
    void allocationChange(int ficha, const QDate &date, double value);
    int commitment(int ficha, const QDate &date, double vadem, const QVariantMap &more = {});
    void liquidation(int pkemp, const QDate &date, double vadem);
    void payment(int pkemp, const QDate &date, double valor);

    // Ledger: an entry of entity 1 (CONDIA_VQT, IE 5: an ordinary one), charting its account
    // in CONPLA_VQT the first time; an account of the annex's map STN_SQL for the year.
    int entry(const QString &balco, const QDate &date, double debit, double credit, const QVariantMap &more = {});
    void account(const QString &balco, const QVariantMap &more = {});
    void mapAccount(const QString &annex, int item, const QString &balco, const QString &tipo = QStringLiteral("U"));

private:
    Connection &m_connection;
    int m_year;
    int m_next = 1;
    QSet<QString> m_accounts;
    QHash<int, QString> m_lineNature;
};

} // namespace vqt
