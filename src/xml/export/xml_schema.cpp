/*
 * Holds a court schema as tables and checks it at construction. The constructor raises
 * XmlSchemaError for a repeated class name, an undefined root, a collection with no item tag or an
 * undefined item class, and a plain node with a repeated child name or an undefined complex child
 * class. Lookups scan the lists linearly, and the helper functions build the table rows.
 */
#include "xml/export/xml_schema.h"

#include <QSet>

namespace vqt::xml {

const XmlChildDef *XmlTypeDef::findChild(const QString &name) const
{
    for (const XmlChildDef &child : children) {
        if (child.name == name)
            return &child;
    }
    return nullptr;
}

XmlSchemaError::XmlSchemaError(const QString &message)
    : std::logic_error(message.toStdString())
{ }

XmlSchemaUnit::XmlSchemaUnit(QString name, const QString &rootClass, QList<XmlTypeDef> types)
    : m_name(std::move(name))
    , m_rootClass(rootClass)
    , m_types(std::move(types))
{
    // First pass: class names must be unique, because type() returns the first match and a
    // duplicate would never be reached.
    QSet<QString> classes;
    for (const XmlTypeDef &t : std::as_const(m_types)) {
        if (classes.contains(t.className))
            throw XmlSchemaError(m_name + QStringLiteral(": classe repetida ") + t.className);
        classes.insert(t.className);
    }
    // Called only for its throw, so an undefined root class fails here.
    type(m_rootClass);
    for (const XmlTypeDef &t : std::as_const(m_types)) {
        if (t.collection) {
            if (t.itemTag.isEmpty())
                throw XmlSchemaError(m_name + QStringLiteral(": coleção sem item ") + t.className);
            // Collections carry no children, so their check ends once the item class is found.
            type(t.itemClass);
            continue;
        }
        QSet<QString> names;
        for (const XmlChildDef &c : t.children) {
            if (names.contains(c.name))
                throw XmlSchemaError(m_name + QStringLiteral(": elemento repetido ") + c.name
                    + QStringLiteral(" em ") + t.className);
            names.insert(c.name);
            // Only complex children name a class; a scalar child's className stays empty and is
            // not looked up.
            if (c.type == XmlValueType::Complex)
                type(c.className);
        }
    }
}

const XmlTypeDef &XmlSchemaUnit::type(const QString &className) const
{
    for (const XmlTypeDef &t : m_types) {
        if (t.className == className)
            return t;
    }
    // type() throws rather than returning null, so callers hold a reference without checking it.
    throw XmlSchemaError(m_name + QStringLiteral(": classe desconhecida ") + className);
}

XmlChildDef u32(const QString &name)
{
    return { name, XmlValueType::UInt32, {} };
}

XmlChildDef i64(const QString &name)
{
    return { name, XmlValueType::Int64, {} };
}

XmlChildDef str(const QString &name)
{
    return { name, XmlValueType::String, {} };
}

XmlChildDef complex(const QString &name, const QString &className)
{
    return { name, XmlValueType::Complex, className };
}

XmlChildDef repeatedComplex(const QString &name, const QString &className)
{
    XmlChildDef c { name, XmlValueType::Complex, className };
    c.repeated = true;
    return c;
}

XmlTypeDef node(const QString &className, QList<XmlChildDef> children)
{
    XmlTypeDef t;
    t.className = className;
    t.children = std::move(children);
    return t;
}

XmlTypeDef collection(const QString &className, const QString &itemTag, const QString &itemClass)
{
    XmlTypeDef t;
    t.className = className;
    t.collection = true;
    t.itemTag = itemTag;
    t.itemClass = itemClass;
    return t;
}

// Each document's root lists these six before its own children, and the unit files append their
// own with QList's +.
QList<XmlChildDef> remessaHeader()
{
    return { u32(QStringLiteral("codigoOrgao")), str(QStringLiteral("cpfGestor")),
        u32(QStringLiteral("tipoRemessa")), u32(QStringLiteral("ano")), str(QStringLiteral("dataCriacao")),
        str(QStringLiteral("sistemaGerador")) };
}

} // namespace vqt::xml
