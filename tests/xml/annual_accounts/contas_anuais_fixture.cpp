#include "contas_anuais_fixture.h"

#include "support/golden_file.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace vqt::xml::test {

QString ContasAnuaisFixture::run(const QString &exercicio)
{
    TdmXML_Contas_Anuais generator(fx.generatorServices());
    generator._Exercicio = exercicio;
    generator._Local = fx.outDir();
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
    erroFlag = generator.ERRO;
    return result;
}

void ContasAnuaisFixture::expectGolden(const QString &goldenName) const
{
    const QByteArray actual = document();
    expectWellFormed(actual, goldenName);
    vqt::test::expectGoldenFile(
        actual, QStringLiteral(VQT_SOURCE_DIR "/tests/xml/annual_accounts/golden/") + goldenName);
}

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
            path.back().text += r.text();
        } else if (r.isEndElement()) {
            const Open closed = path.back();
            path.pop_back();
            if (closed.hasChildren)
                continue;
            QString where;
            for (size_t i = 1; i < path.size(); ++i)
                where += path[i].name + u'/';
            out << where + closed.name + u'=' + closed.text;
        }
    }
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString();
    return out;
}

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
