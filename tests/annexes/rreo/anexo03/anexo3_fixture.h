#pragma once

#include "annexes/rreo/anexo03/tdm_rreo_anexo3.h"
#include "support/fixture_db.h"
#include "support/scripted_prompter.h"

#include <QDate>
#include <QString>
#include <memory>

namespace vqt::test {

// An exercise database with a client of `year` in SP and the entities 1 (city hall) and 8
// (own pension regime, TABEMPRESA.TIPO 8), plus helpers for revenue items, receipts and
// forecast changes in it or in the previous exercise's database.
class Anexo3Fixture
{
public:
    enum class Db { Current, Previous };

    explicit Anexo3Fixture(int year, bool withPrevious = true);

    FixtureDb db;
    ScriptedPrompter prompter;
    QStringList errors;
    // What annex() creates the module with, and stored() reads.
    QString layout = QStringLiteral("S");
    bool notaExp = false;
    bool errata = false;

    Connection &connection(Db which);
    // A revenue item; `entity` 8 is the pension regime.
    void item(Db which, int ficha, const QString &codre, double totor = 0, int entity = 1,
        const QString &compfr = {}, const QString &extra = QStringLiteral("N"));
    // A revenue item with further RECDIS columns (FONCODIGO, FONRO, VINGRUPO, TIPO...);
    // EMPRESA 1 and EXTRA "N" unless given.
    void item(Db which, int ficha, const QString &codre, const QVariantMap &columns);
    // A row of the revenue code table.
    void code(Db which, const QString &codre, const QVariantMap &columns = {});
    // A binding list (SEQ, DESCRICAO, CONTAS) stored under `name` in that database.
    void bindingList(Db which, const QString &name, const QString &accounts);
    // The client's state, and the PARAMSTN row of that database.
    void setState(const QString &state);
    void parameters(Db which, const QVariantMap &columns);
    // A receipt of `amount` on day 10 of `month` of that database's year.
    void receipt(Db which, int ficha, int month, double amount, int deducts = 0);
    void forecastChange(Db which, int ficha, int month, double amount);

    std::unique_ptr<TDM_RREO_ANEXO3> annex(const QString &month = QStringLiteral("04"), int divisor = 1);
    // The stored value of a column of a row of ANEXO_RREO_03 for the month and layout.
    double stored(int code, const QString &column, const QString &month = QStringLiteral("04")) const;
    int storedRows(const QString &month = QStringLiteral("04")) const;

private:
    int m_nextReceipt = 1;
    std::unique_ptr<Connection> m_missingPrevious;
};

} // namespace vqt::test
