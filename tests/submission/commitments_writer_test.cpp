/*
 * Tests the commitments file writer two ways. The pure classifiers `Anexo14Writer::modalityCode`
 * and `Anexo14Writer::invoiceDocument` are checked against tables of cases. The other tests fill
 * the fixture's database by SQL script, set `CkAnexo14` on the fixture's choices and run one
 * bimester. They then compare the written file with a per-record-type length table, with golden
 * files, and with chosen fixed-width fields of single records. `typesOf` turns the lines into
 * their two-character record types, so the order of records can be checked as one list.
 */
#include "submission/commitments_writer.h"

#include "submission_fixture.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using namespace vqt;
using vqt::test::SubmissionFixture;

// Expected size for each record type, passed to `expectLayout`. The numbers agree with line
// lengths: the empty bimester's trailer is 2 + 448 + 10 = 460 characters, the value listed for
// "90".
const std::map<QByteArray, int> kCommitmentsLayout { { "00", 418 }, { "10", 460 }, { "20", 460 }, { "21", 460 },
    { "30", 459 }, { "40", 460 }, { "50", 460 }, { "60", 460 }, { "90", 460 } };

// Keeps the first two bytes of each line, its record type; `QByteArray::left` returns the whole
// line when it is shorter than two bytes.
QByteArrayList typesOf(const QByteArrayList &lines)
{
    QByteArrayList t;
    for (const QByteArray &line : lines)
        t << line.left(2);
    return t;
}

// The modality code depends on the licitation text, the commitment kind (TPEM) and CARONA. A
// CARONA of "S" gives 0034 whatever the other two are, even with an empty text. An "AD" commitment
// turns CONVITE into 0039 instead of 0003. A lowercase text still matches, and an empty text with
// "OR" gives 0000.
TEST(CommitmentsFile, ModalityCode)
{
    const struct
    {
        // Texts with accented letters, so the table keeps them as UTF-8 literals and decodes them
        // with `fromUtf8`; the two short codes are plain ASCII.
        const char *licit;
        const char *tpem;
        const char *carona;
        const char *code;
    } cases[] = {
        { "", "OR", "", "0000" },
        { "concorrência", "OR", "", "0001" },
        { "TOMADA DE PREÇOS", "OR", "N", "0002" },
        { "CONVITE", "OR", "", "0003" },
        { "CONCURSO", "OR", "", "0004" },
        { "LEILÃO", "OR", "", "0005" },
        { "PREGÃO PRESENCIAL", "OR", "", "0006" },
        { "PREGÃO ELETRÔNICO", "OR", "", "0007" },
        { "INEXIGIBILIDADE", "OR", "", "0037" },
        { "DISPENSA - OUTROS", "OR", "", "0036" }, // the first word of the list wins
        { "OUTROS", "OR", "", "0042" },
        { "CONVITE", "AD", "", "0039" },
        { "CONVITE", "AD", "S", "0034" },
        { "", "OR", "S", "0034" },
    };
    for (const auto &c : cases) {
        // The streamed values name the failing row, since all cases share one EXPECT.
        EXPECT_EQ(Anexo14Writer::modalityCode(QString::fromUtf8(c.licit), QString::fromLatin1(c.tpem),
                      QString::fromLatin1(c.carona)),
            QString::fromLatin1(c.code))
            << c.licit << " " << c.tpem << " " << c.carona;
    }
}

