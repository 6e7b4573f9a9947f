// The sections of the Resolution 012/2016 input (anexo19, quadro04, quadro05, quadro08,
// quadro09), the notes (quadro10, quadro11) and the plan's programmes (quadro12), and the
// whole document through the export driver.
#include "contas_anuais_fixture.h"
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/path_codes.h"
#include "platform/memtable/mem_table.h"
#include "platform/text/cp1252.h"
#include "resolution/instalment_plan_editor.h"
#include "resolution/packet_screen_module.h"
#include "resolution/tdm_anexo19_012_2016.h"
#include "resolution/tdm_quadro08_012_2016.h"
#include "resolution/tdm_quadro09_012_2016.h"
#include "support/qt_printers.h"
#include "support/scripted_prompter.h"
#include "xml/export/tdm_gera_xml.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace vqt::xml::test {
namespace {

// Joins a report's register, field and table with '|' so a whole report can be compared as one
// string. For example, register " LEI: \"123/2015\"", field " DATA DA LEI NÃO INFORMADA." and the
// quadro08 table name give the exact text that the quadro08 test expects as its first report.
QString reportText(const Reported &r)
{
    return r.reg + u'|' + r.campo + u'|' + r.tabela;
}

// Adds helpers that slice the generated document and the report list to the shared fixture, which
// supplies run(), document(), leaves(), reports, bars and the packet and database setup. Each test
// seeds its inputs first, then calls run(), then inspects the result.
class ContasAnuaisResolution : public ::testing::Test, public ContasAnuaisFixture
{
protected:
    // The leaves under `prefix` ("quadro08/quadroDados08/"), the prefix cut off.
    QStringList under(const QString &prefix) const
    {
        // The result keeps document order, so tests can check positions and repeats, not just
        // membership. With prefix "quadro08/quadroDados08/", a leaf under blocoEQ08 comes back
        // starting at "blocoEQ08/".
        QStringList out;
        for (const QString &leaf : leaves(document())) {
            if (leaf.startsWith(prefix))
                out << leaf.mid(prefix.size());
        }
        return out;
    }
    // Reports are flattened through reportText so a test can match a full register|field|table
    // line with contains().
    QStringList reported() const
    {
        QStringList out;
        for (const Reported &r : reports)
            out << reportText(r);
        return out;
    }
    // Reports and bars pile up across runs, so both are emptied first. Without this, counts taken
    // after a second run would include the first run's entries.
    void rerun()
    {
        reports.clear();
        bars.clear();
        run();
    }
};

// ---- anexo19

// The screen's eight rows stored in reverse order, each amount (group + 1) * 100 + column:
// every group reads its own row, in the court's group order.
TEST_F(ContasAnuaisResolution, Anexo19WritesTheEightGroupsInTheirOrderWhateverTheRows)
{
    // Each stored row is the screen row's key and label followed by 17 amounts, stored from the
    // last group to the first. For the third screen row (g = 2) and column 5, the amount is 3 *
    // 100 + 5 + 0.25 = 305.25.
    const QList<QVariantList> screenRows = TDMAnexo19_012_2016::linhas();
    QList<QVariantList> stored;
    for (qsizetype g = screenRows.size() - 1; g >= 0; --g) {
        QVariantList row { screenRows.at(g).at(0), screenRows.at(g).at(1) };
        for (int c = 0; c < 17; ++c)
            row << double((g + 1) * 100 + c) + 0.25;
        stored << row;
    }
    storePacket(TDMAnexo19_012_2016::kPacote, TDMAnexo19_012_2016::campos(), stored);
    run();

    const QStringList amounts = under(QStringLiteral("anexo19/anexoDados19/"));
    // 8 groups times 17 columns gives 136 amount leaves; none may be dropped or merged.
    ASSERT_EQ(amounts.size(), 136);
    for (qsizetype g = 0; g < 8; ++g) {
        for (int c = 0; c < 17; ++c) {
            // Group g's column c must sit at position g * 17 + c and carry g's own amount. This
            // only holds if the writer follows the screen's group order and looks each group up by
            // key, not by stored position.
            const QString leaf = amounts.at(g * 17 + c);
            EXPECT_TRUE(leaf.startsWith(screenRows.at(g).at(0).toString() + u'/')) << leaf.toStdString();
            EXPECT_TRUE(leaf.endsWith(QStringLiteral("=%1.25").arg((g + 1) * 100 + c))) << leaf.toStdString();
        }
    }
    EXPECT_TRUE(amounts.first().contains(QStringLiteral("/saldoInicialExercicioAnterior=")));
    EXPECT_TRUE(amounts.last().contains(QStringLiteral("acoesTesourariaA19/dividendosDistribuirAtual=")));
    EXPECT_EQ(reports.size(), 1u); // quadro12's, the plan having no programme
}

// A packet without one of the keys gives that group zeros; without rows every amount is
// zero; without the packet the justification alone.
TEST_F(ContasAnuaisResolution, Anexo19ZerosWhatThePacketLacks)
{
    // Every row except reservaCapitalA19 gets 7.5 in all 17 columns, so only that one group's key
    // is missing from the packet.
    QList<QVariantList> rows;
    for (const QVariantList &screenRow : TDMAnexo19_012_2016::linhas()) {
        if (screenRow.at(0) == QStringLiteral("reservaCapitalA19"))
            continue;
        QVariantList row { screenRow.at(0), screenRow.at(1) };
        for (int c = 0; c < 17; ++c)
            row << 7.5;
        rows << row;
    }
    storePacket(TDMAnexo19_012_2016::kPacote, TDMAnexo19_012_2016::campos(), rows);
    run();
    QStringList amounts = under(QStringLiteral("anexo19/anexoDados19/"));
    ASSERT_EQ(amounts.size(), 136);
    for (qsizetype i = 0; i < amounts.size(); ++i) {
        const bool missing = amounts.at(i).startsWith(QStringLiteral("reservaCapitalA19/"));
        // The missing group occupies positions 34 to 50, the third group (2 * 17 = 34), so a
        // missing key still keeps its place in the order.
        EXPECT_EQ(missing, i >= 34 && i < 51) << amounts.at(i).toStdString();
        // Amounts are written with two decimals: the stored 7.5 becomes "7.50" and the missing
        // group's zeros become "0.00".
        EXPECT_TRUE(amounts.at(i).endsWith(missing ? QStringLiteral("=0.00") : QStringLiteral("=7.50")))
            << amounts.at(i).toStdString();
    }

    // A packet that exists but has no rows still gives all 136 leaves, each zero; this differs
    // from deleting the packet, which is checked next.
    storePacket(TDMAnexo19_012_2016::kPacote, TDMAnexo19_012_2016::campos(), {});
    rerun();
    amounts = under(QStringLiteral("anexo19/anexoDados19/"));
    ASSERT_EQ(amounts.size(), 136);
    for (const QString &amount : amounts)
        EXPECT_TRUE(amount.endsWith(QStringLiteral("=0.00"))) << amount.toStdString();

    deletePacket(TDMAnexo19_012_2016::kPacote);
    rerun();
    // With no packet at all, the data element is gone and the section holds only its justification
    // text.
    EXPECT_EQ(under(QStringLiteral("anexo19/")),
        QStringList { QStringLiteral("anexoJustificativa19=NÃO CONTÉM RELATÓRIO") });
    // Even in justification-only form, anexo19 keeps its slot at section index 21, just before
    // quadro01.
    EXPECT_EQ(sections(document()).mid(21, 2), QStringList({ "anexo19", "quadro01" }));
}

// ---- quadro08 and quadro09, one table of cases over both

struct ContributionCase
{
    // Two-digit section number, used to build both the element names and the log's register
    // prefix.
    const char *number; // "08"
    // Packet whose absence reduces the section to its justification; quadro09 uses its block A
    // packet for this.
    QString keyPacket; // missing: the justification alone
    QString blockA;
    // Packet of instalment plans, written under the plan block's parcelamento.
    QString plans;
    // Packet of payments, written after all plans inside the same parcelamento.
    QString payments;
    QString planLetter; // "D"
    bool emptyPaymentsList; // a payments packet without rows still gives its list
    // Builds a fresh screen module on each call; storeDefaults uses it to store the packets a
    // first "Incluir" would create.
    std::function<std::unique_ptr<PacketScreenModule>()> screen;
};

// Runs the same contribution tests for quadro08 and quadro09; each helper derives element paths
// from the case's number and plan letter.
class Contributions : public ContasAnuaisResolution, public ::testing::WithParamInterface<ContributionCase>
{
protected:
    QString data() const
    {
        // For case "08" this gives "quadro08/quadroDados08/".
        return QStringLiteral("quadro%1/quadroDados%1/").arg(QLatin1String(GetParam().number));
    }
    QString block(const char *letter) const
    {
        // For case "09", block("A") gives "quadro09/quadroDados09/blocoAQ09/".
        return data() + QStringLiteral("bloco%1Q%2/").arg(QLatin1String(letter), QLatin1String(GetParam().number));
    }
    QString plansPrefix() const
    {
        // For quadro08 the letter "D" gives "DQ08", so the prefix ends in
        // "blocoDQ08/parcelamentosDQ08/parcelamentoDQ08/"; quadro09 uses "CQ09".
        const QString l = GetParam().planLetter + QStringLiteral("Q") + QLatin1String(GetParam().number);
        return data() + QStringLiteral("bloco%1/parcelamentos%1/parcelamento%1/").arg(l);
    }
    QString logPrefix() const
    {
        // Every month and plan report's register starts with this text, followed by " >> BLOCO"
        // and the block letter.
        return QStringLiteral("VQT ZQ >> RESOL. 012/2016 >> QUADRO %1").arg(QLatin1String(GetParam().number));
    }
    // The screen's first "Incluir": its default packets stored.
    void storeDefaults() { GetParam().screen()->CARREGAR_XML(); }
    static QVariantList month(const char *mes, bool dated = true)
    {
        // One month row in monthFields order: the month name, base 10.5, amounts 1 to 4, then the
        // due date and the transfer date. Passing dated = false leaves both dates null, so both
        // are reported.
        return { QString::fromUtf8(mes), 10.5, 1, 2, 3, 4, dated ? QVariant(QDate(2019, 12, 20)) : QVariant(),
            dated ? QVariant(QDate(2020, 1, 10)) : QVariant() };
    }
};

TEST_P(Contributions, WithoutTheKeyPacketOnlyTheJustification)
{
    const ContributionCase &c = GetParam();
    // The defaults are stored first so the other block packets exist; only the key packet is then
    // removed, which isolates the key packet's effect.
    storeDefaults();
    deletePacket(c.keyPacket);
    run();
    const QString section = QStringLiteral("quadro%1/").arg(QLatin1String(c.number));
    EXPECT_EQ(under(section),
        QStringList { QStringLiteral("quadroJustificativa%1=NÃO POSSUI INFORMAÇÃO").arg(QLatin1String(c.number)) });
    // The month blocks report nothing when the key packet is missing, so quadro12's report is the
    // only one left.
    EXPECT_EQ(reports.size(), 1u); // quadro12's
}

// As the screen first stores them: thirteen month elements a block, zeros and the
// format's date, two reports a row; no plans, so an empty parcelamento.
TEST_P(Contributions, TheScreensFirstPacketsGiveEveryMonthAndTheirGaps)
{
    storeDefaults();
    run();
    QStringList months;
    // Leaves come seven per month, so an element name is added only when it differs from the
    // previous one; this yields each month once, in order.
    for (const QString &leaf : under(block("A"))) {
        const QString element = leaf.section(u'/', 0, 0);
        if (months.isEmpty() || months.last() != element)
            months << element;
        // The default rows hold zero amounts and no dates, so every leaf is either a zero or the
        // format's placeholder date written for a missing date.
        EXPECT_TRUE(leaf.endsWith(QStringLiteral("=0.00")) || leaf.endsWith(QStringLiteral("=2017-12-31"))) << leaf.toStdString();
    }
    EXPECT_EQ(months,
        QStringList({ "janeiroRetida", "fevereiroRetida", "marcoRetida", "abrilRetida", "maioRetida", "junhoRetida",
            "julhoRetida", "agostoRetida", "setembroRetida", "outubroRetida", "novembroRetida", "dezembroRetida",
            "salario13Retida" }));
    // 13 months times 7 leaves (five amounts and two dates) gives 91 leaves per block.
    EXPECT_EQ(under(block("A")).size(), 13 * 7);
    EXPECT_EQ(under(block("B")).size(), 13 * 7);
    EXPECT_TRUE(under(block("B")).first().startsWith(QStringLiteral("janeiroDevida/valorBaseCalculo=")));
    // Dropping the trailing slash makes the prefix match the parcelamento element itself. Its only
    // leaf, "=", shows the element is written empty when there are no plans.
    EXPECT_EQ(under(plansPrefix().chopped(1)), QStringList { QString() + u'=' });

    const QString firstA = logPrefix() + QStringLiteral(" >> BLOCO A >> MÊS: \"Janeiro\"");
    QStringList due;
    for (const Reported &r : reports) {
        if (r.reg.startsWith(logPrefix() + QStringLiteral(" >> BLOCO A")))
            due << r.campo;
    }
    // Each of the 13 default rows lacks both dates, so block A alone gives 13 * 2 = 26 reports.
    EXPECT_EQ(due.size(), 26);
    EXPECT_TRUE(reported().contains(firstA + QStringLiteral("| DATA DO VENCIMENTO NÃO INFORMADO.|")));
    EXPECT_TRUE(reported().contains(firstA + QStringLiteral("| DATA DO REPASSE NÃO INFORMADO.|")));
    // The missing-date reports also set the error flag.
    EXPECT_TRUE(erroFlag);
}

// Rows in stored order, the month found from the first three letters whatever their case;
// a row naming no month writes nothing but is still checked.
TEST_P(Contributions, RowOrderAndMonthNamesDecideTheElements)
{
    const ContributionCase &c = GetParam();
    storeDefaults();
    // Rows are December, January, a lower-case duplicate of January, then a "Total" row without
    // dates.
    storePacket(c.blockA, PacketScreenModule::monthFields(QStringLiteral("RETIDA")),
        { month("Dezembro"), month("Janeiro"), month("janeiro"), month("Total", false) });
    run();
    QStringList elements;
    for (const QString &leaf : under(block("A"))) {
        if (leaf.contains(QStringLiteral("/valorBaseCalculo=")))
            elements << leaf;
    }
    // The duplicate January is written twice rather than merged, and "Total" writes no element.
    EXPECT_EQ(elements,
        QStringList({ "dezembroRetida/valorBaseCalculo=10.50", "janeiroRetida/valorBaseCalculo=10.50",
            "janeiroRetida/valorBaseCalculo=10.50" }));
    // The first seven leaves show where each field of month() lands: base 10.50, amounts 1.00 to
    // 4.00, then the two dates.
    EXPECT_EQ(under(block("A")).mid(0, 7),
        QStringList({ "dezembroRetida/valorBaseCalculo=10.50", "dezembroRetida/valorRetido=1.00",
            "dezembroRetida/valorContabilizado=2.00", "dezembroRetida/valorBeneficiosPago=3.00",
            "dezembroRetida/valorRecolhido=4.00", "dezembroRetida/dataVencimento=2019-12-20",
            "dezembroRetida/dataRepasse=2020-01-10" }));
    // Although "Total" writes nothing, its row is still checked, so its two missing dates are
    // reported under its own name.
    const QString total = logPrefix() + QStringLiteral(" >> BLOCO A >> MÊS: \"Total\"");
    EXPECT_TRUE(reported().contains(total + QStringLiteral("| DATA DO VENCIMENTO NÃO INFORMADO.|")));
    EXPECT_TRUE(reported().contains(total + QStringLiteral("| DATA DO REPASSE NÃO INFORMADO.|")));
}

// Three plans (counts "", "0", "12"; the second without agreement, date, origin and
// index) then three payments under one parcelamento, in stored order; a payment without
// date is reported only when it names its plan. A payments packet without rows.
TEST_P(Contributions, PlansThenPaymentsUnderOneParcelamento)
{
    const ContributionCase &c = GetParam();
    storeDefaults();
    // Plan rows in planFields order, as the expected leaves show: order number, term number, term
    // date, entity contributions, legal additions, instalment count, index, origin, insured
    // contributions and total. Plan 2 leaves term, date, origin and index empty; its count is 0,
    // and plan 1's count is null.
    storePacket(c.plans, InstalmentPlanEditor::planFields(),
        { { 1, "T-1", QDate(2018, 5, 2), 100, 10, QVariant(), 1.5, "CONTRIBUIÇÕES DE 2017", 50, 160 },
            { 2, QVariant(), QVariant(), 0, 0, 0, QVariant(), QVariant(), 0, 0 },
            { 3, "T-3", QDate(2018, 6, 3), 1, 2, 12, 0, "PARCELAMENTO", 3, 6 } });
    storePacket(c.payments, InstalmentPlanEditor::paymentFields(),
        { { 1, 1, QDate(2019, 2, 10), 10, 150 }, { 3, 2, QVariant(), 20, 130 }, { QVariant(), 3, QVariant(), 30, 100 } });
    run();
    const QString l = c.planLetter + QStringLiteral("Q") + QLatin1String(c.number);
    const QString info = QStringLiteral("informacoesGerais") + l + u'/';
    const QString pay = QStringLiteral("pagamentos") + l + QStringLiteral("/pagamento") + l + u'/';
    // Each plan gives ten leaves. A null count and a count of 0 both become numeroParcelas=1, the
    // index 1.5 is written "1,5" with a comma, a zero index is written "0", and plan 2's missing
    // term date gets the placeholder date.
    EXPECT_EQ(under(plansPrefix()),
        QStringList({ info + "numeroTermo=T-1", info + "dataTermo=2018-05-02",
            info + "origemDivida=CONTRIBUIÇÕES DE 2017", info + "contribuicoesEnte=100.00",
            info + "contribuicoesSegurados=50.00", info + "acrescimosLegais=10.00", info + "totalConfessado=160.00",
            info + "indiceAtualizacao=1,5", info + "numeroParcelas=1", info + "dataVencimento=1",
            info + "numeroTermo=", info + "dataTermo=2017-12-31", info + "origemDivida=",
            info + "contribuicoesEnte=0.00", info + "contribuicoesSegurados=0.00", info + "acrescimosLegais=0.00",
            info + "totalConfessado=0.00", info + "indiceAtualizacao=", info + "numeroParcelas=1",
            info + "dataVencimento=1", info + "numeroTermo=T-3", info + "dataTermo=2018-06-03",
            info + "origemDivida=PARCELAMENTO", info + "contribuicoesEnte=1.00", info + "contribuicoesSegurados=3.00",
            info + "acrescimosLegais=2.00", info + "totalConfessado=6.00", info + "indiceAtualizacao=0",
            info + "numeroParcelas=12", info + "dataVencimento=1", pay + "numeroOrdem=1",
            pay + "dataRepasse=2019-02-10", pay + "valorParcela=10.00", pay + "saldoDivida=150.00",
            pay + "numeroOrdem=2", pay + "dataRepasse=2017-12-31", pay + "valorParcela=20.00",
            pay + "saldoDivida=130.00", pay + "numeroOrdem=3", pay + "dataRepasse=2017-12-31",
            pay + "valorParcela=30.00", pay + "saldoDivida=100.00" }));
    // Plan and payment reports carry the bare block register ending in ".|", so the rest of each
    // line is just the field text.
    const QString reg = logPrefix() + QStringLiteral(" >> BLOCO ") + c.planLetter + QStringLiteral(".|");
    QStringList planReports;
    for (const QString &r : reported()) {
        if (r.startsWith(reg))
            planReports << r.mid(reg.size());
    }
    // Plan 2 gives four reports: term number, term date, origin and index. Only the dateless
    // payment that names plan 3 adds a fifth; the dateless payment with no plan is not reported.
    EXPECT_EQ(planReports,
        QStringList({ " Nº DO TERMO NÃO INFORMADO.|", " DATA DO TERMO NÃO INFORMADO.|",
            " ORIGEM DA DIVIDA NÃO INFORMADO.|", " INDICE NÃO INFORMADO.|", " DATA DO REPASSE NÃO INFORMADO.|" }));

    // With the payments packet emptied, the three plans still give 3 * 10 = 30 leaves. quadro08
    // adds an empty pagamentos element to make 31, while quadro09 writes no payments element.
    storePacket(c.payments, InstalmentPlanEditor::paymentFields(), {});
    rerun();
    const QString list = QStringLiteral("pagamentos") + l + u'=';
    EXPECT_EQ(under(plansPrefix()).contains(list), c.emptyPaymentsList);
    EXPECT_EQ(under(plansPrefix()).size(), 30 + (c.emptyPaymentsList ? 1 : 0));
}

INSTANTIATE_TEST_SUITE_P(Quadros, Contributions,
    ::testing::Values(
        ContributionCase { "08", TDMQuadro08_012_2016::kPacote, TDMQuadro08_012_2016::kPacoteA,
            TDMQuadro08_012_2016::kPacoteD, TDMQuadro08_012_2016::kPacoteD2, QStringLiteral("D"), true,
            [] { return std::unique_ptr<PacketScreenModule>(new TDMQuadro08_012_2016); } },
        ContributionCase { "09", TDMQuadro09_012_2016::kPacoteA, TDMQuadro09_012_2016::kPacoteA,
            TDMQuadro09_012_2016::kPacoteC, TDMQuadro09_012_2016::kPacoteC2, QStringLiteral("C"), false,
            [] { return std::unique_ptr<PacketScreenModule>(new TDMQuadro09_012_2016); } }),
    [](const ::testing::TestParamInfo<ContributionCase> &param) {
        // The suffix makes the test names end in "Quadro08" and "Quadro09".
        return std::string("Quadro") + param.param.number;
    });

// quadro08's own parts: the law and rates (AL_Ativos read whatever its case), the law
// date's check, block E.
TEST_F(ContasAnuaisResolution, Quadro08CarriesTheLawRatesAndTransfers)
{
    // The screen's default packets are stored first; the main packet is then replaced with one row
    // holding the law "123/2015", a null law date, the rates, and the transfer date in the last
    // field.
    TDMQuadro08_012_2016().CARREGAR_XML();
    storePacket(TDMQuadro08_012_2016::kPacote, TDMQuadro08_012_2016::camposPrincipais(),
        { { "123/2015", QVariant(), 11, 12, 13, 14, 3.5, QDate(2019, 1, 20) } });
    // Block E rows are a value then a date; the second row has no date.
    storePacket(TDMQuadro08_012_2016::kPacoteE,
        { PacketScreenModule::money(QStringLiteral("VALOR")), PacketScreenModule::date(QStringLiteral("DATAREPASSE")) },
        { { 1000.1, QDate(2019, 7, 1) }, { 5, QVariant() } });
    run();
    // The single law number and its missing date, replaced by the placeholder date, are repeated
    // for each of the four groups.
    EXPECT_EQ(under(QStringLiteral("quadro08/quadroDados08/informacoesQ08/")),
        QStringList({ "leiServidoresAtivos=123/2015", "dataServidoresAtivos=2017-12-31", "aliquotaServidoresAtivos=11.00",
            "leiInativosPensionistas=123/2015", "dataInativosPensionistas=2017-12-31",
            "aliquotaInativosPensionistas=12.00", "leiContribuicaoOrgao=123/2015", "dataContribuicaoOrgao=2017-12-31",
            "aliquotaContribuicaoOrgao=14.00", "leiContribuicaoOrgaoAdicional=123/2015",
            "dataContribuicaoOrgaoAdicional=2017-12-31", "aliquotaContribuicaoOrgaoAdicional=3.50",
            "dataRepasse=2019-01-20" }));
    // Each transfer writes its date before its value, the reverse of the packet's field order.
    // 1000.1 becomes "1000.10", and the missing date becomes the placeholder.
    EXPECT_EQ(under(QStringLiteral("quadro08/quadroDados08/blocoEQ08/repassesEQ08/")),
        QStringList({ "repasseEQ08/dataRepasse=2019-07-01", "repasseEQ08/valor=1000.10",
            "repasseEQ08/dataRepasse=2017-12-31", "repasseEQ08/valor=5.00" }));
    ASSERT_FALSE(reports.empty());
    // The missing law date is reported first, with the law number in the register and the bare
    // section name as the table.
    EXPECT_EQ(reportText(reports.front()),
        QStringLiteral(" LEI: \"123/2015\"| DATA DA LEI NÃO INFORMADA.|VQT ZQ >> RESOL. 012/2016 >> QUADRO 08"));
    const QStringList order = sections(document());
    // quadro08 and quadro09 sit directly after quadro05 and before the notes.
    EXPECT_EQ(order.mid(order.indexOf(QStringLiteral("quadro05"))),
        QStringList({ "quadro05", "quadro08", "quadro09", "quadro10", "quadro11" }));
}

// ---- quadro04 and quadro05

// Advances with two titles; commitments of 2017 in two units and of 2018 in one: two
// exercicio04.
TEST_F(ContasAnuaisResolution, Quadro04GroupsTheUnpaidCommitmentsByYear)
{
    // Two ledger accounts are linked to advance rows through BALCO_VQT. Each row's SALDO_INICIAL,
    // CREDIT and DEBIT appear as previous balance, increase and write-offs: 0/100/40 and 10/0/0.
    // Extra row 3 only backs the expenditure record 20 that the commitments use.
    fx.db.execScript(QStringLiteral(R"(
        INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('11311001', 'ADIANTAMENTO A SERVIDORES', 'A');
        INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('11311002', 'ADIANTAMENTO DE VIAGEM', 'A');
        INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, BALCO_VQT, SALDO_INICIAL, CREDIT, DEBIT, SALDO) VALUES (1, 1, '11300', '11311001', 0, 100, 40, 60);
        INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, BALCO_VQT, SALDO_INICIAL, CREDIT, DEBIT, SALDO) VALUES (2, 1, '11301', '11311002', 10, 0, 0, 10);
        INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO) VALUES (3, 1, '32110');
        INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('01', '01', '01', '010101', 'GABINETE');
        INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES ('01', '02', '01', '010201', 'SAÚDE');
        INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, BALCO, FICHA_EXTRA) VALUES (20, 1, 'S', '32110', 3);
        INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, ANO_RESTO, CODLO_ANT) VALUES (300, 300, 20, '2017-06-01', 'OR', 100, 2017, '010101');
        INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, ANO_RESTO, CODLO_ANT) VALUES (301, 301, 20, '2017-07-01', 'OR', 200, 2017, '010201');
        INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, ANO_RESTO, CODLO_ANT) VALUES (302, 302, 20, '2018-03-01', 'OR', 300, 2018, '010101');
    )"));
    // Commitments are grouped by ANO_RESTO, and each one is listed under the unit whose CODLO
    // equals its CODLO_ANT. 2017 holds units 010101 (100) and 010201 (200); 2018 holds only 010101
    // (300).
    run();
    const QString unit = QStringLiteral("exercicio04/unidadesQ04/unidadeQ04/");
    EXPECT_EQ(under(QStringLiteral("quadro04/quadroDados04/")),
        QStringList({ "aplicacoesAdiantamentosQ04/aplicacaoAdiantamentoQ04/descricao=ADIANTAMENTO A SERVIDORES",
            "aplicacoesAdiantamentosQ04/aplicacaoAdiantamentoQ04/saldoExercicioAnterior=0.00",
            "aplicacoesAdiantamentosQ04/aplicacaoAdiantamentoQ04/acrescimo=100.00",
            "aplicacoesAdiantamentosQ04/aplicacaoAdiantamentoQ04/baixas=40.00",
            "aplicacoesAdiantamentosQ04/aplicacaoAdiantamentoQ04/descricao=ADIANTAMENTO DE VIAGEM",
            "aplicacoesAdiantamentosQ04/aplicacaoAdiantamentoQ04/saldoExercicioAnterior=10.00",
            "aplicacoesAdiantamentosQ04/aplicacaoAdiantamentoQ04/acrescimo=0.00",
            "aplicacoesAdiantamentosQ04/aplicacaoAdiantamentoQ04/baixas=0.00",
            "origensRestosPagarQ04/exerciciosQ04/exercicio04/exercicio=2017",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "codigoUnidade=010101",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "nomeUnidade=GABINETE",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "saldoExercicioAnterior=100.00",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "acrescimo=0.00",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "baixas=0.00",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "codigoUnidade=010201",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "nomeUnidade=SAÚDE",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "saldoExercicioAnterior=200.00",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "acrescimo=0.00",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "baixas=0.00",
            "origensRestosPagarQ04/exerciciosQ04/exercicio04/exercicio=2018",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "codigoUnidade=010101",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "nomeUnidade=GABINETE",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "saldoExercicioAnterior=300.00",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "acrescimo=0.00",
            "origensRestosPagarQ04/exerciciosQ04/" + unit + "baixas=0.00" }));
    // There is one exercicio04 per year, not one per commitment: three commitments give two
    // elements.
    EXPECT_EQ(document().count("<exercicio04>"), 2);
    // The tab-indented quadroDados05 tag shows the next section follows quadro04's data in the
    // written document.
    EXPECT_TRUE(document().contains("\t\t<quadroDados05>")); // the next section follows
}

