// Qt's own texts in Portuguese once the program installed Qt's catalogue.
#include "core/qt_translations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// Builds a box holding only that button and returns the text Qt gives it under whichever
// translators are installed at that moment.
QString standardButtonText(QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox box(which);
    return box.button(which)->text();
}

// What a QFileDialog that picks a folder offers as its accept button.
QString folderPickerAccept()
{
    QFileDialog picker;
    // Qt's own dialog rather than the platform's, so its labels come from Qt's catalogue.
    picker.setOption(QFileDialog::DontUseNativeDialog);
    picker.setFileMode(QFileDialog::Directory);
    return picker.labelText(QFileDialog::Accept);
}

TEST(QtTranslations, StandardButtonsAndPickersSpeakPortugueseAndGoBackWithoutTheCatalogue)
{
    const QString englishCancel = standardButtonText(QDialogButtonBox::Cancel);
    // Confirms the starting state has no catalogue; otherwise the comparisons below would prove
    // nothing.
    ASSERT_EQ(englishCancel, QStringLiteral("Cancel"));

    QTranslator *translator = loadQtTranslations(*qApp);
    ASSERT_NE(translator, nullptr) << "Qt's pt-BR catalogue (qt6-translations-l10n) is not installed";
    EXPECT_EQ(standardButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancelar"));
    EXPECT_EQ(standardButtonText(QDialogButtonBox::Save), QStringLiteral("Salvar"));
    EXPECT_EQ(standardButtonText(QDialogButtonBox::Yes), QStringLiteral("&Sim"));
    // Checks only that the label is no longer Qt's English "&Choose", without fixing the
    // Portuguese word.
    EXPECT_NE(folderPickerAccept(), QStringLiteral("&Choose"));
    // Removed and deleted so that later tests see English again, which the last check confirms.
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(standardButtonText(QDialogButtonBox::Cancel), englishCancel);
}

TEST(QtTranslations, AFolderWithoutTheCatalogueChangesNothing)
{
    QTemporaryDir empty;
    // A folder that lacks the catalogue gives null and installs nothing.
    EXPECT_EQ(loadQtTranslations(*qApp, empty.path()), nullptr);
    EXPECT_EQ(standardButtonText(QDialogButtonBox::Cancel), QStringLiteral("Cancel"));
}

} // namespace
} // namespace vqt
