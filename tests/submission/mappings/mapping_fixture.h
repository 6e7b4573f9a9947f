#pragma once

#include "support/fixture_db.h"
#include "support/fixture_dm.h"
#include "support/scripted_prompter.h"

#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace vqt::test {

// An exercise database with expense natures, functions, subfunctions, revenues, retention
// items and funding sources, DM on it, and small court tables in its table-definitions
// folder; the prompter records every message and answers the questions.
class MappingFixture
{
public:
    MappingFixture();
    ~MappingFixture();

    // Makes DM; before it, a test may add rows or court tables.
    void start();
    // Writes a court table as a data packet (fields Codigo, Descricao) into "TD".
    void writeCourtTable(const QString &fileName, const std::vector<std::pair<QString, QString>> &rows);
    // What the database holds, as text; empty for null.
    QString text(const QString &sql) const;
    // Whether a wait window is still on screen.
    static bool waitWindowShown();

    ScriptedPrompter prompter;
    FixtureDb db;
    std::unique_ptr<FixtureDm> dm;
};

} // namespace vqt::test
