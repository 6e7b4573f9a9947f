#pragma once

#include "platform/report/report.h"

#include <QHash>
#include <QString>
#include <memory>

namespace vqt {

class ReportDataSource;

// The printed statements of RREO annex 6: "Relatorio", the national statement (also the RO
// layout's), and "RelTessal", São Paulo's. One sub-report per section, each over that
// section's stored rows, below one another in the summary; the shared annex heading
// (entity, unit, coat of arms, footer texts, errata, note, signatures) around them. A4
// landscape, margins 2.5 mm (left 4.5 mm); amounts with two decimals whatever the unit.
class Anexo6Report
{
public:
    struct Input
    {
        bool saoPaulo = false; // RelTessal
        int bimester = 1;
        int year = 0;
        // The stored rows of each section (TIPO_RELATORIO), in print order.
        QHash<QString, std::shared_ptr<const ReportDataSource>> sections;
    };

    // Sub-report names: the section's name ("RECEITA"...). Heading labels with a period
    // text are named kHeading + the purpose.
    static inline const QString kCumulative = QStringLiteral("CAB_ACUMULADO"); // Jan a Abr/2021
    static inline const QString kYearEnd = QStringLiteral("CAB_EXERCICIO_ANTERIOR"); // Em 31/Dez/2020 (a)
    static inline const QString kUpToBimester = QStringLiteral("CAB_ATE_BIMESTRE"); // Jan a Abr/2021 (b)
    static inline const QString kCurrentBimester = QStringLiteral("CAB_BIMESTRE_ATUAL"); // Mar a Abr/2021
    static inline const QString kPreviousBimester = QStringLiteral("CAB_BIMESTRE_ANTERIOR"); // Jan a Fev/2021
    static inline const QString kNoteMemo = QStringLiteral("NOTA_FIXA");

    static Report build(const Input &input);

    // The period headings of bimester `b` of `year`.
    static QString cumulative(int bimester, int year);
    static QString yearEnd(int year);
    static QString upToBimester(int bimester, int year);
    static QString currentBimester(int bimester, int year);
    static QString previousBimester(int bimester, int year);
};

} // namespace vqt
