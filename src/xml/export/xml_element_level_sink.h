#pragma once

#include "xml/export/document_levels.h"

#include <vector>

namespace vqt::xml {

class XmlElement;

// Writes a walk into a schema-bound document: each item is appended to its list below the
// enclosing item (the root element for the outermost level), the elements down to the
// list created with the first item, so a list without rows leaves no trace. Texts are
// strings; amounts whole Int64 values, halves to even (1234.50 -> 1234, 1235.50 -> 1236).
// An item element the list's schema class does not name raises XmlSchemaError.
class XmlElementLevelSink : public LevelSink
{
public:
    explicit XmlElementLevelSink(XmlElement &root);

    void beginList(const DocumentLevel &level, qsizetype rows) override;
    void beginItem(const DocumentLevel &level) override;
    void value(const QString &element, const LevelValue &value) override;
    void endItem(const DocumentLevel &level) override;
    void endList(const DocumentLevel &level, qsizetype rows) override;

private:
    std::vector<XmlElement *> m_items; // the root, then the open items
};

} // namespace vqt::xml
