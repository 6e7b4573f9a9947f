#pragma once

#include "core/analytics/reported_form.h"
#include "core/screen/run_lock.h"
#include "submission/dm_gerar_arquivos.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeView;

namespace vqt {

class GeneratedFilesList;
class TfrmAguardeVista;

// The submission-files screen ("Gerador de Arquivos - VQT/ZQ"): bimester, entity or fund,
// kind of submission, the files to write and the court annexes to export, the output
// folder; starts the run of its own TDmGerarArquivos, follows its progress and opens the
// generated files. Controls carry the names the run's users know them by.
class TFrmGerarArquivos : public ReportedForm
{
    Q_OBJECT

public:
    struct Services
    {
        TDmGerarArquivos::Services run;
        // Enables or disables the main window's tool buttons that could change the data
        // during a run (revenue classification, public works, court database, entities);
        // unset: those of the main window holding the screen.
        std::function<void(bool enabled)> setMainToolsEnabled;
        // The folder dialog; returns the chosen folder or nothing.
        std::function<QString(QWidget *parent, const QString &title, const QString &start)> chooseFolder;
        // Starts the text viewer on a generated file; unset: ExecutaPrograma.
        std::function<bool(const QString &program, const QStringList &arguments)> startProgram;
        // The please-wait window: shown with a caption, its text changed, closed; unset: a
        // TfrmAguardeVista above the other windows.
        std::function<void(const QString &caption)> showWait;
        std::function<void(const QString &text)> waitMessage;
        std::function<void()> closeWait;
        // Where an error that ends a run goes; unset: the application's exception handler.
        std::function<void(std::exception_ptr error)> reportError;
        // Pictures of the list's four states, by state number; unset: the style's.
        QList<QIcon> stateIcons;

        // The run on DM (TDmGerarArquivos::Services::fromDM), the rest by default.
        static Services fromDM();
    };

    explicit TFrmGerarArquivos(Services services, QWidget *parent = nullptr);
    ~TFrmGerarArquivos() override;

    TDmGerarArquivos &module() { return *_DMGerarArquivos; }
    GeneratedFilesList &generatedFiles() { return *m_list; }

    // ---- Handlers
    void FormShow();
    void RbEntClick();
    void edfundoExit();
    void bim_refChange();
    void CkBimTodosClick();
    void CkAnualTodosClick();
    void CkAutTodosClick();
    void pespClick();
    void gerarClick();
    void lstArqsDblClick();
    void fecharClick();
    // Sets the "CkAnexo" boxes whose number (two digits from position `start`, counted
    // from 1) lies from `first` to `last`; boxes whose file this version lacks stay clear.
    void MarcarGrupo(const QString &prefix, int first, bool state, int digits, int start, int last);

    // ---- Controls
    QRadioButton *RbEnt = nullptr;
    QRadioButton *rbfundo = nullptr;
    QGroupBox *GbEnt = nullptr;
    QComboBox *cbEnt = nullptr;
    QGroupBox *GbVin = nullptr;
    QLineEdit *edfundo = nullptr;
    QLabel *lblfundo = nullptr;
    QComboBox *bim_ref = nullptr;
    QRadioButton *RBOriginal = nullptr;
    QRadioButton *RBRegeracao = nullptr;
    QLineEdit *edtLocal = nullptr;
    QPushButton *pesp = nullptr;
    QTabWidget *PcGera = nullptr;
    QWidget *TsBim = nullptr;
    QWidget *TsAnual = nullptr;
    QCheckBox *CkAnexo01Receita = nullptr, *CkAnexo01Despesa = nullptr, *CkAnexo13 = nullptr,
              *CkAnexo14 = nullptr, *CkAnexo21 = nullptr, *CkAnexo23 = nullptr, *CkAnexo25 = nullptr,
              *CkPessoas = nullptr, *CkBimTodos = nullptr;
    QCheckBox *CkAnexo29 = nullptr, *CkAnexo30 = nullptr, *CkAnexo31 = nullptr, *CkAnexo32 = nullptr,
              *CkAnexo33 = nullptr, *CkAnexo35 = nullptr, *CkAnexo36 = nullptr, *CkAnualTodos = nullptr;
    QCheckBox *CkAnexo03 = nullptr, *CkAnexo04 = nullptr, *CkAnexo06 = nullptr, *CkAnexo07 = nullptr,
              *CkAnexo11 = nullptr, *CkAnexo12 = nullptr, *CkAnexo15 = nullptr, *CkAnexo16 = nullptr,
              *CkAnexo18 = nullptr, *CkAnexo19 = nullptr, *CkAnexo39 = nullptr, *CkFonteRecurso = nullptr,
              *CkAutTodos = nullptr;
    QTreeView *lstArqs = nullptr;
    QProgressBar *p1 = nullptr;
    QProgressBar *p2 = nullptr;
    QPushButton *gerar = nullptr;
    QPushButton *fechar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    // Escape works as "Fecha&r".
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();
    QWidget *buildFilterPanel();
    QWidget *buildFilesPanel();
    QWidget *buildExportPanel();
    QWidget *buildListPanel();
    QCheckBox *checkBox(const QString &name, const QString &caption, const QString &hint = {});
    void progresso(QProgressBar *bar, bool addTotal, bool inc, int total);
    void setRunning(bool running);
    SubmissionChoices currentChoices() const;
    void setMainWindowTools(bool enabled);

    Services m_services;
    std::unique_ptr<TDmGerarArquivos> _DMGerarArquivos;
    GeneratedFilesList *m_list = nullptr;
    QList<QWidget *> m_lockedDuringRun;
    RunLock m_runLock;
    QList<QPointer<QObject>> m_mainToolsDisabled;
    std::unique_ptr<TfrmAguardeVista> m_wait;
    bool m_shown = false;
};

} // namespace vqt
