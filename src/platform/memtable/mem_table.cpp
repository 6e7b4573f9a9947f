/*
 * Implements an in-memory table whose rows live in a record store, while a view holds the rows the
 * filter lets through, in index order, and carries the cursor. Fields are declared while the table
 * is inactive; createDataSet or replaceContent opens it and sizes rows to those fields. Edits go
 * to a buffer that post() checks, stores and places in the view. The calculation and filter
 * handlers read fields through a context pointer that is set and restored around each call, even
 * when the call throws. Observers learn of each change through notify() at the end of the
 * operation, and scrolled() follows every cursor landing.
 */
#include "platform/memtable/mem_table.h"

#include "platform/memtable/mem_table_error.h"
#include "platform/memtable/packet_reader.h"
#include "platform/memtable/packet_writer.h"
#include "platform/memtable/query_loader.h"
#include "platform/memtable/value_convert.h"
#include "platform/text/file_error_reason.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

namespace vqt {

// An empty name falls back to "MemTable", so every error message still names a table.
MemTable::MemTable(const QString &name)
    : m_name(name.isEmpty() ? QStringLiteral("MemTable") : name)
{ }

MemTable::~MemTable()
{
    // The list is copied so that an observer removing itself during the call does not disturb the
    // loop; Destroyed bypasses notify(), so it is sent even while controls are disabled.
    const auto observers = m_observers;
    for (const auto &[id, observer] : observers)
        observer(Event::Destroyed, -1);
}

// ---- Observers

int MemTable::addObserver(Observer observer)
{
    // Ids start at 1 and only grow, so each call returns a fresh id and 0 is never one.
    const int id = m_nextObserverId++;
    m_observers.emplace_back(id, std::move(observer));
    return id;
}

void MemTable::removeObserver(int id)
{
    // An unknown id removes nothing.
    std::erase_if(m_observers, [id](const auto &entry) { return entry.first == id; });
}

void MemTable::enableControls()
{
    // An extra call at zero does nothing; only the call that brings the count to zero resets, e.g.
    // disable, disable, enable, enable sends one DataReset at the second enable.
    if (m_controlsDisabled > 0 && --m_controlsDisabled == 0)
        notify(Event::DataReset);
}

void MemTable::notify(Event event, int field)
{
    // UpdateRecord still goes out while disabled, because post() needs the controls to write the
    // values they still hold.
    if (m_observers.empty() || (m_controlsDisabled > 0 && event != Event::UpdateRecord))
        return;
    // An observer may remove itself (or another) while it is told.
    const auto observers = m_observers;
    for (const auto &[id, observer] : observers)
        observer(event, field);
}

// ---- Structure

void MemTable::addField(const FieldDef &def)
{
    // Rows are sized to the field list, so the list cannot change while rows exist.
    if (isActive())
        throw MemTableError(
            QStringLiteral("Não é possível alterar os campos da tabela '%1' enquanto aberta.").arg(m_name));
    // hasField compares without case, so "codigo" clashes with "CODIGO"; a name of only blanks is
    // refused too.
    if (def.name.trimmed().isEmpty() || hasField(def.name))
        throw MemTableError(
            QStringLiteral("Nome de campo vazio ou repetido ('%1') na tabela '%2'.").arg(def.name, m_name));
    m_fields.push_back(def);
    // A label set earlier with setDisplayLabel reaches a field added later here.
    applyDisplayLabels();
}

void MemTable::addField(const QString &name, FieldType type, int size, bool required)
{
    FieldDef def;
    def.name = name;
    def.type = type;
    def.size = size;
    def.required = required;
    addField(def);
}

void MemTable::addCalculatedField(const QString &name, FieldType type, int size, FieldKind kind)
{
    FieldDef def;
    def.name = name;
    def.type = type;
    def.size = size;
    // Data would make a plain stored field, so it becomes Calculated; InternalCalc is kept as
    // given.
    def.kind = kind == FieldKind::Data ? FieldKind::Calculated : kind;
    addField(def);
}

void MemTable::setDisplayLabel(const QString &field, const QString &label)
{
    // The key is upper-cased to match the case-blind field lookup; a label for a field not yet
    // declared is kept for later.
    m_displayLabels.insert(field.toUpper(), label);
    applyDisplayLabels();
}

void MemTable::applyDisplayLabels()
{
    if (m_displayLabels.isEmpty())
        return;
    for (FieldDef &def : m_fields) {
        const auto found = m_displayLabels.constFind(def.name.toUpper());
        if (found != m_displayLabels.constEnd())
            def.displayLabel = *found;
    }
}

void MemTable::clearFields()
{
    if (isActive())
        throw MemTableError(
            QStringLiteral("Não é possível alterar os campos da tabela '%1' enquanto aberta.").arg(m_name));
    // Display labels are kept, so fields declared again get them back.
    m_fields.clear();
}

int MemTable::fieldIndex(const QString &name) const
{
    for (size_t i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

FieldRef MemTable::fieldByName(const QString &name)
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw MemTableError(QStringLiteral("Campo '%1' não encontrado na tabela '%2'.").arg(name, m_name));
    return FieldRef(this, index);
}

FieldRef MemTable::findField(const QString &name)
{
    const int index = fieldIndex(name);
    // A missing name gives a default FieldRef, which the header calls invalid.
    return index < 0 ? FieldRef() : FieldRef(this, index);
}

FieldRef MemTable::field(int index)
{
    if (index < 0 || index >= fieldCount())
        throw MemTableError(
            QStringLiteral("Campo de número %1 inexistente na tabela '%2'.").arg(index).arg(m_name));
    return FieldRef(this, index);
}

// ---- Opening and closing

void MemTable::requireActive(const char *operation) const
{
    if (!isActive())
        throw MemTableError(QStringLiteral("Operação '%1' não permitida: a tabela '%2' está fechada.")
                                .arg(QLatin1String(operation), m_name));
}

void MemTable::createDataSet()
{
    if (m_fields.empty())
        throw MemTableError(QStringLiteral("A tabela '%1' não tem campos definidos.").arg(m_name));
    // A pending edit is discarded, not posted, since the rows it belongs to are about to go.
    cancel();
    m_store.clear();
    m_params.clear();
    m_paramElements.clear();
    m_state = State::Browse;
    m_order = orderFor(m_indexName, m_indexFieldNames);
    bindFilter();
    refreshView();
    // DataReset comes before scrolled(), so observers have the new rows before the cursor event.
    notify(Event::DataReset);
    scrolled();
}

void MemTable::close()
{
    // close() cancels a pending edit rather than posting it.
    cancel();
    m_store.clear();
    m_params.clear();
    m_paramElements.clear();
    m_view.clear();
    m_state = State::Inactive;
    // -1 clears the cached calculated values, so none survive into a reopened table.
    m_calcRecord = -1;
    notify(Event::DataReset);
}

void MemTable::emptyDataSet()
{
    requireActive("emptyDataSet");
    cancel();
    m_store.clear();
    m_calcRecord = -1;
    refreshView();
    notify(Event::DataReset);
    scrolled();
}

// ---- Row values

const QVariantList *MemTable::currentRow() const
{
    // Inside a calculation or filter handler, field reads hit the row being evaluated, not the
    // cursor row.
    if (m_context)
        return m_context;
    if (m_state == State::Edit || m_state == State::Insert)
        return &m_buffer;
    const Record *record = m_view.current();
    // An empty view gives null, which readValue turns into a null value.
    return record ? &record->values : nullptr;
}

QVariant MemTable::readValue(int field) const
{
    const QVariantList *row = currentRow();
    if (!row)
        return QVariant();
    // Plain fields, reads from inside a handler and tables without a handler return the stored
    // value; the handler therefore reads calculated fields without calling itself again.
    if (m_fields[size_t(field)].kind != FieldKind::Calculated || m_context || !m_calcHandler)
        return row->value(field);
    // Calculated fields are computed for the row being read; a browsed row keeps its
    // values until the cursor moves or the row changes.
    const bool browsing = m_state == State::Browse;
    // Only a browsed row is cached by its id; an edit or insert buffer is recalculated on every
    // read, since browsing is false there.
    const qint64 key = browsing ? m_view.current()->id : -2;
    if (!browsing || m_calcRecord != key) {
        m_calcValues = *row;
        // runCalc changes the state and context for the duration of the call, so this const read
        // casts constness away.
        const_cast<MemTable *>(this)->runCalc(State::CalcFields, m_calcValues);
        m_calcRecord = key;
    }
    return m_calcValues.value(field);
}

QVariant MemTable::readOldValue(int field) const
{
    const Record *record = nullptr;
    // Edit state reads the row being edited and Browse the cursor row; Insert state has no old
    // value and gives null.
    if (m_state == State::Edit)
        record = m_editing;
    else if (m_state == State::Browse)
        record = m_view.current();
    if (!record)
        return QVariant();
    // Only Modified and Deleted rows keep a separate original; any other row's current values are
    // its old ones.
    if (record->status == RowStatus::Modified || record->status == RowStatus::Deleted)
        return record->original.value(field);
    return record->values.value(field);
}

void MemTable::writeValue(int field, const QVariant &value)
{
    const FieldDef &def = m_fields[size_t(field)];
    // While the calculation handler runs, writes go to the row under calculation, and only
    // calculated kinds may be set.
    if (m_calcTarget) {
        if (def.kind == FieldKind::Data)
            throw MemTableError(
                QStringLiteral("O campo '%1' não pode ser alterado no cálculo de campos.").arg(def.displayName()));
        (*m_calcTarget)[field] = memvalue::toStorage(def, value);
        return;
    }
    if (m_state != State::Edit && m_state != State::Insert)
        throw MemTableError(
            QStringLiteral("A tabela '%1' não está em modo de edição ou inclusão (campo '%2').")
                .arg(m_name, def.name));
    // Outside a calculation, a calculated or internally calculated field cannot be written.
    if (def.kind != FieldKind::Data)
        throw MemTableError(QStringLiteral("O campo calculado '%1' não pode ser alterado.").arg(def.name));
    m_buffer[field] = memvalue::toStorage(def, value);
    // m_modified feeds modified() and hasPendingChanges(); FieldChanged carries the field index.
    m_modified = true;
    notify(Event::FieldChanged, field);
}

void MemTable::runCalc(State pass, QVariantList &values)
{
    if (!m_calcHandler)
        return;
    const FieldKind kind = pass == State::InternalCalc ? FieldKind::InternalCalc : FieldKind::Calculated;
    // If no field has the kind this pass fills, the handler is not called at all.
    if (std::none_of(m_fields.begin(), m_fields.end(), [kind](const FieldDef &f) { return f.kind == kind; }))
        return;
    // The three members are saved and restored, on throw as well, so a nested run leaves the outer
    // state, context and target as they were.
    const State saved = m_state;
    const QVariantList *savedContext = m_context;
    QVariantList *savedTarget = m_calcTarget;
    m_state = pass;
    m_context = &values;
    m_calcTarget = &values;
    auto restore = [&] {
        m_state = saved;
        m_context = savedContext;
        m_calcTarget = savedTarget;
    };
    try {
        m_calcHandler(*this);
    } catch (...) {
        restore();
        throw;
    }
    restore();
    // The handler may also set Calculated fields during this pass; they are cleared so that the
    // stored row holds only InternalCalc values.
    if (pass == State::InternalCalc) {
        // Only the kept kind stays with the row.
        for (size_t i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i].kind == FieldKind::Calculated)
                values[qsizetype(i)] = QVariant();
        }
    }
}

