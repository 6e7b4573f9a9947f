// What the registries refuse where it is typed: a CPF or CNPJ of the wrong length or with
// wrong check digits ("Entidades", the works contracts), a court organ code that is not
// digits ("Fundos"), a work's or a works contract's month outside the year, each named by its
// column's title; values stored before are shown as they are and do not stop a save of other
// changes.
#include "core/data/tdm.h"
#include "core/screen/data_grid.h"
#include "registry_fixture.h"
#include "submission/registries/frm_cad_obra.h"
#include "submission/registries/frm_contrato_obra.h"
#include "submission/registries/frm_entidade.h"
#include "submission/registries/frm_fundos.h"
#include "submission/registries/tdm_contrato_obra.h"
#include "support/qt_printers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::RegistryFixture;

// Columns and rows of the entity screen (rows by name: the chamber, then the city hall).
enum IdEntityColumn { IdCodVqt, IdCodXml, IdNome, IdCpfEmpenhos, IdCpfLiquidacoes };
// Row 0 is the chamber (EMPRESA 2), row 1 the city hall (EMPRESA 1).
constexpr int kIdCamara = 0;
constexpr int kIdPrefeitura = 1;
// Columns and rows of the fund screen (rows by NOMEFUNDO: ASSISTENCIA, SAUDE).
constexpr int kIdFundCode = 2;
// Row 0 is FUNDO 6 and row 1 is FUNDO 5.
constexpr int kIdFmas = 0;
constexpr int kIdFms = 1;

struct TypedCpf
{
    const char *name;
    const char *typed;
    bool taken;
    // "" stands for null, since a null column reads back as an empty string.
    const char *stored; // what the database holds afterwards (empty: null)
};

class EntityCpfTyped : public testing::TestWithParam<TypedCpf>
{
protected:
    RegistryFixture f;
};

