// The engine error codes the program explains, with the stable English message of each
// code (Firebird's message file) that identifies it in an error text.
#include "core/errors/engine_error_codes.h"

#include "platform/db/db_error.h"

#include <QRegularExpression>

namespace vqt {
namespace {

// A bare carriage return separates the lines of the explanations.
const QChar CR = u'\r';

// One row of the table that engineErrorCode scans. `pattern` is a regular-expression fragment:
// literal parentheses and dots are escaped, and quoted object names are matched by ".*".
struct EngineCode
{
    qint64 code;
    const char *pattern; // the primary code's message; empty: not derivable from the text
};

// engineErrorCode returns the first row whose pattern matches the whole trimmed first item of the
// status text. For example, `violation of FOREIGN KEY constraint "FK_A" on table "B"` gives
// 335544466. Rows with an empty pattern are listed but skipped by the scan.
const EngineCode kCodes[] = {
    { 335544321, "arithmetic exception, numeric overflow, or string truncation" },
    { 335544324, R"(invalid database handle \(no active connection\))" },
    { 335544346, "corrupt system table" },
    { 335544363, "no transaction for request" },
    { 335544375, "unavailable database" },
    { 335544402, "internal error" },
    { 335544404, "" }, // "database corrupted", shared with 335544415
    { 335544415, "" },
    { 335544451, "update conflicts with concurrent update" },
    { 335544466, R"(violation of FOREIGN KEY constraint ".*" on table ".*")" },
    { 335544472,
        R"(Your user name and password are not defined\. Ask your database administrator to set up a Firebird login\.)" },
    { 335544517, R"(exception \d+)" },
    { 335544531, R"(Column used in a PRIMARY constraint must be NOT NULL\.)" },
    { 335544665, R"(violation of PRIMARY or UNIQUE KEY constraint ".*" on table ".*")" },
    { 335544676, "sort error: not enough memory" },
    { 335544706, R"(The specified name was not found in the hosts file or Domain Name Services\.)" },
    { 335544721, R"(Unable to complete network request to host ".*"\.)" },
    { 335544722, R"(Failed to establish a connection\.)" },
    { 335544726, R"(Error reading data from the connection\.)" },
    { 335544741, "connection lost to database" },
    { 335544751, "The network protocol specified is invalid" },
    { 335544753, "The user name specified was not found in the security database" },
    { 335544754, R"(An error occurred while attempting to add the user\.)" },
    { 335544755, R"(An error occurred while attempting to modify the user record\.)" },
    { 335544756, R"(An error occurred while attempting to delete the user record\.)" },
};

// The contact's name stands on its own line, with "Suporte técnico" in its place when the name is
// empty. The e-mail line is added only when there is one, so an empty contact gives three lines.
QString corruptionText(const SupportContact &contact)
{
    QString text = QStringLiteral("Foi detectada uma corrupção no banco de dados.") + CR
        + QStringLiteral(
            "Anote o módulo que você está operando e entre em contato com o responsável pelo suporte:");
    text += CR + (contact.name.isEmpty() ? QStringLiteral("Suporte técnico") : contact.name);
    if (!contact.email.isEmpty())
        text += CR + contact.email;
    return text;
}

// Maps each code to its Portuguese text. `engine` is appended directly, with no separator beyond
// any trailing blank in the text, and only for the codes whose explanation needs the engine's own
// words. A code missing from the switch gives an empty string.
QString explanation(qint64 code, const QString &engine, const SupportContact &contact)
{
    switch (code) {
    case 335544321:
        return QStringLiteral("Expressão numérica inválida ou string truncada. Contate Suporte");
    case 335544324:
        return QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está Ativa") + engine;
    case 335544346:
        return QStringLiteral("Tabelas de Sistema Corrompidas");
    case 335544363:
        return QStringLiteral("Operação inválida. Transação inválida ou Nula. Reinicie o Computador ");
    case 335544375:
        return QStringLiteral("O Serviço do Interbase está desligado.") + CR
            + QStringLiteral("Causas prováveis:") + CR
            + QStringLiteral("(*) O Interbase Server não foi instalado") + CR
            + QStringLiteral("(*) O Interbase Server foi desinstalado do Servidor") + CR
            + QStringLiteral(
                "(*) O Serviço do Interbase Server não está sendo ativado na inicalização do Windows")
            + CR + QStringLiteral("digite CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está ativo");
    case 335544402:
    // 335544402 and 335544415 share one text. 335544404, which shares the engine's message with
    // 335544415, gets the corruption text with the support contact instead.
    case 335544415:
        return QStringLiteral("Internal ERROR. ") + engine;
    case 335544404:
        return corruptionText(contact);
    case 335544451:
        return QStringLiteral("A atualização atual conflita com outro processo na rede") + CR
            + QStringLiteral("O Registro pode estar sendo atualizado por outro Usuário");
    case 335544466:
        return QStringLiteral("Este registro não pode ser excluído porque") + CR
            + QStringLiteral("Existem outros que dependem dele e que não foram excluídos");
    case 335544472:
        return QStringLiteral(
                   "Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador")
            + engine;
    case 335544517:
        return QStringLiteral("Exceção encontrata no banco de dados. ") + engine;
    case 335544531:
        return QStringLiteral("Voce não pode entrar com um Registro NULO.");
    case 335544665:
        return QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado");
    case 335544676:
        return QStringLiteral("Falta de Memória no Servidor Interbase");
    case 335544706:
        return QStringLiteral("O Nome do Servidor não foi Encontrado ") + engine;
    case 335544721:
        return QStringLiteral("O servidor de rede selecionado no SetupServer não foi encontrado ") + engine;
    case 335544722:
        return QStringLiteral("Erro na Conexão de Rede Local ") + engine;
    case 335544726:
        return QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede");
    case 335544741:
        return QStringLiteral("Base de Dados está fora do ar. Favor entrar") + CR
            + QStringLiteral("em contato com o responsável pela rede na ") + CR
            + QStringLiteral("localidade selecionada ou tente mais tarde.");
    case 335544751:
        return QStringLiteral("O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido");
    case 335544753:
        return QStringLiteral("Usuário Já Existente no Interbase");
    case 335544754:
        return QStringLiteral("Erro Adicionando Usuário");
    case 335544755:
        return QStringLiteral("Erro Modificando dados do Usuário");
    case 335544756:
        return QStringLiteral("Erro deletando Usuário do Servidor Interbase");
    default:
        return {};
    }
}

// Qt's QIBASE driver joins the items of the engine's status text with " - ".
QStringList statusItems(const QString &databaseText)
{
    // Empty items, such as those from an empty text or a doubled separator, are dropped, so an
    // empty status text gives an empty list.
    return databaseText.split(QStringLiteral(" - "), Qt::SkipEmptyParts);
}

} // namespace

std::optional<ErrorBox> MensagemErroIB(
    qint64 code, const QString &engineMessage, const SupportContact &contact)
{
    const QString text = explanation(code, engineMessage, contact);
    // Every known code has a non-empty text, so an empty explanation marks a code outside the
    // switch.
    if (text.isEmpty())
        return std::nullopt;
    return ErrorBox { QStringLiteral("Atenção"), MessageKind::Information, text };
}

qint64 engineErrorCode(const DbError &error)
{
    // Only the first item is tested, since it carries the primary code's message.
    const QStringList items = statusItems(error.databaseText());
    if (items.isEmpty())
        return 0;
    // The item is trimmed so that blanks left around the separator do not defeat the anchored
    // match.
    const QString primary = items.first().trimmed();
    for (const EngineCode &entry : kCodes) {
        // Rows with an empty pattern are skipped, because their code cannot be told from the text.
        if (*entry.pattern == '\0')
            continue;
        // The fragment is wrapped in a non-capturing group so that both anchors apply to all of
        // it. Without the anchors, a table pattern could match inside a longer message.
        const QRegularExpression re(
            QStringLiteral("^(?:") + QString::fromUtf8(entry.pattern) + QStringLiteral(")$"));
        // The first matching row wins, in table order; if no row matches, the function returns 0
        // below.
        if (re.match(primary).hasMatch())
            return entry.code;
    }
    return 0;
}

QString engineText(const DbError &error)
{
    // The expression is compiled once per process and accepts an optional minus sign, e.g. "SQL
    // error code = -803".
    static const QRegularExpression sqlCode(QStringLiteral(R"(^SQL error code = -?\d+$)"));
    QStringList items = statusItems(error.databaseText());
    // Only leading generic items are removed; the loop stops at the first other item, so a generic
    // line further on is kept. Example: "Dynamic SQL Error - SQL error code = -803 - violation of
    // PRIMARY or UNIQUE KEY constraint ..." leaves just the violation line.
    while (!items.isEmpty()
        && (items.first().trimmed() == u"Dynamic SQL Error"
            || sqlCode.match(items.first().trimmed()).hasMatch()))
        items.removeFirst();
    // The joined items keep their own blanks, since only the comparisons above trim. An empty
    // list, from an empty status text or from one holding only generic lines, falls back to the
    // driver's text.
    return items.isEmpty() ? error.driverText() : items.join(u'\n');
}

} // namespace vqt
