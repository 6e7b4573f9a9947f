/*
 * Walks every DataGrid under a screen and skips any that lack an active table holding rows. For
 * each remaining column it checks that the title equals the field's display name, and that money
 * or date cells in the first 50 rows match fixed patterns. On an editable grid in Browse it then
 * starts an edit on the first row and sends Esc, checking that the edit is cancelled and the
 * screen stays visible.
 */
#include "support/grid_rules_sweep.h"

#include "core/screen/data_grid.h"
#include "core/screen/query_table_model.h"
#include "platform/memtable/mem_table.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace vqt::test {

int expectGridRules(QWidget &screen, const QString &screenName)
{
    // Matches "1.234,56" and "-12,00" but not "1234,56", because digits beyond the first three
    // need a dot before each group of three.
    static const QRegularExpression money(QStringLiteral("^-?\\d{1,3}(\\.\\d{3})*,\\d{2}$"));
    static const QRegularExpression date(QStringLiteral("^\\d{2}/\\d{2}/\\d{4}$"));
    int checked = 0;
    for (DataGrid *grid : screen.findChildren<DataGrid *>()) {
        QueryTableModel *model = grid->tableModel();
        MemTable *table = model ? model->table() : nullptr;
        if (!table || !table->isActive() || model->rowCount() == 0)
            continue;
        ++checked;
        const std::string where = QString(screenName + u'/' + grid->objectName()).toStdString();
        for (int c = 0; c < model->columnCount(); ++c) {
            const GridColumn column = model->column(c);
            const int field = table->fieldIndex(column.field);
            // A column whose field is not in the table has no definition to check against.
            if (field < 0)
                continue;
            const FieldDef &def = table->fieldDefs()[size_t(field)];
            if (!column.title.trimmed().isEmpty()) {
                EXPECT_EQ(def.displayName(), column.title.trimmed()) << where << " " << column.field.toStdString();
            }
            const bool isDate = def.type == FieldType::Date;
            if (!isMoneyField(def) && !isDate)
                continue;
            // At most 50 rows are checked per column, and empty cells are skipped.
            for (int r = 0; r < std::min(model->rowCount(), 50); ++r) {
                const QString shown = model->index(r, c).data().toString();
                if (shown.isEmpty())
                    continue;
                EXPECT_TRUE((isDate ? date : money).match(shown).hasMatch())
                    << where << " " << column.field.toStdString() << " row " << r << ": " << shown.toStdString();
            }
        }
        if (grid->editTriggers() == QAbstractItemView::NoEditTriggers || table->state() != MemTable::State::Browse)
            continue;
        grid->setCurrentIndex(model->index(0, 0));
        // Lets the grid process the change of current cell before the edit begins.
        QCoreApplication::processEvents();
        table->edit();
        QTest::keyClick(grid, Qt::Key_Escape);
        EXPECT_EQ(table->state(), MemTable::State::Browse) << where << ": Esc left the row in edit";
        EXPECT_TRUE(screen.isVisible()) << where << ": Esc on a row being edited closed the screen";
    }
    return checked;
}

} // namespace vqt::test
