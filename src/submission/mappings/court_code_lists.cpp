#include "submission/mappings/court_code_lists.h"

#include <QFile>
#include <stdexcept>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper sits outside vqt and is
// called from readList.
static void initCourtListResources()
{
    Q_INIT_RESOURCE(court_lists);
}

namespace vqt {

namespace {

CourtCodeList readList(const QString &name)
{
    initCourtListResources();
    // The lists are resources built into the program, so a missing one throws logic_error rather
    // than AppError.
    QFile file(QStringLiteral(":/court_lists/") + name);
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("court code list missing from the program: " + name.toStdString());
    CourtCodeList list;
    // Lines are split on '\n', and trimmed also drops a trailing '\r', so CRLF files parse the
    // same way.
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty())
            continue;
        // A "# heading" line becomes an entry with an empty code and the heading text.
        if (line.startsWith(u'#')) {
            list.entries.push_back({ {}, line.mid(1).trimmed() });
            continue;
        }
        // "01|Saúde" gives code "01" and text "Saúde". A line without a bar gives left(-1), which
        // is the whole line, as the code with an empty text.
        const qsizetype bar = line.indexOf(u'|');
        list.entries.push_back({ line.left(bar).trimmed(), bar < 0 ? QString() : line.mid(bar + 1).trimmed() });
    }
    return list;
}

} // namespace

bool CourtCodeList::contains(const QString &code) const
{
    // This is a linear scan, and headings are skipped, so an empty code never matches.
    for (const Entry &e : entries)
        if (!e.code.isEmpty() && e.code == code)
            return true;
    return false;
}

QStringList CourtCodeList::codes() const
{
    QStringList out;
    for (const Entry &e : entries)
        if (!e.code.isEmpty())
            out << e.code;
    return out;
}

QString CourtCodeList::helpText() const
{
    QStringList lines;
    for (const Entry &e : entries) {
        // Every heading except the first is preceded by a blank line, which separates the sections
        // of the help panel.
        if (e.code.isEmpty()) {
            if (!lines.isEmpty())
                lines << QString();
            lines << e.text;
        } else {
            lines << e.code + QStringLiteral(" - ") + e.text;
        }
    }
    return lines.join(u'\n');
}

const CourtCodeList &courtSourceGroups()
{
    // Each list is parsed on the first call and kept for the program's life; if readList throws,
    // the next call tries again.
    static const CourtCodeList list = readList(QStringLiteral("grupos_fonte.txt"));
    return list;
}

const CourtCodeList &courtSources()
{
    static const CourtCodeList list = readList(QStringLiteral("fontes.txt"));
    return list;
}

const CourtCodeList &courtFunctions()
{
    static const CourtCodeList list = readList(QStringLiteral("funcoes.txt"));
    return list;
}

const CourtCodeList &courtSubfunctions()
{
    static const CourtCodeList list = readList(QStringLiteral("subfuncoes.txt"));
    return list;
}

const CourtCodeList &courtRetentionKinds()
{
    static const CourtCodeList list = readList(QStringLiteral("retencoes.txt"));
    return list;
}

} // namespace vqt
