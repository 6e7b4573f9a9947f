/*
 * Computes and prints Quadro 07, which compares block A's tax total with block B's net amount.
 * calcular reads the exercise from the client record and builds category lists for items 5 to 7
 * from a per-year filter file. It then opens both statements for the exercise's period and derives
 * Item10, Item11 and Item12. Imprimir runs calcular and then prints RelQuadro7().
 */
#include "resolution/tdm_quadro7.h"

#include "core/conversion_error.h"
#include "core/data/tdm.h"
#include "core/path_codes.h"
#include "core/report_printing.h"
#include "platform/memtable/filter_expression.h"
#include "platform/text/number_format.h"
#include "resolution/statement_sql.h"

namespace vqt {

TdmQuadro7::TdmQuadro7(Connection *conexao)
    : StatementModule(conexao)
{ }

QString TdmQuadro7::nomeFiltros(const QString &ano)
{
    // For example, ano "2021" gives "VQTZQ_QUADRO7_2021.XML".
    return QStringLiteral("VQTZQ_QUADRO7_") + ano + QStringLiteral(".XML");
}

QString TdmQuadro7::caminhoFiltros(const QString &ano)
{
    return RetornaCaminho(QStringLiteral("D")) + nomeFiltros(ano);
}

QString TdmQuadro7::FILTRO_CATEGORIAS(int item, const QString &ano)
{
    const QString path = caminhoFiltros(ano);
    // A missing file, a file that won't load, or no matching rows all yield kSemCategorias.
    if (!DM->XML_DB_EXISTE(path))
        return kSemCategorias;
    DM->LOAD_XML_DB(cdsFiltros, path);
    if (!cdsFiltros.isActive())
        return kSemCategorias;
    cdsFiltros.setFilter(QStringLiteral("ORDEM = %1 AND ANO = %2").arg(item).arg(filterLiteral(ano)));
    cdsFiltros.setFiltered(true);
    QStringList codes;
    for (cdsFiltros.first(); !cdsFiltros.eof(); cdsFiltros.next()) {
        QString code = cdsFiltros.fieldByName(QStringLiteral("CATEC")).asString();
        // Each code is quoted with its single quotes doubled. For example, two codes A and B'C
        // become 'A', 'B''C'.
        codes << QStringLiteral("'") + code.replace(u'\'', QStringLiteral("''")) + QStringLiteral("'");
    }
    // The filter is cleared so that cdsFiltros is left unfiltered for the next item's call.
    cdsFiltros.setFiltered(false);
    cdsFiltros.setFilter(QString());
    return codes.isEmpty() ? kSemCategorias : codes.join(QStringLiteral(", "));
}

void TdmQuadro7::calcular()
{
    QueryTable &cliente = DM->qrCliente;
    if (!cliente.isActive())
        cliente.open();
    const QString mexer = cliente.fieldByName(QStringLiteral("MEXER")).asString();
    const QDate inicio = inicioExercicio(mexer);
    // An invalid MEXER throws before any amount is reset or any statement is opened.
    if (!inicio.isValid())
        throw ConversionError(QStringLiteral("'%1' não é um exercício válido").arg(mexer));
    const QDate fim = fimExercicio(mexer);
    EntidadeNome = cliente.fieldByName(QStringLiteral("CLNT1")).asString();

    _CatecItem5 = FILTRO_CATEGORIAS(5, mexer);
    _CatecItem6 = FILTRO_CATEGORIAS(6, mexer);
    _CatecItem7 = FILTRO_CATEGORIAS(7, mexer);

    // The results are reset so that a repeated calcular doesn't add to the previous run's totals.
    ImpostosTotal = Money();
    Impostos15 = Money();
    Item10 = Money();
    Item11 = 0;
    Item12.clear();

    const Params periodo = { { QStringLiteral("INICIO"), inicio }, { QStringLiteral("FIM"), fim } };
    openStatement(cdsQuadro7A, statementSql(QStringLiteral("quadro7_a")), periodo);
    for (cdsQuadro7A.first(); !cdsQuadro7A.eof(); cdsQuadro7A.next())
        ImpostosTotal += Money::fromUnits(cdsQuadro7A.fieldByName(QStringLiteral("VALOR")).asScaled(Money::kDecimals));
    cdsQuadro7A.first();
    // For example, a block A total of 10,000.00 gives Impostos15 = 1,500.00.
    Impostos15 = ImpostosTotal.multipliedBy(15).dividedBy(100);

    openStatement(cdsQuadro7B,
        statementSql(QStringLiteral("quadro7_b"),
            { { QStringLiteral("CATEC_ITEM5"), _CatecItem5 }, { QStringLiteral("CATEC_ITEM6"), _CatecItem6 },
                { QStringLiteral("CATEC_ITEM7"), _CatecItem7 } }),
        periodo);
    for (cdsQuadro7B.first(); !cdsQuadro7B.eof(); cdsQuadro7B.next()) {
        const qlonglong ordem = cdsQuadro7B.fieldByName(QStringLiteral("ORDEM")).asInteger();
        const Money valor
            = Money::fromUnits(cdsQuadro7B.fieldByName(QStringLiteral("VALOR")).asScaled(Money::kDecimals));
        // ORDEM 1 and 2 add to Item10, 3 to 9 subtract from it, and any other ORDEM is ignored.
        if (ordem == 1 || ordem == 2)
            Item10 += valor;
        else if (ordem >= 3 && ordem <= 9)
            Item10 -= valor;
    }
    cdsQuadro7B.first();

    // Item10 × 15 / (15 % of block A), or × 15 alone when block A is zero. Both amounts are
    // exact, so exactly 15 % gives exactly 15.
    const double divisor = Impostos15.isZero() ? double(Money::kScale) : double(Impostos15.units());
    Item11 = double(Item10.units()) * 15.0 / divisor;
    // For example, Item10 = 1,800.00 and Impostos15 = 1,500.00 give Item11 = 18 and g = 3, a
    // surplus. Item10 = 150.00 gives Item11 = 1.5 and g = −13.5, a deficit.
    const double g = Item11 - 15.0;
    Item12 = g < 0 ? QStringLiteral("DÉFICIT ") + formatFloat(QStringLiteral("#,0.00"), g) + QStringLiteral("%")
                   : QStringLiteral("SUPERÁVIT +") + formatFloat(QStringLiteral("#,0.00"), g) + QStringLiteral("%");
}

QString TdmQuadro7::percentualAplicado() const
{
    // This formats Item11 the way Item12 formats the difference, with two decimals and a percent
    // sign.
    return formatFloat(QStringLiteral("#,0.00"), Item11) + QStringLiteral("%");
}

bool TdmQuadro7::Imprimir()
{
    // calcular may throw for an invalid exercise. In that case nothing is printed.
    calcular();
    return ImprimirRelatorio(RelQuadro7());
}

} // namespace vqt
