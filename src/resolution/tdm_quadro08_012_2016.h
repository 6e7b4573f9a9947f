#pragma once

#include "core/screen/controla_tela.h"
#include "platform/memtable/mem_table.h"
#include "platform/report/report.h"
#include "resolution/instalment_plan_editor.h"
#include "resolution/packet_screen_module.h"

class QPushButton;

namespace vqt {

// Quadro 08, the contributions to the entity's own pension scheme (RPPS): the rates
// (main table), blocks A to C (month tables), the instalment plans of block D with their
// payments and the shortfall transfers of block E, stored as seven packets that the
// annual-accounts document reads; prints the quadro.
class TDMQuadro08_012_2016 : public PacketScreenModule
{
public:
    TDMQuadro08_012_2016();

    static inline const QString kPacote = QStringLiteral("QUADRO8_012_2016.XML"); // the key packet
    static inline const QString kPacoteA = QStringLiteral("QUADRO8_A_012_2016.XML");
    static inline const QString kPacoteB = QStringLiteral("QUADRO8_B_012_2016.XML");
    static inline const QString kPacoteC = QStringLiteral("QUADRO8_C_012_2016.XML");
    static inline const QString kPacoteD = QStringLiteral("QUADRO8_D_012_2016.XML");
    static inline const QString kPacoteD2 = QStringLiteral("QUADRO8_D2_012_2016.XML");
    static inline const QString kPacoteE = QStringLiteral("QUADRO8_E_012_2016.XML");

    struct TTela : InstalmentPlanControls
    {
        QPushButton *BtnFechar = nullptr;
        QPushButton *BtnIncluir = nullptr;
        QPushButton *BtnAlterar = nullptr;
        QPushButton *BtnExcluir = nullptr;
        QPushButton *BtnImp = nullptr;
        QPushButton *BtnOk = nullptr;
    } Tela;

    MemTable CdsPrinc { QStringLiteral("CdsPrinc") };
    MemTable CdsBlocoA { QStringLiteral("CdsBlocoA") };
    MemTable CdsBlocoB { QStringLiteral("CdsBlocoB") };
    MemTable CdsBlocoC { QStringLiteral("CdsBlocoC") };
    MemTable CdsBlocoD { QStringLiteral("CdsBlocoD") };
    MemTable CdsBlocoD2 { QStringLiteral("CdsBlocoD2") };
    MemTable CdsBlocoE { QStringLiteral("CdsBlocoE") };

    static std::vector<FieldDef> camposPrincipais();

    void Show();
    void Incluir();
    // False (with its warning) when nothing was entered.
    bool Alterar();
    void Gravar();
    void Fechar();
    void Excluir();
    bool Imprimir();
    Report Relatorio();

    // ---- Instalment plans (block D)
    void IncluirParcelamento() { m_planos.incluirPlano(); }
    void ExcluirParcelamento() { m_planos.removerPlano(); }
    void IncluirPagamento() { m_planos.incluirPagamento(); }
    void ExcluirPagamento() { m_planos.removerPagamento(); }
    void CdsBlocoDAfterScroll() { m_planos.filtrarPagamentos(); }

protected:
    void carregado(int packet) override;

private:
    void botao(QPushButton *button, bool enabled);

    const vqt::ControlaTela ControlaTela { { "EDIT", { "PEGA_TEXTO", "LIMPAR" } },
        { "DATE", { "PEGA_TEXTO", "LIMPAR" } },
        { "BOTAO", { "HABILITAR", "PEGA_ENABLED", "RENOMEAR", "CLICK" } }, { "LABEL", { "PEGA_TEXTO" } } };
    InstalmentPlanEditor m_planos;
};

} // namespace vqt
