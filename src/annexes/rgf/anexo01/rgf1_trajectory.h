#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace vqt {

class Connection;
class SqlRow;
class SqlRows;

// The return-to-limit trajectory of RGF annex 1 (ANEXO_RGF_01_TRAJETORIA): when the
// personnel expenditure P (% of the adjusted RCL) exceeds the maximum limit L at the end
// of a period, the excess, the minimum reduction (a third) and the two deadline periods
// are recorded; at the deadlines the percentages reached are added. Percentages are kept
// as texts such as "56,12%".
class Rgf1Trajectory
{
public:
    // PRAZO_TRAJETORIA: the two deadline periods, "2" + y + "/3" + y for period 1 of year y
    // (doubled deadlines with low GDP growth, `pib` "S": "3" + y + "/1" + (y+1)); empty for a
    // period outside 1..3 or another `pib` than "S", "N" or empty.
    static QString prazo(int period, int year, const QString &pib);
    // CONVERTE_PERCENTUAL: the number of a percent text ("56,12%", "56.12", " 2,1 % "), rounded
    // to 2 decimals; 0 when it is not a number.
    static double percentValue(const QString &text);
    // A percentage as the table keeps it: at most 2 decimals, a comma, "%" ("56,12%", "54%"),
    // cut to the column's 6 characters.
    static QString percentText(double value);
    // The same text uncut, as the statement prints a computed figure ("-12,34%").
    static QString percentFigure(double value);
    // CALCULA_DIFERENCA_TRAJETORIA's arithmetic: `first` - `second` as a percent figure,
    // with the row's DTP_E for a blank first operand and its RM for a blank second one.
    static QString difference(
        const QString &first, const QString &second, const QString &rowDtpE, const QString &rowRm);

    // The figures the statement's trajectory tables print besides the stored texts, for one
    // row and the run's maximum limit text `limit` (LMT_MAX + "%"), in the order 1 to 7:
    //   1 DTP_E - 6       2 DTP_E - 4        3 DTP_E - DTP_M    4 a third of 3 (RR when blank)
    //   5 DTP_E - limit   6 a third of 5     7 DTP_2 - limit
    // The one-period table prints (c) as stored (EXED); the two-period table's (c), (d),
    // (e) are 5, 6, 1; the three-period table's (c), (d), (e), (g) are 3, 4, 2, 7.
    static QStringList reportFigures(const SqlRow &row, const QString &limit);
    static QString figureColumn(int figure) { return QStringLiteral("FIGURA") + QString::number(figure); }

    // The trajectory row(s) the statement of a month prints: December the year's rows; a
    // quadrimestral entity in April or August a row composed of the year's row joined to the
    // year before's (a trajectory carried into this exercise reaches its deadlines now);
    // otherwise, or when that gives nothing, the year before's rows, else the year's.
    struct ReportScope
    {
        int year = 0;
        int month = 0;
        QString entityKind;
        QString layout;
        bool semestral = false;
    };
    static SqlRows reportRows(Connection &connection, const ReportScope &scope);
    // The period a reference month ends (4 or 6 → 1, 8 → 2, 12 → 3); 0 for another month.
    static int period(int month);
    // The month ends a period: 4, 8 and 12, or 6 and 12 by semesters.
    static bool endsPeriod(int month, bool semestral);

    struct Run
    {
        int year = 0;
        int month = 0;
        QString entityKind; // TipoEntidade
        QString layout;
        bool semestral = false;
        QString pib; // PIB_TRAJETORIA
        double expensePercent = 0; // P: the run's DTP percentage
        double maximum = 0; // L: LMT_MAX
        int dtpPercentRow = 0; // DTP_PERC, for April's stored percentage
        // Stored April percentage of this entity and layout (for a second deadline reached
        // before the first was recorded); none when it is not stored.
        std::optional<double> aprilPercent;
    };

    // MONTA_TRAJETORIA, in one transaction on `connection`: at the first period of the year
    // the entity kind's and layout's rows of the year are deleted, and, when the previous
    // exercise's database (`previous`) is given, their rows of the year before too; each row
    // of the year before that the previous database holds is written over the row of the
    // same QUAD, ANO, ENTIDADE and LAYOUT_STN or added, and no other row is touched; then,
    // at a period end, the row of the year is inserted, updated, completed at a deadline or
    // deleted when the excess is gone. Errors are raised (the transaction rolls back, so a
    // failing copy leaves the stored rows as they were).
    static void update(Connection &connection, Connection *previous, const Run &run);
};

} // namespace vqt