// Each case gives the series, the old key field (CHAVE), the access-key field (NFE) and the
// document kind, with the expected code and key. A 44-character key in NFE gives 0030 with or
// without a series. Digits found in CHAVE win over NFE. RECIBO gives 0038, BILHETE 0011, FOLHA DE
// PAGAMEN 0039, and any other kind, accented or not, gives 0041.
TEST(CommitmentsFile, InvoiceDocumentCodeAndKey)
{
    // 44 digits, the length of the key the code 0030 cases carry.
    const QString key44 = QString(44, u'3');
    const struct
    {
        QString serie, chave, nfe, doc;
        const char *code;
        QString key;
    } cases[] = {
        { "1", "", key44, "NOTA FISCAL", "0030", key44 },
        { "", "", key44, "NOTA FISCAL", "0030", key44 },
        { "", "NF " + key44, "999", "NOTA FISCAL", "0030", key44 }, // the old key's digits first
        { "", "abc", "123", "NOTA FISCAL", "0041", "123" }, // undecided: other documents
        { "", "", "", "RECIBO", "0038", "" },
        { "1", "", key44, "BILHETE", "0011", key44 },
        { "", "", "", "FOLHA DE PAGAMEN", "0039", "" },
        { "", "", "", "OUTROS", "0041", "" },
        { "", "", "", "X", "0041", "" },
        { "", "", "", QStringLiteral("DIÁRIA"), "0041", "" },
        { "", "", "", "CONTRATO", "0041", "" },
    };
    for (const auto &c : cases) {
        // The result bundles the document code and the key chosen for it; both are checked for
        // every row.
        const Anexo14Writer::InvoiceDocument d = Anexo14Writer::invoiceDocument(c.serie, c.chave, c.nfe, c.doc);
        EXPECT_EQ(d.code, QString::fromLatin1(c.code)) << c.doc.toStdString() << " " << c.serie.toStdString();
        EXPECT_EQ(d.key, c.key) << c.doc.toStdString();
    }
}

// Commitment 100 of March with a liquidation holding three invoices, a liquidation of
// other documents, a payment from bank "000", and annulments of each kind; commitment 50
// of January (before the bimester) liquidated in April; commitment 60 of May (after it).
// Commitment 100's payment of May and payment annulment of February are outside the
// bimester.
void insertCommitments(SubmissionFixture &f)
{
    // A 44-digit key put into two NOTA rows through the script's %1.
    const QString key44 = QStringLiteral("35190311222333000181550010000001231000001234");
    // Of the three invoices of liquidation 1, one has no series and no date, and one has only a
    // CHAVE_NOTA text. Of the four payment rows, only the payment of 600 and the annulment of -100
    // fall inside the bimester. `:JUSTIFICATIVA` is replaced with SQL that joins "Pagamento", a
    // carriage return, a line feed and "parcial".
    f.db.execScript(QStringLiteral(
        "UPDATE TABEMPRESA SET CPF_ADMIN1 = '111.444.777-35', CPF_ORDENA = '11144477735' WHERE EMPRESA = 1;"
        "INSERT INTO TABFUNCAO (FUNCAO, NOME, FUNCAO_VQT) VALUES ('4', 'ADMINISTRAÇÃO', '04');"
        "INSERT INTO TABSUBFUNCAO (SUBFUNCAO, NOME, SUBFUNCAO_VQT) VALUES ('122', 'ADM GERAL', '122');"
        "INSERT INTO TABCATEC (CATEC, NOME, COD_VQT) VALUES ('3.3.90.30.01', 'MATERIAL', '3.3.90.30.01');"
        "INSERT INTO TABCATEC (CATEC, NOME, COD_VQT) VALUES ('3.3.90.39.00', 'SERVIÇOS', '3.3.90.39.00');"
        "INSERT INTO VINCODIGO (VINGRUPO, VINCODIGO) VALUES ('01', '110');"
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (1, 'ALFA LTDA', '11.222.333/0001-81', '01');"
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (2, 'JOSÉ', '111.444.777-35', '02');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, CATEC, "
        "  FONINDUSO, VINGRUPO, VINCODIGO) VALUES (1, 1, 'N', '010201', '4', '122', '0001', '2001', '3.3.90.30.01', "
        "  '0', '01', '110');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV) "
        "  VALUES (2, 1, 'N', '010201', '4', '122', '0001', '2001');"
        "INSERT INTO CADLIC (NUMLIC, DATAE) VALUES (7, '2019-02-20');"
        "INSERT INTO CADLICITACAO (NLICITACAO, NUMLIC, CARONA) VALUES (1, 7, 'N');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC, LICIT, NUMLIC, LICITACAO_VQT, "
        "  CATEC, CATEC_ANT, PRODU) VALUES (1, 100, 1, 1, '2019-03-05', 'OR', 1000, 'PROC-1', 'PREGÃO PRESENCIAL', 1, "
        "  'R123', '3.3.90.30.01', '3.3.90.39.00', 'Compra de material - escritório');"
        "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC, CODIF_RESPATESTO) "
        "  VALUES (1, 1, 1, '2019-03-10', 600, 'NOTA FISCAL', 2);"
        "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, NFE_CHAVE_ACESSO) "
        "  VALUES (1, 1, '123.456.789-0', '1', '2019-03-09', 200, '%1');"
        "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, NFE_CHAVE_ACESSO) "
        "  VALUES (1, 1, '123', NULL, NULL, 300, '%1');"
        "INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, SERIE, DTLAN, VALOR, CHAVE_NOTA) "
        "  VALUES (1, 1, '55', '', '2019-03-08', 100, 'sem chave');"
        "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC, CODIF_RESPATESTO) "
        "  VALUES (1, 2, 2, '2019-03-12', 50, 'OUTROS', 2);"
        "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, NUMSUBA, PRODU) "
        "  VALUES (1, 3, 3, '2019-03-25', -50, 2, 'Devolução');"
        "INSERT INTO DESCON (CONTA, BANCO, AGENCIA) VALUES ('12.345-6', '000', '123456');"
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR, JUSTIFICATIVA) "
        "  VALUES (1, 1, 1, 'S', '2019-03-15', 600, :JUSTIFICATIVA);"
        "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, EMPRESA, CONTA, CHEQN, "
        "  TIPODOCFINAN) VALUES (0, 1, 1, 1, 100, '2019-03-15', 600, 1, '12.345-6', NULL, 2);"
        "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, EMPRESA, CONTA, CHEQN) "
        "  VALUES (0, 1, 1, 1, 100, '2019-03-28', -100, 1, '12.345-6', '777');"
        "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, EMPRESA, CONTA) "
        "  VALUES (0, 1, 1, 1, 100, '2019-05-03', 100, 1, '12.345-6');"
        "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, EMPRESA, CONTA) "
        "  VALUES (0, 1, 1, 1, 100, '2019-02-27', -5, 1, '12.345-6');"
        "INSERT INTO DESPES (PKEMP, PKEMPA, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PRODU) "
        "  VALUES (5, 1, 101, 1, 1, '2019-03-20', 'AN', -100, 'Anulação parcial');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (2, 50, 2, 2, '2019-01-10', 'AD', 30);"
        "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC) VALUES (2, 1, 1, '2019-04-02', 30, 'RECIBO');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM) VALUES (3, 60, 1, 1, '2019-05-02', 'OR', 9);")
                        .arg(key44)
                        .replace(QStringLiteral(":JUSTIFICATIVA"), QStringLiteral("'Pagamento' || ASCII_CHAR(13) || "
                                                                                  "ASCII_CHAR(10) || 'parcial'")));
}

