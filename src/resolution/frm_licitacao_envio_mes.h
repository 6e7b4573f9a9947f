#pragma once

#include "core/analytics/reported_form.h"
#include "core/screen/output_folder.h"

#include <functional>
#include <memory>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace vqt {

class DataGrid;
class DateEdit;
class TDMLicitacaoEnvioMes;

// "Gerador XLS" ("GERAR PARTICIPANTES DE LICITAÇÃO"): the ratified procurements of the
// exercise with their search; a click on a row's "Gerar" cell writes that procurement's
// participants workbook into the remembered folder (VQTZQPARAM.INI, VQTZQ/CAMINHOXLS).
// Owns its data module.
class TFrmLicitacaoEnvioMes : public ReportedForm
{
    Q_OBJECT

public:
    struct Services
    {
        // The folder dialog; returns the chosen folder or nothing (a folder dialog by default).
        FolderChooser chooseFolder;
        // Opens the unit-of-measure mapping (modally, by default).
        std::function<void(QWidget *parent)> openUnits;
    };

    explicit TFrmLicitacaoEnvioMes(Services services = {}, QWidget *parent = nullptr);
    ~TFrmLicitacaoEnvioMes() override;

    TDMLicitacaoEnvioMes &module() { return *DMLicitacaoEnvioMes; }

    // ---- Handlers
    void FormShow();
    void BtnLocalClick();
    void BtnPesquisarClick();
    // The export of the grid's current row, after the folder checks.
    void GerarClick();
    void BtnUnidadeClick();
    void BtnFecharClick();

    // ---- Controls
    QLineEdit *EdtLic = nullptr;
    QLineEdit *EdNumlic = nullptr;
    QComboBox *CbModal = nullptr;
    QLineEdit *edtnummod = nullptr;
    DateEdit *DtHom = nullptr;
    QPushButton *BtnPesquisar = nullptr;
    DataGrid *DBGrid1 = nullptr;
    QPlainTextEdit *RzDbMemo1 = nullptr;
    QLineEdit *edtLocal = nullptr;
    QPushButton *BtnLocal = nullptr;
    QPushButton *BtnUnidade = nullptr;
    QPushButton *BtnFechar = nullptr;

    // The modalities offered by the search, after an empty item.
    static const QStringList &modalidades();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    void showObject();

    Services m_services;
    std::unique_ptr<TDMLicitacaoEnvioMes> DMLicitacaoEnvioMes;
    int m_observer = 0;
    bool m_shown = false;
};

} // namespace vqt
