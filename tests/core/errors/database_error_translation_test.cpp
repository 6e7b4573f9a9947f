// TrataErroBanco's translation, case by case from the program's own texts.
#include "core/errors/database_error_translation.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// Test double for the probe that translateDatabaseError queries. It hands back whatever a case
// loads into discount and lock, and counts every query in reads so a test can check when the
// translator asks.
class FakeProbe final : public DatabaseErrorProbe
{
public:
    // nullopt stands for a read that gave nothing; for the lock, the "lock probe failed" case
    // shows the translator then falls back to the generic text.
    std::optional<DiscountSettings> discount;
    std::optional<DatabaseLock> lock;
    // Counts calls to both methods together, so any query at all makes it nonzero.
    int reads = 0;

    std::optional<DiscountSettings> discountSettings() override
    {
        ++reads;
        return discount;
    }
    std::optional<DatabaseLock> databaseLock() override
    {
        ++reads;
        return lock;
    }
};

const QString CR = QStringLiteral("\r");

// Builds the deadlock warning: a fixed text ending in a carriage return, followed by the raw
// engine message.
QString deadlockText(const QString &message)
{
    return QString::fromUtf8(
               "Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o "
               "problema entre em contato com seu representante ou suporte técnico, informando o "
               "problema abaixo.\r\rDescrição do problema: \r")
        + message;
}

// Shorthand for the plain error box with caption Erro, which every box in these cases uses except
// the warnings.
ErrorBox erro(const QString &text)
{
    return { QStringLiteral("Erro"), MessageKind::Error, text };
}

// One expected translation: the boxes in the order they are shown, and endProgram defaulting to
// false so that only the deadlock case sets it.
struct Case
{
    const char *name;
    QString message;
    std::optional<DatabaseErrorProbe::DiscountSettings> discount;
    std::optional<DatabaseErrorProbe::DatabaseLock> lock;
    QList<ErrorBox> boxes;
    bool endProgram = false;
};

