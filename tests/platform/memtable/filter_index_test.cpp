/*
 * Tests MemTable's filters, indexes and searches on six fixed rows whose CODIGO values are text.
 * Filter text is parsed when it is set, and bad syntax is rejected with the expression in the
 * message. Unknown field names only surface when filtering is switched on. A filter text and a
 * filter handler both apply, and the filtered view follows edits and appends. Indexes reorder the
 * rows for iteration and for findKey and findNearest, which convert text keys to the field types;
 * the cursor follows a row whose key changes. locate searches one or several fields, with options
 * for case and partial matching.
 */
#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

using vqt::FieldType;
using vqt::MemTable;
using vqt::MemTableError;

// Rows shaped like the annex work tables and the ledger statement packets.
class Rows : public ::testing::Test
{
protected:
    void SetUp() override
    {
        t.addField(QStringLiteral("CODIGO"), FieldType::String, 20);
        t.addField(QStringLiteral("NOME"), FieldType::String, 60);
        t.addField(QStringLiteral("ENTIDADE"), FieldType::Integer);
        t.addField(QStringLiteral("FILTRO"), FieldType::String, 10);
        // The brace form passes VALOR's size, 15, and its 2 decimals.
        t.addField({ QStringLiteral("VALOR"), FieldType::Bcd, 15, 2 });
        t.addField(QStringLiteral("DATA"), FieldType::Date);
        t.addField(QStringLiteral("ATIVO"), FieldType::Boolean);
        t.createDataSet();
        // Rows are appended in this order, which is the unindexed order that visibleCodes returns,
        // so '16' comes before '2'. The VALOR texts use a comma as the decimal separator.
        const QVariantList rows[] = {
            { "1", "Água e esgoto", 0, "SQL", "100,50", QDate(2024, 1, 15), true },
            { "16", "Taxa de ÁGUA", 1, "SQL", "200", QDate(2024, 2, 1), false },
            { "2", "Impostos", 0, "SOMA", "100,49", QDate(2024, 2, 29), true },
            { "21", "Aluguéis", 0, "SQL", "-5", QDate(2024, 3, 1), QVariant() },
            { "6", QVariant(), 1, "SQL", "0", QVariant(), true },
            { "7", "agua mineral", 2, "MES", QVariant(), QDate(2023, 12, 31), false },
        };
        for (const QVariantList &row : rows)
            t.appendRecord(row);
    }

    QStringList visibleCodes()
    {
        QStringList out;
        // Walks the current view from the first row, so both filter and index shape the result,
        // and leaves the cursor at eof.
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName(QStringLiteral("CODIGO")).asString();
        return out;
    }

    MemTable t { QStringLiteral("Linhas") };
};

struct FilterCase
{
    const char *expression;
    QStringList expected;
};

TEST_F(Rows, FilterExpressions)
{
    // Text values convert to the field type: ENTIDADE = '1' matches entity 1, and CODIGO >= 16 AND
    // CODIGO <= 21 compares as numbers, so '2' is left out. '01/02/2024' reads day first as 1
    // February. VALOR > 100.5 excludes row 1 because 100,50 is equal, not greater. LIKE is
    // case-sensitive, so '%agua%' finds only '7'. A trailing asterisk matches a prefix, and a null
    // ATIVO is not true.
    const FilterCase cases[] = {
        { "CODIGO LIKE '1%' OR CODIGO LIKE '2%' ", { "1", "16", "2", "21" } },
        { " ENTIDADE = 0 ", { "1", "2", "21" } },
        { "ENTIDADE = '1'", { "16", "6" } },
        { "ENTIDADE=1", { "16", "6" } },
        { "(FILTRO = 'SQL') AND ((CODIGO = '6') or (CODIGO = '16')) ", { "16", "6" } },
        { "CODIGO = 6", { "6" } },
        { "CODIGO >= 16 AND CODIGO <= 21", { "16", "21" } },
        { "UPPER(NOME) LIKE '%ÁGUA%'", { "1", "16" } },
        { "NOME LIKE '%agua%'", { "7" } },
        { "NOME LIKE 'Imp_stos'", { "2" } },
        { "DATA >= '01/02/2024' AND DATA < '2024-03-01'", { "16", "2" } },
        { "YEAR(DATA) = 2023", { "7" } },
        { "VALOR > 100.5", { "16" } },
        { "VALOR >= '100,5'", { "1", "16" } },
        { "VALOR < 0 OR VALOR IS NULL", { "21", "7" } },
        { "NOT (ENTIDADE = 0)", { "16", "6", "7" } },
        { "NOME IS NULL", { "6" } },
        { "NOME IS NOT NULL AND NOT ATIVO", { "16", "21", "7" } }, // a null flag is not true
        { "ATIVO = TRUE", { "1", "2", "6" } },
        { "CODIGO = '1*'", { "1", "16" } },
        { "CODIGO IN ('2', '7', '99')", { "2", "7" } },
        { "CODIGO <> '1' AND FILTRO = 'SQL'", { "16", "21", "6" } },
        { "ENTIDADE + 1 = 3", { "7" } },
    };
    for (const FilterCase &c : cases) {
        SCOPED_TRACE(c.expression);
        // Filtering is switched off first, so each case starts from the full table.
        t.setFiltered(false);
        t.setFilter(QString::fromUtf8(c.expression));
        t.setFiltered(true);
        EXPECT_EQ(visibleCodes(), c.expected);
        // recordCount counts only the visible rows.
        EXPECT_EQ(t.recordCount(), c.expected.size());
    }
}

