#pragma once

#include "platform/memtable/mem_table.h"
#include "platform/report/report.h"
#include "platform/text/money.h"
#include "resolution/statement_module.h"

namespace vqt {

// Quadro 06, "Receitas e Despesas com Manutenção e Desenvolvimento do Ensino", from the
// stored packet "RREO_ANEXO08.XML": the education annex of the bimonthly fiscal report
// as the family's fiscal-report module last stored it (a file of that name in the
// exercise's data folder is taken into the store first). Its rows (LINHA_RN, SEQ, NOME,
// ACUMULADO) are mapped onto four fixed blocks, with a few sums read from the accounting
// tables:
//   CdsBlocoA  revenues from taxes and transfers (items 1 to 14), T its total
//   CdsBlocoB  the packet's FUNDEB rows; R = row 62 - row 54 the FUNDEB transfer result
//   CdsBlocoC  the pay of teaching staff (items 1 to 8)
//   CdsBlocoD  the spending counted towards the minimum (items 1 to 24)
// Blocks A, C and D have CODIGO, NOME and VALOR (exact, four decimals).
class TDMQuadro06_012_2016 : public StatementModule
{
public:
    static inline const QString kPacote = QStringLiteral("RREO_ANEXO08.XML");
    static inline const QString kPacoteAusente = QStringLiteral(
        "Para efetuar a importação para o Anexo 11 do Prax é necessário efetuar a Geração do Anexo 8 do RREO "
        "(Port.553) para o Bimestre de Referência!!!");
    // The filter of block B's rows.
    static inline const QString kFiltroBlocoB
        = QStringLiteral(" (LINHA_RN = 52 AND SEQ = 49) OR (LINHA_RN >= 54 AND LINHA_RN <= 64) ");

    explicit TDMQuadro06_012_2016(Connection *conexao = nullptr);

    MemTable CdsXml { QStringLiteral("CdsXml") };
    MemTable CdsBlocoA { QStringLiteral("CdsBlocoA") };
    MemTable CdsBlocoB { QStringLiteral("CdsBlocoB") };
    MemTable CdsBlocoC { QStringLiteral("CdsBlocoC") };
    MemTable CdsBlocoD { QStringLiteral("CdsBlocoD") };
    Money RESULTADO_TRANSFERENCIA_FUNDEB;

    // The packet's path: the exercise's data folder ("D") and kPacote.
    static QString caminhoPacote();

    // Blocks A, C and D afresh with their fixed rows and zero amounts.
    void MONTAR_BLOCOS();
    // Fills the four blocks; false, after the "Para efetuar a importação..." box, when
    // the packet is not stored.
    bool calcular();
    // calcular(), then prints Relatorio() through ImprimirRelatorio.
    bool Imprimir();
    Report Relatorio();

    // The value of a block's item (0 when the item is missing).
    static Money valor(MemTable &block, int codigo);

private:
    void loadPacket(MemTable &table);
    void fillBlocoA(Money &total);
    void fillBlocoB();
    void fillBlocoC();
    void fillBlocoD(const Money &total);
    Money consulta(const QString &sqlName, const QString &column);
};

} // namespace vqt
