#pragma once

#include "core/screen/grid_column.h"
#include "resolution/instalment_plan_editor.h"

#include <QWidget>

class QPushButton;

namespace vqt {

class DataGrid;
class MemTable;

// The instalment-plan editor's part of a quadro's form: the plan boxes with "+"/"-" over
// the plan grid, the payment boxes with theirs over the payment grid, and the label that
// shows the current plan's code. The grids and buttons carry tag 2 (edit mode only); a
// click on a column title orders that table by the column.
class InstalmentPlanPanel : public QWidget
{
    Q_OBJECT

public:
    InstalmentPlanPanel(MemTable &plans, MemTable &payments, QList<GridColumn> planColumns,
        const QString &heading, QWidget *parent = nullptr);
    ~InstalmentPlanPanel() override;

    InstalmentPlanControls controls;
    DataGrid *DbGrid2 = nullptr; // plans
    DataGrid *DbGrid3 = nullptr; // payments
    QPushButton *BtnInc = nullptr;
    QPushButton *BtnRem = nullptr;
    QPushButton *BtnInc2 = nullptr;
    QPushButton *BtnRem2 = nullptr;

private:
    void showPlanCode();

    MemTable &m_plans;
    int m_observer = 0;
};

} // namespace vqt
