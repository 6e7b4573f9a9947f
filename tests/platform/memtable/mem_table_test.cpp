/*
 * Exercises MemTable as an application drives it: cursor moves with bof and eof, the Edit and
 * Insert states with post and cancel, the change log with delta, mergeChangeLog and cancelUpdates,
 * the after-scroll, before-post and calculated-field handlers, and observer events. Most tests
 * share the Accounts fixture. Its three rows are merged in SetUp, so each test's changeCount
 * counts only its own changes. Decimal values are entered as text with a comma, and Bcd fields
 * read back through asScaled as whole hundredths, e.g. "1,50" gives 150.
 */
#include "platform/memtable/mem_table.h"
#include "platform/memtable/mem_table_error.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace {

using vqt::FieldKind;
using vqt::FieldType;
using vqt::MemTable;
using vqt::MemTableError;
using vqt::RowStatus;

// A small table of accounts: CODIGO (text), VALOR (2-decimal fixed point).
class Accounts : public ::testing::Test
{
protected:
    // CODIGO is required, which the failing post in MisuseRaisesClearErrors relies on.
    // mergeChangeLog turns the three appends into originals.
    void SetUp() override
    {
        t.addField(QStringLiteral("CODIGO"), FieldType::String, 20, true);
        t.addField({ QStringLiteral("VALOR"), FieldType::Bcd, 15, 2 });
        t.createDataSet();
        for (const char *code : { "1", "2", "3" })
            t.appendRecord({ QString::fromLatin1(code), QStringLiteral("%1,50").arg(code) });
        t.mergeChangeLog();
    }

    // Walks from the first row to eof and leaves the cursor at eof, so callers reposition before
    // reading a row.
    QStringList codes()
    {
        QStringList out;
        for (t.first(); !t.eof(); t.next())
            out << t.fieldByName(QStringLiteral("CODIGO")).asString();
        return out;
    }

    MemTable t { QStringLiteral("Contas") };
};

TEST_F(Accounts, CursorWalksForwardAndBack)
{
    EXPECT_EQ(t.recordCount(), 3);
    EXPECT_EQ(codes(), QStringList({ "1", "2", "3" }));
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(
        t.fieldByName(QStringLiteral("CODIGO")).asString(), QStringLiteral("3")); // stays on the last row
    t.last();
    QStringList back;
    // prior() from the first row sets bof, so the loop reads "1" and stops; field names match
    // regardless of case.
    for (; !t.bof(); t.prior())
        back << t.fieldByName(QStringLiteral("codigo")).asString();
    EXPECT_EQ(back, QStringList({ "3", "2", "1" }));
    // Record numbers start at 1: recNo 2 is code "2", and an empty table reports 0.
    t.setRecNo(2);
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_EQ(t.fieldByName(QStringLiteral("Codigo")).asString(), QStringLiteral("2"));
    const qint64 mark = t.bookmark();
    t.first();
    EXPECT_TRUE(t.gotoBookmark(mark));
    EXPECT_EQ(t.recNo(), 2);
}

TEST_F(Accounts, EmptyTableIsBothBofAndEof)
{
    t.emptyDataSet();
    t.first();
    EXPECT_TRUE(t.bof());
    EXPECT_TRUE(t.eof());
    EXPECT_TRUE(t.isEmpty());
    EXPECT_EQ(t.recNo(), 0);
    EXPECT_TRUE(t.fieldByName(QStringLiteral("CODIGO")).isNull());
    EXPECT_THROW(t.remove(), MemTableError);
}

TEST_F(Accounts, InsertGoesBeforeTheCurrentRow)
{
    t.setRecNo(2);
    // insert places the new row at the cursor's position, so once posted it is row 2 and the old
    // row 2 becomes row 3.
    t.insert();
    t.fieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("1A"));
    t.post();
    EXPECT_EQ(t.recNo(), 2);
    EXPECT_EQ(codes(), QStringList({ "1", "1A", "2", "3" }));
}

