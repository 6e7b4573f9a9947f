#include "core/screen/column_checks.h"
#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// A table of people whose CPF column is checked, with one row read from the database
// holding a CPF typed before the check existed.
class ColumnChecksTable : public testing::Test
{
protected:
    void SetUp() override
    {
        table.addField(QStringLiteral("NOME"), FieldType::String, 40);
        table.addField(QStringLiteral("CPF"), FieldType::String, 14);
        table.setDisplayLabel(QStringLiteral("CPF"), QStringLiteral("CPF do Gestor"));
        table.createDataSet();
        table.appendRecord({ QStringLiteral("ANA"), QStringLiteral("12345") });
        table.mergeChangeLog();
        ColumnChecks checks;
        checks.add(QStringLiteral("CPF"), ColumnChecks::document(DocumentKind::Cpf));
        table.setBeforePostHandler([checks](MemTable &t) { checks.verify(t); });
    }

    // The message of the refused post; empty when the row was posted.
    QString post()
    {
        try {
            table.post();
        } catch (const MemTableError &e) {
            return e.message();
        }
        return {};
    }

    MemTable table;
};

TEST_F(ColumnChecksTable, OnlyWhatIsTypedIsCheckedAndTheRefusalNamesTheColumnsTitle)
{
    // The stored value stays while another column changes.
    table.first();
    table.edit();
    table.fieldByName(QStringLiteral("NOME")).setAsString(QStringLiteral("ANA MARIA"));
    EXPECT_EQ(post(), QString());

    // Typed over, it is checked; the row keeps what was typed.
    table.edit();
    table.fieldByName(QStringLiteral("CPF")).setAsString(QStringLiteral("123456"));
    EXPECT_EQ(post(), QStringLiteral("O campo 'CPF do Gestor' não aceita '123456': o CPF tem 11 dígitos."));
    EXPECT_EQ(table.state(), MemTable::State::Edit);
    EXPECT_EQ(table.fieldByName(QStringLiteral("CPF")).asString(), QStringLiteral("123456"));
    table.fieldByName(QStringLiteral("CPF")).setAsString(QStringLiteral(" "));
    EXPECT_EQ(post(), QString());

    // A new row has nothing stored: whatever it holds is checked.
    table.append();
    table.fieldByName(QStringLiteral("CPF")).setAsString(QStringLiteral("12345"));
    EXPECT_EQ(post(), QStringLiteral("O campo 'CPF do Gestor' não aceita '12345': o CPF tem 11 dígitos."));
    EXPECT_EQ(table.state(), MemTable::State::Insert);
    table.fieldByName(QStringLiteral("CPF")).setAsString(QStringLiteral("529.982.247-25"));
    EXPECT_EQ(post(), QString());
    EXPECT_EQ(table.recordCount(), 2);
}

} // namespace
} // namespace vqt
