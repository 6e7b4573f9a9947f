/*
 * Implements the folder picker. The status line is the picker's state: moving the tree's current
 * item, or calling selectFolder, writes the folder there with a trailing separator. The
 * new-folder, delete-folder and select actions all read their path back from that line. Leaving
 * with "Sair" clears DiretorioSelecionado, and a successful selection sets it.
 */
#include "core/dialogs/frm_open_diretorio.h"

#include "core/messages.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

namespace vqt {

namespace {

const QString kInvalidFolder = QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!");

QString askFolderName(QWidget *parent)
{
    bool ok = false;
    const QString name = QInputDialog::getText(parent, QStringLiteral("Nova Pasta"),
        QStringLiteral("Digite o Nome:"), QLineEdit::Normal, QStringLiteral("Nova Pasta"), &ok);
    // A cancelled input box gives an empty name, which newFolder ignores.
    return ok ? name : QString();
}

bool folderExists(const QString &path)
{
    // An empty path is never a folder, whatever the working folder is.
    return !path.isEmpty() && QFileInfo(path).isDir();
}

} // namespace

QString folderPickerStart(const QString &chosen)
{
    return folderExists(chosen) ? chosen : QDir::homePath();
}

TfrmOpenDiretorio::TfrmOpenDiretorio(QWidget *parent, const QString &startFolder)
    : ReportedForm(parent)
    , m_askName(askFolderName)
{
    setObjectName(QStringLiteral("frmOpenDiretorio"));
    setWindowTitle(QStringLiteral("Selecione o Diretório"));

    m_model = new QFileSystemModel(this);
    // Only folders and drives are listed, without "." and "..".
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // An empty root path makes the model list the whole file system from its top level.
    m_model->setRootPath(QString());
    treeDiretorios = new QTreeView;
    treeDiretorios->setObjectName(QStringLiteral("treeDiretorios"));
    treeDiretorios->setModel(m_model);
    // Keeps only the name column.
    for (int column = 1; column < m_model->columnCount(); ++column)
        treeDiretorios->hideColumn(column);
    treeDiretorios->header()->hide();

    stsCaminho = new QLabel;
    stsCaminho->setObjectName(QStringLiteral("stsCaminho"));
    stsCaminho->setFrameShape(QFrame::StyledPanel);

    const auto button = [this](const QString &text, const char *name, QStyle::StandardPixmap icon) {
        auto *b = new QPushButton(style()->standardIcon(icon), text);
        b->setObjectName(QLatin1String(name));
        // With auto-default off, Enter does not press whichever button last had focus.
        b->setAutoDefault(false);
        return b;
    };
    btnNovaPasta = button(QStringLiteral("Nova Pasta"), "btnNovaPasta", QStyle::SP_FileDialogNewFolder);
    btnDeletarPasta = button(QStringLiteral("Deletar Pasta"), "btnDeletarPasta", QStyle::SP_TrashIcon);
    btnSelecionar = button(QStringLiteral("Selecionar"), "btnSelecionar", QStyle::SP_DialogApplyButton);
    btnSair = button(QStringLiteral("Sair"), "btnSair", QStyle::SP_DialogCloseButton);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnNovaPasta);
    buttons->addWidget(btnDeletarPasta);
    buttons->addStretch();
    buttons->addWidget(btnSelecionar);
    buttons->addWidget(btnSair);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(treeDiretorios, 1);
    layout->addWidget(stsCaminho);
    layout->addLayout(buttons);
    resize(520, 460);

    connect(treeDiretorios->selectionModel(), &QItemSelectionModel::currentChanged, this,
        [this](const QModelIndex &current) { folderChosen(m_model->filePath(current)); });
    connect(btnNovaPasta, &QPushButton::clicked, this, &TfrmOpenDiretorio::newFolder);
    connect(btnDeletarPasta, &QPushButton::clicked, this, &TfrmOpenDiretorio::deleteFolder);
    connect(btnSelecionar, &QPushButton::clicked, this, &TfrmOpenDiretorio::choose);
    connect(btnSair, &QPushButton::clicked, this, &TfrmOpenDiretorio::leave);

    selectFolder(folderPickerStart(startFolder));
}

void TfrmOpenDiretorio::selectFolder(const QString &folder)
{
    // A folder the model cannot find leaves the tree where it is, but the status line still shows
    // the folder.
    const QModelIndex index = m_model->index(QDir::cleanPath(folder));
    if (index.isValid()) {
        treeDiretorios->setCurrentIndex(index);
        treeDiretorios->scrollTo(index);
    }
    folderChosen(folder);
}

QString TfrmOpenDiretorio::caminhoAtual() const
{
    return stsCaminho->text();
}

void TfrmOpenDiretorio::folderChosen(const QString &path)
{
    QString shown = QDir::toNativeSeparators(path);
    // Adds one trailing separator, so "C:/Temp" shows as "C:\Temp\" on Windows. An empty path
    // stays empty, and a path already ending in a separator gets no second one.
    if (!shown.isEmpty() && !shown.endsWith(u'\\') && !shown.endsWith(u'/'))
        shown += QDir::separator();
    stsCaminho->setText(shown);
}

void TfrmOpenDiretorio::newFolder()
{
    // Without an asker nothing is created.
    const QString name = m_askName ? m_askName(this) : QString();
    if (name.trimmed().isEmpty())
        return;
    // The status line already ends in a separator, so "C:\Temp\" plus "Novo" gives "C:\Temp\Novo".
    const QString path = caminhoAtual() + name;
    // Also refuses a name taken by a file.
    if (QFileInfo::exists(path)) {
        Mensagem(QStringLiteral("Diretório Já Existe!"));
        return;
    }
    // mkpath also creates any missing parents, and a failure here shows no message.
    QDir().mkpath(path);
}

void TfrmOpenDiretorio::deleteFolder()
{
    const QString path = caminhoAtual();
    if (!folderExists(path)) {
        Mensagem(kInvalidFolder);
        return;
    }
    // Only an empty folder goes; a refusal is silent.
    QDir().rmdir(path);
}

void TfrmOpenDiretorio::choose()
{
    const QString path = caminhoAtual();
    // A lone backslash, the shown form of a drive root, is refused even though it exists.
    if (path != u"\\" && folderExists(path)) {
        // Holds the path exactly as the status line shows it, with its trailing separator.
        DiretorioSelecionado = path;
        accept();
        return;
    }
    Mensagem(kInvalidFolder);
}

void TfrmOpenDiretorio::leave()
{
    // Cleared so the caller can tell a cancel from a choice.
    DiretorioSelecionado.clear();
    reject();
}

} // namespace vqt
