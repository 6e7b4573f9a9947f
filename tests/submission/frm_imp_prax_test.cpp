#include "platform/ini/ini_file.h"
#include "submission/frm_imp_prax.h"
#include "submission_fixture.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using namespace vqt;
using vqt::test::SubmissionFixture;

// In terminal-services mode the path goes to the user's copy of ZOLT.INI, the file the
// submission run reads, as typed; the program folder's file is left alone.
TEST(FrmImpPrax, KeepsThePathInTheZoltIniTheRunReads)
{
    const QByteArray oldAppData = qgetenv("APPDATA");
    const QByteArray oldDomain = qgetenv("USERDOMAIN");
    QTemporaryDir appData;
    qputenv("APPDATA", appData.path().toLocal8Bit());
    qputenv("USERDOMAIN", "CLIENTE");
    {
        SubmissionFixture f;
        const QString section = QStringLiteral("PRAX2019 12.345.678/0001-95");
        f.db.setIniValue(QStringLiteral("ZOLT"), QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("S"));
        f.db.setIniValue(QStringLiteral("PRAX2018 12.345.678/0001-95"), QStringLiteral("Caminho"),
            QStringLiteral("C:\\ANTIGO\\Prax.mdb"));

        TFrmImpPrax dialog(f.dm->dm());
        dialog.show();
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("VQT - ZQ"));
        EXPECT_EQ(dialog.secao(), section);
        EXPECT_EQ(dialog.EdtCaminho->text(), QString()); // another exercise's path is not this one's

        dialog.escolherArquivo = [](QWidget *) { return QStringLiteral("/escolhido/Prax.mdb"); };
        QTest::mouseClick(dialog.BtnProcurar, Qt::LeftButton);
        EXPECT_EQ(dialog.EdtCaminho->text(), QStringLiteral("/escolhido/Prax.mdb"));

        dialog.EdtCaminho->setText(QStringLiteral("  C:\\PRAX\\Prax.mdb "));
        QTest::mouseClick(dialog.BtnConfirmar, Qt::LeftButton);
        EXPECT_EQ(f.shown().last(), QStringLiteral("Caminho gravado com sucesso!!!"));
        EXPECT_TRUE(dialog.isVisible());

        // Written as typed; read back, as every profile read, without the outer blanks.
        const QString userIni = appData.path() + QStringLiteral("/Korvath/ZOLT_8/ZOLT.INI");
        QFile file(userIni);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("Caminho=  C:\\PRAX\\Prax.mdb \r\n"));
        EXPECT_EQ(IniFile(f.db.iniPath()).readString(section, QStringLiteral("Caminho")), QString());

        // Shown again, it reads the stored path back.
        TFrmImpPrax again(f.dm->dm());
        again.show();
        EXPECT_EQ(again.EdtCaminho->text(), QStringLiteral("C:\\PRAX\\Prax.mdb"));
    }
    qputenv("APPDATA", oldAppData);
    qputenv("USERDOMAIN", oldDomain);
}

} // namespace

namespace {

// Whether one of a file dialog's filters ("Name (pattern pattern);;...") takes `fileName`.
bool praxPickerAccepts(const QString &filters, const QString &fileName)
{
    for (const QString &filter : filters.split(QStringLiteral(";;"))) {
        const qsizetype open = filter.indexOf(u'(');
        const QString patterns = filter.mid(open + 1).chopped(1);
        for (const QString &pattern : patterns.split(u' ', Qt::SkipEmptyParts)) {
            if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern))
                    .match(fileName)
                    .hasMatch())
                return true;
        }
    }
    return false;
}

// The picker offers the court system's Access file and, where there is no Access driver,
// the SQLite file the court database is then (the demo's "Prax.sqlite").
TEST(FrmImpPrax, PickerOffersTheCourtDatabaseFiles)
{
    const QString filters = vqt::TFrmImpPrax::filtroArquivos();
    EXPECT_TRUE(filters.startsWith(QStringLiteral("Arquivo Prax (Prax.mdb)")));
    const struct
    {
        const char *file;
        bool offered;
    } cases[] = {
        { "Prax.mdb", true },
        { "Prax.sqlite", true },
        { "tribunal.db", true },
        { "Outro.mdb", false },
        { "notas.txt", false },
    };
    for (const auto &k : cases)
        EXPECT_EQ(praxPickerAccepts(filters, QString::fromLatin1(k.file)), k.offered) << k.file;
}

} // namespace
