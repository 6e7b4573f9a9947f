/*
 * Implements the shared statement helpers. The constructor chooses the connection; the static
 * members read the entity's name and the exercise year through DM; prepare, reopen and
 * openStatement attach a query table to that connection and then set its text or its parameters.
 */
#include "resolution/statement_module.h"

#include "core/data/tdm.h"
#include "platform/db/db_error.h"

namespace vqt {

// If `conexao` is null and there is no DM, _Conexao stays null.
StatementModule::StatementModule(Connection *conexao)
    : _Conexao(conexao ? conexao : (DM ? &DM->Conexao : nullptr))
{ }

StatementModule::~StatementModule() = default;

QString StatementModule::nomeCliente()
{
    if (!DM)
        return {};
    QueryTable &cliente = DM->qrCliente;
    if (!cliente.isActive())
        cliente.open();
    return cliente.isEmpty() ? QString() : cliente.fieldByName(QStringLiteral("CLNT1")).asString();
}

QString StatementModule::exercicio()
{
    return DM && DM->CadCli ? DM->CadCli->Exercicio() : QString();
}

QDate StatementModule::inicioExercicio(const QString &year)
{
    // The year is trimmed before parsing, so " 2021 " gives 1 January 2021; text that is not a
    // number gives an invalid QDate.
    bool ok = false;
    const int y = year.trimmed().toInt(&ok);
    return ok ? QDate(y, 1, 1) : QDate();
}

QDate StatementModule::fimExercicio(const QString &year)
{
    bool ok = false;
    const int y = year.trimmed().toInt(&ok);
    return ok ? QDate(y, 12, 31) : QDate();
}

void StatementModule::prepare(QueryTable &table, const QString &sql)
{
    table.setConnection(_Conexao);
    table.setCommandText(sql);
}

void StatementModule::reopen(QueryTable &table, const Params &params)
{
    // The table is closed first, so the new parameter values take effect when it opens again.
    table.close();
    table.setConnection(_Conexao);
    for (const auto &[name, value] : params)
        table.setParam(name, value);
    table.open();
}

void StatementModule::openStatement(QueryTable &table, const QString &sql, const Params &params)
{
    table.setConnection(_Conexao);
    table.setCommandText(sql);
    reopen(table, params);
}

} // namespace vqt
