#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vqt {

// A fixed list of the court's codes, kept as a data file of the program (":/court_lists/"):
// "code|name" a line, "# heading" a heading of the help panel. The accepted codes are the
// list's codes in its order.
struct CourtCodeList
{
    struct Entry
    {
        QString code; // empty for a heading
        QString text; // the code's name, or the heading
    };
    std::vector<Entry> entries;

    bool contains(const QString &code) const;
    QStringList codes() const;
    // The help panel's text: headings, then "code - name" lines.
    QString helpText() const;
};

// The lists: funding-source groups and codes, functions, subfunctions, retention kinds.
const CourtCodeList &courtSourceGroups();
const CourtCodeList &courtSources();
const CourtCodeList &courtFunctions();
const CourtCodeList &courtSubfunctions();
const CourtCodeList &courtRetentionKinds();

} // namespace vqt
