/*
 * Builds the environment the submission tests run in: an exercise database for the given year with
 * a client row, two entities and one fund, a one-record revenue XML in the table-definitions
 * folder, then a FixtureDm and a TDmGerarArquivos run module whose clock is the fixed clock().
 * Tests take default selections from choices(), generate with run() into the temporary output
 * folder, and check what was written with read(), lines(), expectLayout() and expectGolden(). The
 * destructor releases the module, then DM, then clears the program folder, reversing the order of
 * construction.
 */
#include "submission_fixture.h"

#include "core/config_paths.h"
#include "platform/memtable/mem_table.h"
#include "support/golden_file.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace vqt::test {

SubmissionFixture::SubmissionFixture(int year)
    : db(FixtureDb::Options { year, false, false })
{
    // Set before DM and the module are created below, so both are built with the fixture's program
    // folder already in place.
    setProgramFolder(db.programDir());
    db.insertClient();
    db.exec(QStringLiteral(
        "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, COD_VQT, CPF_TESOU, NOME_TESOU) "
        "VALUES (1, 'PREFEITURA MUNICIPAL DE TESTE', 1, '0101', '11144477735', 'JOSÉ DA SILVA')"));
    // Entity 2 is stored with a NULL treasurer CPF, unlike entity 1.
    db.exec(QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, COD_VQT, CPF_TESOU, NOME_TESOU) "
                           "VALUES (2, 'CÂMARA MUNICIPAL DE TESTE', 2, '0202', NULL, 'MARIA SEM CPF')"));
    db.exec(QStringLiteral("INSERT INTO CADFUNDO (FUNDO, NOMEABREVIADO, NOMEFUNDO, COD_VQT) "
                           "VALUES (5, 'FMS', 'FUNDO MUNICIPAL DE SAÚDE', '0505')"));

    // The file name carries 2019 whatever year the fixture was given; the table has one record, a
    // dotted revenue code and its description.
    MemTable receitas(QStringLiteral("receitas"));
    receitas.addField(QStringLiteral("Codigo"), FieldType::String, 250);
    receitas.addField(QStringLiteral("Descricao"), FieldType::String, 250);
    receitas.createDataSet();
    receitas.appendRecord({ QStringLiteral("1.1.1.2.51.0.0"), QStringLiteral("IPTU") });
    receitas.saveToFile(db.tabdefDir() + QStringLiteral("VQTZQ_RECEITAS_2019.XML"));

    dm = std::make_unique<FixtureDm>(db);
    TDmGerarArquivos::Services services = TDmGerarArquivos::Services::fromDM();
    // Replacing the module's clock with the fixed clock() keeps the timestamps in generated files
    // the same on every run.
    services.clock = [] { return clock(); };
    module = std::make_unique<TDmGerarArquivos>(std::move(services));
}

SubmissionFixture::~SubmissionFixture()
{
    // The module is released before the DM it was built from, and the program folder is cleared
    // only after both are gone.
    module.reset();
    dm.reset();
    setProgramFolder({});
}

QDateTime SubmissionFixture::clock()
{
    return QDateTime(QDate(2020, 3, 5), QTime(14, 7, 9));
}

SubmissionChoices SubmissionFixture::choices() const
{
    SubmissionChoices c;
    // Entity text in the "code - name" form that the run parses; the output folder ends with "/".
    c.vEntidade = QStringLiteral("0001 - PREFEITURA MUNICIPAL DE TESTE");
    c.vLocal = outDir();
    return c;
}

void SubmissionFixture::run(const SubmissionChoices &c, int bimester)
{
    module->CarregaVariaveis(c);
    // The bimester is 1-based here and zero-based for GerarArquivo, so run(c, 3) passes 2.
    module->GerarArquivo(list, bimester - 1);
}

QString SubmissionFixture::outDir() const
{
    return m_out.path() + u'/';
}

bool SubmissionFixture::exists(const QString &fileName) const
{
    return QFile::exists(outDir() + fileName);
}

QByteArray SubmissionFixture::read(const QString &fileName) const
{
    QFile file(outDir() + fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << fileName.toStdString();
        return {};
    }
    return file.readAll();
}

QByteArrayList SubmissionFixture::lines(const QString &fileName) const
{
    const QByteArray bytes = read(fileName);
    EXPECT_TRUE(bytes.endsWith("\r\n")) << fileName.toStdString();
    // A file "A\r\nB\r\n" splits into "A\r", "B\r" and an empty piece; the empty piece is dropped
    // and each remaining line loses its CR, giving "A" and "B".
    QByteArrayList result = bytes.split('\n');
    result.removeLast(); // after the last line break
    for (QByteArray &line : result) {
        EXPECT_TRUE(line.endsWith('\r')) << fileName.toStdString() << ": a line without CR LF";
        line.chop(1);
        // A CR left inside the line after chopping means the line had a stray CR before its end.
        EXPECT_FALSE(line.contains('\r')) << fileName.toStdString();
    }
    return result;
}

void SubmissionFixture::expectLayout(
    const QString &fileName, const std::map<QByteArray, int> &lengthByType, bool sequenceOnDetails) const
{
    const QByteArrayList all = lines(fileName);
    ASSERT_GE(all.size(), 2) << fileName.toStdString();
    for (int i = 0; i < all.size(); ++i) {
        const QByteArray &line = all.at(i);
        // When several types prefix a line, the longest wins: with types "1" and "10", a line
        // starting "10" takes the "10" length. A line no type matches keeps -1, so its length
        // check always fails.
        int expected = -1; // the longest record type the line starts with
        qsizetype matched = 0;
        for (const auto &[type, length] : lengthByType) {
            if (line.startsWith(type) && type.size() > matched) {
                expected = length;
                matched = type.size();
            }
        }
        EXPECT_EQ(line.size(), expected)
            << fileName.toStdString() << " line " << i + 1 << ": " << line.left(20).constData();
        // The header and trailer always carry a sequence, details only when sequenceOnDetails; it
        // is the 1-based line number padded to ten digits, so the third line must end
        // "0000000003".
        const bool carriesSequence = i == 0 || i == all.size() - 1 || sequenceOnDetails;
        if (carriesSequence) {
            EXPECT_EQ(line.right(10), QByteArray::number(i + 1).rightJustified(10, '0'))
                << fileName.toStdString() << " line " << i + 1;
        }
    }
    // The header line must start with '0' and the trailer with '9'.
    EXPECT_TRUE(all.first().startsWith('0')) << fileName.toStdString();
    EXPECT_TRUE(all.last().startsWith('9')) << fileName.toStdString();
}

void SubmissionFixture::expectGolden(const QString &fileName, const QString &goldenName) const
{
    // The golden path is rooted at the source tree, not the build folder.
    expectGoldenFile(read(fileName), QStringLiteral(VQT_SOURCE_DIR "/tests/submission/golden/") + goldenName);
}

} // namespace vqt::test
