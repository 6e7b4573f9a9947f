/*
 * Names the eight sections of annex 6 that are stored as TIPO_RELATORIO values, and gives the
 * table's definition. The section constants are the keys shared by the calculation's steps, the
 * sub-report names of the printed statement and the lookup of stored rows for printing. sections()
 * lists all eight in that order.
 */
#pragma once

#include "annexes/engine/annex_table_def.h"

#include <QStringList>

namespace vqt {

// ANEXO_RREO_06 as RREO annex 6 writes it, and the annex's sections (TIPO_RELATORIO) in
// catalogue and print order.
class Anexo6Table
{
public:
    static const AnnexTableDef &definition();

    static inline const QString kReceita = QStringLiteral("RECEITA");
    static inline const QString kDespesa = QStringLiteral("DESPESA");
    static inline const QString kMetaPrimaria = QStringLiteral("META_PRIMARIA");
    static inline const QString kJurosNominais = QStringLiteral("JUROS_NOMINAIS");
    static inline const QString kMetaNominal = QStringLiteral("META_NOMINAL");
    static inline const QString kCalculoNominal = QStringLiteral("CALCULO_NOMINAL");
    static inline const QString kAjusteMetodologico = QStringLiteral("AJUSTE_METODOLOGICO");
    static inline const QString kInfAdicional = QStringLiteral("INF_ADICIONAL");

    // The printing run fetches the rows of all eight sections. São Paulo's layout prints only six
    // of them, so its AJUSTE_METODOLOGICO and INF_ADICIONAL rows are fetched but never looked up.
    static QStringList sections()
    {
        return { kReceita, kDespesa, kMetaPrimaria, kJurosNominais, kMetaNominal, kCalculoNominal,
            kAjusteMetodologico, kInfAdicional };
    }
};

} // namespace vqt
