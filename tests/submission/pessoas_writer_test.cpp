/*
 * Tests the persons file PES_<year><bimester>.TXT, whose header, person lines and trailer are all
 * 418 bytes. insertSuppliers seeds suppliers whose documents are valid, punctuated, wrong or
 * missing and whose blocking dates fall inside or after the bimester, plus an authoriser and an
 * ORDENPER row without CPF. In a person line, byte 0 is the record type and byte 1 the kind of
 * person. Bytes 2 to 15 hold the document without punctuation, 16 to 115 the name and 116 the
 * authoriser flag. The golden test compares both the file and its error log with stored copies.
 */
#include "submission_fixture.h"
#include "support/qt_printers.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace vqt;
using vqt::test::SubmissionFixture;

// Every record type is 418 bytes; the empty-file trailer shows it: 1 type byte, 407 blanks and 10
// sequence digits.
const std::map<QByteArray, int> kPessoasLayout { { "0", 418 }, { "1", 418 }, { "9", 418 } };

void insertSuppliers(SubmissionFixture &f)
{
    // Each string is the VALUES list for CODIF, NOMEFOR, INSMF, CODTIP, BLOQ_OPCAO and DATA_BLOQ.
    // The doubled quote in D''ÁVILA is SQL's escape for one apostrophe.
    const char *rows[] = {
        "1, 'CONSTRUTORA ALFA LTDA', '11222333000181', '01', NULL, NULL",
        "2, 'JOÃO D''ÁVILA', '529.982.247-25', '02', NULL, NULL", // an authoriser
        "3, 'COOPERATIVA SEM TIPO', '12345678000100', '03', 'N', NULL",
        "4, 'BLOQUEADO NO BIMESTRE', '22333444000195', '01', 'B', '2019-04-15'",
        "5, 'BLOQUEADO DEPOIS', '33444555000101', '01', 'B', '2019-05-02'",
        "6, 'PESSOA DE CPF ERRADO', '12345678900', '02', NULL, NULL",
        "7, 'FORNECEDOR SEM DOCUMENTO', NULL, '01', NULL, NULL",
        "8, 'JOSÉ DA SILVA', '11144477735', '02', NULL, NULL", // also a treasurer
    };
    // Rows are spliced into the statement text, so each value must already be valid quoted SQL.
    for (const char *values : rows) {
        f.db.exec(QStringLiteral(
                      "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP, BLOQ_OPCAO, DATA_BLOQ) VALUES (")
            + QString::fromUtf8(values) + QStringLiteral(")"));
    }
    // The authoriser's CPF is written exactly as supplier 2 writes it.
    f.db.exec(QStringLiteral(
        "INSERT INTO TABAUTORIZADOR (CODIGO, NOME, CPF) VALUES (1, 'JOÃO', '529.982.247-25')"));
    // An ORDENPER row whose CPF is null.
    f.db.exec(QStringLiteral("INSERT INTO ORDENPER (CODIGO, NOME, CPF) VALUES (1, 'SEM CPF', NULL)"));
}

// Consolidated run for bimester 2. The bad documents among the seeded suppliers give a log and the
// CreatedWithErrors state, and both files are matched against golden copies.
TEST(PessoasFile, ConsolidatedEntityGolden)
{
    SubmissionFixture f;
    insertSuppliers(f);
    SubmissionChoices c = f.choices();
    c.vEntidade = QStringLiteral("0000 - CONSOLIDADO");
    c.CkPessoas = true;
    f.run(c, 2);

    f.expectLayout(QStringLiteral("PES_201902.TXT"), kPessoasLayout);
    f.expectGolden(QStringLiteral("PES_201902.TXT"), QStringLiteral("PES_201902.TXT"));
    f.expectGolden(QStringLiteral("log_erro_PES_201902.dat"), QStringLiteral("log_erro_PES_201902.dat"));
    EXPECT_EQ(f.shown(), QStringList { QStringLiteral("Arquivos Gerados com Erro!") });
    ASSERT_EQ(f.list.count(), 1);
    EXPECT_EQ(f.list.entry(0).caption, QStringLiteral("PES_201902.TXT"));
    EXPECT_EQ(f.list.entry(0).state, GeneratedFilesList::State::CreatedWithErrors);
    // The listed entry reports the line count, date and size as display strings; the date is the
    // same 05/03/2020 that the headers carry.
    EXPECT_EQ(f.list.entry(0).lines, QStringLiteral("11"));
    EXPECT_EQ(f.list.entry(0).date, QStringLiteral("05/03/2020"));
    EXPECT_EQ(f.list.entry(0).size, QStringLiteral("5 Kb"));
}

