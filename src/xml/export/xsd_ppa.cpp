/*
 * Declares the PPA remessa schema in the same flat, depth-first form as the LOA: the shared header
 * from remessaHeader() followed by a single list of programas. Each programa carries twelve texts,
 * then a fixed block of five funding amounts, an indicator block and a list of acoes. Each acao
 * carries fifteen texts and four expense amounts, and is the deepest level of the tree.
 */
#include "xml/export/xsd_ppa.h"

#include "xml/export/xml_schema.h"

namespace vqt::xml {

// Dates, metas, indicator readings and valorMeta are declared with str, not i64. Only the five
// funding amounts and each acao's four expense amounts are i64.
const XmlSchemaUnit &XSD_PPA()
{
    // Built once on the first call and shared by every caller. TXMLIndicadoresProgramaTipo sets
    // the indicator list and justificativaAusenciaIndicador side by side in one type, the list
    // first.
    static const XmlSchemaUnit unit(QStringLiteral("XSD_PPA"), QStringLiteral("TXMLRemessa"),
        {
            node(QStringLiteral("TXMLRemessa"),
                remessaHeader()
                    + QList { complex(QStringLiteral("programas"), QStringLiteral("TXMLProgramasTipo")) }),
            collection(QStringLiteral("TXMLProgramasTipo"), QStringLiteral("programa"),
                QStringLiteral("TXMLProgramaTipo")),
            node(QStringLiteral("TXMLProgramaTipo"),
                {
                    str(QStringLiteral("codigoPrograma")),
                    str(QStringLiteral("nomePrograma")),
                    str(QStringLiteral("codigoOrgao")),
                    str(QStringLiteral("nomeOrgao")),
                    str(QStringLiteral("objetivo")),
                    str(QStringLiteral("metas")),
                    str(QStringLiteral("publicoAlvo")),
                    str(QStringLiteral("tipoPrograma")),
                    str(QStringLiteral("dataInicio")),
                    str(QStringLiteral("dataTermino")),
                    str(QStringLiteral("justificativa")),
                    str(QStringLiteral("esferaOrcamentaria")),
                    complex(
                        QStringLiteral("fonteFinanciamento"), QStringLiteral("TXMLFonteFinanciamentoTipo")),
                    complex(
                        QStringLiteral("indicadoresPrograma"), QStringLiteral("TXMLIndicadoresProgramaTipo")),
                    complex(QStringLiteral("acoes"), QStringLiteral("TXMLAcoesTipo")),
                }),
            node(QStringLiteral("TXMLFonteFinanciamentoTipo"),
                {
                    i64(QStringLiteral("valorFonteMunicipal")),
                    i64(QStringLiteral("valorFonteEstadual")),
                    i64(QStringLiteral("valorFonteFederal")),
                    i64(QStringLiteral("valorFonteOperacaoCredito")),
                    i64(QStringLiteral("valorFonteOutros")),
                }),
            node(QStringLiteral("TXMLIndicadoresProgramaTipo"),
                {
                    complex(QStringLiteral("indicadores"), QStringLiteral("TXMLIndicadoresTipo")),
                    str(QStringLiteral("justificativaAusenciaIndicador")),
                }),
            collection(QStringLiteral("TXMLIndicadoresTipo"), QStringLiteral("indicador"),
                QStringLiteral("TXMLIndicadorTipo")),
            node(QStringLiteral("TXMLIndicadorTipo"),
                {
                    str(QStringLiteral("nomeIndicador")),
                    str(QStringLiteral("unidadeMedida")),
                    str(QStringLiteral("dataMedida")),
                    str(QStringLiteral("valorAuferidoIndicador")),
                    str(QStringLiteral("valorEstimadoIndicador")),
                }),
            collection(
                QStringLiteral("TXMLAcoesTipo"), QStringLiteral("acao"), QStringLiteral("TXMLAcaoTipo")),
            node(QStringLiteral("TXMLAcaoTipo"),
                {
                    str(QStringLiteral("codigoAcao")),
                    str(QStringLiteral("nomeAcao")),
                    str(QStringLiteral("codigoUnidadeGestora")),
                    str(QStringLiteral("nomeUnidadeGestora")),
                    str(QStringLiteral("codigoUnidadeOrcamentaria")),
                    str(QStringLiteral("nomeUnidadeOrcamentaria")),
                    str(QStringLiteral("objetivo")),
                    str(QStringLiteral("meta")),
                    str(QStringLiteral("unidadeMedidaMeta")),
                    str(QStringLiteral("valorMeta")),
                    str(QStringLiteral("tipoAcao")),
                    str(QStringLiteral("dataInicio")),
                    str(QStringLiteral("dataTermino")),
                    str(QStringLiteral("codigoFuncao")),
                    str(QStringLiteral("codigoSubfuncao")),
                    i64(QStringLiteral("valorDespesaCorrenteTesouro")),
                    i64(QStringLiteral("valorDespesaCorrenteOutras")),
                    i64(QStringLiteral("valorDespesaCapitalTesouro")),
                    i64(QStringLiteral("valorDespesaCapitalOutras")),
                }),
        });
    // The reference stays valid for the whole program; callers share one unit.
    return unit;
}

} // namespace vqt::xml
