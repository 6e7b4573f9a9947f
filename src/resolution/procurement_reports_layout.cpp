// Layouts of Quadros 11, 12 and 13 (ppRel): a heading, one row of column captions (a
// caption over several columns spans them) and one line per record, the long texts
// wrapped so the line grows.
#include "resolution/procurement_reports.h"
#include "resolution/statement_layout.h"

namespace vqt {

namespace {

using namespace StatementLayout;

// A procurement statement's table on A4 landscape under its three heading lines.
Report procurementReport(const QString &quadro, const QString &title, const QList<TableColumn> &columns,
    MemTable &table, double fontSize = 6)
{
    // The report's name is the quadro text in lower case with its first letter raised, so "QUADRO
    // 11" gives "Quadro 11"; `quadro` must not be empty, since `name[0]` reads its first
    // character.
    QString name = quadro.toLower();
    name[0] = name[0].toUpper();
    // Every side of the A4 landscape page has a 10 mm margin. The three heading lines are the
    // quadro, the entity's name (kEntityLine, which tableReport prints from the "nomeEnt"
    // variable) and the title; the columns, the table and the font size go through to tableReport
    // unchanged.
    return tableReport(name, ReportPageSetup::a4Landscape({ 10, 10, 10, 10 }), { quadro, kEntityLine, title }, columns,
        table, fontSize);
}

} // namespace

// The widths add up to the whole 277 mm between the margins:
// 16+13+11+15+21.5+21.5+22+14+21.5+21.5+19+14+21.5+9+11+13+12.5 = 277. The smaller 5.5 font
// replaces the default 6 so that seventeen columns fit.
Report TdmProcessoLic::ppRel()
{
    // Each group caption is held once so that every column of the group passes an equal string.
    // tableReport opens a spanning caption only where a column's group differs from its left
    // neighbour's, so the columns of a group must stay adjacent.
    const QString licitacao = QStringLiteral("Licitação");
    const QString vencedor = QStringLiteral("Licitante Vencedor");
    const QString empenho = QStringLiteral("Empenho");
    const QString contrato = QStringLiteral("Contrato decorrente da licitação");
    // Dates and note numbers are centred. The columns marked true are amounts: tableReport prints
    // them right-aligned in the statements' amount format and ignores their alignment.
    const auto centre = ReportAlignment::Center;
    // Seventeen columns on a landscape page, in a size that lets each hold what the statement
    // writes without breaking it: every status, modality and kind of bid, a long word of a
    // name or an object (fifteen capitals), a formatted CNPJ, a date, a process or contract
    // number ("000034/2021"), and the captions' words. Amounts past a column print smaller.
    return procurementReport(QStringLiteral("QUADRO 11"), kTitulo,
        {
            { {}, QStringLiteral("Nº do Processo\nAdministrativo"), QStringLiteral("PROCESSO"), 16 },
            { {}, QStringLiteral("Nº do Processo\nLicitatório"), QStringLiteral("PROCLIC"), 13 },
            { {}, QStringLiteral("Data de Abertura\ndo Certame"), QStringLiteral("DTABERTURA_LIC"), 11, false,
                centre },
            { {}, QStringLiteral("Data da Homologação\nda Licitação"), QStringLiteral("DTHOM"), 15, false,
                centre },
            { licitacao, QStringLiteral("Modalidade"), QStringLiteral("DESCMODLEI"), 21.5 },
            { licitacao, QStringLiteral("Tipo de Licitação"), QStringLiteral("TIPO_LICITACAO"), 21.5 },
            { {}, QStringLiteral("Descrição do\nobjeto"), QStringLiteral("DESC_OBJETOLIC"), 22 },
            { {}, QStringLiteral("Valor Orçado"), QStringLiteral("VALOR_ORCADO"), 14, true },
            { {}, QStringLiteral("Nome dos\nParticipantes"), QStringLiteral("NOME_PARTICIPANTES"), 21.5 },
            { vencedor, QStringLiteral("Nome"), QStringLiteral("NOME_VENCEDORLIC"), 21.5 },
            { vencedor, QStringLiteral("CNPJ/CPF"), QStringLiteral("CNPJCPF_VENCEDORLIC"), 19 },
            { {}, QStringLiteral("Valor\nAdjudicado"), QStringLiteral("VALOR_ADJUDICADO"), 14, true },
            { {}, QStringLiteral("Situação"), QStringLiteral("SITUACAO"), 21.5 },
            { empenho, QStringLiteral("Nº da Nota"), QStringLiteral("NUMERO_NOTA_EMP"), 9, false, centre },
            { empenho, QStringLiteral("Data de Emissão"), QStringLiteral("DATA_EMISSAO_EMP"), 11, false,
                centre },
            { contrato, QStringLiteral("Número"), QStringLiteral("NUMERO_CONTRATO"), 13 },
            { contrato, QStringLiteral("Data da celebração"), QStringLiteral("DATA_CELEBRACAO_CONTRATO"), 12.5, false,
                centre },
        },
        cds, 5.5);
}

// Quadro 12's widths add up to 267 mm (14+20+38+22+16+14+15+15+14+18+11+20+15+20+15), so its table
// stops 10 mm short of the right margin.
Report TdmContrato::ppRel()
{
    const QString contratado = QStringLiteral("Contratado");
    const QString aditivos = QStringLiteral("Termos Aditivos");
    // Three groups follow one another: Contratado spans 2 columns, Termos Aditivos 6 and Execução
    // da Despesa 4. Fonte, Valor do Contrato and Nome do Gestor have no group, so their captions
    // fill both caption rows.
    const QString execucao = QStringLiteral("Execução da Despesa");
    const auto centre = ReportAlignment::Center;
    // The three columns with an empty field name (Nome do Gestor, Obj do Ad. and Prazo) get a
    // caption but no detail field from tableReport, so their cells print blank on every line. The
    // font size is left at the default 6.
    return procurementReport(QStringLiteral("QUADRO 12"), kTitulo,
        {
            { {}, QStringLiteral("Fonte de\nRecurso"), QStringLiteral("FONTE"), 14 },
            { {}, QStringLiteral("Valor do\nContrato"), QStringLiteral("VALOR_CONTRATO"), 20, true },
            { contratado, QStringLiteral("Nome"), QStringLiteral("NOME_CONTRATADO"), 38 },
            { contratado, QStringLiteral("CNPJ/CPF"), QStringLiteral("DOC_CONTRATADO"), 22 },
            { {}, QStringLiteral("Nome do\nGestor"), QString(), 16 },
            { aditivos, QStringLiteral("Número"), QStringLiteral("NUMERO_CONTRATO"), 14 },
            { aditivos, QStringLiteral("Data da Celebração"), QStringLiteral("DT_CELEBRACAO_CONTRATO"), 15, false, centre },
            { aditivos, QStringLiteral("Data Publicação"), QStringLiteral("DTPUBL_CONTRATO"), 15, false, centre },
            { aditivos, QStringLiteral("Obj do Ad."), QString(), 14 },
            { aditivos, QStringLiteral("Valor Ad."), QStringLiteral("VALOR_ADITADO"), 18, true },
            { aditivos, QStringLiteral("Prazo"), QString(), 11 },
            { execucao, QStringLiteral("Valor Liquidado"), QStringLiteral("VALOR_LIQUIDADO"), 20, true },
            { execucao, QStringLiteral("Data Liq."), QStringLiteral("DATA_LIQUIDADO"), 15, false, centre },
            { execucao, QStringLiteral("Valor Pago"), QStringLiteral("VALOR_PAGO"), 20, true },
            { execucao, QStringLiteral("Data Pag."), QStringLiteral("DATA_PAGAMENTO"), 15, false, centre },
        },
        cds);
}

// Quadro 13's widths add up to the full 277 mm: 20+45+16+28+20+28+22+50+48.
Report TdmAta::ppRel()
{
    const QString atas = QStringLiteral("Atas de Registro de Preço");
    // This caption spans the three origin columns; like any group caption, tableReport wraps it
    // within the width of the columns it spans.
    const QString origem = QStringLiteral("Licitação que originou a Arta de Registros de Preços");
    const auto centre = ReportAlignment::Center;
    // Only the last two columns have no group, so they take the whole caption height, while the
    // other seven sit under their group captions.
    return procurementReport(QStringLiteral("QUADRO 13"), kTitulo,
        {
            { atas, QStringLiteral("Número"), QStringLiteral("NUMERO_ATA"), 20 },
            { atas, QStringLiteral("Objeto"), QStringLiteral("OBJETO_ATA"), 45 },
            { atas, QStringLiteral("Vigência"), QStringLiteral("VIGENCIA"), 16, false, centre },
            { atas, QStringLiteral("Situação"), QStringLiteral("SITUACAO"), 28 },
            { origem, QStringLiteral("Número"), QStringLiteral("NUMERO_ATA_ORIGEM"), 20 },
            { origem, QStringLiteral("Modalidade"), QStringLiteral("DESCMODLEI"), 28 },
            { origem, QStringLiteral("Tipo de Licitação"), QStringLiteral("TIPO_LICITACAO"), 22 },
            { {}, QStringLiteral("Descrição do Objeto\nda Ata"), QStringLiteral("OBJETO_ATA_LIC"), 50 },
            { {}, QStringLiteral("Empresa Cadastrada"), QStringLiteral("EMPRESA_CADASTRADA"), 48 },
        },
        cds);
}

} // namespace vqt
