/*
 * Builds elements from a level walk: a stack holds the root and the open items. beginItem walks
 * the level's list path below the top entry, appends an item and pushes it; value writes into the
 * top entry; endItem pops it. The list calls do nothing, so each beginItem must be matched by its
 * endItem.
 */
#include "xml/export/xml_element_level_sink.h"

#include "xml/export/xml_document.h"
#include "xml/export/xml_values.h"

namespace vqt::xml {

XmlElementLevelSink::XmlElementLevelSink(XmlElement &root)
    : m_items { &root }
{ }

void XmlElementLevelSink::beginList(const DocumentLevel &, qsizetype) { }

void XmlElementLevelSink::beginItem(const DocumentLevel &level)
{
    XmlElement *list = m_items.back();
    for (const QString &name : level.list)
        list = &list->child(name);
    XmlElement &item = list->add();
    // The list's add() decides the item element's name, so a name other than the one the level
    // expects is a program fault.
    if (item.name() != level.item)
        throw XmlSchemaError(QStringLiteral("item ") + level.item + QStringLiteral(" pedido em ")
            + list->name() + QStringLiteral(", que tem ") + item.name());
    m_items.push_back(&item);
}

void XmlElementLevelSink::value(const QString &element, const LevelValue &value)
{
    XmlElement &item = *m_items.back();
    if (value.kind == LevelValue::Kind::Amount)
        item.setI64(element, roundHalfEven(value.amount.units(), Money::kDecimals));
    else
        item.setString(element, value.text);
}

void XmlElementLevelSink::endItem(const DocumentLevel &)
{
    m_items.pop_back();
}

void XmlElementLevelSink::endList(const DocumentLevel &, qsizetype) { }

} // namespace vqt::xml
