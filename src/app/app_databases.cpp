/*
 * Opens the exercise databases with settings from ZOLT.INI. The current file is path code B +
 * "ZOLT" + the INI's Ano + ".FDB"; the previous exercise's file uses path code BA and Ano minus
 * one. Both connections read the same user and password keys; only trimChar differs: true for the
 * current one, false for the previous one.
 */
#include "app_databases.h"

#include "core/config_paths.h"
#include "core/messages.h"
#include "core/path_codes.h"
#include "platform/ini/ini_file.h"

#include <QFileInfo>

namespace vqt {

namespace {

ConnectionSettings settingsFor(const QString &database, bool trimChar)
{
    const IniFile ini(DiretorioIni() + QStringLiteral("ZOLT.INI"));
    ConnectionSettings s;
    // The native form of the path is used when a file exists there; otherwise the name is passed
    // on as given.
    s.database = QFileInfo::exists(nativePath(database)) ? nativePath(database) : database;
    // The user has a default when the key is missing; the password defaults to empty.
    s.user = ini.readString(
        QStringLiteral("ZOLT"), QStringLiteral("Usuario_Base_Dados"), QStringLiteral("KWDZOLT8"));
    s.password = ini.readString(QStringLiteral("ZOLT"), QStringLiteral("Senha_Base_Dados"));
    s.trimChar = trimChar;
    return s;
}

QString exerciseYear()
{
    return IniFile(DiretorioIni() + QStringLiteral("ZOLT.INI"))
        .readString(QStringLiteral("ZOLT"), QStringLiteral("Ano"));
}

} // namespace

bool AppDatabases::open()
{
    const QString file = RetornaCaminho(QStringLiteral("B")) + QStringLiteral("ZOLT") + exerciseYear()
        + QStringLiteral(".FDB");
    m_current.setSettings(settingsFor(file, true));
    try {
        // Only a std::exception from open is caught. The user is told, and false lets the caller
        // end the program.
        m_current.open();
    } catch (const std::exception &) {
        currentPrompter().showBox(
            QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."),
            QStringLiteral("Erro na Base de Dados"), MessageKind::Error);
        return false;
    }
    return true;
}

void AppDatabases::reconnectCurrent()
{
    // Closing first makes open start a fresh connection with the same settings.
    m_current.close();
    m_current.open();
}

void AppDatabases::connectPrevious()
{
    const int year = exerciseYear().toInt();
    // Closed before the settings change, so each call reconnects using the Ano read now.
    m_previous.close();
    m_previous.setSettings(settingsFor(
        RetornaCaminho(QStringLiteral("BA")) + QStringLiteral("ZOLT%1.FDB").arg(year - 1), false));
    m_previous.open();
}

void AppDatabases::setExercise(int year, const QString &state)
{
    // Only stores the values; no connection is reopened.
    m_year = year;
    m_state = state;
}

} // namespace vqt
