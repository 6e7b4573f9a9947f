/*
 * Tests the automatic matching of local codes to court codes in TDMTipoCATEC (expense types,
 * functions, subfunctions) and TDMReceitaVQT (revenues, retentions), plus clearing, filtering and
 * the retention field check. Each action asks a yes/no question first, so every call is preceded
 * by a queued answer on the fixture's prompter. Results are read back from the database with SQL
 * through f.text. WaitWatchingPrompter wraps that prompter to record whether the wait window was
 * up when each question came, and the court tables are XML packets in the tabdef folder that some
 * tests remove, corrupt or replace.
 */
#include "mapping_fixture.h"
#include "submission/mappings/tdm_receita_vqt.h"
#include "submission/mappings/tdm_tipo_catec.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace vqt::test {
namespace {

class AutomaticMatching : public ::testing::Test
{
protected:
    MappingFixture f;
};

TEST_F(AutomaticMatching, ExpenseFunctionAndSubfunctionMatchingsFollowTheirRules)
{
    // Three answers are queued one at a time, each just before the action that asks for it.
    f.start();
    TDMTipoCATEC m(f.dm->dm());
    m.Show();
    f.prompter.answer(DialogButton::Yes);
    m.AutomaticoDespesa();
    f.prompter.answer(DialogButton::Yes);
    m.AutomaticoFuncao();
    f.prompter.answer(DialogButton::Yes);
    m.AutomaticoSubFuncao();

    struct Case
    {
        const char *sql;
        const char *expected;
    };
    // Each query names one row and the value the matching must leave in it; the comments give the
    // rule behind each value.
    const Case cases[] = {
        // no exact code: the first in code order among those with 3.3.90.30.
        { "SELECT COD_VQT FROM TABCATEC WHERE CATEC = '3.3.90.30.01'", "3.3.90.30.00" },
        // neither exact nor minus 2: minus 5 ("3.3.90.")
        { "SELECT COD_VQT FROM TABCATEC WHERE CATEC = '3.3.90.39.77'", "3.3.90.39.00" },
        { "SELECT COD_VQT FROM TABCATEC WHERE CATEC = '3.3.90.14.00'", "3.3.90.14.00" },
        // no match at all: keeps its code
        { "SELECT COD_VQT FROM TABCATEC WHERE CATEC = '4.4.90.52.00'", "9.9.99.99.99" },
        { "SELECT FUNCAO_VQT FROM TABFUNCAO WHERE FUNCAO = '12'", "12" },
        // absent from the court table: keeps its code
        { "SELECT FUNCAO_VQT FROM TABFUNCAO WHERE FUNCAO = '30'", "28" },
        { "SELECT SUBFUNCAO_VQT FROM TABSUBFUNCAO WHERE SUBFUNCAO = '361'", "361" },
    };
    // The SQL text is streamed on failure, so a failing case names its row.
    for (const Case &c : cases)
        EXPECT_EQ(f.text(QString::fromLatin1(c.sql)), QString::fromLatin1(c.expected)) << c.sql;
    EXPECT_TRUE(f.prompter.texts().contains(QStringLiteral("Relacionamento Automático com Sucesso!")));
    EXPECT_FALSE(MappingFixture::waitWindowShown());
}

TEST_F(AutomaticMatching, NoChangesNothingAndLeavesNoWaitWindow)
{
    f.start();
    TDMTipoCATEC m(f.dm->dm());
    m.Show();
    f.prompter.answer(DialogButton::No);
    m.AutomaticoDespesa();
    // Answering No leaves the one row that already had a court code as the only matched row.
    EXPECT_EQ(f.text(QStringLiteral("SELECT COUNT(*) FROM TABCATEC WHERE COD_VQT IS NOT NULL")), QStringLiteral("1"));
    EXPECT_FALSE(MappingFixture::waitWindowShown());
    f.prompter.answer(DialogButton::No);
    // Clearing answered with No also leaves the existing value in place.
    m.LimparTodosCampos();
    EXPECT_EQ(f.text(QStringLiteral("SELECT COD_VQT FROM TABCATEC WHERE CATEC = '4.4.90.52.00'")),
        QStringLiteral("9.9.99.99.99"));
    EXPECT_FALSE(MappingFixture::waitWindowShown());
}

// Answers as the fixture's prompter does and notes, at each question, whether a wait
// window stood over it.
class WaitWatchingPrompter final : public Prompter
{
public:
    // Only a reference is kept, so the wrapped prompter must outlive this object; questions are
    // counted, plain messages are only passed on.
    explicit WaitWatchingPrompter(Prompter &answers)
        : m_answers(answers)
    { }
    QList<bool> waitAtQuestion;

