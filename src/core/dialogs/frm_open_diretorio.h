#pragma once

#include "core/analytics/reported_form.h"

#include <functional>

class QFileSystemModel;
class QLabel;
class QPushButton;
class QTreeView;

namespace vqt {

// Where every folder picker of the program opens: on `chosen` when that folder exists,
// else on the user's home folder (never on the working folder or the root of the disk).
QString folderPickerStart(const QString &chosen);

// The folder picker: a folder tree, a status line with the chosen folder, and the buttons
// "Nova Pasta", "Deletar Pasta", "Selecionar" and "Sair". Shown through ShowModalFundo;
// afterwards DiretorioSelecionado holds the folder (ending in a separator), or is empty
// when the user left with "Sair". It opens on the folder the caller already has, or on
// the user's home folder when that is empty or gone (never on the root of the disk).
class TfrmOpenDiretorio : public ReportedForm
{
    Q_OBJECT

public:
    // Asks for the new folder's name; an empty answer (or a cancel) creates nothing.
    using NameAsker = std::function<QString(QWidget *parent)>;

    explicit TfrmOpenDiretorio(QWidget *parent = nullptr, const QString &startFolder = QString());

    void setNameAsker(NameAsker asker) { m_askName = std::move(asker); }
    // Puts the tree on `folder` and the status line with it.
    void selectFolder(const QString &folder);
    QString caminhoAtual() const;

    QString DiretorioSelecionado;

    QTreeView *treeDiretorios = nullptr;
    QLabel *stsCaminho = nullptr;
    QPushButton *btnNovaPasta = nullptr;
    QPushButton *btnDeletarPasta = nullptr;
    QPushButton *btnSelecionar = nullptr;
    QPushButton *btnSair = nullptr;

private:
    void folderChosen(const QString &path);
    void newFolder();
    void deleteFolder();
    void choose();
    void leave();

    QFileSystemModel *m_model = nullptr;
    NameAsker m_askName;
};

} // namespace vqt
