// The instalment-plan editor of Quadros 08 and 09 on their screens: codes, payments,
// removals stored at once, and Quadro 08's report of plans with their own payments.
#include "core/data/tdm.h"
#include "core/screen/date_edit.h"
#include "resolution/frm_quadro08_012_2016.h"
#include "resolution/frm_quadro09_012_2016.h"
#include "resolution/instalment_plan_editor.h"
#include "resolution/instalment_plan_panel.h"
#include "resolution/packet_screen_module.h"
#include "resolution_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::ReportCapture;
using test::ResolutionFixture;

// The stored packet's values of `field`, in stored order; "(none)" when not stored.
QStringList stored(const QString &name, const QString &field)
{
    MemTable t;
    DM->LOAD_XML_DB(t, PacketScreenModule::caminho(name));
    if (!t.isActive())
        return { QStringLiteral("(none)") };
    QStringList out;
    for (t.first(); !t.eof(); t.next())
        out << t.fieldByName(field).asString();
    return out;
}

void typePlan(InstalmentPlanPanel &p, const QString &code, const QString &termo = {}, const QDate &date = {})
{
    p.controls.EdId->setText(code);
    p.controls.EdTermo->setText(termo);
    p.controls.EdDataTermo->setValue(date);
    p.controls.EdContr->setText(QStringLiteral("1000,5"));
    p.controls.EdOrigem->setText(QStringLiteral("Contribuições de 2015"));
    p.BtnInc->click();
}

void typePayment(InstalmentPlanPanel &p, const QString &parcela, const QDate &date, const QString &valor,
    const QString &saldo = QStringLiteral("0"))
{
    p.controls.EdParcela->setText(parcela);
    p.controls.EdDataRepasse->setValue(date);
    p.controls.EdValor->setText(valor);
    p.controls.EdSaldo->setText(saldo);
    p.BtnInc2->click();
}

const QString kPlans = QStringLiteral("QUADRO9_C_012_2016.XML");
const QString kPayments = QStringLiteral("QUADRO9_C2_012_2016.XML");

// Codes compare as whole numbers; a refused code touches nothing; a payment needs a plan.
TEST(InstalmentPlans, CodesAndPaymentsWithoutPlan)
{
    ResolutionFixture f;
    TFrmQuadro09_012_2016 screen;
    screen.show();
    screen.BtnIncluir->click();
    InstalmentPlanPanel &p = *screen.Parcelamentos;
    ASSERT_TRUE(p.BtnInc->isEnabled());

    typePayment(p, "1", {}, "10");
    EXPECT_EQ(f.prompter.texts().last(), "Selecione o registro de parcelamento no grid acima.");
    EXPECT_EQ(f.prompter.shown().last().icon, MessageKind::Warning);
    EXPECT_EQ(stored(kPayments, "PARCELA"), QStringList { "(none)" });

    typePlan(p, "1", "T-1", QDate(2021, 3, 10));
    EXPECT_EQ(stored(kPlans, "ID"), QStringList { "1" });
    EXPECT_EQ(stored(kPlans, "TERMO"), QStringList { "T-1" });
    EXPECT_EQ(stored(kPlans, "DATATERMO"), QStringList { "10/03/2021" });
    EXPECT_TRUE(p.controls.EdId->text().isEmpty()) << "the boxes are emptied";

    const struct
    {
        const char *code;
        const char *message;
    } refused[] = {
        { "", "Digite um código único para o registro" },
        { "0", "Digite um código único para o registro" },
        { "00", "Digite um código único para o registro" },
        { "01", "Código já existe! Digite um código único para o registro" },
        { "1,5", "'1,5' não é um valor inteiro válido" },
    };
    for (const auto &r : refused) {
        f.prompter.clear();
        typePlan(p, r.code);
        ASSERT_FALSE(f.prompter.texts().isEmpty()) << r.code;
        EXPECT_TRUE(f.prompter.texts().last().contains(QString::fromUtf8(r.message))) << r.code;
        EXPECT_EQ(stored(kPlans, "ID"), QStringList { "1" }) << r.code;
        EXPECT_EQ(screen.module().CdsBlocoC.recordCount(), 1) << r.code;
    }

    // A second plan with its agreement date left blank: the field stays empty.
    typePlan(p, "2", "T-2");
    EXPECT_EQ(stored(kPlans, "DATATERMO"), QStringList({ "10/03/2021", "" }));
    EXPECT_EQ(
        stored(kPlans, "ORIGEM_DIVIDA"), QStringList({ "Contribuições de 2015", "Contribuições de 2015" }));
}