// One entity edited with a CPF, another with a court code: a refused CPF leaves both
// unsaved and the screen editing, with the column named; a taken one saves both.
TEST_P(EntityCpfTyped, TheCpfIsCheckedWhenTheRowIsPosted)
{
    const TypedCpf &c = GetParam();
    // A valid CPF stored before the screen opens, so a refused edit can be seen not to replace it.
    f.db.exec(QStringLiteral("UPDATE TABEMPRESA SET CPF_ADMIN2 = '11144477735' WHERE EMPRESA = 2"));
    f.start();
    TFrmEntidade form(*DM);
    form.show();
    QTest::mouseClick(form.Alterar, Qt::LeftButton);
    // The city hall's code is edited first, so a refused chamber row must also keep the other
    // row's edit unsaved.
    RegistryFixture::typeInCell(*form.DbGrid1, kIdPrefeitura, IdCodVqt, QStringLiteral("0102"));
    RegistryFixture::typeInCell(*form.DbGrid1, kIdCamara, IdCpfLiquidacoes, QString::fromUtf8(c.typed));
    QTest::mouseClick(form.Confirmar, Qt::LeftButton);

    const QString cpf = f.text(QStringLiteral("SELECT CPF_ADMIN2 FROM TABEMPRESA WHERE EMPRESA = 2"));
    const QString code = f.text(QStringLiteral("SELECT COD_VQT FROM TABEMPRESA WHERE EMPRESA = 1"));
    if (c.taken) {
        EXPECT_EQ(f.prompter.texts(), QStringList({ QStringLiteral("Alteração efetuada com Sucesso!") }));
        EXPECT_EQ(cpf, QString::fromUtf8(c.stored));
        EXPECT_EQ(code, QStringLiteral("0102"));
        return;
    }
    // Exactly one message: the check speaks before the database is asked for anything.
    ASSERT_EQ(f.prompter.texts().size(), 1) << f.prompter.texts().join(u'|').toStdString();
    const QString message = f.prompter.texts().first();
    // The message names the column by its grid title and quotes the typed text, and it never shows
    // the database column name.
    EXPECT_TRUE(message.contains(QStringLiteral("'CPF do Resp. Liquidações'"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QString::fromUtf8(c.typed))) << message.toStdString();
    EXPECT_FALSE(message.contains(QStringLiteral("CPF_ADMIN2"))) << message.toStdString();
    EXPECT_EQ(cpf, QStringLiteral("11144477735"));
    EXPECT_EQ(code, QStringLiteral("0101"));
    // Still editing, with both edits, on the refused row.
    EXPECT_TRUE(form.Confirmar->isEnabled());
    // The grid stays on the refused row.
    EXPECT_EQ(form.DbGrid1->currentIndex().row(), kIdCamara);
    EXPECT_EQ(form.DbGrid1->model()->index(kIdCamara, IdCpfLiquidacoes).data().toString(),
        QString::fromUtf8(c.typed));
    EXPECT_EQ(
        form.DbGrid1->model()->index(kIdPrefeitura, IdCodVqt).data().toString(), QStringLiteral("0102"));

    // Corrected, the next Confirmar saves everything.
    RegistryFixture::typeInCell(*form.DbGrid1, kIdCamara, IdCpfLiquidacoes, QStringLiteral("529.982.247-25"));
    QTest::mouseClick(form.Confirmar, Qt::LeftButton);
    EXPECT_EQ(f.prompter.texts().last(), QStringLiteral("Alteração efetuada com Sucesso!"));
    EXPECT_EQ(f.text(QStringLiteral("SELECT CPF_ADMIN2 FROM TABEMPRESA WHERE EMPRESA = 2")),
        QStringLiteral("529.982.247-25"));
    EXPECT_EQ(
        f.text(QStringLiteral("SELECT COD_VQT FROM TABEMPRESA WHERE EMPRESA = 1")), QStringLiteral("0102"));
}

// OneRepeatedDigit passes the check digits on its own terms (weights 10 to 2 sum to 54, 11 − 54
// mod 11 = 1, and likewise for the second digit), so it is refused by a separate rule. A blank
// entry is taken and stored as null.
INSTANTIATE_TEST_SUITE_P(Cases, EntityCpfTyped,
    testing::Values(TypedCpf { "TooShort", "12345", false, "" },
        TypedCpf { "TooLong", "529982247250", false, "" },
        TypedCpf { "WrongCheckDigit", "52998224724", false, "" },
        TypedCpf { "WrongCheckDigitPunctuated", "529.982.247-24", false, "" },
        TypedCpf { "ALetterAmongTheDigits", "529982247A25", false, "" },
        TypedCpf { "OneRepeatedDigit", "11111111111", false, "" },
        TypedCpf { "Valid", "52998224725", true, "52998224725" },
        TypedCpf { "ValidPunctuated", "529.982.247-25", true, "529.982.247-25" },
        TypedCpf { "BlankedIsNoCpf", "", true, "" }),
    [](const testing::TestParamInfo<TypedCpf> &p) { return std::string(p.param.name); });

// Only typed values are checked: invalid CPFs already stored are shown unchanged, and edits to
// other columns still save.
TEST(EntityCpfStored, AStoredInvalidCpfIsShownAsItIsAndDoesNotStopSavingOtherChanges)
{
    RegistryFixture f;
    f.db.exec(
        QStringLiteral("UPDATE TABEMPRESA SET CPF_ADMIN1 = '12345', CPF_ADMIN2 = 'ABC' WHERE EMPRESA = 2"));
    f.start();
    TFrmEntidade form(*DM);
    form.show();
    EXPECT_EQ(
        form.DbGrid1->model()->index(kIdCamara, IdCpfEmpenhos).data().toString(), QStringLiteral("12345"));
    EXPECT_EQ(
        form.DbGrid1->model()->index(kIdCamara, IdCpfLiquidacoes).data().toString(), QStringLiteral("ABC"));
    QTest::mouseClick(form.Alterar, Qt::LeftButton);
    // Another column of the same row, and another row.
    RegistryFixture::typeInCell(*form.DbGrid1, kIdCamara, IdCodXml, QStringLiteral("20"));
    RegistryFixture::typeInCell(*form.DbGrid1, kIdPrefeitura, IdCodVqt, QStringLiteral("0103"));
    QTest::mouseClick(form.Confirmar, Qt::LeftButton);
    EXPECT_EQ(f.prompter.texts(), QStringList({ QStringLiteral("Alteração efetuada com Sucesso!") }));
    EXPECT_EQ(
        f.text(QStringLiteral("SELECT CODTESSAL FROM TABEMPRESA WHERE EMPRESA = 2")), QStringLiteral("20"));
    EXPECT_EQ(
        f.text(QStringLiteral("SELECT COD_VQT FROM TABEMPRESA WHERE EMPRESA = 1")), QStringLiteral("0103"));
    // Both stored values survive the save untouched.
    EXPECT_EQ(f.text(QStringLiteral("SELECT CPF_ADMIN1 || '/' || CPF_ADMIN2 FROM TABEMPRESA "
                                    "WHERE EMPRESA = 2")),
        QStringLiteral("12345/ABC"));
}

struct TypedFundCode
{
    const char *name;
    const char *typed;
    bool taken;
};

class FundCodeTyped : public testing::TestWithParam<TypedFundCode>
{
};

// Each case types into FUNDO 6's row, which must hold no code beforehand for the refused cases to
// read it back as empty.
TEST_P(FundCodeTyped, ACourtOrganCodeMustBeDigits)
{
    const TypedFundCode &c = GetParam();
    RegistryFixture f;
    // A code stored before with a letter is shown and kept; it stops nothing.
    f.db.exec(QStringLiteral("UPDATE CADFUNDO SET COD_VQT = '05O5' WHERE FUNDO = 5"));
    f.start();
    TFrmFundos form(*DM);
    form.show();
    EXPECT_EQ(form.DbGrid1->model()->index(kIdFms, kIdFundCode).data().toString(), QStringLiteral("05O5"));
    QTest::mouseClick(form.Alterar, Qt::LeftButton);
    RegistryFixture::typeInCell(*form.DbGrid1, kIdFmas, kIdFundCode, QString::fromUtf8(c.typed));
    QTest::mouseClick(form.Confirmar, Qt::LeftButton);

    const QString stored = f.text(QStringLiteral("SELECT COD_VQT FROM CADFUNDO WHERE FUNDO = 6"));
    EXPECT_EQ(f.text(QStringLiteral("SELECT COD_VQT FROM CADFUNDO WHERE FUNDO = 5")), QStringLiteral("05O5"));
    if (c.taken) {
        EXPECT_EQ(f.prompter.texts(), QStringList({ QStringLiteral("Alteração efetuada com Sucesso!") }));
        // The typed text is compared trimmed.
        EXPECT_EQ(stored, QString::fromUtf8(c.typed).trimmed());
        EXPECT_FALSE(form.isVisible());
        return;
    }
    // A refused code gives exactly one message, naming the column by its title; the form stays
    // open and editing.
    ASSERT_EQ(f.prompter.texts().size(), 1) << f.prompter.texts().join(u'|').toStdString();
    EXPECT_TRUE(f.prompter.texts().first().contains(QStringLiteral("'Cód. VQT/ZQ'")))
        << f.prompter.texts().first().toStdString();
    EXPECT_TRUE(stored.isEmpty());
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.Confirmar->isEnabled());
}

