#pragma once

#include "platform/report/report.h"

#include <QString>
#include <memory>

namespace vqt {

class ReportDataSource;

// The printed statement of RGF annex 5 ("Relatorio"), A4 landscape: the destinations of
// resources with the cash, the unpaid commitments and the net cash, in one of two
// sub-reports: "Camara_STN" for the chamber in the national layout (no insufficiency
// column), "Excutivo_RO" for every other statement, whose total rows are shaded in the RO
// court's layout.
class Rgf5Report
{
public:
    struct Input
    {
        bool chamber = false; // "Camara_STN"
        bool shading = false; // RO's layout: SOMA, SOMA2 and SOMA3 rows on grey
        bool consolidated = false; // the consolidated statement's title
        std::shared_ptr<const ReportDataSource> rows; // ANEXO_RGF_05 rows, by levels
    };

    static inline const QString kExecutive = QStringLiteral("Excutivo_RO");
    static inline const QString kChamber = QStringLiteral("Camara_STN");
    static inline const QString kTitle = QStringLiteral("ANEXO_DES");
    static inline const QString kShade = QStringLiteral("SOMBRA");

    static Report build(const Input &input);

    // "Referência: JANEIRO A DEZEMBRO /2021".
    static QString periodText(int year);
    static QString title(bool consolidated);
};

} // namespace vqt