// ---- Cursor

void MemTable::scrolled()
{
    // m_inScroll stops a handler that moves this table's cursor from running itself again; the
    // inner move still sends CursorMoved.
    if (m_afterScroll && !m_inScroll) {
        m_inScroll = true;
        try {
            m_afterScroll(*this);
        } catch (...) {
            m_inScroll = false;
            throw;
        }
        m_inScroll = false;
    }
    notify(Event::CursorMoved);
}

void MemTable::first()
{
    requireActive("first");
    // A pending edit is posted before the cursor moves; if the post throws, the cursor stays where
    // it was.
    checkBrowseMode();
    m_view.first();
    scrolled();
}

void MemTable::last()
{
    requireActive("last");
    checkBrowseMode();
    m_view.last();
    scrolled();
}

void MemTable::next()
{
    requireActive("next");
    checkBrowseMode();
    // Nothing is sent when the view reports no movement, e.g. next() on the last row.
    if (m_view.next())
        scrolled();
}

void MemTable::prior()
{
    requireActive("prior");
    checkBrowseMode();
    if (m_view.prior())
        scrolled();
}

void MemTable::setRecNo(int recNo)
{
    requireActive("recNo");
    checkBrowseMode();
    // recNo is 1-based and the view 0-based: setRecNo(1) moves to row 0.
    m_view.moveTo(recNo - 1);
    scrolled();
}

