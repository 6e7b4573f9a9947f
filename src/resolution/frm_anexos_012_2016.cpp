/*
 * Lists the 012/2016 statements as the rows of a two-column tree widget built from
 * StatementsMenu::rows(). Left clicks are passed, as a row index, to the form's StatementsMenu,
 * which acts on them. A row whose click returns true is ticked. The default constructor builds the
 * menu on DM->CdsAux with its actions filled in, while the other accepts a ready menu.
 */
#include "resolution/frm_anexos_012_2016.h"

#include "core/data/tdm.h"

#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vqt {

namespace {

// A new menu for each form, reading through the global DM's CdsAux table.
std::unique_ptr<StatementsMenu> menuOnDM()
{
    auto menu = std::make_unique<StatementsMenu>(DM->CdsAux);
    fillStatementsMenuActions(*menu);
    return menu;
}

} // namespace

TFrmAnexos012_2016::TFrmAnexos012_2016(QWidget *parent)
    : TFrmAnexos012_2016(menuOnDM(), parent)
{ }

TFrmAnexos012_2016::TFrmAnexos012_2016(std::unique_ptr<StatementsMenu> menu, QWidget *parent)
    : ReportedForm(parent, Qt::Widget)
    , m_menu(std::move(menu))
{
    setObjectName(QStringLiteral("FrmAnexos012_2016"));
    setWindowTitle(QStringLiteral("Demonstrativos da Resolução 012/2016"));
    buildControls();
}

TFrmAnexos012_2016::~TFrmAnexos012_2016() = default;

void TFrmAnexos012_2016::buildControls()
{
    PnTitulo = new QLabel(QStringLiteral("  Demonstrativos da Resolução 012/2016"), this);
    PnTitulo->setObjectName(QStringLiteral("PnTitulo"));
    QFont titleFont = PnTitulo->font();
    titleFont.setPointSize(titleFont.pointSize() + 4);
    titleFont.setBold(true);
    PnTitulo->setFont(titleFont);
    PnTitulo->setMinimumHeight(36);

    lstMensais = new QTreeWidget(this);
    lstMensais->setObjectName(QStringLiteral("lstMensais"));
    lstMensais->setColumnCount(2);
    lstMensais->setHeaderLabels({ QStringLiteral("DEMONSTRATIVO"), QStringLiteral("DESCRIÇÃO DO DEMONSTRATIVO") });
    lstMensais->setRootIsDecorated(false);
    lstMensais->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstMensais->setSelectionMode(QAbstractItemView::SingleSelection);
    lstMensais->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstMensais->header()->setSectionsClickable(false);
    lstMensais->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lstMensais->header()->setStretchLastSection(true);
    lstMensais->setMouseTracking(true);
    lstMensais->viewport()->setCursor(Qt::PointingHandCursor);
    // One shared icon, set only on rows whose icon flag is set.
    const QIcon icon = style()->standardIcon(QStyle::SP_FileIcon);
    for (const StatementsMenuRow &row : StatementsMenu::rows()) {
        auto *item = new QTreeWidgetItem(lstMensais, { row.caption, row.description });
        // ItemIsUserCheckable is left out, so the user cannot toggle the tick, and only
        // lstMensaisClick sets it.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        if (row.icon)
            item->setIcon(0, icon);
    }
    // Clicks are taken from the list's viewport, so that a click below the last row is
    // seen too.
    lstMensais->viewport()->installEventFilter(this);

    fechar = new QPushButton(QStringLiteral("Fecha&r"), this);
    fechar->setObjectName(QStringLiteral("fechar"));
    fechar->setAutoDefault(false);
    connect(fechar, &QPushButton::clicked, this, &TFrmAnexos012_2016::fecharClick);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(fechar);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(PnTitulo);
    layout->addWidget(lstMensais, 1);
    layout->addLayout(buttons);
}

bool TFrmAnexos012_2016::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the release of the left button only. Other buttons and events pass straight through.
    if (watched == lstMensais->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton) {
            QTreeWidgetItem *item = lstMensais->itemAt(mouse->position().toPoint());
            // A click below the last row clears the selection and is passed on as row -1.
            if (!item)
                lstMensais->clearSelection();
            // The tree holds only top-level items, so this index matches the order of
            // StatementsMenu::rows().
            lstMensaisClick(item ? lstMensais->indexOfTopLevelItem(item) : -1);
        }
    }
    // The event is not consumed, so the viewport still handles the click itself.
    return ReportedForm::eventFilter(watched, event);
}

void TFrmAnexos012_2016::lstMensaisClick(int row)
{
    // click runs even for row -1. A true result ticks a row only when the index is a real row.
    if (m_menu->click(row, this) && row >= 0) {
        // The mark: the row's check indicator, shown ticked (rows have none before).
        lstMensais->topLevelItem(row)->setCheckState(0, Qt::Checked);
    }
}

bool TFrmAnexos012_2016::rowMarked(int row) const
{
    // topLevelItem returns null for an index out of range, which gives false. The isValid test
    // gives false for rows never ticked, which carry no check state.
    const QTreeWidgetItem *item = lstMensais->topLevelItem(row);
    return item && item->data(0, Qt::CheckStateRole).isValid()
        && item->checkState(0) == Qt::Checked;
}

void TFrmAnexos012_2016::fecharClick()
{
    close();
}

} // namespace vqt
