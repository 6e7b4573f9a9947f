/*
 * Locates the configuration file and turns configured path texts into native ones. Overrides kept
 * in function-local statics take precedence over environment variables, which take precedence over
 * the platform's defaults, and an empty override falls through to the next source. DiretorioIni
 * runs the optional hook, then picks either the program folder or the per-user copy. zoltIniPath
 * and zoltSetting repeat that choice on every call.
 */
#include "core/config_paths.h"

#include "core/text_helpers.h"
#include "platform/ini/ini_file.h"
#include "platform/os/program_info.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace vqt {
namespace {

QString &programFolderOverride()
{
    static QString folder;
    return folder;
}

QString &makerDomainOverride()
{
    static QString domain;
    return domain;
}

std::function<void()> &lookupHook()
{
    static std::function<void()> hook;
    return hook;
}

QString withNativeSeparator(const QString &folder)
{
    const QString native = nativePath(folder);
    // The separator is appended only when missing: on Windows, "D:\VQT" and "D:\VQT\" both give
    // "D:\VQT\".
    return native.endsWith(QDir::separator()) ? native : native + QDir::separator();
}

} // namespace

QString programFolder()
{
    if (!programFolderOverride().isEmpty())
        return withNativeSeparator(programFolderOverride());
    const QString fromEnvironment = LeVariavelAmbiente(QStringLiteral("VQT_PROGRAM_DIR"));
    // A value made only of blanks counts as unset, the same as an empty one.
    if (!trimBlanks(fromEnvironment).isEmpty())
        return withNativeSeparator(fromEnvironment);
    return os::executableFolder();
}

void setProgramFolder(const QString &folder)
{
    programFolderOverride() = folder;
}

QString makerDomain()
{
    if (!makerDomainOverride().isEmpty())
        return makerDomainOverride();
    const QString fromEnvironment = trimBlanks(LeVariavelAmbiente(QStringLiteral("VQT_MAKER_DOMAIN")));
    return fromEnvironment.isEmpty() ? QString::fromLatin1(kDefaultMakerDomain) : fromEnvironment;
}

void setMakerDomain(const QString &domain)
{
    makerDomainOverride() = domain;
}

void setConfigLookupHook(std::function<void()> hook)
{
    lookupHook() = std::move(hook);
}

QString DiretorioIni(const QString &fileName, bool forceCopy)
{
    // The hook runs on every call, before anything is read.
    if (lookupHook())
        lookupHook()();
    const QString program = programFolder();

    QString base = LeVariavelAmbiente(QStringLiteral("APPDATA"));
    if (trimBlanks(base).isEmpty())
        base = os::userAppDataFolder();
    // The joins follow the base path's own style: a base that contains "/" gets "/", otherwise
    // "\".
    const QString p = base.contains(u'/') ? QStringLiteral("/") : QStringLiteral("\\");
    QString userFolder = base + p + QStringLiteral("Korvath") + p;
    const QString domain = trimBlanks(LeVariavelAmbiente(QStringLiteral("USERDOMAIN"))).toUpper();
    // Both sides are compared upper-cased, so the match ignores case; an unset USERDOMAIN never
    // matches.
    if (!domain.isEmpty() && domain == makerDomain().toUpper()) {
        // One copy per installation: the folder that holds the program's folder names it.
        const QStringList items
            = QString(program).replace(u' ', u'_').split(QRegularExpression(QStringLiteral("[\\\\/]")));
        // Example: the program folder "D:\Inst 1\VQT\" becomes "D:\Inst_1\VQT\" and splits into
        // "D:", "Inst_1", "VQT" and an empty last item, so the third item from the end, "Inst_1",
        // is added; a blank item adds nothing.
        if (items.size() > 2 && !trimBlanks(items[items.size() - 3]).isEmpty())
            userFolder += items[items.size() - 3] + p;
    }
    userFolder += QStringLiteral("ZOLT_8") + p;

    // Outside terminal-services mode, the program folder is returned and nothing is created or
    // copied.
    if (!ModoTerminalServices())
        return program;

    const QString userFile = nativePath(userFolder + fileName);
    if (!QFile::exists(userFile) || forceCopy) {
        // If the folder cannot be created or the file cannot be copied, the program folder is
        // returned.
        if (!QDir().mkpath(nativePath(userFolder)) || !QFile::copy(program + fileName, userFile))
            return program;
    }
    // Existence is checked again, so a copy that did not appear also falls back to the program
    // folder.
    return QFile::exists(userFile) ? userFolder : program;
}

QString zoltIniPath()
{
    return nativePath(DiretorioIni() + QStringLiteral("ZOLT.INI"));
}

QString zoltSetting(const QString &key, const QString &defaultValue)
{
    return IniFile(zoltIniPath()).readString(QStringLiteral("ZOLT"), key, defaultValue);
}

bool ModoTerminalServices()
{
    // The program folder's file is read directly, because going through zoltIniPath would call
    // DiretorioIni, which calls this function again.
    const IniFile ini(programFolder() + QStringLiteral("ZOLT.INI"));
    return trimBlanks(ini.readString(QStringLiteral("ZOLT"), QStringLiteral("TERMINAL_SERVICES"))) == u"S";
}

QString LeVariavelAmbiente(const QString &name)
{
    return os::environmentValue(name);
}

bool DiretorioExiste(const QString &path)
{
    // An empty path is never treated as a folder.
    return !path.isEmpty() && QFileInfo(nativePath(path)).isDir();
}

QString nativePath(const QString &path)
{
    QString native = path;
#ifdef Q_OS_WIN
    native.replace(u'/', u'\\');
#else
    // Both separators are converted: on Windows "/srv/a/" becomes "\srv\a\", and elsewhere
    // "C:\ZOLT_8\" becomes "C:/ZOLT_8/".
    native.replace(u'\\', u'/');
#endif
    return native;
}

} // namespace vqt