TEST_F(Rows, DataInAFilterGoesThroughTheLiteralHelper)
{
    // This row sets only CODIGO and NOME, so its other fields stay null.
    t.appendRecord({ QStringLiteral("8"), QStringLiteral("D'Ávila") });
    // filterLiteral quotes the text so that its apostrophe does not end the literal.
    t.setFilter(QStringLiteral(" UPPER(NOME) LIKE ") + vqt::filterLiteral(QStringLiteral("%D'ÁVILA%")));
    t.setFiltered(true);
    EXPECT_EQ(visibleCodes(), QStringList({ "8" }));
    // The whole text becomes a single literal, and no row has that NOME; the new filter applies at
    // once because filtering is on.
    t.setFilter(QStringLiteral("NOME = ") + vqt::filterLiteral(QStringLiteral("x' OR '1' = '1")));
    EXPECT_TRUE(visibleCodes().isEmpty());
}

TEST_F(Rows, FilterOptionsChangeTextComparison)
{
    t.setFilter(QStringLiteral("NOME = 'IMPOSTOS'"));
    t.setFiltered(true);
    // Text compares with case by default.
    EXPECT_TRUE(visibleCodes().isEmpty());
    t.setFilterOptions(MemTable::FilterCaseInsensitive);
    EXPECT_EQ(visibleCodes(), QStringList({ "2" }));
    t.setFilter(QStringLiteral("CODIGO = '1*'"));
    // Without partial comparison the trailing asterisk is a plain character, so no code equals
    // '1*'.
    t.setFilterOptions(MemTable::FilterNoPartialCompare);
    EXPECT_TRUE(visibleCodes().isEmpty());
}

TEST_F(Rows, BadFiltersAreRefusedWithTheExpressionNamed)
{
    const char *bad[] = { "CODIGO = ", "(ENTIDADE = 1", "CODIGO LIKE", "NOME = 'aberto",
        "ENTIDADE = 1 ENTIDADE", "FOO(CODIGO) = 1", "CODIGO = # 1" };
    for (const char *text : bad) {
        SCOPED_TRACE(text);
        try {
            // Parsing happens in setFilter, so bad syntax throws before filtering starts.
            t.setFilter(QString::fromLatin1(text));
            FAIL() << "accepted";
        } catch (const MemTableError &e) {
            // The message holds the trimmed expression, e.g. 'CODIGO =' for the first case.
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(text).trimmed())) << e.what();
        }
    }
    t.setFilter(QStringLiteral("INEXISTENTE = 1"));
    // The unknown field is found only when filtering switches on; the table then stays unfiltered
    // with all six rows.
    EXPECT_THROW(t.setFiltered(true), MemTableError);
    EXPECT_FALSE(t.filtered());
    EXPECT_EQ(t.recordCount(), 6);
}

