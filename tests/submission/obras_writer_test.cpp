/*
 * Tests the OBRAS.TXT writer by seeding works, their contracts, follow-up events and amendments,
 * running a submission for one bimester and reading back the fixed-width lines. insertWorks fills
 * the data set that the consolidated and single-entity tests select from, while the empty and
 * overlong tests seed their own rows. Each line opens with a one-byte record type, and every line
 * checked here ends with a ten-digit sequence number: the header is 0000000001 and the trailer
 * that follows it is 0000000002. An error goes to log_erro_OBRAS.dat and turns the listed file's
 * state to CreatedWithErrors.
 */
#include "submission_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace vqt;
using vqt::test::SubmissionFixture;

// Expected line length for each record type, keyed by the line's first byte. The empty-registry
// header adds up to 160: 69 bytes of fields and name, then 81 blanks, then 10 sequence digits.
const std::map<QByteArray, int> kObrasLayout { { "0", 160 }, { "1", 694 }, { "2", 795 }, { "3", 530 },
    { "4", 562 }, { "9", 160 } };

// Months are spread so that some rows fall in bimester 2 (03 and 04) and some outside it. Work 1
// carries edge values for the golden file: a bound 150-character description holding an apostrophe
// (binding means it needs no SQL escaping), an OBS with CRLF, a null third source and
// 999999999.99.
void insertWorks(SubmissionFixture &f)
{
    // Work 1 of entity 1 registered in March; work 2 of entity 2 in April; work 3 in January.
    f.db.exec(QStringLiteral(
                  "INSERT INTO VQTZQ_OBRA (CODIGO, DESCRICAO, OBJETIVO, LOCALIZACAO, CODCIDADE, FONTE1, "
                  "VLR_FONTE1, FONTE2, VLR_FONTE2, FONTE3, VLR_FONTE3, VLRORCAMENTO, PROJETOEXISTENTE, OBS, "
                  "EMPRESA, MES, ANO) VALUES (1, :DESCRICAO, 'AMPLIAR O ATENDIMENTO', 'CENTRO', '355030', "
                  "'1', 1234567.89, '2', 0.5, NULL, NULL, 999999999.99, 'PROJETO BÁSICO Nº 12', "
                  ":OBS, 1, '03', '2019')"),
        SqlBinds { { QStringLiteral("DESCRICAO"),
                       QVariant(QStringLiteral("REFORMA DA ESCOLA D'ÁGUA ") + QString(125, u'X')) },
            { QStringLiteral("OBS"), QVariant(QStringLiteral("primeira linha\r\nsegunda linha")) } });
    // Entity 2's only work, so it is the single work line the one-entity test expects.
    f.db.exec(QStringLiteral(
        "INSERT INTO VQTZQ_OBRA (CODIGO, DESCRICAO, OBJETIVO, LOCALIZACAO, CODCIDADE, EMPRESA, "
        "MES, ANO) VALUES (2, 'PRAÇA DA CÂMARA', 'LAZER', 'BAIRRO NOVO', '355030', 2, '04', "
        "'2019')"));
    // Work 3 is dated January, outside the bimester; contract 2 below points at it through CODOBRA
    // 3.
    f.db.exec(QStringLiteral(
        "INSERT INTO VQTZQ_OBRA (CODIGO, DESCRICAO, OBJETIVO, LOCALIZACAO, CODCIDADE, EMPRESA, "
        "MES, ANO) VALUES (3, 'PONTE DO RIO', 'TRÂNSITO', 'ZONA RURAL', '355030', 1, '01', "
        "'2019')"));
    // Contract 1 (work 1) registered in February; contract 2 (work 3) in April.
    f.db.exec(QStringLiteral(
        "INSERT INTO VQTZQ_CONTOBRA (CODIGO, CODOBRA, SERVICO, PROCLICIT, EMPRESA, CNPJ, "
        "NUMEROCONTRATO, VALORCONTRATO, EXECUTADOEXERCICIO, AEXECUTAR, INICIOCONTRATO, FIMCONTRATO, "
        "ART, ISS, CMA, INSS, FISCALCONTRATO, MES, ANO) VALUES (1, 1, 'PROJETO', '12/2019', "
        "'ALFA', '11222333000181', '7/2019', 10, 0, 10, '2019-02-01', '2019-12-31', 'ART1', 0, "
        "'C1', 0, 'FISCAL', '02', '2019')"));
    // Contract 2 has a punctuated, short CNPJ and a null FIMCONTRATO, yet the consolidated run
    // that writes it expects no error log.
    f.db.exec(QStringLiteral(
        "INSERT INTO VQTZQ_CONTOBRA (CODIGO, CODOBRA, SERVICO, PROCLICIT, EMPRESA, CNPJ, "
        "NUMEROCONTRATO, VALORCONTRATO, EXECUTADOEXERCICIO, AEXECUTAR, INICIOCONTRATO, FIMCONTRATO, "
        "ART, ISS, CMA, INSS, FISCALCONTRATO, MES, ANO) VALUES (2, 3, 'CONSTRUÇÃO DA PONTE', "
        "'15/2019', 'CONSTRUTORA ALFA LTDA', '11.222.333/000', '8/2019', 250000, 100000.5, "
        "149999.5, '2019-04-02', NULL, 'ART-99', 5000, '123', 11000.01, 'ENG. PEDRO', '04', "
        "'2019')"));
    // Event 1 is dated March 10, inside the bimester; event 2 is dated May 1, outside it.
    f.db.exec(
        QStringLiteral("INSERT INTO VQTZQ_ACOMPOBRA (CODIGO, CODCONTOBRA, DATAEVENTO, RESPONSAVEIS, SITOBRA, "
                       "JUSTIFICATIVA) VALUES (1, 1, '2019-03-10', 'ENG. PEDRO', '3', 'NORMAL')"));
    f.db.exec(
        QStringLiteral("INSERT INTO VQTZQ_ACOMPOBRA (CODIGO, CODCONTOBRA, DATAEVENTO, RESPONSAVEIS, SITOBRA, "
                       "JUSTIFICATIVA) VALUES (2, 1, '2019-05-01', 'ENG. PEDRO', '4', 'CHUVAS')"));
    // A negative VALOR, so the golden copy pins how a signed amount is written.
    f.db.exec(QStringLiteral(
        "INSERT INTO VQTZQ_ADITOBRA (CODIGO, CODCONTOBRA, NUMEROADITIVO, DATAADITIVO, PRAZO, "
        "PRAZOADITADO, VALOR, VALORADITADO, ART, MOTIVO) VALUES (1, 1, '1/2019', '2019-04-30', "
        "'300 DIAS', '360 DIAS', -123.45, 9876.54, 'ART1', 'SUPRESSÃO')"));
}

