/*
 * Builds and serialises schema-bound document trees. Each XmlElement owns its children through
 * unique_ptr, in one vector. Before it creates a named child, it checks the name against its
 * XmlTypeDef from the schema unit and raises XmlSchemaError on a mismatch. Complex children are
 * found or appended, repeated ones go through XmlElementList views that filter that vector by
 * name, and collection items take the type's item tag and class. XmlDocument roots the tree at
 * "remessa", streams it into a string, splits the string into lines and hands them to
 * TDM::SALVA_ARQUIVO.
 */
#include "xml/export/xml_document.h"

#include "core/conversion_error.h"
#include "core/data/tdm.h"
#include "xml/export/xml_text.h"

#include <QXmlStreamWriter>

namespace vqt::xml {
namespace {

// Recurses in vector order, so the output follows the order in which children were first created
// or inserted; a null type marks a simple element, which writes only its text.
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

// The message reads unit name, ": ", what, " em ", element name; the header marks this
// [[noreturn]], which lets item() end without a return.
void XmlElement::fail(const QString &what) const
{
    throw XmlSchemaError(m_unit.name() + QStringLiteral(": ") + what + QStringLiteral(" em ") + m_name);
}

// Linear search returning the first match only; under a repeated name the later children are never
// found here.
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

// A collection or simple node refuses first, then the name must be a non-repeated complex child in
// the schema; only then is an existing child reused, so a second call returns the same element
// instead of a duplicate.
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

// Creates nothing: it only yields the schema entry whose className list() passes on.
const XmlChildDef &XmlElement::repeatedChild(const QString &name) const
{
    if (!m_type || m_type->collection)
        fail(QStringLiteral("filho ") + name + QStringLiteral(" acrescentado"));
    const XmlChildDef *def = m_type->findChild(name);
    if (!def || def->type != XmlValueType::Complex || !def->repeated)
        fail(QStringLiteral("elemento repetido desconhecido ") + name);
    return *def;
}

// index == size appends; the name and class are not checked here, so callers pass the type's item
// tag or a name already checked by repeatedChild.
XmlElement &XmlElement::insertChild(qsizetype index, const QString &name, const QString &className)
{
    if (index < 0 || index > qsizetype(m_children.size()))
        fail(QStringLiteral("posição ") + QString::number(index) + QStringLiteral(" inexistente"));
    const auto at = m_children.insert(m_children.begin() + index,
        std::unique_ptr<XmlElement>(new XmlElement(m_unit, name, &m_unit.type(className))));
    return **at;
}

// The temporary list checks the name, then appends after every child, whatever its name.
XmlElement &XmlElement::appendChild(const QString &name)
{
    return list(name).add();
}

XmlElementList XmlElement::list(const QString &name)
{
    return XmlElementList(*this, name, repeatedChild(name).className);
}

// For a collection count() is the child count, so this appends; on a plain node count() is 0 and
// insert's check raises.
XmlElement &XmlElement::add()
{
    return insert(count());
}

XmlElement &XmlElement::insert(qsizetype index)
{
    if (!m_type || !m_type->collection)
        fail(QStringLiteral("item acrescentado fora de uma coleção"));
    return insertChild(index, m_type->itemTag, m_type->itemClass);
}

// Zero rather than an error for a plain or simple node.
qsizetype XmlElement::count() const
{
    return m_type && m_type->collection ? qsizetype(m_children.size()) : 0;
}

XmlElement &XmlElement::item(qsizetype index)
{
    // On a non-collection count() is 0, so every index fails with the "inexistente" message.
    if (index < 0 || index >= count())
        fail(QStringLiteral("item ") + QString::number(index) + QStringLiteral(" inexistente"));
    return *m_children[size_t(index)];
}

void XmlElement::remove(qsizetype index)
{
    // Called only for its range check; erase then destroys the unique_ptr and the whole subtree
    // under it.
    item(index);
    m_children.erase(m_children.begin() + index);
}

void XmlElement::clear()
{
    if (!m_type || !m_type->collection)
        fail(QStringLiteral("itens apagados fora de uma coleção"));
    m_children.clear();
}

// The schema type must match exactly (setString on a UInt32 child fails). Reusing a found child
// makes a second write replace the text and makes a read of an absent child append an empty
// element.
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

// Empty text fails toLongLong, so reading a numeric child never written raises ConversionError
// naming element/child, e.g. "'' não é um valor inteiro válido (remessa/ano)".
qint64 XmlElement::integerText(const QString &name, XmlValueType type)
{
    const QString &text = simpleChild(name, type).m_text;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    if (!ok)
        throw ConversionError(QStringLiteral("'") + text + QStringLiteral("' não é um valor inteiro válido (")
            + m_name + u'/' + name + u')');
    return value;
}

quint32 XmlElement::getU32(const QString &name)
{
    // Keeps the low 32 bits: 4294967297 becomes 1 and -1 becomes 4294967295.
    return quint32(quint64(integerText(name, XmlValueType::UInt32)) & 0xFFFFFFFFu);
}

qint64 XmlElement::getI64(const QString &name)
{
    return integerText(name, XmlValueType::Int64);
}

QString XmlElement::getString(const QString &name)
{
    return simpleChild(name, XmlValueType::String).m_text;
}

XmlElementList::XmlElementList(XmlElement &host, QString name, QString className)
    : m_host(&host)
    , m_name(std::move(name))
    , m_className(std::move(className))
{ }

XmlElement &XmlElementList::add()
{
    // Inserting at the host's full child count places the new element after children of other
    // names too.
    return m_host->insertChild(qsizetype(m_host->m_children.size()), m_name, m_className);
}

XmlElement &XmlElementList::insert(qsizetype index)
{
    return m_host->insertChild(index, m_name, m_className);
}

XmlElement &XmlElementList::item(qsizetype index)
{
    // Only children bearing the list's name advance `seen`: with host children [a, x, a], item(1)
    // of "a" is the third child. A negative index skips the loop and falls through to fail.
    qsizetype seen = 0;
    if (index >= 0) {
        for (const auto &c : m_host->m_children) {
            if (c->m_name == m_name && seen++ == index)
                return *c;
        }
    }
    m_host->fail(m_name + u' ' + QString::number(index) + QStringLiteral(" inexistente"));
}

qsizetype XmlElementList::count() const
{
    // Recounted on every call, as the host's vector may change between calls.
    qsizetype n = 0;
    for (const auto &c : m_host->m_children)
        n += c->m_name == m_name ? 1 : 0;
    return n;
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
    // Two-blank indentation per level; splitting on '\n' yields lines without terminators, which
    // the save routine supplies.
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
