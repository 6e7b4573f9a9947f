/*
 * Builds a demo installation in a sibling ".building" folder: two Firebird exercise databases
 * filled from scripts, a SQLite court database, code-table packets and a marker file. That folder
 * then takes the root's place by rename, and the INI files are written last. writeZoltIni writes a
 * partial file and renames it, so ZOLT.INI appears whole. create() checks for that file to skip a
 * demo that is already complete.
 */
#include "core/demo/demo_exercise.h"

#include "core/app_error.h"
#include "core/data/stored_packets.h"
#include "core/module_params.h"
#include "platform/courtdb/court_db.h"
#include "platform/db/connection.h"
#include "platform/db/firebird_database.h"
#include "platform/db/schema_installer.h"
#include "platform/db/sql_script.h"
#include "platform/db/sql_script_runner.h"
#include "platform/ini/ini_file.h"
#include "platform/memtable/mem_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace vqt {

namespace {

// Marks a folder made by this tool, which a later run may replace.
constexpr char kMarker[] = ".vqtzq8-demo";

// Converts native separators and adds "/" only when missing, so later concatenations such as path
// + "ZOLT_8/" need no slash of their own.
QString withSlash(QString path)
{
    path = QDir::fromNativeSeparators(path);
    return path.endsWith(u'/') ? path : path + u'/';
}

// The packets other programs of the family store (the fiscal-report module's annexes):
// each file of the folder is stored in XMLFORFILES under its name, as they store it.
void storePackets(Connection &connection, const QString &folder)
{
    const QDir packets(folder);
    // Files only, in name order. A file that cannot be opened aborts the whole build.
    for (const QString &name : packets.entryList(QDir::Files, QDir::Name)) {
        QFile file(packets.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw AppError(QStringLiteral("Não foi possível ler ") + file.fileName());
        connection.exec(QStringLiteral("INSERT INTO XMLFORFILES (NOMEARQUIVO, ARQUIVO) VALUES (?, ?)"),
            { StoredPackets::packetName(name), file.readAll() });
    }
}

// The exercise's own rows first (its client row), then every shared demo script of
// db/demo in name order: those pick their rows from the year in CADCLI. Returns the
// client's CNPJ.
QString makeDatabase(const QString &file, const QString &dbDir, int year)
{
    FirebirdDatabase::CreateOptions options;
    options.user = QLatin1String(DemoExercise::kLogin);
    options.forcedWrites = false; // on again once the rows are in
    FirebirdDatabase::create(file, options);
    ConnectionSettings settings;
    settings.database = file;
    settings.user = options.user;
    Connection connection(settings, QStringLiteral("demo"));
    // The schema is installed first so the tables exist before any script inserts rows.
    connection.open();
    SchemaInstaller::install(connection, dbDir);
    const QDir demo(dbDir + QStringLiteral("demo"));
    SqlScriptRunner::runFile(connection, demo.filePath(QStringLiteral("exercise_%1.sql").arg(year)));
    // exercise_ scripts are skipped here, so the other year's script (exercise_2020.sql while
    // building 2021) never runs in this database.
    for (const QString &name : demo.entryList({ QStringLiteral("*.sql") }, QDir::Files, QDir::Name))
        if (!name.startsWith(QLatin1String("exercise_")))
            SqlScriptRunner::runFile(connection, demo.filePath(name));
    storePackets(connection, demo.filePath(QStringLiteral("packets")));
    // Read before closing. Only the first row's CGC is returned, and an empty CADCLI gives an
    // empty string.
    const SqlRows client = connection.select(QStringLiteral("SELECT CGC FROM CADCLI"));
    connection.close();
    // Forced writes go back on only after the connection is closed. A throw before this leaves
    // them off, but create() then removes the whole building folder.
    FirebirdDatabase::setForcedWrites(file, options.user, options.password, true);
    return client.isEmpty() ? QString() : client.first().text(QStringLiteral("CGC"));
}

// The court system's database the exports write into: the court's tables (db/court) with
// the demo's field catalogues.
void makeCourtDatabase(const QString &file, const QString &dbDir)
{
    // The SQLite file is created from the court schema first. The catalogue statements then run
    // one at a time on a fresh open, split by SqlScript from UTF-8 text.
    CourtDb::createSqlite(file, dbDir + QStringLiteral("court/court.sql"));
    QFile script(dbDir + QStringLiteral("demo/court/catalogues.sql"));
    if (!script.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Não foi possível ler ") + script.fileName());
    CourtDb court;
    court.open(file);
    for (const SqlStatement &statement : SqlScript::split(QString::fromUtf8(script.readAll())))
        court.exec(statement.text);
    court.close();
}

// A court code table: "Codigo|Descricao" lines into a data packet with those two fields.
void makeCodeTable(const QString &textFile, const QString &packetFile)
{
    QFile in(textFile);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text))
        throw AppError(QStringLiteral("Não foi possível ler ") + textFile);
    // The table is named after the output file, such as "X.XML" for ".../X.XML".
    MemTable table(QFileInfo(packetFile).fileName());
    table.addField({ QStringLiteral("Codigo"), FieldType::String, 30 });
    table.addField({ QStringLiteral("Descricao"), FieldType::String, 250 });
    table.createDataSet();
    QTextStream stream(&in);
    stream.setEncoding(QStringConverter::Utf8);
    while (!stream.atEnd()) {
        const QString line = stream.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // bar <= 0 rejects a line with no "|" and one starting with it (an empty code). An empty
        // description passes: "01|" gives ("01", "").
        const qsizetype bar = line.indexOf(u'|');
        if (bar <= 0)
            throw AppError(QStringLiteral("Linha inválida em ") + textFile + QStringLiteral(": ") + line);
        table.appendRecord({ line.left(bar).trimmed(), line.mid(bar + 1).trimmed() });
    }
    table.mergeChangeLog();
    table.saveToFile(packetFile);
}

void writeIni(const QString &root, const QString &cgc)
{
    // Runs after the move, so every path written points into the final root, not the building
    // folder.
    const QString data = root + QStringLiteral("ZOLT_8/DADOS/");
    // Only the current year's ARQ folder gets a parameters file; the previous year's gets none.
    IniFile param(data + QStringLiteral("ARQ%1/").arg(DemoExercise::kYear) + kParamFileName);
    param.writeString(kParamSectionOutput, kParamKeyOutput, root + QStringLiteral("ZOLT_8/SAIDA/"));
    param.writeString(kParamSectionOutput, kParamKeyXmlOutput, root + QStringLiteral("ZOLT_8/SAIDA/"));
    param.writeString(kParamSectionViewer, kParamKeyViewer, QStringLiteral("/usr/bin/xdg-open"));

    // Written last: its presence marks a complete demo.
    DemoExercise::writeZoltIni(DemoExercise::programDir(root), data, DemoExercise::kYear,
        QStringLiteral("PRAX%1 ").arg(DemoExercise::kYear) + cgc, root + QStringLiteral("ZOLT_8/PRAX/Prax.sqlite"));
}

} // namespace

