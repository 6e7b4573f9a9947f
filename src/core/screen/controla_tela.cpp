/*
 * Dispatches a module's named control actions onto Qt widgets. The constructor records which kind
 * and action pairs the module may use. operator() first checks the pair as written, then maps the
 * module's spelling to one canonical action and applies it through widget-type tests. A widget of
 * a type an action does not cover is left unchanged. The helpers in the anonymous namespace do the
 * reading and writing for each widget type.
 */
#include "core/screen/controla_tela.h"

#include "core/screen/date_edit.h"
#include "core/text_helpers.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTextEdit>

namespace vqt {

namespace {

QString textOf(QWidget *control)
{
    // A date field's text as shown, places not typed as blanks ("/  /" once trimmed when
    // blank), as the family's masked date edits give it.
    if (auto *date = qobject_cast<DateEdit *>(control))
        return date->displayText();
    // A masked edit's text() holds its literal characters and drops unfilled places.
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        return edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(control))
        return combo->currentText();
    if (auto *label = qobject_cast<QLabel *>(control))
        return label->text();
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return button->text();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        return memo->toPlainText();
    if (auto *rich = qobject_cast<QTextEdit *>(control))
        return rich->toPlainText();
    // Any other widget, a grid for example, reads as empty, so PEGA_TEXTO gives an empty string.
    return {};
}

void rename(QWidget *control, const QString &caption)
{
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->setText(caption);
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->setText(caption);
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        group->setTitle(caption);
    else
        control->setWindowTitle(caption);
}

void clear(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->clear();
    else if (auto *combo = qobject_cast<QComboBox *>(control))
        combo->setCurrentIndex(-1);
    else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
        memo->clear();
    else if (auto *rich = qobject_cast<QTextEdit *>(control))
        rich->clear();
    else if (auto *label = qobject_cast<QLabel *>(control))
        label->clear();
}

// The selected row of a list or grid; -1 when none is.
int currentIndexOf(QWidget *control)
{
    auto *view = qobject_cast<QAbstractItemView *>(control);
    if (!view || !view->selectionModel())
        return -1;
    // selectedRows lists only rows whose every column is selected. With cell selection (OPTIONS
    // 1), a single selected cell gives -1.
    const QModelIndexList rows = view->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void gridOptions(QWidget *control, int value)
{
    auto *view = qobject_cast<QAbstractItemView *>(control);
    if (!view)
        return;
    // Only 1 turns editing on; 0, 2, or a value that is not a number all give the read-only grid.
    const bool editing = value == 1;
    view->setEditTriggers(editing ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                | QAbstractItemView::AnyKeyPressed
                                  : QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(editing ? QAbstractItemView::SelectItems : QAbstractItemView::SelectRows);
    view->setTabKeyNavigation(editing);
    if (auto *table = qobject_cast<QTableView *>(view)) {
        // Headers, interactive column resizing and grid lines are set the same way in both modes.
        table->horizontalHeader()->show();
        table->verticalHeader()->show();
        table->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
        table->setShowGrid(true);
    }
    // What the grid asks before deleting a row and on leaving an edit, for the module.
    view->setProperty("confirmDelete", true);
    view->setProperty("cancelOnExit", true);
}

} // namespace

ControlaTela::ControlaTela(
    std::initializer_list<std::pair<const char *, std::initializer_list<const char *>>> known)
{
    // Each kind's actions go into one set, so a pair listed twice is kept only once.
    for (const auto &[kind, actions] : known)
        for (const char *action : actions)
            m_known[QString::fromLatin1(kind)].insert(QString::fromLatin1(action));
}

bool ControlaTela::knows(const QString &kind, const QString &action) const
{
    const auto it = m_known.constFind(kind);
    // An unlisted kind and an unlisted action of a listed kind both give false.
    return it != m_known.constEnd() && it->contains(action);
}

namespace {

// The modules name some actions differently ("HABILITAR", "LIMPAR"); each is one of ours.
QString canonicalAction(const QString &kind, const QString &action)
{
    if (action == u"HABILITAR")
        return QStringLiteral("HABILITA");
    if (action == u"LIMPAR")
        return QStringLiteral("LIMPA");
    if (action == u"RENOMEAR")
        return QStringLiteral("RENOMEIA");
    // A button's caption, an edit's text.
    if (action == u"ATRIBUI" || action == u"ATRIBUIR")
        return kind == u"BOTAO" ? QStringLiteral("RENOMEIA") : QStringLiteral("ATRIBUI");
    return action;
}

} // namespace

void ControlaTela::operator()(const QString &kind, const QString &requested, QVariant &result,
    const QVariant &value, QWidget *control) const
{
    // The pair is checked as the module wrote it, before canonicalAction runs: a module that uses
    // "HABILITAR" must list "HABILITAR", not "HABILITA".
    if (!control || !knows(kind, requested))
        return;
    const QString action = canonicalAction(kind, requested);
    if (action == u"PEGA_TEXTO") {
        result = trimBlanks(textOf(control));
    } else if (action == u"RENOMEIA") {
        rename(control, value.toString());
    } else if (action == u"HABILITA") {
        control->setEnabled(value.toBool());
    } else if (action == u"PEGA_ENABLED") {
        result = control->isEnabled();
    } else if (action == u"CLICK") {
        // CLICK acts only on buttons; a click on any other control does nothing.
        if (auto *button = qobject_cast<QAbstractButton *>(control))
            button->click();
    } else if (action == u"FOCO") {
        control->setFocus();
    } else if (action == u"LIMPA") {
        clear(control);
    } else if (action == u"OPTIONS") {
        gridOptions(control, value.toInt());
    } else if (action == u"ATRIBUI") {
        // Only a QLineEdit or a QPlainTextEdit takes the value; a QTextEdit, combo or label is
        // left as it is.
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->setText(value.toString());
        else if (auto *memo = qobject_cast<QPlainTextEdit *>(control))
            memo->setPlainText(value.toString());
    } else if (action == u"PEGA_INDEX") {
        // With no selection model, or a control that is not a list or grid, result becomes -1.
        result = currentIndexOf(control);
    }
}

} // namespace vqt
