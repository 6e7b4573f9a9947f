// The sections computed from the accounting tables: anexo16 (obligations), quadro01 and
// quadro02 (unpaid commitments), quadro03 (bank accounts).
#include "contas_anuais_fixture.h"
#include "support/accounting_rows.h"
#include "support/qt_printers.h"

#include <QRegularExpression>
#include <array>
#include <gtest/gtest.h>
#include <tuple>

namespace vqt::xml::test {
namespace {

using vqt::test::AccountingRows;

// Gives each test its own fixture. ContasAnuaisFixture supplies fx, run(), document() and
// leaves(), and the helpers below seed the accounting tables through fx.db. A test inserts its
// rows, calls run() once, then compares the document's leaves, each a "path=value" string, against
// expected lists in document order.
class ContasAnuaisAccounting : public ::testing::Test, public ContasAnuaisFixture
{
protected:
    // Builds rows on the fixture's connection for 2019. rows.day(month, day) gives dates of that
    // year: rows.day(3, 5) comes out below as data=2019-03-05. Explicit QDate values of 2018 or
    // 2020 therefore mark entries outside the year.
    AccountingRows rows { fx.db.connection(), 2019 };

    // The leaves of one element under a section, by its path below the section
    // ("anexoDados16/obrigacaoINSSA16/"), without that path.
    QStringList under(const QString &path)
    {
        // Keeps document order, so tests may compare leaves by position. The path is a plain
        // string prefix, so it needs its trailing slash; otherwise a sibling whose name starts the
        // same way would also match and be cut in the wrong place. An empty path returns every
        // leaf unchanged.
        QStringList out;
        for (const QString &leaf : leaves(document())) {
            if (leaf.startsWith(path))
                out << leaf.mid(path.size());
        }
        return out;
    }
    // QStringList::filter keeps the leaves that contain "valor" anywhere, case-sensitively. This
    // drops the lc and data leaves that obrigacaoINSSA16 carries ahead of its amounts and leaves
    // the five amounts that expected16 builds.
    QStringList amounts16(const QString &group)
    {
        return under(QStringLiteral("anexo16/anexoDados16/") + group).filter(QStringLiteral("valor"));
    }
    // Builds the five amount leaves in the order the section writes them. The emission value fills
    // both valorAutorizacaoEmissao and valorMovimentoEmissao, so every expectation has the
    // authorised amount equal to the issued one. The prefix, empty by default, goes in front of
    // every leaf name.
    static QStringList expected16(const char *emissao, const char *anterior, const char *pagamento,
        const char *cancelamento, const QString &prefix = {})
    {
        return { prefix + QStringLiteral("valorAutorizacaoEmissao=") + QLatin1String(emissao),
            prefix + QStringLiteral("valorSaldoExercicioAnterior=") + QLatin1String(anterior),
            prefix + QStringLiteral("valorMovimentoEmissao=") + QLatin1String(emissao),
            prefix + QStringLiteral("valorMovimentoPagamento=") + QLatin1String(pagamento),
            prefix + QStringLiteral("valorMovimentoCancelamento=") + QLatin1String(cancelamento) };
    }
    // Upsert keyed on PODER, ORGAO and UNIDADE, so a second call with the same three codes only
    // changes the name. CODLO is the three codes joined: ("01", "02", "03") gives "010203", the
    // codigoUnidade quadro01 writes, while ("01", "02", "3") gives the five-character "01023".
    // nome goes through fromUtf8 so accented names such as "ADMINISTRAÇÃO" reach the table as
    // written.
    void unit(const char *poder, const char *orgao, const char *unidade, const char *nome)
    {
        fx.db.exec(QStringLiteral("UPDATE OR INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, CODLO, NOME) VALUES "
                                  "('%1', '%2', '%3', '%1%2%3', '%4') MATCHING (PODER, ORGAO, UNIDADE)")
                .arg(QLatin1String(poder), QLatin1String(orgao), QLatin1String(unidade), QString::fromUtf8(nome)));
    }
    // A plain INSERT, unlike unit(), so each organ is added once per test. An organ needs no unit
    // row to be listed in quadro01.
    void organ(const char *poder, const char *orgao, const char *nome)
    {
        fx.db.exec(QStringLiteral("INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('%1', '%2', '%3')")
                .arg(QLatin1String(poder), QLatin1String(orgao), QString::fromUtf8(nome)));
    }
    // A budget line of the year in the unit, with the source.
    int line(const char *orgao, const char *unidade, const char *fonte, const QVariantMap &more = {})
    {
        // Defaults for every line: PODER "01", the given organ and unit, and CODLO joined the same
        // way unit() builds it. The line's unit code therefore matches a TABUNIDADE row made from
        // the same codes.
        QVariantMap columns { { QStringLiteral("PODER"), QStringLiteral("01") },
            { QStringLiteral("ORGAO"), QLatin1String(orgao) }, { QStringLiteral("UNIDADE"), QLatin1String(unidade) },
            { QStringLiteral("CODLO"), QString(QStringLiteral("01") + QLatin1String(orgao) + QLatin1String(unidade)) } };
        // Inserting a map overwrites keys already present. So more can replace a default, e.g.
        // CODLO set to a null QVariant to leave a line without a unit code, or add columns such as
        // EMPRESA, FUNCAO or CATEC.
        columns.insert(more);
        // The returned int is the line's key and goes into a commitment's ficha. The source is
        // given in dotted form, such as "1.500" or "2.600.12345".
        return rows.budgetLine({ .fonteStn = QLatin1String(fonte), .columns = columns });
    }
};

// ---- anexo16

// Each entry of the obligation INSS counts where its date and kind put it: 1 January in the
// opening balance whatever its kind, kinds up to 33 in the year (a debit of kind 10 as a
// cancellation), later kinds and later dates nowhere.
TEST_F(ContasAnuaisAccounting, Anexo16SortsEachEntryByDateAndKind)
{
    // The INSS entries below trace to the expected amounts. The 1 January credit of 100 (kind 50)
    // is the opening balance. The credits of 40 (kind 5) and 3 (kind 10) make the emission 43. The
    // debit of 20 (kind 5) is the payment and the debit of 7 (kind 10) the cancellation. The 31
    // December entry of kind 34 and the 2020 credit of 500 count nowhere.
    const QString inss = QStringLiteral("221430101");
    rows.ledgerEntry({ .balco = inss, .date = rows.day(1, 1), .credit = 100, .ie = 50 });
    rows.ledgerEntry({ .balco = inss, .date = rows.day(3, 15), .credit = 40, .ie = 5 });
    rows.ledgerEntry({ .balco = inss, .date = rows.day(3, 16), .debit = 20, .ie = 5 });
    rows.ledgerEntry({ .balco = inss, .date = rows.day(3, 20), .debit = 7, .ie = 10 });
    rows.ledgerEntry({ .balco = inss, .date = rows.day(3, 21), .credit = 3, .ie = 10 });
    rows.ledgerEntry({ .balco = inss, .date = rows.day(12, 31), .debit = 5, .credit = 1000, .ie = 34 });
    rows.ledgerEntry({ .balco = inss, .date = QDate(2020, 1, 5), .credit = 500, .ie = 5 });
    // Several accounts of one filter add up exactly; an account outside every group counts
    // nowhere.
    rows.ledgerEntry({ .balco = QStringLiteral("224100000"), .date = rows.day(2, 5), .credit = 10.10 });
    // Together with the credit of 10.10 on 224100000 above, this makes
    // outraObrigacaoLegalTributariaA16's emission 30.30. The 1 January credit of 5 on the same
    // account, below, becomes that group's opening 5.00.
    rows.ledgerEntry({ .balco = QStringLiteral("224200000"), .date = rows.day(2, 6), .credit = 20.20 });
    rows.ledgerEntry({ .balco = QStringLiteral("224200000"), .date = rows.day(1, 1), .credit = 5 });
    // 222110101 and 222550000 both feed operacaoCreditoA16. Their opening credits of 0.10 and 0.20
    // must add to exactly 0.30.
    rows.ledgerEntry({ .balco = QStringLiteral("222110101"), .date = rows.day(1, 1), .credit = 0.10 });
    rows.ledgerEntry({ .balco = QStringLiteral("222550000"), .date = rows.day(1, 1), .credit = 0.20 });
    // 223110601 falls in precatoriosTJA16 and gives it an emission of 9.00. The same credit on
    // 111110000, below, belongs to no group and must show nowhere.
    rows.ledgerEntry({ .balco = QStringLiteral("223110601"), .date = rows.day(4, 1), .credit = 9 });
    rows.ledgerEntry({ .balco = QStringLiteral("111110000"), .date = rows.day(4, 1), .credit = 9 });
    // An opening debit balance is written 0.00.
    rows.ledgerEntry({ .balco = QStringLiteral("223110103"), .date = rows.day(1, 1), .debit = 8 });
    // run() builds the document from the rows already inserted, so every row has to be in place
    // before it.
    run();

    EXPECT_EQ(amounts16(QStringLiteral("obrigacaoINSSA16/")), expected16("43.00", "100.00", "20.00", "7.00"));
    // The group opens with an lc and a data leaf ahead of its amounts. amounts16 drops those two,
    // so they are checked here on their own, by position.
    EXPECT_EQ(under(QStringLiteral("anexo16/anexoDados16/obrigacaoINSSA16/")).mid(0, 2),
        (QStringList { QStringLiteral("lc=000"), QStringLiteral("data=2017-12-31") }));
    EXPECT_EQ(amounts16(QStringLiteral("outrasObrigacoesLegaisTributariasA16/outraObrigacaoLegalTributariaA16/")),
        expected16("30.30", "5.00", "0.00", "0.00"));
    EXPECT_EQ(amounts16(QStringLiteral("operacoesCreditosA16/operacaoCreditoA16/")),
        expected16("0.00", "0.30", "0.00", "0.00"));
    // Compared without amounts16 because precatoriosTJA16 has exactly these five leaves: no lc,
    // data or description.
    EXPECT_EQ(under(QStringLiteral("anexo16/anexoDados16/precatoriosTJA16/")),
        expected16("9.00", "0.00", "0.00", "0.00"));
    // The opening debit of 8 on 223110103 leaves this group's opening balance at 0.00, not a
    // negative figure.
    EXPECT_EQ(amounts16(QStringLiteral("outrasObrigacoesA16/outraObrigacaoA16/")),
        expected16("0.00", "0.00", "0.00", "0.00"));
    // FGTS has no entries here, yet its element is still written with all five amounts at 0.00.
    EXPECT_EQ(amounts16(QStringLiteral("obrigacaoFGTSA16/")), expected16("0.00", "0.00", "0.00", "0.00"));
    // Besides its amounts, outraObrigacaoA16 carries a fixed descricao leaf.
    EXPECT_TRUE(under(QStringLiteral("anexo16/anexoDados16/outrasObrigacoesA16/"))
                    .contains(QStringLiteral("outraObrigacaoA16/descricao=Outras Obrigações")));
}

// Every group's accounts are read together: each group keeps its own accounts' amounts
// (distinct per group here), a second account of a group adds into it, and an entry of the
// previous year, of a kind past the closing entries or of no kind counts where the group's
// own statements counted it.
TEST_F(ContasAnuaisAccounting, Anexo16KeepsEachGroupsAccountsApart)
{
    // One row per group. first and second are the accounts used; INSS and outrasObrigacoes use the
    // same account twice. k scales every amount, so a value leaking from one group into another
    // would show up as a wrong multiple.
    struct GroupCase
    {
        const char *path;
        const char *first;
        const char *second;
        int k;
    };
    const GroupCase groupCases[] {
        { "obrigacaoINSSA16/", "221430101", "221430101", 1 },
        { "outrasObrigacoesLegaisTributariasA16/outraObrigacaoLegalTributariaA16/", "224100000", "224900000", 2 },
        { "operacoesCreditosA16/operacaoCreditoA16/", "222110101", "222550000", 3 },
        { "precatoriosTJA16/", "221110301", "223110603", 4 },
        { "outrasObrigacoesA16/outraObrigacaoA16/", "223110103", "223110103", 5 },
    };
    // All five groups' entries go in before a single run(), so each group has to pick only its own
    // accounts out of one ledger.
    for (const GroupCase &g : groupCases) {
        const QString first = QLatin1String(g.first);
        const QString second = QLatin1String(g.second);
        // The opening balance is the 1 January credit of 100k (kind 50) less the 1 January debit
        // of 1k (kind 5), giving 99k. A 1 January entry counts in the opening balance whatever its
        // kind.
        rows.ledgerEntry({ .balco = first, .date = rows.day(1, 1), .credit = 100.0 * g.k, .ie = 50 });
        rows.ledgerEntry({ .balco = second, .date = rows.day(1, 1), .debit = 1.0 * g.k, .ie = 5 });
        // The emission is this credit of 10k alone. The credit of 7k on 1 April, whose IE is set
        // to null, is expected to add nothing.
        rows.ledgerEntry({ .balco = first, .date = rows.day(3, 1), .credit = 10.0 * g.k, .ie = 5 });
        rows.ledgerEntry({ .balco = second, .date = rows.day(4, 1), .credit = 7.0 * g.k,
            .columns = { { QStringLiteral("IE"), QVariant() } } });
        // The payment is this debit of 3k of kind 5 on the first account. The cancellation is the
        // debit of 2k of kind 10 on the second account, so both accounts of a group feed the same
        // element.
        rows.ledgerEntry({ .balco = first, .date = rows.day(5, 1), .debit = 3.0 * g.k, .ie = 5 });
        rows.ledgerEntry({ .balco = second, .date = rows.day(6, 1), .debit = 2.0 * g.k, .ie = 10 });
        // 31 December 2018 lies before the year, and the kind 34 entry of 1 July is past the kinds
        // that count, so neither the 1000k nor the 500k appears. For k = 2 the expected values are
        // emission 20.00, opening 198.00, payment 6.00 and cancellation 4.00.
        rows.ledgerEntry({ .balco = first, .date = QDate(2018, 12, 31), .credit = 1000.0 * g.k, .ie = 5 });
        rows.ledgerEntry({ .balco = second, .date = rows.day(7, 1), .credit = 500.0 * g.k, .ie = 34 });
    }
    run();

    for (const GroupCase &g : groupCases) {
        // Writes whole units with the two decimals the document uses, e.g. 99 * 3 gives "297.00".
        const auto money = [](int units) { return QByteArray(QByteArray::number(units) + ".00"); };
        // The group's path is streamed into the failure message, so a mismatch names the group it
        // came from.
        EXPECT_EQ(amounts16(QLatin1String(g.path)),
            expected16(money(10 * g.k).constData(), money(99 * g.k).constData(), money(3 * g.k).constData(),
                money(2 * g.k).constData()))
            << g.path;
    }
    // No case uses an FGTS account, so the group must stay at zero: no other group's entries may
    // spill into it.
    EXPECT_EQ(amounts16(QStringLiteral("obrigacaoFGTSA16/")), expected16("0.00", "0.00", "0.00", "0.00"));
}

// ---- quadro01

TEST_F(ContasAnuaisAccounting, Quadro01GivesEachUnitAndSourceOfAnOrgan)
{
    organ("01", "02", "SECRETARIA DE OBRAS");
    // Organ 05 gets no TABUNIDADE row. The commitment on its line "05"/"01" below therefore adds
    // no unit to it, and it is written with an empty unidadesQ01.
    organ("01", "05", "SEM UNIDADES");
    unit("01", "02", "03", "UNIDADE A");
    unit("01", "02", "04", "UNIDADE B");
    // The year's commitments: 1000 committed, 600 liquidated, 100 paid.
    rows.commitment({ .ficha = line("02", "03", "1.500"), .date = rows.day(2, 1), .amount = 1000,
        .liquidated = 600, .paid = 100 });
    // For the 1000 above, 600 liquidated less 100 paid gives 500 processed, and 1000 − 600 gives
    // 400 not processed. This commitment of 50 has nothing liquidated, so it is 50 not processed,
    // under its own source 15000001.
    rows.commitment({ .ficha = line("02", "03", "1.500.0001"), .date = rows.day(2, 1), .amount = 50 });
    // Once the dots are removed, "2.600.12345" has nine digits. The expected fonteRecurso 26001234
    // keeps the first eight, while "1.500" is padded with zeros to 15000000.
    rows.commitment({ .ficha = line("02", "03", "2.600.12345"), .date = rows.day(2, 1), .amount = 5 });
    // The line of organ 05, unit 01, has no unit row, so this commitment appears in no unidadeQ01.
    rows.commitment({ .ficha = line("05", "01", "1.500"), .date = rows.day(2, 1), .amount = 10 });
    // Carried over into unit 04: a non-processed one (no flag) partly paid and cancelled
    // in the year, a processed one partly paid.
    const int notProcessed = rows.carriedLine(0, false, { { QStringLiteral("RPROC"), QVariant() } });
    // CODLO_ANT puts a carried commitment in unit 010204, whatever line it sits on.
    const QVariantMap carried { { QStringLiteral("CODLO_ANT"), QStringLiteral("010204") } };
    // Carried non-processed 300. The whole amount is inscritosExerciciosAnteriores, although 70 of
    // it was liquidated and paid in the year; those 70 go to pagos.
    const int old = rows.commitment({ .ficha = notProcessed, .date = QDate(2018, 6, 1), .amount = 300,
        .liquidated = 70, .liquidatedOn = rows.day(4, 1), .paid = 70, .columns = carried });
    // The annulment copies CODLO_ANT and points back through PKEMPA to the commitment it cancels.
    // Its amount of −30 is written as cancelados=30.00.
    QVariantMap annulment = carried;
    annulment.insert(QStringLiteral("PKEMPA"), old);
    rows.commitment({ .ficha = notProcessed, .date = rows.day(5, 1), .amount = -30, .tpem = QStringLiteral("AN"),
        .columns = annulment });
    // With true as carriedLine's second argument, this commitment lands in
    // restoPagarProcessadoQ01: 200 carried and 150 paid on 1 June.
    rows.commitment({ .ficha = rows.carriedLine(0, true), .date = QDate(2017, 4, 1), .amount = 200,
        .liquidated = 200, .paid = 150, .paidOn = rows.day(6, 1), .columns = carried });
    run();

    // under() matches this path for both organs, so the leaves of 0102 and 0105 come back in one
    // list, in organ order.
    const QString organs = QStringLiteral("quadro01/quadroDados01/orgaosQ01/orgaoQ01/");
    EXPECT_EQ(under(organs).filter(QStringLiteral("codigoOrgao")),
        (QStringList { QStringLiteral("codigoOrgao=0102"), QStringLiteral("codigoOrgao=0105") }));
    EXPECT_TRUE(under(organs).contains(QStringLiteral("unidadesQ01="))); // the organ without units
    const QString units = organs + QStringLiteral("unidadesQ01/unidadeQ01/");
    // Four unit/source entries in code order: three sources of 010203, then one of 010204.
    EXPECT_EQ(under(units).filter(QRegularExpression(QStringLiteral("^(codigoUnidade|fonteRecurso)"))),
        (QStringList { QStringLiteral("codigoUnidade=010203"), QStringLiteral("fonteRecurso=15000000"),
            QStringLiteral("codigoUnidade=010203"), QStringLiteral("fonteRecurso=15000001"),
            QStringLiteral("codigoUnidade=010203"), QStringLiteral("fonteRecurso=26001234"),
            QStringLiteral("codigoUnidade=010204"), QStringLiteral("fonteRecurso=15000000") }));
    const QStringList processed = under(units + QStringLiteral("restoPagarProcessadoQ01/"));
    const QStringList notProc = under(units + QStringLiteral("restoPagarNaoProcessadoQ01/"));
    // 16 leaves = 4 entries × 4 amounts. Asserting it makes the mid() calls below index whole
    // entries.
    ASSERT_EQ(processed.size(), 16);
    ASSERT_EQ(notProc.size(), 16);
    // Unit 03, source 1500: the year's open amounts, liquidated (processed) or not.
    EXPECT_EQ(processed.mid(0, 4),
        (QStringList { QStringLiteral("inscritosExerciciosAnteriores=0.00"), QStringLiteral("inscritosDezembro=500.00"),
            QStringLiteral("pagos=0.00"), QStringLiteral("cancelados=0.00") }));
    // Index 1 is inscritosDezembro: 1000 − 600 liquidated = 400 for the first entry, and 50 for
    // the second entry (source 15000001).
    EXPECT_EQ(notProc.mid(0, 4).at(1), QStringLiteral("inscritosDezembro=400.00"));
    EXPECT_EQ(notProc.mid(4, 4).at(1), QStringLiteral("inscritosDezembro=50.00"));
    // Unit 04: carried over; a cancellation (a negative annulment) written positive.
    EXPECT_EQ(processed.mid(12, 4),
        (QStringList { QStringLiteral("inscritosExerciciosAnteriores=200.00"),
            QStringLiteral("inscritosDezembro=0.00"), QStringLiteral("pagos=150.00"),
            QStringLiteral("cancelados=0.00") }));
    // The 70 liquidated during the year stays counted as a non-processed payment; it does not move
    // to the processed element.
    EXPECT_EQ(notProc.mid(12, 4),
        (QStringList { QStringLiteral("inscritosExerciciosAnteriores=300.00"),
            QStringLiteral("inscritosDezembro=0.00"), QStringLiteral("pagos=70.00"),
            QStringLiteral("cancelados=30.00") }));
    EXPECT_TRUE(under(units).contains(QStringLiteral("nomeUnidade=UNIDADE B")));
}

// A unit and source with both the year's open commitments and a carried one: one entry,
// each amount from its own commitments.
TEST_F(ContasAnuaisAccounting, Quadro01AddsTheYearsAndTheCarriedCommitmentsOfOneUnit)
{
    organ("01", "02", "SECRETARIA DE OBRAS");
    unit("01", "02", "04", "UNIDADE B");
    // 100 committed and 30 liquidated: 30 processed and 70 non-processed registered in December.
    rows.commitment({ .ficha = line("02", "04", "1.500"), .date = rows.day(2, 1), .amount = 100, .liquidated = 30 });
    const int carriedLine = rows.carriedLine(0, false, { { QStringLiteral("RPROC"), QVariant() } });
    // 50 carried into the same unit, 20 of it liquidated and paid in April. It is expected to add
    // into the same entry as inscritosExerciciosAnteriores 50 and pagos 20.
    rows.commitment({ .ficha = carriedLine, .date = QDate(2018, 6, 1), .amount = 50, .liquidated = 20,
        .liquidatedOn = rows.day(4, 1), .paid = 20, .paidOn = rows.day(4, 2),
        .columns = { { QStringLiteral("CODLO_ANT"), QStringLiteral("010204") } } });
    run();

    const QString units = QStringLiteral("quadro01/quadroDados01/orgaosQ01/orgaoQ01/unidadesQ01/unidadeQ01/");
    // A single codigoUnidade leaf shows that the year's commitment and the carried one merged,
    // instead of making two entries.
    EXPECT_EQ(under(units).filter(QStringLiteral("codigoUnidade")), QStringList { QStringLiteral("codigoUnidade=010204") });
    EXPECT_EQ(under(units + QStringLiteral("restoPagarNaoProcessadoQ01/")),
        (QStringList { QStringLiteral("inscritosExerciciosAnteriores=50.00"), QStringLiteral("inscritosDezembro=70.00"),
            QStringLiteral("pagos=20.00"), QStringLiteral("cancelados=0.00") }));
    // Only the first two processed leaves are checked: no carried processed amount, and 30
    // registered in December.
    EXPECT_EQ(under(units + QStringLiteral("restoPagarProcessadoQ01/")).mid(0, 2),
        (QStringList { QStringLiteral("inscritosExerciciosAnteriores=0.00"), QStringLiteral("inscritosDezembro=30.00") }));
}

// The units and sources follow the codes' order whatever order their commitments came in,
// and the commitments of one unit and source add into one entry.
TEST_F(ContasAnuaisAccounting, Quadro01OrdersUnitsAndSourcesByCode)
{
    organ("01", "02", "SECRETARIA DE OBRAS");
    // Unit 04 is inserted before 03, so TABUNIDADE's insertion order cannot produce the expected
    // order.
    unit("01", "02", "04", "UNIDADE B");
    unit("01", "02", "03", "UNIDADE A");
    struct Open
    {
        const char *unidade;
        const char *fonte;
        double amount;
    };
    // The commitments go in out of order, and 04/1.500 appears twice (11 and 17). The expected
    // leaves sort by unit then source and show 11 + 17 = 28 in one entry. Nothing is liquidated,
    // so each amount is entirely non-processed.
    for (const Open &o : { Open { "04", "2.600", 7 }, Open { "04", "1.500", 11 }, Open { "03", "2.600", 13 },
             Open { "04", "1.500", 17 }, Open { "03", "1.500", 19 } })
        rows.commitment({ .ficha = line("02", o.unidade, o.fonte), .date = rows.day(2, 1), .amount = o.amount });
    run();

    const QString units = QStringLiteral("quadro01/quadroDados01/orgaosQ01/orgaoQ01/unidadesQ01/unidadeQ01/");
    // The regex keeps, for each entry, its unit, its source and its non-processed December amount:
    // three leaves per entry, in document order.
    EXPECT_EQ(under(units).filter(QRegularExpression(QStringLiteral("^(codigoUnidade|fonteRecurso|"
                                                                     "restoPagarNaoProcessadoQ01/inscritosDezembro)"))),
        (QStringList { QStringLiteral("codigoUnidade=010203"), QStringLiteral("fonteRecurso=15000000"),
            QStringLiteral("restoPagarNaoProcessadoQ01/inscritosDezembro=19.00"),
            QStringLiteral("codigoUnidade=010203"), QStringLiteral("fonteRecurso=26000000"),
            QStringLiteral("restoPagarNaoProcessadoQ01/inscritosDezembro=13.00"),
            QStringLiteral("codigoUnidade=010204"), QStringLiteral("fonteRecurso=15000000"),
            QStringLiteral("restoPagarNaoProcessadoQ01/inscritosDezembro=28.00"),
            QStringLiteral("codigoUnidade=010204"), QStringLiteral("fonteRecurso=26000000"),
            QStringLiteral("restoPagarNaoProcessadoQ01/inscritosDezembro=7.00") }));
}

// quadro01 and quadro02 read the same commitments at 31 December but take different ones:
// quadro01 a registration whose line has a unit code and a carried commitment whose own
// unit code is a unit, whatever the creditor; quadro02 a commitment whose line's unit
// (by its three parts) and creditor are found. Each keeps its own, across two entities.
TEST_F(ContasAnuaisAccounting, Quadro01AndQuadro02EachTakeTheirOwnCommitments)
{
    organ("01", "02", "SECRETARIA DE OBRAS");
    unit("01", "02", "03", "UNIDADE A");
    unit("01", "02", "04", "UNIDADE B");
    // Creditor 7 exists in DESFOR. Commitments given CODIF 7 have a registered creditor; the first
    // commitment below, with no CODIF column, has none.
    fx.db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'F')"));
    const QVariantMap creditor { { QStringLiteral("CODIF"), 7 } };
    // A registration without a creditor: quadro01 only.
    rows.commitment({ .ficha = line("02", "03", "1.500"), .date = rows.day(2, 1), .amount = 40, .pkemp = 20 });
    // A liquidated one of the second entity, with its creditor: both.
    rows.commitment({ .ficha = line("02", "03", "1.500", { { QStringLiteral("EMPRESA"), 2 } }), .date = rows.day(2, 1),
        .amount = 25, .liquidated = 25, .pkemp = 21, .columns = creditor });
    // A line without a unit code, its unit found by its parts: quadro02 only.
    rows.commitment({ .ficha = line("02", "03", "1.500", { { QStringLiteral("CODLO"), QVariant() } }),
        .date = rows.day(2, 1), .amount = 9, .pkemp = 22, .columns = creditor });
    // Carried into unit 04 from a line whose parts are no unit, paid and cancelled in the
    // year: quadro01 only.
    QVariantMap carried = creditor;
    carried.insert(QStringLiteral("CODLO_ANT"), QStringLiteral("010204"));
    // The line from carriedLine(0, false) is expected to have no unit by its parts, so quadro02
    // drops this commitment. quadro01 takes it through CODLO_ANT: 300 carried, 70 paid on 1 April,
    // and the −30 annulment below as cancelados 30.
    rows.commitment({ .ficha = rows.carriedLine(0, false), .date = QDate(2018, 6, 1), .amount = 300, .liquidated = 70,
        .liquidatedOn = QDate(2018, 6, 1), .paid = 70, .paidOn = rows.day(4, 1), .pkemp = 30, .columns = carried });
    QVariantMap annulment = carried;
    // PKEMPA 30 ties the annulment to the commitment with pkemp 30; its own key, 130, is kept
    // apart from that one.
    annulment.insert(QStringLiteral("PKEMPA"), 30);
    rows.commitment({ .ficha = rows.carriedLine(0, false), .date = rows.day(5, 1), .amount = -30,
        .tpem = QStringLiteral("AN"), .pkemp = 130, .columns = annulment });
    // Carried into a unit of an organ with no line of its own: that organ is listed.
    organ("01", "07", "SECRETARIA DE SAÚDE");
    // Organ 07 has no budget line in this test. A carried commitment naming its unit 010701 is
    // enough to list both the organ and the unit, with 10 carried and nothing else.
    unit("01", "07", "01", "UNIDADE C");
    QVariantMap otherOrgan = creditor;
    otherOrgan.insert(QStringLiteral("CODLO_ANT"), QStringLiteral("010701"));
    rows.commitment({ .ficha = rows.carriedLine(0, false), .date = QDate(2018, 6, 1), .amount = 10, .pkemp = 32,
        .columns = otherOrgan });
    // Carried by the second entity from a unit code that is no unit, on a line of unit 03:
    // quadro02 only.
    QVariantMap elsewhere = creditor;
    // 019999 matches no TABUNIDADE row, so quadro01 ignores this commitment. quadro02 finds unit
    // 01/02/03 through the line's parts and entity 2, and the 25 paid in the year shows as
    // valorProcessado 25.00 under pagosQ02.
    elsewhere.insert(QStringLiteral("CODLO_ANT"), QStringLiteral("019999"));
    rows.commitment({ .ficha = rows.carriedLine(0, true,
                          { { QStringLiteral("EMPRESA"), 2 }, { QStringLiteral("PODER"), QStringLiteral("01") },
                              { QStringLiteral("ORGAO"), QStringLiteral("02") },
                              { QStringLiteral("UNIDADE"), QStringLiteral("03") } }),
        .date = QDate(2018, 6, 1), .amount = 60, .liquidated = 60, .liquidatedOn = QDate(2018, 6, 1), .paid = 25,
        .paidOn = rows.day(4, 1), .pkemp = 31, .columns = elsewhere });
    run();

