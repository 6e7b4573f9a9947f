// What the accountant types on the Resolution 012/2016 screens for the annual accounts:
// the Anexo 19 packet (eight components), the Quadro 08 packets (rates, three blocks of
// thirteen months, instalment plans with their monthly payments, shortfall transfers),
// the Quadro 09 packets, the targets reached by the plan's actions (PPA_ACOES_EXEC) and
// notes of the entity's own beside the ledger module's. Current exercise only.
#include "exercise_areas.h"
#include "generation_context.h"
#include "platform/memtable/mem_table.h"
#include "resolution/instalment_plan_editor.h"
#include "resolution/packet_screen_module.h"
#include "resolution/tdm_anexo19_012_2016.h"
#include "resolution/tdm_quadro08_012_2016.h"
#include "resolution/tdm_quadro09_012_2016.h"

namespace vqt::synthetic {

namespace {

// Builds an in-memory table from the given fields, appends each row in order and saves it as XML,
// then adds one XMLFORFILES row holding the packet name and that XML text.
void store(TableWriter &packets, const QString &name, const std::vector<FieldDef> &fields,
    const QList<QVariantList> &rows)
{
    MemTable table(name);
    for (const FieldDef &field : fields)
        table.addField(field);
    // The order is fixed: all fields first, then createDataSet, and only then the records,
    // followed by the merge and the save.
    table.createDataSet();
    for (const QVariantList &row : rows)
        table.appendRecord(row);
    table.mergeChangeLog();
    packets.add({ name, table.saveToXml() });
}

// Yields one row for each template row of PacketScreenModule::monthRows(), in that order. Column 0
// of the template is kept and the rest is replaced: a random base, one due amount repeated in
// three columns, a small amount, the due amount again, a due date and a transfer date.
QList<QVariantList> months(GenerationContext &ctx)
{
    QList<QVariantList> rows;
    int month = 0;
    for (QVariantList row : PacketScreenModule::monthRows()) {
        ++month;
        const QVariant base = ctx.amount(10000000, 90000000);
        const QVariant due = ctx.amount(1000000, 9000000);
        // std::min keeps the month valid for QDate. Any template row past the twelfth falls on
        // December 20 of the exercise year.
        const QDate dueDate(ctx.year(), std::min(month, 12), 20);
        // The transfer date is two days before the due date. For example, a March 20 due date is
        // transferred on March 18. It is null only when chance(0.05) succeeds.
        row = { row.value(0), base, due, due, ctx.amount(0, 100000), due, dueDate,
            // One month in twenty paid without its transfer date: a reported gap.
            ctx.chance(0.05) ? QVariant() : QVariant(dueDate.addDays(-2)) };
        rows << row;
    }
    return rows;
}

// `plans` instalment plans, each with a payment a month.
void instalmentPlans(GenerationContext &ctx, TableWriter &packets, const QString &plansName,
    const QString &paymentsName, qint64 plans)
{
    QList<QVariantList> planRows;
    QList<QVariantList> paymentRows;
    for (qint64 p = 1; p <= plans; ++p) {
        // The plan number p is the key that the payments repeat. The term reads "p/(year-2)": plan
        // 3 in a 2022 exercise gets "3/2020".
        planRows << QVariantList { p, QStringLiteral("%1/%2").arg(p).arg(ctx.year() - 2), ctx.day(),
            ctx.amount(10000000, 500000000), ctx.amount(100000, 5000000), 60, 1.0,
            QStringLiteral("CONTRIBUIÇÕES NÃO REPASSADAS, TERMO %1").arg(p), ctx.amount(0, 100000000),
            ctx.amount(10000000, 600000000), ctx.day() };
        // Each plan gets twelve payments, one on the 15th of each month. The second column runs
        // from 25 to 36.
        for (int m = 1; m <= 12; ++m)
            paymentRows << QVariantList { p, 24 + m, QDate(ctx.year(), m, 15), ctx.amount(100000, 1000000),
                ctx.amount(10000000, 500000000) };
    }
    // Both packets are stored only after every plan exists, so each payment's plan number, from 1
    // to plans, is present in the plans packet.
    store(packets, plansName, InstalmentPlanEditor::planFields(), planRows);
    store(packets, paymentsName, InstalmentPlanEditor::paymentFields(), paymentRows);
}

} // namespace

// Each Resolution packet becomes one name/XML row in XMLFORFILES. PPA_ACOES_EXEC and
// NOTA_EXPLICATIVA are then filled row by row.
void fillResolutionInput(GenerationContext &ctx)
{
    // The previous exercise's database gets none of these tables.
    if (ctx.previousExercise())
        return;
    TableWriter packets
        = ctx.table(QStringLiteral("XMLFORFILES"), { QStringLiteral("NOMEARQUIVO"), QStringLiteral("ARQUIVO") });

    QList<QVariantList> components;
    for (QVariantList row : TDMAnexo19_012_2016::linhas()) {
        // Each Anexo 19 template line keeps its first two columns and gets seventeen random
        // amounts from 0.00 to 9000000.00.
        row = row.mid(0, 2);
        for (int c = 0; c < 17; ++c)
            row << ctx.amount(0, 900000000);
        components << row;
    }
    store(packets, TDMAnexo19_012_2016::kPacote, TDMAnexo19_012_2016::campos(), components);

    // This packet is a single row. Its dates follow the exercise year: for 2022 they are 10
    // December 2019 and 20 January 2022.
    store(packets, TDMQuadro08_012_2016::kPacote, TDMQuadro08_012_2016::camposPrincipais(),
        { { QStringLiteral("1876/%1").arg(ctx.year() - 3), QDate(ctx.year() - 3, 12, 10), 14, 14, 14, 16.5, 4.2,
            QDate(ctx.year(), 1, 20) } });
    // Each block calls months() again, so blocks A, B and C draw their own amounts and gap months
    // even though they share the template rows.
    store(packets, TDMQuadro08_012_2016::kPacoteA, PacketScreenModule::monthFields(QStringLiteral("RETIDA")),
        months(ctx));
    store(packets, TDMQuadro08_012_2016::kPacoteB, PacketScreenModule::monthFields(QStringLiteral("DEVIDA")),
        months(ctx));
    store(packets, TDMQuadro08_012_2016::kPacoteC, PacketScreenModule::monthFields(QStringLiteral("DEVIDA")),
        months(ctx));
    // count(40) is at least 1. At scale 0.5 it gives 20 plans and therefore 240 payments.
    instalmentPlans(ctx, packets, TDMQuadro08_012_2016::kPacoteD, TDMQuadro08_012_2016::kPacoteD2, ctx.count(40));
    QList<QVariantList> transfers;
    // Twelve transfers are dated the 28th of each month, a day that exists in February too.
    for (int m = 1; m <= 12; ++m)
        transfers << QVariantList { ctx.amount(1000000, 90000000), QDate(ctx.year(), m, 28) };
    store(packets, TDMQuadro08_012_2016::kPacoteE,
        { PacketScreenModule::money(QStringLiteral("VALOR")), PacketScreenModule::date(QStringLiteral("DATAREPASSE")) },
        transfers);

    store(packets, TDMQuadro09_012_2016::kPacoteA, PacketScreenModule::monthFields(QStringLiteral("RETIDA")),
        months(ctx));
    store(packets, TDMQuadro09_012_2016::kPacoteB, PacketScreenModule::monthFields(QStringLiteral("DEVIDA")),
        months(ctx));
    instalmentPlans(ctx, packets, TDMQuadro09_012_2016::kPacoteC, TDMQuadro09_012_2016::kPacoteC2, ctx.count(20));

    // The target each plan action reached by December.
    const SqlRows actions = ctx.connection().select(QStringLiteral("SELECT CODACAO FROM PPA_ACOES"));
    TableWriter reached
        = ctx.table(QStringLiteral("PPA_ACOES_EXEC"), { QStringLiteral("CODACAO"), QStringLiteral("INDICEDEZ") });
    for (const QVariantList &action : actions.data())
        reached.add({ action.value(0), ctx.amount(0, 10000000) });

    // The entity's own notes, which quadro11 lists beside the ledger module's.
    TableWriter notes = ctx.table(QStringLiteral("NOTA_EXPLICATIVA"),
        { QStringLiteral("NUMERO"), QStringLiteral("TIPO"), QStringLiteral("CHAVE"), QStringLiteral("NUMERONOTA"),
            QStringLiteral("DESCR_NOTA"), QStringLiteral("ORIGEM") });
    // ctx.count(30) is re-evaluated on each test but returns the same value each time. NUMERO and
    // NUMERONOTA count up from 101, while CHAVE is the plain index as text, so note 1 is 101, "1",
    // 101, "NE1".
    for (qint64 n = 1; n <= ctx.count(30); ++n)
        notes.add({ 100 + n, 0, QString::number(n), 100 + n,
            QStringLiteral("Nota explicativa %1 da entidade: critérios & premissas adotados.").arg(n),
            QStringLiteral("NE%1").arg(n) });
}

} // namespace vqt::synthetic
