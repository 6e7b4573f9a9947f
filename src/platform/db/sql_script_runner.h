#pragma once

#include <QString>

namespace vqt {

class Connection;

// Runs a Firebird SQL script on an open connection, statement by statement in order.
// Each statement commits on its own, so a table made by one statement is there for the
// next. A failing statement stops the run with DbError naming the script, the statement's
// number and line, its text and the engine's message; what ran before it stays.
class SqlScriptRunner
{
public:
    // `source` names the script in errors. Returns the number of statements run.
    static int runText(const Connection &connection, const QString &script, const QString &source);
    // Reads the file as UTF-8.
    static int runFile(const Connection &connection, const QString &fileName);
};

} // namespace vqt
