#pragma once

#include "platform/report/report.h"
#include "resolution/statement_module.h"

namespace vqt {

// Quadro 03, "Demonstrativo Analítico das Contas Bancárias": the balance at 31 December
// of the exercise (`_Exercicio`) of every bank account and funding source, split into
// current-account money and financial investment, and their sum (CdsRel: BANCO, AGENCIA,
// CONTA, DENOMINACAO, FONTE, DISPONIVEL, APLICACAO, SALDO).
class TdmQuadro03 : public StatementModule
{
public:
    explicit TdmQuadro03(Connection *conexao = nullptr);

    QString _Exercicio;
    QueryTable CdsRel { QStringLiteral("CdsRel") };

    // Opens CdsRel at 31.12 of `_Exercicio` (the exercise of DM's client row when empty)
    // and prints RelQuadro03.
    bool Imprimir();
    Report RelQuadro03();
};

// Modelo 05, "MODELO 05 - RELAÇÃO DAS CONTAS BANCÁRIAS": every bank account with the
// funding sources it serves (CdsRel: BANCO, AGENCIA, CONTA, FINALIDADE).
class TdmModelo05_012_2016 : public StatementModule
{
public:
    explicit TdmModelo05_012_2016(Connection *conexao = nullptr);

    QueryTable CdsRel { QStringLiteral("CdsRel") };

    bool imprimir();
    // The statements menu calls every module's print by one name.
    bool Imprimir() { return imprimir(); }
    Report Rel();
};

} // namespace vqt
