#pragma once

#include "annexes/engine/annex_services.h"
#include "core/data/query_table.h"
#include "platform/text/money.h"

#include <QList>
#include <QSet>
#include <QString>

namespace vqt {

class Connection;
struct Anexo4Context;

// The auxiliary dotations of RREO annex 4 (ANEXO_RREO_04_AUXILIAR): the budget of the generic
// personnel elements 3.1.90.91 (judicial sentences), 3.1.90.92 (earlier exercises) and
// 3.1.90.94 (labour indemnities) is appropriated at element level, while the annex shows
// sub-elements per plan; the user splits each element's dotation and each bimester's
// alteration among its sub-elements, for plan "P" and plan "F", and the expense queries add
// the split to their dotation columns. Headless: a screen binds to the tables below.
//
//   annex.auxiliar().MONTA_TABELA_AUXILIAR_DOTACAO("P");     // 54 zero rows, once per plan
//   Anexo4Auxiliar &aux = annex.auxiliar();
//   aux.BUSCA_DADOS_AUXILIAR();                              // rows and totals of both plans
//   aux.cdsDotCatec().locate("CATEGORIA", "3.1.90.91.00");   // its sub-elements become visible
//   aux.cdsGeral().edit(); ... DOT_INICIAL ...; aux.cdsGeral().post();  // remaining amounts follow
//   aux.SALVA_BANCO_AUXILIAR();                              // refused while one is left
//
// While an element's totals row is current its plan's rows show only its sub-elements; a
// post of a row moves the change of DOT_INICIAL and DOT_ALTER_<bimester> into the element's
// remaining amounts (VALOR_TOTAL_DOT_RESTANTE, VALOR_TOTAL_ALT_RESTANTE), kept exactly
// (Money) and in memory only: BUSCA_DADOS_AUXILIAR computes them again from the database.
class Anexo4Auxiliar
{
public:
    struct SubElement
    {
        QString catec; // the element, "3.1.90.91.00"
        QString catecDesdobro; // the sub-element, "3.1.90.91.01"
        QString descricao;
    };
    // The 54 sub-elements, in the order the build writes them.
    static const QList<SubElement> &subElements();

    static inline const QString kRemainingNotZero
        = QStringLiteral("Os valores da dotação restante e da alteração restantes devem estar zeradas!");
    static inline const QString kSaveFailed = QStringLiteral("Erro ao tentar salvar!");
    static inline const QString kSaved = QStringLiteral("Salvo com sucesso!");

    // `context` is the annex module's (year, bimester, first and last day), read at each call.
    Anexo4Auxiliar(Connection &connection, const Anexo4Context &context, AnnexServices services);

    // Writes the 54 sub-elements of plan "P" or "F" with zeros, in one transaction. Deletes no
    // annex row. A plan that already has rows stores nothing and says so; an error is shown
    // (TrataErroBanco) and rolls the build back. True when the rows were written.
    bool MONTA_TABELA_AUXILIAR_DOTACAO(const QString &tipoPlano);
    // Opens the rows of both plans (DOT_INICIAL and the bimester's DOT_ALTER_<b>) and the
    // totals of each element: dotation and alterations of the budget lines of the plan
    // (plan "P" from 1 January, plan "F" in the bimester) less what the rows already split.
    void BUSCA_DADOS_AUXILIAR();
    // Stores the edited rows of plan "P" / "F". Refused, naming the element, while an element
    // whose rows changed keeps a remaining amount; "Erro ao tentar salvar!" and a rollback
    // when a row fails; "Salvo com sucesso!" after the commit. True when stored.
    bool SALVA_BANCO_AUXILIAR();
    bool SALVA_BANCO_AUXILIAR_F();
    // Zeroes the visible rows (the current element's) of plan "P" (0) or "F" (1); nothing
    // for another value. Stored only by a save.
    void ZERA_REGISTRO(int cdsEscolha);
    // Deletes every auxiliary row when the client row's exercise is 2020, none otherwise.
    void APAGA_TABELA();

    QueryTable &cdsGeral() { return m_p.rows; }
    QueryTable &cdsGeral_F() { return m_f.rows; }
    QueryTable &cdsDotCatec() { return m_p.totals; }
    QueryTable &cdsDotCatec_F() { return m_f.totals; }
    // True while a build inserts rows: the remaining-amount bookkeeping is off then.
    bool INSERCAO() const { return m_insercao; }

private:
    struct Plan
    {
        Plan(const QString &planLetter, Connection *connection);

        QString letter;
        QueryTable rows;
        QueryTable totals;
        Money rememberedDotation; // CONTROLE_VALOR_DOTACAO(_F)
        Money rememberedAlteration; // CONTROLE_VALOR_ALTERACAO(_F)
        QSet<QString> changedElements;
        bool syncing = false; // moving the totals' cursor without filtering the rows
    };

    void installHandlers(Plan &plan);
    void openPlan(Plan &plan);
    void elementBecameCurrent(Plan &plan);
    void rowBecameCurrent(Plan &plan);
    void rowPosting(Plan &plan);
    bool save(Plan &plan);
    QString alterationColumn() const;
    QString planCondition(const QString &letter) const;
    void message(const QString &text);

    Connection &m_connection;
    const Anexo4Context &m_context;
    AnnexServices m_services;
    bool m_insercao = false;
    Plan m_p;
    Plan m_f;
};

} // namespace vqt
