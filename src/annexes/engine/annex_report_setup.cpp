/*
 * Builds and fills the common parts of the annex reports. prepare reads the client row, the
 * signatories, the coat-of-arms flag and, on request, the note and errata, into an
 * AnnexReportHeading that is cached for later calls. The add methods lay out report bands: the
 * page header and footer, hidden note and errata regions, hidden signature regions of a given slot
 * count, and data sections with their column headings. apply then walks every band of a built
 * report, including regions and sub-reports. It sets the variables, shows the coat of arms, note
 * and errata when present, and fills one signature region. Elements are found again by the names
 * given when they were built, so the builders and apply must use the same names.
 */
#include "annexes/engine/annex_report_setup.h"

#include "core/messages.h"
#include "platform/db/connection.h"
#include "platform/db/sql_binds.h"
#include "platform/db/sql_rows.h"
#include "platform/report/memory_data_source.h"
#include "platform/report/report.h"
#include "platform/report/report_group.h"
#include "platform/report/sub_report.h"

namespace vqt {

namespace {

// Signature slots: a line, then name, CPF and office, one under the other.
constexpr double kSlotRowHeight = 17;
// This margin is applied on each side of a slot, so each signature line is a third of the band
// minus 8 wide.
constexpr double kSlotMargin = 4;

// Reads the first row only. An empty result or an absent column gives an empty string.
QString cellText(const SqlRows &rows, const QString &column)
{
    const int index = rows.columnIndex(column);
    return rows.isEmpty() || index < 0 ? QString() : rows.value(0, index).toString();
}

// Slot n of a region of `slots`: its left edge on its row, for a band `width` wide.
double slotLeft(int slot, int slots, double width)
{
    // Every slot is a third of the band wide, whatever the count. For width 180 the third is 60.
    // Two slots start at 30 and 90. Five slots put slots 4 and 5 at 30 and 90 on the second row.
    // Six slots use 0, 60 and 120 on both rows.
    const double slotWidth = width / 3;
    if (slots == 2)
        return slotWidth / 2 + (slot - 1) * slotWidth; // a pair, centred
    if (slot <= 3)
        return (slot - 1) * slotWidth;
    if (slots == 6)
        return (slot - 4) * slotWidth; // two full rows
    // The second row's slots stand under the gaps of the first.
    return slotWidth / 2 + (slot - 4) * slotWidth;
}


// Declared ahead because addBands and addBody call each other through sub-reports.
void addBands(ReportBand &band, QList<ReportBand *> &out);

void addBody(ReportBody &body, QList<ReportBand *> &out)
{
    for (ReportBand *band : { &body.title, &body.detail, &body.summary })
        addBands(*band, out);
    for (ReportGroup &g : body.groups) {
        addBands(g.header, out);
        addBands(g.footer, out);
    }
}

// A band, its regions and its sub-reports' bands, depth first.
void addBands(ReportBand &band, QList<ReportBand *> &out)
{
    out << &band;
    for (ReportBlock &block : band.blocks) {
        // A block holds either a region or a sub-report. A block without a region is used as a
        // sub-report.
        if (block.region) {
            addBands(*block.region, out);
            continue;
        }
        SubReport &sub = *block.subReport;
        // A sub-report's own page header and footer are optional and are skipped when null.
        for (ReportBand *own : { sub.pageHeader.get(), sub.pageFooter.get() })
            if (own)
                addBands(*own, out);
        addBody(sub, out);
    }
}

// Every band of a report.
QList<ReportBand *> allBands(Report &report)
{
    QList<ReportBand *> out;
    addBands(report.pageHeader, out);
    addBands(report.pageFooter, out);
    addBody(report, out);
    return out;
}

} // namespace

AnnexReportUnit AnnexReportUnit::forDivisor(int divisor)
{
    // Divisor 1 is labelled in units with two decimals. Any other divisor is labelled in thousands
    // with no decimals.
    if (divisor == 1)
        return { QStringLiteral("R$ 1"), twoDecimals() };
    return { QStringLiteral("R$ Milhares"), QStringLiteral("#,0;-#,0") };
}

AnnexReportSetup::AnnexReportSetup(Connection &connection, TdmSTN &stn, Prompter *prompter)
    : m_connection(connection)
    , m_stn(stn)
    , m_prompter(prompter)
{ }

Prompter &AnnexReportSetup::prompter() const
{
    // A prompter given at construction is used first. Otherwise the current one is fetched on each
    // call.
    return m_prompter ? *m_prompter : currentPrompter();
}

const AnnexReportHeading &AnnexReportSetup::prepare(const Options &options)
{
    // The heading is built once per setup object. Later calls return the cached heading and ignore
    // their options.
    if (m_heading)
        return *m_heading;
    AnnexReportHeading heading;
    heading.entityName = options.entityName;
    heading.unit = AnnexReportUnit::forDivisor(options.divisor);

    // The client row: the entity code of the signatories, and the logo and footer texts
    // where the family's version of the table has them.
    const SqlRows client = m_connection.select(QStringLiteral("select * from cadcli"));
    // An explicit entity code wins over the client table's EMPRESA column. An unreadable EMPRESA
    // value gives 0 through toInt.
    const int entity = options.entityCode.value_or(cellText(client, QStringLiteral("EMPRESA")).toInt());
    // The image is decoded only when the LOGO column exists, a row is present and the cell is not
    // null.
    if (const int logo = client.columnIndex(QStringLiteral("LOGO")); logo >= 0 && !client.isEmpty()) {
        const QVariant bytes = client.value(0, logo);
        if (!bytes.isNull())
            heading.coatOfArmsImage = QImage::fromData(bytes.toByteArray());
    }
    // kFonteRel and kPortariaRel serve here as column names and in apply as report variable names.
    heading.fonteRel = cellText(client, kFonteRel).trimmed();
    heading.portariaRel = cellText(client, kPortariaRel).trimmed();

    heading.signatories = m_stn.signatories(entity, options.signatoryCount);
    // Signatories are indexed from 0, so a shown signatory at index 5 means six slots. Only counts
    // 4 to 6 are set here. An index past the list gives a default-constructed signatory. apply
    // uses the region matching this count when the report has one.
    if (heading.signatories.value(5).shown)
        heading.signatureSlots = 6;
    else if (heading.signatories.value(4).shown)
        heading.signatureSlots = 5;
    else if (heading.signatories.value(3).shown)
        heading.signatureSlots = 4;

    const SqlRows arms
        = m_connection.select(QStringLiteral("SELECT COALESCE(BRASAO_STN, 'N') AS BRASAO_STN FROM PARAMSTN"));
    heading.coatOfArms = cellText(arms, QStringLiteral("BRASAO_STN")).trimmed() == QLatin1String("S");

    // When the note or errata is missing, the reader shows a message and leaves the optional
    // empty, so apply keeps its region hidden.
    if (options.note)
        readNote(options, heading);
    if (options.errata)
        readErrata(options, heading);
    // The heading is cached only after every read has finished.
    m_heading = std::move(heading);
    return *m_heading;
}

void AnnexReportSetup::readNote(const Options &options, AnnexReportHeading &heading)
{
    // Kind and annex always filter, and the annex is matched with LIKE. Period and semester
    // filters are appended only when set, and each bind is added right after its placeholder so
    // the order matches.
    QString sql = QStringLiteral("SELECT * FROM RA101_NOTA WHERE TIPO = ? AND ANEXO like ?");
    SqlBinds binds { options.notes.reportKind, options.notes.noteAnnex };
    if (options.notes.notePeriod) {
        sql += QStringLiteral(" AND PERIODO = ?");
        binds.add(*options.notes.notePeriod);
    }
    if (options.notes.noteSemester) {
        sql += QStringLiteral(" AND SEMESTRAL = ?");
        binds.add(*options.notes.noteSemester);
    }
    const QString text = cellText(m_connection.select(sql, binds), QStringLiteral("NOTAEXPLICATIVA"));
    // A note of blanks counts as missing, unlike the errata below.
    if (text.trimmed().isEmpty()) {
        Mensagem(prompter(), kMissingNote, options.missingNoteKind, DialogButton::Ok);
        return;
    }
    heading.note = text;
}

void AnnexReportSetup::readErrata(const Options &options, AnnexReportHeading &heading)
{
    // The same kind-and-annex lookup, on the errata table, with no period or semester filter. Only
    // the first row's text is used.
    const QString text = cellText(
        m_connection.select(QStringLiteral("SELECT * FROM PPA_LDO_NOTA WHERE TIPO = ? AND ANEXO like ?"),
            { options.notes.reportKind, options.notes.errataAnnex }),
        QStringLiteral("NOTAEXPLICATIVA"));
    // An errata of blanks only still prints; only an empty one is missing.
    if (text.isEmpty()) {
        Mensagem(prompter(), kMissingErrata, options.missingErrataKind, DialogButton::Ok);
        return;
    }
    heading.errata = text;
}

QString AnnexReportSetup::signatureRegion(int slots)
{
    // Region names are "ASSINATURAS" plus the slot count, such as "ASSINATURAS5". apply recognises
    // regions only by this exact name.
    return QStringLiteral("ASSINATURAS") + QString::number(slots);
}

QString AnnexReportSetup::signatureElement(int slots, const QString &part, int slot)
{
    // signatureElement(5, "NOME", 2) gives "ASSINATURAS5_NOME2".
    return signatureRegion(slots) + u'_' + part + QString::number(slot);
}

void AnnexReportSetup::addCoatOfArms(ReportBand &band, const QRectF &rect)
{
    // Starts with an empty image and hidden. apply finds it by kCoatOfArms, then fills and shows
    // it.
    band.addImage(rect, QImage()).setName(kCoatOfArms).setVisible(false);
}

void AnnexReportSetup::addFooterTexts(ReportBand &band, double top, double width)
{
    band.addVariable(QRectF(0, top, width, 3.5), kFonteRel).setName(kFonteRel).setFont(6);
    band.addVariable(QRectF(0, top + 3.5, width, 3.5), kPortariaRel).setName(kPortariaRel).setFont(6);
}

ReportBand &AnnexReportSetup::addNoteRegion(ReportBand &band, double width)
{
    // Hidden until apply finds a note. The caption sits above the word-wrapped note text.
    ReportBand &region = band.addRegion(kNoteRegion, 10);
    region.visible = false;
    region.addLabel(QRectF(0, 1, width, 4), QStringLiteral("Nota Explicativa")).setFont(8, true);
    region.addVariable(QRectF(0, 5, width, 4), kNoteText).setName(kNoteText).setFont(7).setWordWrap();
    return region;
}

void AnnexReportSetup::addPageFooter(ReportBand &footer, double width, bool withErrata)
{
    // Height 8 fits the rule at 0.5 and the two 3.5-high text lines starting at 1.
    footer.height = 8;
    footer.addLine(QRectF(0, 0.5, width, 0));
    addFooterTexts(footer, 1, width);
    if (withErrata)
        addErrataRegion(footer, width);
}

ReportBand &AnnexReportSetup::addErrataRegion(ReportBand &band, double width)
{
    // Hidden until apply finds an errata.
    ReportBand &region = band.addRegion(kErrataRegion, 5);
    region.visible = false;
    region.addVariable(QRectF(0, 0.5, width, 4), kErrataText).setName(kErrataText).setFont(7).setWordWrap();
    return region;
}

void AnnexReportSetup::addSignatureRegions(ReportBand &band, double width, const QList<int> &slotCounts)
{
    const double slotWidth = width / 3;
    for (const int slots : slotCounts) {
        // One hidden region per requested count. Counts above 3 get two slot rows, so 5 slots give
        // 17·2 + 4 = 38.
        ReportBand &region = band.addRegion(signatureRegion(slots), kSlotRowHeight * (slots > 3 ? 2 : 1) + 4);
        region.visible = false;
        for (int slot = 1; slot <= slots; ++slot) {
            const double left = slotLeft(slot, slots, width) + kSlotMargin;
            // Slots 1 to 3 sit on the first row and slots from 4 on sit 17 lower. The line is 10
            // below the row's top, and the name, CPF and office labels stack under it at 0.5, 3.7
            // and 6.7.
            const double top = 4 + (slot > 3 ? kSlotRowHeight : 0) + 6;
            const double w = slotWidth - 2 * kSlotMargin;
            region.addLine(QRectF(left, top, w, 0))
                .setName(signatureElement(slots, QStringLiteral("LINHA"), slot))
                .setLineWidth(0.2);
            // Labels start empty. apply writes the signatory texts into them.
            region.addLabel(QRectF(left, top + 0.5, w, 3.2), {})
                .setName(signatureElement(slots, QStringLiteral("NOME"), slot))
                .setFont(7, true)
                .setAlignment(ReportAlignment::Center);
            region.addLabel(QRectF(left, top + 3.7, w, 3), {})
                .setName(signatureElement(slots, QStringLiteral("CPF"), slot))
                .setFont(6)
                .setAlignment(ReportAlignment::Center);
            region.addLabel(QRectF(left, top + 6.7, w, 3), {})
                .setName(signatureElement(slots, QStringLiteral("CARGO"), slot))
                .setFont(6)
                .setAlignment(ReportAlignment::Center);
        }
    }
}

namespace {

ReportElement &centred(ReportBand &band, const QRectF &rect, const QString &caption, double size, bool bold = true)
{
    return band.addLabel(rect, caption).setFont(size, bold).setAlignment(ReportAlignment::Center);
}

} // namespace

// Lays out a 36-high header with three stacked captions, the last being the given title in bold.
// The reference label, named REFERENCIA_ANEXO, sits at 28.
AnnexReportHeader rgfPageHeader(
    double width, const QString &title, const QString &reference, double referenceWidth, bool pageNumber)
{
    AnnexReportHeader h;
    h.width = width;
    h.height = 36;
    h.entityFont = 13;
    h.captions = { { QStringLiteral("RELATÓRIO DE GESTÃO FISCAL"), 7, 4.5, 9, false },
        { QStringLiteral("ORÇAMENTOS FISCAIS E DA SEGURIDADE SOCIAL"), 11.5, 4.5, 9, false },
        { title, 16, 4.5, 10, true } };
    h.reference = reference;
    h.referenceName = QStringLiteral("REFERENCIA_ANEXO");
    h.referenceTop = 28;
    h.referenceWidth = referenceWidth;
    h.pageNumber = pageNumber;
    return h;
}

void AnnexReportSetup::addPageHeader(ReportBand &h, const AnnexReportHeader &header)
{
    const double w = header.width;
    h.height = header.height;
    addCoatOfArms(h, QRectF(0, 0, 18, 18));
    // The page counter takes the top-right 40 units.
    if (header.pageNumber)
        h.addSystem(QRectF(w - 40, 0, 40, 4), ReportSystemValue::PageNOfM).setFont(6).setAlignment(ReportAlignment::Right);
    // The entity line starts at 20, right of the 18-wide coat of arms. Its width is the band width
    // minus entityMargins.
    h.addVariable(QRectF(20, 0, w - header.entityMargins, header.entityHeight), kEntity)
        .setFont(header.entityFont, true)
        .setAlignment(ReportAlignment::Center);
    for (qsizetype i = 0; i < header.captions.size(); ++i) {
        const AnnexReportHeader::Caption &c = header.captions.at(i);
        ReportElement &caption = centred(h, QRectF(0, c.top, w, c.height), c.text, c.size, c.bold);
        if (header.captionsWrap)
            caption.setWordWrap(true, false);
        // captionNames may be shorter than captions. Only the first captions then get a name.
        if (i < header.captionNames.size())
            caption.setName(header.captionNames.at(i));
    }
    h.addVariable(QRectF(0, header.periodTop, w, 4), kPeriod)
        .setName(kPeriod)
        .setFont(header.periodFont)
        .setAlignment(ReportAlignment::Center);
    ReportElement &reference
        = h.addLabel(QRectF(0, header.referenceTop, header.referenceWidth, 3.5), header.reference).setFont(header.referenceFont);
    if (!header.referenceName.isEmpty())
        reference.setName(header.referenceName);
    // The unit variable shares referenceTop with the reference label, on the right edge. A
    // unitFont of 0 or less falls back to referenceFont.
    h.addVariable(QRectF(w - header.unitWidth, header.referenceTop, header.unitWidth, 3.5), kUnit)
        .setName(kUnit)
        .setFont(header.unitFont > 0 ? header.unitFont : header.referenceFont)
        .setAlignment(ReportAlignment::Right);
}

SubReport &AnnexReportSetup::addSection(ReportBand &parent, const AnnexReportSection &s,
    std::shared_ptr<const ReportDataSource> data, const AnnexReportSectionStyle &style)
{
    SubReport &sub = parent.addSubReport(s.name, std::move(data));
    const double width = style.width;
    const double line = style.line;
    // n columns of columnWidth take the right side and the description gets the rest. For example,
    // width 180 with 4 columns of 25 leaves 80.
    const int n = int(s.columns.size());
    const double columnWidth = style.columnWidth(n);
    const double descriptionWidth = width - n * columnWidth;
    // Spans, or a style that asks for it, reserve one heading line above the column headings.
    const int spanLines = style.spanLine || !s.spans.isEmpty() ? 1 : 0;
    // The title band's line count is the larger of the title's lines and the tallest column
    // heading plus the span line. A two-line title with three-line headings under spans gives 4
    // lines, so the height is 2 + 4·line + 1.
    int lines = int(s.title.size());
    for (const AnnexReportColumn &c : s.columns)
        lines = std::max<int>(lines, int(c.heading.size()) + spanLines);

    ReportBand &title = sub.title;
    title.height = 2 + lines * line + 1;
    title.addLine(QRectF(0, 0.5, width, 0));
    // With titleCentred, the title moves down by half of its unused lines.
    const double titleTop = 1 + (style.titleCentred ? (lines - int(s.title.size())) * line / 2 : 0);
    for (int i = 0; i < s.title.size(); ++i)
        centred(title, QRectF(0, titleTop + i * line, descriptionWidth, line), s.title.at(i), style.titleFont)
            .setName(QStringLiteral("TITULO%1_").arg(i + 1) + s.name);
    for (int c = 0; c < n; ++c) {
        const AnnexReportColumn &column = s.columns.at(c);
        const double left = descriptionWidth + c * columnWidth;
        bool spanned = false;
        // A column covered by any span starts one line lower, leaving the top line to the span
        // caption.
        for (const AnnexReportSpan &span : s.spans)
            spanned = spanned || (c >= span.first && c <= span.last);
        const double top = 1 + (spanned ? line : 0);
        // A negative periodLine picks the heading's last line. Only that label is named:
        // periodName and the section name, plus the field when the style asks.
        const int periodLine = column.periodLine < 0 ? int(column.heading.size()) - 1 : column.periodLine;
        for (int i = 0; i < column.heading.size(); ++i) {
            ReportElement &label
                = centred(title, QRectF(left, top + i * line, columnWidth, line), column.heading.at(i), style.headingFont);
            if (i == periodLine && !column.periodName.isEmpty())
                label.setName(column.periodName + u'_' + s.name
                    + (style.periodNameWithField ? u'_' + column.field : QString()));
        }
        title.addLine(QRectF(left, 0.5, 0, title.height - 1));
    }
    for (const AnnexReportSpan &span : s.spans) {
        const double left = descriptionWidth + span.first * columnWidth;
        const double w = (span.last - span.first + 1) * columnWidth;
        centred(title, QRectF(left, 1, w, line), span.caption, style.headingFont);
        // Each span caption is underlined across its columns, separating it from the headings
        // below.
        title.addLine(QRectF(left, 1 + line, w, 0));
    }
    title.addLine(QRectF(0, title.height - 0.5, width, 0));

    ReportBand &detail = sub.detail;
    const double rowHeight = style.rowHeight;
    detail.height = rowHeight;
    // Detail element names end with the section name, so the same field in two sections gets two
    // names.
    detail.addField(QRectF(0.5, 0.3, descriptionWidth - 1, rowHeight - 0.6), QStringLiteral("DESCRICAO"))
        .setName(QStringLiteral("DESCRICAO_") + s.name)
        .setFont(style.detailFont)
        .setWordWrap();
    for (int c = 0; c < n; ++c) {
        const AnnexReportColumn &column = s.columns.at(c);
        const double left = descriptionWidth + c * columnWidth;
        detail
            .addField(QRectF(left + 0.5, 0.3, columnWidth - 1.5, rowHeight - 0.6), column.field,
                column.format.isEmpty() ? style.format : column.format)
            .setName(column.field + u'_' + s.name)
            .setFont(style.detailFont)
            .setAlignment(ReportAlignment::Right);
        detail.addLine(QRectF(left, 0, 0, rowHeight));
    }
    sub.summary.height = 2;
    sub.summary.addLine(QRectF(0, 0.3, width, 0));
    return sub;
}

void AnnexReportSetup::apply(const AnnexReportHeading &heading, Report &report)
{
    report.setVariable(kEntity, heading.entityName);
    report.setVariable(kUnit, heading.unit.label);
    report.setVariable(kFonteRel, heading.fonteRel);
    report.setVariable(kPortariaRel, heading.portariaRel);
    // An absent note or errata still sets its variable, to an empty text.
    report.setVariable(kNoteText, heading.note.value_or(QString()));
    report.setVariable(kErrataText, heading.errata.value_or(QString()));

    // A report printed in page groups (annex 1's revenue and expense pages) carries the
    // same parts on each: every one of them is set.
    const QList<ReportBand *> bands = allBands(report);
    // Every band is walked, not just the first one found, so each coat-of-arms element is updated.
    // The arms show only when the flag is set and an image was decoded.
    for (ReportBand *band : bands) {
        for (ReportElement &arms : band->elements) {
            if (arms.name != kCoatOfArms)
                continue;
            arms.image = heading.coatOfArmsImage;
            arms.visible = heading.coatOfArms && !heading.coatOfArmsImage.isNull();
        }
        if (band->name == kNoteRegion)
            band->visible = heading.note.has_value();
        if (band->name == kErrataRegion)
            band->visible = heading.errata.has_value();
    }

    // The region of the chosen size, else the largest the report has.
    int shown = 0;
    // Counts are tried from 6 down. The first region present becomes the fallback, and a present
    // region matching signatureSlots replaces it. A report with regions 3 and 5 shows 3 when
    // signatureSlots is 3, and 5 when it is 6.
    for (const int slots : { 6, 5, 4, 3, 2 }) {
        if (report.findBand(signatureRegion(slots)) && (shown == 0 || slots == heading.signatureSlots))
            shown = slots;
    }
    for (ReportBand *region : bands) {
        int slots = 0;
        // Maps the band's name back to its slot count. 0 means the band is not a signature region.
        for (const int n : { 2, 3, 4, 5, 6 })
            slots = region->name == signatureRegion(n) ? n : slots;
        if (slots == 0)
            continue;
        // Every other signature region is hidden, and only the chosen one is filled.
        region->visible = slots == shown;
        if (slots != shown)
            continue;
        for (int slot = 1; slot <= slots; ++slot) {
            // A missing signatory is default-constructed. Each part follows the signatory's shown
            // flag, and only labels receive text, so the line only changes visibility.
            const TdmSTN::Signatory s = heading.signatories.value(slot - 1);
            // The CPF label reads "CPF: " plus the trimmed number, or stays empty when the number
            // is blank.
            const QString cpf
                = s.cpf.trimmed().isEmpty() ? QString() : QStringLiteral("CPF: ") + s.cpf.trimmed();
            const std::pair<QString, QString> parts[]
                = { { QStringLiteral("LINHA"), QString() }, { QStringLiteral("NOME"), s.name },
                      { QStringLiteral("CPF"), cpf }, { QStringLiteral("CARGO"), s.office } };
            for (const auto &[part, text] : parts) {
                if (ReportElement *e = region->findElement(signatureElement(slots, part, slot))) {
                    e->visible = s.shown;
                    if (e->kind == ReportElementKind::Label)
                        e->text = text;
                }
            }
        }
        // Slot 4 stands under the gap between slots 1 and 2 beside slot 5, and alone in its
        // row it moves under slot 2, in the middle.
        const ReportElement *line1 = region->findElement(signatureElement(slots, QStringLiteral("LINHA"), 1));
        const ReportElement *line2 = region->findElement(signatureElement(slots, QStringLiteral("LINHA"), 2));
        // With 5 slots and slot 5 shown, slot 4 moves halfway between slots 1 and 2. With 4 slots,
        // or slot 5 hidden, it takes slot 2's left edge. Lines at 4 and 64 give a step of 60, so
        // slot 4 goes to 34 or 64.
        if ((slots == 4 || slots == 5) && line1 && line2) {
            const bool alone = slots == 4 || !heading.signatories.value(4).shown;
            const double step = line2->rect.left() - line1->rect.left();
            const double left = alone ? line2->rect.left() : line1->rect.left() + step / 2;
            for (const QString &part : { QStringLiteral("LINHA"), QStringLiteral("NOME"),
                     QStringLiteral("CPF"), QStringLiteral("CARGO") }) {
                if (ReportElement *e = region->findElement(signatureElement(slots, part, 4)))
                    e->moveLeft(left);
            }
        }
    }
}

std::shared_ptr<MemoryDataSource> AnnexReportSetup::rows(const SqlRows &rows)
{
    // Copies the column list and every row into a new in-memory data source.
    auto data = std::make_shared<MemoryDataSource>(rows.columns());
    for (const QVariantList &row : rows.data())
        data->addRow(row);
    return data;
}

} // namespace vqt
