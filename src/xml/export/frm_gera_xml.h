#pragma once

#include "core/analytics/reported_form.h"
#include "core/screen/output_folder.h"
#include "core/screen/run_lock.h"
#include "xml/export/tdm_gera_xml.h"

#include <QList>
#include <exception>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTreeWidget;

namespace vqt::xml {

// The XML export screen ("  Gerador de Arquivos XML"): the output folder, the documents to
// write and the credit documents' month, the annual-accounts checklist, the current
// document's label and the two bars. "&Gerar XML" hands the choices to its TDMGeraXML.
// Documents the factory cannot make yet stay disabled. During a run the controls are
// disabled and the screen refuses to close.
class TFrmGeraXML : public ReportedForm
{
    Q_OBJECT

public:
    struct Services
    {
        TDMGeraXML::Services run;
        // The folder dialog; returns the chosen folder or nothing.
        FolderChooser chooseFolder;
        // Where an error that ends a run goes; unset: the application's exception handler.
        std::function<void(std::exception_ptr error)> reportError;

        // The run on DM (TDMGeraXML::Services::fromDM), the rest by default.
        static Services fromDM();
    };

    explicit TFrmGeraXML(Services services, QWidget *parent = nullptr);
    ~TFrmGeraXML() override;

    TDMGeraXML &module() { return *DMGeraXML; }
    bool running() const { return m_running; }

    // ---- Handlers
    void FormShow();
    void pespClick();
    void gerarClick();
    void fecharClick();
    // A click in the annual-accounts checklist (on its selected row, or below the rows).
    void lstMensaisClick();
    bool rowMarked(int row) const;

    // ---- Controls
    QLineEdit *edtLocal = nullptr;
    QPushButton *pesp = nullptr;
    QCheckBox *CkPPA = nullptr;
    QCheckBox *CkLOA = nullptr;
    QCheckBox *CkLDO = nullptr;
    QCheckBox *CkAnuais = nullptr;
    QCheckBox *CkCreditoSuplementar = nullptr;
    QCheckBox *CkCreditoEspecial = nullptr;
    QCheckBox *CkCreditoExtra = nullptr;
    QComboBox *bim_ref = nullptr;
    QTreeWidget *lstMensais = nullptr;
    QLabel *lblArquivo = nullptr;
    QProgressBar *p1 = nullptr;
    QProgressBar *p2 = nullptr;
    QPushButton *gerar = nullptr;
    QPushButton *fechar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildChoicePanel();
    QWidget *buildChecklistPanel();
    QWidget *buildProgressPanel();
    XmlExportChoices currentChoices() const;
    void setRunning(bool running);
    static void barra(QProgressBar *bar, BarAction action, int value);

    Services m_services;
    std::unique_ptr<TDMGeraXML> DMGeraXML;
    QList<QWidget *> m_lockedDuringRun;
    RunLock m_runLock;
    bool m_running = false;
    bool m_shown = false;
};

} // namespace vqt::xml