    // Filtering on "Orgao=" keeps each organ's codigoOrgao and nomeOrgao. Organ 0107 follows 0102
    // by code.
    EXPECT_EQ(under(QStringLiteral("quadro01/quadroDados01/orgaosQ01/orgaoQ01/")).filter(QStringLiteral("Orgao=")),
        (QStringList { QStringLiteral("codigoOrgao=0102"), QStringLiteral("nomeOrgao=SECRETARIA DE OBRAS"),
            QStringLiteral("codigoOrgao=0107"), QString::fromUtf8("nomeOrgao=SECRETARIA DE SAÚDE") }));
    const QString units = QStringLiteral("quadro01/quadroDados01/orgaosQ01/orgaoQ01/unidadesQ01/unidadeQ01/");
    QStringList expected01;
    // Each tuple is one unit: its code, its name, and two arrays of four amounts in element order
    // (inscritosExerciciosAnteriores, inscritosDezembro, pagos, cancelados), first processed then
    // non-processed. Unit A's 25 is the liquidated, unpaid commitment of entity 2; its 40 is the
    // commitment without a creditor.
    for (const auto &[codigo, nome, proc, naoProc] :
        { std::tuple { "010203", "UNIDADE A", std::array { "0.00", "25.00", "0.00", "0.00" },
              std::array { "0.00", "40.00", "0.00", "0.00" } },
            std::tuple { "010204", "UNIDADE B", std::array { "0.00", "0.00", "0.00", "0.00" },
                std::array { "300.00", "0.00", "70.00", "30.00" } },
            std::tuple { "010701", "UNIDADE C", std::array { "0.00", "0.00", "0.00", "0.00" },
                std::array { "10.00", "0.00", "0.00", "0.00" } } }) {
        expected01 << QStringLiteral("codigoUnidade=") + QLatin1String(codigo)
                   << QStringLiteral("nomeUnidade=") + QLatin1String(nome) << QStringLiteral("fonteRecurso=15000000");
        for (const auto &[kind, amounts] : { std::pair { "restoPagarProcessadoQ01/", proc },
                 std::pair { "restoPagarNaoProcessadoQ01/", naoProc } }) {
            // i walks the four element names in step with the amounts array and restarts at 0 for
            // each kind.
            int i = 0;
            for (const char *element : { "inscritosExerciciosAnteriores=", "inscritosDezembro=", "pagos=", "cancelados=" })
                expected01 << QLatin1String(kind) + QLatin1String(element) + QLatin1String(amounts[size_t(i++)]);
        }
    }
    // Whole-list equality: the three units in code order and nothing else. So the commitment of 9
    // on the line without a unit code, and the one carried from 019999, are both absent from
    // quadro01.
    EXPECT_EQ(under(units), expected01);

