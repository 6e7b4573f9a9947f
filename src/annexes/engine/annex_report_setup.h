#pragma once

#include "annexes/engine/tdm_stn.h"
#include "core/prompter.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vqt {

class Connection;
class MemoryDataSource;
class Report;
class ReportBand;
class ReportDataSource;
class SqlRows;
class SubReport;

// The unit label of an annex report and the amount format that goes with it.
struct AnnexReportUnit
{
    QString label; // "R$ 1" for a divisor of 1, "R$ Milhares" for any other
    QString format; // "#,0.00;-#,0.00" for a divisor of 1, "#,0;-#,0" for any other

    static AnnexReportUnit forDivisor(int divisor);
    // The format of the annexes whose amounts keep two decimals whatever the divisor.
    static QString twoDecimals() { return QStringLiteral("#,0.00;-#,0.00"); }
};

// Where an annex keeps its explanatory note (RA101_NOTA) and errata (PPA_LDO_NOTA).
struct AnnexNoteKey
{
    QString reportKind; // TIPO: "RRE" or "RGF"
    QString noteAnnex; // RA101_NOTA.ANEXO LIKE this ("ANEXO III -%")
    std::optional<QString> notePeriod; // RA101_NOTA.PERIODO; none: the first note of the annex
    QString errataAnnex; // PPA_LDO_NOTA.ANEXO LIKE this
    // RA101_NOTA.SEMESTRAL ("S"/"N") for the annexes kept by quadrimester or semester; none:
    // not a condition.
    std::optional<QString> noteSemester = std::nullopt;
};

// What an annex report prints besides its rows, read once per annex module.
struct AnnexReportHeading
{
    QString entityName;
    AnnexReportUnit unit;
    // Signatories 1 to 5 (or 6) of the entity (PARAMRELATORIO, ASSINAn "S" = shown).
    QList<TdmSTN::Signatory> signatories;
    // The signature region printed: 6 slots when a sixth is read and ASSINA6 is "S", else 5
    // when ASSINA5 is "S", else 4 when ASSINA4 is "S", else 3. A report may choose another.
    int signatureSlots = 3;
    bool coatOfArms = false; // PARAMSTN.BRASAO_STN is "S"
    QImage coatOfArmsImage; // CADCLI.LOGO, when the table has it
    QString fonteRel; // CADCLI.FONTE_REL, when the table has it
    QString portariaRel; // CADCLI.PORTARIA_REL, when the table has it
    std::optional<QString> note; // the explanatory note printed, when asked for and found
    std::optional<QString> errata; // the errata printed, when asked for and found
};

// The page header of an annex statement, top to bottom: the coat of arms (left), "page n of
// m" (right), the entity's name, the fixed captions centred over the width, the period,
// then the annex reference (left) and the unit (right) on one line. Millimetres and points.
struct AnnexReportHeader
{
    struct Caption
    {
        QString text;
        double top = 0;
        double height = 4.5;
        double size = 9;
        bool bold = false;
    };
    double width = 0;
    double height = 34;
    double entityHeight = 7;
    double entityFont = 14;
    // What the entity's line leaves free across the width: the coat of arms' 20 on its left,
    // the rest on its right.
    double entityMargins = 40;
    QList<Caption> captions;
    QStringList captionNames; // element names of the captions, in their order; none: unnamed
    bool captionsWrap = false; // the captions wrap within their place (without growing)
    double periodTop = 21;
    double periodFont = 8;
    QString reference; // "RREO – Anexo 8 (LDB, Art. 72)"
    QString referenceName; // its element name; empty: none
    double referenceTop = 27;
    double referenceWidth = 120;
    double referenceFont = 7;
    double unitWidth = 60;
    double unitFont = 0; // 0: the reference's
    bool pageNumber = true; // "page n of m" at the top right
};

// The page header of the RGF debt and credit statements (annexes 2 and 4): the entity,
// "RELATÓRIO DE GESTÃO FISCAL", the budgets line and the statement's `title`, the period,
// and the annex `reference` (element "REFERENCIA_ANEXO", `referenceWidth` wide) beside
// the unit.
AnnexReportHeader rgfPageHeader(
    double width, const QString &title, const QString &reference, double referenceWidth, bool pageNumber);

