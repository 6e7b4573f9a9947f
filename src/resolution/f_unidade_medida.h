#pragma once

#include "core/analytics/reported_form.h"
#include "core/data/query_table.h"

#include <QStringList>

class QPushButton;

namespace vqt {

class DataGrid;

// " Relacionamento das Unidades de Medidas - PRAX": each of the entity's units of measure
// (CADUNIMEDIDA) gets the court's name of the unit (SIGLA_VQT), chosen from the court's
// 48 names or typed. Rows are edited in place, never added, and deleted with the grid's
// delete command (Ctrl+Del); a row without its code or description is refused when it is
// posted, since the code is the row's key. "&Salvar" writes every change in one
// transaction, "&Voltar" leaves without saving.
class TFUnidadeMedida : public ReportedForm
{
    Q_OBJECT

public:
    explicit TFUnidadeMedida(QWidget *parent = nullptr);
    ~TFUnidadeMedida() override;

    // The court's unit names, in the order the list offers them.
    static const QStringList &unidadesPrax();

    // ---- Handlers
    void FormShow();
    // Writes the changes; when the database refuses any row nothing is written, the
    // refusals are shown after "Não Foi Possivel Salvar o Relacionamento:" and the edits
    // stay in the grid. True when saved.
    bool btnOKClick();
    // The grid's delete command: asks, then deletes the current row from the table; the
    // next save deletes it from the database.
    void excluirLinha();

    QueryTable cdsEntidade { QStringLiteral("cdsEntidade") };

    DataGrid *DBGrid1 = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btncancelar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
};

} // namespace vqt
