#include "xml/ldo/tdm_xml_ldo.h"

#include "core/error_log.h"
#include "core/text_helpers.h"
#include "platform/db/sql_row.h"
#include "xml/export/plan_year.h"
#include "xml/export/xml_document.h"
#include "xml/export/xml_values.h"
#include "xml/ldo/ldo_coded_annexes.h"
#include "xml/ldo/xsd_ldo.h"

namespace vqt::xml {
namespace {

const QString kArquiv = QStringLiteral("LDO_XML");
const QString kNomeArq = QStringLiteral("LDO");

// The programs marked for the law that a budget line or an allocation of a registered
// entity uses, each once. Ordered by program, so the document is the same on every run.
// The programs in use come from one pass over each table grouped by program: joined to
// the marked programs, the engine read every budget row of each program through the
// program index, page by page over again once the table outgrows its cache ("|| ''"
// keeps the grouping off that index too).
const QString kProgramas = QStringLiteral(
    "SELECT DISTINCT A.PROGRAMA, C.NOME FROM PPA_PROGRAMA A "
    "INNER JOIN TABPROGRAMA C ON C.PROGRAMA = A.PROGRAMA "
    "INNER JOIN (SELECT B.PROGRAMA || '' AS PROGRAMA FROM DESORC B "
    "INNER JOIN TABEMPRESA ENT ON ENT.EMPRESA = B.EMPRESA GROUP BY 1 "
    "UNION "
    "SELECT B.PROGRAMA || '' FROM DESDIS B "
    "INNER JOIN TABEMPRESA ENT ON ENT.EMPRESA = B.EMPRESA GROUP BY 1) U ON U.PROGRAMA = A.PROGRAMA "
    "WHERE A.LDO = 'S' "
    "ORDER BY 1");

// A program's indicators with the estimate of the exercise's year of the plan. Unlike the
// PPA's, of any plan law and without their unit. The targets have no key: ordered by
// description and unit. Both this and the actions are read once for every program and
// taken per program (PROGRAMA_DO_PLANO): a statement per program grew with the plan.
const QString kIndicadores = QStringLiteral("SELECT C.PROGRAMA AS PROGRAMA_DO_PLANO, A.DESCRICAO, ") + planYearTarget(QStringLiteral("A.ANO"))
    + QStringLiteral(" AS ESTIMADO "
                     "FROM ppa_metas A "
                     "INNER JOIN ppa_cadastro B ON B.codlei = A.codlei "
                     "INNER JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG "
                     "ORDER BY A.DESCRICAO, A.CODCADUNIMEDIDA");

// A program's actions of any registered entity, with the target of the exercise's year.
const QString kAcoes = QStringLiteral("SELECT C.PROGRAMA AS PROGRAMA_DO_PLANO, A.PROJATIV, D.NOME AS PROJATIVNOME, ")
    + planYearTarget(QStringLiteral("A.META"))
    + QStringLiteral(" AS META "
                     "FROM PPA_ACOES A "
                     "INNER JOIN TABEMPRESA ENT ON ENT.EMPRESA = A.EMPRESA "
                     "INNER JOIN ppa_cadastro B ON B.codlei = A.codlei "
                     "INNER JOIN PPA_PROGRAMA C ON C.CODPROG = A.CODPROG "
                     "INNER JOIN TABPROJATIV D ON D.PROJATIV = A.PROJATIV "
                     "ORDER BY A.PROJATIV, A.CODACAO");

// The fiscal risks of one range of codes. The plan module's table is read as it gives it:
// a database whose LDO_RISCOS has no ANO column reads it all the same.
const QString kRiscos = QStringLiteral("SELECT * FROM LDO_RISCOS WHERE (COD >= :DE AND COD <= :ATE) ORDER BY COD");

// The exercise's year, which selects the rows of the LDO tables kept per year.
const QString kExercicio = QStringLiteral("SELECT MEXER FROM CADCLI");

// An index of the exercise's year plus an offset (0 to 2).
const QString kIndice = QStringLiteral(
    "SELECT A.VALOR FROM LDOINDCORR A WHERE A.IDENT = :IDENT "
    "AND A.ANO = CAST((SELECT MEXER FROM CADCLI) AS INTEGER) + :DESLOCAMENTO");

const QString kProjecao = QStringLiteral(
    "SELECT EXER, COALESCE(REPRE,0) AS REPRE, COALESCE(DEPRE,0) AS DEPRE FROM LDO_PROJECAO "
    "WHERE ANO = (SELECT MEXER FROM CADCLI) ORDER BY EXER");

// The exercise's waivers with a tax named. The table has no key: ordered by its texts.
const QString kRenuncias = QStringLiteral(
    "SELECT * FROM LDO_RENUNCIA WHERE ANO = :ANO AND TRIM(TRIBUTO) <> '' AND TRIBUTO IS NOT NULL "
    "ORDER BY TRIBUTO, MODALIDADE, SETOR");

} // namespace

QString TdmXML_LDO::documentFile() const
{
    return QStringLiteral("LDO.XML");
}

QString TdmXML_LDO::logToDelete() const
{
    return errorLogFileName(kNomeArq);
}

const XmlSchemaUnit &TdmXML_LDO::unit() const
{
    return XSD_LDO();
}

int TdmXML_LDO::VerificaLDO()
{
    if (select(QStringLiteral("SELECT * FROM LDO_RISCOS WHERE COD = '10' ")).isEmpty())
        return 11;
    if (select(QStringLiteral("SELECT * FROM LDO_RPPS WHERE COD = '51' ")).isEmpty())
        return 7;
    return 0;
}

QString TdmXML_LDO::inflationText(qint64 percentScaled4)
{
    // The percentage at four decimals is the rate at six.
    const bool negative = percentScaled4 < 0;
    const quint64 magnitude = negative ? 0 - quint64(percentScaled4) : quint64(percentScaled4);
    QString decimals = QStringLiteral("%1").arg(magnitude % 1000000, 6, 10, QLatin1Char('0'));
    while (decimals.size() > 2 && decimals.endsWith(u'0'))
        decimals.chop(1);
    const QString text = QString::number(magnitude / 1000000) + u'.' + decimals;
    return negative ? u'-' + text : text;
}

void TdmXML_LDO::writeContent(XmlElement &remessa, const SqlRow &)
{
    const SqlRows exercicio = select(kExercicio);
    m_ano = exercicio.isEmpty() ? 0 : integerValue(exercicio.row(0).value(QStringLiteral("MEXER")));
    programas01(remessa);
    riscosFiscais02(remessa);
    metasAnuais03(remessa);
    metasExerciciosAnteriores04(remessa);
    codedAnnex(remessa, ldoMetasComparadas05());
    codedAnnex(remessa, ldoEvolucaoPL06());
    codedAnnex(remessa, ldoAlienacaoAtivo07());
    codedAnnex(remessa, ldoReceitasDespesasPrevidenciarias08());
    projecaoRPPS09(remessa);
    renunciaReceitas10(remessa);
    codedAnnex(remessa, ldoMargemExpansaoDespesas11());
}

void TdmXML_LDO::programas01(XmlElement &remessa)
{
    const SqlRows programas = select(kProgramas);
    bar1(false, int(programas.size()));
    if (programas.isEmpty()) {
        erro(kArquiv, QString(), QStringLiteral(" NÃO EXISTEM DADOS DE LDO PARA SEREM GERADOS."), kNomeArq,
            QStringLiteral("PROGRAMAS DA LDO"), 0, 1);
        return;
    }
    const RowsByProgram todosIndicadores(select(kIndicadores), QStringLiteral("PROGRAMA_DO_PLANO"));
    const RowsByProgram todasAcoes(select(kAcoes), QStringLiteral("PROGRAMA_DO_PLANO"));
    for (qsizetype i = 0; i < programas.size(); ++i) {
        const SqlRow p = programas.row(i);
        const QString code = textValue(p, QStringLiteral("PROGRAMA"));

        XmlElement &programa = remessa.child(QStringLiteral("programas01")).add();
        programa.setString(QStringLiteral("codigoPrograma"), code);
        programa.setString(QStringLiteral("nomePrograma"), textValue(p, QStringLiteral("NOME")));

        const QList<qsizetype> indicadores = todosIndicadores.of(code);
        XmlElement &indicadoresPrograma = programa.child(QStringLiteral("indicadoresPrograma01"));
        if (indicadores.isEmpty())
            indicadoresPrograma.setString(QStringLiteral("justificativaAusenciaIndicador"), QString());
        for (const qsizetype j : indicadores) {
            const SqlRow r = todosIndicadores.rows().row(j);
            XmlElement &indicador = indicadoresPrograma.child(QStringLiteral("indicadores01")).add();
            indicador.setString(QStringLiteral("nomeIndicador"), textValue(r, QStringLiteral("DESCRICAO")));
            indicador.setString(
                QStringLiteral("valorEstimadoIndicador"), amountText(r, QStringLiteral("ESTIMADO")));
        }

        for (const qsizetype j : todasAcoes.of(code)) {
            const SqlRow r = todasAcoes.rows().row(j);
            XmlElement &acao = programa.child(QStringLiteral("acoes01")).add();
            acao.setString(QStringLiteral("codigoAcao"), textValue(r, QStringLiteral("PROJATIV")));
            acao.setString(QStringLiteral("nomeAcao"), textValue(r, QStringLiteral("PROJATIVNOME")));
            acao.setString(QStringLiteral("valorMeta"), amountText(r, QStringLiteral("META")));
        }
        bar1(true, 0);
    }
}

void TdmXML_LDO::riscosFiscais02(XmlElement &remessa)
{
    const struct
    {
        int from, to;
        const char *group;
        const char *description;
    } ranges[] = {
        { 2, 7, "passivosContingentes02", "descricaoPassivoContingente" },
        { 10, 13, "demaisRiscosFiscaisPassivos02", "descricaoOutroRiscoFiscalPassivo" },
    };
    for (const auto &range : ranges) {
        const SqlRows rows
            = select(kRiscos, SqlBinds { { QStringLiteral("DE"), range.from }, { QStringLiteral("ATE"), range.to } });
        if (rows.isEmpty())
            continue;
        XmlElement &group
            = remessa.child(QStringLiteral("riscosFiscaisProvidencias02")).list(QLatin1String(range.group)).add();
        for (qsizetype i = 0; i < rows.size(); ++i)
            riskItem(group.add(), QLatin1String(range.description), rows.row(i));
    }
}

void TdmXML_LDO::riskItem(XmlElement &item, const QString &descriptionElement, const SqlRow &row)
{
    const QString desc1 = textValue(row, QStringLiteral("DESC1"));
    const QString desc2 = textValue(row, QStringLiteral("DESC2"));
    const QString reg = QStringLiteral(" Risco Fiscal: \"") + desc1 + u'"';
    const QString tabela = QStringLiteral("LDO/DIGIT. ANEXOS/RISCOS FISCAIS");

    item.setString(descriptionElement, desc1);
    XmlElement &providencia = item.child(QStringLiteral("providencias02")).child(QStringLiteral("providenciaSimples02"));
    if (!trimBlanks(desc2).isEmpty()) {
        providencia.setString(QStringLiteral("descricaoProvidencia"), desc2);
    } else {
        erro(kArquiv, reg, QStringLiteral(" DESCRIÇÃO DA PROVIDÊNCIA NÃO INFORMADA."), kNomeArq, tabela, 0, 1);
        providencia.setString(QStringLiteral("descricaoProvidencia"), QStringLiteral("Não Informado!"));
    }
    // The element is 64-bit: the value is read whole, never cut to 32 bits.
    const qint64 valor = wholeAmount(row, QStringLiteral("VANO2"));
    if (valor > 0) {
        providencia.setI64(QStringLiteral("valor"), valor);
    } else {
        erro(kArquiv, reg, QStringLiteral(" O VALOR DEVE SER MAIOR QUE ZERO."), kNomeArq, tabela, 0, 0);
        providencia.setI64(QStringLiteral("valor"), 0);
    }
}

void TdmXML_LDO::metasAnuais03(XmlElement &remessa)
{
    XmlElement &section = remessa.child(QStringLiteral("metasAnuais03"));
    const QStringList suffixes = ldoMetasAnuais03Suffixes();
    const auto index = [&](const char *ident, int offset) {
        return select(kIndice,
            SqlBinds { { QStringLiteral("IDENT"), QLatin1String(ident) }, { QStringLiteral("DESLOCAMENTO"), offset } });
    };
    for (int offset = 0; offset < 3; ++offset) {
        const SqlRows rows = index("IPCA", offset);
        section.setString(QStringLiteral("valorInflacaoProjetada") + suffixes[offset],
            rows.isEmpty() ? QStringLiteral("0.00") : inflationText(rows.row(0).scaled(QStringLiteral("VALOR"), 4)));
    }
    for (const char *ident : { "PIB", "RCL" }) {
        for (int offset = 0; offset < 3; ++offset) {
            const SqlRows rows = index(ident, offset);
            section.setI64(QStringLiteral("valorProjecao") + QLatin1String(ident) + suffixes[offset],
                rows.isEmpty() ? 0 : wholeAmount(rows.row(0), QStringLiteral("VALOR")));
        }
    }
    fillCodedRows(section, ldoMetasAnuais03(), codedRows(ldoMetasAnuais03()));
}

void TdmXML_LDO::metasExerciciosAnteriores04(XmlElement &remessa)
{
    XmlElement &section = remessa.child(QStringLiteral("metasExerciciosAnteriores04"));
    for (const LdoFixedValue &v : ldoMetasExerciciosAnteriores04())
        section.setI64(v.element, v.value);
}

SqlRows TdmXML_LDO::codedRows(const LdoCodedAnnex &annex) const
{
    // The table's name is the annex's own constant, never outside input. Without the year
    // filter two exercises' rows would mix: the later row of a code would win, whichever
    // year it is of.
    if (!annex.exerciseRows)
        return select(QStringLiteral("SELECT * FROM ") + annex.table + QStringLiteral(" ORDER BY COD"));
    return select(QStringLiteral("SELECT * FROM ") + annex.table + QStringLiteral(" WHERE ANO = :ANO ORDER BY COD"),
        SqlBinds { { QStringLiteral("ANO"), m_ano } });
}

void TdmXML_LDO::codedAnnex(XmlElement &remessa, const LdoCodedAnnex &annex)
{
    fillCodedRows(remessa.child(annex.element), annex, codedRows(annex));
}

void TdmXML_LDO::projecaoRPPS09(XmlElement &remessa)
{
    const SqlRows rows = select(kProjecao);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SqlRow r = rows.row(i);
        XmlElement &item = remessa.child(QStringLiteral("projecaoRPPS09")).add();
        item.setU32(QStringLiteral("exercicio"), unsignedValue(r.value(QStringLiteral("EXER"))));
        item.setI64(QStringLiteral("valorReceitasPrevidenciarias"), wholeAmount(r, QStringLiteral("REPRE")));
        item.setI64(QStringLiteral("valorDespesasPrevidenciarias"), wholeAmount(r, QStringLiteral("DEPRE")));
    }
}

void TdmXML_LDO::renunciaReceitas10(XmlElement &remessa)
{
    const SqlRows rows = select(kRenuncias, SqlBinds { { QStringLiteral("ANO"), m_ano } });
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const SqlRow r = rows.row(i);
        XmlElement &item = remessa.child(QStringLiteral("renunciaReceitas10")).add();
        item.setString(QStringLiteral("tributo"), textValue(r, QStringLiteral("TRIBUTO")));
        item.setString(QStringLiteral("modalidade"), textValue(r, QStringLiteral("MODALIDADE")));
        item.setString(QStringLiteral("beneficiarios"), textValue(r, QStringLiteral("SETOR")));
        item.setI64(QStringLiteral("ValorAnoReferencia"), wholeAmount(r, QStringLiteral("VANO1")));
        item.setI64(QStringLiteral("ValorAnoReferencia_1"), wholeAmount(r, QStringLiteral("VANO2")));
        item.setI64(QStringLiteral("ValorAnoReferencia_2"), wholeAmount(r, QStringLiteral("VANO3")));
        item.setString(QStringLiteral("compensacao"), textValue(r, QStringLiteral("COMPE")));
    }
}

} // namespace vqt::xml
