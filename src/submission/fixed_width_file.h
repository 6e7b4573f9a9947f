#pragma once

#include <QSaveFile>
#include <QString>

namespace vqt {

// One submission text file being written: Windows-1252 lines ending in CR LF, written
// under a temporary name in the target folder and renamed to the final name by commit().
// A file dropped before commit() (a failed run) leaves nothing under the final name.
class FixedWidthFile
{
public:
    // `path` is the final native path. Throws AppError when the file cannot be created.
    explicit FixedWidthFile(const QString &path);
    ~FixedWidthFile();
    FixedWidthFile(const FixedWidthFile &) = delete;
    FixedWidthFile &operator=(const FixedWidthFile &) = delete;

    // Writes `line` + CR LF. Throws AppError when the write fails.
    void writeLine(const QString &line);
    // Renames the finished file to its final name. Throws AppError on failure.
    void commit();
    // Drops what was written; nothing appears under the final name.
    void discard();

    int lineCount() const { return m_lines; }
    const QString &path() const { return m_path; }

private:
    [[noreturn]] void fail(const QString &what);

    QString m_path;
    QSaveFile m_file;
    int m_lines = 0;
};

} // namespace vqt
