/*
 * Checks how RetornaCaminho turns a path code into a folder, using the ZOLT section of ZOLT.INI,
 * for a local root and for a server root. It also checks when the function creates folders and
 * when it throws. Each test gets its own temporary program folder. configure rewrites ZOLT.INI
 * from scratch, and the EnvGuard members restore APPDATA and USERDOMAIN afterwards. Later tests
 * cover the program folder taken from the environment, the lookup hook, and the per-user copy of
 * the configuration in terminal-services mode.
 */
#include "core/app_error.h"
#include "core/conversion_error.h"
#include "core/config_paths.h"
#include "core/path_codes.h"
#include "platform/ini/ini_file.h"
#include "support/qt_printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {

using namespace vqt;

// Restores an environment variable when the test ends.
class EnvGuard
{
public:
    // Records both the value and whether the variable was set at all, so an unset variable is
    // unset again rather than left set to empty.
    explicit EnvGuard(const char *name)
        : m_name(name)
        , m_value(qgetenv(name))
        , m_set(qEnvironmentVariableIsSet(name))
    { }
    ~EnvGuard()
    {
        if (m_set)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; every guard here is given a
    // string literal.
    const char *m_name;
    QByteArray m_value;
    bool m_set;
};

// A program folder of its own holding ZOLT.INI with the given section ZOLT.
class PathCodes : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(programDir.isValid());
        setProgramFolder(programDir.path());
    }
    // The program folder, lookup hook and maker domain are global settings, so each is cleared for
    // the next test.
    void TearDown() override
    {
        setProgramFolder({});
        setConfigLookupHook({});
        setMakerDomain({});
    }

    // The file is removed first, so keys from an earlier configure in the same test do not
    // survive.
    void configure(const std::map<QString, QString> &keys)
    {
        QFile::remove(iniPath());
        IniFile ini(iniPath());
        for (const auto &[key, value] : keys)
            ini.writeString("ZOLT", key, value);
    }
    QString iniPath() const { return programDir.filePath("ZOLT.INI"); }

    QTemporaryDir programDir;
    // Declared after programDir, so the variables are captured at fixture construction and
    // restored when the fixture is destroyed.
    EnvGuard appData { "APPDATA" };
    EnvGuard userDomain { "USERDOMAIN" };
};

struct CodeCase
{
    const char *code;
    const char *expected;
};

// Lets gtest print a parameter by its code in test names and failure messages.
void PrintTo(const CodeCase &c, std::ostream *os)
{
    *os << c.code;
}

class LocalTable : public PathCodes, public testing::WithParamInterface<CodeCase>
{
};

