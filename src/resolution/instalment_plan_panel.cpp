/*
 * Builds the instalment-plan widget: the entry boxes go into the public controls struct, where the
 * editor reads them, along with two "+"/"-" pairs, a plan grid and a payment grid. The plan boxes
 * and grid sit above a payment heading, the payment boxes and the payment grid. A click on a
 * column title sorts either grid's table, and an observer on the plan table keeps LblCod showing
 * the current plan's ID until the destructor removes it.
 */
#include "resolution/instalment_plan_panel.h"

#include "core/screen/data_grid.h"
#include "core/screen/date_edit.h"
#include "core/screen/query_table_model.h"
#include "platform/memtable/mem_table.h"
#include "resolution/packet_screen_controls.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vqt {

namespace {

// A click on a column title orders the table by that column, for the life of the screen.
void sortOnTitleClick(DataGrid *grid, MemTable &table)
{
    // The grid is the connection's context, so the lambda is dropped with the grid; the captured
    // table reference has to stay valid as long as the grid lives.
    QObject::connect(
        grid->horizontalHeader(), &QHeaderView::sectionClicked, grid, [grid, &table](int section) {
            // The field name comes from the model's FieldNameRole; a column without one yields
            // empty text and no sorting.
            const QString field = grid->model()
                                      ->headerData(section, Qt::Horizontal, QueryTableModel::FieldNameRole)
                                      .toString();
            if (!field.isEmpty() && table.isActive())
                table.setIndexFieldNames(field);
        });
}

DateEdit *dateBox(QWidget *parent, const QString &name)
{
    auto *d = new DateEdit(parent);
    d->setObjectName(name);
    return d;
}

} // namespace

