/*
 * Keeps the Quadro 09 screen, whose blocks A and B are month tables and whose block C holds
 * instalment plans (CdsBlocoC) with their payments (CdsBlocoC2), each block stored as its own
 * packet. The constructor registers the four packets in Pacote order; that position is the packet
 * number given to existe, carregado and m_planos. Show loads every packet when packet A exists,
 * and the buttons then move the screen between browse and edit through Incluir, Editar, Gravar and
 * Cancelar. Imprimir builds the report from the four tables.
 */
#include "resolution/tdm_quadro09_012_2016.h"

#include "core/report_printing.h"
#include "platform/report/sub_report.h"
#include "resolution/contribution_report.h"
#include "resolution/statement_layout.h"

#include <QPushButton>

namespace vqt {

namespace {
// The values are used as packet numbers, so they must follow the order of the addPacket calls in
// the constructor.
enum Pacote { A, B, C, C2 };
}

TDMQuadro09_012_2016::TDMQuadro09_012_2016()
    : m_planos(*this, C, C2, Tela, ControlaTela, { MessageKind::Warning, MessageKind::Warning })
{
    // The month blocks start from monthRows(), while the plan blocks start with no rows.
    addPacket({ kPacoteA, &CdsBlocoA, monthFields(QStringLiteral("RETIDA")), monthRows() });
    addPacket({ kPacoteB, &CdsBlocoB, monthFields(QStringLiteral("DEVIDA")), monthRows() });
    addPacket({ kPacoteC, &CdsBlocoC, InstalmentPlanEditor::planFields(), {} });
    addPacket({ kPacoteC2, &CdsBlocoC2, InstalmentPlanEditor::paymentFields(), {} });
    // Scrolling the plans re-filters the payments, so CdsBlocoC2 only shows the current plan's
    // payments.
    CdsBlocoC.setAfterScrollHandler([this](MemTable &) { CdsBlocoCAfterScroll(); });
}

void TDMQuadro09_012_2016::carregado(int packet)
{
    // Whichever of C and C2 loads last, the payments are filtered again against the current plan.
    if (packet == C || packet == C2)
        CdsBlocoCAfterScroll();
}

void TDMQuadro09_012_2016::botao(const QString &action, QPushButton *button, const QVariant &value)
{
    QVariant nada;
    ControlaTela(QStringLiteral("BOTAO"), action, nada, value, button);
}

void TDMQuadro09_012_2016::Show()
{
    // BtnIncluir is only disabled when the key packet A already exists. Include is left for a
    // quadro not yet stored.
    botao(QStringLiteral("HABILITAR"), Tela.BtnIncluir, true);
    if (existe(A)) {
        botao(QStringLiteral("HABILITAR"), Tela.BtnIncluir, false);
        carregarTodos();
    }
    botao(QStringLiteral("HABILITAR"), Tela.BtnCancel, true);
}

void TDMQuadro09_012_2016::Incluir()
{
    // Incluir then clicks BtnEditar, so editing starts through the same handler as the button.
    CARREGAR_XML();
    botao(QStringLiteral("CLICK"), Tela.BtnEditar);
}

void TDMQuadro09_012_2016::Editar()
{
    editarTodos();
    botao(QStringLiteral("RENOMEAR"), Tela.BtnCancel, QStringLiteral("Cancelar"));
}

void TDMQuadro09_012_2016::Gravar()
{
    gravarTodos();
    // CARREGAR_XML runs after saving, and the close button is renamed back from "Cancelar" to
    // "Fechar".
    CARREGAR_XML();
    botao(QStringLiteral("HABILITAR"), Tela.BtnCancel, true);
    botao(QStringLiteral("RENOMEAR"), Tela.BtnCancel, QStringLiteral("Fechar"));
}

bool TDMQuadro09_012_2016::Cancelar()
{
    QVariant alterar;
    // BtnEditar is only enabled in browse mode. There Cancelar returns false and touches nothing.
    ControlaTela(QStringLiteral("BOTAO"), QStringLiteral("PEGA_ENABLED"), alterar, {}, Tela.BtnEditar);
    if (alterar.toBool())
        return false;
    botao(QStringLiteral("HABILITAR"), Tela.BtnCancel, true);
    botao(QStringLiteral("RENOMEAR"), Tela.BtnCancel, QStringLiteral("Fechar"));
    cancelarTodos();
    CARREGAR_XML();
    return true;
}

bool TDMQuadro09_012_2016::Excluir()
{
    // Any result other than Exclusao::Excluida counts as not deleted.
    return excluirTodos() == Exclusao::Excluida;
}

bool TDMQuadro09_012_2016::Imprimir()
{
    // CARREGAR_XML runs before the report is built from the four tables.
    CARREGAR_XML();
    return ImprimirRelatorio(Relatorio());
}

Report TDMQuadro09_012_2016::Relatorio()
{
    Report report = StatementLayout::landscapeReport(QStringLiteral("Quadro 09"));
    ContributionReport::setEntity(report);
    ReportBand &t = report.title;
    // addHeading returns the height it used, which becomes the title band's height. The blocks
    // below are added to the same band.
    t.height = ContributionReport::addHeading(t,
        QStringLiteral(
            "QUADRO Nº 09 - DEMONSTRATIVO DE RECOLHIMENTO DAS CONTRIBUIÇÕES PREVIDENCIÁRIAS AO REGIME "
            "GERAL DE PREVIÊNCIA SOCIAL")
            + QStringLiteral(" (RGPS)"));
    ContributionReport::addMonthBlock(t, QStringLiteral("BlocoA"), CdsBlocoA, QStringLiteral("BLOCO - A"),
        QStringLiteral("CONTRIBUIÇÃO DOS SEGURADOS (RGPS)"), QStringLiteral("RETIDA"),
        QStringLiteral("RETIDA"));
    ContributionReport::addMonthBlock(t, QStringLiteral("BlocoB"), CdsBlocoB, QStringLiteral("BLOCO - B"),
        QStringLiteral("CONTRIBUIÇÃO DO MUNICÍPIO (RGPS)"), QStringLiteral("DEVIDA"),
        QStringLiteral("DEVIDA"));
    ContributionReport::addPlanBlock(t, QStringLiteral("BlocoC"), CdsBlocoC, CdsBlocoC2,
        QStringLiteral("BLOCO - C"),
        QStringLiteral("PARCELAMENTO DE DÍVIDA PREVIDENCIÁRIA - DEMONSTRATIVO DE RECOLHIMENTO (RGPS)"));
    return report;
}

} // namespace vqt
