#pragma once

#include "platform/memtable/field_def.h"
#include "xml/annual_accounts/tdm_xml_contas_anuais.h"
#include "xml/xml_fixture.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace vqt::xml::test {

// One OnErro of a run.
struct Reported
{
    QString reg;
    QString campo;
    QString tabela;
    int erro = 0;
};

// The annual accounts of 2019 on an XmlFixture (entity 101, CPF_ADMIN1 "987.654.321-00",
// the fixed clock), with the events recorded.
class ContasAnuaisFixture
{
public:
    // Runs the generator; returns its result (always empty).
    QString run(const QString &exercicio = QStringLiteral("2019"));
    QByteArray document() const { return fx.read(QStringLiteral("Contas_Anuais.XML")); }
    // The reports but the plan's: quadro12 reports every exercise whose plan has no
    // programme, which is most fixtures'.
    std::vector<Reported> reportsBesidesThePlan() const;
    // The file equals tests/xml/annual_accounts/golden/<name>.
    void expectGolden(const QString &goldenName) const;

    XmlFixture fx;
    std::vector<std::pair<bool, int>> bars;
    std::vector<Reported> reports;
    int refreshes = 0;
    bool erroFlag = false;
};

// A packet as a data-entry screen stores it (also without rows), and its removal.
void storePacket(const QString &name, const std::vector<FieldDef> &fields, const QList<QVariantList> &rows);
void deletePacket(const QString &name);

// The Resolution 012/2016 input as a careful user leaves it, with nothing to report: the
// Anexo 19, Quadro 08 and Quadro 09 packets, an advance account, a decree published, a
// plan programme with an indicator and an action.
void storeCompleteResolutionInput(XmlFixture &fx);

// The document's leaves: every element without children as "path=text" (the path from
// below remessa, "anexo12/anexoDados12/blocoAReceitasA12/valorReceitaTributariaPI=1.00"),
// in order; an element with attributes shows them "[name=value]".
QStringList leaves(const QByteArray &document);
// The leaves under a section ("anexo12"), their paths without the section's own levels
// above the data: "valorReceitaTributariaPI=1.00", "notaReceitaCorrente[numeroNota=12]=".
QStringList sectionLeaves(const QByteArray &document, const QString &section);
// The children of remessa, in order.
QStringList sections(const QByteArray &document);

} // namespace vqt::xml::test
