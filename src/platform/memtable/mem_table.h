#pragma once

#include "platform/memtable/field_def.h"
#include "platform/memtable/field_ref.h"
#include "platform/memtable/filter_expression.h"
#include "platform/memtable/record_order.h"
#include "platform/memtable/record_store.h"
#include "platform/memtable/row_view.h"
#include "platform/memtable/table_content.h"

#include <QByteArray>
#include <QFlags>
#include <QHash>
#include <QSqlRecord>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QSqlQuery;

namespace vqt {

// How a packet is written: UTF-8 with the encoding declared (the default, what the other
// programs of the family read), or Windows-1252 bytes under a declaration without
// encoding, as older writers of the format leave them.
enum class PacketEncoding { Utf8, Ansi };

struct QueryLoadOptions
{
    bool trimChar = true; // right-trim the blanks of CHAR columns
    int bytesPerChar = 1; // a driver reporting sizes in bytes (QIBASE on UTF8: 4)
    // The executed query's column layout when the caller already has it (read once per
    // statement text); the driver is asked otherwise.
    std::optional<QSqlRecord> record;
};

// An in-memory table: typed fields, rows with a cursor, a change log, locate, indexes,
// filters, the XML data-packet format and loading from a query.
//
//   MemTable t(QStringLiteral("Contas"));
//   t.addField(QStringLiteral("CODIGO"), FieldType::String, 20);
//   t.addField({QStringLiteral("VALOR"), FieldType::Bcd, 15, 2});
//   t.createDataSet();
//   t.append();
//   t.fieldByName("codigo").setAsString(QStringLiteral("1.1"));
//   t.fieldByName("VALOR").setAsString(QStringLiteral("10,50"));
//   t.post();
//   for (t.first(); !t.eof(); t.next())
//       qDebug() << t.fieldByName("VALOR").asScaled(2); // 1050
//
// Field names are matched without regard to case. Misuse and bad values raise
// MemTableError (mem_table_error.h).
class MemTable
{
public:
    enum class State { Inactive, Browse, Edit, Insert, CalcFields, InternalCalc, FilterRecord };
    enum LocateOption { CaseInsensitive = 0x1, PartialKey = 0x2 };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)
    enum FilterOption { FilterCaseInsensitive = 0x1, FilterNoPartialCompare = 0x2 };
    Q_DECLARE_FLAGS(FilterOptions, FilterOption)
    using Handler = std::function<void(MemTable &)>;
    using FilterHandler = std::function<bool(MemTable &)>;

    // What a table tells the grids and edits that show it (its observers).
    enum class Event {
        DataReset, // rows loaded, added, removed, reordered or filtered; the table opened or closed
        CursorMoved, // the cursor landed on a row (also after a reset)
        StateChanged, // the current row entered or left Edit or Insert state in place
        FieldChanged, // a field of the row being edited was written (its index is given)
        UpdateRecord, // post() is about to save: controls write what they still hold (may throw)
        Destroyed, // the table is going away; drop every reference to it
    };
    using Observer = std::function<void(Event event, int field)>;

    explicit MemTable(const QString &name = QString());
    ~MemTable();
    MemTable(const MemTable &) = delete;
    MemTable &operator=(const MemTable &) = delete;

    const QString &name() const { return m_name; }

    // ---- Observers: the controls showing the table (core/screen's grid model and record
    // binding). Events are sent synchronously, at the end of the operation that caused them.
    // While controls are disabled (nested calls count) nothing is sent; enabling them again
    // sends one DataReset, so a loop over many rows does not repaint at every step.
    int addObserver(Observer observer); // returns the id for removeObserver
    void removeObserver(int id);
    void disableControls() { ++m_controlsDisabled; }
    bool controlsDisabled() const { return m_controlsDisabled > 0; }
    void enableControls();

