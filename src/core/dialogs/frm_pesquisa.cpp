/*
 * Implements the generic lookup dialog. The caller fills the field and table texts. On show, the
 * dialog applies the code mask and lists every row. The search button, or Enter in either edit,
 * builds a LIKE filter from the typed texts and reloads the grid through the connection. Enter or
 * a double click in the grid confirms, and valor() then reads the current row by column name.
 */
#include "core/dialogs/frm_pesquisa.h"

#include "core/dialogs/edit_mask.h"
#include "core/dialogs/sql_rows_model.h"
#include "core/errors/error_handling.h"
#include "core/text_helpers.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

namespace vqt {

FiltroPesquisa MontaFiltroPesquisa(const QString &campoCodigo, const QString &codigo,
    const QString &mascaraCodigo, const QString &campoDescricao, const QString &descricao)
{
    FiltroPesquisa filter;
    const auto add = [&filter](const QString &field, const QString &typed) {
        // The first condition opens the clause and every later one joins it.
        filter.sql += filter.sql.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" AND ");
        filter.sql += field + QStringLiteral(" LIKE ? ");
        QString pattern = typed;
        // Blanks become "_" before trimming, so "12 4" is bound as "12_4%".
        pattern.replace(u' ', u'_');
        filter.binds.add(QVariant(QString(trimBlanks(pattern) + u'%')));
    };
    // An untouched masked edit shows only its blank placeholders, which equal emptyMaskText, so it
    // adds no condition.
    if (!trimBlanks(codigo).isEmpty() && codigo != emptyMaskText(mascaraCodigo))
        add(campoCodigo, codigo);
    if (!trimBlanks(descricao).isEmpty())
        add(campoDescricao, descricao);
    return filter;
}

