#pragma once

#include "platform/memtable/mem_table.h"
#include "platform/report/report.h"
#include "platform/text/money.h"
#include "resolution/statement_module.h"

namespace vqt {

// Quadro 07, "DEMONSTRATIVO DAS RECEITAS E DESPESAS COM AÇÕES E SERVIÇOS PÚBLICOS DE
// SAÚDE": block A the revenues from taxes and transfers with the 15 % due to health
// (cdsQuadro7A: ORDEM, DESCRICAO, VALOR), block B the health spending from own resources
// (cdsQuadro7B: ORDEM, DESCRICAO, VALOR, VALOR_NEGATIVO), the percentage applied and the
// surplus or deficit against 15 %. Deductions 5 to 7 take their expense categories from
// the filters the Quadro 07 screen stores ("VQTZQ_QUADRO7_" + year + ".XML").
class TdmQuadro7 : public StatementModule
{
public:
    // The list of an item without stored categories: a code no category has.
    static inline const QString kSemCategorias = QStringLiteral("'X.X.XX.XX.XX'");

    explicit TdmQuadro7(Connection *conexao = nullptr);

    QueryTable cdsQuadro7A { QStringLiteral("cdsQuadro7A") };
    QueryTable cdsQuadro7B { QStringLiteral("cdsQuadro7B") };
    MemTable cdsFiltros { QStringLiteral("cdsFiltros") };

    QString _CatecItem5;
    QString _CatecItem6;
    QString _CatecItem7;

    // Computed by Imprimir.
    QString EntidadeNome;
    Money ImpostosTotal;
    Money Impostos15;
    Money Item10;
    double Item11 = 0;
    QString Item12;

    // The stored filters' path for a year: the data folder ("D") and the packet's name.
    static QString caminhoFiltros(const QString &ano);
    static QString nomeFiltros(const QString &ano);

    // The category list of deduction `item` for the block B statement: each stored code
    // in single quotes (its own quotes doubled), joined with ", "; kSemCategorias when no
    // filters are stored for the year or the item has none.
    QString FILTRO_CATEGORIAS(int item, const QString &ano);

    // Computes both blocks for the exercise of DM.qrCliente and the figures below them.
    void calcular();
    // calcular(), then prints RelQuadro7() through ImprimirRelatorio.
    bool Imprimir();
    Report RelQuadro7();

    // The text of Item11B: the percentage with two decimals and "%".
    QString percentualAplicado() const;
};

} // namespace vqt
