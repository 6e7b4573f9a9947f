/*
 * Runs the frame shared by every court document. gerar() interleaves the subclass hooks with the
 * common steps in a fixed order, and the raisers forward to whichever callbacks the driver set.
 * Each select opens a fresh SqlRunner on the services' connection; today() reads the injected
 * clock.
 */
#include "xml/export/xml_document_generator.h"

#include "core/app_error.h"
#include "core/config_paths.h"
#include "core/data/tdm.h"
#include "platform/db/sql_runner.h"

#include <QFile>
#include <QFileInfo>

namespace vqt::xml {
namespace {

// An absent file is fine; only a failed removal raises, which stops the run before anything new is
// written.
void removeOldFile(const QString &path)
{
    const QString native = nativePath(path);
    if (QFileInfo::exists(native) && !QFile::remove(native))
        throw AppError(QStringLiteral("Não foi possível excluir o arquivo ") + path);
}

} // namespace

XmlGeneratorServices XmlGeneratorServices::fromDM()
{
    if (!DM)
        throw AppError(QStringLiteral("Módulo de dados não iniciado."));
    XmlGeneratorServices services;
    services.conexao = DM->Conexao.database();
    services.clock = [] { return QDateTime::currentDateTime(); };
    return services;
}

XmlDocumentGenerator::XmlDocumentGenerator(XmlGeneratorServices services)
    : m_services(std::move(services))
{
    // A missing clock is replaced, so today() never calls an empty std::function.
    if (!m_services.clock)
        m_services.clock = [] { return QDateTime::currentDateTime(); };
}

XmlDocumentGenerator::~XmlDocumentGenerator() = default;

int XmlDocumentGenerator::VerificaLDO()
{
    return 0;
}

QString XmlDocumentGenerator::gerar()
{
    // Refusal comes before any deletion, so a refused run leaves the previous log and document in
    // place.
    checkBeforeRun();
    const QString file = documentFile();
    const QString log = logToDelete();
    if (!log.isEmpty())
        removeOldFile(_Local + log);
    removeOldFile(_Local + file);

    atualiza();
    bar1(false, initialBarTotal());

    const SqlRows entity
        = select(QStringLiteral("SELECT * FROM TABEMPRESA WHERE EMPRESA = (SELECT EMPRESA FROM CADCLI)"));
    // Only the first entity row is used when the query returns several.
    if (!entity.isEmpty())
        writeDocument(entity.first(), _Local + file);
    else
        entityMissing();
    return returnsFileName() ? file : QString();
}

void XmlDocumentGenerator::bar1(bool incPartsByOne, int totalParts) const
{
    // Each raiser tests its callback first, so an unset event is silently skipped.
    if (OnBar1)
        OnBar1(incPartsByOne, totalParts);
}

void XmlDocumentGenerator::atualiza() const
{
    if (OnAtualiza)
        OnAtualiza(true);
}

void XmlDocumentGenerator::erro(const QString &arquiv, const QString &reg, const QString &campo,
    const QString &nomearq, const QString &tabela, int seq, int code) const
{
    if (OnErro)
        OnErro(arquiv, reg, campo, nomearq, tabela, seq, code);
}

SqlRows XmlDocumentGenerator::select(const QString &sql, const SqlBinds &binds) const
{
    return SqlRunner(m_services.conexao, true).select(sql, binds);
}

QDate XmlDocumentGenerator::today() const
{
    // Only the date part of the clock's value is used.
    return m_services.clock().date();
}

} // namespace vqt::xml
