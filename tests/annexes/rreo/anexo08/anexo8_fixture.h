#pragma once

#include "annexes/rreo/anexo08/tdm_rreo_anexo8.h"
#include "support/accounting_rows.h"
#include "support/fixture_db.h"
#include "support/scripted_prompter.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace vqt::test {

// An exercise database with a client of `year` in `state` and the city hall (entity 1), and
// what annex() creates RREO annex 8 with (the generator's arguments unless changed).
class Anexo8Fixture
{
public:
    explicit Anexo8Fixture(int year, const QString &state = QStringLiteral("MG"));

    FixtureDb db;
    AccountingRows rows;
    ScriptedPrompter prompter;
    QStringList errors;

    QString layout = QStringLiteral("S");
    int bimester = 2;
    int divisor = 1;
    double linha31 = 0;
    double linha23Superavit = 0;
    double linha23Aplicado = 0;
    double linha232Superavit = 0;
    double linha232Aplicado = 0;

    std::unique_ptr<TDM_RREO_ANEXO8> annex();
    // A stored cell of the bimester and layout (null when the row is missing too).
    QVariant stored(int code, const QString &column) const;
    double value(int code, const QString &column) const { return stored(code, column).toDouble(); }
    int storedRows() const;
};

} // namespace vqt::test