    // Lists one quadro02 element's commitments as number and both amounts, three leaves per
    // commitment.
    const auto listed = [&](const char *element) {
        return under(QStringLiteral("quadro02/quadroDados02/") + QLatin1String(element)
            + QStringLiteral("/unidadesQ02/unidadeQ02/"))
            .filter(QRegularExpression(QStringLiteral("^(numeroEmpenho|valorProcessado|valorNaoProcessado)")));
    };
    // Registrations are 21 (entity 2, liquidated 25, all processed) and 22 (unit found by the
    // line's parts, 9 non-processed). Commitment 20 has no creditor and is left out.
    EXPECT_EQ(listed("inscritosQ02"),
        (QStringList { QStringLiteral("numeroEmpenho=21"), QStringLiteral("valorProcessado=25.00"),
            QStringLiteral("valorNaoProcessado=0.00"), QStringLiteral("numeroEmpenho=22"),
            QStringLiteral("valorProcessado=0.00"), QStringLiteral("valorNaoProcessado=9.00") }));
    // Payments hold only 31. Commitment 30, paid 70 in the year, is absent because its line has no
    // unit by its parts.
    EXPECT_EQ(listed("pagosQ02"),
        (QStringList { QStringLiteral("numeroEmpenho=31"), QStringLiteral("valorProcessado=25.00"),
            QStringLiteral("valorNaoProcessado=0.00") }));
    // The annulment of 30 belongs to a commitment quadro02 does not take, so no canceladosQ02 leaf
    // is written at all.
    EXPECT_TRUE(leaves(document()).filter(QStringLiteral("canceladosQ02")).isEmpty());
}

// ---- quadro02

TEST_F(ContasAnuaisAccounting, Quadro02ListsOpenCommitmentsWithTheirClassification)
{
    // The ampersand in the name must come back unchanged in the credor leaf.
    fx.db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'FORNECEDOR & CIA')"));
    // The function and subfunction rows map the line's codes 04 and 122 to themselves for the
    // classification.
    fx.db.exec(QStringLiteral("INSERT INTO TABFUNCAO (FUNCAO, FUNCAO_VQT) VALUES ('04', '04')"));
    fx.db.exec(QStringLiteral("INSERT INTO TABSUBFUNCAO (SUBFUNCAO, SUBFUNCAO_VQT) VALUES ('122', '122')"));
    // Unit code "3" makes CODLO "01023", the codigoUnidade of the registrations below.
    unit("01", "02", "3", "ADMINISTRAÇÃO");
    const QVariantMap creditor { { QStringLiteral("CODIF"), 7 } };
    const int ficha = line("02", "3", "1.500.0000",
        { { QStringLiteral("FUNCAO"), QStringLiteral("04") }, { QStringLiteral("SUBFUNCAO"), QStringLiteral("122") },
            { QStringLiteral("CFPRO"), QStringLiteral("04.122.0001.2001") },
            { QStringLiteral("CATEC"), QStringLiteral("3.3.90.39.00") } });
    // 100 liquidated and 100 paid leaves nothing open.
    rows.commitment({ .ficha = ficha, .date = rows.day(3, 5), .amount = 100, .liquidated = 100, .paid = 100,
        .pkemp = 1, .columns = creditor }); // fully paid: left out
    // 80 liquidated less 30 paid: valorProcessado 50.00 and valorNaoProcessado 0.00.
    rows.commitment({ .ficha = ficha, .date = rows.day(3, 5), .amount = 80, .liquidated = 80, .paid = 30,
        .pkemp = 2, .columns = creditor });
    // Carried over: its subfunction has no court code, its own is kept.
    const QVariantMap carried { { QStringLiteral("CODIF"), 7 }, { QStringLiteral("CODLO_ANT"), QStringLiteral("010203") },
        { QStringLiteral("CFPRO_ANT"), QStringLiteral("04.999.0002.2002") },
        { QStringLiteral("CATEC_ANT"), QStringLiteral("3.1.90.11.00") } };
    // The carried line sits on unit 01/02/3, which quadro02 resolves by its parts.
    const int carriedLine = rows.carriedLine(0, true,
        { { QStringLiteral("PODER"), QStringLiteral("01") }, { QStringLiteral("ORGAO"), QStringLiteral("02") },
            { QStringLiteral("UNIDADE"), QStringLiteral("3") } });
    // Paid 25 on 1 February. It is listed under pagosQ02 with codigoUnidade 010203 from CODLO_ANT,
    // not with the line's own 01023.
    rows.commitment({ .ficha = carriedLine, .date = QDate(2018, 7, 1), .amount = 60, .liquidated = 60,
        .liquidatedOn = QDate(2018, 7, 1), .paid = 25, .paidOn = rows.day(2, 1), .pkemp = 3, .columns = carried });
    run();

