/*
 * Fills the screen registry with the submission module's entries, keyed by action name and form
 * name. The file generator opens as an MDI child built from services taken from DM. Every other
 * entry is a modal form made by modalScreen, which builds the form on *DM with the parent it is
 * given. Nothing is built at registration; each entry only holds a factory that runs when its
 * action is triggered.
 */
#include "submission/submission_screens.h"

#include "core/data/tdm.h"
#include "core/screen/screen_registry.h"
#include "submission/converter/frm_converte_xls_a_xml.h"
#include "submission/frm_gerar_arquivos.h"
#include "submission/frm_imp_prax.h"
#include "submission/mappings/frm_fonte.h"
#include "submission/mappings/frm_receita_vqt.h"
#include "submission/mappings/frm_tipo_catec.h"
#include "submission/registries/frm_acomp_obra.h"
#include "submission/registries/frm_adit_obra.h"
#include "submission/registries/frm_cad_obra.h"
#include "submission/registries/frm_contrato_obra.h"
#include "submission/registries/frm_entidade.h"
#include "submission/registries/frm_fundos.h"

namespace vqt {

namespace {

// A modal registry screen on DM.
template <typename Form>
ScreenEntry modalScreen(const char *action, const char *formName)
{
    // DM is dereferenced inside the factory, so it must be valid when the screen is opened, not
    // when it is registered.
    return { QString::fromLatin1(action), ScreenMode::Modal, QString::fromLatin1(formName),
        [](QWidget *parent) { return new Form(*DM, parent); } };
}

} // namespace

void registerSubmissionScreens(ScreenRegistry &registry)
{
    // Ignores the parent and makes a top-level child; its services are gathered from DM each time
    // it is opened.
    registry.add({ QStringLiteral("AcExpGerArq"), ScreenMode::MdiChild, QStringLiteral("FrmGerarArquivos"),
        [](QWidget *) { return new TFrmGerarArquivos(TFrmGerarArquivos::Services::fromDM()); } });
    // Each registry form gets DM and the parent passed to the factory.
    registry.add(modalScreen<TFrmEntidade>("AcParEntidades", "FrmEntidade"));
    registry.add(modalScreen<TFrmFundos>("AcParFundos", "FrmFundos"));
    registry.add(modalScreen<TFrmCadObra>("AcParCadObra", "FrmCadObra"));
    registry.add(modalScreen<TFrmContratoObra>("AcParContObra", "FrmContratoObra"));
    registry.add(modalScreen<TFrmAcompObra>("AcParAcompObra", "FrmAcompObra"));
    registry.add(modalScreen<TFrmAditObra>("AcParAditObra", "FrmAditObra"));
    registry.add(modalScreen<Tfrmfonte>("AcParFonRecurso", "frmfonte"));
    registry.add(modalScreen<TFrmTipoCatec>("AcParClassDespesa", "FrmTipoCatec"));
    registry.add(modalScreen<Tfrmreceitavqt>("AcParClassReceita", "frmreceitavqt"));
    registry.add(modalScreen<TFrmConverteXLSaXML>("AcPraxConv", "FrmConverteXLSaXML"));
    registry.add(modalScreen<TFrmImpPrax>("AcParExpPRAX", "FrmImpPrax"));
}

} // namespace vqt
