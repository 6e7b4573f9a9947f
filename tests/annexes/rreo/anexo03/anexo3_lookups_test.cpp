/*
 * Checks two lookups of the annex module against a fixture exercise. The first is the SQL listing
 * the entries behind a month's net current revenue, which must equal
 * TDmMontaAnexo3::retornaRclFiltro for that year and month and give one row per receipt (entry
 * number, code, item, code name, amount). The second is CRIA_XML_PI, which stores the binding list
 * DESPSA_PESSOAL_PI.XML as a packet. The SQL is run straight on the fixture database. The packet
 * is loaded back through StoredPackets, inside a transaction on the same connection.
 */
#include "anexo3_fixture.h"
#include "annexes/rreo/anexo03/tdm_monta_anexo3.h"
#include "core/data/stored_packets.h"
#include "core/data/transaction_descriptor.h"
#include "platform/db/sql_rows.h"
#include "platform/memtable/mem_table.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::Anexo3Fixture;
using Db = Anexo3Fixture::Db;

// Gives a revenue code a name in RECTAB; the expected rows carry exactly the names given here in
// their fourth column.
void codeName(Anexo3Fixture &f, const QString &codre, const QString &name)
{
    f.db.exec(QStringLiteral("INSERT INTO RECTAB (CODRE, NOMRE) VALUES (?, ?)"), { codre, name });
}

// The entries behind the month's net current revenue: revenue of the list's accounts and
// the deductions from them, per entry; other months, other accounts and extra-budgetary
// items stay out.
TEST(Anexo3Lookups, RclEntriesOfTheMonth)
{
    Anexo3Fixture f(2021);
    codeName(f, "1118.01.1.1", "IPTU");
    codeName(f, "9118.01.1.1", "Dedução do IPTU");
    codeName(f, "1218.01.1.1", "Contribuição do servidor");
    codeName(f, "2421.00.0.1", "Operação de crédito");
    codeName(f, "1118.01.1.9", "IPTU extra");
    f.item(Db::Current, 1, "1118.01.1.1");
    f.item(Db::Current, 2, "9118.01.1.1");
    f.item(Db::Current, 3, "1218.01.1.1", 0, 8); // contributions, of any entity
    f.item(Db::Current, 4, "1218.01.1.1", 0, 1);
    f.item(Db::Current, 5, "2421.00.0.1");
    f.item(Db::Current, 6, "1118.01.1.9", 0, 1, {}, "S");
    // Receipts are numbered from 1 in creation order, as the trailing comments count. The query's
    // first column is that number, so the expected rows are 1, 2, 4, 5, 6 and 9: receipt 3 is in
    // May, 7 is a credit operation and 8 an extra-budgetary item.
    f.receipt(Db::Current, 1, 4, 100); // 1
    f.receipt(Db::Current, 1, 4, 50); // 2
    f.receipt(Db::Current, 1, 5, 999); // 3: another month
    f.receipt(Db::Current, 2, 4, -10, 1); // 4: deducts from IPTU
    f.receipt(Db::Current, 3, 4, 30); // 5
    f.receipt(Db::Current, 4, 4, 40); // 6
    f.receipt(Db::Current, 5, 4, 70); // 7
    f.receipt(Db::Current, 6, 4, 80); // 8
    codeName(f, "9500.00.0.1", "Dedução FUNDEB");
    f.item(Db::Current, 7, "9500.00.0.1");
    f.receipt(Db::Current, 7, 4, -25, 1); // 9: on an account of the list, deducting from IPTU

    auto annex = f.annex();
    // The module is given the month zero-padded ("04") and the static filter unpadded ("4"); both
    // must produce the same SQL text.
    const QString sql = annex->RETORNA_RCL(QStringLiteral("04"));
    ASSERT_FALSE(sql.isEmpty());
    EXPECT_EQ(sql, TDmMontaAnexo3::retornaRclFiltro(2021, QStringLiteral("4")));
    // ORDER BY 1 sorts by entry number, so the comparison does not depend on the database's row
    // order.
    const SqlRows rows = f.db.query(sql + QStringLiteral(" ORDER BY 1"));
    EXPECT_EQ(rows.data(),
        QList<QVariantList>({ { 1, QStringLiteral("1118.01.1.1"), 1, QStringLiteral("IPTU"), 100.0 },
            { 2, QStringLiteral("1118.01.1.1"), 1, QStringLiteral("IPTU"), 50.0 },
            { 4, QStringLiteral("9118.01.1.1"), 2, QStringLiteral("Dedução do IPTU"), -10.0 },
            { 5, QStringLiteral("1218.01.1.1"), 3, QStringLiteral("Contribuição do servidor"), 30.0 },
            { 6, QStringLiteral("1218.01.1.1"), 4, QStringLiteral("Contribuição do servidor"), 40.0 },
            { 9, QStringLiteral("9500.00.0.1"), 7, QStringLiteral("Dedução FUNDEB"), -25.0 } }));

    // Month 13 and month 0 give no SQL, nor do years 2018 and 2023 in the static form; callers
    // must take an empty string to mean there is no list to run.
    EXPECT_TRUE(annex->RETORNA_RCL(QStringLiteral("13")).isEmpty());
    EXPECT_TRUE(annex->RETORNA_RCL(QStringLiteral("0")).isEmpty());
    EXPECT_TRUE(TDmMontaAnexo3::retornaRclFiltro(2023, QStringLiteral("4")).isEmpty());
    EXPECT_TRUE(TDmMontaAnexo3::retornaRclFiltro(2018, QStringLiteral("4")).isEmpty());
}