qint64 MemTable::bookmark() const
{
    // In Edit or Insert state there is no bookmark, even though a row is current.
    const Record *record = m_state == State::Browse ? m_view.current() : nullptr;
    return record ? record->id : 0;
}

bool MemTable::gotoBookmark(qint64 bookmark)
{
    requireActive("gotoBookmark");
    checkBrowseMode();
    // The search covers visible rows only, so a row hidden by the filter gives false.
    const qsizetype at = m_view.indexOfId(bookmark);
    if (at < 0)
        return false;
    m_view.moveTo(at);
    scrolled();
    return true;
}

// ---- Editing

void MemTable::append()
{
    requireActive("append");
    checkBrowseMode();
    // The buffer has one null value per field; no row is being edited.
    m_buffer = QVariantList(qsizetype(m_fields.size()));
    m_editing = nullptr;
    m_appending = true;
    m_state = State::Insert;
    m_modified = false;
    notify(Event::StateChanged);
}

void MemTable::insert()
{
    requireActive("insert");
    checkBrowseMode();
    m_buffer = QVariantList(qsizetype(m_fields.size()));
    m_editing = m_view.current();
    // With an empty view there is no row to insert before, so the insert becomes an append.
    m_appending = m_editing == nullptr;
    m_state = State::Insert;
    m_modified = false;
    notify(Event::StateChanged);
}

