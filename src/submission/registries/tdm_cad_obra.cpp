/*
 * Drives the works registry over VQTZQ_OBRA through the shared works-registry base. The
 * constructor passes the query, six required edits with their messages, CODIGO 0 for new rows, the
 * MES column, the entity edit and the save and delete messages, then adds a month check on MES.
 * ValidaEntidade looks a typed entity up in TABEMPRESA by its empresa column, and
 * LocalizarEntidade copies the chosen one into EMPRESA. Both rely on the form filling Tela first.
 */
#include "submission/registries/tdm_cad_obra.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace vqt {

namespace {

const ControlaTela kControlaTela { { "BOTAO", { "HABILITA", "CLICK" } }, { "GRID", { "HABILITA", "FOCO" } },
    { "EDIT", { "PEGA_TEXTO", "FOCO" } } };

} // namespace

TDMCadObra::TDMCadObra(TDM &dm)
    : TDMRegistroObra(dm, kControlaTela, QStringLiteral("CdsObra"),
        { QStringLiteral("SELECT * FROM VQTZQ_OBRA ORDER BY CODIGO DESC"),
            {
                { [this] { return Tela.DbEdit4; }, QStringLiteral("Campo Entidade Obrigatório!!!") },
                { [this] { return Tela.DbEdit2; }, QStringLiteral("Campo Objetivo da Obra Obrigatório!!!") },
                { [this] { return Tela.DbEdit3; }, QStringLiteral("Campo Localização da Obra Obrigatório!!!") },
                { [this] { return Tela.DbEdit5; }, QStringLiteral("Campo Código da Cidade Obrigatório!!!") },
                { [this] { return Tela.DbEdit15; }, QStringLiteral("Campo Mês Obrigatório!!!") },
                { [this] { return Tela.DbEdit16; }, QStringLiteral("Campo Ano Obrigatório!!!") },
            },
            { { QStringLiteral("CODIGO"), 0 } }, { QStringLiteral("MES") }, [this] { return Tela.DbEdit4; },
            true, [this] { return Tela.DbEdit4; }, QStringLiteral("Erro ao Gravar esta Obra!!!"),
            QStringLiteral("Obra Gravada com Sucesso!!!"), QStringLiteral("Não existem Obras para excluir!!!"),
            QStringLiteral("Deseja realmente Excluir esta Obra?"),
            QStringLiteral("Erro ao Excluir a Obra! Verifique se existem Contratos vinculados a esta Obra!"),
            QStringLiteral("Obra Excluído com Sucesso!!!") })
    , CdsObra(tabela())
{
    // The OBRAS file selects a bimester's works by month: one outside the year would never
    // reach the court.
    verificacoes().add(QStringLiteral("MES"), ColumnChecks::month());
}

// Example: an empty entity edit returns true without a query, so clearing the field never opens
// the lookup; a code absent from TABEMPRESA clicks locempresa and returns false.
bool TDMCadObra::ValidaEntidade()
{
    const QString texto
        = controlaTela(QStringLiteral("EDIT"), QStringLiteral("PEGA_TEXTO"), {}, Tela.DbEdit4).toString();
    if (texto.isEmpty()
        || codigoExiste(QStringLiteral("select empresa,nome from TABEMPRESA where empresa = ?"), texto))
        return true;
    controlaTela(QStringLiteral("BOTAO"), QStringLiteral("CLICK"), {}, Tela.locempresa);
    return false;
}

void TDMCadObra::LocalizarEntidade()
{
    // A new lookup form object is built on each call.
    localizar(TFrmLocEmpresa(), QStringLiteral("EMPRESA"), Tela.DbEdit4, Tela.locempresa);
}

} // namespace vqt
