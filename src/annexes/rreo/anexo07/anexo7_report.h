#pragma once

#include "platform/report/report.h"

#include <QString>
#include <memory>

namespace vqt {

class ReportDataSource;

// The printed statement of RREO annex 7 ("Relatorio"): the stored rows of a bimester in
// level order, a line per fixed row, branch and body; body rows indented and without the
// grey background of the fixed and branch rows. A4 landscape, margins 6.35 mm top and
// bottom, 4 mm left and right; the shared annex heading around it.
class Anexo7Report
{
public:
    static inline const QString kShade = QStringLiteral("FUNDO_LINHA"); // ppShape2
    static inline const QString kPreviousYearEnd = QStringLiteral("CAB_EXERCICIO_ANTERIOR"); // ppLabel6, ppLabel16
    // `format`: the amounts' display format for the unit ("#,0.00;-#,0.00" for R$ 1,
    // "#,0;-#,0" for thousands).
    static Report build(std::shared_ptr<const ReportDataSource> rows, const QString &format, int year);
};

} // namespace vqt
