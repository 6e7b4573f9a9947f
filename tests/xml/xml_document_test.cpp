#include "support/qt_printers.h"
#include "xml/export/xml_document.h"
#include "xml/export/xsd_ca.h"
#include "xml/export/xsd_ppa.h"

#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace vqt::xml {
namespace {

const XmlSchemaUnit &testUnit()
{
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
    return doc.lines().join(u'\n');
}

TEST(XmlDocument, HeaderOnlyWhenNothingElseIsTouched)
{
    XmlDocument doc(testUnit());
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
    r.child(QStringLiteral("bloco")).setString(QStringLiteral("b"), QStringLiteral("primeiro"));
    r.setU32(QStringLiteral("tipoRemessa"), 4);
    r.child(QStringLiteral("bloco")).setString(QStringLiteral("a"), QStringLiteral("depois"));
    r.child(QStringLiteral("bloco")).setString(QStringLiteral("b"), QStringLiteral("trocado"));
    XmlElement &itens = r.child(QStringLiteral("itens"));
    itens.add().setI64(QStringLiteral("valor"), -5);
    XmlElement &second = itens.add();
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
    doc.remessa().child(QStringLiteral("bloco"));
    EXPECT_EQ(body(doc), QStringLiteral("<?xml version=\"1.0\"?>\n<remessa>\n  <bloco/>\n</remessa>"));
}

TEST(XmlDocument, NamesAndTypesTheUnitLacksFail)
{
    XmlDocument doc(testUnit());
    XmlElement &r = doc.remessa();
    EXPECT_THROW(r.setString(QStringLiteral("anoo"), QStringLiteral("2019")), XmlSchemaError);
    EXPECT_THROW(r.setString(QStringLiteral("ano"), QStringLiteral("2019")), XmlSchemaError); // ano is u32
    EXPECT_THROW(r.child(QStringLiteral("ano")), XmlSchemaError);
    EXPECT_THROW(r.add(), XmlSchemaError);
    EXPECT_THROW(r.child(QStringLiteral("itens")).setString(QStringLiteral("lei"), {}), XmlSchemaError);
    EXPECT_THROW(r.child(QStringLiteral("itens")).item(0), XmlSchemaError);
}

TEST(XmlSchemaUnit, RefusesUndefinedOrRepeatedNames)
{
    EXPECT_THROW(XmlSchemaUnit(QStringLiteral("X"), QStringLiteral("TXMLRemessa"),
                     { node(QStringLiteral("TXMLRemessa"),
                         { complex(QStringLiteral("a"), QStringLiteral("TXMLFalta")) }) }),
        XmlSchemaError);
    EXPECT_THROW(
        XmlSchemaUnit(QStringLiteral("X"), QStringLiteral("TXMLRemessa"),
            { node(QStringLiteral("TXMLRemessa"), { str(QStringLiteral("a")), str(QStringLiteral("a")) }) }),
        XmlSchemaError);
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
    item.setString(QStringLiteral("lei"), QStringLiteral("Lei 1,5 – ação & <outra>\x02 linha\r\nnova"));
    item.setI64(QStringLiteral("valor"), 3000000000LL);
    const QString path = dir.filePath(QStringLiteral("DOC.XML"));
    doc.save(path);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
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
    EXPECT_EQ(lei, QStringLiteral("Lei 1.5 – ação & <outra>  linha\nnova"));
}

} // namespace
} // namespace vqt::xml
