/*
 * Checks that AnnexStore replaces one scoped slice of an annex table with the rows of an
 * AnnexWorkTable. The scope is built from chained equal and isNull calls and rendered as a DELETE
 * with placeholders. replace then deletes the matching stored rows and inserts the work-table rows
 * over one FixtureDb connection.
 */
#include "annexes/engine/annex_store.h"
#include "annexes/engine/annex_work_table.h"
#include "support/fixture_db.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// RREO 4's scope: computed rows have an empty ANO, rows of old versions an empty layout
// that counts as "S"; the typed rows of the previous year stay.
TEST(AnnexStore, ScopeWithEmptyYearAndDefaultLayout)
{
    FixtureDb db;
    db.exec(QStringLiteral("CREATE TABLE ANEXO_T (CODIGO INTEGER, BIMESTRE VARCHAR(1), ANO VARCHAR(4), "
                           "LAYOUT_STN VARCHAR(1), VALOR DOUBLE PRECISION)"));
    // Rows 1 and 2 match the scope, row 1 only because its NULL layout is read as 'S'. Row 3 has a
    // year, row 4 has layout 'N' and row 5 another bimester, so 3, 4 and 5 must survive.
    db.exec(QStringLiteral("INSERT INTO ANEXO_T VALUES (1, '2', NULL, NULL, 1)"));
    db.exec(QStringLiteral("INSERT INTO ANEXO_T VALUES (2, '2', NULL, 'S', 2)"));
    db.exec(QStringLiteral("INSERT INTO ANEXO_T VALUES (3, '2', '2021', 'S', 3)"));
    db.exec(QStringLiteral("INSERT INTO ANEXO_T VALUES (4, '2', NULL, 'N', 4)"));
    db.exec(QStringLiteral("INSERT INTO ANEXO_T VALUES (5, '3', NULL, 'S', 5)"));

    AnnexTableDef def;
    def.tableName = QStringLiteral("ANEXO_T");
    def.columns = { AnnexColumn::integer(QStringLiteral("CODIGO")),
        AnnexColumn::text(QStringLiteral("BIMESTRE"), 1), AnnexColumn::text(QStringLiteral("ANO"), 4),
        AnnexColumn::text(QStringLiteral("LAYOUT_STN"), 1), AnnexColumn::number(QStringLiteral("VALOR")) };
    AnnexWorkTable table(def);
    // The second list gives text cells by column name. ANO is left out, and the last check expects
    // it to be stored as NULL.
    table.insertRow({ 0, 0, 0, 0, 9, {}, {}, {} },
        { { QStringLiteral("BIMESTRE"), QStringLiteral("2") },
            { QStringLiteral("LAYOUT_STN"), QStringLiteral("S") } });

    AnnexStoreScope scope;
    // The third argument of equal is the default for NULL cells, which produces the COALESCE in
    // the statement below.
    scope.equal(QStringLiteral("BIMESTRE"), QStringLiteral("2"))
        .isNull(QStringLiteral("ANO"))
        .equal(QStringLiteral("LAYOUT_STN"), QStringLiteral("S"), QStringLiteral("S"));
    EXPECT_EQ(AnnexStore::deleteStatement(def.tableName, scope),
        QStringLiteral(
            "DELETE FROM ANEXO_T WHERE BIMESTRE = ? AND ANO IS NULL AND COALESCE(LAYOUT_STN, 'S') = ?"));
    // The expected 1 equals the number of work-table rows, although two stored rows are deleted.
    EXPECT_EQ(AnnexStore::replace(db.connection(), scope, true, table), 1);

    QList<int> codes;
    for (const QVariantList &row :
        db.query(QStringLiteral("SELECT CODIGO FROM ANEXO_T ORDER BY CODIGO")).data())
        codes << row.at(0).toInt();
    EXPECT_EQ(codes, QList<int>({ 3, 4, 5, 9 }));
    // The null cell went in as NULL.
    EXPECT_TRUE(db.query(QStringLiteral("SELECT ANO FROM ANEXO_T WHERE CODIGO = 9")).value(0, 0).isNull());
}

} // namespace
} // namespace vqt
