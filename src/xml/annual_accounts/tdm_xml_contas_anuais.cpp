/*
 * Runs one annual-accounts export on the generator frame. checkBeforeRun refuses a malformed year,
 * and entityMissing flags a run that has no entity. writeDocument rebuilds the per-run state,
 * opens the remessa root, writes the header and calls the twenty-six section writers in document
 * order. The file is saved only after the last section, so an exception from any section leaves no
 * document.
 */
#include "xml/annual_accounts/tdm_xml_contas_anuais.h"

#include "core/app_error.h"
#include "core/error_log.h"
#include "platform/db/sql_row.h"
#include "resolution/tdm_quadro5.h"
#include "xml/annual_accounts/annual_budget_nests.h"

#include <QRegularExpression>

namespace vqt::xml {

TdmXML_Contas_Anuais::TdmXML_Contas_Anuais(XmlGeneratorServices services)
    : XmlDocumentGenerator(std::move(services))
{ }

TdmXML_Contas_Anuais::~TdmXML_Contas_Anuais() = default;

QString TdmXML_Contas_Anuais::documentFile() const
{
    return QStringLiteral("Contas_Anuais.XML");
}

// The log the driver writes the reports to (their nomearq is "CONTAS_ANUAIS"): on a
// case-sensitive file system "log_erro_Contas_Anuais.dat" would be another file and the
// log would only grow.
QString TdmXML_Contas_Anuais::logToDelete() const
{
    return errorLogFileName(QStringLiteral("CONTAS_ANUAIS"));
}

// The year goes into the section statements as text: anything but four digits is refused
// before the previous document is touched.
void TdmXML_Contas_Anuais::checkBeforeRun() const
{
    // Built once for every run. The anchors make "19", "02019" and "2019 " all fail.
    static const QRegularExpression fourDigits(QStringLiteral("^[0-9]{4}$"));
    if (!fourDigits.match(_Exercicio).hasMatch())
        throw AppError(QStringLiteral("Contas Anuais: exercício inválido (\"%1\"); informe o ano com quatro dígitos.")
                .arg(_Exercicio));
}

// Without the entity there is no header: the driver must not report success.
void TdmXML_Contas_Anuais::entityMissing()
{
    ERRO = true;
    erro(QStringLiteral("CONTAS_ANUAIS"), QStringLiteral("TABEMPRESA"), QStringLiteral(" Entidade do exercício"),
        QStringLiteral("CONTAS_ANUAIS"), QStringLiteral("TABEMPRESA"), 0, 3);
}

qint64 TdmXML_Contas_Anuais::statementsRun() const
{
    return m_walker ? m_walker->statementsRun() : 0;
}

void TdmXML_Contas_Anuais::writeDocument(const SqlRow &entity, const QString &path)
{
    // Cleared here so that a gap reported in an earlier run does not mark this one.
    ERRO = false;
    ARQUIVO = path;
    // A fresh walker drops the previous run's prepared statements and cached whole rows, so
    // statementsRun counts this run only.
    m_walker = std::make_unique<LevelWalker>(conexao());
    m_commitmentSituation.reset();
    m_execution = std::make_shared<AnnualExecution>(conexao(), _Exercicio);
    // Kept in members because the walker caches by a level's address. Rebuilt after m_execution so
    // both nests use this run's execution rows and year.
    m_anexo10 = anexo10Nest(_Exercicio, m_execution);
    m_anexo11 = anexo11Nest(_Exercicio, m_execution);

    vXMLContasAnuais = std::make_unique<TJivXmlSaxBuilder>(ARQUIVO);
    xml().setEncoding(XmlEncoding::Utf8).useIndent();
    xml().beginTag(QStringLiteral("remessa"));
    writeHeader(entity);

    // The order of these calls is the order of the sections in the file.
    GERA_ANEXO01();
    GERA_ANEXO02();
    GERA_ANEXO06();
    GERA_ANEXO07();
    GERA_ANEXO08();
    GERA_ANEXO09();
    GERA_ANEXO10();
    GERA_ANEXO11();
    GERA_ANEXO12();
    GERA_ANEXO13();
    GERA_ANEXO14();
    GERA_ANEXO15();
    GERA_ANEXO16();
    GERA_ANEXO17();
    GERA_ANEXO18();
    GERA_ANEXO19();
    GERA_QUADRO01();
    GERA_QUADRO02();
    GERA_QUADRO03();
    GERA_QUADRO04();
    GERA_QUADRO05();
    GERA_QUADRO08();
    GERA_QUADRO09();
    GERA_QUADRO10();
    GERA_QUADRO11();
    GERA_QUADRO12();

    xml().endTag(QStringLiteral("remessa"));
    xml().saveToFile();
}

void TdmXML_Contas_Anuais::writeHeader(const SqlRow &entity)
{
    QString cpf = entity.isNull(QStringLiteral("CPF_ADMIN1")) ? QString() : entity.text(QStringLiteral("CPF_ADMIN1"));
    // A formatted "123.456.789-01" is written as "12345678901"; a NULL column gives an empty
    // element.
    cpf.remove(u'.').remove(u'-').remove(u'/');
    writeText(QStringLiteral("codigoOrgao"),
        entity.isNull(QStringLiteral("CODTESSAL")) ? QString() : entity.text(QStringLiteral("CODTESSAL")));
    writeText(QStringLiteral("cpfGestor"), cpf);
    writeText(QStringLiteral("tipoRemessa"), QStringLiteral("7"));
    writeText(QStringLiteral("ano"), _Exercicio);
    writeText(QStringLiteral("dataCriacao"), today().toString(QStringLiteral("yyyy-MM-dd")));
    writeText(QStringLiteral("sistemaGerador"), QStringLiteral("zOLT - Plavenor"));
}

} // namespace vqt::xml