    // ---- Structure (while the table is inactive)
    void addField(const FieldDef &def);
    void addField(const QString &name, FieldType type, int size = 0, bool required = false);
    // Calculated fields get their values from the handler: kind Calculated each time a row
    // is read, kind InternalCalc when a row is posted or loaded (those can be filtered and
    // indexed). The handler reads the row's fields and sets the calculated ones; state()
    // tells which pass runs (CalcFields or InternalCalc).
    void addCalculatedField(
        const QString &name, FieldType type, int size = 0, FieldKind kind = FieldKind::Calculated);
    void setCalcFieldsHandler(Handler handler) { m_calcHandler = std::move(handler); }
    // Runs after the cursor lands on a row by navigation, a search, a deletion or a new
    // view (open, load, filter, index); a master table filters its detail table here.
    void setAfterScrollHandler(Handler handler) { m_afterScroll = std::move(handler); }
    // Runs first in post(), with the row still editable; throw to refuse the post (the
    // table stays in Edit or Insert state).
    void setBeforePostHandler(Handler handler) { m_beforePost = std::move(handler); }
    // Runs once a post has saved the row into the table (browse state, cursor on the row);
    // what it raises reaches post()'s caller, the row staying posted.
    void setAfterPostHandler(Handler handler) { m_afterPost = std::move(handler); }
    void clearFields();
    // The caption of a field in messages (FieldDef::displayLabel), kept for the table's
    // life: fields made again when the table is opened take it too.
    void setDisplayLabel(const QString &field, const QString &label);
    int fieldCount() const { return int(m_fields.size()); }
    const std::vector<FieldDef> &fieldDefs() const { return m_fields; }
    int fieldIndex(const QString &name) const; // -1 when missing
    bool hasField(const QString &name) const { return fieldIndex(name) >= 0; }
    FieldRef fieldByName(const QString &name); // throws when missing
    FieldRef findField(const QString &name); // invalid FieldRef when missing
    FieldRef field(int index);

    // ---- Opening and closing
    void createDataSet(); // opens empty with the declared fields
    void close(); // drops the rows; fields, index and filter settings stay
    bool isActive() const { return m_state != State::Inactive; }
    State state() const { return m_state; }
    void emptyDataSet(); // removes every row and the change log

    // ---- Cursor (over the rows the filter lets through, in index order)
    void first();
    void last();
    void next();
    void prior();
    bool eof() const { return m_view.eof(); }
    bool bof() const { return m_view.bof(); }
    bool isEmpty() const { return m_view.isEmpty(); }
    int recordCount() const { return int(m_view.size()); }
    int recNo() const { return int(m_view.pos()) + 1; } // 1-based; 0 when empty
    void setRecNo(int recNo);
    qint64 bookmark() const; // 0 when there is no current row
    bool gotoBookmark(qint64 bookmark); // false when the row is gone or filtered out

    // ---- Editing. Moving the cursor, append/insert, searches and saving post a pending
    // edit; close discards it. edit() on an empty table inserts, as the platform does.
    void append();
    void insert(); // before the current row
    void edit();
    void post();
    void cancel();
    void remove(); // deletes the current row
    void appendRecord(const QVariantList &values); // append + values in field order + post
    void checkBrowseMode(); // posts a pending edit
    // In Insert state: a field was written since append/insert; in Edit state: since edit().
    bool modified() const { return m_modified; }
    // Something a save would write: a row being inserted, a changed row being edited, or
    // rows in the change log.
    bool hasPendingChanges() const
    {
        return m_state == State::Insert || (m_state == State::Edit && m_modified) || changeCount() > 0;
    }

    // ---- Reading any visible row without moving the cursor (grids). `row` is 0-based in
    // the view's order, -1 for the current row (the row in Insert state while there is
    // one); the row in Edit state reads its edit buffer. The stored form of the value
    // (memvalue::toText etc. read it); null for a row or field that does not exist.
    QVariant storedValue(int row, int field) const;
    // The bookmark of a visible row (0-based), 0 when there is none.
    qint64 bookmarkAt(int row) const;
    // Where the row in Insert state shows among the visible rows: before the current row,
    // or after the last when appending; -1 in any other state.
    int insertPosition() const;

    // ---- Change log
    int changeCount() const { return m_store.changeCount(); }
    RowStatus updateStatus() const; // of the current row
    void mergeChangeLog(); // the current state becomes the baseline
    void cancelUpdates(); // back to the baseline
    std::vector<DeltaRow> delta() const;
    void acceptChanges(const QList<qint64> &recordIds); // merges those rows' changes only

