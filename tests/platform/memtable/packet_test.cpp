/*
 * Checks the XML data packet that MemTable saves and loads. Round trips cover every field type in
 * both encodings, two thousand rows, and a packet with pending changes. Other tests pin the exact
 * markup the writer emits, read a hand-written packet whose unknown parameters and subtypes must
 * be written back, accept the encodings found in files and refuse malformed input.
 * expectSameTables compares definitions and then every value row by row, so most tests reduce to
 * save, load and compare. Load failures throw MemTableError with a message naming the file, and
 * the malformed-packet test requires them to leave the table as it was.
 */
#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"
#include "platform/memtable/packet_reader.h"
#include "platform/text/cp1252.h"
#include "qt_printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using vqt::FieldDef;
using vqt::FieldType;
using vqt::MemTable;
using vqt::MemTableError;
using vqt::PacketEncoding;
using vqt::RowStatus;

// Builds a FieldDef from a Latin-1 name; by default size 0, no decimals, not required.
FieldDef field(const char *name, FieldType type, int size = 0, int decimals = 0, bool required = false)
{
    return FieldDef(QString::fromLatin1(name), type, size, decimals, required);
}

// One field of every type the format holds.
void addEveryType(MemTable &t)
{
    // The fields are added in a fixed order, which fullRow and the positional appendRecord calls
    // follow.
    t.addField(field("S", FieldType::String, 40, 0, true));
    t.addField(field("FC", FieldType::FixedChar, 10));
    t.addField(field("WS", FieldType::WideString, 30));
    t.addField(field("I1", FieldType::ShortInt));
    t.addField(field("U1", FieldType::Byte));
    t.addField(field("I2", FieldType::SmallInt));
    t.addField(field("U2", FieldType::Word));
    t.addField(field("I4", FieldType::Integer));
    t.addField(field("U4", FieldType::LongWord));
    t.addField(field("I8", FieldType::LargeInt));
    t.addField(field("AI", FieldType::AutoInc));
    t.addField(field("R8", FieldType::Float));
    t.addField(field("MO", FieldType::Currency));
    t.addField(field("BCD", FieldType::Bcd, 15, 2));
    t.addField(field("FMT", FieldType::FmtBcd, 18, 6));
    t.addField(field("D", FieldType::Date));
    t.addField(field("T", FieldType::Time));
    t.addField(field("DT", FieldType::DateTime));
    t.addField(field("TS", FieldType::TimeStamp));
    t.addField(field("B", FieldType::Boolean));
    t.addField(field("M", FieldType::Memo));
    t.addField(field("WM", FieldType::WideMemo));
    t.addField(field("BL", FieldType::Blob));
}

QByteArray allBytes()
{
    // Every byte value from 0 to 255, once and in order, as the Blob test value.
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

QVariantList fullRow()
{
    // One value per field of addEveryType, in its order, chosen at the edges. It has values at or
    // near the limits of the fixed-width integers, and 9007199254740993, which a double cannot
    // hold exactly. It also has 0.1 + 0.2, whose double is not 0.3, Bcd and FmtBcd text at full
    // width, a leap day, milliseconds, XML special characters, controls in the memo, and all 256
    // bytes.
    return { QStringLiteral("Conceição – € “x” <&> \"q\""), QStringLiteral("AB"), QStringLiteral("Ωμέγα 𝄞"),
        -128, 255, -32768, 65535, -2147483647, 4294967295LL, 9007199254740993LL, 7, 0.1 + 0.2, -1234567.89,
        QStringLiteral("-9999999999999,99"), QStringLiteral("123456789012,123456"), QDate(2024, 2, 29),
        QTime(23, 59, 58, 7), QDateTime(QDate(1899, 12, 30), QTime(0, 0, 0, 1)),
        QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30, 456)), true,
        QStringLiteral("linha 1\r\nlinha 2\ttab\x01 fim"), QStringLiteral("largo ⇒ texto"), allBytes() };
}

