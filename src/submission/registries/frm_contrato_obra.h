#pragma once

#include "submission/registries/frm_registro_obra.h"

namespace vqt {

class TDM;
class TDMContratoObra;

// "Contrato de Obras": the contracts or services that execute the works. Closing with a
// contract not yet saved asks whether to save it.
class TFrmContratoObra : public TFrmRegistroObra
{
    Q_OBJECT

public:
    explicit TFrmContratoObra(TDM &dm, QWidget *parent = nullptr);

    TDMContratoObra *DMContratoObra = nullptr;

protected:
    bool podeFechar() override;
};

} // namespace vqt
