#include "annexes/engine/annex_services.h"
#include "annexes/rreo/anexo01/tdm_rreo_anexo1.h"
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/demo/demo_exercise.h"
#include "platform/db/connection.h"
#include "resolution/tdm_modelos_20_22.h"
#include "resolution/tdm_quadro5.h"
#include "resolution/tm23.h"
#include "xml/export/loa_annexes.h"
#include "support/golden_file.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"
#include "xml/export/tdm_gera_xml.h"
#include "xml_fixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace vqt::xml {
namespace {

// Every funding source the annual accounts give the court (the unpaid commitments' by unit
// and by commitment, the bank accounts', the financial surplus's) is a code: a blank one, or
// one of zeros only, is a line or a commitment without its national source; one padded with
// blanks a source stored from a fixed-width text.
void expectEverySourceCoded(const QByteArray &bytes)
{
    static const QRegularExpression noCode(QStringLiteral("^[0.]*$"));
    QXmlStreamReader reader(bytes);
    QStringList path;
    int sources = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            path.removeLast();
        if (!reader.isStartElement())
            continue;
        path << reader.name().toString();
        const QString name = path.last();
        if (name != QLatin1String("fonteRecurso") && name != QLatin1String("fonte")
            && name != QLatin1String("codigoFonte"))
            continue;
        const QString where = path.join(u'/');
        const QString code = reader.readElementText();
        path.removeLast(); // readElementText consumed the end element
        ++sources;
        EXPECT_FALSE(noCode.match(code.trimmed()).hasMatch())
            << where.toStdString() << ": '" << code.toStdString() << "'";
        EXPECT_EQ(code, code.trimmed()) << where.toStdString(); // a code, not a padded text
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_GT(sources, 0);
}

// The unpaid commitments of the annual accounts, section by section: quadro01 gives them
// by organ, unit and source, quadro02 commitment by commitment. Both are read here as the
// amounts of each unit, processed and not, of the lists the two have in common.
struct UnpaidByUnit
{
    std::map<QString, std::map<QString, long long>> byUnit; // list/kind -> unit -> cents
    QStringList organsWithoutUnits;
};

long long cents(const QString &amount)
{
    return std::llround(amount.toDouble() * 100);
}

Money demoMoney(MemTable &table, const char *field)
{
    return Money::fromUnits(table.fieldByName(QString::fromLatin1(field)).asScaled(Money::kDecimals));
}

void readUnpaidCommitments(const QByteArray &bytes, UnpaidByUnit &q01, UnpaidByUnit &q02)
{
    // quadro02's lists under the name of quadro01's amount they repeat.
    static const std::map<QString, QString> q02Lists
        = { { QStringLiteral("inscritosQ02"), QStringLiteral("inscritosDezembro") },
              { QStringLiteral("pagosQ02"), QStringLiteral("pagos") },
              { QStringLiteral("canceladosQ02"), QStringLiteral("cancelados") } };
    QXmlStreamReader reader(bytes);
    QStringList path;
    QString unit;
    QString organ;
    int organUnits = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            if (path.last() == QLatin1String("orgaoQ01") && organUnits == 0)
                q01.organsWithoutUnits << organ;
            path.removeLast();
            continue;
        }
        if (!reader.isStartElement())
            continue;
        const QString name = reader.name().toString();
        path << name;
        if (name == QLatin1String("unidadeQ01"))
            ++organUnits;
        if (name == QLatin1String("orgaoQ01"))
            organUnits = 0;
        const bool leaf = name == QLatin1String("codigoUnidade") || name == QLatin1String("codigoOrgao")
            || name == QLatin1String("inscritosDezembro") || name == QLatin1String("pagos")
            || name == QLatin1String("cancelados") || name == QLatin1String("valorProcessado")
            || name == QLatin1String("valorNaoProcessado");
        if (!leaf)
            continue;
        const QString text = reader.readElementText().trimmed();
        path.removeLast(); // readElementText consumed the end element
        if (name == QLatin1String("codigoUnidade"))
            unit = text;
        else if (name == QLatin1String("codigoOrgao"))
            organ = text;
        else if (path.contains(QLatin1String("quadro01"))) {
            const bool processed = path.last() == QLatin1String("restoPagarProcessadoQ01");
            q01.byUnit[name + (processed ? u"/processado" : u"/naoProcessado")][unit] += cents(text);
        } else if (path.contains(QLatin1String("quadro02"))) {
            for (const auto &[list, amount] : q02Lists)
                if (path.contains(list)) {
                    const bool processed = name == QLatin1String("valorProcessado");
                    q02.byUnit[amount + (processed ? u"/processado" : u"/naoProcessado")][unit]
                        += cents(text);
                }
        }
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
}

