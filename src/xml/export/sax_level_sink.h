#pragma once

#include "xml/export/document_levels.h"

#include <functional>

namespace vqt::xml {

class TJivXmlSaxBuilder;

// Writes a walk as a stream (the annual accounts): every list is written, an empty one as
// a self-closing element; each item as a tag with its simple elements and then its
// children's lists. Amounts become text through the document's own form, say
//
//   SaxLevelSink sink(*xml, [](Money v) { return FormataCampo("V", 0, v); });
//   LevelWalker(conexao).walk(anexo06Level, sink);
//
// A document that writes something else for an empty list (a justification in place of
// the data) tests the rows of its outermost level by overriding beginList and endList.
class SaxLevelSink : public LevelSink
{
public:
    using AmountText = std::function<QString(Money amount)>;

    SaxLevelSink(TJivXmlSaxBuilder &xml, AmountText amountText);

    void beginList(const DocumentLevel &level, qsizetype rows) override;
    void beginItem(const DocumentLevel &level) override;
    void value(const QString &element, const LevelValue &value) override;
    void endItem(const DocumentLevel &level) override;
    void endList(const DocumentLevel &level, qsizetype rows) override;

protected:
    TJivXmlSaxBuilder &xml() { return m_xml; }

private:
    TJivXmlSaxBuilder &m_xml;
    AmountText m_amountText;
};

} // namespace vqt::xml
