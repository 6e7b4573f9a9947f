/*
 * Declares the LOA remessa schema as one flat list of named types, handed whole to the
 * XmlSchemaUnit constructor. A node entry lists a type's child elements in order. A complex child
 * points at another type by name. A collection entry names a list type, its repeated element and
 * that element's type. i64 and str children take only an element name and refer to no type. The
 * list runs depth-first from the root, each type after the one that names it, and every type named
 * by a complex or collection entry is defined within the same list.
 */
#include "xml/export/xsd_loa.h"

#include "xml/export/xml_schema.h"

namespace vqt::xml {

// The budget law (LOA.XML): the header, then annexes 01, 02 and 06 to 09. Every amount is a
// whole number of reais; the organ codes below the header are texts.
const XmlSchemaUnit &XSD_LOA()
{
    // A function-local static, so the unit is built on the first call, once even when first calls
    // race, and every caller then shares it. The second argument names the root type and matches
    // the first node below. The annexes differ in depth: 06 nests six lists (orgao, unidade,
    // funcao, subfuncao, programa, acao) with amounts only on each acao. 07 and 08 start at funcao
    // and carry two amounts on each programa, projeto and atividade in 07, ordinario and vinculado
    // in 08. 09 stops at unidade with 23 amounts, one per function, and 01 is 24 flat amounts.
    static const XmlSchemaUnit unit(QStringLiteral("XSD_LOA"), QStringLiteral("TXMLRemessa"),
        {
            node(QStringLiteral("TXMLRemessa"),
                remessaHeader()
                    + QList {
                        complex(QStringLiteral("anexo01"), QStringLiteral("TXMLAnexo01Tipo")),
                        complex(QStringLiteral("anexo02"), QStringLiteral("TXMLAnexo02Tipo")),
                        complex(QStringLiteral("anexo06"), QStringLiteral("TXMLAnexo06Tipo")),
                        complex(QStringLiteral("anexo07"), QStringLiteral("TXMLAnexo07Tipo")),
                        complex(QStringLiteral("anexo08"), QStringLiteral("TXMLAnexo08Tipo")),
                        complex(QStringLiteral("anexo09"), QStringLiteral("TXMLAnexo09Tipo")),
                    }),
            node(QStringLiteral("TXMLAnexo01Tipo"),
                {
                    i64(QStringLiteral("receitaTributaria")),
                    i64(QStringLiteral("receitadeContribuicoes")),
                    i64(QStringLiteral("receitaPatrimonial")),
                    i64(QStringLiteral("receitaAgropecuaria")),
                    i64(QStringLiteral("receitaIndustrial")),
                    i64(QStringLiteral("receitadeServicos")),
                    i64(QStringLiteral("transferenciasCorrentes")),
                    i64(QStringLiteral("outrasReceitasCorrentes")),
                    i64(QStringLiteral("deducaoRestituicoes")),
                    i64(QStringLiteral("deducaoTransferenciasFundeb")),
                    i64(QStringLiteral("outrasDeducoes")),
                    i64(QStringLiteral("despesaPessoalEncargosSociais")),
                    i64(QStringLiteral("despesaJurosEncargosDivida")),
                    i64(QStringLiteral("outrasDespesasCorrentes")),
                    i64(QStringLiteral("receitaOperacoesCredito")),
                    i64(QStringLiteral("receitaAlienacaoBens")),
                    i64(QStringLiteral("receitaAmortizacaoEmprestimos")),
                    i64(QStringLiteral("transferenciasCapital")),
                    i64(QStringLiteral("outrasReceitasCapital")),
                    i64(QStringLiteral("receitasIntraorcamentarias")),
                    i64(QStringLiteral("despesaInvestimentos")),
                    i64(QStringLiteral("despesaInversoesFinanceiras")),
                    i64(QStringLiteral("despesaAmortizacaoDivida")),
                    i64(QStringLiteral("reservaContingencia")),
                }),
            node(QStringLiteral("TXMLAnexo02Tipo"),
                {
                    complex(QStringLiteral("despesasA02"), QStringLiteral("TXMLDespesasA02Tipo")),
                    complex(QStringLiteral("receitasA02"), QStringLiteral("TXMLReceitasA02Tipo")),
                }),
            collection(QStringLiteral("TXMLDespesasA02Tipo"), QStringLiteral("despesaA02"), QStringLiteral("TXMLDespesaA02Tipo")),
            node(QStringLiteral("TXMLDespesaA02Tipo"),
                {
                    str(QStringLiteral("codigoDespesa")),
                    i64(QStringLiteral("valorDespesa")),
                }),
            collection(QStringLiteral("TXMLReceitasA02Tipo"), QStringLiteral("receitaA02"), QStringLiteral("TXMLReceitaA02Tipo")),
            node(QStringLiteral("TXMLReceitaA02Tipo"),
                {
                    str(QStringLiteral("codigoReceita")),
                    i64(QStringLiteral("valorReceita")),
                }),
            node(QStringLiteral("TXMLAnexo06Tipo"),
                {
                    complex(QStringLiteral("orgaosA06"), QStringLiteral("TXMLOrgaosA06Tipo")),
                }),
            collection(QStringLiteral("TXMLOrgaosA06Tipo"), QStringLiteral("orgaoA06"), QStringLiteral("TXMLOrgaoA06Tipo")),
            node(QStringLiteral("TXMLOrgaoA06Tipo"),
                {
                    str(QStringLiteral("codigoOrgao")),
                    str(QStringLiteral("nomeOrgao")),
                    complex(QStringLiteral("unidadesA06"), QStringLiteral("TXMLUnidadesA06Tipo")),
                }),
            collection(QStringLiteral("TXMLUnidadesA06Tipo"), QStringLiteral("unidadeA06"), QStringLiteral("TXMLUnidadeA06Tipo")),
            node(QStringLiteral("TXMLUnidadeA06Tipo"),
                {
                    str(QStringLiteral("codigoUnidadeGestora")),
                    str(QStringLiteral("nomeUnidadeGestora")),
                    complex(QStringLiteral("funcoesA06"), QStringLiteral("TXMLFuncoesA06Tipo")),
                }),
            collection(QStringLiteral("TXMLFuncoesA06Tipo"), QStringLiteral("funcaoA06"), QStringLiteral("TXMLFuncaoA06Tipo")),
            node(QStringLiteral("TXMLFuncaoA06Tipo"),
                {
                    str(QStringLiteral("codigoFuncao")),
                    complex(QStringLiteral("subfuncoesA06"), QStringLiteral("TXMLSubfuncoesA06Tipo")),
                }),
            collection(QStringLiteral("TXMLSubfuncoesA06Tipo"), QStringLiteral("subfuncaoA06"), QStringLiteral("TXMLSubfuncaoA06Tipo")),
            node(QStringLiteral("TXMLSubfuncaoA06Tipo"),
                {
                    str(QStringLiteral("codigoSubfuncao")),
                    complex(QStringLiteral("programasA06"), QStringLiteral("TXMLProgramasA06Tipo")),
                }),
            collection(QStringLiteral("TXMLProgramasA06Tipo"), QStringLiteral("programaA06"), QStringLiteral("TXMLProgramaA06Tipo")),
            node(QStringLiteral("TXMLProgramaA06Tipo"),
                {
                    str(QStringLiteral("codigoPrograma")),
                    str(QStringLiteral("nomePrograma")),
                    complex(QStringLiteral("acoesA06"), QStringLiteral("TXMLAcoesA06Tipo")),
                }),
            collection(QStringLiteral("TXMLAcoesA06Tipo"), QStringLiteral("acaoA06"), QStringLiteral("TXMLAcaoA06Tipo")),
            node(QStringLiteral("TXMLAcaoA06Tipo"),
                {
                    str(QStringLiteral("codigoAcao")),
                    str(QStringLiteral("nomeAcao")),
                    i64(QStringLiteral("valorProjeto")),
                    i64(QStringLiteral("valorAtividade")),
                }),
            node(QStringLiteral("TXMLAnexo07Tipo"),
                {
                    complex(QStringLiteral("funcoesA07"), QStringLiteral("TXMLFuncoesA07Tipo")),
                }),
            collection(QStringLiteral("TXMLFuncoesA07Tipo"), QStringLiteral("funcaoA07"), QStringLiteral("TXMLFuncaoA07Tipo")),
            node(QStringLiteral("TXMLFuncaoA07Tipo"),
                {
                    str(QStringLiteral("codigoFuncao")),
                    complex(QStringLiteral("subfuncoesA07"), QStringLiteral("TXMLSubfuncoesA07Tipo")),
                }),
            collection(QStringLiteral("TXMLSubfuncoesA07Tipo"), QStringLiteral("subfuncaoA07"), QStringLiteral("TXMLSubfuncaoA07Tipo")),
            node(QStringLiteral("TXMLSubfuncaoA07Tipo"),
                {
                    str(QStringLiteral("codigoSubfuncao")),
                    complex(QStringLiteral("programasA07"), QStringLiteral("TXMLProgramasA07Tipo")),
                }),
            collection(QStringLiteral("TXMLProgramasA07Tipo"), QStringLiteral("programaA07"), QStringLiteral("TXMLProgramaA07Tipo")),
            node(QStringLiteral("TXMLProgramaA07Tipo"),
                {
                    str(QStringLiteral("codigoPrograma")),
                    str(QStringLiteral("nomePrograma")),
                    i64(QStringLiteral("valorProjeto")),
                    i64(QStringLiteral("valorAtividade")),
                }),
            node(QStringLiteral("TXMLAnexo08Tipo"),
                {
                    complex(QStringLiteral("funcoesA08"), QStringLiteral("TXMLFuncoesA08Tipo")),
                }),
            collection(QStringLiteral("TXMLFuncoesA08Tipo"), QStringLiteral("funcaoA08"), QStringLiteral("TXMLFuncaoA08Tipo")),
            node(QStringLiteral("TXMLFuncaoA08Tipo"),
                {
                    str(QStringLiteral("codigoFuncao")),
                    complex(QStringLiteral("subfuncoesA08"), QStringLiteral("TXMLSubfuncoesA08Tipo")),
                }),
            collection(QStringLiteral("TXMLSubfuncoesA08Tipo"), QStringLiteral("subfuncaoA08"), QStringLiteral("TXMLSubfuncaoA08Tipo")),
            node(QStringLiteral("TXMLSubfuncaoA08Tipo"),
                {
                    str(QStringLiteral("codigoSubfuncao")),
                    complex(QStringLiteral("programasA08"), QStringLiteral("TXMLProgramasA08Tipo")),
                }),
            collection(QStringLiteral("TXMLProgramasA08Tipo"), QStringLiteral("programaA08"), QStringLiteral("TXMLProgramaA08Tipo")),
            node(QStringLiteral("TXMLProgramaA08Tipo"),
                {
                    str(QStringLiteral("codigoPrograma")),
                    str(QStringLiteral("nomePrograma")),
                    i64(QStringLiteral("valorOrdinario")),
                    i64(QStringLiteral("valorVinculado")),
                }),
            node(QStringLiteral("TXMLAnexo09Tipo"),
                {
                    complex(QStringLiteral("orgaosA09"), QStringLiteral("TXMLOrgaosA09Tipo")),
                }),
            collection(QStringLiteral("TXMLOrgaosA09Tipo"), QStringLiteral("orgaoA09"), QStringLiteral("TXMLOrgaoA09Tipo")),
            node(QStringLiteral("TXMLOrgaoA09Tipo"),
                {
                    str(QStringLiteral("codigoOrgao")),
                    str(QStringLiteral("nomeOrgao")),
                    complex(QStringLiteral("unidadesA09"), QStringLiteral("TXMLUnidadesA09Tipo")),
                }),
            collection(QStringLiteral("TXMLUnidadesA09Tipo"), QStringLiteral("unidadeA09"), QStringLiteral("TXMLUnidadeA09Tipo")),
            node(QStringLiteral("TXMLUnidadeA09Tipo"),
                {
                    str(QStringLiteral("codigoUnidadeGestora")),
                    str(QStringLiteral("nomeUnidadeGestora")),
                    i64(QStringLiteral("valorFuncaoLegislativa")),
                    i64(QStringLiteral("valorFuncaoAdministracao")),
                    i64(QStringLiteral("valorFuncaoSegurancaPublica")),
                    i64(QStringLiteral("valorFuncaoAssistenciaSocial")),
                    i64(QStringLiteral("valorFuncaoPrevidenciaSocial")),
                    i64(QStringLiteral("valorFuncaoSaude")),
                    i64(QStringLiteral("valorFuncaoTrabalho")),
                    i64(QStringLiteral("valorFuncaoEducacao")),
                    i64(QStringLiteral("valorFuncaoCultura")),
                    i64(QStringLiteral("valorFuncaoDireitosCidadania")),
                    i64(QStringLiteral("valorFuncaoUrbanismo")),
                    i64(QStringLiteral("valorFuncaoHabitacao")),
                    i64(QStringLiteral("valorFuncaoSaneamento")),
                    i64(QStringLiteral("valorFuncaoGestaoAmbiental")),
                    i64(QStringLiteral("valorFuncaoCienciaTecnologia")),
                    i64(QStringLiteral("valorFuncaoAgricultura")),
                    i64(QStringLiteral("valorFuncaoIndustria")),
                    i64(QStringLiteral("valorFuncaoComercioServicos")),
                    i64(QStringLiteral("valorFuncaoComunicacoes")),
                    i64(QStringLiteral("valorFuncaoEnergia")),
                    i64(QStringLiteral("valorFuncaoTransporte")),
                    i64(QStringLiteral("valorFuncaoDesportoLazer")),
                    i64(QStringLiteral("valorFuncaoEncargosEspeciais")),
                }),
        });
    // Returns a reference to the static, valid until the program ends. Repeated calls yield the
    // same object, so an edit to the list above changes the schema for every caller at once. Annex
    // 02, unlike the others, holds two independent flat lists, expenses and revenues, each entry a
    // text code with one amount.
    return unit;
}

} // namespace vqt::xml