TEST(TrataErroBancoTranslation, CasesOfTheProgramsTexts)
{
    // Holds both a foreign-key name and the word deadlock, so one message yields two boxes: the
    // deadlock warning first, then the key error.
    const QString fk
        = QStringLiteral(R"(violation of FOREIGN KEY constraint "FK_NOTA_EMP" on table "NOTA" - deadlock)");
    const QString unique = QStringLiteral(
        R"(attempt to store duplicate value (visible to active transactions) in unique index "UNQ_X")");
    // Only a closing quote follows the check name, so the expected check text runs from the name
    // to that quote and keeps it.
    const QString anulado = QStringLiteral(R"(exception 7 - VALOR_MENOR_ANULADO" - valor)");
    const QString locked = QString::fromUtf8("Operação não permitida, banco de dados bloqueado!");
    const QString discount
        = QStringLiteral("UNQ1_DESCON_DETALHE UNQ1_RECEIT_DESCON_DETALHE_DESCSUB_SUBORD violation");
    const QString discountBox = QString::fromUtf8(
        "Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\rConforme "
        "parametrizado, o "
        "sistema está controlando o saldo financeiro do desconto pelo Detalhamento da Ficha de Receita. \r\r"
        "Verifique se existe Detalhamento da Conta Corrente igual o Detalhamento da Ficha de Receita. "
        "\r\rOBS: "
        "Esta verificação ocorre independente do Detalhamento da Conta Corrente possuir data de "
        "encerramento. "
        "\r\rDescrição do problema: \r");

    // The expected texts show several rules: unmatched text becomes "Ocorreram Problemas..." plus
    // a carriage return and the message; key violations append the whole message uppercased; a
    // lock whose first field is "S" adds the user and their message. The discount warning appears
    // with settings ("ME","S") but not with ("S","S"), which falls back to the generic text.
    const Case cases[] = {
        { "FK and deadlock: both boxes, then the end", fk, {}, {},
            { { QString::fromUtf8("Atenção"), MessageKind::Warning, deadlockText(fk) },
                erro(QString::fromUtf8(
                    "Atenção!!! \r\rExistem Registros que dependem do Registro que você está "
                    "tentando alterar ou excluir...\rA Operação será cancelada.\r\r Erro de "
                    "chave estrangeira:\nFK_NOTA_EMP\"")) },
            true },
        { "unmatched: the fallback only", QStringLiteral("algo diferente"), {}, {},
            { erro(QStringLiteral("Ocorreram Problemas...\ralgo diferente")) } },
        { "unique index", unique, {}, {},
            { erro(QString::fromUtf8("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA "
                                     "Operação será cancelada.\r")
                + unique.toUpper()) } },
        { "primary key name", QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"pk_x\""), {},
            {},
            { erro(
                QString::fromUtf8("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA "
                                  "Operação será cancelada.\rVIOLATION OF PRIMARY OR UNIQUE KEY CONSTRAINT "
                                  "\"PK_X\"")) } },
        { "value below the cancelled one", anulado, {}, {},
            { erro(
                QString::fromUtf8("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar "
                                  "negativo devido já existir uma anulação! \rA Operação será cancelada.\r\r "
                                  "Checagem:\nVALOR_MENOR_ANULADO\"")) } },
        { "required field", QStringLiteral("Field X must have a value"), {}, {},
            { erro(QString::fromUtf8(
                "Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor")) } },
        { "unknown column", QStringLiteral("Column unknown\nNOPE"), {}, {},
            { erro(QString::fromUtf8(
                "Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\r"
                "Efetuar Atualização do TABDEF...\r\rPode ser Necessário Atualizar o Banco do "
                "Exercicio Anterior\r\rErro Campo Não Encontrado:COLUMN UNKNOWN\nNOPE")) } },
        { "database locked by a user", locked, {},
            DatabaseErrorProbe::DatabaseLock {
                QStringLiteral("S"), QStringLiteral("ANA"), QStringLiteral("backup") },
            { erro(QString::fromUtf8("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para "
                                     "manutenção!\r\rA Operação será cancelada.\r\rUsuário responsável pelo "
                                     "bloqueio: ANA\rMensagem do usuário: backup\r\rErro:")
                + locked) } },
        { "catastrophic failure, not locked", QString::fromUtf8("Falha catastrófica"), {},
            DatabaseErrorProbe::DatabaseLock { QStringLiteral("N"), {}, {} },
            { erro(QString::fromUtf8("Falha catastrófica")) } },
        { "lock probe failed: not matched", locked, {}, std::nullopt,
            { erro(QStringLiteral("Ocorreram Problemas...") + CR + locked) } },
        { "discount detail controlled by the revenue", discount,
            DatabaseErrorProbe::DiscountSettings { QStringLiteral("ME"), QStringLiteral("S") }, {},
            { { QString::fromUtf8("Atenção"), MessageKind::Warning, discountBox + discount } } },
        { "discount detail not controlled", discount,
            DatabaseErrorProbe::DiscountSettings { QStringLiteral("S"), QStringLiteral("S") }, {},
            { erro(QStringLiteral("Ocorreram Problemas...") + CR + discount) } },
    };
    // A fresh probe per case keeps the settings and the read count from carrying over between
    // cases.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FakeProbe probe;
        probe.discount = c.discount;
        probe.lock = c.lock;
        const ErrorReport report = translateDatabaseError(c.message, probe);
        // ASSERT rather than EXPECT, so a count mismatch stops the case before the loop below
        // indexes past the shorter list.
        ASSERT_EQ(report.boxes.size(), c.boxes.size());
        for (qsizetype i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(report.boxes[i].caption, c.boxes[i].caption);
            EXPECT_EQ(report.boxes[i].icon, c.boxes[i].icon);
            EXPECT_EQ(report.boxes[i].text, c.boxes[i].text);
        }
        EXPECT_EQ(report.endProgram, c.endProgram);
    }
}

// A foreign-key message is translated without touching the probe; reads staying at 0 shows that
// the lock and discount reads happen only when their own patterns match.
TEST(TrataErroBancoTranslation, ProbesOnlyForTheirOwnPatterns)
{
    FakeProbe probe;
    translateDatabaseError(QStringLiteral("violation of FOREIGN KEY constraint \"FK_A\""), probe);
    EXPECT_EQ(probe.reads, 0);
}

// Positions are 1-based and every result starts with a line feed. In ab "FK_X" on, position 4 is
// the opening quote, so the copy is only the line feed and that quote; position 5 starts at F and
// runs through the closing quote. In the text without quotes, position 5 is the K, and the copy
// runs to the end.
TEST(CopiaAteAspas, CopiesUpToAndIncludingTheNextQuote)
{
    EXPECT_EQ(
        CopiaAteAspas(4, QStringLiteral(R"(ab "FK_X" on)")), QStringLiteral("\n\"")); // the quote itself
    EXPECT_EQ(CopiaAteAspas(5, QStringLiteral(R"(ab "FK_X" on)")), QStringLiteral("\nFK_X\""));
    EXPECT_EQ(CopiaAteAspas(5, QStringLiteral("ab FK_X sem aspas")), QStringLiteral("\nK_X sem aspas"));
}

} // namespace
} // namespace vqt
