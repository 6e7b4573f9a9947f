// The packet bytes as the XML parser gets them: UTF-8 checking, transcoding with the
// declaration rewritten, and control characters shielded without touching anything else.
#include "platform/memtable/mem_table.h"
#include "platform/memtable/packet_document.h"
#include "platform/text/cp1252.h"

#include <QStringDecoder>
#include <gtest/gtest.h>

namespace {

namespace doc = vqt::packetdocument;

// One input for the UTF-8 check, with the verdict both checkers must give.
struct Utf8Case
{
    const char *label;
    QByteArray bytes;
    bool valid;
};

// Each case goes to isValidUtf8 and to a stateless Qt decoder, so the expected flag holds both to
// the same verdict.
TEST(PacketDocument, Utf8CheckAgreesWithQtsDecoder)
{
    const Utf8Case cases[] = {
        { "ascii longer than a block", QByteArray("abcdefghijklmnopqrstuvwxyz0123456789"), true },
        { "accents and euro", QStringLiteral("São João – 10€").toUtf8(), true },
        { "four-byte character", QByteArray("x\xF0\x9F\x98\x80y"), true },
        { "largest code point", QByteArray("\xF4\x8F\xBF\xBF"), true },
        { "beyond U+10FFFF", QByteArray("\xF4\x90\x80\x80"), false },
        { "overlong slash", QByteArray("\xC0\xAF"), false },
        { "overlong three bytes", QByteArray("\xE0\x80\xAF"), false },
        { "surrogate", QByteArray("\xED\xA0\x80"), false },
        { "lone continuation", QByteArray("abcdefgh\x80"), false },
        { "cut sequence at the end", QByteArray("abc\xC3"), false },
        { "windows-1252 text", vqt::cp1252::encode(QStringLiteral("Conceição")), false },
    };
    for (const Utf8Case &c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(doc::isValidUtf8(c.bytes.constData(), c.bytes.size()), c.valid);
        QStringDecoder qt(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        (void)QString(qt(c.bytes));
        EXPECT_EQ(!qt.hasError(), c.valid);
    }
}

TEST(PacketDocument, Utf8IsPassedOnAsItIsAndTranscodedTextDeclaresUtf8)
{
    const QByteArray utf8 = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><A N=\"ação\"/>").toUtf8();
    QString unsupported;
    // Valid UTF-8 comes back with transcoded false and the very same buffer; unsupported receives
    // the encoding name when conversion is refused.
    const auto same = doc::toUtf8(utf8, &unsupported);
    ASSERT_TRUE(same);
    EXPECT_FALSE(same->transcoded);
    EXPECT_EQ(same->bytes.constData(), utf8.constData()); // no copy

    const QByteArray ansi
        = vqt::cp1252::encode(QStringLiteral("<?xml version='1.0' encoding='ISO-8859-1'?><A N=\"ação\"/>"));
    // Bytes declared ISO-8859-1 are converted, and the declaration now names UTF-8 while keeping
    // its single quotes.
    const auto converted = doc::toUtf8(ansi, &unsupported);
    ASSERT_TRUE(converted);
    EXPECT_TRUE(converted->transcoded);
    EXPECT_EQ(QString::fromUtf8(converted->bytes),
        QStringLiteral("<?xml version='1.0' encoding='UTF-8'?><A N=\"ação\"/>"));

    EXPECT_FALSE(doc::toUtf8(QByteArray("<?xml version=\"1.0\" encoding=\"EBCDIC\"?><A/>"), &unsupported));
    // An unknown encoding gives an empty result and reports the name in lower case.
    EXPECT_EQ(unsupported, QStringLiteral("ebcdic"));
}

TEST(PacketDocument, ForbiddenControlsAreShieldedAndComeBack)
{
    // Raw and referenced controls; CR, LF, TAB and NUL, and what only looks like a
    // reference, stay as they are.
    QByteArray bytes("<A V=\"a\x01" "b&#002;c&#x1F;d&#013;&#010;e&#0;f&#9;g&#99999999999;h&#12\"/>");
    const QByteArray before = bytes;
    // Raw and referenced control characters become private-use characters at 0xE000 plus their
    // code: 0x01 and &#002; give U+E001 and U+E002, and &#x1F; gives U+E01F. The return value says
    // something changed.
    ASSERT_TRUE(doc::shieldControls(bytes));
    const QString text = QString::fromUtf8(bytes);
    EXPECT_EQ(text,
        QStringLiteral("<A V=\"a") + QChar(0xE001) + u'b' + QChar(0xE002) + u'c' + QChar(0xE01F)
            + QStringLiteral("d&#013;&#010;e&#0;f&#9;g&#99999999999;h&#12\"/>"));
    // unshield maps U+E001 to U+E01F back to controls and leaves U+E020 as it is.
    EXPECT_EQ(doc::unshield(QStringLiteral("x") + QChar(0xE001) + QChar(0xE01F) + QChar(0xE020)),
        QStringLiteral("x\x01\x1F") + QChar(0xE020));

    QByteArray plain("<A V=\"a&#013;&#010;b&amp;\"/>");
    const char *data = plain.constData();
    // With nothing to shield it returns false and keeps the same buffer.
    EXPECT_FALSE(doc::shieldControls(plain));
    EXPECT_EQ(plain.constData(), data); // untouched, not copied
    // before differs from bytes, so shieldControls rewrote the array it was given.
    EXPECT_NE(before, bytes);
}

// A memo with every control character survives a save and a load, in both encodings.
TEST(PacketDocument, ControlCharactersRoundTripThroughAPacket)
{
    QString memo;
    // The memo holds every code from 1 to 0x1F, then "fim", and must load back unchanged from both
    // encodings.
    for (char16_t c = 1; c < 0x20; ++c)
        memo += QChar(c);
    memo += QStringLiteral("fim");
    for (const vqt::PacketEncoding encoding : { vqt::PacketEncoding::Utf8, vqt::PacketEncoding::Ansi }) {
        vqt::MemTable t;
        t.addField(vqt::FieldDef(QStringLiteral("M"), vqt::FieldType::Memo));
        t.createDataSet();
        t.appendRecord({ memo });
        t.mergeChangeLog();
        vqt::MemTable back;
        back.loadFromXml(t.saveToXml(encoding));
        back.first();
        EXPECT_EQ(back.fieldByName(QStringLiteral("M")).asString(), memo);
    }
}

} // namespace
