#pragma once

#include <QString>
#include <QStringList>

namespace vqt {

class TDM;

struct FirstShowResult
{
    bool endProgram = false; // a database or the court revenue table is missing
    bool designMode = false; // second argument "design": show the converter's group and menu
    int migratedKeys = 0;
};

// The court revenue code table that must be in the table-definitions folder.
inline constexpr char kTabelaReceitasTribunal[] = "VQTZQ_RECEITAS_2019.XML";

// The steps run when the main window is first shown, in order: reconnect DM.Conexao; set
// vExercicio and vEstado from the client row (0 and empty when CADCLI is empty); connect
// DM.ConexaoAnt when "ZOLT" + (vExercicio - 1) + ".FDB" is in the folder of path code "DA",
// else warn and go on; end the program with a message when the court revenue table is
// missing from the folder of path code "TD"; tell the design mode from the second
// argument (exactly "design"); move the invoice access keys (MigraChavesNotas); set the
// application title; close DM's generic tables; make TransDesc ready (id 1, read
// committed). Messages go through the current prompter. Database errors are not caught.
FirstShowResult runFirstShowSteps(TDM &dm, const QStringList &arguments);

// "VQT/ZQ (Vrs: " + version + ")".
QString tituloAplicacao();

} // namespace vqt
