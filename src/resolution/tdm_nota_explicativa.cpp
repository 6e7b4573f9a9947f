/*
 * Keeps the explanatory notes (NOTA_EXPLICATIVA, read through CdsNotas on DM.Conexao) behind a
 * screen. Preencher_Notas rebuilds the notes in one transaction: it seeds a QD5 row when none
 * exists, and replaces each document-backed origin's note with the plain text of its RTF document.
 * Alterar lets only a QD5 note be edited. Gravar applies the edit, Cancelar discards it and rolls
 * back an open transaction, Excluir deletes the current row, and Rel prints every row.
 */
#include "resolution/tdm_nota_explicativa.h"

#include "core/data/tdm.h"
#include "core/messages.h"
#include "core/report_printing.h"
#include "core/screen/apply_changes.h"
#include "core/text_helpers.h"
#include "platform/db/transaction_guard.h"
#include "platform/text/cp1252.h"
#include "platform/text/rtf_text.h"
#include "resolution/statement_layout.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace vqt {

TDMNotaExplicativa::TDMNotaExplicativa()
{
    // Only the connection and query are set here; the table is opened by reabrir (from Show,
    // Cancelar or Preencher_Notas) or by Rel.
    CdsNotas.setConnection(&DM->Conexao);
    CdsNotas.setCommandText(QStringLiteral("SELECT * FROM NOTA_EXPLICATIVA"));
}

TDMNotaExplicativa::~TDMNotaExplicativa() = default;

const QList<TDMNotaExplicativa::Origem> &TDMNotaExplicativa::origens()
{
    // Each entry is code, document number, note number, caption. QD5 has document 0, so
    // Preencher_Notas skips it and only seeds it. Anexo 14 C uses 114 for both numbers.
    static const QList<Origem> list = {
        { QStringLiteral("BL12"), 12, 12, QStringLiteral("Anexo 12 - Balanço Orçamentário") },
        { QStringLiteral("BL13"), 13, 13, QStringLiteral("Anexo 13 - Balanço Financeiro") },
        { QStringLiteral("BL14"), 14, 14, QStringLiteral("Anexo 14 - Balanço Patrimonial") },
        { QStringLiteral("BL14C"), 114, 114,
            QStringLiteral("Anexo 14 C - Demonstrativo do Superávit/Déficit Financeiro Apurado no Balanço "
                           "Patrimonial") },
        { QStringLiteral("BL15"), 15, 15,
            QStringLiteral("Anexo 15 - Demonstrativo das Variações Patrimoniais") },
        { QStringLiteral("BL18"), 18, 18, QStringLiteral("Anexo 18 - Demonstrativo dos Fluxos de Caixas") },
        { QStringLiteral("QD5"), 5, 0, QStringLiteral("Quadro 5 - Créditos Adicionais") },
    };
    return list;
}

void TDMNotaExplicativa::botao(const QString &action, QPushButton *button, const QVariant &value)
{
    QVariant nada;
    ControlaTela(QStringLiteral("BOTAO"), action, nada, value, button);
}

void TDMNotaExplicativa::reabrir()
{
    // Closing first makes open re-run the SELECT, so rows written through the connection or
    // another path show up.
    CdsNotas.close();
    CdsNotas.open();
}

void TDMNotaExplicativa::Show()
{
    botao(QStringLiteral("HABILITA"), Tela.BtnCancel, true);
    reabrir();
}

bool TDMNotaExplicativa::Alterar()
{
    // A closed or empty table, or any current row whose trimmed ORIGEM is not QD5, gets the same
    // refusal and no edit.
    if (!CdsNotas.isActive() || CdsNotas.isEmpty()
        || CdsNotas.fieldByName(QStringLiteral("ORIGEM")).asString().trimmed() != u"QD5") {
        Mensagem(QStringLiteral("Essa nota explicativa possui origem no módulo Diário Razão.\r"
                                "Altere na origem e clique em Carregar Notas"),
            MessageKind::Information, DialogButton::Ok);
        return false;
    }
    CdsNotas.edit();
    QVariant nada;
    // While a QD5 note is edited, the number field and origin combo are switched off, and the
    // cancel button reads "Cancelar" until Gravar or Cancelar renames it back.
    ControlaTela(QStringLiteral("EDIT"), QStringLiteral("HABILITA"), nada, false, Tela.EdNum);
    ControlaTela(QStringLiteral("COMBO"), QStringLiteral("HABILITA"), nada, false, Tela.CbOrigem);
    botao(QStringLiteral("RENOMEIA"), Tela.BtnCancel, QStringLiteral("Cancelar"));
    return true;
}

