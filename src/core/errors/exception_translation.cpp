/*
 * Turns an exception nobody caught into the message boxes the application-wide handler shows.
 * describeException rethrows the exception_ptr and sorts it, by the catch clause that takes it,
 * into an ExceptionFacts kind and message. translateException then sends that kind to the
 * engine-code table, to datasetError, to a fixed conversion box or to otherError. datasetError and
 * otherError test the message against known texts in a fixed order, and the first match returns;
 * "UNABLE TO COMPLETE" in either of them gives a reconnect report. The helpers copy and pos count
 * positions from 1, as the offsets the callers add to them assume.
 */
#include "core/errors/exception_translation.h"

#include "core/conversion_error.h"
#include "core/errors/database_error_translation.h"
#include "core/errors/engine_error_codes.h"
#include "core/text_helpers.h"
#include "platform/db/db_error.h"
#include "platform/memtable/mem_table_error.h"

#include <algorithm>
#include <stdexcept>

namespace vqt {
namespace {

// Line breaks inside every box text are a lone carriage return.
const QString CR = QStringLiteral("\r");
const QChar QUOTE = u'"';

// This text is shared by the "not found" structure boxes of datasetError and otherError.
const QString kHowToUpdate
    = QStringLiteral(R"(Como: "Módulo Principal"- Menu "Utilitarios"-"Atualização da Base de Dados" !!!)");

// This is the ordinary box, captioned "Atenção"; the exact "Key violation" message is the one
// caller that passes the warning icon.
ErrorBox box(const QString &text, MessageKind icon = MessageKind::Information)
{
    return { QStringLiteral("Atenção"), icon, text };
}

ErrorBox structureBox(const QString &text)
{
    return { QStringLiteral("ERRO DE ESTRUTURA"), MessageKind::Information, text };
}

// Delphi's Copy: 1-based start (below 1 counts as 1), a count below 1 gives nothing.
QString copy(const QString &text, qsizetype start, qsizetype count)
{
    // A count below 1 returns empty before mid is reached. A start below 1 is moved to 1, so
    // copy("abcdef", 0, 2) == "ab". A start past the end gives empty through mid.
    if (count < 1)
        return {};
    const qsizetype from = std::max<qsizetype>(start, 1) - 1;
    return text.mid(from, count);
}

// 1-based position, 0 when absent.
qsizetype pos(const QString &pattern, const QString &text)
{
    // The -1 that indexOf gives for a missing pattern becomes 0, and a pattern found at index 4
    // gives 5.
    return text.indexOf(pattern) + 1;
}

// The text between the first pair of quotes (single or double) after `from`.
QString quotedAfter(const QString &text, qsizetype from)
{
    // `from` must be a valid index; both callers pass the index of "Field", which exists because
    // has("Field") was tested first. The closing quote must be of the same kind as the opening
    // one. With no closing quote the rest of the text is returned; with no opening quote the
    // result is empty. Example: quotedAfter("Field 'Nome' not found", 0) == "Nome".
    qsizetype open = from;
    while (open < text.size() && text.at(open) != u'\'' && text.at(open) != QUOTE)
        ++open;
    if (open >= text.size())
        return {};
    const qsizetype close = text.indexOf(text.at(open), open + 1);
    return close < 0 ? text.mid(open + 1) : text.mid(open + 1, close - open - 1);
}

// The line feed itself is not included, and the length is capped only when maxLength is not
// negative. A start at or past the end gives empty. Example: untilLineFeed("Table
// unknown\nCLIENTE\n", 14) == "CLIENTE".
QString untilLineFeed(const QString &text, qsizetype from, qsizetype maxLength = -1)
{
    const qsizetype feed = text.indexOf(u'\n', from);
    qsizetype length = feed < 0 ? text.size() - from : feed - from;
    if (maxLength >= 0)
        length = std::min(length, maxLength);
    return from >= text.size() ? QString() : text.mid(from, length);
}

// Called only once the phrase was found, so `at` is not negative. Trace: "150 is not a valid value
// for field PercConsumo. The allowed range is 0 to 100" gives value "150", field "PercConsumo"
// with its dot chopped and then renamed, low "0" and high "100".
ErrorBox rangeErrorBox(const QString &message)
{
    const QString phrase = QStringLiteral("is not a valid value for field");
    const QString range = QStringLiteral("The allowed range is");
    const qsizetype at = message.indexOf(phrase);
    const qsizetype rangeAt = message.indexOf(range, at);
    const QString value = message.left(at).trimmed();
    QString field = rangeAt < 0 ? message.mid(at + phrase.size())
                                : message.mid(at + phrase.size(), rangeAt - at - phrase.size());
    field = field.trimmed();
    field.remove(u'\'').remove(QUOTE);
    if (field.endsWith(u'.'))
        field.chop(1);
    field = field.trimmed();
    if (field == u"PercConsumo")
        field = QStringLiteral("Percentual de Consumo");
    else if (field == u"PercPerda")
        field = QStringLiteral("Percentual da Perda");
    QString low;
    QString high;
    if (rangeAt >= 0) {
        const qsizetype lowAt = rangeAt + range.size();
        // "to" is searched only after the range phrase, and high is everything after those two
        // letters. Without "to", low takes the rest of the text and high stays empty.
        const qsizetype to = message.indexOf(QStringLiteral("to"), lowAt);
        low = (to < 0 ? message.mid(lowAt) : message.mid(lowAt, to - lowAt)).trimmed();
        high = to < 0 ? QString() : message.mid(to + 2).trimmed();
    }
    // Inside the brackets, value and high get a "%" appended and low does not, so the trace above
    // reads "<150%>" … "<0>  e  <100%>".
    return box(QStringLiteral("O Valor Informado de: <") + value
        + QStringLiteral("%> é Inválido!!  O Valor do Campo  <") + field
        + QStringLiteral(">  deve estar entre  <") + low + QStringLiteral(">  e  <") + high
        + QStringLiteral("%>"));
}

// The engine message follows "!!" with no separator between them. Setting reconnect tells the
// caller to reconnect DM.Conexao after the box is shown.
ErrorReport connectionFailure(const QString &message)
{
    ErrorReport report;
    report.boxes << box(QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") + message);
    report.reconnect = true;
    return report;
}

// `has` matches m case-sensitively, while `up` is used for the case-insensitive tests. Because
// each branch returns, the order of the tests decides which box a message gets.
ErrorReport datasetError(const QString &m)
{
    const QString up = upperAZ(m);
    ErrorReport report;
    auto has = [&](const char *text) { return m.contains(QString::fromUtf8(text)); };
    // Appends the box and returns a copy of the report, so each branch ends in a single return.
    auto add = [&](const ErrorBox &b) {
        report.boxes << b;
        return report;
    };
    // For "Clientes: Field 'Nome' not found" the dataset is "Clientes" and the field is "Nome".
    // Without ": Field" in the message, the dataset name is empty.
    if (has("Field") && up.contains(QStringLiteral("NOT FOUND"))) {
        const qsizetype cut = m.indexOf(QStringLiteral(": Field"));
        const QString dataset = cut < 0 ? QString() : m.left(cut);
        const QString field = quotedAfter(m, m.indexOf(QStringLiteral("Field")));
        return add(structureBox(QStringLiteral("O Campo ") + QUOTE + field + QUOTE
            + QStringLiteral(" não foi encontrado na tabela ") + dataset + QStringLiteral("!! ") + CR
            + QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR + kHowToUpdate + CR + CR
            + QStringLiteral(
                R"(Caso a atualização não resolver o problema, atualize a "Definição das tabelas"-"TABDEF" pelo "ATUALIZADOR AUTOMÁTICO" ou pela internet no site.)")));
    }
    if (has("Field") && up.contains(QStringLiteral("IS NOT OF THE EXPECTED TYPE"))) {
        const QString field = quotedAfter(m, m.indexOf(QStringLiteral("Field")));
        return add(structureBox(QStringLiteral("O Tipo do Campo ") + QUOTE + field + QUOTE
            + QStringLiteral(" foi modificado !!  ") + CR
            + QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR
            + QStringLiteral(
                R"(Entre no "Módulo Principal"- Menu "Utilitarios"-"Correção da Base de Dados" - "Correção da Estrutura"!!!)")
            + CR + CR
            + QStringLiteral(
                R"(Caso a atualização não resolver o problema, atualize a "Definição das tabelas" pela internet no site.)")));
    }
    // Only the exact text gets the warning icon. A longer message that contains "Key violation"
    // falls through to the later test, which appends the whole message.
    if (m == u"Key violation")
        return add(box(QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"),
            MessageKind::Warning));
    if (m == u"Master has detail records. Cannot delete or modify.")
        return add(box(QStringLiteral("Não é possivel deletar este registro.") + CR
            + QStringLiteral("Está sendo utilizado em outro(s) cadastro(s).") + CR + CR
            + QStringLiteral("Verifique e tente novamente...")));
    if (has("a valid date"))
        return add(box(QStringLiteral("Data inválida, favor redigitá-la.")));
    // Trace for "Field 'Nome' must have a value": pos of "must have a value" is 14, so copy(m, 7,
    // 6) takes "'Nome'" with its quotes.
    if (has("must have a value"))
        return add(
            box(QStringLiteral("O Campo ") + copy(m, 7, pos(QStringLiteral("must have a value"), m) - 8)
                + QStringLiteral(" deve ser preenchido!!")));
    if (has("Record locked by another user"))
        return add(box(QStringLiteral("Acesso ao registro foi negado.") + CR + CR
            + QStringLiteral("O mesmo esta em uso por outro usuário.") + CR + CR
            + QStringLiteral("Verifique, ou tente mais tarde.")));
    if (m == u"Record/Key deleted")
        return add(box(QStringLiteral("Este registro foi excluído por outro usuário!!")));
    if (has("Field value required")) {
        // "Field:" takes positions at to at+5 and a blank follows it, so the name is taken from
        // at+7.
        const qsizetype at = pos(QStringLiteral("Field:"), m);
        return add(box(QStringLiteral("O Campo ") + copy(m, at + 7, at + 27)
            + QStringLiteral(" deve ser preenchido!!")));
    }
    if (m == u"Cannot perform this operation on a closed dataset")
        return add(box(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!")));
    if (has("There is no default printer currently selected"))
        return add(box(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão.")));
    // "File:" and the blank after it take 6 positions, so the file name starts at pos+6.
    if (has("Table does not exist"))
        return add(box(QStringLiteral("O Arquivo não existe. -> ")
            + copy(m, pos(QStringLiteral("File:"), m) + 6, m.size())));
    if (has("Dataset not in edit or insert mode"))
        return add(box(QStringLiteral("O Arquivo não está em modo edição ou inserção!!")));
    if (has("Cannot focus a disable"))
        return add(box(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!")));
    if (has("empty dataset"))
        return add(box(QStringLiteral("Operação inválida em uma tabela vazia!!")));
    if (has("Circular datalinks are not"))
        return add(box(QStringLiteral("Ocorreu um Circular Datalink!!")));
    if (has("is not a valid floating point"))
        return add(box(QStringLiteral("Número inválido favor redigitá-lo!")));
    if (has("Key violation"))
        return add(box(QStringLiteral("Violação de chave primária! Código já existe! Verifique! ") + CR + m));
    if (has("Invalid input value."))
        return add(
            box(QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para "
                               "retornar o conteúdo anterior")));
    if (has("is not a valid value for field"))
        return add(rangeErrorBox(m));
    // This is tested only after every known dataset text, so those texts win even when the message
    // also says "unable to complete".
    if (up.contains(QStringLiteral("UNABLE TO COMPLETE")))
        return connectionFailure(m);
    // An unknown message is shown as it stands; an empty one gives a report with no boxes.
    if (!m.isEmpty())
        report.boxes << box(m);
    return report;
}

ErrorReport otherError(const QString &m)
{
    const QString up = upperAZ(m);
    ErrorReport report;
    if (up.contains(QStringLiteral("TABLE UNKNOWN"))) {
        // Offset 14 is just past "Table unknown\n" when the engine text starts with that line, one
        // item a line.
        const QString name = untilLineFeed(m, 14);
        report.boxes << structureBox(QStringLiteral("A Tabela ") + QUOTE + name + QUOTE
            + QStringLiteral(" não foi encontrada no banco de dados !! ") + CR
            + QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR + kHowToUpdate + CR + CR
            + QStringLiteral(
                R"(Caso a atualização não resolver o problema, atualize a "Definição das tabelas"-"TABDEF" pelo atualizador automático ou pela internet no site. )"));
        return report;
    }
    if (up.contains(QStringLiteral("COLUMN UNKNOWN"))) {
        // The index found in `up` is used in `m`, so the two must line up character for character.
        // Adding 8 skips "UNKNOWN" and the line feed after it, and 19999 caps the length of the
        // name.
        const QString name = untilLineFeed(m, up.indexOf(QStringLiteral("UNKNOWN")) + 8, 19999);
        report.boxes << structureBox(QStringLiteral("O Campo ") + QUOTE + name + QUOTE
            + QStringLiteral(" não foi encontrado na tabela !! ") + CR
            + QStringLiteral("Atualize a estrutura dos arquivos!!!") + CR + kHowToUpdate + CR + CR
            + QStringLiteral(
                R"(Caso a atualização não resolver o problema, atualize a "Definição das tabelas"-"TABDEF" através do módulo "atualizador automático via internet" ou pelo site.)"));
        return report;
    }
    if (up.contains(QStringLiteral("UNABLE TO COMPLETE")))
        return connectionFailure(m);
    // Anything not matched above is shown with the "Erro:" prefix, with the message appended right
    // after it.
    report.boxes << box(QStringLiteral("O seguinte erro ocorreu...") + CR + QStringLiteral("Erro:") + m);
    return report;
}

} // namespace

// std::invalid_argument and std::out_of_range are caught before std::exception, which they derive
// from, and catch (...) takes whatever is not a std::exception. A DbError whose code is 0 or not
// explained keeps the Other kind, with the engine's text as its message.
ExceptionFacts describeException(const std::exception_ptr &error)
{
    ExceptionFacts facts;
    try {
        std::rethrow_exception(error);
    } catch (const DbError &e) {
        facts.message = engineText(e);
        facts.engineCode = engineErrorCode(e);
        // Calling MensagemErroIB with an empty message only tests whether the table explains the
        // code; the text itself is produced later in translateException.
        if (facts.engineCode != 0 && MensagemErroIB(facts.engineCode, {}))
            facts.kind = ExceptionFacts::Kind::Engine;
    } catch (const MemTableError &e) {
        facts.kind = ExceptionFacts::Kind::Dataset;
        facts.message = e.message();
    } catch (const ConversionError &e) {
        facts.kind = ExceptionFacts::Kind::Conversion;
        facts.message = e.message();
    } catch (const std::invalid_argument &e) {
        facts.kind = ExceptionFacts::Kind::Conversion;
        facts.message = QString::fromUtf8(e.what());
    } catch (const std::out_of_range &e) {
        facts.kind = ExceptionFacts::Kind::Conversion;
        facts.message = QString::fromUtf8(e.what());
    } catch (const std::exception &e) {
        facts.message = QString::fromUtf8(e.what());
    } catch (...) {
        facts.message = QStringLiteral("erro desconhecido");
    }
    return facts;
}

ErrorReport translateException(const ExceptionFacts &facts, const SupportContact &contact)
{
    switch (facts.kind) {
    case ExceptionFacts::Kind::Engine: {
        ErrorReport report;
        // If MensagemErroIB gives no explanation here, the report comes back with no boxes.
        if (const auto explained = MensagemErroIB(facts.engineCode, facts.message, contact))
            report.boxes << *explained;
        return report;
    }
    case ExceptionFacts::Kind::Dataset:
        return datasetError(facts.message);
    case ExceptionFacts::Kind::Conversion: {
        ErrorReport report;
        report.boxes << box(QStringLiteral("Data ou Número Inválido.") + CR
            + QStringLiteral(
                " Verifique se os dados digitados estão dentro da faixa permitida! O seguinte Erro "
                "Ocorreu:")
            + facts.message);
        return report;
    }
    // Only Other leaves the switch, and it falls through to otherError.
    case ExceptionFacts::Kind::Other:
        break;
    }
    return otherError(facts.message);
}

} // namespace vqt
