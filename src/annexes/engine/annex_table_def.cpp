#include "annexes/engine/annex_table_def.h"

namespace vqt {

int AnnexTableDef::indexOf(const QString &column) const
{
    for (int i = 0; i < columns.size(); ++i) {
        if (columns.at(i).name.compare(column, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QStringList AnnexTableDef::valueColumns() const
{
    QStringList names;
    for (const AnnexColumn &column : columns) {
        if (column.type == AnnexColumn::Type::Double)
            names << column.name;
    }
    return names;
}

} // namespace vqt
