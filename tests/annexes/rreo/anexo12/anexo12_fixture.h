#pragma once

#include "annexes/rreo/anexo12/tdm_rreo_anexo12.h"
#include "support/accounting_rows.h"
#include "support/fixture_db.h"
#include "support/scripted_prompter.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace vqt::test {

// An exercise database with a client of `year` in `state` and the city hall (entity 1), and
// what annex() creates RREO annex 12 with (the court-database export's arguments unless
// changed).
class Anexo12Fixture
{
public:
    explicit Anexo12Fixture(int year, const QString &state = QStringLiteral("MG"));

    FixtureDb db;
    AccountingRows rows;
    ScriptedPrompter prompter;
    QStringList errors;

    QString layout = QStringLiteral("S");
    int bimester = 2;
    int divisor = 1;
    bool apaga = true;
    bool layout1506 = false;
    bool notaExp = false;
    bool errata = false;
    Connection *previous = nullptr;
    double controles[5] = { 0, 0, 0, 0, 0 };
    bool previousAnswers = false; // what the previous-exercise probe says

    std::unique_ptr<TDM_RREO_ANEXO12> annex();
    // A stored cell of the bimester and layout (null when the row is missing too).
    QVariant stored(int code, const QString &column) const;
    double value(int code, const QString &column) const { return stored(code, column).toDouble(); }
    QString text(int code, const QString &column) const { return stored(code, column).toString(); }
    int storedRows() const;
    bool has(int code) const;
    // A budget line of the health function: CFPRO "10.<subfunction>...".
    int healthLine(const char *subfuncao, const char *fonte, double dotac, const QVariantMap &more = {});
};

} // namespace vqt::test