// Bimester 2 covers March and April, so the January, May and February rows test the period filter.
TEST(CommitmentsFile, GoldenOfOneCommitmentWithEveryMovement)
{
    SubmissionFixture f;
    insertCommitments(f);
    SubmissionChoices c = f.choices();
    // Without this choice the run does not produce the commitments file.
    c.CkAnexo14 = true;
    f.run(c, 2);

    // The name joins the year with the two-digit bimester.
    const QString file = QStringLiteral("A14_201902.TXT");
    f.expectLayout(file, kCommitmentsLayout);
    f.expectGolden(file, QStringLiteral("A14_201902.TXT"));
    f.expectGolden(QStringLiteral("log_erro_A14_201902.dat"), QStringLiteral("log_erro_A14_201902.dat"));

    const QByteArrayList lines = f.lines(file);
    // Commitment 50 (January): no record 10, its April liquidation. Commitment 100: its
    // record, a liquidation with three invoices, one of other documents, the payment and
    // the three annulments. The May commitment is not there.
    EXPECT_EQ(typesOf(lines),
        (QByteArrayList { "00", "20", "10", "20", "21", "21", "21", "20", "21", "30", "40", "50", "60", "90" }));

    const QByteArray &header = lines[0];
    EXPECT_TRUE(header.startsWith("00A14_201902201902O05/03/202014:07:090101PREFEITURA"));
    EXPECT_EQ(header.mid(142, 16), "KORVATH SISTEMAS");

    // Record 10 of commitment 100 is the third line, after the header and commitment 50's
    // liquidation.
    const QByteArray &commitment = lines[2];
    EXPECT_EQ(commitment.mid(8, 20), "PROC-1              ");
    // PREGÃO PRESENCIAL, as in the modality table.
    EXPECT_EQ(commitment.mid(28, 4), "0006");
    EXPECT_EQ(commitment.mid(42, 10), "20/02/2019");
    // Amounts are in cents with 14 digits: 1000 becomes 100000, so 00000000100000.
    EXPECT_EQ(commitment.mid(78, 14), "00000000100000");
    // The supplier's document loses its dots, slash and dash.
    EXPECT_EQ(commitment.mid(92, 15), "111222333000181");
    // FUNCAO_VQT "04" followed by SUBFUNCAO_VQT "122".
    EXPECT_EQ(commitment.mid(118, 5), "04122");
    EXPECT_EQ(commitment.mid(123, 10), "0000102001");
    EXPECT_EQ(commitment.mid(133, 8), "33903001"); // its own nature, though CATEC_ANT is mapped too
    EXPECT_EQ(commitment.mid(143, 8), "00010110");
    // CPF_ORDENA as stored, digits only.
    EXPECT_EQ(commitment.mid(152, 11), "11144477735");

    // The invoices of one liquidation, in number order, each with its own sequence.
    EXPECT_EQ(lines[4].mid(43, 4 + 9 + 3), "0030000000123   ");
    EXPECT_EQ(lines[4].mid(59, 10), "10/03/2019"); // no invoice date: the liquidation's
    EXPECT_EQ(lines[5].mid(43, 4 + 9 + 3), "00303456789-01  ");
    // The invoice with only a CHAVE_NOTA text and no access key gets 0041 and a key of 44 zeros.
    EXPECT_EQ(lines[6].mid(43, 4 + 9), "0041000000055");
    EXPECT_EQ(lines[6].mid(69, 44), QByteArray(44, '0'));
    // The last ten characters hold the line's place in the file: the sixth line ends in 6.
    EXPECT_EQ(lines[5].right(10), "0000000006");
    // A liquidation of other documents: one record with zeros for the invoice.
    EXPECT_EQ(lines[8].mid(43, 16), "00410000000000  ");

    const QByteArray &payment = lines[9];
    EXPECT_EQ(payment.mid(89, 22), QByteArray("9991234") + QByteArray(9, ' ') + "123456");
    // 002 comes from TIPODOCFINAN 2, followed by the text written when CHEQN is NULL.
    EXPECT_EQ(payment.mid(111, 13), "002N_INFORMAD");
    // Bank "000" of the account's DESCON row is kept as is, not dropped as empty.
    EXPECT_EQ(payment.mid(163, 3), "000");
    // The carriage return and the line feed each become a space, so the justification stays on one
    // line.
    EXPECT_TRUE(payment.mid(187, 255).startsWith("Pagamento  parcial"));

    // Annulment amounts are written without sign: -100 becomes 00000000010000 and -50 becomes
    // 00000000005000.
    EXPECT_EQ(lines[10].mid(67, 14), "00000000010000");
    EXPECT_EQ(lines[11].mid(82, 14), "00000000005000");
    EXPECT_EQ(lines[12].mid(92, 14), "00000000010000");
}

