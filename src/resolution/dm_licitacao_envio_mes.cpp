#include "resolution/dm_licitacao_envio_mes.h"

#include "core/data/tdm.h"
#include "core/messages.h"
#include "core/number_helpers.h"
#include "core/screen/controla_tela.h"
#include "core/screen/date_edit.h"
#include "core/text_helpers.h"
#include "platform/memtable/filter_expression.h"
#include "platform/sheet/sheet_writer.h"
#include "resolution/statement_sql.h"
#include "resolution/wait_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <exception>

namespace vqt {

namespace {

// What the module does to its screen's controls.
const ControlaTela kControlaTela { { "EDIT", { "LIMPAR", "ATRIBUIR", "PEGA_TEXTO" } }, { "MASKEDIT", { "PEGA_TEXTO" } },
    { "DATE", { "PEGA_TEXTO" } }, { "COMBO", { "PEGA_TEXTO" } }, { "BOTAO", { "CLICK" } } };

// The workbook's columns: header, width and how the value is written.
struct ParticipantColumn
{
    const char *header;
    double width;
    const char *field;
    enum Form
    {
        Text,
        Number, // rounded to two places; empty gives 0
        Document, // text in an "@" cell, so its leading zeros stay
        Description, // text cut to 499 characters
    } form;
};

const ParticipantColumn kColumns[] = {
    { "NumeroLote", 20, "ITEMP", ParticipantColumn::Text },
    { "DescricaoLote", 60, "NOME_ITEM", ParticipantColumn::Description },
    { "OrdemClassificatoria", 20, "ORDEM", ParticipantColumn::Text },
    { "ValorProposta", 20, "VATOF", ParticipantColumn::Number },
    { "NomeParticipante", 60, "DESFORNOME", ParticipantColumn::Text },
    { "TipoDocumento", 20, "CODTIP", ParticipantColumn::Text },
    { "NumeroDocumento", 40, "DOC", ParticipantColumn::Document },
    { "UnidadeMedida", 40, "UNIDADE", ParticipantColumn::Text },
    { "QuantidadeItens", 40, "QUANTIDADE", ParticipantColumn::Number },
    { "ValorPrecoReferencia", 40, "VATO1", ParticipantColumn::Number },
    { "QuantidadeParticipantes", 40, "QTD_PARTICIPANTES", ParticipantColumn::Text },
    { "MPE - Aplicação da LCN 123/06 ", 60, "MPE", ParticipantColumn::Text },
};

// How many rows are written between two looks at pending window messages (the wait
// window stays painted without paying for the event loop at every row).
constexpr int kRowsPerRepaint = 50;

} // namespace

TDMLicitacaoEnvioMes::TDMLicitacaoEnvioMes()
{
    cdsLicitacaoXLS.setConnection(&DM->Conexao);
    cdsLicitacaoXLS.setCommandText(statementSql(QStringLiteral("licitacao_xls")));
}

QString TDMLicitacaoEnvioMes::texto(const char *kind, QWidget *control) const
{
    QVariant result;
    kControlaTela(QLatin1String(kind), QStringLiteral("PEGA_TEXTO"), result, {}, control);
    return result.toString();
}

void TDMLicitacaoEnvioMes::Show()
{
    cdsLicitacaoXLS.setFiltered(false);
    cdsLicitacaoXLS.setFilter(QString());
    if (!cdsLicitacaoXLS.isActive()) {
        cdsLicitacaoXLS.open();
        cdsLicitacaoXLS.setIndexFieldNames(QStringLiteral("MODALIDADE;NUMPRO;ANOLIC"));
        cdsLicitacaoXLS.first();
    }
}

QString TDMLicitacaoEnvioMes::filtro(const QString &numLicitacao, const QString &codLicitacao,
    const QString &modalidade, const QString &numModalidade, const QString &dataHomologacao)
{
    QStringList conditions;
    if (!numLicitacao.isEmpty() && numLicitacao != u"/")
        conditions << QStringLiteral("PROCLIC LIKE ") + filterLiteral(numLicitacao + u'%');
    // Codes are numbers: a letter or an apostrophe typed (or pasted) among the digits is dropped.
    const QString codigo = SoNumeros(codLicitacao);
    if (!codigo.isEmpty())
        conditions << QStringLiteral("NUMLIC = ") + codigo;
    if (!modalidade.isEmpty())
        conditions << QStringLiteral("MODALIDADE = ") + filterLiteral(modalidade);
    const QString numero = SoNumeros(numModalidade);
    if (!numero.isEmpty())
        conditions << QStringLiteral("NUMPRO = ") + numero;
    if (!dataHomologacao.isEmpty() && dataHomologacao != u"/  /" && dataHomologacao != u"30/12/1899")
        conditions << QStringLiteral("DTHOM = ") + filterLiteral(dataHomologacao);
    return conditions.join(QStringLiteral(" AND "));
}

void TDMLicitacaoEnvioMes::Pesquisar()
{
    const QString filter = filtro(texto("MASKEDIT", Tela.EdtLic), texto("EDIT", Tela.EdNumLic),
        texto("COMBO", Tela.CbModal), texto("EDIT", Tela.EdNumMod), texto("DATE", Tela.DtHom));
    if (filter.trimmed().isEmpty()) {
        cdsLicitacaoXLS.setFiltered(false);
        return;
    }
    cdsLicitacaoXLS.setFilter(filter);
    cdsLicitacaoXLS.setFiltered(true);
}

QString TDMLicitacaoEnvioMes::ControlaArquivo(const QString &acao, const QString &nome) const
{
    // Both name the file in the folder the screen checked and set (its folder field's text).
    if (acao == u"APAGAR") {
        const QString path = Caminho + nome;
        if (!Caminho.isEmpty() && QFile::exists(path))
            QFile::remove(path);
    } else if (acao == u"CAMINHO") {
        return Caminho + nome;
    }
    return {};
}

QString TDMLicitacaoEnvioMes::participantesSql()
{
    return statementSql(QStringLiteral("participantes_licitacao"));
}

SheetWriter TDMLicitacaoEnvioMes::participantesSheet(MemTable &rows)
{
    SheetWriter sheet;
    int k = 1;
    for (const ParticipantColumn &c : kColumns) {
        sheet.setText(1, k, QString::fromUtf8(c.header));
        sheet.setBold(1, k);
        sheet.setColumnWidth(k, c.width);
        ++k;
    }
    int row = 2;
    for (rows.first(); !rows.eof(); rows.next(), ++row) {
        k = 1;
        for (const ParticipantColumn &c : kColumns) {
            const FieldRef field = rows.fieldByName(QLatin1String(c.field));
            switch (c.form) {
            case ParticipantColumn::Number:
                sheet.setNumber(row, k, field.isNull() ? 0.0 : Arredonda(field.asFloat(), 2));
                break;
            case ParticipantColumn::Document:
                sheet.setText(row, k, field.asString(), SheetWriter::AsText);
                break;
            case ParticipantColumn::Description:
                sheet.setText(row, k, TruncaTexto(field.asString(), 499));
                break;
            case ParticipantColumn::Text:
                sheet.setText(row, k, field.asString());
                break;
            }
            ++k;
        }
        if (row % kRowsPerRepaint == 0)
            QCoreApplication::processEvents();
    }
    // The widths above are only where the fitting starts, as the spreadsheet's AutoFit.
    sheet.fitColumns();
    return sheet;
}

void TDMLicitacaoEnvioMes::Participantes_Licitacao(const QString &NUMLIC)
{
    ScopedWaitWindow wait(ScopedWaitWindow::kAguarde);
    const QString arquivo = QStringLiteral("NUMLIC_") + NUMLIC + QStringLiteral(".XLS");

    QueryTable &aux = DM->CdsAux;
    aux.close();
    aux.setCommandText(participantesSql());
    aux.setParam(QStringLiteral("NUMLIC"), NUMLIC.toLongLong());
    aux.open();
    if (aux.isEmpty()) {
        // Nothing to list: the earlier workbook of this procurement would be out of date.
        ControlaArquivo(QStringLiteral("APAGAR"), arquivo);
        Mensagem(QStringLiteral("Sem dados para exportar"), MessageKind::Information);
        return;
    }
    // Any failure from here on, while the rows are laid out or the file is written, is
    // the same unknown conversion error to the user, not only a refused save.
    bool written = false;
    try {
        const SheetWriter sheet = participantesSheet(aux);
        aux.close();
        // Saved under a temporary name and renamed: a failed write leaves the earlier file whole.
        QString error;
        written = sheet.save(ControlaArquivo(QStringLiteral("CAMINHO"), arquivo), &error);
    } catch (const std::exception &) {
        written = false;
    }
    if (!written) {
        Mensagem(kErroExcel, MessageKind::Information);
        return;
    }
    Mensagem(QStringLiteral("Arquivo ") + arquivo + QStringLiteral(" exportado com sucesso!"),
        MessageKind::Information);
}

} // namespace vqt
