/*
 * Implements DatabaseErrorProbe over a connection named "probe" to the exercise database. Each
 * probe method opens its own connection, reads from it, and lets the unique_ptr close it on
 * return. Any std::exception raised while opening or reading becomes nullopt.
 */
#include "core/errors/error_probe.h"

#include "core/config_paths.h"
#include "core/data/family_login.h"
#include "core/data/tdm.h"
#include "core/errors/error_handling.h"
#include "core/path_codes.h"
#include "platform/db/connection.h"

#include <memory>

namespace vqt {
namespace {

std::unique_ptr<Connection> openProbe()
{
    // The file lies under the "B" path, and its name is derived from the year set under the ZOLT
    // key Ano.
    const QString path
        = RetornaCaminho(QStringLiteral("B")) + exerciseDatabaseFile(zoltSetting(QStringLiteral("Ano")));
    auto connection = std::make_unique<Connection>(familyConnectionSettings(path), QStringLiteral("probe"));
    connection->open();
    return connection;
}

QString configValue(const Connection &connection, const char *parametro)
{
    // The parameter names are the program's own constants.
    const SqlRows rows = connection.select(
        QStringLiteral("SELECT A.* FROM CONFIG_ZOLT A WHERE A.modulo = 'CONTAS' AND A.parametro = '%1' ")
            .arg(QString::fromLatin1(parametro))
        + FiltraDBCadCli(QStringLiteral("A"), QStringLiteral("AND")));
    // Only the first row counts. No row gives an empty string, which equals none of the values
    // translateDatabaseError tests for.
    return rows.isEmpty() ? QString() : rows.text(0, QStringLiteral("VALOR")).trimmed();
}

} // namespace

std::optional<DatabaseErrorProbe::DiscountSettings> FirebirdErrorProbe::discountSettings()
{
    try {
        const auto connection = openProbe();
        // Both values are read over the one connection opened above.
        return DiscountSettings { configValue(*connection, "RECEITA_DETALHE"),
            configValue(*connection, "CTA_PAG_DESCO") };
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

std::optional<DatabaseErrorProbe::DatabaseLock> FirebirdErrorProbe::databaseLock()
{
    try {
        const auto connection = openProbe();
        const SqlRows rows
            = connection->select(QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
        // A CADCLI with no rows is reported as an empty lock, not as a failure, so BLOQBANCO is
        // not "S" and the translation shows the raw message.
        if (rows.isEmpty())
            return DatabaseLock {};
        // These values are taken as stored, without the trimming that configValue applies.
        return DatabaseLock { rows.text(0, QStringLiteral("BLOQBANCO")),
            rows.text(0, QStringLiteral("BLOQNOME")), rows.text(0, QStringLiteral("BLOQMSG")) };
    } catch (const std::exception &) {
        return std::nullopt;
    }
}

} // namespace vqt
