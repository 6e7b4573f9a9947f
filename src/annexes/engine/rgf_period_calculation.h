#pragma once

#include "annexes/engine/annex_report_setup.h"
#include "annexes/engine/rgf_period_key.h"
#include "annexes/engine/sectioned_annex_calculation.h"
#include "annexes/engine/tdm_stn.h"

#include <QString>
#include <memory>

namespace vqt {

class Connection;
class Report;
class ReportDataSource;

// The frame of the RGF annexes kept by four-month period (2 and 4): created with the same
// arguments, checked the same way, run and stored under QUADRIMESTRE, LAYOUT_STN and
// SEMESTRAL, and printed from the stored rows with the heading every annex statement
// shares. The annex gives its variant check, its sections and rows, and its statement's
// layout.
class RgfPeriodCalculation : public SectionedAnnexCalculation
{
public:
    // The same arguments by name, for callers that would otherwise pass them in a row:
    // unset ones keep what the submission-files generator passes.
    using Opcoes = RgfPeriodOptions;

    ~RgfPeriodCalculation() override;

    // Prints the stored statement of the period; false when printing failed.
    bool IMPRIMIR();
    // The statement IMPRIMIR prints, as a report model over the stored rows. The heading is
    // read by the module's first print and kept for the next ones.
    Report Relatorio();

    int Ano() const { return m_client.year; }
    const QString &UF() const { return m_client.state; }
    const QString &NomeCliente() const { return m_client.name; }

protected:
    // `roman`: the annex's number as the messages and the notes write it ("II").
    RgfPeriodCalculation(AnnexTableDef definition, AnnexServices services, QString roman, bool notaExp, bool errata);

    // What the module's constructor does first, into its own context: the creation checks
    // (`semestral` "S" or "N", a period "1" to `lastPeriod`, a layout of one letter, a
    // divisor of 1 or more; AppError naming the annex otherwise), then the client row, the
    // connections (the previous one stays the caller's) and the report set-up.
    void bindPeriod(RgfPeriodContext &context, Connection &conn, Connection *connAnt, const QString &layoutStn,
        const QString &quadrimestre, const QString &semestral, int lastPeriod, bool apaga, int divisor);

    // CALCULA_ANEXO_RGFn: true only when the rows were computed and, unless `naoSalva`, stored.
    // RREO annex 3 refusing or failing, and any error, keep the stored rows as they were.
    bool calcula(bool comImpressao, bool naoSalva);

    // "ANEXO II do RGF".
    QString annexName() const;
    // Whether the assembler has rows, queries and formulas for the run.
    virtual bool hasVariant() const = 0;
    // The net current revenue's row of RREO annex 3 for the run's layout and state
    // (CODIGO_LINHA): São Paulo's court layout `saoPaulo`, RO 31, PI 30, GO 27, else 29.
    int rclRow(int saoPaulo) const;

    // The period's stored rows of a section, ordered by their first `levels` levels.
    std::shared_ptr<const ReportDataSource> storedSection(const QString &section, int levels) const;
    // The statement's own layout (the amounts in `amountFormat`, the unit's) over its stored
    // rows, and its period line.
    virtual Report statement(const QString &amountFormat) = 0;
    virtual QString periodText() const = 0;

    // Nothing to prepare unless the annex says otherwise.
    std::optional<QString> prepare() override { return std::nullopt; }
    const AnnexRunContext &runContext() const override { return *m_period; }
    QString missingVariant() const override;
    AnnexStamps runKey() const override; // QUADRIMESTRE, LAYOUT_STN, SEMESTRAL
    void print() override { IMPRIMIR(); }

    AnnexClient m_client;

private:
    QString m_roman;
    QString m_tableName;
    bool m_notaExp = false;
    bool m_errata = false;
    RgfPeriodContext *m_period = nullptr; // the module's context
    std::unique_ptr<TdmSTN> m_dmSTN;
    std::unique_ptr<AnnexReportSetup> m_reportSetup;
};

} // namespace vqt
