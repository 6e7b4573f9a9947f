#pragma once

#include <QDate>
#include <QString>
#include <QVariantMap>

namespace vqt {
class Connection;
}

namespace vqt::test {

// Builders of the accounting rows the annex tests compute from, on one exercise database (a
// FixtureDb's connection, or its previous exercise's). Each row kind is a small aggregate
// with sensible defaults, filled with designated initialisers, so a test names only what
// its case is about:
//
//   AccountingRows rows(db.connection(), 2022);
//   rows.entity({ .empresa = 8, .tipo = 8, .tipoPlanoPrev = "P" });          // TABEMPRESA
//   const int line = rows.budgetLine({ .empresa = 8, .catec = "3.1.90.01.00",
//       .catecStn = "3.1.90.01.00", .fonteStn = "1.800", .dotac = 1000 });  // DESDIS
//   rows.dotationChange(line, QDate(2022, 3, 1), 200);                      // DESALD
//   rows.commitment({ .ficha = line, .date = QDate(2022, 2, 1), .amount = 300,
//       .catecStn = "3.1.90.01.01", .liquidated = 250, .paid = 100 });      // DESPES + DESSUB
//                                                                           // + ORDPAG/RATEIO
//   const int revenue = rows.revenueLine({ .codre = "1215.01.1.1", .empresa = 8,
//       .fonteStn = "1.800", .totor = 5000 });                              // RECDIS
//   rows.receipt(revenue, QDate(2022, 4, 10), 1234.56);                     // RECEIT
//   const int deduction = rows.revenueLine({ .codre = "9215.01.1.1", .empresa = 8 });
//   rows.plannedDeduction(revenue, "9215.01.1.1", -100);                   // RECORC_DEDUCOES
//   rows.receipt(deduction, QDate(2022, 4, 10), -50, revenue);              // deducts from it
//   rows.ledgerEntry({ .balco = "451320101", .date = QDate(2022, 3, 5),
//       .credit = 900, .ug = 8, .fonteStn = "1.801" });                     // CONDIA_VQT
//
// Keys (FICHA, PKEMP, NUMSUB, ORDPG...) are numbered after the largest one in the database
// unless given; dates default to 10 January of the builder's year. `columns` adds or
// overrides any other column of the row (the names are the table's own), so an annex that
// reads more of a table needs no builder of its own.
class AccountingRows
{
public:
    AccountingRows(Connection &connection, int year);

    int year() const { return m_year; }
    Connection &connection() { return m_connection; }
    // 10 January of the builder's year, or the day given of it.
    QDate day(int month = 1, int dayOfMonth = 10) const { return QDate(m_year, month, dayOfMonth); }

    // ---- Entities (TABEMPRESA): TIPO 1 executive, 2 legislative, 8 own pension regime with
    // TIPO_PLANO_PREV "P" capitalised or "F" pay-as-you-go.
    struct Entity
    {
        int empresa = 1;
        QString nome;
        int tipo = 1;
        QString tipoPlanoPrev;
        QVariantMap columns;
    };
    void entity(const Entity &e);

    // ---- Expense
    // A budget line (DESDIS) of the exercise's budget (EXTRA "N").
    struct BudgetLine
    {
        int ficha = 0; // 0: the next free one
        int empresa = 1;
        QString catec = QStringLiteral("3.3.90.39.00");
        QString catecStn; // empty: null (read as COALESCE(CATEC_STN, CATEC))
        QString fonteStn = QStringLiteral("1.500");
        QString funcao = QStringLiteral("04");
        QString subfuncao = QStringLiteral("122");
        double dotac = 0;
        QString extra = QStringLiteral("N");
        QVariantMap columns;
    };
    int budgetLine(const BudgetLine &line); // returns FICHA
    // A line of earlier years' unpaid commitments ("restos", EXTRA "S", BALCO 3211...),
    // processed (RPROC "S") or not; its commitments carry their old unit and nature in
    // CODLO_ANT and CATEC_ANT. Returns FICHA.
    int carriedLine(int ficha, bool processed, const QVariantMap &columns = {});
    // A change of a line's dotation (DESALD); negative reduces it.
    void dotationChange(int ficha, const QDate &date, double amount);

