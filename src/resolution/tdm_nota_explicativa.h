#pragma once

#include "core/data/query_table.h"
#include "core/screen/controla_tela.h"
#include "platform/report/report.h"

#include <QList>
#include <QString>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;

namespace vqt {

// The explanatory notes ("QUADRO 11 - NOTAS EXPLICATIVAS"): the table NOTA_EXPLICATIVA,
// which the annual-accounts document reads. Imports the ledger statements' notes from
// the ledger module's RTF documents as plain upper-case text, keeps the user's own note of
// Quadro 5 (origin "QD5", the only one edited here), deletes and prints notes.
class TDMNotaExplicativa
{
public:
    TDMNotaExplicativa();
    ~TDMNotaExplicativa();

    // An origin of a note: its code, the note number an import writes, the ledger
    // document it comes from (0: the own note) and the text the origin list shows.
    struct Origem
    {
        QString codigo;
        int numeroNota;
        int documento;
        QString texto;
    };
    static const QList<Origem> &origens();

    // The length of a note's text (DESCR_NOTA), held where it is typed and where it is imported.
    static constexpr int kTamanhoNota = 8000;

    struct TTELA
    {
        QLineEdit *EdNum = nullptr;
        QComboBox *CbOrigem = nullptr;
        QPlainTextEdit *Memo = nullptr;
        QTableView *DbGrid1 = nullptr;
        QPushButton *BtnCarrega = nullptr;
        QPushButton *BtnAltera = nullptr;
        QPushButton *BtnExclui = nullptr;
        QPushButton *BtnImprimir = nullptr;
        QPushButton *BtnOk = nullptr;
        QPushButton *BtnCancel = nullptr;
    } Tela;

    // Rows told apart by all the values they were read with (the table has no key).
    QueryTable CdsNotas { QStringLiteral("CdsNotas") };
    int Erros = 0; // rows refused by the last apply

    void Show();
    // False (with its message) unless the current note is the own note "QD5".
    bool Alterar();
    void Gravar();
    void Excluir();
    // False in browse mode (the screen then closes).
    bool Cancelar();
    bool Imprimir();
    Report Rel();
    // Imports the ledger's notes in one transaction: a failure leaves every note as it was.
    void Preencher_Notas();

    // The note text an import stores from an RTF document: plain text, LimpaTexto, the
    // characters Windows-1252 cannot hold as "?", at most 8000 characters.
    static QString textoDaNota(const QByteArray &rtf);

private:
    void botao(const QString &action, QPushButton *button, const QVariant &value);
    void reabrir();

    const vqt::ControlaTela ControlaTela { { "EDIT", { "PEGA_TEXTO", "HABILITA", "ATRIBUI" } },
        { "BOTAO", { "RENOMEIA", "CLICK", "HABILITA", "PEGA_ENABLED" } }, { "COMBO", { "HABILITA" } } };
};

} // namespace vqt
