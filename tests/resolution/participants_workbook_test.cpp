#include "core/data/tdm.h"
#include "core/module_params.h"
#include "core/screen/date_edit.h"
#include "platform/ini/ini_file.h"
#include "platform/sheet/sheet_reader.h"
#include "platform/sheet/sheet_writer.h"
#include "resolution/dm_licitacao_envio_mes.h"
#include "resolution/frm_licitacao_envio_mes.h"
#include "resolution_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::ResolutionFixture;

// Procurements of 2021: 1 (ratified, a trading session of two rounds) and 4 (ratified
// works); 2 is not ratified and 3 was opened in 2020, so neither is listed.
//
// Procurement 1: in round 1 item 2 (a ream, whose unit has no court name) drew one
// classified proposal; in round 2 item 1 (a pen, unit mapped to "Unidade") drew two
// classified and one unclassified. Bidders: 10 a company ('01'), 11 a person ('02'), 12
// of another kind. Round 1 has two bidders claiming the small-business preference,
// round 2 one.
struct ParticipantsFixture : ResolutionFixture
{
    ParticipantsFixture()
    {
        procurement(1, "000012/21", "PP01", 12, "3", QDate(2021, 3, 10), "AQUISIÇÃO DE MATERIAL DE EXPEDIENTE");
        procurement(2, "000013/21", "PP01", 13, "1", QDate(2021, 4, 10), "EM ANDAMENTO");
        procurement(3, "000090/20", "PP01", 90, "3", QDate(2020, 11, 10), "DO ANO ANTERIOR");
        procurement(4, "000020/21", "CON7", 3, "3", QDate(2021, 5, 3), "OBRA D'ÁGUA");

        insert("CADUNIMEDIDA", { { "SIGLA", "UN" }, { "DESCRICAO", "UNIDADE" }, { "SIGLA_VQT", "Unidade" } });
        insert("CADUNIMEDIDA", { { "SIGLA", "RS" }, { "DESCRICAO", "RESMA" } });
        insert("CADEST", { { "CADPRO", "P1" }, { "DISC1", "CANETA AZUL" }, { "UNID1", "UN" } });
        insert("CADEST", { { "CADPRO", "P2" }, { "DISC1", "PAPEL A4" }, { "UNID1", "RS" } });
        insert("CADPROLIC", { { "NUMLIC", 1 }, { "ITEM", 1 }, { "CADPRO", "P1" } });
        insert("CADPROLIC", { { "NUMLIC", 1 }, { "ITEM", 2 }, { "CADPRO", "P2" } });

        supplier(10, "ALFA LTDA", "01.234.567/0001-89", "01");
        supplier(11, "BETA DA SILVA", "099.888.777-66", "02");
        supplier(12, "GAMA ASSOCIAÇÃO", "X-1", "03");
        for (const auto &[sessao, codif, preferencia] :
            { std::tuple { 1, 10, "S" }, { 1, 11, "S" }, { 1, 12, "N" }, { 2, 10, "S" }, { 2, 11, "N" }, { 2, 12, "N" } }) {
            insert("PROLICS", { { "NUMLIC", 1 }, { "SESSAO", sessao }, { "CODIF", codif }, { "STATUS", "A" },
                                  { "USA_PREFERENCIA", preferencia } });
        }
        proposal(2, 10, 1, 1, 100, 2.555, "C", 2.505);
        proposal(2, 11, 1, 2, 100, 2.6, "C", 2.6);
        proposal(2, 12, 1, QVariant(), 100, 3, "D", 3);
        proposal(1, 12, 2, 1, 10.005, 20, "C", 19.999);
    }
    void procurement(int numlic, const char *proclic, const char *modlic, int numpro, const char *comp,
        const QDate &opened, const char *object)
    {
        insert("CADLIC", { { "NUMLIC", numlic }, { "EMPRESA", 1 }, { "PROCLIC", proclic }, { "MODLIC", modlic },
                             { "NUMPRO", numpro }, { "ANO", QString::number(opened.year()) }, { "COMP", comp },
                             { "DATAE", opened }, { "DTHOM", opened.addDays(20) }, { "DISCR", object } });
    }
    void supplier(int codif, const char *name, const char *document, const char *kind)
    {
        insert("DESFOR", { { "CODIF", codif }, { "NOMEFOR", name }, { "NOME", name }, { "INSMF", document },
                             { "CODTIP", kind } });
    }
    void proposal(int sessao, int codif, int item, const QVariant &place, double quantity, double price,
        const char *status, double finalPrice)
    {
        insert("CADPRO_PROPOSTA", { { "NUMLIC", 1 }, { "SESSAO", sessao }, { "CODIF", codif }, { "ITEM", item },
                                      { "ITEMP", item }, { "SUBEM", place }, { "QUAN1", quantity }, { "VATO1", price },
                                      { "STATUS", status } });
        insert("CADPRO_FINAL", { { "NUMLIC", 1 }, { "ULT_SESSAO", sessao }, { "CODIF", codif }, { "ITEMP", item },
                                   { "SUBEM", place }, { "VATOF", finalPrice }, { "STATUS", "C" } });
    }
};

