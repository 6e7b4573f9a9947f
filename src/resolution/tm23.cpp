/*
 * Opens the three sections of the unpaid-commitments statement from the module's typed fields,
 * then prints them. abrir checks the entity code, the reference date and the exercise before any
 * query, and raises ConversionError at the first bad one. It then opens CdsInscr at the close of
 * the exercise, and CdsPagos and CdsCanc at the reference date, with the same entity and value
 * filters. Imprimir builds Relatorio only after abrir returns.
 */
#include "resolution/tm23.h"

#include "core/conversion_error.h"
#include "core/report_printing.h"
#include "platform/text/date_format.h"
#include "resolution/statement_sql.h"

namespace vqt {

TM23::TM23(Connection *conexao)
    : StatementModule(conexao)
{ }

void TM23::abrir()
{
    const QString code = _Empresa.left(4).trimmed();
    // An empty code or "0000" selects every entity and sends EMPRESA 0. Any other code must parse
    // whole, so "0012" gives 12 and "12ab" raises.
    const bool todas = code.isEmpty() || code == QLatin1String("0000");
    // Starts true when every entity is chosen, so the check below passes without parsing anything.
    bool numeric = todas;
    const int empresa = todas ? 0 : code.toInt(&numeric);
    if (!numeric)
        throw ConversionError(QStringLiteral("'%1' não é um valor inteiro válido").arg(code));
    const QDate referencia = parseDate(_Data.trimmed());
    if (!referencia.isValid())
        throw ConversionError(QStringLiteral("'%1' não é uma data válida").arg(_Data.trimmed()));
    const QDate fechamento = fimExercicio(_Exercicio);
    if (!fechamento.isValid())
        throw ConversionError(QStringLiteral("'%1' não é um exercício válido").arg(_Exercicio));

    const auto params = [&](const QDate &date) {
        return Params { { QStringLiteral("DATA"), date },
            { QStringLiteral("TODAS_EMPRESAS"), todas ? QStringLiteral("S") : QStringLiteral("N") },
            { QStringLiteral("EMPRESA"), empresa },
            { QStringLiteral("TODOS"), _CkValor ? QStringLiteral("N") : QStringLiteral("S") } };
    };
    openStatement(CdsInscr, statementSql(QStringLiteral("m23_inscritos")), params(fechamento));
    openStatement(CdsPagos, statementSql(QStringLiteral("m23_pagos")), params(referencia));
    openStatement(CdsCanc, statementSql(QStringLiteral("m23_cancelados")), params(referencia));
}

bool TM23::Imprimir()
{
    abrir();
    return ImprimirRelatorio(Relatorio());
}

} // namespace vqt
