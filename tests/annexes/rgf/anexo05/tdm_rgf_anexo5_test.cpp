#include "annexes/engine/annex_report_setup.h"
#include "annexes/rgf/anexo05/rgf5_report.h"
#include "annexes/rgf/anexo05/tdm_monta_anexo_rgf5.h"
#include "annexes/rgf/anexo05/tdm_rgf_anexo5.h"
#include "core/app_error.h"
#include "core/data/stored_packets.h"
#include "core/data/transaction_descriptor.h"
#include "core/report_printing.h"
#include "platform/db/sql_rows.h"
#include "platform/memtable/mem_table.h"
#include "platform/report/report_pdf_writer.h"
#include "platform/report/sub_report.h"
#include "support/accounting_rows.h"
#include "support/fixture_db.h"
#include "support/pdf_text.h"
#include "support/scripted_prompter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::AccountingRows;

// An exercise database of `year` for RGF annex 5 (client of `state`): the city hall (1),
// the chamber (2) and a public consortium (11), with builders of their cash, earlier and
// current commitments and ledger obligations by funding source.
struct Rgf5Fixture
{
    explicit Rgf5Fixture(int year, const QString &state = QStringLiteral("MG"))
        : db(FixtureDb::Options { year, false, false })
    {
        db.insertClient({ { QStringLiteral("EST"), state } });
        rows = std::make_unique<AccountingRows>(db.connection(), year);
        rows->entity({ .empresa = 1, .nome = QStringLiteral("PREFEITURA"), .tipo = 1 });
        rows->entity({ .empresa = 2, .nome = QStringLiteral("CAMARA MUNICIPAL"), .tipo = 2 });
        rows->entity({ .empresa = 11, .nome = QStringLiteral("CONSORCIO"), .tipo = 11 });
    }

    // A sub-account of entity `empresa`'s bank account with one movement (credit - debit).
    void cash(int empresa, const QString &fonte, double credit, double debit = 0,
        const QString &balcoVqt = QStringLiteral("111110100"), const QVariantMap &source = {})
    {
        const QString conta = QStringLiteral("C%1").arg(++m_account);
        rows->insert(QStringLiteral("DESCON"), { { QStringLiteral("CONTA"), conta }, { QStringLiteral("EMPRESA"), empresa } });
        QVariantMap detail { { QStringLiteral("CONTAD"), m_account }, { QStringLiteral("CONTA"), conta },
            { QStringLiteral("FONTE_STN"), fonte }, { QStringLiteral("BALCO_VQT"), balcoVqt } };
        detail.insert(source);
        rows->insert(QStringLiteral("DESCON_DETALHE"), detail);
        rows->insert(QStringLiteral("ORDCAI"),
            { { QStringLiteral("CONTA"), conta }, { QStringLiteral("CONTAD"), m_account },
                { QStringLiteral("DTLAN"), rows->day(3) }, { QStringLiteral("CREDI"), credit },
                { QStringLiteral("DEBIT"), debit } });
    }
    // An earlier year's commitment on a carried line, liquidated and paid in the year.
    void carried(int empresa, const QString &fonte, double amount, double liquidated, double paid,
        const QVariantMap &source = {})
    {
        const int line = rows->carriedLine(0, false, { { QStringLiteral("EMPRESA"), empresa } });
        QVariantMap columns { { QStringLiteral("FONTE_STN"), fonte } };
        columns.insert(source);
        rows->commitment({ .ficha = line, .date = QDate(db.year() - 1, 6, 1), .amount = amount,
            .liquidated = liquidated, .liquidatedOn = rows->day(2), .paid = paid, .paidOn = rows->day(3),
            .columns = columns });
    }
    // A commitment of the year on a budget line of the source.
    void current(int empresa, const QString &fonte, double amount, double liquidated, double paid,
        const QVariantMap &source = {})
    {
        const int line = rows->budgetLine({ .empresa = empresa, .fonteStn = fonte, .columns = source });
        rows->commitment({ .ficha = line, .date = rows->day(4), .amount = amount, .liquidated = liquidated,
            .paid = paid, .paidOn = rows->day(5) });
    }
    void ledger(int ug, const QString &balco, const QString &fonte, double credit, const QVariantMap &source = {})
    {
        rows->ledgerEntry({ .balco = balco, .date = rows->day(6), .credit = credit, .ug = ug, .ie = 20,
            .fonteStn = fonte, .columns = source });
    }

