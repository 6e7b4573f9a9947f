// The locale the program sets at start-up: month and day names in Portuguese in the
// calendar pop-up and in Qt's file dialogs.
#include "core/portuguese_locale.h"
#include "core/qt_translations.h"
#include "support/qt_printers.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTranslator>
#include <QTreeView>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// Puts the locale back as the test found it.
class StartUpLocale : public testing::Test
{
protected:
    void SetUp() override
    {
        // As before the program's start-up: the host's locale, here the C one.
        QLocale::setDefault(QLocale::c());
        setPortugueseLocale(*qApp);
    }
    void TearDown() override { QLocale::setDefault(m_saved); }

private:
    QLocale m_saved;
};

TEST_F(StartUpLocale, TheCalendarPopUpNamesMonthsAndDaysInPortuguese)
{
    QCalendarWidget calendar;
    calendar.setSelectedDate(QDate(2026, 12, 16));
    const auto *month = calendar.findChild<QToolButton *>(QStringLiteral("qt_calendar_monthbutton"));
    ASSERT_NE(month, nullptr);
    EXPECT_EQ(month->text(), QStringLiteral("dezembro"));

    // The first row of the days table holds the week days' names.
    const auto *days = calendar.findChild<QAbstractItemView *>(QStringLiteral("qt_calendar_calendarview"));
    ASSERT_NE(days, nullptr);
    QStringList names;
    for (int column = 0; column < days->model()->columnCount(); ++column)
        names << days->model()->index(0, column).data().toString();
    EXPECT_TRUE(names.contains(QStringLiteral("seg."))) << names.join(u' ').toStdString();
    EXPECT_FALSE(names.contains(QStringLiteral("Mon"))) << names.join(u' ').toStdString();
}

TEST_F(StartUpLocale, QtsFileDialogWritesFolderAndDatesInPortuguese)
{
    QTranslator *translator = loadQtTranslations(*qApp);
    ASSERT_NE(translator, nullptr) << "Qt's pt-BR catalogue (qt6-translations-l10n) is not installed";

    QTemporaryDir dir;
    QDir(dir.path()).mkdir(QStringLiteral("pasta"));
    const QDateTime modified(QDate(2026, 12, 16), QTime(10, 30));
    QFile file(dir.filePath(QStringLiteral("dados.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
    file.flush();
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();

    QFileDialog dialog(nullptr, QStringLiteral("Abrir"), dir.path());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    auto *view = dialog.findChild<QTreeView *>(QStringLiteral("treeView"));
    ASSERT_NE(view, nullptr);
    // The folder's entries come from a thread of the dialog's model.
    const auto row = [view](const QString &name) -> QStringList {
        const QAbstractItemModel *model = view->model();
        const QModelIndex parent = view->rootIndex();
        for (int r = 0; r < model->rowCount(parent); ++r) {
            if (model->index(r, 0, parent).data().toString() == name) {
                QStringList cells;
                for (int c = 0; c < model->columnCount(parent); ++c)
                    cells << model->index(r, c, parent).data().toString();
                return cells;
            }
        }
        return {};
    };
    ASSERT_TRUE(QTest::qWaitFor(
        [&row] {
            return row(QStringLiteral("pasta")).size() == 4 && row(QStringLiteral("dados.txt")).size() == 4;
        },
        5000));
    EXPECT_EQ(row(QStringLiteral("pasta")).at(2), QStringLiteral("Pasta"));
    EXPECT_EQ(row(QStringLiteral("dados.txt")).at(3), QStringLiteral("16/12/2026 10:30"));
    dialog.close();

    QCoreApplication::removeTranslator(translator);
    delete translator;
}

} // namespace
} // namespace vqt
