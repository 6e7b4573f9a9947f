/*
 * Reads and edits a profile file by loading it into a list of lines on every call. It then indexes
 * which lines are section headers and which hold keys, and changes only the affected lines before
 * saving the whole list back. For each section the index records its header line, the line one
 * past its end and its key lines in order; lookups take the first case-insensitive match. Writes
 * validate names and value first, then load, edit and save. Reads fall back to the default when
 * the file, section or key is missing. Nothing but the path is kept between calls.
 */
#include "platform/ini/ini_file.h"

#include "platform/ini/ini_file_error.h"
#include "platform/text/cp1252.h"
#include "platform/text/file_error_reason.h"

#include <QFile>
#include <QSaveFile>
#include <optional>

namespace vqt {
namespace {

struct KeyLine
{
    QString name;
    qsizetype line;
};

struct Section
{
    QString name;
    qsizetype header;
    // Starts as the file's line count and becomes the next header's line when one follows.
    qsizetype end; // one past the section's last line
    QList<KeyLine> keys;
};

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

std::optional<QString> sectionHeader(const QString &line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = t.indexOf(u']');
    // Takes the text up to the first ']', or the rest of the line when there is none: "[ Geral ]
    // x" gives "Geral".
    return t.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

// The key of a "key=value" line, or nothing for comments and other lines.
std::optional<QString> keyOf(const QString &line)
{
    const QString t = line.trimmed();
    if (t.startsWith(u';'))
        return std::nullopt;
    const qsizetype eq = t.indexOf(u'=');
    // eq 0 is a line starting with "=", and -1 a line without one; neither names a key.
    if (eq <= 0)
        return std::nullopt;
    const QString key = t.left(eq).trimmed();
    if (key.isEmpty())
        return std::nullopt;
    return key;
}

QString valueOf(const QString &line)
{
    // Taken from the raw line after the first "=", so a value may itself contain "=". One pair of
    // matching quotes is stripped: "\"a b\"" gives a b, while "\"a'" stays as written.
    QString v = line.mid(line.indexOf(u'=') + 1).trimmed();
    if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

QList<Section> index(const QStringList &lines)
{
    QList<Section> sections;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (const auto name = sectionHeader(lines[i])) {
            // A new header closes the previous section.
            if (!sections.isEmpty())
                sections.back().end = i;
            sections.append(Section { *name, i, lines.size(), {} });
        } else if (!sections.isEmpty()) {
            if (const auto key = keyOf(lines[i]))
                sections.back().keys.append(KeyLine { *key, i });
        }
    }
    return sections;
}

const Section *findSection(const QList<Section> &sections, const QString &name)
{
    for (const Section &s : sections)
        if (sameName(s.name, name))
            return &s;
    return nullptr;
}

const KeyLine *findKey(const Section *section, const QString &key)
{
    if (!section)
        return nullptr;
    for (const KeyLine &k : section->keys)
        if (sameName(k.name, key))
            return &k;
    return nullptr;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

void checkWritable(const QString &section, const QString &key, const QString &value)
{
    const QString k = key.trimmed();
    // A "]" would end the header early, and a line break would split the entry.
    if (hasLineBreak(section) || section.contains(u']') || section.trimmed().isEmpty())
        throw IniFileError(QStringLiteral("Nome de seção inválido no arquivo de configuração: ") + section);
    // A key starting with "[" would read back as a header and one starting with ";" as a comment;
    // an "=" would move the split point.
    if (hasLineBreak(key) || k.isEmpty() || k.contains(u'=') || k.startsWith(u'[') || k.startsWith(u';'))
        throw IniFileError(QStringLiteral("Nome de chave inválido no arquivo de configuração: ") + key);
    if (hasLineBreak(value))
        throw IniFileError(
            QStringLiteral("O valor da chave ") + key + QStringLiteral(" não pode conter quebra de linha."));
}

} // namespace

IniFile::IniFile(QString path)
    : m_path(std::move(path))
{ }

QStringList IniFile::load() const
{
    QFile file(m_path);
    // A missing or unreadable file reads as empty, which is how writes create it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = cp1252::decode(file.readAll());
    // CR LF first, then lone CR, so "a\r\nb\rc\n" becomes ["a", "b", "c"] once the empty piece
    // after the final break is dropped.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

void IniFile::save(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += cp1252::encode(line) + "\r\n";
    QSaveFile file(m_path);
    // QSaveFile writes to a temporary file and replaces the target only on commit(). Any failing
    // step throws, and the file on disk stays as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw IniFileError(QStringLiteral("Não foi possível gravar o arquivo ") + m_path
            + QStringLiteral(": ") + fileErrorReason(file.errorString()));
}

bool IniFile::sectionExists(const QString &section) const
{
    return findSection(index(load()), section) != nullptr;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    const QList<Section> sections = index(load());
    return findKey(findSection(sections, section), key) != nullptr;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const QStringList lines = load();
    const QList<Section> sections = index(lines);
    const KeyLine *k = findKey(findSection(sections, section), key);
    return k ? valueOf(lines[k->line]) : defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    // A missing key gives an empty string, which fails to parse and so yields the default.
    const QString text = readString(section, key).trimmed();
    bool ok = false;
    int value = 0;
    // "$1F" and "0x1f" both give 31, and "12" gives 12; text such as "abc" gives the default.
    if (text.startsWith(u'$'))
        value = text.mid(1).toInt(&ok, 16);
    else if (text.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toInt(&ok, 16);
    else
        value = text.toInt(&ok, 10);
    return ok ? value : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // The default passes through as 1 or 0, so "2" reads true and "sim" gives the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &s : index(load()))
        if (!names.contains(s.name, Qt::CaseInsensitive))
            names << s.name;
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    const QList<Section> sections = index(load());
    QStringList names;
    if (const Section *s = findSection(sections, section))
        for (const KeyLine &k : s->keys)
            if (!names.contains(k.name, Qt::CaseInsensitive))
                names << k.name;
    return names;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    checkWritable(section, key, value);
    QStringList lines = load();
    const QList<Section> sections = index(lines);
    const Section *s = findSection(sections, section);
    if (!s) {
        // A missing section is appended at the end of the file, together with its key.
        lines << QLatin1Char('[') + section.trimmed() + QLatin1Char(']');
        lines << key.trimmed() + QLatin1Char('=') + value;
    } else if (const KeyLine *k = findKey(s, key)) {
        // Rewrites the first matching line using the name as stored, so the case already in the
        // file is kept.
        lines[k->line] = k->name + QLatin1Char('=') + value;
    } else {
        // After the section's last non-blank line, so blank lines before the next section stay there.
        qsizetype at = s->end;
        while (at - 1 > s->header && lines[at - 1].trimmed().isEmpty())
            --at;
        lines.insert(at, key.trimmed() + QLatin1Char('=') + value);
    }
    save(lines);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::eraseSection(const QString &section)
{
    QStringList lines = load();
    const QList<Section> sections = index(lines);
    bool changed = false;
    // Last first, so that earlier line numbers stay valid.
    for (auto it = sections.crbegin(); it != sections.crend(); ++it) {
        if (sameName(it->name, section)) {
            // Every section with the name is removed, duplicates included.
            lines.remove(it->header, it->end - it->header);
            changed = true;
        }
    }
    if (changed)
        save(lines);
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    QStringList lines = load();
    const QList<Section> sections = index(lines);
    // Only the first matching section is searched; duplicate key lines inside it are all removed.
    const Section *s = findSection(sections, section);
    if (!s)
        return;
    bool changed = false;
    // Key lines are stored in ascending order, so walking them backwards keeps the remaining line
    // numbers valid.
    for (auto it = s->keys.crbegin(); it != s->keys.crend(); ++it) {
        if (sameName(it->name, key)) {
            lines.removeAt(it->line);
            changed = true;
        }
    }
    if (changed)
        save(lines);
}

} // namespace vqt
