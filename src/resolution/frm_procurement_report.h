#pragma once

#include "core/analytics/reported_form.h"

#include <functional>

class QButtonGroup;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace vqt {

class DateEdit;
class ProcurementStatement;
class TdmAta;
class TdmContrato;
class TdmProcessoLic;

// What the screens of Quadros 11, 12 and 13 share: the choice between the report
// ("Relatório - PDF", item 0) and the workbook ("Planilha - EXCEL XLSX", item 1), the
// folder of the workbook (chosen with the folder picker, never typed, empty at every
// opening), "&Imprimir" and "Fechar". Quadros 11 and 13 also take a period.
class TFrmProcurementReport : public ReportedForm
{
    Q_OBJECT

public:
    // The folder the user picks; empty when none (the folder picker by default).
    using FolderPicker = std::function<QString(QWidget *parent)>;

    void setFolderPicker(FolderPicker picker) { m_pickFolder = std::move(picker); }

    // ---- Handlers
    void BtnLocalClick();
    void BtnImprimirClick();

    // The item chosen: 0 the report, 1 the workbook, -1 none (both are then made).
    int itemIndex() const;
    void setItemIndex(int index);

    DateEdit *DtIni = nullptr; // null on Quadro 12
    DateEdit *DtFim = nullptr;
    QRadioButton *rbRelatorio = nullptr;
    QRadioButton *rbPlanilha = nullptr;
    QLineEdit *EdLocal = nullptr;
    QPushButton *BtnLocal = nullptr;
    QPushButton *BtnImprimir = nullptr;
    QPushButton *BtnFechar = nullptr;

    static inline const QString kAguarde = QStringLiteral("Aguarde...\nCalculando Relatório");

protected:
    TFrmProcurementReport(ProcurementStatement &module, const QString &caption, bool period, int initialItem,
        QWidget *parent);
    // The statement's run, once the choices are checked and set on the module.
    virtual void imprimir() = 0;
    ProcurementStatement &module() { return m_module; }

private:
    bool periodGiven();

    ProcurementStatement &m_module;
    QButtonGroup *m_options = nullptr;
    FolderPicker m_pickFolder;
};

// Quadro 11 ("Processos Licitatórios"): the period of the procurements' opening.
class TFrmProcessosLic : public TFrmProcurementReport
{
    Q_OBJECT

public:
    explicit TFrmProcessosLic(TdmProcessoLic &module, QWidget *parent = nullptr);

protected:
    void imprimir() override;
};

// Quadro 12 ("Contratos Vigentes no Exercicio"): from 1 January of the exercise.
class TFrmRelContrato : public TFrmProcurementReport
{
    Q_OBJECT

public:
    explicit TFrmRelContrato(TdmContrato &module, QWidget *parent = nullptr);

protected:
    void imprimir() override;
};

// Quadro 13 ("Atas de Registro de Preços"): the period of the minutes' validity; no item
// is chosen at first, so both outputs are made unless the user picks one.
class TFrmAta : public TFrmProcurementReport
{
    Q_OBJECT

public:
    explicit TFrmAta(TdmAta &module, QWidget *parent = nullptr);

protected:
    void imprimir() override;
};

} // namespace vqt