void expectSameTables(MemTable &a, MemTable &b)
{
    // Definitions are compared first, and row counts are asserted before the loop; the loop walks
    // both tables in step, so it relies on equal counts.
    ASSERT_EQ(a.fieldCount(), b.fieldCount());
    for (int i = 0; i < a.fieldCount(); ++i) {
        const FieldDef &x = a.fieldDefs()[size_t(i)];
        const FieldDef &y = b.fieldDefs()[size_t(i)];
        SCOPED_TRACE(x.name.toStdString());
        EXPECT_EQ(x.name, y.name);
        EXPECT_EQ(x.type, y.type);
        EXPECT_EQ(x.size, y.size);
        EXPECT_EQ(x.decimals, y.decimals);
        EXPECT_EQ(x.required, y.required);
    }
    ASSERT_EQ(a.recordCount(), b.recordCount());
    for (a.first(), b.first(); !a.eof(); a.next(), b.next()) {
        for (int i = 0; i < a.fieldCount(); ++i) {
            SCOPED_TRACE(
                QStringLiteral("%1, row %2").arg(a.fieldDefs()[size_t(i)].name).arg(a.recNo()).toStdString());
            EXPECT_EQ(a.field(i).value(), b.field(i).value());
        }
    }
}

// The parameter is the packet encoding; the suite runs for Utf8 and Ansi.
class RoundTrip : public ::testing::TestWithParam<PacketEncoding>
{
};

TEST_P(RoundTrip, EveryTypeNullsAccentsAndControlCharacters)
{
    MemTable source(QStringLiteral("origem"));
    addEveryType(source);
    source.createDataSet();
    source.appendRecord(fullRow());
    // Row 2 sets only S. Row 3 appends null texts, and its S is then set to an empty string by an
    // edit, so the load can be checked to keep empty apart from null.
    source.appendRecord({ QStringLiteral("só nulos") }); // every other field null
    source.appendRecord({ QString(), QString() }); // empty text is a value, not null
    source.last();
    source.edit();
    source.fieldByName(QStringLiteral("S")).setAsString(QString(""));
    source.post();
    // Merging first means the packet holds plain rows, so the loaded table has no pending changes.
    source.mergeChangeLog();

    // The same encoding is used again for the byte-for-byte comparison at the end.
    const QByteArray packet = source.saveToXml(GetParam());
    MemTable loaded(QStringLiteral("destino"));
    loaded.loadFromXml(packet, QStringLiteral("TESTE.XML"));
    expectSameTables(source, loaded);
    loaded.last();
    EXPECT_FALSE(loaded.fieldByName(QStringLiteral("S")).isNull());
    EXPECT_TRUE(loaded.fieldByName(QStringLiteral("I4")).isNull());
    EXPECT_EQ(loaded.changeCount(), 0);
    // Saved again, the packet is byte for byte the same.
    EXPECT_EQ(loaded.saveToXml(GetParam()), packet);
}

INSTANTIATE_TEST_SUITE_P(
    Encodings, RoundTrip, ::testing::Values(PacketEncoding::Utf8, PacketEncoding::Ansi), [](const auto &p) {
        // Names the instances Utf8 and Ansi instead of by index.
        return p.param == PacketEncoding::Utf8 ? std::string("Utf8") : std::string("Ansi");
    });

TEST(Packet, TwoThousandRowsRoundTrip)
{
    MemTable source(QStringLiteral("grande"));
    source.addField(field("LINHA", FieldType::Integer));
    source.addField(field("NOME", FieldType::String, 60));
    source.addField(field("VALOR", FieldType::Bcd, 15, 2));
    source.addField(field("DATA", FieldType::Date));
    source.createDataSet();
    // VALOR is the text i*7, a comma and i%100, e.g. i = 123 gives "861,23"; DATA advances one day
    // per row.
    for (int i = 0; i < 2000; ++i)
        source.appendRecord({ i, QStringLiteral("Linha nº %1").arg(i),
            QStringLiteral("%1,%2").arg(i * 7).arg(i % 100), QDate(2024, 1, 1).addDays(i) });
    MemTable loaded;
    loaded.loadFromXml(source.saveToXml());
    expectSameTables(source, loaded);
    EXPECT_EQ(loaded.changeCount(), 2000); // appended, never merged: all pending inserts
}