// Every organ of quadro01 lists its units, and each unit's unpaid commitments of the lists
// given are in quadro02 for the same amounts: the two sections of one document agree.
void expectUnpaidCommitmentsAgree(const QByteArray &bytes, const QStringList &amounts)
{
    UnpaidByUnit q01;
    UnpaidByUnit q02;
    readUnpaidCommitments(bytes, q01, q02);
    EXPECT_EQ(q01.organsWithoutUnits, QStringList());
    for (const QString &amount : amounts) {
        bool listed = false;
        for (const char *kind : { "/processado", "/naoProcessado" }) {
            const QString key = amount + QLatin1String(kind);
            // Units whose amount is nil stand in quadro01 only.
            std::map<QString, long long> first = q01.byUnit[key];
            std::erase_if(first, [](const auto &unitAmount) { return unitAmount.second == 0; });
            std::map<QString, long long> second = q02.byUnit[key];
            std::erase_if(second, [](const auto &unitAmount) { return unitAmount.second == 0; });
            listed = listed || !first.empty();
            EXPECT_EQ(first, second) << key.toStdString();
        }
        EXPECT_TRUE(listed) << amount.toStdString();
    }
}

// quadro02's earlier years' commitments paid and cancelled in the year are, unit by unit,
// those Modelo 23 lists for every entity at the close.
void expectPaidAndCancelledAsModelo23(const QByteArray &bytes)
{
    UnpaidByUnit q01;
    UnpaidByUnit q02;
    readUnpaidCommitments(bytes, q01, q02);
    TM23 modelo23;
    modelo23._Data = QStringLiteral("31/12/2021");
    modelo23._Empresa = QStringLiteral("0000");
    modelo23._Exercicio = QStringLiteral("2021");
    modelo23.abrir();
    const auto byUnit = [](MemTable &table, const char *amount) {
        std::map<QString, long long> sums;
        for (table.first(); !table.eof(); table.next())
            sums[table.fieldByName(QStringLiteral("UNIDADE")).asString().trimmed()]
                += cents(table.fieldByName(QLatin1String(amount)).asString());
        std::erase_if(sums, [](const auto &unitAmount) { return unitAmount.second == 0; });
        return sums;
    };
    const struct
    {
        const char *list;
        MemTable *table;
        const char *amount;
    } sections[] = {
        { "pagos/processado", &modelo23.CdsPagos, "PAGO_PROC" },
        { "pagos/naoProcessado", &modelo23.CdsPagos, "PAGO_NAOPROC" },
        { "cancelados/processado", &modelo23.CdsCanc, "ANULA_PROC" },
        { "cancelados/naoProcessado", &modelo23.CdsCanc, "ANULA_NAOPROC" },
    };
    for (const auto &section : sections) {
        std::map<QString, long long> listed = q02.byUnit[QLatin1String(section.list)];
        std::erase_if(listed, [](const auto &unitAmount) { return unitAmount.second == 0; });
        EXPECT_EQ(listed, byUnit(*section.table, section.amount)) << section.list;
    }
}

