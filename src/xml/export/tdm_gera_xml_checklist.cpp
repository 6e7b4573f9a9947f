// The annual-accounts checklist of the XML export screen: each row tells what to print in
// the ledger module or opens the screen (or the Quadro 06 print) that produces what the
// annual-accounts document reads.
#include "core/data/tdm.h"
#include "core/messages.h"
#include "resolution/frm_anexo19_012_2016.h"
#include "resolution/frm_nota_explicativa.h"
#include "resolution/frm_quadro08_012_2016.h"
#include "resolution/frm_quadro09_012_2016.h"
#include "resolution/tdm_quadro06_012_2016.h"
#include "xml/export/tdm_gera_xml.h"

#include <QDialog>
#include <QTreeWidget>

namespace vqt::xml {

namespace {

// Rows of the checklist after the seven ledger reports. itensChecklist puts those reports at
// indexes 0 to 6, so these values must stay equal to the positions of the five items appended
// after them.
enum Linha { Anexo19 = 7, Quadro06 = 8, Quadro08 = 9, Quadro09 = 10, Notas = 11 };

// The ledger reports of rows 0 to 6.
const QStringList &relatoriosDiario()
{
    // This order is the order of rows 0 to 6. Observacoes reads the report by the same index, so
    // the checklist text and the message both follow it.
    static const QStringList reports = { QStringLiteral("12 - Balanço Orçamentário"),
        QStringLiteral("13 - Balanço Financeiro"), QStringLiteral("14 - Balanço Patrimonial"),
        QStringLiteral("14 C - Demonstrativo do Superávit/Déficit Financeiro Apurado no Balanço Patrimonial"),
        QStringLiteral("15 - Demonstrativo das Variações Patrimoniais"),
        QStringLiteral("17 - Demonstrativo da Dívida Flutuante"),
        QStringLiteral("18 - Demonstrativo dos Fluxos de Caixas") };
    return reports;
}

// Shared by checklist row 8 and by the question asked before the Quadro 06 print, so both name the
// same report.
const QString kAnexo08 = QStringLiteral(
    "RA101 >> RREO >> ANEXO 08 - Receitas e Despesas com Manutenção e Desenvolvimento do Ensino.");

} // namespace

// Built once, on the first call. The list holds twelve rows, each indented by three spaces, and a
// row's index is what ItemSelecionado returns for it.
const QStringList &TDMGeraXML::itensChecklist()
{
    static const QStringList items = [] {
        QStringList out;
        for (const QString &report : relatoriosDiario())
            out << QStringLiteral("   Módulo Diário Razão >> ") + report;
        out << QStringLiteral("   ANEXO 19 - Demonstração das Mutações do Patrimônio Líquido")
            << QStringLiteral("   ") + kAnexo08
            << QStringLiteral("   VQT ZQ >> RESOL. 012/2016 >> QUADRO 08 - Recolhimento das Contribuições "
                              "Previdenciarias ao Regime Próprio de Previdência Social (RPPS)")
            << QStringLiteral("   VQT ZQ >> RESOL. 012/2016 >> QUADRO 09 - Recolhimento das Contribuições "
                              "Previdenciarias ao Regime Geral de Previdência Social (RGPS)")
            << QStringLiteral("   VQT ZQ >> RESOL. 012/2016 >> QUADRO 11 - Notas Explicativas");
        return out;
    }();
    return items;
}

int TDMGeraXML::ItemSelecionado() const
{
    // Starts at -1, so when ControlaTela leaves the value unset the caller sees no selection.
    QVariant selecionado = -1;
    ControlaTela(QStringLiteral("LIST"), QStringLiteral("PEGA_INDEX"), selecionado, {}, Tela.LstMensais);
    return selecionado.toInt();
}

// Any action other than CRIAR frees both the dialog and the Quadro 06 object, whatever the number.
// CRIAR for a ledger row (0 to 6) creates nothing, and a second CRIAR replaces and destroys the
// previous m_form.
void TDMGeraXML::CriaDestroiForm(int numero, const QString &acao)
{
    if (acao != u"CRIAR") {
        m_form.reset();
        m_quadro06.reset();
        return;
    }
    switch (numero) {
    case Anexo19:
        m_form = std::make_unique<TFrmAnexo19_012_2016>(Tela.Form);
        break;
    case Quadro06:
        m_quadro06 = std::make_unique<TDMQuadro06_012_2016>(&DM->Conexao);
        break;
    case Quadro08:
        m_form = std::make_unique<TFrmQuadro08_012_2016>(Tela.Form);
        break;
    case Quadro09:
        m_form = std::make_unique<TFrmQuadro09_012_2016>(Tela.Form);
        break;
    case Notas:
        m_form = std::make_unique<TFrmNotaExplicativa>(Tela.Form);
        break;
    default:
        break;
    }
}

// The argument is ignored and every path returns false; the row comes from the list instead. For
// example, row 2 shows the message for 14 - Balanço Patrimonial and opens nothing.
bool TDMGeraXML::Observacoes(const QString &selecionado)
{
    Q_UNUSED(selecionado);
    const int linha = ItemSelecionado();
    if (linha < 0)
        return false;
    if (linha < relatoriosDiario().size()) {
        Mensagem(prompter(),
            QStringLiteral("Realize a impressão através do módulo \r Módulo Diário Razão >> ")
                + relatoriosDiario().at(linha) + u'.',
            MessageKind::Information, DialogButton::Ok);
        return false;
    }
    switch (linha) {
    case Anexo19:
    case Quadro08:
    case Quadro09:
    case Notas: {
        // Only these four rows set m_form, which is why exec is reached only after this CRIAR.
        CriaDestroiForm(linha, QStringLiteral("CRIAR"));
        // Freed also when the screen raises.
        struct Destroi
        {
            TDMGeraXML &dm;
            int linha;
            // Runs when the block ends, including when exec throws, so m_form does not outlive
            // this call.
            ~Destroi() { dm.CriaDestroiForm(linha, QStringLiteral("DESTRUIR")); }
        } destroi { *this, linha };
        m_form->exec();
        break;
    }
    case Quadro06:
        // The print runs only if the user answers Yes; No leaves nothing created.
        if (Pergunta(prompter(),
                QStringLiteral(
                    "Primeiramente é necessário realizar a impressão do último bimestre do relatório \r ")
                    + kAnexo08,
                MessageKind::Confirmation, DialogButton::Yes | DialogButton::No)
            == DialogButton::Yes) {
            CriaDestroiForm(Quadro06, QStringLiteral("CRIAR"));
            struct Destroi
            {
                TDMGeraXML &dm;
                // Frees m_quadro06 once Imprimir returns or throws.
                ~Destroi() { dm.CriaDestroiForm(Quadro06, QStringLiteral("DESTRUIR")); }
            } destroi { *this };
            m_quadro06->Imprimir();
        }
        break;
    default:
        break;
    }
    return false;
}

} // namespace vqt::xml
