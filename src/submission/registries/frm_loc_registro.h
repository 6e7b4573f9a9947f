#pragma once

#include "core/screen/grid_column.h"

#include <QDialog>
#include <QList>
#include <QVariant>
#include <functional>

class QLabel;
class QPushButton;
class QTableView;

namespace vqt {

class Connection;
class SqlRowsModel;

// What a registry lookup shows and returns.
struct LookupDefinition
{
    QString formName; // "FrmLocEmpresa"
    QString caption;
    QString header;
    QString sql; // the program's own statement, no user text in it
    QList<GridColumn> columns; // empty: every column of the select, titled by its name
    QString keyField; // the column returned for the chosen row
};

// The lookups of the public-works screens (one dialog, three contents).
LookupDefinition TFrmLocEmpresa(); // entities: "Pesquisa Entidades", EMPRESA
LookupDefinition TFrmLocObra(); // works: "Pesquisa Obras", CODIGO
LookupDefinition TFrmLocContObra(); // works contracts: "Pesquisa Contrato de Obras", CODIGO

// The lookup dialog over a query: header, a read-only grid painted as the works grids,
// "Confirmar" (OK; also a double click or Enter on the grid) and "Cancelar" (Escape). The
// query runs when the dialog is shown; the chosen row's key is chosen().
class TFrmLocRegistro : public QDialog
{
    Q_OBJECT

public:
    TFrmLocRegistro(const Connection &connection, LookupDefinition lookup, QWidget *parent = nullptr);
    ~TFrmLocRegistro() override;

    const LookupDefinition &lookup() const { return m_lookup; }
    // The key of the current row; invalid when there is none.
    QVariant chosen() const;
    SqlRowsModel *rows() const { return m_model; }

    QLabel *lblCabecalho = nullptr;
    QTableView *DbGrid1 = nullptr;
    QPushButton *BtnConfirmar = nullptr;
    QPushButton *BtnCancelar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    const Connection &m_connection;
    LookupDefinition m_lookup;
    SqlRowsModel *m_model = nullptr;
};

// Picks a row with a lookup and returns its key; invalid when the user cancels. The
// screens run the dialog modally; tests give their own choice.
using LookupChooser = std::function<QVariant(const LookupDefinition &lookup, QWidget *parent)>;
LookupChooser dialogLookupChooser(const Connection &connection);

} // namespace vqt
