#include "submission/registries/registry_grid_dialog.h"

#include "core/screen/data_grid.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace vqt {

QPushButton *registryButton(QDialog *dialog, QStyle::StandardPixmap icon, const QString &text, const QString &name)
{
    // No parent yet: the layout adopts the buttons, so the tab order follows the layout
    // (edit button, grid, lower buttons) rather than the order of creation.
    auto *button = new QPushButton(dialog->style()->standardIcon(icon), text);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void layOutRegistryGrid(QDialog *dialog, const QList<QPushButton *> &top, DataGrid *grid,
    const QList<QPushButton *> &bottom)
{
    auto *upper = new QHBoxLayout;
    for (QPushButton *b : top)
        upper->addWidget(b);
    upper->addStretch();
    auto *lower = new QHBoxLayout;
    lower->addStretch();
    for (QPushButton *b : bottom)
        lower->addWidget(b);
    auto *layout = new QVBoxLayout(dialog);
    layout->addLayout(upper);
    layout->addWidget(grid, 1);
    layout->addLayout(lower);
}

} // namespace vqt
