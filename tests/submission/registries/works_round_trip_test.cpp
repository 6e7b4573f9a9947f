// A work, a contract, an event and an amendment typed through the screens come out in the
// OBRAS file of their bimester.
#include "core/data/tdm.h"
#include "core/screen/date_edit.h"
#include "registry_fixture.h"
#include "submission/registries/frm_acomp_obra.h"
#include "submission/registries/frm_adit_obra.h"
#include "submission/registries/frm_cad_obra.h"
#include "submission/registries/frm_contrato_obra.h"
#include "submission/registries/tdm_cad_obra.h"
#include "submission/submission_fixture.h"
#include "support/qt_printers.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace vqt {
namespace {

using test::RegistryFixture;

// Incluir, the edits, Confirmar, and the screen closed.
template <typename Form>
void typeNew(const QList<std::pair<const char *, QString>> &edits, const QList<std::pair<const char *, QDate>> &dates = {})
{
    // The form is built on the global DM. Incluir starts a new row, edits are found by object name
    // and typed into, and dates are set directly through setValue.
    Form form(*DM);
    RegistryFixture::showActive(form);
    QTest::mouseClick(form.BtnIncluir, Qt::LeftButton);
    for (const auto &[name, text] : edits)
        RegistryFixture::typeInto(form.edit(QString::fromLatin1(name)), text);
    for (const auto &[name, date] : dates)
        form.dateEdit(QString::fromLatin1(name))->setValue(date);
    QTest::mouseClick(form.BtnConfirmar, Qt::LeftButton);
    // Confirmar disabled after the click means the row was posted. A failed required-field check
    // leaves it enabled.
    EXPECT_FALSE(form.BtnConfirmar->isEnabled()) << "not saved";
    form.close();
}

// The highest CODIGO is taken as the key of the row just saved. MAX over an empty table is null,
// which toInt() turns into 0.
int lastKey(const char *table)
{
    return DM->Conexao.select(QStringLiteral("SELECT MAX(CODIGO) FROM ") + QString::fromLatin1(table))
        .value(0, 0)
        .toInt();
}

TEST(WorksRoundTrip, WhatTheScreensSaveComesOutInTheObrasFile)
{
    test::SubmissionFixture f;
    typeNew<TFrmCadObra>({ { "DbEdit4", QStringLiteral("1") }, { "DbEdit1", QStringLiteral("CRECHE DO BAIRRO ALTO") },
        { "DbEdit2", QStringLiteral("EDUCAÇÃO INFANTIL") }, { "DbEdit3", QStringLiteral("BAIRRO ALTO") },
        { "DbEdit5", QStringLiteral("355030") }, { "DbEdit6", QStringLiteral("1") },
        { "DbEdit7", QStringLiteral("150000,00") }, { "DbEdit12", QStringLiteral("150000,00") },
        { "DbEdit15", QStringLiteral("3") }, { "DbEdit16", QStringLiteral("2019") } });
    // The screens must run in this order: the new work's key goes into the contract, and the
    // contract's key goes into the event and the amendment.
    const QString work = QString::number(lastKey("VQTZQ_OBRA"));
    typeNew<TFrmContratoObra>({ { "EdtObra", work }, { "EdtServico", QStringLiteral("CONSTRUÇÃO DA CRECHE") },
                                  { "EdtEmpresa", QStringLiteral("CONSTRUTORA BETA LTDA") },
                                  { "EdtCnpj", QStringLiteral("11222333000181") },
                                  { "EdtNumContrato", QStringLiteral("21/2019") },
                                  { "EdtValorContrato", QStringLiteral("148500,50") },
                                  { "EdtMes", QStringLiteral("4") }, { "EdtAno", QStringLiteral("2019") } },
        { { "EdtInicio", QDate(2019, 4, 1) } });
    const QString contract = QString::number(lastKey("VQTZQ_CONTOBRA"));
    typeNew<TFrmAcompObra>({ { "EdtContrato", contract }, { "EdtResponsavel", QStringLiteral("ENG. CLARA") } },
        { { "EdDtEvento", QDate(2019, 4, 10) } });
    typeNew<TFrmAditObra>({ { "edcontrato", contract }, { "EdNumAdit", QStringLiteral("1/2019") },
                              { "EdValor", QStringLiteral("1000,25") } },
        { { "EdDtAditivo", QDate(2019, 3, 20) } });
    // Each save must show exactly its one success message, and the four must appear in the order
    // the screens saved.
    EXPECT_EQ(f.shown(),
        QStringList({ QStringLiteral("Obra Gravada com Sucesso!!!"), QStringLiteral("Contrato Gravado com Sucesso!!!"),
            QStringLiteral("Acompanhamento da obra Gravado com Sucesso!!!"),
            QStringLiteral("Aditamento Gravado com Sucesso!!!") }));

    SubmissionChoices c = f.choices();
    // CkAnexo23 is switched on for this run, and OBRAS.TXT is then read back line by line.
    c.CkAnexo23 = true;
    f.run(c, 2);
    const QByteArrayList lines = f.lines(QStringLiteral("OBRAS.TXT"));
    QByteArray types;
    for (const QByteArray &line : lines)
        types += line.left(1);
    ASSERT_EQ(types, QByteArray("012349"));
    EXPECT_TRUE(lines[1].contains("CRECHE DO BAIRRO ALTO"));
    EXPECT_TRUE(lines[2].contains("CONSTRUTORA BETA LTDA"));
    EXPECT_TRUE(lines[3].contains("ENG. CLARA"));
    EXPECT_TRUE(lines[4].contains("1/2019"));
}

} // namespace
} // namespace vqt