// The worked total: 1000 + 300 - 50; two supplementary decrees, the second without vehicle
// and date (two reports, vehicle first); a special decree without vehicle (none).
TEST_F(ContasAnuaisResolution, Quadro05CopiesTheDecreesAndAddsBlockCExactly)
{
    // Decree 10 adds 150 with IE 2 and is reduced by 50 with IE 1. Decree 11 adds 50 with IE 3,
    // has a blank vehicle and no publication date. Decree 12 adds 100 with IE 3 on record 2, whose
    // CREDITO is 'ES', and has a null vehicle.
    fx.db.execScript(QStringLiteral(R"(
        INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
        VALUES ('2', '05', '001', '12', '361', '0002', '1001', '4.4.90.51.00', '4', '02', '0002', 1000.00);
        INSERT INTO DESDIS (FICHA, PODER, ORGAO, UNIDADE, CATEC, DOTAC, EXTRA, CREDITO) VALUES (1, '2', '05', '001', '4.4.90.51.00', 1000, 'N', NULL);
        INSERT INTO DESDIS (FICHA, PODER, ORGAO, UNIDADE, CATEC, DOTAC, EXTRA, CREDITO) VALUES (2, '2', '05', '001', '3.3.90.30.00', 0, 'N', 'ES');
        INSERT INTO CADDECRETO (DECRETO, DECRETONUM, DTLAN, DATAPUB, VEICPUB, LEI, DTLEI) VALUES (10, 10, '2019-03-10', '2019-03-15', 'DIÁRIO OFICIAL & CIA', 55, '2018-12-01');
        INSERT INTO CADDECRETO (DECRETO, DECRETONUM, DTLAN, DATAPUB, VEICPUB, LEI, DTLEI) VALUES (11, 11, '2019-04-10', NULL, '  ', 55, '2018-12-01');
        INSERT INTO CADDECRETO (DECRETO, DECRETONUM, DTLAN, DATAPUB, VEICPUB, LEI, DTLEI) VALUES (12, 12, '2019-05-01', '2019-05-02', NULL, 56, '2018-12-01');
        INSERT INTO DESALD (NLANC, FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (1, 1, 10, '2019-03-10', 150.00, 2);
        INSERT INTO DESALD (NLANC, FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (2, 1, 11, '2019-04-10', 50.00, 3);
        INSERT INTO DESALD (NLANC, FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (3, 2, 12, '2019-05-01', 100.00, 3);
        INSERT INTO DESALD (NLANC, FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (4, 1, 10, '2019-03-10', -50.00, 1);
    )"));
    run();
    const QString a = QStringLiteral("decretosCASuplementaresQ05/suplementarQ05/");
    const QString b = QStringLiteral("decretosCAEspeciaisExtraQ05/especiaisExtraordinariosQ05/");
    const QString c = QStringLiteral("dotacaoOrcamentariaQ05/");
    // The IE 2 amount appears as excessoArrecadacao and IE 3 amounts as superavitFinanceiro. The
    // -50 line leaves decree 10's anulacao at 0.00 but counts in block C's anulacoesDotacoes.
    // Decree 12 is written as a special credit with its law as "56/2018".
    EXPECT_EQ(under(QStringLiteral("quadro05/quadroDados05/")),
        QStringList({ a + "numeroDecreto=10", a + "dataPublicacao=2019-03-15", a + "jornalPublicacao=DIÁRIO OFICIAL & CIA",
            a + "superavitFinanceiro=0.00", a + "excessoArrecadacao=150.00", a + "anulacao=0.00",
            a + "operacaoCredito=0.00", a + "notaExcecoesLOA[numeroNota=12]=", a + "numeroDecreto=11",
            a + "dataPublicacao=2017-12-31", a + "jornalPublicacao=  ", a + "superavitFinanceiro=50.00",
            a + "excessoArrecadacao=0.00", a + "anulacao=0.00", a + "operacaoCredito=0.00",
            a + "notaExcecoesLOA[numeroNota=12]=", b + "leiAutorizativa=56/2018", b + "numeroDecreto=12",
            b + "dataPublicacao=2019-05-02", b + "jornalPublicacao=", b + "superavitFinanceiro=100.00",
            b + "excessoArrecadacao=0.00", b + "anulacao=0.00", b + "operacaoCredito=0.00",
            b + "tipoCredito=ESPECIAL", c + "orcamentoInicialLOA=1000.00", c + "creditosSuplementares=200.00",
            c + "creditosEspeciais=100.00", c + "creditosExtraordinarios=0.00", c + "anulacoesDotacoes=50.00",
            c + "totalContabilizado=1250.00" }));
    QStringList decrees;
    for (const QString &r : reported()) {
        if (r.endsWith(QStringLiteral("|MÓDULO CONTAS/DECRETOS")))
            decrees << r;
    }
    // Decree 11's blank vehicle is written as stored ("  ") yet still reported as missing, before
    // its missing date. Decree 12's null vehicle is written empty and not reported.
    EXPECT_EQ(decrees,
        QStringList({ " DECRETO: \"11\"| VEÍCULO DE PUBLICAÇÃO NÃO INFORMADA.|MÓDULO CONTAS/DECRETOS",
            " DECRETO: \"11\"| DATA DE PUBLICAÇÃO NÃO INFORMADA.|MÓDULO CONTAS/DECRETOS" }));
    EXPECT_TRUE(erroFlag);
}

// ---- quadro10, quadro11, quadro12

// Every note as stored: a null text, an empty one, a null number, "&", "<" and a line
// break read back by a parser; quadro10 is always its justification.
TEST_F(ContasAnuaisResolution, Quadro11WritesEveryNoteAsStored)
{
    // The notes are inserted in the order 12, 5, 7, 8 (null number) and, below, 9. TIPO and ORIGEM
    // differ between them, yet every note is written.
    fx.db.execScript(QStringLiteral(R"(
        INSERT INTO NOTA_EXPLICATIVA (NUMERO, TIPO, CHAVE, NUMERONOTA, DESCR_NOTA, ORIGEM) VALUES (12, 1000, '1', 12, 'BALANÇO ORÇAMENTÁRIO', 'BL12');
        INSERT INTO NOTA_EXPLICATIVA (NUMERO, TIPO, CHAVE, NUMERONOTA, DESCR_NOTA, ORIGEM) VALUES (5, 0, '5', 5, NULL, 'QD5');
        INSERT INTO NOTA_EXPLICATIVA (NUMERO, TIPO, CHAVE, NUMERONOTA, DESCR_NOTA, ORIGEM) VALUES (7, 0, '7', 7, '', 'X');
        INSERT INTO NOTA_EXPLICATIVA (NUMERO, TIPO, CHAVE, NUMERONOTA, DESCR_NOTA, ORIGEM) VALUES (8, 0, '8', NULL, 'SEM NÚMERO', 'Y');
    )"));
    // This note's text embeds a line feed, an ampersand and a less-than sign.
    fx.db.exec(QStringLiteral("INSERT INTO NOTA_EXPLICATIVA (NUMERO, TIPO, CHAVE, NUMERONOTA, DESCR_NOTA, ORIGEM) "
                              "VALUES (9, 0, '9', 9, 'A & B < C' || ASCII_CHAR(10) || 'segunda linha', 'Z')"));
    run();
    const QString n = QStringLiteral("notaExplicativaQ11/");
    // The output is ordered by note number with the null number first. A NULL text becomes "SEM
    // JUSTIFICATIVA", and an empty text stays empty. Leaves are parsed text, so '&', '<' and the
    // line break come back intact only if the writer escaped them.
    EXPECT_EQ(under(QStringLiteral("quadro11/quadroDados11/notasExplicativasQ11/")),
        QStringList({ n + "numeroNotaExplicativa[numeroNota=]=", n + "nota=SEM NÚMERO",
            n + "numeroNotaExplicativa[numeroNota=5]=", n + "nota=SEM JUSTIFICATIVA",
            n + "numeroNotaExplicativa[numeroNota=7]=", n + "nota=",
            n + "numeroNotaExplicativa[numeroNota=9]=", n + "nota=A & B < C\nsegunda linha",
            n + "numeroNotaExplicativa[numeroNota=12]=", n + "nota=BALANÇO ORÇAMENTÁRIO" }));
    // The empty note is written as an open and close tag pair, not a self-closing tag.
    EXPECT_TRUE(document().contains("<nota></nota>"));
    EXPECT_EQ(under(QStringLiteral("quadro10/")),
        QStringList { QStringLiteral("quadroJustificativa10=NÃO POSSUI INFORMAÇÃO") });
}

// Three programmes (one only in the lines, one in both tables, listed once); two 'NV'
// plan laws count the target once; one programme without indicators.
TEST_F(ContasAnuaisResolution, Quadro12ListsEachProgrammeWithItsIndicatorsAndActions)
{
    // Programme 0009 is marked PPA 'N' and must not appear. 0001 has two targets and one action
    // with an execution row; 0002 has an action but no targets; 0003 has one target.
    fx.db.execScript(QStringLiteral(R"(
        INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0001', 'GESTÃO & PLANEJAMENTO');
        INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0002', 'ENSINO DE QUALIDADE');
        INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0003', 'SAÚDE');
        INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0009', 'FORA DO PLANO');
        INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('2001', 'MANUTENÇÃO', '2');
        INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('1001', 'CONSTRUÇÃO DE ESCOLA', '1');
        INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, ANOINI, ANOFIM) VALUES (1, 'PPA', 'NV', 2018, 2021);
        INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, ANOINI, ANOFIM) VALUES (2, 'PPA', 'NV', 2018, 2021);
        INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA) VALUES (1, '0001', 'S');
        INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA) VALUES (2, '0002', 'S');
        INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA) VALUES (3, '0003', 'S');
        INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA) VALUES (9, '0009', 'N');
        INSERT INTO PPA_METAS (CODLEI, CODPROG, DESCRICAO) VALUES (1, 1, 'INDICE DE EXECUÇÃO');
        INSERT INTO PPA_METAS (CODLEI, CODPROG, DESCRICAO) VALUES (1, 1, 'TAXA DE ATENDIMENTO');
        INSERT INTO PPA_METAS (CODLEI, CODPROG, DESCRICAO) VALUES (1, 3, 'COBERTURA VACINAL');
        INSERT INTO PPA_ACOES (CODACAO, CODLEI, CODPROG, PROJATIV) VALUES (10, 1, 1, '2001');
        INSERT INTO PPA_ACOES_EXEC (CODACAO, INDICEDEZ) VALUES (10, 75.5);
        INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
        VALUES ('1', '02', '003', '04', '122', '0001', '2001', '3.3.90.39.00', '3', '01', '0001', 1000.00);
        INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
        VALUES ('1', '02', '003', '10', '301', '0003', '2001', '3.3.90.39.00', '3', '01', '0001', 10.00);
        INSERT INTO DESORC (PODER, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, GRUPO, VINGRUPO, VINCODIGO, DOTAC)
        VALUES ('1', '02', '003', '10', '301', '0009', '2001', '3.3.90.39.00', '3', '01', '0001', 10.00);
        INSERT INTO DESDIS (FICHA, PODER, ORGAO, UNIDADE, CATEC, DOTAC, EXTRA, PROGRAMA, PROJATIV) VALUES (1, '1', '02', '003', '3.3.90.39.00', 1000, 'N', '0001', '2001');
        INSERT INTO DESDIS (FICHA, PODER, ORGAO, UNIDADE, CATEC, DOTAC, EXTRA, PROGRAMA, PROJATIV) VALUES (2, '1', '02', '003', '4.4.90.51.00', 500, 'N', '0002', '1001');
        INSERT INTO DESDIS (FICHA, PODER, ORGAO, UNIDADE, CATEC, DOTAC, EXTRA, PROGRAMA, PROJATIV) VALUES (3, '1', '02', '003', '3.3.90.39.00', 10, 'N', '0003', '2001');
        INSERT INTO DESALD (NLANC, FICHA, DTLAN, VALOR, IE) VALUES (1, 1, '2019-04-01', 100.00, 2);
        INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM) VALUES (400, 400, 1, '2019-02-01', 'OR', 300.00);
        INSERT INTO DESSUB (PKEMP, NUMSUB, DATAE, VADEM) VALUES (400, 1, '2019-02-10', 250.00);
    )"));
    run();
    const QString p = QStringLiteral("programaQ12/");
    const QString ind = p + QStringLiteral("indicadoresProgramaQ12/indicadoresQ12/indicadorQ12/");
    const QString acao = p + QStringLiteral("acoesQ12/acaoQ12/");
    // Action 2001 in 0001 has a final appropriation of 1000 + 100 = 1100, from its IE 2 line. The
    // liquidated amount, 250, comes from the DESSUB row rather than the 300 commitment. The met
    // target, 75.50, is the action's INDICEDEZ. Programme 0002, having no targets, gets the "NADA
    // CONSTA" justification.
    EXPECT_EQ(under(QStringLiteral("quadro12/quadroDados12/programasQ12/")),
        QStringList({ p + "codigoPrograma=0001", p + "nomePrograma=GESTÃO & PLANEJAMENTO",
            ind + "nomeIndicador=INDICE DE EXECUÇÃO", ind + "valorAuferidoIndicador=0.00",
            ind + "nomeIndicador=TAXA DE ATENDIMENTO", ind + "valorAuferidoIndicador=0.00",
            acao + "codigoAcao=2001", acao + "nomeAcao=MANUTENÇÃO", acao + "valorMetaAlcancada=75.50",
            acao + "valorDotacaoFinal=1100.00", acao + "valorLiquidado=250.00", p + "codigoPrograma=0002",
            p + "nomePrograma=ENSINO DE QUALIDADE",
            p + "indicadoresProgramaQ12/justificativaAusenciaIndicador=NADA CONSTA", acao + "codigoAcao=1001",
            acao + "nomeAcao=CONSTRUÇÃO DE ESCOLA", acao + "valorMetaAlcancada=0.00",
            acao + "valorDotacaoFinal=500.00", acao + "valorLiquidado=0.00", p + "codigoPrograma=0003",
            p + "nomePrograma=SAÚDE", ind + "nomeIndicador=COBERTURA VACINAL", ind + "valorAuferidoIndicador=0.00",
            acao + "codigoAcao=2001", acao + "nomeAcao=MANUTENÇÃO", acao + "valorMetaAlcancada=0.00",
            acao + "valorDotacaoFinal=10.00", acao + "valorLiquidado=0.00" }));
    EXPECT_EQ(sections(document()).last(), QStringLiteral("quadro12"));
    // The frame's 28 and 25 steps, then the programmes' reset, one step each and one more.
    ASSERT_EQ(bars.size(), size_t(1 + 25 + 1 + 3 + 1));
    // Index 26 is the first bar after the frame's 1 + 25. Its count of 3 equals the three
    // programmes written.
    EXPECT_EQ(bars[26], std::make_pair(false, 3));
    for (size_t i = 27; i < bars.size(); ++i)
        EXPECT_EQ(bars[i], std::make_pair(true, 0)) << i;
    // Once a programme exists, quadro12 raises no report, unlike the earlier tests where it always
    // reported one.
    EXPECT_TRUE(reports.empty());
}

