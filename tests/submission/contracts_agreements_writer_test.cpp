#include "submission_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace vqt;
using vqt::test::SubmissionFixture;

QByteArray types(const QByteArrayList &lines)
{
    QByteArray t;
    for (const QByteArray &line : lines)
        t += line.left(1);
    return t;
}

// ---- A13

// Suppliers: 1 a company with a valid CNPJ stored with separators, 2 a person with an
// invalid CPF, 3 a company with an invalid CNPJ, 4 a document too long for the field.
void insertContracts(SubmissionFixture &f)
{
    f.db.execScript(QStringLiteral(
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (1, 'ALFA LTDA', '11.222.333/0001-81', '01');"
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (2, 'JOÃO', '111.444.777-00', '02');"
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (3, 'BETA SA', '11222333000100', '01');"
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (4, 'GAMA', '1234567890123456', '03');"
        // Signed in March with a receipt; its two amendments (one of February).
        "INSERT INTO CONTRATOS (CODIGO, CODIF, NPROLI, LICITACAO_VQT, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) "
        "  VALUES ('1/2019', 1, '10/2019', '20190000000001', 12345.67, '2019-03-01', '2019-12-31', '2019-03-01', "
        "  '2019-03-02');"
        "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN, DATAENCERRAMENTO) "
        "  VALUES ('1/2019', '1º TERMO', 'Supressão de 10% - item \"A\"', -123.45, '2019-04-10', NULL);"
        "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN, DATAENCERRAMENTO) "
        "  VALUES ('1/2019', '0º TERMO', 'PRAZO', 0, '2019-02-10', '2020-02-10');"
        // Signed in April, started before the receipt was required: no receipt, no log.
        "INSERT INTO CONTRATOS (CODIGO, CODIF, NPROLI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) "
        "  VALUES ('2/2019', 2, NULL, 10, '2016-08-07', '2019-12-31', '2019-04-01', NULL);"
        // Started after 7 August 2016 without a receipt.
        "INSERT INTO CONTRATOS (CODIGO, CODIF, NPROLI, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) "
        "  VALUES ('3/2019', 3, '11/2019', 10, '2016-08-08', NULL, '2019-04-02', '2019-04-03');"
        // A missing supplier, and one with a long document.
        "INSERT INTO CONTRATOS (CODIGO, CODIF, NPROLI, LICITACAO_VQT, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) "
        "  VALUES ('4/2019', 99, '12/2019', 'R1', 1, '2019-04-01', '2019-04-30', '2019-04-05', '2019-04-05');"
        "INSERT INTO CONTRATOS (CODIGO, CODIF, NPROLI, LICITACAO_VQT, VALCON, VIGENI, VIGENF, DTASSI, DTPUBL) "
        "  VALUES ('5/2019', 4, '13/2019', 'R2', 1, '2019-04-01', '2019-04-30', '2019-04-06', '2019-04-06');"
        // Signed in February (the bimester before) with an amendment of March.
        "INSERT INTO CONTRATOS (CODIGO, CODIF, NPROLI, VALCON, DTASSI) VALUES ('9/2019', 1, '9/2019', 5, '2019-02-28');"
        "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, VALOR, DTLAN) VALUES ('9/2019', 'T9', 1, '2019-03-05');"));
}

