#pragma once

#include "core/analytics/reported_form.h"
#include "resolution/tdm_quadro09_012_2016.h"

#include <memory>

class QPushButton;
class QTabWidget;

namespace vqt {

class DataGrid;
class InstalmentPlanPanel;

// The Quadro 09 data-entry screen: a thin form over TDMQuadro09_012_2016. Its cancel
// button reads "Fechar" in browse mode (closes the screen) and "Cancelar" in edit mode.
class TFrmQuadro09_012_2016 : public ReportedForm
{
    Q_OBJECT

public:
    explicit TFrmQuadro09_012_2016(QWidget *parent = nullptr);
    ~TFrmQuadro09_012_2016() override;

    TDMQuadro09_012_2016 &module() { return *DMQuadro09; }

    void FormShow();
    void BtnIncluirClick();
    void BtnEditarClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnExcluirClick();
    void BtnImpClick();
    void BtnRemClick();

    QTabWidget *PageControl = nullptr;
    DataGrid *GridA = nullptr;
    DataGrid *GridB = nullptr;
    InstalmentPlanPanel *Parcelamentos = nullptr;
    QPushButton *BtnEditar = nullptr;
    QPushButton *BtnExcluir = nullptr;
    QPushButton *BtnImp = nullptr;
    QPushButton *BtnIncluir = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void datas(bool enabled);

    std::unique_ptr<TDMQuadro09_012_2016> DMQuadro09;
};

} // namespace vqt
