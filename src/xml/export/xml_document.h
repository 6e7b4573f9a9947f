#pragma once

#include "xml/export/xml_schema.h"

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

namespace vqt::xml {

class XmlSchemaUnit;
class XmlElementList;

// One element of a schema-bound document. Elements stand in the order in which the
// generator first touched them: a child is appended last when it is first read or
// written and keeps its place afterwards; writing a value again replaces it. Every name
// is checked against the element's node class in the schema unit (XmlSchemaError).
class XmlElement
{
public:
    // A complex child (schema type Complex) of this plain node: found, or appended last.
    // It is written even when nothing is put into it (then as <name/>).
    XmlElement &child(const QString &name);
    // A repeated complex child (schema `repeatedComplex`): a new one appended last, after
    // every child present, whatever its name. child() refuses a repeated child.
    XmlElement &appendChild(const QString &name);
    // The repeated children of that name (schema `repeatedComplex`) as a list over this
    // node's children; taking the list creates no element.
    XmlElementList list(const QString &name);

    // A collection: appends a new item element (the unit's item tag and class).
    XmlElement &add();
    // A collection: a new item at `index` (0 to count(); count() appends), the items from
    // there on moving one place down.
    XmlElement &insert(qsizetype index);
    qsizetype count() const; // a collection's items
    XmlElement &item(qsizetype index);
    // A collection: the item at `index` taken out with everything under it.
    void remove(qsizetype index);
    // A collection: every item taken out; the collection element itself stays (<name/>).
    void clear();
    // An index out of range, or an item operation on a plain node, raises XmlSchemaError.

    // Simple children, found or appended last.
    void setU32(const QString &name, quint32 value);
    void setI64(const QString &name, qint64 value);
    void setString(const QString &name, const QString &value);
    // Simple children read back. As a write would, a read appends the child when it is
    // not there yet (then empty). getU32 gives the low 32 bits of the value read as a
    // 64-bit integer; a numeric element with no value raises ConversionError.
    quint32 getU32(const QString &name);
    qint64 getI64(const QString &name);
    QString getString(const QString &name);

    const QString &name() const { return m_name; }
    // Null for a simple element.
    const XmlTypeDef *type() const { return m_type; }
    const QString &text() const { return m_text; }
    const std::vector<std::unique_ptr<XmlElement>> &children() const { return m_children; }
    // The first child of that name, or null.
    const XmlElement *find(const QString &name) const;

private:
    friend class XmlDocument;
    friend class XmlElementList;
    XmlElement(const XmlSchemaUnit &unit, QString name, const XmlTypeDef *type);

    XmlElement *findChild(const QString &name);
    XmlElement &simpleChild(const QString &name, XmlValueType type);
    const XmlChildDef &repeatedChild(const QString &name) const;
    XmlElement &insertChild(qsizetype index, const QString &name, const QString &className);
    qint64 integerText(const QString &name, XmlValueType type);
    [[noreturn]] void fail(const QString &what) const;

    const XmlSchemaUnit &m_unit;
    QString m_name;
    const XmlTypeDef *m_type; // null: simple element
    QString m_text;
    std::vector<std::unique_ptr<XmlElement>> m_children;
};

// The elements of one repeated name under their host (the LDO's passivosContingentes02 and
// demaisRiscosFiscaisPassivos02 under riscosFiscaisProvidencias02). It holds no elements:
// item(i) is the i-th child of the host that bears the name, children of other names not
// counted; add() appends one after every child of the host; insert(i) puts one at index i
// of the host's whole child list, where children of other names count too (0 to the
// host's child count). An index out of range raises XmlSchemaError. Valid while its host is.
class XmlElementList
{
public:
    XmlElement &add();
    XmlElement &insert(qsizetype index);
    XmlElement &item(qsizetype index);
    qsizetype count() const;

private:
    friend class XmlElement;
    XmlElementList(XmlElement &host, QString name, QString className);

    XmlElement *m_host;
    QString m_name;
    QString m_className;
};

// A document of one schema unit, held for one generator run. Its root is `remessa` of
// the unit's root class. Saved as the court's schema documents are: serialised with the
// bare declaration <?xml version="1.0"?>, each element on a line of its own indented by
// two blanks per level, an element without content as <name/>, characters outside
// ISO-8859-1 as references; the lines then go to TDM::SALVA_ARQUIVO, which declares
// ISO-8859-1, turns each comma before a digit into a point and writes CR LF.
class XmlDocument
{
public:
    explicit XmlDocument(const XmlSchemaUnit &unit);
    ~XmlDocument();
    XmlDocument(const XmlDocument &) = delete;
    XmlDocument &operator=(const XmlDocument &) = delete;

    XmlElement &remessa() { return *m_root; }
    const XmlElement &remessa() const { return *m_root; }
    const XmlSchemaUnit &unit() const { return m_unit; }

    // The serialised document as lines (no line ends).
    QStringList lines() const;
    // TDM::SALVA_ARQUIVO(lines(), path): the file appears complete or not at all.
    void save(const QString &path) const;

private:
    const XmlSchemaUnit &m_unit;
    std::unique_ptr<XmlElement> m_root;
};

} // namespace vqt::xml