void TDMNotaExplicativa::Gravar()
{
    // Posts a pending edit before the changes are applied.
    CdsNotas.checkBrowseMode();
    // Erros holds the failure count from the apply; any count above zero shows the error message
    // instead of the success one.
    Erros = applyInTransaction(CdsNotas, DM->transaction());
    if (Erros > 0)
        Mensagem(QStringLiteral("Erro ao efetuar a Alteração!"), MessageKind::Warning, DialogButton::Ok);
    else
        Mensagem(
            QStringLiteral("Alteração efetuada com sucesso!"), MessageKind::Confirmation, DialogButton::Ok);
    botao(QStringLiteral("HABILITA"), Tela.BtnCancel, true);
    botao(QStringLiteral("RENOMEIA"), Tela.BtnCancel, QStringLiteral("Fechar"));
}

void TDMNotaExplicativa::Excluir()
{
    if (Pergunta(QStringLiteral("Deseja realmente excluir o Registro?"), MessageKind::Warning,
            DialogButton::Yes | DialogButton::No)
        != DialogButton::Yes)
        return;
    // Nothing to delete: no transaction is begun and nothing is reported as done.
    if (!CdsNotas.isActive() || CdsNotas.isEmpty())
        return;
    // The row is removed locally, then the removal is applied in a transaction like Gravar's.
    CdsNotas.remove();
    Erros = applyInTransaction(CdsNotas, DM->transaction());
    if (Erros > 0)
        Mensagem(QStringLiteral("Erro ao Gravar os Dados!!!"), MessageKind::Warning, DialogButton::Ok);
    else
        Mensagem(
            QStringLiteral("Registro Excluído com Sucesso!"), MessageKind::Information, DialogButton::Ok);
}

bool TDMNotaExplicativa::Cancelar()
{
    QVariant alterar;
    // PEGA_ENABLED writes BtnAltera's enabled state into alterar. When it is enabled, Cancelar
    // returns false and discards nothing.
    ControlaTela(QStringLiteral("BOTAO"), QStringLiteral("PEGA_ENABLED"), alterar, {}, Tela.BtnAltera);
    if (alterar.toBool())
        return false;
    // Drops the row edit and any cached updates, rolls back a transaction still open, and reopens
    // so the screen shows the stored rows.
    CdsNotas.cancel();
    CdsNotas.cancelUpdates();
    if (DM->transaction().inTransaction())
        DM->transaction().rollback();
    reabrir();
    botao(QStringLiteral("HABILITA"), Tela.BtnCancel, true);
    botao(QStringLiteral("RENOMEIA"), Tela.BtnCancel, QStringLiteral("Fechar"));
    return true;
}

QString TDMNotaExplicativa::textoDaNota(const QByteArray &rtf)
{
    // RTF becomes plain text, LimpaTexto cleans it, a Windows-1252 round trip turns characters
    // outside that code page into "?", and the result is cut to kTamanhoNota characters.
    const QString limpo = LimpaTexto(rtfToPlainText(rtf));
    // The column is Windows-1252 text: what it cannot hold becomes "?", as Windows writes it.
    return cp1252::decode(cp1252::encode(limpo)).left(kTamanhoNota);
}

