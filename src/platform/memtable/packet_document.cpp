/*
 * Turns a data packet's raw bytes into UTF-8 that the XML parser can stream, and protects control
 * characters that XML forbids. toUtf8 picks the source encoding from a byte-order mark, or else
 * from the declaration found by declarationOf, and checks the bytes with isValidUtf8, falling back
 * to Windows-1252. Any transcoded result has its declaration rewritten by declareUtf8 so the
 * parser does not decode it a second time. shieldControls then maps forbidden controls, whether
 * raw or written as character references, to U+E001..U+E01F, and unshield maps them back in each
 * value read, so the two must be used as a pair on the same document.
 */
#include "platform/memtable/packet_document.h"

#include "platform/text/cp1252.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <cstring>

namespace vqt::packetdocument {
namespace {

// Start of the private-use block: a control code c travels as kControlBase + c, so 0x01 travels as
// U+E001.
constexpr char16_t kControlBase = 0xE000;
// A declaration is short; a "<?xml" start without "?>" this early is left to the parser.
constexpr qsizetype kDeclarationLimit = 4096;

// Below 0x20, XML 1.0 allows only tab, line feed and carriage return; every other code there, NUL
// included, counts as forbidden.
bool isForbiddenControl(uint c)
{
    return c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D;
}

struct Declaration
{
    QString encoding; // lower case, blanks trimmed; empty when none is declared
    qsizetype valueStart = -1; // where the encoding's value lies in the bytes
    qsizetype valueSize = 0;
};

// The encoding is looked for only inside a leading "<?xml ... ?>" that closes within the first
// kDeclarationLimit bytes. With no such start, no closing "?>" there, or no encoding in it, the
// result has an empty encoding and valueStart -1.
Declaration declarationOf(const QByteArray &bytes)
{
    Declaration d;
    if (!bytes.startsWith("<?xml"))
        return d;
    const qsizetype end = QByteArrayView(bytes).first(qMin(bytes.size(), kDeclarationLimit)).indexOf("?>");
    if (end <= 0)
        return d;
    // Accepts either quote style and blanks around "=", e.g. encoding = 'UTF-8'.
    static const QRegularExpression re(QStringLiteral("encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    // Latin-1 keeps byte offsets and character offsets the same.
    const QRegularExpressionMatch m = re.match(QString::fromLatin1(bytes.constData(), end));
    if (!m.hasMatch())
        return d;
    d.encoding = m.captured(1).trimmed().toLower();
    d.valueStart = m.capturedStart(1);
    d.valueSize = m.capturedLength(1);
    return d;
}

// An empty name means no declaration, which XML treats as UTF-8.
bool namesUtf8(const QString &encoding)
{
    return encoding.isEmpty() || encoding == u"utf-8" || encoding == u"utf8";
}

bool namesAnsi(const QString &encoding)
{
    return encoding == u"iso-8859-1" || encoding == u"latin1" || encoding == u"latin-1"
        || encoding == u"windows-1252" || encoding == u"cp1252" || encoding == u"iso-8859-15"
        || encoding == u"us-ascii" || encoding == u"ascii";
}

// The parser believes the declaration: once the bytes are UTF-8 it must say so.
void declareUtf8(QByteArray &utf8)
{
    const Declaration d = declarationOf(utf8);
    // With no declared encoding, namesUtf8 is true and nothing is replaced, so valueStart is used
    // only when it points at a real value; e.g. encoding="ISO-8859-1" becomes encoding="UTF-8".
    if (!namesUtf8(d.encoding))
        utf8.replace(d.valueStart, d.valueSize, "UTF-8");
}

// Read leniently, as text: bytes that are not UTF-8 become U+FFFD.
QByteArray lenientUtf8(QByteArrayView bytes)
{
    return QString::fromUtf8(bytes).toUtf8();
}

// The length of a reference "&#13;" / "&#x0D;" at `p` and its code; 0 when it is none
// (or its number does not fit 32 bits).
qsizetype parseReference(const char *p, const char *end, uint *code)
{
    const char *q = p + 2; // past "&#"
    const bool hex = q < end && *q == 'x';
    if (hex)
        ++q;
    const char *digits = q;
    quint64 value = 0;
    for (; q < end; ++q) {
        const char c = *q;
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (hex && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (hex && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            break;
        value = value * (hex ? 16 : 10) + quint64(digit);
        if (value > 0xFFFFFFFFu)
            return 0;
    }
    // No digits, digits running to the end, or a character other than ';' after them means no
    // reference. E.g. "&#x0D;" reads hex 0D, stops at ';' and returns length 6 with code 13.
    if (q == digits || q == end || *q != ';')
        return 0;
    *code = uint(value);
    return q + 1 - p;
}

} // namespace

bool isValidUtf8(const char *bytes, qsizetype size)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes);
    const uchar *end = p + size;
    while (p < end) {
        // Plain ASCII, eight bytes at a time.
        if (end - p >= 8) {
            quint64 block;
            std::memcpy(&block, p, 8);
            // A set high bit means a non-ASCII byte somewhere in the block, so the byte-by-byte
            // path takes over from this position.
            if ((block & 0x8080808080808080ull) == 0) {
                p += 8;
                continue;
            }
        }
        const uchar c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra = 0;
        uint min = 0;
        uint cp = 0;
        // Lead bytes 0xC0, 0xC1 and anything above 0xF4 can only start overlong or out-of-range
        // sequences, so they fall to the rejecting branch.
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            min = 0x80;
            cp = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            min = 0x800;
            cp = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            min = 0x10000;
            cp = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and all its continuation bytes must fit before end.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (p[i] & 0x3F);
        }
        // min rejects overlong forms: E0 80 80 decodes to 0, which is below 0x800. The other tests
        // reject code points above U+10FFFF and UTF-16 surrogates.
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}

std::optional<Utf8Document> toUtf8(const QByteArray &bytes, QString *unsupported)
{
    Utf8Document doc;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArrayView body = QByteArrayView(bytes).sliced(3);
        // An invalid body after the mark is still accepted, with its bad bytes turned into U+FFFD,
        // rather than failing.
        doc.bytes = isValidUtf8(body.data(), body.size()) ? body.toByteArray() : lenientUtf8(body);
        doc.transcoded = true;
        declareUtf8(doc.bytes);
        return doc;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(
            bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        const QString text = utf16(QByteArrayView(bytes).sliced(2));
        doc.bytes = text.toUtf8();
        doc.transcoded = true;
        declareUtf8(doc.bytes);
        return doc;
    }
    const Declaration declared = declarationOf(bytes);
    const bool wantsUtf8 = namesUtf8(declared.encoding);
    if (!wantsUtf8 && !namesAnsi(declared.encoding)) {
        if (unsupported)
            *unsupported = declared.encoding;
        return std::nullopt;
    }
    // Only this path leaves transcoded false and shares the input buffer. Its declaration already
    // names UTF-8 or nothing, so no rewrite is needed.
    if (wantsUtf8 && isValidUtf8(bytes.constData(), bytes.size())) {
        doc.bytes = bytes;
        return doc;
    }
    // Declared or assumed UTF-8 but written in the ANSI code page, or declared ANSI.
    doc.bytes = cp1252::decode(bytes).toUtf8();
    doc.transcoded = true;
    declareUtf8(doc.bytes);
    return doc;
}

bool shieldControls(QByteArray &utf8)
{
    const char *begin = utf8.constData();
    const char *end = begin + utf8.size();
    QByteArray out; // made on the first character to shield
    const char *copied = begin; // bytes before this are in `out` already
    // Copies everything since the last shielded character, then the three UTF-8 bytes of U+E000 +
    // code; code 1 gives EE 80 81, which is U+E001.
    auto shield = [&](const char *at, qsizetype length, uint code) {
        if (out.isNull())
            out.reserve(utf8.size() + 64);
        out.append(copied, at - copied);
        const char encoded[3] = { char(0xEE), char(0x80), char(0x80 + code) }; // U+E000 + code
        out.append(encoded, 3);
        copied = at + length;
    };
    for (const char *p = begin; p < end; ++p) {
        const auto c = uchar(*p);
        if (c == '&') {
            uint code = 0;
            // Only "&#" starts a numeric reference; named entities such as "&amp;" are left to the
            // parser.
            const qsizetype length = p + 1 < end && p[1] == '#' ? parseReference(p, end, &code) : 0;
            // A reference to NUL or to an allowed control stays as written, so the parser still
            // sees it.
            if (length > 0 && code != 0 && isForbiddenControl(code)) {
                shield(p, length, code);
                // Skips the rest of the reference; the loop's own ++p covers its last byte.
                p += length - 1;
            }
        } else if (c < 0x20 && c != 0 && isForbiddenControl(c)) {
            shield(p, 1, c);
        }
    }
    if (out.isNull())
        return false;
    // Appends the tail after the last shielded character before replacing the caller's buffer.
    out.append(copied, end - copied);
    utf8 = std::move(out);
    return true;
}

QString unshield(QString value)
{
    for (QChar &c : value) {
        // The lower bound excludes U+E000 because NUL is never shielded; only U+E001..U+E01F map
        // back.
        if (c.unicode() > kControlBase && c.unicode() < kControlBase + 0x20)
            c = QChar(char16_t(c.unicode() - kControlBase));
    }
    return value;
}

} // namespace vqt::packetdocument
