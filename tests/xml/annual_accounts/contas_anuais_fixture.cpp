/*
 * Drives the annual-accounts generator for tests and reads its output back. run() wires the
 * generator's progress, refresh and error callbacks into the fixture's bars, refreshes and
 * reports, and copies its ERRO flag. leaves() flattens the XML into "path=text" entries, which
 * sectionLeaves and the tests filter, while sections() lists the top-level elements. storePacket,
 * deletePacket and storeCompleteResolutionInput prepare the packet files and database rows the
 * resolution sections read, and they must run before run().
 */
#include "contas_anuais_fixture.h"

#include "core/data/tdm.h"
#include "platform/memtable/mem_table.h"
#include "resolution/instalment_plan_editor.h"
#include "resolution/packet_screen_module.h"
#include "resolution/tdm_anexo19_012_2016.h"
#include "resolution/tdm_quadro08_012_2016.h"
#include "resolution/tdm_quadro09_012_2016.h"
#include "support/golden_file.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace vqt::xml::test {

// Runs the generator for one exercise into the fixture's output directory and returns what
// GERA_CONTAS_ANUAIS_XML returns. Every reported error must name CONTAS_ANUAIS as both file and
// name with sequence 0, and is kept in reports.
QString ContasAnuaisFixture::run(const QString &exercicio)
{
    TdmXML_Contas_Anuais generator(fx.generatorServices());
    generator._Exercicio = exercicio;
    generator._Local = fx.outDir();
    // Progress calls are kept in order as (inc, total) pairs, while refreshes are only counted.
    generator.OnBar1 = [this](bool inc, int total) { bars.push_back({ inc, total }); };
    generator.OnAtualiza = [this](bool) { ++refreshes; };
    generator.OnErro = [this](const QString &arquiv, const QString &reg, const QString &campo,
                           const QString &nomearq, const QString &tabela, int seq, int erro) {
        EXPECT_EQ(arquiv, QStringLiteral("CONTAS_ANUAIS"));
        EXPECT_EQ(nomearq, QStringLiteral("CONTAS_ANUAIS"));
        EXPECT_EQ(seq, 0);
        reports.push_back({ reg, campo, tabela, erro });
    };
    const QString result = generator.GERA_CONTAS_ANUAIS_XML();
    // ERRO is copied after the call, so it reflects the state the generation left.
    erroFlag = generator.ERRO;
    return result;
}

// Keeps every report except those whose reg is exactly the PPA programs screen path. Any other
// spelling passes through.
std::vector<Reported> ContasAnuaisFixture::reportsBesidesThePlan() const
{
    std::vector<Reported> out;
    for (const Reported &r : reports) {
        if (r.reg != QStringLiteral("Módulo PPA/LDO >> PPA >> 03 - PROGRAMAS"))
            out.push_back(r);
    }
    return out;
}

// Well-formedness is checked first, with the golden name in the message. The document is then
// compared with the file of that name in the source tree's golden directory.
void ContasAnuaisFixture::expectGolden(const QString &goldenName) const
{
    const QByteArray actual = document();
    expectWellFormed(actual, goldenName);
    vqt::test::expectGoldenFile(
        actual, QStringLiteral(VQT_SOURCE_DIR "/tests/xml/annual_accounts/golden/") + goldenName);
}

// Builds an in-memory table with the fields in the given order and appends each row positionally
// against them, then saves it at the packet path for name. createDataSet runs after the fields and
// before the rows.
void storePacket(const QString &name, const std::vector<FieldDef> &fields, const QList<QVariantList> &rows)
{
    MemTable table(name);
    for (const FieldDef &field : fields)
        table.addField(field);
    table.createDataSet();
    for (const QVariantList &row : rows)
        table.appendRecord(row);
    DM->SAVE_XML_DB_VAZIO(table, PacketScreenModule::caminho(name));
}

// Deletes only when the packet file exists, so calling it for an absent packet does nothing.
void deletePacket(const QString &name)
{
    if (DM->XML_DB_EXISTE(PacketScreenModule::caminho(name)))
        DM->XML_DB_DELETE(PacketScreenModule::caminho(name));
}

