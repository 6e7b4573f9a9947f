/*
 * Tests for XmlDocument, a tree of XmlElements that the XmlSchemaUnit passed to it checks against.
 * testUnit defines a small schema whose root holds the header fields, a collection "itens" of
 * "item" elements and a plain complex "bloco". Each test gets or sets typed values on remessa()
 * and its children, then compares lines() or the saved bytes. Elements appear in the order they
 * were first touched. Collections add, insert, remove, clear and index their items with range
 * checks, and any name, type or operation the unit does not define raises XmlSchemaError. save()
 * writes ISO-8859-1 with CR LF, while lines() gives the same document with two-space indentation.
 */
#include "core/conversion_error.h"
#include "support/qt_printers.h"
#include "xml/export/xml_document.h"
#include "xml/export/xsd_ca.h"
#include "xml/export/xsd_loa.h"
#include "xml/export/xsd_ppa.h"
#include "xml/ldo/xsd_ldo.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace vqt::xml {
namespace {

const XmlSchemaUnit &testUnit()
{
    // Built once on first use and kept for the rest of the run, so every test shares one unit. The
    // root type lists the header fields (codigoOrgao, ano, tipoRemessa and cpfGestor are used
    // below) followed by "itens" and "bloco".
    static const XmlSchemaUnit unit(QStringLiteral("XSD_TESTE"), QStringLiteral("TXMLRemessa"),
        {
            node(QStringLiteral("TXMLRemessa"),
                remessaHeader()
                    + QList { complex(QStringLiteral("itens"), QStringLiteral("TXMLItensTipo")),
                        complex(QStringLiteral("bloco"), QStringLiteral("TXMLBlocoTipo")) }),
            collection(
                QStringLiteral("TXMLItensTipo"), QStringLiteral("item"), QStringLiteral("TXMLItemTipo")),
            node(
                QStringLiteral("TXMLItemTipo"), { str(QStringLiteral("lei")), i64(QStringLiteral("valor")) }),
            node(QStringLiteral("TXMLBlocoTipo"), { str(QStringLiteral("a")), str(QStringLiteral("b")) }),
        });
    return unit;
}

QString body(const XmlDocument &doc)
{
    // Joins with LF, while save() writes CR LF.
    return doc.lines().join(u'\n');
}

TEST(XmlDocument, HeaderOnlyWhenNothingElseIsTouched)
{
    XmlDocument doc(testUnit());
    // Header fields never touched are not written at all.
    doc.remessa().setU32(QStringLiteral("codigoOrgao"), 101);
    doc.remessa().setU32(QStringLiteral("ano"), 2019);
    EXPECT_EQ(body(doc),
        QStringLiteral(
            "<?xml version=\"1.0\"?>\n<remessa>\n  <codigoOrgao>101</codigoOrgao>\n  <ano>2019</ano>\n"
            "</remessa>"));
}

TEST(XmlDocument, ElementsStandInTheOrderFirstTouched)
{
    XmlDocument doc(testUnit());
    XmlElement &r = doc.remessa();
    // "bloco" is written first because it is touched first. Inside it, b comes before a, and
    // setting b again replaces its value in place without moving it.
    r.child(QStringLiteral("bloco")).setString(QStringLiteral("b"), QStringLiteral("primeiro"));
    r.setU32(QStringLiteral("tipoRemessa"), 4);
    r.child(QStringLiteral("bloco")).setString(QStringLiteral("a"), QStringLiteral("depois"));
    r.child(QStringLiteral("bloco")).setString(QStringLiteral("b"), QStringLiteral("trocado"));
    XmlElement &itens = r.child(QStringLiteral("itens"));
    itens.add().setI64(QStringLiteral("valor"), -5);
    XmlElement &second = itens.add();
    // An empty string is written as a self-closed <lei/>.
    second.setString(QStringLiteral("lei"), QString());
    EXPECT_EQ(itens.count(), 2);
    EXPECT_EQ(body(doc),
        QStringLiteral("<?xml version=\"1.0\"?>\n<remessa>\n"
                       "  <bloco>\n    <b>trocado</b>\n    <a>depois</a>\n  </bloco>\n"
                       "  <tipoRemessa>4</tipoRemessa>\n"
                       "  <itens>\n    <item>\n      <valor>-5</valor>\n    </item>\n"
                       "    <item>\n      <lei/>\n    </item>\n  </itens>\n"
                       "</remessa>"));
}

TEST(XmlDocument, AComplexChildReadAndLeftEmptyIsWritten)
{
    XmlDocument doc(testUnit());
    // child() alone creates the element, which is then written self-closed.
    doc.remessa().child(QStringLiteral("bloco"));
    EXPECT_EQ(body(doc), QStringLiteral("<?xml version=\"1.0\"?>\n<remessa>\n  <bloco/>\n</remessa>"));
}

TEST(XmlDocument, NamesAndTypesTheUnitLacksFail)
{
    XmlDocument doc(testUnit());
    XmlElement &r = doc.remessa();
    // The first call uses a name the root lacks. The second uses the right name with the wrong
    // type, since ano holds u32.
    EXPECT_THROW(r.setString(QStringLiteral("anoo"), QStringLiteral("2019")), XmlSchemaError);
    EXPECT_THROW(r.setString(QStringLiteral("ano"), QStringLiteral("2019")), XmlSchemaError); // ano is u32
    // ano is a simple field, so it has no child element.
    EXPECT_THROW(r.child(QStringLiteral("ano")), XmlSchemaError);
    // add() is only for collections.
    EXPECT_THROW(r.add(), XmlSchemaError);
    // A collection holds items, not fields. "lei" belongs to the item type.
    EXPECT_THROW(r.child(QStringLiteral("itens")).setString(QStringLiteral("lei"), {}), XmlSchemaError);
    // Indexing an empty collection is out of range.
    EXPECT_THROW(r.child(QStringLiteral("itens")).item(0), XmlSchemaError);
}

// The items' "lei" texts in order, "-" for an item without one.
QStringList itemLaws(XmlElement &itens)
{
    QStringList laws;
    for (qsizetype i = 0; i < itens.count(); ++i) {
        // find() returns null when the element is absent and, unlike getString or child, does not
        // create it.
        const XmlElement *lei = itens.item(i).find(QStringLiteral("lei"));
        laws << (lei ? lei->text() : QStringLiteral("-"));
    }
    return laws;
}

TEST(XmlDocument, CollectionInsertAndRemoveByIndex)
{
    const struct
    {
        bool insert; // else remove
        qsizetype index;
        QStringList expected; // empty: refused, the items unchanged
    } cases[] = {
        { true, 0, { "novo", "a", "b", "c" } },
        { true, 1, { "a", "novo", "b", "c" } },
        { true, 3, { "a", "b", "c", "novo" } },
        { true, 4, {} },
        { true, -1, {} },
        { false, 0, { "b", "c" } },
        { false, 1, { "a", "c" } },
        { false, 2, { "a", "b" } },
        { false, 3, {} },
        { false, -1, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << (c.insert ? "insert " : "remove ") << c.index);
        XmlDocument doc(testUnit());
        XmlElement &itens = doc.remessa().child(QStringLiteral("itens"));
        for (const char *lei : { "a", "b", "c" })
            itens.add().setString(QStringLiteral("lei"), QLatin1String(lei));
        if (c.expected.isEmpty()) {
            // The void cast gives both arms of the conditional the same type, because insert
            // returns a reference and remove returns nothing.
            EXPECT_THROW(c.insert ? (void)itens.insert(c.index) : itens.remove(c.index), XmlSchemaError);
            EXPECT_EQ(itemLaws(itens), (QStringList { "a", "b", "c" }));
            continue;
        }
        if (c.insert) {
            XmlElement &novo = itens.insert(c.index);
            EXPECT_EQ(novo.name(), QStringLiteral("item"));
            novo.setString(QStringLiteral("lei"), QStringLiteral("novo"));
            // The reference that insert returns is the same object stored at that index.
            EXPECT_EQ(&itens.item(c.index), &novo);
        } else {
            itens.remove(c.index);
        }
        EXPECT_EQ(itemLaws(itens), c.expected);
        // What is written is what the collection holds.
        QString written;
        for (const QString &lei : c.expected)
            written += QStringLiteral("    <item>\n      <lei>") + lei + QStringLiteral("</lei>\n    </item>\n");
        EXPECT_EQ(body(doc),
            QStringLiteral("<?xml version=\"1.0\"?>\n<remessa>\n  <itens>\n") + written
                + QStringLiteral("  </itens>\n</remessa>"));
    }
}

TEST(XmlDocument, ClearLeavesTheCollectionEmptyAndUsable)
{
    XmlDocument doc(testUnit());
    XmlElement &itens = doc.remessa().child(QStringLiteral("itens"));
    itens.add().setI64(QStringLiteral("valor"), 1);
    itens.add().setI64(QStringLiteral("valor"), 2);
    itens.clear();
    EXPECT_EQ(itens.count(), 0);
    // A cleared collection is still written, self-closed.
    EXPECT_EQ(body(doc), QStringLiteral("<?xml version=\"1.0\"?>\n<remessa>\n  <itens/>\n</remessa>"));
    itens.add().setI64(QStringLiteral("valor"), 3);
    EXPECT_EQ(itens.item(0).getI64(QStringLiteral("valor")), 3);
    // Item operations belong to collections only.
    EXPECT_THROW(doc.remessa().clear(), XmlSchemaError);
    EXPECT_THROW(doc.remessa().remove(0), XmlSchemaError);
    EXPECT_THROW(doc.remessa().insert(0), XmlSchemaError);
}

TEST(XmlDocument, EveryUnitsCollectionsInsertTheirItems)
{
    // The budget law's and the guidelines law's collections are the same kind.
    const struct
    {
        const XmlSchemaUnit &unit;
        QStringList path; // complex children down to the collection
        const char *itemTag;
    } cases[] = {
        { XSD_LOA(), { "anexo02", "despesasA02" }, "despesaA02" },
        { XSD_LDO(), { "projecaoRPPS09" }, "projecaoExercicioRPPS09" },
        { XSD_LDO(), { "renunciaReceitas10" }, "renunciaReceita10" },
        { XSD_PPA(), { "programas" }, "programa" },
    };
    for (const auto &c : cases) {
        XmlDocument doc(c.unit);
        // Walks the path from the root with child(), creating each element along the way.
        XmlElement *collection = &doc.remessa();
        for (const QString &name : c.path)
            collection = &collection->child(name);
        XmlElement &last = collection->add();
        // Inserting at 0 puts the new item before the one added first. The reference to the
        // first-added item stays valid through the insert and the later remove, as the address
        // checks show.
        XmlElement &first = collection->insert(0);
        EXPECT_EQ(first.name(), QLatin1String(c.itemTag));
        EXPECT_EQ(collection->count(), 2);
        EXPECT_EQ(&collection->item(0), &first);
        EXPECT_EQ(&collection->item(1), &last);
        collection->remove(0);
        EXPECT_EQ(&collection->item(0), &last);
    }
}

TEST(XmlDocument, TypedReadsGiveBackWhatWasWritten)
{
    XmlDocument doc(testUnit());
    XmlElement &r = doc.remessa();
    r.setU32(QStringLiteral("ano"), 2019);
    r.setString(QStringLiteral("cpfGestor"), QStringLiteral("00012345678"));
    XmlElement &item = r.child(QStringLiteral("itens")).add();
    item.setI64(QStringLiteral("valor"), -5);
    EXPECT_EQ(r.getU32(QStringLiteral("ano")), 2019u);
    EXPECT_EQ(r.getString(QStringLiteral("cpfGestor")), QStringLiteral("00012345678"));
    EXPECT_EQ(item.getI64(QStringLiteral("valor")), -5);
    // 3000000000 is above the 32-bit int range, so this checks that the full 64-bit value is kept.
    item.setI64(QStringLiteral("valor"), 3000000000LL);
    EXPECT_EQ(item.getI64(QStringLiteral("valor")), 3000000000LL);

    // A read, like a write, creates the element it asks for, last; a string reads empty, a
    // number with no value raises rather than reading as 0.
    EXPECT_EQ(item.getString(QStringLiteral("lei")), QString());
    // codigoOrgao was never set. The read creates it empty and then fails to convert, which is why
    // <codigoOrgao/> appears last below.
    EXPECT_THROW(r.getU32(QStringLiteral("codigoOrgao")), ConversionError);
    EXPECT_EQ(body(doc),
        QStringLiteral("<?xml version=\"1.0\"?>\n<remessa>\n  <ano>2019</ano>\n"
                       "  <cpfGestor>00012345678</cpfGestor>\n"
                       "  <itens>\n    <item>\n      <valor>3000000000</valor>\n      <lei/>\n    </item>\n"
                       "  </itens>\n  <codigoOrgao/>\n</remessa>"));
    // Reads are typed like writes.
    EXPECT_THROW(r.getI64(QStringLiteral("ano")), XmlSchemaError);
    EXPECT_THROW(item.getString(QStringLiteral("valor")), XmlSchemaError);
}

TEST(XmlSchemaUnit, RefusesUndefinedOrRepeatedNames)
{
    // The complex child names a type the unit does not define.
    EXPECT_THROW(XmlSchemaUnit(QStringLiteral("X"), QStringLiteral("TXMLRemessa"),
                     { node(QStringLiteral("TXMLRemessa"),
                         { complex(QStringLiteral("a"), QStringLiteral("TXMLFalta")) }) }),
        XmlSchemaError);
    // The same field name appears twice in one node.
    EXPECT_THROW(
        XmlSchemaUnit(QStringLiteral("X"), QStringLiteral("TXMLRemessa"),
            { node(QStringLiteral("TXMLRemessa"), { str(QStringLiteral("a")), str(QStringLiteral("a")) }) }),
        XmlSchemaError);
    // The root type is not among the unit's (empty) nodes.
    EXPECT_THROW(XmlSchemaUnit(QStringLiteral("X"), QStringLiteral("TXMLRaiz"), {}), XmlSchemaError);
    // The program's units are consistent.
    EXPECT_NO_THROW(XSD_PPA());
    EXPECT_NO_THROW(XSD_CA_Suplementar());
    EXPECT_NO_THROW(XSD_CA_Especial());
    EXPECT_NO_THROW(XSD_CA_Extraordinario());
}

TEST(XmlDocument, SavedAsTheCourtReadsIt)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    XmlDocument doc(testUnit());
    XmlElement &item = doc.remessa().child(QStringLiteral("itens")).add();
    // The input holds a comma decimal, an en dash, accented letters, markup characters, a 0x02
    // control character and a CR LF, so one field shows each conversion.
    item.setString(QStringLiteral("lei"), QStringLiteral("Lei 1,5 – ação & <outra>\x02 linha\r\nnova"));
    item.setI64(QStringLiteral("valor"), 3000000000LL);
    const QString path = dir.filePath(QStringLiteral("DOC.XML"));
    doc.save(path);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Traced: "1,5" is written as "1.5". The en dash, which ISO-8859-1 lacks, becomes &#8211;. ç
    // and ã become E7 and E3, & < > are escaped, 0x02 becomes a space, giving two spaces before
    // "linha", and the CR LF stays. Every line, the last included, ends in CR LF.
    EXPECT_EQ(bytes,
        QByteArray(
            "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n<remessa>\r\n  <itens>\r\n    <item>\r\n"
            "      <lei>Lei 1.5 &#8211; a\xE7\xE3o &amp; &lt;outra&gt;  linha\r\nnova</lei>\r\n"
            "      <valor>3000000000</valor>\r\n    </item>\r\n  </itens>\r\n</remessa>\r\n"));

    QXmlStreamReader reader(bytes);
    QString lei;
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == u"lei")
            lei = reader.readElementText();
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // The XML reader turns the CR LF inside the text into one LF.
    EXPECT_EQ(lei, QStringLiteral("Lei 1.5 – ação & <outra>  linha\nnova"));
}

} // namespace
} // namespace vqt::xml