void MemTable::edit()
{
    requireActive("edit");
    // Calling edit() while already editing keeps the buffer as it is.
    if (m_state == State::Edit || m_state == State::Insert)
        return;
    if (m_view.isEmpty()) {
        append();
        return;
    }
    m_editing = m_view.current();
    // The buffer is a copy, so the stored row changes only when post() succeeds.
    m_buffer = m_editing->values;
    m_state = State::Edit;
    m_modified = false;
    notify(Event::StateChanged);
}

void MemTable::post()
{
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    // Controls write what they hold into the buffer first, so the before-post handler and the
    // required check see those values.
    notify(Event::UpdateRecord);
    if (m_beforePost)
        m_beforePost(*this);
    // Work is done on a copy, so when a check throws, m_buffer and the Edit or Insert state are
    // left for the caller to fix.
    QVariantList values = m_buffer;
    runCalc(State::InternalCalc, values);
    for (size_t i = 0; i < m_fields.size(); ++i) {
        // Required is checked only on Data fields and after InternalCalc; an invalid QVariant
        // counts as missing.
        if (m_fields[i].kind == FieldKind::Data && m_fields[i].required && !values[qsizetype(i)].isValid())
            throw MemTableError(QStringLiteral("O campo '%1' deve ter um valor.").arg(m_fields[i].displayName()));
        if (m_fields[i].kind == FieldKind::Calculated)
            values[qsizetype(i)] = QVariant();
    }
    Record *record = nullptr;
    // The row is placed near the cursor; an appended row is placed at the end of the view.
    qsizetype hint = m_view.pos();
    const bool isNew = m_state == State::Insert;
    if (isNew) {
        record = m_store.add(std::move(values), RowStatus::Inserted, m_appending ? nullptr : m_editing);
        if (m_appending)
            hint = m_view.size();
    } else {
        record = m_editing;
        // The store is asked to modify the row only when its values really differ.
        if (values != record->values)
            m_store.modify(record, std::move(values));
    }
    const qsizetype before = m_view.pos();
    m_state = State::Browse;
    m_buffer.clear();
    m_editing = nullptr;
    m_modified = false;
    m_calcRecord = -1;
    // A negative position (an empty view) becomes 0; place() gets the order and the filter, so the
    // row may move or drop out of sight.
    m_view.place(record, hint < 0 ? 0 : hint, isNew, m_order, [this](Record *r) { return passesFilter(r); });
    // A row that stays where it was changed in place; anything else moved rows around.
    notify(!isNew && m_view.pos() == before && m_view.current() == record ? Event::StateChanged
                                                                            : Event::DataReset);
    // The after-post handler runs last, once observers are told; what it throws leaves the row
    // posted.
    if (m_afterPost)
        m_afterPost(*this);
}

