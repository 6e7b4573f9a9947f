#pragma once

#include <QDialog>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace vqt {

class DataGrid;
class DateEdit;
class RecordBinding;
class TDMRegistroObra;

// The form of a public-works registry, shared by the four screens: header, "Incluir",
// "Excluir", "Alterar" above, one edit per column of the table (labels above the edits),
// the grid of every row below, "Cancelar", "Confirmar", "Fechar". Each screen gives its
// edits as data and fills its module's Tela; the handlers only forward to the module:
//   show: browse mode, the table opened; "Incluir": edit mode, then Incluir; "Alterar":
//   edit mode when the module's Alterar succeeds; "Confirmar": browse mode once saved;
//   "Cancelar": Cancelar, then browse mode; "Excluir": Excluir; "Fechar" closes; a double
//   click on the grid clicks "Alterar"; Enter and the arrow keys move between the edits.
// Browse and edit modes are DesabilitaCampos/HabilitaCampos.
class TFrmRegistroObra : public QDialog
{
    Q_OBJECT

public:
    // One edit: its field, label and name; `lookup` names a lookup button beside it.
    struct Campo
    {
        // Texto: any text; Digitos: digits only (month, year); Valor: an amount, right
        // aligned and shown as in the grid ("420.500,50") but while typed in
        // (RecordBinding::bindAmount); Data: a date edit with calendar; Situacao: a radio
        // group of `opcoes`, storing the option's number.
        enum class Tipo { Texto, Digitos, Valor, Data, Situacao };
        Campo(const char *fieldName, const char *labelText, const char *objectName, Tipo kind = Tipo::Texto,
            int columns = 1, const char *lookupButton = "", QStringList options = {})
            : field(QString::fromUtf8(fieldName))
            , label(QString::fromUtf8(labelText))
            , name(QString::fromUtf8(objectName))
            , tipo(kind)
            , span(columns)
            , lookup(QString::fromUtf8(lookupButton))
            , opcoes(std::move(options))
        { }
        QString field;
        QString label;
        QString name;
        Tipo tipo = Tipo::Texto;
        int span = 1; // columns of the edits' grid (four in a row)
        QString lookup;
        QStringList opcoes;
    };
    struct Botoes
    {
        QString confirmar; // "BtnConfirmar" or "BtnOk"
        QString cancelar; // "BtnCancelar" or "BtnCancel"
    };

    ~TFrmRegistroObra() override;

    QLineEdit *edit(const QString &name) const;
    DateEdit *dateEdit(const QString &name) const;
    QToolButton *lookupButton(const QString &name) const;

    QLabel *lblCabecalho = nullptr;
    QPushButton *BtnIncluir = nullptr;
    QPushButton *BtnExcluir = nullptr;
    QPushButton *BtnAlterar = nullptr;
    QPushButton *BtnConfirmar = nullptr; // named as the screen names it
    QPushButton *BtnCancelar = nullptr;
    QPushButton *BtnFechar = nullptr;
    DataGrid *DbGrid1 = nullptr;
    QButtonGroup *situacao = nullptr; // the situation radio group, when there is one
    RecordBinding *binding = nullptr;

protected:
    // The form owns its module and frees it with itself.
    TFrmRegistroObra(std::unique_ptr<TDMRegistroObra> module, const QString &header, const QList<Campo> &campos,
        Botoes botoes, QWidget *parent);
    TDMRegistroObra &module() { return *m_owned; }

    // Runs `check` when `edit` is left (right after the focus moved on, or first thing on
    // "Confirmar"); a false answer stops that Confirmar.
    void aoSair(QWidget *edit, std::function<bool()> check);
    // Whether the screen may close now (every way of closing asks).
    virtual bool podeFechar() { return true; }

    void showEvent(QShowEvent *event) override;
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void incluir();
    void alterar();
    void confirmar();
    void cancelar();
    // Runs a check left pending by leaving an edit; its answer.
    bool verificaPendente();

    std::unique_ptr<TDMRegistroObra> m_owned;
    TDMRegistroObra &m_module;
    QHash<QString, QWidget *> m_controls;
    QHash<QWidget *, std::function<bool()>> m_checks;
    std::function<bool()> m_pending;
};

} // namespace vqt
