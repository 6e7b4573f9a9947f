#pragma once

#include <QString>

namespace vqt::os {

// The executable's four-part version text ("8.0.1.0"), set by the build.
QString versionText();

// The running executable: full path, file name, folder (ending in the native separator)
// and base name without extension. Native separators; a leading "\\?\" is removed.
QString executablePath();
QString executableFileName();
QString executableFolder();
QString executableBaseName();

// The per-user application-data folder, without a trailing separator: %APPDATA% on Windows,
// the XDG configuration folder (QStandardPaths::GenericConfigLocation, ~/.config) elsewhere.
QString userAppDataFolder();

// The temporary folder, ending in the native separator.
QString tempFolder();

// The operating system's own folder, ending in the native separator (on Windows the
// system folder; empty on systems without one). Throws std::runtime_error when Windows
// cannot tell it.
QString systemFolder();

// The value of an environment variable, empty when it is not set.
QString environmentValue(const QString &name);

} // namespace vqt::os
