/*
 * Declares the annex 12 table definition and the section keys, the TIPO_RELATORIO values of its
 * stored rows. The report layouts name each sub-report after one of these keys and look up its
 * rows in Input::sections under the same string, so changing a key here changes both. Ten keys
 * serve the layout from 2020 and ten serve the 2019 family. No key appears in both lists, so a
 * section name alone tells its family.
 */
#pragma once

#include "annexes/engine/annex_table_def.h"

#include <QString>

namespace vqt {

// ANEXO_RREO_12 as RREO annex 12 writes it, and the sections (TIPO_RELATORIO) of its two
// year families. The court-database export copies the stored rows by CODIGO.
class Anexo12Table
{
public:
    // Returns the single static definition built on first call.
    static const AnnexTableDef &definition();

    // From 2020 (national and RO layouts).
    static inline const QString kReceitaImpostos = QStringLiteral("RECEITA_IMPOSTOS");
    static inline const QString kDespesasAcoes = QStringLiteral("DESPESAS_ACOES");
    // The only section whose fields carry a visibility condition in the report, which depends on
    // the bimester.
    static inline const QString kApuracao = QStringLiteral("APURACAO");
    static inline const QString kControlePercentual = QStringLiteral("CONTROLE_PERCENTUAL");
    static inline const QString kExecucaoRestos = QStringLiteral("EXECUCAO_RESTOS");
    static inline const QString kTotalRestos = QStringLiteral("TOTAL_RESTOS");
    static inline const QString kControleRestos = QStringLiteral("CONTROLE_RESTOS");
    static inline const QString kReceitaFinanciamento = QStringLiteral("RECEITA_FINANCIAMENTO");
    static inline const QString kDespesasNaoComputadas = QStringLiteral("DESPESAS_NAO_COMPUTADAS");
    static inline const QString kDespesaTotais = QStringLiteral("DESPESA_TOTAIS");
    // 2019 (and GO's layout "N" in every year).
    static inline const QString kReceitaAplicacao = QStringLiteral("RECEITA_APLICACAO");
    static inline const QString kReceitasAdicionais = QStringLiteral("RECEITAS_ADICIONAIS");
    static inline const QString kDespesaSaude = QStringLiteral("DESPESA_SAUDE");
    static inline const QString kDespesaNaoComputadas = QStringLiteral("DESPESA_NAO_COMPUTADAS");
    static inline const QString kPercentualAplicacao = QStringLiteral("PERCENTUAL_APLICACAO");
    static inline const QString kValorReferente = QStringLiteral("VALOR_REFERENTE");
    static inline const QString kRpInscritos = QStringLiteral("RP_INSCRITOS");
    static inline const QString kRpCancelados = QStringLiteral("RP_CANCELADOS");
    static inline const QString kControleDespesaRecursos = QStringLiteral("CONTROLE_DESPESA_RECURSOS");
    // Printed under the same title and with the same columns as DESPESA_SAUDE.
    static inline const QString kDespesaSubfuncao = QStringLiteral("DESPESA_SUBFUNCAO");
};

} // namespace vqt
