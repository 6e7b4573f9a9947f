#pragma once

#include <QString>
#include <QStringList>

namespace vqt {

class Connection;

// What the first showing of the main window needs of the central data module.
class StartupDatabases
{
public:
    virtual ~StartupDatabases();
    // Disconnects and connects the current exercise's database again.
    virtual void reconnectCurrent() = 0;
    virtual const Connection &current() const = 0;
    // Connects the previous exercise's database (its file exists).
    virtual void connectPrevious() = 0;
    // The program-wide exercise year and state.
    virtual void setExercise(int year, const QString &state) = 0;
    // Makes the shared transaction descriptor ready (read committed).
    virtual void prepareSharedTransaction() = 0;
};

struct FirstShowResult
{
    bool endProgram = false; // the court revenue table is missing: the program ends
    bool designMode = false; // second argument "design": show the converter's group and menu
    int year = 0;
    QString state;
    int migratedKeys = 0;
};

// The court revenue code table that must be in the table-definitions folder.
inline constexpr char kTabelaReceitasTribunal[] = "VQTZQ_RECEITAS_2019.XML";

// The steps run when the main window is first shown, in order: reconnect the current
// exercise; read the exercise year and state of the client row (0 and empty when CADCLI is
// empty); connect the previous exercise when "ZOLT" + (year - 1) + ".FDB" is in the folder
// of path code "DA", else warn and go on; end the program with a message when the court
// revenue table is missing from the folder of path code "TD"; tell the design mode from
// the second argument (exactly "design"); move the invoice access keys; set the
// application title; make the shared transaction ready. Messages go through the current
// prompter. Database errors are not caught here.
FirstShowResult runFirstShowSteps(StartupDatabases &databases, const QStringList &arguments);

// "VQT/ZQ (Vrs: " + version + ")".
QString tituloAplicacao();

} // namespace vqt
