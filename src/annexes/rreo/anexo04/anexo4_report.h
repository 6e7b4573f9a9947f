#pragma once

#include "platform/report/report.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

namespace vqt {

class ReportDataSource;

// The printed statement of RREO annex 4: the shared annex heading (entity, unit, period,
// coat of arms, footer texts, errata, signatures, explanatory note), then one sub-report per
// section and plan over the stored computed rows, and the note on liquidated expenses.
// Four models: "Relatorio" to 2020, "relatorio_2021", "relatorio_2022" from 2022 (national
// layout, or any state but SP) and "relatorio_2022_Tessal" (SP's court layout: revenue and
// expense only). A4 landscape.
class Anexo4Report
{
public:
    enum class Model { Relatorio, Relatorio2021, Relatorio2022, Relatorio2022Tessal };
    static Model modelFor(int year, bool nationalLayout, const QString &state);
    static QString modelName(Model model);

    // A section table IMPRIMIR loads: its name (the sub-report's), the stored rows' section
    // and plan, the order it prints in, and the first year it is loaded for.
    struct Table
    {
        QString name;
        QString section;
        QString plan;
        bool byLevels = false; // NIVEL_1..NIVEL_4, else CODIGO
        int fromYear = 0;
    };
    static const QList<Table> &tables();

    struct Input
    {
        Model model = Model::Relatorio;
        int year = 0;
        int bimester = 1;
        QString amountFormat; // the unit's: two decimals for divisor 1, none for thousands
        // The loaded tables by name; one not loaded prints its sub-report without rows.
        QHash<QString, std::shared_ptr<const ReportDataSource>> tables;
    };
    static Report build(const Input &input);

    // The note every model prints after the sections.
    static const QStringList &staticNote();
    // Element names tests and set-up code look for.
    static inline const QString kStaticNote = QStringLiteral("NOTA_ESTATICA");
    static QString columnHeading(const QString &table, const QString &column)
    {
        return table + u'_' + column + QStringLiteral("_TITULO");
    }
};

} // namespace vqt