QStringList sheetRow(const Worksheet &sheet, int row)
{
    QStringList cells;
    for (int k = 1; k <= 12; ++k)
        cells << sheet.text(row, k);
    return cells;
}

Worksheet readWorkbook(const QString &path)
{
    const QStringList names = SheetReader::sheetNames(path);
    EXPECT_EQ(names, QStringList({ "Planilha1" }));
    return SheetReader::readSheet(path, names.value(0));
}

TEST(ParticipantsWorkbook, ColumnsAToL)
{
    ParticipantsFixture f;
    QTemporaryDir dir;
    TDMLicitacaoEnvioMes dm;
    dm.Caminho = dir.path() + u'/';
    const QString path = dm.Caminho + "NUMLIC_1.XLS";
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("an older workbook");
    old.close();

    dm.Participantes_Licitacao("1");
    EXPECT_EQ(f.prompter.texts(), QStringList({ "Arquivo NUMLIC_1.XLS exportado com sucesso!" }));
    const Worksheet sheet = readWorkbook(path);
    EXPECT_EQ(sheetRow(sheet, 1),
        QStringList({ "NumeroLote", "DescricaoLote", "OrdemClassificatoria", "ValorProposta", "NomeParticipante",
            "TipoDocumento", "NumeroDocumento", "UnidadeMedida", "QuantidadeItens", "ValorPrecoReferencia",
            "QuantidadeParticipantes", "MPE - Aplicação da LCN 123/06 " }));
    // Round 1 first; amounts rounded to two places; the unmapped unit by its own name; the
    // MPE count of each bidder's own round.
    EXPECT_EQ(sheetRow(sheet, 2),
        QStringList({ "2", "PAPEL A4", "1", "20", "GAMA ASSOCIAÇÃO", "", "X1", "RESMA", "10.01", "20", "1", "2" }));
    EXPECT_EQ(sheetRow(sheet, 3),
        QStringList({ "1", "CANETA AZUL", "1", "2.51", "ALFA LTDA", "CNPJ", "01234567000189", "Unidade", "100",
            "2.56", "2", "1" }));
    EXPECT_EQ(sheetRow(sheet, 4),
        QStringList({ "1", "CANETA AZUL", "2", "2.6", "BETA DA SILVA", "CPF", "09988877766", "Unidade", "100", "2.6",
            "2", "1" }));
    EXPECT_EQ(sheet.text(5, 1), ""); // the unclassified proposal is not listed
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "NUMLIC_1.XLS" }));

    // What the reader does not show: bold headers and the document as an "@" cell.
    DM->CdsAux.close();
    DM->CdsAux.setCommandText(TDMLicitacaoEnvioMes::participantesSql());
    DM->CdsAux.setParam("NUMLIC", 1);
    DM->CdsAux.open();
    const SheetWriter model = TDMLicitacaoEnvioMes::participantesSheet(DM->CdsAux);
    EXPECT_TRUE(model.isBold(1, 12));
    EXPECT_FALSE(model.isBold(2, 1));
    EXPECT_TRUE(model.isText(3, 7));
    EXPECT_FALSE(model.isText(3, 1));
}

