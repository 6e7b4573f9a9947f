#include "core/data/family_login.h"

#include "core/config_paths.h"
#include "platform/ini/ini_file.h"

namespace vqt {
namespace {

const QString kSection = QStringLiteral("ZOLT");
const QString kDefaultUser = QStringLiteral("KWDZOLT8");
const QString kDefaultPassword = QStringLiteral("wvbq");

// An empty value counts as missing: a blank login never opens a database.
QString valueOr(const IniFile &ini, const QString &key, const QString &defaultValue)
{
    const QString value = ini.readString(kSection, key).trimmed();
    return value.isEmpty() ? defaultValue : value;
}

} // namespace

QString zoltIniPath()
{
    return nativePath(DiretorioIni() + QStringLiteral("ZOLT.INI"));
}

QString zoltSetting(const QString &key, const QString &defaultValue)
{
    return IniFile(zoltIniPath()).readString(kSection, key, defaultValue);
}

ConnectionSettings familyConnectionSettings(const QString &database, bool trimChar)
{
    const IniFile ini(zoltIniPath());
    ConnectionSettings settings;
    const DatabaseLocation location = DatabaseLocation::parse(database);
    settings.database = location.host.isEmpty() ? nativePath(database) : database;
    settings.user = valueOr(ini, QString::fromLatin1(kLoginUserKey), kDefaultUser);
    settings.password = valueOr(ini, QString::fromLatin1(kLoginPasswordKey), kDefaultPassword);
    settings.trimChar = trimChar;
    return settings;
}

} // namespace vqt
