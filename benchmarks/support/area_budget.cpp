// The approved budget the budget law ("LOA.XML") reports: the expense budget (DESORC) over
// 40 organs of 5 units each, every function of the court's table and some outside it,
// programmes, projects and activities and the resource ties that finance them; the expense
// groups; the level-2 revenue groups of the revenue codes and the revenue budget (RECORC)
// of the revenue items. Registry rows another area made (organs, units, programmes,
// actions) are kept and only the missing ones added, so the plan's rows and the budget's
// share codes.
#include "exercise_areas.h"
#include "generation_context.h"

#include <QSet>

namespace vqt::synthetic {

namespace {

// Functions: the 23 of anexo09's table, then 02, 03, 21 and 99, which it leaves out.
const char *const kFunctions[] = { "01", "04", "06", "08", "09", "10", "11", "12", "13", "14", "15", "16",
    "17", "18", "19", "20", "22", "23", "24", "25", "26", "27", "28", "02", "03", "21", "99" };
const char *const kSubfunctions[] = { "031", "122", "123", "126", "131", "182", "244", "301", "302", "305",
    "361", "362", "365", "392", "451", "452", "541", "605", "782", "812", "843", "846", "999" };
// Natures and their group (the second digit; 9 the contingency reserve).
const char *const kNatures[]
    = { "3.1.90.11.00", "3.1.90.13.00", "3.2.90.21.00", "3.3.90.30.00", "3.3.90.36.00", "3.3.90.39.00",
          "3.3.50.43.00", "4.4.90.51.00", "4.4.90.52.00", "4.5.90.66.00", "4.6.90.71.00", "9.9.99.99.99" };
const char *const kGroups[][2] = { { "1", "PESSOAL E ENCARGOS SOCIAIS" },
    { "2", "JUROS E ENCARGOS DA DÍVIDA" }, { "3", "OUTRAS DESPESAS CORRENTES" }, { "4", "INVESTIMENTOS" },
    { "5", "INVERSÕES FINANCEIRAS" }, { "6", "AMORTIZAÇÃO DA DÍVIDA" }, { "9", "RESERVA DE CONTINGÊNCIA" } };
// Ties: ordinary ('R'), tied ('V'), agreements ('O') and one without a type (ordinary).
const char *const kTies[][3] = { { "01", "0001", "R" }, { "01", "0002", "R" }, { "02", "0101", "V" },
    { "02", "0102", "V" }, { "03", "0201", "" }, { "04", "0301", "O" } };

constexpr int kOrgans = 40;
constexpr int kUnitsPerOrgan = 5;

template<size_t N> QString pick(const char *const (&list)[N], qint64 n)
{
    return QString::fromUtf8(list[n % qint64(N)]);
}

QString digits(qint64 n, int width)
{
    return QStringLiteral("%1").arg(n, width, 10, QLatin1Char('0'));
}

// The keys a table already holds, joined with "|".
QSet<QString> existing(GenerationContext &ctx, const QString &sql)
{
    QSet<QString> keys;
    const SqlRows rows = ctx.connection().select(sql);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QStringList parts;
        for (int c = 0; c < rows.columns().size(); ++c)
            parts << rows.value(i, c).toString();
        keys.insert(parts.join(u'|'));
    }
    return keys;
}

// The action code of the n-th action (the plan area numbers its actions the same way).
QString actionCode(qint64 n)
{
    return QStringLiteral("%1%2").arg(n % 3 + 1).arg(n, 3, 10, QLatin1Char('0'));
}

} // namespace