void MemTable::cancel()
{
    // Outside Edit and Insert state there is nothing to cancel.
    if (m_state != State::Edit && m_state != State::Insert)
        return;
    m_state = State::Browse;
    m_buffer.clear();
    m_editing = nullptr;
    m_modified = false;
    m_calcRecord = -1;
    notify(Event::StateChanged);
}

void MemTable::checkBrowseMode()
{
    if (m_state == State::Edit || m_state == State::Insert)
        post();
}

void MemTable::remove()
{
    requireActive("remove");
    // In Insert state the unsaved row is only discarded; no stored row is deleted.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    // A pending edit of the row is dropped before that row is deleted.
    cancel();
    if (m_view.isEmpty())
        throw MemTableError(QStringLiteral("Não há registro a excluir na tabela '%1'.").arg(m_name));
    Record *record = m_view.current();
    m_view.removeCurrent();
    m_store.remove(record);
    notify(Event::DataReset);
    scrolled();
}

void MemTable::appendRecord(const QVariantList &values)
{
    append();
    try {
        // Values are positional over all fields: calculated positions are skipped, extra values
        // are ignored and missing ones stay null.
        for (qsizetype i = 0; i < values.size() && i < qsizetype(m_fields.size()); ++i) {
            if (m_fields[size_t(i)].kind == FieldKind::Data)
                writeValue(int(i), values[i]);
        }
        post();
    } catch (...) {
        // Any failure (a conversion, a required field, the before-post handler) returns the table
        // to Browse state; after a successful post the cancel does nothing.
        cancel();
        throw;
    }
}

QVariant MemTable::storedValue(int row, int field) const
{
    if (field < 0 || field >= fieldCount())
        return QVariant();
    // -1 goes through readValue, which reads the edit or insert buffer and caches calculated
    // values.
    if (row == -1)
        return readValue(field);
    if (row < 0 || row >= m_view.size())
        return QVariant();
    const Record *record = m_view.at(row);
    // In a grid, the row in Edit state shows its buffer instead of its stored values.
    const QVariantList &values = m_state == State::Edit && record == m_editing ? m_buffer : record->values;
    if (m_fields[size_t(field)].kind != FieldKind::Calculated || !m_calcHandler)
        return values.value(field);
    // Calculated values of other rows are computed on every call and not cached.
    QVariantList computed = values;
    const_cast<MemTable *>(this)->runCalc(State::CalcFields, computed);
    return computed.value(field);
}

qint64 MemTable::bookmarkAt(int row) const
{
    return row >= 0 && row < m_view.size() ? m_view.at(row)->id : 0;
}

int MemTable::insertPosition() const
{
    if (m_state != State::Insert)
        return -1;
    // The cursor stays on the row the new one goes before.
    return int(m_appending ? m_view.size() : std::max<qsizetype>(m_view.pos(), 0));
}

RowStatus MemTable::updateStatus() const
{
    if (m_state == State::Insert)
        return RowStatus::Inserted;
    // In Browse state this is the cursor row; an empty view reports Unmodified.
    const Record *record = m_state == State::Edit ? m_editing : m_view.current();
    return record ? record->status : RowStatus::Unmodified;
}

// ---- Change log

void MemTable::mergeChangeLog()
{
    // A pending edit is posted first, so it becomes part of the baseline.
    checkBrowseMode();
    m_store.mergeChangeLog();
}

void MemTable::cancelUpdates()
{
    cancel();
    const Record *current = m_view.current();
    // An Inserted row is gone once updates are cancelled, so no id is kept and the view chooses
    // the cursor row itself.
    const qint64 keep = current && current->status != RowStatus::Inserted ? current->id : 0;
    m_store.cancelUpdates();
    m_calcRecord = -1;
    refreshView(keep ? m_store.findById(keep) : nullptr);
    notify(Event::DataReset);
    scrolled();
}

std::vector<DeltaRow> MemTable::delta() const
{
    // Values are turned from their stored form into plain values, field by field; positions beyond
    // the field list stay null.
    auto plain = [this](const QVariantList &values) {
        QVariantList out(values.size());
        for (qsizetype i = 0; i < values.size() && i < qsizetype(m_fields.size()); ++i)
            out[i] = memvalue::toPlain(m_fields[size_t(i)], values[i]);
        return out;
    };
    std::vector<DeltaRow> result;
    for (const Record *record : m_store.changes()) {
        DeltaRow row;
        row.recordId = record->id;
        switch (record->status) {
        case RowStatus::Inserted:
            row.kind = DeltaRow::Kind::Insert;
            row.current = plain(record->values);
            break;
        case RowStatus::Modified:
            row.kind = DeltaRow::Kind::Modify;
            row.original = plain(record->original);
            row.current = plain(record->values);
            break;
        // Deleted rows, and any other status in the log, report only their original values.
        default:
            row.kind = DeltaRow::Kind::Delete;
            row.original = plain(record->original);
            break;
        }
        result.push_back(std::move(row));
    }
    return result;
}

