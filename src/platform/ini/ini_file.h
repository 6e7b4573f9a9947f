#pragma once

#include <QString>
#include <QStringList>

namespace vqt {

// A Windows profile file (".INI") read and written the way the Windows profile functions
// and Delphi's TIniFile do, so that files shared with the family's Windows programs keep
// working both ways:
// - section and key names are compared without regard to case; the first of duplicates wins;
// - a value is read as written after the first "=", with surrounding blanks and one pair of
//   enclosing quotes removed; backslashes, inner blanks and accented letters stay literal;
// - the file is Windows-1252 (characters it lacks are written as "?") with CR LF lines;
// - lines starting with ";" are comments; every line the program does not change (comments,
//   other sections and keys, their order) is kept when the file is rewritten;
// - a missing file reads as empty; a write creates the file and the section when missing
//   (not the folder);
// - every call works on the file as it is on disk at that moment, and every write saves the
//   whole file at once through a temporary file, so a failed write leaves it untouched.
// Writes throw IniFileError when the file cannot be saved, or when a name or value holds a
// line break (or a key an "="), which would corrupt the file.
class IniFile
{
public:
    explicit IniFile(QString path);

    const QString &path() const { return m_path; }

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // Decimal, or hexadecimal after "$" or "0x"; anything else gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // An integer other than 0 is true, as TIniFile reads it.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    // Section names in file order, each once.
    QStringList sections() const;
    // Key names of the section in file order, each once.
    QStringList keys(const QString &section) const;

    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    // Written as "1" or "0".
    void writeBool(const QString &section, const QString &key, bool value);
    // Removes the section with all its lines; nothing happens when it does not exist.
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);

private:
    QStringList load() const;
    void save(const QStringList &lines);

    QString m_path;
};

} // namespace vqt
