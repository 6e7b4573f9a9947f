#pragma once

#include "annexes/engine/annex_calculation.h"
#include "annexes/engine/annex_report_setup.h"
#include "annexes/engine/tdm_stn.h"

#include <QString>
#include <memory>
#include <optional>

namespace vqt {

class Connection;
class MemoryDataSource;
class Report;
struct AnnexRunContext;

// The arguments every bimonthly RREO module (1, 4, 6, 7, 8, 12) takes, by name: a module's
// `Opcoes` derive from it and add its own. Unset ones keep what the submission-files
// generator passes.
struct BimonthlyOptions
{
    QString dataIni;
    QString dataFim;
    QString bimestre;
    bool apaga = true;
    QString bimestreRefer;
    int divisor = 1;
    bool notaExp = false;
    bool errata = false;
};

// The same for the modules that take a layout (all but annex 7): "S" is the national one.
struct BimonthlyLayoutOptions : BimonthlyOptions
{
    QString layoutStn = QStringLiteral("S");
};

// What a bimonthly RREO module keeps for its printed statement beside its run context: the
// client row read at creation (year, state, entity name), the reference text printed after
// the period, whether the note and the errata print, and the signatories and heading its
// prints read once (the family's `passou`).
//
//   m_statement.open(conn, bindContext(m_ctx, conn, bimestre, divisor, apaga), services().prompter);
//   ...
//   const AnnexReportHeading &heading = m_statement.heading(m_ctx.divisor, "ANEXO VI", m_ctx.period);
//   Report report = Anexo6Report::build(input);
//   m_statement.finish(report, heading, m_ctx.bimester());
struct BimonthlyStatement
{
    BimonthlyStatement(const QString &bimestreRefer, bool notaExp, bool errata);
    ~BimonthlyStatement();
    BimonthlyStatement(const BimonthlyStatement &) = delete;
    BimonthlyStatement &operator=(const BimonthlyStatement &) = delete;

    // Keeps the client row the module bound its context with and makes the signatories'
    // and heading's readers on the module's connection.
    void open(Connection &connection, AnnexClient boundClient, Prompter *prompter);

    // The report options of the statement: entity name, unit of `divisor`, note and errata
    // of `annex` ("ANEXO VI") in the RREO's notes, for `notePeriod` (none: the annex's first
    // note whatever its period). A module adds what its statement reads otherwise.
    AnnexReportSetup::Options reportOptions(
        int divisor, const QString &annex, const std::optional<QString> &notePeriod) const;
    // The heading those options give, read by the module's first print and kept.
    const AnnexReportHeading &heading(
        int divisor, const QString &annex, const std::optional<QString> &notePeriod);
    const AnnexReportHeading &heading(const AnnexReportSetup::Options &options);
    // The period line of `bimester` ("PERIODO: Janeiro a Junho 2021/BIMESTRE 3" with the
    // reference) and the heading's parts filled.
    void finish(Report &report, const AnnexReportHeading &heading, int bimester) const;

    // The stored rows of one section of the run's bimester and layout in `table`, for a
    // statement's sub-report: `extraCondition` (" AND ...", the module's own text) narrows
    // them, `orderBy` orders them.
    static std::shared_ptr<MemoryDataSource> sectionRows(const AnnexRunContext &context, const QString &table,
        const QString &section, const QString &orderBy, const QString &extraCondition = {});

    AnnexClient client;
    QString bimestreReferencia;
    bool notaExp = false;
    bool errata = false;
    std::unique_ptr<TdmSTN> dmSTN;
    std::unique_ptr<AnnexReportSetup> reportSetup;
};

} // namespace vqt