void TDMNotaExplicativa::Preencher_Notas()
{
    Connection &conexao = DM->Conexao;
    {
        // Every insert and delete below runs on one connection inside this guard, and commit is
        // reached only after the loop over all origins.
        TransactionGuard guard(conexao);
        // The QD5 row is seeded once, with note number 5 and empty text. An existing QD5 row is
        // kept as it is, so typed text survives a reload.
        if (conexao.select(QStringLiteral("SELECT * FROM NOTA_EXPLICATIVA WHERE ORIGEM = 'QD5' ")).isEmpty())
            conexao.exec(
                QStringLiteral("INSERT INTO NOTA_EXPLICATIVA (NUMERO, TIPO, CHAVE, ORIGEM, NUMERONOTA, "
                               "DESCR_NOTA) VALUES (0, 0, '0', 'QD5', 5, '')"));
        for (const Origem &origem : origens()) {
            if (origem.documento == 0)
                continue;
            // The origin's document number is looked up with TIPO 1000; only the first row found
            // is used.
            const SqlRows documento = conexao.select(
                QStringLiteral(
                    "SELECT NUMERO, TIPO, CHAVE, RTF FROM DOCUMENTOS_RTF WHERE NUMERO = ? AND TIPO = 1000 "),
                { origem.documento });
            // A document no longer there leaves the origin's earlier note in place.
            if (documento.isEmpty())
                continue;
            const SqlRow row = documento.first();
            const QVariant rtf = row.value(QStringLiteral("RTF"));
            // The connection hands text over in UTF-8; RTF escapes are read as Windows-1252 bytes.
            const QString texto = rtf.typeId() == QMetaType::QByteArray ? QString::fromUtf8(rtf.toByteArray())
                                                                        : rtf.toString();
            // The text goes back to Windows-1252 bytes so textoDaNota reads the RTF as stored.
            const QByteArray bytes = cp1252::encode(texto);
            // Delete then insert replaces the origin's note with the document's NUMERO, TIPO and
            // trimmed CHAVE.
            conexao.exec(QStringLiteral("DELETE FROM NOTA_EXPLICATIVA WHERE ORIGEM = ?"), { origem.codigo });
            conexao.exec(
                QStringLiteral("INSERT INTO NOTA_EXPLICATIVA (NUMERO, TIPO, CHAVE, ORIGEM, NUMERONOTA, "
                               "DESCR_NOTA)  VALUES (?, ?, ?, ?, ?, ?)"),
                { row.value(QStringLiteral("NUMERO")), row.value(QStringLiteral("TIPO")),
                    row.text(QStringLiteral("CHAVE")).trimmed(), origem.codigo, origem.numeroNota,
                    textoDaNota(bytes) });
        }
        guard.commit();
    }
    // Reopened after the commit so CdsNotas shows the rebuilt rows.
    reabrir();
    Mensagem(QStringLiteral("Dados Carregados com Sucesso"), MessageKind::Confirmation, DialogButton::Ok);
}

bool TDMNotaExplicativa::Imprimir()
{
    return ImprimirRelatorio(Rel());
}

Report TDMNotaExplicativa::Rel()
{
    using namespace StatementLayout;
    Report report = landscapeReport(QStringLiteral("Notas Explicativas"));
    // Opens the table when it is closed, so printing works without Show having run.
    if (!CdsNotas.isActive())
        CdsNotas.open();
    report.data = rowsOf(CdsNotas);
    ReportBand &h = report.pageHeader;
    h.height = 14;
    // Title across the full width kWidth, then two header cells: 25 wide for the number, and the
    // rest for the description.
    centred(h, 0, kWidth, QStringLiteral("QUADRO 11 - NOTAS EXPLICATIVAS"), 10);
    headCell(h, QRectF(0, 7, 25, 6), QStringLiteral("Número Nota"));
    headCell(h, QRectF(25, 7, kWidth - 25, 6), QStringLiteral("Descrição da Nota Explicativa"));
    ReportBand &d = report.detail;
    d.height = 5;
    d.addField(QRectF(0.5, 0.5, 24, 4), QStringLiteral("NUMERONOTA"))
        .setFont(8)
        .setAlignment(ReportAlignment::Center);
    // The description column is kWidth − 26 wide and wraps, so long notes grow the line downward.
    d.addField(QRectF(25.5, 0.5, kWidth - 26, 4), QStringLiteral("DESCR_NOTA"))
        .setName(QStringLiteral("DESCR_NOTA"))
        .setFont(8)
        .setWordWrap(true, true);
    return report;
}

} // namespace vqt