// A point or an inner space is refused just like a letter; only the all-digit code is taken.
INSTANTIATE_TEST_SUITE_P(Cases, FundCodeTyped,
    testing::Values(TypedFundCode { "Letters", "06A6", false }, TypedFundCode { "APoint", "06.06", false },
        TypedFundCode { "ASpaceInside", "06 06", false }, TypedFundCode { "Digits", "0606", true }),
    [](const testing::TestParamInfo<TypedFundCode> &p) { return std::string(p.param.name); });

class ContractCnpj : public testing::Test
{
protected:
    void SetUp() override
    {
        // Work 1 gives new contracts an existing CODOBRA to point at.
        f.db.exec(QStringLiteral("INSERT INTO VQTZQ_OBRA (CODIGO, OBJETIVO, LOCALIZACAO, CODCIDADE, EMPRESA, "
                                 "MES, ANO) VALUES (1, 'ESCOLA', 'CENTRO', '355030', 1, '01', '2019')"));
        // A contract stored before with a short CNPJ.
        f.db.exec(QStringLiteral("INSERT INTO VQTZQ_CONTOBRA (CODIGO, CODOBRA, SERVICO, CNPJ, MES, ANO) "
                                 "VALUES (1, 1, 'REFORMA', '123', '01', '2019')"));
        // Both generators are set to 1, so the next generated code is 2, the CODIGO the tests read
        // back.
        f.db.exec(QStringLiteral("SET GENERATOR GEN_VQTZQ_OBRA TO 1"));
        f.db.exec(QStringLiteral("SET GENERATOR GEN_VQTZQ_CONTOBRA TO 1"));
        f.start();
        form = std::make_unique<TFrmContratoObra>(*DM);
        // The screen opens on contract 1, so its fields show the stored values.
        RegistryFixture::showActive(*form);
    }