// 2022's list: the 2022 code structure. A FUNDEB deduction (on an account of the list,
// deducting from another) is listed once, at its amount.
TEST(Anexo3Lookups, RclEntries2022)
{
    // Same check for June 2022 with 2022 codes: the credit operation 2421 stays out, and both
    // deductions (FUNDEB 9500 and IPTU 9112) come in once each at their negative amounts.
    Anexo3Fixture f(2022);
    codeName(f, "1112.50.0.1", "IPTU");
    codeName(f, "9500.00.0.1", "Dedução FUNDEB");
    codeName(f, "2421.00.0.1", "Operação de crédito");
    codeName(f, "9112.50.0.1", "Dedução do IPTU");
    f.item(Db::Current, 1, "1112.50.0.1");
    f.item(Db::Current, 2, "9500.00.0.1");
    f.item(Db::Current, 3, "2421.00.0.1");
    f.item(Db::Current, 4, "9112.50.0.1");
    f.receipt(Db::Current, 1, 6, 100);
    f.receipt(Db::Current, 2, 6, -20, 1);
    f.receipt(Db::Current, 3, 6, 55);
    f.receipt(Db::Current, 4, 6, -5, 1);
    // Only the static form is called, so no annex module is built for this case.
    const SqlRows rows = f.db.query(
        TDmMontaAnexo3::retornaRclFiltro(2022, QStringLiteral("6")) + QStringLiteral(" ORDER BY 1"));
    EXPECT_EQ(rows.data(),
        QList<QVariantList>({ { 1, QStringLiteral("1112.50.0.1"), 1, QStringLiteral("IPTU"), 100.0 },
            { 2, QStringLiteral("9500.00.0.1"), 2, QStringLiteral("Dedução FUNDEB"), -20.0 },
            { 4, QStringLiteral("9112.50.0.1"), 4, QStringLiteral("Dedução do IPTU"), -5.0 } }));
}

// The PI list is created once, empty for the user to fill; an edited one is left alone.
TEST(Anexo3Lookups, CriaXmlPiOnce)
{
    Anexo3Fixture f(2021);
    auto annex = f.annex();
    // The list is read back from the packet named DESPSA_PESSOAL_PI.XML, through StoredPackets on
    // the fixture's own connection.
    annex->CRIA_XML_PI();
    TransactionDescriptor transaction(&f.db.connection());
    StoredPackets packets(f.db.connection(), transaction);
    MemTable list;
    ASSERT_TRUE(packets.load(list, QStringLiteral("DESPSA_PESSOAL_PI.XML")));
    ASSERT_EQ(list.recordCount(), 1);
    list.first();
    EXPECT_EQ(list.fieldByName(QStringLiteral("SEQ")).asInteger(), 1);
    EXPECT_EQ(
        list.fieldByName(QStringLiteral("DESCRICAO")).asString(), QStringLiteral("Receitas PSF e PACS"));
    EXPECT_EQ(list.fieldByName(QStringLiteral("CONTAS")).asString(), QString());
    QStringList fields;
    // The field sizes are part of what is checked: SEQ reports size 0, DESCRICAO 80 and CONTAS
    // 255.
    for (const FieldDef &def : list.fieldDefs())
        fields << QStringLiteral("%1 %2").arg(def.name).arg(def.size);
    EXPECT_EQ(fields, QStringList({ "SEQ 0", "DESCRICAO 80", "CONTAS 255" }));

    // After the user fills CONTAS and saves, CRIA_XML_PI from a new module must keep "001;002"
    // rather than reset the list.
    list.edit();
    list.fieldByName(QStringLiteral("CONTAS")).setAsString(QStringLiteral("001;002"));
    list.post();
    packets.save(list, QStringLiteral("DESPSA_PESSOAL_PI.XML"), false);
    f.annex()->CRIA_XML_PI();
    MemTable again;
    ASSERT_TRUE(packets.load(again, QStringLiteral("DESPSA_PESSOAL_PI.XML")));
    again.first();
    EXPECT_EQ(again.fieldByName(QStringLiteral("CONTAS")).asString(), QStringLiteral("001;002"));
}

} // namespace
} // namespace vqt
