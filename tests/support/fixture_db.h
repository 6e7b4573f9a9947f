#pragma once

#include "platform/db/connection.h"

#include <QString>
#include <QTemporaryDir>
#include <QVariantMap>
#include <memory>

namespace vqt {

// A fresh exercise database made from db/, embedded, in a temporary folder laid out as a
// local installation of the family expects it:
//
//   <root>/ZOLT_8/DADOS/ARQ<year>/ZOLT<year>.FDB      the exercise database (path code "B")
//   <root>/ZOLT_8/DADOS/ARQ<year-1>/ZOLT<year-1>.FDB  the previous one, on request ("BA")
//   <root>/ZOLT_8/TABDEF/                             table definitions ("TD")
//   <root>/PROGRAMA/ZOLT.INI                          section ZOLT pointing at DADOS/
//
// The schema runs once into a template database, kept in the build tree and keyed by
// the scripts' contents so test processes share it; each fixture copies the file.
//
//   FixtureDb db;
//   db.exec("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (?, ?, ?)", {1, "PREFEITURA", 1});
//   const SqlRows rows = db.query("SELECT NOME FROM TABEMPRESA WHERE TIPO = :TIPO", {{"TIPO", 1}});
class FixtureDb
{
public:
    struct Options
    {
        int year = 2019;
        bool previousExercise = false;
        // Right-trim CHAR values read through the fixture's own connection.
        bool trimChar = false;
    };

    // The family's login: the database's owner. The embedded engine checks SQL rights
    // by user name but no password, so any password opens it.
    static const QString kUser;
    static const QString kPassword;

    FixtureDb();
    explicit FixtureDb(const Options &options);
    ~FixtureDb();
    FixtureDb(const FixtureDb &) = delete;
    FixtureDb &operator=(const FixtureDb &) = delete;

    int year() const { return m_year; }

    // Folders end with "/".
    QString rootDir() const;
    QString familyRoot() const; // <root>/ZOLT_8/
    QString dataRoot() const; // <root>/ZOLT_8/DADOS/ (Caminho_Base_Dados)
    QString exerciseDir(int year) const;
    QString tabdefDir() const; // <root>/ZOLT_8/TABDEF/
    QString programDir() const; // <root>/PROGRAMA/
    QString iniPath() const; // <root>/PROGRAMA/ZOLT.INI
    QString databasePath() const;
    QString previousDatabasePath() const;

    Connection &connection() { return *m_connection; }
    QSqlDatabase database() const { return m_connection->database(); }
    // Settings that open another connection to the exercise database.
    ConnectionSettings settings() const;

    SqlRows query(const QString &sql, const SqlBinds &binds = {}) const;
    int exec(const QString &sql, const SqlBinds &binds = {}) const;
    // Several statements, as in a script file.
    void execScript(const QString &script) const;

    // Inserts the client row: a city hall of the fixture's year in SP; `columns` override
    // or add values (column names are the test's own).
    void insertClient(const QVariantMap &columns = {}) const;

    // Makes ARQ<year-1>/ZOLT<year-1>.FDB from the same schema and opens it.
    Connection &createPreviousExercise();
    // Null until createPreviousExercise() ran.
    Connection *previous() { return m_previous.get(); }

    // ZOLT.INI is rewritten on each change, as the program writes profile files (IniFile).
    void setIniValue(const QString &section, const QString &key, const QString &value);
    void removeIniValue(const QString &section, const QString &key);

    // Milliseconds this process spent building the template (0 when it was reused).
    static qint64 templateBuildMilliseconds();

private:
    std::unique_ptr<Connection> openCopy(const QString &path) const;

    int m_year;
    bool m_trimChar;
    QTemporaryDir m_dir;
    std::unique_ptr<Connection> m_connection;
    std::unique_ptr<Connection> m_previous;
};

} // namespace vqt
