/*
 * Renders laid-out pages into an in-memory PDF through the shared painter, then saves the bytes to
 * the path in one step. Writing a Report runs the layout engine with the options' print time
 * first. When an author is given, render adds XMP metadata carrying it and a creation time. write
 * then checks that the writer's own creation date fell on that same second before saving.
 */
#include "platform/report/report_pdf_writer.h"

#include "platform/report/report.h"
#include "platform/report/report_layout_engine.h"
#include "platform/report/report_painter.h"
#include "platform/text/file_error_reason.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>

namespace vqt {

namespace {

QString xmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The writer has no author setting, so the document metadata carries it (dc:creator);
// it must repeat the creation date the writer puts in the document information, which
// PDF/A checks against it.
QByteArray xmpMetadata(
    const QString &title, const QString &author, const QString &creator, const QDateTime &created, bool pdfA)
{
    // Converting to a fixed offset equal to the date's own makes the ISO text carry that offset
    // explicitly.
    const QString date = created.toOffsetFromUtc(created.offsetFromUtc()).toString(Qt::ISODate);
    QString xmp = QStringLiteral(
        "<?xpacket begin='\uFEFF' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
        "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
        "  <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
        "    <rdf:Description xmlns:dc=\"http://purl.org/dc/elements/1.1/\" rdf:about=\"\">\n"
        "      <dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
        "      <dc:creator><rdf:Seq><rdf:li>%2</rdf:li></rdf:Seq></dc:creator>\n"
        "    </rdf:Description>\n"
        "    <rdf:Description xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" rdf:about=\"\" "
        "xmp:CreatorTool=\"%3\" xmp:CreateDate=\"%4\" xmp:ModifyDate=\"%4\"/>\n"
        "    <rdf:Description xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\" rdf:about=\"\" "
        "pdf:Producer=\"Qt %5\"/>\n")
                      .arg(xmlEscaped(title), xmlEscaped(author), xmlEscaped(creator), date,
                          QString::fromLatin1(qVersion()));
    // The PDF/A identification, part 1 conformance B, is added only when render also sets
    // PdfVersion_A1b.
    if (pdfA)
        xmp += QStringLiteral(
            "    <rdf:Description xmlns:pdfaid=\"http://www.aiim.org/pdfa/ns/id/\" rdf:about=\"\" "
            "pdfaid:part=\"1\" pdfaid:conformance=\"B\"/>\n");
    xmp += QStringLiteral("  </rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>");
    return xmp.toUtf8();
}

bool render(const LaidOutReport &report, const ReportOutputOptions &options, QByteArray *bytes,
    QDateTime *created, QString *error)
{
    // The buffer writes straight into *bytes, so each attempt starts from an empty array.
    bytes->clear();
    QBuffer buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(report.title);
    writer.setCreator(options.creator);
    if (options.pdfA)
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
    *created = QDateTime::currentDateTime();
    // Without an author no XMP is set and the writer's own metadata stays.
    if (!options.author.isEmpty())
        writer.setDocumentXmpMetadata(
            xmpMetadata(report.title, options.author, options.creator, *created, options.pdfA));
    return ReportPainter::paint(report, writer, error);
}

} // namespace

bool ReportPdfWriter::write(
    const Report &report, const QString &path, const ReportOutputOptions &options, QString *error)
{
    ReportLayoutEngine engine(report);
    engine.setPrintTime(options.printTime);
    return write(engine.run(), path, options, error);
}

bool ReportPdfWriter::write(
    const LaidOutReport &report, const QString &path, const ReportOutputOptions &options, QString *error)
{
    QByteArray bytes;
    QDateTime created;
    // The writer stamps its own creation time when painting begins; on the rare second
    // boundary between the two clocks the document is made again so both dates agree.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!render(report, options, &bytes, &created, error))
            return false;
        // The information dictionary holds the date as D: followed by yyyyMMddHHmmss; finding that
        // prefix in the bytes means the writer stamped the same second as the metadata.
        const QByteArray stamp
            = "/CreationDate (D:" + created.toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1();
        // Without an author there is no metadata date to agree with, so the first render is kept.
        // After three mismatches the last render is saved as it is.
        if (options.author.isEmpty() || bytes.contains(stamp))
            break;
    }
    QSaveFile file(path);
    // A failed open, a short write or a failed commit all end here, reporting the file's error
    // text through fileErrorReason.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        if (error)
            *error = QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                         .arg(path, fileErrorReason(file.errorString()));
        return false;
    }
    return true;
}

} // namespace vqt
