// The section toolkit of the annual accounts: what every section writer shares.
#include "core/app_error.h"
#include "core/data/tdm.h"
#include "core/field_format.h"
#include "core/path_codes.h"
#include "platform/db/sql_rows.h"
#include "xml/annual_accounts/tdm_xml_contas_anuais.h"
#include "xml/export/sax_level_sink.h"

namespace vqt::xml {
namespace {

// Shared helpers for the annual-accounts XML sections: they write text, amount and note elements
// into the builder, load packet tables from files, turn packet and SQL values into Money, and walk
// document levels through a SAX level sink. A statement section first fills LedgerSlots with
// readStatementLines or readKeyedRows, keyed by line or type, exercise and column. It then emits
// its nodes with writeLedgerNodes, whose callback turns each Amount cell into text. JustifyingSink
// changes a walk so that an empty outermost level becomes a justification element. Malformed
// packets raise AppError, while reportGap sets ERRO and logs the gap and then returns.
const QString kContasAnuais = QStringLiteral("CONTAS_ANUAIS");

// A section that writes a justification when its outermost level has no rows: that level's
// list is replaced by the justification element; every other list is written as usual.
class JustifyingSink : public SaxLevelSink
{
public:
    // The outer level is held by reference and matched by address, so that exact DocumentLevel
    // object must outlive the sink.
    JustifyingSink(TJivXmlSaxBuilder &xml, AmountText amountText, const DocumentLevel &outer, QString element,
        QString text)
        : SaxLevelSink(xml, std::move(amountText))
        , m_outer(outer)
        , m_element(std::move(element))
        , m_text(std::move(text))
    { }

    void beginList(const DocumentLevel &level, qsizetype rows) override
    {
        // The justification element is opened and closed here in one step, so the matching endList
        // must write nothing for this level.
        if (&level == &m_outer && rows == 0)
            xml().beginTag(m_element).addText(m_text).endTag(m_element);
        else
            SaxLevelSink::beginList(level, rows);
    }

