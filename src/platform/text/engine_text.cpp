/*
 * Drops only trailing U+0020 spaces; tabs stay, and all-space text becomes empty.
 */
#include "platform/text/engine_text.h"

namespace vqt {

QString withoutTrailingBlanks(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

} // namespace vqt