// The bimester's commitments run from its first day to its last, both included, and no
// commitment of the year before or of the month after is one of them.
TEST(CommitmentsFile, CommitmentsOfTheBimesterEndOnItsLastDay)
{
    // Rows fall just inside and just outside both ends of March–April, plus one of the year
    // before.
    SubmissionFixture f;
    f.db.execScript(QStringLiteral(
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV) "
        "  VALUES (1, 1, 'N', '010201', '4', '122', '0001', '2001');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, PROC) VALUES (1, 1, 1, '2018-03-01', 'OR', 10, 'P-180301');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, PROC) VALUES (2, 2, 1, '2019-02-28', 'OR', 10, 'P-0228');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, PROC) VALUES (3, 3, 1, '2019-03-01', 'OR', 10, 'P-0301');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, PROC) VALUES (4, 4, 1, '2019-04-30', 'OR', 10, 'P-0430');"
        "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, DATAE, TPEM, VADEM, PROC) VALUES (5, 5, 1, '2019-05-01', 'OR', 10, 'P-0501');"));
    SubmissionChoices c = f.choices();
    c.CkAnexo14 = true;
    f.run(c, 2);
    // Collects the PROC field of each record 10, which identifies the commitment.
    QByteArrayList processes;
    for (const QByteArray &line : f.lines(QStringLiteral("A14_201902.TXT")))
        if (line.startsWith("10"))
            processes << line.mid(8, 20).trimmed();
    // Only the first and last days of the bimester pass, in file order.
    EXPECT_EQ(processes, QByteArrayList({ "P-0301", "P-0430" }));
}

