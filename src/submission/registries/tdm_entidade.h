#pragma once

#include "core/data/query_table.h"
#include "core/screen/controla_tela.h"

class QAbstractButton;
class QAbstractItemView;

namespace vqt {

class TDM;

// The entity registry ("Entidades"): the court organ code, the XML code and the CPFs of
// the persons responsible for commitments and liquidations of each entity of TABEMPRESA.
// The grid edits the rows that exist; none is added or deleted here.
class TDMEntidade
{
public:
    struct TTela
    {
        QAbstractButton *Alterar = nullptr;
        QAbstractItemView *DbGrid1 = nullptr;
        QAbstractButton *Confirmar = nullptr;
        QAbstractButton *Fechar = nullptr;
    };

    // The family's trigger refusing changes of TABEMPRESA while the database is locked;
    // the save switches it off around its transaction.
    static const QString kTrigger;

    explicit TDMEntidade(TDM &dm);

    TTela Tela;
    QueryTable CdsEntidade;

    // Closes and reopens the entities.
    void Show();
    // "&Alterar": edit mode ("Fecha&r" becomes "Cancela&r", the grid edits).
    void Editar();
    // "&Confirmar": the trigger is switched off (its own statement and commit), the
    // changes applied inside TransDesc, and the trigger switched on again on every way
    // out. A refused row is explained, rolled back with "Erro ao Alterar a Entidade!" and
    // every change stays pending for the next Confirmar; a success clicks "Fecha&r", which
    // brings the screen back to browse mode, and says "Alteração efetuada com Sucesso!".
    // When the trigger cannot be switched off, the error is shown and nothing is applied.
    void Gravar();
    // "Fecha&r" / "Cancela&r": drops every change not yet applied; true (close) in browse
    // mode, otherwise back to browse mode and false.
    bool Fechar();

private:
    QVariant controlaTela(const QString &kind, const QString &action, const QVariant &value, QWidget *control);
    // Runs one ALTER TRIGGER and commits it on its own: the engine applies DDL at commit.
    void alteraTrigger(bool active);

    TDM &m_dm;
};

} // namespace vqt
