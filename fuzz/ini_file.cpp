// Windows profile files (platform/ini), as ZOLT.INI and VQTZQPARAM.INI arrive edited by
// hand or by other programs. Whatever the bytes:
// - every section and key reads without fault;
// - writing a new key changes no other value, reads back as written, and deleting it again
//   gives back the file as it was (line ends made CR LF);
// - a refused write (IniFileError) leaves the file untouched.

#include "platform/ini/ini_file.h"
#include "platform/ini/ini_file_error.h"
#include "support/fuzz_check.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

using namespace vqt;

namespace {

QString folder()
{
    // On tmpfs where there is one: every input is a file write and several reads.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
            ? QStringLiteral("/dev/shm/vqt-fuzz-ini-XXXXXX")
            : QDir::tempPath() + QStringLiteral("/vqt-fuzz-ini-XXXXXX"));
    return dir.path();
}

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file as IniFile writes it back: every line ended by CR LF, one trailing empty line dropped.
QByteArray normalised(const QByteArray &bytes)
{
    QByteArray text = bytes;
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    QByteArrayList lines = text.split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    QByteArray out;
    for (const QByteArray &line : lines)
        out += line + "\r\n";
    return out;
}

using Values = QMap<QPair<QString, QString>, QString>;

// The values of the first keys (every call reads the file afresh, as the program does, so
// all of a long file would slow the search down without finding more).
Values readAll(const IniFile &ini)
{
    constexpr int kKeys = 24;
    Values values;
    for (const QString &section : ini.sections()) {
        for (const QString &key : ini.keys(section)) {
            if (values.size() == kKeys)
                return values;
            const QString value = ini.readString(section, key, QStringLiteral("\x01ausente"));
            VQT_FUZZ_CHECK(value != u"\x01ausente", section + u'/' + key);
            values.insert({ section.toUpper(), key.toUpper() }, value);
            if (values.size() <= 2) {
                (void)ini.readInteger(section, key, -1);
                (void)ini.readBool(section, key, false);
            }
        }
    }
    return values;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input = vqt::fuzz::bytes(data, size);
    const QString path = folder() + QStringLiteral("/ZOLT.INI");
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(input) != input.size())
            return 0;
    }
    IniFile ini(path);
    const Values before = readAll(ini);
    const QStringList sections = ini.sections();
    const QString section = sections.isEmpty() ? QStringLiteral("ZOLT") : sections.first();
    const QString key = QStringLiteral("VQT_FUZZ_CHAVE");
    const QString value = QStringLiteral(" Conceição = \"x\" ");
    const bool existed = ini.sectionExists(section);
    const bool keyExisted = ini.valueExists(section, key);

    try {
        ini.writeString(section, key, value);
    } catch (const IniFileError &e) {
        VQT_FUZZ_CHECK(fileBytes(path) == input, QStringLiteral("a refused write changed the file: ") + e.message());
        return 0;
    }
    VQT_FUZZ_CHECK(ini.readString(section, key) == value.trimmed(), ini.readString(section, key));
    Values after = readAll(ini);
    after.remove({ section.toUpper(), key.toUpper() });
    Values expected = before;
    expected.remove({ section.toUpper(), key.toUpper() });
    VQT_FUZZ_CHECK(after == expected, QStringLiteral("writing one key changed another"));

    if (existed && !keyExisted) {
        ini.deleteKey(section, key);
        VQT_FUZZ_CHECK(fileBytes(path) == normalised(input), QStringLiteral("write and delete did not give the file back"));
    }
    return 0;
}
