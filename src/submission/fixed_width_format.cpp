/*
 * Implements the field rules declared beside it. Text fields are trimmed and cleaned, then padded
 * or cut to the width. The cents form of the amount rule builds plain digit text and passes it to
 * the text form. Code fields keep only their digits and zero-fill them through one shared helper,
 * which also reports when digits were dropped.
 */
#include "submission/fixed_width_format.h"

#include "core/text_helpers.h"

namespace vqt {
namespace {

// A CR or LF inside a value would split a record, because each record line of the file ends in CR
// LF.
QString withoutLineBreaks(QString text)
{
    text.replace(u'\r', u' ');
    text.replace(u'\n', u' ');
    return text;
}

QString zeroFilled(const QString &digits, int width, bool *cut)
{
    // `cut` is true only for a run strictly longer than the width; an exact fit is not cut.
    if (cut)
        *cut = digits.size() > width;
    if (digits.size() >= width)
        return digits.right(width);
    return QString(width - digits.size(), u'0') + digits;
}

} // namespace

QString FormatarTexto(const QString &text, int width)
{
    QString value = withoutLineBreaks(trimBlanks(text));
    value.replace(u'\'', u' ');
    if (value.size() < width)
        return value + QString(width - value.size(), u' ');
    // Also covers an exact fit, which is returned unchanged.
    return value.left(width);
}

QString FormatarTextoDireita(const QString &text, int width)
{
    const QString value = withoutLineBreaks(trimBlanks(text));
    if (value.size() < width)
        return QString(width - value.size(), u' ') + value;
    return value.left(width);
}

QString FormatarValor(const QString &text, int width)
{
    QString value = trimBlanks(text);
    value.remove(u'.');
    value.remove(u',');
    // The length test counts a leading "-": "-1234" at width 5 is returned as it is.
    if (value.size() >= width)
        return value.right(width);
    if (value.startsWith(u'-'))
        return QStringLiteral("-") + QString(width - value.size(), u'0') + value.mid(1);
    return QString(width - value.size(), u'0') + value;
}

QString FormatarValor(qint64 cents, int width, bool *cut)
{
    // The magnitude as unsigned, so the most negative amount has digits too.
    const quint64 magnitude = cents < 0 ? quint64(0) - quint64(cents) : quint64(cents);
    QString value = QString::number(magnitude);
    if (cents < 0)
        value.prepend(u'-');
    if (cut)
        *cut = value.size() > width;
    return FormatarValor(value, width);
}

QString CompletarZeros(int count, const QString &text)
{
    return count > 0 ? QString(count, u'0') + text : text;
}

bool TemCaracterInvalido(const QString &text)
{
    if (trimBlanks(text).isEmpty())
        return false;
    qsizetype end = text.size();
    // Only trailing characters up to code 32 are dropped. A leading blank stays and counts as
    // invalid, so " AB" gives true, as does any accented letter.
    while (end > 0 && text[end - 1].unicode() <= 32)
        --end;
    for (qsizetype i = 0; i < end; ++i) {
        const char16_t c = text[i].unicode();
        const bool letterOrDigit
            = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9');
        if (!letterOrDigit)
            return true;
    }
    return false;
}

QString digitsField(const QString &text, int width, bool *cut)
{
    return zeroFilled(SoNumeros(text), width, cut);
}

QString dateField(const QDate &date, const QString &whenNull)
{
    // A valid date prints as 10 characters; the text rule then fixes the width of `whenNull` too.
    return FormatarTexto(date.isValid() ? date.toString(QStringLiteral("dd/MM/yyyy")) : whenNull, 10);
}

QString fileSizeText(qint64 bytes)
{
    qint64 kb = bytes / 1024;
    const qint64 rest = bytes % 1024;
    // Rounds by comparing twice the remainder with 1024. For 3583 bytes, kb is 3 and the remainder
    // is 511; 1022 is below 1024, so the result is "3 Kb".
    if (rest * 2 > 1024 || (rest * 2 == 1024 && kb % 2 == 1))
        ++kb;
    return QString::number(kb) + QStringLiteral(" Kb");
}

} // namespace vqt