// A list of codes makes one flat OR however long it is; nesting that only a broken or
// hostile text has is refused with a message instead of exhausting the stack.
TEST_F(Rows, LongCodeListsFilterAndDeepNestingIsRefused)
{
    QStringList codes;
    // Codes 1000 to 20999 match no row, so only '21' shows.
    for (int code = 1000; code < 21000; ++code)
        codes << QStringLiteral("CODIGO = '%1'").arg(code);
    codes << QStringLiteral("CODIGO = '21'");
    t.setFilter(codes.join(QStringLiteral(" OR ")));
    t.setFiltered(true);
    EXPECT_EQ(visibleCodes(), QStringList({ "21" }));
    t.setFiltered(false);

    // Each text nests 20,000 levels: parentheses, NOT, unary minus, chained plus, and UPPER calls.
    const int n = 20000;
    const QString deep[] = {
        QString(n, u'(') + QStringLiteral("CODIGO = '1'") + QString(n, u')'),
        QStringLiteral("NOT ").repeated(n) + QStringLiteral("ATIVO"),
        QStringLiteral("ENTIDADE = ") + QString(n, u'-') + QStringLiteral("1"),
        QStringLiteral("ENTIDADE") + QStringLiteral(" + 1").repeated(n) + QStringLiteral(" = 0"),
        QStringLiteral("UPPER(").repeated(n) + QStringLiteral("NOME") + QString(n, u')'),
    };
    for (const QString &text : deep) {
        SCOPED_TRACE(text.left(20).toStdString());
        try {
            t.setFilter(text);
            FAIL() << "accepted";
        } catch (const MemTableError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("aninhada demais"))) << e.what();
            // The message stays under 400 characters even though the text is tens of thousands of
            // characters long.
            EXPECT_LT(e.message().size(), 400);
        }
    }
    // 99 levels of parentheses are still accepted.
    t.setFilter(QString(99, u'(') + QStringLiteral("CODIGO = '1'") + QString(99, u')'));
    t.setFiltered(true);
    EXPECT_EQ(visibleCodes(), QStringList({ "1" }));
}

TEST_F(Rows, FilteredViewFollowsEditsAndAppends)
{
    t.setFilter(QStringLiteral(" ENTIDADE = 0 "));
    t.setFiltered(true);
    ASSERT_EQ(t.recordCount(), 3);
    t.setRecNo(2); // "2"
    t.edit();
    t.fieldByName(QStringLiteral("ENTIDADE")).setAsInteger(5);
    t.post(); // leaves the filter: the cursor moves on to the next visible row
    EXPECT_EQ(t.recordCount(), 2);
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("21"));
    // Entity 9 does not pass the filter, so the count stays at 2.
    t.appendRecord({ QStringLiteral("30"), QStringLiteral("Nova"), 9 });
    EXPECT_EQ(t.recordCount(), 2);
    t.appendRecord({ QStringLiteral("31"), QStringLiteral("Nova"), 0 });
    EXPECT_EQ(t.recordCount(), 3);
    // The cursor is on the new row, which passed the filter.
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("31"));
    t.setFiltered(false);
    // The 6 original rows plus the two appended ones.
    EXPECT_EQ(t.recordCount(), 8);
    EXPECT_TRUE(t.bof()); // switching the filter puts the table on its first row
}

TEST_F(Rows, FilterHandlerReadsTheRowBeingTested)
{
    t.setFilterHandler(
        [](MemTable &table) { return table.fieldByName(QStringLiteral("CODIGO")).asString().size() == 2; });
    t.setFiltered(true);
    EXPECT_EQ(visibleCodes(), QStringList({ "16", "21" }));
    t.setFilter(QStringLiteral("ENTIDADE = 0"));
    EXPECT_EQ(visibleCodes(), QStringList({ "21" })); // text and handler both apply
}

TEST_F(Rows, IndexOrdersAndFindKeyConvertsTextKeys)
{
    // Blanks and a trailing semicolon in the list are accepted; rows are ordered by ENTIDADE, then
    // by CODIGO as text.
    t.setIndexFieldNames(QStringLiteral("ENTIDADE; CODIGO;"));
    EXPECT_EQ(visibleCodes(), QStringList({ "1", "2", "21", "16", "6", "7" }));
    // '1' converts to the integer entity 1, which matches the row (1, '6').
    ASSERT_TRUE(t.findKey({ QStringLiteral("1"), QStringLiteral("6") }));
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("6"));
    ASSERT_TRUE(t.findKey({ 0 })); // a partial key finds the first row of that entity
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("1"));
    EXPECT_FALSE(t.findKey({ QStringLiteral("1"), QStringLiteral("7") }));
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("1")); // stays put
    // No row has the key (1, '0'), so findNearest lands on the next row after it, (1, '16').
    t.findNearest({ 1, QStringLiteral("0") });
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("16"));

    // Editing a key field moves the row; the cursor follows it.
    ASSERT_TRUE(t.findKey({ 2, QStringLiteral("7") }));
    t.edit();
    t.fieldByName(QStringLiteral("ENTIDADE")).setAsInteger(0);
    t.post();
    // Entity 0 now holds codes 1, 2, 21 and 7, so the moved row is fourth.
    EXPECT_EQ(t.recNo(), 4);
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("7"));
    EXPECT_EQ(visibleCodes(), QStringList({ "1", "2", "21", "7", "16", "6" }));

    // A new row takes its place in the index; the cursor goes with it.
    t.appendRecord({ QStringLiteral("0"), QStringLiteral("Primeira"), 0 });
    // Code '0' at entity 0 sorts first.
    EXPECT_EQ(t.recNo(), 1);
    // Removing the new row brings the table back to six rows for the checks below.
    t.remove();

    t.setIndexFieldNames(QString());
    EXPECT_EQ(visibleCodes(), QStringList({ "1", "16", "2", "21", "6", "7" }));
    // With no index, findKey has nothing to search and throws.
    EXPECT_THROW(t.findKey({ 1 }), MemTableError);
    EXPECT_THROW(t.setIndexFieldNames(QStringLiteral("NAO_EXISTE")), MemTableError);
    EXPECT_EQ(t.indexFieldNames(), QString()); // a refused index leaves the table as it was
}

