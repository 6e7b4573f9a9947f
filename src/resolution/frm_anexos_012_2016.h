#pragma once

#include "core/analytics/reported_form.h"
#include "resolution/statements_menu.h"

#include <memory>

class QLabel;
class QPushButton;
class QTreeWidget;

namespace vqt {

// The statements menu ("  Demonstrativos da Resolução 012/2016"): one row per statement
// of the resolution, each starting its statement on a click (StatementsMenu holds the
// rules); a used row shows a mark for as long as the window lives. Opened by the main
// window's "Resol. 012/2016" as a maximised child.
class TFrmAnexos012_2016 : public ReportedForm
{
    Q_OBJECT

public:
    // The menu's rows get their actions from `fill` (fillStatementsMenuActions by default).
    explicit TFrmAnexos012_2016(QWidget *parent = nullptr);
    TFrmAnexos012_2016(std::unique_ptr<StatementsMenu> menu, QWidget *parent = nullptr);
    ~TFrmAnexos012_2016() override;

    StatementsMenu &menu() { return *m_menu; }

    // The list's click on a row (-1: no row).
    void lstMensaisClick(int row);
    void fecharClick();

    // The row shows its mark.
    bool rowMarked(int row) const;

    QLabel *PnTitulo = nullptr;
    QTreeWidget *lstMensais = nullptr;
    QPushButton *fechar = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildControls();

    std::unique_ptr<StatementsMenu> m_menu;
};

} // namespace vqt
