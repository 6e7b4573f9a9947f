/*
 * Names the ANEXO_RREO_08 definition and the TIPO_RELATORIO values its rows are stored under. The
 * same strings key the printed sections, the steps that fill the work table section by section,
 * and the stored rows each printed block reads back. Five sections exist in both layouts; each
 * other one is filled and printed only in the layout whose step and block lists name it.
 */
#pragma once

#include "annexes/engine/annex_table_def.h"

#include <QStringList>

namespace vqt {

// ANEXO_RREO_08 as RREO annex 8 writes it, and the sections (TIPO_RELATORIO) of its two
// layouts: up to 2020 (and every state court's layout) and the national layout from 2021.
class Anexo8Table
{
public:
    // Returns the same static definition on every call.
    static const AnnexTableDef &definition();

    // Both layouts.
    static inline const QString kReceitaImpostos = QStringLiteral("RECEITA_IMPOSTOS");
    static inline const QString kReceitaFundeb = QStringLiteral("RECEITA_FUNDEB");
    static inline const QString kDespesaFundeb = QStringLiteral("DESPESA_FUNDEB");
    static inline const QString kTipicasMde = QStringLiteral("TIPICAS_MDE");
    static inline const QString kRestos = QStringLiteral("RESTOS");
    // Up to 2020.
    static inline const QString kReceitaFinanciamento = QStringLiteral("RECEITA_FINANCIAMENTO");
    static inline const QString kDeducaoFundeb = QStringLiteral("DEDUCAO_FUNDEB");
    static inline const QString kIndicadorFundeb = QStringLiteral("INDICADOR_FUNDEB");
    static inline const QString kControleRecursos = QStringLiteral("CONTROLE_RECURSOS");
    static inline const QString kDeducaoLimite = QStringLiteral("DEDUCAO_LIMITE");
    static inline const QString kFinanciamentoEnsino = QStringLiteral("FINANCIAMENTO_ENSINO");
    static inline const QString kDispFinanceira = QStringLiteral("DISP_FINANCEIRA");
    // National layout from 2021.
    static inline const QString kRecursosRecebidos = QStringLiteral("RECURSOS_RECEBIDOS");
    static inline const QString kDespesaRecFundeb = QStringLiteral("DESPESA_REC_FUNDEB");
    // Stored as one section; the printed statement reads it twice, splitting on CODIGO 54, and the
    // block for row 54 carries a "_54" suffix that is never stored.
    static inline const QString kIndicadorFundeb212 = QStringLiteral("INDICADOR_FUNDEB_212");
    static inline const QString kIndicadorFundeb25 = QStringLiteral("INDICADOR_FUNDEB_25");
    static inline const QString kDespesaLimite = QStringLiteral("DESPESA_LIMITE");
    static inline const QString kLimiteConstitucional = QStringLiteral("LIMITE_CONSTITUCIONAL");
    static inline const QString kReceitaAdicionais = QStringLiteral("RECEITA_ADICIONAIS");
    static inline const QString kDespesasReceitas = QStringLiteral("DESPESAS_RECEITAS");
    static inline const QString kTotalGeral = QStringLiteral("TOTAL_GERAL");
    static inline const QString kDisponibilidade = QStringLiteral("DISPONIBILIDADE");
};

} // namespace vqt