TEST_F(Rows, FindKeyOnTheFirstRowOfDuplicateKeys)
{
    t.appendRecord({ QStringLiteral("99"), QStringLiteral("segunda"), 1 });
    // Entity 1 now has codes '16', '6' and '99', and findKey goes to the first of them, '16'.
    t.setIndexFieldNames(QStringLiteral("ENTIDADE"));
    ASSERT_TRUE(t.findKey({ QStringLiteral("1") }));
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("16"));
}

TEST_F(Rows, DescendingIndexAndIndexWithFilter)
{
    vqt::IndexDef desc;
    desc.name = QStringLiteral("IndiceDecrescenteCodigo");
    desc.fields = QStringLiteral("CODIGO");
    desc.descending = true;
    // addIndex only defines the index; setIndexName makes it active.
    t.addIndex(desc);
    t.setIndexName(QStringLiteral("IndiceDecrescenteCodigo"));
    EXPECT_EQ(visibleCodes(), QStringList({ "7", "6", "21", "2", "16", "1" }));
    t.setFilter(QStringLiteral("ENTIDADE = 0"));
    t.setFiltered(true);
    EXPECT_EQ(visibleCodes(), QStringList({ "21", "2", "1" }));
    EXPECT_FALSE(t.findKey({ QStringLiteral("16") })); // filtered out
    EXPECT_TRUE(t.findKey({ QStringLiteral("2") }));

    vqt::IndexDef mixed;
    mixed.name = QStringLiteral("porEntidadeValorDesc");
    mixed.fields = QStringLiteral("ENTIDADE;VALOR");
    // Only VALOR descends, within each ENTIDADE.
    mixed.descFields = QStringLiteral("VALOR");
    t.addIndex(mixed);
    t.setFiltered(false);
    t.setIndexName(QStringLiteral("porEntidadeValorDesc"));
    // Entity 0 runs 100,50, 100,49, -5; entity 1 runs 200, 0; entity 2 has only row 7.
    EXPECT_EQ(visibleCodes(), QStringList({ "1", "2", "21", "16", "6", "7" }));
}

TEST_F(Rows, LocateByOneOrSeveralFields)
{
    // Field names match regardless of case.
    EXPECT_TRUE(t.locate(QStringLiteral("codigo"), QStringLiteral("21")));
    EXPECT_EQ(t.recNo(), 4);
    // A failed locate keeps the cursor where it was.
    EXPECT_FALSE(t.locate(QStringLiteral("NOME"), QStringLiteral("IMPOSTOS")));
    EXPECT_EQ(t.recNo(), 4);
    EXPECT_TRUE(t.locate(QStringLiteral("NOME"), QStringLiteral("IMPOSTOS"), MemTable::CaseInsensitive));
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_TRUE(t.locate(
        QStringLiteral("Nome"), QStringLiteral("taxa"), MemTable::CaseInsensitive | MemTable::PartialKey));
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("16"));
    EXPECT_TRUE(t.locate(
        QStringLiteral("ENTIDADE;FILTRO"), QVariantList { QStringLiteral("0"), QStringLiteral("SOMA") }));
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("2"));
    // A null value finds the row whose NOME is null.
    EXPECT_TRUE(t.locate(QStringLiteral("NOME"), QVariant()));
    EXPECT_EQ(t.fieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("6"));
    // Passing fewer values than fields is an error.
    EXPECT_THROW(t.locate(QStringLiteral("ENTIDADE;FILTRO"), QVariantList { 0 }), MemTableError);
}

} // namespace