// A supplier is an authoriser when a register of authorisers holds its CPF, whichever of
// the two keeps it formatted: the flag follows the digits, not how they are written.
TEST(PessoasFile, AuthoriserFoundByTheDigitsOfTheCpf)
{
    // name is both the supplier's NOMEFOR and the register row's NOME, and it is how the case's
    // line is found; registry is the table that holds the CPF; flag is the byte expected at
    // position 116.
    struct Case
    {
        const char *name;
        const char *supplier;
        const char *registry;
        const char *authoriser;
        char flag;
    };
    const Case cases[] = {
        { "FORMATADO NO FORNECEDOR", "529.982.247-25", "TABAUTORIZADOR", "52998224725", '1' },
        { "FORMATADO NO ORDENADOR", "11144477735", "ORDENPER", "111.444.777-35", '1' },
        { "FORMATADO NOS DOIS", "390.533.447-05", "TABAUTORIZVALOR", "390.533.447-05", '1' },
        { "OUTRO CPF", "27415839005", "TABAUTORIZADOR", "274.158.390-06", '0' },
    };
    SubmissionFixture f;
    // Each case gets the next code, used as both CODIF and the register row's CODIGO, so the cases
    // never share a key.
    int code = 0;
    for (const Case &c : cases) {
        ++code;
        // Names and CPFs go into the SQL unescaped through arg, so they must hold no quote.
        f.db.exec(
            QStringLiteral("INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (%1, '%2', '%3', '02')")
                .arg(code)
                .arg(QLatin1String(c.name), QLatin1String(c.supplier)));
        f.db.exec(QStringLiteral("INSERT INTO %1 (CODIGO, NOME, CPF) VALUES (%2, '%3', '%4')")
                      .arg(QLatin1String(c.registry))
                      .arg(code)
                      .arg(QLatin1String(c.name), QLatin1String(c.authoriser)));
    }
    SubmissionChoices choices = f.choices();
    choices.CkPessoas = true;
    f.run(choices, 2);

    const QByteArrayList lines = f.lines(QStringLiteral("PES_201902.TXT"));
    // Each case's line is found by its trimmed 100-byte name field; the expected document is the
    // supplier's CPF with dots and dash removed, so 529.982.247-25 gives 52998224725.
    for (const Case &c : cases) {
        const auto line = std::find_if(lines.begin(), lines.end(),
            [&c](const QByteArray &l) { return l.mid(16, 100).trimmed() == c.name; });
        ASSERT_NE(line, lines.end()) << c.name;
        EXPECT_EQ(line->mid(2, 14).trimmed(), QByteArray(c.supplier).replace('.', "").replace('-', ""))
            << c.name;
        // OUTRO CPF differs from its register row only in the last digit (05 against 06), so its
        // flag stays 0.
        EXPECT_EQ(line->at(116), c.flag) << c.name;
    }
}

// Entity 2 with no suppliers seeded; the only person line is its treasurer, taken from the
// fixture's data.
TEST(PessoasFile, OneEntityTakesOnlyItsTreasurer)
{
    SubmissionFixture f;
    SubmissionChoices c = f.choices();
    c.vEntidade = QStringLiteral("0002 - CÂMARA MUNICIPAL DE TESTE");
    c.CkPessoas = true;
    f.run(c, 1);

    const QByteArrayList lines = f.lines(QStringLiteral("PES_201901.TXT"));
    ASSERT_EQ(lines.size(), 3);
    // Unlike OBRAS, this header puts the date before the time, then 0202 for entity 2 and the name
    // in Latin-1.
    EXPECT_TRUE(lines[0].startsWith("0PES_201901O05/03/202014:07:090202C\xc2MARA MUNICIPAL DE TESTE"));
    // The treasurer without a CPF: a blank document, kind natural person, authoriser.
    EXPECT_EQ(lines[1].left(117),
        QByteArray("10") + QByteArray(14, ' ') + "MARIA SEM CPF" + QByteArray(87, ' ') + "1");
    // The one treasurer line yields two log entries, the empty treasurer CPF of entity 2 and then
    // the invalid CPF, each ending in CRLF.
    EXPECT_EQ(QString::fromLatin1(f.read(QStringLiteral("log_erro_PES_201901.dat"))),
        QStringLiteral("Registro:1 Sequência:2 Erro:1 Descrição do Erro: Campo Vazio"
                       "(Campo:CPF do Tesoureiro da entidade: 2)\r\n"
                       "Registro:1 Sequência:2 Erro:4 Descrição do Erro: Informação do Registro "
                       "Inválida(Campo:CPF)\r\n"));
}

// With TABEMPRESA emptied and fund 5 chosen instead of an entity, the header takes the fund's name
// and no person line is written.
TEST(PessoasFile, NoPersonsGivesHeaderAndTrailer)
{
    SubmissionFixture f;
    f.db.exec(QStringLiteral("DELETE FROM TABEMPRESA"));
    SubmissionChoices c = f.choices();
    c.CkPessoas = true;
    c.vTipoEntidade = false;
    c.vTipoFundo = true;
    c.vFundo = QStringLiteral("5");
    f.run(c, 6);

    const QByteArrayList lines = f.lines(QStringLiteral("PES_201906.TXT"));
    ASSERT_EQ(lines.size(), 2);
    // The literal is split after \xda because D and E are hex digits that the escape would
    // swallow.
    EXPECT_TRUE(lines[0].startsWith("0PES_201906O05/03/202014:07:090505FUNDO MUNICIPAL DE SA\xda"
                                    "DE"));
    EXPECT_EQ(lines[1], QByteArray("9") + QByteArray(407, ' ') + "0000000002");
    // An empty file is not an error: there is no log, the state is Generated and the success
    // message is shown.
    EXPECT_FALSE(f.exists(QStringLiteral("log_erro_PES_201906.dat")));
    EXPECT_EQ(f.list.entry(0).state, GeneratedFilesList::State::Generated);
    EXPECT_EQ(f.shown(), QStringList { QStringLiteral("Arquivos Gerados com Sucesso!") });
}

} // namespace
