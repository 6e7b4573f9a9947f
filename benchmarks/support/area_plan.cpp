// The plan and the year's credit openings, as the family's plan and budget modules leave
// them: organs and budget units, programmes and projects/activities, the multi-year plan
// (its law, programmes, indicators and actions) and the decrees that open additional
// credits on the budget lines, every month of the year.
#include "exercise_areas.h"
#include "generation_context.h"

namespace vqt::synthetic {

namespace {

// Function codes taken cyclically by action number through pick, so action a gets entry a mod 16.
const char *const kFunctions[]
    = { "01", "02", "04", "06", "08", "10", "12", "13", "15", "17", "18", "20", "23", "26", "27", "28" };
// Subfunction codes, also taken cyclically by action number. With 22 entries against 16 functions,
// the function and subfunction of an action vary independently.
const char *const kSubfunctions[] = { "031", "122", "123", "126", "131", "182", "244", "301", "302", "305",
    "361", "362", "365", "392", "451", "452", "541", "605", "782", "812", "843", "846" };
// Unit-of-measure names. Position plus one becomes CODIGO in PPA_CADUNIMEDIDA, and indicators and
// projects compute their CODCADUNIMEDIDA the same way, so every reference stays in 1..8.
const char *const kUnits[] = { "UNIDADE", "PERCENTUAL", "QUILÔMETRO", "METRO QUADRADO", "PESSOA", "ALUNO",
    "ATENDIMENTO", "TONELADA" };

// Fifteen organs of the executive, three budget units each.
constexpr int kOrgans = 15;
// Together with kOrgans, this gives 45 budget units, which budgetUnitCount returns.
constexpr int kUnitsPerOrgan = 3;

// Wraps n into the array bounds with a remainder. n must not be negative, or the remainder is
// negative and indexes before the list; callers here pass counters starting at 0 or 1. The text is
// decoded as UTF-8 because some entries carry accented letters.
template<size_t N> QString pick(const char *const (&list)[N], qint64 n)
{
    return QString::fromUtf8(list[n % qint64(N)]);
}

} // namespace

int budgetUnitCount()
{
    return kOrgans * kUnitsPerOrgan;
}

// Maps any non-negative index onto one of the 45 units by wrapping it modulo 45. The organ is i /
// 3 + 1, padded to three digits, and the unit is i % 3 + 1, padded to four. For example, index 7
// gives organ "003", unit "0002", and index 47 wraps to 2, giving organ "001", unit "0003".
BudgetUnit budgetUnit(int index)
{
    const int i = index % budgetUnitCount();
    return { QStringLiteral("01"), QStringLiteral("%1").arg(i / kUnitsPerOrgan + 1, 3, 10, QLatin1Char('0')),
        QStringLiteral("%1").arg(i % kUnitsPerOrgan + 1, 4, 10, QLatin1Char('0')) };
}

// Builds the plan tables in a fixed order: organs and budget units, units of measure, the two
// laws, programmes with their indicators, actions, and last the decrees with their credit changes.
// The decree part reads MAX(FICHA) from DESDIS, so it only writes rows when DESDIS already holds
// budget lines; otherwise the function returns after the actions.
void fillPlan(GenerationContext &ctx)
{
    const qint64 programmes = ctx.count(80, 3);
    const qint64 actions = ctx.count(600, 8);
    const qint64 decrees = ctx.count(360, 12);
    const int year = ctx.year();

    TableWriter organs = ctx.table(QStringLiteral("TABORGAO"),
        { QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("NOME") });
    TableWriter units = ctx.table(QStringLiteral("TABUNIDADE"),
        { QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"),
            QStringLiteral("CODLO"), QStringLiteral("NOME") });
    // Organ codes 001..015 are built with the same padding as budgetUnit, so every TABUNIDADE row
    // points at an existing organ.
    for (int o = 1; o <= kOrgans; ++o)
        organs.add({ QStringLiteral("01"), QStringLiteral("%1").arg(o, 3, 10, QLatin1Char('0')),
            QStringLiteral("SECRETARIA MUNICIPAL Nº %1").arg(o) });
    // u from 0 to 44 visits each unit once. The name uses the same division, so u = 4 gives organ
    // 002, unit 0002, named "DEPARTAMENTO 2 DA SECRETARIA 2".
    for (int u = 0; u < budgetUnitCount(); ++u) {
        const BudgetUnit unit = budgetUnit(u);
        units.add({ unit.poder, unit.orgao, unit.unidade, unit.codlo(),
            QStringLiteral("DEPARTAMENTO %1 DA SECRETARIA %2").arg(u % kUnitsPerOrgan + 1).arg(u / kUnitsPerOrgan + 1) });
    }

    TableWriter measures = ctx.table(
        QStringLiteral("PPA_CADUNIMEDIDA"), { QStringLiteral("CODIGO"), QStringLiteral("DESCRICAO") });
    for (qint64 m = 0; m < qint64(std::size(kUnits)); ++m)
        measures.add({ m + 1, pick(kUnits, m) });

    // The plan runs from the year before the exercise to two years after it.
    TableWriter laws = ctx.table(QStringLiteral("PPA_CADASTRO"),
        { QStringLiteral("CODLEI"), QStringLiteral("MODULO"), QStringLiteral("TIPO_LANC"),
            QStringLiteral("ANOINI"), QStringLiteral("ANOFIM"), QStringLiteral("DTAPROV") });
    // The PPA spans four years, matching ANO1..ANO4 and META1..META4, and is approved two years
    // before the exercise. For 2022 that is 2021 to 2024, approved 2020-11-30. The LDO covers only
    // the exercise and is approved mid-year before it.
    laws.add({ 1, QStringLiteral("PPA"), QStringLiteral("NV"), year - 1, year + 2, QDate(year - 2, 11, 30) });
    laws.add({ 2, QStringLiteral("LDO"), QStringLiteral("NV"), year, year, QDate(year - 1, 6, 30) });

    TableWriter registry = ctx.table(QStringLiteral("TABPROGRAMA"),
        { QStringLiteral("PROGRAMA"), QStringLiteral("NOME"), QStringLiteral("PUBLICO"),
            QStringLiteral("OBJETIVO"), QStringLiteral("CLASSIF") });
    TableWriter plan = ctx.table(QStringLiteral("PPA_PROGRAMA"),
        { QStringLiteral("CODPROG"), QStringLiteral("PROGRAMA"), QStringLiteral("JUSTIF"),
            QStringLiteral("PPA"), QStringLiteral("LDO") });
    TableWriter targets = ctx.table(QStringLiteral("PPA_METAS"),
        { QStringLiteral("CODLEI"), QStringLiteral("CODPROG"), QStringLiteral("CODCADUNIMEDIDA"),
            QStringLiteral("DESCRICAO"), QStringLiteral("ANO1"), QStringLiteral("ANO2"),
            QStringLiteral("ANO3"), QStringLiteral("ANO4") });
    // Programme p is registered under its four-digit code, so p = 12 gives "0012". PPA_PROGRAMA
    // and PPA_METAS also carry p itself as CODPROG.
    for (qint64 p = 1; p <= programmes; ++p) {
        const QString code = QStringLiteral("%1").arg(p, 4, 10, QLatin1Char('0'));
        // CLASSIF cycles 1..5. The objective deliberately contains a CR-LF line break.
        registry.add({ code, QStringLiteral("PROGRAMA MUNICIPAL Nº %1").arg(p),
            QStringLiteral("POPULAÇÃO DO MUNICÍPIO"),
            QStringLiteral("Objetivo do programa %1:\r\nampliar e melhorar o atendimento à população.")
                .arg(p),
            QString::number(p % 5 + 1) });
        // One programme in ten is not part of the plan's document.
        plan.add({ p, code, QStringLiteral("Justificativa do programa %1.").arg(p),
            p % 10 == 9 ? QStringLiteral("N") : QStringLiteral("S"), QStringLiteral("S") });
        // One in seven has no indicator.
        const int indicators = p % 7 == 0 ? 0 : 3;
        // All indicators belong to law 1, the PPA. The unit of measure is (p + i) % 8 + 1, so p =
        // 3, i = 2 gives unit 6.
        for (int i = 1; i <= indicators; ++i)
            targets.add({ 1, p, (p + i) % qint64(std::size(kUnits)) + 1,
                QStringLiteral("Indicador %1 do programa %2").arg(i).arg(p), ctx.amount(100, 10000000),
                ctx.amount(100, 10000000), ctx.amount(100, 10000000), ctx.amount(100, 10000000) });
    }

    TableWriter projects = ctx.table(QStringLiteral("TABPROJATIV"),
        { QStringLiteral("PROJATIV"), QStringLiteral("NOME"), QStringLiteral("TIPO"),
            QStringLiteral("INDICADOR"), QStringLiteral("CODCADUNIMEDIDA") });
    TableWriter planned = ctx.table(QStringLiteral("PPA_ACOES"),
        { QStringLiteral("CODACAO"), QStringLiteral("CODLEI"), QStringLiteral("CODPROG"),
            QStringLiteral("PROJATIV"), QStringLiteral("EMPRESA"), QStringLiteral("PODER"),
            QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"), QStringLiteral("FUNCAO"),
            QStringLiteral("SUBFUNCAO"), QStringLiteral("META1"), QStringLiteral("META2"),
            QStringLiteral("META3"), QStringLiteral("META4") });
    // The code is the digit a % 3 + 1 followed by a padded to at least three digits: a = 5 gives
    // "3005", while a = 1234 gives "21234". TIPO repeats that leading digit.
    for (qint64 a = 1; a <= actions; ++a) {
        const QString code = QStringLiteral("%1%2").arg(a % 3 + 1).arg(a, 3, 10, QLatin1Char('0'));
        projects.add({ code, QStringLiteral("AÇÃO Nº %1 DO PLANO").arg(a), QString::number(a % 3 + 1),
            QStringLiteral("Produto da ação %1").arg(a), a % qint64(std::size(kUnits)) + 1 });
        // For a = 20, the organ is 20 % 15 + 1 = 6 and the unit is 20 / 15 % 3 + 1 = 2, giving
        // "006" and "0002". Organ ≤ 15 and unit ≤ 3, so the pair is always one of the registered
        // units.
        const int organ = int(a % kOrgans) + 1;
        // The action's programme, (a * 13) % programmes + 1, always falls within 1..programmes.
        const int unit = int(a / kOrgans % kUnitsPerOrgan) + 1;
        // One action in twenty-five carries a subfunction outside the court's list.
        planned.add({ a, 1, (a * 13) % programmes + 1, code, 1, QStringLiteral("01"),
            QStringLiteral("%1").arg(organ, 3, 10, QLatin1Char('0')),
            QStringLiteral("%1").arg(unit, 4, 10, QLatin1Char('0')), pick(kFunctions, a),
            a % 25 == 0 ? QStringLiteral("999") : pick(kSubfunctions, a), ctx.amount(100, 100000000),
            ctx.amount(100, 100000000), ctx.amount(100, 100000000), ctx.amount(100, 100000000) });
    }

    // Decrees every month, each changing a few budget lines with credits of every source;
    // the expense area's lines carry their kind (DOTAC, CREDITO).
    const SqlRows budget = ctx.connection().select(QStringLiteral("SELECT MAX(FICHA) FROM DESDIS"));
    // An empty result, or MAX over an empty DESDIS, leaves lines at 0. In that case no decree
    // tables are written. Lines are picked from 1..lines.
    const qint64 lines = budget.isEmpty() ? 0 : budget.value(0, 0).toLongLong();
    if (lines == 0)
        return;
    TableWriter decreeRows = ctx.table(QStringLiteral("CADDECRETO"),
        { QStringLiteral("DECRETO"), QStringLiteral("DECRETONUM"), QStringLiteral("DTLAN"),
            QStringLiteral("DATAPUB"), QStringLiteral("VEICPUB"), QStringLiteral("LEI"),
            QStringLiteral("DTLEI") });
    TableWriter changes = ctx.table(QStringLiteral("DESALD"),
        { QStringLiteral("NLANC"), QStringLiteral("FICHA"), QStringLiteral("DECRETO"),
            QStringLiteral("DTLAN"), QStringLiteral("VALOR"), QStringLiteral("IE") });
    // A running NLANC shared by every decree's changes, incremented before each row, so keys start
    // at 1 and never repeat.
    qint64 entry = 0;
    for (qint64 d = 1; d <= decrees; ++d) {
        // Spreads decrees evenly over the year. With 360 decrees, d = 1 gives month 1, d = 31
        // gives 30 * 12 / 360 + 1 = 2, and d = 360 gives 11 + 1 = 12.
        const int month = int((d - 1) * 12 / decrees) + 1;
        const QDate date = ctx.day(month);
        // Publication falls one day after the decree. LEI cycles 1000..1039, and every eleventh
        // decree has no law date.
        decreeRows.add({ d, d, date, date.addDays(1), QStringLiteral("DIÁRIO OFICIAL DO MUNICÍPIO"),
            1000 + int(d % 40), d % 11 == 0 ? QVariant() : QVariant(QDate(year - 1, 12, 15)) });
        for (int k = 0; k < 5; ++k) {
            const qint64 line = (d * 7 + k * 389) % lines + 1;
            const int source = k % 4 + 1;
            // Annulments come in pairs: the line that gives (negative) and the one that takes.
            changes.add({ ++entry, line, d, date, ctx.amount(1000, 50000000), source });
            if (source == 1)
                changes.add({ ++entry, (line + 17) % lines + 1, d, date, ctx.amount(-50000000, -1000), 1 });
        }
    }
}

} // namespace vqt::synthetic