    // Looks up one of the form's line edits by its object name.
    QLineEdit *edit(const char *name) const { return form->edit(QString::fromLatin1(name)); }
    int contracts() const { return f.text(QStringLiteral("SELECT COUNT(*) FROM VQTZQ_CONTOBRA")).toInt(); }

    RegistryFixture f;
    std::unique_ptr<TFrmContratoObra> form;
};

TEST_F(ContractCnpj, AWrongCnpjIsRefusedWithItsLabelAndNothingIsStored)
{
    QTest::mouseClick(form->BtnIncluir, Qt::LeftButton);
    RegistryFixture::typeInto(edit("EdtObra"), QStringLiteral("1"));
    RegistryFixture::typeInto(edit("EdtServico"), QStringLiteral("PINTURA"));
    RegistryFixture::typeInto(edit("EdtMes"), QStringLiteral("4"));
    RegistryFixture::typeInto(edit("EdtAno"), QStringLiteral("2019"));
    // The last digit is one off the valid 11222333000181 used in the correction below.
    RegistryFixture::typeInto(edit("EdtCnpj"), QStringLiteral("11222333000182"));
    QTest::mouseClick(form->BtnConfirmar, Qt::LeftButton);

    // A refused CNPJ gives one message naming the field's label, and the stored contracts still
    // number only 1.
    ASSERT_EQ(f.prompter.texts().size(), 1) << f.prompter.texts().join(u'|').toStdString();
    EXPECT_TRUE(f.prompter.texts().first().contains(QStringLiteral("'CNPJ'")))
        << f.prompter.texts().first().toStdString();
    EXPECT_EQ(contracts(), 1);
    // Every typed field survives the refusal, so the user only has to correct the CNPJ.
    EXPECT_TRUE(form->BtnConfirmar->isEnabled()); // still editing, with what was typed
    EXPECT_EQ(edit("EdtServico")->text(), QStringLiteral("PINTURA"));
    EXPECT_EQ(edit("EdtCnpj")->text(), QStringLiteral("11222333000182"));

    RegistryFixture::typeInto(edit("EdtCnpj"), QStringLiteral("11222333000181"));
    QTest::mouseClick(form->BtnConfirmar, Qt::LeftButton);
    EXPECT_EQ(f.prompter.texts().last(), QStringLiteral("Contrato Gravado com Sucesso!!!"));
    // The corrected contract is stored as CODIGO 2.
    EXPECT_EQ(f.text(QStringLiteral("SELECT SERVICO || ' ' || CNPJ FROM VQTZQ_CONTOBRA WHERE CODIGO = 2")),
        QStringLiteral("PINTURA 11222333000181"));
}

