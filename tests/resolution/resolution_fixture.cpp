/*
 * Builds the database that the resolution tests run on, and captures the reports they print. The
 * constructor adds the client row and two entity rows, and only then makes the DM on that
 * database. The insert method turns a column map into a bound INSERT. ReportCapture installs a
 * global report presenter that lays out each report handed to it, keeps its texts, title and
 * variables, and writes a PDF when a path was given. Its destructor clears that presenter.
 */
#include "resolution_fixture.h"

#include "core/path_codes.h"
#include "core/report_printing.h"
#include "platform/report/report.h"
#include "platform/report/report_layout_engine.h"
#include "platform/report/report_pdf_writer.h"

namespace vqt::test {

ResolutionFixture::ResolutionFixture(int year)
    : db(FixtureDb::Options { year, false, true })
{
    db.insertClient();
    insert(QStringLiteral("TABEMPRESA"),
        { { QStringLiteral("EMPRESA"), 1 }, { QStringLiteral("NOME"), QStringLiteral("PREFEITURA MUNICIPAL DE TESTE") },
            { QStringLiteral("TIPO"), 1 } });
    insert(QStringLiteral("TABEMPRESA"),
        { { QStringLiteral("EMPRESA"), 2 }, { QStringLiteral("NOME"), QStringLiteral("CÂMARA MUNICIPAL DE TESTE") },
            { QStringLiteral("TIPO"), 2 } });
    dm = std::make_unique<FixtureDm>(db);
}

ResolutionFixture::~ResolutionFixture() = default;

void ResolutionFixture::insert(const QString &table, const QVariantMap &columns) const
{
    // QVariantMap keeps its keys sorted, so keys() and values() come out in the same order and
    // each name lines up with its bound value. For example, {FICHA: 10, EXTRA: "N"} gives "INSERT
    // INTO DESDIS (EXTRA, FICHA) VALUES (?, ?)" bound to "N", 10.
    const QStringList placeholders(columns.size(), QStringLiteral("?"));
    db.exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, columns.keys().join(QStringLiteral(", ")), placeholders.join(QStringLiteral(", "))),
        SqlBinds::fromList(columns.values()));
}

QString ResolutionFixture::dataFolder() const
{
    return RetornaCaminho(QStringLiteral("D"));
}

ReportCapture::ReportCapture(const QString &pdfPath)
{
    // The lambda holds `this`, which is why copying is deleted and the destructor clears the hook.
    setReportPresenter([this, pdfPath](const Report &report, const ReportOutputOptions &options, QWidget *) {
        ++m_count;
        ReportLayoutEngine engine(report);
        const LaidOutReport pages = engine.run();
        m_texts = pages.texts();
        m_title = report.name;
        m_variables = report.variables();
        // A failed PDF write is passed back as the presenter's result, and with no path every
        // print counts as a success.
        if (!pdfPath.isEmpty())
            return ReportPdfWriter::write(pages, pdfPath, options);
        return true;
    });
}

ReportCapture::~ReportCapture()
{
    setReportPresenter({});
}

} // namespace vqt::test