void MemTable::acceptChanges(const QList<qint64> &recordIds)
{
    // Only the store changes: the view is not rebuilt and observers are not told.
    m_store.acceptChanges(recordIds);
}

// ---- View: filter and order

bool MemTable::passesFilter(Record *record)
{
    // With the filter off, every row passes.
    if (!m_filtered)
        return true;
    const bool ci = m_filterOptions.testFlag(FilterCaseInsensitive);
    // Partial comparison is on unless FilterNoPartialCompare is set.
    const bool partial = !m_filterOptions.testFlag(FilterNoPartialCompare);
    // The text filter runs first, and the handler sees only the rows it passes; an empty text
    // leaves the handler alone.
    if (!m_filter.isEmpty() && !m_filter.matches(record->values, ci, partial))
        return false;
    if (!m_filterHandler)
        return true;
    const State saved = m_state;
    const QVariantList *savedContext = m_context;
    // FilterRecord state and the context pointer make the handler's field reads hit the tested
    // row.
    m_state = State::FilterRecord;
    m_context = &record->values;
    bool accepted = false;
    try {
        accepted = m_filterHandler(*this);
    } catch (...) {
        m_state = saved;
        m_context = savedContext;
        throw;
    }
    m_state = saved;
    m_context = savedContext;
    return accepted;
}

void MemTable::refreshView(const Record *keep)
{
    // When a keep row stays visible, the cursor stays on it.
    m_view.rebuild(
        m_store, m_order, [this](Record *r) { return passesFilter(r); }, keep);
}

RecordOrder MemTable::orderFor(const QString &indexName, const QString &indexFields) const
{
    // A named index wins over a field list; an unknown name throws.
    if (!indexName.isEmpty()) {
        for (const IndexDef &index : m_indexes) {
            if (index.name.compare(indexName, Qt::CaseInsensitive) == 0)
                return RecordOrder(index, m_fields, m_name);
        }
        throw MemTableError(
            QStringLiteral("Índice '%1' não definido na tabela '%2'.").arg(indexName, m_name));
    }
    // An empty list, or one of separators only, gives natural order.
    if (splitFieldNames(indexFields).isEmpty())
        return RecordOrder();
    IndexDef index;
    index.fields = indexFields;
    return RecordOrder(index, m_fields, m_name);
}

// Resolves the order first, so a refused index changes nothing.
void MemTable::applyOrder(const QString &indexName, const QString &indexFields)
{
    // Posts first; when the table is closed the names are only stored, for the next opening to
    // resolve.
    checkBrowseMode();
    if (isActive()) {
        // orderFor may throw before any member changes, so a refused index leaves the old order.
        RecordOrder order = orderFor(indexName, indexFields);
        const Record *current = m_view.current();
        m_order = std::move(order);
        m_indexName = indexName;
        m_indexFieldNames = indexFields;
        refreshView(current);
        notify(Event::DataReset);
        scrolled();
    } else {
        m_indexName = indexName;
        m_indexFieldNames = indexFields;
    }
}

void MemTable::bindFilter()
{
    // Binding resolves the filter's field names against the current fields and may throw.
    if (!m_filter.isEmpty())
        m_filter.bind(m_fields, m_name);
}

// ---- Search

QVariantList MemTable::keyToStorage(const std::vector<int> &fields, const QVariantList &values) const
{
    QVariantList key;
    // Values pair with fields in order: extra values are dropped and fewer give a shorter key,
    // e.g. one value on a two-field index searches by the first field only.
    for (qsizetype i = 0; i < values.size() && i < qsizetype(fields.size()); ++i)
        key << memvalue::toStorage(m_fields[size_t(fields[size_t(i)])], values[i]);
    return key;
}