    void endList(const DocumentLevel &level, qsizetype rows) override
    {
        // This mirrors beginList: an empty outer level opened no list, so closing one would leave
        // the tags unbalanced.
        if (&level != &m_outer || rows != 0)
            SaxLevelSink::endList(level, rows);
    }

private:
    const DocumentLevel &m_outer;
    QString m_element;
    QString m_text;
};

} // namespace

void TdmXML_Contas_Anuais::writeText(const QString &element, const QString &text)
{
    xml().beginTag(element).addText(text).endTag(element);
}

// All amount formatting goes through here, and walkNest hands the same function to its sinks, so
// walked amounts and directly written amounts look alike.
QString TdmXML_Contas_Anuais::amountText(const Money &value)
{
    return FormataCampo(QStringLiteral("V"), 0, value);
}

void TdmXML_Contas_Anuais::writeAmount(const QString &element, const Money &value)
{
    writeText(element, amountText(value));
}

// The element is written empty, carrying only the numeroNota attribute.
void TdmXML_Contas_Anuais::writeNote(const QString &element, int numeroNota)
{
    xml().beginTag(element).addAttribute(QStringLiteral("numeroNota"), QString::number(numeroNota)).endTag(element);
}

void TdmXML_Contas_Anuais::writeJustification(const QString &element, const QString &text)
{
    writeText(element, text);
}

void TdmXML_Contas_Anuais::reportGap(const QString &reg, const QString &campo, const QString &tabela)
{
    // ERRO is set before logging, and the method then returns, so the caller decides whether
    // writing goes on.
    ERRO = true;
    erro(kContasAnuais, reg, campo, kContasAnuais, tabela, 0, 1);
}

void TdmXML_Contas_Anuais::sectionDone()
{
    bar1(true, 0);
}

int TdmXML_Contas_Anuais::noteNumber(const QString &origem)
{
    // The table has no key: the first row, in a stable order, answers.
    const SqlRows rows = select(QStringLiteral("SELECT NUMERONOTA FROM NOTA_EXPLICATIVA WHERE ORIGEM = :ORIGEM "
                                               "ORDER BY NUMERO, TIPO, CHAVE"),
        SqlBinds().add(QStringLiteral("ORIGEM"), origem));
    // Both no matching row and a null NUMERONOTA give 0.
    if (rows.isEmpty() || rows.value(0, QStringLiteral("NUMERONOTA")).isNull())
        return 0;
    return rows.value(0, QStringLiteral("NUMERONOTA")).toInt();
}

QString TdmXML_Contas_Anuais::firstDay() const
{
    return QStringLiteral("01.01.") + _Exercicio + u' ';
}

QString TdmXML_Contas_Anuais::lastDay() const
{
    return QStringLiteral("31.12.") + _Exercicio;
}

bool TdmXML_Contas_Anuais::loadPacket(MemTable &table, const QString &fileName)
{
    // The table is released first, so a missing file leaves it closed with no filter or index, not
    // holding an earlier packet.
    releasePacket(table);
    if (!packetExists(fileName))
        return false;
    DM->LOAD_XML_DB(table, RetornaCaminho(QStringLiteral("D")) + fileName);
    // If loading left the table inactive, creating the dataset gives an open, empty table that
    // callers can still iterate.
    if (!table.isActive())
        table.createDataSet();
    return true;
}

bool TdmXML_Contas_Anuais::packetExists(const QString &fileName)
{
    // The null check on DM comes before any use of it.
    if (!DM)
        throw AppError(QStringLiteral("Módulo de dados não iniciado."));
    return DM->XML_DB_EXISTE(RetornaCaminho(QStringLiteral("D")) + fileName);
}

void TdmXML_Contas_Anuais::releasePacket(MemTable &table)
{
    table.setFiltered(false);
    table.setFilter(QString());
    table.setIndexFieldNames(QString());
    table.close();
}

void TdmXML_Contas_Anuais::requireColumns(
    const MemTable &table, const QStringList &columns, const QString &section, const QString &packet)
{
    // This stops at the first missing column, and the message names the section, packet and
    // column.
    for (const QString &column : columns) {
        if (!table.hasField(column))
            throw AppError(QStringLiteral("Contas Anuais, %1: o pacote \"%2\" não tem a coluna %3.")
                    .arg(section, packet, column));
    }
}

Money TdmXML_Contas_Anuais::packetAmount(MemTable &table, const QString &column)
{
    const FieldRef field = table.fieldByName(column);
    if (field.isNull())
        return {};
    // Non-text fields are read as scaled integer units with Money::kDecimals digits.
    if (!field.def().isText())
        return Money::fromUnits(field.asScaled(Money::kDecimals));
    // An amount kept as text, in the C form or the Brazilian one ("1.234,56").
    QString text = field.asString().trimmed();
    if (text.isEmpty())
        return {};
    // A comma marks the Brazilian form: "1.234,56" becomes "1234,56" and then "1234.56". Text
    // without a comma, such as "1.234", is parsed as it stands.
    if (text.contains(u',')) {
        text.remove(u'.');
        text.replace(u',', u'.');
    }
    const std::optional<Money> amount = Money::fromString(text);
    // The error message quotes the untrimmed field text.
    if (!amount)
        throw AppError(QStringLiteral("'%1' não é um valor válido (coluna %2 do pacote %3).")
                .arg(field.asString(), column, table.name()));
    return *amount;
}

Money TdmXML_Contas_Anuais::rowAmount(const SqlRow &row, const QString &column)
{
    return Money::fromUnits(row.scaled(column, Money::kDecimals));
}

void TdmXML_Contas_Anuais::walkNest(const QList<DocumentLevel> &levels)
{
    // One plain sink is used for every level, and the levels are walked in list order.
    SaxLevelSink sink(xml(), &TdmXML_Contas_Anuais::amountText);
    for (const DocumentLevel &level : levels)
        m_walker->walk(level, sink);
}

void TdmXML_Contas_Anuais::walkNest(
    const DocumentLevel &level, const QString &justificationElement, const QString &justification)
{
    JustifyingSink sink(xml(), &TdmXML_Contas_Anuais::amountText, level, justificationElement, justification);
    m_walker->walk(level, sink);
}

void TdmXML_Contas_Anuais::writeLedgerNodes(
    const QList<LedgerNode> &nodes, int numeroNota, const std::function<QString(const LedgerCell &)> &amount)
{
    for (const LedgerNode &node : nodes) {
        switch (node.kind) {
        case LedgerNode::Kind::Begin:
            xml().beginTag(node.element);
            break;
        case LedgerNode::Kind::End:
            xml().endTag(node.element);
            break;
        case LedgerNode::Kind::Note:
            writeNote(node.element, numeroNota);
            break;
        case LedgerNode::Kind::FixedNote:
            // QString::toInt gives 0 for text that is not a number.
            writeNote(node.element, node.text.toInt());
            break;
        case LedgerNode::Kind::Amount:
            // The callback alone decides the text, for example by looking the cell up in the slots
            // filled below.
            writeText(node.element, amount(node.cell));
            break;
        case LedgerNode::Kind::Fixed:
            writeText(node.element, node.text);
            break;
        }
    }
}

LedgerSlots TdmXML_Contas_Anuais::readStatementLines(
    MemTable &table, const QList<LedgerNode> &nodes, const QString &section, const QString &packet)
{
    // This gathers the distinct columns that Amount nodes need for each line number. The std::map
    // keeps the lines in ascending order.
    std::map<int, QStringList> columnsByLine;
    for (const LedgerNode &node : nodes) {
        if (node.kind == LedgerNode::Kind::Amount && !columnsByLine[node.cell.key].contains(node.cell.column))
            columnsByLine[node.cell.key] << node.cell.column;
    }
    // Only LINHA_NUMERO is checked up front. Amount columns are checked per line, and only for
    // lines that some node needs.
    requireColumns(table, { QStringLiteral("LINHA_NUMERO") }, section, packet);
    LedgerSlots slots;
    for (table.first(); !table.eof(); table.next()) {
        const int line = int(table.fieldByName(QStringLiteral("LINHA_NUMERO")).asInteger());
        const auto found = columnsByLine.find(line);
        // Rows whose line no node asks for are skipped without any column check.
        if (found == columnsByLine.end())
            continue;
        requireColumns(table, found->second, section, packet);
        for (const QString &column : found->second)
            slots[{ line, 0, column }] = packetAmount(table, column);
    }
    return slots;
}

void TdmXML_Contas_Anuais::readKeyedRows(MemTable &table, const QList<LedgerNode> &nodes, const QList<int> &tipos,
    const QString &section, const QString &packet, LedgerSlots &slots)
{
    std::map<std::pair<int, int>, QStringList> columnsByKey;
    for (const LedgerNode &node : nodes) {
        // Only Amount nodes whose key is one of the requested tipos are collected.
        if (node.kind != LedgerNode::Kind::Amount || !tipos.contains(node.cell.key))
            continue;
        QStringList &columns = columnsByKey[{ node.cell.key, node.cell.exercicio }];
        if (!columns.contains(node.cell.column))
            columns << node.cell.column;
    }
    requireColumns(table,
        { QStringLiteral("ENTIDADE"), QStringLiteral("TIPO_REGISTRO"), QStringLiteral("EXERCICIO") }, section,
        packet);
    // The index lets findKey locate a row by ENTIDADE, TIPO_REGISTRO and EXERCICIO. It stays set
    // until releasePacket clears it.
    table.setIndexFieldNames(QStringLiteral("ENTIDADE;TIPO_REGISTRO;EXERCICIO"));
    for (const auto &[key, columns] : columnsByKey) {
        // ENTIDADE is always 0. A key with no row adds no slot, so callers see no entry for it.
        if (!table.findKey({ 0, key.first, key.second }))
            continue;
        requireColumns(table, columns, section, packet);
        // Slots are merged into the caller's map, and any existing entry with the same key is
        // overwritten.
        for (const QString &column : columns)
            slots[{ key.first, key.second, column }] = packetAmount(table, column);
    }
}

} // namespace vqt::xml
