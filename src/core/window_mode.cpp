#include "core/window_mode.h"

#include "core/screen/date_edit.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <algorithm>

namespace vqt {
namespace {

const QColor kLightGrey(232, 232, 232);
const QColor kGridColour(239, 239, 230);

int tagOf(const QWidget *w)
{
    return w->property("tag").toInt();
}

bool dataAware(const QWidget *w)
{
    return w->property("dataAware").toBool();
}

void setBase(QWidget *w, const QColor &colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, colour);
    w->setPalette(p);
}

QColor windowColour(const QWidget *w)
{
    return QApplication::palette(w).color(QPalette::Base);
}

QColor buttonFace(const QWidget *w)
{
    return QApplication::palette(w).color(QPalette::Button);
}

// A group box holding radio buttons and nothing else; a group box that also holds other
// controls is a plain container, whose controls are switched one by one.
bool isRadioGroup(const QWidget *w)
{
    if (!qobject_cast<const QGroupBox *>(w))
        return false;
    const QList<QWidget *> children = w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    return !children.isEmpty() && std::all_of(children.cbegin(), children.cend(), [](const QWidget *c) {
        return qobject_cast<const QRadioButton *>(c) != nullptr;
    });
}

void clearText(QWidget *w)
{
    if (auto *e = qobject_cast<QLineEdit *>(w))
        e->clear();
    else if (auto *t = qobject_cast<QTextEdit *>(w))
        t->clear();
    else if (auto *p = qobject_cast<QPlainTextEdit *>(w))
        p->clear();
}

// Applies the mode to one control; returns false for widgets that are not controls of
// the table, whose children are then visited.
bool applyMode(QWidget *w, bool browse)
{
    const bool dateEdit = qobject_cast<DateEdit *>(w) != nullptr;
    const bool textEdit = !dateEdit
        && (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w)
            || qobject_cast<QPlainTextEdit *>(w));
    if ((textEdit || dateEdit) && dataAware(w)) {
        w->setEnabled(!browse);
        setBase(w, browse ? kLightGrey : windowColour(w));
    } else if (qobject_cast<QComboBox *>(w) && dataAware(w)) {
        // a combo bound to a record field is not one of the switched controls
    } else if (auto *combo = qobject_cast<QComboBox *>(w)) {
        combo->setEnabled(!browse);
        setBase(combo, browse ? kLightGrey : windowColour(combo));
        if (browse) {
            combo->setCurrentIndex(-1);
            if (combo->isEditable())
                combo->clearEditText();
        }
    } else if (textEdit) {
        w->setEnabled(!browse);
        setBase(w, browse ? kLightGrey : windowColour(w));
        clearText(w);
    } else if (dateEdit || qobject_cast<QCheckBox *>(w) || isRadioGroup(w)) {
        w->setEnabled(!browse);
    } else if (qobject_cast<QPushButton *>(w)) {
        const QString name = w->objectName().toUpper();
        const bool okOrCancel = name == u"BTNOK" || name == u"BTNCANCEL";
        const bool tag2 = tagOf(w) == 2;
        w->setEnabled(okOrCancel == browse ? tag2 : !tag2);
    } else if (qobject_cast<QToolButton *>(w)) {
        w->setEnabled(browse ? tagOf(w) == 99 : tagOf(w) != 99);
    } else if (qobject_cast<QTableView *>(w)) {
        const int tag = tagOf(w);
        if (tag == 2) {
            w->setEnabled(!browse);
            setBase(w, browse ? buttonFace(w) : kGridColour);
        } else {
            w->setEnabled(browse);
            const bool greyish = browse != (tag == 55);
            setBase(w, greyish ? kGridColour : buttonFace(w));
        }
    } else {
        return false;
    }
    return true;
}

// Widgets whose children are their own inner parts, never controls of the form.
bool isComposite(const QWidget *w)
{
    return qobject_cast<const QAbstractSpinBox *>(w) || qobject_cast<const QComboBox *>(w)
        || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QCalendarWidget *>(w);
}

void visit(QWidget *parent, bool browse)
{
    for (QWidget *child : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (child->isWindow())
            continue; // a separate dialog or pop-up owned by the form
        if (applyMode(child, browse) || isComposite(child))
            continue;
        visit(child, browse);
    }
}

} // namespace

void DesabilitaCampos(QWidget *form)
{
    if (form)
        visit(form, true);
}

void HabilitaCampos(QWidget *form)
{
    if (form)
        visit(form, false);
}

} // namespace vqt