bool MemTable::locate(const QString &fields, const QVariant &values, LocateOptions options)
{
    requireActive("locate");
    checkBrowseMode();
    std::vector<int> indexes;
    for (const QString &name : splitFieldNames(fields))
        indexes.push_back(fieldByName(name).index());
    // A single field with a non-list value wraps it; "A;B" needs a list such as {1, "x"}.
    const QVariantList list = indexes.size() > 1 || values.metaType().id() == QMetaType::QVariantList
        ? values.toList()
        : QVariantList { values };
    // "A;B" with one value, or no field at all, throws.
    if (indexes.empty() || list.size() != qsizetype(indexes.size()))
        throw MemTableError(QStringLiteral("Locate em '%1': %2 campos e %3 valores.")
                                .arg(fields)
                                .arg(indexes.size())
                                .arg(list.size()));
    const QVariantList key = keyToStorage(indexes, list);
    const bool ci = options.testFlag(CaseInsensitive);
    const bool partial = options.testFlag(PartialKey);
    // Rows are scanned in view order and the first match wins.
    for (qsizetype row = 0; row < m_view.size(); ++row) {
        bool match = true;
        for (size_t i = 0; i < indexes.size() && match; ++i) {
            const FieldDef &def = m_fields[size_t(indexes[i])];
            const QVariant &wanted = key[qsizetype(i)];
            QVariant value = m_view.at(row)->values[indexes[i]];
            // On text fields, the stored value is cut to the length of the wanted one: looking for
            // "AB" matches "ABC".
            if (partial && def.isText() && value.isValid() && wanted.isValid())
                value = value.toString().left(wanted.toString().size());
            match = memvalue::compare(def, value, wanted, ci) == 0;
        }
        if (match) {
            m_view.moveTo(row);
            scrolled();
            return true;
        }
    }
    return false;
}

void MemTable::setIndexFieldNames(const QString &fields)
{
    applyOrder(QString(), fields);
}

void MemTable::addIndex(const IndexDef &index)
{
    // An index of the same name, compared without case, is replaced; the view is not reordered
    // here.
    std::erase_if(
        m_indexes, [&](const IndexDef &i) { return i.name.compare(index.name, Qt::CaseInsensitive) == 0; });
    m_indexes.push_back(index);
}

void MemTable::setIndexName(const QString &name)
{
    // The name is checked here because applyOrder resolves it only on an open table; an unknown
    // name throws even while closed.
    if (!name.isEmpty() && std::none_of(m_indexes.begin(), m_indexes.end(), [&](const IndexDef &i) {
            return i.name.compare(name, Qt::CaseInsensitive) == 0;
        }))
        throw MemTableError(QStringLiteral("Índice '%1' não definido na tabela '%2'.").arg(name, m_name));
    applyOrder(name, QString());
}

bool MemTable::findKey(const QVariantList &values)
{
    requireActive("findKey");
    checkBrowseMode();
    if (!m_order.isActive())
        throw MemTableError(QStringLiteral("A tabela '%1' não tem índice ativo para a busca.").arg(m_name));
    const QVariantList key = keyToStorage(m_order.fieldIndexes(), values);
    const qsizetype at = m_view.lowerBound(key, m_order);
    // lowerBound gives the first row not before the key; it is a match only if its key compares
    // equal.
    if (at == m_view.size() || m_order.compareKey(*m_view.at(at), key) != 0)
        return false;
    m_view.moveTo(at);
    scrolled();
    return true;
}

void MemTable::findNearest(const QVariantList &values)
{
    requireActive("findNearest");
    checkBrowseMode();
    if (!m_order.isActive())
        throw MemTableError(QStringLiteral("A tabela '%1' não tem índice ativo para a busca.").arg(m_name));
    const qsizetype at = m_view.lowerBound(keyToStorage(m_order.fieldIndexes(), values), m_order);
    m_view.moveTo(at);
    // A key after every row leaves the cursor past the end, with eof set.
    m_view.setEof(at == m_view.size());
    scrolled();
}

// ---- Filter

void MemTable::setFilter(const QString &text)
{
    // The text is parsed, and bound when it will apply, before anything changes, so a bad text
    // leaves the old filter and any pending edit alone.
    FilterExpression parsed(text);
    if (isActive() && m_filtered && !parsed.isEmpty())
        parsed.bind(m_fields, m_name);
    checkBrowseMode();
    m_filter = std::move(parsed);
    if (isActive() && m_filtered) {
        refreshView();
        notify(Event::DataReset);
        scrolled();
    }
}

