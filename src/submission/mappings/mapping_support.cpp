/*
 * Holds what the mapping screens share: a wait window that lives for a run, and MappingSaves.
 * MappingSaves hooks a court-code check before each post and a database apply after each post. It
 * also runs batch edits whose posts stay pending until one transaction at the end. The m_batch
 * flag, true only inside emLote, switches both hooks: refusals throw RowRefused instead of
 * warning, and the per-post apply is skipped.
 */
#include "submission/mappings/mapping_support.h"

#include "core/app_error.h"
#include "core/data/query_table.h"
#include "core/data/tdm.h"
#include "core/dialogs/frm_aguarde_vista.h"
#include "core/errors/error_handling.h"
#include "core/messages.h"
#include "core/screen/apply_changes.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <exception>

namespace vqt {

namespace {

// A refusal of a row check inside a run: the run names the row.
class RowRefused : public AppError
{
public:
    using AppError::AppError;
};

} // namespace

JanelaAguarde::JanelaAguarde(const QString &caption)
{
    // Without a QApplication no widget can be made, so m_window stays null and fechar does
    // nothing.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    m_window = new TfrmAguardeVista;
    // fechar deletes the window itself, so close must not delete it too.
    m_window->setAttribute(Qt::WA_DeleteOnClose, false);
    if (m_window->progressBar)
        m_window->progressBar->setMaximum(1);
    if (!caption.isEmpty() && m_window->lblCaption)
        m_window->lblCaption->setText(caption);
    m_window->show();
    // Lets the window paint before the caller's work holds the event loop.
    QCoreApplication::processEvents();
}

JanelaAguarde::~JanelaAguarde()
{
    fechar();
}

void JanelaAguarde::fechar()
{
    // QPointer becomes null after the delete, so the destructor's call after an explicit fechar
    // does nothing.
    if (m_window) {
        m_window->close();
        delete m_window.data();
    }
}

MappingSaves::MappingSaves(TDM &dm)
    : m_dm(dm)
{ }

void MappingSaves::checar(MemTable &table, const QString &field, Check check)
{
    table.setBeforePostHandler([this, field, check](MemTable &t) {
        FieldRef f = t.fieldByName(field);
        const CheckResult r = check(f.asString());
        if (r.ok) {
            // Writes only when the check changed the text, for example "7" stored as "007".
            if (f.asString() != r.value)
                f.setAsString(r.value);
            return;
        }
        if (m_batch)
            throw RowRefused(r.warning);
        Mensagem(r.warning, MessageKind::Warning);
        // Aborts the post without a second message, leaving the row in edit state for the user to
        // correct.
        throw SilentAbort();
    });
}

void MappingSaves::gravarAoPostar(QueryTable &table)
{
    table.setAfterPostHandler([this](MemTable &t) {
        if (m_batch)
            return;
        applyInTransaction(static_cast<QueryTable &>(t), m_dm.transaction());
    });
}

bool MappingSaves::gravarPendentes(QueryTable &table)
{
    if (!table.isActive())
        return true;
    try {
        // Posts a row still being edited, which runs its check; a refused post throws and is
        // reported here.
        table.checkBrowseMode();
    } catch (...) {
        reportException(std::current_exception());
        return false;
    }
    // applyInTransaction's result counts refused rows; zero means everything pending reached the
    // database.
    return applyInTransaction(table, m_dm.transaction()) == 0;
}

bool MappingSaves::emLote(QueryTable &table, const QString &keyField, const QString &courtField,
    const std::function<void()> &assign)
{
    // Changes of the user still pending are saved first, so a failed run drops only its own.
    if (!gravarPendentes(table))
        return false;
    m_batch = true;
    table.disableControls();
    auto restore = [&] {
        m_batch = false;
        table.enableControls();
    };
    try {
        assign();
    } catch (const RowRefused &e) {
        // The run stops at the refused row; the rows it posted before stay saved, so a
        // court table holding one code outside the lists does not undo every other match.
        const QString key = table.fieldByName(keyField).asString();
        const QString code = table.fieldByName(courtField).asString();
        table.cancel();
        const bool earlierSaved = applyInTransaction(table, m_dm.transaction()) == 0;
        // If the database also refuses the earlier rows, every pending change is dropped so the
        // table holds nothing half-applied.
        if (!earlierSaved)
            table.cancelUpdates();
        restore();
        const QString outcome = earlierSaved
            ? QStringLiteral(": o relacionamento parou neste registro; os anteriores foram gravados.")
            : QStringLiteral(": nenhuma alteração foi gravada.");
        Mensagem(e.message() + QStringLiteral("\n\nRegistro ") + key + QStringLiteral(", código ") + code
                + outcome,
            MessageKind::Warning);
        return false;
    } catch (...) {
        // Any other error drops the whole run's changes before being reported.
        table.cancel();
        table.cancelUpdates();
        restore();
        reportException(std::current_exception());
        return false;
    }
    const int refused = applyInTransaction(table, m_dm.transaction());
    // A database refusal at the end drops every change of the run, so none stays pending for a
    // later save.
    if (refused > 0)
        table.cancelUpdates();
    restore();
    return refused == 0;
}

} // namespace vqt
