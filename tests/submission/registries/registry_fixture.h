#pragma once

#include "support/fixture_db.h"
#include "support/fixture_dm.h"
#include "support/scripted_prompter.h"

#include <QModelIndex>
#include <QString>
#include <memory>

class QAbstractItemView;
class QLineEdit;
class QWidget;

namespace vqt::test {

// An exercise database with the client row, two entities and a fund, and DM on it, for
// the registry screens; the prompter records every message and answers the questions.
class RegistryFixture
{
public:
    RegistryFixture();
    ~RegistryFixture();

    // Makes DM; before it, a test may change the database (a constraint, a missing trigger).
    void start();

    // Types `text` over a cell of the grid through its editor, as a user does, and
    // commits it with Enter.
    static void typeInCell(QAbstractItemView &grid, int row, int column, const QString &text);
    // Types into an edit as a user does, over what it held.
    static void typeInto(QLineEdit *edit, const QString &text);
    // Shows the window and waits until it is active, so focus moves as for a user.
    static void showActive(QWidget &window);
    // What the database holds, as text; empty for null.
    QString text(const QString &sql) const;

    ScriptedPrompter prompter;
    FixtureDb db;
    std::unique_ptr<FixtureDm> dm;
};

} // namespace vqt::test
