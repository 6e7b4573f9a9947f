#pragma once

#include "submission/registries/frm_registro_obra.h"

namespace vqt {

class TDM;
class TDMCadObra;

// "Cadastro de Obras": the works of the entity.
class TFrmCadObra : public TFrmRegistroObra
{
    Q_OBJECT

public:
    explicit TFrmCadObra(TDM &dm, QWidget *parent = nullptr);

    TDMCadObra *DMCadObra = nullptr;
};

} // namespace vqt
