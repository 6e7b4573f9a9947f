/*
 * Drives the statements menu: a fixed list of rows (the quadros and modelos, with one separator),
 * an action for each row set by the caller, and a mark for each row whose action has run. click
 * reloads the client record, builds the click context from it and runs the row's action. A row
 * without an action shows a not-available message. Errors go to the reporter given to
 * setErrorReporter, or to reportException when none is set. Only an action that completes without
 * being refused, on a row no later than kLastMarkedRow, marks its row.
 */
#include "resolution/statements_menu.h"

#include "core/data/query_table.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"

namespace vqt {

const std::array<StatementsMenuRow, StatementsMenu::kRowCount> &StatementsMenu::rows()
{
    // The table is built once, on the first call. Its order fixes the row indices that setAction,
    // click and the marks use. The separator row sets the third member to false.
    static const std::array<StatementsMenuRow, kRowCount> table = { {
        { QStringLiteral("Quadro 01"), QStringLiteral("Restos a Pagar - Consolidado") },
        { QStringLiteral("Quadro 02"),
            QStringLiteral("Relação Consolidada de Restos a Pagar Processados e Não Processados do Exercício de 20XX") },
        { QStringLiteral("Quadro 03"), QStringLiteral("Saldos Bancários em 31/12/AAAA") },
        { QStringLiteral("Quadro 04"),
            QStringLiteral("Demonstração da Origem e Aplicação de Recursos Não Consignados no Orçamento") },
        { QStringLiteral("Quadro 05"), QStringLiteral("Créditos Adicionais") },
        { QStringLiteral("Quadro 06"), QStringLiteral("Receitas e Despesas com Manutenção e Desenvolvimento do Ensino") },
        { QStringLiteral("Quadro 07"), QStringLiteral("Receitas e Despesas com Ações e Serviços Públicos de Saúde") },
        { QStringLiteral("Quadro 08"),
            QStringLiteral("Recolhimento das Contribuições Previdenciarias ao Regime Próprio de Previdência Social (RPPS)") },
        { QStringLiteral("Quadro 09"),
            QStringLiteral("Recolhimento das Contribuições Previdenciarias ao Regime Geral de Previdência Social (RGPS)") },
        { QStringLiteral("Quadro 11"), QStringLiteral("Processos Licitatórios") },
        { QStringLiteral("Quadro 12"), QStringLiteral("Contratos") },
        { QStringLiteral("Quadro 13"), QStringLiteral("Atas de Registro de Preços") },
        { QStringLiteral("Quadro 14"), QStringLiteral("Notas Explicativas") },
        { QStringLiteral("-----------------------"),
            QStringLiteral("//-------------------------//-------------------------//-------------------------//"
                           "-------------------------//"),
            false },
        { QStringLiteral("Modelo 05"), QStringLiteral("Relação das Contas Bancárias") },
        { QStringLiteral("Modelo 20"), QStringLiteral("Relatório de Desempenho de Gestão") },
        { QStringLiteral("Modelo 21"), QStringLiteral("Mapa Demonstrativo do Repasse do Duodecimo Orçamentário") },
        { QStringLiteral("Modelo 22"), QStringLiteral("Demonstrativo de Créditos Suplementares") },
        { QStringLiteral("Modelo 23"),
            QStringLiteral("Relação Consolidada de Restos a Pagar Processados e Não Processados") },
    } };
    return table;
}

QString StatementsMenu::notAvailableText(int row)
{
    // `at` throws std::out_of_range for a row outside the table; setAction checks its range the
    // same way.
    return rows().at(size_t(row)).caption + QStringLiteral(" ainda não está disponível nesta versão.");
}

StatementsMenu::StatementsMenu(QueryTable &clientTable)
    : m_client(clientTable)
{ }

void StatementsMenu::setAction(int row, StatementsMenuAction action)
{
    m_actions.at(size_t(row)) = std::move(action);
}

bool StatementsMenu::hasAction(int row) const
{
    // The range is checked before indexing; an empty std::function counts as no action.
    return row >= 0 && row < kRowCount && bool(m_actions[size_t(row)]);
}

void StatementsMenu::setErrorReporter(std::function<void(std::exception_ptr)> reporter)
{
    m_reportError = std::move(reporter);
}

bool StatementsMenu::isMarked(int row) const
{
    return row >= 0 && row < kRowCount && m_marks[size_t(row)];
}

bool StatementsMenu::click(int row, QWidget *parent)
{
    StatementsMenuClick context;
    context.parent = parent;
    try {
        // The client table is read again on every click, so empresa and Mexer come from the
        // record's current values. If cadcli is empty, both stay empty.
        m_client.close();
        m_client.setCommandText(QStringLiteral("select * from cadcli"));
        m_client.open();
        if (!m_client.isEmpty()) {
            context.empresa = m_client.fieldByName(QStringLiteral("empresa")).asString();
            context.mexer = m_client.fieldByName(QStringLiteral("Mexer")).asString();
        }
        // This check comes after the client is reloaded, so even an out-of-range row reloads it.
        // Such a row returns false and shows no message.
        if (row < 0 || row >= kRowCount)
            return false;
        if (!hasAction(row)) {
            Mensagem(notAvailableText(row), MessageKind::Information);
            return isMarked(row);
        }
        // A refused action leaves the row's mark unchanged.
        if (m_actions[size_t(row)](context) == RowOutcome::Refused)
            return isMarked(row);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        if (m_reportError)
            m_reportError(error);
        else
            reportException(error);
        return isMarked(row);
    }
    // Rows after kLastMarkedRow still run their actions but are never marked.
    if (row <= kLastMarkedRow)
        m_marks[size_t(row)] = true;
    return isMarked(row);
}

} // namespace vqt
