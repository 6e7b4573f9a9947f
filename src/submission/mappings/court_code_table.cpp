/*
 * Loads a court code table packet into a MemTable and finds its Codigo and Descricao columns by
 * name, without regard to case. Every failure closes the table and throws CourtTableError with the
 * path in front, so callers get either an open table with both indices or a closed table.
 * CarregaTabelaTribunal only puts the "TD" folder in front of the file name.
 */
#include "submission/mappings/court_code_table.h"

#include "core/config_paths.h"
#include "core/path_codes.h"
#include "platform/memtable/mem_table.h"

#include <QFileInfo>
#include <exception>

namespace vqt {

namespace {

// Returns the index of the first field whose name matches, or -1.
int fieldNoCase(const MemTable &table, const QString &name)
{
    const auto &defs = table.fieldDefs();
    for (size_t i = 0; i < defs.size(); ++i)
        if (defs[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

} // namespace

CourtTableFields CarregaTabelaTribunalDe(MemTable &table, const QString &path)
{
    // The table is closed first, so a failure never leaves the previous packet's rows behind.
    table.close();
    const QString file = nativePath(path);
    if (!QFileInfo(file).isFile())
        throw CourtTableError(path + QStringLiteral(": arquivo não encontrado."));
    try {
        table.loadFromFile(file);
    } catch (const std::exception &e) {
        table.close();
        throw CourtTableError(path + QStringLiteral(": ") + QString::fromUtf8(e.what()));
    }
    CourtTableFields fields { fieldNoCase(table, QStringLiteral("codigo")),
        fieldNoCase(table, QStringLiteral("descricao")) };
    // Either field missing closes the table again before throwing, even though the packet loaded.
    if (fields.codigo < 0 || fields.descricao < 0) {
        table.close();
        throw CourtTableError(path + QStringLiteral(": a tabela não tem os campos Codigo e Descricao."));
    }
    return fields;
}

CourtTableFields CarregaTabelaTribunal(MemTable &table, const QString &fileName)
{
    return CarregaTabelaTribunalDe(table, RetornaCaminho(QStringLiteral("TD")) + fileName);
}

} // namespace vqt
