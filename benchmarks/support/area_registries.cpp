// Registries: the payment authorisers (some of them suppliers too, as the persons file
// must tell) and the public works with their contracts, monitoring events and amendments,
// spread over every month.
#include "exercise_areas.h"
#include "generation_context.h"

namespace vqt::synthetic {

// Writes three authoriser registers sharing codes 1..30, then each public work with one or two
// contracts. Each contract gets three monitoring events and sometimes an amendment.
void fillRegistries(GenerationContext &ctx)
{
    // A municipality has a few dozen authorisers whatever its size.
    const qint64 authorisers = 30;
    // The same thirty authorisers are written to each of these three tables.
    const char *const registers[] = { "ORDENPER", "TABAUTORIZADOR", "TABAUTORIZVALOR" };
    for (int r = 0; r < 3; ++r) {
        QStringList columns = { QStringLiteral("CODIGO"), QStringLiteral("NOME"), QStringLiteral("CPF") };
        // Only TABAUTORIZVALOR gets the limit column.
        if (r == 2)
            columns << QStringLiteral("VALOR_LIMITE");
        TableWriter writer = ctx.table(QString::fromLatin1(registers[r]), columns);
        // When a % 3 == 0, the person number is 1000 + 3a, the same in all three registers: a = 3
        // gives 1009. Other authorisers get 50000 + 1000r + a, distinct per register: a = 1 in the
        // second register gives 51001.
        for (qint64 a = 1; a <= authorisers; ++a) {
            // Every third is a natural-person supplier (DESFOR CODIF multiple of 3).
            const qint64 person = a % 3 == 0 ? 1000 + a * 3 : 50000 + r * 1000 + a;
            writer.add({ a, QStringLiteral("AUTORIZADOR %1.%2").arg(r + 1).arg(a), syntheticCpf(person),
                ctx.amount(100000, 100000000) });
        }
    }

    const qint64 works = ctx.count(200, 4);
    const QString year = QString::number(ctx.year());
    // Formats n % 12 + 1 as two digits, so n = 14 gives "03".
    auto month = [](qint64 n) { return QStringLiteral("%1").arg(n % 12 + 1, 2, 10, QLatin1Char('0')); };
    TableWriter obras = ctx.table(QStringLiteral("VQTZQ_OBRA"),
        { QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO"), QStringLiteral("OBJETIVO"),
            QStringLiteral("LOCALIZACAO"), QStringLiteral("CODCIDADE"), QStringLiteral("FONTE1"),
            QStringLiteral("VLR_FONTE1"), QStringLiteral("VLRORCAMENTO"), QStringLiteral("PROJETOEXISTENTE"),
            QStringLiteral("EMPRESA"), QStringLiteral("MES"), QStringLiteral("ANO") });
    TableWriter contracts = ctx.table(QStringLiteral("VQTZQ_CONTOBRA"),
        { QStringLiteral("CODIGO"), QStringLiteral("CODOBRA"), QStringLiteral("SERVICO"), QStringLiteral("PROCLICIT"),
            QStringLiteral("EMPRESA"), QStringLiteral("CNPJ"), QStringLiteral("NUMEROCONTRATO"),
            QStringLiteral("VALORCONTRATO"), QStringLiteral("EXECUTADOEXERCICIO"), QStringLiteral("AEXECUTAR"),
            QStringLiteral("INICIOCONTRATO"), QStringLiteral("FIMCONTRATO"), QStringLiteral("ART"),
            QStringLiteral("ISS"), QStringLiteral("CMA"), QStringLiteral("INSS"), QStringLiteral("FISCALCONTRATO"),
            QStringLiteral("MES"), QStringLiteral("ANO") });
    TableWriter events = ctx.table(QStringLiteral("VQTZQ_ACOMPOBRA"),
        { QStringLiteral("CODIGO"), QStringLiteral("CODCONTOBRA"), QStringLiteral("DATAEVENTO"),
            QStringLiteral("RESPONSAVEIS"), QStringLiteral("SITOBRA"), QStringLiteral("JUSTIFICATIVA") });
    TableWriter amendments = ctx.table(QStringLiteral("VQTZQ_ADITOBRA"),
        { QStringLiteral("CODIGO"), QStringLiteral("CODCONTOBRA"), QStringLiteral("NUMEROADITIVO"),
            QStringLiteral("DATAADITIVO"), QStringLiteral("PRAZO"), QStringLiteral("PRAZOADITADO"),
            QStringLiteral("VALOR"), QStringLiteral("VALORADITADO"), QStringLiteral("ART"), QStringLiteral("MOTIVO") });
    // Counters run across all works, so contract, event and amendment keys are unique in their
    // tables.
    qint64 contract = 0, event = 0, amendment = 0;
    for (qint64 w = 1; w <= works; ++w) {
        obras.add({ w, QStringLiteral("OBRA Nº %1 – PAVIMENTAÇÃO E DRENAGEM").arg(w), QStringLiteral("MELHORAR O ACESSO"),
            QStringLiteral("BAIRRO %1").arg(w % 40), QStringLiteral("599901"), QStringLiteral("1"),
            ctx.amount(1000000, 500000000), ctx.amount(1000000, 500000000), QStringLiteral("PROJETO %1").arg(w),
            entityCode(int(w)), month(w), year });
        // Odd works get two contracts and even works one: work 1 holds contracts 1 and 2, and work
        // 2 holds contract 3. The second contract's month is one later than the work's.
        for (int c = 0; c < (w % 2 ? 2 : 1); ++c) {
            ++contract;
            // Each contract starts on a drawn day and ends one year later.
            const QDate start = ctx.day();
            contracts.add({ contract, w, QStringLiteral("EXECUÇÃO DA OBRA %1").arg(w),
                QStringLiteral("%1/%2").arg(contract % 1000, 3, 10, QLatin1Char('0')).arg(year),
                QStringLiteral("CONSTRUTORA %1 LTDA").arg(contract), syntheticCnpj(5000 + contract),
                QStringLiteral("%1/%2").arg(contract).arg(year), ctx.amount(1000000, 500000000),
                ctx.amount(0, 100000000), ctx.amount(0, 400000000), start, start.addYears(1),
                QStringLiteral("ART%1").arg(contract), ctx.amount(0, 1000000), QStringLiteral("4521"),
                ctx.amount(0, 1000000), QStringLiteral("ENG. FISCAL %1").arg(contract % 17), month(w + c), year });
            // Three events per contract, with SITOBRA "1", "2" and "3" in that order.
            for (int e = 0; e < 3; ++e)
                events.add({ ++event, contract, ctx.day(), QStringLiteral("ENG. FISCAL %1").arg(contract % 17),
                    QString::number(e + 1), QStringLiteral("ETAPA %1").arg(e + 1) });
            // Every third contract, counted across all works, gets one amendment, numbered by the
            // running amendment counter.
            if (contract % 3 == 0)
                amendments.add({ ++amendment, contract, QStringLiteral("%1").arg(amendment), ctx.day(),
                    QStringLiteral("12 MESES"), QStringLiteral("6 MESES"), ctx.amount(1000000, 500000000),
                    ctx.amount(100000, 50000000), QStringLiteral("ART%1A").arg(contract),
                    QStringLiteral("REEQUILÍBRIO") });
        }
    }
}

} // namespace vqt::synthetic