    std::unique_ptr<TDM_RGF_ANEXO5> annex(const QString &kind, int divisor = 1, const QString &layout = QStringLiteral("S"),
        bool apaga = true)
    {
        AnnexServices services;
        services.prompter = &prompter;
        services.showError = [this](const QString &message) { errors << message; };
        return std::make_unique<TDM_RGF_ANEXO5>(db.connection(), layout, kind, apaga, divisor, false, false, services);
    }
    bool run(TDM_RGF_ANEXO5 &annex)
    {
        const bool ok = annex.CALCULA_ANEXO_RGF5(false, false);
        EXPECT_TRUE(ok) << (errors + prompter.texts()).join('\n').toStdString();
        return ok;
    }
    // The ten stored amounts of a row (a) ... (i) in the table's order.
    QList<double> stored(int code, const QString &kind, const QString &layout = QStringLiteral("S")) const
    {
        const SqlRows r = db.query(QStringLiteral("SELECT DISP_CAIXA, RESTOS_LIQUIDADOS_ANTERIORES, RESTOS_LIQUIDADOS_EXERC, "
                                                  "RESTOS_EMPENHADOS_ANTERIORES, RESTOS_DEMAIS_OBRIG, RESTOS_INSU, "
                                                  "RESTOS_DISP_LIQ_ANT, RESTOS_EMPENHADOS_EXERC, RESTOS_CANCELADOS, "
                                                  "RESTOS_DISP_LIQ_APOS FROM ANEXO_RGF_05 WHERE CODIGO = ? AND "
                                                  "TIPO_ENTIDADE = ? AND LAYOUT_STN = ?"),
            { code, kind, layout });
        if (r.size() != 1)
            return {};
        QList<double> v;
        for (int c = 0; c < 10; ++c)
            v << r.value(0, c).toDouble();
        return v;
    }
    int storedRows(const QString &kind, const QString &layout = QStringLiteral("S")) const
    {
        return db.query(QStringLiteral("SELECT COUNT(*) FROM ANEXO_RGF_05 WHERE TIPO_ENTIDADE = ? AND LAYOUT_STN = ?"),
                     { kind, layout })
            .value(0, 0)
            .toInt();
    }
    // Stores the RO court's group list: one entry per (group number, source group, code, detail).
    void groupList(const QList<QStringList> &entries, bool withFonro = true)
    {
        MemTable list;
        for (const char *field : { "RELACIONAR", "FONGRUPO", "FONCODIGO", "FONRO" })
            if (withFonro || QLatin1String(field) != QLatin1String("FONRO"))
                list.addField(QString::fromLatin1(field), FieldType::String, 10);
        list.createDataSet();
        for (const QStringList &e : entries)
            list.appendRecord(withFonro ? QVariantList { e.at(0), e.at(1), e.at(2), e.at(3) }
                                        : QVariantList { e.at(0), e.at(1), e.at(2) });
        TransactionDescriptor transaction(&db.connection());
        StoredPackets(db.connection(), transaction).save(list, TDM_RGF_ANEXO5::kGroupList, true);
    }

    FixtureDb db;
    test::ScriptedPrompter prompter;
    QStringList errors;
    std::unique_ptr<AccountingRows> rows;
    int m_account = 0;
};

using Amounts = QList<double>; // a, b, c, d, e, f, g, h, cancelled, i

