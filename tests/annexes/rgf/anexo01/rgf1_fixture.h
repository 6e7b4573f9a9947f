#pragma once

#include "annexes/rgf/anexo01/tdm_rgf_anexo1.h"
#include "support/accounting_rows.h"
#include "support/fixture_db.h"
#include "support/scripted_prompter.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <memory>

namespace vqt::test {

// An exercise database for RGF annex 1: a client of `year` (entity `clientEntity`) and the
// entities 1 (city hall, TIPO 1), 2 (chamber, TIPO 2) and 8 (own pension fund, TIPO 8), in
// it and, when asked, in the previous exercise's database.
class Rgf1Fixture
{
public:
    enum class Db { Current, Previous };

    // `state` the client's (CADCLI.EST); empty keeps the fixture's default.
    explicit Rgf1Fixture(int year, bool withPrevious = true, int clientEntity = 1, const QString &state = {});

    FixtureDb db;
    ScriptedPrompter prompter;
    QStringList errors;
    std::unique_ptr<AccountingRows> current;
    std::unique_ptr<AccountingRows> previous;

    int year() const { return db.year(); }
    Connection &connection(Db which);

    // A commitment of `amount` on day 10 of `month` of that database's year, liquidated in
    // full the same day, on a budget line of `entity` whose nature is `nature` (the
    // commitment's national nature too).
    struct Paid
    {
        QString nature;
        int month = 1;
        double amount = 0;
        int entity = 1;
        QString fonte = QStringLiteral("1.500");
        QString compfr; // empty: null
        QDate accrual; // DT_APURACAO; null: none
        QString extra = QStringLiteral("N");
        int year = 0; // 0: the database's year
        double liquidated = -1; // -1: the amount
        QVariantMap commitment; // more columns of the commitment (DESPES)
    };
    void paid(Db which, const Paid &p);

    // Rows of ANEXO_RGF_01 or ANEXO_RREO_03 written as the user types them (or as an earlier
    // run stored them); `values` are column values.
    void rgf1Row(const QVariantMap &values);
    void rreo3Row(const QVariantMap &values);
    // The computed RCL of RREO annex 3 for a month (row 29, layout "S").
    void storedRcl(const QString &month, double total);
    // A receipt of `amount` on day 10 of `month` on a new revenue line `codre` with that
    // source complement.
    void receipt(Db which, const QString &codre, const QString &compfr, int month, double amount);

    // The layout of the runs annex() creates and of the rows stored() reads.
    QString layout = QStringLiteral("S");

    // Stores the binding list "DESPSA_PESSOAL_PI.XML" (or another name) with `contas`.
    void bindingList(Db which, const QString &name, const QString &contas);

    std::unique_ptr<TDM_RGF_ANEXO1> annex(const QString &month = QStringLiteral("04"),
        const QString &kind = QStringLiteral("C"), int divisor = 1, const QString &entidade = {},
        const QString &tipoUG = {}, bool rclDetalhada = false);
    // A column of a stored row of the run's month, kind and layout "S" (0 when missing).
    double stored(int code, const QString &column, const QString &month = QStringLiteral("04"),
        const QString &kind = QStringLiteral("C")) const;
    int storedRows(const QString &month = QStringLiteral("04"), const QString &kind = QStringLiteral("C")) const;

private:
    std::unique_ptr<Connection> m_missingPrevious;
};

} // namespace vqt::test