void fillBudget(GenerationContext &ctx)
{
    const qint64 programmes = ctx.count(120, 10);
    const qint64 actions = ctx.count(500, 20);
    const qint64 lines = ctx.count(20000, 200);

    const QSet<QString> organs = existing(ctx, QStringLiteral("SELECT PODER, ORGAO FROM TABORGAO"));
    const QSet<QString> units = existing(ctx, QStringLiteral("SELECT PODER, ORGAO, UNIDADE FROM TABUNIDADE"));
    TableWriter organWriter = ctx.table(QStringLiteral("TABORGAO"),
        { QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("NOME") });
    TableWriter unitWriter = ctx.table(QStringLiteral("TABUNIDADE"),
        { QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("UNIDADE"),
            QStringLiteral("CODLO"), QStringLiteral("NOME") });
    for (int o = 1; o <= kOrgans; ++o) {
        const QString organ = digits(o, 3);
        if (!organs.contains(QStringLiteral("01|") + organ))
            organWriter.add(
                { QStringLiteral("01"), organ, QStringLiteral("SECRETARIA MUNICIPAL Nº %1").arg(o) });
        for (int u = 1; u <= kUnitsPerOrgan; ++u) {
            const QString unit = digits(u, 4);
            if (!units.contains(QStringLiteral("01|") + organ + u'|' + unit))
                unitWriter.add(
                    { QStringLiteral("01"), organ, unit, QString(QStringLiteral("01") + organ + unit),
                        QStringLiteral("DEPARTAMENTO %1 DA SECRETARIA %2").arg(u).arg(o) });
        }
    }

    const QSet<QString> knownProgrammes = existing(ctx, QStringLiteral("SELECT PROGRAMA FROM TABPROGRAMA"));
    TableWriter programmeWriter
        = ctx.table(QStringLiteral("TABPROGRAMA"), { QStringLiteral("PROGRAMA"), QStringLiteral("NOME") });
    for (qint64 p = 1; p <= programmes; ++p)
        if (!knownProgrammes.contains(digits(p, 4)))
            programmeWriter.add({ digits(p, 4), QStringLiteral("PROGRAMA MUNICIPAL Nº %1").arg(p) });

    // One action in fifty has no type (an activity).
    const QSet<QString> knownActions = existing(ctx, QStringLiteral("SELECT PROJATIV FROM TABPROJATIV"));
    TableWriter actionWriter = ctx.table(QStringLiteral("TABPROJATIV"),
        { QStringLiteral("PROJATIV"), QStringLiteral("NOME"), QStringLiteral("TIPO") });
    for (qint64 a = 1; a <= actions; ++a)
        if (!knownActions.contains(actionCode(a)))
            actionWriter.add({ actionCode(a), QStringLiteral("AÇÃO Nº %1 DO ORÇAMENTO").arg(a),
                a % 50 == 0 ? QVariant() : QVariant(QString::number(a % 3 + 1)) });

    const QSet<QString> knownTies
        = existing(ctx, QStringLiteral("SELECT VINGRUPO, VINCODIGO FROM VINCODIGO"));
    const QSet<QString> knownTieGroups = existing(ctx, QStringLiteral("SELECT VINGRUPO FROM VINGRUPO"));
    TableWriter tieGroups = ctx.table(
        QStringLiteral("VINGRUPO"), { QStringLiteral("VINGRUPO"), QStringLiteral("VINGRUPONOME") });
    TableWriter ties = ctx.table(QStringLiteral("VINCODIGO"),
        { QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"), QStringLiteral("VINCODIGONOME"),
            QStringLiteral("TIPO") });
    QSet<QString> groupsMade;
    for (const auto &tie : kTies) {
        const QString group = QLatin1String(tie[0]);
        if (!knownTieGroups.contains(group) && !groupsMade.contains(group)) {
            tieGroups.add({ group, QStringLiteral("GRUPO DE RECURSOS %1").arg(group) });
            groupsMade.insert(group);
        }
        if (!knownTies.contains(group + u'|' + QLatin1String(tie[1])))
            ties.add({ group, QLatin1String(tie[1]), QStringLiteral("VÍNCULO %1").arg(QLatin1String(tie[1])),
                *tie[2] ? QVariant(QLatin1String(tie[2])) : QVariant() });
    }

    const QSet<QString> knownGroups = existing(ctx, QStringLiteral("SELECT GRUPO FROM TABGRUPO"));
    TableWriter groups
        = ctx.table(QStringLiteral("TABGRUPO"), { QStringLiteral("GRUPO"), QStringLiteral("NOME") });
    for (const auto &group : kGroups)
        if (!knownGroups.contains(QLatin1String(group[0])))
            groups.add({ QLatin1String(group[0]), QString::fromUtf8(group[1]) });

    // Each unit works in three functions, each function in two subfunctions, each
    // (unit, function) in a few programmes of five actions each: the nest of anexo06 is as
    // wide as a large municipality's.
    TableWriter budget = ctx.table(QStringLiteral("DESORC"),
        { QStringLiteral("EMPRESA"), QStringLiteral("PODER"), QStringLiteral("ORGAO"),
            QStringLiteral("UNIDADE"), QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"),
            QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"), QStringLiteral("CATEC"),
            QStringLiteral("GRUPO"), QStringLiteral("VINGRUPO"), QStringLiteral("VINCODIGO"),
            QStringLiteral("DOTAC") });
    constexpr qint64 kUnits = qint64(kOrgans) * kUnitsPerOrgan;
    for (qint64 n = 0; n < lines; ++n) {
        const qint64 unit = n % kUnits;
        const qint64 function = (unit * 7 + (n / kUnits) % 3) % qint64(std::size(kFunctions));
        const qint64 subfunction = (function * 2 + (n / kUnits / 3) % 2) % qint64(std::size(kSubfunctions));
        const qint64 programme = (unit * 3 + function + (n / kUnits / 6) % 2) % programmes + 1;
        const qint64 action = (programme * 5 + n % 5) % actions + 1;
        const QString nature = pick(kNatures, n * 31 + unit);
        const auto &tie = kTies[(n * 13 + unit) % qint64(std::size(kTies))];
        budget.add({ entityCode(int(unit)), QStringLiteral("01"), digits(unit / kUnitsPerOrgan + 1, 3),
            digits(unit % kUnitsPerOrgan + 1, 4), pick(kFunctions, function),
            pick(kSubfunctions, subfunction), digits(programme, 4), actionCode(action), nature,
            nature.mid(2, 1), QLatin1String(tie[0]), QLatin1String(tie[1]), ctx.amount(10000, 500000000) });
    }

    // The level-2 revenue groups: one row per two-digit prefix of the revenue codes.
    const QSet<QString> codes = existing(ctx, QStringLiteral("SELECT CODRE FROM RECTAB"));
    QSet<QString> prefixes;
    for (const QString &code : codes)
        prefixes.insert(code.left(2));
    TableWriter groupCodes = ctx.table(QStringLiteral("RECTAB"),
        { QStringLiteral("CODRE"), QStringLiteral("NOMRE"), QStringLiteral("NIVEL") });
    QStringList sorted(prefixes.cbegin(), prefixes.cend());
    sorted.sort();
    for (const QString &prefix : sorted)
        if (!codes.contains(prefix))
            groupCodes.add({ prefix, QStringLiteral("GRUPO DE RECEITA %1").arg(prefix), 2 });

    // The revenue budget: each budget item's forecast under its code.
    const SqlRows items = ctx.connection().select(
        QStringLiteral("SELECT CODRE, EMPRESA, TOTOR FROM RECDIS WHERE EXTRA = 'N' ORDER BY FICHA"));
    TableWriter revenueBudget = ctx.table(QStringLiteral("RECORC"),
        { QStringLiteral("CODRE"), QStringLiteral("EMPRESA"), QStringLiteral("TOTOR") });
    for (qsizetype i = 0; i < items.size(); ++i)
        revenueBudget.add({ items.value(i, 0), items.value(i, 1), items.value(i, 2) });
}

} // namespace vqt::synthetic