    const QString registrations = QStringLiteral("quadro02/quadroDados02/inscritosQ02/unidadesQ02/unidadeQ02/");
    // The classification ends with function 04, subfunction 122, program 0001 and action 2001
    // taken from CFPRO, then source 15000000, then CATEC's digits 33903900.
    EXPECT_EQ(under(registrations),
        (QStringList { QStringLiteral("codigoUnidade=01023"), QStringLiteral("nomeUnidade=ADMINISTRAÇÃO"),
            QStringLiteral("fonteRecurso=15000000"), QStringLiteral("numeroEmpenho=2"),
            QStringLiteral("data=2019-03-05"),
            QStringLiteral("classificacaoFuncionalProgramatica=100200304122000120011500000033903900"),
            QStringLiteral("credor=FORNECEDOR & CIA"), QStringLiteral("valorProcessado=50.00"),
            QStringLiteral("valorNaoProcessado=0.00") }));
    const QStringList payments = under(QStringLiteral("quadro02/quadroDados02/pagosQ02/unidadesQ02/unidadeQ02/"));
    EXPECT_TRUE(payments.contains(QStringLiteral("codigoUnidade=010203")));
    // The carried classification keeps subfunction 999 from CFPRO_ANT, although TABSUBFUNCAO has
    // no row for it, and ends with CATEC_ANT's digits 31901100.
    EXPECT_TRUE(payments.contains(
        QStringLiteral("classificacaoFuncionalProgramatica=100200304999000220021500") + QStringLiteral("31901100")));
    EXPECT_TRUE(payments.contains(QStringLiteral("valorProcessado=25.00")));
    // With no annulments, canceladosQ02 is left out entirely rather than written empty.
    EXPECT_TRUE(leaves(document()).filter(QStringLiteral("canceladosQ02")).isEmpty());
}

