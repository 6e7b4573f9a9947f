#pragma once

#include "platform/report/report.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace vqt {

class ReportDataSource;
struct AnnexReportHeader;

// What the printed statements of RGF annexes 2, 4 and 5 share: the A4 page with its header
// and footer, the period line and headings, and the frame of a section (a sub-report over
// the section's stored rows: its title band between two rules, one line per row with the
// description and the value columns, each print group ruled off, a closing rule).
class RgfPeriodReport
{
public:
    // Millimetres inside the 6.35 mm margins of an A4 page.
    static constexpr double kPortraitWidth = 210 - 2 * 6.35;
    static constexpr double kLandscapeWidth = 297 - 2 * 6.35;
    static constexpr double kRowHeight = 3.8;

    // "Relatorio" on A4 (portrait, or landscape) with the page header given, the page
    // footer with the errata and no detail band of its own: the sections are sub-reports.
    static Report statement(const AnnexReportHeader &header, bool landscape = false);
    // The signatures and the note below the statement's last section.
    static void close(SubReport &last, double width);

    // "JANEIRO/2021 A ABR/2021": January to the period's last month.
    static QString periodText(int lastMonth, int year);
    // "Quadrimestre", or "Semestre".
    static QString periodName(bool semesters);

    // A caption centred in its place, bold unless said otherwise.
    static ReportElement &centred(ReportBand &band, const QRectF &rect, const QString &caption, double size,
        bool bold = true);

    // The frame of one section of the period statements (annexes 2 and 4).
    struct Section
    {
        QString name; // TIPO_RELATORIO: the sub-report's name and its elements' suffix
        QString title; // over the description column
        QStringList fields; // the value columns, left to right
        double width = kPortraitWidth;
        double columnWidth = 25;
        QString format; // the amounts'
        bool grouped = false; // each TIPO_IMPRESSAO group ruled off
        double summaryHeight = 1;
    };
    // The section as a sub-report of `summary`; `headings` draws the column headings on the
    // 12 mm title band, between the title and the closing rule. The elements are named
    // "DESCRICAO_" + name and field + "_" + name.
    static SubReport &addSection(ReportBand &summary, const Section &section,
        std::shared_ptr<const ReportDataSource> data, const std::function<void(ReportBand &title)> &headings);
    static double descriptionWidth(const Section &section)
    {
        return section.width - double(section.fields.size()) * section.columnWidth;
    }
};

} // namespace vqt
