/*
 * Keeps a fixed table with one entry per LDO annex number (29 to 36, except 34). Each entry holds
 * the annex's table name, XML file name, key column, value column names, a set of numbers and a
 * flag, and the message to show when its data is missing. forAnnex builds the table on its first
 * call and keeps it in a function-local static. writtenCode renumbers some codes for annexes 32,
 * 33 and 36, and runOrder gives the sequence in which annexes are processed.
 */
#include "submission/ldo_annex_layout.h"

#include "core/app_error.h"

#include <QList>

namespace vqt {
namespace {

QString missing(const QString &what, const QString &tab)
{
    // The "\r" separates the missing item from the line that names the module tab where it is
    // typed in.
    return what + QStringLiteral("\rMódulo PPA/LDO - Digitação da LDO - Aba ") + tab;
}

QList<LdoAnnexLayout> buildLayouts()
{
    // Splits a space-separated Latin-1 list into column names. For example, "VANO1 VANO2 VANO3"
    // gives three names.
    const auto cols = [](const char *names) { return QString::fromLatin1(names).split(u' '); };
    QList<LdoAnnexLayout> list;
    list.append({ 29, QStringLiteral("LDO_META"), QStringLiteral("LDOMETAS.XML"), QStringLiteral("COD"),
        cols("VCRRA VCSTA VPIBA VRCLA VCRRB VCSTB VPIBB VRCLB VCRRC VCSTC VPIBC VRCLC"), 277, 2, 149, 219,
        false,
        missing(QStringLiteral("Metas Fiscais da LDO não encontrada."), QStringLiteral("Metas Fiscais")) });
    list.append({ 30, QStringLiteral("LDO_AVALIACAO"), QStringLiteral("LDOAVA.XML"), QStringLiteral("COD"),
        cols("VPREA VPIBA VRCLA VMREB VPIBB VRCLB VCBAC VCA1C"), 59, 48, 198, 209, false,
        missing(QStringLiteral(
                    "\"Avaliação de Cumprimento de Metas Fiscais do Exercício Anterior\" não encontrada."),
            QStringLiteral("Avaliação")) });
    list.append(
        { 31, QStringLiteral("LDO_COMPARADA"), QStringLiteral("LDOCOMPARA.XML"), QStringLiteral("COD"),
            cols("VANO1 VANO2 VPER1 VANO3 VPER2 VANO4 VPER3 VANO5 VPER4 VANO6 VPER5"), 10, 7, 149, 210, false,
            missing(QStringLiteral(
                        "\"Metas Fiscais Atuais comparadas com as Fixadas nos Três Exercícios Anteriores\" "
                        "não encontrada."),
                QStringLiteral("Comparadas")) });
    list.append({ 32, QStringLiteral("LDO_PATRIMONIO"), QStringLiteral("LDOPATR.XML"), QStringLiteral("COD"),
        cols("VANO1 VPER1 VANO2 VPER2 VANO3 VPER3"), 10, 67, 149, 200, false,
        missing(QStringLiteral("\"Evolução do Patrimônio Líquido\" não encontrado"),
            QStringLiteral("Patrimônio")) });
    list.append({ 33, QStringLiteral("LDO_ALIENACAO"), QStringLiteral("LDOATIVOS.XML"), QStringLiteral("COD"),
        cols("VANO1 VANO2 VANO3"), 10, 109, 149, 200, false,
        missing(QStringLiteral(
                    "\"Origem e Aplicação dos Recursos Obtidos com Alienação de Bens\" não encontrado"),
            QStringLiteral("Alienação Ativos")) });
    // This is the only annex keyed on "TRIBUTO" instead of "COD" and the only one with the flag
    // set. Its year columns are listed in descending order.
    list.append({ 35, QStringLiteral("LDO_RENUNCIA"), QStringLiteral("LDORENUNCIA.XML"),
        QStringLiteral("TRIBUTO"), cols("VANO3 VANO2 VANO1"), 10, 0, 149, 218, true,
        missing(QStringLiteral("\"Estimativa e Compensação da Renúncia de Receita\" não encontrada"),
            QStringLiteral("Renúncia Receita")) });
    list.append({ 36, QStringLiteral("LDO_MARGEM"), QStringLiteral("LDOMARGEM.XML"), QStringLiteral("COD"),
        cols("VANO1"), 10, 137, 149, 200, false,
        missing(QStringLiteral(
                    "\"Margem de Expansão das Despesas Obrigatórias de Caráter Continuado\" não encontrada"),
            QStringLiteral("Margem")) });
    return list;
}

} // namespace

int LdoAnnexLayout::writtenCode(int code) const
{
    // Annex 32 maps codes 5 to 7 to 4 to 6, so 5 becomes 4 while 8 stays 8. Annex 33 maps codes 7
    // to 13 to 5 to 11. Annex 36 turns 9 into 10. Every other annex and code is returned
    // unchanged.
    switch (number) {
    case 32:
        return code >= 5 && code <= 7 ? code - 1 : code;
    case 33:
        return code >= 7 && code <= 13 ? code - 2 : code;
    case 36:
        return code == 9 ? 10 : code;
    default:
        return code;
    }
}

const LdoAnnexLayout &LdoAnnexLayout::forAnnex(int number)
{
    // The function-local static is built once, on the first call, and is shared by every later
    // lookup.
    static const QList<LdoAnnexLayout> layouts = buildLayouts();
    for (const LdoAnnexLayout &layout : layouts) {
        if (layout.number == number)
            return layout;
    }
    // A number with no entry, such as 34, throws "Anexo 34 da LDO inexistente."
    throw AppError(
        QStringLiteral("Anexo ") + QString::number(number) + QStringLiteral(" da LDO inexistente."));
}

const QList<int> &LdoAnnexLayout::runOrder()
{
    // The order runs from the highest annex number down and leaves out 34, matching the numbers in
    // the table.
    static const QList<int> order { 36, 35, 33, 32, 31, 30, 29 };
    return order;
}

} // namespace vqt
