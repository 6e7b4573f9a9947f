#pragma once

#include "platform/db/sql_binds.h"

#include <QDialog>
#include <QVariant>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vqt {

class Connection;
class SqlRowsModel;

// The filter of the lookup dialog: " WHERE " for the first condition and " AND " for the
// next, the field, " LIKE ", a bound parameter and a blank. The code takes part when it is
// not blank and differs from what the edit shows with nothing typed (emptyMaskText of the
// mask); the description when it is not blank. The value bound is the typed text with
// every blank turned into "_" (one character, so unfilled mask places match anything),
// trimmed, with "%" appended.
struct FiltroPesquisa
{
    QString sql;
    SqlBinds binds;
};
FiltroPesquisa MontaFiltroPesquisa(const QString &campoCodigo, const QString &codigo,
    const QString &mascaraCodigo, const QString &campoDescricao, const QString &descricao);

// The generic lookup dialog over a table of the exercise database. The caller sets the
// six fields, shows it modally and, on Accepted, reads the chosen row with valor() by the
// names of the select list. The field texts are the program's own (never typed by the
// user); what the user types is bound as a parameter.
class TFrmPesquisa : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmPesquisa(const Connection &connection, QWidget *parent = nullptr);
    ~TFrmPesquisa() override;

    QString ExibirCampos;
    QString Tabela;
    QString CampoCodigo;
    QString CampoDescricao;
    QString OrderBy;
    QString MascaraCodigo;

    // A column of the current row; null when there is none.
    QVariant valor(const QString &campo) const;
    int linhaAtual() const;
    SqlRowsModel *cdsPesq() const { return m_model; }

    QLineEdit *edCodigo = nullptr;
    QLineEdit *edDescricao = nullptr;
    QPushButton *btnPesquisa = nullptr;
    QTableView *gridPesquisa = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *btnCancel = nullptr;

    // Runs the search with the typed texts (the "Pesquisar" button, Enter in the edits).
    void pesquisar();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void open(const FiltroPesquisa &filter);
    QString selectText(const QString &filter) const;

    const Connection &m_connection;
    SqlRowsModel *m_model = nullptr;
};

} // namespace vqt
