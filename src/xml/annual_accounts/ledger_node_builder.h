#pragma once

#include "xml/annual_accounts/ledger_nodes.h"

namespace vqt::xml {

// Builds a keyed statement's node list (anexo13, anexo14) in the order of the court's
// schema, one chained call per element or pair of elements.
class LedgerNodeBuilder
{
public:
    QList<LedgerNode> nodes;

    LedgerNodeBuilder &begin(const char *element)
    {
        nodes << LedgerNode::begin(QLatin1String(element));
        return *this;
    }
    LedgerNodeBuilder &end(const char *element)
    {
        nodes << LedgerNode::end(QLatin1String(element));
        return *this;
    }
    LedgerNodeBuilder &note(const QString &element)
    {
        nodes << LedgerNode::note(element);
        return *this;
    }
    LedgerNodeBuilder &note(const char *element) { return note(QString(QLatin1String(element))); }
    // valor<name>Atual and valor<name>Anterior: the column of rows (tipo, 1) and (tipo, 2).
    LedgerNodeBuilder &pair(const char *name, const char *column, int tipo)
    {
        const QString base = QStringLiteral("valor") + QLatin1String(name);
        nodes << LedgerNode::amount(base + QStringLiteral("Atual"), { tipo, 1, QLatin1String(column) })
              << LedgerNode::amount(base + QStringLiteral("Anterior"), { tipo, 2, QLatin1String(column) });
        return *this;
    }
    // The same pair, always the amount 0.
    LedgerNodeBuilder &zeroPair(const char *name)
    {
        const QString base = QStringLiteral("valor") + QLatin1String(name);
        nodes << LedgerNode::fixed(base + QStringLiteral("Atual"), QStringLiteral("0.00"))
              << LedgerNode::fixed(base + QStringLiteral("Anterior"), QStringLiteral("0.00"));
        return *this;
    }
    // anexo13's revenue and its deduction, current then previous: rows (10, 1), (30, 1),
    // (10, 2), (30, 2).
    LedgerNodeBuilder &revenue(const char *name, const char *column)
    {
        const QString n = QLatin1String(name);
        const QString c = QLatin1String(column);
        nodes << LedgerNode::amount(QStringLiteral("valor") + n + QStringLiteral("Atual"), { 10, 1, c })
              << LedgerNode::amount(QStringLiteral("valorDeducao") + n + QStringLiteral("Atual"), { 30, 1, c })
              << LedgerNode::amount(QStringLiteral("valor") + n + QStringLiteral("Anterior"), { 10, 2, c })
              << LedgerNode::amount(QStringLiteral("valorDeducao") + n + QStringLiteral("Anterior"), { 30, 2, c });
        return *this;
    }
    LedgerNodeBuilder &fixed(const char *element, const char *text)
    {
        nodes << LedgerNode::fixed(QLatin1String(element), QLatin1String(text));
        return *this;
    }
};

} // namespace vqt::xml