TEST(Packet, WriterUsesTheFormatsShape)
{
    MemTable t;
    t.addField(field("CODIGO", FieldType::String, 20, 0, true));
    t.addField(field("VALOR", FieldType::Bcd, 15, 2));
    t.addField(field("TOTAL", FieldType::Currency));
    t.addField(field("DATA", FieldType::Date));
    t.addField(field("MOMENTO", FieldType::DateTime));
    t.addField(field("OBS", FieldType::Memo));
    t.addField(field("OK", FieldType::Boolean));
    t.createDataSet();
    t.appendRecord({ QStringLiteral("1.1"), QStringLiteral("10,5"), 1234.5, QDate(2024, 1, 31),
        QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30)), QStringLiteral("a\r\nb & \"c\""), false });
    t.mergeChangeLog();
    const QString xml = QString::fromUtf8(t.saveToXml());
    // Each piece is checked with contains. Attribute order inside each element is therefore fixed,
    // but the order of the pieces is not checked, apart from the header at the start.
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?> "
                                              " <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>")));
    // The row shows the writer's text forms. Bcd "10,5" is written as "10.50", with a point and
    // all decimals. A date is yyyymmdd, and a dateTime has its milliseconds as three digits after
    // the seconds. CR and LF become character references, & and quotes are escaped, and false is
    // FALSE.
    const char *expected[] = {
        R"(<FIELD attrname="CODIGO" fieldtype="string" required="true" WIDTH="20"/>)",
        R"(<FIELD attrname="VALOR" fieldtype="fixed" DECIMALS="2" WIDTH="15"/>)",
        R"(<FIELD attrname="TOTAL" fieldtype="r8" SUBTYPE="Money"/>)",
        R"(<FIELD attrname="DATA" fieldtype="date"/>)",
        R"(<FIELD attrname="MOMENTO" fieldtype="dateTime"/>)",
        R"(<FIELD attrname="OBS" fieldtype="bin.hex" SUBTYPE="Text"/>)",
        R"(<FIELD attrname="OK" fieldtype="boolean"/>)",
        R"(</FIELDS><PARAMS/></METADATA><ROWDATA>)",
        R"(<ROW CODIGO="1.1" VALOR="10.50" TOTAL="1234.5" DATA="20240131" MOMENTO="20240131T10:20:30000" OBS="a&#013;&#010;b &amp; &quot;c&quot;" OK="FALSE"/>)",
        R"(</ROWDATA></DATAPACKET>)",
    };
    for (const char *piece : expected)
        EXPECT_TRUE(xml.contains(QString::fromLatin1(piece))) << piece << "\nin\n" << xml.toStdString();
}

