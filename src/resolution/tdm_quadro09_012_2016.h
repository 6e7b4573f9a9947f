#pragma once

#include "core/screen/controla_tela.h"
#include "platform/memtable/mem_table.h"
#include "platform/report/report.h"
#include "resolution/instalment_plan_editor.h"
#include "resolution/packet_screen_module.h"

class QPushButton;
class QTableView;

namespace vqt {

// Quadro 09, the contributions to the general social-security scheme (RGPS): blocks A and B
// (month tables) and the instalment plans of block C with their payments, stored as four
// packets that the annual-accounts document reads; prints the quadro.
class TDMQuadro09_012_2016 : public PacketScreenModule
{
public:
    TDMQuadro09_012_2016();

    static inline const QString kPacoteA = QStringLiteral("QUADRO9_A_012_2016.XML"); // the key packet
    static inline const QString kPacoteB = QStringLiteral("QUADRO9_B_012_2016.XML");
    static inline const QString kPacoteC = QStringLiteral("QUADRO9_C_012_2016.XML");
    static inline const QString kPacoteC2 = QStringLiteral("QUADRO9_C2_012_2016.XML");

    struct TTela : InstalmentPlanControls
    {
        QPushButton *BtnIncluir = nullptr;
        QPushButton *BtnEditar = nullptr; // "Alterar"
        QPushButton *BtnExcluir = nullptr;
        QPushButton *BtnImp = nullptr;
        QPushButton *BtnCancel = nullptr;
        QPushButton *BtnOk = nullptr;
        QTableView *GridA = nullptr;
        QTableView *GridB = nullptr;
        QTableView *DbGrid2 = nullptr;
        QTableView *DbGrid3 = nullptr;
        QPushButton *BtnInc = nullptr;
        QPushButton *BtnRem = nullptr;
        QPushButton *BtnInc2 = nullptr;
        QPushButton *BtnRem2 = nullptr;
    } Tela;

    MemTable CdsBlocoA { QStringLiteral("CdsBlocoA") };
    MemTable CdsBlocoB { QStringLiteral("CdsBlocoB") };
    MemTable CdsBlocoC { QStringLiteral("CdsBlocoC") };
    MemTable CdsBlocoC2 { QStringLiteral("CdsBlocoC2") };

    void Show();
    void Incluir();
    void Editar();
    void Gravar();
    // False in browse mode (the screen then closes).
    bool Cancelar();
    // True when the packets were deleted.
    bool Excluir();
    bool Imprimir();
    Report Relatorio();

    // ---- Instalment plans (block C)
    void IncluirParcelamento() { m_planos.incluirPlano(); }
    void RemoverParcelamento() { m_planos.removerPlano(); }
    void IncluirPagamento() { m_planos.incluirPagamento(); }
    void RemoverPagamento() { m_planos.removerPagamento(); }
    void CdsBlocoCAfterScroll() { m_planos.filtrarPagamentos(); }

protected:
    void carregado(int packet) override;

private:
    void botao(const QString &action, QPushButton *button, const QVariant &value = {});

    const vqt::ControlaTela ControlaTela { { "EDIT", { "PEGA_TEXTO", "LIMPAR" } },
        { "DATE", { "PEGA_TEXTO", "LIMPAR" } },
        { "BOTAO", { "HABILITAR", "PEGA_ENABLED", "RENOMEAR", "CLICK" } }, { "LABEL", { "PEGA_TEXTO" } } };
    InstalmentPlanEditor m_planos;
};

} // namespace vqt
