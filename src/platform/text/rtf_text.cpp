#include "platform/text/rtf_text.h"

#include "platform/text/cp1252.h"

#include <QSet>
#include <algorithm>
#include <vector>

namespace vqt {

namespace {

// Destinations whose content is no text of the document.
const QSet<QByteArray> &skippedDestinations()
{
    // Matched case-sensitively, and only against the first control word of a group.
    static const QSet<QByteArray> names = { "fonttbl", "colortbl", "stylesheet", "info", "pict", "object",
        "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf", "listtable",
        "listoverridetable", "rsidtbl", "generator", "xmlnstbl", "themedata", "colorschememapping",
        "datastore", "latentstyles", "filetbl", "revtbl", "pgdsctbl", "nonshppict", "fldinst", "bkmkstart",
        "bkmkend", "footnote", "annotation", "atnid", "atnauthor", "mmathPr", "wgrffmtfilter", "pnseclvl",
        "pntext", "pntxta", "pntxtb", "falt", "panose", "fcharset", "listtext", "shpinst", "sp" };
    return names;
}

struct GroupState
{
    bool skip = false;
    int uc = 1; // fallback characters after \uN
};

class RtfReader
{
public:
    explicit RtfReader(const QByteArray &rtf)
        : m_in(rtf)
    { }

    QString run()
    {
        m_groups.push_back({});
        while (m_pos < m_in.size()) {
            const char c = m_in.at(m_pos);
            if (c == '{') {
                ++m_pos;
                flushBytes();
                // Beyond 10000 open levels no further state is pushed, so the stack never grows
                // past that size.
                if (m_groups.size() < 10000)
                    m_groups.push_back(m_groups.back());
                m_groupStart = true;
                continue;
            }
            if (c == '}') {
                ++m_pos;
                flushBytes();
                // The outermost state is never popped, so state() always has a group, even after a
                // stray "}".
                if (m_groups.size() > 1)
                    m_groups.pop_back();
                m_groupStart = false;
                continue;
            }
            if (c == '\\') {
                controlSymbolOrWord();
                continue;
            }
            ++m_pos;
            m_groupStart = false;
            if (c == '\r' || c == '\n')
                continue;
            emitByte(c);
        }
        flushBytes();
        return m_out;
    }

private:
    GroupState &state() { return m_groups.back(); }

    void emitByte(char c)
    {
        if (m_skipFallback > 0) {
            --m_skipFallback;
            return;
        }
        if (!state().skip)
            m_bytes.append(c);
    }

    void emitText(const QString &text)
    {
        // Buffered bytes are decoded first so they stay ahead of this text.
        flushBytes();
        if (!state().skip)
            m_out += text;
    }

    void flushBytes()
    {
        if (!m_bytes.isEmpty()) {
            m_out += cp1252::decode(m_bytes);
            m_bytes.clear();
        }
    }

    static bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    static int hexValue(char c)
    {
        if (isDigit(c))
            return c - '0';
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        return -1;
    }

    void controlSymbolOrWord()
    {
        // Cleared at once, so only the first control after "{" can open a destination.
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        ++m_pos; // the backslash
        if (m_pos >= m_in.size())
            return;
        const char c = m_in.at(m_pos);
        if (!isLetter(c)) {
            ++m_pos;
            symbol(c, groupStart);
            return;
        }
        const qsizetype start = m_pos;
        // A word stops at 32 letters; any further letters are then read as plain text.
        while (m_pos < m_in.size() && isLetter(m_in.at(m_pos)) && m_pos - start < 32)
            ++m_pos;
        const QByteArray word = m_in.mid(start, m_pos - start);
        bool hasParam = false;
        bool negative = false;
        long long param = 0;
        // A "-" counts as the parameter's sign only when a digit follows it.
        if (m_pos < m_in.size() && m_in.at(m_pos) == '-' && m_pos + 1 < m_in.size()
            && isDigit(m_in.at(m_pos + 1))) {
            negative = true;
            ++m_pos;
        }
        int digits = 0;
        while (m_pos < m_in.size() && isDigit(m_in.at(m_pos))) {
            // Only the first ten digits build the parameter, so it cannot overflow; the rest are
            // still consumed.
            if (digits < 10)
                param = param * 10 + (m_in.at(m_pos) - '0');
            ++digits;
            ++m_pos;
            hasParam = true;
        }
        if (negative)
            param = -param;
        if (m_pos < m_in.size() && m_in.at(m_pos) == ' ')
            ++m_pos; // the delimiter belongs to the word
        word_(word, hasParam, param, groupStart);
    }

