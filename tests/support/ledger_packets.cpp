/*
 * Writes in-memory tables as packet files for tests. Each store method defines the fields of one
 * packet layout, then appends and posts one record per input row, and hands the table to store().
 * store() saves it through the program-wide DM into the folder for path code "D", so DM must
 * exist, as it does under a FixtureDm, before any call.
 */
#include "support/ledger_packets.h"

#include "core/data/tdm.h"
#include "core/path_codes.h"
#include "platform/memtable/mem_table.h"

namespace vqt::test {

void LedgerPackets::store(MemTable &table, const QString &name)
{
    // The file name is the name passed in, appended to the folder path as it stands.
    DM->SAVE_XML_DB_VAZIO(table, RetornaCaminho(QStringLiteral("D")) + name);
}

void LedgerPackets::storeLines(const QString &name, const QList<Line> &lines)
{
    MemTable t(name);
    t.addField(QStringLiteral("ENTIDADE"), FieldType::Integer);
    t.addField(QStringLiteral("LINHA_NUMERO"), FieldType::Integer);
    // Adds five value columns, LINHA_VALOR1 to LINHA_VALOR5.
    for (int i = 1; i <= 5; ++i)
        t.addField(QStringLiteral("LINHA_VALOR%1").arg(i), FieldType::Float);
    t.createDataSet();
    for (const Line &line : lines) {
        t.append();
        t.fieldByName(QStringLiteral("ENTIDADE")).setAsInteger(line.entidade);
        t.fieldByName(QStringLiteral("LINHA_NUMERO")).setAsInteger(line.linha);
        for (int i = 1; i <= 5; ++i)
            t.fieldByName(QStringLiteral("LINHA_VALOR%1").arg(i)).setAsFloat(line.valores.value(i - 1, 0));
        t.post();
    }
    store(t, name);
}

void LedgerPackets::storeKeyed(const QString &name, const QStringList &columns, const QList<KeyedRow> &rows)
{
    MemTable t(name);
    t.addField(QStringLiteral("ENTIDADE"), FieldType::Integer);
    t.addField(QStringLiteral("TIPO_REGISTRO"), FieldType::Integer);
    t.addField(QStringLiteral("EXERCICIO"), FieldType::Integer);
    // Every column the caller names is a Float, placed after the three integer key fields.
    for (const QString &column : columns)
        t.addField(column, FieldType::Float);
    t.createDataSet();
    for (const KeyedRow &row : rows) {
        t.append();
        t.fieldByName(QStringLiteral("ENTIDADE")).setAsInteger(row.entidade);
        t.fieldByName(QStringLiteral("TIPO_REGISTRO")).setAsInteger(row.tipoRegistro);
        t.fieldByName(QStringLiteral("EXERCICIO")).setAsInteger(row.exercicio);
        for (const QString &column : columns)
            t.fieldByName(column).setAsFloat(row.amounts.value(column, 0));
        t.post();
    }
    store(t, name);
}

void LedgerPackets::storeFloatingDebt(const QList<DebtRow> &rows)
{
    // The file name is fixed, and the table takes the same name.
    const QString name = QStringLiteral("BDF_ANEXO17.XML");
    MemTable t(name);
    t.addField(QStringLiteral("GRUPO"), FieldType::Integer);
    t.addField(QStringLiteral("BALCO"), FieldType::String, 21);
    for (const char *column : { "INICIO", "INSCR", "PAGO", "CANC" })
        t.addField(QLatin1String(column), FieldType::Float);
    t.addField(QStringLiteral("NOME2"), FieldType::String, 60);
    t.createDataSet();
    for (const DebtRow &row : rows) {
        t.append();
        t.fieldByName(QStringLiteral("GRUPO")).setAsInteger(row.grupo);
        t.fieldByName(QStringLiteral("BALCO")).setAsString(row.balco);
        t.fieldByName(QStringLiteral("INICIO")).setAsFloat(row.inicio);
        t.fieldByName(QStringLiteral("INSCR")).setAsFloat(row.inscr);
        t.fieldByName(QStringLiteral("PAGO")).setAsFloat(row.pago);
        t.fieldByName(QStringLiteral("CANC")).setAsFloat(row.canc);
        t.fieldByName(QStringLiteral("NOME2")).setAsString(row.nome2);
        t.post();
    }
    store(t, name);
}

void LedgerPackets::storeFundingSources(const QList<FundingSource> &rows)
{
    const QString name = QStringLiteral("BPC_ANEXO14_FONTES.XML");
    MemTable t(name);
    t.addField(QStringLiteral("ENTIDADE"), FieldType::Integer);
    t.addField(QStringLiteral("FONTE"), FieldType::String, 20);
    // Field names are kept exactly as written, mixed case included.
    t.addField(QStringLiteral("Nome"), FieldType::String, 100);
    t.addField(QStringLiteral("Valorexercicioatual"), FieldType::Float);
    t.addField(QStringLiteral("Valorexercicioanterior"), FieldType::Float);
    t.createDataSet();
    for (const FundingSource &row : rows) {
        t.append();
        t.fieldByName(QStringLiteral("ENTIDADE")).setAsInteger(row.entidade);
        t.fieldByName(QStringLiteral("FONTE")).setAsString(row.fonte);
        t.fieldByName(QStringLiteral("Nome")).setAsString(row.nome);
        t.fieldByName(QStringLiteral("Valorexercicioatual")).setAsFloat(row.atual);
        t.fieldByName(QStringLiteral("Valorexercicioanterior")).setAsFloat(row.anterior);
        t.post();
    }
    store(t, name);
}

} // namespace vqt::test
