/*
 * Builds the widgets the packet screens share and runs their "Confirmar" step. Each builder
 * creates the widget under the given parent, names it, and marks it with the "tag" property the
 * window modes read; every grid gets tag 2. The grid builders share one helper, and editableGrid
 * adds a ControlaTela call on top of it. limitLength links two signal handlers through a shared
 * record of the last change. confirm posts the pending edits first, then switches to browse mode
 * and stores, and calls the screen's edit step when the store fails.
 */
#include "resolution/packet_screen_controls.h"

#include "core/screen/controla_tela.h"
#include "core/screen/data_grid.h"
#include "core/screen/decimal_key_filter.h"
#include "core/window_mode.h"
#include "resolution/packet_screen_module.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace vqt::PacketScreenControls {

QPushButton *button(QWidget *parent, const QString &name, const QString &caption, int tag)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // Keeps the button from becoming the default button, which Enter would click, when it takes
    // focus.
    b->setAutoDefault(false);
    // Tag 0 means no property at all, so the window modes leave the button as it is.
    if (tag != 0)
        b->setProperty("tag", tag);
    return b;
}

namespace {

DataGrid *grid(QWidget *parent, const QString &name, MemTable *table, QList<GridColumn> columns)
{
    auto *g = new DataGrid(parent);
    g->setObjectName(name);
    // Every grid, editable or not, is enabled only in edit mode.
    g->setProperty("tag", 2);
    g->setTable(table, std::move(columns));
    return g;
}

} // namespace

DataGrid *editableGrid(QWidget *parent, const QString &name, MemTable *table, QList<GridColumn> columns)
{
    DataGrid *g = grid(parent, name, table, std::move(columns));
    // Built once and shared by every editable grid; only the GRID/OPTIONS entry is used.
    static const ControlaTela controla { { "GRID", { "OPTIONS" } } };
    QVariant nada;
    // Applies GRID/OPTIONS with the value 1 to this grid. This call is the only difference from
    // browseGrid. `nada` is an empty variant, passed as a named variable because the call takes it
    // by reference.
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
    // Zero or a negative length keeps the line edit's own default limit.
    if (maxLength > 0)
        e->setMaxLength(maxLength);
    if (numeric)
        DecimalKeyFilter::install(e);
    return e;
}

void limitLength(QPlainTextEdit *memo, int maxLength)
{
    // Where the last change put its text: the excess is cut from the end of that text.
    struct LastChange
    {
        int position = 0;
        int added = 0;
    };
    // Shared by both handlers, so the record lives as long as either connection does.
    auto last = std::make_shared<LastChange>();
    QObject::connect(
        memo->document(), &QTextDocument::contentsChange, memo, [last](int position, int, int added) {
            *last = { position, added };
        });
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maxLength, last] {
        QTextDocument *document = memo->document();
        // Example: maxLength 10, eight characters typed, five pasted at position 3. contentsChange
        // records (3, 5), length is 13 and excess is 3.
        const int length = document->characterCount() - 1; // without the closing separator
        const int excess = length - maxLength;
        if (excess <= 0)
            return;
        const QString text = document->toPlainText();
        // In that example end = 3 + 5 = 8 and start = 5, so the last three pasted characters go
        // and the text after the paste stays.
        int end = std::clamp(last->position + last->added, 0, length);
        int start = std::max(0, end - excess);
        if (end - start < excess) {
            // Not made by the last change (cannot happen when typing): cut the end.
            start = maxLength;
            end = length;
        }
        // Never half a character outside the basic plane.
        if (start > 0 && text.at(start - 1).isHighSurrogate())
            --start;
        QTextCursor cut(document);
        cut.setPosition(start);
        cut.setPosition(end, QTextCursor::KeepAnchor);
        // The removal raises the signals again, and that second pass returns at once because
        // excess is then zero or less.
        cut.removeSelectedText();
    });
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
    // Stretch 1 gives the content all the height the heading leaves.
    layout->addWidget(content, 1);
    return w;
}

namespace {

// Brings the tab pages holding the box to the front.
void showBox(QWidget *box)
{
    // Every tab widget up the chain is set, so a box inside nested tabs ends up on screen.
    for (QWidget *w = box->parentWidget(); w; w = w->parentWidget()) {
        auto *tabs = qobject_cast<QTabWidget *>(w);
        if (!tabs)
            continue;
        for (int i = 0; i < tabs->count(); ++i)
            if (tabs->widget(i)->isAncestorOf(box))
                tabs->setCurrentIndex(i);
    }
}

} // namespace

bool confirm(QWidget *form, PacketScreenModule &module, const ConfirmSteps &steps)
{
    try {
        module.postarTodos();
    } catch (...) {
        // The box in sight while its message is read, and in focus afterwards.
        QWidget *box = steps.refusedBox ? steps.refusedBox() : nullptr;
        if (box)
            showBox(box);
        reportException(std::current_exception());
        if (box)
            box->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Browse mode comes before the store, so a failed store has to return to edit mode through
    // steps.edit.
    DesabilitaCampos(form);
    if (guarded(steps.store))
        return true;
    steps.edit();
    return false;
}

void deleteControls(QWidget *form)
{
    // The list is taken before any deletion, and deleting each direct child also removes the
    // widgets it holds.
    const QList<QWidget *> controls = form->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    qDeleteAll(controls);
}

} // namespace vqt::PacketScreenControls
