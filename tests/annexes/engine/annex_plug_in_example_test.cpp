// The engine README's "how an annex plugs in" example, compiled and run: a call-back annex
// with a revenue and an expense section, its formulas, percentages, a computed balance and
// a special row. The README quotes this file; ReadmeQuotesThisExample keeps them in step.
#include "annexes/engine/annex_amount.h"
#include "annexes/engine/annex_calculation.h"
#include "annexes/engine/annex_run_context.h"
#include "platform/db/sql_rows.h"
#include "support/fixture_db.h"
#include "support/scripted_prompter.h"

#include <QFile>
#include <gtest/gtest.h>

namespace vqt {
namespace {

// ---- anexoN_table.cpp: the result table as the annex writes it (the table is in db/schema).
const AnnexTableDef &exampleTable()
{
    static const AnnexTableDef def = [] {
        AnnexTableDef d;
        d.tableName = QStringLiteral("ANEXO_EXEMPLO");
        d.columns = { AnnexColumn::text(QStringLiteral("BIMESTRE"), 1),
            AnnexColumn::integer(QStringLiteral("NIVEL_1")), AnnexColumn::integer(QStringLiteral("NIVEL_2")),
            AnnexColumn::integer(QStringLiteral("NIVEL_3")), AnnexColumn::integer(QStringLiteral("CODIGO")),
            AnnexColumn::text(QStringLiteral("DESCRICAO"), 500), AnnexColumn::text(QStringLiteral("FILTRO"), 500),
            AnnexColumn::text(QStringLiteral("TIPO_RELATORIO"), 100),
            AnnexColumn::text(QStringLiteral("TIPO_IMPRESSAO"), 2),
            AnnexColumn::text(QStringLiteral("LAYOUT_STN"), 1), AnnexColumn::number(QStringLiteral("DOT_ATUAL")),
            AnnexColumn::number(QStringLiteral("PERIODO")), AnnexColumn::number(QStringLiteral("DEMP_ACUMULADA")),
            AnnexColumn::number(QStringLiteral("SALDO")), AnnexColumn::number(QStringLiteral("PERC1")),
            AnnexColumn::number(QStringLiteral("VALOR")) };
        return d;
    }();
    return def;
}

// ---- anexoN_context.h: what the assembler reads (MontaAno, MontaLayout, MontaUF, MontaDataFim).
struct ExampleContext : AnnexRunContext
{
    QString dataFim; // MontaDataFim, "dd.mm.yyyy"
};

// ---- tdm_monta_anexoN.cpp: rows, formulas and row queries by year, layout and state.
struct ExampleAssembler
{
    static bool temVariante(const ExampleContext &ctx)
    {
        return ctx.national() && ctx.year >= 2019 && ctx.year <= 2022;
    }

    // SetLinhasRelatorio: the sections in order, each with its rows.
    static QList<std::pair<QString, QList<AnnexRowEntry>>> catalogue(const ExampleContext &)
    {
        const auto row = [](int nivel1, int codigo, const char *descricao, const char *filtro) {
            return AnnexRowEntry { nivel1, 0, 0, 0, codigo, QString::fromUtf8(descricao),
                QString::fromLatin1(filtro), QStringLiteral("1") };
        };
        return { { QStringLiteral("RECEITA"),
                     { row(1, 1, "RECEITAS CORRENTES (I)", "SOMA"), row(1, 2, "  Impostos", "SQL"),
                         row(1, 3, "  Transferências", "SQL") } },
            { QStringLiteral("DESPESA"),
                { row(2, 40, "DESPESAS CORRENTES (XIII)", "SOMA"), row(2, 41, "  Pessoal", "SQL"),
                    row(2, 42, "  Juros (XIV)", "SQL"), row(2, 44, "DESPESAS PRIMÁRIAS (XV) = (XIII - XIV)", "SOMA") } },
            { QStringLiteral("RESULTADO"), { row(3, 90, "RESULTADO (I - XIII)", "SOMA") } } };
    }

    // SetSomaLinhas: the formulas of a formula section (1 revenue, 2 expense), in order.
    static QList<AnnexSumFormula> formulas(const ExampleContext &, int section)
    {
        if (section == 1)
            return { { 1, QStringLiteral("2+3+") } };
        return { { 40, QStringLiteral("41+42+") }, { 44, QStringLiteral("40+42-") } };
    }