TEST_F(ContasAnuaisAccounting, Quadro02WithoutRegistrationsIsItsJustificationAlone)
{
    fx.db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'F')"));
    unit("01", "02", "3", "U");
    // The only commitment is carried, paid 25 in the year. No registration of the year exists.
    const int carriedLine = rows.carriedLine(0, false,
        { { QStringLiteral("PODER"), QStringLiteral("01") }, { QStringLiteral("ORGAO"), QStringLiteral("02") },
            { QStringLiteral("UNIDADE"), QStringLiteral("3") } });
    rows.commitment({ .ficha = carriedLine, .date = QDate(2018, 7, 1), .amount = 60, .liquidated = 60,
        .liquidatedOn = rows.day(2, 1), .paid = 25, .paidOn = rows.day(2, 1),
        .columns = { { QStringLiteral("CODIF"), 7 }, { QStringLiteral("CODLO_ANT"), QStringLiteral("010203") } } });
    run();
    // The regex matches the quadro02 element and everything below it. Only the justification comes
    // back, so without a registration of the year even the carried payment is not listed.
    EXPECT_EQ(leaves(document()).filter(QRegularExpression(QStringLiteral("^quadro02[/=]"))),
        QStringList { QStringLiteral("quadro02/quadroJustificativa02=NÃO EXISTEM RESTOS A PAGAR.") });
}

