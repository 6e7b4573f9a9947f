/*
 * Turns a database error text into a list of message boxes by testing it against a fixed series of
 * patterns. Each case is independent of the others, so one text can yield several boxes. Matching
 * runs on an A-Z upper-cased copy, while most boxes quote the original text. Two cases ask the
 * DatabaseErrorProbe for data, and only when their patterns match: the discount-detail case reads
 * the discount settings and the lock case reads the database lock. A generic box closes the report
 * when nothing matched or the lock could not be read.
 */
#include "core/errors/database_error_translation.h"

#include "core/text_helpers.h"

#include <algorithm>

namespace vqt {
namespace {

// Line breaks in the box texts are a bare carriage return, not CR LF.
const QString CR = QStringLiteral("\r");

ErrorBox errorBox(const QString &text)
{
    // Boxes from errorBox carry the caption "Erro" and the error icon. The discount and deadlock
    // boxes build their own, with "Atenção" and a warning.
    return { QStringLiteral("Erro"), MessageKind::Error, text };
}

// 1-based position of `pattern` in `text`, 0 when absent.
int position(const QString &text, const QString &pattern)
{
    // indexOf gives -1 when the pattern is absent, so the +1 turns absence into 0, which the `if
    // (const int at = ...)` tests read as false. A match at the first character gives 1.
    return int(text.indexOf(pattern)) + 1;
}

} // namespace

DatabaseErrorProbe::~DatabaseErrorProbe() = default;

QString CopiaAteAspas(int position, const QString &message)
{
    // Example: message `x FK_ABC" y` with position 3 gives start 2, the quote at 8 and end 9, so
    // the result is a line feed followed by `FK_ABC"`. A position of 0 or less is clamped to the
    // start of the message.
    const qsizetype start = std::max(position - 1, 0);
    const qsizetype quote = message.indexOf(u'"', start);
    const qsizetype end = quote < 0 ? message.size() : quote + 1;
    return u'\n' + message.mid(start, end - start);
}

ErrorReport translateDatabaseError(const QString &message, DatabaseErrorProbe &probe)
{
    const QString up = upperAZ(message);
    ErrorReport report;
    bool lockProbeFailed = false;

    // All four name fragments must appear before the probe is asked, so the settings are read only
    // for this unique-key violation.
    if (up.contains(QStringLiteral("UNQ1_DESCON_DETALHE"))
        && up.contains(QStringLiteral("_RECEIT_DESCON_DETALHE")) && up.contains(QStringLiteral("_DESCSUB"))
        && up.contains(QStringLiteral("_SUBORD"))) {
        const auto settings = probe.discountSettings();
        // No box is added when the probe fails or the settings hold other values, e.g.
        // RECEITA_DETALHE "S" with CTA_PAG_DESCO "S". The text then reaches the generic box at the
        // end, unless another case matches.
        if (settings
            && (settings->receitaDetalhe == u"N" || settings->receitaDetalhe == u"ME"
                || settings->ctaPagDesco == u"N"))
            report.boxes << ErrorBox { QStringLiteral("Atenção"), MessageKind::Warning,
                QStringLiteral("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!")
                    + CR + CR
                    + QStringLiteral(
                        "Conforme parametrizado, o sistema está controlando o saldo financeiro do "
                        "desconto pelo Detalhamento da Ficha de Receita. ")
                    + CR + CR
                    + QStringLiteral(
                        "Verifique se existe Detalhamento da Conta Corrente igual o Detalhamento da "
                        "Ficha de Receita. ")
                    + CR + CR
                    + QStringLiteral(
                        "OBS: Esta verificação ocorre independente do Detalhamento da Conta Corrente "
                        "possuir data de encerramento. ")
                    + CR + CR + QStringLiteral("Descrição do problema: ") + CR + message };
    }

    if (up.contains(QStringLiteral("DEADLOCK"))) {
        report.boxes << ErrorBox { QStringLiteral("Atenção"), MessageKind::Warning,
            QStringLiteral("Ocorreram Problemas e o sistema será finalizado!") + CR + CR
                + QStringLiteral(
                    "Tente novamente! Se persistir o problema entre em contato com seu representante "
                    "ou suporte técnico, informando o problema abaixo.")
                + CR + CR + QStringLiteral("Descrição do problema: ") + CR + message };
        // This only marks the report; the caller acts on endProgram, and the later cases still add
        // their boxes.
        report.endProgram = true;
    }

    // The position is found in `up` but copied from `message`. Only A-Z change case, so the index
    // points at the same characters, and the quoted part keeps its original case.
    if (const int at = position(up, QStringLiteral("VALOR_MENOR_ANULADO")))
        report.boxes << errorBox(QStringLiteral("Atenção!!! ") + CR + CR
            + QStringLiteral(
                "Erro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir "
                "uma anulação! ")
            + CR + QStringLiteral("A Operação será cancelada.") + CR + CR + QStringLiteral(" Checagem:")
            + CopiaAteAspas(at, message));

    // Any occurrence of FK_ in the text matches, and the copy starts at the first one.
    if (const int at = position(up, QStringLiteral("FK_")))
        report.boxes << errorBox(QStringLiteral("Atenção!!! ") + CR + CR
            + QStringLiteral(
                "Existem Registros que dependem do Registro que você está tentando alterar ou excluir...")
            + CR + QStringLiteral("A Operação será cancelada.") + CR + CR
            + QStringLiteral(" Erro de chave estrangeira:") + CopiaAteAspas(at, message));

    // This box quotes the upper-cased text, not the original message.
    if (up.contains(QStringLiteral("UNIQUE INDEX")) || up.contains(QStringLiteral("PK_")))
        report.boxes << errorBox(QStringLiteral("Atenção!!! ") + CR + CR
            + QStringLiteral("Violação de Chave Primária! Registro já Existe...") + CR + CR
            + QStringLiteral("A Operação será cancelada.") + CR + up);

    if (up.contains(QStringLiteral("MUST HAVE A VALUE")))
        report.boxes << errorBox(QStringLiteral("Atenção!!! ") + CR + CR
            + QStringLiteral("Campo de Preenchimento Obrigatório!!!") + CR + CR
            + QStringLiteral("Favor Informar um Valor"));

    if (up.contains(QStringLiteral("COLUMN UNKNOWN")))
        report.boxes << errorBox(QStringLiteral("Atenção!!! ") + CR + CR
            + QStringLiteral("Campo não encontrado na Tabela do Banco de Dados...") + CR
            + QStringLiteral("Efetuar Atualização do TABDEF...") + CR + CR
            + QStringLiteral("Pode ser Necessário Atualizar o Banco do Exercicio Anterior") + CR + CR
            + QStringLiteral("Erro Campo Não Encontrado:") + up);

    // Only A-Z are upper-cased, so the accented letters of these texts stay in lower case.
    if (up.contains(QStringLiteral("OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!"))
        || up.contains(QStringLiteral("FALHA CATASTRóFICA"))) {
        // nullopt adds no lock box here and forces the generic box below. A CADCLI with no rows
        // gives an empty BLOQBANCO, which takes the plain-message branch.
        const auto lock = probe.databaseLock();
        if (!lock)
            lockProbeFailed = true;
        else if (lock->bloqBanco == u"S")
            report.boxes << errorBox(QStringLiteral("Atenção!!! ") + CR + CR
                + QStringLiteral("Operação não permitida, banco de dados bloqueado para manutenção!") + CR
                + CR + QStringLiteral("A Operação será cancelada.") + CR + CR
                + QStringLiteral("Usuário responsável pelo bloqueio: ") + lock->bloqNome + CR
                + QStringLiteral("Mensagem do usuário: ") + lock->bloqMsg + CR + CR + QStringLiteral("Erro:")
                + message);
        else
            report.boxes << errorBox(message);
    }

    // The generic box is also added after any other boxes when the lock probe failed, so the user
    // still sees the raw text.
    if (report.boxes.isEmpty() || lockProbeFailed)
        report.boxes << errorBox(QStringLiteral("Ocorreram Problemas...") + CR + message);
    return report;
}

} // namespace vqt