// "Gerador XML" on the demo installation as scripts/run makes it: the plan, the
// budget-guidelines law, the budget law, June's credit documents and the annual accounts
// (from the demo's ledger packets), all without an error log: the demo's actions are in
// the court's functions and subfunctions, its fiscal risks have their providences, and
// June opens supplementary, special and extraordinary credits. Every source the annual
// accounts name is a code: each budget line and each earlier year's item of unpaid
// commitments carries its national source; and its unpaid commitments by unit (quadro01)
// are those it lists one by one (quadro02), inscribed, paid and cancelled, as Modelo 23
// lists them: every organ of the demo is coded as the family's unit codes read it (power,
// organ and unit in two digits each), and each line of earlier years' commitments has the
// unit they were inscribed in.
TEST(DemoExercise, WritesThePlanTheLawsAndTheCreditDocumentsOfAMonth)
{
    vqt::test::ScriptedPrompter prompter;
    QTemporaryDir dir;
    const DemoExercise::Result made
        = DemoExercise::create(dir.filePath("demo"), QStringLiteral(VQT_SOURCE_DIR "/db"));
    setProgramFolder(made.programDir);
    {
        TDM dm;
        TDMGeraXML::Services services = TDMGeraXML::Services::fromDM();
        services.generator.clock = &test::XmlFixture::clock;
        TDMGeraXML run(services);
        const QString out = dir.filePath("demo/ZOLT_8/SAIDA") + u'/';
        XmlExportChoices c;
        c.CkPPA = c.CkLDO = c.CkLOA = c.CkCreditoSuplementar = c.CkCreditoEspecial = c.CkCreditoExtra = c.CkAnuais
            = true;
        c.bim_ref = 5; // June
        c.edtLocal = out;
        ASSERT_TRUE(run.Gerar(c));
        EXPECT_EQ(prompter.texts().last(), QStringLiteral("Arquivo gerado com sucesso"));
        EXPECT_EQ(QDir(out).entryList({ QStringLiteral("log_erro*") }, QDir::Files), QStringList());
        for (const char *name : { "PPA.XML", "LDO.XML", "LOA.XML", "creditos_suplementar.XML", "creditos_especiais.XML",
                 "creditos_extraordinarios.XML", "Contas_Anuais.XML" }) {
            QFile file(out + QLatin1String(name));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
            const QByteArray bytes = file.readAll();
            if (QByteArray(name).endsWith(".XML"))
                test::expectWellFormed(bytes, QLatin1String(name));
            if (QByteArray(name) == "Contas_Anuais.XML") {
                expectEverySourceCoded(bytes);
                expectUnpaidCommitmentsAgree(bytes,
                    { QStringLiteral("inscritosDezembro"), QStringLiteral("pagos"), QStringLiteral("cancelados") });
                expectPaidAndCancelledAsModelo23(bytes);
            }
            vqt::test::expectGoldenFile(
                bytes, QStringLiteral(VQT_SOURCE_DIR "/tests/xml/golden/demo_") + QLatin1String(name));
        }
    }
    setProgramFolder({});
}

// The budget law as "LOA.XML" gives it: anexo01's elements (its revenue groups from the
// revenue items' initial forecasts, its expense groups from the law's appropriations, whole
// amounts) and anexo02's lines (the law's appropriations by nature and its revenue by code,
// deductions as positive amounts under codes of group 9), in cents.
struct LawDocument
{
    std::map<QString, long long> anexo01;
    std::vector<std::pair<QString, long long>> appropriations;
    std::vector<std::pair<QString, long long>> revenue;

    long long appropriationsTotal() const
    {
        long long total = 0;
        for (const auto &[code, value] : appropriations)
            total += value;
        return total;
    }
    // The revenue net of its deductions.
    long long netRevenue() const
    {
        long long total = 0;
        for (const auto &[code, value] : revenue)
            total += code.startsWith(u'9') ? -value : value;
        return total;
    }
};

LawDocument readLawDocument(const QByteArray &bytes)
{
    LawDocument law;
    QXmlStreamReader reader(bytes);
    QStringList path;
    QString code;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            path.removeLast();
        if (!reader.isStartElement())
            continue;
        const QString name = reader.name().toString();
        path << name;
        const bool inAnexo01 = path.size() == 3 && path[1] == QLatin1String("anexo01");
        if (!inAnexo01 && name != QLatin1String("codigoDespesa") && name != QLatin1String("valorDespesa")
            && name != QLatin1String("codigoReceita") && name != QLatin1String("valorReceita"))
            continue;
        const QString text = reader.readElementText().trimmed();
        path.removeLast(); // readElementText consumed the end element
        if (inAnexo01)
            law.anexo01[name] = cents(text);
        else if (name.startsWith(QLatin1String("codigo")))
            code = text;
        else if (name == QLatin1String("valorDespesa"))
            law.appropriations.emplace_back(code, cents(text));
        else
            law.revenue.emplace_back(code, cents(text));
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return law;
}

// The anexo01 element a revenue code of anexo02 counts in: an intra-budget code (7, 8) in
// the intra-budget revenue, a deduction in the FUNDEB's (95, 97), the restitutions (of tax
// revenue, 91) or the other deductions (but 999, which deducts nothing), any other code in
// its two-digit group's element.
QString anexo01ElementOf(const QString &code)
{
    if (code.startsWith(u'7') || code.startsWith(u'8'))
        return QStringLiteral("receitasIntraorcamentarias");
    if (code.startsWith(QLatin1String("95")) || code.startsWith(QLatin1String("97")))
        return QStringLiteral("deducaoTransferenciasFundeb");
    if (code.startsWith(QLatin1String("999")))
        return {};
    if (code.startsWith(QLatin1String("91")))
        return QStringLiteral("deducaoRestituicoes");
    if (code.startsWith(u'9'))
        return QStringLiteral("outrasDeducoes");
    for (const Anexo01Element &element : loaAnexo01Elements())
        if (element.source == Anexo01Element::Source::Revenue && element.code.size() == 2
            && code.startsWith(element.code))
            return element.element;
    return {};
}

