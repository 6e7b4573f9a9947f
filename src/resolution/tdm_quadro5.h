#pragma once

#include "platform/report/report.h"
#include "platform/text/money.h"
#include "resolution/statement_module.h"

#include <array>

namespace vqt {

// Quadro 05, "CRÉDITOS ADICIONAIS": block A the decrees of supplementary credits with
// the sources that financed them (cdsQuadro5A: DECRETO, DATAPUB, VEICPUB, ANULACAO,
// EXCESSO, SUPERAVIT, OPERACAO), block B the laws and decrees of special and
// extraordinary credits (cdsQuadro5B: LEI, DECRETO, DATAPUB, VEICPUB, TIPOCREDITO and the
// four sources), block C the allocation's movement from the budget law to the final
// budget (cdsQuadro5C: ORDEM, DESCRICAO, VALOR).
//
// The tables are on DM.Conexao from the start, so other users open and walk them without
// printing; printing binds them to `_Conexao` first.
class TdmQuadro5 : public StatementModule
{
public:
    explicit TdmQuadro5(Connection *conexao = nullptr);

    QueryTable cdsQuadro5A { QStringLiteral("cdsQuadro5A") };
    QueryTable cdsQuadro5B { QStringLiteral("cdsQuadro5B") };
    QueryTable cdsQuadro5C { QStringLiteral("cdsQuadro5C") };

    // The captions of block C's items 1 to 7 ("(1) Orçamento Inicial - LOA"...).
    static const std::array<QString, 7> &descItems();

    // Set by Imprimir: the entity's name, block A's title with the budget law's number,
    // and block C's items 1 to 7 (what its title band's print event computed).
    QString nomeEnt;
    QString tituloA;
    std::array<Money, 7> varItem {};

    // Block C's items from cdsQuadro5C (opened when closed): each row whose DESCRICAO
    // matches an item's caption (upper-cased, trimmed) gives that item; item 7, the final
    // budget, is items 1 + 2 + 6 (the annulments being negative). All 0 without rows.
    void ppTitleBand3BeforePrint();
    // Opens the three tables on `_Conexao`, reads the titles, fills block C and prints
    // RelQuadro5() through ImprimirRelatorio.
    bool Imprimir();
    Report RelQuadro5();

    static inline const QString kTituloA = QStringLiteral(
        "BLOCO A – DECRETOS DE ABERTURA DE CRÉDITOS ADICIONAIS SUPLEMENTARES – LEI ORÇAMENTÁRIA ANUAL Nº");
};

} // namespace vqt
