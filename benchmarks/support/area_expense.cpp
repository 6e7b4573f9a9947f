// Expense area: suppliers, budget lines of every entity and fund, and the year's ledger on
// them: appropriation changes, commitments, their liquidations (some annulled) with invoices,
// payment orders and how each order is apportioned among the liquidations it pays, with the
// retentions (deductions) some payments make into revenue items marked as retention items.
// Lines name their budget unit, and those of earlier years' unpaid commitments their
// extra-budgetary item (extra_budget area); earlier years' commitments are dated in their year
// (kept in ANO_RESTO) and carry the unit (branch and body of TABPODER/TABORGAO) and nature
// they were carried with; one in four has a tenth annulled in the year. Lines carry their
// functional and programme classification and resource tie (the contingency reserve is
// 99/999); commitments their process, procurement, contract and agreement (contracts area),
// and one in forty of the year's is a cash advance with its accountability. What links to
// other areas is derived from the row numbers, so no random draw is added for it.
#include "exercise_areas.h"
#include "generation_context.h"
#include "platform/db/connection.h"

namespace vqt::synthetic {

namespace {

// Economic categories of the budget lines (element of expense).
const char *const kCategories[] = { "3.1.90.11", "3.1.90.13", "3.3.90.30", "3.3.90.36", "3.3.90.39",
    "3.3.90.40", "3.3.50.43", "4.4.90.51", "4.4.90.52", "3.2.90.21", "4.6.90.71", "3.3.90.93", "4.5.90.66",
    "3.3.91.39", "3.1.91.13", "9.9.99.99" };
// Function and subfunction of a line by its category: the contingency reserve is 99/999.
std::pair<const char *, const char *> functionOf(qint64 line, const char *category)
{
    if (QByteArray(category).startsWith("9.9"))
        return { "99", "999" };
    // The contracts area maps these to the court's codes.
    static const std::pair<const char *, const char *> functions[] = { { "4", "122" }, { "10", "301" },
        { "12", "361" }, { "8", "244" }, { "15", "451" }, { "26", "782" }, { "28", "843" } };
    return functions[line % qint64(std::size(functions))];
}

// Procurement texts of commitments, every modality the commitments file tells apart.
const char *const kProcurements[] = { "PREGÃO PRESENCIAL", "PREGÃO ELETRÔNICO", "DISPENSA DE LICITAÇÃO",
    "INEXIGIBILIDADE", "CONCORRÊNCIA", "TOMADA DE PREÇOS", "CONVITE", "OUTROS" };

// An amount text ("1234.56") in cents, and back.
qint64 centsOf(const QVariant &amount)
{
    const QString text = amount.toString();
    const qsizetype point = text.indexOf(u'.');
    const qint64 whole = text.left(point).toLongLong();
    const qint64 fraction = text.mid(point + 1).toLongLong();
    return text.startsWith(u'-') ? whole * 100 - fraction : whole * 100 + fraction;
}

// The unit an earlier year's commitment was carried with (area_core's earlier units).
QString earlierUnit(qint64 commitment)
{
    return QStringLiteral("%1%2%3")
        .arg(1 + commitment % 2, 2, 10, QLatin1Char('0'))
        .arg(1 + commitment % 4, 2, 10, QLatin1Char('0'))
        .arg(commitment % 9 + 1, 2, 10, QLatin1Char('0'));
}

QVariant amountOfCents(qint64 cents)
{
    const qint64 a = cents < 0 ? -cents : cents;
    return QString((cents < 0 ? QStringLiteral("-") : QString())
        + QStringLiteral("%1.%2").arg(a / 100).arg(a % 100, 2, 10, QLatin1Char('0')));
}

} // namespace

void fillExpense(GenerationContext &ctx)
{
    const qint64 suppliers = ctx.count(5000, 10);
    const qint64 lines = ctx.count(2000, 10);
    const qint64 commitments = ctx.count(20000, 20);
    const qint64 payments = ctx.count(15000, 10);

    TableWriter desfor = ctx.table(QStringLiteral("DESFOR"),
        { QStringLiteral("CODIF"), QStringLiteral("NOMEFOR"), QStringLiteral("NOME"), QStringLiteral("INSMF"),
            QStringLiteral("CODTIP"), QStringLiteral("BLOQ_OPCAO"), QStringLiteral("DATA_BLOQ") });
    for (qint64 c = 1; c <= suppliers; ++c) {
        const bool company = c % 3 != 0;
        const QString name = company ? QStringLiteral("FORNECEDOR %1 COMÉRCIO E SERVIÇOS LTDA").arg(c)
                                     : QStringLiteral("PESSOA FÍSICA Nº %1").arg(c);
        // One in twenty is blocked, on a day anywhere in the year.
        const bool blocked = c % 20 == 7;
        desfor.add({ c, name, name, company ? syntheticCnpj(1000 + c) : syntheticCpf(1000 + c),
            company ? QStringLiteral("01") : QStringLiteral("02"),
            blocked ? QStringLiteral("B") : (c % 2 ? QStringLiteral("N") : QVariant()),
            blocked ? QVariant(ctx.day()) : QVariant() });
    }

    TableWriter desdis = ctx.table(QStringLiteral("DESDIS"),
        { QStringLiteral("FICHA"), QStringLiteral("EMPRESA"), QStringLiteral("FUNDO"), QStringLiteral("BALCO"),
            QStringLiteral("EXTRA"), QStringLiteral("CATEC"), QStringLiteral("PODER"), QStringLiteral("ORGAO"),
            QStringLiteral("UNIDADE"), QStringLiteral("CODLO"), QStringLiteral("FICHA_EXTRA"),
            QStringLiteral("RPROC"), QStringLiteral("DOTAC"), QStringLiteral("CREDITO"), QStringLiteral("FUNCAO"),
            QStringLiteral("SUBFUNCAO"), QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"),
            QStringLiteral("FONINDUSO"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO") });
    for (qint64 f = 1; f <= lines; ++f) {
        // One line in fifteen holds earlier years' unpaid commitments, on the entity's
        // extra-budgetary item of not processed or of processed ones. Of the year's lines one
        // in twenty was opened by a special credit and one in twenty by an extraordinary one
        // (no initial appropriation); the others have their appropriation (not drawn from
        // the random source, so the other columns stay as they were). Appropriation changes
        // come with the plan area's decrees.
        const bool earlier = f % 15 == 0;
        const bool processed = earlier && f / 15 % 2 == 1;
        const BudgetUnit unit = budgetUnit(int(f));
        const QString opened = f % 20 == 3 ? QStringLiteral("ES") : (f % 20 == 13 ? QStringLiteral("EX") : QString());
        const char *category = kCategories[f % qint64(std::size(kCategories))];
        const auto [function, subfunction] = functionOf(f, category);
        const qint64 action = f % 8 + 1;
        desdis.add({ f, entityCode(int(f)), f % 4 == 0 ? QVariant(int(f / 4 % fundCount()) + 1) : QVariant(),
            earlier ? QStringLiteral("3211%1").arg(f % 10) : QStringLiteral("2213%1").arg(f % 10),
            earlier ? QStringLiteral("S") : QStringLiteral("N"), QString::fromLatin1(category), unit.poder,
            unit.orgao, unit.unidade, unit.codlo(),
            earlier ? QVariant(processed ? kExtraProcessed : kExtraNotProcessed) : QVariant(),
            processed ? QStringLiteral("S") : QStringLiteral("N"),
            opened.isEmpty() && !earlier ? QStringLiteral("%1.00").arg(10000 + f * 137 % 900000) : QStringLiteral("0"),
            opened.isEmpty() ? QVariant() : QVariant(opened), QString::fromLatin1(function),
            QString::fromLatin1(subfunction), QStringLiteral("%1").arg(f % 3 + 1, 4, 10, QLatin1Char('0')),
            // The plan area's projects: action a is (a mod 3 + 1) followed by a in three digits.
            QStringLiteral("%1%2").arg(action % 3 + 1).arg(action, 3, 10, QLatin1Char('0')),
            QString::number(f % 2), QStringLiteral("%1").arg(f % 3 + 1, 2, 10, QLatin1Char('0')),
            QStringLiteral("%1").arg(100 + f % 4 * 10) });
    }

    TableWriter despes = ctx.table(QStringLiteral("DESPES"),
        { QStringLiteral("PKEMP"), QStringLiteral("NEMPG"), QStringLiteral("FICHA"), QStringLiteral("CODIF"),
            QStringLiteral("DATAE"), QStringLiteral("TPEM"), QStringLiteral("VADEM"), QStringLiteral("CFPRO_ANT"),
            QStringLiteral("CATEC_ANT"), QStringLiteral("CODLO_ANT"), QStringLiteral("ANO_RESTO"),
            QStringLiteral("PKEMPA"), QStringLiteral("CATEC_STN"), QStringLiteral("PROC"), QStringLiteral("PRODU"),
            QStringLiteral("CATEC"), QStringLiteral("LICIT"), QStringLiteral("LICITACAO_VQT"),
            QStringLiteral("CONTRATO"), QStringLiteral("CONVENIO") });
    // Annulments and advance accountabilities take the keys after the commitments'.
    qint64 movementKey = commitments;
    // Contracts and agreements of the contracts area that commitments name.
    const qint64 contracts = ctx.count(500, 10);
    const qint64 agreements = ctx.count(100, 6);
    TableWriter liquidations = ctx.table(QStringLiteral("DESSUB"),
        { QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NUMLIQ"), QStringLiteral("DATAE"),
            QStringLiteral("VADEM"), QStringLiteral("NUMSUBA"), QStringLiteral("DOC"),
            QStringLiteral("CODIF_RESPATESTO"), QStringLiteral("PRODU") });
    TableWriter invoices = ctx.table(QStringLiteral("NOTA"),
        { QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"), QStringLiteral("NOTA"), QStringLiteral("SERIE"),
            QStringLiteral("DTLAN"), QStringLiteral("DATA"), QStringLiteral("VALOR") });
    const char *const documents[] = { "NOTA FISCAL", "RECIBO", "FOLHA DE PAGAMEN", "DIÁRIA", "OUTROS" };
    struct Liquidation
    {
        qint64 commitment;
        int number;
        int month;
    };
    std::vector<Liquidation> liquidated;
    qint64 liquidationNumber = 0;
    for (qint64 e = 1; e <= commitments; ++e) {
        const qint64 line = (e * 7919) % lines + 1;
        const bool earlier = line % 15 == 0;
        const int month = int((e - 1) * 12 / commitments) + 1;
        const QDate day = ctx.day(month);
        const QVariant amount = ctx.amount(5000, 20000000);
        // An earlier year's commitment is dated in its year (one to three years back) and
        // keeps its unit: branch "01" or "02", body "01" to "04", unit "01" to "09"
        // (CODLO = PODER || ORGAO || UNIDADE, as area_core's earlier units).
        const int yearsBack = 1 + int(e % 3);
        const QVariant year = earlier ? QVariant(ctx.year() - yearsBack) : QVariant();
        const QVariant unit = earlier ? QVariant(earlierUnit(e)) : QVariant();
        const QVariant cfpro = earlier ? QVariant(QStringLiteral("%1.%2.%3.%4")
                                                      .arg(4 + e % 20, 2, 10, QLatin1Char('0'))
                                                      .arg(100 + e % 300, 3, 10, QLatin1Char('0'))
                                                      .arg(1000 + e % 50, 4, 10, QLatin1Char('0'))
                                                      .arg(2000 + e % 90, 4, 10, QLatin1Char('0')))
                                       : QVariant();
        const QVariant catec
            = earlier ? QVariant(QString::fromLatin1(kCategories[e % qint64(std::size(kCategories))])) : QVariant();
        // One commitment of the year's lines in forty is a cash advance, accounted for (to
        // the cent) in the month after it; none of these draw from the random source.
        const bool advance = !earlier && e % 40 == 11;
        const QString category = QString::fromLatin1(kCategories[line % qint64(std::size(kCategories))]);
        // The year's commitments carry the court's nature; earlier years' the one they were carried with.
        const QVariant catecStn = earlier ? QVariant() : QVariant(category + QStringLiteral(".00"));
        const QVariantList procurement { e % 9 == 0 ? QVariant() : QVariant(QStringLiteral("%1/%2").arg(e).arg(ctx.year())),
            QStringLiteral("EMPENHO %1 - AQUISIÇÃO DE MATERIAIS E SERVIÇOS PARA A UNIDADE").arg(e), category,
            QString::fromUtf8(kProcurements[e % qint64(std::size(kProcurements))]),
            e % 3 == 0 ? QVariant() : QVariant(QStringLiteral("%1").arg(e, 14, 10, QLatin1Char('0'))),
            !earlier && e % 10 == 1 ? QVariant(QStringLiteral("CT%1").arg(e % contracts + 1)) : QVariant(),
            !earlier && e % 20 == 11 ? QVariant(e % agreements + 1) : QVariant() };
        despes.add(QVariantList { e, e, line, (e * 104729) % suppliers + 1, earlier ? day.addYears(-yearsBack) : day,
                       advance ? QStringLiteral("AD")
                               : (e % 5 == 0 ? QStringLiteral("GL")
                                             : (e % 7 == 0 ? QStringLiteral("ES") : QStringLiteral("OR"))),
                       amount, cfpro, catec, unit, year, QVariant(), catecStn }
            + procurement);
        if (advance)
            despes.add(QVariantList { ++movementKey, e, line, (e * 104729) % suppliers + 1,
                           QDate(ctx.year(), qMin(12, month + 1), 10), QStringLiteral("DA"),
                           amountOfCents(-centsOf(amount)), QVariant(), QVariant(), QVariant(), QVariant(), e,
                           catecStn }
                + procurement);
        // One earlier year's commitment in four has a tenth of it annulled in the year.
        if (earlier && e % 4 == 0)
            despes.add(QVariantList { ++movementKey, e, line, (e * 104729) % suppliers + 1, day, QStringLiteral("AN"),
                           amountOfCents(-centsOf(amount) / 10), cfpro, catec, unit, year, e, QVariant() }
                + procurement);
        // Four commitments in five are liquidated, one in four of those twice; one
        // liquidation in forty is annulled later. Three in four carry an invoice.
        const int parts = e % 5 == 4 ? 0 : (e % 4 == 0 ? 2 : 1);
        int numsub = 0;
        for (int p = 0; p < parts; ++p) {
            const int liquidationMonth = qMin(12, month + p);
            const QVariant value = ctx.amount(2500, 10000000);
            liquidations.add({ e, ++numsub, ++liquidationNumber, ctx.day(liquidationMonth), value, QVariant(),
                QString::fromUtf8(documents[e % qint64(std::size(documents))]), (e * 13) % suppliers + 1,
                QStringLiteral("LIQUIDAÇÃO %1 DO EMPENHO %2").arg(numsub).arg(e) });
            if (e % 4 != 3) {
                const QDate issued = ctx.day(liquidationMonth);
                invoices.add({ e, numsub, QString::number(10000 + liquidationNumber), QStringLiteral("1"), issued,
                    issued, value });
            }
            liquidated.push_back({ e, numsub, liquidationMonth });
            if (liquidationNumber % 40 == 0) {
                liquidations.add({ e, ++numsub, ++liquidationNumber, ctx.day(qMin(12, liquidationMonth + 1)),
                    QStringLiteral("-%1").arg(value.toString()), numsub - 1, QString::fromUtf8(documents[4]),
                    (e * 13) % suppliers + 1, QStringLiteral("ANULAÇÃO DA LIQUIDAÇÃO %1").arg(numsub - 1) });
            }
        }
    }

    // Revenue items that receive retentions: one revenue item in thirty (the revenue area
    // ran first, in the same transaction).
    std::vector<int> retentionItems;
    const SqlRows items = ctx.connection().select(
        QStringLiteral("SELECT FICHA FROM RECDIS WHERE CODRE NOT STARTING WITH '9' AND MOD(FICHA, 30) = 1 ORDER BY FICHA"));
    TableWriter retention = ctx.table(QStringLiteral("DESCSUB"), { QStringLiteral("FICHA") });
    for (qsizetype i = 0; i < items.size(); ++i) {
        retentionItems.push_back(items.value(i, QStringLiteral("FICHA")).toInt());
        retention.add({ retentionItems.back() });
    }

    // Every order that pays commitments is apportioned among liquidations (the submission
    // run stops on one that is not); one payment in six retains a part.
    TableWriter orders = ctx.table(QStringLiteral("ORDPAG"),
        { QStringLiteral("ORDPG"), QStringLiteral("ORDPGSEQ"), QStringLiteral("EMPRESA"), QStringLiteral("COMP"),
            QStringLiteral("DTPAG"), QStringLiteral("VALOR") });
    TableWriter shares = ctx.table(QStringLiteral("RATEIO_PAGAMENTO"),
        { QStringLiteral("ID"), QStringLiteral("ORDPG"), QStringLiteral("PKEMP"), QStringLiteral("NUMSUB"),
            QStringLiteral("NEMPG"), QStringLiteral("DTLAN"), QStringLiteral("VALOR"), QStringLiteral("DESCO"),
            QStringLiteral("EMPRESA"), QStringLiteral("CONTA"), QStringLiteral("TIPODOCFINAN"),
            QStringLiteral("FICHAREC") });
    qint64 share = 0;
    for (qint64 o = 1; o <= payments && !liquidated.empty(); ++o) {
        const int month = int((o - 1) * 12 / payments) + 1;
        const QDate paid = ctx.day(month);
        const int entity = entityCode(int(o));
        orders.add({ o, o, entity, QStringLiteral("S"), paid, ctx.amount(5000, 10000000) });
        const int parts = o % 3 == 0 ? 2 : 1;
        for (int p = 0; p < parts; ++p) {
            const Liquidation &l = liquidated[size_t((o * 31 + p) % qint64(liquidated.size()))];
            const bool retains = !retentionItems.empty() && (o + p) % 6 == 0;
            shares.add({ ++share, o, l.commitment, l.number, l.commitment, paid, ctx.amount(1000, 5000000),
                retains ? ctx.amount(100, 50000) : QVariant(), entity,
                QStringLiteral("%1").arg(10000 + o % 7), o % 2 ? 2 : 3,
                retains ? QVariant(retentionItems[size_t(o % qint64(retentionItems.size()))]) : QVariant() });
        }
    }
}

} // namespace vqt::synthetic