    // ---- Search. All act on the visible rows and move the cursor on success.
    // `fields` is "A;B"; `values` a single value or a QVariantList, one per field.
    bool locate(const QString &fields, const QVariant &values, LocateOptions options = {});
    void setIndexFieldNames(const QString &fields); // "A;B"; "" for natural order
    QString indexFieldNames() const { return m_indexFieldNames; }
    void addIndex(const IndexDef &index);
    void setIndexName(const QString &name); // one of addIndex(); "" for natural order
    QString indexName() const { return m_indexName; }
    // Exact match on the leading fields of the active index (values converted to the
    // fields' types: "0" finds integer 0); positions on the first matching row.
    bool findKey(const QVariantList &values);
    void findNearest(const QVariantList &values); // first row at or after the key

    // ---- Filter. The text applies while filtered() is on; so does the handler when set.
    void setFilter(const QString &text); // throws when the text does not parse
    QString filter() const { return m_filter.text(); }
    void setFiltered(bool on);
    bool filtered() const { return m_filtered; }
    void setFilterOptions(FilterOptions options);
    void setFilterHandler(FilterHandler handler); // reads fields of the row being tested

    // ---- XML data packets (packet_reader.h / packet_writer.h describe the format)
    QByteArray saveToXml(PacketEncoding encoding = PacketEncoding::Utf8);
    // Replaces fields and rows with the packet's (calculated fields stay). On any fault
    // throws MemTableError naming `packetName` and leaves the table as it was.
    void loadFromXml(const QByteArray &packet, const QString &packetName = QString());
    void saveToFile(const QString &path, PacketEncoding encoding = PacketEncoding::Utf8);
    void loadFromFile(const QString &path);
    const QList<QPair<QString, QString>> &packetParams() const { return m_params; }

    // ---- Loading a query result (all rows, fields typed from the driver's columns)
    void loadFromQuery(QSqlQuery &query, const QueryLoadOptions &options = {});

private:
    friend class FieldRef;

    const QVariantList *currentRow() const;
    QVariant readValue(int field) const;
    QVariant readOldValue(int field) const;
    void writeValue(int field, const QVariant &value);
    void requireActive(const char *operation) const;
    void replaceContent(TableContent content);
    void runCalc(State pass, QVariantList &values);
    bool passesFilter(Record *record);
    void refreshView(const Record *keep = nullptr);
    void scrolled();
    void applyDisplayLabels();
    RecordOrder orderFor(const QString &indexName, const QString &indexFields) const;
    void applyOrder(const QString &indexName, const QString &indexFields);
    void bindFilter();
    QVariantList keyToStorage(const std::vector<int> &fields, const QVariantList &values) const;

    QString m_name;
    std::vector<FieldDef> m_fields;
    QHash<QString, QString> m_displayLabels; // by upper-case field name
    RecordStore m_store;
    QList<QPair<QString, QString>> m_params;
    std::vector<PacketElement> m_paramElements;
    State m_state = State::Inactive;

    RowView m_view;

    QVariantList m_buffer; // the row being edited or inserted
    Record *m_editing = nullptr; // Edit: the row; Insert: the row to insert before
    bool m_appending = false;
    const QVariantList *m_context = nullptr; // row read by the calc and filter handlers
    QVariantList *m_calcTarget = nullptr;
    mutable QVariantList m_calcValues; // calculated values of the current row
    mutable qint64 m_calcRecord = -1;

    QString m_indexFieldNames;
    QString m_indexName;
    std::vector<IndexDef> m_indexes;
    RecordOrder m_order;

    FilterExpression m_filter;
    FilterHandler m_filterHandler;
    FilterOptions m_filterOptions;
    bool m_filtered = false;
    Handler m_calcHandler;
    Handler m_afterScroll;
    Handler m_beforePost;
    Handler m_afterPost;
    bool m_inScroll = false;
    bool m_modified = false;

    void notify(Event event, int field = -1);
    std::vector<std::pair<int, Observer>> m_observers;
    int m_nextObserverId = 1;
    int m_controlsDisabled = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(MemTable::LocateOptions)
Q_DECLARE_OPERATORS_FOR_FLAGS(MemTable::FilterOptions)

} // namespace vqt