    // GetFiltro: the SQL of a value row; the codes are the program's own numbers.
    static QString GetFiltro(const ExampleContext &ctx, int code, int type)
    {
        return QStringLiteral("SELECT SUM(V.ATUALIZADO) AS VlAtualizado, SUM(V.REALIZADO) AS %1 "
                              "FROM EXEMPLO_VALORES V WHERE V.CODIGO = %2 AND V.DATA <= '%3'")
            .arg(type == 1 ? QStringLiteral("VlPeriodo") : QStringLiteral("VlEmpenhado"))
            .arg(code)
            .arg(ctx.dataFim);
    }
};

// ---- tdm_rreo_anexoN.h/.cpp: the annex module.
class TDM_EXEMPLO : public AnnexCalculation
{
public:
    TDM_EXEMPLO(Connection &conn, const QString &layoutStn, const QString &dataFim, const QString &bimestre,
        bool apaga, int divisor, AnnexServices services = {})
        : AnnexCalculation(exampleTable(), std::move(services))
    {
        AnnexRunContext::checkDivisor(divisor); // refused at creation
        m_client = AnnexClient::read(conn); // "select mexer, est, CLNT1 from cadcli"
        m_ctx.year = m_client.year;
        m_ctx.state = m_client.state;
        m_ctx.layout = layoutStn.isEmpty() ? QStringLiteral("S") : layoutStn;
        m_ctx.period = bimestre;
        m_ctx.divisor = divisor;
        m_ctx.connection = &conn;
        m_ctx.deleteFirst = apaga;
        m_ctx.dataFim = dataFim;
    }

    bool CALCULA_ANEXO(bool comImpressao, bool naoSalva)
    {
        m_ctx.print = comImpressao;
        m_ctx.save = !naoSalva;
        return run();
    }

protected:
    const AnnexRunContext &runContext() const override { return m_ctx; }
    QString missingVariant() const override
    {
        return ExampleAssembler::temVariante(m_ctx)
            ? QString()
            : QStringLiteral("O anexo não tem modelo para o exercício %1.").arg(m_ctx.year);
    }
    std::optional<QString> prepare() override { return std::nullopt; } // targets, packets, state filters
    AnnexStamps rowStamps() const override // what INSERE_LINHAS stamps on every appended row
    {
        return { { QStringLiteral("BIMESTRE"), m_ctx.period }, { QStringLiteral("LAYOUT_STN"), m_ctx.layout },
            { QStringLiteral("TIPO_RELATORIO"), m_section } };
    }
    void buildRows() override
    {
        for (const auto &[section, rows] : ExampleAssembler::catalogue(m_ctx)) {
            m_section = section; // the module's TIPO_RELATORIO, set before each section's rows
            for (const AnnexRowEntry &row : rows)
                insertRow(row);
        }
    }
    void computeRows() override
    {
        // Value rows: query column -> row column, each divided by the divisor and rounded once.
        fillSection(
            { QStringLiteral("RECEITA") }, *m_ctx.connection,
            [this](int code) { return ExampleAssembler::GetFiltro(m_ctx, code, 1); },
            { { QStringLiteral("VlAtualizado"), QStringLiteral("DOT_ATUAL") },
                { QStringLiteral("VlPeriodo"), QStringLiteral("PERIODO") } },
            [this](int row, const SqlRows &result) {
                // A percentage of the undivided query values, rounded once.
                if (!result.isEmpty())
                    table().setValue(row, QStringLiteral("PERC1"),
                        AnnexAmount::percentage(result.value(0, QStringLiteral("VlPeriodo")),
                            result.value(0, QStringLiteral("VlAtualizado"))));
            });
        applyFormulas(fazSoma(), ExampleAssembler::formulas(m_ctx, 1));

        fillSection(
            { QStringLiteral("DESPESA") }, *m_ctx.connection,
            [this](int code) { return ExampleAssembler::GetFiltro(m_ctx, code, 2); },
            { { QStringLiteral("VlAtualizado"), QStringLiteral("DOT_ATUAL") },
                { QStringLiteral("VlEmpenhado"), QStringLiteral("DEMP_ACUMULADA") } },
            [this](int row, const SqlRows &result) {
                // A balance of two query columns: exact difference, then divided and rounded once.
                if (result.isEmpty())
                    return;
                const DecimalDigits saldo = AnnexAmount::exact(result.value(0, QStringLiteral("VlAtualizado")))
                    - AnnexAmount::exact(result.value(0, QStringLiteral("VlEmpenhado")));
                table().setValue(row, QStringLiteral("SALDO"), AnnexAmount::divided(saldo, m_ctx.divisor));
            });
        applyFormulas(fazSomaDespesa(), ExampleAssembler::formulas(m_ctx, 2));

        // Special rows: read with valueOf (a missing row reads 0), write only rows that exist.
        AnnexWorkTable &t = table();
        const int resultado = t.find(90);
        if (resultado >= 0) {
            t.setValue(resultado, QStringLiteral("VALOR"),
                AnnexAmount::sum({ t.valueOf(1, QStringLiteral("PERIODO")),
                    -t.valueOf(40, QStringLiteral("DEMP_ACUMULADA")) }));
            t.setNull(resultado, QStringLiteral("DOT_ATUAL"));
        }
    }
    AnnexStoreScope storeScope() const override // the rows APAGA deletes
    {
        AnnexStoreScope scope;
        scope.equal(QStringLiteral("BIMESTRE"), m_ctx.period).equal(QStringLiteral("LAYOUT_STN"), m_ctx.layout);
        return scope;
    }

private:
    // FAZ_SOMA of the call-back frame: "+" adds, "-" subtracts.
    static const FormulaOperation &fazSoma()
    {
        static const FormulaOperation op = FormulaOperation::signedSum(
            QStringLiteral("FAZ_SOMA"), { QStringLiteral("DOT_ATUAL"), QStringLiteral("PERIODO") });
        return op;
    }
    // FAZ_SOMA_DESPESA: also signed ("40+42-" is XIII - XIV), then its percentage.
    static const FormulaOperation &fazSomaDespesa()
    {
        static const FormulaOperation op = [] {
            FormulaOperation o = FormulaOperation::signedSum(QStringLiteral("FAZ_SOMA_DESPESA"),
                { QStringLiteral("DOT_ATUAL"), QStringLiteral("DEMP_ACUMULADA"), QStringLiteral("SALDO") });
            o.afterWrite = [](AnnexWorkTable &t, int row) {
                if (t.number(row, QStringLiteral("DOT_ATUAL")) > 0)
                    t.setValue(row, QStringLiteral("PERC1"),
                        AnnexAmount::percentage(t.value(row, QStringLiteral("DEMP_ACUMULADA")),
                            t.value(row, QStringLiteral("DOT_ATUAL"))));
            };
            return o;
        }();
        return op;
    }

