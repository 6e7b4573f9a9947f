#pragma once

#include "xml/export/document_levels.h"
#include "xml/export/loa_annexes.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>

namespace vqt::xml {

// What the annual accounts' budget sections read, as data (annual_budget_nests.cpp). The
// nests along the program structure are the budget law's (budget_nests.h) in the annual
// accounts' form; the data lives as long as the program.

// The budget execution procedures over the exercise (RECEITA_NIVEL and DESPESA_NIVEL from
// 1 January to 31 December), each read at most once per document run: anexo01 and anexo10
// share the revenue, anexo11 and quadro12 the expense, and each merges the rows it needs in
// memory (a call per statement ran each procedure four times over the year).
class AnnualExecution
{
public:
    AnnualExecution(QSqlDatabase db, QString year);
    // FICHA, N2, NOME2, ORCADA_INICIAL, ATUAL: the procedure's rows as it gives them.
    const SqlRows &revenueByItem();
    // FICHA, DOTAC, ALTDO, EMPATUAL, LIQATUAL.
    const SqlRows &expenseByLine();
    // FICHA, CODRE of every revenue item (anexo10ItemCodesSql): anexo01 and anexo10 read them.
    const SqlRows &revenueItemCodes();
    // Any other statement of these sections, on the same connection.
    SqlRows select(const QString &sql);

private:
    QSqlDatabase m_db;
    QString m_year;
    std::unique_ptr<SqlRows> m_revenue;
    std::unique_ptr<SqlRows> m_expense;
    std::unique_ptr<SqlRows> m_itemCodes;
};

// anexo01: its 24 elements in order (Anexo01Element of the budget law, without the
// contingency reserve, with the intra-budget expense always 0), and its revenue items
// (CODRE, N2, ORCADO: the exercise's items with their codes, as loaAnexo01RevenueSql gives
// them, the codes without points), which anexo01WholeAmounts places as the budget law does.
// The expense statement is the budget law's (loaAnexo01ExpenseSql).
const QList<Anexo01Element> &contasAnexo01Elements();
SqlRows contasAnexo01RevenueItems(AnnualExecution &execution);

// anexo10's rows (CODRE without points, ORCADO, ARRECADADO by code, in code order): the
// items' forecast and receipts joined to their registry code (`itemCodes`,
// anexo10ItemCodesSql: FICHA, CODRE).
QString anexo10ItemCodesSql();
SqlRows anexo10Rows(const SqlRows &revenueByItem, const SqlRows &itemCodes);

// anexo11's natures of every unit (PODER, ORGAO, UNIDADE, CATEC, SUPLEMENTAR,
// ESPECIAL_EXTRA, REALIZADO, in key order): the decrees' credits grouped by the engine
// (`decrees`, anexo11DecreesSql) and the amount committed in the exercise of each line
// (`lineNatures`, anexo11LineNaturesSql: FICHA and the line's keys).
QString anexo11DecreesSql();
QString anexo11LineNaturesSql();
SqlRows anexo11NatureRows(const SqlRows &decrees, const SqlRows &lineNatures, const SqlRows &expenseByLine);

// quadro12's actions of every programme (PROGRAMA, PROJATIV, ACAO, DOTAC_ATUAL, LIQUIDADO,
// META_REALIZADA, in key order): each line's updated appropriation and liquidations
// (`lineActions`, quadro12LineActionsSql: FICHA, PROGRAMA, PROJATIV, ACAO) beside the plan's
// actions with their target reached (`planActions`, quadro12PlanActionsSql(lastDay)).
QString quadro12LineActionsSql();
QString quadro12PlanActionsSql(const QString &lastDay);
SqlRows quadro12ActionRows(const SqlRows &planActions, const SqlRows &lineActions, const SqlRows &expenseByLine);

// The flat and nested sections. anexo09, anexo10 and anexo11 hold a justification in place
// of their data when their outermost level has no rows: their nests start at the data
// element ("anexoDados09"), the section element being the writer's.
const QList<DocumentLevel> &contasAnexo02Nest();
const QList<DocumentLevel> &contasAnexo06Nest();
const QList<DocumentLevel> &contasAnexo07Nest();
const QList<DocumentLevel> &contasAnexo08Nest();
const DocumentLevel &contasAnexo09Nest();
// anexo10 and anexo11 carry the (checked) year in their statements: the generator makes
// them once per run. Given the run's execution, the walker takes their rows from it (its
// procedures read once); without, it runs their statements.
DocumentLevel anexo10Nest(const QString &year, std::shared_ptr<AnnualExecution> execution = {});
DocumentLevel anexo11Nest(const QString &year, std::shared_ptr<AnnualExecution> execution = {});

} // namespace vqt::xml
