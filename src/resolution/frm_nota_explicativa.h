/*
 * Declares the explanatory-notes form, which owns its TDMNotaExplicativa and exposes its controls
 * as public fields.
 */
#pragma once

#include "core/analytics/reported_form.h"
#include "resolution/tdm_nota_explicativa.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vqt {

class DataGrid;
class RecordBinding;

// The explanatory-notes screen ("  NOTAS EXPLICATIVAS"): a thin form over
// TDMNotaExplicativa.
class TFrmNotaExplicativa : public ReportedForm
{
    Q_OBJECT

public:
    explicit TFrmNotaExplicativa(QWidget *parent = nullptr);
    ~TFrmNotaExplicativa() override;

    // Valid for the form's whole life, since the module is made in the constructor.
    TDMNotaExplicativa &module() { return *DMNotaExplicativa; }

    void FormShow();
    void BtnAlteraClick();
    void BtnOkClick();
    void BtnCancelClick();
    void BtnExcluiClick();
    void BtnCarregaClick();
    void BtnImprimirClick();

    QPushButton *BtnCarrega = nullptr;
    QPushButton *BtnExclui = nullptr;
    QPushButton *BtnAltera = nullptr;
    QPushButton *BtnImprimir = nullptr;
    QLineEdit *EdNum = nullptr;
    QComboBox *CbOrigem = nullptr;
    QPlainTextEdit *Memo = nullptr;
    DataGrid *DbGrid1 = nullptr;
    QPushButton *BtnOk = nullptr;
    QPushButton *BtnCancel = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    // Owned module, destroyed after the destructor body has run.
    std::unique_ptr<TDMNotaExplicativa> DMNotaExplicativa;
    // Deleted explicitly in the destructor.
    RecordBinding *m_binding = nullptr;
};

} // namespace vqt
