#include "core/shell/first_show_steps.h"

#include "core/config_paths.h"
#include "core/messages.h"
#include "core/path_codes.h"
#include "core/program_helpers.h"
#include "core/shell/invoice_key_migration.h"
#include "core/text_helpers.h"
#include "platform/db/connection.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>

namespace vqt {

StartupDatabases::~StartupDatabases() = default;

QString tituloAplicacao()
{
    return QStringLiteral("VQT/ZQ (Vrs: ") + VersaoExe() + u')';
}

FirstShowResult runFirstShowSteps(StartupDatabases &databases, const QStringList &arguments)
{
    FirstShowResult result;
    databases.reconnectCurrent();

    const SqlRows client
        = databases.current().select(QStringLiteral("SELECT EMPRESA, CLNT1, MEXER, EST FROM CADCLI"));
    if (!client.isEmpty()) {
        result.year = trimBlanks(client.text(0, QStringLiteral("MEXER"))).toInt();
        result.state = trimBlanks(client.text(0, QStringLiteral("EST")));
    }
    databases.setExercise(result.year, result.state);

    const QString previous
        = RetornaCaminho(QStringLiteral("DA")) + QStringLiteral("ZOLT%1.FDB").arg(result.year - 1);
    if (QFileInfo::exists(nativePath(previous))) {
        databases.connectPrevious();
    } else {
        Mensagem(
            QStringLiteral("Não foi encontrado a base de dados do ano anterior, algumas informações podem "
                           "ficar incompletas. Verifique!"),
            MessageKind::Custom);
    }

    const QString tabdef = RetornaCaminho(QStringLiteral("TD"));
    if (!QFileInfo::exists(nativePath(tabdef + QLatin1String(kTabelaReceitasTribunal)))) {
        currentPrompter().showBox(QStringLiteral("Arquivo ") + tabdef + QLatin1String(kTabelaReceitasTribunal)
                + QStringLiteral(" não Encontrado!!!\nO Sistema será Finalizado!!!"),
            QStringLiteral("Atenção"), MessageKind::Warning);
        result.endProgram = true;
        return result;
    }

    result.designMode = arguments.size() > 1 && arguments.at(1) == u"design";
    result.migratedKeys = MigraChavesNotas(databases.current());
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        QGuiApplication::setApplicationDisplayName(tituloAplicacao());
    databases.prepareSharedTransaction();
    return result;
}

} // namespace vqt
