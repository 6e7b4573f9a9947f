#pragma once

#include "platform/report/report.h"
#include "resolution/statement_module.h"

namespace vqt {

// Quadro 04, "DEMONSTRAÇÃO DA ORIGEM E APLICAÇÃO DE RECURSOS NÃO CONSIGNADOS NO
// ORÇAMENTO": the movement of the extra-budgetary accounts over the exercise. Six tables,
// each with the balance from the previous exercise (INICIAL), the inscriptions (INCRICAO,
// spelled so), the write-offs (BAIXA) and the balance for the next exercise (ATUAL):
//
//   cdsAdiantamento  advances           BALCO_VQT, TITCO
//   cdsOValores      other values       BALCO_VQT, TITCO
//   cdsRPagar        unpaid commitments ANO, CODLO, NOME (by year and budget unit)
//   cdsDepositos     deposits           BALCO_VQT, TITCO
//   cdsDTesouraria   treasury debts     TITCO (never has rows)
//   cdsOObrigacoes   other obligations  BALCO_VQT, TITCO
//
// Other users (the annual-accounts document) open the tables without printing:
//
//   TdmQuadro4 q;                                        // on DM.Conexao
//   q.sqlRPagar.setParam("inicio", QDate(2021, 1, 1));   // before opening cdsRPagar
//   q.sqlRPagar.setParam("termino", QDate(2021, 12, 31));
//   q.cdsRPagar.open();
//   for (q.cdsRPagar.first(); !q.cdsRPagar.eof(); q.cdsRPagar.next()) ...
class TdmQuadro4 : public StatementModule
{
public:
    explicit TdmQuadro4(Connection *conexao = nullptr);

    QueryTable cdsAdiantamento { QStringLiteral("cdsAdiantamento") };
    QueryTable cdsOValores { QStringLiteral("cdsOValores") };
    QueryTable cdsRPagar { QStringLiteral("cdsRPagar") };
    QueryTable cdsDepositos { QStringLiteral("cdsDepositos") };
    QueryTable cdsDTesouraria { QStringLiteral("cdsDTesouraria") };
    QueryTable cdsOObrigacoes { QStringLiteral("cdsOObrigacoes") };
    // The unpaid commitments' statement, whose dates `inicio` and `termino` a caller sets.
    QueryTable &sqlRPagar = cdsRPagar;

    // The entity's name printed in the heading (set by Imprimir).
    QString nomeEnt;

    // Opens the six tables for the exercise of DM's client record.
    void abrir();
    // abrir(), then prints relQuadro4() through ImprimirRelatorio.
    bool Imprimir();
    // The report model over the open tables.
    Report relQuadro4();
};

} // namespace vqt