    // A commitment (DESPES) of a budget line, with one liquidation and one payment when
    // `liquidated` / `paid` are given (dated as the commitment unless dated themselves).
    struct Commitment
    {
        int ficha = 0; // the budget line
        QDate date; // null: 10 January
        double amount = 0;
        QString catec; // empty: null
        QString catecStn; // empty: null
        QString tpem = QStringLiteral("OR");
        double liquidated = 0;
        QDate liquidatedOn;
        double paid = 0;
        QDate paidOn;
        int pkemp = 0; // 0: the next free one
        QVariantMap columns;
    };
    int commitment(const Commitment &c); // returns PKEMP
    // A liquidation (DESSUB, read through VIEWLIQ) of a commitment; returns its NUMSUB.
    // A negative amount annuls part of a liquidation.
    int liquidation(int pkemp, const QDate &date, double amount);
    // A payment of a liquidation: a payment order (ORDPAG) and its apportionment
    // (RATEIO_PAGAMENTO) to the commitment. Returns the ORDPG.
    int payment(int pkemp, int numsub, const QDate &date, double amount, int empresa = 1);

    // ---- Revenue
    // A revenue line (RECDIS) of the budget (EXTRA "N"); codes beginning with "9" are
    // deductions.
    struct RevenueLine
    {
        int ficha = 0; // 0: the next free one
        QString codre;
        int empresa = 1;
        QString fonteStn = QStringLiteral("1.500");
        double totor = 0;
        QString extra = QStringLiteral("N");
        QString compfrStn; // empty: null
        QVariantMap columns;
    };
    int revenueLine(const RevenueLine &line); // returns FICHA
    // A receipt (RECEIT); on a deduction line `deducts` names the line it deducts from.
    void receipt(int ficha, const QDate &date, double amount, int deducts = 0);
    // A change of a line's forecast (RECALP); `deducts` as for receipts.
    void forecastChange(int ficha, const QDate &date, double amount, int deducts = 0);
    // A deduction planned in the budget (RECORC_DEDUCOES): the deduction code `codreRef`
    // of the revenue line `deductedFicha`.
    void plannedDeduction(int deductedFicha, const QString &codreRef, double amount);

    // ---- Ledger
    // A daily ledger entry (CONDIA_VQT) of entity `ug`; its account is added to the court's
    // chart (CONPLA_VQT) when missing. IE 1 is an ordinary entry.
    struct LedgerEntry
    {
        QString balco;
        QDate date; // null: 10 January
        double debit = 0;
        double credit = 0;
        int ug = 1;
        int ie = 1;
        QString fonteStn; // empty: null
        QString codre; // empty: null
        QString cdcatec; // empty: null
        QVariantMap columns;
    };
    void ledgerEntry(const LedgerEntry &e);
    // An account of the court's account map (STN_SQL) of the builder's year: annex (e.g.
    // "RREO05"), item, account; TIPO "U" or "S".
    void mappedAccount(
        const QString &anexo, int item, const QString &balco, const QString &tipo = QStringLiteral("U"));

    // Inserts a row of any table: the column names and values given.
    void insert(const QString &table, const QVariantMap &columns);

private:
    int next(const QString &table, const QString &column, int &counter);
    QDate orDefault(const QDate &date) const { return date.isNull() ? day() : date; }

    Connection &m_connection;
    int m_year;
    int m_ficha = 0;
    int m_revenueFicha = 0;
    int m_pkemp = 0;
    int m_ordpg = 0;
    int m_nlanc = 0;
    int m_recalp = 0;
    int m_stnSql = 0;
};

} // namespace vqt::test
