/*
 * Writes values as text fields of the annual-accounts document. FormataCampo compares the type
 * code exactly and sends the value to one helper, and most helpers end by padding or cutting to
 * the width through padCut or ZerosEsquerda. The Money overload writes a whole, non-negative
 * number of cents directly for "V"; any other amount becomes Brazilian decimal text and goes back
 * through the text overload. A date or amount that cannot be read throws ConversionError.
 */
#include "core/field_format.h"

#include "core/conversion_error.h"
#include "core/text_helpers.h"
#include "platform/text/date_format.h"
#include "platform/text/number_format.h"

namespace vqt {
namespace {

// EspacosDireita pads the text, and left() then cuts it so the result is never wider than `width`.
// A negative width gives empty.
QString padCut(const QString &text, int width)
{
    return EspacosDireita(text, width).left(qMax(0, width));
}

QString digitsOnly(const QString &code, const QString &value, int width)
{
    QString s = value;
    for (const QChar c : { QChar(u' '), QChar(u'.'), QChar(u'/'), QChar(u'x'), QChar(u'X'), QChar(u'-') })
        s.remove(c);
    s = ZerosEsquerda(s.left(qMax(0, width)), width);
    // The test is for exactly "0", so it catches a width-1 field; a padded "000" is left as it is.
    if (code == u"P" && s == u"0")
        s = QStringLiteral("1");
    return s;
}

// The input is always read as dd/mm/yyyy, whatever the output pattern. A value that is blank after
// trimming skips parsing and gets the fixed fallback.
QString date(const QString &value, const QString &pattern, const QString &blank)
{
    if (trimBlanks(value).isEmpty())
        return blank;
    const QDate d = parseDate(value, QStringLiteral("dd/mm/yyyy"));
    if (!d.isValid())
        throw ConversionError(u'\'' + value + QStringLiteral("' não é uma data válida"));
    return formatDate(pattern, d);
}

// Maps accented Latin-1 letters to their base letter by code range; any code outside these ranges
// comes back unchanged.
QChar plainLatin1(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= 0xC0 && u <= 0xC4)
        return u'A';
    if (u == 0xC7)
        return u'C';
    if (u >= 0xC8 && u <= 0xCB)
        return u'E';
    if (u >= 0xCC && u <= 0xCF)
        return u'I';
    if (u == 0xD1)
        return u'N';
    if (u >= 0xD2 && u <= 0xD6)
        return u'O';
    if (u >= 0xD9 && u <= 0xDC)
        return u'U';
    if (u >= 0xE0 && u <= 0xE4)
        return u'a';
    if (u == 0xE7)
        return u'c';
    if (u >= 0xE8 && u <= 0xEB)
        return u'e';
    if (u >= 0xEC && u <= 0xEF)
        return u'i';
    if (u == 0xF1)
        return u'n';
    if (u >= 0xF2 && u <= 0xF6)
        return u'o';
    if (u >= 0xF9 && u <= 0xFC)
        return u'u';
    return c;
}

QString characters(const QString &value, int width)
{
    QString s = value;
    // Each character is replaced in place, so the length is kept until padCut.
    for (QChar &c : s) {
        if (c == u'\n' || c == u'\r' || c == u'&')
            c = u' ';
        else if (c == u'\\')
            c = u'/';
        else
            c = plainLatin1(c);
    }
    return padCut(s, width);
}

QString zeroFilledRight(const QString &value, int width)
{
    QString s = value;
    s.remove(u'.');
    s.remove(u',');
    // The loop measures the trimmed text but appends to the untrimmed one: "1,5" with width 4
    // becomes "15", then "1500". Text already as long as the width is not cut.
    while (trimBlanks(s).size() < width)
        s += u'0';
    return s;
}

QString amount(const QString &value, int width)
{
    DecimalDigits number;
    if (!trimBlanks(value).isEmpty()) {
        const auto parsed = parseDecimalPtBr(value);
        if (!parsed)
            throw ConversionError(u'\'' + value + QStringLiteral("' não é um valor numérico válido"));
        // A negative value is not copied, so the amount stays at the default `number` holds.
        if (!parsed->isNegative())
            number = *parsed;
    }
    // Trace: "1.234,567" is formatted as "1.234,57", the thousands dot is removed to give
    // "1234,57", and the comma becomes a point to give "1234.57" before the left padding.
    QString s = formatFloat(QStringLiteral("#,0.00;-#,0.00"), number);
    s.remove(u'.');
    s.replace(u',', u'.');
    return ZerosEsquerda(s, width);
}

QString fiveDecimals(const QString &value)
{
    QString s = value;
    s.replace(u',', u'.');
    const qsizetype dot = s.indexOf(u'.');
    // A trailing separator fails the second test and takes the no-decimals branch. Example:
    // "3,14159265" gives "0000000003.14159".
    if (dot >= 0 && dot < s.size() - 1)
        return ZerosEsquerda(s.left(dot), 10) + u'.' + s.mid(dot + 1, 5);
    return ZerosEsquerda(s, 10) + QStringLiteral(".00000");
}

} // namespace

QString FormataCampo(const QString &code, int width, const QString &value)
{
    if (code == u"I" || code == u"N" || code == u"P")
        return digitsOnly(code, value, width);
    if (code == u"D-")
        return date(value, QStringLiteral("yyyy-mm-dd"), QStringLiteral("2017-12-31"));
    if (code == u"D")
        return date(value, QStringLiteral("yyyymmdd"), QStringLiteral("20171231"));
    if (code == u"C")
        return characters(value, width);
    if (code == u"NDIR")
        return zeroFilledRight(value, width);
    if (code == u"S")
        return padCut(value, width);
    if (code == u"V")
        return amount(value, width);
    if (code == u"V_P") {
        QString s = value;
        s.remove(u'-');
        // Removing "-" makes a negative amount positive; a value that is empty after the removal
        // is read as "0".
        return amount(s.isEmpty() ? QStringLiteral("0") : s, width);
    }
    if (code == u"V5")
        return fiveDecimals(value);
    return value;
}

QString FormataCampo(const QString &code, int width, const Money &value)
{
    // A whole number of cents, not negative, is written as the text path would write it
    // without the trip through text: documents write tens of thousands of amounts.
    constexpr qint64 perCent = Money::kScale / 100;
    // Example: 1234.50 is 123450 cents with fraction 50, so the text is "1234.50" before padding.
    // Amounts with a part smaller than a cent, and negative ones, skip this path.
    if (code == u"V" && !value.isNegative() && value.units() % perCent == 0) {
        const qint64 cents = value.units() / perCent;
        const qint64 fraction = cents % 100;
        QString text = QString::number(cents / 100) + u'.' + QChar(u'0' + char16_t(fraction / 10))
            + QChar(u'0' + char16_t(fraction % 10));
        return ZerosEsquerda(text, width);
    }
    // The decimal point becomes a comma so that the text overload's Brazilian parser reads the
    // amount.
    QString text = value.toDecimal().toString();
    text.replace(u'.', u',');
    return FormataCampo(code, width, text);
}

} // namespace vqt
