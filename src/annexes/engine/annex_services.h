#pragma once

#include <QString>
#include <functional>

namespace vqt {

class Connection;
class MemTable;
class Prompter;

// What an annex run needs from the rest of the program, passed in rather than reached
// through globals. Each member has a default that works on the connections the run is
// given; a caller or a test replaces what it needs (annex 4 probes the previous exercise
// with TDM::TestaConexao("ZOLT" + (year - 1) + ".FDB", "DA")).
struct AnnexServices
{
    // Shows a database or run-time error that ended a run. Default: TrataErroBanco.
    std::function<void(const QString &message)> showError;
    // Whether the previous exercise's database answers. Default: "select * from cadcli" on
    // the previous connection (opened when closed) succeeds.
    std::function<bool(Connection *previous)> previousExerciseAnswers;
    // Loads the stored packet of that name from a connection's XMLFORFILES into a table
    // (LOAD_XML_DB); false when no packet of the name is stored. Errors are raised, and the
    // stored packet is never deleted because of them. Default: the stored-packet store on
    // that connection.
    std::function<bool(Connection &connection, const QString &name, MemTable &into)> loadPacket;
    // Where refusals go (Mensagem); null: the current prompter.
    Prompter *prompter = nullptr;

    // The defaults for every member left unset.
    AnnexServices completed() const;

    static void defaultShowError(const QString &message);
    static bool defaultPreviousExerciseAnswers(Connection *previous);
    static bool defaultLoadPacket(Connection &connection, const QString &name, MemTable &into);
};

} // namespace vqt
