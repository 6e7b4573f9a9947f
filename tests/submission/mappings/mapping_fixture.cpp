/*
 * Seeds a test exercise database with a client, expense natures, functions, subfunctions,
 * revenues, retention entries and funding sources, and writes small court tables into its
 * table-definitions folder. The constructor touches only db, so a test may add rows or tables
 * before start() makes DM over that database. text() and waitWindowShown() only read state.
 */
#include "mapping_fixture.h"

#include "core/dialogs/frm_aguarde_vista.h"
#include "platform/memtable/mem_table.h"

#include <QApplication>

namespace vqt::test {

// Some rows already carry a court code, such as nature 4.4.90.52.00, function 30 and source 0002,
// while the others leave it null, so both mapped and unmapped rows exist.
MappingFixture::MappingFixture()
{
    db.insertClient();
    for (const char *sql : {
             "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.30.01', 'MATERIAL DE EXPEDIENTE')",
             "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.39.77', 'SERVICOS DIVERSOS')",
             "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.14.00', 'DIARIAS')",
             "INSERT INTO TABCATEC (CATEC, NOME, COD_VQT) VALUES ('4.4.90.52.00', 'EQUIPAMENTOS', '9.9.99.99.99')",
             "INSERT INTO TABFUNCAO (FUNCAO, NOME, FUNCAO_VQT) VALUES ('04', 'ADMINISTRACAO', NULL)",
             "INSERT INTO TABFUNCAO (FUNCAO, NOME, FUNCAO_VQT) VALUES ('12', 'EDUCACAO', NULL)",
             "INSERT INTO TABFUNCAO (FUNCAO, NOME, FUNCAO_VQT) VALUES ('30', 'OUTRA', '28')",
             "INSERT INTO TABSUBFUNCAO (SUBFUNCAO, NOME) VALUES ('122', 'ADMINISTRACAO GERAL')",
             "INSERT INTO TABSUBFUNCAO (SUBFUNCAO, NOME) VALUES ('361', 'ENSINO FUNDAMENTAL')",
             "INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('1112.50.0.1.00', 'IPTU', '1112500100')",
             "INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('1112.50.0.1.01', 'IPTU PRINCIPAL', '1112500101')",
             "INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('1113.05.0.1.00', 'ISS', '1113050100')",
             "INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('9112.50.0.1.00', 'DEDUCAO IPTU', '9112500100')",
             "INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('2112.00.0.0.00', 'IRRF SERVIDORES', '2112000000')",
             "INSERT INTO RECTAB (CODRE, NOMRE, CODRENUMERO) VALUES ('2113.00.0.0.00', 'CAIXA D''AGUA RETIDA', '2113000000')",
             "INSERT INTO RECDIS (FICHA, CODRE, EXTRA) VALUES (501, '2112.00.0.0.00', 'S')",
             "INSERT INTO RECDIS (FICHA, CODRE, EXTRA) VALUES (502, '2113.00.0.0.00', 'S')",
             "INSERT INTO RECDIS (FICHA, CODRE, EXTRA) VALUES (503, '1113.05.0.1.00', 'N')",
             "INSERT INTO DESCSUB (FICHA) VALUES (501)",
             "INSERT INTO DESCSUB (FICHA) VALUES (502)",
             "INSERT INTO FONGRUPO (FONGRUPO, FONGRUPODESC) VALUES ('01', 'TESOURO')",
             "INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC) VALUES ('0001', 'GERAL')",
             "INSERT INTO FONCODIGO (FONCODIGO, FONCODIGODESC, FONCODIGOVQT) VALUES ('0002', 'SAUDE', '002')",
         })
        db.exec(QString::fromLatin1(sql));
    writeCourtTable(QStringLiteral("VQTZQ_DESPESAS_2018.XML"),
        { { QStringLiteral("3.3.90.30.99"), QStringLiteral("OUTROS MATERIAIS") },
            { QStringLiteral("3.3.90.30.00"), QStringLiteral("MATERIAL DE CONSUMO") },
            { QStringLiteral("3.3.90.39.00"), QStringLiteral("OUTROS SERVICOS") },
            { QStringLiteral("3.3.90.14.00"), QStringLiteral("DIARIAS") } });
    writeCourtTable(QStringLiteral("VQTZQ_FUNCAO_2016.XML"),
        { { QStringLiteral("04"), QStringLiteral("Administração") }, { QStringLiteral("12"), QStringLiteral("Educação") } });
    writeCourtTable(QStringLiteral("VQTZQ_SUBFUNCAO_2016.XML"),
        { { QStringLiteral("122"), QStringLiteral("Administração Geral") },
            { QStringLiteral("361"), QStringLiteral("Ensino Fundamental") } });
    // Besides full 17-character codes such as 1.1.1.2.50.0.1.00, the revenue table holds a shorter
    // code, 1.1.1.2.5.
    writeCourtTable(QStringLiteral("VQTZQ_RECEITAS_2019.XML"),
        { { QStringLiteral("1.1.1.2.5"), QStringLiteral("IMPOSTOS SOBRE O PATRIMONIO") },
            { QStringLiteral("1.1.1.2.50.0.1.00"), QStringLiteral("IPTU PRINCIPAL") },
            { QStringLiteral("1.1.1.3.05.0.1.00"), QStringLiteral("ISS") } });
    // The entry named D'AGUA puts an apostrophe in the court data as well.
    writeCourtTable(QStringLiteral("VQTZQ_RETENCAO_2016.XML"),
        { { QStringLiteral("001"), QStringLiteral("IRRF") }, { QStringLiteral("023"), QStringLiteral("D'AGUA") } });
}

MappingFixture::~MappingFixture() = default;

void MappingFixture::start()
{
    // DM is built over db. Members are destroyed in reverse order of declaration, so dm goes
    // before db.
    dm = std::make_unique<FixtureDm>(db);
}

void MappingFixture::writeCourtTable(const QString &fileName, const std::vector<std::pair<QString, QString>> &rows)
{
    // The table gets two string fields, 30 and 250 characters wide, and createDataSet() runs
    // before any record is appended. Each pair fills Codigo and then Descricao.
    MemTable t;
    t.addField(QStringLiteral("Codigo"), FieldType::String, 30);
    t.addField(QStringLiteral("Descricao"), FieldType::String, 250);
    t.createDataSet();
    for (const auto &[code, name] : rows)
        t.appendRecord({ code, name });
    // The file goes into the folder given by db.tabdefDir().
    t.saveToFile(db.tabdefDir() + fileName);
}

QString MappingFixture::text(const QString &sql) const
{
    // Only the first column of the first row is read. No rows and a null value both give an empty
    // string.
    const SqlRows rows = db.query(sql);
    return rows.isEmpty() ? QString() : rows.value(0, 0).toString();
}

bool MappingFixture::waitWindowShown()
{
    // Only a visible TfrmAguardeVista counts; a hidden one that still exists gives false.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<TfrmAguardeVista *>(w) && w->isVisible())
            return true;
    return false;
}

} // namespace vqt::test