// The national statement of 2021 by entity kind on one exercise: cash, earlier years'
// commitments liquidated or not, the year's, the other obligations and the insufficiency;
// the derived columns g and i from the stored amounts; the lists of each kind.
TEST(Rgf5, NationalByEntityKind)
{
    Rgf5Fixture f(2021);
    f.cash(1, "1.001", 1000.55, 200); // row 2: ordinary resources
    f.cash(1, "1.001", 999, 0, "113110100"); // not cash
    f.cash(1, "10.001", 55); // two characters before the point: no destination
    f.cash(2, "1.001", 300); // the chamber's
    f.cash(11, "1.910", 90); // the consortium's own resources (2021)
    f.carried(1, "1.001", 500, 300, 100);
    f.current(1, "1.001", 1000, 600, 450);
    f.ledger(1, "218810100", "1.001", 70);
    f.ledger(1, "853510100", "1.001", 20);
    f.ledger(2, "853510100", "1.001", 5); // the chamber's insufficiency: not in its statement

    struct Case
    {
        const char *kind;
        int rows;
        int total; // the final total row
        Amounts row2;
    };
    for (const Case &c : QList<Case> { { "C", 16, 16, { 1100.55, 200, 150, 200, 70, 25, 455.55, 400, 0, 55.55 } },
             { "E", 16, 16, { 800.55, 200, 150, 200, 70, 20, 160.55, 400, 0, -239.45 } },
             { "L", 11, 11, { 300, 0, 0, 0, 0, 0, 300, 0, 0, 300 } },
             { "O", 16, 16, { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 } } }) {
        auto annex = f.annex(QString::fromLatin1(c.kind));
        ASSERT_TRUE(f.run(*annex)) << c.kind;
        EXPECT_EQ(f.storedRows(c.kind), c.rows) << c.kind;
        EXPECT_EQ(f.stored(2, c.kind), c.row2) << c.kind;
        // The totals sum nine columns: the insufficiency stays 0 on them.
        Amounts total = c.row2;
        total[5] = 0;
        EXPECT_EQ(f.stored(1, c.kind), total) << c.kind;
    }
    // The consortium's own resources (row 5) and its totals: 4 = 5, 16 = 1 + 4 + 6; source
    // 910 is also among the other bound resources (row 15) of the consortium and the general list.
    EXPECT_EQ(f.stored(5, "O").value(0), 90);
    EXPECT_EQ(f.stored(4, "O").value(0), 90);
    EXPECT_EQ(f.stored(15, "O").value(0), 90);
    EXPECT_EQ(f.stored(16, "O").value(0), 180);
    EXPECT_EQ(f.stored(16, "C").value(0), 1190.55);

    // In thousands: g and i from the stored, rounded amounts of the same row.
    auto thousands = f.annex(QStringLiteral("E"), 1000);
    ASSERT_TRUE(f.run(*thousands));
    EXPECT_EQ(f.storedRows("E"), 16);
    EXPECT_EQ(f.stored(2, "E"), Amounts({ 0.8, 0.2, 0.15, 0.2, 0.07, 0.02, 0.16, 0.4, 0, -0.24 }));

    // Without APAGA the rows are added beside the stored ones.
    auto twice = f.annex(QStringLiteral("L"), 1, QStringLiteral("S"), false);
    ASSERT_TRUE(f.run(*twice));
    EXPECT_EQ(f.storedRows("L"), 22);
}

