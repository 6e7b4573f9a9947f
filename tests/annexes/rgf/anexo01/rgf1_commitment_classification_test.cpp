#include "rgf1_fixture.h"

#include "annexes/rgf/anexo01/rgf1_commitment_classification.h"
#include "core/text_helpers.h"
#include "platform/db/sql_rows.h"
#include "platform/db/transaction_guard.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::AccountingRows;
using test::Rgf1Fixture;

// Commitments of 2022 for the classification: two of nature 3.1.90.05.02 (PKEMP 10 and 11,
// numbered 7 and 3 so that NEMPG order differs from key order), two of 3.1.90.92.02, and
// the national natures of TABCATEC (UF 'ZZ', the code without points) next to a state's
// row and an earlier year's.
struct ClassificationFixture
{
    ClassificationFixture()
        : f(2022, false)
    {
        AccountingRows &rows = *f.current;
        ficha = rows.budgetLine({ .catec = QStringLiteral("3.1.90.05.00") });
        commitment(10, 7, "3.1.90.05.02", 1500, "3.1.90.11.01");
        commitment(11, 3, "3.1.90.05.02", 250.5, "3.1.90.11");
        commitment(12, 5, "3.1.90.92.02", 90, "3.1.90.16.00");
        commitment(13, 6, "3.1.90.92.02", 40, "");
        nature("3.1.90.05.02", "OUTROS BENEFICIOS", "", "");
        nature("31901101", "", "ZZ", "2022", "VENCIMENTOS E VANTAGENS FIXAS");
        nature("3190110199", "", "ZZ", "2022", "OUTRAS VANTAGENS");
        nature("31901100", "", "SP", "2022", "TABELA ESTADUAL");
        nature("31901600", "", "ZZ", "2021", "HORAS EXTRAS DE 2021");
    }

    void commitment(int pkemp, int nempg, const char *catec, double amount, const char *catecStn)
    {
        f.current->commitment({ .ficha = ficha, .date = QDate(2022, 3, 10), .amount = amount,
            .catec = QString::fromUtf8(catec), .catecStn = QString::fromUtf8(catecStn), .pkemp = pkemp,
            .columns = { { QStringLiteral("NEMPG"), nempg } } });
    }
    void nature(const char *catec, const char *nome, const char *uf, const char *ano, const char *descricao = "")
    {
        const auto orNull = [](const char *text) { return *text ? QVariant(QString::fromUtf8(text)) : QVariant(); };
        f.current->insert(QStringLiteral("TABCATEC"),
            { { QStringLiteral("CATEC"), QString::fromUtf8(catec) }, { QStringLiteral("NOME"), orNull(nome) },
                { QStringLiteral("UF"), orNull(uf) }, { QStringLiteral("ANO"), orNull(ano) },
                { QStringLiteral("DESCRICAO"), orNull(descricao) } });
    }
    QString storedStn(int pkemp) const
    {
        return f.db.query(QStringLiteral("SELECT CATEC_STN FROM DESPES WHERE PKEMP = ?"), { pkemp }).value(0, 0).toString();
    }

    Rgf1Fixture f;
    int ficha = 0;
};

// The shown commitments of the current nature: PKEMP, CATEC_STN and DESCRICAO, in order.
QStringList classificationShown(MemTable &t)
{
    QStringList out;
    for (t.first(); !t.eof(); t.next())
        out << t.fieldByName(QStringLiteral("PKEMP")).asString() + QLatin1Char(' ')
                + t.fieldByName(QStringLiteral("CATEC_STN")).asString() + QLatin1Char(' ')
                + t.fieldByName(QStringLiteral("DESCRICAO")).asString();
    return out;
}

