#pragma once

#include "submission/registries/frm_registro_obra.h"

namespace vqt {

class TDM;
class TDMAcompObra;

// "Acompanhamento de Obras": the monitoring events of the works contracts.
class TFrmAcompObra : public TFrmRegistroObra
{
    Q_OBJECT

public:
    explicit TFrmAcompObra(TDM &dm, QWidget *parent = nullptr);

    TDMAcompObra *DMAcompObra = nullptr;
};

} // namespace vqt