// 2020's consortium takes the general list; 2022's sources with their complements.
TEST(Rgf5, ListsAndConditionsByYear)
{
    {
        Rgf5Fixture f(2020);
        f.cash(11, "1.001", 40);
        auto annex = f.annex(QStringLiteral("O"));
        ASSERT_TRUE(f.run(*annex));
        EXPECT_EQ(f.storedRows("O"), 16);
        EXPECT_EQ(f.stored(2, "O").value(0), 40);
        EXPECT_EQ(f.db.query("SELECT DESCRICAO FROM ANEXO_RGF_05 WHERE CODIGO = 4").value(0, 0).toString(),
            QStringLiteral("TOTAL DOS RECURSOS VINCULADOS (II)"));
    }
    Rgf5Fixture f(2022);
    f.cash(1, "1.500", 10, 0, "111110100", { { QStringLiteral("COMPFR_STN"), QStringLiteral("1001") } });
    f.cash(1, "1.500", 20, 0, "111110100", { { QStringLiteral("COMPFR_STN"), QStringLiteral("1002") } });
    f.cash(1, "1.500", 30);
    f.cash(1, "1.599", 4);
    f.cash(11, "1.500", 7);
    f.cash(11, "1.501", 3);
    auto annex = f.annex(QStringLiteral("C"));
    ASSERT_TRUE(f.run(*annex));
    EXPECT_EQ(f.stored(2, "C").value(0), 67);
    EXPECT_EQ(f.stored(5, "C").value(0), 14); // 1001 and 599
    EXPECT_EQ(f.stored(8, "C").value(0), 20); // 1002
    EXPECT_EQ(f.stored(7, "C").value(0), 4); // 599 again
    // The 2022 consortium: rows 7 and 10 the same, row 2 includes row 3.
    auto consortium = f.annex(QStringLiteral("O"));
    ASSERT_TRUE(f.run(*consortium));
    EXPECT_EQ(f.stored(2, "O").value(0), 10);
    EXPECT_EQ(f.stored(3, "O").value(0), 3);
    EXPECT_EQ(f.stored(7, "O"), f.stored(10, "O"));
    EXPECT_EQ(f.stored(7, "O").value(0), 7);
}