// The supplier's document and kind on every record that carries them, for suppliers of
// each kind: a company (01), a person (02), another kind, none, a supplier without a
// document and a code no supplier row has; the liquidations' responsible likewise. The
// file and its log are as they were when each statement joined the suppliers itself.
TEST(CommitmentsFile, SuppliersOfEveryKindOnEveryRecord)
{
    // Suppliers 1 to 5 cover each kind of row. Codes 6 and 7 have no DESFOR row, and the loop also
    // uses NULL.
    SubmissionFixture f;
    f.db.execScript(QStringLiteral(
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (1, 'ALFA LTDA', '11.222.333/0001-81', '01');"
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (2, 'JOSÉ', '111.444.777-35', '02');"
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (3, 'CONSÓRCIO', '22.333.444/0001-55', '03');"
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (4, 'SEM TIPO', '333.444.555-66', NULL);"
        "INSERT INTO DESFOR (CODIF, NOMEFOR, INSMF, CODTIP) VALUES (5, 'SEM DOCUMENTO', NULL, '02');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV) "
        "  VALUES (1, 1, 'N', '010201', '4', '122', '0001', '2001');"
        "INSERT INTO DESCON (CONTA, BANCO, AGENCIA) VALUES ('1', '001', '1234');"
        "INSERT INTO ORDPAG (ORDPG, ORDPGSEQ, EMPRESA, COMP, DTPAG, VALOR) VALUES (1, 1, 1, 'S', '2019-03-15', 1);"));
    // Commitment k of supplier k (6: a code without a supplier row, 7: none), liquidated
    // with supplier k + 1 as responsible, paid, and the liquidation annulled in part.
    for (int k = 1; k <= 7; ++k) {
        const QString supplier = k == 7 ? QStringLiteral("NULL") : QString::number(k);
        // The responsible is the next code, wrapping: k = 5 gives 6 and k = 6 gives 7, both
        // without a row; k = 7 uses NULL for both.
        const QString responsible = k == 7 ? QStringLiteral("NULL") : QString::number(k % 7 + 1);
        // `arg(k)` fills every %1 first. `arg(supplier, responsible)` then fills %2 and %3, which
        // are the lowest placeholders left.
        f.db.execScript(QStringLiteral(
            "INSERT INTO DESPES (PKEMP, NEMPG, FICHA, CODIF, DATAE, TPEM, VADEM, PROC) "
            "  VALUES (%1, %1, 1, %2, '2019-03-05', 'OR', 100, 'P-%1');"
            "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, DOC, CODIF_RESPATESTO) "
            "  VALUES (%1, 1, 1, '2019-03-10', 60, 'OUTROS', %3);"
            "INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DATAE, VADEM, NUMSUBA, PRODU) "
            "  VALUES (%1, 2, 2, '2019-03-20', -10, 1, 'Devolução');"
            "INSERT INTO RATEIO_PAGAMENTO (ID, ORDPG, PKEMP, NUMSUB, NEMPG, DTLAN, VALOR, EMPRESA, CONTA) "
            "  VALUES (0, 1, %1, 1, %1, '2019-03-15', 40, 1, '1');")
                .arg(k)
                .arg(supplier, responsible));
    }
    SubmissionChoices c = f.choices();
    c.CkAnexo14 = true;
    f.run(c, 2);
    // The golden file fixes the output for every supplier case at once, including the log of
    // errors.
    f.expectGolden(QStringLiteral("A14_201902.TXT"), QStringLiteral("A14_201902_fornecedores.TXT"));
    f.expectGolden(QStringLiteral("log_erro_A14_201902.dat"), QStringLiteral("log_erro_A14_201902_fornecedores.dat"));
}

TEST(CommitmentsFile, EmptyBimesterHasHeaderAndTrailer)
{
    SubmissionFixture f;
    SubmissionChoices c = f.choices();
    c.CkAnexo14 = true;
    // Bimester 6 has no rows at all, since the fixture starts without commitments.
    f.run(c, 6);
    const QByteArrayList lines = f.lines(QStringLiteral("A14_201906.TXT"));
    // Only the header and the trailer are written.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].right(10), "0000000001");
    // The trailer holds "90", blanks and its sequence 2, for 460 characters.
    EXPECT_EQ(lines[1], QByteArray("90") + QByteArray(448, ' ') + "0000000002");
}

} // namespace
