#pragma once

#include "core/document_check.h"

#include <QList>
#include <QString>
#include <functional>
#include <utility>

namespace vqt {

class MemTable;

// What a screen's columns take beyond their field's type (a CPF with its check digits, a
// code of digits only), checked when the row is posted. Only a value typed since the row
// was read is checked: a value stored before is shown and kept as it is until the user
// edits it, and stops no save. A blank value is always taken. A refusal throws
// MemTableError naming the column by its title (the field's display label, which the grid
// and the record edits give it): "O campo 'CPF do Resp. Empenhos' não aceita '12345':
// o CPF tem 11 dígitos." The row stays in Edit or Insert state with what was typed.
//
//   ColumnChecks checks;
//   checks.add("CPF_ADMIN1", ColumnChecks::document(DocumentKind::Cpf));
//   table.setBeforePostHandler([checks](MemTable &t) { checks.verify(t); });
class ColumnChecks
{
public:
    // Why `value` (trimmed, never blank) is not taken, as the end of the message; empty
    // when it is taken.
    using Check = std::function<QString(const QString &value)>;

    ColumnChecks &add(const QString &field, Check check);
    bool isEmpty() const { return m_checks.isEmpty(); }

    // Checks the table's row being posted (a field the table lacks is skipped).
    void verify(MemTable &table) const;

    // A CPF, a CNPJ or either (typedDocumentProblem).
    static Check document(DocumentKind kind);
    // Digits only, as the court's codes are.
    static Check digits();
    // A month of the year, 1 to 12 (with or without its leading zero).
    static Check month();

private:
    QList<std::pair<QString, Check>> m_checks;
};

} // namespace vqt
