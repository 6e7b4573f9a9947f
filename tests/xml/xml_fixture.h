#pragma once

#include "support/fixture_db.h"
#include "support/fixture_dm.h"
#include "support/scripted_prompter.h"
#include "xml/export/tdm_gera_xml.h"

#include <QByteArray>
#include <QDateTime>
#include <QTemporaryDir>
#include <memory>

namespace vqt::xml::test {

// What a generation run says when a document was written with errors.
inline const QString kComErros = QStringLiteral("Existem arquivos gerados com erros.\rVerifique o arquivo de LOG "
                                                "gerado no mesmo caminho do arquivo XML.");

// An exercise database of 2019 with the client row, the entity (court code 101, the
// authority's CPF with its punctuation), DM on it, an output folder and a clock standing
// at 05/03/2019 14:07:09, so documents are byte for byte repeatable.
class XmlFixture
{
public:
    XmlFixture();
    ~XmlFixture();

    static QDateTime clock();
    // DM's connection and the fixed clock.
    XmlGeneratorServices generatorServices() const;
    // The run on DM with the fixed clock and the given factory; the store's packets.
    TDMGeraXML::Services runServices(XmlGeneratorFactory factory) const;

    QString outDir() const; // ends with "/"
    bool exists(const QString &fileName) const;
    QByteArray read(const QString &fileName) const;
    // The file equals tests/xml/golden/<goldenName> and is well-formed XML. With
    // VQT_UPDATE_GOLDEN=1 in the environment the golden file is written instead.
    void expectGolden(const QString &fileName, const QString &goldenName) const;

    vqt::test::ScriptedPrompter prompter;
    FixtureDb db;
    std::unique_ptr<FixtureDm> dm;

private:
    QTemporaryDir m_out;
};

// Fails the test when `bytes` is not well-formed XML.
void expectWellFormed(const QByteArray &bytes, const QString &what);

} // namespace vqt::xml::test