    void symbol(char c, bool groupStart)
    {
        switch (c) {
        case '\\':
        case '{':
        case '}':
            emitByte(c);
            return;
        case '\'': {
            // An escape missing its two hex digits ends the reading.
            if (m_pos + 1 >= m_in.size()) {
                m_pos = m_in.size(); // an escape cut by the end of the document
                return;
            }
            {
                const int hi = hexValue(m_in.at(m_pos));
                const int lo = hexValue(m_in.at(m_pos + 1));
                // With a bad hex digit nothing past the quote is consumed, so the two characters
                // are read again as ordinary text.
                if (hi >= 0 && lo >= 0) {
                    m_pos += 2;
                    emitByte(char(hi * 16 + lo));
                }
            }
            return;
        }
        case '*':
            // An optional destination: skipped whole, as a reader that does not know it does.
            if (groupStart)
                state().skip = true;
            return;
        case '~':
            emitText(QStringLiteral(" "));
            return;
        case '_':
            emitText(QStringLiteral("-"));
            return;
        case '\r':
        case '\n':
            emitText(QStringLiteral("\r\n")); // "\<newline>" is a paragraph
            return;
        case '\t':
            emitText(QStringLiteral("\t"));
            return;
        default:
            return; // "\-" (optional hyphen), "\|", "\:" and the like print nothing
        }
    }

    void word_(const QByteArray &word, bool hasParam, long long param, bool groupStart)
    {
        if (groupStart && skippedDestinations().contains(word)) {
            state().skip = true;
            return;
        }
        if (word == "bin") {
            // Binary data: its bytes are no text.
            const long long n = hasParam && param > 0 ? param : 0;
            m_pos = qMin<long long>(m_in.size(), m_pos + n);
            return;
        }
        if (word == "uc") {
            state().uc = int(std::clamp<long long>(param, 0, 10));
            return;
        }
        if (word == "u" && hasParam) {
            long long code = param < 0 ? param + 65536 : param;
            if (code < 0 || code > 0xFFFF)
                code = '?';
            emitText(QString(QChar(char16_t(code))));
            // Set after the character is written, so the next uc characters of plain text or
            // escapes are swallowed. This happens even in skipped groups, where the character
            // itself is not written.
            m_skipFallback = state().uc;
            return;
        }
        if (word == "par" || word == "line" || word == "row" || word == "sect" || word == "page")
            emitText(QStringLiteral("\r\n"));
        else if (word == "tab" || word == "cell")
            emitText(QStringLiteral("\t"));
        else if (word == "emdash")
            emitText(QStringLiteral("—"));
        else if (word == "endash")
            emitText(QStringLiteral("–"));
        else if (word == "bullet")
            emitText(QStringLiteral("•"));
        else if (word == "lquote")
            emitText(QStringLiteral("‘"));
        else if (word == "rquote")
            emitText(QStringLiteral("’"));
        else if (word == "ldblquote")
            emitText(QStringLiteral("“"));
        else if (word == "rdblquote")
            emitText(QStringLiteral("”"));
        // Every other control word formats and prints nothing.
    }

    // A reference, so the input must outlive the reader; rtfToPlainText uses the reader within one
    // expression.
    const QByteArray &m_in;
    qsizetype m_pos = 0;
    std::vector<GroupState> m_groups;
    QByteArray m_bytes;
    QString m_out;
    int m_skipFallback = 0;
    bool m_groupStart = false;
};

} // namespace

QString rtfToPlainText(const QByteArray &rtf)
{
    return RtfReader(rtf).run();
}

} // namespace vqt
