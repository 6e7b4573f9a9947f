/*
 * Writes PPA.XML with one programas item per plan program, each holding the entity's organ, its
 * indicators and its actions. Three statements run once per document. The programs drive the loop
 * and the bar, while indicators and actions are read whole and split by PROGRAMA_DO_PLANO through
 * RowsByProgram. writeIndicators and writeActions then query that split per program code. An
 * action whose function or subfunction code is missing from kFuncoes or kSubfuncoes is still
 * written, and is also reported through erro with code 3.
 */
#include "xml/export/tdm_xml_ppa.h"

#include "core/error_log.h"
#include "core/text_helpers.h"
#include "platform/db/sql_row.h"
#include "xml/export/plan_year.h"
#include "xml/export/xml_document.h"
#include "xml/export/xml_values.h"
#include "xml/export/xsd_ppa.h"

namespace vqt::xml {
namespace {

// The plan's programs. Ordered by program, so the document is the same on every run.
const QString kProgramas = QStringLiteral(
    "SELECT DISTINCT A.PROGRAMA, C.NOME, C.PUBLICO, "
    "(SELECT Z.DTAPROV FROM PPA_CADASTRO Z WHERE Z.TIPO_LANC = 'NV' AND Z.MODULO = 'PPA') AS DTINI, "
    "(SELECT CAST(Z.ANOFIM||'-12-31' AS DATE) FROM PPA_CADASTRO Z WHERE Z.TIPO_LANC = 'NV' AND Z.MODULO = "
    "'PPA') "
    "AS DTFIM, "
    "CAST(SUBSTRING(C.OBJETIVO FROM 1 FOR 1024) AS VARCHAR(1024)) AS OBJETIVO, "
    "CAST(SUBSTRING(A.JUSTIF FROM 1 FOR 1024) AS VARCHAR(1024)) AS JUSTIF, "
    "CASE WHEN C.CLASSIF = '1' THEN 'FINALÍSTICO' "
    "WHEN C.CLASSIF = '2' THEN 'APOIO ADMINISTRATIVO' "
    "WHEN C.CLASSIF = '3' THEN 'GESTÃO DE POLÍTICAS PÚBLICAS' "
    "WHEN C.CLASSIF = '4' THEN 'SERVIÇOS AO ESTADO' "
    "ELSE 'OPERAÇÃO ESPECIAL' END AS TIPOPROG, "
    "'FISCAL' AS ESFERA "
    "FROM PPA_PROGRAMA A INNER JOIN TABPROGRAMA C ON C.PROGRAMA = A.PROGRAMA "
    "WHERE A.PPA = 'S' "
    "ORDER BY A.PROGRAMA");

// The estimate of the exercise's year of the plan: ANO1 to ANO4 for its first to fourth
// year, NULL after them. The targets have no key: ordered by description and unit. Read
// once for every program and taken per program (PROGRAMA_DO_PLANO): a statement per
// program grew with the plan.
const QString kIndicadores = QStringLiteral(
    "SELECT C.PROGRAMA AS PROGRAMA_DO_PLANO, A.DESCRICAO, D.DESCRICAO AS UNIDADE, ") + planYearTarget(QStringLiteral("A.ANO")) + QStringLiteral(
    " AS ESTIMADO, "
    "CAST((SELECT MEXER FROM CADCLI)||'-'||'01-01' AS DATE) AS \"DtMovimento\" "
    "FROM ppa_metas A "
    "INNER JOIN ppa_cadastro B ON B.codlei = A.codlei "
    "INNER JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG "
    "INNER JOIN PPA_CADUNIMEDIDA D ON D.CODIGO = A.CODCADUNIMEDIDA "
    "WHERE B.modulo = 'PPA' "
    "ORDER BY A.DESCRICAO, A.CODCADUNIMEDIDA");

// Every action row carries its plan program (PROGRAMA_DO_PLANO) for the split in writeContent.
// DTINI and DTFIM run from the first of January of the plan's first year to the last day of its
// last year. META is the target of the exercise's year, as planYearTarget picks it.
const QString kAcoes = QStringLiteral(
    "SELECT C.PROGRAMA AS PROGRAMA_DO_PLANO, A.PROJATIV, D.NOME AS PROJATIVNOME, A.PODER||A.ORGAO||A.UNIDADE AS UNIDADE, U.NOME AS "
    "UNIDADENOME, "
    "A.PODER||A.ORGAO AS ORGAO, O.NOME AS ORGAONOME, M.DESCRICAO AS UNIMEDIDA, "
    "D.INDICADOR, A.FUNCAO, A.SUBFUNCAO, "
    "CAST(SUBSTRING(P.OBJETIVO FROM 1 FOR 1024) AS VARCHAR(1024)) AS OBJETIVO, "
    "CASE WHEN D.TIPO = '1' THEN 'PROJETO' "
    "WHEN D.TIPO = '2' THEN 'ATIVIDADE' "
    "WHEN D.TIPO = '3' THEN 'OPERAÇÃO ESPECIAL' "
    "ELSE '' END AS TIPOPROJATIV, "
    "CAST(B.ANOINI||'-'||'01-01' AS DATE) AS \"DTINI\", CAST(B.ANOFIM||'-'||'12-31' AS DATE) AS \"DTFIM\", ")
    + planYearTarget(QStringLiteral("A.META")) + QStringLiteral(" AS META "
    "FROM PPA_ACOES A "
    "INNER JOIN TABEMPRESA ENT ON ENT.EMPRESA = A.EMPRESA "
    "INNER JOIN ppa_cadastro B ON B.codlei = A.codlei "
    "INNER JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG "
    "INNER JOIN TABPROJATIV D ON D.PROJATIV = A.PROJATIV "
    "LEFT JOIN ppa_cadunimedida M ON M.codigo = D.codcadunimedida "
    "INNER JOIN TABUNIDADE U ON U.PODER = A.PODER AND U.ORGAO = A.ORGAO AND U.UNIDADE = A.UNIDADE "
    "INNER JOIN TABORGAO O ON O.PODER = A.PODER AND O.ORGAO = A.ORGAO "
    "INNER JOIN TABPROGRAMA P ON P.PROGRAMA = C.PROGRAMA "
    "WHERE B.modulo = 'PPA' "
    "ORDER BY A.PROJATIV, A.PODER, A.ORGAO, A.UNIDADE, A.CODACAO");

// Passed to errorLogFileName in logToDelete and to every erro call in writeActions, so the log
// cleared at the start and the reports share one name.
const QString kNomeArq = QStringLiteral("PPA");

} // namespace

// Checked by isCourtCode, which splits on ';'. The trailing ';' leaves an empty last entry, which
// never matches because empty codes are rejected first.
const QString TdmXML_PPA::kFuncoes
    = QStringLiteral("01;02;03;04;05;06;07;08;09;10;11;12;13;14;15;16;17;18;19;20;21;22;23;24;25;26;27;28;");

// Some entries carry a leading blank where the pieces join, as ' 242' after '241; ', and the list
// ends in a lone blank. isCourtCode trims each entry, so ' 242' matches 242 and the blank entry
// matches nothing.
const QString TdmXML_PPA::kSubfuncoes = QStringLiteral("031;032;061;062;091;092;121;122;123;124;125;126;127;"
                                                       "128;129;130;131;151;152;153;181;182;183;211;212;241; "
                                                       "242;243;244;271;272;273;274;301;302;303;304;305;306;"
                                                       "331;332;333;334;361;362;363;364;365;366;367;368;391; "
                                                       "392;421;422;423;451;452;453;481;482;511;512;541;542;"
                                                       "543;544;545;571;572;573;605;606;607;608;609;631;632; "
                                                       "661;662;663;664;665;691;692;693;694;695;721;722;751;"
                                                       "752;753;754;781;782;783;784;785;811;812;813;841;842; "
                                                       "843;844;845;846;847; ");

// Compares trimmed text, not numbers: ' 122' matches the entry 122, while '31' does not match 031.
// An empty or blank code returns false, so a missing subfunction is reported.
bool TdmXML_PPA::isCourtCode(const QString &code, const QString &list)
{
    const QString wanted = trimBlanks(code);
    if (wanted.isEmpty())
        return false;
    for (const QString &entry : list.split(u';')) {
        if (trimBlanks(entry) == wanted)
            return true;
    }
    return false;
}

QString TdmXML_PPA::documentFile() const
{
    return QStringLiteral("PPA.XML");
}

QString TdmXML_PPA::logToDelete() const
{
    return errorLogFileName(kNomeArq);
}

const XmlSchemaUnit &TdmXML_PPA::unit() const
{
    return XSD_PPA();
}

void TdmXML_PPA::writeContent(XmlElement &remessa, const SqlRow &entity)
{
    // The entity supplies the organ code and name, which are written unchanged into every program.
    const QString codigoOrgao = textValue(entity, QStringLiteral("CODTESSAL"));
    const QString nomeOrgao = textValue(entity, QStringLiteral("NOME"));

    const SqlRows programas = select(kProgramas);
    // The bar gets one step per program row, and it steps once after each program's actions.
    bar1(false, int(programas.size()));
    // Indicators and actions are read once for the whole plan and kept by program, so the loop
    // issues no statement per program.
    const RowsByProgram indicadores(select(kIndicadores), QStringLiteral("PROGRAMA_DO_PLANO"));
    const RowsByProgram acoes(select(kAcoes), QStringLiteral("PROGRAMA_DO_PLANO"));
    for (qsizetype i = 0; i < programas.size(); ++i) {
        const SqlRow p = programas.row(i);
        const QString code = textValue(p, QStringLiteral("PROGRAMA"));
        // Passed through TiraEnter once and written to both objetivo and metas.
        const QString objetivo = TiraEnter(textValue(p, QStringLiteral("OBJETIVO")));

        XmlElement &programa = remessa.child(QStringLiteral("programas")).add();
        programa.setString(QStringLiteral("codigoPrograma"), code);
        programa.setString(QStringLiteral("nomePrograma"), textValue(p, QStringLiteral("NOME")));
        programa.setString(QStringLiteral("codigoOrgao"), codigoOrgao);
        programa.setString(QStringLiteral("nomeOrgao"), nomeOrgao);
        programa.setString(QStringLiteral("objetivo"), objetivo);
        programa.setString(QStringLiteral("metas"), objetivo);
        programa.setString(QStringLiteral("publicoAlvo"), textValue(p, QStringLiteral("PUBLICO")));
        programa.setString(
            QStringLiteral("tipoPrograma"), trimBlanks(textValue(p, QStringLiteral("TIPOPROG"))));
        programa.setString(QStringLiteral("dataInicio"), isoDate(p.value(QStringLiteral("DTINI"))));
        programa.setString(QStringLiteral("dataTermino"), isoDate(p.value(QStringLiteral("DTFIM"))));
        programa.setString(QStringLiteral("justificativa"), textValue(p, QStringLiteral("JUSTIF")));
        programa.setString(QStringLiteral("esferaOrcamentaria"), textValue(p, QStringLiteral("ESFERA")));

        // The five funding sources are written as zero for every program; no statement reads them.
        XmlElement &fonte = programa.child(QStringLiteral("fonteFinanciamento"));
        for (const char *element : { "valorFonteMunicipal", "valorFonteEstadual", "valorFonteFederal",
                 "valorFonteOperacaoCredito", "valorFonteOutros" })
            fonte.setI64(QLatin1String(element), 0);

        writeIndicators(programa, indicadores, code);
        writeActions(programa, acoes, code);
        bar1(true, 0);
    }
}

// mine holds indexes into all.rows(). A program with none gets an empty
// justificativaAusenciaIndicador instead of an indicadores list, so one of the two is always
// present.
void TdmXML_PPA::writeIndicators(XmlElement &programa, const RowsByProgram &all, const QString &programCode)
{
    const SqlRows &rows = all.rows();
    const QList<qsizetype> mine = all.of(programCode);
    XmlElement &indicadoresPrograma = programa.child(QStringLiteral("indicadoresPrograma"));
    if (mine.isEmpty()) {
        indicadoresPrograma.setString(QStringLiteral("justificativaAusenciaIndicador"), QString());
        return;
    }
    XmlElement &indicadores = indicadoresPrograma.child(QStringLiteral("indicadores"));
    for (const qsizetype i : mine) {
        const SqlRow r = rows.row(i);
        XmlElement &indicador = indicadores.add();
        indicador.setString(QStringLiteral("nomeIndicador"), textValue(r, QStringLiteral("DESCRICAO")));
        indicador.setString(QStringLiteral("unidadeMedida"), textValue(r, QStringLiteral("UNIDADE")));
        // DtMovimento is the first of January of the CADCLI.MEXER year, the same for every
        // indicator.
        indicador.setString(QStringLiteral("dataMedida"), isoDate(r.value(QStringLiteral("DtMovimento"))));
        // The achieved value is a default Money, not a value read from the database.
        indicador.setString(QStringLiteral("valorAuferidoIndicador"), amountText(Money()));
        indicador.setString(
            QStringLiteral("valorEstimadoIndicador"), amountText(r, QStringLiteral("ESTIMADO")));
    }
}

void TdmXML_PPA::writeActions(XmlElement &programa, const RowsByProgram &all, const QString &programCode)
{
    const SqlRows &rows = all.rows();
    // A program without action rows gets no acoes element, because the element is only asked for
    // inside this loop.
    for (const qsizetype i : all.of(programCode)) {
        const SqlRow r = rows.row(i);
        const QString projativ = textValue(r, QStringLiteral("PROJATIV"));
        const QString funcao = textValue(r, QStringLiteral("FUNCAO"));
        const QString subfuncao = textValue(r, QStringLiteral("SUBFUNCAO"));

        XmlElement &acao = programa.child(QStringLiteral("acoes")).add();
        acao.setString(QStringLiteral("codigoAcao"), projativ);
        acao.setString(QStringLiteral("nomeAcao"), textValue(r, QStringLiteral("PROJATIVNOME")));
        // The managing unit code is PODER||ORGAO and the budget unit code is
        // PODER||ORGAO||UNIDADE, both built in kAcoes.
        acao.setString(QStringLiteral("codigoUnidadeGestora"), textValue(r, QStringLiteral("ORGAO")));
        acao.setString(QStringLiteral("nomeUnidadeGestora"), textValue(r, QStringLiteral("ORGAONOME")));
        acao.setString(QStringLiteral("codigoUnidadeOrcamentaria"), textValue(r, QStringLiteral("UNIDADE")));
        acao.setString(
            QStringLiteral("nomeUnidadeOrcamentaria"), textValue(r, QStringLiteral("UNIDADENOME")));
        acao.setString(QStringLiteral("objetivo"), TiraEnter(textValue(r, QStringLiteral("OBJETIVO"))));
        // meta takes the project's INDICADOR text; the planned number, META, goes to valorMeta.
        acao.setString(QStringLiteral("meta"), TiraEnter(textValue(r, QStringLiteral("INDICADOR"))));
        acao.setString(QStringLiteral("unidadeMedidaMeta"), textValue(r, QStringLiteral("UNIMEDIDA")));
        acao.setString(QStringLiteral("valorMeta"), amountText(r, QStringLiteral("META")));
        acao.setString(QStringLiteral("tipoAcao"), trimBlanks(textValue(r, QStringLiteral("TIPOPROJATIV"))));
        acao.setString(QStringLiteral("dataInicio"), isoDate(r.value(QStringLiteral("DTINI"))));
        acao.setString(QStringLiteral("dataTermino"), isoDate(r.value(QStringLiteral("DTFIM"))));
        acao.setString(QStringLiteral("codigoFuncao"), funcao);
        acao.setString(QStringLiteral("codigoSubfuncao"), subfuncao);
        // The four expense amounts are written as zero for every action.
        for (const char *element : { "valorDespesaCorrenteTesouro", "valorDespesaCorrenteOutras",
                 "valorDespesaCapitalTesouro", "valorDespesaCapitalOutras" })
            acao.setI64(QLatin1String(element), 0);

        // For program 0001 and action 2005, the record reads ' PROGRAMA 0001 AÇÃO 2005' in both
        // reports.
        const QString reg = QStringLiteral(" PROGRAMA ") + programCode + QStringLiteral(" AÇÃO ") + projativ;
        const QString tabela = QStringLiteral("PPA/PROGRAMA/AÇÕES");
        // Subfunction is checked before function. The two checks are independent, so one action
        // can give two reports, and in neither case is the action dropped.
        if (!isCourtCode(subfuncao, kSubfuncoes))
            erro(QStringLiteral("PPA_XML"), reg,
                QStringLiteral(" SUBFUNCAO ") + subfuncao + QStringLiteral(" NÃO EXISTE NA TABELA DO VQT."),
                kNomeArq, tabela, 0, 3);
        if (!isCourtCode(funcao, kFuncoes))
            erro(QStringLiteral("PPA_XML"), reg,
                QStringLiteral(" FUNCAO ") + funcao + QStringLiteral(" NÃO EXISTE NA TABELA DO VQT."),
                kNomeArq, tabela, 0, 3);
    }
}

} // namespace vqt::xml