TEST(ContractsFile, GoldenWithChecksOnBothSidesOfTheReceiptDate)
{
    SubmissionFixture f;
    insertContracts(f);
    SubmissionChoices c = f.choices();
    c.CkAnexo13 = true;
    f.run(c, 2);

    const QString file = QStringLiteral("A13_201902.TXT");
    f.expectLayout(file, { { "0", 279 }, { "3", 291 }, { "4", 311 }, { "9", 291 } });
    f.expectGolden(file, QStringLiteral("A13_201902.TXT"));
    f.expectGolden(QStringLiteral("log_erro_A13_201902.dat"), QStringLiteral("log_erro_A13_201902.dat"));

    const QByteArrayList lines = f.lines(file);
    // The February contract and its March amendment are left out.
    EXPECT_EQ(types(lines), "034433339");
    EXPECT_TRUE(lines[0].startsWith("0A13_201902201902O05/03/202014:07:090101PREFEITURA"));
    EXPECT_EQ(lines[0].mid(142, 16), "KORVATH SISTEMAS");
    EXPECT_EQ(lines[1].mid(136, 15), "111222333000181"); // kind and the digits, right-aligned
    EXPECT_EQ(lines[1].mid(82, 14), "00000001234567");
    // Amendments in date order; a reduction keeps its minus sign, the object is cleaned.
    EXPECT_EQ(lines[2].mid(236, 14), "00000000000000");
    EXPECT_EQ(lines[3].mid(236, 14), "-0000000012345");
    EXPECT_TRUE(lines[3].mid(84, 150).startsWith("SUPRESSAO DE 10 PORCENTO"));
    // A missing supplier: a blank kind, a blank document, the record still 291 long.
    EXPECT_EQ(lines[6].mid(136, 15), QByteArray(15, ' '));
    // A document too long is cut to its first fourteen digits.
    EXPECT_EQ(lines[7].mid(136, 15), " 12345678901234");

    const QString log = QString::fromLatin1(f.read(QStringLiteral("log_erro_A13_201902.dat")));
    EXPECT_TRUE(log.contains(QStringLiteral("Registro:3 Sequência:5 Erro:4 Descrição do Erro: Informação do Registro "
                                            "Inválida(Campo:CPF)")))
        << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral("Sequência:6 Erro:4 Descrição do Erro: Informação do Registro "
                                            "Inválida(Campo:CNPJ)")));
    EXPECT_TRUE(log.contains(QStringLiteral("Sequência:6 Erro:1 Descrição do Erro: Campo Vazio(Campo:Nº RECIBO ANEXO 38)")));
    EXPECT_FALSE(log.contains(QStringLiteral("Sequência:5 Erro:1 Descrição do Erro: Campo Vazio(Campo:Nº RECIBO")));
}

