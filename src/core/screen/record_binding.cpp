#include "core/screen/record_binding.h"

#include "core/flag_scope.h"
#include "core/screen/date_edit.h"
#include "core/screen/grid_column.h"
#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"
#include "platform/memtable/value_convert.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vqt {

RecordBinding::RecordBinding(MemTable *table, QObject *parent)
    : QObject(parent)
    , m_table(table)
{
    if (m_table)
        m_observer = m_table->addObserver(
            [this](MemTable::Event event, int field) { onTableEvent(int(event), field); });
}

RecordBinding::~RecordBinding()
{
    if (m_table)
        m_table->removeObserver(m_observer);
}

void RecordBinding::add(Link link)
{
    if (link.widget)
        link.widget->setProperty("dataAware", true);
    m_links.append(std::move(link));
    show(m_links.last());
}

void RecordBinding::bind(QLineEdit *edit, const QString &field)
{
    bindLine(Kind::Line, edit, field);
}

void RecordBinding::bindAmount(QLineEdit *edit, const QString &field)
{
    bindLine(Kind::Amount, edit, field);
    // Its text changes with the focus.
    edit->installEventFilter(this);
}

void RecordBinding::bindLine(Kind kind, QLineEdit *edit, const QString &field)
{
    const int i = int(m_links.size());
    add({ kind, edit, nullptr, field });
    connect(edit, &QLineEdit::textEdited, this, [this, i] { userChanged(i); });
    connect(edit, &QLineEdit::editingFinished, this, [this, i] { editingFinished(i); });
}

bool RecordBinding::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::FocusIn && type != QEvent::FocusOut)
        return QObject::eventFilter(watched, event);
    // A message box or a pop-up taking the focus for a moment leaves the box as it is.
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return QObject::eventFilter(watched, event);
    for (Link &link : m_links) {
        if (link.kind != Kind::Amount || link.widget != watched)
            continue;
        if (type == QEvent::FocusOut && link.modified) {
            // Taken now rather than on editingFinished, which comes after this, so the
            // amount shows formatted at once; one the field refuses stays as typed.
            try {
                write(link);
            } catch (const MemTableError &) { }
        }
        if (!link.modified)
            show(link, type == QEvent::FocusIn);
    }
    return QObject::eventFilter(watched, event);
}

void RecordBinding::bind(DateEdit *edit, const QString &field)
{
    const int i = int(m_links.size());
    add({ Kind::Date, edit, nullptr, field });
    // A text typed that is no date yet still puts the row in Edit state; the date is
    // written as soon as there is one (or picked in the calendar).
    connect(edit, &QLineEdit::textEdited, this, [this, i] { userChanged(i); });
    connect(edit, &DateEdit::dateChanged, this, [this, i] { userChanged(i); });
    // Its own check takes the text on leaving; this only ends the typing.
    connect(edit, &QLineEdit::editingFinished, this, [this, i] { endTyping(m_links[i]); });
}

void RecordBinding::bind(QPlainTextEdit *memo, const QString &field)
{
    const int i = int(m_links.size());
    add({ Kind::Memo, memo, nullptr, field });
    connect(memo, &QPlainTextEdit::textChanged, this, [this, i] { userChanged(i); });
}

void RecordBinding::bind(QComboBox *list, const QString &field)
{
    const int i = int(m_links.size());
    add({ Kind::Combo, list, nullptr, field });
    connect(list, &QComboBox::activated, this, [this, i] { userChanged(i); });
}

void RecordBinding::bind(QButtonGroup *group, const QString &field)
{
    const int i = int(m_links.size());
    add({ Kind::Buttons, nullptr, group, field });
    connect(group, &QButtonGroup::idClicked, this, [this, i] { userChanged(i); });
}

void RecordBinding::onTableEvent(int event, int field)
{
    switch (MemTable::Event(event)) {
    case MemTable::Event::Destroyed:
        m_table = nullptr;
        return;
    case MemTable::Event::UpdateRecord:
        updateRecord();
        return;
    case MemTable::Event::FieldChanged:
        if (!m_writing)
            refresh(field);
        return;
    default:
        if (!m_writing)
            refresh();
        return;
    }
}

void RecordBinding::updateRecord()
{
    for (Link &link : m_links)
        if (link.modified)
            write(link);
}

QWidget *RecordBinding::refusedEdit() const
{
    for (const Link &link : m_links)
        if (link.modified)
            return link.widget;
    return nullptr;
}

void RecordBinding::refresh(int field)
{
    for (Link &link : m_links) {
        if (field >= 0 && (!m_table || m_table->fieldIndex(link.field) != field))
            continue;
        show(link);
    }
}

void RecordBinding::show(Link &link)
{
    show(link, link.widget && link.widget->hasFocus());
}

