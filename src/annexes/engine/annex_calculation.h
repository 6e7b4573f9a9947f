#pragma once

#include "annexes/engine/annex_formula.h"
#include "annexes/engine/annex_services.h"
#include "annexes/engine/annex_store.h"
#include "annexes/engine/annex_work_table.h"
#include "annexes/engine/ledger_statement.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <utility>

namespace vqt {

class Connection;
class SqlBinds;
class SqlRows;
struct AnnexRunContext;

// How a run ended.
struct AnnexRunOutcome
{
    enum class Status {
        NotRun,
        Stored, // computed and stored
        Computed, // computed; storing was not asked for (NAO_SALVA)
        Refused, // a precondition failed; the message was shown as a warning
        Failed, // an error ended the run; the message went to the error routine
    };
    Status status = Status::NotRun;
    QString message;
    int rowsStored = 0;
    qint64 sqlMilliseconds = 0; // spent in the row queries and the store
    qint64 totalMilliseconds = 0;

    bool ok() const { return status == Status::Stored || status == Status::Computed; }
};

// The client row an annex module reads once at creation.
struct AnnexClient
{
    int year = 0; // MEXER
    QString state; // EST
    QString name; // CLNT1
    // "select mexer, est, CLNT1 from cadcli"; no row gives 0 and empty texts.
    static AnnexClient read(Connection &connection);
};

// The calculation frame every annex module runs (CALCULA_ANEXO3, CALCULA_ANEXO_RGF1...):
//
//   1. the annex's variant for the year, layout and state must exist, else the run is
//      refused before anything is touched;
//   2. prepare(): the annex's preconditions and query pieces; a refusal text refuses;
//   3. buildRows(): the catalogue into the work table (insertRow, INSERE_LINHAS);
//   4. computeRows(): value rows from their queries, formulas (applyFormula, FAZ_SOMA),
//      special rows;
//   5. when saving: the period's stored rows are replaced by the work table's in ONE
//      transaction (AnnexStore), so a refused or failed run, or one that does not save,
//      leaves the stored rows as they were;
//   6. when printing: print().
//
// A refusal is shown as a warning (Mensagem); an error (DbError, AppError, any exception)
// goes to the services' showError (TrataErroBanco) and into outcome(). run() returns true
// only when the rows were computed and, when asked, stored.
class AnnexCalculation
{
public:
    virtual ~AnnexCalculation();
    AnnexCalculation(const AnnexCalculation &) = delete;
    AnnexCalculation &operator=(const AnnexCalculation &) = delete;

    bool run();
    const AnnexRunOutcome &outcome() const { return m_outcome; }
    // The rows of the last run (cdsGeral); with NAO_SALVA the caller's result.
    const AnnexWorkTable &workTable() const { return m_table; }

protected:
    AnnexCalculation(AnnexTableDef definition, AnnexServices services);

    virtual const AnnexRunContext &runContext() const = 0;
    // Empty when the annex has rows, queries and formulas for the context; otherwise the
    // refusal text.
    virtual QString missingVariant() const = 0;
    // The usual refusal text: "O <annex> do RREO não está disponível para o exercício de
    // <year> no layout nacional (STN)" (or "do Tribunal de Contas do estado <UF>").
    static QString noVariantText(const QString &annex, const AnnexRunContext &context);
    virtual std::optional<QString> prepare() = 0;
    virtual void buildRows() = 0;
    virtual void computeRows() = 0;
    virtual AnnexStoreScope storeScope() const = 0;
    virtual void print() { }
    // Column values stamped on every appended row (section, period key, layout, year...).
    virtual AnnexStamps rowStamps() const = 0;

    // What a module sets at creation: the connection, the client row (its year and state go
    // into the context; the row is returned for the reports' entity name), the period key,
    // the divisor (checked) and the delete-first flag.
    static AnnexClient bindContext(
        AnnexRunContext &context, Connection &connection, const QString &period, int divisor, bool deleteFirst);

    AnnexWorkTable &table() { return m_table; }
    const AnnexServices &services() const { return m_services; }

