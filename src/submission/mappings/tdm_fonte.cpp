/*
 * Funding-source mapping data: two query tables over fongrupo and foncodigo, each with a
 * court-code check on its mapping field. Group rows are applied as each one posts. Code rows stay
 * pending until Fechar saves them or Descartar drops them.
 */
#include "submission/mappings/tdm_fonte.h"

#include "core/data/tdm.h"
#include "core/errors/error_handling.h"

#include <exception>

namespace vqt {

TDMFonte::TDMFonte(TDM &dm)
    : cdsfongrupo(QStringLiteral("cdsfongrupo"), &dm.Conexao)
    , cdsfoncodigo(QStringLiteral("cdsfoncodigo"), &dm.Conexao)
    , m_saves(dm)
{
    cdsfongrupo.setCommandText(QStringLiteral("select * from fongrupo"));
    cdsfoncodigo.setCommandText(QStringLiteral("select * from foncodigo"));
    m_saves.checar(cdsfongrupo, QStringLiteral("FONGRUPOVQT"), ChecaGrupoFonte);
    m_saves.checar(cdsfoncodigo, QStringLiteral("FONCODIGOVQT"), ChecaFonte);
    // Only the groups are applied per post; the codes wait for Fechar.
    m_saves.gravarAoPostar(cdsfongrupo);
}

void TDMFonte::Show()
{
    try {
        cdsfongrupo.open();
        cdsfoncodigo.open();
    } catch (...) {
        reportException(std::current_exception());
    }
}

bool TDMFonte::Fechar()
{
    // && stops at a refused group save, so the codes are not saved in that case.
    return m_saves.gravarPendentes(cdsfongrupo) && m_saves.gravarPendentes(cdsfoncodigo);
}

bool TDMFonte::CodigosPendentes() const
{
    return cdsfoncodigo.isActive() && cdsfoncodigo.hasPendingChanges();
}

void TDMFonte::Descartar()
{
    // cancel drops a row being edited first; cancelUpdates then drops the posted rows not yet
    // applied.
    cdsfoncodigo.cancel();
    cdsfoncodigo.cancelUpdates();
}

} // namespace vqt
