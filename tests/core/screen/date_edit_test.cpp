// The shared date field: dates typed under its mask, blank for no date, a text that is no
// date refused by the field's caption, and its calendar.
#include "core/screen/date_edit.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFormLayout>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// A form with the date field captioned "Data Lei" and an edit after it.
struct DateFieldForm
{
    DateFieldForm()
    {
        auto *layout = new QFormLayout(&window);
        layout->addRow(QStringLiteral("Data Lei"), data);
        layout->addRow(QStringLiteral("Lei Nº"), next);
        window.show();
        QApplication::setActiveWindow(&window);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Types into the field from its first place, then leaves it with Tab.
    void typeAndLeave(const QString &typed)
    {
        data->setFocus();
        QTest::keyClick(data, Qt::Key_Home);
        QTest::keyClicks(data, typed);
        QTest::keyClick(data, Qt::Key_Tab);
        // A refusal waits for the focus to settle.
        QCoreApplication::processEvents();
    }

    test::ScriptedPrompter prompter;
    QWidget window;
    DateEdit *data = new DateEdit;
    QLineEdit *next = new QLineEdit;
};

TEST(DateEdit, TypedDatesAreReadOnLeaving)
{
    const QString refused = QStringLiteral("'%1' não é uma data válida (campo 'Data Lei').");
    const struct
    {
        const char *typed;
        QDate date; // invalid: none
        const char *shown; // after leaving; null when refused
    } cases[] = {
        { "15032021", QDate(2021, 3, 15), "15/03/2021" }, // the mask places the slashes
        { "15/03/2021", QDate(2021, 3, 15), "15/03/2021" }, // typed slashes are taken as the mask's
        { "1/3/2021", QDate(2021, 3, 1), "01/03/2021" },
        { "29022020", QDate(2020, 2, 29), "29/02/2020" },
        { "150321", QDate(2021, 3, 15), "15/03/2021" }, // a two-digit year
        { "", QDate(), nullptr }, // blank: no date, and nothing to refuse
        { "31/02/2021", QDate(), "31/02/2021" },
        { "29022021", QDate(), "29/02/2021" },
        { "15/03/202", QDate(), "15/03/202" },
        { "1503", QDate(), "15/03/" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        DateFieldForm f;
        f.typeAndLeave(QString::fromLatin1(c.typed));
        EXPECT_EQ(f.data->value(), c.date);
        const bool blank = QByteArray(c.typed).isEmpty();
        EXPECT_EQ(f.data->isNull(), blank);
        if (c.date.isValid() || blank) {
            EXPECT_EQ(f.prompter.texts(), QStringList());
            EXPECT_EQ(QApplication::focusWidget(), f.next);
            if (c.shown) {
                EXPECT_EQ(f.data->text(), QString::fromLatin1(c.shown));
            }
        } else {
            // Refused by the field's caption; the focus goes back to the field.
            EXPECT_EQ(f.prompter.texts(), QStringList { refused.arg(QString::fromLatin1(c.shown)) });
            EXPECT_EQ(QApplication::focusWidget(), f.data);
        }
    }
}

// Emptied by keys or by clear(), the field holds no date and says so to its listeners.
TEST(DateEdit, BlankIsNoDate)
{
    DateFieldForm f;
    f.data->setValue(QDate(2019, 3, 10));
    EXPECT_EQ(f.data->value(), QDate(2019, 3, 10));
    QSignalSpy changed(f.data, SIGNAL(dateChanged(QDate)));
    f.data->setFocus();
    QTest::keyClick(f.data, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.data, Qt::Key_Delete);
    EXPECT_TRUE(f.data->isNull());
    EXPECT_FALSE(f.data->value().isValid());
    ASSERT_EQ(changed.size(), 1);
    EXPECT_FALSE(changed.at(0).at(0).toDate().isValid());
    QTest::keyClick(f.data, Qt::Key_Tab);
    QCoreApplication::processEvents();
    EXPECT_EQ(f.prompter.texts(), QStringList());

    f.data->setValue(QDate(2020, 1, 2));
    f.data->clear();
    EXPECT_TRUE(f.data->isNull());
    f.data->setValue(QDate());
    EXPECT_TRUE(f.data->isNull());
}

// The calendar opens on today when the field is blank and on the field's date otherwise;
// a day chosen there becomes the field's date.
TEST(DateEdit, CalendarOpensOnTheDateOrToday)
{
    DateFieldForm f;
    f.data->setFocus();
    QTest::keyClick(f.data, Qt::Key_F4);
    QCalendarWidget *calendar = f.data->calendarWidget();
    ASSERT_NE(calendar, nullptr);
    EXPECT_TRUE(calendar->isVisible());
    const QDate today = QDate::currentDate();
    EXPECT_EQ(calendar->selectedDate(), today);
    EXPECT_EQ(calendar->yearShown(), today.year());
    EXPECT_EQ(calendar->monthShown(), today.month());

    // The next day, chosen with the keys.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_FALSE(calendar->isVisible());
    EXPECT_EQ(f.data->value(), today.addDays(1));

    // The button in the field opens it on the field's date.
    f.data->setValue(QDate(2019, 3, 10));
    auto *button = f.data->findChild<QToolButton *>();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(calendar->isVisible());
    EXPECT_EQ(calendar->selectedDate(), QDate(2019, 3, 10));
    EXPECT_EQ(calendar->yearShown(), 2019);
    EXPECT_EQ(calendar->monthShown(), 3);
    calendar->close();
}

} // namespace
} // namespace vqt
