/*
 * Runs the start-up steps in order: it connects the database, loads program values, attaches the
 * previous exercise's database when its file exists, checks the revenue table file, migrates
 * invoice keys, and sets the title and transaction settings. A failed connection or a missing
 * table file sets endProgram and returns early, which skips the remaining steps.
 */
#include "core/shell/first_show_steps.h"

#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/messages.h"
#include "core/path_codes.h"
#include "core/program_helpers.h"
#include "core/shell/invoice_key_migration.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace vqt {

QString tituloAplicacao()
{
    return QStringLiteral("VQT/ZQ (Vrs: ") + VersaoExe() + u')';
}

FirstShowResult runFirstShowSteps(TDM &dm, const QStringList &arguments)
{
    FirstShowResult result;
    if (!dm.connectConexao()) { // the database went away: its message was shown
        result.endProgram = true;
        return result;
    }
    dm.loadProgramValues();

    // The file name is built from vExercicio - 1. A missing file only brings a warning and
    // start-up goes on.
    const QString previous
        = RetornaCaminho(QStringLiteral("DA")) + exerciseDatabaseFile(QString::number(vExercicio - 1));
    if (QFileInfo::exists(nativePath(previous))) {
        dm.connectConexaoAnt();
    } else {
        Mensagem(
            QStringLiteral("Não foi encontrado a base de dados do ano anterior, algumas informações podem "
                           "ficar incompletas. Verifique!"),
            MessageKind::Custom);
    }

    const QString tabdef = RetornaCaminho(QStringLiteral("TD"));
    if (!QFileInfo::exists(nativePath(tabdef + QLatin1String(kTabelaReceitasTribunal)))) {
        currentPrompter().showBox(QStringLiteral("Arquivo ") + tabdef + QLatin1String(kTabelaReceitasTribunal)
                + QStringLiteral(" não Encontrado!!!\rO Sistema será Finalizado!!!"),
            QStringLiteral("Atenção"), MessageKind::Warning);
        result.endProgram = true;
        return result;
    }

    // Design mode is on only when the first argument after the program name is exactly "design".
    result.designMode = arguments.size() > 1 && arguments.at(1) == u"design";
    result.migratedKeys = MigraChavesNotas(dm.Conexao);
    // Only a GUI application has a display name, so under a plain QCoreApplication the title is
    // not set.
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setApplicationDisplayName(tituloAplicacao());
    for (QueryTable *table : { &dm.CdsAux, &dm.CdsAuxiliar, &dm.qrCliente, &dm.cdscliente })
        table->close();
    TransDesc.TransactionID = 1;
    TransDesc.IsolationLevel = TransactionDescriptor::Isolation::ReadCommitted;
    return result;
}

} // namespace vqt
