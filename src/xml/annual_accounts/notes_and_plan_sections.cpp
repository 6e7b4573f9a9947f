// The last three sections: quadro10 (always its justification), quadro11 (the explanatory
// notes as stored) and quadro12 (the plan's programmes with their indicators and actions).
#include "core/data/tdm.h"
#include "platform/db/sql_rows.h"

#include <QHash>
#include "xml/annual_accounts/annual_budget_nests.h"
#include "xml/annual_accounts/tdm_xml_contas_anuais.h"
#include "platform/text/engine_text.h"

namespace vqt::xml {

void TdmXML_Contas_Anuais::GERA_QUADRO10()
{
    xml().beginTag(QStringLiteral("quadro10"));
    writeJustification(QStringLiteral("quadroJustificativa10"), QStringLiteral("NÃO POSSUI INFORMAÇÃO"));
    xml().endTag(QStringLiteral("quadro10"));
    sectionDone();
}

void TdmXML_Contas_Anuais::GERA_QUADRO11()
{
    // Every note, of every origin; the texts are the user's, written as stored (the
    // writer escapes them). Ordered so the document is the same from run to run.
    const SqlRows notes = select(QStringLiteral(
        "SELECT NUMERONOTA, COALESCE(DESCR_NOTA, 'SEM JUSTIFICATIVA') AS DESCR_NOTA FROM NOTA_EXPLICATIVA "
        "ORDER BY NUMERONOTA, ORIGEM, NUMERO, TIPO, CHAVE"));
    xml()
        .beginTag(QStringLiteral("quadro11"))
        .beginTag(QStringLiteral("quadroDados11"))
        .beginTag(QStringLiteral("notasExplicativasQ11"));
    for (qsizetype i = 0; i < notes.size(); ++i) {
        const SqlRow note = notes.row(i);
        xml().beginTag(QStringLiteral("notaExplicativaQ11"));
        xml()
            .beginTag(QStringLiteral("numeroNotaExplicativa"))
            .addAttribute(QStringLiteral("numeroNota"),
                note.isNull(QStringLiteral("NUMERONOTA")) ? QString() : note.text(QStringLiteral("NUMERONOTA")))
            .endTag(QStringLiteral("numeroNotaExplicativa"));
        writeText(QStringLiteral("nota"), note.text(QStringLiteral("DESCR_NOTA")));
        xml().endTag(QStringLiteral("notaExplicativaQ11"));
    }
    xml()
        .endTag(QStringLiteral("notasExplicativasQ11"))
        .endTag(QStringLiteral("quadroDados11"))
        .endTag(QStringLiteral("quadro11"));
    sectionDone();
}

void TdmXML_Contas_Anuais::GERA_QUADRO12()
{
    // The plan's programmes that occur in the year's budget (DESORC) or its lines (DESDIS).
    QueryTable &programas = DM->CdsAux;
    programas.close();
    programas.setCommandText(QStringLiteral(
        "sELECT DISTINCT A.PROGRAMA, C.NOME FROM PPA_PROGRAMA A INNER JOIN DESORC B ON A.PROGRAMA = B.PROGRAMA "
        "INNER JOIN TABPROGRAMA C ON C.PROGRAMA = A.PROGRAMA WHERE A.PPA = 'S' UNION "
        "sELECT DISTINCT A.PROGRAMA, C.NOME FROM PPA_PROGRAMA A INNER JOIN DESDIS B ON A.PROGRAMA = B.PROGRAMA "
        "INNER JOIN TABPROGRAMA C ON C.PROGRAMA = A.PROGRAMA WHERE A.PPA = 'S' ORDER BY 1, 2"));
    programas.open();

    // From here the document's bar counts the programmes.
    bar1(false, programas.recordCount());
    if (programas.isEmpty()) {
        // The court requires the section: the user must create the programmes first.
        reportGap(QStringLiteral("Módulo PPA/LDO >> PPA >> 03 - PROGRAMAS"),
            QStringLiteral(" Obrigatório a criação de programa(s) para importação."));
        programas.close();
        sectionDone();
        return;
    }

    // The indicators of the programme's plan law.
    const QString indicadores = QStringLiteral(
        "SELECT A.DESCRICAO FROM ppa_metas A INNER JOIN ppa_cadastro B ON B.codlei = A.codlei "
        "INNER JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG WHERE B.modulo = 'PPA' AND C.PROGRAMA = :PROGRAMA "
        "ORDER BY A.DESCRICAO");
    // The actions of every programme, read once and shared out by programme (a statement
    // per programme ran the expense procedure once per programme): the budget lines of the
    // year (appropriation and changes, liquidated, from the run's one read of the expense
    // procedure) beside the plan's actions with the target reached by December, added up
    // per action.
    const SqlRows actions = quadro12ActionRows(
        select(quadro12PlanActionsSql(lastDay())), select(quadro12LineActionsSql()), m_execution->expenseByLine());
    // By programme as the engine compares codes (trailing blanks do not count).
    const auto programmeKey = withoutTrailingBlanks;
    QHash<QString, QList<qsizetype>> actionsOf;
    for (qsizetype i = 0; i < actions.size(); ++i)
        actionsOf[programmeKey(actions.text(i, QStringLiteral("PROGRAMA")))].append(i);

    xml()
        .beginTag(QStringLiteral("quadro12"))
        .beginTag(QStringLiteral("quadroDados12"))
        .beginTag(QStringLiteral("programasQ12"));
    for (programas.first(); !programas.eof(); programas.next()) {
        const FieldRef codigo = programas.fieldByName(QStringLiteral("PROGRAMA"));
        const FieldRef nome = programas.fieldByName(QStringLiteral("NOME"));
        const QString programa = codigo.isNull() ? QString() : codigo.asString();
        xml().beginTag(QStringLiteral("programaQ12"));
        writeText(QStringLiteral("codigoPrograma"), programa);
        writeText(QStringLiteral("nomePrograma"), nome.isNull() ? QString() : nome.asString());

        const SqlRows indicators = select(indicadores, SqlBinds().add(QStringLiteral("PROGRAMA"), programa));
        xml().beginTag(QStringLiteral("indicadoresProgramaQ12"));
        if (indicators.isEmpty()) {
            writeText(QStringLiteral("justificativaAusenciaIndicador"), QStringLiteral("NADA CONSTA"));
        } else {
            xml().beginTag(QStringLiteral("indicadoresQ12"));
            for (qsizetype i = 0; i < indicators.size(); ++i) {
                xml().beginTag(QStringLiteral("indicadorQ12"));
                writeText(QStringLiteral("nomeIndicador"), indicators.text(i, QStringLiteral("DESCRICAO")));
                // The court's placeholder: the plan keeps no measured value.
                writeText(QStringLiteral("valorAuferidoIndicador"), QStringLiteral("0.00"));
                xml().endTag(QStringLiteral("indicadorQ12"));
            }
            xml().endTag(QStringLiteral("indicadoresQ12"));
        }
        xml().endTag(QStringLiteral("indicadoresProgramaQ12"));

        xml().beginTag(QStringLiteral("acoesQ12"));
        for (const qsizetype i : actionsOf.value(programmeKey(programa))) {
            const SqlRow action = actions.row(i);
            xml().beginTag(QStringLiteral("acaoQ12"));
            writeText(QStringLiteral("codigoAcao"), action.text(QStringLiteral("PROJATIV")));
            writeText(QStringLiteral("nomeAcao"), action.text(QStringLiteral("ACAO")));
            writeAmount(QStringLiteral("valorMetaAlcancada"), rowAmount(action, QStringLiteral("META_REALIZADA")));
            writeAmount(QStringLiteral("valorDotacaoFinal"), rowAmount(action, QStringLiteral("DOTAC_ATUAL")));
            writeAmount(QStringLiteral("valorLiquidado"), rowAmount(action, QStringLiteral("LIQUIDADO")));
            xml().endTag(QStringLiteral("acaoQ12"));
        }
        xml().endTag(QStringLiteral("acoesQ12"));

        bar1(true, 0);
        xml().endTag(QStringLiteral("programaQ12"));
    }
    xml()
        .endTag(QStringLiteral("programasQ12"))
        .endTag(QStringLiteral("quadroDados12"))
        .endTag(QStringLiteral("quadro12"));
    programas.close();
    sectionDone();
}

} // namespace vqt::xml
