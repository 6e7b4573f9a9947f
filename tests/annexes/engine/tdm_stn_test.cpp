/*
 * Tests TdmSTN, which puts the report parameter tables behind one connection. It reads an entity's
 * signatories from PARAMRELATORIO and lets callers edit PARAMORC and PARAMEDU through QueryTable
 * datasets. Posting checks a record locally, and applying writes the changes to the database. In
 * these tests, rejections reach an optional message callback instead of being thrown.
 */
#include "annexes/engine/tdm_stn.h"
#include "platform/db/sql_rows.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

TEST(TdmSTN, OpensNothingUntilAsked)
{
    FixtureDb db;
    // Dropping the table first means any query on it during construction would fail, so the test
    // shows the constructor leaves it alone, while cdsDigAnt is active at once.
    db.exec(QStringLiteral("DROP TABLE PARAMRELATORIO")); // creating must not touch it
    TdmSTN stn(db.connection());
    EXPECT_FALSE(stn.isParamOpen());
    EXPECT_TRUE(stn.cdsDigAnt().isActive());
    EXPECT_TRUE(stn.cdsDigAnt().hasField(QStringLiteral("DIGITA_ANTERIOR")));
}

// The entity's five signatories, six on request; an entity without a row gets
// empty, hidden ones.
TEST(TdmSTN, SignatoriesOfTheEntity)
{
    FixtureDb db;
    db.exec(QStringLiteral(
        "INSERT INTO PARAMRELATORIO (ID, NOME1, CARGO1, CPF1, ASSINA1, NOME3, CPF13, ASSINA3, "
        "NOME6, ASSINA6) VALUES (1, 'Ana', 'Prefeita', '111', 'S', 'Caio', '333', 'N', 'Zé', 'S')"));
    // Entity 2's row makes sure selection goes by ID rather than simply reading the only row.
    db.exec(QStringLiteral("INSERT INTO PARAMRELATORIO (ID, NOME1, ASSINA1) VALUES (2, 'Outro', 'S')"));
    TdmSTN stn(db.connection());
    // Signatory n is shown only where ASSINAn is 'S'. The third one's cpf is read from column
    // CPF13.
    const QList<TdmSTN::Signatory> list = stn.signatories(1);
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list.at(0).name, QStringLiteral("Ana"));
    EXPECT_EQ(list.at(0).office, QStringLiteral("Prefeita"));
    EXPECT_EQ(list.at(0).cpf, QStringLiteral("111"));
    EXPECT_TRUE(list.at(0).shown);
    EXPECT_EQ(list.at(2).cpf, QStringLiteral("333"));
    EXPECT_FALSE(list.at(2).shown);
    EXPECT_FALSE(list.at(1).shown);
    const QList<TdmSTN::Signatory> six = stn.signatories(1, 6); // RGF annex 1 prints the sixth
    ASSERT_EQ(six.size(), 6);
    EXPECT_EQ(six.at(5).name, QStringLiteral("Zé"));
    EXPECT_TRUE(six.at(5).shown);

    for (const TdmSTN::Signatory &s : stn.signatories(7)) {
        EXPECT_TRUE(s.name.isEmpty());
        EXPECT_FALSE(s.shown);
    }
}

// The budget and education parameters are edited and written back; refused posts and
// records are shown through the error routine, never raised.
TEST(TdmSTN, EditsTheParameterTables)
{
    FixtureDb db;
    // The check constraint exists only in the database, so a TAMORGAO of 666 passes the local post
    // and is refused when applied.
    db.exec(QStringLiteral("ALTER TABLE PARAMORC ADD CONSTRAINT CK_TESTE CHECK (TAMORGAO <> 666)"));
    db.exec(QStringLiteral("INSERT INTO PARAMORC (DIA, INDICE, TAMORGAO) VALUES ('10', 15, 2)"));
    db.exec(QStringLiteral("INSERT INTO PARAMEDU (RD, DESCRICAO) VALUES (1, 'Antes')"));
    QStringList shown;
    TdmSTN stn(db.connection(), [&](const QString &message) { shown << message; });

    QueryTable &orc = stn.cdsParamOrc();
    orc.append();
    orc.fieldByName(QStringLiteral("INDICE")).setAsFloat(1); // DIA is required
    // INDICE is set but DIA is not, so the post fails. One message naming DIA reaches the
    // callback, and the record stays in Insert state until cancelled.
    EXPECT_FALSE(stn.postParamOrc());
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown.at(0).contains(QStringLiteral("DIA")));
    EXPECT_EQ(orc.state(), MemTable::State::Insert);
    orc.cancel();

    orc.first();
    orc.edit();
    orc.fieldByName(QStringLiteral("TAMORGAO")).setAsInteger(666);
    EXPECT_TRUE(stn.postParamOrc());
    // applyParamOrc returns 1 with one refused record. The callback gets a second message, and the
    // stored TAMORGAO stays 2.
    EXPECT_EQ(stn.applyParamOrc(), 1);
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(db.query(QStringLiteral("SELECT TAMORGAO FROM PARAMORC")).value(0, 0).toInt(), 2);

    QueryTable &edu = stn.cdsParamEdu();
    edu.first();
    edu.edit();
    edu.fieldByName(QStringLiteral("DESCRICAO")).setAsString(QStringLiteral("Depois"));
    EXPECT_TRUE(stn.postParamEdu());
    edu.appendRecord({ 2, QStringLiteral("Nova"), QVariant() });
    // Both the edit and the appended record are written, so applyParamEdu returns 0 and no new
    // message appears.
    EXPECT_EQ(stn.applyParamEdu(), 0);
    EXPECT_EQ(db.query(QStringLiteral("SELECT RD, DESCRICAO FROM PARAMEDU ORDER BY RD")).data(),
        QList<QVariantList>({ { 1, QStringLiteral("Depois") }, { 2, QStringLiteral("Nova") } }));
    EXPECT_EQ(shown.size(), 2);
}

} // namespace
} // namespace vqt
