/*
 * Three statement modules, one per procurement quadro. Each binds its table `cds` to a named SQL
 * text when it is constructed. Imprimir turns the screen's date texts into parameters, and the
 * shared run reopens `cds` with them, writes the workbook and prints the report as the output
 * flags say. Each module's layout is a static table of sheet headings and the `cds` fields under
 * them. A file-scope pointer holds the one ProcurementModules instance. setProcurementModules sets
 * it without taking ownership, and procurementModules refuses to return it while it is unset.
 */
#include "resolution/procurement_reports.h"

#include "core/app_error.h"
#include "core/report_printing.h"
#include "platform/text/date_format.h"
#include "resolution/statement_sql.h"

namespace vqt {

namespace {

// Not owned; whoever made the modules keeps them alive while this points at them.
ProcurementModules *g_modules = nullptr;

using Column = ProcurementSheetColumn;

} // namespace

ProcurementStatement::ProcurementStatement(const QString &sqlName)
{
    // Done once per module, so each run only reopens `cds` with new parameters.
    prepare(cds, statementSql(sqlName));
}

QDate ProcurementStatement::dateParameter(const QString &text)
{
    const QDate date = parseDate(text, QStringLiteral("dd.mm.yyyy"));
    // The message shows the text with its surrounding spaces trimmed.
    if (!date.isValid())
        throw AppError(QStringLiteral("Data inválida: \"%1\".").arg(text.trimmed()));
    return date;
}

void ProcurementStatement::run(const Params &params)
{
    // The query runs even when neither output is chosen.
    reopen(cds, params);
    // The workbook is written before printing. If writing raises, nothing is printed.
    if (_Excel)
        ProcurementSheet::write(layout(), cds, _Local);
    // ppRel is the derived module's report.
    if (_PDF)
        ImprimirRelatorio(ppRel());
}

TdmProcessoLic::TdmProcessoLic()
    : ProcurementStatement(QStringLiteral("quadro11"))
{ }

void TdmProcessoLic::Imprimir(const QString &dataini, const QString &datafim)
{
    // Both dates are converted before run is called, so one bad date raises before the query runs.
    run({ { QStringLiteral("DATAINI"), dateParameter(dataini) }, { QStringLiteral("DATAFIM"), dateParameter(datafim) } });
}

const ProcurementSheetLayout &TdmProcessoLic::layout() const
{
    // Built on the first call and returned by reference from then on. Each entry is a heading, the
    // `cds` field it shows and, where given, how the value is written; entries without a kind take
    // ProcurementSheetColumn's default.
    static const ProcurementSheetLayout layout { QStringLiteral("PROCESSOS LICITATÓRIOS"), kTitulo,
        QStringLiteral("ProcessosLicitatorios.xlsx"),
        {
            { QStringLiteral("Nº DO PROCESSO ADMINISTRATIVO"), QStringLiteral("PROCESSO") },
            { QStringLiteral("Nº DO PROCESSO LICITATÓRIO"), QStringLiteral("PROCLIC") },
            { QStringLiteral("DATA DE ABERTURA DO CERTAME"), QStringLiteral("DTABERTURA_LIC"), Column::Date },
            { QStringLiteral("DATA DA HOMOLOGAÇÃO DA LICITAÇÃO"), QStringLiteral("DTHOM"), Column::Date },
            { QStringLiteral("LICITAÇÃO / MODALIDADE"), QStringLiteral("DESCMODLEI") },
            { QStringLiteral("LICITAÇÃO / TIPO DE LICITAÇÃO"), QStringLiteral("TIPO_LICITACAO") },
            { QStringLiteral("DESCRIÇÃO DO OBJETO"), QStringLiteral("DESC_OBJETOLIC") },
            { QStringLiteral("VALOR ORÇADO"), QStringLiteral("VALOR_ORCADO"), Column::Money },
            { QStringLiteral("NOME DOS PARTICIPANTES"), QStringLiteral("NOME_PARTICIPANTES") },
            { QStringLiteral("LICITANTE VENCEDOR / NOME"), QStringLiteral("NOME_VENCEDORLIC") },
            { QStringLiteral("LICITANTE VENCEDOR / CNPJ-CPF"), QStringLiteral("CNPJCPF_VENCEDORLIC") },
            { QStringLiteral("VALOR ADJUDICADO"), QStringLiteral("VALOR_ADJUDICADO"), Column::Money },
            { QStringLiteral("SITUAÇÃO"), QStringLiteral("SITUACAO") },
            { QStringLiteral("EMPENHO / Nº DA NOTA"), QStringLiteral("NUMERO_NOTA_EMP") },
            { QStringLiteral("EMPENHO / DATA DE EMISSÃO"), QStringLiteral("DATA_EMISSAO_EMP"), Column::Date },
            { QStringLiteral("CONTRATO DECORRENTE DA LICITAÇÃO / NÚMERO"), QStringLiteral("NUMERO_CONTRATO") },
            { QStringLiteral("CONTRATO DECORRENTE DA LICITAÇÃO / DATA DE CELEBRAÇÃO"),
                QStringLiteral("DATA_CELEBRACAO_CONTRATO"), Column::Date },
        } };
    return layout;
}

TdmContrato::TdmContrato()
    : ProcurementStatement(QStringLiteral("quadro12"))
{ }

void TdmContrato::Imprimir(const QString &dataini)
{
    // Only the start date is passed.
    run({ { QStringLiteral("DATAINI"), dateParameter(dataini) } });
}

const ProcurementSheetLayout &TdmContrato::layout() const
{
    // The two Blank entries have a heading but no field name.
    static const ProcurementSheetLayout layout { QStringLiteral("CONTRATOS"), kTitulo, QStringLiteral("Contrato.xlsx"),
        {
            { QStringLiteral("FONTE DE RECURSO"), QStringLiteral("FONTE") },
            { QStringLiteral("VALOR DO CONTRATO"), QStringLiteral("VALOR_CONTRATO"), Column::Money },
            { QStringLiteral("CONTRATO / NOME"), QStringLiteral("NOME_CONTRATADO") },
            { QStringLiteral("CONTRATO / CNPJ-CPF"), QStringLiteral("DOC_CONTRATADO") },
            { QStringLiteral("NOME DO GESTOR"), QStringLiteral("NOME_GESTOR") },
            { QStringLiteral("TERMOS ADITIVOS / NÚMERO"), QStringLiteral("NUMERO_CONTRATO") },
            { QStringLiteral("TERMOS ADITIVOS / DATA DA CELEBRAÇÃO"), QStringLiteral("DT_CELEBRACAO_CONTRATO"),
                Column::Date },
            { QStringLiteral("TERMOS ADITIVOS / DATA DA PUBLICAÇÃO"), QStringLiteral("DTPUBL_CONTRATO"), Column::Date },
            { QStringLiteral("TERMOS ADITIVOS / OBJETO DO ADITIVO"), QString(), Column::Blank },
            { QStringLiteral("TERMOS ADITIVOS / VALOR DO ADITIVO"), QStringLiteral("VALOR_ADITADO"), Column::Money },
            { QStringLiteral("TERMOS ADITIVOS / PRAZO"), QString(), Column::Blank },
            { QStringLiteral("EXECUÇÃO DA DESPESA / VALOR LIQUIDADO"), QStringLiteral("VALOR_LIQUIDADO"),
                Column::Money },
            { QStringLiteral("EXECUÇÃO DA DESPESA / DATA LIQUIDAÇÃO"), QStringLiteral("DATA_LIQUIDADO") },
            { QStringLiteral("EXECUÇÃO DA DESPESA / VALOR PAGO"), QStringLiteral("VALOR_PAGO"), Column::Money },
            { QStringLiteral("EXECUÇÃO DA DESPESA / DATA PAHAMENTO"), QStringLiteral("DATA_PAGAMENTO") },
        } };
    return layout;
}

TdmAta::TdmAta()
    : ProcurementStatement(QStringLiteral("quadro13"))
{ }

void TdmAta::Imprimir(const QString &dataini, const QString &datafim)
{
    run({ { QStringLiteral("DATAINI"), dateParameter(dataini) }, { QStringLiteral("DATAFIM"), dateParameter(datafim) } });
}

const ProcurementSheetLayout &TdmAta::layout() const
{
    // Same pattern as the other layouts, with Atas.xlsx as the file name.
    static const ProcurementSheetLayout layout { QStringLiteral("ATAS DE REGISTRO"), kTitulo, QStringLiteral("Atas.xlsx"),
        {
            { QStringLiteral("ATA DE REGISTRO DE PREÇO / NÚMERO"), QStringLiteral("NUMERO_ATA") },
            { QStringLiteral("ATA DE REGISTRO DE PREÇO / OBJETO"), QStringLiteral("OBJETO_ATA") },
            { QStringLiteral("ATA DE REGISTRO DE PREÇO / VIGÊNCIA"), QStringLiteral("VIGENCIA"), Column::Date },
            { QStringLiteral("ATA DE REGISTRO DE PREÇO / SITUAÇÃO"), QStringLiteral("SITUACAO") },
            { QStringLiteral("LICITAÇÃO QUE ORIGINOU A ATA DE REGISTROS DE PREÇOS / NÚMERO"),
                QStringLiteral("NUMERO_ATA_ORIGEM") },
            { QStringLiteral("LICITAÇÃO QUE ORIGINOU A ATA DE REGISTROS DE PREÇOS / MODALIDADE"),
                QStringLiteral("DESCMODLEI") },
            { QStringLiteral("LICITAÇÃO QUE ORIGINOU A ATA DE REGISTROS DE PREÇOS / TIPO LICITAÇÃO"),
                QStringLiteral("TIPO_LICITACAO") },
            { QStringLiteral("DESCRIÇÃO DO OBJETO DA ATA"), QStringLiteral("OBJETO_ATA_LIC") },
            { QStringLiteral("EMPRESA CADASTRADA"), QStringLiteral("EMPRESA_CADASTRADA") },
        } };
    return layout;
}

ProcurementModules &procurementModules()
{
    // Raises AppError while no modules are set, and again after setProcurementModules(nullptr).
    if (!g_modules)
        throw AppError(QStringLiteral("Os relatórios de licitações não foram iniciados."));
    return *g_modules;
}

void setProcurementModules(ProcurementModules *modules)
{
    // Passing null makes later calls to procurementModules raise.
    g_modules = modules;
}

} // namespace vqt