// Consolidated entity for bimester 2, with vRegeracao set and vOriginal cleared; the whole file
// must match the stored golden copy byte for byte.
TEST(ObrasFile, ConsolidatedGolden)
{
    SubmissionFixture f;
    insertWorks(f);
    SubmissionChoices c = f.choices();
    c.vEntidade = QStringLiteral("0000 - CONSOLIDADO");
    c.vOriginal = false;
    c.vRegeracao = true;
    c.CkAnexo23 = true;
    f.run(c, 2);

    f.expectLayout(QStringLiteral("OBRAS.TXT"), kObrasLayout, false);
    f.expectGolden(QStringLiteral("OBRAS.TXT"), QStringLiteral("OBRAS_201902.TXT"));
    const QByteArrayList lines = f.lines(QStringLiteral("OBRAS.TXT"));
    // Works 1 and 2 of the bimester; the contract registered in April of the January work;
    // the March event and the April amendment of the February contract.
    QByteArray types;
    // The first byte of each line, concatenated, gives the record sequence: header 0, two works,
    // one contract, one event, one amendment and trailer 9.
    for (const QByteArray &line : lines)
        types += line.left(1);
    EXPECT_EQ(types, QByteArray("0112349"));
    EXPECT_FALSE(f.exists(QStringLiteral("log_erro_OBRAS.dat")));
    EXPECT_EQ(f.list.entry(0).state, GeneratedFilesList::State::Generated);
}