// Only the plan table is kept, for the label observer; the payment table is used only to bind its
// grid.
InstalmentPlanPanel::InstalmentPlanPanel(MemTable &plans, MemTable &payments, QList<GridColumn> planColumns,
    const QString &heading, QWidget *parent)
    : QWidget(parent)
    , m_plans(plans)
{
    using namespace PacketScreenControls;
    InstalmentPlanControls &c = controls;
    c.EdId = edit(this, QStringLiteral("EdId"), true);
    // Lengths 10 and 100 for EdTermo and EdOrigem match the TERMO and ORIGEM_DIVIDA sizes in the
    // editor's planFields.
    c.EdTermo = edit(this, QStringLiteral("EdTermo"), true, 10);
    c.EdDataTermo = dateBox(this, QStringLiteral("EdDataTermo"));
    c.EdContr = edit(this, QStringLiteral("EdContr"), true);
    c.EdAcrescimos = edit(this, QStringLiteral("EdAcrescimos"), true);
    c.EdTotalParc = edit(this, QStringLiteral("EdTotalParc"), true);
    c.EdIndice = edit(this, QStringLiteral("EdIndice"), true);
    c.EdOrigem = edit(this, QStringLiteral("EdOrigem"), false, 100);
    c.EdContr_Seg = edit(this, QStringLiteral("EdContr_Seg"), true);
    c.EdConfessado = edit(this, QStringLiteral("EdConfessado"), true);
    c.EdDataVenc = dateBox(this, QStringLiteral("EdDataVenc"));
    c.LblCod = new QLabel(this);
    c.LblCod->setObjectName(QStringLiteral("LblCod"));
    c.EdParcela = edit(this, QStringLiteral("EdParcela"), true);
    c.EdDataRepasse = dateBox(this, QStringLiteral("EdDataRepasse"));
    c.EdValor = edit(this, QStringLiteral("EdValor"), true);
    c.EdSaldo = edit(this, QStringLiteral("EdSaldo"), true);

    // BtnInc/BtnRem go beside the plan boxes and BtnInc2/BtnRem2 beside the payment boxes; their
    // click handlers are not connected here.
    BtnInc = button(this, QStringLiteral("BtnInc"), QStringLiteral("+"), 2);
    BtnInc->setToolTip(QStringLiteral("Incluir"));
    BtnRem = button(this, QStringLiteral("BtnRem"), QStringLiteral("-"), 2);
    BtnRem->setToolTip(QStringLiteral("Excluir"));
    BtnInc2 = button(this, QStringLiteral("BtnInc2"), QStringLiteral("+"), 2);
    BtnInc2->setToolTip(QStringLiteral("Incluir"));
    BtnRem2 = button(this, QStringLiteral("BtnRem2"), QStringLiteral("-"), 2);
    BtnRem2->setToolTip(QStringLiteral("Excluir"));

    // Each quadro supplies its own plan columns, while the payment grid always shows the same
    // four.
    DbGrid2 = browseGrid(this, QStringLiteral("DbGrid2"), &plans, std::move(planColumns));
    DbGrid3 = browseGrid(this, QStringLiteral("DbGrid3"), &payments,
        { { QStringLiteral("PARCELA"), QStringLiteral("Parcela") },
            { QStringLiteral("DATAREPASSE"), QStringLiteral("Data Repasse") },
            { QStringLiteral("VALOR"), QStringLiteral("Valor") },
            { QStringLiteral("SALDO"), QStringLiteral("Saldo") } });
    // The plan's eleven columns as wide as their captions: the fields' sizes would make
    // them wider than the screen. The last one takes what is left.
    DbGrid2->setFitColumns(1);
    sortOnTitleClick(DbGrid2, plans);
    sortOnTitleClick(DbGrid3, payments);

    auto *planBoxes = new QGridLayout;
    const QList<std::pair<QString, QWidget *>> planFields = { { QStringLiteral("Código"), c.EdId },
        { QStringLiteral("Termo"), c.EdTermo }, { QStringLiteral("Data Termo"), c.EdDataTermo },
        { QStringLiteral("Contribuições do Ente"), c.EdContr },
        { QStringLiteral("Acréscimos"), c.EdAcrescimos },
        { QStringLiteral("Nº Total de Parcelas"), c.EdTotalParc },
        { QStringLiteral("Índice Atualização Legal"), c.EdIndice },
        { QStringLiteral("Origem da Dívida"), c.EdOrigem },
        { QStringLiteral("Contribuição de Segurados"), c.EdContr_Seg },
        { QStringLiteral("Total Confessado"), c.EdConfessado },
        { QStringLiteral("Data Vencimento Parcela"), c.EdDataVenc } };
    // Two rows of boxes: eleven captions side by side are wider than a 1366-pixel screen.
    const int perRow = int(planFields.size() + 1) / 2;
    for (qsizetype i = 0; i < planFields.size(); ++i) {
        // Each group of perRow boxes takes two grid rows, captions above and boxes below. Boxes
        // 0-5 use rows 0-1 and boxes 6-10 use rows 2-3, in column i % 6.
        const int row = int(i) / perRow * 2;
        auto *label = new QLabel(planFields.at(i).first, this);
        label->setBuddy(planFields.at(i).second);
        planBoxes->addWidget(label, row, int(i) % perRow);
        planBoxes->addWidget(planFields.at(i).second, row + 1, int(i) % perRow);
    }
    // Row 3 is the second row of boxes, which fills columns 0-4, so the buttons go in columns 6
    // and 7, past the last column that the first row uses.
    planBoxes->addWidget(BtnInc, 3, perRow);
    planBoxes->addWidget(BtnRem, 3, perRow + 1);

    auto *paymentBoxes = new QGridLayout;
    const QList<std::pair<QString, QWidget *>> paymentFields = { { QStringLiteral("Código"), c.LblCod },
        { QStringLiteral("Parcela"), c.EdParcela }, { QStringLiteral("Data Repasse"), c.EdDataRepasse },
        { QStringLiteral("Valor"), c.EdValor }, { QStringLiteral("Saldo"), c.EdSaldo } };
    // The five payment captions go on row 0 and their boxes on row 1; the buttons follow on row 1
    // in columns 5 and 6.
    for (qsizetype i = 0; i < paymentFields.size(); ++i) {
        auto *label = new QLabel(paymentFields.at(i).first, this);
        label->setBuddy(paymentFields.at(i).second);
        paymentBoxes->addWidget(label, 0, int(i));
        paymentBoxes->addWidget(paymentFields.at(i).second, 1, int(i));
    }
    paymentBoxes->addWidget(BtnInc2, 1, int(paymentFields.size()));
    paymentBoxes->addWidget(BtnRem2, 1, int(paymentFields.size()) + 1);

    // The two grids get stretch 1 and share the spare height, while headings and boxes keep their
    // natural size.
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PacketScreenControls::heading(this, heading));
    layout->addLayout(planBoxes);
    layout->addWidget(DbGrid2, 1);
    layout->addWidget(PacketScreenControls::heading(this, QStringLiteral("Discriminação dos Pagamentos")));
    layout->addLayout(paymentBoxes);
    layout->addWidget(DbGrid3, 1);

    // The label is bound to the current plan's code.
    m_observer = plans.addObserver([this](MemTable::Event, int) { showPlanCode(); });
    // Fills the label once up front, since no table event has fired yet.
    showPlanCode();
}

InstalmentPlanPanel::~InstalmentPlanPanel()
{
    m_plans.removeObserver(m_observer);
}

void InstalmentPlanPanel::showPlanCode()
{
    // The label is blank when the table is closed, empty or has no ID field, and incluirPagamento
    // reads a blank label as "no plan selected".
    const bool plan = m_plans.isActive() && !m_plans.isEmpty() && m_plans.hasField(QStringLiteral("ID"));
    controls.LblCod->setText(plan ? m_plans.fieldByName(QStringLiteral("ID")).asString() : QString());
}

} // namespace vqt