// A valid contract whose amendment term is longer than its field: the term is an ordinary
// text, cut to its first sixteen characters with nothing logged, and the run ends well.
TEST(ContractsFile, LongAmendmentTermIsCutWithoutAProblem)
{
    SubmissionFixture f;
    f.db.execScript(QStringLiteral(
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (1, 'ALFA LTDA', '11.222.333/0001-81', "
        "'01');"
        "INSERT INTO CONTRATOS (CODIGO, CODIF, NPROLI, LICITACAO_VQT, VALCON, VIGENI, VIGENF, DTASSI, "
        "DTPUBL) "
        "  VALUES ('7/2019', 1, '70/2019', '20190000000007', 100, '2019-03-01', '2019-12-31', '2019-03-01', "
        "  '2019-03-02');"
        "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN, DATAENCERRAMENTO) "
        "  VALUES ('7/2019', 'TERMO ADITIVO 1/2019', 'PRAZO', 10, '2019-03-10', '2019-12-31');"));
    SubmissionChoices c = f.choices();
    c.CkAnexo13 = true;
    f.run(c, 2);

    const QString file = QStringLiteral("A13_201902.TXT");
    f.expectLayout(file, { { "0", 279 }, { "3", 291 }, { "4", 311 }, { "9", 291 } });
    const QByteArrayList lines = f.lines(file);
    ASSERT_EQ(types(lines), "0349");
    EXPECT_EQ(
        lines[2].mid(67, 17), " TERMO ADITIVO 1/"); // the blank before it, then the term's first 16 of 20
    EXPECT_TRUE(lines[2].mid(84, 150).startsWith("PRAZO "));
    EXPECT_FALSE(f.exists(QStringLiteral("log_erro_A13_201902.dat")));
    ASSERT_FALSE(f.shown().isEmpty());
    EXPECT_EQ(f.shown().last(), QStringLiteral("Arquivos Gerados com Sucesso!"));
}

// Every contract of the bimester is followed by its own amendments, in date order, and by
// no other contract's: two contracts with interleaved dates, one without amendments, and
// an amendment of a contract outside the bimester.
TEST(ContractsFile, EachContractIsFollowedByItsOwnAmendments)
{
    SubmissionFixture f;
    f.db.execScript(QStringLiteral(
        "INSERT INTO CONTRATOS (CODIGO, NPROLI, VALCON, DTASSI) VALUES ('B/2019', 'PB', 2, '2019-03-05');"
        "INSERT INTO CONTRATOS (CODIGO, NPROLI, VALCON, DTASSI) VALUES ('A/2019', 'PA', 1, '2019-04-05');"
        "INSERT INTO CONTRATOS (CODIGO, NPROLI, VALCON, DTASSI) VALUES ('C/2019', 'PC', 3, '2019-04-06');"
        "INSERT INTO CONTRATOS (CODIGO, NPROLI, VALCON, DTASSI) VALUES ('Z/2019', 'PZ', 9, '2019-05-06');"
        "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, VALOR, DTLAN) VALUES ('A/2019', 'A2', 1, '2019-06-01');"
        "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, VALOR, DTLAN) VALUES ('B/2019', 'B1', 2, '2019-04-01');"
        "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, VALOR, DTLAN) VALUES ('A/2019', 'A1', 3, '2019-04-10');"
        "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, VALOR, DTLAN) VALUES ('Z/2019', 'Z1', 4, '2019-04-11');"
        "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, VALOR, DTLAN) VALUES ('B/2019', 'B0', 5, NULL);"));
    SubmissionChoices c = f.choices();
    c.CkAnexo13 = true;
    f.run(c, 2);

    QByteArrayList shown;
    for (const QByteArray &line : f.lines(QStringLiteral("A13_201902.TXT"))) {
        if (line.startsWith('3'))
            shown << "3 " + line.mid(52, 30).trimmed();
        else if (line.startsWith('4'))
            shown << "4 " + line.mid(37, 30).trimmed() + ' ' + line.mid(68, 16).trimmed() + ' ' + line.mid(236, 14);
    }
    EXPECT_EQ(shown,
        QByteArrayList({ "3 A/2019", "4 A/2019 A1 00000000000300", "4 A/2019 A2 00000000000100", "3 B/2019",
            "4 B/2019 B0 00000000000500", "4 B/2019 B1 00000000000200", "3 C/2019" }));
}

// ---- A21

// Agreement 1 (process P1) of March 2019 and agreement 2 (P2) of January 2018, each named
// by a commitment; a contract of agreement 1 with an amendment; a commitment of
// agreement 3 (P3, March) whose contract names no transfer of the first two.
void insertAgreements(SubmissionFixture &f)
{
    f.db.execScript(QStringLiteral(
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (1, 'ASSOCIAÇÃO', '11.222.333/0001-81', '01');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FONINDUSO, VINGRUPO, VINCODIGO) VALUES (1, 1, 'N', '0', '02', '300');"
        "INSERT INTO CADCONV (CONVENIO, PROCESSO, NUMERO, ESPECIF, VALOR, DATA, DTVENC, DTPUB, CONTA, BALCO) "
        "  VALUES (1, 'P1', 'ASSOCIAÇÃO DE PAIS', 'Reforma - escola', 5000, '2019-03-10', '2019-12-31', NULL, "
        "  '1234-5', '1.1.3.8.1.01');"
        "INSERT INTO CADCONV (CONVENIO, PROCESSO, NUMERO, ESPECIF, VALOR, DATA, DTVENC, DTPUB, CONTA, BALCO) "
        "  VALUES (2, 'P2', 'CLUBE', 'Esporte', 100, '2018-01-15', NULL, '2018-01-20', '99', '1.1.3.8');"
        "INSERT INTO CADCONV (CONVENIO, PROCESSO, NUMERO, ESPECIF, VALOR, DATA, CONTA, BALCO) "
        "  VALUES (3, 'P3', 'OUTRO', 'X', 7, '2019-04-10', '77', '1');"
        "INSERT INTO CADCONVQUITADO (CONVENIO, VALOR, DTLAN) VALUES (1, 4000, '2019-04-20');"
        "INSERT INTO CADCONVQUITADO (CONVENIO, VALOR, DTLAN) VALUES (1, 900, '2019-04-01');"
        "INSERT INTO CONTRATOS (CODIGO, CODIF, VIGENI, VIGENF, DTASSI, DTPUBL) "
        "  VALUES ('C1', 1, '2019-03-01', '2019-12-31', '2019-03-01', '2019-03-02');"
        "INSERT INTO CONTRATOSADITAMENTO (CONTRATO, TERMO, DESCRICAO, VALOR, DTLAN) VALUES ('C1', 'T1', 'Prazo', 10, "
        "  '2019-04-01');"
        "INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TPEM, VADEM, CONVENIO, CONTRATO) "
        "  VALUES (1, 1, 1, '2019-03-15', 'OR', 5000, 1, 'C1');"
        "INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TPEM, VADEM, CONVENIO, CONTRATO) "
        "  VALUES (2, 1, 1, '2019-03-16', 'OR', 100, 1, 'C1');"
        "INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TPEM, VADEM, CONVENIO) VALUES (3, 1, 1, '2019-01-16', 'OR', 1, 2);"
        "INSERT INTO CONTRATOS (CODIGO, CODIF) VALUES ('C3', 1);"
        "INSERT INTO DESPES (PKEMP, FICHA, CODIF, DATAE, TPEM, VADEM, CONVENIO, CONTRATO) "
        "  VALUES (4, 1, 1, '2019-04-16', 'OR', 7, 3, 'C3');"));
}

