/*
 * Checks that a FocusColour object, once constructed, paints the Base role of whichever line edit
 * holds focus in kMoneyGreen and gives back the inherited palette when focus moves on.
 */
#include "core/shell/focus_colour.h"
#include "support/qt_printers.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace vqt {
namespace {

TEST(FocusColour, TheFocusedEditIsMoneyGreenUntilTheFocusLeaves)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new QLineEdit;
    auto *second = new QLineEdit;
    auto *button = new QPushButton("OK");
    layout->addWidget(first);
    layout->addWidget(second);
    layout->addWidget(button);
    // Only constructed here; the test drives it purely through focus changes on the window's
    // widgets.
    FocusColour colour;
    window.show();
    QApplication::setActiveWindow(&window);
    // setFocus delivers focus events only in an active window, so the test stops if activation
    // fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // The second edit has not been focused yet, so its Base colour is the normal one to compare
    // against.
    const QColor normal = second->palette().color(QPalette::Base);

    first->setFocus();
    EXPECT_EQ(first->palette().color(QPalette::Base), FocusColour::kMoneyGreen);
    second->setFocus();
    EXPECT_EQ(first->palette().color(QPalette::Base), normal);
    EXPECT_EQ(second->palette().color(QPalette::Base), FocusColour::kMoneyGreen);
    button->setFocus();
    EXPECT_EQ(second->palette().color(QPalette::Base), normal);
    EXPECT_FALSE(second->testAttribute(Qt::WA_SetPalette)); // inherits its palette again
}

} // namespace
} // namespace vqt