TEST_F(Accounts, EditPostsOrCancels)
{
    t.first();
    t.edit();
    t.fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("99,99"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR")).asScaled(2), 9999); // the edit buffer reads back
    // cancel drops the edit buffer, so the stored "1,50" reads 150 again.
    t.cancel();
    EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR")).asScaled(2), 150);
    t.edit();
    // 7.25 is kept as a two-decimal value and shown as "7,25"; only one change is counted, since
    // the cancelled edit left none.
    t.fieldByName(QStringLiteral("VALOR")).setAsFloat(7.25);
    t.next(); // moving posts
    t.first();
    EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR")).asString(), QStringLiteral("7,25"));
    EXPECT_EQ(t.changeCount(), 1);
}

TEST_F(Accounts, MisuseRaisesClearErrors)
{
    t.first();
    // Writing a field while browsing throws. fieldByName with an unknown name also throws, whereas
    // findField returns an invalid handle. addField after createDataSet throws as well.
    EXPECT_THROW(t.fieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("x")), MemTableError);
    EXPECT_THROW(t.fieldByName(QStringLiteral("NAO_EXISTE")), MemTableError);
    EXPECT_FALSE(t.findField(QStringLiteral("NAO_EXISTE")).isValid());
    EXPECT_THROW(t.addField(QStringLiteral("X"), FieldType::Integer), MemTableError);
    try {
        t.append();
        t.post(); // CODIGO is required
        FAIL() << "post without a required value";
    } catch (const MemTableError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("CODIGO")));
    }
    EXPECT_EQ(t.state(), MemTable::State::Insert); // still editable: the caller may fix it
    t.cancel();
    EXPECT_EQ(t.recordCount(), 3);
}

TEST_F(Accounts, EditOnAnEmptyTableInserts)
{
    t.emptyDataSet();
    // edit on an empty table switches to Insert instead of failing, so a value can be set and
    // posted.
    t.edit();
    EXPECT_EQ(t.state(), MemTable::State::Insert);
    t.fieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("9"));
    t.post();
    EXPECT_EQ(t.recordCount(), 1);
}

TEST_F(Accounts, DeleteLoopRemovesExactlyTheMatchingRows)
{
    t.appendRecord({ QStringLiteral("4"), 1 });
    t.first();
    // remove moves the cursor by itself, so the loop calls next only for a row it keeps; codes 1,
    // 3 and the appended 4 go, leaving 2.
    while (!t.eof()) {
        const int code = int(t.fieldByName(QStringLiteral("CODIGO")).asInteger());
        if (code % 2 == 1 || code == 4)
            t.remove();
        else
            t.next();
    }
    EXPECT_EQ(codes(), QStringList({ "2" }));
}

TEST_F(Accounts, ChangeLogKeepsOriginalsAndMerges)
{
    t.first();
    t.edit();
    t.fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("10"));
    t.post();
    // oldValue is the merged original "1,50", returned as the double 1.5.
    EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR")).oldValue(), QVariant(1.5));
    EXPECT_EQ(t.updateStatus(), RowStatus::Modified);
    t.next();
    t.remove(); // row "2"
    t.append();
    t.fieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("4"));
    t.post();
    t.append();
    t.fieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("5"));
    t.post();
    t.remove(); // inserted then deleted: leaves no trace
    // The three changes are the modify of row 1, the delete of row 2 and the insert of 4.
    EXPECT_EQ(t.changeCount(), 3);

    // Here delta lists modify, delete and insert in that order; original and current are indexed
    // by field, 0 for CODIGO and 1 for VALOR.
    const std::vector<vqt::DeltaRow> delta = t.delta();
    ASSERT_EQ(delta.size(), 3u);
    EXPECT_EQ(delta[0].kind, vqt::DeltaRow::Kind::Modify);
    EXPECT_EQ(delta[0].original[1], QVariant(1.5));
    EXPECT_EQ(delta[0].current[1], QVariant(10.0));
    EXPECT_EQ(delta[1].kind, vqt::DeltaRow::Kind::Delete);
    EXPECT_EQ(delta[1].original[0], QVariant(QStringLiteral("2")));
    EXPECT_EQ(delta[2].kind, vqt::DeltaRow::Kind::Insert);
    EXPECT_EQ(delta[2].current[0], QVariant(QStringLiteral("4")));

    // cancelUpdates undoes every pending change: row 2 returns, row 4 goes and row 1 gets back
    // 150.
    t.cancelUpdates();
    EXPECT_EQ(t.changeCount(), 0);
    EXPECT_EQ(codes(), QStringList({ "1", "2", "3" }));
    t.first();
    EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR")).asScaled(2), 150);

    t.edit();
    t.fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("10"));
    t.post();
    t.last();
    t.remove();
    // mergeChangeLog makes the current rows the new originals: the edit to 10 stays as 1000
    // hundredths, row 3 is gone, and no delta is left.
    t.mergeChangeLog();
    EXPECT_EQ(t.changeCount(), 0);
    EXPECT_TRUE(t.delta().empty());
    EXPECT_EQ(codes(), QStringList({ "1", "2" }));
    t.first();
    EXPECT_EQ(t.fieldByName(QStringLiteral("VALOR")).asScaled(2), 1000);
}

