#pragma once

#include <QString>
#include <functional>

namespace vqt {

// Where the family's configuration file "ZOLT.INI" is, and how configured path texts reach
// the file system.

// The program's folder, where "ZOLT.INI" lives, ending in the native separator: the folder
// set with setProgramFolder, else the environment variable VQT_PROGRAM_DIR (the demo and
// tests point it at a folder of their own), else the executable's folder.
QString programFolder();
// An empty text goes back to the default.
void setProgramFolder(const QString &folder);

// The maker's own Windows domain: users logged on to it keep a per-user configuration per
// installation folder (see DiretorioIni). Set with setMakerDomain, else the environment
// variable VQT_MAKER_DOMAIN, else kDefaultMakerDomain.
inline constexpr char kDefaultMakerDomain[] = "KORVATH";
QString makerDomain();
void setMakerDomain(const QString &domain);

// Called at the start of every DiretorioIni: start-up installs the application-wide
// exception handler through it. An empty function removes the hook.
void setConfigLookupHook(std::function<void()> hook);

// The folder, ending in a separator, that holds the configuration file `fileName`: the
// program's folder, or in terminal-services mode (TERMINAL_SERVICES=S in the program
// folder's "ZOLT.INI") the per-user copy under APPDATA + "Korvath" + ["installation"] +
// "ZOLT_8", copied there from the program's folder when missing (where APPDATA is not set,
// the platform's per-user application-data folder stands for it). Falls back to the
// program's folder when the copy cannot be made.
QString DiretorioIni(const QString &fileName = QStringLiteral("ZOLT.INI"), bool forceCopy = false);

// ZOLT.INI as the program reads it: the file in the folder DiretorioIni gives, a native path.
QString zoltIniPath();
// A key of section ZOLT of ZOLT.INI, read afresh.
QString zoltSetting(const QString &key, const QString &defaultValue = {});

// True when TERMINAL_SERVICES in the program folder's "ZOLT.INI" is "S" after trimming.
bool ModoTerminalServices();

// The value of an environment variable, empty when it is not set.
QString LeVariavelAmbiente(const QString &name);

// True when `path` (a configured path text, see nativePath) is an existing folder.
bool DiretorioExiste(const QString &path);

// Turns a path text as the configuration and RetornaCaminho write it ("C:\ZOLT_8\DADOS\",
// "/srv/zolt_8/dados/ARQ2019\") into the native form used to reach the file: every "\" or
// "/" becomes the native separator. Call it at the point of file access, never before a
// path is stored or compared. On systems other than Windows a path with a drive letter
// stays relative, and RetornaCaminho refuses to create folders from it.
QString nativePath(const QString &path);

} // namespace vqt