TEST_F(ContractCnpj, AStoredShortCnpjIsShownAndDoesNotStopAChangeOfTheContract)
{
    // The stored short CNPJ is shown as it is.
    EXPECT_EQ(edit("EdtCnpj")->text(), QStringLiteral("123"));
    QTest::mouseClick(form->BtnAlterar, Qt::LeftButton);
    RegistryFixture::typeInto(edit("EdtServico"), QStringLiteral("REFORMA DO TELHADO"));
    QTest::mouseClick(form->BtnConfirmar, Qt::LeftButton);
    // Saving the changed SERVICO keeps the stored CNPJ 123 without checking it.
    EXPECT_EQ(f.prompter.texts(), QStringList({ QStringLiteral("Contrato Gravado com Sucesso!!!") }));
    EXPECT_EQ(f.text(QStringLiteral("SELECT SERVICO || ' ' || CNPJ FROM VQTZQ_CONTOBRA WHERE CODIGO = 1")),
        QStringLiteral("REFORMA DO TELHADO 123"));
}

struct TypedMonth
{
    const char *name;
    const char *typed;
    // A null pointer means the month must be refused; otherwise the value is the two-digit MES
    // expected.
    const char *stored; // what MES holds afterwards; null: refused
};

// gtest prints a parameter through this overload, found by argument-dependent lookup, so failures
// show the case name instead of raw bytes.
void PrintTo(const TypedMonth &c, std::ostream *out)
{
    *out << c.name;
}

// Reuses ContractCnpj's seeded work and contract and its open screen.
class ContractMonthTyped : public ContractCnpj, public testing::WithParamInterface<TypedMonth>
{
};

// What a works screen does with the month typed in a new row, once its other required
// fields are filled and Confirmar is clicked: a month of the year is stored as two digits;
// one outside 1 to 12, which no bimester's OBRAS file would select, is refused by the
// column's title, nothing is stored and the screen keeps editing what was typed; corrected,
// the same Confirmar stores it.
struct MonthScreen
{
    // Spliced into the SQL as the table name.
    QString table;
    QString saved; // the screen's message for a stored row
    QLineEdit *month;
    // Its text is compared after a refusal to prove the screen kept what was typed.
    QLineEdit *kept; // a field typed before the month
    QAbstractButton *confirmar;
};

// Must be called with the other required fields filled and the new row's code expected to be 2. A
// fatal failure inside returns only from this helper.
void checkTypedMonth(RegistryFixture &f, const MonthScreen &screen, const TypedMonth &c)
{
    const QString kept = screen.kept->text();
    RegistryFixture::typeInto(screen.month, QString::fromLatin1(c.typed));
    QTest::mouseClick(screen.confirmar, Qt::LeftButton);
    const QString stored
        = QStringLiteral("SELECT MES || '/' || ANO FROM %1 WHERE CODIGO = 2").arg(screen.table);
    // A taken month gives only the screen's saved message, and MES holds two digits, so 4 becomes
    // 04.
    if (c.stored) {
        EXPECT_EQ(f.prompter.texts(), QStringList({ screen.saved }));
        EXPECT_EQ(f.text(stored), QString::fromLatin1(c.stored) + QStringLiteral("/2019"));
        return;
    }
    ASSERT_EQ(f.prompter.texts().size(), 1) << f.prompter.texts().join(u'|').toStdString();
    const QString message = f.prompter.texts().first();
    // The message pads the typed value to two digits with zeros, so 0 is quoted as 00, while 13
    // and 99 stay as typed.
    EXPECT_EQ(message,
        QStringLiteral("O campo 'Mês/Ano Refer.' não aceita '%1': o mês vai de 1 a 12.")
            .arg(QString::fromLatin1(c.typed).rightJustified(2, u'0')));
    EXPECT_FALSE(message.contains(QStringLiteral("MES"))) << message.toStdString();
    // Only the row seeded in SetUp exists, so nothing was stored.
    EXPECT_EQ(f.text(QStringLiteral("SELECT COUNT(*) FROM %1").arg(screen.table)), QStringLiteral("1"));
    EXPECT_TRUE(screen.confirmar->isEnabled());
    EXPECT_EQ(screen.kept->text(), kept);

    // Retyping only the month and clicking the same Confirmar stores the row that was kept in
    // editing.
    RegistryFixture::typeInto(screen.month, QStringLiteral("12"));
    QTest::mouseClick(screen.confirmar, Qt::LeftButton);
    EXPECT_EQ(f.prompter.texts().last(), screen.saved);
    EXPECT_EQ(f.text(stored), QStringLiteral("12/2019"));
}

