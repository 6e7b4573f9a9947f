/*
 * Implements the shared text routines with character-by-character loops over QString, so only the
 * characters named in each routine change and accented letters or other white space pass through
 * untouched. LimpaTexto chains its own replacements into RemoveAcentos, upperAZ and trimBlanks,
 * while MontaFiltroLike and TruncaTexto rely on trimBlanks.
 */
#include "core/text_helpers.h"

#include <QStringList>

namespace vqt {
namespace {

bool isBlank(QChar c)
{
    // Every code unit from 0 to 32 counts, so tabs, line breaks and other control characters are
    // trimmed too, while a no-break space (160) is not.
    return c.unicode() <= 32;
}

} // namespace

QString trimBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

bool StrToBoolSN(const QString &text)
{
    return text == u"S";
}

QString BoolToStrSN(bool value)
{
    return value ? QStringLiteral("S") : QStringLiteral("N");
}

QString MontaFiltroLike(const QString &field, const QString &list)
{
    const QStringList pieces = list.split(u';');
    QStringList conditions;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        // Only the last piece keeps its blanks: "ab; cd" splits into "ab" and " cd", and " cd"
        // becomes " CD%".
        QString piece = i + 1 < pieces.size() ? trimBlanks(pieces[i]) : pieces[i];
        // An empty piece is skipped unless it is the last one and no condition exists yet; ";"
        // splits into two empty pieces, the first is skipped and the second gives the single "%"
        // condition.
        if (piece.isEmpty() && (i + 1 < pieces.size() || !conditions.isEmpty()))
            continue;
        piece = piece.toUpper().replace(u'\'', QStringLiteral("''")) + u'%';
        conditions << QStringLiteral(" (") + field + QStringLiteral(" like '") + piece + QStringLiteral("')");
    }
    // Each condition starts with " (", so the join leaves two blanks after each OR, and trimming
    // removes only the leading blank of the first condition.
    return trimBlanks(conditions.join(QStringLiteral(" OR ")));
}

QString RemoveAcentos(const QString &text)
{
    struct Map
    {
        const char16_t *from;
        const char16_t *to;
    };
    static const Map kMap[] = {
        { u"áâãàäå", u"a" },
        { u"ÁÂÃÀÄÅ", u"A" },
        { u"éêèë", u"e" },
        { u"ÉÊÈË", u"E" },
        { u"íîìï", u"i" },
        { u"ÍÎÌÏ", u"I" },
        { u"óôõòö", u"o" },
        { u"ÓÔÕÒÖ", u"O" },
        { u"úûùü", u"u" },
        { u"ÚÛÙÜ", u"U" },
        { u"ç", u"c" },
        { u"Ç", u"C" },
        { u"ñ", u"n" },
        { u"Ñ", u"N" },
        { u"ýÿ", u"y" },
        { u"Ý", u"Y" },
        { u"ªº°", u" " },
        { u"´", u"" },
    };
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Every mapped character is above ASCII: plain text (most of it) skips the table.
        if (c.unicode() < 0x80) {
            out += c;
            continue;
        }
        const Map *hit = nullptr;
        for (const Map &m : kMap)
            if (QStringView(m.from).contains(c))
                hit = &m;
        if (hit)
            out += QStringView(hit->to);
        else
            out += c;
    }
    return out;
}

QString LimpaTexto(const QString &text)
{
    QString s = text;
    for (const QChar c : { QChar(u'\n'), QChar(u'\r'), QChar(u'\''), QChar(u'"'), QChar(u'\\'), QChar(u'/') })
        s.replace(c, u' ');
    s.remove(u'-');
    s.replace(u'%', QStringLiteral(" PORCENTO "));
    s.replace(u'²', QStringLiteral(" QUADRADO "));
    // Accents are removed before upper-casing because upperAZ changes only a to z: "área" becomes
    // "area" and then "AREA".
    return trimBlanks(upperAZ(RemoveAcentos(s)));
}

QString upperAZ(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return out;
}

QString TiraPontos(const QString &text)
{
    return QString(text).remove(u'.');
}

QString TruncaTexto(const QString &text, int length)
{
    QString s = trimBlanks(text).replace(u'\'', u' ');
    // Text is cut only when it is at least `length` long, and a negative length clamps to zero,
    // giving an empty string.
    if (s.size() >= length)
        s = s.left(qMax(0, length));
    // The removal comes after the cut, so the result can be shorter than `length`.
    return s.remove(QStringLiteral("#$D#$A"));
}

QString RepeteChar(int count, QChar ch)
{
    return count > 0 ? QString(count, ch) : QString();
}

QString Direita(const QString &text, int n)
{
    return text.size() > n ? text.right(qMax(0, n)) : text;
}

QString SoNumeros(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

QString TiraEnter(const QString &text)
{
    QString s = text;
    s.remove(u'\r');
    s.remove(u'\n');
    return s;
}

QString EspacosDireita(const QString &text, int width)
{
    return text.leftJustified(width, u' ', false);
}

QString ZerosEsquerda(const QString &text, int width)
{
    return text.rightJustified(width, u'0', false);
}

} // namespace vqt
