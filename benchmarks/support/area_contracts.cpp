// Contracts area: the classification registries the submission files map to the court's
// codes (functions, subfunctions, natures, bindings), the bank accounts payments are made
// from with their lines by funding source and movements, contracts with their amendments, agreements with their settlements, and the
// accountability dates of the cash advances the expense area made.
#include "exercise_areas.h"
#include "generation_context.h"
#include "platform/db/connection.h"

namespace vqt::synthetic {

void fillContracts(GenerationContext &ctx)
{
    const int year = ctx.year();
    const qint64 suppliers = ctx.count(5000, 10);
    const qint64 contracts = ctx.count(500, 10);
    const qint64 agreements = ctx.count(100, 6);

    // The expense area's functions and subfunctions (99/999 the contingency reserve); one
    // subfunction has no court code.
    const std::pair<const char *, const char *> functions[] = { { "4", "122" }, { "10", "301" }, { "12", "361" },
        { "8", "244" }, { "15", "451" }, { "26", "782" }, { "28", "843" }, { "99", "999" } };
    TableWriter function = ctx.table(
        QStringLiteral("TABFUNCAO"), { QStringLiteral("FUNCAO"), QStringLiteral("NOME"), QStringLiteral("FUNCAO_VQT") });
    TableWriter subfunction = ctx.table(QStringLiteral("TABSUBFUNCAO"),
        { QStringLiteral("SUBFUNCAO"), QStringLiteral("NOME"), QStringLiteral("SUBFUNCAO_VQT") });
    for (const auto &[f, s] : functions) {
        const QString own = QString::fromLatin1(f);
        function.add({ own, QStringLiteral("FUNÇÃO %1").arg(own), QStringLiteral("%1").arg(own.toInt(), 2, 10, QLatin1Char('0')) });
        subfunction.add({ QString::fromLatin1(s), QStringLiteral("SUBFUNÇÃO %1").arg(QString::fromLatin1(s)),
            qstrcmp(s, "843") == 0 ? QVariant() : QVariant(QString::fromLatin1(s)) });
    }

    // The natures of the expense area's lines, each with its court code.
    const SqlRows natures = ctx.connection().select(QStringLiteral(
        "SELECT DISTINCT CATEC FROM DESDIS WHERE CATEC IS NOT NULL UNION SELECT DISTINCT CATEC_ANT FROM DESPES "
        "WHERE CATEC_ANT IS NOT NULL ORDER BY 1"));
    TableWriter nature = ctx.table(QStringLiteral("TABCATEC"),
        { QStringLiteral("CATEC"), QStringLiteral("NOME"), QStringLiteral("COD_VQT") });
    for (qsizetype i = 0; i < natures.size(); ++i) {
        const QString code = natures.text(i, QStringLiteral("CATEC"));
        // An element ("3.3.90.30") gets the court's sub-element ".00"; a full code stays as it is.
        const QString court = code.count(u'.') == 3 ? code + QStringLiteral(".00") : code;
        nature.add({ code, QStringLiteral("NATUREZA %1").arg(code), court });
    }

    TableWriter binding = ctx.table(QStringLiteral("VINCODIGO"),
        { QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGONOME") });
    for (int g = 1; g <= 3; ++g) {
        for (int c = 0; c < 4; ++c) {
            binding.add({ QStringLiteral("%1").arg(g, 2, 10, QLatin1Char('0')), QString::number(100 + c * 10),
                QStringLiteral("VÍNCULO %1.%2").arg(g).arg(100 + c * 10) });
        }
    }

    // The accounts of the payments ("10000" to "10006"), one of bank "000".
    TableWriter accounts = ctx.table(QStringLiteral("DESCON"),
        { QStringLiteral("CONTA"), QStringLiteral("BANCO"), QStringLiteral("AGENCIA"), QStringLiteral("EMPRESA") });
    for (int a = 0; a < 7; ++a)
        accounts.add({ QString::number(10000 + a), a == 3 ? QStringLiteral("000") : QStringLiteral("001"),
            QStringLiteral("%1-%2").arg(1000 + a).arg(a), entityCode(a) });

    // Contracts signed over the year, one in five amended.
    TableWriter contract = ctx.table(QStringLiteral("CONTRATOS"),
        { QStringLiteral("CODIGO"), QStringLiteral("CODIF"), QStringLiteral("NPROLI"), QStringLiteral("LICITACAO_VQT"),
            QStringLiteral("VALCON"), QStringLiteral("VIGENI"), QStringLiteral("VIGENF"), QStringLiteral("DTASSI"),
            QStringLiteral("DTPUBL") });
    TableWriter amendment = ctx.table(QStringLiteral("CONTRATOSADITAMENTO"),
        { QStringLiteral("CONTRATO"), QStringLiteral("TERMO"), QStringLiteral("DESCRICAO"), QStringLiteral("VALOR"),
            QStringLiteral("DTLAN"), QStringLiteral("DATAENCERRAMENTO") });
    for (qint64 c = 1; c <= contracts; ++c) {
        const int month = int((c - 1) * 12 / contracts) + 1;
        const QDate signedOn = ctx.day(month);
        const QString code = QStringLiteral("CT%1").arg(c);
        contract.add({ code, (c * 7) % suppliers + 1, QStringLiteral("%1/%2").arg(c).arg(year),
            c % 4 == 0 ? QVariant() : QVariant(QStringLiteral("%1").arg(c, 14, 10, QLatin1Char('0'))),
            ctx.amount(100000, 500000000), signedOn, signedOn.addYears(1), signedOn, signedOn.addDays(3) });
        if (c % 5 == 0) {
            const QDate on = ctx.day(qMin(12, month + 1));
            amendment.add({ code, QStringLiteral("%1º TERMO").arg(c % 3 + 1),
                QStringLiteral("Aditamento de prazo e valor - %1%").arg(c % 25), ctx.amount(-500000, 5000000), on,
                on.addMonths(6) });
        }
    }

    // Agreements over the year, with one or two settlements.
    TableWriter agreement = ctx.table(QStringLiteral("CADCONV"),
        { QStringLiteral("CONVENIO"), QStringLiteral("PROCESSO"), QStringLiteral("NUMERO"), QStringLiteral("ESPECIF"),
            QStringLiteral("VALOR"), QStringLiteral("DATA"), QStringLiteral("DTVENC"), QStringLiteral("DTPUB"),
            QStringLiteral("CONTA"), QStringLiteral("BALCO") });
    TableWriter settlement = ctx.table(
        QStringLiteral("CADCONVQUITADO"), { QStringLiteral("CONVENIO"), QStringLiteral("VALOR"), QStringLiteral("DTLAN") });
    for (qint64 a = 1; a <= agreements; ++a) {
        const int month = int((a - 1) * 12 / agreements) + 1;
        const QDate on = ctx.day(month);
        agreement.add({ a, QStringLiteral("CV%1/%2").arg(a).arg(year % 100), QStringLiteral("ENTIDADE PARCEIRA %1").arg(a),
            QStringLiteral("Convênio para execução do projeto %1").arg(a), ctx.amount(1000000, 200000000), on,
            on.addYears(1), a % 6 == 0 ? QVariant() : QVariant(on.addDays(5)), QString::number(10000 + a % 7),
            QStringLiteral("1.1.3.8.1.%1").arg(a % 9 + 1, 2, 10, QLatin1Char('0')) });
        for (int s = 0; s < 1 + int(a % 2); ++s)
            settlement.add({ a, ctx.amount(100000, 50000000), ctx.day(qMin(12, month + 1 + s)) });
    }

    // The accountability date of each advance's accountability row.
    const SqlRows accounted = ctx.connection().select(
        QStringLiteral("SELECT PKEMP, DATAE FROM DESPES WHERE TPEM = 'DA' ORDER BY PKEMP"));
    TableWriter accountability
        = ctx.table(QStringLiteral("DESPESAD"), { QStringLiteral("PKEMP"), QStringLiteral("DTPRESTACAO") });
    for (qsizetype i = 0; i < accounted.size(); ++i)
        accountability.add({ accounted.value(i, QStringLiteral("PKEMP")),
            accounted.value(i, QStringLiteral("DATAE")).toDate().addDays(i % 5) });

    // The accounts' lines by funding source (current account, investments "3114", cash
    // "3111") with the year's movements, opening balances on 1 January and a few of the
    // next year's.
    TableWriter detail = ctx.table(QStringLiteral("DESCON_DETALHE"),
        { QStringLiteral("CONTAD"), QStringLiteral("CONTA"), QStringLiteral("BALCO_ZOLT"), QStringLiteral("FONTE_STN") });
    // Numbered from 50,000,000: the education area numbers its movements from 1.
    TableWriter movement = ctx.table(QStringLiteral("ORDCAI"),
        { QStringLiteral("ID"), QStringLiteral("CONTA"), QStringLiteral("CONTAD"), QStringLiteral("DTLAN"),
            QStringLiteral("CREDI"), QStringLiteral("DEBIT") });
    qint64 movementId = 50000000;
    const char *const ledgerAccounts[] = { "311200000", "311400000", "311100000" };
    const char *const sources[] = { "1.500.0000", "1.540.0000", "1.600.0000", "1.800.0000" };
    QList<std::pair<int, QString>> lines;
    for (int a = 0; a < 7; ++a) {
        for (const char *source : sources) {
            for (const char *ledgerAccount : ledgerAccounts) {
                const int contad = 100000 + int(lines.size());
                lines << std::pair { contad, QString::number(10000 + a) };
                detail.add({ contad, lines.last().second, QLatin1String(ledgerAccount), QLatin1String(source) });
                movement.add(
                    { ++movementId, lines.last().second, contad, QDate(year, 1, 1), ctx.amount(100000, 500000000), 0 });
            }
        }
    }
    const qint64 movements = ctx.count(20000, lines.size());
    for (qint64 n = 0; n < movements; ++n) {
        const auto &[contad, conta] = lines.at(n % lines.size());
        const QDate on = n % 50 == 0 ? QDate(year + 1, 1, 5) : ctx.day(int(n * 12 / movements) + 1);
        const bool credit = ctx.chance(0.5);
        const QVariant value = ctx.amount(100, 20000000);
        movement.add({ ++movementId, conta, contad, on, credit ? value : QVariant(0), credit ? QVariant(0) : value });
    }
}

} // namespace vqt::synthetic
