#pragma once

#include "core/data/query_table.h"
#include "core/screen/controla_tela.h"

class QAbstractButton;
class QAbstractItemView;

namespace vqt {

class TDM;

// The fund registry ("Fundos"): the court organ code of each fund of CADFUNDO. The grid
// edits the rows that exist; none is added or deleted here.
class TDMFundos
{
public:
    struct TTela
    {
        QAbstractButton *Alterar = nullptr;
        QAbstractItemView *DbGrid1 = nullptr;
        QAbstractButton *Confirmar = nullptr;
        QAbstractButton *Cancelar = nullptr;
        QAbstractButton *Fechar = nullptr;
    };

    explicit TDMFundos(TDM &dm);

    TTela Tela;
    QueryTable CdsFundos;

    // Closes and reopens the funds.
    void Show();
    // "&Alterar": edit mode.
    void Alterar();
    // "&Cancelar": drops every change not yet applied; browse mode.
    void Cancelar();
    // "&Confirmar": applies the changes inside TransDesc; a refused row is explained and
    // rolled back with "Erro ao Alterar a Entidade!" (the changes stay pending); a success
    // clicks "Fecha&r", which closes the screen, and says "Alteração efetuada com Sucesso!".
    bool Confirmar();
    // Whether the screen may close. With changes not yet applied (a changed row still being
    // edited included) it asks "Existem alterações não salvas, deseja cancelar?": Yes drops
    // them, No saves them, and a save that fails keeps the screen open.
    bool Fechar();

private:
    QVariant controlaTela(const QString &kind, const QString &action, const QVariant &value, QWidget *control);

    TDM &m_dm;
};

} // namespace vqt
