#pragma once

#include "core/errors/error_report.h"

#include <QString>
#include <optional>

namespace vqt {

// What the translation of a database error reads from the exercise database, through a
// connection of its own (the program's may be the one that failed). nullopt: the probe
// failed, which the translation treats as "could not tell".
class DatabaseErrorProbe
{
public:
    struct DiscountSettings
    {
        QString receitaDetalhe; // CONFIG_ZOLT CONTAS/RECEITA_DETALHE, trimmed
        QString ctaPagDesco; // CONFIG_ZOLT CONTAS/CTA_PAG_DESCO, trimmed
    };
    struct DatabaseLock
    {
        QString bloqBanco;
        QString bloqNome;
        QString bloqMsg;
    };

    virtual ~DatabaseErrorProbe();
    virtual std::optional<DiscountSettings> discountSettings() = 0;
    virtual std::optional<DatabaseLock> databaseLock() = 0;
};

// The explanation of a database error text (what TrataErroBanco shows). Patterns are
// searched in the text upper-cased in the letters A-Z only; every matching case adds its
// box, in this order: payment-discount detail key, deadlock (which ends the program),
// VALOR_MENOR_ANULADO, FK_, UNIQUE INDEX / PK_, MUST HAVE A VALUE, COLUMN UNKNOWN,
// database locked; then "Ocorreram Problemas..." with the text when no case showed a box
// or the lock probe failed.
ErrorReport translateDatabaseError(const QString &message, DatabaseErrorProbe &probe);

// A line feed and the message's characters from `position` (1-based) up to and including
// the next double quote, or to the end.
QString CopiaAteAspas(int position, const QString &message);


} // namespace vqt