// Removals are stored at once, also when nothing is left, and reopening does not bring
// them back; removing a plan keeps the other plans' payments.
TEST(InstalmentPlans, RemovalsAreStored)
{
    ResolutionFixture f;
    {
        TFrmQuadro09_012_2016 screen;
        screen.show();
        screen.BtnIncluir->click();
        InstalmentPlanPanel &p = *screen.Parcelamentos;
        MemTable &plans = screen.module().CdsBlocoC;
        typePlan(p, "1", "T-1");
        typePlan(p, "2", "T-2");
        ASSERT_TRUE(plans.locate("ID", 1));
        EXPECT_EQ(p.controls.LblCod->text(), "1");
        typePayment(p, "1", QDate(2021, 2, 15), "100");
        typePayment(p, "2", {}, "100");
        ASSERT_TRUE(plans.locate("ID", 2));
        EXPECT_EQ(p.controls.LblCod->text(), "2");
        typePayment(p, "1", QDate(2021, 3, 20), "200");
        EXPECT_EQ(screen.module().CdsBlocoC2.recordCount(), 1) << "the payments of the current plan";
        EXPECT_EQ(stored(kPayments, "ID_BLOCOD"), QStringList({ "1", "1", "2" }));
        EXPECT_EQ(stored(kPayments, "DATAREPASSE"), QStringList({ "15/02/2021", "", "20/03/2021" }));

        // The only payment of plan 2.
        p.BtnRem2->click();
        EXPECT_EQ(stored(kPayments, "ID_BLOCOD"), QStringList({ "1", "1" }));

        // Plan 1 with its payments; No first.
        ASSERT_TRUE(plans.locate("ID", 1));
        f.prompter.answer(DialogButton::No);
        p.BtnRem->click();
        EXPECT_EQ(stored(kPlans, "ID"), QStringList({ "1", "2" }));
        screen.BtnEditar->click(); // the plan "-" switched to browse mode
        ASSERT_TRUE(plans.locate("ID", 1));
        f.prompter.answer(DialogButton::Yes);
        p.BtnRem->click();
        EXPECT_EQ(f.prompter.texts().last(),
            "Deseja realmente excluir este Parcelamento de Dívida e suas Discriminações de Pagamentos?");
        EXPECT_EQ(stored(kPlans, "ID"), QStringList { "2" });
        EXPECT_EQ(stored(kPayments, "ID_BLOCOD"), QStringList());

        // The other plan gets a payment again, then the only plan goes.
        screen.BtnEditar->click();
        typePayment(p, "5", {}, "50");
        EXPECT_EQ(stored(kPayments, "ID_BLOCOD"), QStringList { "2" });
        f.prompter.answer(DialogButton::Yes);
        p.BtnRem->click();
        EXPECT_EQ(stored(kPlans, "ID"), QStringList());
        EXPECT_EQ(stored(kPayments, "ID_BLOCOD"), QStringList());
    }
    TFrmQuadro09_012_2016 again;
    again.show();
    EXPECT_TRUE(again.module().CdsBlocoC.isEmpty());
    EXPECT_TRUE(again.module().CdsBlocoC2.isEmpty());
    EXPECT_TRUE(again.Parcelamentos->controls.LblCod->text().isEmpty());
}

// Stores a packet of the editor's fields with the given rows (values in field order).
void storeInstalmentPacket(
    const QString &name, const std::vector<FieldDef> &fields, const QList<QVariantList> &rows)
{
    MemTable t;
    for (const FieldDef &def : fields)
        t.addField(def);
    t.createDataSet();
    for (const QVariantList &row : rows)
        t.appendRecord(row);
    DM->SAVE_XML_DB(t, PacketScreenModule::caminho(name));
}

// A plan stored without a code (by another program) owns no payment: removing it keeps
// every payment, whether the grid shows all of them (the blank plan current from the
// start) or another plan's (that plan selected first).
TEST(InstalmentPlans, BlankCodePlanRemovalKeepsPayments)
{
    for (const bool otherPlanFirst : { false, true }) {
        SCOPED_TRACE(otherPlanFirst ? "another plan selected first" : "blank plan current from the start");
        ResolutionFixture f;
        const QVariant none;
        storeInstalmentPacket(
            kPlans, InstalmentPlanEditor::planFields(), { { none, "SEM-COD" }, { 1, "T-1" }, { 2, "T-2" } });
        storeInstalmentPacket(kPayments, InstalmentPlanEditor::paymentFields(),
            { { 1, 1, none, 100, 0 }, { 1, 2, none, 110, 0 }, { 2, 1, none, 200, 0 } });

        TFrmQuadro09_012_2016 screen;
        screen.show();
        screen.BtnIncluir->click();
        InstalmentPlanPanel &p = *screen.Parcelamentos;
        MemTable &plans = screen.module().CdsBlocoC;
        if (otherPlanFirst) {
            ASSERT_TRUE(plans.locate("ID", 1));
            EXPECT_EQ(screen.module().CdsBlocoC2.recordCount(), 2);
        }
        ASSERT_TRUE(plans.locate("TERMO", "SEM-COD"));
        ASSERT_TRUE(plans.fieldByName("ID").isNull());
        f.prompter.answer(DialogButton::Yes);
        p.BtnRem->click();
        EXPECT_EQ(stored(kPlans, "TERMO"), QStringList({ "T-1", "T-2" }));
        EXPECT_EQ(stored(kPayments, "ID_BLOCOD"), QStringList({ "1", "1", "2" }));
        EXPECT_EQ(stored(kPayments, "VALOR"), QStringList({ "100", "110", "200" }));
    }
}

