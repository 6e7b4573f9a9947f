#pragma once

#include "core/screen/controla_tela.h"
#include "platform/memtable/mem_table.h"
#include "resolution/packet_screen_module.h"

class QPushButton;
class QTableView;

namespace vqt {

// Anexo 19, the statement of changes in net equity: eight fixed rows (one per equity
// component, told apart by CAMPO) whose money cells the user types, stored as the packet
// "ANEXO19_012_2016.XML" that the annual-accounts document reads.
class TDMAnexo19_012_2016 : public PacketScreenModule
{
public:
    TDMAnexo19_012_2016();

    static inline const QString kPacote = QStringLiteral("ANEXO19_012_2016.XML");

    struct TTela
    {
        QPushButton *BtnIncluir = nullptr;
        QPushButton *BtnEditar = nullptr;
        QPushButton *BtnExcluir = nullptr;
        QPushButton *BtnImprimir = nullptr;
        QPushButton *BtnFechar = nullptr; // the "Cancelar" button
        QPushButton *BtnConfirmar = nullptr;
        QTableView *Grid1 = nullptr;
    } Tela;

    MemTable CdsBlocoA { QStringLiteral("CdsBlocoA") };

    // The fields in order, and the eight rows (CAMPO, DESCRICAO, zeros).
    static std::vector<FieldDef> campos();
    static QList<QVariantList> linhas();

    void Show();
    void Inserir();
    void Editar();
    void Gravar();
    void Cancelar();
    void Excluir();

private:
    void botao(const QString &action, QPushButton *button, const QVariant &value = {});

    const vqt::ControlaTela ControlaTela { { "BOTAO",
        { "ATRIBUIR", "HABILITAR", "CLICK", "PEGA_ENABLED" } } };
};

} // namespace vqt
