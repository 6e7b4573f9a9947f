// An annex run cut off inside the store: the run goes in a child process (tests/cutoff_child)
// killed at a named point (platform/os/kill_point.h); the stored rows stay all old, and the
// next run stores all new ones.

#include "anexo3_fixture.h"
#include "platform/db/sql_rows.h"
#include "support/child_run.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo3Fixture;
using Db = Anexo3Fixture::Db;

class Anexo3CutOff : public testing::TestWithParam<const char *>
{
protected:
    Anexo3CutOff()
    {
        f.item(Db::Current, 1, "1118.01.1.1", 5000);
        f.receipt(Db::Current, 1, 1, 1000);
        f.receipt(Db::Current, 1, 4, 500);
        f.item(Db::Current, 2, "1118.02.3.1");
        f.receipt(Db::Current, 2, 2, 300);
        f.item(Db::Previous, 1, "1118.01.1.1");
        f.receipt(Db::Previous, 1, 12, 400);
    }

    // The embedded engine serves a database to one process at a time.
    test::ChildOutcome runInChild(const QString &killPoint = {})
    {
        f.db.connection().close();
        f.db.previous()->close();
        const test::ChildOutcome outcome
            = test::runChild({ QStringLiteral("annex"), f.db.programDir(), QStringLiteral("04") }, killPoint);
        f.db.previous()->open();
        f.db.connection().open();
        return outcome;
    }

    // Every stored row of the annex, every column, in a fixed order.
    QList<QVariantList> storedRows() const
    {
        return f.db
            .query(QStringLiteral("SELECT * FROM ANEXO_RREO_03 ORDER BY ANO, MES, LAYOUT_STN, TIPO_RELATORIO, CODIGO"))
            .data();
    }

    Anexo3Fixture f { 2019 };
};

TEST_P(Anexo3CutOff, StoredRowsStayAllOldAndTheNextRunStoresAllNew)
{
    const test::ChildOutcome first = runInChild();
    ASSERT_TRUE(first.succeeded()) << first.errors.toStdString() << first.shown.join(u'\n').toStdString();
    const QList<QVariantList> earlier = storedRows();
    ASSERT_FALSE(earlier.isEmpty());
    EXPECT_EQ(f.stored(3, "TOTAL"), 1900);

    f.receipt(Db::Current, 1, 3, 250);
    const test::ChildOutcome cut = runInChild(QString::fromLatin1(GetParam()));
    ASSERT_TRUE(cut.killed) << cut.errors.toStdString() << cut.shown.join(u'\n').toStdString();
    EXPECT_TRUE(storedRows() == earlier) << "the rows changed although the store was cut off";

    const test::ChildOutcome next = runInChild();
    ASSERT_TRUE(next.succeeded()) << next.errors.toStdString() << next.shown.join(u'\n').toStdString();
    EXPECT_TRUE(next.shown.isEmpty()) << next.shown.join(u'\n').toStdString();
    EXPECT_EQ(storedRows().size(), earlier.size());
    EXPECT_EQ(f.stored(3, "TOTAL"), 2150);
    EXPECT_EQ(f.stored(3, "MES11"), 250);
}

INSTANTIATE_TEST_SUITE_P(InsideTheStore, Anexo3CutOff,
    testing::Values("annex-store.deleted", "annex-store.row:5", "annex-store.commit"),
    [](const testing::TestParamInfo<const char *> &point) {
        std::string name = point.param;
        for (char &c : name) {
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        }
        return name;
    });

} // namespace
} // namespace vqt
