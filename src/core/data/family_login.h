#pragma once

#include "platform/db/connection_settings.h"

#include <QString>

namespace vqt {

// Keys of section ZOLT that hold the family's login to its exercise databases. Without
// them the family's built-in login applies. Neither value is ever logged or shown:
// connections strip the password from their error texts.
inline constexpr char kLoginUserKey[] = "Usuario_Base_Dados";
inline constexpr char kLoginPasswordKey[] = "Senha_Base_Dados";

// Settings of a connection to an exercise database with the family's login, character set
// UTF8 (the engine transliterates the databases' WIN1252 text). `database` is a path code's
// folder plus the file name: a local path is turned into the native form, "host:path" is
// left for the server.
ConnectionSettings familyConnectionSettings(const QString &database, bool trimChar = false);

} // namespace vqt
