/*
 * Seeds a fixture database for the registry screen tests and gives those tests helpers that drive
 * widgets the way a user does. The constructor adds the client row, entities 1 and 2, and funds 5
 * and 6. start() then builds the data module over that database, so a test can change the database
 * between construction and start(). typeInCell and typeInto clear and retype through focus and key
 * events rather than setters, showActive makes a window active before input, and text() reads one
 * value back from the database.
 */
#include "registry_fixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace vqt::test {

RegistryFixture::RegistryFixture()
{
    db.insertClient();
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, COD_VQT, CODTESSAL) "
                           "VALUES (1, 'PREFEITURA MUNICIPAL', 1, '0101', 10)"));
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CAMARA MUNICIPAL', 2)"));
    db.exec(QStringLiteral("INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO, COD_VQT) "
                           "VALUES (5, 'FMS', 'FUNDO MUNICIPAL DE SAUDE', '0505')"));
    db.exec(QStringLiteral("INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO) "
                           "VALUES (6, 'FMAS', 'FUNDO MUNICIPAL DE ASSISTENCIA')"));
}

RegistryFixture::~RegistryFixture() = default;

// Assigning a new module destroys any module an earlier call made, so each call starts over on the
// database as it stands at that moment.
void RegistryFixture::start()
{
    dm = std::make_unique<FixtureDm>(db);
}

void RegistryFixture::typeInCell(QAbstractItemView &grid, int row, int column, const QString &text)
{
    // The cell is made current and pending events are processed before edit(), so the view has
    // settled on the index when the editor opens.
    const QModelIndex index = grid.model()->index(row, column);
    grid.setCurrentIndex(index);
    QCoreApplication::processEvents();
    grid.edit(index);
    // The editor is taken as the first QLineEdit under the viewport. A failed ASSERT only returns
    // from this helper, and the calling test goes on.
    auto *editor = grid.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr) << "no editor on row " << row << ", column " << column;
    // Select-all followed by Delete empties the old text, so the keys typed next replace the value
    // rather than append to it. Return then commits, and the final processEvents lets the commit
    // reach the model.
    editor->selectAll();
    QTest::keyClick(editor, Qt::Key_Delete);
    QTest::keyClicks(editor, text);
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
}

// Nothing is committed here: no Return is sent, so the value is taken up only by whatever the edit
// itself does on each change or when it loses focus.
void RegistryFixture::typeInto(QLineEdit *edit, const QString &text)
{
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

// Activating the window and waiting for it matters because focus-in and focus-out events, which
// the screens' checks depend on, are only delivered as for a user in an active window.
void RegistryFixture::showActive(QWidget &window)
{
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

QString RegistryFixture::text(const QString &sql) const
{
    // Only the first column of the first row is read. No rows gives an empty string, and a null
    // value gives an empty string through toString().
    const SqlRows rows = db.query(sql);
    return rows.isEmpty() ? QString() : rows.value(0, 0).toString();
}

} // namespace vqt::test
