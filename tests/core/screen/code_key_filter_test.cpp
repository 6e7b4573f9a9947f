/*
 * Tests the key filter for code fields in two ways: `accepts` is called directly with a key code,
 * its typed text and its modifiers, and an installed filter is tried on a real grid cell editor.
 * The case table marks which key and modifier combinations must pass. The grid test shows that a
 * filter installed on the grid also reaches an editor the grid creates later. It also shows that
 * blocked characters are dropped while digits keep their order.
 */
#include "core/screen/code_key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace vqt {
namespace {

TEST(CodeKeyFilter, OnlyDigitsAndTheEditingKeysType)
{
    // One key press: the key code, the text it types, the held modifiers and whether the filter
    // lets it through.
    struct Case
    {
        int key;
        const char *text;
        Qt::KeyboardModifiers modifiers;
        bool passes;
    };
    const Case cases[] = {
        { Qt::Key_0, "0", Qt::NoModifier, true },
        { Qt::Key_9, "9", Qt::KeypadModifier, true },
        { Qt::Key_A, "a", Qt::NoModifier, false },
        { Qt::Key_Period, ".", Qt::NoModifier, false },
        { Qt::Key_Space, " ", Qt::NoModifier, false },
        { Qt::Key_Apostrophe, "'", Qt::NoModifier, false },
        { Qt::Key_Backspace, "\b", Qt::NoModifier, true },
        { Qt::Key_Return, "\r", Qt::NoModifier, true },
        { Qt::Key_C, "\x03", Qt::ControlModifier, true },
        { Qt::Key_V, "\x16", Qt::ControlModifier, true },
        { Qt::Key_X, "\x18", Qt::ControlModifier, true },
        { Qt::Key_A, "\x01", Qt::ControlModifier, false },
        // keys that type nothing still move and cancel
        { Qt::Key_Down, "", Qt::NoModifier, true },
        { Qt::Key_Escape, "\x1b", Qt::NoModifier, true },
    };
    // Each case's text is streamed on failure to show which press went wrong; for Down it is
    // empty.
    for (const Case &c : cases)
        EXPECT_EQ(CodeKeyFilter::accepts(c.key, QString::fromLatin1(c.text), c.modifiers), c.passes) << c.text;
}

TEST(CodeKeyFilter, CoversTheCellEditorsOfTheGrid)
{
    QStandardItemModel model(1, 1);
    QTableView grid;
    grid.setModel(&model);
    // Installed before any editor exists; the QLineEdit opened below is created afterwards and is
    // still filtered.
    CodeKeyFilter::install(&grid);
    grid.show();
    // The grid must be shown first so that edit() opens a real QLineEdit inside the viewport.
    grid.edit(model.index(0, 0));
    auto *editor = grid.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, QStringLiteral("1a2.3'"));
    // Typed "1a2.3'", only the three digits remain, in the order they were typed.
    EXPECT_EQ(editor->text(), QStringLiteral("123"));
}

} // namespace
} // namespace vqt
