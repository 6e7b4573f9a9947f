#pragma once

#include <QList>
#include <QStyle>

class QDialog;
class QPushButton;
class QString;

namespace vqt {

class DataGrid;

// The entity and fund screens share one shape: an edit button over the grid, the
// confirm/cancel/close buttons under it, none of them a default button (Enter edits cells).
QPushButton *registryButton(QDialog *dialog, QStyle::StandardPixmap icon, const QString &text, const QString &name);
void layOutRegistryGrid(QDialog *dialog, const QList<QPushButton *> &top, DataGrid *grid,
    const QList<QPushButton *> &bottom);

} // namespace vqt
