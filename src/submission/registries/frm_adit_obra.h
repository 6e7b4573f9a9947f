#pragma once

#include "submission/registries/frm_registro_obra.h"

namespace vqt {

class TDM;
class TDMAditObra;

// "Cadastro de Aditivos de Contrato": the amendments of the works contracts.
class TFrmAditObra : public TFrmRegistroObra
{
    Q_OBJECT

public:
    explicit TFrmAditObra(TDM &dm, QWidget *parent = nullptr);

    TDMAditObra *DMAditObra = nullptr;
};

} // namespace vqt