// anexo01 and anexo02 of one "LOA.XML" give the same budget element by element: each
// revenue element of anexo01 (the items' forecasts) is the law's revenue under its codes
// (deductions as the positive amounts anexo02 gives too), each expense group the law's
// appropriations of natures of that group (the law's amounts being whole).
void expectLawGroupsAgree(const LawDocument &law)
{
    std::map<QString, long long> revenue;
    for (const auto &[code, value] : law.revenue)
        revenue[anexo01ElementOf(code)] += value;
    for (const Anexo01Element &element : loaAnexo01Elements()) {
        if (element.source == Anexo01Element::Source::Zero)
            continue;
        long long sum = 0;
        if (element.source == Anexo01Element::Source::Revenue) {
            sum = revenue[element.element];
        } else {
            for (const auto &[code, value] : law.appropriations)
                if (code.mid(1, 1) == element.code)
                    sum += value;
        }
        ASSERT_TRUE(law.anexo01.count(element.element)) << element.element.toStdString();
        EXPECT_EQ(law.anexo01.at(element.element), sum) << element.element.toStdString();
    }
}

// anexo01 balances as the law does: its revenue with the intra-budget revenue, less the
// three deductions, and its expense groups are each the law's appropriations, within the
// rounding of each element to whole reais (cents here).
void expectAnexo01Balances(const LawDocument &law, long long appropriations)
{
    static const QStringList deductions { QStringLiteral("deducaoRestituicoes"),
        QStringLiteral("deducaoTransferenciasFundeb"), QStringLiteral("outrasDeducoes") };
    long long revenue = 0;
    long long expense = 0;
    int revenueElements = 0;
    int expenseElements = 0;
    for (const Anexo01Element &element : loaAnexo01Elements()) {
        const long long value = law.anexo01.at(element.element);
        if (element.source == Anexo01Element::Source::Expense) {
            expense += value;
            ++expenseElements;
        } else {
            revenue += deductions.contains(element.element) ? -value : value;
            ++revenueElements;
        }
    }
    EXPECT_LE(std::llabs(revenue - appropriations), 50LL * revenueElements) << revenue;
    EXPECT_LE(std::llabs(expense - appropriations), 50LL * expenseElements) << expense;
}

// The annual accounts' anexo01 (whole amounts under anexoDados01), by element.
std::map<QString, long long> annualAnexo01(const QByteArray &bytes)
{
    std::map<QString, long long> out;
    QXmlStreamReader reader(bytes);
    QStringList path;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement())
            path.removeLast();
        if (!reader.isStartElement())
            continue;
        path << reader.name().toString();
        if (path.size() != 4 || path[1] != QLatin1String("anexo01"))
            continue;
        out[path.last()] = cents(reader.readElementText().trimmed());
        path.removeLast(); // readElementText consumed the end element
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return out;
}

long long cents(const Money &value)
{
    return value.units() / Money::fromCents(1).units();
}