void DemoExercise::writeZoltIni(const QString &programDir, const QString &dataDir, int year,
    const QString &praxSection, const QString &praxPath)
{
    const QString program = withSlash(programDir);
    QDir().mkpath(program);
    const QString partial = program + QStringLiteral("ZOLT.INI.partial");
    // A partial file left by an interrupted run is removed so IniFile starts empty.
    QFile::remove(partial);
    IniFile ini(partial);
    const QString zolt = QStringLiteral("ZOLT");
    ini.writeString(zolt, QStringLiteral("Ano"), QString::number(year));
    ini.writeString(zolt, QStringLiteral("DLL"), QString());
    ini.writeString(zolt, QStringLiteral("Servidor"), QString());
    ini.writeString(zolt, QStringLiteral("SO_Servidor"), QStringLiteral("LINUX"));
    ini.writeString(zolt, QStringLiteral("Caminho_Base_Dados"), withSlash(dataDir));
    ini.writeString(zolt, QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N"));
    // Made-up installations report nothing to the analytics service.
    ini.writeString(QStringLiteral("analytics"), QStringLiteral("endpoint"), QString());
    // An empty section name skips the court database entry.
    if (!praxSection.isEmpty())
        ini.writeString(praxSection, QStringLiteral("Caminho"), praxPath);
    // QFile::rename does not overwrite, so an existing ZOLT.INI makes this throw.
    if (!QFile::rename(partial, program + QStringLiteral("ZOLT.INI")))
        throw AppError(QStringLiteral("Não foi possível gravar ") + program + QStringLiteral("ZOLT.INI"));
}

QString DemoExercise::programDir(const QString &root)
{
    return withSlash(root) + QStringLiteral("PROGRAMA/");
}

DemoExercise::Result DemoExercise::create(const QString &rootFolder, const QString &dbFolder)
{
    // Absolute paths give root.chopped(1) and the sibling folder a real parent even for relative
    // input such as "demo".
    const QString root = withSlash(QFileInfo(rootFolder).absoluteFilePath());
    const QString dbDir = withSlash(QFileInfo(dbFolder).absoluteFilePath());
    Result result { programDir(root), false };
    // A complete demo returns at once with created false; nothing is rebuilt.
    if (QFileInfo::exists(result.programDir + QStringLiteral("ZOLT.INI")))
        return result;

    // An earlier attempt that stopped before ZOLT.INI is replaced; any other folder with
    // something in it is never touched.
    const bool replacing = QFileInfo::exists(root + QLatin1String(kMarker));
    // Only an absent root or an empty one can be used; hidden entries count as content.
    if (!replacing && QFileInfo::exists(root)
        && !QDir(root).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        throw AppError(QStringLiteral("A pasta ") + root
            + QStringLiteral(" já existe e não é uma instalação de demonstração."));

    // Built beside the target, then moved into place.
    const QString building = root.chopped(1) + QStringLiteral(".building/");
    // Clears what an earlier failed build left behind.
    QDir(building).removeRecursively();
    const QString data = building + QStringLiteral("ZOLT_8/DADOS/");
    const QString tabdef = building + QStringLiteral("ZOLT_8/TABDEF/");
    // mkpath also creates every parent, so ZOLT_8 and DADOS come into being here.
    for (const QString &folder : QStringList { data + QStringLiteral("ARQ%1/").arg(kYear),
             data + QStringLiteral("ARQ%1/").arg(kYear - 1), tabdef,
             building + QStringLiteral("ZOLT_8/SAIDA/"), building + QStringLiteral("ZOLT_8/PRAX/") })
        if (!QDir().mkpath(folder))
            throw AppError(QStringLiteral("Não é possível criar o diretório: ") + folder);
    QString cgc;
    try {
        // Only the current year's CNPJ is kept, for the court section name in ZOLT.INI.
        for (const int year : { kYear, kYear - 1 }) {
            const QString client = makeDatabase(data + QStringLiteral("ARQ%1/ZOLT%1.FDB").arg(year), dbDir, year);
            if (year == kYear)
                cgc = client;
        }
        makeCourtDatabase(building + QStringLiteral("ZOLT_8/PRAX/Prax.sqlite"), dbDir);
        const QDir tables(dbDir + QStringLiteral("demo/tabdef"));
        for (const QString &name : tables.entryList({ QStringLiteral("*.txt") }, QDir::Files, QDir::Name))
            makeCodeTable(
                tables.filePath(name), tabdef + QFileInfo(name).completeBaseName() + QStringLiteral(".XML"));
    } catch (...) {
        // Any exception, DbError included, removes the building folder and is rethrown unchanged.
        QDir(building).removeRecursively();
        throw;
    }

    // The marker goes in before the move. A run stopped between the move and writeIni then leaves
    // a root the next run recognises and replaces.
    QFile mark(building + QLatin1String(kMarker));
    mark.open(QIODevice::WriteOnly);
    mark.close();
    // The old root, either a marked earlier attempt or an empty folder, must be gone for the
    // rename to take its place.
    if (QFileInfo::exists(root) && !QDir(root).removeRecursively()) {
        QDir(building).removeRecursively();
        throw AppError(QStringLiteral("Não foi possível substituir ") + root);
    }
    // On failure here the building folder stays, and the next run clears it before building again.
    if (!QDir().rename(building.chopped(1), root.chopped(1)))
        throw AppError(
            QStringLiteral("Não foi possível mover ") + building + QStringLiteral(" para ") + root);
    // INI files only now, ZOLT.INI last, so a complete demo is the only kind create() skips.
    writeIni(root, cgc);
    result.created = true;
    return result;
}

} // namespace vqt
