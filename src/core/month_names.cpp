/*
 * Gives the Portuguese month name from a fixed table.
 */
#include "core/month_names.h"

namespace vqt {

QString MesesExtenso(int month)
{
    static const char16_t *const kNames[] = { u"Janeiro", u"Fevereiro", u"Março", u"Abril", u"Maio", u"Junho",
        u"Julho", u"Agosto", u"Setembro", u"Outubro", u"Novembro", u"Dezembro" };
    // The range is checked before indexing, so 0 or 13 gives an empty text instead of reading
    // outside the table.
    if (month < 1 || month > 12)
        return {};
    return QString::fromUtf16(kNames[month - 1]);
}

} // namespace vqt