// The carried commitments' payments and cancellations of the year are read together and
// shared out: one paid only, one cancelled only, one both (in both lists, each with its
// own amount), one with neither (in no list); each list keeps the commitments' order.
TEST_F(ContasAnuaisAccounting, Quadro02SharesOutTheCarriedPaymentsAndCancellations)
{
    fx.db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'F')"));
    unit("01", "02", "3", "U");
    rows.commitment({ .ficha = line("02", "3", "1.500.0000"), .date = rows.day(3, 5), .amount = 80,
        .columns = { { QStringLiteral("CODIF"), 7 } } });
    // The registration of 80 above keeps quadro02 from being reduced to its justification, as the
    // previous test shows it otherwise would.
    const int carriedLine = rows.carriedLine(0, true,
        { { QStringLiteral("PODER"), QStringLiteral("01") }, { QStringLiteral("ORGAO"), QStringLiteral("02") },
            { QStringLiteral("UNIDADE"), QStringLiteral("3") } });
    const QVariantMap carried { { QStringLiteral("CODIF"), 7 }, { QStringLiteral("CODLO_ANT"), QStringLiteral("010203") } };
    struct Carried
    {
        int pkemp;
        double paid;
        double cancelled;
    };
    // Keys go in as 14, 11, 12, 13. The lists come out as 12, 14 and as 11, 12, sorted by number,
    // each commitment paying or cancelling its own share of 60.
    for (const Carried &c : { Carried { 14, 25, 0 }, Carried { 11, 0, 15 }, Carried { 12, 10, 5 }, Carried { 13, 0, 0 } }) {
        rows.commitment({ .ficha = carriedLine, .date = QDate(2018, 7, 1), .amount = 60, .liquidated = 60,
            .liquidatedOn = QDate(2018, 7, 1), .paid = c.paid, .paidOn = rows.day(2, 1), .pkemp = c.pkemp,
            .columns = carried });
        // Only a nonzero cancellation gets an annulment row. Commitment 13 has neither payment nor
        // annulment and must appear in no list.
        if (c.cancelled != 0) {
            QVariantMap annulment = carried;
            annulment.insert(QStringLiteral("PKEMPA"), c.pkemp);
            // The annulment's key is the commitment's plus 100, and PKEMPA links it back. The −5
            // on commitment 12 becomes valorProcessado 5.00 in canceladosQ02.
            rows.commitment({ .ficha = carriedLine, .date = rows.day(5, 1), .amount = -c.cancelled,
                .tpem = QStringLiteral("AN"), .pkemp = c.pkemp + 100, .columns = annulment });
        }
    }
    run();

    const auto list = [&](const char *element) {
        return under(QStringLiteral("quadro02/quadroDados02/") + QLatin1String(element)
            + QStringLiteral("/unidadesQ02/unidadeQ02/"))
            .filter(QRegularExpression(QStringLiteral("^(numeroEmpenho|valorProcessado|valorNaoProcessado)")));
    };
    // Commitment 12 appears in both lists, each time with its own amount: paid 10, cancelled 5.
    EXPECT_EQ(list("pagosQ02"),
        (QStringList { QStringLiteral("numeroEmpenho=12"), QStringLiteral("valorProcessado=10.00"),
            QStringLiteral("valorNaoProcessado=0.00"), QStringLiteral("numeroEmpenho=14"),
            QStringLiteral("valorProcessado=25.00"), QStringLiteral("valorNaoProcessado=0.00") }));
    EXPECT_EQ(list("canceladosQ02"),
        (QStringList { QStringLiteral("numeroEmpenho=11"), QStringLiteral("valorProcessado=15.00"),
            QStringLiteral("valorNaoProcessado=0.00"), QStringLiteral("numeroEmpenho=12"),
            QStringLiteral("valorProcessado=5.00"), QStringLiteral("valorNaoProcessado=0.00") }));
}

