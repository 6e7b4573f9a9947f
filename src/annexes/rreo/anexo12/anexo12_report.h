#pragma once

#include "platform/report/report.h"

#include <QHash>
#include <QString>
#include <memory>

namespace vqt {

class ReportDataSource;

// The printed statements of RREO annex 12: "Relatorio" for the 2019 family (A4 portrait)
// and "RelatorioNovo" from 2020 (A4 landscape). One sub-report per section, named after
// it, each over that section's stored rows, below one another in the summary (the revenue
// and expense sections' rows grouped on their print style, TIPO_IMPRESSAO, each group ruled
// off, so the detail rows stand apart from their totals); the shared
// annex heading (entity, period, unit, coat of arms, footer texts, errata, note, signatures)
// around them; the seven footnotes after the last section.
class Anexo12Report
{
public:
    struct Input
    {
        bool from2020 = true; // RelatorioNovo
        int bimester = 1;
        QString format; // of the amounts
        // The stored rows of each section (TIPO_RELATORIO).
        QHash<QString, std::shared_ptr<const ReportDataSource>> sections;
    };

    static inline const QString kFootnotes = QStringLiteral("NOTAS_RODAPE");

    // The sections each layout prints, in print order.
    static QStringList sections(bool from2020);
    static Report build(const Input &input);
};

} // namespace vqt
