#pragma once

#include "annexes/rreo/anexo06/tdm_rreo_anexo6.h"
#include "support/accounting_rows.h"
#include "support/fixture_db.h"
#include "support/scripted_prompter.h"

#include <QString>
#include <QVariant>
#include <memory>

namespace vqt::test {

// An exercise database with a client of `year` in `state`, the entities 1 (city hall) and
// 8 (own pension regime, TABEMPRESA.TIPO 8), and what annex() creates RREO annex 6 with.
class Anexo6Fixture
{
public:
    explicit Anexo6Fixture(int year, const QString &state = QStringLiteral("SP"));

    FixtureDb db;
    AccountingRows rows;
    ScriptedPrompter prompter;
    QStringList errors;

    QString layout = QStringLiteral("S");
    int bimester = 2;
    int divisor = 1;
    bool notaExp = false;
    bool errata = false;
    double valorPagamento = 0;
    double valorMetaNominal = 0;
    double valorMetaPrimaria = 0;
    double valorOutrosAjustes = 0;
    double ajustesRelativos = 0;

    // The bimester's first and last day, as the generator passes them.
    static QString firstDay(int year, int bimester);
    static QString lastDay(int year, int bimester);

    std::unique_ptr<TDM_RREO_ANEXO6> annex();
    // A stored cell of the bimester and layout (null when the row is missing too).
    QVariant stored(int code, const QString &column) const;
    double value(int code, const QString &column) const { return stored(code, column).toDouble(); }
    int storedRows() const;
};

} // namespace vqt::test
