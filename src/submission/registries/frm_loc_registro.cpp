/*
 * Provides the three lookup definitions and the dialog that runs one. The constructor builds a
 * read-only, single-row-selection grid over a rows model. showEvent runs the definition's query
 * and selects the first row, and chosen() reads the key column of the current row.
 * dialogLookupChooser wraps all this into a modal pick that returns that key, or an invalid value
 * on cancel.
 */
#include "submission/registries/frm_loc_registro.h"

#include "core/dialogs/sql_rows_model.h"
#include "core/errors/error_handling.h"
#include "core/screen/grid_painter.h"
#include "platform/db/connection.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

namespace vqt {

LookupDefinition TFrmLocEmpresa()
{
    return { QStringLiteral("FrmLocEmpresa"), QStringLiteral("Pesquisa Entidades"),
        QStringLiteral("Pesquisa Entidades"), QStringLiteral("SELECT EMPRESA,NOME FROM TABEMPRESA ORDER BY EMPRESA"),
        { { QStringLiteral("EMPRESA"), QStringLiteral("Entidade") }, { QStringLiteral("NOME"), QStringLiteral("Nome") } },
        QStringLiteral("EMPRESA") };
}

LookupDefinition TFrmLocObra()
{
    // No columns are given, so the grid shows every column of the select.
    return { QStringLiteral("FrmLocObra"), QStringLiteral("VQT - ZQ"), QStringLiteral("Pesquisa Obras"),
        QStringLiteral("SELECT * FROM VQTZQ_OBRA ORDER BY CODIGO DESC"), {}, QStringLiteral("CODIGO") };
}

LookupDefinition TFrmLocContObra()
{
    // Field names are read as Latin-1 and titles as UTF-8, since the titles carry accented
    // letters.
    const auto c = [](const char *field, const char *title) {
        return GridColumn { QString::fromLatin1(field), QString::fromUtf8(title) };
    };
    return { QStringLiteral("FrmLocContObra"), QStringLiteral("VQT - ZQ"),
        QStringLiteral("Pesquisa Contrato de Obras"),
        QStringLiteral("SELECT * FROM VQTZQ_CONTOBRA ORDER BY CODIGO DESC"),
        { c("CODIGO", "Código"), c("CODOBRA", "Cód. Obra"), c("SERVICO", "Serviço"), c("PROCLICIT", "ProcLic"),
            c("EMPRESA", "Empresa"), c("CNPJ", "CNPJ"), c("NUMEROCONTRATO", "Num. Contrato"),
            c("VALORCONTRATO", "Val. Contrato"), c("EXECUTADOEXERCICIO", "Executado"),
            c("AEXECUTAR", "A Executar"), c("INICIOCONTRATO", "Inicio Contrato"),
            c("FIMCONTRATO", "Fim Contrato"), c("ART", "ART"), c("ISS", "ISS"), c("CMA", "CMA"),
            c("INSS", "INSS"), c("FISCALCONTRATO", "Fiscal Contrato"), c("MES", "MES"), c("ANO", "ANO") },
        QStringLiteral("CODIGO") };
}

TFrmLocRegistro::TFrmLocRegistro(const Connection &connection, LookupDefinition lookup, QWidget *parent)
    : QDialog(parent)
    , m_connection(connection)
    , m_lookup(std::move(lookup))
{
    setObjectName(m_lookup.formName);
    setWindowTitle(m_lookup.caption);

    lblCabecalho = new QLabel(m_lookup.header);
    lblCabecalho->setObjectName(QStringLiteral("lblCabecalho"));
    QFont font = lblCabecalho->font();
    font.setPointSize(font.pointSize() + 4);
    font.setBold(true);
    lblCabecalho->setFont(font);

    m_model = new SqlRowsModel(this);
    m_model->setColumns(m_lookup.columns);
    DbGrid1 = new QTableView;
    DbGrid1->setObjectName(QStringLiteral("DbGrid1"));
    DbGrid1->setModel(m_model);
    DbGrid1->setItemDelegate(new GridPainter(GridColours::works(), DbGrid1));
    DbGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DbGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DbGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DbGrid1->horizontalHeader()->setStretchLastSection(true);
    // Every caption whole ("PROJETOEXISTENTE" is wider than a default column), as the
    // header measures it, also after the query refills the grid.
    const auto widenToCaptions = [this] {
        const QHeaderView *header = DbGrid1->horizontalHeader();
        // Widths only grow: a column 100 wide with a caption hint of 140 becomes 140, while one
        // 200 wide stays 200.
        for (int c = 0; c < m_model->columnCount(); ++c)
            DbGrid1->setColumnWidth(c, std::max(DbGrid1->columnWidth(c), header->sectionSizeHint(c)));
    };
    widenToCaptions();
    // setRows in showEvent resets the model, so the captions are measured again after each query.
    connect(m_model, &QAbstractItemModel::modelReset, this, widenToCaptions);

    BtnConfirmar = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("Confirmar"));
    BtnConfirmar->setObjectName(QStringLiteral("BtnConfirmar"));
    // Not auto-default, so Enter on the grid is left to eventFilter instead of pressing a default
    // button.
    BtnConfirmar->setAutoDefault(false);
    BtnCancelar = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QStringLiteral("Cancelar"));
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setAutoDefault(false);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BtnConfirmar);
    buttons->addWidget(BtnCancelar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblCabecalho);
    layout->addWidget(DbGrid1, 1);
    layout->addLayout(buttons);
    resize(720, 420);

    // The filter turns Return and Enter on the grid into a Confirmar click.
    DbGrid1->installEventFilter(this);
    connect(BtnConfirmar, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(DbGrid1, &QTableView::doubleClicked, BtnConfirmar, &QPushButton::click);
}

TFrmLocRegistro::~TFrmLocRegistro() = default;

void TFrmLocRegistro::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    try {
        // Runs on every show, so reopening the same dialog reloads the rows.
        m_model->setRows(m_connection.select(m_lookup.sql));
    } catch (...) {
        // A failed query leaves an empty grid and reports the error, instead of letting the
        // exception leave the show event.
        m_model->setRows({});
        reportException(std::current_exception());
    }
    if (m_model->rowCount() > 0)
        DbGrid1->selectRow(0);
    DbGrid1->setFocus();
}

QVariant TFrmLocRegistro::chosen() const
{
    const QModelIndex current = DbGrid1->currentIndex();
    // With no current index, falls back to row 0 when rows exist, else -1.
    const int row = current.isValid() ? current.row() : (m_model->rowCount() > 0 ? 0 : -1);
    const int column = m_model->rows().columnIndex(m_lookup.keyField);
    // An empty result, or a keyField not among the selected columns, gives an invalid QVariant.
    if (row < 0 || column < 0)
        return {};
    return m_model->rows().value(row, column);
}

bool TFrmLocRegistro::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == DbGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            BtnConfirmar->click();
            // The key press is consumed, so the table view never sees it.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

LookupChooser dialogLookupChooser(const Connection &connection)
{
    // The connection is captured by reference, so it must outlive the returned chooser.
    return [&connection](const LookupDefinition &lookup, QWidget *parent) -> QVariant {
        TFrmLocRegistro dialog(connection, lookup, parent);
        // A cancel, Escape included, returns an invalid value; accepting returns chosen() even
        // when that value is invalid.
        return dialog.exec() == QDialog::Accepted ? dialog.chosen() : QVariant();
    };
}

} // namespace vqt