// No classified proposal: the earlier workbook goes and nothing is written. A workbook that
// cannot be written (its name taken by a folder) says so and leaves what was there.
TEST(ParticipantsWorkbook, NoDataAndFailedWrite)
{
    ParticipantsFixture f;
    QTemporaryDir dir;
    TDMLicitacaoEnvioMes dm;
    dm.Caminho = dir.path() + u'/';
    QFile old(dm.Caminho + "NUMLIC_4.XLS");
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    dm.Participantes_Licitacao("4");
    EXPECT_EQ(f.prompter.texts(), QStringList({ "Sem dados para exportar" }));
    EXPECT_FALSE(QFile::exists(dm.Caminho + "NUMLIC_4.XLS"));

    f.prompter.clear();
    ASSERT_TRUE(QDir(dm.Caminho).mkpath("NUMLIC_1.XLS/kept"));
    dm.Participantes_Licitacao("1");
    EXPECT_EQ(f.prompter.texts(), QStringList({ TDMLicitacaoEnvioMes::kErroExcel }));
    EXPECT_TRUE(QDir(dm.Caminho + "NUMLIC_1.XLS/kept").exists());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

// A folder the workbook cannot be written into, whatever the reason, gives the unknown
// conversion error, raises nothing and leaves no file.
TEST(ParticipantsWorkbook, UnwritableFolderSaysUnknownError)
{
    ParticipantsFixture f;
    QTemporaryDir dir;
    const struct
    {
        const char *name;
        QString folder;
    } cases[] = {
        // Even the superuser cannot create a file there.
        { "unwritable folder", QStringLiteral("/proc/") },
        { "folder removed after it was chosen", dir.filePath(QStringLiteral("gone")) + u'/' },
        { "folder that is a file", dir.filePath(QStringLiteral("plain.txt")) + u'/' },
    };
    QFile plain(dir.filePath(QStringLiteral("plain.txt")));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        f.prompter.clear();
        TDMLicitacaoEnvioMes dm;
        dm.Caminho = c.folder;
        EXPECT_NO_THROW(dm.Participantes_Licitacao("1"));
        EXPECT_EQ(f.prompter.texts(), QStringList({ TDMLicitacaoEnvioMes::kErroExcel }));
        EXPECT_FALSE(QFile::exists(c.folder + "NUMLIC_1.XLS"));
    }
}

TEST(ParticipantsSearch, FilterTable)
{
    const struct
    {
        const char *numLicitacao, *codLicitacao, *modalidade, *numModalidade, *dataHomologacao;
        const char *filter;
    } cases[] = {
        { "", "", "", "", "", "" },
        { "/", "", "", "", "/  /", "" },
        { "", "", "", "", "30/12/1899", "" },
        { "", "", "OBRA CONCORRENCIA", "", "", "MODALIDADE = 'OBRA CONCORRENCIA'" },
        { "000012/21", "", "", "", "", "PROCLIC LIKE '000012/21%'" },
        { "123/", "", "", "", "", "PROCLIC LIKE '123/%'" }, // half filled
        { "", "17", "", "", "", "NUMLIC = 17" },
        { "", "", "", "5", "", "NUMPRO = 5" },
        { "", "", "", "", "30/03/2021", "DTHOM = '30/03/2021'" },
        { "000012/21", "1", "PREGÃO PRESENCIAL", "12", "30/03/2021",
            "PROCLIC LIKE '000012/21%' AND NUMLIC = 1 AND MODALIDADE = 'PREGÃO PRESENCIAL' AND NUMPRO = 12 AND "
            "DTHOM = '30/03/2021'" },
        // An apostrophe stays inside its literal; letters never reach a number.
        { "12'3/", "", "D'ÁGUA", "", "", "PROCLIC LIKE '12''3/%' AND MODALIDADE = 'D''ÁGUA'" },
        { "", "1'a2", "", "x", "", "NUMLIC = 12" },
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TDMLicitacaoEnvioMes::filtro(QString::fromUtf8(c.numLicitacao), QString::fromUtf8(c.codLicitacao),
                      QString::fromUtf8(c.modalidade), QString::fromUtf8(c.numModalidade),
                      QString::fromUtf8(c.dataHomologacao)),
            QString::fromUtf8(c.filter))
            << c.filter;
    }
}