// The demo tells one budget: the budget law of "LOA.XML" is balanced (its revenue net of
// the deductions is its appropriations, in anexo02 and in anexo01's summary, whose revenue
// side the annual accounts repeat), its revenue is the revenue items' forecasts group
// by group, its appropriations are Quadro 05's initial budget, and its revenue and
// appropriations are RREO annex 1's initial forecast (net of the deductions the law plans)
// and initial appropriation;
// the law with the credits Quadro 05 opens less the appropriations it annuls is the final
// budget Modelo 20 authorises and annex 1 updates; and the year liquidates, overall and
// action by action, within it.
TEST(DemoExercise, TellsOneBudget)
{
    vqt::test::ScriptedPrompter prompter;
    QTemporaryDir dir;
    const DemoExercise::Result made
        = DemoExercise::create(dir.filePath("demo"), QStringLiteral(VQT_SOURCE_DIR "/db"));
    setProgramFolder(made.programDir);
    {
        TDM dm;
        TDMGeraXML::Services services = TDMGeraXML::Services::fromDM();
        services.generator.clock = &test::XmlFixture::clock;
        TDMGeraXML run(services);
        const QString out = dir.filePath("demo/ZOLT_8/SAIDA") + u'/';
        XmlExportChoices c;
        c.CkLOA = c.CkAnuais = true;
        c.edtLocal = out;
        ASSERT_TRUE(run.Gerar(c));
        EXPECT_EQ(QDir(out).entryList({ QStringLiteral("log_erro*") }, QDir::Files), QStringList());
        QFile file(out + QLatin1String("LOA.XML"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const LawDocument law = readLawDocument(file.readAll());
        expectLawGroupsAgree(law);
        const long long appropriations = law.appropriationsTotal();
        EXPECT_GT(appropriations, 0);
        EXPECT_EQ(law.netRevenue(), appropriations);
        expectAnexo01Balances(law, appropriations);
        // The annual accounts show the law's revenue side.
        QFile annualFile(out + QLatin1String("Contas_Anuais.XML"));
        ASSERT_TRUE(annualFile.open(QIODevice::ReadOnly));
        const std::map<QString, long long> annual = annualAnexo01(annualFile.readAll());
        for (const Anexo01Element &element : loaAnexo01Elements()) {
            if (element.source != Anexo01Element::Source::Revenue)
                continue;
            ASSERT_TRUE(annual.count(element.element)) << element.element.toStdString();
            EXPECT_EQ(annual.at(element.element), law.anexo01.at(element.element))
                << element.element.toStdString();
        }

        TdmQuadro5 q5;
        q5.ppTitleBand3BeforePrint();
        const long long initial = cents(q5.varItem[0]);
        const long long opened = cents(q5.varItem[1]);
        const long long annulled = cents(q5.varItem[5]);
        const long long finalBudget = cents(q5.varItem[6]);
        EXPECT_EQ(initial, appropriations);
        EXPECT_GT(opened, 0);
        EXPECT_LT(annulled, 0);
        EXPECT_EQ(finalBudget, initial + opened + annulled);
        // Items 2.1 to 2.3 split the credits opened.
        EXPECT_EQ(cents(q5.varItem[2]) + cents(q5.varItem[3]) + cents(q5.varItem[4]), opened);

        TdmModelo20_012_2016 m20;
        m20.abrir(QStringLiteral("2021"));
        long long authorised = 0;
        long long liquidated = 0;
        for (m20.CdsRel.first(); !m20.CdsRel.eof(); m20.CdsRel.next()) {
            const long long lineAuthorised = cents(demoMoney(m20.CdsRel, "DOTAC_ATUAL"));
            const long long lineLiquidated = cents(demoMoney(m20.CdsRel, "LIQUIDADO"));
            authorised += lineAuthorised;
            liquidated += lineLiquidated;
            EXPECT_LE(lineLiquidated, lineAuthorised)
                << m20.CdsRel.fieldByName("PROGRAMA").asString().toStdString() << " / "
                << m20.CdsRel.fieldByName("ACAO").asString().toStdString();
        }
        EXPECT_EQ(authorised, finalBudget);
        EXPECT_GT(liquidated, 0);
        EXPECT_LE(liquidated, authorised);

        // RREO annex 1 of the sixth bimester, consolidated.
        Connection &connection = dm.Conexao;
        QStringList errors;
        AnnexServices annexServices;
        annexServices.prompter = &prompter;
        annexServices.showError = [&errors](const QString &message) { errors << message; };
        annexServices.previousExerciseAnswers = [](Connection *) { return false; };
        TDM_RREO_ANEXO1 annex(connection, QStringLiteral("S"), QStringLiteral("01.11.2021"),
            QStringLiteral("31.12.2021"), QStringLiteral("6"), true, QString(), 1, false, false, annexServices);
        ASSERT_TRUE(annex.CALCULA_ANEXO1(false, false)) << errors.join(u'\n').toStdString();
        const auto stored = [&connection](int code, const char *column) {
            const SqlRows rows = connection.select(
                QStringLiteral("SELECT %1 FROM ANEXO_RREO_01 WHERE CODIGO = ? AND BIMESTRE = '6'").arg(QLatin1String(column)),
                { code });
            return rows.isEmpty() ? -1LL : std::llround(rows.value(0, 0).toDouble() * 100);
        };
        // The revenues' total (V), net of the deductions the law plans, and the expenses' (XII).
        EXPECT_EQ(stored(74, "DOT_INICIAL"), law.netRevenue());
        EXPECT_EQ(stored(99, "DOT_INICIAL"), appropriations);
        EXPECT_EQ(stored(99, "DOT_ATUAL"), finalBudget);
        EXPECT_EQ(stored(99, "DLIQ_ACUMULADA"), liquidated);
    }
    setProgramFolder({});
}

} // namespace
} // namespace vqt::xml