// The RO court's layout: detail rows per funding source below their group, their
// descriptions and level sums; a group without entries stays 0; a list the run cannot read
// ends it and the stored rows stay; RO 2022 and another state's court layout are refused.
TEST(Rgf5, RondoniaGroups)
{
    Rgf5Fixture f(2020, QStringLiteral("RO"));
    f.rows->insert(QStringLiteral("FONRO"), { { QStringLiteral("FONRO"), 10 }, { QStringLiteral("DESCRICAO"), QStringLiteral("Livre") } });
    f.rows->insert(QStringLiteral("FONRO"), { { QStringLiteral("FONRO"), 11 }, { QStringLiteral("DESCRICAO"), QStringLiteral("Taxas") } });
    f.rows->insert(QStringLiteral("FONCODIGO"),
        { { QStringLiteral("FONCODIGO"), QStringLiteral("001") }, { QStringLiteral("FONCODIGODESC"), QStringLiteral("Ordinários") } });
    f.rows->insert(QStringLiteral("FONCODIGO"),
        { { QStringLiteral("FONCODIGO"), QStringLiteral("002") }, { QStringLiteral("FONCODIGODESC"), QStringLiteral("Próprios") } });
    f.rows->insert(QStringLiteral("FONRO"), { { QStringLiteral("FONRO"), 12 } });
    const auto source = [](const char *code, int detail) {
        return QVariantMap { { QStringLiteral("FONGRUPO"), QStringLiteral("1") },
            { QStringLiteral("FONCODIGO"), QString::fromLatin1(code) }, { QStringLiteral("FONRO"), detail } };
    };
    f.cash(1, "1.001", 100, 0, "111110100", source("001", 10));
    f.cash(1, "1.001", 50, 0, "111110100", source("001", 11));
    f.cash(1, "1.001", 25, 0, "111110100", source("002", 12)); // FONRO 12 has no name: the code's
    f.current(1, "1.001", 80, 30, 0, source("001", 10)); // h 50 and c 30 of source 1.001.10
    f.groupList({ { "01", "1", "001", "10" }, { "01", "1", "001", "11" }, { "01", "1", "002", "12" },
        { "03", "1", "009", "99" } });

    auto annex = f.annex(QStringLiteral("C"), 1, QStringLiteral("N"));
    ASSERT_TRUE(f.run(*annex));
    const SqlRows details = f.db.query("SELECT NIVEL_1, NIVEL_2, NIVEL_3, DESCRICAO, DISP_CAIXA, RESTOS_LIQUIDADOS_EXERC, "
                                       "RESTOS_EMPENHADOS_EXERC, RESTOS_DISP_LIQ_APOS, CODIGO, TIPO_IMPRESSAO FROM "
                                       "ANEXO_RGF_05 WHERE FILTRO = 'SQL' ORDER BY NIVEL_1, NIVEL_2, NIVEL_3");
    ASSERT_EQ(details.size(), 3);
    EXPECT_EQ(details.value(0, 2).toInt(), 10);
    EXPECT_EQ(details.value(1, 2).toInt(), 20);
    EXPECT_EQ(details.value(2, 2).toInt(), 30);
    EXPECT_EQ(details.value(0, 3).toString(), QStringLiteral("     (01.01.10) Livre"));
    EXPECT_EQ(details.value(2, 3).toString(), QStringLiteral("     (01.02.12) Próprios"));
    EXPECT_EQ(details.value(0, 4).toDouble(), 100);
    EXPECT_EQ(details.value(0, 5).toDouble(), 30);
    EXPECT_EQ(details.value(0, 6).toDouble(), 50);
    EXPECT_EQ(details.value(0, 7).toDouble(), 20); // 100 - 30 - 50
    EXPECT_TRUE(details.value(0, 8).isNull());
    EXPECT_TRUE(details.value(0, 9).toString().isEmpty());
    const auto level = [&f](int n1, int n2, const char *column) {
        return f.db.query(QStringLiteral("SELECT %1 FROM ANEXO_RGF_05 WHERE NIVEL_1 = ? AND NIVEL_2 = ? AND NIVEL_3 = 0")
                              .arg(QString::fromLatin1(column)),
                       { n1, n2 })
            .value(0, 0)
            .toDouble();
    };
    EXPECT_EQ(level(1, 1, "DISP_CAIXA"), 175);
    EXPECT_EQ(level(1, 1, "RESTOS_DISP_LIQ_APOS"), 95);
    EXPECT_EQ(level(1, 2, "DISP_CAIXA"), 0); // no entries
    EXPECT_EQ(level(2, 1, "DISP_CAIXA"), 0); // entries matching nothing
    EXPECT_EQ(level(1, 0, "DISP_CAIXA"), 175);
    EXPECT_EQ(level(3, 0, "DISP_CAIXA"), 175);
    EXPECT_EQ(f.db.query("SELECT COUNT(*) FROM ANEXO_RGF_05 WHERE LAYOUT_STN = 'N'").value(0, 0).toInt(), 19);
    // The RO statement shades its total rows; the national one has no shading.
    EXPECT_NE(annex->Relatorio().findElement(Rgf5Report::kShade), nullptr);
    EXPECT_EQ(f.annex(QStringLiteral("C"))->Relatorio().findElement(Rgf5Report::kShade), nullptr);

    // A list without its FONRO column: the run ends with its message, the rows stay.
    f.groupList({ { "01", "1", "001" } }, false);
    auto broken = f.annex(QStringLiteral("C"), 1, QStringLiteral("N"));
    EXPECT_FALSE(broken->CALCULA_ANEXO_RGF5(false, false));
    ASSERT_FALSE(f.errors.isEmpty());
    EXPECT_TRUE(f.errors.last().contains(QStringLiteral("FONRO")));
    EXPECT_EQ(f.db.query("SELECT COUNT(*) FROM ANEXO_RGF_05 WHERE LAYOUT_STN = 'N'").value(0, 0).toInt(), 19);

    Rgf5Fixture later(2022, QStringLiteral("RO"));
    EXPECT_FALSE(later.annex(QStringLiteral("C"), 1, QStringLiteral("N"))->CALCULA_ANEXO_RGF5(false, false));
    EXPECT_EQ(later.prompter.texts().size(), 1);
    Rgf5Fixture other(2020, QStringLiteral("SP"));
    auto refused = other.annex(QStringLiteral("C"), 1, QStringLiteral("N"));
    EXPECT_FALSE(refused->CALCULA_ANEXO_RGF5(false, false));
    EXPECT_EQ(refused->outcome().status, AnnexRunOutcome::Status::Refused);
}

