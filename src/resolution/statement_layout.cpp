#include "resolution/statement_layout.h"

#include "platform/report/mem_table_data_source.h"
#include "resolution/statement_module.h"

namespace vqt::StatementLayout {

Report landscapeReport(const QString &name)
{
    Report report(name);
    report.page = ReportPageSetup::a4Landscape({ 10, 10, 10, 10 });
    return report;
}

ReportElement &centred(ReportBand &band, double top, double width, const QString &text, double pointSize, bool bold)
{
    return band.addLabel(QRectF(0, top, width, kLineHeight), text)
        .setFont(pointSize, bold)
        .setAlignment(ReportAlignment::Center);
}

ReportElement &headCell(ReportBand &band, const QRectF &rect, const QString &text, double pointSize)
{
    band.addBox(rect).setLineWidth(0.2);
    return band.addLabel(rect.adjusted(0.5, 0.5, -0.5, -0.5), text)
        .setFont(pointSize, true)
        .setAlignment(ReportAlignment::Center)
        .setWordWrap(true, false);
}

ReportElement &amountField(ReportBand &band, const QRectF &rect, const QString &column)
{
    return band.addField(rect, column, StatementModule::kAmountFormat).setAlignment(ReportAlignment::Right);
}

ReportElement &amountVariable(ReportBand &band, const QRectF &rect, const QString &variable)
{
    return band.addVariable(rect, variable, StatementModule::kAmountFormat).setAlignment(ReportAlignment::Right);
}

ReportElement &amountSum(ReportBand &band, const QRectF &rect, const QString &column)
{
    return band.addSum(rect, column, StatementModule::kAmountFormat).setAlignment(ReportAlignment::Right);
}

std::shared_ptr<const ReportDataSource> rowsOf(MemTable &table)
{
    return std::make_shared<MemTableDataSource>(table);
}

} // namespace vqt::StatementLayout
