/*
 * Converts the family's edit masks to Qt input masks by mapping each mask character through one
 * table and escaping every other character. maskTextIsBlank uses the same table to tell literals
 * from mask characters.
 */
#include "core/dialogs/edit_mask.h"

#include <algorithm>
#include <utility>

namespace vqt {

namespace {

// The family's mask characters and what Qt's input mask writes for them; "_" is a blank.
constexpr std::pair<char16_t, char16_t> kMaskCharacters[] = {
    { u'9', u'0' },
    { u'0', u'9' },
    { u'L', u'A' },
    { u'l', u'a' },
    { u'A', u'N' },
    { u'a', u'n' },
    { u'C', u'X' },
    { u'c', u'x' },
    { u'#', u'#' },
    { u'>', u'>' },
    { u'<', u'<' },
    { u'!', u'!' },
    { u'_', u' ' },
};

QString maskPart(const QString &editMask)
{
    // Without ";" the whole string is the mask: "99/99/9999;1;_" gives "99/99/9999".
    const qsizetype semicolon = editMask.indexOf(u';');
    return semicolon < 0 ? editMask : editMask.left(semicolon);
}

// A literal character, escaped where Qt would read it as a mask character.
QString literal(QChar c)
{
    const bool special = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\").contains(c);
    return special ? QString(u'\\') + c : QString(c);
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
        // A backslash makes the next character a literal; a lone trailing backslash is dropped.
        if (c == u'\\') {
            if (i + 1 < mask.size())
                out += literal(mask[++i]);
            continue;
        }
        const auto *found = std::find_if(std::begin(kMaskCharacters), std::end(kMaskCharacters),
            [c](const auto &pair) { return pair.first == c.unicode(); });
        // Example: "9.9" becomes "0.0", with the point copied unescaped because Qt does not treat
        // it as special.
        out += found != std::end(kMaskCharacters) ? QString(QChar(found->second)) : literal(c);
    }
    // The "; " suffix is Qt's blank character, so empty positions show as spaces.
    return out + QStringLiteral("; ");
}

bool maskTextIsBlank(const QString &editMask, const QString &text)
{
    const QString mask = maskPart(editMask);
    // The mask's literal characters: those that are neither mask characters nor escapes.
    QString literals;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        if (c == u'\\') {
            if (i + 1 < mask.size())
                literals += mask[++i];
            continue;
        }
        const bool maskCharacter = std::any_of(std::begin(kMaskCharacters), std::end(kMaskCharacters),
            [c](const auto &pair) { return pair.first == c.unicode(); });
        if (!maskCharacter)
            literals += c;
    }
    // Empty text counts as blank. "1.." under "9.9.9" does not, because "1" is neither a space nor
    // a literal.
    return std::all_of(text.begin(), text.end(), [&](QChar c) { return c.isSpace() || literals.contains(c); });
}

QString emptyMaskText(const QString &editMask)
{
    QString text = maskPart(editMask);
    // Only "9" is blanked; "0", "_" and backslash escapes stay as written.
    text.replace(u'9', u' ');
    return text;
}

} // namespace vqt