// ---- The whole document through "Gerador XML"

// The five packets the driver requires (the demo's ledger packets, as that module stores
// them), the screens' first Resolution packets: the document carries every section but quadro12
// and the log holds the lines the sections reported, as the driver wrote them.
TEST_F(ContasAnuaisResolution, TheExportDriverWritesTheDocumentAndItsLog)
{
    // Demo ledger packets are copied into the "D" path. Every QUADRO7 file is saved under one
    // fixed name, presumably the name the driver requires.
    const QDir packets(QStringLiteral(VQT_SOURCE_DIR "/db/demo/packets"));
    for (const QString &file : packets.entryList({ QStringLiteral("*.XML") }, QDir::Files)) {
        if (file.endsWith(QStringLiteral("_012_2016.XML")))
            continue; // the screens' own, made below as a first "Incluir" makes them
        MemTable table(file);
        table.loadFromFile(packets.filePath(file));
        const QString name = file.startsWith(QStringLiteral("VQTZQ_QUADRO7_")) ? QStringLiteral("VQTZQ_QUADRO7_2019.XML")
                                                                                : file;
        DM->SAVE_XML_DB_VAZIO(table, RetornaCaminho(QStringLiteral("D")) + name);
    }
    // The three Resolution screens store their first packets, replacing the demo files skipped
    // above.
    TDMQuadro08_012_2016().CARREGAR_XML();
    TDMQuadro09_012_2016().CARREGAR_XML();
    TDMAnexo19_012_2016().CARREGAR_XML();

    // The prompter records any prompts the driver shows; they are printed if the log turns out
    // empty.
    vqt::test::ScriptedPrompter prompter;
    TDMGeraXML::Services services = TDMGeraXML::Services::fromDM();
    // A fixed clock keeps generated timestamps stable between runs.
    services.generator.clock = &XmlFixture::clock;
    TDMGeraXML driver(services);
    XmlExportChoices choices;
    choices.CkAnuais = true;
    choices.edtLocal = fx.outDir();
    // Gerar must succeed with only the annual accounts chosen, writing into the fixture's output
    // directory.
    ASSERT_TRUE(driver.Gerar(choices));

    const QByteArray doc = document();
    expectWellFormed(doc, QStringLiteral("Contas_Anuais.XML"));
    const QStringList order = sections(doc);
    // 31 sections in all: from index 21, anexo19 through quadro11, with no quadro12 because the
    // demo data defines no programme.
    ASSERT_EQ(order.size(), 6 + 25);
    EXPECT_EQ(order.mid(21), QStringList({ "anexo19", "quadro01", "quadro02", "quadro03", "quadro04", "quadro05",
                                 "quadro08", "quadro09", "quadro10", "quadro11" }));
    EXPECT_EQ(sectionLeaves(doc, QStringLiteral("anexo19")).size(), 136);

    // The log is CP1252 text with CRLF line ends, so it is decoded and split on "\r\n".
    const QStringList log = cp1252::decode(fx.read(QStringLiteral("log_erro_CONTAS_ANUAIS.dat")))
                                .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // The demo's main packet has an empty law, so its missing law date is logged with an empty law
    // number.
    EXPECT_TRUE(log.contains(QStringLiteral(
        "Registro: LEI: \"\"  Descrição do Erro: Campo Vazio  (Campo: DATA DA LEI NÃO INFORMADA.)  ")));
    EXPECT_TRUE(log.contains(QStringLiteral("Registro:VQT ZQ >> RESOL. 012/2016 >> QUADRO 09 >> BLOCO B >> MÊS: "
                                            "\"13º Salário\"  Descrição do Erro: Campo Vazio  (Campo: DATA DO "
                                            "REPASSE NÃO INFORMADO.)  ")));
    ASSERT_FALSE(log.isEmpty()) << prompter.texts().join(u'|').toStdString();
    // The last log line is quadro12's demand for programmes, which explains why the section is
    // absent.
    EXPECT_EQ(log.last(),
        QStringLiteral("Registro:Módulo PPA/LDO >> PPA >> 03 - PROGRAMAS  Descrição do Erro: Campo Vazio  "
                       "(Campo: Obrigatório a criação de programa(s) para importação.)  "));
    // Each month block logs 13 months times 2 missing dates = 26 lines. Five such blocks across
    // quadro08 and quadro09 give 130.
    EXPECT_EQ(log.filter(QStringLiteral("QUADRO 0")).size(), 3 * 26 + 2 * 26); // every month of blocks A to C
}

} // namespace
} // namespace vqt::xml::test
