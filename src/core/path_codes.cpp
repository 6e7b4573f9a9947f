/*
 * Turns a path code into a folder or database path built from section ZOLT of the settings file.
 * RetornaCaminho reads the keys into a PathSettings on every call, upper-cases the code, and hands
 * both to localPath when Servidor is blank, or to serverPath otherwise. Each of the two tests the
 * code against a fixed chain of cases, and the first one that matches gives the result. Year codes
 * go through yearFor and toInteger, which throw ConversionError on non-numeric text. Codes that
 * need a folder go through created and ensureFolder, which make the folder when it is missing or
 * throw AppError.
 */
#include "core/path_codes.h"

#include "core/app_error.h"
#include "core/config_paths.h"
#include "core/conversion_error.h"
#include "core/text_helpers.h"
#include "platform/ini/ini_file.h"

#include <QDir>

namespace vqt {
namespace {

// Put before the year in every exercise folder name: with Ano "2019" the folder is "ARQ2019".
const QString kArq = QStringLiteral("ARQ");

// The section ZOLT keys that build paths, with their defaults.
struct PathSettings
{
    // The current exercise's year as text; only the year codes read it as a number.
    QString ano;
    QString servidor;
    QString servidorFotos;
    QString servidorTabdef;
    QString soServidor;
    QString baseDados; // Caminho_Base_Dados
    QString baseFotos; // Caminho_Base_Fotos
    QString dirServidor; // Diretorio_Servidor
    QString baseDadosTabdef; // Caminho_Base_Dados_TABDEF
    QString dirServidorTabdef;
    QString dirServidorFotos;
};

PathSettings readSettings()
{
    // Opened again on every call, so an edit to the file shows on the next request.
    const IniFile ini(zoltIniPath());
    const QString z = QStringLiteral("ZOLT");
    auto read = [&](const char *key, const QString &def = {}) {
        return ini.readString(z, QString::fromLatin1(key), def);
    };
    auto orWhenBlank = [](const QString &value, const QString &fallback) {
        return trimBlanks(value).isEmpty() ? fallback : value;
    };
    PathSettings s;
    s.ano = read("Ano");
    s.servidor = read("Servidor");
    s.servidorFotos = read("ServidorFOTOS");
    // With no ServidorTABDEF the table definitions live on the data server.
    s.servidorTabdef = read("ServidorTABDEF", s.servidor);
    // Only ever compared with "LINUX"; any other value gives Windows separators for paths on the
    // server.
    s.soServidor = read("SO_Servidor", QStringLiteral("WINDOWS"));
    s.baseDados = read("Caminho_Base_Dados");
    s.baseFotos = read("Caminho_Base_Fotos");
    s.dirServidor = read("Diretorio_Servidor");
    // With no key of its own, it defaults to the family root of the data path, e.g. "C:\ZOLT_8".
    s.baseDadosTabdef = read("Caminho_Base_Dados_TABDEF", familyRoot(s.baseDados));
    // A value that is blank after trimming also falls back, so an empty key shares the data share.
    s.dirServidorTabdef = orWhenBlank(read("Diretorio_Servidor_TABDEF"), s.dirServidor);
    s.dirServidorFotos = orWhenBlank(read("Diretorio_Servidor_FOTOS"), s.dirServidor);
    return s;
}

// Throws ConversionError that quotes the text, e.g. "'20x9' não é um valor inteiro válido".
int toInteger(const QString &text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    if (!ok)
        throw ConversionError(u'\'' + text + QStringLiteral("' não é um valor inteiro válido"));
    return value;
}

// Ano − n for a code that is `prefix` followed by an optional number n (default `byDefault`,
// added instead of subtracted, as "DS"/"BS" count forward without a number).
QString yearFor(const PathSettings &s, const QString &code, int prefixLength, int withoutNumber)
{
    // With Ano "2019": "DA2" gives 2017, "DA" gives 2019 + (-1) = 2018, "DS" gives 2019 + 1 =
    // 2020, and "DS3" gives 2016, because a number is always subtracted.
    const QString suffix = code.mid(prefixLength);
    const int year = toInteger(s.ano);
    return QString::number(suffix.isEmpty() ? year + withoutNumber : year - toInteger(suffix));
}

// "/" for a root written as a POSIX path, "\" otherwise.
QString separatorOf(const QString &root)
{
    // Any root that does not start with "/" gets "\", an empty one included.
    return root.startsWith(u'/') ? QStringLiteral("/") : QStringLiteral("\\");
}

QString endingIn(const QString &path, const QString &sep)
{
    // "C:\ZOLT_8" with "\" becomes "C:\ZOLT_8\"; a path that already ends in the separator is kept
    // as it is.
    return path.endsWith(sep) ? path : path + sep;
}

void ensureFolder(const QString &path, bool allLevels)
{
    // A folder that already exists is left alone.
    if (DiretorioExiste(path))
        return;
    const QString native = nativePath(path);
#ifdef Q_OS_WIN
    const bool reachable = QDir::isAbsolutePath(native);
#else
    // A drive letter or a Windows share means nothing here: never let it land in the
    // working folder or at the file system's root.
    const bool reachable = QDir::isAbsolutePath(native) && !path.startsWith(QStringLiteral("\\\\"));
#endif
    // mkpath makes every missing parent; mkdir makes only the last level and fails when its parent
    // is missing. A path that is not reachable is never tried and goes straight to the error.
    const bool made = reachable && (allLevels ? QDir().mkpath(native) : QDir().mkdir(native));
    if (!made)
        throw AppError(QStringLiteral("Não é possível criar o diretório: ") + path);
}

// Returns the path as it was given, not its native form.
QString created(const QString &path, bool allLevels)
{
    ensureFolder(path, allLevels);
    return path;
}

bool isYearBack(const QString &code, int lastBack)
{
    // Only the first three characters count: with lastBack 4, "B2A" to "B4A" match, and "B5A" or
    // "B3AX"-style tails are judged by "B5A" and "B3A".
    const QString head = code.left(3);
    for (int n = 2; n <= lastBack; ++n)
        if (head == u'B' + QString::number(n) + u'A')
            return true;
    return false;
}

QString photoDatabase(const QString &baseFotos, const QString &sep)
{
    // A Caminho_Base_Fotos that already names a .FDB file (any case, blanks trimmed) is the
    // database itself.
    if (trimBlanks(baseFotos).toUpper().endsWith(QStringLiteral(".FDB")))
        return baseFotos;
    return baseFotos + QStringLiteral("FOTOS") + sep + QStringLiteral("ZOLTFOTOS.FDB");
}

QString localPath(const PathSettings &s, const QString &code)
{
    const QString &r = s.baseDados;
    // "LINUX" forces "/"; otherwise the separator follows the form of Caminho_Base_Dados itself.
    const QString sep = s.soServidor == u"LINUX" ? QStringLiteral("/") : separatorOf(r);
    const QString root = familyRoot(r);
    // Caminho_Base_Dados must end in its separator: "C:\ZOLT_8\DADOS\" with Ano 2019 gives
    // "C:\ZOLT_8\DADOS\ARQ2019\".
    const QString exercise = r + kArq + s.ano + sep;

    if (code == u"D" || code == u"B" || code == u"BK")
        return exercise;
    if (code == u"AP")
        return r;
    if (code == u"BKAD" || code == u"BKAB")
        return created(exercise + QStringLiteral("BCK") + sep, true);
    // Only the last level is made, so the exercise folder must already exist.
    if (code == u"TPD" || code == u"TPB")
        return created(exercise + QStringLiteral("TEMP") + sep, false);
    if (code == u"DE")
        return created(exercise + QStringLiteral("EXPORTA") + sep, true);
    if (code == u"DI")
        return created(exercise + QStringLiteral("IMPORTA") + sep, true);
    if (code == u"RTM")
        return created(r + QStringLiteral("RTM") + sep, false);
    if (code == u"EXE")
        return endingIn(root, sep);
    // The digit after "B" is the number of years back: "B3A" with Ano 2019 gives "ARQ2016".
    if (isYearBack(code, 4))
        return r + kArq + QString::number(toInteger(s.ano) - code.mid(1, 1).toInt()) + sep;
    // Locally "DA" and "BA" give the same folder, since data and database share one place.
    if (code.startsWith(QStringLiteral("DA")) || code.startsWith(QStringLiteral("BA")))
        return r + kArq + yearFor(s, code, 2, -1) + sep;
    // "TD", and every code not matched above ("DS", "BS", "DF", "BF", "TB", "BKF" and so on),
    // gives "C:\ZOLT_8\TABDEF\" here.
    return endingIn(root, sep) + QStringLiteral("TABDEF") + sep;
}

QString serverPath(const PathSettings &s, const QString &code)
{
    // Separator for paths as the server sees them; it does not depend on how Caminho_Base_Dados is
    // written.
    const QString sep = s.soServidor == u"LINUX" ? QStringLiteral("/") : QStringLiteral("\\");
    const QString &r = s.baseDados;
    const QString &dsv = s.dirServidor;
    // Separator for paths through the share, taken from the form of Diretorio_Servidor.
    const QString w = separatorOf(dsv);
    // Server name, ":" and the path on the server, e.g. "srv:/dados/".
    const QString onServer = s.servidor + u':' + r;
    const QString shareExercise = dsv + kArq + s.ano + w;

    if (code == u"D")
        return shareExercise;
    // Diretorio_Servidor_FOTOS, falling back to Diretorio_Servidor, plus "FOTOS".
    if (code == u"DF")
        return s.dirServidorFotos + QStringLiteral("FOTOS") + separatorOf(s.dirServidorFotos);
    if (code == u"B")
        return onServer + kArq + s.ano + sep;
    if (code == u"BF")
        return s.servidorFotos + u':' + photoDatabase(s.baseFotos, sep);
    if (code == u"TD") {
        const QString tw = separatorOf(s.dirServidorTabdef);
        // TABDEF sits beside the family root of the TABDEF share and is made when missing.
        return created(endingIn(familyRoot(s.dirServidorTabdef), tw) + QStringLiteral("TABDEF") + tw, true);
    }
    if (code == u"TB")
        return s.servidorTabdef + u':' + endingIn(s.baseDadosTabdef, sep) + QStringLiteral("TABDEF") + sep;
    // The exercise folder as the server sees it, without the server prefix.
    if (code == u"BK")
        return r + kArq + s.ano + sep;
    if (code == u"BKF")
        return photoDatabase(s.baseFotos, sep);
    // Always one year back; any text after "BKA" is never looked at.
    if (code == u"BKA")
        return r + kArq + QString::number(toInteger(s.ano) - 1) + sep;
    if (code == u"BKT")
        return r + kArq + s.ano + sep + QStringLiteral("TEMP") + sep;
    if (code == u"BKAD")
        return created(shareExercise + QStringLiteral("BCK") + w, true);
    if (code == u"BKAB") {
        // The folder is made through the share, but the path returned is the same folder as the
        // server sees it.
        ensureFolder(shareExercise + QStringLiteral("BCK") + w, true);
        return r + kArq + s.ano + w + QStringLiteral("BCK") + w;
    }
    if (code == u"AP")
        return dsv;
    if (code == u"TPD")
        return created(shareExercise + QStringLiteral("TEMP") + w, false);
    if (code == u"TPB") {
        ensureFolder(shareExercise + QStringLiteral("TEMP") + w, false);
        return r + kArq + s.ano + w + QStringLiteral("TEMP") + w;
    }
    if (code == u"DE")
        return created(shareExercise + QStringLiteral("EXPORTA") + w, true);
    if (code == u"DI")
        return created(shareExercise + QStringLiteral("IMPORTA") + w, true);
    if (code == u"RTM")
        return created(dsv + QStringLiteral("RTM") + w, false);
    if (code == u"EXE")
        return endingIn(familyRoot(dsv), w);
    // On the server "B2A" to "B5A" count back, one more than locally.
    if (isYearBack(code, 5))
        return onServer + kArq + QString::number(toInteger(s.ano) - code.mid(1, 1).toInt()) + sep;
    if (code.startsWith(QStringLiteral("DA")))
        return dsv + kArq + yearFor(s, code, 2, -1) + w;
    if (code.startsWith(QStringLiteral("DS")))
        return dsv + kArq + yearFor(s, code, 2, +1) + w;
    // With Ano 2019, "BA" gives onServer + "ARQ2018" + sep, and "BS" gives "ARQ2020".
    if (code.startsWith(QStringLiteral("BA")))
        return onServer + kArq + yearFor(s, code, 2, -1) + sep;
    if (code.startsWith(QStringLiteral("BS")))
        return onServer + kArq + yearFor(s, code, 2, +1) + sep;
    // Unknown codes give empty text here, unlike the local fallback.
    return {};
}

} // namespace

// "c:\zolt_8\dados\" gives "c:\ZOLT_8", with no trailing separator; "D:\dados\" is returned whole.
QString familyRoot(const QString &path)
{
    const QString marker = QStringLiteral("ZOLT_8");
    const qsizetype at = path.indexOf(marker, 0, Qt::CaseInsensitive);
    return at < 0 ? path : path.left(at) + marker;
}

QString RetornaCaminho(const QString &code)
{
    const PathSettings settings = readSettings();
    const QString upper = code.toUpper();
    // A Servidor made only of blanks counts as missing and selects local paths.
    return trimBlanks(settings.servidor).isEmpty() ? localPath(settings, upper) : serverPath(settings, upper);
}

} // namespace vqt