    void showMessage(const QString &text, MessageKind kind, DialogButtons buttons) override
    {
        m_answers.showMessage(text, kind, buttons);
    }
    void showBox(const QString &text, const QString &caption, MessageKind icon) override
    {
        m_answers.showBox(text, caption, icon);
    }
    DialogButton ask(const QString &text, MessageKind kind, DialogButtons buttons, DialogButton def) override
    {
        // The flag is read before delegating, so it shows the wait window's state while the
        // question is open.
        waitAtQuestion << MappingFixture::waitWindowShown();
        return m_answers.ask(text, kind, buttons, def);
    }
    DialogButton askBox(const QString &text, const QString &caption, MessageKind icon, DialogButtons buttons,
        DialogButton def) override
    {
        waitAtQuestion << MappingFixture::waitWindowShown();
        return m_answers.askBox(text, caption, icon, buttons, def);
    }

private:
    Prompter &m_answers;
};

// The wait window comes only once the question is answered, whatever the answer.
TEST_F(AutomaticMatching, QuestionsComeBeforeTheWaitWindow)
{
    f.start();
    TDMTipoCATEC catec(f.dm->dm());
    catec.Show();
    TDMReceitaVQT receita(f.dm->dm());
    WaitWatchingPrompter watching(f.prompter);
    ScopedPrompter installed(watching);
    // Six actions run twice, first answered No and then Yes, giving twelve questions; every entry
    // must be false.
    const std::function<void()> actions[] = {
        [&] { catec.AutomaticoDespesa(); },
        [&] { catec.AutomaticoFuncao(); },
        [&] { catec.AutomaticoSubFuncao(); },
        [&] { catec.LimparTodosCampos(); },
        [&] { receita.AutomaticoReceita(); },
        [&] { receita.LimparTodosCampos(); },
    };
    for (DialogButton answer : { DialogButton::No, DialogButton::Yes }) {
        for (const auto &action : actions) {
            f.prompter.answer(answer);
            action();
        }
    }
    EXPECT_EQ(watching.waitAtQuestion, QList<bool>(12, false));
    EXPECT_FALSE(MappingFixture::waitWindowShown());
}

TEST_F(AutomaticMatching, RefusedFunctionStopsTheRunKeepsTheEarlierRowsAndNamesTheRow)
{
    // In the functions' order: 04 and 12 match, 29 is in the court table but outside the
    // court's list of functions, 99 would match but comes after the refused row.
    f.db.exec(
        QStringLiteral("INSERT INTO TABFUNCAO (FUNCAO, NOME) VALUES ('29', 'INEXISTENTE NO TRIBUNAL')"));
    f.db.exec(QStringLiteral("INSERT INTO TABFUNCAO (FUNCAO, NOME) VALUES ('99', 'RESERVA')"));
    f.writeCourtTable(QStringLiteral("VQTZQ_FUNCAO_2016.XML"),
        { { QStringLiteral("04"), QStringLiteral("Administração") },
            { QStringLiteral("12"), QStringLiteral("Educação") },
            { QStringLiteral("29"), QStringLiteral("?") },
            { QStringLiteral("99"), QStringLiteral("Reserva") } });
    f.start();
    TDMTipoCATEC m(f.dm->dm());
    m.PgGeral(1);
    // A second run over the same table ends the same way: the refused code never undoes
    // the others.
    for (int run = 0; run < 2; ++run) {
        f.prompter.answer(DialogButton::Yes);
        m.AutomaticoFuncao();
        const struct
        {
            const char *funcao;
            const char *expected;
        } cases[] = { { "04", "04" }, { "12", "12" }, { "29", "" }, { "30", "28" }, { "99", "" } };
        for (const auto &c : cases)
            EXPECT_EQ(f.text(QStringLiteral("SELECT FUNCAO_VQT FROM TABFUNCAO WHERE FUNCAO = '%1'")
                                 .arg(QLatin1String(c.funcao))),
                QString::fromLatin1(c.expected))
                << "run " << run << ", function " << c.funcao;
        // The last message names the refused row and code and says the earlier rows were saved,
        // not that nothing changed.
        const QString last = f.prompter.texts().last();
        EXPECT_TRUE(last.startsWith(QStringLiteral("Função inválida, consulte a tabela ao lado.")))
            << last.toStdString();
        EXPECT_TRUE(last.contains(QStringLiteral("Registro 29, código 29"))) << last.toStdString();
        EXPECT_TRUE(last.contains(QStringLiteral("os anteriores foram gravados"))) << last.toStdString();
        EXPECT_FALSE(last.contains(QStringLiteral("nenhuma alteração"))) << last.toStdString();
        EXPECT_FALSE(
            f.prompter.texts().contains(QStringLiteral("Relacionamento Automático da Função com Sucesso!\n\n "
                                                       "Relacionar manualmente os códigos faltantes.")));
        EXPECT_FALSE(MappingFixture::waitWindowShown());
        // The table holds what the database holds: nothing pending, the refused row as it was.
        EXPECT_FALSE(m.cdsfuncao.hasPendingChanges());
        EXPECT_EQ(m.cdsfuncao.state(), MemTable::State::Browse);
        ASSERT_TRUE(m.cdsfuncao.locate(QStringLiteral("FUNCAO"), QStringLiteral("29")));
        EXPECT_TRUE(m.cdsfuncao.fieldByName(QStringLiteral("FUNCAO_VQT")).isNull());
    }
}

TEST_F(AutomaticMatching, MissingOrBadCourtTableChangesNothingAndNamesTheFile)
{
    // The expense court table is deleted and the subfunction one is cut off mid-XML; each action
    // must name its own file and change no row.
    QFile::remove(f.db.tabdefDir() + QStringLiteral("VQTZQ_DESPESAS_2018.XML"));
    QFile bad(f.db.tabdefDir() + QStringLiteral("VQTZQ_SUBFUNCAO_2016.XML"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    bad.close();
    f.start();
    TDMTipoCATEC m(f.dm->dm());
    m.Show();
    f.prompter.answer(DialogButton::Yes);
    m.AutomaticoDespesa();
    QString last = f.prompter.texts().last();
    EXPECT_TRUE(last.startsWith(QStringLiteral(R"x(Atualizar antes  "ZOLT - Auxiliares(Tabdef)" - morvex8.exe)x")));
    EXPECT_TRUE(last.contains(QStringLiteral("VQTZQ_DESPESAS_2018.XML")));
    f.prompter.answer(DialogButton::Yes);
    m.AutomaticoSubFuncao();
    last = f.prompter.texts().last();
    EXPECT_TRUE(last.contains(QStringLiteral("VQTZQ_SUBFUNCAO_2016.XML"))) << last.toStdString();
    // Still only the one preset expense row is matched, and no subfunction got a code.
    EXPECT_EQ(f.text(QStringLiteral("SELECT COUNT(*) FROM TABCATEC WHERE COD_VQT IS NOT NULL")), QStringLiteral("1"));
    EXPECT_EQ(f.text(QStringLiteral("SELECT COUNT(*) FROM TABSUBFUNCAO WHERE SUBFUNCAO_VQT IS NOT NULL")), QStringLiteral("0"));
    EXPECT_FALSE(MappingFixture::waitWindowShown());

    // A packet without Codigo/Descricao.
    MemTable t;
    t.addField(QStringLiteral("CODE"), FieldType::String, 10);
    t.createDataSet();
    t.appendRecord({ QStringLiteral("122") });
    t.saveToFile(f.db.tabdefDir() + QStringLiteral("VQTZQ_SUBFUNCAO_2016.XML"));
    f.prompter.answer(DialogButton::Yes);
    m.AutomaticoSubFuncao();
    EXPECT_TRUE(f.prompter.texts().last().contains(QStringLiteral("Codigo e Descricao")));
}

TEST_F(AutomaticMatching, RevenueLaterCourtCodeWinsAndRetentionMatchesAnApostropheLiterally)
{
    f.start();
    TDMReceitaVQT m(f.dm->dm());
    f.prompter.answer(DialogButton::Yes);
    // Later court codes overwrite earlier ones on the same revenue, so the first revenue keeps the
    // later code and its neighbour gets none.
    m.AutomaticoReceita();
    // "1.1.1.2.5" and the later "1.1.1.2.50.0.1.00" both go to the first revenue in grid
    // order that begins with their digits, 1112500100: the later wins, and 1112500101 gets
    // neither.
    EXPECT_EQ(f.text(QStringLiteral("SELECT COD_VQT FROM RECTAB WHERE CODRE = '1112.50.0.1.00'")),
        QStringLiteral("1.1.1.2.50.0.1.00"));
    EXPECT_EQ(f.text(QStringLiteral("SELECT COD_VQT FROM RECTAB WHERE CODRE = '1112.50.0.1.01'")), QString());
    EXPECT_EQ(f.text(QStringLiteral("SELECT COD_VQT FROM RECTAB WHERE CODRE = '1113.05.0.1.00'")),
        QStringLiteral("1.1.1.3.05.0.1.00"));

    f.prompter.answer(DialogButton::Yes);
    m.AutomaticoRetencao();
    // Fichas 501 and 502 get subtypes; 503 finds no match and stays empty.
    EXPECT_EQ(f.text(QStringLiteral("SELECT SUBTIPO_VQT FROM RECDIS WHERE FICHA = 501")), QStringLiteral("001"));
    EXPECT_EQ(f.text(QStringLiteral("SELECT SUBTIPO_VQT FROM RECDIS WHERE FICHA = 502")), QStringLiteral("023"));
    EXPECT_EQ(f.text(QStringLiteral("SELECT SUBTIPO_VQT FROM RECDIS WHERE FICHA = 503")), QString());
    EXPECT_FALSE(MappingFixture::waitWindowShown());
}

TEST_F(AutomaticMatching, RevenueFilterMatchesOwnCodeWithoutPointsAndApostrophesLiterally)
{
    f.start();
    TDMReceitaVQT m(f.dm->dm());
    // The lambda walks CdsRectab from first to eof and collects CODRE, so each check sees exactly
    // the rows the filter leaves.
    auto codes = [&] {
        QStringList out;
        for (m.CdsRectab.first(); !m.CdsRectab.eof(); m.CdsRectab.next())
            out << m.CdsRectab.fieldByName(QStringLiteral("CODRE")).asString();
        return out;
    };
    EXPECT_EQ(codes().size(), 5); // the deduction 9112 is not listed
    m.Filtrar({}, {}, QStringLiteral("1112"));
    EXPECT_EQ(codes(), QStringList({ QStringLiteral("1112.50.0.1.00"), QStringLiteral("1112.50.0.1.01") }));
    m.Filtrar({}, {}, QStringLiteral("1.1.1.2"));
    EXPECT_EQ(codes().size(), 2);
    m.Filtrar(QStringLiteral("principal"), {}, QStringLiteral("1112"));
    EXPECT_EQ(codes(), QStringList({ QStringLiteral("1112.50.0.1.01") }));
    // The filters combine: a name that none of the 1112 rows has leaves nothing.
    m.Filtrar(QStringLiteral("IPTU"), QStringLiteral("9"), QStringLiteral("1112"));
    EXPECT_TRUE(codes().isEmpty());
    // The apostrophe in the name is matched as written.
    m.Filtrar(QStringLiteral("D'AGUA"), {}, {});
    EXPECT_EQ(codes(), QStringList({ QStringLiteral("2113.00.0.0.00") }));
    // Empty arguments bring back all five rows.
    m.Filtrar({}, {}, {});
    EXPECT_EQ(codes().size(), 5);
}

TEST_F(AutomaticMatching, RetentionCheckStoresZeroFilledAndRefusesOutOfList)
{
    f.start();
    TDMReceitaVQT m(f.dm->dm());
    m.PageControl2(1);
    ASSERT_TRUE(m.cdsretencao.locate(QStringLiteral("FICHA"), 501));
    m.cdsretencao.edit();
    m.cdsretencao.fieldByName(QStringLiteral("SUBTIPO_VQT")).setAsString(QStringLiteral("7"));
    m.cdsretencao.post();
    // A subtype typed as 7 is stored zero-filled as 007.
    EXPECT_EQ(f.text(QStringLiteral("SELECT SUBTIPO_VQT FROM RECDIS WHERE FICHA = 501")), QStringLiteral("007"));
    m.cdsretencao.edit();
    m.cdsretencao.fieldByName(QStringLiteral("SUBTIPO_VQT")).setAsString(QStringLiteral("37"));
    // 37 is refused on post: the record stays in Edit, the message is shown and the database keeps
    // 007.
    EXPECT_ANY_THROW(m.cdsretencao.post());
    EXPECT_EQ(m.cdsretencao.state(), MemTable::State::Edit);
    EXPECT_EQ(f.prompter.texts().last(), QStringLiteral("Código inválido, consulte a tabela ao lado."));
    EXPECT_EQ(f.text(QStringLiteral("SELECT SUBTIPO_VQT FROM RECDIS WHERE FICHA = 501")), QStringLiteral("007"));
}

} // namespace
} // namespace vqt::test
