#pragma once

#include "core/prompter.h"
#include "core/screen/controla_tela.h"
#include "platform/memtable/field_def.h"

#include <vector>

class QLabel;
class QLineEdit;

namespace vqt {

class DateEdit;
class MemTable;
class PacketScreenModule;

// The entry boxes of the instalment-plan editor, part of each quadro's `Tela`.
struct InstalmentPlanControls
{
    QLineEdit *EdId = nullptr;
    QLineEdit *EdTermo = nullptr;
    DateEdit *EdDataTermo = nullptr;
    QLineEdit *EdContr = nullptr;
    QLineEdit *EdAcrescimos = nullptr;
    QLineEdit *EdTotalParc = nullptr;
    QLineEdit *EdIndice = nullptr;
    QLineEdit *EdOrigem = nullptr;
    QLineEdit *EdContr_Seg = nullptr;
    QLineEdit *EdConfessado = nullptr;
    DateEdit *EdDataVenc = nullptr;
    QLabel *LblCod = nullptr; // the current plan's code
    QLineEdit *EdParcela = nullptr;
    DateEdit *EdDataRepasse = nullptr;
    QLineEdit *EdValor = nullptr;
    QLineEdit *EdSaldo = nullptr;
};

// The debt instalment plans and their payments, one editor for both contribution quadros
// (Quadro 08 blocks D/D2, Quadro 09 blocks C/C2): a plan table, a payment table tied to it
// by the plan's code, and "+"/"-" that store their table at once (removals also when no row
// is left, so a removal is never undone by the reload). The payment table always shows the
// current plan's payments. Reads the boxes through the module's dispatcher.
class InstalmentPlanEditor
{
public:
    // The dialog kinds of the two messages that differ between the quadros.
    struct Kinds
    {
        MessageKind codigoRepetido;
        MessageKind semPlano;
    };

    InstalmentPlanEditor(PacketScreenModule &module, int planPacket, int paymentPacket,
        const InstalmentPlanControls &controls, const ControlaTela &controlaTela, Kinds kinds);

    static std::vector<FieldDef> planFields();
    static std::vector<FieldDef> paymentFields();

    void incluirPlano();
    void removerPlano();
    void incluirPagamento();
    void removerPagamento();
    // The payment filter: the current plan's payments (kept while there is no plan).
    void filtrarPagamentos();

    MemTable &plans() const;
    MemTable &payments() const;

private:
    QString texto(const QString &kind, QWidget *control) const;
    void limpar(const QString &kind, QWidget *control) const;
    // Assigns a box's text to the field; a blank text leaves it empty.
    void atribuir(MemTable &table, const QString &field, const QString &kind, QWidget *control) const;
    void garantirAbertas();

    PacketScreenModule &m_module;
    int m_planPacket;
    int m_paymentPacket;
    const InstalmentPlanControls &m_tela;
    const ControlaTela &m_controlaTela;
    Kinds m_kinds;
};

} // namespace vqt
