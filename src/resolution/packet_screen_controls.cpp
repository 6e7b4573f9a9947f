#include "resolution/packet_screen_controls.h"

#include "core/screen/controla_tela.h"
#include "core/screen/data_grid.h"
#include "core/screen/decimal_key_filter.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace vqt::PacketScreenControls {

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int tag)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    if (tag != 0)
        b->setProperty("tag", tag);
    return b;
}

namespace {

DataGrid *grid(QWidget *parent, const QString &name, MemTable *table, QList<GridColumn> columns)
{
    auto *g = new DataGrid(parent);
    g->setObjectName(name);
    g->setProperty("tag", 2);
    g->setTable(table, std::move(columns));
    return g;
}

} // namespace

DataGrid *editableGrid(QWidget *parent, const QString &name, MemTable *table, QList<GridColumn> columns)
{
    DataGrid *g = grid(parent, name, table, std::move(columns));
    static const ControlaTela controla { { "GRID", { "OPTIONS" } } };
    QVariant nada;
    controla(QStringLiteral("GRID"), QStringLiteral("OPTIONS"), nada, 1, g);
    return g;
}

DataGrid *browseGrid(QWidget *parent, const QString &name, MemTable *table, QList<GridColumn> columns)
{
    return grid(parent, name, table, std::move(columns));
}

QLineEdit *edit(QWidget *parent, const QString &name, bool numeric, int maxLength)
{
    auto *e = new QLineEdit(parent);
    e->setObjectName(name);
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (numeric)
        DecimalKeyFilter::install(e);
    return e;
}

QLabel *heading(QWidget *parent, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setStyleSheet(QStringLiteral("font-weight: bold"));
    return label;
}

QWidget *page(QWidget *parent, const QString &headingText, QWidget *content)
{
    auto *w = new QWidget(parent);
    auto *layout = new QVBoxLayout(w);
    layout->addWidget(heading(w, headingText));
    layout->addWidget(content, 1);
    return w;
}

void deleteControls(QWidget *form)
{
    const QList<QWidget *> controls = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    qDeleteAll(controls);
}

} // namespace vqt::PacketScreenControls
