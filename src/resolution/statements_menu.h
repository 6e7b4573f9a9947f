#pragma once

#include <QString>
#include <array>
#include <functional>

class QWidget;

namespace vqt {

class QueryTable;

// One row of the statements menu as the form shows it.
struct StatementsMenuRow
{
    QString caption; // "Quadro 04"
    QString description;
    bool icon = true; // the separator row has none
};

// What a click passes to a row's action: the client row read again for this click
// (CADCLI.EMPRESA and MEXER as text) and the window to show dialogs over.
struct StatementsMenuClick
{
    QString empresa;
    QString mexer;
    QWidget *parent = nullptr;
};

// What a row's action tells the menu: done (the row may be marked) or refused (a
// precondition failed and was explained; no mark).
enum class RowOutcome { Done, Refused };
using StatementsMenuAction = std::function<RowOutcome(const StatementsMenuClick &)>;

// The rules of the statements menu, without its widget. Every click:
//   1. re-reads the client row ("select * from cadcli") into the generic table given
//      (DM.CdsAux), copying EMPRESA and MEXER out of it before anything else uses it;
//   2. runs the action of the clicked row (none for a click below the last row);
//   3. marks the row when its index is 0 to 14 and the action was done: rows 15 to 18
//      (Modelos 20 to 23) never take the mark, a refused row does not.
// An action that raises takes no mark; its error goes to `reportError` (the
// application-wide handler by default). A row whose action is not filled (a statement a
// later version brings) says so and takes no mark.
class StatementsMenu
{
public:
    static constexpr int kRowCount = 19;
    static constexpr int kSeparatorRow = 13;
    static constexpr int kLastMarkedRow = 14;

    // The nineteen rows, in order (index, caption, description).
    static const std::array<StatementsMenuRow, kRowCount> &rows();
    // "Quadro 08 ainda não está disponível nesta versão."
    static QString notAvailableText(int row);

    explicit StatementsMenu(QueryTable &clientTable);

    void setAction(int row, StatementsMenuAction action);
    bool hasAction(int row) const;
    // Where the error of a failing action goes; unset: reportException.
    void setErrorReporter(std::function<void(std::exception_ptr)> reporter);

    // Runs one click on `row` (-1: below the last row). True when the row is marked now.
    bool click(int row, QWidget *parent = nullptr);
    bool isMarked(int row) const;

private:
    QueryTable &m_client;
    std::array<StatementsMenuAction, kRowCount> m_actions;
    std::array<bool, kRowCount> m_marks {};
    std::function<void(std::exception_ptr)> m_reportError;
};

// The actions of the rows this program offers, filled into a menu (statements_menu_actions.cpp).
void fillStatementsMenuActions(StatementsMenu &menu);

} // namespace vqt
