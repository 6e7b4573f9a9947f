// Core area: the client row, the entities of every kind, the funds, the branches and
// bodies, and the report and budget parameter rows.
#include "exercise_areas.h"
#include "generation_context.h"

namespace vqt::synthetic {

namespace {

// One row of the entity tables; the same code keys the entity's TABEMPRESA and PARAMRELATORIO
// rows, and a null plan is written as a null TIPO_PLANO_PREV.
struct Entity
{
    int code;
    const char *name;
    int kind; // TABEMPRESA.TIPO: 1 executive, 2 legislative, 8 own pension regime, 11 other
    const char *plan; // TIPO_PLANO_PREV
};

// Entity 1 is the client's; entity 3 the pension regime (annex 3's type 8 rows).
const Entity kEntities[] = {
    { 1, "PREFEITURA MUNICIPAL DE VALE GRANDE", 1, nullptr },
    { 2, "CÂMARA MUNICIPAL DE VALE GRANDE", 2, nullptr },
    { 3, "INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES", 8, "F" },
    { 4, "SERVIÇO AUTÔNOMO DE ÁGUA E ESGOTO", 11, nullptr },
    { 5, "FUNDAÇÃO MUNICIPAL DE SAÚDE", 11, nullptr },
};

// Number of CADFUNDO rows, numbered 1 to kFunds; fundCount() returns it.
constexpr int kFunds = 12;

} // namespace

int entityCount()
{
    return int(std::size(kEntities));
}

// Wraps the index modulo the entity count, so any non-negative index maps to a code: index 7 gives
// 7 % 5 = 2, the third entity, code 3.
int entityCode(int index)
{
    return kEntities[index % entityCount()].code;
}

int fundCount()
{
    return kFunds;
}

// Writes one CADCLI row, then for each entity one TABEMPRESA row and one PARAMRELATORIO row under
// the same code, twelve funds, the branch, body and unit hierarchy, and one row each of PARAMSTN
// and PARAMORC.
void fillCore(GenerationContext &ctx)
{
    // CLNT1 and CGC use the same name seed 1 as entity 1; MEXER holds the exercise year as text.
    ctx.table(QStringLiteral("CADCLI"),
           { QStringLiteral("EMPRESA"), QStringLiteral("CLNT1"), QStringLiteral("MEXER"),
               QStringLiteral("EST"), QStringLiteral("CGC"), QStringLiteral("CID"),
               QStringLiteral("CIDADE_IBGE"), QStringLiteral("PCASP") })
        .add({ 1, QStringLiteral("MUNICIPIO DE VALE GRANDE"), QString::number(ctx.year()),
            QStringLiteral("SP"), syntheticCnpj(1), QStringLiteral("VALE GRANDE"), QStringLiteral("3599901"),
            QStringLiteral("S") });

    TableWriter entities = ctx.table(QStringLiteral("TABEMPRESA"),
        { QStringLiteral("EMPRESA"), QStringLiteral("NOME"), QStringLiteral("CNPJ"), QStringLiteral("TIPO"),
            QStringLiteral("TIPO_PLANO_PREV"), QStringLiteral("COD_VQT"), QStringLiteral("CPF_TESOU"),
            QStringLiteral("NOME_TESOU"), QStringLiteral("CODTESSAL"), QStringLiteral("CPF_AUTORID") });
    TableWriter signatories = ctx.table(QStringLiteral("PARAMRELATORIO"),
        { QStringLiteral("ID"), QStringLiteral("CARGO1"), QStringLiteral("NOME1"), QStringLiteral("CPF1"),
            QStringLiteral("ASSINA1") });
    for (const Entity &e : kEntities) {
        // COD_VQT repeats the two-digit code, since arg fills both %1 markers: code 3 gives
        // "0303". The treasurer's, signatory's and authority's CPFs use the seeds 900, 800 and 700
        // plus the code, so they differ within an entity.
        entities.add({ e.code, QString::fromUtf8(e.name), syntheticCnpj(e.code), e.kind,
            e.plan ? QVariant(QString::fromLatin1(e.plan)) : QVariant(),
            QStringLiteral("%1%1").arg(e.code, 2, 10, QLatin1Char('0')), syntheticCpf(900 + e.code),
            QStringLiteral("TESOUREIRO DA ENTIDADE %1").arg(e.code), 100 + e.code,
            syntheticCpf(700 + e.code) });
        signatories.add(
            { e.code, QStringLiteral("CONTADOR"), QStringLiteral("CONTADOR DA ENTIDADE %1").arg(e.code),
                syntheticCpf(800 + e.code), QStringLiteral("S") });
    }

    TableWriter funds = ctx.table(QStringLiteral("CADFUNDO"),
        { QStringLiteral("FUNDO"), QStringLiteral("NOMEABREVIADO"), QStringLiteral("NOMEFUNDO"),
            QStringLiteral("CGC"), QStringLiteral("COD_VQT") });
    // Fund f takes CNPJ seed 100 + f and a four-digit COD_VQT of 500 + f, so f = 3 gives "0503".
    for (int f = 1; f <= kFunds; ++f)
        funds.add({ f, QStringLiteral("FUNDO %1").arg(f), QStringLiteral("FUNDO MUNICIPAL Nº %1").arg(f),
            syntheticCnpj(100 + f), QStringLiteral("%1").arg(500 + f, 4, 10, QLatin1Char('0')) });

    // Branches, bodies and units of earlier years (earlier years' commitments name them).
    TableWriter branches = ctx.table(QStringLiteral("TABPODER"), { QStringLiteral("PODER"), QStringLiteral("NOME") });
    TableWriter bodies = ctx.table(
        QStringLiteral("TABORGAO"), { QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("NOME") });
    TableWriter units = ctx.table(QStringLiteral("TABUNIDADE"),
        { QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"), QStringLiteral("CODLO"),
            QStringLiteral("NOME") });
    // Two branches, each with bodies 01 to 04 and units 01 to 09 per body: 2 branch rows, 8 body
    // rows and 72 unit rows.
    for (const auto &[branch, name] :
        { std::pair { "01", "PODER EXECUTIVO" }, std::pair { "02", "PODER LEGISLATIVO" } }) {
        branches.add({ QString::fromLatin1(branch), QString::fromLatin1(name) });
        for (int body = 1; body <= 4; ++body) {
            const QString orgao = QStringLiteral("%1").arg(body, 2, 10, QLatin1Char('0'));
            bodies.add({ QString::fromLatin1(branch), orgao,
                QStringLiteral("ÓRGÃO %1 DO %2").arg(body).arg(QString::fromLatin1(name)) });
            for (int unit = 1; unit <= 9; ++unit) {
                const QString unidade = QStringLiteral("%1").arg(unit, 2, 10, QLatin1Char('0'));
                // CODLO joins branch, body and unit codes: branch "02", body 3, unit 7 give
                // "020307".
                units.add({ QString::fromLatin1(branch), orgao, unidade, QString(QString::fromLatin1(branch) + orgao + unidade),
                    QStringLiteral("UNIDADE %1 DO ÓRGÃO %2 DO %3").arg(unit).arg(body).arg(QString::fromLatin1(name)) });
            }
        }
    }

    // A single parameter row with every flag set to "N".
    ctx.table(QStringLiteral("PARAMSTN"),
           { QStringLiteral("IRRF"), QStringLiteral("PACS"), QStringLiteral("CONTR"), QStringLiteral("PIB") })
        .add({ QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N"), QStringLiteral("N") });
    // A single budget parameter row: DIA "31", LEI "1234", INDICE 0.
    ctx.table(QStringLiteral("PARAMORC"),
           { QStringLiteral("DIA"), QStringLiteral("LEI"), QStringLiteral("INDICE") })
        .add({ QStringLiteral("31"), QStringLiteral("1234"), 0 });
}

} // namespace vqt::synthetic
