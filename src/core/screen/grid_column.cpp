#include "core/screen/grid_column.h"

#include "platform/memtable/value_convert.h"

namespace vqt {

QString fieldDisplayText(const FieldDef &def, const QVariant &stored)
{
    if (def.isFixedPoint() && stored.isValid())
        return memvalue::formatScaled(memvalue::toScaled(def, stored, def.decimals), def.decimals, u',', false);
    return memvalue::toText(def, stored);
}

} // namespace vqt