// A contract with only what the screen requires.
TEST_P(ContractMonthTyped, AMonthOutsideTheYearIsRefused)
{
    // Only the work, the year and the month are filled; EdtObra is the field checked to be kept.
    QTest::mouseClick(form->BtnIncluir, Qt::LeftButton);
    RegistryFixture::typeInto(edit("EdtObra"), QStringLiteral("1"));
    RegistryFixture::typeInto(edit("EdtAno"), QStringLiteral("2019"));
    checkTypedMonth(f,
        { QStringLiteral("VQTZQ_CONTOBRA"), QStringLiteral("Contrato Gravado com Sucesso!!!"), edit("EdtMes"),
            edit("EdtObra"), form->BtnConfirmar },
        GetParam());
}

// Both 0 and 00 are refused, and each is quoted as 00.
INSTANTIATE_TEST_SUITE_P(Cases, ContractMonthTyped,
    testing::Values(TypedMonth { "Thirteen", "13", nullptr }, TypedMonth { "Zero", "0", nullptr },
        TypedMonth { "DoubleZero", "00", nullptr }, TypedMonth { "NinetyNine", "99", nullptr },
        TypedMonth { "OneDigit", "4", "04" }, TypedMonth { "December", "12", "12" }),
    [](const testing::TestParamInfo<TypedMonth> &p) { return std::string(p.param.name); });

class WorkMonthTyped : public testing::TestWithParam<TypedMonth>
{
protected:
    void SetUp() override
    {
        // One work is stored and the generator set to 1, so the new work gets CODIGO 2.
        f.db.exec(QStringLiteral("INSERT INTO VQTZQ_OBRA (CODIGO, OBJETIVO, LOCALIZACAO, CODCIDADE, EMPRESA, "
                                 "MES, ANO) VALUES (1, 'ESCOLA', 'CENTRO', '355030', 1, '01', '2019')"));
        f.db.exec(QStringLiteral("SET GENERATOR GEN_VQTZQ_OBRA TO 1"));
        f.start();
        form = std::make_unique<TFrmCadObra>(*DM);
        RegistryFixture::showActive(*form);
    }

    QLineEdit *edit(const char *name) const { return form->edit(QString::fromLatin1(name)); }

    RegistryFixture f;
    std::unique_ptr<TFrmCadObra> form;
};

// "Cad. Obras": a work with what the screen requires.
TEST_P(WorkMonthTyped, AMonthOutsideTheYearIsRefused)
{
    // The work's required fields; DbEdit15 takes the month and DbEdit16 the year.
    QTest::mouseClick(form->BtnIncluir, Qt::LeftButton);
    RegistryFixture::typeInto(edit("DbEdit4"), QStringLiteral("1"));
    RegistryFixture::typeInto(edit("DbEdit2"), QStringLiteral("PRAÇA"));
    RegistryFixture::typeInto(edit("DbEdit3"), QStringLiteral("BAIRRO NOVO"));
    RegistryFixture::typeInto(edit("DbEdit5"), QStringLiteral("355030"));
    RegistryFixture::typeInto(edit("DbEdit16"), QStringLiteral("2019"));
    checkTypedMonth(f,
        { QStringLiteral("VQTZQ_OBRA"), QStringLiteral("Obra Gravada com Sucesso!!!"), edit("DbEdit15"),
            edit("DbEdit2"), form->BtnConfirmar },
        GetParam());
}

// The work screen runs a subset of the contract screen's month cases.
INSTANTIATE_TEST_SUITE_P(Cases, WorkMonthTyped,
    testing::Values(TypedMonth { "Thirteen", "13", nullptr }, TypedMonth { "Zero", "0", nullptr },
        TypedMonth { "OneDigit", "4", "04" }, TypedMonth { "December", "12", "12" }),
    [](const testing::TestParamInfo<TypedMonth> &p) { return std::string(p.param.name); });

} // namespace
} // namespace vqt
