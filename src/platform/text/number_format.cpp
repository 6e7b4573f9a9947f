/*
 * Formats DecimalDigits, doubles and Money through Delphi-style patterns, and reads
 * Brazilian-style number text back into DecimalDigits. formatFloat splits the pattern into
 * sections and picks the positive, negative or zero one. scanSection counts that section's
 * placeholders into a SectionShape, the magnitude is rounded to its decimals, and applySection
 * walks the section a second time, writing digits, separators and literal text. Parsing checks
 * groups and digits in parseDecimalPtBr, and the double and Money readers convert its result.
 */
#include "platform/text/number_format.h"

#include <QStringList>
#include <cmath>

namespace vqt {
namespace {

constexpr QChar kThousands = u'.';
constexpr QChar kDecimal = u',';

// The sections of a pattern, split at ";" outside quotes.
QStringList splitSections(const QString &pattern)
{
    QStringList sections;
    QString current;
    QChar quote;
    for (const QChar c : pattern) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u';') {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    // The last section is always added, so a pattern without ";" gives one section. "0;;0" gives
    // three sections with an empty middle one, which sectionAt later treats as missing.
    sections << current;
    return sections;
}

// What a section asks of the number.
struct SectionShape
{
    int intPlaceholders = 0;
    int minIntDigits = 0;
    int maxDecimals = 0;
    int minDecimals = 0;
    bool grouping = false;
    bool hasDecimalPoint = false;
};

// Counts placeholders before and after the first ".". For "#,##0.0#": four integer placeholders
// with the first "0" at index 3, so minIntDigits is 1; grouping is on, maxDecimals is 2 and
// minDecimals is 1.
SectionShape scanSection(const QString &section)
{
    SectionShape shape;
    int firstZero = -1;
    QChar quote;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if (c == u'0' || c == u'#') {
            if (shape.hasDecimalPoint) {
                ++shape.maxDecimals;
                if (c == u'0')
                    shape.minDecimals = shape.maxDecimals;
            } else {
                if (c == u'0' && firstZero < 0)
                    firstZero = shape.intPlaceholders;
                ++shape.intPlaceholders;
            }
        } else if (c == u'.') {
            shape.hasDecimalPoint = true;
        } else if (c == u',' && !shape.hasDecimalPoint) {
            shape.grouping = true;
        }
    }
    // Every integer placeholder from the first "0" on is a required digit: "#00" gives 2, "###"
    // gives 0.
    shape.minIntDigits = firstZero < 0 ? 0 : shape.intPlaceholders - firstZero;
    return shape;
}

// Writes one section for the magnitude `value`, already rounded to the section's decimals.
QString applySection(
    const QString &section, const SectionShape &shape, const DecimalDigits &value, bool minus)
{
    QByteArray intDigits = value.integerDigits();
    if (intDigits.size() < shape.minIntDigits)
        intDigits.prepend(QByteArray(shape.minIntDigits - intDigits.size(), '0'));
    QByteArray frac = value.fractionDigits();
    int decimals = static_cast<int>(frac.size());
    // Trailing fraction zeros beyond the required decimals are dropped. With fraction digits "50"
    // and minDecimals 1, decimals becomes 1 and only "5" is written.
    while (decimals > shape.minDecimals && frac[decimals - 1] == '0')
        --decimals;

    const int n = static_cast<int>(intDigits.size());
    QString out;
    bool minusPending = minus;
    // The minus is written lazily, just before the first digit, so literal text ahead of the
    // placeholders comes before the sign. With grouping on, a "." follows every digit whose place
    // is a positive multiple of three: 1234 writes 1, ".", 2, 3, 4.
    auto putDigit = [&](int pos) { // pos: place of the digit counted from the units, 0-based
        if (minusPending) {
            out += u'-';
            minusPending = false;
        }
        out += QChar(intDigits[n - 1 - pos]);
        if (shape.grouping && pos > 0 && pos % 3 == 0)
            out += kThousands;
    };
    auto putIntegerRest = [&](int fromPos) { // every digit at or above fromPos
        for (int pos = n - 1; pos >= fromPos; --pos)
            putDigit(pos);
    };

    int placeholder = 0;
    int fracIndex = 0;
    bool inFraction = false;
    QChar quote;
    for (const QChar c : section) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
            else
                out += c;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            quote = c;
        } else if ((c == u'0' || c == u'#') && !inFraction) {
            const int pos = shape.intPlaceholders - 1 - placeholder;
            // The first placeholder writes every digit at or above its place, so a number wider
            // than the pattern is never cut: "0" with 1234 writes all four digits. Later
            // placeholders write their digit only when the number has one at that place.
            if (placeholder == 0)
                putIntegerRest(pos);
            else if (pos < n)
                putDigit(pos);
            ++placeholder;
        } else if ((c == u'0' || c == u'#') && inFraction) {
            if (fracIndex < decimals)
                out += QChar(frac[fracIndex]);
            ++fracIndex;
        } else if (c == u'.' && !inFraction) {
            if (shape.intPlaceholders == 0)
                putIntegerRest(0);
            inFraction = true;
            // The decimal separator appears only when at least one decimal is kept. A minus still
            // pending, because no integer digit was written, goes before it.
            if (decimals > 0) {
                if (minusPending) {
                    out += u'-';
                    minusPending = false;
                }
                out += kDecimal;
            }
        } else if (c == u',' && !inFraction) {
            // grouping marker, not written
        } else {
            out += c;
        }
    }
    if (shape.intPlaceholders == 0 && !shape.hasDecimalPoint)
        putIntegerRest(0);
    return out;
}