TEST_F(Accounts, ModifiedThenDeletedRowIsDeletedByItsOriginalValues)
{
    t.first();
    t.edit();
    t.fieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("X"));
    t.post();
    // The delete of a row edited since the merge carries its original values, so it holds CODIGO
    // "1" rather than "X".
    t.remove();
    const auto delta = t.delta();
    ASSERT_EQ(delta.size(), 1u);
    EXPECT_EQ(delta[0].kind, vqt::DeltaRow::Kind::Delete);
    EXPECT_EQ(delta[0].original[0], QVariant(QStringLiteral("1")));
}

// A plan table drives its payment table: each move of the plan's cursor filters the
// payments to that plan, and a payment refused by the check before posting is not saved.
TEST(MemTableEvents, AfterScrollFiltersTheDetailAndBeforePostRefuses)
{
    MemTable plans(QStringLiteral("CdsBlocoD"));
    plans.addField(QStringLiteral("ID"), FieldType::String, 10);
    MemTable payments(QStringLiteral("Pagamentos"));
    payments.addField(QStringLiteral("ID_BLOCOD"), FieldType::String, 10);
    payments.addField(QStringLiteral("TIPO"), FieldType::String, 3);
    payments.createDataSet();
    for (const char *row : { "A", "A", "B" })
        payments.appendRecord({ QString::fromLatin1(row), QStringLiteral("001") });
    // Runs on each move of the plans cursor, including first(), next() and a successful locate.
    // Filtering is switched off while the filter text changes, then back on with the current
    // plan's ID.
    plans.setAfterScrollHandler([&](MemTable &p) {
        payments.setFiltered(false);
        payments.setFilter(
            QStringLiteral(" ID_BLOCOD = '%1' ").arg(p.fieldByName(QStringLiteral("ID")).asString()));
        payments.setFiltered(true);
    });
    plans.createDataSet();
    plans.appendRecord({ QStringLiteral("A") });
    plans.appendRecord({ QStringLiteral("B") });
    plans.first();
    EXPECT_EQ(payments.recordCount(), 2);
    plans.next();
    EXPECT_EQ(payments.recordCount(), 1);
    EXPECT_TRUE(plans.locate(QStringLiteral("ID"), QStringLiteral("A")));
    EXPECT_EQ(payments.recordCount(), 2);

    // The check pads TIPO to three digits, e.g. "7" becomes "007", and throws for codes outside 1
    // to 36 such as "99". It writes the padded text back, so that text is what gets stored.
    payments.setBeforePostHandler([](MemTable &p) {
        const QString kind
            = p.fieldByName(QStringLiteral("TIPO")).asString().trimmed().rightJustified(3, QLatin1Char('0'));
        if (kind.toInt() < 1 || kind.toInt() > 36)
            throw MemTableError(QStringLiteral("Código inválido, consulte a tabela ao lado."));
        p.fieldByName(QStringLiteral("TIPO")).setAsString(kind);
    });
    payments.append();
    payments.fieldByName(QStringLiteral("ID_BLOCOD")).setAsString(QStringLiteral("A"));
    payments.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("99"));
    EXPECT_THROW(payments.post(), MemTableError);
    // A refused post leaves the row in Insert, so the caller can correct TIPO and post again.
    EXPECT_EQ(payments.state(), MemTable::State::Insert);
    payments.fieldByName(QStringLiteral("TIPO")).setAsString(QStringLiteral("7"));
    payments.post();
    EXPECT_EQ(payments.fieldByName(QStringLiteral("TIPO")).asString(), QStringLiteral("007"));
    // The filter still shows plan A, so its two payments plus the new one make 3.
    EXPECT_EQ(payments.recordCount(), 3);
}

