#include "core/dialogs/edit_mask.h"

namespace vqt {

namespace {

QString maskPart(const QString &editMask)
{
    const qsizetype semicolon = editMask.indexOf(u';');
    return semicolon < 0 ? editMask : editMask.left(semicolon);
}

bool qtSpecial(QChar c)
{
    return QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\").contains(c);
}

} // namespace

QString qtInputMask(const QString &editMask)
{
    const QString mask = maskPart(editMask);
    if (mask.isEmpty())
        return {};
    QString out;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        switch (c.unicode()) {
        case u'9':
            out += u'0';
            break;
        case u'0':
            out += u'9';
            break;
        case u'L':
            out += u'A';
            break;
        case u'l':
            out += u'a';
            break;
        case u'A':
            out += u'N';
            break;
        case u'a':
            out += u'n';
            break;
        case u'C':
            out += u'X';
            break;
        case u'c':
            out += u'x';
            break;
        case u'#':
            out += u'#';
            break;
        case u'>':
        case u'<':
        case u'!':
            out += c;
            break;
        case u'_':
            out += u' ';
            break;
        case u'\\':
            if (i + 1 < mask.size()) {
                ++i;
                out += qtSpecial(mask[i]) ? QString(u'\\') + mask[i] : QString(mask[i]);
            }
            break;
        default:
            out += qtSpecial(c) ? QString(u'\\') + c : QString(c);
            break;
        }
    }
    return out + QStringLiteral("; ");
}

QString emptyMaskText(const QString &editMask)
{
    QString text = maskPart(editMask);
    text.replace(u'9', u' ');
    return text;
}

} // namespace vqt