    ExampleContext m_ctx;
    AnnexClient m_client;
    QString m_section;
};

// ---- The run, on an exercise database.

class PlugInExample : public ::testing::Test
{
protected:
    void SetUp() override
    {
        db.insertClient();
        db.exec(QStringLiteral(
            "CREATE TABLE ANEXO_EXEMPLO (BIMESTRE VARCHAR(1), NIVEL_1 INTEGER, NIVEL_2 INTEGER, NIVEL_3 INTEGER, "
            "CODIGO INTEGER, DESCRICAO VARCHAR(500), FILTRO VARCHAR(500), TIPO_RELATORIO VARCHAR(100), "
            "TIPO_IMPRESSAO VARCHAR(2), LAYOUT_STN VARCHAR(1), DOT_ATUAL DOUBLE PRECISION, "
            "PERIODO DOUBLE PRECISION, DEMP_ACUMULADA DOUBLE PRECISION, SALDO DOUBLE PRECISION, "
            "PERC1 DOUBLE PRECISION, VALOR DOUBLE PRECISION)"));
        // Amounts with more digits than cents, as a rate applied in SQL leaves them.
        db.exec(QStringLiteral("CREATE TABLE EXEMPLO_VALORES (CODIGO INTEGER, DATA DATE, "
                               "ATUALIZADO NUMERIC(18,5), REALIZADO NUMERIC(18,5))"));
        for (const char *values : { "2, '10.02.2022', 3000000, 1234567.89495",
                 "2, '10.05.2022', 999999, 999999", // after the period: left out
                 "3, '05.01.2022', 1000000, 4.99995", "41, '31.01.2022', 2000000, 1500000.00495",
                 "42, '28.02.2022', 300000, 250004.99995" })
            db.exec(QStringLiteral("INSERT INTO EXEMPLO_VALORES (CODIGO, DATA, ATUALIZADO, REALIZADO) VALUES (%1)")
                        .arg(QLatin1String(values)));
        services.prompter = &prompter;
        services.showError = [this](const QString &message) { errors << message; };
    }

    // The stored column of a row of bimester 2; null reads -999999.
    double stored(int code, const char *column) const
    {
        const SqlRows rows = db.query(
            QStringLiteral("SELECT %1 FROM ANEXO_EXEMPLO WHERE CODIGO = ? AND BIMESTRE = '2'").arg(QLatin1String(column)),
            { code });
        return rows.isEmpty() || rows.value(0, 0).isNull() ? -999999 : rows.value(0, 0).toDouble();
    }