TEST(AgreementsFile, GoldenWithMovementNumbers)
{
    SubmissionFixture f;
    insertAgreements(f);
    // Agreement 3 has no record "1": its commitment's supplier is unknown.
    f.db.exec(QStringLiteral("UPDATE DESPES SET CODIF = 99 WHERE PKEMP = 4"));
    SubmissionChoices c = f.choices();
    c.CkAnexo21 = true;
    f.run(c, 2);

    const QString file = QStringLiteral("A21_201902.TXT");
    f.expectLayout(file, { { "0", 250 }, { "1", 435 }, { "2", 175 }, { "3", 265 }, { "9", 250 } });
    f.expectGolden(file, QStringLiteral("A21_201902.TXT"));
    EXPECT_FALSE(f.exists(QStringLiteral("log_erro_A21_201902.dat")));

    const QByteArrayList lines = f.lines(file);
    EXPECT_EQ(types(lines), "0122239");
    EXPECT_TRUE(lines[0].startsWith("0A21_201902201902O14:07:0905/03/20200101"));
    EXPECT_EQ(lines[1].mid(17, 14), "11222333000181");
    EXPECT_EQ(lines[1].mid(231, 8), "0020300 ");
    // No publication: the signature date stands for it.
    EXPECT_EQ(lines[1].mid(371, 40), "10/03/201931/12/201910/03/201910/03/2019");
    EXPECT_EQ(lines[1].right(15), "000010000000002");
    // Two transfers of agreement 1 (one per commitment date) take its number; agreement
    // 3's takes the running number; the earliest settlement is the executed value.
    EXPECT_EQ(lines[2].mid(160, 5), "00001");
    EXPECT_EQ(lines[2].mid(107, 14), "00000000090000");
    EXPECT_EQ(lines[2].mid(93, 14), "00000001138101");
    EXPECT_EQ(lines[3].mid(160, 5), "00001");
    EXPECT_EQ(lines[4].mid(160, 5), "00002");
    // The amendment once, under agreement 1's number.
    EXPECT_EQ(lines[5].mid(250, 5), "00001");
}

TEST(AgreementsFile, AgreementsAreChosenByMonthOnly)
{
    SubmissionFixture f;
    insertAgreements(f);
    SubmissionChoices c = f.choices();
    c.CkAnexo21 = true;
    f.run(c, 1); // the January agreement of 2018
    QByteArrayList lines = f.lines(QStringLiteral("A21_201901.TXT"));
    ASSERT_EQ(types(lines), "019");
    EXPECT_EQ(lines[1].mid(7, 10), "P2        ");
    EXPECT_EQ(lines[1].mid(381, 10), "30/12/1899"); // no end date

    f.db.exec(QStringLiteral("UPDATE CADCONV SET DATA = '2019-11-30' WHERE CONVENIO = 1"));
    f.db.exec(QStringLiteral("UPDATE CADCONV SET DATA = '2019-12-01' WHERE CONVENIO = 2"));
    f.run(c, 6);
    lines = f.lines(QStringLiteral("A21_201906.TXT"));
    EXPECT_EQ(types(lines).count('1'), 2);
}

// ---- A25

void insertAdvances(SubmissionFixture &f)
{
    f.db.execScript(QStringLiteral(
        "INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '02', 'SECRETARIA DE OBRAS');"
        "INSERT INTO DESFOR (CODIF, NOMEFOR, NOME, INSMF, CODTIP, MATRICULA, CARGO) "
        "  VALUES (1, 'PEDRO', 'PEDRO ALVES', '111.444.777-35', '02', 'M-123', 'ENGENHEIRO');"
        "INSERT INTO DESFOR (CODIF, NOMEFOR, NOME, INSMF, CODTIP) VALUES (2, 'SEM CPF', 'SEM CPF', NULL, '02');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO) VALUES (1, 1, 'N', '01', '02');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO) VALUES (2, 2, 'N', '01', '02');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC, PRODU) "
        "  VALUES (1, 10, 1, 1, '2019-11-05', 'AD', 1000, 'ADI-1', 'Viagem a serviço - capital');"
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC) "
        "  VALUES (2, 1, 10, 1, 1, '2019-11-20', 'DA', -300, 'ADI-1');"
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC) "
        "  VALUES (3, 1, 10, 1, 1, '2019-12-02', 'DA', -200, 'ADI-1');"
        "INSERT INTO DESPESAD (PKEMP, DTPRESTACAO) VALUES (2, '2019-11-25');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) "
        "  VALUES (4, 11, 1, 2, '2019-12-10', 'AD', 50);"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC) "
        "  VALUES (5, 12, 2, 1, '2019-12-10', 'AD', 70, 'CAM');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC) "
        "  VALUES (6, 13, 1, 1, '2019-10-10', 'AD', 70, 'OUT');"));
}

