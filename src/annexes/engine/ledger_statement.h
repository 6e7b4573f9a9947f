#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

namespace vqt {

class SqlRows;

// The ledger statement CONTAS of the RREO and RGF annexes (RREO 6, RGF 1, 2, 4, 5): balances
// of the daily ledger entries CONDIA_VQT P that meet the row's condition, one column per
// balance the row needs (at the previous year end, up to a date, within a period...):
//
//   WITH RECURSIVE CONTAS AS (SELECT '' AS TIPO,
//       COALESCE((SELECT CAST(COALESCE(SUM(P.CREDI) - SUM(P.DEBIT), 0) AS NUMERIC(14,2))
//                 FROM CONDIA_VQT P <joins> WHERE <link> AND <row> AND <column>), 0) AS SALDO_ANT, ...
//       FROM <source>)
//   SELECT COALESCE(SUM(SALDO_ANT), 0) AS SALDO_ANT, ... FROM CONTAS
//
// The source is either the single client row (CADCLI: the row names its accounts itself)
// or the annex's account map STN_SQL: one CONTAS record per mapped account of the item,
// each summing the entries of its own account.
//
//   LedgerStatement s;
//   s.mapping = LedgerStatement::Mapping { "RREO05", 190 };
//   s.rowCondition = LedgerStatement::ieNotClosing();
//   s.columns = { { "SALDO_ANT", LedgerStatement::openingBalance() },
//                 { "SALDO_BIM", LedgerStatement::upTo(QDate(2022, 4, 30)) } };
class LedgerStatement
{
public:
    enum class Balance { CreditMinusDebit, DebitMinusCredit };

    struct Column
    {
        QString name;
        QString condition; // this column's own terms (dates, entry kinds), after the row's
        std::optional<Balance> balance; // none: the statement's
        std::optional<QString> constant; // a fixed value in place of the sum ("0")
    };

    // STN_SQL rows of ANEXO `annex`, of the client's exercise (the first CADCLI.MEXER), item
    // `item`, kinds 'U' and 'S', not subtracted; `condition` limits them further
    // ("STN_SQL.BALCO NOT LIKE '1111106%'").
    struct Mapping
    {
        QString annex;
        int item = 0;
        QString condition;
    };

    QString rowCondition; // over P (and C, T when joined): accounts, codes, entry kinds
    Balance balance = Balance::CreditMinusDebit;
    int sign = 1; // every balance multiplied by it before the cast (a deductions row: -1)
    bool chartJoin = true; // INNER JOIN CONPLA_VQT C ON C.BALCO = P.BALCO
    bool entityJoin = true; // INNER JOIN TABEMPRESA T ON T.EMPRESA = P.UG
    QString extraJoins; // further joins on P ("LEFT JOIN RECDIS R ON R.FICHA = P.FICHA_REC")
    std::optional<Mapping> mapping;
    QList<Column> columns;

    // The statement. Throws AppError without columns.
    QString sql() const;

    // The results of several statements, each the one row its own sql() returns (the same
    // column names, null read as 0), read in as few passes over CONDIA_VQT as the texts
    // allow: the statements without a map that join the same tables are summed in one
    // statement, each value a SUM(CASE WHEN <column> AND <row> ...) (one per statement and
    // column would read the ledger once each); a mapped statement runs its own sql(), which
    // reads only its map's accounts.
    // `run` executes a SELECT. Throws AppError for a statement without columns.
    static QList<SqlRows> readAll(
        const QList<LedgerStatement> &statements, const std::function<SqlRows(const QString &sql)> &run);

    // Column terms the annexes share.
    // The opening entries of the exercise: kind 0 to 3, compared as numbers whether the
    // family's IE is a number or text (a text comparison would take kind 14 for <= '3').
    static QString openingBalance();
    // Entries dated up to `date`.
    static QString upTo(const QDate &date);
    // Entries dated within the months `first` to `last` of the exercise (RGF 4's period
    // columns; the database holds one exercise).
    static QString monthsBetween(int first, int last);
    // Entries whose kind is not a closing one (33, 34).
    static QString ieNotClosing() { return QStringLiteral("P.IE NOT IN ('33', '34')"); }
    // Entries of entities other than the own pension regime (TABEMPRESA.TIPO 8).
    static QString notPensionEntity() { return QStringLiteral("T.TIPO <> 8"); }

private:
    QString joins() const;
    // The terms on STN_SQL that pick the map's accounts of the statement.
    QStringList mappedAccounts() const;
};

} // namespace vqt