    // INSERE_LINHAS.
    int insertRow(const AnnexRowEntry &entry) { return m_table.insertRow(entry, rowStamps()); }
    // FAZ_SOMA and its variants.
    bool applyFormula(const FormulaOperation &operation, int targetCode, const QString &formula,
        const QString &section = {})
    {
        return AnnexFormula::apply(m_table, operation, targetCode, formula, section);
    }
    // A catalogue's formula list, in its order.
    void applyFormulas(
        const FormulaOperation &operation, const QList<AnnexSumFormula> &formulas, const QString &section = {})
    {
        for (const AnnexSumFormula &f : formulas)
            AnnexFormula::apply(m_table, operation, f.target, f.formula, section);
    }
    // CALCULA_ANEXOn of a module: prints when `comImpressao`, stores unless `naoSalva`, runs.
    bool calculate(AnnexRunContext &context, bool comImpressao, bool naoSalva);

    // A multi-pass annex (one plan after the other) keeps a finished pass for the store.
    void holdRowsForStore();

    // The work table in place of the stored rows of `scope` (its key conditions: kept rows
    // are read too), for a module whose public store writes edited rows back. False, the
    // error shown, when the read failed (the work table is then empty).
    bool loadStoredRows(const AnnexStoreScope &scope, const QString &orderBy);
    // SALVA_ANEXO of a module: the work table written over the stored rows of each row's key
    // (`keyColumns`) in ONE transaction, so a second store replaces rather than adds. After a
    // run that computed without storing, the run's own delete (storeScope, when deleteFirst)
    // goes first in the same transaction, as the run's store would have done. False, the
    // error shown and the stored rows as they were, when the store failed.
    bool storeWorkRows(const QStringList &keyColumns);

    // A SELECT whose time counts as SQL time.
    SqlRows query(Connection &connection, const QString &sql, const SqlBinds &binds) const;
    SqlRows query(Connection &connection, const QString &sql) const;

    // The section fill of the frame: every "SQL" row of the sections, in ascending code,
    // gets the text `rowQuery` returns for its code; the first result row's columns go to
    // the row's columns by `columnMap` (query column -> row column), each divided by the
    // divisor and rounded to 2 decimals, a missing row or null reading 0; `after` may set
    // more columns from the result (percentages, derived balances). An empty query text or
    // a mapped column the result lacks ends the run with an error.
    using ColumnMap = QList<std::pair<QString, QString>>;
    void fillSection(const QStringList &sections, Connection &connection,
        const std::function<QString(int code)> &rowQuery, const ColumnMap &columnMap,
        const std::function<void(int row, const SqlRows &result)> &after = {});
    // The same fill with each row's result read by `rowResult` (a run that merges its rows'
    // amounts in memory); no result (nullopt) is the error of an empty query text.
    void fillSectionRows(const QStringList &sections, const std::function<std::optional<SqlRows>(int code)> &rowResult,
        const ColumnMap &columnMap, const std::function<void(int row, const SqlRows &result)> &after = {});
    // The same fill for rows whose values are ledger statements: the statements of all the
    // sections' rows are read together (LedgerStatement::readAll), not one by one. A row
    // without a statement ends the run with fillSection's error.
    void fillLedgerSection(const QStringList &sections, Connection &connection,
        const std::function<std::optional<LedgerStatement>(int code)> &rowStatement, const ColumnMap &columnMap,
        const std::function<void(int row, const SqlRows &result)> &after = {});
    // The column map of a section fill applied to one result (a second query of the same
    // row, such as the previous exercise's): the first result row's columns into the row,
    // divided and rounded; no result row or a null reads 0; a mapped column the result
    // lacks is an error naming `code`.
    void writeColumns(int row, int code, const SqlRows &result, const ColumnMap &columnMap);

    int divisor() const;

private:
    bool runSteps(); // the run's steps; false when refused
    Connection &storeConnection() const; // the run's connection; AppError without one
    QList<const AnnexWorkTable *> storeTables() const; // held passes, then the work table
    void refuse(const QString &message);
    void fail(const QString &message);

    AnnexTableDef m_definition;
    AnnexServices m_services;
    AnnexWorkTable m_table;
    QList<AnnexWorkTable> m_held;
    AnnexRunOutcome m_outcome;
    mutable qint64 m_sqlNanoseconds = 0;
    // The work rows are a run's that was not stored: a store still owes the run's delete.
    bool m_runDeletePending = false;
};

} // namespace vqt