TEST(Rgf1CommitmentClassification, ListsThePersonnelSubItemsTheRowsDoNotRecognise)
{
    struct Case
    {
        const char *catec;
        double amount;
        bool listed;
    };
    const QList<Case> cases {
        { "3.1.90.05.02", 10, true }, // element 05, a sub-item outside the known ones
        { "3.1.90.05.01", 10, false },
        { "3.1.90.05.10", 10, false },
        { "3.1.71.91.21", 10, true }, // any modality
        { "3.1.90.91.20", 10, false }, // 08 to 20
        { "3.1.90.91.25", 10, false }, // 23 to 29
        { "3.1.90.91.30", 10, false }, // 3x
        { "3.1.90.91.55", 10, false }, // 5x
        { "3.1.90.91.40", 10, true },
        { "3.1.90.92.59", 10, false },
        { "3.1.90.92.60", 10, true },
        { "3.1.90.94.05", 10, true },
        { "3.1.90.94.99", 10, false },
        { "3.1.90.94.07", 0, false }, // nothing committed
        { "3.1.90.11.01", 10, false }, // another element
        { "3.3.90.05.02", 10, false }, // another group
    };
    Rgf1Fixture f(2022, false);
    const int ficha = f.current->budgetLine({ .catec = QStringLiteral("3.1.90.11.01") });
    QStringList expected;
    int pkemp = 100;
    for (const Case &c : cases) {
        f.current->commitment({ .ficha = ficha, .amount = c.amount, .catec = QString::fromUtf8(c.catec), .pkemp = pkemp++ });
        if (c.listed)
            expected << QString::fromUtf8(c.catec);
    }
    // A second commitment of a listed nature: the nature is listed once.
    f.current->commitment({ .ficha = ficha, .amount = 5, .catec = QStringLiteral("3.1.90.05.02"), .pkemp = pkemp++ });
    std::sort(expected.begin(), expected.end());

    Rgf1CommitmentClassification c(f.db.connection(), nullptr, 2022, &f.prompter);
    c.open();
    QStringList natures;
    for (c.cdsEmpenhos.first(); !c.cdsEmpenhos.eof(); c.cdsEmpenhos.next())
        natures << c.cdsEmpenhos.fieldByName(QStringLiteral("CATEC")).asString();
    EXPECT_EQ(natures, expected);
    c.cdsEmpenhosSTN.setFiltered(false);
    EXPECT_EQ(c.cdsEmpenhosSTN.recordCount(), expected.size() + 1);
}

TEST(Rgf1CommitmentClassification, ScrollingShowsTheNaturesCommitmentsWithTheirNationalDescription)
{
    ClassificationFixture x;
    Rgf1CommitmentClassification c(x.f.db.connection(), nullptr, 2022, &x.f.prompter);
    c.open();

    // The first nature, its name from TABCATEC; its commitments by NEMPG. "3.1.90.11" finds
    // the first national code beginning with 319011 of the year, not the state's 31901100.
    ASSERT_EQ(c.cdsEmpenhos.fieldByName("CATEC").asString(), "3.1.90.05.02");
    EXPECT_EQ(c.cdsEmpenhos.fieldByName("TITCO").asString(), "OUTROS BENEFICIOS");
    EXPECT_EQ(c.cdsEmpenhosSTN.recNo(), 1);
    EXPECT_EQ(classificationShown(c.cdsEmpenhosSTN),
        QStringList({ "11 3.1.90.11 VENCIMENTOS E VANTAGENS FIXAS", "10 3.1.90.11.01 VENCIMENTOS E VANTAGENS FIXAS" }));

    // The next nature has no TABCATEC row (listed all the same); 3.1.90.16.00 is national
    // only in 2021.
    c.cdsEmpenhos.next();
    EXPECT_EQ(c.cdsEmpenhos.fieldByName("CATEC").asString(), "3.1.90.92.02");
    EXPECT_TRUE(c.cdsEmpenhos.fieldByName("TITCO").isNull());
    EXPECT_EQ(c.cdsEmpenhosSTN.recNo(), 1);
    EXPECT_EQ(classificationShown(c.cdsEmpenhosSTN), QStringList({ "12 3.1.90.16.00 ", "13  " }));

    // The descriptions are what the per-commitment look-up of the national table gives.
    c.cdsEmpenhosSTN.setFiltered(false);
    for (c.cdsEmpenhosSTN.first(); !c.cdsEmpenhosSTN.eof(); c.cdsEmpenhosSTN.next()) {
        const QString stn = c.cdsEmpenhosSTN.fieldByName("CATEC_STN").asString();
        if (stn.isEmpty())
            continue;
        const SqlRows one = x.f.db.query(
            "select first 1 TABCATEC.DESCRICAO from TABCATEC where TABCATEC.UF = 'ZZ' and TABCATEC.ANO = '2022' and "
            "TABCATEC.CATEC LIKE ? order by TABCATEC.CATEC",
            { QString(TiraPontos(stn) + "%") });
        EXPECT_EQ(c.cdsEmpenhosSTN.fieldByName("DESCRICAO").asString(), one.isEmpty() ? QString() : one.text(0, "DESCRICAO"))
            << stn.toStdString();
    }
    // Filling the descriptions is nothing to save.
    EXPECT_EQ(c.cdsEmpenhosSTN.changeCount(), 0);
}

