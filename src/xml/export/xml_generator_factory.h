#pragma once

#include "xml/export/xml_document_generator.h"

#include <QList>
#include <QString>
#include <functional>
#include <memory>

namespace vqt::xml {

// The documents of the XML export, in the order the driver writes them.
enum class XmlDocumentKind {
    PPA,
    LDO,
    LOA,
    CreditoSuplementar,
    CreditoEspecial,
    CreditoExtraordinario,
    ContasAnuais,
};

// The document's name on the screen and in messages ("PPA", "Crédito Suplementar").
QString documentCaption(XmlDocumentKind kind);
// Credit documents take a month.
bool takesMonth(XmlDocumentKind kind);

// Makes the generator of a document for one run. The program's factory knows the
// generators of the catalogue (xml_generator_catalogue.cpp), one entry per document; a
// document without an entry cannot be made yet and its box on the screen stays disabled.
class XmlGeneratorFactory
{
public:
    using Maker = std::function<std::unique_ptr<XmlDocumentGenerator>(const XmlGeneratorServices &)>;
    struct Entry
    {
        XmlDocumentKind kind;
        Maker make;
    };

    XmlGeneratorFactory() = default;
    explicit XmlGeneratorFactory(QList<Entry> entries);

    // The catalogue's generators.
    static XmlGeneratorFactory catalogue();

    bool canMake(XmlDocumentKind kind) const;
    // Null when the factory has no generator for the document.
    std::unique_ptr<XmlDocumentGenerator> make(
        XmlDocumentKind kind, const XmlGeneratorServices &services) const;

private:
    QList<Entry> m_entries;
};

} // namespace vqt::xml
