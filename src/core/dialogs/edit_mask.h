#pragma once

#include <QString>

namespace vqt {

// The family's edit masks ("9.9.99.99.99", "99/99/9999;1;_") on Qt's line edits.
// Only the mask itself (the text before the first ";") counts.

// The Qt input mask for the edit, blanks shown as " ": "9" (optional digit) becomes Qt's
// "0", "0" (required digit) Qt's "9", L/l A/a C/c Qt's A/a N/n X/x; literal characters
// that Qt would read as mask characters are escaped.
QString qtInputMask(const QString &editMask);

// What the edit shows while nothing is typed: the mask with every "9" replaced by a blank
// (the family compares the typed text with it to tell an empty code).
QString emptyMaskText(const QString &editMask);

// Whether an edit's text under the mask holds no character the user entered: only the
// mask's literals and blanks ("......." under "9.9.9.9.99.9.9.99"). Such a text stands for
// no value and is stored as null, never as its bare literals.
bool maskTextIsBlank(const QString &editMask, const QString &text);

} // namespace vqt
