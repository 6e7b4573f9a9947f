#pragma once

#include <QDate>
#include <QString>

namespace vqt {

class Connection;

// What one annex run is about, handed to the annex's catalogue, formulas and row queries
// in place of the assemblers' unit-level variables: each run has its own object, so a run
// of one annex started inside another's (an RGF annex computing RREO annex 3) leaves the
// outer run's context untouched.
struct AnnexRunContext
{
    int year = 0; // exercise year, CADCLI.MEXER
    QString layout = QStringLiteral("S"); // LAYOUT_STN: "S" national, otherwise the state court's
    QString state; // the client's state, CADCLI.EST
    QString period; // the period key's value: month "01".."12", bimester "1".."6", quadrimester
    // Year of the rows written (ANO) when the run computes another exercise than its own
    // (RREO annex 3 of the previous December); empty for the exercise itself.
    QString referenceYear;
    int divisor = 1; // every amount a row query returns is divided by it
    Connection *connection = nullptr; // the exercise's database (Conn); not owned
    Connection *previousConnection = nullptr; // the previous exercise's (ConnAnt); may be null
    bool deleteFirst = true; // APAGA: replace the period's stored rows
    bool print = false; // COM_IMPRESSAO
    bool save = true; // the opposite of NAO_SALVA

    bool national() const { return layout == QLatin1String("S"); }
    // ANO of the computed rows: the reference year when given, else the exercise year.
    QString rowYear() const { return referenceYear.isEmpty() ? QString::number(year) : referenceYear; }

    // Throws AppError with the text a user sees for a divisor of 0 or less.
    static void checkDivisor(int divisor);
    // The creation checks of a bimonthly annex, each throwing AppError with the text a user
    // sees, naming the annex ("ANEXO IV"): a day "dd.mm.yyyy" (returned in the module's own
    // form, so the SQL only carries a date it formatted), a bimester "1".."6", a layout of
    // one letter (empty counts as "S"; returned upper-cased).
    static QString checkedDay(const QString &text, const QString &annex, const char *argument);
    // The same check of a day, for a module that keeps the date itself.
    static QDate checkedDate(const QString &text, const QString &annex, const char *argument);
    static QString checkedBimester(const QString &text, const QString &annex);
    static QString checkedLayout(const QString &text, const QString &annex);
};

} // namespace vqt
