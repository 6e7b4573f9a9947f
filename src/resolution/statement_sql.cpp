/*
 * Reads a statement's SQL from the compiled-in resources and fills in its `{{KEY}}` pieces. It
 * throws AppError when the file cannot be opened or when a placeholder is left without a value.
 */
#include "resolution/statement_sql.h"

#include "core/app_error.h"

#include <QFile>
#include <QRegularExpression>

// Resources of a static library must be registered by name, outside any namespace.
static void registerResolutionResources()
{
    Q_INIT_RESOURCE(resolution);
}

namespace vqt {

QString statementSql(const QString &name, const SqlPieces &pieces)
{
    // Because `registered` is a function-local static, the resources are registered once, on the
    // first call, before any file is opened.
    static const bool registered = (registerResolutionResources(), true);
    Q_UNUSED(registered);

    QFile file(QStringLiteral(":/resolution/sql/") + name + QStringLiteral(".sql"));
    if (!file.open(QIODevice::ReadOnly))
        throw AppError(QStringLiteral("Texto SQL não encontrado: ") + name);
    QString text = QString::fromUtf8(file.readAll());
    for (const auto &[key, value] : pieces)
        text.replace(QStringLiteral("{{") + key + QStringLiteral("}}"), value);
    // Only keys made of capitals, digits and underscores count as leftover placeholders; the first
    // one found is named in the error.
    static const QRegularExpression left(QStringLiteral(R"(\{\{([A-Z0-9_]+)\}\})"));
    if (const QRegularExpressionMatch match = left.match(text); match.hasMatch())
        throw AppError(QStringLiteral("Texto SQL %1 sem valor para %2.").arg(name, match.captured(1)));
    return text;
}

} // namespace vqt