// The example at the top of mem_table.h, as written there.
TEST(MemTableExample, HeaderExampleRuns)
{
    MemTable t(QStringLiteral("Contas"));
    t.addField(QStringLiteral("CODIGO"), FieldType::String, 20);
    t.addField({ QStringLiteral("VALOR"), FieldType::Bcd, 15, 2 });
    t.createDataSet();
    t.append();
    // fieldByName also takes a plain string literal and matches names regardless of case.
    t.fieldByName("codigo").setAsString(QStringLiteral("1.1"));
    t.fieldByName("VALOR").setAsString(QStringLiteral("10,50"));
    t.post();
    qlonglong sum = 0;
    for (t.first(); !t.eof(); t.next())
        sum += t.fieldByName("VALOR").asScaled(2);
    EXPECT_EQ(sum, 1050);
}

// A court code table: the internally calculated field strips the dots of the code, and
// the handler fills it only in the internal pass, as the revenue screens expect.
TEST(MemTableCalc, InternalAndPlainCalculatedFields)
{
    MemTable t(QStringLiteral("CdsRecVQT"));
    t.addField(QStringLiteral("Codigo"), FieldType::FixedChar, 250);
    t.addField(QStringLiteral("Descricao"), FieldType::FixedChar, 250);
    // An InternalCalc field is filled only in the handler's internal pass; ROTULO is a plain
    // calculated field, filled in the other passes.
    t.addCalculatedField(QStringLiteral("CODIGO_FILTRO"), FieldType::String, 16, FieldKind::InternalCalc);
    t.addCalculatedField(QStringLiteral("ROTULO"), FieldType::String, 300);
    int internalRuns = 0;
    // Called in state InternalCalc once per stored row (twice for the two appends), and in another
    // state for the plain calculated field.
    t.setCalcFieldsHandler([&](MemTable &table) {
        if (table.state() == MemTable::State::InternalCalc) {
            ++internalRuns;
            table.fieldByName(QStringLiteral("CODIGO_FILTRO"))
                .setAsString(table.fieldByName(QStringLiteral("Codigo")).asString().remove(QLatin1Char('.')));
        } else {
            table.fieldByName(QStringLiteral("ROTULO"))
                .setAsString(table.fieldByName(QStringLiteral("Codigo")).asString() + QStringLiteral(" - ")
                    + table.fieldByName(QStringLiteral("Descricao")).asString());
        }
    });
    t.createDataSet();
    t.appendRecord({ QStringLiteral("1.1.1.2"), QStringLiteral("Impostos") });
    t.appendRecord({ QStringLiteral("1.3.1"), QStringLiteral("Aluguéis") });
    EXPECT_EQ(internalRuns, 2);
    t.first();
    EXPECT_EQ(t.fieldByName(QStringLiteral("codigo_filtro")).asString(), QStringLiteral("1112"));
    EXPECT_EQ(t.fieldByName(QStringLiteral("ROTULO")).asString(), QStringLiteral("1.1.1.2 - Impostos"));
    // Filters can test the internal calculated field: only "1.3.1" gives a value starting with
    // "131".
    t.setFilter(QStringLiteral(" CODIGO_FILTRO LIKE '131%' "));
    t.setFiltered(true);
    EXPECT_EQ(t.recordCount(), 1);
    EXPECT_EQ(t.fieldByName(QStringLiteral("ROTULO")).asString(), QStringLiteral("1.3.1 - Aluguéis"));
    // A write to CODIGO_FILTRO while browsing throws.
    EXPECT_THROW(
        t.fieldByName(QStringLiteral("CODIGO_FILTRO")).setAsString(QStringLiteral("x")), MemTableError);
    // Calculated fields never reach the packet.
    EXPECT_FALSE(t.saveToXml().contains("ROTULO"));
}

} // namespace

