// The actions of the statements menu's rows. A row this file does not fill shows
// "... ainda não está disponível nesta versão." and takes no mark; a later statement
// fills its row here with one line (see README.md).
#include "resolution/statements_menu.h"

#include "core/data/tdm.h"
#include "core/prompter.h"
#include "resolution/frm_modelo23.h"
#include "resolution/frm_nota_explicativa.h"
#include "resolution/frm_procurement_report.h"
#include "resolution/frm_quadro08_012_2016.h"
#include "resolution/frm_quadro09_012_2016.h"
#include "resolution/procurement_reports.h"
#include "resolution/frm_quadro7.h"
#include "resolution/tdm_bank_accounts.h"
#include "resolution/tdm_modelos_20_22.h"
#include "resolution/tdm_quadro06_012_2016.h"
#include "resolution/tdm_quadro4.h"
#include "resolution/tdm_quadro5.h"
#include "resolution/wait_window.h"

#include <QDialog>
#include <memory>

namespace vqt {

namespace {

// The statement of annex 7 is printed by the family's fiscal-report module.
RowOutcome quadro01(const StatementsMenuClick &)
{
    currentPrompter().showBox(QStringLiteral("Realize a impressão através do módulo \r RA101 >> RREO >> "
                                             "ANEXO 07 - Restos a Pagar por Poder e Órgão."),
        QStringLiteral("AVISO"), MessageKind::Information);
    return RowOutcome::Done;
}

RowOutcome separator(const StatementsMenuClick &)
{
    return RowOutcome::Done;
}

// Printing with the wait window: the module is made for the one print (on DM.Conexao) and
// freed after it; the window closes also when the print raises.
template<typename Module>
RowOutcome printWithWait(const StatementsMenuClick &click)
{
    ScopedWaitWindow wait(ScopedWaitWindow::kGerandoRelatorio, click.parent);
    Module module(&DM->Conexao);
    module.Imprimir();
    return RowOutcome::Done;
}

// Shows a statement's own screen modally and frees it.
template<typename Screen>
RowOutcome showModal(const StatementsMenuClick &click)
{
    auto screen = std::make_unique<Screen>(click.parent);
    screen->exec();
    return RowOutcome::Done;
}

RowOutcome quadro02(const StatementsMenuClick &click)
{
    imprimirQuadro02(click.empresa, click.mexer, click.parent);
    return RowOutcome::Done;
}

// Quadro 06 prints from the education annex the fiscal-report module stores; without it
// the menu says what to print first, and the row is not marked.
RowOutcome quadro06(const StatementsMenuClick &click)
{
    if (!DM->XML_DB_EXISTE(TDMQuadro06_012_2016::caminhoPacote())) {
        currentPrompter().showBox(QStringLiteral("Primeiramente realize a impressão do último bimestre do relatório \r "
                                                 "RA101 >> RREO >> ANEXO 08 - Receitas e Despesas com Manutenção e "
                                                 "Desenvolvimento do Ensino."),
            QStringLiteral("AVISO"), MessageKind::Information);
        return RowOutcome::Refused;
    }
    return printWithWait<TDMQuadro06_012_2016>(click);
}

// Quadro 03 at 31/12 of the client row's exercise.
RowOutcome quadro03(const StatementsMenuClick &click)
{
    ScopedWaitWindow wait(ScopedWaitWindow::kGerandoRelatorio, click.parent);
    TdmQuadro03 module(&DM->Conexao);
    module._Exercicio = click.mexer;
    module.Imprimir();
    return RowOutcome::Done;
}

// Modelo 21 prints without the wait window, on DM.Conexao.
RowOutcome modelo21(const StatementsMenuClick &)
{
    TdmModelo21 module;
    module.Imprimir();
    return RowOutcome::Done;
}

// The procurement statements' screens work on the modules made at start-up.
template<typename Screen, auto Member>
RowOutcome procurementScreen(const StatementsMenuClick &click)
{
    Screen screen(procurementModules().*Member, click.parent);
    screen.exec();
    return RowOutcome::Done;
}

} // namespace

void fillStatementsMenuActions(StatementsMenu &menu)
{
    menu.setAction(0, &quadro01);
    menu.setAction(1, &quadro02);
    menu.setAction(2, &quadro03);
    menu.setAction(3, &printWithWait<TdmQuadro4>);
    menu.setAction(4, &printWithWait<TdmQuadro5>);
    menu.setAction(5, &quadro06);
    menu.setAction(6, &showModal<TFrmQuadro7>);
    menu.setAction(7, &showModal<TFrmQuadro08_012_2016>);
    menu.setAction(8, &showModal<TFrmQuadro09_012_2016>);
    menu.setAction(9, &procurementScreen<TFrmProcessosLic, &ProcurementModules::dmProcessoLic>);
    menu.setAction(10, &procurementScreen<TFrmRelContrato, &ProcurementModules::dmContrato>);
    menu.setAction(11, &procurementScreen<TFrmAta, &ProcurementModules::dmAta>);
    menu.setAction(12, &showModal<TFrmNotaExplicativa>);
    menu.setAction(StatementsMenu::kSeparatorRow, &separator);
    menu.setAction(14, &printWithWait<TdmModelo05_012_2016>);
    menu.setAction(15, &printWithWait<TdmModelo20_012_2016>);
    menu.setAction(16, &modelo21);
    menu.setAction(17, &printWithWait<TdmModelo22_012_2016>);
    menu.setAction(18, &showModal<TFrmModelo23>);
}

} // namespace vqt
