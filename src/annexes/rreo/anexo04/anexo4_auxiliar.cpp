/*
 * Keeps the auxiliary table ANEXO_RREO_04_AUXILIAR, which splits the dotation and alteration of
 * each budget element among its sub-elements, separately for plan "P" and plan "F". Each Plan
 * pairs a table of sub-element rows with a table of element totals that also holds what is still
 * left to split. Moving through the totals filters the rows to the current element. Each posted
 * row edit moves its difference into the element's remaining amounts and marks the element as
 * changed. Saving refuses while any changed element still has something left, then writes every
 * row of the plan or none. BUSCA_DADOS_AUXILIAR must run before edits or saves.
 */
#include "annexes/rreo/anexo04/anexo4_auxiliar.h"

#include "annexes/rreo/anexo04/anexo4_context.h"
#include "core/app_error.h"
#include "core/flag_scope.h"
#include "core/messages.h"
#include "core/prompter.h"
#include "platform/db/connection.h"
#include "platform/db/db_error.h"
#include "platform/db/sql_rows.h"
#include "platform/db/transaction_guard.h"
#include "platform/memtable/mem_table_error.h"

#include <QDate>
#include <algorithm>

namespace vqt {

namespace {

// Reads a money field. A null value counts as zero, and the value is taken as whole units at
// Money's scale, so it compares exactly.
Money money(const FieldRef &field)
{
    return Money::fromUnits(field.isNull() ? 0 : field.asScaled(Money::kDecimals));
}

// Writes the value back at the same scale that money() reads, so a round trip keeps every unit.
void setMoney(const FieldRef &field, Money value)
{
    field.setScaled(value.units(), Money::kDecimals);
}

const QString kElement = QStringLiteral("CATEC");
const QString kElementTotals = QStringLiteral("CATEGORIA");
const QString kDotation = QStringLiteral("DOT_INICIAL");
const QString kRemainingDotation = QStringLiteral("VALOR_TOTAL_DOT_RESTANTE");
const QString kRemainingAlteration = QStringLiteral("VALOR_TOTAL_ALT_RESTANTE");

} // namespace

// The "F" plan's tables carry the suffix "_F", so the two plans keep separate tables with separate
// cursors.
Anexo4Auxiliar::Plan::Plan(const QString &planLetter, Connection *connection)
    : letter(planLetter)
    , rows(QStringLiteral("cdsGeral") + (planLetter == QLatin1String("F") ? QStringLiteral("_F") : QString()),
          connection)
    , totals(QStringLiteral("cdsDotCatec") + (planLetter == QLatin1String("F") ? QStringLiteral("_F") : QString()),
          connection)
{ }

Anexo4Auxiliar::Anexo4Auxiliar(Connection &connection, const Anexo4Context &context, AnnexServices services)
    : m_connection(connection)
    , m_context(context)
    , m_services(services.completed())
    , m_p(QStringLiteral("P"), &connection)
    , m_f(QStringLiteral("F"), &connection)
{
    // The handlers capture this object's own m_p and m_f by reference, so they stay tied to these
    // two members.
    installHandlers(m_p);
    installHandlers(m_f);
}

void Anexo4Auxiliar::message(const QString &text)
{
    // Uses the prompter from the services when one was given, otherwise the current one.
    Mensagem(m_services.prompter ? *m_services.prompter : currentPrompter(), text, MessageKind::Information,
        DialogButton::Ok);
}

QString Anexo4Auxiliar::alterationColumn() const
{
    // Picks the column for the period's alteration. For example, period "3" gives DOT_ALTER_3, one
    // of the columns DOT_ALTER_1 to DOT_ALTER_6 that the builder fills.
    return QStringLiteral("DOT_ALTER_") + m_context.period;
}

bool Anexo4Auxiliar::MONTA_TABELA_AUXILIAR_DOTACAO(const QString &tipoPlano)
{
    // While the flag is set, rowPosting skips its bookkeeping, so the rows appended here change no
    // totals.
    FlagScope inserting(m_insercao);
    try {
        if (tipoPlano != QLatin1String("P") && tipoPlano != QLatin1String("F"))
            throw AppError(QStringLiteral("Plano inválido para a tabela auxiliar do ANEXO IV: \"%1\".").arg(tipoPlano));
        // When any row of this plan already exists, nothing is built. Building again would
        // duplicate the plan's sub-elements.
        const SqlRows existing = m_connection.select(
            QStringLiteral("select first 1 CATEC from ANEXO_RREO_04_AUXILIAR where TIPO_PLANO = ?"), { tipoPlano });
        if (!existing.isEmpty()) {
            message(QStringLiteral("A tabela auxiliar de dotações do plano %1 já está montada; nada foi gravado.")
                        .arg(tipoPlano));
            return false;
        }
        QueryTable build(QStringLiteral("cdsGeral"), &m_connection);
        // This query is opened only so rows can be appended into it. Only the appended rows are
        // written.
        build.setCommandText(QStringLiteral("select * from anexo_rreo_04_auxiliar  where catec = '-1' "));
        build.open();
        for (const SubElement &s : subElements()) {
            build.append();
            build.fieldByName(QStringLiteral("CATEC")).setValue(s.catec);
            build.fieldByName(QStringLiteral("CATEC_DESDOBRO")).setValue(s.catecDesdobro);
            // Each description is stored with one leading space.
            build.fieldByName(QStringLiteral("DESCRICAO")).setValue(QString(u' ' + s.descricao));
            build.fieldByName(kDotation).setValue(0.0);
            for (int b = 1; b <= 6; ++b)
                build.fieldByName(QStringLiteral("DOT_ALTER_") + QString::number(b)).setValue(0.0);
            build.fieldByName(QStringLiteral("TIPO_PLANO")).setValue(tipoPlano);
            build.post();
        }
        // The transaction wraps the write, so the plan's sub-elements are stored together or not
        // at all.
        TransactionGuard transaction(m_connection);
        build.applyUpdates(0); // all rows or none
        transaction.commit();
        return true;
    } catch (const DbError &e) {
        m_services.showError(e.message());
    } catch (const AppError &e) {
        m_services.showError(e.message());
    } catch (const MemTableError &e) {
        m_services.showError(e.message());
    }
    return false;
}

QString Anexo4Auxiliar::planCondition(const QString &letter) const
{
    // The plan is the pension entity's plan in 2019, the budget line's source from 2020.
    switch (m_context.year) {
    case 2019:
        return QStringLiteral("AND (TB.TIPO = 8) AND (TB.TIPO_PLANO_PREV = '%1') ").arg(letter);
    case 2020:
    case 2021:
        return letter == QLatin1String("P") ? QStringLiteral("AND DE.FONTE_STN LIKE '_.410%' ")
                                            : QStringLiteral("AND DE.FONTE_STN LIKE '_.420%' ");
    default:
        return letter == QLatin1String("P") ? QStringLiteral("AND DE.FONTE_STN LIKE '_.800%' ")
                                            : QStringLiteral("AND DE.FONTE_STN LIKE '_.801%' ");
    }
}

void Anexo4Auxiliar::openPlan(Plan &plan)
{
    const QString alteration = alterationColumn();
    // Clears what the previous opening left, so a reopened plan starts with no changed elements
    // and no remembered values.
    plan.changedElements.clear();
    plan.rememberedDotation = {};
    plan.rememberedAlteration = {};

    plan.rows.setCommandText(QStringLiteral("SELECT D.CATEC_DESDOBRO, D.CATEC, D.DESCRICAO, D.DOT_INICIAL, D.")
        + alteration
        + QStringLiteral(", TIPO_PLANO FROM ANEXO_RREO_04_AUXILIAR D  WHERE D.TIPO_PLANO = :PLANO GROUP BY 1,2,3,4,5,6"));
    plan.rows.setParam(QStringLiteral("PLANO"), plan.letter);
    // The rows are written back by their key (the editing query reads through an alias).
    plan.rows.setUpdateTable(QStringLiteral("ANEXO_RREO_04_AUXILIAR"),
        { QStringLiteral("CATEC"), QStringLiteral("CATEC_DESDOBRO"), QStringLiteral("TIPO_PLANO") });

    // Plan "P" totals its alterations from 1 January, plan "F" over the bimester.
    const QString from = plan.letter == QLatin1String("P") ? QStringLiteral("01.01.") + QString::number(m_context.year)
                                                           : m_context.dataIni;
    const QString condition = planCondition(plan.letter);
    const QString elements = QStringLiteral("((%1.CATEC LIKE '3.1.90.91%') OR (%1.CATEC LIKE '3.1.90.92%') OR "
                                            "(%1.CATEC LIKE '3.1.90.94%'))");
    // For each element, the totals give the budget dotation and the alterations recorded between
    // :INICIO and :FIM. The remaining amounts are those values less what the auxiliary rows
    // already hold. For example, a dotation of 1000 with 600 already split leaves
    // VALOR_TOTAL_DOT_RESTANTE at 400.
    plan.totals.setCommandText(
        QStringLiteral("WITH RECURSIVE AUXILIAR AS (SELECT DESDIS.CATEC AS CATEGORIA, SUM(DESDIS.DOTAC) AS DOTACAO, "
                       "COALESCE((SELECT SUM(DESALD.VALOR) FROM DESALD INNER JOIN DESDIS DE ON DE.FICHA = "
                       "DESALD.FICHA INNER JOIN TABEMPRESA TB ON TB.EMPRESA = DE.EMPRESA WHERE DE.CATEC = "
                       "DESDIS.CATEC ")
        + condition + QStringLiteral(" AND ") + elements.arg(QStringLiteral("DE"))
        + QStringLiteral(" AND DE.EXTRA = 'N' AND DESALD.DTLAN BETWEEN :INICIO AND :FIM), 0) AS VALOR_ALTER, "
                         "COALESCE((SELECT SUM(A.DOT_INICIAL) FROM ANEXO_RREO_04_AUXILIAR A WHERE A.CATEC = "
                         "DESDIS.CATEC AND A.TIPO_PLANO = :PLANO), 0) AS VALOR_DOT_AUXILIAR, "
                         "COALESCE((SELECT SUM(A.")
        + alteration
        + QStringLiteral(") FROM ANEXO_RREO_04_AUXILIAR A WHERE A.CATEC = DESDIS.CATEC AND A.TIPO_PLANO = "
                         ":PLANO2), 0) AS VALOR_ALT_AUXILIAR FROM DESDIS INNER JOIN TABEMPRESA TB ON TB.EMPRESA = "
                         "DESDIS.EMPRESA WHERE ")
        + elements.arg(QStringLiteral("DESDIS")) + QStringLiteral(" AND DESDIS.EXTRA = 'N' ")
        + QString(condition).replace(QStringLiteral("DE."), QStringLiteral("DESDIS."))
        + QStringLiteral(" GROUP BY DESDIS.CATEC) SELECT CATEGORIA, DOTACAO, VALOR_ALTER, "
                         "DOTACAO - VALOR_DOT_AUXILIAR AS VALOR_TOTAL_DOT_RESTANTE, "
                         "VALOR_ALTER - VALOR_ALT_AUXILIAR AS VALOR_TOTAL_ALT_RESTANTE FROM AUXILIAR "
                         "ORDER BY CATEGORIA"));
    // Both limits are read as dd.MM.yyyy. For plan "P" in 2023, the start is 01.01.2023.
    plan.totals.setParam(QStringLiteral("INICIO"), QDate::fromString(from, QStringLiteral("dd.MM.yyyy")));
    plan.totals.setParam(QStringLiteral("FIM"), QDate::fromString(m_context.dataFim, QStringLiteral("dd.MM.yyyy")));
    plan.totals.setParam(QStringLiteral("PLANO"), plan.letter);
    plan.totals.setParam(QStringLiteral("PLANO2"), plan.letter);

    // The rows are opened before the totals. Opening the totals fires elementBecameCurrent, which
    // does nothing while the rows are inactive.
    plan.rows.open();
    plan.rows.setIndexFieldNames(QStringLiteral("CATEC_DESDOBRO"));
    plan.totals.open(); // its first row becomes current: the rows show its sub-elements
    // With no totals there is no scroll, so the filter is set here. It shows only rows whose CATEC
    // is empty.
    if (plan.totals.isEmpty())
        elementBecameCurrent(plan);
}

void Anexo4Auxiliar::BUSCA_DADOS_AUXILIAR()
{
    openPlan(m_p);
    openPlan(m_f);
}

void Anexo4Auxiliar::installHandlers(Plan &plan)
{
    plan.totals.setAfterScrollHandler([this, &plan](MemTable &) { elementBecameCurrent(plan); });
    plan.rows.setAfterScrollHandler([this, &plan](MemTable &) { rowBecameCurrent(plan); });
    plan.rows.setBeforePostHandler([this, &plan](MemTable &) { rowPosting(plan); });
}

void Anexo4Auxiliar::elementBecameCurrent(Plan &plan)
{
    // While syncing, the totals cursor is being moved to look something up. Refiltering then would
    // move the rows away from the row being posted or checked.
    if (plan.syncing || !plan.rows.isActive())
        return;
    const QString element
        = plan.totals.isActive() && !plan.totals.isEmpty() ? plan.totals.fieldByName(kElementTotals).asString() : QString();
    plan.rows.setFilterHandler(
        [element](MemTable &rows) { return rows.fieldByName(kElement).asString() == element; });
    plan.rows.setFiltered(true);
    plan.rows.first();
}

void Anexo4Auxiliar::rowBecameCurrent(Plan &plan)
{
    // With no row, the remembered values are zeroed so the next comparison starts from nothing.
    if (plan.rows.isEmpty()) {
        plan.rememberedDotation = {};
        plan.rememberedAlteration = {};
        return;
    }
    plan.rememberedDotation = money(plan.rows.fieldByName(kDotation));
    plan.rememberedAlteration = money(plan.rows.fieldByName(alterationColumn()));
}

void Anexo4Auxiliar::rowPosting(Plan &plan)
{
    // During inserts, and before the totals are open, a post changes no remaining amounts.
    if (m_insercao || !plan.totals.isActive())
        return;
    const Money dotation = money(plan.rows.fieldByName(kDotation));
    const Money alteration = money(plan.rows.fieldByName(alterationColumn()));
    const bool dotationChanged = dotation != plan.rememberedDotation;
    const bool alterationChanged = alteration != plan.rememberedAlteration;
    if (dotationChanged || alterationChanged) {
        const QString element = plan.rows.fieldByName(kElement).asString();
        // The element's totals row: the current one, found without filtering the rows anew.
        if (plan.totals.isEmpty() || plan.totals.fieldByName(kElementTotals).asString() != element) {
            plan.syncing = true;
            const bool found = plan.totals.locate(kElementTotals, element);
            plan.syncing = false;
            // The AppError is thrown from inside the before-post handler.
            if (!found)
                throw AppError(QStringLiteral("O elemento %1 não tem dotação no orçamento do plano %2.")
                                   .arg(element, plan.letter));
        }
        plan.totals.edit();
        if (dotationChanged) {
            const FieldRef remaining = plan.totals.fieldByName(kRemainingDotation);
            // The difference goes back into the remaining amount. For example, a row that held 100
            // and now holds 150, with 50 remaining, leaves 100 - 150 + 50 = 0.
            setMoney(remaining, plan.rememberedDotation - dotation + money(remaining));
        }
        if (alterationChanged) {
            const FieldRef remaining = plan.totals.fieldByName(kRemainingAlteration);
            setMoney(remaining, plan.rememberedAlteration - alteration + money(remaining));
        }
        plan.totals.post();
        plan.changedElements.insert(element);
    }
    // The next post compares with the row that becomes current then.
    plan.rememberedDotation = dotation;
    plan.rememberedAlteration = alteration;
}

bool Anexo4Auxiliar::SALVA_BANCO_AUXILIAR()
{
    return save(m_p);
}

bool Anexo4Auxiliar::SALVA_BANCO_AUXILIAR_F()
{
    return save(m_f);
}

bool Anexo4Auxiliar::save(Plan &plan)
{
    if (!plan.rows.isActive())
        throw AppError(QStringLiteral("Abra a tabela auxiliar do ANEXO IV antes de salvá-la."));
    // Any pending edit of the rows is settled before the check, so it takes part in the totals.
    plan.rows.checkBrowseMode();

    // Every element whose split changed must be whole before anything is stored.
    QStringList changed = plan.changedElements.values();
    // Sorting makes the reported element the first incomplete one in order. An element that locate
    // cannot find is not counted as incomplete.
    std::sort(changed.begin(), changed.end());
    // The totals position is kept so the user's current element survives the lookups. A bookmark
    // of 0 is not restored.
    const qint64 current = plan.totals.bookmark();
    plan.syncing = true;
    QString incomplete;
    for (const QString &element : changed) {
        if (plan.totals.locate(kElementTotals, element)
            && (!money(plan.totals.fieldByName(kRemainingDotation)).isZero()
                || !money(plan.totals.fieldByName(kRemainingAlteration)).isZero())) {
            incomplete = element;
            break;
        }
    }
    if (current != 0)
        plan.totals.gotoBookmark(current);
    plan.syncing = false;
    if (!incomplete.isEmpty()) {
        message(kRemainingNotZero + QStringLiteral("\rElemento: ") + incomplete);
        return false;
    }

    TransactionGuard transaction(m_connection);
    try {
        // The elements stay in changedElements when this write fails, so the next save checks them
        // again.
        plan.rows.applyUpdates(0); // every row or none
    } catch (const MemTableError &) {
        transaction.rollback();
        message(kSaveFailed);
        return false;
    } catch (const DbError &) {
        transaction.rollback();
        message(kSaveFailed);
        return false;
    }
    transaction.commit();
    plan.changedElements.clear();
    message(kSaved);
    return true;
}

void Anexo4Auxiliar::ZERA_REGISTRO(int cdsEscolha)
{
    // 0 picks plan "P", 1 picks plan "F", and any other value does nothing.
    Plan *plan = cdsEscolha == 0 ? &m_p : cdsEscolha == 1 ? &m_f : nullptr;
    if (!plan || !plan->rows.isActive())
        return;
    const QString alteration = alterationColumn();
    // Only the rows the current filter shows are zeroed, that is, the current element's
    // sub-elements. Each post passes through the before-post handler like a user's edit.
    for (plan->rows.first(); !plan->rows.eof(); plan->rows.next()) {
        plan->rows.edit();
        plan->rows.fieldByName(kDotation).setValue(0.0);
        plan->rows.fieldByName(alteration).setValue(0.0);
        plan->rows.post();
    }
    plan->rows.first();
}

void Anexo4Auxiliar::APAGA_TABELA()
{
    // Every row of every plan is deleted, but only when the subquery on cadcli yields 2020.
    m_connection.exec(QStringLiteral("delete from ANEXO_RREO_04_AUXILIAR  where (select mexer from cadcli) = 2020"));
}

} // namespace vqt
