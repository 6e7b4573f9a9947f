/*
 * Creates a throwaway installation for one exercise: a temporary folder, a copy of the shared
 * template database opened through a Connection, and a ZOLT.INI whose section ZOLT points at the
 * data folder. Every folder path is built from rootDir() by concatenation and ends in a slash. The
 * constructor copies and opens the exercise database before it writes the INI. The previous year's
 * copy is made only on request, either at construction or later through createPreviousExercise().
 * query(), exec() and execScript() always go to the current year's connection.
 */
#include "support/fixture_db.h"

#include "platform/db/sql_script_runner.h"
#include "platform/ini/ini_file.h"
#include "support/fixture_template.h"

#include <QDir>
#include <QFile>
#include <stdexcept>
#include <utility>

namespace vqt {

const QString FixtureDb::kUser = QStringLiteral("KWDZOLT8");
const QString FixtureDb::kPassword = QStringLiteral("fixture-secret");

namespace {

QString databaseFile(const QString &exerciseDir, int year)
{
    // For example, exerciseDir(2019) with year 2019 gives
    // "<root>/ZOLT_8/DADOS/ARQ2019/ZOLT2019.FDB".
    return exerciseDir + QStringLiteral("ZOLT%1.FDB").arg(year);
}

void copyTemplate(const QString &target)
{
    // The exercise folder does not exist yet in a fresh temporary folder, and QFile::copy neither
    // creates folders nor overwrites an existing file.
    QDir().mkpath(QFileInfo(target).path());
    if (!QFile::copy(FixtureTemplate::path(), target))
        throw std::runtime_error("cannot copy the template database to " + target.toStdString());
    // Permissions are set to owner and group read and write, whatever the copy carried over from
    // the template file.
    QFile::setPermissions(
        target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

} // namespace

FixtureDb::FixtureDb()
    : FixtureDb(Options())
{ }

FixtureDb::FixtureDb(const Options &options)
    : m_year(options.year)
    , m_trimChar(options.trimChar)
    , m_dir(QDir::temp().filePath(QStringLiteral("vqt-fixture-XXXXXX")))
{
    // Failure throws here, so no half-made fixture is ever returned.
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create the fixture folder: " + m_dir.errorString().toStdString());
    QDir().mkpath(tabdefDir());
    QDir().mkpath(programDir());

    copyTemplate(databasePath());
    m_connection = openCopy(databasePath());

    // These are the keys the program reads from section ZOLT: the year, the data root, and empty
    // or fixed values for the server entries.
    const std::pair<QString, QString> zolt[] = { { QStringLiteral("Ano"), QString::number(m_year) },
        { QStringLiteral("Caminho_Base_Dados"), dataRoot() }, { QStringLiteral("DLL"), QString() },
        { QStringLiteral("Servidor"), QString() }, { QStringLiteral("SO_Servidor"), QStringLiteral("LINUX") },
        { QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N") } };
    for (const auto &[key, value] : zolt)
        setIniValue(QStringLiteral("ZOLT"), key, value);

    if (options.previousExercise)
        createPreviousExercise();
}

FixtureDb::~FixtureDb()
{
    // Connections go before the folder that holds their files.
    m_previous.reset();
    m_connection.reset();
}

QString FixtureDb::rootDir() const
{
    return m_dir.path() + u'/';
}

QString FixtureDb::familyRoot() const
{
    return rootDir() + QStringLiteral("ZOLT_8/");
}

QString FixtureDb::dataRoot() const
{
    return familyRoot() + QStringLiteral("DADOS/");
}

QString FixtureDb::exerciseDir(int year) const
{
    return dataRoot() + QStringLiteral("ARQ%1/").arg(year);
}

QString FixtureDb::tabdefDir() const
{
    return familyRoot() + QStringLiteral("TABDEF/");
}

QString FixtureDb::programDir() const
{
    return rootDir() + QStringLiteral("PROGRAMA/");
}

QString FixtureDb::iniPath() const
{
    return programDir() + QStringLiteral("ZOLT.INI");
}

QString FixtureDb::databasePath() const
{
    return databaseFile(exerciseDir(m_year), m_year);
}

QString FixtureDb::previousDatabasePath() const
{
    return databaseFile(exerciseDir(m_year - 1), m_year - 1);
}

ConnectionSettings FixtureDb::settings() const
{
    ConnectionSettings settings;
    settings.database = databasePath();
    settings.user = kUser;
    settings.password = kPassword;
    settings.trimChar = m_trimChar;
    return settings;
}

// Starts from settings() so the copy shares the user, password and trimChar, and differs only in
// the database file.
std::unique_ptr<Connection> FixtureDb::openCopy(const QString &path) const
{
    ConnectionSettings connectionSettings = settings();
    connectionSettings.database = path;
    auto connection = std::make_unique<Connection>(connectionSettings, QStringLiteral("fixture"));
    connection->open();
    return connection;
}

SqlRows FixtureDb::query(const QString &sql, const SqlBinds &binds) const
{
    return m_connection->select(sql, binds);
}

int FixtureDb::exec(const QString &sql, const SqlBinds &binds) const
{
    return m_connection->exec(sql, binds);
}

void FixtureDb::execScript(const QString &script) const
{
    SqlScriptRunner::runText(*m_connection, script, QStringLiteral("fixture script"));
}

void FixtureDb::insertClient(const QVariantMap &columns) const
{
    // Defaults for the client row; keys in `columns` replace them. MEXER holds the year as text.
    QVariantMap values { { QStringLiteral("EMPRESA"), 1 },
        { QStringLiteral("CLNT1"), QStringLiteral("PREFEITURA MUNICIPAL DE TESTE") },
        { QStringLiteral("MEXER"), QString::number(m_year) }, { QStringLiteral("EST"), QStringLiteral("SP") },
        { QStringLiteral("CGC"), QStringLiteral("12.345.678/0001-95") },
        { QStringLiteral("CID"), QStringLiteral("CIDADE DE TESTE") },
        { QStringLiteral("SEMXML"), QStringLiteral("N") }, { QStringLiteral("PCASP"), QStringLiteral("S") } };
    values.insert(columns);
    // Uses the same sorted-key pairing as ExerciseRows::insert, since keys() and values() share
    // QVariantMap's order.
    QStringList placeholders(values.size(), QStringLiteral("?"));
    exec(QStringLiteral("INSERT INTO CADCLI (%1) VALUES (%2)")
             .arg(values.keys().join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
        SqlBinds::fromList(values.values()));
}

Connection &FixtureDb::createPreviousExercise()
{
    // Only the first call copies and opens. Later calls return the same connection, which matters
    // because copying onto an existing file would fail.
    if (!m_previous) {
        copyTemplate(previousDatabasePath());
        m_previous = openCopy(previousDatabasePath());
    }
    return *m_previous;
}

void FixtureDb::setIniValue(const QString &section, const QString &key, const QString &value)
{
    // Opens the INI file anew for each change instead of keeping it open.
    IniFile(iniPath()).writeString(section, key, value);
}

void FixtureDb::removeIniValue(const QString &section, const QString &key)
{
    IniFile(iniPath()).deleteKey(section, key);
}

qint64 FixtureDb::templateBuildMilliseconds()
{
    return FixtureTemplate::buildMilliseconds();
}

} // namespace vqt