// Commitments of one number, date, creditor and classification are one row with their
// amounts added; the rows follow the number, the date and the creditor's name as the
// database orders them (byte order of the names: "ZECA" before "ÁLVARO"); a commitment
// with nothing open is left out.
TEST_F(ContasAnuaisAccounting, Quadro02MergesCommitmentsOfOneKeyInTheKeysOrder)
{
    // "ÁLVARO" begins with a non-ASCII letter, which the database orders after "ZECA", as the
    // expected list shows.
    fx.db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'ZECA')"));
    fx.db.exec(QString::fromUtf8("INSERT INTO DESFOR (CODIF, NOME) VALUES (8, 'ÁLVARO')"));
    fx.db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (9, 'MARIA')"));
    unit("01", "02", "3", "U");
    const int ficha = line("02", "3", "1.500.0000");
    struct Open
    {
        int pkemp;
        int nempg;
        int codif;
        QDate date;
        double amount;
        double liquidated;
        double paid;
    };
    // Rows 1 and 2 share number 5, date and creditor 7, so they merge: processed 30 − 10 = 20,
    // non-processed 50. Row 6, number 3, comes first. Row 7 is fully paid and left out.
    const Open opens[] {
        { 1, 5, 7, rows.day(3, 5), 50, 0, 0 },
        { 2, 5, 7, rows.day(3, 5), 30, 30, 10 },
        { 3, 5, 8, rows.day(3, 5), 40, 0, 0 },
        { 4, 5, 9, rows.day(2, 1), 15, 15, 0 },
        { 6, 3, 7, rows.day(6, 1), 10, 0, 0 },
        { 7, 9, 7, rows.day(6, 1), 70, 70, 70 },
    };
    for (const Open &o : opens) {
        rows.commitment({ .ficha = ficha, .date = o.date, .amount = o.amount, .liquidated = o.liquidated,
            .paid = o.paid, .pkemp = o.pkemp,
            .columns = { { QStringLiteral("NEMPG"), o.nempg }, { QStringLiteral("CODIF"), o.codif } } });
    }
    run();

    // Keeps number, creditor and both amounts, four leaves per row.
    const QStringList listed = under(QStringLiteral("quadro02/quadroDados02/inscritosQ02/unidadesQ02/unidadeQ02/"))
                                   .filter(QRegularExpression(QStringLiteral("^(numeroEmpenho|credor|valor)")));
    QStringList expected;
    for (const auto &[nempg, credor, processado, naoProcessado] :
        { std::tuple { "3", "ZECA", "0.00", "10.00" }, std::tuple { "5", "MARIA", "15.00", "0.00" },
            std::tuple { "5", "ZECA", "20.00", "50.00" }, std::tuple { "5", "ÁLVARO", "0.00", "40.00" } }) {
        expected << QStringLiteral("numeroEmpenho=") + QLatin1String(nempg)
                 << QStringLiteral("credor=") + QString::fromUtf8(credor)
                 << QStringLiteral("valorProcessado=") + QLatin1String(processado)
                 << QStringLiteral("valorNaoProcessado=") + QLatin1String(naoProcessado);
    }
    EXPECT_EQ(listed, expected);
}

