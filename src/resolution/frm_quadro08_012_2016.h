/*
 * Declares the Anexo 8 screen. It owns its module through a unique_ptr and exposes its widgets as
 * public pointers. The constructor fills those pointers and also hands them to the module's Tela.
 * The handlers are public, so they can be called directly as well as through the buttons.
 */
#pragma once

#include "core/analytics/reported_form.h"
#include "resolution/tdm_quadro08_012_2016.h"

#include <memory>

class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vqt {

class DataGrid;
class DateEdit;
class InstalmentPlanPanel;
class RecordBinding;

// The Quadro 08 data-entry screen: a thin form over TDMQuadro08_012_2016.
class TFrmQuadro08_012_2016 : public ReportedForm
{
    Q_OBJECT

public:
    explicit TFrmQuadro08_012_2016(QWidget *parent = nullptr);
    ~TFrmQuadro08_012_2016() override;

    TDMQuadro08_012_2016 &module() { return *DMQuadro08; }

    void FormShow();
    void BtnIncluirClick();
    void BtnAlterarClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnExcluirClick();
    void BtnImpClick();

    QTabWidget *PageControl = nullptr;
    QLineEdit *EdLei = nullptr;
    DateEdit *EdDtLei = nullptr;
    QLineEdit *EdAlAtivos = nullptr;
    QLineEdit *EdAlInativos = nullptr;
    QLineEdit *EdAlPensioni = nullptr;
    QLineEdit *EdContrNormal = nullptr;
    QLineEdit *EdContrAdicional = nullptr;
    DateEdit *EdDtRepasse = nullptr;
    DataGrid *GridA = nullptr;
    DataGrid *GridB = nullptr;
    DataGrid *GridC = nullptr;
    DataGrid *GridE = nullptr;
    InstalmentPlanPanel *Parcelamentos = nullptr;
    QPushButton *BtnAlterar = nullptr;
    QPushButton *BtnExcluir = nullptr;
    QPushButton *BtnImp = nullptr;
    QPushButton *BtnIncluir = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;
    QPushButton *BtnFechar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildPrincipal();

    // Created in the constructor's initializer list and owned by the form; module() dereferences
    // it, so it is never null once the form exists.
    std::unique_ptr<TDMQuadro08_012_2016> DMQuadro08;
    // Parented to the form but deleted explicitly in the destructor; it binds the Principal boxes
    // to CdsPrinc.
    RecordBinding *m_binding = nullptr;
};

} // namespace vqt
