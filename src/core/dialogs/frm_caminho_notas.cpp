/*
 * Dialog for the viewer application path kept in the parameters INI. showEvent reloads the saved
 * value each time it opens, and browse replaces the edit's text with a file picked through
 * m_chooser. save writes the text back and closes only when the write succeeds. INI errors become
 * error messages rather than escaping the Qt event handlers.
 */
#include "core/dialogs/frm_caminho_notas.h"

#include "core/messages.h"
#include "core/module_params.h"
#include "platform/ini/ini_file.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <exception>

namespace vqt {

namespace {

QString chooseApplication(QWidget *parent, const QString &current)
{
    // No caption, starting at the current path; a cancelled dialog returns an empty string.
    return QFileDialog::getOpenFileName(
        parent, QString(), current, QStringLiteral("Aplicativos (*.exe);;Todos os arquivos (*)"));
}

} // namespace

TfrmCaminhoNotas::TfrmCaminhoNotas(QWidget *parent)
    : QDialog(parent)
    , m_chooser(chooseApplication)
{
    setObjectName(QStringLiteral("frmCaminhoNotas"));
    setWindowTitle(QStringLiteral("Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos"));

    auto *explanation = new QLabel(
        QStringLiteral("Selecione o Caminho do Aplicativo para Visualizar o Conteúdo do Arquivo Gerado,\n"
                       "para visualizar o arquivo basta dar um duplo clique no arquivo desejado\n\n"
                       "Exemplo: C:\\Windows\\System32\\notepad.exe"));
    edCaminho = new QLineEdit;
    edCaminho->setObjectName(QStringLiteral("edCaminho"));
    btnProcurar = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon), QString());
    btnProcurar->setObjectName(QStringLiteral("btnProcurar"));
    btnSalvar = new QPushButton(QStringLiteral("&Salvar"));
    btnSalvar->setObjectName(QStringLiteral("btnSalvar"));
    btnSalvar->setDefault(true);

    auto *pathRow = new QHBoxLayout;
    pathRow->addWidget(edCaminho, 1);
    pathRow->addWidget(btnProcurar);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSalvar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(explanation);
    layout->addLayout(pathRow);
    layout->addLayout(buttons);
    resize(560, 170);

    connect(btnProcurar, &QPushButton::clicked, this, &TfrmCaminhoNotas::browse);
    connect(btnSalvar, &QPushButton::clicked, this, &TfrmCaminhoNotas::save);
}

void TfrmCaminhoNotas::showEvent(QShowEvent *event)
{
    try {
        // Read on every show, so text left unsaved when the dialog was last closed is replaced by
        // the saved value.
        edCaminho->setText(IniFile(ArquivoParametros()).readString(kParamSectionViewer, kParamKeyViewer));
    } catch (const std::exception &error) {
        // A failed read keeps the previous text in the edit and still shows the dialog.
        Mensagem(QString::fromUtf8(error.what()), MessageKind::Error);
    }
    QDialog::showEvent(event);
}

void TfrmCaminhoNotas::browse()
{
    // With no chooser, or on cancel, the text stays as it is.
    const QString chosen = m_chooser ? m_chooser(this, edCaminho->text()) : QString();
    if (!chosen.isEmpty())
        edCaminho->setText(chosen);
}

void TfrmCaminhoNotas::save()
{
    try {
        // The text is saved as it stands, including an empty one.
        IniFile(ArquivoParametros()).writeString(kParamSectionViewer, kParamKeyViewer, edCaminho->text());
    } catch (const std::exception &error) {
        // Nothing was saved: say so and keep the dialog open.
        Mensagem(QString::fromUtf8(error.what()), MessageKind::Error);
        return;
    }
    Mensagem(QStringLiteral("Parâmetro Salvo Com Sucesso!"));
    // Closes with Accepted only after the success message has been shown.
    accept();
}

} // namespace vqt
