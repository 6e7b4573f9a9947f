#pragma once

#include "core/data/query_table.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>
#include <utility>

namespace vqt {

class Connection;

// What every printed statement of the resolution repeats, once: the connection its
// tables run on (`_Conexao`, DM.Conexao unless the caller sets another), opening a table
// from a statement text with bound values, the entity's name for the heading, the exercise
// year and the amount format.
//
// A statement module is a plain class: its tables (QueryTable, named as the statement's
// in-memory tables are known: `cdsRPagar`) take their text from sql/ at construction and
// can be opened by anyone without printing; `Imprimir` opens them, computes what the
// layout used to compute in its print events, builds the report model and hands it to
// ImprimirRelatorio.
class StatementModule
{
public:
    using Params = QList<std::pair<QString, QVariant>>;

    // The amounts' display format of every statement.
    static inline const QString kAmountFormat = QStringLiteral("#,0.00;-#,0.00");

    // `conexao` null: DM.Conexao (none when there is no DM).
    explicit StatementModule(Connection *conexao = nullptr);
    virtual ~StatementModule();
    StatementModule(const StatementModule &) = delete;
    StatementModule &operator=(const StatementModule &) = delete;

    Connection *_Conexao = nullptr;

    // The entity's name: CADCLI.CLNT1 through DM.qrCliente (opened when closed).
    static QString nomeCliente();
    // The exercise year of DM's client record, as text ("2021").
    static QString exercicio();
    // The first and last day of an exercise year given as text; invalid for a bad year.
    static QDate inicioExercicio(const QString &year);
    static QDate fimExercicio(const QString &year);

protected:
    // Gives a table its statement on the module's connection, closed; its parameters are
    // set later (or by a caller that opens it without printing).
    void prepare(QueryTable &table, const QString &sql);
    // Closes the table, binds it to `_Conexao`, sets the parameters given and opens it.
    void reopen(QueryTable &table, const Params &params = {});
    // The same with a new statement text (the previous parameters are dropped).
    void openStatement(QueryTable &table, const QString &sql, const Params &params = {});
};

} // namespace vqt