// A commitment is listed only with a registered creditor: one whose creditor code is in
// no creditor row, or who has none, is left out; a registered creditor without a name is
// listed with an empty one.
TEST_F(ContasAnuaisAccounting, Quadro02ListsOnlyCommitmentsOfRegisteredCreditors)
{
    fx.db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (7, 'F')"));
    // Creditor 8 exists with a NULL name and is listed as "credor=" with nothing after it.
    fx.db.exec(QStringLiteral("INSERT INTO DESFOR (CODIF, NOME) VALUES (8, NULL)"));
    unit("01", "02", "3", "U");
    const int ficha = line("02", "3", "1.500.0000");
    const QVariant none;
    // Codes 7 and 8 have DESFOR rows. 99 has none, and the null QVariant leaves commitment 4
    // without a creditor, so commitments 3 and 4 (amounts 30 and 40) are not listed.
    for (const auto &[pkemp, codif] : { std::pair { 1, QVariant(7) }, std::pair { 2, QVariant(8) },
             std::pair { 3, QVariant(99) }, std::pair { 4, none } }) {
        // NEMPG is set to pkemp so numeroEmpenho follows the loop's key. Each amount is 10 × pkemp
        // with nothing liquidated, so it is all non-processed.
        rows.commitment({ .ficha = ficha, .date = rows.day(3, 5), .amount = 10.0 * pkemp, .pkemp = pkemp,
            .columns = { { QStringLiteral("NEMPG"), pkemp }, { QStringLiteral("CODIF"), codif } } });
    }
    run();

    EXPECT_EQ(under(QStringLiteral("quadro02/quadroDados02/inscritosQ02/unidadesQ02/unidadeQ02/"))
                  .filter(QRegularExpression(QStringLiteral("^(numeroEmpenho|credor|valorNaoProcessado)"))),
        (QStringList { QStringLiteral("numeroEmpenho=1"), QStringLiteral("credor=F"),
            QStringLiteral("valorNaoProcessado=10.00"), QStringLiteral("numeroEmpenho=2"), QStringLiteral("credor="),
            QStringLiteral("valorNaoProcessado=20.00") }));
}

// ---- quadro03

TEST_F(ContasAnuaisAccounting, Quadro03SplitsEachAccountsBalanceAtTheYearsEnd)
{
    // Account 1 has CONTAC "55-1", which is written as conta. Account 2 has none, and its conta
    // falls back to its CONTA "2".
    fx.db.exec(QStringLiteral("INSERT INTO DESCON (CONTA, BANCO, AGENCIA, CONTAC, RECUR) VALUES ('1', '001', '1234', "
                              "'55-1', 'MOVIMENTO')"));
    fx.db.exec(QStringLiteral("INSERT INTO DESCON (CONTA, BANCO, RECUR) VALUES ('2', '104', 'SALDO NEGATIVO')"));
    // A detail ties a detail key to an account, a BALCO_ZOLT account and a source. Movements are
    // booked against the detail.
    const auto detail = [&](int contad, const char *conta, const char *balco, const char *fonte) {
        fx.db.exec(QStringLiteral("INSERT INTO DESCON_DETALHE (CONTAD, CONTA, BALCO_ZOLT, FONTE_STN) VALUES (%1, "
                                  "'%2', '%3', '%4')")
                .arg(contad)
                .arg(QLatin1String(conta), QLatin1String(balco), QLatin1String(fonte)));
    };
    // A credit raises the detail's balance and a debit lowers it.
    const auto movement = [&](int contad, const char *conta, const char *date, double credi, double debit) {
        fx.db.exec(QStringLiteral("INSERT INTO ORDCAI (CONTA, CONTAD, DTLAN, CREDI, DEBIT) VALUES ('%1', %2, '%3', "
                                  "%4, %5)")
                .arg(QLatin1String(conta))
                .arg(contad)
                .arg(QLatin1String(date))
                .arg(credi)
                .arg(debit));
    };
    // Detail 1 on 311200000 feeds saldoCorrente and detail 2 on 311400000 feeds
    // saldoInvestimentos, both under account 1, source 1500.
    detail(1, "1", "311200000", "1.500");
    detail(2, "1", "311400000", "1.500");
    detail(3, "2", "311300000", "1.500");
    detail(4, "1", "311100000", "1.600"); // cash: no bank account
    detail(5, "2", "311300000", "1.700"); // no movement
    // Detail 1 ends the year at 2000 − 499.75 = 1500.25. The 999 of 2 January 2020 falls after the
    // year's end and is left out.
    movement(1, "1", "2019-01-01", 2000, 0);
    movement(1, "1", "2019-05-01", 0, 499.75);
    movement(1, "1", "2020-01-02", 999, 0); // after the year
    // The 200 on detail 2 is the 200.00 of investments.
    movement(2, "1", "2019-03-01", 200, 0);
    // Account 2's only movement is a debit of 50 on detail 3. Both its balances for source 1500
    // come out 0.00.
    movement(3, "2", "2019-03-01", 0, 50);
    // The 77 on cash detail 4 must show nowhere, so account 1 gets no entry for source 1600.
    movement(4, "1", "2019-03-01", 77, 0);
    run();

    // Entries are ordered by account, then source. Detail 5 has no movement but still gives
    // account 2 a zero entry for source 1700. fonte is the source with its dots removed.
    EXPECT_EQ(under(QStringLiteral("quadro03/quadroDados03/contasQ03/contaQ03/")),
        (QStringList { QStringLiteral("banco=001"), QStringLiteral("conta=55-1"), QStringLiteral("fonte=1500"),
            QStringLiteral("saldoCorrente=1500.25"), QStringLiteral("saldoInvestimentos=200.00"),
            QStringLiteral("valorAjustes=0.00"), QStringLiteral("banco=104"), QStringLiteral("conta=2"),
            QStringLiteral("fonte=1500"), QStringLiteral("saldoCorrente=0.00"),
            QStringLiteral("saldoInvestimentos=0.00"), QStringLiteral("valorAjustes=0.00"), QStringLiteral("banco=104"),
            QStringLiteral("conta=2"), QStringLiteral("fonte=1700"), QStringLiteral("saldoCorrente=0.00"),
            QStringLiteral("saldoInvestimentos=0.00"), QStringLiteral("valorAjustes=0.00") }));
}

} // namespace
} // namespace vqt::xml::test
