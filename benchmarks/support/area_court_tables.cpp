// The court's code tables, data packets in the table-definitions folder (written once,
// with the current exercise). The revenue table is read by every submission run, so it is
// made at the scale of a large municipality's classification.
#include "exercise_areas.h"
#include "generation_context.h"
#include "platform/memtable/mem_table.h"

namespace vqt::synthetic {

namespace {

// Fields are added before createDataSet and records appended after it. Row n gets code(n) and the
// description with its %1 replaced by n, for n from 1 to rows. The change log is merged before the
// file is saved under the table-definitions folder.
void writeCodeTable(GenerationContext &ctx, const QString &name, qint64 rows,
    const std::function<QString(qint64)> &code, const QString &description)
{
    MemTable table(name);
    table.addField({ QStringLiteral("Codigo"), FieldType::String, 30 });
    table.addField({ QStringLiteral("Descricao"), FieldType::String, 250 });
    table.createDataSet();
    for (qint64 n = 1; n <= rows; ++n)
        table.appendRecord({ code(n), description.arg(n) });
    table.mergeChangeLog();
    table.saveToFile(ctx.tabdefDir() + name);
}

} // namespace

void fillCourtTables(GenerationContext &ctx)
{
    // A previous exercise writes none of these files.
    if (ctx.previousExercise())
        return;
    // Zero-pads n to the width: digits(5, 3) gives "005".
    auto digits = [](qint64 n, int width) { return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0')); };
    writeCodeTable(
        ctx, QStringLiteral("VQTZQ_RECEITAS_2019.XML"), ctx.count(3000, 20),
        [&](qint64 n) {
            // Seven segments from one number: n = 10 gives 2, 1, 0, 0, "10", 0 and 3, so
            // "2.1.0.0.10.0.3".
            return QStringLiteral("%1.%2.%3.%4.%5.%6.%7")
                .arg(n % 9 + 1)
                .arg(n / 9 % 10)
                .arg(n / 90 % 10)
                .arg(n / 900 % 10)
                .arg(digits(n % 97, 2))
                .arg(n / 9000 % 10)
                .arg(n % 7);
        },
        QStringLiteral("RECEITA DO TRIBUNAL Nº %1"));
    // n = 5 gives 5 % 3 + 1 = 3, "05" and "0005", so "3.3.05.0005".
    writeCodeTable(
        ctx, QStringLiteral("VQTZQ_DESPESAS_2018.XML"), ctx.count(2000, 20),
        [&](qint64 n) { return QStringLiteral("3.%1.%2.%3").arg(n % 3 + 1).arg(digits(n % 99, 2), digits(n, 4)); },
        QStringLiteral("DESPESA DO TRIBUNAL Nº %1"));
    // Function, subfunction and retention tables have fixed row counts not scaled by ctx.count.
    writeCodeTable(
        ctx, QStringLiteral("VQTZQ_FUNCAO_2016.XML"), 28, [&](qint64 n) { return digits(n, 2); },
        QStringLiteral("FUNÇÃO %1"));
    writeCodeTable(
        ctx, QStringLiteral("VQTZQ_SUBFUNCAO_2016.XML"), 120, [&](qint64 n) { return digits(n, 3); },
        QStringLiteral("SUBFUNÇÃO %1"));
    writeCodeTable(
        ctx, QStringLiteral("VQTZQ_RETENCAO_2016.XML"), 60, [&](qint64 n) { return digits(n, 4); },
        QStringLiteral("RETENÇÃO %1"));
}

} // namespace vqt::synthetic
