/*
 * Small builders for the mapping screens: they open the court's layout documents, make a link
 * label that opens one, and make a read-only help panel. They also build a mapping grid with its
 * court-code columns coloured and optionally editable, and lay a form out as tab pages over an
 * exit button.
 */
#include "submission/mappings/mapping_widgets.h"

#include "core/config_paths.h"
#include "core/messages.h"
#include "core/screen/code_key_filter.h"
#include "core/screen/controla_tela.h"
#include "core/screen/data_grid.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace vqt {

bool AbreDocumento(const QString &path)
{
    const QString local = nativePath(path);
    // The existence test comes first, so a missing file gives the message without asking the
    // desktop to open it.
    const bool opened = QFileInfo::exists(local) && QDesktopServices::openUrl(QUrl::fromLocalFile(local));
    if (!opened)
        Mensagem(QStringLiteral(" Não foi possivel encontrar o arquivo em ") + path + QStringLiteral(" ! "),
            MessageKind::Custom);
    return opened;
}

QLabel *guiaManual(const QString &caption, const QString &document, QWidget *parent)
{
    // The caption is HTML-escaped so characters such as & or < show literally inside the link.
    auto *label = new QLabel(QStringLiteral("<a href=\"manual\">") + caption.toHtmlEscaped() + QStringLiteral("</a>"), parent);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The path is captured by value because the click comes long after this call returns; the
    // label as context ends the connection with it.
    QObject::connect(label, &QLabel::linkActivated, label, [document] { AbreDocumento(document); });
    return label;
}

QPlainTextEdit *painelAjuda(const QString &text, QWidget *parent)
{
    auto *panel = new QPlainTextEdit(parent);
    panel->setReadOnly(true);
    panel->setPlainText(text);
    panel->setFocusPolicy(Qt::NoFocus);
    return panel;
}

DataGrid *gradeMapeamento(MemTable *table, QList<GridColumn> columns, const QStringList &courtFields,
    bool editable, QWidget *parent)
{
    auto *grid = new DataGrid(parent);
    grid->setTable(table, std::move(columns));
    // The description, last, ends at the grid's edge.
    grid->setFitColumns();
    GridColours colours = GridColours::mapping(courtFields);
    grid->setColours(colours);
    if (editable) {
        // The GRID OPTIONS command with 1 and the code key filter are applied only to editable
        // grids; the static command table is built once for all grids.
        static const ControlaTela opcoes { { "GRID", { "OPTIONS" } } };
        QVariant nada;
        opcoes(QStringLiteral("GRID"), QStringLiteral("OPTIONS"), nada, 1, grid);
        CodeKeyFilter::install(grid);
    }
    return grid;
}

QPushButton *paginasComSair(QWidget *form, QWidget *pages)
{
    auto *sair = new QPushButton(QStringLiteral("Sair (Esc)"));
    sair->setObjectName(QStringLiteral("Sair"));
    // A button with autoDefault off does not become the dialog's default on focus, so Enter in a
    // grid does not press Sair.
    sair->setAutoDefault(false);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(sair);
    auto *layout = new QVBoxLayout(form);
    // A stretch factor of 1 gives the pages all extra height, keeping the button row at its
    // natural size.
    layout->addWidget(pages, 1);
    layout->addLayout(bottom);
    return sair;
}

} // namespace vqt