// A value column of an annex statement's section.
struct AnnexReportColumn
{
    AnnexReportColumn() = default;
    AnnexReportColumn(
        QString field, QStringList heading, QString periodName = {}, int periodLine = -1, QString format = {})
        : field(std::move(field))
        , heading(std::move(heading))
        , periodName(std::move(periodName))
        , periodLine(periodLine)
        , format(std::move(format))
    { }

    QString field; // the stored column
    QStringList heading; // lines, top to bottom
    // Not empty: heading line `periodLine` (-1: the last) carries a period text and is named
    // periodName + "_" + the section's name, so tests and the print find it.
    QString periodName;
    int periodLine = -1;
    QString format; // empty: the style's amount format
};

// A caption over adjacent columns ("RESTOS A PAGAR NÃO PROCESSADOS").
struct AnnexReportSpan
{
    QString caption;
    int first = 0;
    int last = 0;
};

// One section of an annex statement: a sub-report over the section's stored rows with the
// title (over the description column) and the column headings, one line per row (the
// description, its leading blanks indenting it, and the values) and a closing rule. The
// elements are named after the section: "DESCRICAO_" + name, field + "_" + name,
// "TITULOn_" + name.
struct AnnexReportSection
{
    AnnexReportSection() = default;
    AnnexReportSection(
        QString name, QStringList title, QList<AnnexReportColumn> columns, QList<AnnexReportSpan> spans = {})
        : name(std::move(name))
        , title(std::move(title))
        , columns(std::move(columns))
        , spans(std::move(spans))
    { }

    QString name; // TIPO_RELATORIO
    QStringList title;
    QList<AnnexReportColumn> columns;
    QList<AnnexReportSpan> spans;
};

// How an annex lays its sections out. Millimetres and points.
struct AnnexReportSectionStyle
{
    double width = 0;
    QString format; // the amounts' format (the unit's, or AnnexReportUnit::twoDecimals())
    // The value columns' width for a section of n columns; the description takes the rest.
    std::function<double(int columns)> columnWidth;
    double line = 3.3; // one heading line
    double rowHeight = 3.8;
    double titleFont = 7;
    double headingFont = 6;
    double detailFont = 6.5;
    bool titleCentred = false; // the title stands in the middle of the headings' height
    bool spanLine = false; // a line above the column headings is kept even without spans
    bool periodNameWithField = false; // a period line's name ends with "_" + its field
};

// The set-up every annex report shares (the report handlers' first run, "passou"): entity
// name, unit, signatories, coat of arms, footer texts, explanatory note and errata, read
// once per annex module; a second print of the module prints them as the first did and
// shows no message again. A missing note or errata is told through the run's prompter
// ("Mensagem") and the report prints without it.
//
// The report models are built with the parts below (found again by their names) and the
// heading applied to them:
//
//   AnnexReportSetup::Options options;
//   options.entityName = NomeCliente(); options.divisor = DIVISOR; options.note = NOTA_EXP; ...
//   options.notes = { "RRE", "ANEXO VI -%", BIMESTRE, "ANEXO VI -%" };
//   const AnnexReportHeading &heading = m_reportSetup.prepare(options);
//   Report report = buildLayout(heading.unit.format);   // uses addCoatOfArms, addNoteRegion...
//   report.setVariable(AnnexReportSetup::kPeriod, AnnexPeriodText::bimonthly(b, Ano(), ref));
//   AnnexReportSetup::apply(heading, report);
//   ImprimirRelatorio(report);
class AnnexReportSetup
{
public:
    struct Options
    {
        QString entityName; // NomeCliente (CADCLI.CLNT1), or the annex's own
        int divisor = 1;
        bool note = false; // NOTA_EXP
        bool errata = false; // ERRATA
        AnnexNoteKey notes;
        MessageKind missingNoteKind = MessageKind::Information;
        MessageKind missingErrataKind = MessageKind::Information;
        // PARAMRELATORIO.ID of the signatories; none: the client row's EMPRESA.
        std::optional<int> entityCode;
        // Signatories read: 5, or 6 for the statements with a six-signatory region.
        int signatoryCount = 5;
    };

