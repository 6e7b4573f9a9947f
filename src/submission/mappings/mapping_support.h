#pragma once

#include "submission/mappings/mapping_checks.h"

#include <QPointer>
#include <QString>
#include <functional>

namespace vqt {

class MemTable;
class QueryTable;
class TDM;
class TfrmAguardeVista;

// The wait window of a mapping run ("CRIAR" on construction, "DESTRUIR" on destruction, so
// it is closed on every way out). Without a widget application nothing is shown.
class JanelaAguarde
{
public:
    explicit JanelaAguarde(const QString &caption = {});
    ~JanelaAguarde();
    JanelaAguarde(const JanelaAguarde &) = delete;
    JanelaAguarde &operator=(const JanelaAguarde &) = delete;
    void fechar();

private:
    QPointer<TfrmAguardeVista> m_window;
};

// What the three mapping modules share: the row check of a court-code field, the save of
// each posted row at once, and the automatic matchings and clean-ups written in one
// transaction at their end.
class MappingSaves
{
public:
    using Check = std::function<CheckResult(const QString &)>;

    explicit MappingSaves(TDM &dm);

    // Before a row of `table` is posted, `check` gets its `field`; an accepted value is
    // stored as the check gives it, a refused one shows the warning and keeps the row in
    // edit state (inside a run the run reports it instead).
    void checar(MemTable &table, const QString &field, Check check);
    // Each row posted to `table` is applied to the database at once (outside a run).
    void gravarAoPostar(QueryTable &table);
    // Posts a row being edited and applies what is pending; false when something was refused
    // (already explained), the changes staying pending.
    bool gravarPendentes(QueryTable &table);

    // One run over `table`: `assign` edits and posts rows; nothing reaches the database
    // until it ends, then every change is applied in one transaction. A row refused by its
    // check stops the run there: the rows posted before it are saved, the refused one is
    // dropped, and the message names it by `keyField` and the court code. A row refused by
    // the database rolls the whole apply back (the changes are dropped). Returns true when
    // the run went through and was saved.
    bool emLote(QueryTable &table, const QString &keyField, const QString &courtField,
        const std::function<void()> &assign);
    bool emLote() const { return m_batch; }

private:
    TDM &m_dm;
    bool m_batch = false;
};

} // namespace vqt
