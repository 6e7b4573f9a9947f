#pragma once

#include "platform/report/report.h"
#include "resolution/statement_module.h"

namespace vqt {

// Modelo 20, "MODELO 20 - RELATÓRIO DE DESEMPENHO DE GESTÃO": per programme and action
// the authorised budget, the liquidated expense and its share of the budget (PERCENTUAL,
// empty without expense or without budget), and the plan's planned and achieved physical
// targets (CdsRel: PROGRAMA, ACAO, PRODUTO, MEDIDA, COMENTARIO, DOTAC_ATUAL, LIQUIDADO,
// META_PREVISTA, META_REALIZADA, PERCENTUAL), grouped by programme.
class TdmModelo20_012_2016 : public StatementModule
{
public:
    explicit TdmModelo20_012_2016(Connection *conexao = nullptr);

    QueryTable CdsRel { QStringLiteral("CdsRel") };

    // Opens CdsRel for the exercise of DM's client row and prints Rel.
    bool Imprimir();
    // Opens CdsRel for `year` without printing.
    void abrir(const QString &year);
    Report Rel();
};

// Modelo 21, "MODELO 21 - MAPA DEMONSTRATIVO DO REPASSE DO DUODÉCIMO ORÇAMENTÁRIO": the
// monthly transfers to the entities of type 2 with their budgeted total (CdsRel: EXTRACT,
// MES, UNIDADE_RECEBE, DATA, VALOR_PREVISTO, VALOR_RECEBIDO). Always on DM.Conexao.
class TdmModelo21 : public StatementModule
{
public:
    TdmModelo21();

    QueryTable CdsRel { QStringLiteral("CdsRel") };

    bool Imprimir();
    Report Rel();
};

// Modelo 22, "MODELO 22 - DEMONSTRATIVO DE CRÉDITOS ADICIONAIS": the additional credits
// opened by decree and the annulments that fund them, as negative lines (CdsRel: DECRETO,
// LEI, DATAPUB, FUNCIONAL, NATUREZA, ORIGEM, VALOR).
class TdmModelo22_012_2016 : public StatementModule
{
public:
    explicit TdmModelo22_012_2016(Connection *conexao = nullptr);

    QueryTable CdsRel { QStringLiteral("CdsRel") };

    bool Imprimir();
    Report Rel();
};

} // namespace vqt
