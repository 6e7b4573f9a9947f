#pragma once

#include "core/errors/database_error_translation.h"

namespace vqt {

// Reads what the database-error translation needs from the current exercise's database
// ("ZOLT" + Ano + ".FDB" in path code "B") through a throw-away connection, opened for each
// read and closed after it. Every failure reads as nullopt.
class FirebirdErrorProbe final : public DatabaseErrorProbe
{
public:
    std::optional<DiscountSettings> discountSettings() override;
    std::optional<DatabaseLock> databaseLock() override;
};

} // namespace vqt
