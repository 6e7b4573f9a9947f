#pragma once

#include "annexes/engine/tdm_stn.h"
#include "annexes/engine/month_window_report.h"
#include "platform/report/report.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace vqt {

class ReportDataSource;

// The printed statement of RGF annex 1 ("Relatorio"): the personnel expenditure of the
// twelve months (liquidated by month, total, unprocessed payables), the compliance with the
// legal limit (RCL, deductions, DTP and the limits with their percentages), the
// return-to-limit trajectory when one applies, the fixed note on executed expense, the
// signatures and the explanatory note. A4 landscape.
class Rgf1Report
{
public:
    // Which trajectory table prints: one period (the excess), two (with the first
    // deadline) or three (with the second).
    enum class Trajectory { None, One, Two, Three };

    // The trajectory table for the month M of year Y, months per period (4, or 6 by
    // semesters), and the trajectory row's QUAD, ANO and PRAZO ("q1y1/q2y2"). Nothing for
    // a month other than 1, 4, 6, 8 and 12.
    static Trajectory trajectoryTable(int month, int year, int monthsPerPeriod, bool semestral, int quad, int ano,
        const QString &prazo);

    // The signature region of signatories 1 to 6: six when the sixth signs, five when the
    // fifth does, two, three or four when exactly the first two, three or four sign, four
    // for any other combination (each slot shown as its signatory signs).
    static int signatureSlots(const QList<TdmSTN::Signatory> &signatories);

    struct Input
    {
        std::shared_ptr<const ReportDataSource> expense; // "DESPESA" rows in level order
        std::shared_ptr<const ReportDataSource> rcl; // "RCL" rows in level order
        // The trajectory row(s) the month prints (Rgf1Trajectory::reportRows) with the
        // columns of their figures (Rgf1Trajectory::figureColumn).
        std::shared_ptr<const ReportDataSource> trajectory;
        QStringList captions; // the twelve month captions ("maio2021" ...)
        QString title; // "DEMONSTRATIVO CONSOLIDADO DA DESPESA COM PESSOAL" or without CONSOLIDADO
        QString power; // the entity or the chamber
        Trajectory trajectoryTable = Trajectory::None;
        QString limit; // LMT_MAX + "%"
        QStringList periodCaptions; // year and period labels of the trajectory's columns
        // MONTA_RCL_DETALHADA: the monthly RCL table (the "RCL" rows with their months) and
        // the detail row "% DA DESPESA SOBRE A RCL" print in place of the plain RCL table.
        bool rclDetail = false;
        std::shared_ptr<const ReportDataSource> rclMonthly;
        std::shared_ptr<const ReportDataSource> detail;
        // RO: expense rows 16, 17 and 18 print only with IRRF, PACS and VERBAS "S".
        bool roRows = false;
        bool irrf = true;
        bool pacs = true;
        bool verbas = true;
    };

    static inline const QString kTitle = QStringLiteral("TITULO");
    static inline const QString kPower = QStringLiteral("PODER");
    static inline const QString kExpense = QStringLiteral("DESPESA_PESSOAL");
    static inline const QString kRcl = QStringLiteral("RCL");
    static inline const QString kRclMonthly = QStringLiteral("RCL_MENSAL");
    static inline const QString kDetail = QStringLiteral("DTP_DETALHE");
    static inline const QString kTrajectory = QStringLiteral("TRAJETORIA");
    static inline const QString kNote = QStringLiteral("NOTA_FIXA");
    static QString captionName(int column) { return MonthWindowReport::captionName(column); }
    // The monthly RCL table's captions (mes1_rcl ... mes12_rcl), copies of the expense's.
    static QString rclCaptionName(int column) { return QStringLiteral("TITULO_MES_RCL") + QString::number(column); }
    // The trajectory table's printed columns, (a) = 0 to (i) = 8; a limit column is a label
    // with the limit, the others are fields whose text is the column they print.
    static QString trajectoryColumnName(int column)
    {
        return QStringLiteral("TRAJETORIA_") + QChar(u'a' + column);
    }

    static Report build(const Input &input);
};

} // namespace vqt