namespace {

// What the grids and edits showing a table are told.
TEST_F(Accounts, ObserversHearEveryChangeOnceControlsAreEnabled)
{
    QStringList heard;
    const int id = t.addObserver([&](MemTable::Event event, int field) {
        // names is indexed by the event's integer value, so it must follow the enumerators' order.
        // field is negative when the event concerns no field, and then nothing is appended.
        static const char *names[] = { "reset", "cursor", "state", "field", "update", "destroyed" };
        heard << QString::fromLatin1(names[int(event)]) + (field >= 0 ? QString::number(field) : QString());
    });
    t.first();
    t.edit();
    t.fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("9"));
    t.post(); // in place
    t.append();
    t.fieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("4"));
    t.post(); // a new row moves the others
    // Trace: first() gives cursor; edit gives state; VALOR, field 1, gives field1; the in-place
    // post gives update then state; append gives state; CODIGO gives field0. The post of a new row
    // gives update and then reset rather than a state event.
    EXPECT_EQ(heard,
        QStringList({ "cursor", "state", "field1", "update", "state", "state", "field0", "update", "reset" }));

    heard.clear();
    // While controls are disabled no event is sent; enableControls then sends a single reset,
    // however far the cursor moved.
    t.disableControls();
    for (t.first(); !t.eof(); t.next()) { }
    t.enableControls();
    EXPECT_EQ(heard, QStringList({ "reset" }));

    heard.clear();
    t.removeObserver(id);
    t.first();
    EXPECT_TRUE(heard.isEmpty());
}

TEST_F(Accounts, AnUpdateRecordObserverCanRefuseThePost)
{
    // On UpdateRecord the observer writes text that is not a number into the Bcd field, so post
    // throws and the row stays in Edit.
    t.addObserver([&](MemTable::Event event, int) {
        if (event == MemTable::Event::UpdateRecord)
            t.fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("dez")); // not a number
    });
    t.first();
    t.edit();
    EXPECT_FALSE(t.hasPendingChanges()); // in Edit, nothing changed yet
    t.fieldByName(QStringLiteral("CODIGO")).setAsString(QStringLiteral("1A"));
    EXPECT_TRUE(t.modified());
    EXPECT_TRUE(t.hasPendingChanges());
    EXPECT_THROW(t.post(), MemTableError);
    EXPECT_EQ(t.state(), MemTable::State::Edit);
}

TEST_F(Accounts, AnyVisibleRowReadsWithoutMovingTheCursor)
{
    t.setRecNo(2);
    t.edit();
    t.fieldByName(QStringLiteral("VALOR")).setAsString(QStringLiteral("7"));
    // storedValue takes a row index from 0 over the visible rows. Row 1 is the one being edited,
    // so it returns the edit buffer's 700 hundredths, while row 3 is past the end and gives an
    // invalid QVariant.
    EXPECT_EQ(t.storedValue(1, 1), QVariant(qlonglong(700))); // the edit buffer
    EXPECT_EQ(t.storedValue(2, 0), QVariant(QStringLiteral("3")));
    EXPECT_EQ(t.storedValue(3, 0), QVariant());
    // insertPosition is -1 when no row is being inserted; insert on row 2 gives index 1, and
    // append gives 3, the row count.
    EXPECT_EQ(t.insertPosition(), -1);
    t.post();
    t.insert();
    EXPECT_EQ(t.insertPosition(), 1); // before the current row
    EXPECT_EQ(t.storedValue(-1, 0), QVariant()); // the row being inserted is the current one
    t.cancel();
    t.append();
    EXPECT_EQ(t.insertPosition(), 3);
    t.cancel();
    // bookmarkAt returns 0 for an index past the last row, such as 5, and a nonzero bookmark for a
    // real row; bookmarkAt(2) leads to recNo 3.
    EXPECT_NE(t.bookmarkAt(0), 0);
    EXPECT_TRUE(t.gotoBookmark(t.bookmarkAt(2)));
    EXPECT_EQ(t.recNo(), 3);
    EXPECT_EQ(t.bookmarkAt(5), 0);
}

} // namespace