// A court code table as the family's programs leave it: ISO-8859-1 declared, Latin-1 bytes.
TEST(Packet, HandWrittenPacketLoadsWithTheRightValues)
{
    // The text is encoded with cp1252 although the declaration names ISO-8859-1; the description's
    // dash is expected back unchanged at the DESCRICAO check.
    const QByteArray packet = vqt::cp1252::encode(
        QString::fromUtf8("<?xml version=\"1.0\" encoding=\"ISO-8859-1\" standalone=\"yes\"?>\r\n"
                          "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
                          "<FIELD attrname=\"Codigo\" fieldtype=\"string\" WIDTH=\"250\"/>"
                          "<FIELD attrname=\"Descricao\" fieldtype=\"string\" WIDTH=\"250\"/>"
                          "<FIELD attrname=\"ENTIDADE\" fieldtype=\"i4\" required=\"true\">"
                          "<PARAM Name=\"PROVFLAGS\" Value=\"3\" Type=\"i4\" Roundtrip=\"True\"/></FIELD>"
                          "<FIELD attrname=\"LINHA_VALOR1\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
                          "<FIELD attrname=\"PERC\" fieldtype=\"fixed\" DECIMALS=\"4\" WIDTH=\"18\"/>"
                          "<FIELD attrname=\"DATA\" fieldtype=\"date\"/>"
                          "<FIELD attrname=\"MOMENTO\" fieldtype=\"SQLdateTime\"/>"
                          "<FIELD attrname=\"HORA\" fieldtype=\"time\"/>"
                          "<FIELD attrname=\"ATIVO\" fieldtype=\"boolean\"/>"
                          "<FIELD attrname=\"OBS\" fieldtype=\"bin.hex\" SUBTYPE=\"Text\" WIDTH=\"8\"/>"
                          "<FIELD attrname=\"FOTO\" fieldtype=\"bin.hex\" SUBTYPE=\"Graphics\" WIDTH=\"8\"/>"
                          "<FIELD attrname=\"NOMEW\" fieldtype=\"string.uni\" WIDTH=\"40\"/>"
                          "</FIELDS><PARAMS DEFAULT_ORDER=\"1\" LCID=\"1046\">"
                          "<PARAM Name=\"ORIGEM\" Value=\"Receitas &amp; deduções\" Type=\"string\"/>"
                          "</PARAMS></METADATA>"
                          "<ROWDATA>"
                          "<ROW Codigo=\"1.1.1.2.51.0.0\" Descricao=\"Imposto s/ a Propriedade Predial e "
                          "Territorial Urbana – IPTU\" "
                          "ENTIDADE=\"0\" LINHA_VALOR1=\"1234567.89\" PERC=\"12.3456\" DATA=\"20231231\" "
                          "MOMENTO=\"20240131T10:20:30500\" HORA=\"08:05:00000\" ATIVO=\"TRUE\" "
                          "OBS=\"Observação&#013;&#010;segunda linha\" FOTO=\"R0lGODlh\" NOMEW=\"Ação\"/>"
                          "<ROW Codigo=\"9\" ENTIDADE=\"1\" ATIVO=\"FALSE\"/>"
                          "</ROWDATA></DATAPACKET>\r\n"));
    MemTable t(QStringLiteral("CdsRecVQT"));
    // The second argument is the name that errors mention, as the malformed-packet test checks.
    t.loadFromXml(packet, QStringLiteral("VQTZQ_RECEITAS_2019.XML"));
    ASSERT_EQ(t.recordCount(), 2);
    t.first();
    EXPECT_EQ(t.fieldByName(QStringLiteral("codigo")).asString(), QStringLiteral("1.1.1.2.51.0.0"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("DESCRICAO")).asString(),
        QStringLiteral("Imposto s/ a Propriedade Predial e Territorial Urbana – IPTU"));
    // Type mapping on load: i4 gives Integer and keeps required, and r8 with SUBTYPE Money gives
    // Currency. fixed keeps DECIMALS 4, so "12.3456" scales to 123456. SQLdateTime reads the 500
    // in "30500" as milliseconds.
    EXPECT_EQ(t.fieldByName(QStringLiteral("ENTIDADE")).type(), FieldType::Integer);
    EXPECT_TRUE(t.fieldByName(QStringLiteral("ENTIDADE")).def().required);
    EXPECT_EQ(t.fieldByName(QStringLiteral("LINHA_VALOR1")).type(), FieldType::Currency);
    EXPECT_EQ(t.fieldByName(QStringLiteral("LINHA_VALOR1")).asString(), QStringLiteral("1234567,89"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("LINHA_VALOR1")).asScaled(2), 123456789);
    EXPECT_EQ(t.fieldByName(QStringLiteral("PERC")).asScaled(4), 123456);
    EXPECT_EQ(t.fieldByName(QStringLiteral("PERC")).def().decimals, 4);
    EXPECT_EQ(t.fieldByName(QStringLiteral("DATA")).asDate(), QDate(2023, 12, 31));
    EXPECT_EQ(t.fieldByName(QStringLiteral("MOMENTO")).asDateTime(),
        QDateTime(QDate(2024, 1, 31), QTime(10, 20, 30, 500)));
    // HORA reads back as "08:05:00", without its milliseconds.
    EXPECT_EQ(t.fieldByName(QStringLiteral("HORA")).asString(), QStringLiteral("08:05:00"));
    EXPECT_TRUE(t.fieldByName(QStringLiteral("ATIVO")).asBoolean());
    // The CR LF references in OBS come back as real CR LF.
    EXPECT_EQ(t.fieldByName(QStringLiteral("OBS")).asString(), QStringLiteral("Observação\r\nsegunda linha"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("FOTO")).asBytes(), QByteArray("GIF89a"));
    // A string.uni WIDTH of 40 loads as size 20, half the width, and is saved with WIDTH 40 again.
    EXPECT_EQ(t.fieldByName(QStringLiteral("NOMEW")).def().size, 20);
    EXPECT_EQ(t.fieldByName(QStringLiteral("NOMEW")).asString(), QStringLiteral("Ação"));
    t.next();
    EXPECT_TRUE(t.fieldByName(QStringLiteral("DESCRICAO")).isNull());
    // Row 2 has no LINHA_VALOR1 attribute; the missing Currency value reads as 0.0 through
    // asFloat.
    EXPECT_EQ(t.fieldByName(QStringLiteral("LINHA_VALOR1")).asFloat(), 0.0);

    // Unknown parameters and SUBTYPEs go back out as they came in.
    const QString again = QString::fromUtf8(t.saveToXml());
    EXPECT_TRUE(
        again.contains(QStringLiteral("<PARAMS DEFAULT_ORDER=\"1\" LCID=\"1046\"><PARAM Name=\"ORIGEM\" "
                                      "Value=\"Receitas &amp; deduções\" Type=\"string\"/></PARAMS>")))
        << again.toStdString();
    EXPECT_TRUE(
        again.contains(QStringLiteral("<FIELD attrname=\"ENTIDADE\" fieldtype=\"i4\" required=\"true\">"
                                      "<PARAM Name=\"PROVFLAGS\" Value=\"3\" Type=\"i4\" "
                                      "Roundtrip=\"True\"/></FIELD>")));
    EXPECT_TRUE(again.contains(QStringLiteral("fieldtype=\"bin.hex\" SUBTYPE=\"Graphics\"")));
    EXPECT_TRUE(again.contains(QStringLiteral("fieldtype=\"string.uni\" WIDTH=\"40\"")));
}

