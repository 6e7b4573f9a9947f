#pragma once

#include "platform/report/report.h"

#include <QList>
#include <QString>
#include <memory>

namespace vqt {

class ReportDataSource;

// The printed statements of RREO annex 8: "Relatorio", the layout up to 2020 (the national
// one of 2019 and 2020 and the GO and PI courts' in every year), and "Relatorio_2021", the
// national layout from 2021. One block per section (the FUNDEB indicators of 2021 in two:
// row 54 apart), each over the block's stored rows, below one another in the summary; the
// shared annex heading around them. A4 landscape, margins 2.5 mm (left 4.5 mm). Every
// value column, percentages included, takes the unit's format.
class Anexo8Report
{
public:
    struct Block
    {
        QString name; // the sub-report's name: the section, "INDICADOR_FUNDEB_212_54" for row 54
        QString section; // TIPO_RELATORIO
        QString codeCondition; // " AND CODIGO <> 54"... appended to the block's query
    };
    struct Input
    {
        bool from2021 = false; // Relatorio_2021
        int bimester = 1;
        int year = 0;
        QString format; // the unit's number format
        // The stored rows of each block, in the order of blocks(from2021).
        QList<std::shared_ptr<const ReportDataSource>> rows;
    };

    // The cumulative column headings ("JAN A FEV") are named kCumulative + '_' + block.
    static inline const QString kCumulative = QStringLiteral("CAB_ATE_BIMESTRE");
    static inline const QString kFootnotes = QStringLiteral("NOTAS_RODAPE");
    static inline const QString kJanuaryFebruary = QStringLiteral("APENAS_JAN_FEV");

    static QList<Block> blocks(bool from2021);
    static Report build(const Input &input);
};

} // namespace vqt