TEST(Rgf1CommitmentClassification, ReadsTheNationalNaturesThroughTheirOwnDatabaseWhenOneIsGiven)
{
    ClassificationFixture x;
    FixtureDb national(FixtureDb::Options { 2022 });
    national.exec("INSERT INTO TABCATEC (CATEC, UF, ANO, DESCRICAO) VALUES ('31901101', 'ZZ', '2022', 'DA BASE NACIONAL')");
    Connection pcasp(national.settings(), QStringLiteral("pcasp"));
    Rgf1CommitmentClassification c(x.f.db.connection(), &pcasp, 2022, &x.f.prompter);
    c.open();
    EXPECT_TRUE(pcasp.isOpen());
    EXPECT_EQ(classificationShown(c.cdsEmpenhosSTN),
        QStringList({ "11 3.1.90.11 DA BASE NACIONAL", "10 3.1.90.11.01 DA BASE NACIONAL" }));
}

TEST(Rgf1CommitmentClassification, ClassifiesTheNaturesCommitmentsAndSavesThemInOneTransaction)
{
    ClassificationFixture x;
    auto annex = x.f.annex();
    Rgf1CommitmentClassification &c = annex->commitmentClassification();
    c.open();

    // The user picks a national nature on one commitment; it goes to the nature's others.
    c.cdsEmpenhosSTN.last();
    c.cdsEmpenhosSTN.edit();
    c.cdsEmpenhosSTN.fieldByName("CATEC_STN").setAsString("3.1.90.11.43");
    c.cdsEmpenhosSTN.post();
    annex->PREENCHER_CATEC_STN("GRATIFICACAO");
    EXPECT_EQ(c.cdsEmpenhosSTN.recNo(), 1);
    EXPECT_EQ(classificationShown(c.cdsEmpenhosSTN),
        QStringList({ "11 3.1.90.11.43 GRATIFICACAO", "10 3.1.90.11.43 GRATIFICACAO" }));

    EXPECT_TRUE(annex->SALVA_BANCO());
    EXPECT_EQ(x.f.prompter.texts(), QStringList { "Salvo com sucesso!" });
    EXPECT_EQ(x.f.prompter.shown().value(0).icon, MessageKind::Information);
    EXPECT_EQ(x.storedStn(10), "3.1.90.11.43");
    EXPECT_EQ(x.storedStn(11), "3.1.90.11.43");
    EXPECT_EQ(x.storedStn(12), "3.1.90.16.00"); // another nature: untouched
    EXPECT_TRUE(x.f.db.query("SELECT CATEC_STN FROM DESPES WHERE PKEMP = 13").value(0, 0).isNull());
    // Only the national nature is written: the rest of the commitment stays.
    const SqlRows kept = x.f.db.query("SELECT NEMPG, VADEM, CATEC FROM DESPES WHERE PKEMP = 11");
    EXPECT_EQ(kept.value(0, "NEMPG").toInt(), 3);
    EXPECT_EQ(kept.cents(0, "VADEM"), 25050);
    EXPECT_EQ(kept.text(0, "CATEC"), "3.1.90.05.02");
    EXPECT_EQ(c.cdsEmpenhosSTN.changeCount(), 0);
    EXPECT_FALSE(TransactionGuard::isActive(x.f.db.database()));
}

TEST(Rgf1CommitmentClassification, AFailingSaveRollsEverythingBackAndKeepsTheChanges)
{
    ClassificationFixture x;
    Rgf1CommitmentClassification c(x.f.db.connection(), nullptr, 2022, &x.f.prompter);
    c.open();
    // Another user removes one of the nature's commitments meanwhile.
    x.f.db.exec("DELETE FROM DESPES WHERE PKEMP = 11");
    c.cdsEmpenhosSTN.edit();
    c.cdsEmpenhosSTN.fieldByName("CATEC_STN").setAsString("3.1.90.11.43");
    c.cdsEmpenhosSTN.post();
    c.PREENCHER_CATEC_STN("GRATIFICACAO");

    EXPECT_FALSE(c.SALVA_BANCO());
    EXPECT_EQ(x.f.prompter.texts(), QStringList { "Erro ao tentar salvar!" });
    EXPECT_EQ(x.storedStn(10), "3.1.90.11.01"); // written, then rolled back
    EXPECT_FALSE(TransactionGuard::isActive(x.f.db.database()));
    // Nothing the user chose is lost: both changes are still pending.
    EXPECT_EQ(c.cdsEmpenhosSTN.changeCount(), 2);
    EXPECT_EQ(classificationShown(c.cdsEmpenhosSTN),
        QStringList({ "11 3.1.90.11.43 GRATIFICACAO", "10 3.1.90.11.43 GRATIFICACAO" }));
}

} // namespace
} // namespace vqt
