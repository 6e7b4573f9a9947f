#pragma once

#include "core/data/query_table.h"

#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QWidget;

namespace vqt {

class DateEdit;
class SheetWriter;

// "Gerador XLS": the ratified procurements of the exercise, their search, and for the one
// chosen the workbook of its participants ("NUMLIC_" + code + ".XLS") in the folder `Caminho`.
// Owned by its screen (TFrmLicitacaoEnvioMes), which fills `Tela`.
class TDMLicitacaoEnvioMes
{
public:
    TDMLicitacaoEnvioMes();

    // The screen's controls, as the module reaches them (through ControlaTela only).
    struct TTela
    {
        QLineEdit *EdtLocal = nullptr;
        QLineEdit *EdtLic = nullptr; // "999999/99"
        QLineEdit *EdNumLic = nullptr;
        QComboBox *CbModal = nullptr;
        QLineEdit *EdNumMod = nullptr;
        DateEdit *DtHom = nullptr;
        QPushButton *BtnPesquisar = nullptr;
        QTableView *DbGrid1 = nullptr;
        QPushButton *BtnCancelar = nullptr;
        QPlainTextEdit *RzDbMemo1 = nullptr;
        QWidget *Form = nullptr;
    } Tela;

    // The procurement list; never written back.
    QueryTable cdsLicitacaoXLS { QStringLiteral("cdsLicitacaoXLS") };
    // The folder of the current export, ending with a separator.
    QString Caminho;

    // The whole list: its filter off; opened (ordered by modality, number and year) the
    // first time only.
    void Show();
    // Filters the loaded rows by the search fields; with none filled, the whole list.
    void Pesquisar();
    // The filter text of the search fields (empty: none). Typed texts enter it as quoted
    // literals; the code and the modality number count only their digits.
    static QString filtro(const QString &numLicitacao, const QString &codLicitacao, const QString &modalidade,
        const QString &numModalidade, const QString &dataHomologacao);

    // Writes "NUMLIC_" + NUMLIC + ".XLS" into `Caminho` (an earlier file replaced whole)
    // and says so; "Sem dados para exportar" when the procurement has no classified
    // proposal (the earlier file is then deleted). A workbook that cannot be laid out or
    // written keeps the earlier file and says "Aconteceu um erro desconhecido ...".
    // Database errors of the participants query reach the caller.
    void Participantes_Licitacao(const QString &NUMLIC);
    // The workbook of the participant rows (the participants query's columns), from the
    // first row on.
    static SheetWriter participantesSheet(MemTable &rows);
    static QString participantesSql();

    static inline const QString kErroExcel
        = QStringLiteral("Aconteceu um erro desconhecido durante a conversão da tabela para o Ms-Excel");

private:
    // A control's text, trimmed, through ControlaTela.
    QString texto(const char *kind, QWidget *control) const;
    // "APAGAR" deletes the file of that name in `Caminho`; "CAMINHO" returns its path there.
    QString ControlaArquivo(const QString &acao, const QString &nome) const;
};

} // namespace vqt
