#include "submission/converter/tdm_converte_xls_a_xml.h"

#include "core/data/tdm.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"
#include "platform/memtable/mem_table.h"
#include "platform/sheet/sheet_reader.h"
#include "platform/text/file_error_reason.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <exception>

namespace vqt {

TDMConverteXLSaXML::TDMConverteXLSaXML(TDM &)
    : PastaSaida(pastaPadrao())
{ }

QString TDMConverteXLSaXML::pastaPadrao()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\Temp\\");
#else
    return QDir::tempPath() + u'/';
#endif
}

int TDMConverteXLSaXML::exercicio()
{
    // DM read CADCLI.MEXER when the exercise was opened.
    return vExercicio;
}

bool TDMConverteXLSaXML::Preencher(const QString &CAMINHOXLS, int op)
{
    // Cleared first, so the list is empty after any failure. LocalSalvamento keeps the previous
    // conversion's path until a table is about to be written.
    listaArquivos.clear();
    if (CAMINHOXLS.isEmpty() || !QFileInfo(CAMINHOXLS).isFile())
        return false;
    const QString ano = QString::number(exercicio());
    const QString planilha = QStringLiteral("NOVO EMENTÁRIO ") + ano;

    MemTable tabela(QStringLiteral("CdsXML"));
    tabela.addField(QStringLiteral("Codigo"), FieldType::String, 20);
    tabela.addField(QStringLiteral("Descricao"), FieldType::String, 250);
    try {
        const Worksheet sheet = SheetReader::readSheet(CAMINHOXLS, planilha);
        tabela.createDataSet();
        for (int row = 5;; ++row) {
            if (sheet.text(row, 9).isEmpty()) // column I marks a data row
                break;
            // The code is trimmed and cut to 17 characters; the description gets one leading space
            // before being cut to the field's 250.
            tabela.appendRecord({ sheet.text(row, 10).trimmed().left(17), QString(u' ' + sheet.text(row, 11)).left(250) });
        }
    } catch (const SheetError &e) {
        Mensagem(e.message(), MessageKind::Warning);
        return false;
    } catch (...) {
        reportException(std::current_exception());
        return false;
    }
    if (tabela.isEmpty()) {
        Mensagem(QStringLiteral("A planilha \"") + planilha + QStringLiteral("\" de ") + CAMINHOXLS
                + QStringLiteral(" não tem dados a partir da linha 5 (coluna I vazia). Nenhum arquivo foi gerado."),
            MessageKind::Warning);
        return false;
    }
    tabela.setIndexFieldNames(QStringLiteral("Codigo"));

    QDir pasta(PastaSaida);
    if (!pasta.exists() && !QDir().mkpath(PastaSaida)) {
        Mensagem(QStringLiteral("Não foi possível criar a pasta ") + PastaSaida, MessageKind::Warning);
        return false;
    }
    LocalSalvamento = pasta.filePath((op == 0 ? QStringLiteral("VQTZQ_RECEITAS_") : QStringLiteral("VQTZQ_DESPESAS_"))
        + ano + QStringLiteral(".XML"));
    // The earlier table of the year is replaced only by a complete one.
    QSaveFile out(LocalSalvamento);
    const QByteArray packet = tabela.saveToXml(PacketEncoding::Utf8);
    // A short write also counts as a failure; without commit() the QSaveFile discards its
    // temporary file.
    if (!out.open(QIODevice::WriteOnly) || out.write(packet) != packet.size() || !out.commit()) {
        Mensagem(QStringLiteral("Não foi possível gravar ") + LocalSalvamento + QStringLiteral(": ")
                + fileErrorReason(out.errorString()),
            MessageKind::Warning);
        return false;
    }
    listaArquivos << LocalSalvamento;
    Mensagem(QStringLiteral("Arquivo Criado com Sucesso! \nObserve que nos exercícios anteriores foi necessário copiar do xml Anterior \n"
                            "As Receitas 7.XXX e 8.XXX. Confira no layout como serão inseridas"),
        MessageKind::Information);
    return true;
}

} // namespace vqt