// The statement: the chamber's sub-report and name, the signatories of each kind, the
// fourth signatory under the second when the fifth is off, the period line, the PDF.
TEST(Rgf5, Report)
{
    Rgf5Fixture f(2021);
    f.cash(1, "1.001", 1234.5);
    f.db.exec("DELETE FROM PARAMRELATORIO");
    f.db.exec("INSERT INTO PARAMRELATORIO (ID, NOME1, NOME2, NOME4, ASSINA1, ASSINA2, ASSINA4, ASSINA5) "
              "VALUES (0, 'PREFEITO CONSOLIDADO', 'B', 'QUARTO', 'S', 'S', 'S', 'N')");
    f.db.exec("INSERT INTO PARAMRELATORIO (ID, NOME1, ASSINA1) VALUES (2, 'PRESIDENTE DA CAMARA', 'S')");

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("rgf5.pdf"));
    setReportPresenter([&](const Report &report, const ReportOutputOptions &options, QWidget *) {
        return ReportPdfWriter::write(report, path, options);
    });
    auto consolidated = f.annex(QStringLiteral("C"));
    const bool ok = consolidated->CALCULA_ANEXO_RGF5(true, false);
    setReportPresenter({});
    ASSERT_TRUE(ok) << (f.errors + f.prompter.texts()).join('\n').toStdString();

    Report report = consolidated->Relatorio();
    EXPECT_EQ(report.variable(AnnexReportSetup::kPeriod), QStringLiteral("Referência: JANEIRO A DEZEMBRO /2021"));
    EXPECT_TRUE(report.findSubReport(Rgf5Report::kExecutive)->visible);
    EXPECT_FALSE(report.findSubReport(Rgf5Report::kChamber)->visible);
    EXPECT_EQ(report.findElement(Rgf5Report::kTitle)->text, Rgf5Report::title(true));
    const ReportElement *first = report.findElement(AnnexReportSetup::signatureElement(5, "NOME", 1));
    const ReportElement *second = report.findElement(AnnexReportSetup::signatureElement(5, "NOME", 2));
    const ReportElement *fourth = report.findElement(AnnexReportSetup::signatureElement(5, "NOME", 4));
    ASSERT_TRUE(first && second && fourth);
    EXPECT_EQ(first->text, QStringLiteral("PREFEITO CONSOLIDADO"));
    EXPECT_TRUE(fourth->visible);
    EXPECT_DOUBLE_EQ(fourth->rect.center().x(), second->rect.center().x());

    ASSERT_TRUE(f.run(*f.annex(QStringLiteral("L"))));
    Report chamber = f.annex(QStringLiteral("L"))->Relatorio();
    EXPECT_FALSE(chamber.findSubReport(Rgf5Report::kExecutive)->visible);
    EXPECT_TRUE(chamber.findSubReport(Rgf5Report::kChamber)->visible);
    EXPECT_EQ(chamber.variable(AnnexReportSetup::kEntity), QStringLiteral("CAMARA MUNICIPAL"));
    EXPECT_EQ(chamber.findElement(AnnexReportSetup::signatureElement(5, "NOME", 1))->text,
        QStringLiteral("PRESIDENTE DA CAMARA"));
    EXPECT_EQ(chamber.findElement(Rgf5Report::kTitle)->text, Rgf5Report::title(false));
    // The executive's entity (type 1) has no signatories: the first ones registered.
    EXPECT_EQ(f.annex(QStringLiteral("E"))->Relatorio().findElement(AnnexReportSetup::signatureElement(5, "NOME", 1))->text,
        QStringLiteral("PREFEITO CONSOLIDADO"));

    const test::PdfText pdf = test::pdfText(path);
    if (!pdf.toolFound)
        GTEST_SKIP() << "pdftotext is not installed";
    for (const char *text : { "DEMONSTRATIVO CONSOLIDADO DA DISPONIBILIDADE DE CAIXA E DOS RESTOS A PAGAR",
             "Referência: JANEIRO A DEZEMBRO /2021", "Recursos Ordinários", "1.234,50", "PREFEITO CONSOLIDADO", "R$ 1" })
        EXPECT_TRUE(pdf.text.contains(QString::fromUtf8(text))) << text << "\n" << pdf.text.toStdString();
}


