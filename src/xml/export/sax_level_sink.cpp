/*
 * Turns the LevelSink callbacks of a walk into tags on a SAX builder, holding the builder by
 * reference. The tags balance only when the walker pairs every begin with its end and nests them,
 * because each end call closes exactly what the matching begin opened.
 */
#include "xml/export/sax_level_sink.h"

#include "xml/export/tjiv_xml_sax_builder.h"

namespace vqt::xml {

SaxLevelSink::SaxLevelSink(TJivXmlSaxBuilder &xml, AmountText amountText)
    : m_xml(xml)
    , m_amountText(std::move(amountText))
{ }

void SaxLevelSink::beginList(const DocumentLevel &level, qsizetype)
{
    // A level's list may have several wrapping names, such as anexo02 then despesasA02. They are
    // opened from the outside in, and endList closes them in reverse.
    for (const QString &name : level.list)
        m_xml.beginTag(name);
}

void SaxLevelSink::beginItem(const DocumentLevel &level)
{
    m_xml.beginTag(level.item);
}

void SaxLevelSink::value(const QString &element, const LevelValue &value)
{
    // Amounts pass through the formatter the document supplied, and text values are written as
    // they are.
    m_xml.beginTag(element)
        .addText(value.kind == LevelValue::Kind::Amount ? m_amountText(value.amount) : value.text)
        .endTag(element);
}

void SaxLevelSink::endItem(const DocumentLevel &level)
{
    m_xml.endTag(level.item);
}

void SaxLevelSink::endList(const DocumentLevel &level, qsizetype)
{
    for (auto it = level.list.crbegin(); it != level.list.crend(); ++it)
        m_xml.endTag(*it);
}

} // namespace vqt::xml
