/*
 * A shared fixture for the XML generator tests. The constructor inserts a client and one company
 * row into the test database, then wraps that database in a FixtureDm. generatorServices and
 * runServices give the default service bundles with the clock replaced by a fixed time. The read
 * helpers load files from a temporary output directory, and expectGolden checks .XML output for
 * well-formedness before comparing it with a golden file.
 */
#include "xml_fixture.h"

#include "support/golden_file.h"
#include "support/qt_printers.h"

#include <QFile>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace vqt::xml::test {

XmlFixture::XmlFixture()
{
    // The rows are inserted before dm is created from the database.
    db.insertClient();
    db.exec(QStringLiteral(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODTESSAL, CPF_AUTORID, CPF_ADMIN1) "
        "VALUES (1, 'PREFEITURA MUNICIPAL DE TESTE', 1, 101, '123.456.789-09', '987.654.321-00')"));
    dm = std::make_unique<FixtureDm>(db);
}

XmlFixture::~XmlFixture() = default;

QDateTime XmlFixture::clock()
{
    // A fixed time, so output that depends on the clock is the same on every run and can match the
    // golden files.
    return QDateTime(QDate(2019, 3, 5), QTime(14, 7, 9));
}

XmlGeneratorServices XmlFixture::generatorServices() const
{
    XmlGeneratorServices services = XmlGeneratorServices::fromDM();
    services.clock = &XmlFixture::clock;
    return services;
}

TDMGeraXML::Services XmlFixture::runServices(XmlGeneratorFactory factory) const
{
    TDMGeraXML::Services services = TDMGeraXML::Services::fromDM();
    services.generator.clock = &XmlFixture::clock;
    // The given factory replaces the default generators.
    services.generators = std::move(factory);
    return services;
}

QString XmlFixture::outDir() const
{
    // The trailing slash lets a bare file name be appended directly.
    return m_out.path() + QStringLiteral("/");
}

bool XmlFixture::exists(const QString &fileName) const
{
    return QFile::exists(outDir() + fileName);
}

QByteArray XmlFixture::read(const QString &fileName) const
{
    QFile file(outDir() + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        // A non-fatal failure, so the test goes on and the caller gets empty bytes.
        ADD_FAILURE() << "cannot read " << fileName.toStdString();
        return {};
    }
    return file.readAll();
}

void expectWellFormed(const QByteArray &bytes, const QString &what)
{
    QXmlStreamReader reader(bytes);
    // QXmlStreamReader stops at its first error, which also ends this loop.
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << what.toStdString() << ": " << reader.errorString().toStdString()
                                    << " at line " << reader.lineNumber();
}

void XmlFixture::expectGolden(const QString &fileName, const QString &goldenName) const
{
    const QByteArray actual = read(fileName);
    // Only golden files named .XML are parsed; other files are compared as bytes only.
    if (goldenName.endsWith(QStringLiteral(".XML"), Qt::CaseInsensitive))
        expectWellFormed(actual, fileName);
    // VQT_SOURCE_DIR is joined to the literal at compile time, so golden files are found under the
    // source tree.
    vqt::test::expectGoldenFile(actual, QStringLiteral(VQT_SOURCE_DIR "/tests/xml/golden/") + goldenName);
}

} // namespace vqt::xml::test
