#pragma once

#include <QList>
#include <QString>
#include <stdexcept>

namespace vqt::xml {

// A schema unit is the court's schema of one document held as data: its node classes
// (one per complex type), each with its child elements in schema order, and for the
// collections their item tag and item class. The document model (xml_document.h) checks
// every element a generator touches against it, so a name the unit lacks fails the
// generator's tests instead of reaching the court.
//
// Units are written as tables in their own files (xsd_ppa.cpp, xsd_ca.cpp):
//
//   XmlSchemaUnit("XSD_PPA", "TXMLRemessa", {
//       node("TXMLRemessa", remessaHeader() + QList { complex("programas", "TXMLProgramasTipo") }),
//       collection("TXMLProgramasTipo", "programa", "TXMLProgramaTipo"),
//       node("TXMLProgramaTipo", { str("codigoPrograma"), ... }), ... });

enum class XmlValueType {
    UInt32, // 32-bit unsigned integer, written as decimal digits
    Int64, // 64-bit signed integer, a leading minus sign when negative
    String, // text as given
    Complex, // an element of a node class
};

struct XmlChildDef
{
    QString name;
    XmlValueType type = XmlValueType::String;
    QString className; // Complex only: the child's node class
    // Complex only: the element may stand any number of times in its parent, each one
    // appended (XmlElement::appendChild), like the LDO's groups of fiscal risks.
    bool repeated = false;
};

struct XmlTypeDef
{
    QString className; // "TXMLProgramaTipo"
    bool collection = false;
    QString itemTag; // collection: the items' element name
    QString itemClass; // collection: the items' node class
    QList<XmlChildDef> children; // plain node: the child elements in schema order

    // Null when the node class has no child of that name.
    const XmlChildDef *findChild(const QString &name) const;
};

// A generator asked the model for an element, type or value its schema unit lacks: a
// fault of the program, never of the data.
class XmlSchemaError : public std::logic_error
{
public:
    explicit XmlSchemaError(const QString &message);
};

class XmlSchemaUnit
{
public:
    // Checks the unit: the root and every complex child and item class are defined, class
    // names are unique, child names are unique within their class. Raises XmlSchemaError.
    XmlSchemaUnit(QString name, const QString &rootClass, QList<XmlTypeDef> types);

    const QString &name() const { return m_name; }
    // The document element's class; its element is "remessa".
    const XmlTypeDef &root() const { return type(m_rootClass); }
    // Raises XmlSchemaError for a class the unit does not define.
    const XmlTypeDef &type(const QString &className) const;
    const QList<XmlTypeDef> &types() const { return m_types; }

private:
    QString m_name;
    QString m_rootClass;
    QList<XmlTypeDef> m_types;
};

// Table helpers for the unit files.
XmlChildDef u32(const QString &name);
XmlChildDef i64(const QString &name);
XmlChildDef str(const QString &name);
XmlChildDef complex(const QString &name, const QString &className);
XmlChildDef repeatedComplex(const QString &name, const QString &className);
XmlTypeDef node(const QString &className, QList<XmlChildDef> children);
XmlTypeDef collection(const QString &className, const QString &itemTag, const QString &itemClass);

// The six elements every document's root begins with: codigoOrgao (u32), cpfGestor,
// tipoRemessa (u32), ano (u32), dataCriacao, sistemaGerador.
QList<XmlChildDef> remessaHeader();

} // namespace vqt::xml