TEST(AdvancesFile, GoldenWithTwoAccountabilityRows)
{
    SubmissionFixture f;
    insertAdvances(f);
    SubmissionChoices c = f.choices();
    c.CkAnexo25 = true;
    f.run(c, 6);

    const QString file = QStringLiteral("A25_201906.TXT");
    f.expectLayout(file, { { "0", 240 }, { "1", 301 }, { "2", 240 }, { "9", 240 } });
    f.expectGolden(file, QStringLiteral("A25_201906.TXT"));
    f.expectGolden(QStringLiteral("log_erro_A25_201906.dat"), QStringLiteral("log_erro_A25_201906.dat"));

    const QByteArrayList lines = f.lines(file);
    // Entity 1's advances of November and December: the first with two accountability rows.
    EXPECT_EQ(types(lines), "012219");
    EXPECT_TRUE(lines[0].startsWith("0A25_201906201906O14:07:0905/03/20200101"));
    EXPECT_TRUE(lines[1].startsWith("1062019ADI-1"));
    EXPECT_EQ(lines[1].mid(78, 50).trimmed(), "VIAGEM A SERVICO  CAPITAL");
    EXPECT_EQ(lines[1].mid(128, 2), "06");
    EXPECT_EQ(lines[1].mid(180, 11), "11144477735");
    EXPECT_EQ(lines[2].mid(28, 20), "05/11/2019" "30        ");
    EXPECT_EQ(lines[2].mid(48, 28), "00000000100000" "00000000030000");
    EXPECT_EQ(lines[2].mid(76, 20), "20/11/201925/11/2019");
    EXPECT_EQ(lines[3].mid(76, 20), "02/12/2019          ");
}

// The returns of every advance are read once for the file and shared out by commitment;
// what a process was advanced is looked up by process: a return without process has
// neither delivery date nor sum, and a process one of whose advances has no date gets
// none (it sorts first), however many entities its advances are of.
TEST(AdvancesFile, ReturnsAreSharedOutByCommitmentAndProcess)
{
    SubmissionFixture f;
    insertAdvances(f);
    f.db.execScript(QStringLiteral(
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC) "
        "  VALUES (7, 14, 1, 1, '2019-12-01', 'AD', 400, 'ADI-2');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC) "
        "  VALUES (8, 15, 2, 1, NULL, 'AD', 100, 'ADI-2');"
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) "
        "  VALUES (9, 7, 14, 1, 1, '2019-12-15', 'DA', -50);"
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC) "
        "  VALUES (10, 7, 14, 1, 1, '2019-12-20', 'DA', -25, 'ADI-2');"
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC) "
        "  VALUES (11, 5, 12, 2, 1, '2019-12-20', 'DA', -5, 'CAM');"
        // Advances just outside the bimester's days: none of them is the file's.
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC) "
        "  VALUES (12, 16, 1, 1, '2018-12-31', 'AD', 90, 'ANO-ANTERIOR');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC) "
        "  VALUES (13, 17, 1, 1, '2020-01-01', 'AD', 90, 'ANO-SEGUINTE');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC) "
        "  VALUES (14, 18, 1, 1, '2019-10-31', 'AD', 90, 'OUTUBRO');"));
    SubmissionChoices c = f.choices();
    c.CkAnexo25 = true;
    f.run(c, 6);

    const QByteArrayList lines = f.lines(QStringLiteral("A25_201906.TXT"));
    // Advances 1 (two returns), 7 (two returns) and 4 (none); entity 2's return is not the file's.
    ASSERT_EQ(types(lines), "012212219");
    EXPECT_TRUE(lines[4].startsWith("1062019ADI-2"));
    EXPECT_EQ(lines[5].mid(7, 41), QByteArray(31, ' ') + "30        ");
    EXPECT_EQ(lines[5].mid(48, 48), "00000000000000" "00000000005000" "15/12/2019          ");
    EXPECT_EQ(lines[6].mid(7, 41), "ADI-2" + QByteArray(26, ' ') + "30        ");
    EXPECT_EQ(lines[6].mid(48, 48), "00000000050000" "00000000002500" "20/12/2019          ");
    // The first advance's returns are as before.
    EXPECT_EQ(lines[2].mid(28, 48), "05/11/2019" "30        " "00000000100000" "00000000030000");
}

} // namespace
