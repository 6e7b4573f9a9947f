/*
 * Names the document kinds for display, tells which of them take a month, and looks up generator
 * makers by kind. canMake and make scan the entries in order with the same test, so make returns a
 * generator exactly when canMake is true. An entry with an empty maker counts as absent.
 */
#include "xml/export/xml_generator_factory.h"

namespace vqt::xml {

QString documentCaption(XmlDocumentKind kind)
{
    switch (kind) {
    case XmlDocumentKind::PPA:
        return QStringLiteral("PPA");
    case XmlDocumentKind::LDO:
        return QStringLiteral("LDO");
    case XmlDocumentKind::LOA:
        return QStringLiteral("LOA");
    case XmlDocumentKind::CreditoSuplementar:
        return QStringLiteral("Crédito Suplementar");
    case XmlDocumentKind::CreditoEspecial:
        return QStringLiteral("Crédito Especial");
    case XmlDocumentKind::CreditoExtraordinario:
        return QStringLiteral("Crédito Extraordinários");
    case XmlDocumentKind::ContasAnuais:
        return QStringLiteral("Contas Anuais");
    }
    // Reached only for a value outside the enum's named members, which gets an empty caption.
    return {};
}

bool takesMonth(XmlDocumentKind kind)
{
    return kind == XmlDocumentKind::CreditoSuplementar || kind == XmlDocumentKind::CreditoEspecial
        || kind == XmlDocumentKind::CreditoExtraordinario;
}

XmlGeneratorFactory::XmlGeneratorFactory(QList<Entry> entries)
    : m_entries(std::move(entries))
{ }

bool XmlGeneratorFactory::canMake(XmlDocumentKind kind) const
{
    for (const Entry &e : m_entries) {
        // An empty Maker is skipped, so calling it cannot throw std::bad_function_call.
        if (e.kind == kind && e.make)
            return true;
    }
    return false;
}

std::unique_ptr<XmlDocumentGenerator> XmlGeneratorFactory::make(
    XmlDocumentKind kind, const XmlGeneratorServices &services) const
{
    for (const Entry &e : m_entries) {
        if (e.kind == kind && e.make)
            return e.make(services);
    }
    return nullptr;
}

} // namespace vqt::xml