void MemTable::setFiltered(bool on)
{
    checkBrowseMode();
    // Binding comes before the flag changes, so a bind error leaves filtering as it was.
    if (on && isActive())
        bindFilter();
    m_filtered = on;
    if (isActive()) {
        refreshView();
        notify(Event::DataReset);
    }
    // scrolled() runs even on a closed table, so the after-scroll handler is called here too.
    scrolled();
}

void MemTable::setFilterOptions(FilterOptions options)
{
    m_filterOptions = options;
    if (isActive() && m_filtered) {
        refreshView();
        notify(Event::DataReset);
        scrolled();
    }
}

void MemTable::setFilterHandler(FilterHandler handler)
{
    m_filterHandler = std::move(handler);
    if (isActive() && m_filtered) {
        refreshView();
        notify(Event::DataReset);
        scrolled();
    }
}

// ---- Loading and saving

void MemTable::replaceContent(TableContent content)
{
    // Calculated fields the packet does not name stay; a packet field with the same name replaces
    // them.
    std::vector<FieldDef> fields = std::move(content.fields);
    for (const FieldDef &def : m_fields) {
        const bool clash = std::any_of(fields.begin(), fields.end(),
            [&](const FieldDef &f) { return f.name.compare(def.name, Qt::CaseInsensitive) == 0; });
        if (def.kind != FieldKind::Data && !clash)
            fields.push_back(def);
    }
    // Check the index and the filter against the new fields before anything changes.
    std::swap(m_fields, fields);
    try {
        orderFor(m_indexName, m_indexFieldNames);
        if (m_filtered && !m_filter.isEmpty()) {
            FilterExpression check = m_filter;
            check.bind(m_fields, m_name);
        }
    } catch (...) {
        std::swap(m_fields, fields);
        throw;
    }
    std::swap(m_fields, fields);
    // Each row gets a slot per field, nulls for the kept calculated ones; original values are
    // resized only when the row has them.
    for (qsizetype i = 0; i < content.rows.size(); ++i) {
        Record *record = content.rows.at(i);
        record->values.resize(qsizetype(fields.size()));
        if (!record->original.isEmpty())
            record->original.resize(qsizetype(fields.size()));
    }
    // A pending edit belongs to the old rows, so it is discarded, not posted.
    cancel();
    m_fields = std::move(fields);
    applyDisplayLabels();
    m_store = std::move(content.rows);
    m_params = std::move(content.params);
    m_paramElements = std::move(content.paramElements);
    m_state = State::Browse;
    m_calcRecord = -1;
    m_order = orderFor(m_indexName, m_indexFieldNames);
    bindFilter();
    // Loaded rows get their InternalCalc values before the view is built, so filters and indexes
    // can use them.
    for (qsizetype i = 0; i < m_store.size(); ++i)
        runCalc(State::InternalCalc, m_store.at(i)->values);
    refreshView();
    notify(Event::DataReset);
    scrolled();
}

QByteArray MemTable::saveToXml(PacketEncoding encoding)
{
    requireActive("saveToXml");
    checkBrowseMode();
    // A pending edit is posted so it is part of the packet.
    return PacketWriter(encoding).write(m_fields, m_store, m_params, m_paramElements);
}

void MemTable::loadFromXml(const QByteArray &packet, const QString &packetName)
{
    // Errors name the packet, falling back to the table's name.
    replaceContent(PacketReader(packetName.isEmpty() ? m_name : packetName).read(packet));
}

void MemTable::saveToFile(const QString &path, PacketEncoding encoding)
{
    const QByteArray bytes = saveToXml(encoding);
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // save leaves the old file in place.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw MemTableError(QStringLiteral("Não foi possível gravar o arquivo '%1': %2")
                                .arg(path, fileErrorReason(file.errorString())));
}

void MemTable::loadFromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw MemTableError(QStringLiteral("Não foi possível ler o arquivo '%1': %2")
                                .arg(path, fileErrorReason(file.errorString())));
    // The file name without its folder names the packet in error messages.
    loadFromXml(file.readAll(), QFileInfo(path).fileName());
}

void MemTable::loadFromQuery(QSqlQuery &query, const QueryLoadOptions &options)
{
    // The loader gets the table's name, for use in its messages.
    replaceContent(QueryLoader(options).read(query, m_name));
}

} // namespace vqt
