#pragma once

#include "platform/report/report.h"

#include <QHash>
#include <QString>
#include <memory>

namespace vqt {

class ReportDataSource;

// The printed statements of RREO annex 1: "Relatorio", the national statement (also the RO
// layout's), one page group per section (revenue pages A4 portrait, expense pages A4
// landscape, then the intra-budget ones), and "RelTessal", São Paulo's, revenue and
// expense pages only. Each page group carries the shared annex heading (entity, unit,
// coat of arms, footer texts) and ends with the signatures; the expense pages also carry
// the errata and the explanatory note.
class Anexo1Report
{
public:
    struct Input
    {
        bool tessal = false; // RelTessal
        int bimester = 1;
        // The unit's amount format: two decimals for divisor 1, none for thousands. The
        // revenue page's percentages keep two decimals whatever the unit.
        QString amountFormat;
        // The stored rows of each section (TIPO_RELATORIO), ordered by the four levels; a
        // section not given prints its page group without rows.
        QHash<QString, std::shared_ptr<const ReportDataSource>> sections;
    };

    static Report build(const Input &input);

    // The sections of each statement, in print order.
    static QStringList sections(bool tessal);
    // The cumulative column heading of bimester `b` ("JAN A JUN" for 3).
    static QString cumulativeHeading(int bimester);
    // Element names: a value field is column + "_" + section ("PERC1_RECEITA"); the
    // cumulative headings are kCumulative + "_" + section + "_" + column.
    static inline const QString kCumulative = QStringLiteral("CAB_ACUMULADO");
    static QString fieldName(const QString &column, const QString &section) { return column + u'_' + section; }
};

} // namespace vqt
