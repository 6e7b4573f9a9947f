#pragma once

#include <QDialog>
#include <memory>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vqt {

class TDM;
class TDMConverteXLSaXML;

// "Conversor": makes a court code table from the court's classification spreadsheet.
class TFrmConverteXLSaXML : public QDialog
{
    Q_OBJECT

public:
    explicit TFrmConverteXLSaXML(TDM &dm, QWidget *parent = nullptr);
    ~TFrmConverteXLSaXML() override;

    TDMConverteXLSaXML &module() { return *m_module; }

    QRadioButton *RbReceita = nullptr;
    QRadioButton *RbDespesa = nullptr;
    QButtonGroup *Tipo = nullptr;
    QLineEdit *EdCaminho = nullptr;
    QPushButton *BtnCaminho = nullptr;
    QPushButton *BtnCriarXml = nullptr;

    // "Criar XML": the checks, the wait window, the conversion and the folder question.
    void CriarXml();

private:
    std::unique_ptr<TDMConverteXLSaXML> m_module;
};

} // namespace vqt
