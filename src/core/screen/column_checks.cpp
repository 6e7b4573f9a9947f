/*
 * Holds named column checks in the order they were added and runs them against the row being
 * posted. verify stops at the first refusal by throwing, so the remaining checks for that row do
 * not run.
 */
#include "core/screen/column_checks.h"

#include "core/text_helpers.h"
#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"

namespace vqt {

ColumnChecks &ColumnChecks::add(const QString &field, Check check)
{
    m_checks.append({ field, std::move(check) });
    return *this;
}

void ColumnChecks::verify(MemTable &table) const
{
    for (const auto &[name, check] : m_checks) {
        const FieldRef field = table.findField(name);
        if (!field.isValid() || field.isNull())
            continue;
        const QString value = trimBlanks(field.asString());
        if (value.isEmpty())
            continue;
        // The value the row had when it was read (none for a new row): left as it was, it
        // is not this edit's to refuse.
        const QVariant before = field.oldValue();
        // The old value is compared only in Edit state; in Insert state every non-blank value is
        // checked.
        if (table.state() == MemTable::State::Edit && before.isValid()
            && trimBlanks(before.toString()) == value)
            continue;
        const QString problem = check(value);
        if (!problem.isEmpty())
            throw MemTableError(QStringLiteral("O campo '%1' não aceita '%2': %3.")
                                    .arg(field.def().displayName(), value, problem));
    }
}

ColumnChecks::Check ColumnChecks::document(DocumentKind kind)
{
    // The kind is captured by value, so the check stays valid after the caller's variable is gone.
    return [kind](const QString &value) { return typedDocumentProblem(value, kind); };
}

ColumnChecks::Check ColumnChecks::digits()
{
    return [](const QString &value) {
        return SoNumeros(value) == value ? QString() : QStringLiteral("o código leva só dígitos");
    };
}

ColumnChecks::Check ColumnChecks::month()
{
    return [](const QString &value) {
        bool number = false;
        const int month = value.toInt(&number);
        // "13" reads as 13 and is refused. "07" reads as 7 and passes, as long as SoNumeros leaves
        // it unchanged.
        return number && SoNumeros(value) == value && month >= 1 && month <= 12
            ? QString()
            : QStringLiteral("o mês vai de 1 a 12");
    };
}

} // namespace vqt
