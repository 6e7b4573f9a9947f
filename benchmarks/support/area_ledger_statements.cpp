// What the ledger module leaves for the annual accounts: its statements as packets in
// XMLFORFILES (the budget balance and the cash flows by line for the entity as a whole
// and for every entity, the financial balance's, the balance sheet's and the changes in
// net worth's keyed rows, the funding sources, the floating debt account by account), the
// explanatory notes it imports (BL12 to BL18), and the health filters' packet of the
// year, which the export run also requires. Current exercise only.
#include "exercise_areas.h"
#include "generation_context.h"
#include "platform/memtable/mem_table.h"
#include "xml/annual_accounts/ledger_nodes.h"

namespace vqt::synthetic {

namespace {

// An amount for a floating-point column of a packet (the ledger module's "r8").
double amount(GenerationContext &ctx, qint64 highCents)
{
    return ctx.amount(0, highCents).toString().toDouble();
}

void storePacket(TableWriter &packets, MemTable &table)
{
    table.mergeChangeLog();
    packets.add({ table.name(), table.saveToXml() });
}

// A line statement: lines 1 to `lines` of the entity as a whole (0) and of every entity.
void lineStatement(GenerationContext &ctx, TableWriter &packets, const QString &name, int lines)
{
    MemTable t(name);
    t.addField({ QStringLiteral("ENTIDADE"), FieldType::Integer });
    t.addField({ QStringLiteral("LINHA_NUMERO"), FieldType::Integer });
    t.addField({ QStringLiteral("LINHA_DESCRICAO"), FieldType::String, 250 });
    for (int i = 1; i <= 5; ++i)
        t.addField({ QStringLiteral("LINHA_VALOR%1").arg(i), FieldType::Float });
    t.createDataSet();
    for (int e = 0; e <= entityCount(); ++e) {
        const int entidade = e == 0 ? 0 : entityCode(e - 1);
        for (int line = 1; line <= lines; ++line)
            t.appendRecord({ entidade, line, QStringLiteral("LINHA %1").arg(line), amount(ctx, 90000000),
                amount(ctx, 90000000), amount(ctx, 90000000), amount(ctx, 90000000),
                amount(ctx, 90000000) });
    }
    storePacket(packets, t);
}

// A keyed statement: rows (tipo, 1) and (tipo, 2) of entity 0 for each record type.
void keyedStatement(GenerationContext &ctx, TableWriter &packets, const QString &name, const QList<int> &tipos,
    const QStringList &columns)
{
    MemTable t(name);
    for (const char *key : { "ENTIDADE", "TIPO_REGISTRO", "EXERCICIO" })
        t.addField({ QLatin1String(key), FieldType::Integer });
    for (const QString &column : columns)
        t.addField({ column, FieldType::Float });
    t.createDataSet();
    for (int tipo : tipos) {
        for (int exercicio : { 1, 2 }) {
            QVariantList row { 0, tipo, exercicio };
            for (qsizetype i = 0; i < columns.size(); ++i)
                row << amount(ctx, 500000000);
            t.appendRecord(row);
        }
    }
    storePacket(packets, t);
}

// The amount columns the annual accounts read of a keyed statement's record type.
QStringList columnsOf(const QList<xml::LedgerNode> &nodes, int tipo)
{
    QStringList out;
    for (const xml::LedgerNode &node : nodes) {
        if (node.kind == xml::LedgerNode::Kind::Amount && node.cell.key == tipo && !out.contains(node.cell.column))
            out << node.cell.column;
    }
    return out;
}

QStringList prefixed(const char *prefix, const QStringList &names)
{
    QStringList out;
    for (const QString &n : names)
        out << QLatin1String(prefix) + n;
    return out;
}

} // namespace

void fillLedgerStatements(GenerationContext &ctx)
{
    if (ctx.previousExercise())
        return;
    TableWriter packets
        = ctx.table(QStringLiteral("XMLFORFILES"), { QStringLiteral("NOMEARQUIVO"), QStringLiteral("ARQUIVO") });
    lineStatement(ctx, packets, QStringLiteral("BG_ANEXO_12.XML"), 117);
    lineStatement(ctx, packets, QStringLiteral("BG_ANEXO_18.XML"), 92);

    const QStringList common { QStringLiteral("TRANSF_FINAN_EXEC_ORC"), QStringLiteral("TRANSF_FINAN_IND_EXEC_ORC"),
        QStringLiteral("TRANSF_FINAN_APORTES_RPPS") };
    const QStringList earmarks { QStringLiteral("RECUR_ORDIN"), QStringLiteral("RECUR_VINC_EDU"),
        QStringLiteral("RECUR_VINC_SAU"), QStringLiteral("RECUR_VINC_RPPS"), QStringLiteral("RECUR_VINC_RGPS"),
        QStringLiteral("RECUR_VINC_SEG_SOC") };
    keyedStatement(ctx, packets, QStringLiteral("BF_ANEXO13_INGR.XML"), { 10, 30 },
        prefixed("VL_RECORC_", earmarks) + prefixed("VL_", common)
            + prefixed("VL_",
                { QStringLiteral("INSCRICAO_RPNP"), QStringLiteral("INSCRICAO_RPP"),
                    QStringLiteral("DEPO_RESTIT_VINC"), QStringLiteral("OUTROS_RECEB_EXTRAORC"),
                    QStringLiteral("SALDO_EX_ANT_CX_EQUI_CX"), QStringLiteral("SALDO_EX_ANT_DP_REST_VINC") }));
    keyedStatement(ctx, packets, QStringLiteral("BF_ANEXO13_DISP.XML"), { 20 },
        prefixed("VL_DESORC_", earmarks) + prefixed("VL_", common)
            + prefixed("VL_",
                { QStringLiteral("PAGTO_RPNP"), QStringLiteral("PAGTO_RPP"), QStringLiteral("PAGTO_DEPO_RESTIT_VINC"),
                    QStringLiteral("OUTROS_PAGTO_EXTRAORC"), QStringLiteral("SALDO_EX_ATU_CX_EQ_CX"),
                    QStringLiteral("SALDO_EX_ATU_DP_REST_VINC") }));
    // The balance sheet's seven statements and the changes in net worth's three, with every
    // column the annual accounts read.
    const QList<std::pair<const char *, int>> balanceSheet { { "BP_ANEXO14_AC.XML", 10 }, { "BP_ANEXO14_ANC.XML", 20 },
        { "BP_ANEXO14_PC.XML", 30 }, { "BP_ANEXO14_PNC.XML", 40 }, { "BP_ANEXO14_PATLIQ.XML", 50 },
        { "BP_ANEXO14_BLOCOB.XML", 60 }, { "BP_ANEXO14_BLOCOC.XML", 70 } };
    for (const auto &[name, tipo] : balanceSheet)
        keyedStatement(ctx, packets, QLatin1String(name), { tipo }, columnsOf(xml::anexo14Nodes(), tipo));
    const QList<std::pair<const char *, int>> netWorth { { "DVP_ANEXO15_AUMENT.XML", 10 },
        { "DVP_ANEXO15_DIMINUT.XML", 20 }, { "DVP_ANEXO15_QUALIT.XML", 30 } };
    for (const auto &[name, tipo] : netWorth)
        keyedStatement(ctx, packets, QLatin1String(name), { tipo }, columnsOf(xml::anexo15Nodes(), tipo));

    // The floating debt: unpaid commitments by year and entity, the debt service's
    // principal and interest accounts, and the deposits, one row per account.
    MemTable debt(QStringLiteral("BDF_ANEXO17.XML"));
    debt.addField({ QStringLiteral("GRUPO"), FieldType::Integer });
    debt.addField({ QStringLiteral("BALCO"), FieldType::String, 21 });
    for (const char *column : { "INICIO", "INSCR", "PAGO", "CANC" })
        debt.addField({ QLatin1String(column), FieldType::Float });
    debt.addField({ QStringLiteral("NOME2"), FieldType::String, 60 });
    debt.createDataSet();
    const char *const accounts[] = { "531100000", "531700000", "212511300", "212511400", "218810101" };
    for (qint64 n = 1; n <= ctx.count(3000, 20); ++n) {
        const int grupo = int(n % 4) + 1;
        const QString balco = grupo == 3 ? QString(QLatin1String(accounts[2 + n % 2]) + QString::number(n % 100))
                                         : QString(QLatin1String(accounts[grupo == 4 ? 4 : grupo - 1]));
        debt.appendRecord({ grupo, balco, amount(ctx, 50000000), amount(ctx, 50000000), amount(ctx, 20000000),
            amount(ctx, 1000000), QStringLiteral("CONTA %1").arg(n) });
    }
    storePacket(packets, debt);

    MemTable health(QStringLiteral("VQTZQ_QUADRO7_%1.XML").arg(ctx.year()));
    health.addField({ QStringLiteral("ORDEM"), FieldType::Integer });
    health.addField({ QStringLiteral("ANO"), FieldType::String, 4 });
    health.addField({ QStringLiteral("CATEC"), FieldType::String, 50 });
    health.addField({ QStringLiteral("CATECNOME"), FieldType::String, 255 });
    health.createDataSet();
    storePacket(packets, health);

    // The financial surplus by funding source of the entity as a whole and of every entity.
    MemTable sources(QStringLiteral("BPC_ANEXO14_FONTES.XML"));
    sources.addField({ QStringLiteral("ENTIDADE"), FieldType::Integer });
    sources.addField({ QStringLiteral("FONTE"), FieldType::String, 20 });
    sources.addField({ QStringLiteral("Nome"), FieldType::String, 100 });
    sources.addField({ QStringLiteral("Valorexercicioatual"), FieldType::Float });
    sources.addField({ QStringLiteral("Valorexercicioanterior"), FieldType::Float });
    sources.createDataSet();
    const qint64 sourceCount = ctx.count(60, 5);
    for (int e = 0; e <= entityCount(); ++e) {
        for (qint64 f = 0; f < sourceCount; ++f)
            sources.appendRecord({ e == 0 ? 0 : entityCode(e - 1), QStringLiteral("1.%1.0000").arg(500 + f * 10),
                QStringLiteral("FONTE DE RECURSOS %1").arg(500 + f * 10), amount(ctx, 900000000),
                amount(ctx, 900000000) });
    }
    storePacket(packets, sources);

    TableWriter notes = ctx.table(QStringLiteral("NOTA_EXPLICATIVA"),
        { QStringLiteral("NUMERO"), QStringLiteral("TIPO"), QStringLiteral("CHAVE"), QStringLiteral("NUMERONOTA"),
            QStringLiteral("DESCR_NOTA"), QStringLiteral("ORIGEM") });
    for (int numero : { 12, 13, 14, 15, 18 })
        notes.add({ numero, 1000, QStringLiteral("1"), numero, QStringLiteral("NOTA EXPLICATIVA %1").arg(numero),
            QStringLiteral("BL%1").arg(numero) });
}

} // namespace vqt::synthetic