QString generalForm(const DecimalDigits &value)
{
    QString text = value.toString();
    text.replace(u'.', kDecimal);
    return text;
}

} // namespace

QString formatFloat(const QString &pattern, const DecimalDigits &value)
{
    if (pattern.isEmpty())
        return generalForm(value);
    const QStringList sections = splitSections(pattern);
    auto sectionAt = [&](int index) {
        // An empty or missing negative or zero section falls back to the first one.
        return index < sections.size() && !sections[index].isEmpty() ? index : 0;
    };

    int index = value.isZero() ? sectionAt(2) : value.isNegative() ? sectionAt(1) : 0;
    SectionShape shape = scanSection(sections[index]);
    // Every section gets the magnitude. The "-" is added only for the first section; any sign in
    // the second section is its own literal text.
    DecimalDigits magnitude = value.abs().rounded(shape.maxDecimals);
    // A nonzero value that rounds to nothing, such as -0.004 with "0.00", is written as zero
    // through the zero section, or the first when there is none. The section is rescanned since
    // its decimals may differ.
    if (magnitude.isZero() && !value.isZero()) {
        index = sectionAt(2);
        shape = scanSection(sections[index]);
        magnitude = DecimalDigits().rounded(shape.maxDecimals);
    }
    const bool minus = index == 0 && value.isNegative() && !magnitude.isZero();
    return applySection(sections[index], shape, magnitude, minus);
}

QString formatFloat(const QString &pattern, double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    return formatFloat(pattern, DecimalDigits::fromDouble(value));
}

QString formatFloat(const QString &pattern, const Money &value)
{
    return formatFloat(pattern, value.toDecimal());
}

std::optional<DecimalDigits> parseDecimalPtBr(QStringView text)
{
    QStringView s = text.trimmed();
    bool negative = false;
    if (!s.isEmpty() && (s.front() == u'-' || s.front() == u'+')) {
        negative = s.front() == u'-';
        s = s.mid(1);
    }
    // Only the first comma splits; a second one falls into the fraction and fails its digit check.
    const qsizetype comma = s.indexOf(kDecimal);
    const QStringView intPart = comma < 0 ? s : s.left(comma);
    const QStringView fracPart = comma < 0 ? QStringView() : s.mid(comma + 1);
    if (intPart.isEmpty() && fracPart.isEmpty())
        return std::nullopt;

    // Groups after a "." have exactly three digits; the first has one to three.
    QByteArray intDigits;
    const auto groups = intPart.split(kThousands);
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QStringView group = groups[g];
        // Group sizes are checked only when a "." appears: "1234" and "1.234" pass, "12.34" and
        // ".123" fail.
        if (groups.size() > 1 && (g == 0 ? group.isEmpty() || group.size() > 3 : group.size() != 3))
            return std::nullopt;
        for (const QChar c : group) {
            if (c < u'0' || c > u'9')
                return std::nullopt;
            intDigits.append(static_cast<char>(c.unicode()));
        }
    }

    QByteArray fracDigits;
    for (const QChar c : fracPart) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        fracDigits.append(static_cast<char>(c.unicode()));
    }
    return DecimalDigits::fromParts(negative, intDigits, fracDigits);
}

std::optional<double> parseNumberPtBr(QStringView text)
{
    const auto d = parseDecimalPtBr(text);
    if (!d)
        return std::nullopt;
    bool ok = false;
    const double v = d->toString().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

std::optional<Money> parseMoneyPtBr(QStringView text)
{
    const auto d = parseDecimalPtBr(text);
    if (!d)
        return std::nullopt;
    // std::out_of_range from Money::fromDecimal becomes an empty result; any other exception
    // passes through.
    try {
        return Money::fromDecimal(*d);
    } catch (const std::out_of_range &) {
        return std::nullopt;
    }
}

} // namespace vqt
