#include "xml/export/xml_document.h"

#include "core/data/tdm.h"
#include "xml/export/xml_text.h"

#include <QXmlStreamWriter>

namespace vqt::xml {
namespace {

void writeElement(QXmlStreamWriter &w, const XmlElement &e)
{
    w.writeStartElement(e.name());
    if (!e.type()) {
        // An element written with the empty string has no content: <name/>.
        if (!e.text().isEmpty())
            writeXmlCharacters(w, e.text(), XmlCharset::Latin1);
    } else {
        for (const auto &c : e.children())
            writeElement(w, *c);
    }
    w.writeEndElement();
}

} // namespace

XmlElement::XmlElement(const XmlSchemaUnit &unit, QString name, const XmlTypeDef *type)
    : m_unit(unit)
    , m_name(std::move(name))
    , m_type(type)
{ }

void XmlElement::fail(const QString &what) const
{
    throw XmlSchemaError(m_unit.name() + QStringLiteral(": ") + what + QStringLiteral(" em ") + m_name);
}

XmlElement *XmlElement::findChild(const QString &name)
{
    for (const auto &c : m_children) {
        if (c->m_name == name)
            return c.get();
    }
    return nullptr;
}

const XmlElement *XmlElement::find(const QString &name) const
{
    return const_cast<XmlElement *>(this)->findChild(name);
}

XmlElement &XmlElement::child(const QString &name)
{
    if (!m_type || m_type->collection)
        fail(QStringLiteral("filho ") + name + QStringLiteral(" pedido"));
    const XmlChildDef *def = m_type->findChild(name);
    if (!def || def->type != XmlValueType::Complex || def->repeated)
        fail(QStringLiteral("elemento complexo desconhecido ") + name);
    if (XmlElement *found = findChild(name))
        return *found;
    m_children.push_back(
        std::unique_ptr<XmlElement>(new XmlElement(m_unit, name, &m_unit.type(def->className))));
    return *m_children.back();
}

XmlElement &XmlElement::appendChild(const QString &name)
{
    if (!m_type || m_type->collection)
        fail(QStringLiteral("filho ") + name + QStringLiteral(" acrescentado"));
    const XmlChildDef *def = m_type->findChild(name);
    if (!def || def->type != XmlValueType::Complex || !def->repeated)
        fail(QStringLiteral("elemento repetido desconhecido ") + name);
    m_children.push_back(
        std::unique_ptr<XmlElement>(new XmlElement(m_unit, name, &m_unit.type(def->className))));
    return *m_children.back();
}

XmlElement &XmlElement::add()
{
    if (!m_type || !m_type->collection)
        fail(QStringLiteral("item acrescentado fora de uma coleção"));
    m_children.push_back(std::unique_ptr<XmlElement>(
        new XmlElement(m_unit, m_type->itemTag, &m_unit.type(m_type->itemClass))));
    return *m_children.back();
}

qsizetype XmlElement::count() const
{
    return m_type && m_type->collection ? qsizetype(m_children.size()) : 0;
}

XmlElement &XmlElement::item(qsizetype index)
{
    if (index < 0 || index >= count())
        fail(QStringLiteral("item ") + QString::number(index) + QStringLiteral(" inexistente"));
    return *m_children[size_t(index)];
}

XmlElement &XmlElement::simpleChild(const QString &name, XmlValueType type)
{
    if (!m_type || m_type->collection)
        fail(QStringLiteral("valor ") + name + QStringLiteral(" gravado"));
    const XmlChildDef *def = m_type->findChild(name);
    if (!def || def->type != type)
        fail(QStringLiteral("elemento simples desconhecido ou de outro tipo ") + name);
    if (XmlElement *found = findChild(name))
        return *found;
    m_children.push_back(std::unique_ptr<XmlElement>(new XmlElement(m_unit, name, nullptr)));
    return *m_children.back();
}

void XmlElement::setU32(const QString &name, quint32 value)
{
    simpleChild(name, XmlValueType::UInt32).m_text = QString::number(value);
}

void XmlElement::setI64(const QString &name, qint64 value)
{
    simpleChild(name, XmlValueType::Int64).m_text = QString::number(value);
}

void XmlElement::setString(const QString &name, const QString &value)
{
    simpleChild(name, XmlValueType::String).m_text = value;
}

XmlDocument::XmlDocument(const XmlSchemaUnit &unit)
    : m_unit(unit)
    , m_root(new XmlElement(unit, QStringLiteral("remessa"), &unit.root()))
{ }

XmlDocument::~XmlDocument() = default;

QStringList XmlDocument::lines() const
{
    QString text;
    QXmlStreamWriter w(&text);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(2);
    // Written to a string, the declaration carries no encoding: the save routine adds it.
    w.writeStartDocument();
    writeElement(w, *m_root);
    return text.split(u'\n');
}

void XmlDocument::save(const QString &path) const
{
    TDM::SALVA_ARQUIVO(lines(), path);
}

} // namespace vqt::xml