// A packet saved with pending changes: two original rows, one modified (its version
// carries only the changed field), one deleted, two inserted, one inserted then changed.
TEST(Packet, PendingChangeLogLoadsAsChanges)
{
    // Originals come first, then the inserted rows, then the RowState 8 versions carrying only
    // their changed attributes; CHANGE_LOG relates them. The test expects ID 1 modified with VALOR
    // 11.5, ID 2 deleted, and IDs 3 and 4 inserted, with ID 4 renamed by the last row.
    const QByteArray packet(
        "<?xml version=\"1.0\" standalone=\"yes\"?>  <DATAPACKET Version=\"2.0\"><METADATA><FIELDS>"
        "<FIELD attrname=\"ID\" fieldtype=\"i4\"/><FIELD attrname=\"NOME\" fieldtype=\"string\" "
        "WIDTH=\"20\"/>"
        "<FIELD attrname=\"VALOR\" fieldtype=\"r8\" SUBTYPE=\"Money\"/>"
        "</FIELDS><PARAMS CHANGE_LOG=\"3 0 4 5 1 8 2 0 2 4 0 4 6 4 8\" LCID=\"1046\"/></METADATA><ROWDATA>"
        "<ROW RowState=\"1\" ID=\"1\" NOME=\"um\" VALOR=\"10\"/>"
        "<ROW RowState=\"2\" ID=\"2\" NOME=\"dois\" VALOR=\"20\"/>"
        "<ROW RowState=\"4\" ID=\"3\" NOME=\"três\" VALOR=\"30\"/>"
        "<ROW RowState=\"4\" ID=\"4\" NOME=\"quatro\"/>"
        "<ROW RowState=\"8\" VALOR=\"11.5\"/>"
        "<ROW RowState=\"8\" NOME=\"QUATRO\"/>"
        "</ROWDATA></DATAPACKET>");
    MemTable t;
    t.loadFromXml(packet, QStringLiteral("PENDENTE.XML"));
    // The visible rows are IDs 1, 3 and 4. The four changes are one modify, one delete and two
    // inserts, with the rename folded into ID 4's insert.
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(t.changeCount(), 4);
    t.first();
    EXPECT_EQ(t.updateStatus(), RowStatus::Modified);
    EXPECT_EQ(t.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("um"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR")).asFloat(), 11.5);
    EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR")).oldValue(), QVariant(10.0));
    t.next();
    EXPECT_EQ(t.updateStatus(), RowStatus::Inserted);
    EXPECT_EQ(t.fieldByName(QStringLiteral("ID")).asInteger(), 3);
    t.next();
    EXPECT_EQ(t.updateStatus(), RowStatus::Inserted);
    EXPECT_EQ(t.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("QUATRO"));

    const auto delta = t.delta();
    ASSERT_EQ(delta.size(), 4u);
    EXPECT_EQ(delta[1].kind, vqt::DeltaRow::Kind::Delete);
    // The deleted row's original ID comes back as a 64-bit integer, 2LL.
    EXPECT_EQ(delta[1].original[0], QVariant(2LL));

    // Written back and read again, the same changes come out.
    MemTable again;
    // The save writes the change log back out, so a reload gives the same four changes and values.
    again.loadFromXml(t.saveToXml());
    EXPECT_EQ(again.changeCount(), 4);
    expectSameTables(t, again);
    again.cancelUpdates();
    EXPECT_EQ(again.recordCount(), 2); // back to the originals "um" and "dois"
    again.last();
    EXPECT_EQ(again.fieldByName(QStringLiteral("NOME")).asString(), QStringLiteral("dois"));
    t.mergeChangeLog();
    // After merging, rows are written without any RowState attribute.
    EXPECT_FALSE(t.saveToXml().contains("RowState"));
}

struct EncodingCase
{
    const char *label;
    QByteArray bytes;
};

TEST(Packet, EncodingsFoundInPractice)
{
    const QString body = QStringLiteral(
        "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS><FIELD attrname=\"N\" fieldtype=\"string\" "
        "WIDTH=\"30\"/>"
        "</FIELDS><PARAMS/></METADATA><ROWDATA><ROW N=\"São João – 10€\"/></ROWDATA></DATAPACKET>");
    // Prefixes body with a declaration and encodes the whole text as UTF-8 or cp1252.
    auto declared = [&](const char *declaration, bool utf8) {
        const QString text = QString::fromLatin1(declaration) + body;
        return utf8 ? text.toUtf8() : vqt::cp1252::encode(text);
    };
    // Each case must yield the same text, including bytes that contradict their declaration and a
    // UTF-16 input with a byte order mark. The "utf-8 declared, ansi bytes" case shows the
    // declaration alone does not decide the decoding.
    const EncodingCase cases[] = {
        { "utf-8 declared", declared("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", true) },
        { "utf-8 with BOM",
            QByteArray("\xEF\xBB\xBF")
                + declared("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>", true) },
        { "utf-8 undeclared", declared("<?xml version=\"1.0\" standalone=\"yes\"?>", true) },
        { "ansi undeclared", declared("<?xml version=\"1.0\" standalone=\"yes\"?>", false) },
        { "iso-8859-1", declared("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>", false) },
        { "windows-1252", declared("<?xml version='1.0' encoding='windows-1252' standalone='yes'?>", false) },
        { "utf-8 declared, ansi bytes", declared("<?xml version=\"1.0\" encoding=\"UTF-8\"?>", false) },
        { "no declaration", body.toUtf8() },
        { "utf-16 with BOM",
            QByteArray("\xFF\xFE")
                + QByteArray(reinterpret_cast<const char *>(body.utf16()), body.size() * 2) },
    };
    for (const EncodingCase &c : cases) {
        SCOPED_TRACE(c.label);
        MemTable t;
        t.loadFromXml(c.bytes, QString::fromLatin1(c.label));
        t.first();
        EXPECT_EQ(t.fieldByName(QStringLiteral("N")).asString(), QStringLiteral("São João – 10€"));
    }
}

struct BadPacket
{
    const char *label;
    QByteArray bytes;
    const char *mustMention;
};

TEST(Packet, MalformedPacketsFailClearlyAndLeaveTheTableAsItWas)
{
    const QByteArray head("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"><METADATA><FIELDS>");
    // Each case must throw a MemTableError naming the file and the listed word, matched regardless
    // of case. The cases include a FIELD declared after a ROW inside FIELDS, whose value the
    // earlier rows would lack.
    const BadPacket cases[] = {
        { "nested type",
            head + "<FIELD attrname=\"DETALHE\" fieldtype=\"nested\"/></FIELDS></METADATA></DATAPACKET>",
            "DETALHE" },
        { "bad integer",
            head
                + "<FIELD attrname=\"QTD\" fieldtype=\"i4\"/></FIELDS><PARAMS/></METADATA>"
                  "<ROWDATA><ROW QTD=\"1\"/><ROW QTD=\"dez\"/></ROWDATA></DATAPACKET>",
            "QTD" },
        { "bad date",
            head
                + "<FIELD attrname=\"DT\" fieldtype=\"date\"/></FIELDS><PARAMS/></METADATA>"
                  "<ROWDATA><ROW DT=\"20230231\"/></ROWDATA></DATAPACKET>",
            "DT" },
        { "truncated",
            head + "<FIELD attrname=\"A\" fieldtype=\"i4\"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW A=\"1",
            "linha" },
        { "not a packet", QByteArray("<?xml version=\"1.0\"?><html><body/></html>"), "DATAPACKET" },
        { "not xml", QByteArray("Codigo;Descricao\r\n1;Receita\r\n"), "ARQ.XML" },
        { "empty", QByteArray(), "vazio" },
        { "unknown encoding", QByteArray("<?xml version=\"1.0\" encoding=\"EBCDIC\"?><DATAPACKET/>"),
            "ebcdic" },
        { "no fields", QByteArray("<?xml version=\"1.0\"?><DATAPACKET Version=\"2.0\"></DATAPACKET>"),
            "FIELDS" },
        { "field after the rows", // rows would lack its value
            head
                + "<FIELD attrname=\"A\" fieldtype=\"i4\"/><ROW A=\"1\"/><FIELD attrname=\"B\" "
                  "fieldtype=\"i4\"/></FIELDS><PARAMS/></METADATA><ROWDATA><ROW A=\"2\" B=\"3\"/></ROWDATA>"
                  "</DATAPACKET>",
            "'B' declarado depois" },
    };
    MemTable t(QStringLiteral("CdsXml2"));
    t.addField(field("ENTIDADE", FieldType::Integer));
    t.createDataSet();
    t.appendRecord({ 5 });
    // The one-row table is indexed by ENTIDADE before any load, so a packet lacking that field can
    // be refused as well.
    t.setIndexFieldNames(QStringLiteral("ENTIDADE"));
    for (const BadPacket &c : cases) {
        SCOPED_TRACE(c.label);
        try {
            t.loadFromXml(c.bytes, QStringLiteral("ARQ.XML"));
            FAIL() << "loaded";
        } catch (const MemTableError &e) {
            EXPECT_TRUE(e.message().contains(QStringLiteral("ARQ.XML"))) << e.what();
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.mustMention), Qt::CaseInsensitive))
                << e.what();
        }
        // After each failure the table still has its one field and one row holding 5.
        ASSERT_EQ(t.fieldCount(), 1);
        EXPECT_EQ(t.recordCount(), 1);
        EXPECT_EQ(t.fieldByName(QStringLiteral("ENTIDADE")).asInteger(), 5);
    }
    // A packet without the indexed field is refused the same way.
    MemTable other;
    other.addField(field("LINHA", FieldType::Integer));
    other.createDataSet();
    // other's packet has only LINHA, so t, indexed by ENTIDADE, refuses it and keeps its single
    // field.
    EXPECT_THROW(t.loadFromXml(other.saveToXml(), QStringLiteral("ARQ.XML")), MemTableError);
    EXPECT_EQ(t.fieldCount(), 1);
}