    FixtureDb db { FixtureDb::Options { .year = 2022 } };
    test::ScriptedPrompter prompter;
    AnnexServices services;
    QStringList errors;
};

TEST_F(PlugInExample, ComputesAndStoresTheBimester)
{
    TDM_EXEMPLO annex(db.connection(), QStringLiteral("S"), QStringLiteral("30.04.2022"), QStringLiteral("2"), true,
        1000, services);
    ASSERT_TRUE(annex.CALCULA_ANEXO(false, false)) << errors.join(u'\n').toStdString();

    // In thousands, each value rounded once from its exact quotient.
    EXPECT_EQ(stored(2, "DOT_ATUAL"), 3000);
    EXPECT_EQ(stored(2, "PERIODO"), 1234.57); // 1234.56789495
    EXPECT_EQ(stored(2, "PERC1"), 41.15); // 1234567.89495 / 3000000 x 100 = 41.1522...
    EXPECT_EQ(stored(3, "PERIODO"), 0); // 0.00499995
    EXPECT_EQ(stored(1, "PERIODO"), 1234.57);
    EXPECT_EQ(stored(1, "DOT_ATUAL"), 4000);
    EXPECT_EQ(stored(41, "DEMP_ACUMULADA"), 1500); // 1500.00000495
    EXPECT_EQ(stored(41, "SALDO"), 500); // (2000000 - 1500000.00495) / 1000 = 499.99999505
    EXPECT_EQ(stored(42, "DEMP_ACUMULADA"), 250); // 250.00499995, not 250.005 rounded again
    EXPECT_EQ(stored(42, "SALDO"), 50); // 49.99500005
    EXPECT_EQ(stored(40, "DEMP_ACUMULADA"), 1750);
    EXPECT_EQ(stored(40, "SALDO"), 550);
    EXPECT_EQ(stored(40, "PERC1"), 76.09); // 1750 / 2300 x 100 = 76.0869...
    EXPECT_EQ(stored(44, "DEMP_ACUMULADA"), 1500); // XIII - XIV
    EXPECT_EQ(stored(44, "DOT_ATUAL"), 2000);
    EXPECT_EQ(stored(90, "VALOR"), -515.43); // 1234.57 - 1750
    EXPECT_EQ(stored(90, "DOT_ATUAL"), -999999); // null
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PlugInExample, AYearWithoutAVariantIsRefusedBeforeAnythingIsTouched)
{
    db.exec(QStringLiteral("UPDATE CADCLI SET MEXER = '2018'"));
    TDM_EXEMPLO annex(db.connection(), QStringLiteral("S"), QStringLiteral("30.04.2018"), QStringLiteral("2"), true,
        1, services);
    EXPECT_FALSE(annex.CALCULA_ANEXO(false, false));
    EXPECT_EQ(annex.outcome().status, AnnexRunOutcome::Status::Refused);
    EXPECT_EQ(prompter.texts(), QStringList { QStringLiteral("O anexo não tem modelo para o exercício 2018.") });
}

// Every line of the README's plug-in example appears in this file, in the same order, so
// the guide cannot drift from code that compiles and runs.
TEST(PlugInExampleReadme, ReadmeQuotesThisExample)
{
    const auto lines = [](const QString &path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return QString::fromUtf8(file.readAll()).split(u'\n');
    };
    const QStringList readme = lines(QStringLiteral(VQT_SOURCE_DIR "/src/annexes/engine/README.md"));
    const QStringList source
        = lines(QStringLiteral(VQT_SOURCE_DIR "/tests/annexes/engine/annex_plug_in_example_test.cpp"));
    // The code of the section "How an annex plugs in" (other sections quote other code).
    QStringList quoted;
    bool inSection = false;
    bool inExample = false;
    for (const QString &line : readme) {
        if (line.startsWith(QLatin1String("## ")))
            inSection = line == QLatin1String("## How an annex plugs in");
        else if (inSection && line.startsWith(QLatin1String("```cpp")))
            inExample = true;
        else if (line.startsWith(QLatin1String("```")))
            inExample = false;
        else if (inExample && !line.trimmed().isEmpty() && line.trimmed() != QLatin1String("// ..."))
            quoted << line.trimmed();
    }
    ASSERT_FALSE(quoted.isEmpty());
    qsizetype at = 0;
    for (const QString &line : quoted) {
        while (at < source.size() && source.at(at).trimmed() != line)
            ++at;
        ASSERT_LT(at, source.size()) << "README line not found in order: " << line.toStdString();
        ++at;
    }
}

} // namespace
} // namespace vqt
