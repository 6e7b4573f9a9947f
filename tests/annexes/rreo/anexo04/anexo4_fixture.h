#pragma once

#include "annexes/rreo/anexo04/tdm_rreo_anexo4.h"
#include "support/accounting_rows.h"
#include "support/fixture_db.h"
#include "support/scripted_prompter.h"

#include <QString>
#include <memory>

namespace vqt::test {

// An exercise database for RREO annex 4: a client of `year` in `state`, the city hall
// (entity 1) and the pension regime's entities (TIPO 8): 8 of plan "P" and 9 of plan "F";
// the previous exercise's database with the same entities when asked. `rows` and `previous`
// build the accounting rows of each.
class Anexo4Fixture
{
public:
    explicit Anexo4Fixture(int year, bool withPrevious = true, const QString &state = QStringLiteral("SP"));

    FixtureDb db;
    AccountingRows rows;
    std::unique_ptr<AccountingRows> previous;
    ScriptedPrompter prompter;
    QStringList errors;
    // What annex() creates the module with.
    QString layout = QStringLiteral("S");
    bool notaExp = false;
    bool errata = false;
    bool apaga = true;
    // Whether the previous exercise answers; by default, when its database was made.
    std::optional<bool> previousAnswers;

    // The module for a bimester, with its first and last day.
    std::unique_ptr<TDM_RREO_ANEXO4> annex(int bimester = 2, int divisor = 1);
    static QString firstDay(int year, int bimester);
    static QString lastDay(int year, int bimester);

    // A stored computed value (ANO null) of the layout; -999999 when the row is missing.
    double stored(const QString &section, const QString &plan, int code, const QString &column,
        int bimester = 2) const;
    int storedRows(int bimester = 2, const QString &plan = {}) const;
    // A previous-exercise row typed by the user (ANO = year - 1).
    void typedRow(const QString &section, const QString &plan, int code, const QVariantMap &values, int bimester = 2);

private:
    std::unique_ptr<Connection> m_missingPrevious;
};

} // namespace vqt::test
