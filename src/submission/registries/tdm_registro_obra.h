#pragma once

#include "core/data/query_table.h"
#include "core/screen/column_checks.h"
#include "core/screen/controla_tela.h"
#include "submission/registries/frm_loc_registro.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <utility>

class QWidget;

namespace vqt {

class TDM;

// The one flow of the four public-works registries (works, contracts, monitoring events,
// amendments): each module gives its table, its required edits, its messages and its few
// differences as a Definition, and reaches its form's controls only through its own ControlaTela.
//
// - Incluir appends a row with CODIGO 0 (and the module's defaults) and focuses an edit.
// - Alterar puts the current row in Edit (when the module does) and focuses an edit; with
//   no rows it says so and returns false, and the form stays in browse mode.
// - Confirmar checks the required edits in order (the first empty one: its warning, the
//   focus, nothing posted), posts the row, applies the pending changes by key inside
//   TransDesc (begun only when none is active), then commits, or rolls back with the
//   module's message after explaining each refused row through TrataErroBanco. A saved
//   table is read again with the cursor on the saved row, so a new row carries the key
//   the database gave it. The month fields are stored with two digits ("3" is "03").
//   What the module's column checks refuse (a CNPJ) is explained when the row is posted,
//   and nothing is saved.
// - Cancelar drops the edit and every pending change (the table is read again) and rolls
//   back a transaction left active.
// - Excluir asks, deletes the current row and applies it the same way; a refused delete
//   is rolled back and the table read again, so the row is back where it was.
class TDMRegistroObra
{
public:
    // A check of Confirmar: an edit of the form (control kind "EDIT", read with
    // "PEGA_TEXTO") or, when `field` is set, that field of the row (a date edit, kind
    // "DATE"), which must not be empty.
    struct Obrigatorio
    {
        Obrigatorio(std::function<QWidget *()> edit, QString text, QString fieldName = {})
            : control(std::move(edit))
            , message(std::move(text))
            , field(std::move(fieldName))
        { }
        std::function<QWidget *()> control;
        QString message;
        QString field;
    };

    struct Definition
    {
        QString select; // feeds the table; the table written is its first after FROM
        QList<Obrigatorio> obrigatorios;
        QList<std::pair<QString, QVariant>> novoRegistro; // values of a new row
        QStringList camposMes; // stored with two digits
        std::function<QWidget *()> focoIncluir; // an "EDIT"
        bool alterarEdita = true; // Alterar puts the row in Edit
        std::function<QWidget *()> focoAlterar; // an "EDIT", or none
        QString erroGravar;
        QString gravado;
        QString semRegistrosExcluir;
        QString perguntaExcluir;
        QString erroExcluir;
        QString excluido;
    };

    virtual ~TDMRegistroObra();
    TDMRegistroObra(const TDMRegistroObra &) = delete;
    TDMRegistroObra &operator=(const TDMRegistroObra &) = delete;

    QueryTable &tabela() { return m_table; }
    // The number of rows the last apply refused.
    int erros = 0;
    // The lookups the module opens; the screens' dialogs by default.
    LookupChooser escolher;

    // Opens the table when it is closed (the form's show).
    void Show();
    void Incluir();
    bool Alterar();
    // True when the row was saved (or nothing needed saving).
    bool Confirmar();
    void Cancelar();
    void Excluir();

protected:
    TDMRegistroObra(TDM &dm, const ControlaTela &controla, const QString &tableName, Definition definition);

    // The module's dispatcher: the result of a reading action.
    QVariant controlaTela(const QString &kind, const QString &action, const QVariant &value, QWidget *control) const;
    // True when the statement finds a row for the typed code, bound as a number; a text
    // that is no whole number finds nothing.
    bool codigoExiste(const QString &sql, const QString &texto) const;
    // Writes a field of the current row, putting a browsed row in Edit first.
    void gravarCampo(const QString &field, const QVariant &value);
    // The checks of typed values run when the row is posted (a module adds its own).
    ColumnChecks &verificacoes() { return m_verificacoes; }
    // Opens the lookup; on a choice writes its key into `field`; then focuses `edit` (which
    // does nothing while it is disabled).
    void localizar(const LookupDefinition &definition, const QString &field, QWidget *edit, QWidget *button);

    TDM &m_dm;

private:
    bool verificaObrigatorios();
    // Applies the pending changes inside TransDesc; false after the rollback.
    bool aplicar();
    void relerEm(const QVariant &codigo);

    const ControlaTela &m_controla;
    Definition m_definition;
    ColumnChecks m_verificacoes;
    QueryTable m_table;
};

} // namespace vqt