// Entity 0002 keeps only rows with EMPRESA 2, which leaves the header, work 2 and the trailer.
TEST(ObrasFile, OneEntityTakesItsWorksOnly)
{
    SubmissionFixture f;
    insertWorks(f);
    SubmissionChoices c = f.choices();
    c.vEntidade = QStringLiteral("0002 - CÂMARA MUNICIPAL DE TESTE");
    c.CkAnexo23 = true;
    f.run(c, 2);

    const QByteArrayList lines = f.lines(QStringLiteral("OBRAS.TXT"));
    ASSERT_EQ(lines.size(), 3);
    // After the type byte the code is zero-padded to six digits and the description follows as
    // Latin-1 bytes. The literal is split after \xc7 because the hex escape would otherwise
    // swallow the A that follows it.
    EXPECT_TRUE(lines[1].startsWith("1000002PRA\xc7"
                                    "A DA C\xc2MARA"));
    // The trailer's sequence number is 3, its position in the file.
    EXPECT_EQ(lines[2].right(10), QByteArray("0000000003"));
}

// With no works at all, the run for bimester 6 still writes a header and a trailer.
TEST(ObrasFile, EmptyRegistryGivesHeaderAndTrailer)
{
    SubmissionFixture f;
    SubmissionChoices c = f.choices();
    c.CkAnexo23 = true;
    f.run(c, 6);

    const QByteArrayList lines = f.lines(QStringLiteral("OBRAS.TXT"));
    ASSERT_EQ(lines.size(), 2);
    // Header fields: type, OBRAS padded to ten, 201906, O, the time, the date, 0101 and the entity
    // name, then blanks up to the sequence number 1.
    EXPECT_EQ(lines[0],
        QByteArray("0OBRAS     201906O14:07:0905/03/20200101PREFEITURA MUNICIPAL DE TESTE")
            + QByteArray(71 + 10, ' ') + "0000000001");
    // Trailer: type 9, 149 blanks and sequence 2, 160 bytes like the header.
    EXPECT_EQ(lines[1], QByteArray("9") + QByteArray(149, ' ') + "0000000002");
}

// A seven-digit CODIGO in November, which bimester 6 takes; it is wider than the six-digit code
// field.
TEST(ObrasFile, OverlongCodeIsCutAndLogged)
{
    SubmissionFixture f;
    f.db.exec(
        QStringLiteral("INSERT INTO VQTZQ_OBRA (CODIGO, OBJETIVO, LOCALIZACAO, CODCIDADE, EMPRESA, MES, ANO) "
                       "VALUES (1234567, 'X', 'Y', '12', 1, '11', '2019')"));
    SubmissionChoices c = f.choices();
    c.CkAnexo23 = true;
    f.run(c, 6);

    const QByteArrayList lines = f.lines(QStringLiteral("OBRAS.TXT"));
    ASSERT_EQ(lines.size(), 3);
    // The cut keeps the work line at its layout length of 694.
    EXPECT_EQ(lines[1].size(), 694);
    EXPECT_TRUE(lines[1].startsWith("1234567"));
    // The log names record type 1 at sequence 2, error 4 and the column CODIGO, and ends in CRLF.
    // It is read as Latin-1 because of the accented letters.
    EXPECT_EQ(QString::fromLatin1(f.read(QStringLiteral("log_erro_OBRAS.dat"))),
        QStringLiteral("Registro:1 Sequência:2 Erro:4 Descrição do Erro: Informação do Registro Inválida"
                       "(Campo:CODIGO)\r\n"));
    EXPECT_EQ(f.list.entry(0).state, GeneratedFilesList::State::CreatedWithErrors);
    EXPECT_EQ(f.shown(), QStringList { QStringLiteral("Arquivos Gerados com Erro!") });
}

} // namespace
