/*
 * Keeps screen entries keyed by action name; adding an entry under an existing name replaces the
 * earlier one.
 */
#include "core/screen/screen_registry.h"

namespace vqt {

void ScreenRegistry::add(ScreenEntry entry)
{
    const QString name = entry.actionName;
    m_entries.insert(name, std::move(entry));
}

const ScreenEntry *ScreenRegistry::find(const QString &actionName) const
{
    const auto it = m_entries.constFind(actionName);
    // An entry without a factory counts as absent, so contains reports false for it.
    return it == m_entries.constEnd() || !it->factory ? nullptr : &it.value();
}

QStringList ScreenRegistry::actionNames() const
{
    QStringList names = m_entries.keys();
    names.sort();
    return names;
}

} // namespace vqt