TEST(Packet, SavesEveryRowWhateverTheFilterAndReadsIntoAnIndexedFilteredTable)
{
    MemTable source;
    source.addField(field("ENTIDADE", FieldType::Integer));
    source.addField(field("LINHA_NUMERO", FieldType::Integer));
    source.createDataSet();
    for (const auto &[entity, line] : { std::pair { 1, 1 }, { 0, 3 }, { 0, 2 }, { 1, 2 } })
        source.appendRecord({ entity, line });
    source.setFilter(QStringLiteral(" ENTIDADE = 0 "));
    source.setFiltered(true);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("BG_ANEXO_12.XML"));
    // The filter hides two rows, yet saveToFile writes all four, as the count after loading shows.
    source.saveToFile(path);

    MemTable t(QStringLiteral("CdsXml2"));
    t.loadFromFile(path);
    EXPECT_EQ(t.recordCount(), 4);
    t.setFiltered(false);
    t.setFilter(QStringLiteral(" ENTIDADE = 0 "));
    t.setFiltered(true);
    t.setIndexFieldNames(QStringLiteral("LINHA_NUMERO"));
    QList<qlonglong> lines;
    for (t.first(); !t.eof(); t.next())
        lines << t.fieldByName(QStringLiteral("LINHA_NUMERO")).asInteger();
    EXPECT_EQ(lines, QList<qlonglong>({ 2, 3 }));
    // Loading a file that does not exist throws MemTableError.
    EXPECT_THROW(t.loadFromFile(dir.filePath(QStringLiteral("FALTA.XML"))), MemTableError);
}

} // namespace