void RecordBinding::show(Link &link, bool typing)
{
    FlagScope showing(m_showing);
    link.modified = false;
    endTyping(link);
    const int field = m_table && m_table->isActive() ? m_table->fieldIndex(link.field) : -1;
    const FieldDef def = field >= 0 ? m_table->fieldDefs()[size_t(field)] : FieldDef();
    const QVariant stored = field >= 0 ? m_table->storedValue(-1, field) : QVariant();
    switch (link.kind) {
    case Kind::Line:
        if (auto *edit = qobject_cast<QLineEdit *>(link.widget)) {
            if (def.isText() && def.size > 0)
                edit->setMaxLength(def.size);
            edit->setText(field >= 0 ? fieldDisplayText(def, stored) : QString());
        }
        break;
    case Kind::Amount:
        if (auto *edit = qobject_cast<QLineEdit *>(link.widget)) {
            const QString shown = typing ? fieldDisplayText(def, stored) : fieldGridText(def, stored);
            edit->setText(field >= 0 ? shown : QString());
        }
        break;
    case Kind::Date:
        if (auto *edit = qobject_cast<DateEdit *>(link.widget))
            edit->setValue(stored.isValid() ? memvalue::toDateTime(def, stored).date() : QDate());
        break;
    case Kind::Memo:
        if (auto *memo = qobject_cast<QPlainTextEdit *>(link.widget))
            memo->setPlainText(field >= 0 ? fieldDisplayText(def, stored) : QString());
        break;
    case Kind::Combo:
        if (auto *list = qobject_cast<QComboBox *>(link.widget))
            list->setCurrentIndex(stored.isValid() ? list->findData(memvalue::toText(def, stored).trimmed()) : -1);
        break;
    case Kind::Buttons: {
        QAbstractButton *button
            = stored.isValid() ? link.group->button(memvalue::toText(def, stored).toInt()) : nullptr;
        if (button) {
            button->setChecked(true);
        } else if (QAbstractButton *checked = link.group->checkedButton()) {
            // An exclusive group keeps one button checked: none is checked only this way.
            link.group->setExclusive(false);
            checked->setChecked(false);
            link.group->setExclusive(true);
        }
        break;
    }
    }
}

void RecordBinding::userChanged(int i)
{
    if (m_showing || !m_table || !m_table->isActive() || i >= m_links.size())
        return;
    Link &link = m_links[i];
    link.modified = true;
    if (m_table->state() == MemTable::State::Browse) {
        FlagScope writing(m_writing);
        m_table->edit();
    }
    if (!link.typing) {
        link.typing = true;
        link.before = m_table->storedValue(-1, m_table->fieldIndex(link.field));
    }
    try {
        write(link);
    } catch (const MemTableError &) {
        // Not a value of the field yet ("12/0"): written when the row is posted, which
        // refuses the post with the field's message when it still is none.
    }
}

void RecordBinding::editingFinished(int i)
{
    if (i >= m_links.size())
        return;
    Link &link = m_links[i];
    if (link.modified && m_table && m_table->isActive()) {
        try {
            write(link);
        } catch (const MemTableError &) {
            // Kept for the post, as above.
        }
    }
    endTyping(link);
}

void RecordBinding::endTyping(Link &link)
{
    // Left holding a value the field took: that value is the one a later refusal keeps.
    if (link.modified)
        return;
    link.typing = false;
    link.before = QVariant();
}

void RecordBinding::write(Link &link)
{
    if (!m_table || !m_table->isActive())
        return;
    const int field = m_table->fieldIndex(link.field);
    const MemTable::State state = m_table->state();
    if (field < 0 || (state != MemTable::State::Edit && state != MemTable::State::Insert))
        return;
    FlagScope writing(m_writing);
    try {
        m_table->field(field).setValue(typedValue(link));
    } catch (const MemTableError &) {
        // Each keystroke is written as it comes, so "12" of "12x" would stay in the row (and
        // the grid) while the box holds a text the field refuses: the row keeps what it held
        // before the typing until the box holds a value the field takes.
        if (link.typing && m_table->storedValue(-1, field) != link.before) {
            const FieldDef &def = m_table->fieldDefs()[size_t(field)];
            try {
                m_table->field(field).setValue(
                    link.before.isValid() ? QVariant(memvalue::toText(def, link.before)) : QVariant());
            } catch (const MemTableError &) {
                // What the field held it takes back; should it not, the refusal still stands.
            }
        }
        throw;
    }
    link.modified = false;
}

QVariant RecordBinding::typedValue(const Link &link) const
{
    QVariant value;
    switch (link.kind) {
    case Kind::Line:
        if (auto *edit = qobject_cast<QLineEdit *>(link.widget))
            value = edit->text();
        break;
    case Kind::Amount:
        if (auto *edit = qobject_cast<QLineEdit *>(link.widget))
            value = ungroupedAmount(edit->text());
        break;
    case Kind::Date:
        if (auto *edit = qobject_cast<DateEdit *>(link.widget)) {
            // A blank field is no date; a text that is no date refuses the post, by the
            // field's caption rather than the field's name.
            if (!edit->isNull() && !edit->value().isValid())
                throw MemTableError(edit->refusal());
            value = edit->isNull() ? QVariant() : QVariant(edit->value());
        }
        break;
    case Kind::Memo:
        if (auto *memo = qobject_cast<QPlainTextEdit *>(link.widget))
            value = memo->toPlainText();
        break;
    case Kind::Combo:
        if (auto *list = qobject_cast<QComboBox *>(link.widget))
            value = list->currentData();
        break;
    case Kind::Buttons:
        if (link.group->checkedId() >= 0)
            value = QString::number(link.group->checkedId());
        break;
    }
    return value;
}

} // namespace vqt