// Every national row read from the one statement for the run has the amounts of its own
// query: cash by source and complement, carried commitments liquidated and paid (one
// liquidation annulled), the year's commitments, an amount without value, the other
// obligations and insufficiencies of two entities, the chamber's and the consortium's, for
// each year's conditions and every kind.
TEST(Rgf5, MergedRowsReadAsTheirOwnQueries)
{
    for (const int year : { 2020, 2021, 2022 }) {
        Rgf5Fixture f(year);
        const bool y2022 = year == 2022;
        const QString ordinary = y2022 ? QStringLiteral("1.500") : QStringLiteral("1.001");
        const QString education = y2022 ? QStringLiteral("1.540") : QStringLiteral("1.112");
        const QString health = y2022 ? QStringLiteral("1.600") : QStringLiteral("1.212");
        f.cash(1, ordinary, 1000.55, 200);
        f.cash(1, ordinary, 10, 0, "111110100", { { QStringLiteral("COMPFR_STN"), QStringLiteral("1001") } });
        f.cash(1, ordinary, 20, 0, "111110100", { { QStringLiteral("COMPFR_STN"), QStringLiteral("1002") } });
        f.cash(1, education, 400, 50);
        f.cash(2, ordinary, 300);
        f.cash(2, health, 35.10);
        f.cash(11, y2022 ? QStringLiteral("1.880") : QStringLiteral("1.910"), 90);
        f.cash(1, health, 999, 0, "113110100"); // not cash
        f.carried(1, ordinary, 500, 300, 100);
        f.carried(2, health, 250, 250, 250);
        f.carried(11, education, 80, 0, 0);
        f.current(1, ordinary, 1000, 600, 450);
        f.current(1, education, 700, 700, 0);
        f.current(2, ordinary, 90, 45, 45);
        // An annulled liquidation of the last commitment, and one without an amount.
        const int pkemp = f.db.query(QStringLiteral("SELECT MAX(PKEMP) FROM DESPES")).value(0, 0).toInt();
        f.rows->liquidation(pkemp, f.rows->day(6), -5);
        const int blank = f.rows->liquidation(pkemp, f.rows->day(7), 7);
        f.db.exec(QStringLiteral("UPDATE DESSUB SET VADEM = NULL WHERE PKEMP = %1 AND NUMSUB = %2").arg(pkemp).arg(blank));
        // Several entries on one commitment, summed by commitment before its keys are read:
        // a second liquidation and payment, a liquidation and a payment dated after the year
        // and a payment dated in the year before (each read by the passes that count it).
        const int several = f.rows->commitment({ .ficha = f.rows->budgetLine({ .empresa = 1, .fonteStn = education }),
            .date = f.rows->day(2), .amount = 900 });
        const int first = f.rows->liquidation(several, f.rows->day(3), 300);
        f.rows->liquidation(several, f.rows->day(8), 150);
        f.rows->liquidation(several, QDate(year + 1, 1, 15), 40);
        f.rows->payment(several, first, f.rows->day(4), 120);
        f.rows->payment(several, first, QDate(year + 1, 1, 20), 30);
        f.rows->payment(several, first, QDate(year - 1, 12, 30), 11);
        // A commitment dated after the year, and carried ones of the year itself.
        f.rows->commitment({ .ficha = f.rows->budgetLine({ .empresa = 2, .fonteStn = ordinary }),
            .date = QDate(year + 1, 1, 5), .amount = 66, .liquidated = 6, .liquidatedOn = QDate(year + 1, 1, 6) });
        const int carriedLine = f.rows->carriedLine(0, true, { { QStringLiteral("EMPRESA"), 1 } });
        f.rows->commitment({ .ficha = carriedLine, .date = f.rows->day(1), .amount = 44, .liquidated = 4,
            .liquidatedOn = f.rows->day(2), .paid = 4, .paidOn = f.rows->day(3),
            .columns = { { QStringLiteral("FONTE_STN"), ordinary } } });
        // Sources without a value (on the commitment and on the line): no row's condition holds.
        f.carried(1, QString(), 55, 50, 5);
        f.current(2, QString(), 33, 30, 3);
        f.db.exec(QStringLiteral("UPDATE DESPES SET FONTE_STN = NULL WHERE FONTE_STN = ''"));
        f.db.exec(QStringLiteral("UPDATE DESDIS SET FONTE_STN = NULL WHERE FONTE_STN = ''"));
        // Entries of no commitment are left out.
        f.rows->liquidation(999999, f.rows->day(3), 17);
        f.rows->payment(999999, 1, f.rows->day(3), 19);
        f.rows->insert(QStringLiteral("RATEIO_PAGAMENTO"), { { QStringLiteral("ORDPG"), 999998 },
            { QStringLiteral("DTLAN"), f.rows->day(3) }, { QStringLiteral("VALOR"), 23 } });
        f.ledger(1, "218810100", ordinary, 70);
        f.ledger(2, "218810100", health, 7);
        f.ledger(1, "853510100", ordinary, 20);
        f.ledger(2, "853510100", ordinary, 5);

        int compared = 0;
        for (const char *kind : { "C", "E", "L", "O" }) {
            Rgf5Context ctx;
            ctx.year = year;
            ctx.layout = QStringLiteral("S");
            ctx.tipoEntidade = QLatin1String(kind);
            ctx.filtroEmpresa = Rgf5Context::entityCondition(ctx.tipoEntidade);
            QList<int> codes;
            for (const AnnexRowEntry &e : TDmMontaAnexoRgf5::SetLinhasRelatorio(ctx))
                if (e.filtro == QLatin1String("SQL"))
                    codes << e.codigo;
            const auto merged = TDmMontaAnexoRgf5::restosTodas(ctx, codes);
            ASSERT_TRUE(merged) << year << kind;
            EXPECT_EQ(merged->codes.size(), codes.size()) << year << kind;
            const QHash<int, SqlRows> byCode
                = TDmMontaAnexoRgf5::splitRestos(*merged, f.db.connection().select(merged->sql));
            for (const int code : codes) {
                const SqlRows own = f.db.connection().select(TDmMontaAnexoRgf5::GetFiltro(ctx, code).sql);
                const SqlRows &mine = byCode[code];
                ASSERT_EQ(mine.size(), 1) << year << kind << code;
                for (const QString &column : mine.columns()) {
                    const QVariant expected = own.value(0, column);
                    EXPECT_EQ(mine.value(0, column).toString(), expected.toString())
                        << year << kind << " row " << code << ' ' << column.toStdString();
                    EXPECT_EQ(mine.value(0, column).typeId(), expected.typeId()) << column.toStdString();
                    EXPECT_EQ(mine.columnScale(mine.columnIndex(column)), own.columnScale(own.columnIndex(column)));
                    compared += expected.toDouble() != 0 ? 1 : 0;
                }
            }
        }
        EXPECT_GT(compared, 20) << year; // amounts, not zeros, compared
    }
    // The RO court's groups keep their own query.
    Rgf5Context ro;
    ro.year = 2021;
    ro.layout = QStringLiteral("N");
    ro.state = QStringLiteral("RO");
    EXPECT_FALSE(TDmMontaAnexoRgf5::restosTodas(ro, { 2, 3 }));
}

} // namespace
} // namespace vqt
