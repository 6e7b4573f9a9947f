#include "annexes/engine/tdm_stn.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

TEST(TdmSTN, OpensNothingUntilAsked)
{
    FixtureDb db;
    db.exec(QStringLiteral("DROP TABLE PARAMRELATORIO")); // creating must not touch it
    TdmSTN stn(db.connection());
    EXPECT_FALSE(stn.isParamOpen());
    EXPECT_TRUE(stn.cdsDigAnt().isActive());
    EXPECT_TRUE(stn.cdsDigAnt().hasField(QStringLiteral("DIGITA_ANTERIOR")));
}

// The entity's five signatories; the sixth is never printed; an entity without a row gets
// empty, hidden ones.
TEST(TdmSTN, SignatoriesOfTheEntity)
{
    FixtureDb db;
    db.exec(QStringLiteral(
        "INSERT INTO PARAMRELATORIO (ID, NOME1, CARGO1, CPF1, ASSINA1, NOME3, CPF13, ASSINA3, "
        "NOME6, ASSINA6) VALUES (1, 'Ana', 'Prefeita', '111', 'S', 'Caio', '333', 'N', 'Zé', 'S')"));
    db.exec(QStringLiteral("INSERT INTO PARAMRELATORIO (ID, NOME1, ASSINA1) VALUES (2, 'Outro', 'S')"));
    TdmSTN stn(db.connection());
    const QList<TdmSTN::Signatory> list = stn.signatories(1);
    ASSERT_EQ(list.size(), 5);
    EXPECT_EQ(list.at(0).name, QStringLiteral("Ana"));
    EXPECT_EQ(list.at(0).office, QStringLiteral("Prefeita"));
    EXPECT_EQ(list.at(0).cpf, QStringLiteral("111"));
    EXPECT_TRUE(list.at(0).shown);
    EXPECT_EQ(list.at(2).cpf, QStringLiteral("333"));
    EXPECT_FALSE(list.at(2).shown);
    EXPECT_FALSE(list.at(1).shown);

    for (const TdmSTN::Signatory &s : stn.signatories(7)) {
        EXPECT_TRUE(s.name.isEmpty());
        EXPECT_FALSE(s.shown);
    }
}

} // namespace
} // namespace vqt
