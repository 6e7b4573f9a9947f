/*
 * Declares the Anexo 19 entry form. The form owns its module through a unique_ptr and exposes it
 * via module(). The public handlers are the slots the constructor connects to the buttons.
 */
#pragma once

#include "core/analytics/reported_form.h"
#include "resolution/tdm_anexo19_012_2016.h"

#include <memory>

class QPushButton;

namespace vqt {

class DataGrid;

// The Anexo 19 data-entry screen: a thin form over TDMAnexo19_012_2016.
class TFrmAnexo19_012_2016 : public ReportedForm
{
    Q_OBJECT

public:
    explicit TFrmAnexo19_012_2016(QWidget *parent = nullptr);
    ~TFrmAnexo19_012_2016() override;

    // Never null while the form exists, since the constructor creates the module.
    TDMAnexo19_012_2016 &module() { return *DMAnexo19; }

    void FormShow();
    void BtnIncluirClick();
    void btnEditarClick();
    void btnokClick();
    void BTNCANCELClick();
    void BtnExcluirClick();

    DataGrid *Grid1 = nullptr;
    QPushButton *btnEditar = nullptr;
    QPushButton *BtnExcluir = nullptr;
    QPushButton *BtnImprimir = nullptr;
    QPushButton *BtnIncluir = nullptr;
    QPushButton *btnok = nullptr;
    QPushButton *BTNCANCEL = nullptr;
    QPushButton *BtnFechar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<TDMAnexo19_012_2016> DMAnexo19;
};

} // namespace vqt
