/*
 * Adds and removes debt instalment plans and their payments in two packet tables that the
 * PacketScreenModule owns, found by the plan and payment packet indexes given to the constructor.
 * Box values are read and cleared through the ControlaTela dispatcher with the commands
 * "PEGA_TEXTO" and "LIMPAR". Each "+" appends a row, fills it, posts it, stores the packet with
 * gravar and reloads it with carregar. Each "-" stores with gravarVazio, so an emptied table is
 * still written. A payment belongs to a plan when its ID_BLOCOD equals the plan's ID, and
 * filtrarPagamentos narrows the payment table to the current plan.
 */
#include "resolution/instalment_plan_editor.h"

#include "core/conversion_error.h"
#include "core/messages.h"
#include "core/screen/date_edit.h"
#include "platform/memtable/filter_expression.h"
#include "platform/memtable/mem_table.h"
#include "resolution/packet_screen_module.h"

#include <QLabel>
#include <QLineEdit>

namespace vqt {

namespace {

// Shown for an empty code, for the text "0" and for any text that parses to zero, such as "00".
const QString kCodigoUnico = QStringLiteral("Digite um código único para o registro");

// Undoes an appended row whose values the fields refused, so nothing half-typed is stored.
struct AppendGuard
{
    MemTable &table;
    bool posted = false;
    ~AppendGuard()
    {
        // posted is set only after post() returns, so a throw from setAsString or from post()
        // itself cancels the pending row.
        if (!posted)
            table.cancel();
    }
};

} // namespace

InstalmentPlanEditor::InstalmentPlanEditor(PacketScreenModule &module, int planPacket, int paymentPacket,
    const InstalmentPlanControls &controls, const ControlaTela &controlaTela, Kinds kinds)
    : m_module(module)
    , m_planPacket(planPacket)
    , m_paymentPacket(paymentPacket)
    , m_tela(controls)
    , m_controlaTela(controlaTela)
    , m_kinds(kinds)
{ }

// ID is the key that a payment's ID_BLOCOD refers to; TERMO and ORIGEM_DIVIDA get the same lengths
// (10 and 100) as their edit boxes in the panel.
std::vector<FieldDef> InstalmentPlanEditor::planFields()
{
    using M = PacketScreenModule;
    return { M::integer(QStringLiteral("ID")), M::text(QStringLiteral("TERMO"), 10),
        M::date(QStringLiteral("DATATERMO")), M::money(QStringLiteral("CONTR_ENTE")),
        M::money(QStringLiteral("ACRESCIMOS")), M::integer(QStringLiteral("TOTAL_PARCELAS")),
        M::money(QStringLiteral("INDICE")), M::text(QStringLiteral("ORIGEM_DIVIDA"), 100),
        M::money(QStringLiteral("CONTR_SEGURADOS")), M::money(QStringLiteral("TOTAL_CONFESSADO")),
        M::date(QStringLiteral("VENC_PARCELA")) };
}

std::vector<FieldDef> InstalmentPlanEditor::paymentFields()
{
    using M = PacketScreenModule;
    return { M::integer(QStringLiteral("ID_BLOCOD")), M::integer(QStringLiteral("PARCELA")),
        M::date(QStringLiteral("DATAREPASSE")), M::money(QStringLiteral("VALOR")),
        M::money(QStringLiteral("SALDO")) };
}

MemTable &InstalmentPlanEditor::plans() const
{
    // The editor keeps only the packet index, so the table is looked up in the module on each
    // call.
    return *m_module.packets().at(m_planPacket).table;
}

MemTable &InstalmentPlanEditor::payments() const
{
    return *m_module.packets().at(m_paymentPacket).table;
}

QString InstalmentPlanEditor::texto(const QString &kind, QWidget *control) const
{
    QVariant result;
    // The kind ("EDIT", "DATE" or "LABEL") tells the dispatcher how to read the control; the text
    // comes back through result.
    m_controlaTela(kind, QStringLiteral("PEGA_TEXTO"), result, {}, control);
    return result.toString();
}

void InstalmentPlanEditor::limpar(const QString &kind, QWidget *control) const
{
    QVariant nada;
    m_controlaTela(kind, QStringLiteral("LIMPAR"), nada, {}, control);
}

void InstalmentPlanEditor::atribuir(
    MemTable &table, const QString &field, const QString &kind, QWidget *control) const
{
    const QString text = texto(kind, control);
    // A blank date box reads "/  /" (or nothing): the field stays empty.
    if (text.isEmpty() || (kind == u"DATE" && text == u"/  /"))
        return;
    // setAsString leaves the conversion to the field type, so a money or integer field gets the
    // box text as typed.
    table.fieldByName(field).setAsString(text);
}

void InstalmentPlanEditor::garantirAbertas()
{
    // Only an inactive table is loaded, so an open table keeps its current row and filter.
    if (!plans().isActive())
        m_module.carregar(m_planPacket);
    if (!payments().isActive())
        m_module.carregar(m_paymentPacket);
}

void InstalmentPlanEditor::filtrarPagamentos()
{
    MemTable &planos = plans();
    MemTable &pagamentos = payments();
    // With no plan row, or with a payment table that has no fields yet, the old filter is left as
    // it is.
    if (!planos.isActive() || planos.isEmpty() || pagamentos.fieldCount() == 0)
        return;
    const QString codigo = planos.fieldByName(QStringLiteral("ID")).asString().trimmed();
    if (codigo.isEmpty())
        return;
    // The code is trimmed first, so a plan ID of " 7" filters on ID_BLOCOD = 7 and not on the
    // padded text.
    pagamentos.setFilter(QStringLiteral(" ID_BLOCOD = ") + filterLiteral(codigo) + u' ');
    pagamentos.setFiltered(true);
}

void InstalmentPlanEditor::incluirPlano()
{
    const QString codigo = texto(QStringLiteral("EDIT"), m_tela.EdId);
    if (codigo.isEmpty() || codigo == u"0") {
        Mensagem(kCodigoUnico, MessageKind::Warning, DialogButton::Ok);
        return;
    }
    // Codes compare as numbers: "01" is plan 1, "00" is no code.
    bool inteiro = false;
    const qlonglong numero = codigo.toLongLong(&inteiro);
    // The range check keeps the code within the integer ID field: "3000000000" parses as a
    // qlonglong but still throws ConversionError, and so does "abc".
    if (!inteiro || numero < INT_MIN || numero > INT_MAX)
        throw ConversionError(u'\'' + codigo + QStringLiteral("' não é um valor inteiro válido"));
    // Text such as "00" gets past the first check and is caught here once it parses to 0.
    if (numero == 0) {
        Mensagem(kCodigoUnico, MessageKind::Warning, DialogButton::Ok);
        return;
    }
    garantirAbertas();
    MemTable &planos = plans();
    planos.checkBrowseMode();
    // Every row is scanned and compared as a number, so typing "01" when plan 1 exists reports a
    // repeat; rows with a null ID never match.
    for (planos.first(); !planos.eof(); planos.next()) {
        const FieldRef id = planos.fieldByName(QStringLiteral("ID"));
        if (!id.isNull() && id.asInteger() == numero) {
            Mensagem(QStringLiteral("Código já existe! ") + kCodigoUnico, m_kinds.codigoRepetido,
                DialogButton::Ok);
            return;
        }
    }
    planos.append();
    // The guard has to exist right after append(): any throw while the fields are filled then
    // drops the row.
    AppendGuard guard { planos };
    // The parsed number is stored rather than the text, so "01" is saved as 1.
    planos.fieldByName(QStringLiteral("ID")).setAsInteger(numero);
    atribuir(planos, QStringLiteral("TERMO"), QStringLiteral("EDIT"), m_tela.EdTermo);
    atribuir(planos, QStringLiteral("DATATERMO"), QStringLiteral("DATE"), m_tela.EdDataTermo);
    atribuir(planos, QStringLiteral("CONTR_ENTE"), QStringLiteral("EDIT"), m_tela.EdContr);
    atribuir(planos, QStringLiteral("ACRESCIMOS"), QStringLiteral("EDIT"), m_tela.EdAcrescimos);
    atribuir(planos, QStringLiteral("TOTAL_PARCELAS"), QStringLiteral("EDIT"), m_tela.EdTotalParc);
    atribuir(planos, QStringLiteral("INDICE"), QStringLiteral("EDIT"), m_tela.EdIndice);
    atribuir(planos, QStringLiteral("ORIGEM_DIVIDA"), QStringLiteral("EDIT"), m_tela.EdOrigem);
    atribuir(planos, QStringLiteral("CONTR_SEGURADOS"), QStringLiteral("EDIT"), m_tela.EdContr_Seg);
    atribuir(planos, QStringLiteral("TOTAL_CONFESSADO"), QStringLiteral("EDIT"), m_tela.EdConfessado);
    atribuir(planos, QStringLiteral("VENC_PARCELA"), QStringLiteral("DATE"), m_tela.EdDataVenc);
    planos.post();
    guard.posted = true;
    // The boxes are cleared only after the store and the reload, so a failed add leaves the typed
    // values in place for another try.
    m_module.gravar(m_planPacket);
    m_module.carregar(m_planPacket);
    for (QWidget *box :
        std::initializer_list<QWidget *> { m_tela.EdId, m_tela.EdTermo, m_tela.EdContr, m_tela.EdAcrescimos,
            m_tela.EdTotalParc, m_tela.EdIndice, m_tela.EdOrigem, m_tela.EdContr_Seg, m_tela.EdConfessado })
        limpar(QStringLiteral("EDIT"), box);
    limpar(QStringLiteral("DATE"), m_tela.EdDataTermo);
    limpar(QStringLiteral("DATE"), m_tela.EdDataVenc);
}

void InstalmentPlanEditor::incluirPagamento()
{
    // The plan code is taken from LblCod, which the panel keeps in step with the plan grid's
    // current row.
    const QString plano = texto(QStringLiteral("LABEL"), m_tela.LblCod);
    if (plano.isEmpty() || plano == u"0") {
        Mensagem(QStringLiteral("Selecione o registro de parcelamento no grid acima."), m_kinds.semPlano,
            DialogButton::Ok);
        return;
    }
    garantirAbertas();
    MemTable &pagamentos = payments();
    pagamentos.append();
    AppendGuard guard { pagamentos };
    // ID_BLOCOD is set from the label text, so it holds the same code that filtrarPagamentos
    // compares against.
    pagamentos.fieldByName(QStringLiteral("ID_BLOCOD")).setAsString(plano);
    atribuir(pagamentos, QStringLiteral("PARCELA"), QStringLiteral("EDIT"), m_tela.EdParcela);
    atribuir(pagamentos, QStringLiteral("DATAREPASSE"), QStringLiteral("DATE"), m_tela.EdDataRepasse);
    atribuir(pagamentos, QStringLiteral("VALOR"), QStringLiteral("EDIT"), m_tela.EdValor);
    atribuir(pagamentos, QStringLiteral("SALDO"), QStringLiteral("EDIT"), m_tela.EdSaldo);
    pagamentos.post();
    guard.posted = true;
    m_module.gravar(m_paymentPacket);
    m_module.carregar(m_paymentPacket);
    limpar(QStringLiteral("EDIT"), m_tela.EdParcela);
    limpar(QStringLiteral("DATE"), m_tela.EdDataRepasse);
    limpar(QStringLiteral("EDIT"), m_tela.EdValor);
    limpar(QStringLiteral("EDIT"), m_tela.EdSaldo);
}

void InstalmentPlanEditor::removerPagamento()
{
    MemTable &pagamentos = payments();
    if (!pagamentos.isActive() || pagamentos.isEmpty())
        return;
    // Only the current payment row is removed; gravarVazio writes the packet even when that was
    // the last row.
    pagamentos.remove();
    m_module.gravarVazio(m_paymentPacket);
    m_module.carregar(m_paymentPacket);
}

void InstalmentPlanEditor::removerPlano()
{
    MemTable &planos = plans();
    if (!planos.isActive() || planos.isEmpty())
        return;
    // No table is touched before the user answers Yes; any other answer returns at once.
    if (Pergunta(
            QStringLiteral("Deseja realmente excluir este Parcelamento de Dívida e suas Discriminações de "
                           "Pagamentos?"),
            MessageKind::Confirmation, DialogButton::Yes | DialogButton::No)
        != DialogButton::Yes)
        return;
    garantirAbertas();
    planos.checkBrowseMode();
    MemTable &pagamentos = payments();
    pagamentos.checkBrowseMode();
    // A plan without a code (a packet written elsewhere) owns no payment: the filter still
    // shows another plan's payments, or all of them, and those must stay.
    if (!planos.fieldByName(QStringLiteral("ID")).asString().trimmed().isEmpty()) {
        // Because of the filter, isEmpty sees only this plan's payments, and each remove takes the
        // row the cursor is on. For example, a plan with three payments is emptied after three
        // removes.
        filtrarPagamentos();
        for (pagamentos.first(); !pagamentos.isEmpty();)
            pagamentos.remove();
    }
    // The plan row is removed after its payments, while the cursor still sits on the plan whose ID
    // filtrarPagamentos used.
    planos.remove();
    // Payments first, then plans, each stored also when nothing is left.
    m_module.gravarVazio(m_paymentPacket);
    m_module.gravarVazio(m_planPacket);
    // Plans are reloaded before payments, so the payment reload follows the plan table as it now
    // stands.
    m_module.carregar(m_planPacket);
    m_module.carregar(m_paymentPacket);
}

} // namespace vqt