// Fills the resolution sections' inputs: anexo19 rows, the quadro08 and quadro09 packets, and
// database rows for an extra account, a PPA action and a decree allocation.
void storeCompleteResolutionInput(XmlFixture &fx)
{
    TDMAnexo19_012_2016 anexo19;
    anexo19.CARREGAR_XML();
    MemTable &a19 = anexo19.CdsBlocoA;
    // n counts rows from 1, so row n gets n*1000 + 0.5 and n*10; for example, the third row gets
    // 3000.5 and 30.
    int n = 0;
    for (a19.first(); !a19.eof(); a19.next()) {
        ++n;
        a19.edit();
        a19.fieldByName(QStringLiteral("SaldoInicialExercAnt")).setValue(n * 1000 + 0.5);
        a19.fieldByName(QStringLiteral("ResultadoExercAtual")).setValue(n * 10);
        a19.post();
    }
    anexo19.gravarTodos();

    const QVariantList january { QStringLiteral("Janeiro"), 5000, 550, 550, 0, 550, QDate(2019, 2, 20),
        QDate(2019, 2, 15) };
    const QVariantList thirteenth { QStringLiteral("13º Salário"), 5000, 550, 550, 10, 540, QDate(2019, 12, 20),
        QDate(2019, 12, 19) };
    const QVariantList plan { 1, QStringLiteral("07/2018"), QDate(2018, 5, 2), 1000, 100,
        12, 1.25, QStringLiteral("CONTRIBUIÇÕES PATRONAIS DE 2017"), 500, 1600 };
    // The payment's two amounts, 133.33 + 1466.67, add up to 1600, the plan's last value.
    const QVariantList payment { 1, 1, QDate(2019, 1, 31), 133.33, 1466.67 };
    using M = PacketScreenModule;
    // Each call writes one packet. quadro09 reuses january, thirteenth, plan and payment, so both
    // sections read the same values.
    storePacket(TDMQuadro08_012_2016::kPacote, TDMQuadro08_012_2016::camposPrincipais(),
        { { QStringLiteral("123/2015"), QDate(2015, 3, 1), 11, 11, 11, 14, 2, QDate(2019, 1, 20) } });
    storePacket(TDMQuadro08_012_2016::kPacoteA, M::monthFields(QStringLiteral("RETIDA")), { january, thirteenth });
    storePacket(TDMQuadro08_012_2016::kPacoteB, M::monthFields(QStringLiteral("DEVIDA")), { january });
    storePacket(TDMQuadro08_012_2016::kPacoteC, M::monthFields(QStringLiteral("DEVIDA")), { thirteenth });
    storePacket(TDMQuadro08_012_2016::kPacoteD, InstalmentPlanEditor::planFields(), { plan });
    storePacket(TDMQuadro08_012_2016::kPacoteD2, InstalmentPlanEditor::paymentFields(), { payment });
    storePacket(TDMQuadro08_012_2016::kPacoteE, { M::money(QStringLiteral("VALOR")), M::date(QStringLiteral("DATAREPASSE")) },
        { { 2500, QDate(2019, 8, 1) } });
    storePacket(TDMQuadro09_012_2016::kPacoteA, M::monthFields(QStringLiteral("RETIDA")), { january });
    storePacket(TDMQuadro09_012_2016::kPacoteB, M::monthFields(QStringLiteral("DEVIDA")), { thirteenth });
    storePacket(TDMQuadro09_012_2016::kPacoteC, InstalmentPlanEditor::planFields(), { plan });
    storePacket(TDMQuadro09_012_2016::kPacoteC2, InstalmentPlanEditor::paymentFields(), { payment });

    // Budget line (FICHA) 901 of unit 02-003 belongs to program 0901 and action 2901 of PPA law
    // 901, and decree 901 allocates 150.00 to it. Extra account 901 has credit 100, debit 40 and
    // balance 60.
    fx.db.execScript(QStringLiteral(R"(
        INSERT INTO CONPLA_VQT (BALCO, TITCO, TIPO) VALUES ('11311001', 'ADIANTAMENTO A SERVIDORES', 'A');
        INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, BALCO_VQT, SALDO_INICIAL, CREDIT, DEBIT, SALDO) VALUES (901, 1, '11300', '11311001', 0, 100, 40, 60);
        INSERT INTO TABPROGRAMA (PROGRAMA, NOME) VALUES ('0901', 'GESTÃO PÚBLICA');
        INSERT INTO TABPROJATIV (PROJATIV, NOME, TIPO) VALUES ('2901', 'MANUTENÇÃO DA ADMINISTRAÇÃO', '2');
        INSERT INTO PPA_CADASTRO (CODLEI, MODULO, TIPO_LANC, ANOINI, ANOFIM) VALUES (901, 'PPA', 'NV', 2018, 2021);
        INSERT INTO PPA_PROGRAMA (CODPROG, PROGRAMA, PPA) VALUES (901, '0901', 'S');
        INSERT INTO PPA_METAS (CODLEI, CODPROG, DESCRICAO) VALUES (901, 901, 'SERVIÇOS ATENDIDOS');
        INSERT INTO PPA_ACOES (CODACAO, CODLEI, CODPROG, PROJATIV) VALUES (901, 901, 901, '2901');
        INSERT INTO PPA_ACOES_EXEC (CODACAO, INDICEDEZ) VALUES (901, 80);
        INSERT INTO DESDIS (FICHA, PODER, ORGAO, UNIDADE, CATEC, DOTAC, EXTRA, PROGRAMA, PROJATIV) VALUES (901, '1', '02', '003', '3.3.90.39.00', 1000, 'N', '0901', '2901');
        INSERT INTO CADDECRETO (DECRETO, DECRETONUM, DTLAN, DATAPUB, VEICPUB, LEI, DTLEI) VALUES (901, 901, '2019-03-10', '2019-03-15', 'DIÁRIO OFICIAL DO MUNICÍPIO', 55, '2018-12-01');
        INSERT INTO DESALD (NLANC, FICHA, DECRETO, DTLAN, VALOR, IE) VALUES (901, 901, 901, '2019-03-10', 150.00, 2);
    )"));
}

