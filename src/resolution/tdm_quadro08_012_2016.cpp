/*
 * Edits and prints Quadro 08, which is kept as seven stored packets. There is one principal row of
 * law, rates and date, three monthly contribution blocks, an instalment plan with its payments (D
 * and D2, edited through m_planos), and block E. Show loads every packet when the principal is
 * stored, and the edit, save and cancel actions work on all packets together. Saving and
 * cancelling reload the stored data through CARREGAR_XML and then set the buttons. Relatorio
 * prints the principal row followed by one sub-report per block.
 */
#include "resolution/tdm_quadro08_012_2016.h"

#include "core/messages.h"
#include "core/report_printing.h"
#include "platform/report/sub_report.h"
#include "resolution/contribution_report.h"
#include "resolution/statement_layout.h"

#include <QPushButton>
#include <algorithm>

namespace vqt {

namespace {
// Names the packets in the order the constructor adds them, with Principal first and E last.
// existe and carregado receive these values.
enum Pacote { Principal, A, B, C, D, D2, E };
}

// Principal and E start with one empty row, blocks A to C with the month rows, and D and D2 with
// none.
TDMQuadro08_012_2016::TDMQuadro08_012_2016()
    : m_planos(*this, D, D2, Tela, ControlaTela, { MessageKind::Information, MessageKind::Information })
{
    addPacket({ kPacote, &CdsPrinc, camposPrincipais(), { QVariantList {} } });
    addPacket({ kPacoteA, &CdsBlocoA, monthFields(QStringLiteral("RETIDA")), monthRows() });
    addPacket({ kPacoteB, &CdsBlocoB, monthFields(QStringLiteral("DEVIDA")), monthRows() });
    addPacket({ kPacoteC, &CdsBlocoC, monthFields(QStringLiteral("DEVIDA")), monthRows() });
    addPacket({ kPacoteD, &CdsBlocoD, InstalmentPlanEditor::planFields(), {} });
    addPacket({ kPacoteD2, &CdsBlocoD2, InstalmentPlanEditor::paymentFields(), {} });
    addPacket({ kPacoteE, &CdsBlocoE, { money(QStringLiteral("VALOR")), date(QStringLiteral("DATAREPASSE")) },
        { QVariantList {} } });
    // Each move in the plan table runs CdsBlocoDAfterScroll.
    CdsBlocoD.setAfterScrollHandler([this](MemTable &) { CdsBlocoDAfterScroll(); });
}

std::vector<FieldDef> TDMQuadro08_012_2016::camposPrincipais()
{
    // AL_Ativos keeps its mixed case: the annual-accounts document reads it so.
    return { text(QStringLiteral("LEI"), 10), date(QStringLiteral("DTLEI")),
        money(QStringLiteral("AL_Ativos")), money(QStringLiteral("AL_INATIVOS")),
        money(QStringLiteral("AL_PENSIONI")), money(QStringLiteral("CONTR_NORMAL")),
        money(QStringLiteral("CONTR_ADICIONAL")), date(QStringLiteral("DTREPASSE")) };
}

// After D or D2 is loaded, the scroll handler runs once so its effect matches the plan's current
// row.
void TDMQuadro08_012_2016::carregado(int packet)
{
    if (packet == D || packet == D2)
        CdsBlocoDAfterScroll();
}

void TDMQuadro08_012_2016::botao(QPushButton *button, bool enabled)
{
    QVariant nada;
    ControlaTela(QStringLiteral("BOTAO"), QStringLiteral("HABILITAR"), nada, enabled, button);
}

// When the principal packet is stored, Incluir is turned off and every packet is loaded; otherwise
// nothing changes.
void TDMQuadro08_012_2016::Show()
{
    if (existe(Principal)) {
        botao(Tela.BtnIncluir, false);
        carregarTodos();
    }
}

void TDMQuadro08_012_2016::Incluir()
{
    CARREGAR_XML();
}

// Refuses with a warning when the principal table is closed or has no row.
bool TDMQuadro08_012_2016::Alterar()
{
    if (!CdsPrinc.isActive() || CdsPrinc.isEmpty()) {
        Mensagem(QStringLiteral("Não há Registros para Alterar!"), MessageKind::Warning, DialogButton::Ok);
        return false;
    }
    editarTodos();
    return true;
}

// After saving, the stored data is reloaded and Incluir is turned off, since a stored principal
// now exists.
void TDMQuadro08_012_2016::Gravar()
{
    gravarTodos();
    CARREGAR_XML();
    botao(Tela.BtnIncluir, false);
}

// Drops the edits of every packet and reloads what is stored.
void TDMQuadro08_012_2016::Fechar()
{
    cancelarTodos();
    CARREGAR_XML();
}

// The buttons change only when the deletion was actually carried out: delete and alter go off and
// include comes back on.
void TDMQuadro08_012_2016::Excluir()
{
    if (excluirTodos() != Exclusao::Excluida)
        return;
    botao(Tela.BtnExcluir, false);
    botao(Tela.BtnAlterar, false);
    botao(Tela.BtnIncluir, true);
}

// Reloads through CARREGAR_XML before building the report, so the report prints what that load
// brings in.
bool TDMQuadro08_012_2016::Imprimir()
{
    CARREGAR_XML();
    return ImprimirRelatorio(Relatorio());
}

Report TDMQuadro08_012_2016::Relatorio()
{
    using namespace StatementLayout;
    Report report = landscapeReport(QStringLiteral("Quadro 08"));
    ContributionReport::setEntity(report);
    // The main data is the principal table, and each block is attached below as a sub-report of
    // the detail band.
    report.data = rowsOf(CdsPrinc);
    ReportBand &t = report.title;
    t.height = ContributionReport::addHeading(t,
        QStringLiteral(
            "QUADRO Nº 08 - DEMONSTRATIVO DE RECOLHIMENTO DAS CONTRIBUIÇÕES PREVIDENCIÁRIAS AO REGIME "
            "PRÓPRIO DE PREVIÊNCIA SOCIAL (RPPS)"));

    ReportBand &d = report.detail;
    d.height = 28;
    // Each value starts where its caption ends: the law's number and date after the first
    // line's caption, the rates and the date under one another after the longest caption.
    constexpr double kGap = 1.5;
    const QString aliquotas = QStringLiteral("Alíquotas de contribuição, previstas na lei municipal nº");
    // The law number's field starts one gap after the bold caption. For example, a caption 80 wide
    // puts the field at 81.5.
    const double lei = textWidth(aliquotas, 8, true) + kGap;
    d.addLabel(QRectF(0, 1, lei - kGap, 4), aliquotas).setFont(8, true);
    // The law's number prints smaller where longer than its place rather than run over ", de".
    d.addField(QRectF(lei, 1, 22, 4), QStringLiteral("LEI")).setFont(8).setConfined();
    const QString de = QStringLiteral(", de");
    // ", de" starts after the 22-wide law field and one more gap.
    const double deLeft = lei + 22 + kGap;
    d.addLabel(QRectF(deLeft, 1, textWidth(de, 8, true), 4), de).setFont(8, true);
    d.addField(QRectF(deLeft + textWidth(de, 8, true) + kGap, 1, 25, 4), QStringLiteral("DTLEI"),
         QStringLiteral("dd/mm/yyyy"))
        .setFont(8);
    const QList<std::pair<QString, QString>> rates = {
        { QStringLiteral("% Servidores Ativos:"), QStringLiteral("AL_Ativos") },
        { QStringLiteral("% Inativos e Pensionistas:"), QStringLiteral("AL_INATIVOS") },
        { QStringLiteral("% Órgão ou Entidade (contribuição \"normal\"):"), QStringLiteral("CONTR_NORMAL") },
        { QStringLiteral("% Órgão ou Entidade (contribuição adicional/compromisso especial):"),
            QStringLiteral("CONTR_ADICIONAL") },
    };
    const QString repasse
        = QStringLiteral("Data de repasse das contribuições à Unidade Gestora do RPPS (previsão legal):");
    // The value column starts one gap past the widest of the rate captions and the repasse
    // caption, measured at size 8, not bold.
    double value = textWidth(repasse, 8);
    for (const auto &rate : rates)
        value = std::max(value, textWidth(rate.first, 8));
    value += kGap;
    // The rates are placed at tops 6, 10.5, 15 and 19.5, and the repasse line follows at 24,
    // inside the 28-high band.
    double top = 6;
    for (const auto &[caption, field] : rates) {
        d.addLabel(QRectF(0, top, value - kGap, 4), caption).setFont(8);
        amountField(d, QRectF(value, top, 25, 4), field).setFont(8);
        top += 4.5;
    }
    d.addLabel(QRectF(0, 24, value - kGap, 4), repasse).setFont(8);
    d.addField(QRectF(value, 24, 25, 4), QStringLiteral("DTREPASSE"), QStringLiteral("dd/mm/yyyy"))
        .setFont(8);

    ContributionReport::addMonthBlock(d, QStringLiteral("BlocoA"), CdsBlocoA, QStringLiteral("BLOCO - A"),
        QStringLiteral("CONTRIBUIÇÃO DOS SERVIDORES ATIVOS, INATIVOS E DOS PENSIONISTAS (RPPS)"),
        QStringLiteral("RETIDA"), QStringLiteral("RETIDA"));
    ContributionReport::addMonthBlock(d, QStringLiteral("BlocoB"), CdsBlocoB, QStringLiteral("BLOCO - B"),
        QStringLiteral("CONTRIBUIÇÃO NORMAL DO MUNICÍPIO (RPPS)"), QStringLiteral("DEVIDA"),
        QStringLiteral("DEVIDA"));
    ContributionReport::addMonthBlock(d, QStringLiteral("BlocoC"), CdsBlocoC, QStringLiteral("BLOCO - C"),
        QStringLiteral("CONTRIBUIÇÃO DO MUNICÍPIO - COMPROMISSO ESPECIAL (RPPS)"), QStringLiteral("DEVIDA"),
        QStringLiteral("DEVIDA"));
    ContributionReport::addPlanBlock(d, QStringLiteral("BlocoD"), CdsBlocoD, CdsBlocoD2,
        QStringLiteral("BLOCO - D"),
        QStringLiteral("PARCELAMENTO DE DÍVIDA PREVIDENCIÁRIA - DEMONSTRATIVO DE RECOLHIMENTO (RPPS)"));

    SubReport &e = d.addSubReport(QStringLiteral("BlocoE"), rowsOf(CdsBlocoE));
    e.title.height = 16;
    e.title.addLabel(QRectF(0, 2, kWidth, 4), QStringLiteral("BLOCO - E")).setFont(8, true);
    e.title
        .addLabel(
            QRectF(0, 6, kWidth, 4), QStringLiteral("COBERTURA DE INSUFICIÊNCIA FINANCEIRA EVENTUAL (RPPS)"))
        .setFont(8, true);
    headCell(e.title, QRectF(0, 11, 60, 5), QStringLiteral("VALOR"));
    headCell(e.title, QRectF(60, 11, 60, 5), QStringLiteral("DATA DO REPASSE"));
    e.detail.height = 4;
    // Keeps block E's title on the same page as at least two detail rows.
    e.title.keepWithNext = 2 * e.detail.height;
    amountField(e.detail, QRectF(0.5, 0.3, 59, 3.5), QStringLiteral("VALOR")).setFont(7);
    e.detail.addField(QRectF(60.5, 0.3, 59, 3.5), QStringLiteral("DATAREPASSE"), QStringLiteral("dd/mm/yyyy"))
        .setFont(7)
        .setAlignment(ReportAlignment::Center);
    e.summary.height = 6;
    // The line spans both 60-wide columns.
    e.summary.addLine(QRectF(0, 0.5, 120, 0));
    // "TOTAL" sits in the date column, beside the sum printed in the value column.
    e.summary.addLabel(QRectF(60.5, 1, 20, 3.5), QStringLiteral("TOTAL")).setFont(7, true);
    amountSum(e.summary, QRectF(0.5, 1, 59, 3.5), QStringLiteral("VALOR"))
        .setName(QStringLiteral("BlocoE_TOTAL_VALOR"))
        .setFont(7, true);
    return report;
}

} // namespace vqt