TFrmPesquisa::TFrmPesquisa(const Connection &connection, QWidget *parent)
    : QDialog(parent)
    , m_connection(connection)
{
    setObjectName(QStringLiteral("FrmPesquisa"));
    setWindowTitle(QStringLiteral("Pesquisa"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);

    edCodigo = new QLineEdit;
    edCodigo->setObjectName(QStringLiteral("edCodigo"));
    edDescricao = new QLineEdit;
    edDescricao->setObjectName(QStringLiteral("edDescricao"));
    btnPesquisa = new QPushButton(
        style()->standardIcon(QStyle::SP_FileDialogContentsView), QStringLiteral("Pesquisar"));
    btnPesquisa->setObjectName(QStringLiteral("btnPesquisa"));
    btnPesquisa->setAutoDefault(false);

    m_model = new SqlRowsModel(this);
    gridPesquisa = new QTableView;
    gridPesquisa->setObjectName(QStringLiteral("gridPesquisa"));
    gridPesquisa->setModel(m_model);
    gridPesquisa->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridPesquisa->setSelectionMode(QAbstractItemView::SingleSelection);
    gridPesquisa->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridPesquisa->setAlternatingRowColors(true);
    gridPesquisa->verticalHeader()->hide();
    gridPesquisa->horizontalHeader()->setStretchLastSection(true);
    QPalette grid = gridPesquisa->palette();
    grid.setColor(QPalette::Base, QColor(239, 239, 230));
    grid.setColor(QPalette::AlternateBase, QColor(247, 247, 239));
    grid.setColor(QPalette::Text, Qt::black);
    grid.setColor(QPalette::Highlight, QColor(247, 222, 156));
    grid.setColor(QPalette::HighlightedText, Qt::black);
    gridPesquisa->setPalette(grid);

    BtnOk = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Confirmar"));
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    BtnOk->setAutoDefault(false);
    btnCancel
        = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancelar"));
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnCancel->setAutoDefault(false);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(QStringLiteral("Código")), 0, 0);
    fields->addWidget(new QLabel(QStringLiteral("Descrição")), 0, 1);
    fields->addWidget(edCodigo, 1, 0);
    fields->addWidget(edDescricao, 1, 1);
    fields->addWidget(btnPesquisa, 1, 2);
    fields->setColumnStretch(1, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnOk);
    buttons->addWidget(btnCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(gridPesquisa, 1);
    layout->addLayout(buttons);
    resize(640, 440);

    // The filter turns Enter into a search or a confirmation; see eventFilter.
    edCodigo->installEventFilter(this);
    edDescricao->installEventFilter(this);
    gridPesquisa->installEventFilter(this);
    connect(btnPesquisa, &QPushButton::clicked, this, &TFrmPesquisa::pesquisar);
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // A double click on a row confirms, just like the button.
    connect(gridPesquisa, &QTableView::doubleClicked, BtnOk, &QPushButton::click);
}

TFrmPesquisa::~TFrmPesquisa() = default;

QString TFrmPesquisa::selectText(const QString &filter) const
{
    // Plain concatenation: the filter text brings its own leading blank, and an empty filter lists
    // the whole table. With fields "COD, NOME" and table "CLI" the result is "SELECT COD, NOME
    // FROM CLI".
    QString sql = QStringLiteral("SELECT ") + ExibirCampos + QStringLiteral(" FROM ") + Tabela + filter;
    if (!trimBlanks(OrderBy).isEmpty())
        sql += QStringLiteral(" ORDER BY ") + OrderBy;
    return sql;
}

void TFrmPesquisa::open(const FiltroPesquisa &filter)
{
    try {
        // Only the typed texts travel as binds; the field and table names are part of the SQL
        // text.
        m_model->setRows(m_connection.select(selectText(filter.sql), filter.binds));
    } catch (const DbError &) {
        // A wrong field list or table is explained by the application-wide handler, as an
        // error nobody caught; the dialog stays open on an empty grid.
        m_model->setRows({});
        // Only DbError is caught here; any other exception leaves the method.
        reportException(std::current_exception());
        return;
    }
    // Selecting the first row lets Enter or "Confirmar" work without a click.
    if (m_model->rowCount() > 0)
        gridPesquisa->selectRow(0);
}

void TFrmPesquisa::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The mask is applied on show because the caller sets MascaraCodigo after construction.
    if (!trimBlanks(MascaraCodigo).isEmpty()) {
        edCodigo->setInputMask(qtInputMask(MascaraCodigo));
        edCodigo->setCursorPosition(0);
    }
    // Each show starts with the unfiltered list.
    open({});
    // The caller may hide the code edit; focus then goes to the description.
    if (edCodigo->isVisible())
        edCodigo->setFocus();
    else
        edDescricao->setFocus();
}

void TFrmPesquisa::pesquisar()
{
    // The edit shows blanks where nothing was typed; that text is what the filter reads.
    const QString codigo = edCodigo->inputMask().isEmpty() ? edCodigo->text() : edCodigo->displayText();
    open(MontaFiltroPesquisa(CampoCodigo, codigo, MascaraCodigo, CampoDescricao, edDescricao->text()));
    // Moving focus to the grid means the next Enter confirms the selection.
    gridPesquisa->setFocus();
}

int TFrmPesquisa::linhaAtual() const
{
    const QModelIndex current = gridPesquisa->currentIndex();
    // With no current index, the first row counts when there is one; an empty grid gives -1.
    return current.isValid() ? current.row() : (m_model->rowCount() > 0 ? 0 : -1);
}

QVariant TFrmPesquisa::valor(const QString &campo) const
{
    const int row = linhaAtual();
    // A name missing from the select list gives -1 and so a null value.
    const int column = m_model->rows().columnIndex(campo);
    if (row < 0 || column < 0)
        return {};
    return m_model->rows().value(row, column);
}

bool TFrmPesquisa::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Enter in the grid confirms, and Enter in either edit searches. Returning true consumes
        // the key so the dialog's own Enter handling never runs; other keys pass through.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == gridPesquisa)
                BtnOk->click();
            else
                pesquisar();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vqt