// Only Ano and a local root are set. D, B and bk give the exercise folder. A adds one year back,
// and a digit after A or before it gives the count: DA2 and B2A give 2017, ba3 and B3A give 2016.
// AP gives the root, TD the TABDEF beside DADOS, and EXE the ZOLT_8 folder. The cases checked show
// case-insensitive codes, and XYZ, B5A and DS falling back to TABDEF here.
TEST_P(LocalTable, KeepsTheWindowsTexts)
{
    configure({ { "Ano", "2019" }, { "Caminho_Base_Dados", "C:\\ZOLT_8\\DADOS\\" } });
    EXPECT_EQ(RetornaCaminho(QString::fromLatin1(GetParam().code)), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Codes, LocalTable,
    testing::Values(CodeCase { "D", "C:\\ZOLT_8\\DADOS\\ARQ2019\\" },
        CodeCase { "B", "C:\\ZOLT_8\\DADOS\\ARQ2019\\" }, CodeCase { "bk", "C:\\ZOLT_8\\DADOS\\ARQ2019\\" },
        CodeCase { "DA", "C:\\ZOLT_8\\DADOS\\ARQ2018\\" }, CodeCase { "BA", "C:\\ZOLT_8\\DADOS\\ARQ2018\\" },
        CodeCase { "DA2", "C:\\ZOLT_8\\DADOS\\ARQ2017\\" },
        CodeCase { "ba3", "C:\\ZOLT_8\\DADOS\\ARQ2016\\" },
        CodeCase { "B2A", "C:\\ZOLT_8\\DADOS\\ARQ2017\\" },
        CodeCase { "B3A", "C:\\ZOLT_8\\DADOS\\ARQ2016\\" },
        CodeCase { "B4AX", "C:\\ZOLT_8\\DADOS\\ARQ2015\\" }, CodeCase { "AP", "C:\\ZOLT_8\\DADOS\\" },
        CodeCase { "TD", "C:\\ZOLT_8\\TABDEF\\" }, CodeCase { "EXE", "C:\\ZOLT_8\\" },
        CodeCase { "XYZ", "C:\\ZOLT_8\\TABDEF\\" }, CodeCase { "B5A", "C:\\ZOLT_8\\TABDEF\\" },
        CodeCase { "DS", "C:\\ZOLT_8\\TABDEF\\" }));

class ServerTable : public PathCodes, public testing::WithParamInterface<CodeCase>
{
};

// Servidor and SO_Servidor LINUX are set. B codes become "srv:" plus the server-side path with
// '/'. D codes use Diretorio_Servidor with backslashes. S moves a year forward (DS and BS give
// 2020). BK codes give the server-side path without the host prefix. F codes use the photo
// settings. An unknown code gives an empty string here, unlike the TABDEF fallback of the local
// table.
TEST_P(ServerTable, ServerPathsUseTheServerSeparator)
{
    const QString share = programDir.filePath("share") + "/ZOLT_8/DADOS/";
    configure({ { "Ano", "2019" }, { "Servidor", "srv" }, { "SO_Servidor", "LINUX" },
        { "Caminho_Base_Dados", "/dados/" }, { "Diretorio_Servidor", "\\\\srv\\zolt_8\\dados\\" },
        { "ServidorFOTOS", "fotosrv" }, { "Caminho_Base_Fotos", "/fotos/" },
        { "Diretorio_Servidor_FOTOS", "\\\\srv\\fotos\\" } });
    EXPECT_EQ(RetornaCaminho(QString::fromLatin1(GetParam().code)), QString::fromLatin1(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Codes, ServerTable,
    testing::Values(CodeCase { "B", "srv:/dados/ARQ2019/" },
        CodeCase { "D", "\\\\srv\\zolt_8\\dados\\ARQ2019\\" },
        CodeCase { "DS", "\\\\srv\\zolt_8\\dados\\ARQ2020\\" },
        CodeCase { "DA", "\\\\srv\\zolt_8\\dados\\ARQ2018\\" }, CodeCase { "BA", "srv:/dados/ARQ2018/" },
        CodeCase { "BA2", "srv:/dados/ARQ2017/" }, CodeCase { "BS", "srv:/dados/ARQ2020/" },
        CodeCase { "B5A", "srv:/dados/ARQ2014/" }, CodeCase { "BK", "/dados/ARQ2019/" },
        CodeCase { "BKA", "/dados/ARQ2018/" }, CodeCase { "BKT", "/dados/ARQ2019/TEMP/" },
        CodeCase { "BF", "fotosrv:/fotos/FOTOS/ZOLTFOTOS.FDB" },
        CodeCase { "BKF", "/fotos/FOTOS/ZOLTFOTOS.FDB" }, CodeCase { "DF", "\\\\srv\\fotos\\FOTOS\\" },
        CodeCase { "TB", "srv:/dados/TABDEF/" }, CodeCase { "AP", "\\\\srv\\zolt_8\\dados\\" },
        CodeCase { "EXE", "\\\\srv\\ZOLT_8\\" }, CodeCase { "XYZ", "" }));

TEST_F(PathCodes, LowerCaseRootGivesAnUpperCaseFamilyRoot)
{
    configure({ { "Ano", "2019" }, { "Caminho_Base_Dados", "c:\\zolt_8\\dados\\" } });
    // The TABDEF path takes the family root in upper case while keeping the drive letter as
    // written. The exercise path keeps the root's case.
    EXPECT_EQ(RetornaCaminho("TD"), "c:\\ZOLT_8\\TABDEF\\");
    EXPECT_EQ(RetornaCaminho("d"), "c:\\zolt_8\\dados\\ARQ2019\\");
    // The path is cut at its first ZOLT_8 segment, matched without regard to case, and that
    // segment is written in upper case. A path without one comes back unchanged.
    EXPECT_EQ(familyRoot("D:\\Sistemas\\Zolt_8\\ZOLT_8\\x"), "D:\\Sistemas\\ZOLT_8");
    EXPECT_EQ(familyRoot("/data/"), "/data/");
}

TEST_F(PathCodes, WindowsServerPathsAndPhotoDatabaseGiven)
{
    configure({ { "Ano", "2019" }, { "Servidor", "srv" }, { "Caminho_Base_Dados", "D:\\ZOLT_8\\DADOS\\" },
        { "Diretorio_Servidor", "\\\\srv\\zolt_8\\dados\\" }, { "ServidorTABDEF", "tab" },
        { "Caminho_Base_Dados_TABDEF", "E:\\ZOLT_8" }, { "Caminho_Base_Fotos", "F:\\x\\fotos.fdb " } });
    // With no SO_Servidor, the Windows root keeps its backslashes after the "srv:" prefix.
    EXPECT_EQ(RetornaCaminho("B"), "srv:D:\\ZOLT_8\\DADOS\\ARQ2019\\");
    // TB takes its own server and root from the TABDEF keys.
    EXPECT_EQ(RetornaCaminho("TB"), "tab:E:\\ZOLT_8\\TABDEF\\");
    // A configured photo database is returned as given, with its trailing space trimmed.
    EXPECT_EQ(RetornaCaminho("BKF"), "F:\\x\\fotos.fdb");
}

TEST_F(PathCodes, YearCodesNeedANumericYear)
{
    configure({ { "Ano", "20x9" }, { "Caminho_Base_Dados", "C:\\ZOLT_8\\DADOS\\" } });
    // D uses the year only as text, so "20x9" passes through.
    EXPECT_EQ(RetornaCaminho("D"), "C:\\ZOLT_8\\DADOS\\ARQ20x9\\");
    // A conversion error, explained as invalid data rather than as a failure of the program.
    try {
        // DA has to subtract from the year, so a non-numeric year throws.
        RetornaCaminho("DA");
        ADD_FAILURE();
    } catch (const ConversionError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("'20x9' não é um valor inteiro válido"));
    }
    configure({ { "Ano", "2019" }, { "Caminho_Base_Dados", "C:\\ZOLT_8\\DADOS\\" } });
    // DAX throws even with a valid year.
    EXPECT_THROW(RetornaCaminho("DAX"), ConversionError);
}

TEST_F(PathCodes, MissingFileBuildsFromEmptyParts)
{
    // With no ZOLT.INI every key reads empty, leaving only the fixed parts of each path.
    EXPECT_EQ(RetornaCaminho("D"), "ARQ\\");
    EXPECT_EQ(RetornaCaminho("TD"), "\\TABDEF\\");
}

// A Linux installation: a POSIX root gets "/" throughout and the folders are real.
TEST_F(PathCodes, PosixRootWorksEndToEnd)
{
    QTemporaryDir data;
    // A root with '/' makes every returned path use '/'.
    const QString root = data.path() + "/ZOLT_8/DADOS/";
    configure({ { "Ano", "2019" }, { "Caminho_Base_Dados", root } });
    EXPECT_EQ(RetornaCaminho("D"), root + "ARQ2019/");
    EXPECT_EQ(RetornaCaminho("DA"), root + "ARQ2018/");
    EXPECT_EQ(RetornaCaminho("TD"), data.path() + "/ZOLT_8/TABDEF/");
    EXPECT_EQ(RetornaCaminho("EXE"), data.path() + "/ZOLT_8/");

    // "TPD" creates only its last level: without the exercise folder it fails.
    const QString temp = root + "ARQ2019/TEMP/";
    try {
        // TPD creates only the TEMP level, so it throws while the exercise folder is missing.
        RetornaCaminho("TPD");
        ADD_FAILURE() << "TPD must fail without the exercise folder";
    } catch (const AppError &e) {
        EXPECT_EQ(e.message(), QString::fromUtf8("Não é possível criar o diretório: ") + temp);
    }
    // The failed call leaves no exercise folder behind.
    EXPECT_FALSE(DiretorioExiste(root + "ARQ2019/"));

    // "DE" creates every missing level; then "TPD" finds its parent.
    EXPECT_EQ(RetornaCaminho("DE"), root + "ARQ2019/EXPORTA/");
    EXPECT_TRUE(DiretorioExiste(root + "ARQ2019/EXPORTA/"));
    EXPECT_EQ(RetornaCaminho("TPD"), temp);
    EXPECT_TRUE(QDir(temp).exists());
    // BKAD and RTM create their folders as well; RTM sits directly under the root.
    EXPECT_EQ(RetornaCaminho("BKAD"), root + "ARQ2019/BCK/");
    EXPECT_EQ(RetornaCaminho("RTM"), root + "RTM/");
    EXPECT_TRUE(DiretorioExiste(root + "RTM"));
}

TEST_F(PathCodes, WindowsRootOnLinuxIsNeverCreatedInTheWorkingFolder)
{
#ifdef Q_OS_WIN
    // Skipped on Windows, where a drive path can really be created.
    GTEST_SKIP() << "a drive path is valid here";
#endif
    configure({ { "Ano", "2019" }, { "Caminho_Base_Dados", "C:\\ZOLT_8\\DADOS\\" } });
    // On a non-Windows system a drive path would become a relative folder named "C:". DE throws
    // instead, and nothing is created.
    EXPECT_THROW(RetornaCaminho("DE"), AppError);
    EXPECT_FALSE(QDir("C:").exists());
    configure({ { "Ano", "2019" }, { "Servidor", "srv" },
        { "Diretorio_Servidor", "\\\\vqt-no-such-host\\zolt_8\\" } });
    // A UNC share on a host that does not exist also throws, without creating a root-level folder.
    EXPECT_THROW(RetornaCaminho("DE"), AppError);
    EXPECT_FALSE(QDir("/vqt-no-such-host").exists());
}

TEST_F(PathCodes, ServerShareFoldersAreCreated)
{
    QTemporaryDir share;
    const QString dsv = share.path() + "/ZOLT_8/DADOS/";
    configure({ { "Ano", "2019" }, { "Servidor", "srv" }, { "Caminho_Base_Dados", "D:\\ZOLT_8\\DADOS\\" },
        { "Diretorio_Servidor", dsv } });
    // With a POSIX Diretorio_Servidor, D codes resolve under the share in '/' form.
    EXPECT_EQ(RetornaCaminho("D"), dsv + "ARQ2019/");
    EXPECT_EQ(RetornaCaminho("TD"), share.path() + "/ZOLT_8/TABDEF/");
    EXPECT_TRUE(DiretorioExiste(share.path() + "/ZOLT_8/TABDEF/"));
    // the path on the server keeps its own form; the share folder is made
    EXPECT_EQ(RetornaCaminho("BKAB"), "D:\\ZOLT_8\\DADOS\\ARQ2019/BCK/");
    EXPECT_TRUE(DiretorioExiste(dsv + "ARQ2019/BCK/"));
    // TPB must succeed now that BKAB has made the exercise folder on the share.
    try {
        RetornaCaminho("TPB");
        SUCCEED();
    } catch (const AppError &e) {
        ADD_FAILURE() << e.what();
    }
    EXPECT_TRUE(DiretorioExiste(dsv + "ARQ2019/TEMP/"));
}

TEST_F(PathCodes, NativePathAndFolderTest)
{
#ifdef Q_OS_WIN
    // Separators are turned into the platform's own. A leading single '/' stays one backslash on
    // Windows.
    EXPECT_EQ(nativePath("/srv/zolt_8/dados/ARQ2019\\"), "\\srv\\zolt_8\\dados\\ARQ2019\\");
#else
    EXPECT_EQ(nativePath("/srv/zolt_8/dados/ARQ2019\\"), "/srv/zolt_8/dados/ARQ2019/");
    // On POSIX a trailing backslash is accepted when testing a folder.
    EXPECT_TRUE(DiretorioExiste(programDir.path() + "\\"));
#endif
    EXPECT_FALSE(DiretorioExiste(""));
    // An existing file is not a folder.
    EXPECT_FALSE(DiretorioExiste(iniPath()));
    EXPECT_FALSE(DiretorioExiste(programDir.filePath("nada")));
}

TEST_F(PathCodes, ConfigurationInTheProgramFolderAndTheLookupHook)
{
    int calls = 0;
    setConfigLookupHook([&] { ++calls; });
    configure({ { "TERMINAL_SERVICES", "N" } });
    // After ModoTerminalServices and DiretorioIni the hook has run once. RetornaCaminho below adds
    // one more run.
    EXPECT_FALSE(ModoTerminalServices());
    EXPECT_EQ(DiretorioIni("ZOLT.INI", false), programFolder());
    EXPECT_EQ(calls, 1);
    RetornaCaminho("D");
    EXPECT_EQ(calls, 2);
    // The program folder always ends with the native separator, and it resolves to the temporary
    // directory.
    EXPECT_TRUE(programFolder().endsWith(QDir::separator()));
    EXPECT_EQ(QDir(programFolder()).canonicalPath(), QDir(programDir.path()).canonicalPath());
}

TEST_F(PathCodes, ProgramFolderFromTheEnvironment)
{
    EnvGuard guard("VQT_PROGRAM_DIR");
    // With no folder set explicitly, VQT_PROGRAM_DIR is read and given a trailing native
    // separator.
    setProgramFolder({});
    qputenv("VQT_PROGRAM_DIR", programDir.path().toLocal8Bit());
    EXPECT_EQ(programFolder(), nativePath(programDir.path() + "/"));
}

TEST_F(PathCodes, TerminalServicesUsesAPerUserCopy)
{
    QTemporaryDir appDataDir;
    qputenv("APPDATA", appDataDir.path().toLocal8Bit());
    qputenv("USERDOMAIN", "CLIENTE");
    // The value " S " is trimmed before it is compared, so terminal-services mode is on.
    configure({ { "TERMINAL_SERVICES", " S " }, { "Ano", "2019" },
        { "Caminho_Base_Dados", "C:\\ZOLT_8\\DADOS\\" } });
    EXPECT_TRUE(ModoTerminalServices());

    const QString userFolder = appDataDir.path() + "/Korvath/ZOLT_8/";
    // In this mode the configuration folder is a per-user folder under APPDATA, and ZOLT.INI is
    // copied there.
    EXPECT_EQ(DiretorioIni(), userFolder);
    ASSERT_TRUE(QFile::exists(userFolder + "ZOLT.INI"));

    // The user's copy is kept and read from then on.
    IniFile(userFolder + "ZOLT.INI").writeString("ZOLT", "Ano", "2020");
    // A second lookup keeps the edited copy instead of copying again, so RetornaCaminho reads year
    // 2020 from it.
    EXPECT_EQ(DiretorioIni(), userFolder);
    EXPECT_EQ(IniFile(userFolder + "ZOLT.INI").readString("ZOLT", "Ano"), "2020");
    EXPECT_EQ(RetornaCaminho("D"), "C:\\ZOLT_8\\DADOS\\ARQ2020\\");
}

TEST_F(PathCodes, MakersDomainGetsACopyPerInstallation)
{
    QTemporaryDir appDataDir;
    QTemporaryDir install;
    const QString program = install.path() + "/Sistema Zolt/VQTZQ/";
    ASSERT_TRUE(QDir().mkpath(program));
    setProgramFolder(program);
    IniFile(program + "ZOLT.INI").writeString("ZOLT", "TERMINAL_SERVICES", "S");
    qputenv("APPDATA", appDataDir.path().toLocal8Bit());
    // USERDOMAIN matches the maker domain after trimming and ignoring case. The per-user path then
    // includes the installation's parent folder name, with its space turned into an underscore, so
    // each installation keeps its own copy.
    setMakerDomain("korvath-dev");
    qputenv("USERDOMAIN", " KORVATH-DEV ");
    EXPECT_EQ(DiretorioIni(), appDataDir.path() + "/Korvath/Sistema_Zolt/ZOLT_8/");
}

TEST_F(PathCodes, TerminalServicesFallsBackWhenNoCopyCanBeMade)
{
    QTemporaryDir appDataDir;
    QFile blocker(appDataDir.filePath("Korvath"));
    // A file stands where the per-user folder must be created, so no copy can be made.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should go
    blocker.close();
    qputenv("APPDATA", appDataDir.path().toLocal8Bit());
    qputenv("USERDOMAIN", "");
    configure({ { "TERMINAL_SERVICES", "S" } });
    // When the copy fails, the program folder's own ZOLT.INI is used.
    EXPECT_EQ(DiretorioIni(), programFolder());
}

} // namespace
