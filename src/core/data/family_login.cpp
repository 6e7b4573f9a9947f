/*
 * Builds connection settings for an exercise database. A path with no host part is converted to
 * native form, and a "host:path" string passes unchanged. The login comes from the ZOLT settings,
 * falling back to the built-in pair when a key is blank.
 */
#include "core/data/family_login.h"

#include "core/config_paths.h"

namespace vqt {
namespace {

const QString kDefaultUser = QStringLiteral("KWDZOLT8");
const QString kDefaultPassword = QStringLiteral("wvbq");

// An empty value counts as missing: a blank login never opens a database.
QString valueOr(const QString &key, const QString &defaultValue)
{
    // Trimming makes a value of only spaces fall back to the default as well.
    const QString value = zoltSetting(key).trimmed();
    return value.isEmpty() ? defaultValue : value;
}

} // namespace

ConnectionSettings familyConnectionSettings(const QString &database, bool trimChar)
{
    ConnectionSettings settings;
    const DatabaseLocation location = DatabaseLocation::parse(database);
    settings.database = location.host.isEmpty() ? nativePath(database) : database;
    settings.user = valueOr(QString::fromLatin1(kLoginUserKey), kDefaultUser);
    settings.password = valueOr(QString::fromLatin1(kLoginPasswordKey), kDefaultPassword);
    settings.trimChar = trimChar;
    return settings;
}

} // namespace vqt