    // Report variables and element names the parts use.
    static inline const QString kEntity = QStringLiteral("ENTIDADE");
    static inline const QString kUnit = QStringLiteral("UNIDADE");
    static inline const QString kPeriod = QStringLiteral("PERIODO"); // set by the annex
    static inline const QString kFonteRel = QStringLiteral("FONTE_REL");
    static inline const QString kPortariaRel = QStringLiteral("PORTARIA_REL");
    static inline const QString kNoteText = QStringLiteral("NOTA_EXPLICATIVA");
    static inline const QString kErrataText = QStringLiteral("ERRATA");
    static inline const QString kCoatOfArms = QStringLiteral("BRASAO");
    static inline const QString kNoteRegion = QStringLiteral("REGIAO_NOTA");
    static inline const QString kErrataRegion = QStringLiteral("REGIAO_ERRATA");
    static inline const QString kMissingNote
        = QStringLiteral("Nota Explicativa não cadastrada no menu Relatórios -> Nota Explicativa");
    static inline const QString kMissingErrata
        = QStringLiteral("Errata não cadastrada no menu Relatórios -> Cadastro de Errata");

    // `prompter` null: the current prompter. The connection and `stn` stay the caller's.
    AnnexReportSetup(Connection &connection, TdmSTN &stn, Prompter *prompter = nullptr);

    // The first call reads the heading (and shows the messages of a missing note or errata);
    // later calls return it unchanged. Database errors are raised.
    const AnnexReportHeading &prepare(const Options &options);
    bool passou() const { return m_heading.has_value(); }

    // "ASSINATURAS3"... and the elements of slot n: "ASSINATURAS3_NOME1", "_CARGO1",
    // "_CPF1", "_LINHA1".
    static QString signatureRegion(int slots);
    static QString signatureElement(int slots, const QString &part, int slot);

    // The coat of arms, shown when PARAMSTN.BRASAO_STN is "S" and an image is there.
    static void addCoatOfArms(ReportBand &band, const QRectF &rect);
    // FONTE_REL and PORTARIA_REL, one line each from `top`.
    static void addFooterTexts(ReportBand &band, double top, double width);
    // The page footer the annex statements share: a rule, the footer texts and, when asked,
    // the errata region below them.
    static void addPageFooter(ReportBand &footer, double width, bool withErrata);
    // A region (hidden unless a note is printed) with the caption "Nota Explicativa" and the
    // note's text, which grows with it.
    static ReportBand &addNoteRegion(ReportBand &band, double width);
    // A region (hidden unless an errata is printed) with the errata's text.
    static ReportBand &addErrataRegion(ReportBand &band, double width);
    // One region per slot count (2 to 6), all hidden until applied: slots 1 to 3 on a first
    // row, 4 and 5 on a second one under the gaps (6: 4 to 6 under 1 to 3), two slots under
    // the gaps of three; each slot a signature line over the name, the CPF and the office.
    static void addSignatureRegions(
        ReportBand &band, double width, const QList<int> &slotCounts = { 3, 4, 5 });

    // The page header and the sections of an annex statement (see AnnexReportHeader and
    // AnnexReportSection); the caller adds what closes the statement (notes, signatures) to
    // the last section's summary.
    static void addPageHeader(ReportBand &band, const AnnexReportHeader &header);
    static SubReport &addSection(ReportBand &parent, const AnnexReportSection &section,
        std::shared_ptr<const ReportDataSource> data, const AnnexReportSectionStyle &style);

    // Puts the heading into a report built with the parts above: the variables, the coat of
    // arms, the note and errata regions, and the signature region of `signatureSlots` (or
    // the largest the report has), with each slot shown when its ASSINAn is "S" and a second
    // row's single shown slot centred.
    static void apply(const AnnexReportHeading &heading, Report &report);

    // The rows of a SELECT as a report's data.
    static std::shared_ptr<MemoryDataSource> rows(const SqlRows &rows);

private:
    void readNote(const Options &options, AnnexReportHeading &heading);
    void readErrata(const Options &options, AnnexReportHeading &heading);
    Prompter &prompter() const;

    Connection &m_connection;
    TdmSTN &m_stn;
    Prompter *m_prompter;
    std::optional<AnnexReportHeading> m_heading;
};

} // namespace vqt
