#pragma once

#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace vqt {

class MemTable;

inline const QString kPerguntaRelacionamentoCodigo = QStringLiteral(
    "O Relacionamento Automático será realizado pelo Código e não pela Descrição! \n\n"
    "As alterações efetuadas manualmente serão refeitas, deseja realmente continuar?");
inline const QString kPerguntaRelacionamentoDescricao = QStringLiteral(
    "O Relacionamento Automático será realizado pela Descrição o que é GENÉRICO! \n\n"
    "As alterações efetuadas manualmente serão refeitas, deseja realmente continuar?");
inline const QString kAtualizarTabdef = QStringLiteral(R"x(Atualizar antes  "ZOLT - Auxiliares(Tabdef)" - morvex8.exe)x");

// A court code table read for a matching: its rows in the file's order and its codes in
// code order. The matchings compare in code, so an apostrophe or a wildcard in the court's
// data matches literally.
class CourtCodes
{
public:
    // Reads the file of the table-definitions folder into `table` (CourtTableError).
    static CourtCodes load(MemTable &table, const QString &fileName);
    static CourtCodes fromRows(std::vector<std::pair<QString, QString>> rows);

    // Expense nature: the code itself; else the first code (in code order) beginning with
    // it without its last 2 characters; else without its last 5. Null when none.
    QString natureza(const QString &own) const;
    // The code equal to `own`; null when absent.
    QString igual(const QString &own) const;

    // (code, description) in the file's order.
    const std::vector<std::pair<QString, QString>> &rows() const { return m_rows; }

private:
    QString firstWithPrefix(const QString &prefix) const;

    std::vector<std::pair<QString, QString>> m_rows;
    QStringList m_sorted;
};

// Revenue matching: for each court code in the file's order, the first revenue (in
// `ownNumbers`' order: the grid's) whose digits begin with the court code's digits gets it;
// a later court code overwrites an earlier one. Returns, per revenue index, its court code
// (null where none matched).
QStringList relacionaReceitas(const CourtCodes &court, const QStringList &ownNumbers);
// Retention matching: every item whose revenue name, upper-cased, contains the court's
// upper-cased description gets the court code; later kinds overwrite earlier ones.
QStringList relacionaRetencoes(const CourtCodes &court, const QStringList &ownNames);

// Sets `field` to null on every row of `table`, posting each (inside a run).
void limpaTodos(MemTable &table, const QString &field);

} // namespace vqt
