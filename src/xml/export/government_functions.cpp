/*
 * Holds the fixed table that maps each government function code to its anexo09 amount element
 * name. It is built once, on the first call, as a function-local static and then returned by
 * reference.
 */
#include "xml/export/government_functions.h"

namespace vqt::xml {

const QList<std::pair<QString, QString>> &anexo09FunctionElements()
{
    // Codes are two-digit texts, so a key read as "1" would not equal "01"; entries keep the
    // schema's order, and a code absent here, such as "02", has no element.
    static const QList<std::pair<QString, QString>> table {
        { QStringLiteral("01"), QStringLiteral("valorFuncaoLegislativa") },
        { QStringLiteral("04"), QStringLiteral("valorFuncaoAdministracao") },
        { QStringLiteral("06"), QStringLiteral("valorFuncaoSegurancaPublica") },
        { QStringLiteral("08"), QStringLiteral("valorFuncaoAssistenciaSocial") },
        { QStringLiteral("09"), QStringLiteral("valorFuncaoPrevidenciaSocial") },
        { QStringLiteral("10"), QStringLiteral("valorFuncaoSaude") },
        { QStringLiteral("11"), QStringLiteral("valorFuncaoTrabalho") },
        { QStringLiteral("12"), QStringLiteral("valorFuncaoEducacao") },
        { QStringLiteral("13"), QStringLiteral("valorFuncaoCultura") },
        { QStringLiteral("14"), QStringLiteral("valorFuncaoDireitosCidadania") },
        { QStringLiteral("15"), QStringLiteral("valorFuncaoUrbanismo") },
        { QStringLiteral("16"), QStringLiteral("valorFuncaoHabitacao") },
        { QStringLiteral("17"), QStringLiteral("valorFuncaoSaneamento") },
        { QStringLiteral("18"), QStringLiteral("valorFuncaoGestaoAmbiental") },
        { QStringLiteral("19"), QStringLiteral("valorFuncaoCienciaTecnologia") },
        { QStringLiteral("20"), QStringLiteral("valorFuncaoAgricultura") },
        { QStringLiteral("22"), QStringLiteral("valorFuncaoIndustria") },
        { QStringLiteral("23"), QStringLiteral("valorFuncaoComercioServicos") },
        { QStringLiteral("24"), QStringLiteral("valorFuncaoComunicacoes") },
        { QStringLiteral("25"), QStringLiteral("valorFuncaoEnergia") },
        { QStringLiteral("26"), QStringLiteral("valorFuncaoTransporte") },
        { QStringLiteral("27"), QStringLiteral("valorFuncaoDesportoLazer") },
        { QStringLiteral("28"), QStringLiteral("valorFuncaoEncargosEspeciais") },
    };
    // Every call returns the same object; C++ initialises a function-local static once, even when
    // several threads call at the same time.
    return table;
}

} // namespace vqt::xml
