/*
 * Runs one record-editing flow over a single query table for each public-works registry, shaped by
 * the module's Definition. The constructor gives the table its SELECT and a before-post hook that
 * pads month fields and runs the column checks. Incluir and Alterar open a row for editing.
 * Confirmar checks required values, posts, applies and then re-reads on the saved row's CODIGO.
 * Cancelar and Excluir undo or delete through the same apply path. Every screen action goes
 * through the module's ControlaTela via controlaTela, and errors are reported instead of
 * propagated.
 */
#include "submission/registries/tdm_registro_obra.h"

#include "core/data/tdm.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"
#include "core/screen/apply_changes.h"
#include "core/text_helpers.h"

#include <QWidget>
#include <exception>

namespace vqt {

namespace {
// Key column used to find a row again after a refresh and to remember the code of a row being
// deleted.
const QString kCodigo = QStringLiteral("CODIGO");
} // namespace

TDMRegistroObra::TDMRegistroObra(TDM &dm, const ControlaTela &controla, const QString &tableName, Definition definition)
    : escolher(dialogLookupChooser(dm.Conexao))
    , m_dm(dm)
    , m_controla(controla)
    , m_definition(std::move(definition))
    , m_table(tableName, &dm.Conexao)
{
    // The definition is moved into m_definition before this line runs, so the SELECT and the hook
    // below read the stored copy.
    m_table.setCommandText(m_definition.select);
    m_table.setBeforePostHandler([this](MemTable &table) {
        // The OBRAS file selects a bimester's months as "03", "04".
        for (const QString &name : m_definition.camposMes) {
            const FieldRef field = table.findField(name);
            // A missing field gives an empty month, which is left alone; " 3" is trimmed to "3"
            // and stored as "03", while "12" is kept as it is.
            const QString month = field.isValid() ? trimBlanks(field.asString()) : QString();
            if (month.size() == 1 && month.at(0).isDigit())
                field.setAsString(u'0' + month);
        }
        // Runs after the padding, so the checks see the two-digit form that will be stored.
        m_verificacoes.verify(table);
    });
}

TDMRegistroObra::~TDMRegistroObra() = default;

QVariant TDMRegistroObra::controlaTela(
    const QString &kind, const QString &action, const QVariant &value, QWidget *control) const
{
    // Starts invalid; the dispatcher fills it only for actions that read something.
    QVariant result;
    m_controla(kind, action, result, value, control);
    return result;
}

void TDMRegistroObra::Show()
{
    try {
        // A failure is reported here and not rethrown, so the form still shows with a closed
        // table.
        m_table.open();
    } catch (...) {
        reportException(std::current_exception());
    }
}

void TDMRegistroObra::Incluir()
{
    try {
        m_table.open();
        m_table.append();
        // Defaults are written in list order, so a field listed twice ends with its later value.
        for (const auto &[field, value] : m_definition.novoRegistro)
            m_table.fieldByName(field).setValue(value);
    } catch (...) {
        reportException(std::current_exception());
        // Skips the focus when the new row could not be made.
        return;
    }
    if (m_definition.focoIncluir)
        controlaTela(QStringLiteral("EDIT"), QStringLiteral("FOCO"), {}, m_definition.focoIncluir());
}

bool TDMRegistroObra::Alterar()
{
    if (!m_table.isActive() || m_table.isEmpty()) {
        Mensagem(QStringLiteral("Não existem registros para alterar!!!"), MessageKind::Information);
        return false;
    }
    // Without Edit the row stays in browse; gravarCampo moves it to Edit when a lookup writes into
    // it.
    if (m_definition.alterarEdita)
        m_table.edit();
    if (m_definition.focoAlterar)
        controlaTela(QStringLiteral("EDIT"), QStringLiteral("FOCO"), {}, m_definition.focoAlterar());
    return true;
}

bool TDMRegistroObra::verificaObrigatorios()
{
    for (const Obrigatorio &check : m_definition.obrigatorios) {
        QWidget *control = check.control ? check.control() : nullptr;
        bool empty = false;
        // No field name means the form's edit text is checked; otherwise a closed table or an
        // unknown field counts as empty, just like a null.
        if (check.field.isEmpty()) {
            empty = controlaTela(QStringLiteral("EDIT"), QStringLiteral("PEGA_TEXTO"), {}, control)
                        .toString()
                        .isEmpty();
        } else {
            const FieldRef field = m_table.isActive() ? m_table.findField(check.field) : FieldRef();
            empty = !field.isValid() || field.isNull();
        }
        if (empty) {
            Mensagem(check.message, MessageKind::Warning);
            controlaTela(check.field.isEmpty() ? QStringLiteral("EDIT") : QStringLiteral("DATE"),
                QStringLiteral("FOCO"), {}, control);
            // Stops at the first empty value, so only one warning is shown.
            return false;
        }
    }
    return true;
}

bool TDMRegistroObra::aplicar()
{
    erros = applyInTransaction(m_table, m_dm.transaction());
    // erros is the refused-row count, so any refusal makes this false.
    return erros == 0;
}

void TDMRegistroObra::relerEm(const QVariant &codigo)
{
    try {
        m_table.refresh();
        // With no valid code the cursor stays wherever the refresh left it.
        if (codigo.isValid())
            m_table.locate(kCodigo, codigo);
    } catch (...) {
        reportException(std::current_exception());
    }
}

bool TDMRegistroObra::Confirmar()
{
    // Reset first, so an early return leaves no count from an earlier save.
    erros = 0;
    if (!verificaObrigatorios())
        return false;
    try {
        // Posts a pending insert or edit, which runs the before-post hook.
        m_table.checkBrowseMode();
    } catch (...) {
        // A value the field cannot take, a field left null: the row stays in the edits.
        reportException(std::current_exception());
        return false;
    }
    // Read before applying: a bookmark of 0 means the table was closed, and then no CODIGO is
    // read.
    const qint64 saved = m_table.isActive() ? m_table.bookmark() : 0;
    QVariant codigo = saved != 0 && m_table.hasField(kCodigo) ? m_table.fieldByName(kCodigo).value() : QVariant();
    if (!aplicar()) {
        Mensagem(m_definition.erroGravar, MessageKind::Error);
        return false;
    }
    // A new row was written with CODIGO 0: the database's key is the one to find it by.
    if (const QVariantList key = m_table.insertedKey(saved); !key.isEmpty())
        codigo = key.first();
    // Re-reads even when no code is known, so the grid shows what was saved.
    relerEm(codigo);
    Mensagem(m_definition.gravado, MessageKind::Information);
    return true;
}

void TDMRegistroObra::Cancelar()
{
    // The edit is cancelled before the refresh so the refresh does not post it.
    m_table.cancel();
    try {
        m_table.refresh();
    } catch (...) {
        reportException(std::current_exception());
    }
    TransactionDescriptor &trans = m_dm.transaction();
    if (trans.inTransaction())
        trans.rollback();
}

void TDMRegistroObra::Excluir()
{
    if (!m_table.isActive() || m_table.isEmpty()) {
        Mensagem(m_definition.semRegistrosExcluir, MessageKind::Information);
        return;
    }
    if (Pergunta(m_definition.perguntaExcluir, MessageKind::Confirmation) != DialogButton::Yes)
        return;
    // Read before the remove, because afterwards the current row is a different one.
    const QVariant codigo = m_table.hasField(kCodigo) ? m_table.fieldByName(kCodigo).value() : QVariant();
    try {
        m_table.remove();
    } catch (...) {
        reportException(std::current_exception());
        return;
    }
    if (!aplicar()) {
        Mensagem(m_definition.erroExcluir, MessageKind::Error);
        // The row is still in the database: show it again, and never delete it with a
        // later save.
        relerEm(codigo);
        return;
    }
    Mensagem(m_definition.excluido, MessageKind::Information);
}

bool TDMRegistroObra::codigoExiste(const QString &sql, const QString &texto) const
{
    bool number = false;
    // " 12 " becomes 12; "12a" or an empty text returns false without running a query.
    const qlonglong code = trimBlanks(texto).toLongLong(&number);
    if (!number)
        return false;
    try {
        return !m_dm.Conexao.select(sql, { QVariant(code) }).isEmpty();
    } catch (...) {
        // Explained; the lookup would fail the same way.
        reportException(std::current_exception());
        return true;
    }
}

void TDMRegistroObra::gravarCampo(const QString &field, const QVariant &value)
{
    // Only Browse is switched; an Insert or Edit row is written as it stands.
    if (m_table.state() == MemTable::State::Browse)
        m_table.edit();
    m_table.fieldByName(field).setValue(value);
}

void TDMRegistroObra::localizar(const LookupDefinition &definition, const QString &field, QWidget *edit, QWidget *button)
{
    // With no chooser, or when the dialog is cancelled, the key is invalid and nothing is written.
    const QVariant key = escolher ? escolher(definition, button ? button->window() : nullptr) : QVariant();
    if (key.isValid()) {
        try {
            m_table.open();
            gravarCampo(field, key);
        } catch (...) {
            reportException(std::current_exception());
        }
    }
    // Runs whether or not a key was chosen, so focus goes back to the edit.
    controlaTela(QStringLiteral("EDIT"), QStringLiteral("FOCO"), {}, edit);
}

} // namespace vqt