// Quadro 08's report: each plan followed by its own payments, each with its own transfer
// date, and the totals of each plan's payments. Its code messages are information boxes.
TEST(InstalmentPlans, Quadro08ReportOfTwoPlans)
{
    ResolutionFixture f;
    ReportCapture capture;
    TFrmQuadro08_012_2016 screen;
    screen.show();
    screen.BtnIncluir->click();
    InstalmentPlanPanel &p = *screen.Parcelamentos;
    MemTable &plans = screen.module().CdsBlocoD;
    typePlan(p, "1", "TERMO-A", QDate(2020, 5, 4));
    typePlan(p, "2", "TERMO-B");
    typePlan(p, "1");
    EXPECT_EQ(f.prompter.shown().last().icon, MessageKind::Information);
    ASSERT_TRUE(plans.locate("ID", 1));
    typePayment(p, "1", QDate(2021, 2, 15), "100", "900");
    typePayment(p, "2", QDate(2021, 3, 15), "100", "800");
    ASSERT_TRUE(plans.locate("ID", 2));
    typePayment(p, "1", QDate(2021, 4, 20), "250,5", "1000");
    screen.BtnOk->click();
    screen.BtnImp->click();
    ASSERT_EQ(capture.count(), 1);

    const QStringList texts = capture.texts();
    const auto at = [&texts](const QString &text, qsizetype from = 0) { return texts.indexOf(text, from); };
    const qsizetype planA = at("TERMO-A");
    const qsizetype planB = at("TERMO-B");
    ASSERT_GE(planA, 0);
    ASSERT_GT(planB, planA);
    EXPECT_GT(at("15/02/2021", planA), planA);
    EXPECT_LT(at("15/03/2021", planA), planB);
    EXPECT_GT(at("20/04/2021", planB), planB);
    EXPECT_EQ(at("20/04/2021"), at("20/04/2021", planB)) << "plan B's payment only under plan B";
    EXPECT_GT(at("200,00", planA), planA);
    EXPECT_LT(at("200,00", planA), planB);
    EXPECT_EQ(at("1.700,00"), -1) << "plan A's balances are not added up";
    EXPECT_GT(at("250,50", planB), planB);
    EXPECT_TRUE(capture.text().contains("REGIME PRÓPRIO DE PREVIÊNCIA SOCIAL (RPPS)"));
    EXPECT_TRUE(capture.printed("Número total deparcelas:"));
}

// Quadro 09's plan block prints like Quadro 08's: the TOTAL line under a plan's payments
// adds up their amounts and leaves the running balance's cell empty.
TEST(InstalmentPlans, Quadro09TotalLineLeavesTheBalanceEmpty)
{
    ResolutionFixture f;
    ReportCapture capture;
    TFrmQuadro09_012_2016 screen;
    screen.show();
    screen.BtnIncluir->click();
    InstalmentPlanPanel &p = *screen.Parcelamentos;
    typePlan(p, "7", "TERMO-C", QDate(2019, 8, 1));
    typePayment(p, "1", QDate(2021, 5, 10), "150", "850");
    typePayment(p, "2", QDate(2021, 6, 10), "150", "700");
    screen.BtnOk->click();
    screen.BtnImp->click();
    ASSERT_EQ(capture.count(), 1);

    const QStringList texts = capture.texts();
    const qsizetype plan = texts.indexOf("TERMO-C");
    ASSERT_GE(plan, 0);
    EXPECT_GT(texts.indexOf("850,00", plan), plan) << "each payment's balance is printed";
    EXPECT_GT(texts.indexOf("700,00", plan), plan);
    // After the payments: "TOTAL" and the amounts' total, then nothing under the balance.
    const qsizetype total = texts.indexOf("TOTAL", texts.indexOf("700,00", plan));
    ASSERT_GT(total, plan);
    EXPECT_EQ(texts.value(total + 1), "300,00");
    EXPECT_EQ(texts.indexOf("1.550,00"), -1) << texts.join(u'|').toStdString();
}

} // namespace
} // namespace vqt