// Flattens the document into one "path=text" entry per element without child elements, in the
// order the elements close. The root's name is left out of each path, and attributes are appended
// to their element's name as [name=value]. Elements with children give no entry even if they hold
// text, and an empty leaf gives "name=".
QStringList leaves(const QByteArray &document)
{
    struct Open
    {
        QString name;
        QString text;
        bool hasChildren = false;
    };
    QStringList out;
    std::vector<Open> path;
    QXmlStreamReader r(document);
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (!path.empty())
                path.back().hasChildren = true;
            QString name = r.name().toString();
            for (const QXmlStreamAttribute &a : r.attributes())
                name += u'[' + a.name().toString() + u'=' + a.value().toString() + u']';
            path.push_back({ name, {}, false });
        } else if (r.isCharacters() && !path.empty()) {
            // Character events are appended, so text split across several events is kept whole,
            // whitespace included.
            path.back().text += r.text();
        } else if (r.isEndElement()) {
            const Open closed = path.back();
            path.pop_back();
            if (closed.hasChildren)
                continue;
            QString where;
            // Starts at 1 to leave the root out of the path.
            for (size_t i = 1; i < path.size(); ++i)
                where += path[i].name + u'/';
            out << where + closed.name + u'=' + closed.text;
        }
    }
    // A parse error fails the test, but the leaves read so far are still returned.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

// Keeps leaves under section and reduces each to "element=text". The '/' is sought backwards from
// the first '=', so a slash in the text does not cut it:
// "anexo11/.../codigoUnidadeOrcamentaria=2050'1" becomes "codigoUnidadeOrcamentaria=2050'1".
QStringList sectionLeaves(const QByteArray &document, const QString &section)
{
    QStringList out;
    for (const QString &leaf : leaves(document)) {
        if (leaf.startsWith(section + u'/')) {
            const qsizetype eq = leaf.indexOf(u'=');
            const qsizetype slash = leaf.lastIndexOf(u'/', eq);
            out << leaf.mid(slash + 1);
        }
    }
    return out;
}

// Lists the names of the root's child elements in document order, duplicates included. depth is 1
// at their start because the root's start raised it from 0. Parse errors are not checked here.
QStringList sections(const QByteArray &document)
{
    QStringList out;
    QXmlStreamReader r(document);
    int depth = 0;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            if (depth == 1)
                out << r.name().toString();
            ++depth;
        } else if (r.isEndElement()) {
            --depth;
        }
    }
    return out;
}

} // namespace vqt::xml::test
