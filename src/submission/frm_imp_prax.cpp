/*
 * Builds the dialog that stores the court system's database path for the current client in the INI
 * file at zoltIniPath(). On show it reads CGC and MEXER from the first CADCLI row, builds the
 * section name from them and loads that section's saved "Caminho" into the edit box. "..." fills
 * the box from the picker, and "Confirmar" writes the box's text under the same section. The
 * section is set only in showEvent, so a confirm before the dialog is first shown writes under an
 * empty section.
 */
#include "submission/frm_imp_prax.h"

#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "core/messages.h"
#include "platform/ini/ini_file.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vqt {

TFrmImpPrax::TFrmImpPrax(TDM &dm, QWidget *parent)
    : QDialog(parent)
    , m_dm(dm)
{
    setObjectName(QStringLiteral("FrmImpPrax"));
    setWindowTitle(QStringLiteral("VQT - ZQ"));
    auto *layout = new QVBoxLayout(this);
    auto *header = new QLabel(QStringLiteral("  Parâmetros de Exportação para o Prax"), this);
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    layout->addWidget(header);
    layout->addWidget(new QLabel(QStringLiteral("Caminho do Banco de Dados do Prax"), this));

    auto *row = new QHBoxLayout;
    EdtCaminho = new QLineEdit(this);
    EdtCaminho->setObjectName(QStringLiteral("EdtCaminho"));
    EdtCaminho->setMinimumWidth(420);
    row->addWidget(EdtCaminho, 1);
    BtnProcurar = new QPushButton(QStringLiteral("..."), this);
    BtnProcurar->setObjectName(QStringLiteral("BtnProcurar"));
    // Without auto-default this button never becomes the dialog's default button, so Enter typed
    // in the path box does not open the picker.
    BtnProcurar->setAutoDefault(false);
    row->addWidget(BtnProcurar);
    layout->addLayout(row);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    BtnConfirmar = new QPushButton(QStringLiteral("Confirmar"), this);
    BtnConfirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    BtnCancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    buttons->addWidget(BtnConfirmar);
    buttons->addWidget(BtnCancelar);
    layout->addLayout(buttons);
    // Fixes the dialog at the size its layout asks for, so the user cannot resize it.
    setFixedSize(sizeHint());

    // The default picker is set here so callers can replace it after construction.
    escolherArquivo = [](QWidget *p) {
        return QFileDialog::getOpenFileName(
            p, QStringLiteral("Banco de Dados do Prax"), QString(), filtroArquivos());
    };
    connect(BtnProcurar, &QPushButton::clicked, this, &TFrmImpPrax::ProcurarClick);
    connect(BtnConfirmar, &QPushButton::clicked, this, &TFrmImpPrax::ConfirmarClick);
    // Cancel only closes the dialog. Nothing is written to the INI file.
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

QString TFrmImpPrax::filtroArquivos()
{
    // On Windows this is the only filter offered.
    QString filtro = QStringLiteral("Arquivo Prax (Prax.mdb)");
#ifndef Q_OS_WIN
    // Without the Access driver the court database is a SQLite file (courtdb opens any
    // path that is not ".mdb"/".accdb" as one).
    filtro += QStringLiteral(";;Banco de Dados SQLite (*.sqlite *.sqlite3 *.db)");
#endif
    return filtro;
}

void TFrmImpPrax::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    const SqlRows cli = m_dm.Conexao.select(QStringLiteral("SELECT CGC, MEXER FROM CADCLI"));
    // With no CADCLI rows both parts stay empty and the section becomes "PRAX ". Otherwise MEXER
    // "2019 " and CGC "123" give "PRAX2019 123", since only MEXER is trimmed.
    const QString cgc = cli.isEmpty() ? QString() : cli.first().text(QStringLiteral("CGC"));
    const QString mexer = cli.isEmpty() ? QString() : cli.first().text(QStringLiteral("MEXER")).trimmed();
    m_secao = QStringLiteral("PRAX") + mexer + QStringLiteral(" ") + cgc;
    EdtCaminho->setText(IniFile(zoltIniPath()).readString(m_secao, QStringLiteral("Caminho")));
}

void TFrmImpPrax::ProcurarClick()
{
    // An unset picker, or a cancelled dialog returning an empty name, leaves the box unchanged.
    const QString chosen = escolherArquivo ? escolherArquivo(this) : QString();
    if (!chosen.isEmpty())
        EdtCaminho->setText(chosen);
}

void TFrmImpPrax::ConfirmarClick()
{
    IniFile ini(zoltIniPath());
    // Whatever is typed is written, even an empty path. The dialog stays open afterwards, and only
    // the message confirms the write.
    ini.writeString(m_secao, QStringLiteral("Caminho"), EdtCaminho->text());
    Mensagem(QStringLiteral("Caminho gravado com sucesso!!!"));
}

} // namespace vqt
