#pragma once

#include <QList>
#include <QString>

namespace vqt {

// One statement of a script and the line (1-based) where it starts.
struct SqlStatement
{
    QString text;
    int line = 0;
};

// Splits a Firebird SQL script the way isql reads it: statements end with the current
// terminator (";" until a SET TERM changes it, as scripts do around procedure and trigger
// bodies); a terminator inside a '...' string, a "..." name, a -- comment or a /* */
// comment does not count. Leading comments are dropped, comments inside a statement are
// kept. isql's own commands (SET TERM, SET SQL DIALECT, SET NAMES, SET AUTODDL, SET ECHO,
// SET BAIL, COMMIT [WORK]) are not statements for the engine and are left out: every
// statement commits on its own. An unterminated string or comment raises DbError.
class SqlScript
{
public:
    static QList<SqlStatement> split(const QString &script);
};

} // namespace vqt