// The screen offscreen: the remembered folder, the list and its search, the refusals and
// an export.
TEST(GeradorXls, ScreenListSearchFolderAndExport)
{
    ParticipantsFixture f;
    QTemporaryDir dir;
    IniFile(ArquivoParametros()).writeString(kParamSectionOutput, kParamKeyXlsOutput, "");

    QString offered;
    TFrmLicitacaoEnvioMes::Services services;
    services.chooseFolder = [&](QWidget *, const QString &, const QString &) { return offered; };
    int unitScreens = 0;
    services.openUnits = [&](QWidget *) { ++unitScreens; };
    TFrmLicitacaoEnvioMes screen(services);
    screen.show();
    MemTable &list = screen.module().cdsLicitacaoXLS;
    // Ratified and of the exercise only, by modality, number and year.
    QStringList listed;
    for (list.first(); !list.eof(); list.next())
        listed << list.fieldByName("NUMLIC").asString() + u'|' + list.fieldByName("MODALIDADE").asString() + u'|'
                + list.fieldByName("COMP").asString();
    EXPECT_EQ(listed, QStringList({ "4|OBRA CONCORRENCIA|Homologada", "1|PREGÃO PRESENCIAL|Homologada" }))
        << listed.join(u'\n').toStdString();
    list.first();
    EXPECT_EQ(screen.RzDbMemo1->toPlainText(), "OBRA D'ÁGUA");

    // Search: the modality alone, then the number, then nothing (the whole list again).
    screen.CbModal->setCurrentText("PREGÃO PRESENCIAL");
    screen.BtnPesquisarClick();
    ASSERT_EQ(list.recordCount(), 1);
    EXPECT_EQ(list.fieldByName("NUMLIC").asInteger(), 1);
    screen.CbModal->setCurrentIndex(0);
    screen.EdtLic->setText("000020/21");
    screen.BtnPesquisarClick();
    ASSERT_EQ(list.recordCount(), 1);
    EXPECT_EQ(list.fieldByName("NUMLIC").asInteger(), 4);
    screen.DtHom->setValue(QDate(2021, 5, 23));
    screen.BtnPesquisarClick();
    EXPECT_EQ(list.recordCount(), 1);
    screen.EdtLic->clear();
    screen.DtHom->clear();
    screen.BtnPesquisarClick();
    EXPECT_EQ(list.recordCount(), 2);

    // "Gerar" without a folder, then with one that does not exist.
    ASSERT_TRUE(list.locate("NUMLIC", 1));
    screen.GerarClick();
    EXPECT_EQ(f.prompter.texts(), QStringList({ "Caminho onde os arquivos serão gerados Obrigatório!" }));
    offered = dir.filePath("none");
    screen.BtnLocalClick();
    EXPECT_EQ(screen.edtLocal->text(), offered + QDir::separator());
    f.prompter.clear();
    screen.GerarClick();
    EXPECT_EQ(f.prompter.texts(), QStringList({ "Caminho onde os arquivos serão gerados não existe!" }));

    // A cancelled dialog writes the folder shown back; a chosen one is remembered.
    IniFile(ArquivoParametros()).writeString(kParamSectionOutput, kParamKeyXlsOutput, "something else");
    offered.clear();
    screen.BtnLocalClick();
    EXPECT_EQ(IniFile(ArquivoParametros()).readString(kParamSectionOutput, kParamKeyXlsOutput),
        screen.edtLocal->text());
    offered = dir.path();
    screen.BtnLocalClick();
    EXPECT_EQ(IniFile(ArquivoParametros()).readString(kParamSectionOutput, kParamKeyXlsOutput),
        dir.path() + QDir::separator());

    f.prompter.clear();
    screen.GerarClick();
    EXPECT_EQ(f.prompter.texts(), QStringList({ "Arquivo NUMLIC_1.XLS exportado com sucesso!" }));
    EXPECT_EQ(readWorkbook(dir.filePath("NUMLIC_1.XLS")).text(3, 5), "ALFA LTDA");

    screen.BtnUnidade->click();
    EXPECT_EQ(unitScreens, 1);

    // A new opening reads the folder back.
    TFrmLicitacaoEnvioMes again(services);
    again.FormShow();
    EXPECT_EQ(again.edtLocal->text(), dir.path() + QDir::separator());
}

// The folder button opens its dialog where every folder picker opens: on the folder the
// field already holds, else (nothing chosen yet, or a folder since removed) on the home
// folder, never on the program's working folder.
TEST(GeradorXls, FolderDialogOpensOnTheChosenFolderElseOnHome)
{
    ParticipantsFixture f;
    QTemporaryDir dir;
    QStringList starts;
    TFrmLicitacaoEnvioMes::Services services;
    services.chooseFolder = [&](QWidget *, const QString &, const QString &start) {
        starts << start;
        return QString();
    };
    services.openUnits = [](QWidget *) {};
    const QString chosen = dir.path() + QDir::separator();
    const QString gone = dir.filePath("removida") + QDir::separator();
    for (const QString &remembered : { QString(), chosen, gone }) {
        IniFile(ArquivoParametros()).writeString(kParamSectionOutput, kParamKeyXlsOutput, remembered);
        TFrmLicitacaoEnvioMes screen(services);
        screen.show();
        QTest::mouseClick(screen.BtnLocal, Qt::LeftButton);
    }
    EXPECT_EQ(starts, QStringList({ QDir::homePath(), chosen, QDir::homePath() }));
}

} // namespace
} // namespace vqt
