// Revenue-account conditions of the RREO annex 3 value rows, by code structure.
#include "annexes/rreo/anexo03/anexo3_conditions.h"

namespace vqt {

namespace {

using S = Anexo3Conditions::Structure;
using Condition = Anexo3Conditions::Condition;

// Builds a plain code condition: each include item is a code prefix or a parenthesised complete
// condition, and each exclude item is a prefix the code must not start with. There are no
// exclusions by default.
Condition any(QStringList include, QStringList exclude = {})
{
    return Anexo3Conditions::codes(std::move(include), std::move(exclude));
}

Condition entity8(QStringList include)
{
    return Anexo3Conditions::entity8(std::move(include));
}

// A row on the 171 transfers that also requires COMPFR_STN to equal `compfr`. For example,
// source("3110") keeps only the 171 codes whose complement is 3110.
Condition source(const QString &compfr)
{
    Condition c = any({ QStringLiteral("171") });
    c.compfr = compfr;
    return c;
}

// Exclusion lists of the other-taxes row 7. They hold the accounts that rows 3 to 6 take, so row 7
// does not count them again. Exclusions are prefixes, so S18's "1113.03" covers both 1113.03.1 and
// 1113.03.4.
const QStringList kOtherTaxesS18 = { "1118.01.1", "1118.02.3", "1118.02.4", "1118.01.4", "1113.03" };
const QStringList kOtherTaxesS20
    = { "1118.01.1", "1118.02.3", "1118.02.4", "1118.01.4", "1113.03.1", "1113.03.4" };
const QStringList kOtherTaxesS22
    = { "1112.50.0", "1114.51.1", "1114.51.2", "1114.53.0", "1112.53.0", "1113.03.1", "1113.03.4" };
// Exclusion lists of the other-transfers row 23, one per structure. Each holds the accounts that
// rows 16 to 22 of its structure take. The S18 and S19 lists differ only in their last item.
const QStringList kOtherTransfersS18 = { "1718.01.2.1", "1718.01.3.1", "1718.01.4.1", "1728.01.1.1",
    "1728.01.2.1", "1718.01.5.1", "1718.06.1.1", "1728.01.3.1", "1758.01.1.1", "1758.01.2" };
const QStringList kOtherTransfersS19 = { "1718.01.2.1", "1718.01.3.1", "1718.01.4.1", "1728.01.1.1",
    "1728.01.2.1", "1718.01.5.1", "1718.06.1.1", "1728.01.3.1", "1758.01.1.1", "1718.09.1.1" };
const QStringList kOtherTransfersS20 = { "1718.01.2", "1718.01.3", "1718.01.4", "1728.01.1", "1728.01.2",
    "1718.01.5", "1718.06.1", "1728.01.3", "1758.01.1", "1718.09.1" };
const QStringList kOtherTransfersS22 = { "1711.51.0", "1711.51.1", "1711.51.2", "1711.51.3", "1721.50.0",
    "1721.51.0", "1711.52.0", "1719.51.0", "1721.52.0", "1751.50", "1715.5" };
// Row 24's patterns: "19" plus capital-revenue ones, where each "_" matches any one character. So
// "2___.__._.2" matches any code that starts with 2 and has 2 as its eleventh character, such as
// 2421.99.1.2.
const QStringList kOtherRevenue
    = { "19", "2___.__._.2", "2___.__._.4", "2___.__._.5", "2___.__._.6", "2___.__._.7", "2___.__._.8" };

// Structures S18 and S19 differ only where stated.
std::optional<Condition> upTo2019(S s, int row, const QString &state)
{
    // This flag alone tells S18 from S19. The state matters only for rows 26 and 27 of S18.
    const bool s18 = s == S::S18;
    switch (row) {
    case 3:
        return any({ "1118.01.1" });
    case 4:
        return any({ "1118.02.3", "1118.02.4" });
    case 5:
        return any({ "1118.01.4" });
    case 6:
        return any({ "1113.03.1", "1113.03.4" });
    case 7:
        return any({ "11" }, kOtherTaxesS18);
    case 8: {
        Condition c = any({ "12" });
        // Only S19 sets this flag, which asks the caller to append the context's contributions
        // filter. predicate never reads it.
        c.appendFiltroContr = !s18;
        return c;
    }
    case 10:
        return any({ "1321", "1329" }, { "1321.00.6.1" });
    case 11:
        return any(
            { "13" }, { "1321.00.1.1", "1321.00.2.1", "1321.00.3.1", "1321.00.4.1", "1321.00.5.1", "1329" });
    case 12:
        return any({ "14" });
    case 13:
        return any({ "15" });
    case 14:
        return any({ "16" });
    case 16:
        return any({ "1718.01.2.1", "1718.01.3.1", "1718.01.4.1" });
    case 17:
        return any({ "1728.01.1.1" });
    case 18:
        return any({ "1728.01.2.1" });
    case 19:
        return any({ "1718.01.5.1" });
    case 20:
        return any({ "1718.06.1.1" });
    case 21:
        return any({ "1728.01.3.1" });
    case 22:
        // Row 22 takes 1758.01.2 in S18 but 1718.09.1.1 in S19, matching the two row-23 exclusion
        // lists.
        return s18 ? any({ "1758.01.1.1", "1758.01.2" }) : any({ "1758.01.1.1", "1718.09.1.1" });
    case 23:
        return any({ "17" }, s18 ? kOtherTransfersS18 : kOtherTransfersS19);
    case 24:
        return any(kOtherRevenue);
    case 26:
        // Pension contributions of type-8 entities only. S19 uses 1218.01 and 1218.02. S18 uses
        // the 1210.04 groups: the whole groups for SP, and only their .1 sub-accounts for other
        // states.
        if (!s18)
            return entity8({ "1218.01", "1218.02" });
        if (state == QLatin1String("SP"))
            return entity8({ "1210.04.2", "1210.04.3", "1210.04.4", "1210.04.6", "1210.04.7", "1210.04.8" });
        return entity8(
            { "1210.04.2.1", "1210.04.3.1", "1210.04.4.1", "1210.04.6.1", "1210.04.7.1", "1210.04.8.1" });
    case 27:
        // PI under S18 adds a parenthesised complete condition. predicate keeps it as written,
        // except that it renames Y. to the alias.
        if (s18 && state == QLatin1String("PI"))
            return any({ "1990.03.1.1", "((Y.CODRE LIKE '12%') AND (Y.TIPO = 'CF'))" });
        return any({ "1990.03" });
    case 28:
        return any({ "95", "97" });
    case 30:
        // Rows 30 and 32 do not exist in S18, so there is no condition for them.
        if (s18)
            return std::nullopt;
        return any({ "1718.08" });
    case 32:
        if (s18)
            return std::nullopt;
        return source(QStringLiteral("3120"));
    default:
        return std::nullopt;
    }
}

// Overrides the rows S20 renumbered and delegates every other row to the S19 table. The empty
// state is harmless because no S19 branch reads it. For example, row 12 gives "14" and row 32
// gives source 3120.
std::optional<Condition> s20(int row)
{
    switch (row) {
    case 7:
        return any({ "11" }, kOtherTaxesS20);
    case 8:
        // S20 leaves 1218.03 and 1218.04 out here, so this row needs no contributions filter from
        // the caller.
        return any({ "12" }, { "1218.03", "1218.04" });
    case 10:
        return any({ "1321.00.1", "1321.00.2", "1321.00.3", "1321.00.4", "1321.00.5", "1329.00.1" });
    case 11:
        return any(
            { "13" }, { "1321.00.1", "1321.00.2", "1321.00.3", "1321.00.4", "1321.00.5", "1329.00.1" });
    case 16:
        return any({ "1718.01.2", "1718.01.3", "1718.01.4" });
    case 17:
        return any({ "1728.01.1" });
    case 18:
        return any({ "1728.01.2" });
    case 19:
        return any({ "1718.01.5" });
    case 20:
        return any({ "1718.06.1" });
    case 21:
        return any({ "1728.01.3" });
    case 22:
        return any({ "1758.01.1", "1718.09.1" });
    case 23:
        return any({ "17" }, kOtherTransfersS20);
    case 26:
        return entity8({ "1218.01", "1218.02" });
    case 30:
        // In S20, row 30 becomes the 171 transfers with complement 3110, replacing S19's 1718.08
        // account.
        return source(QStringLiteral("3110"));
    case 34:
        // Row 34 exists from S20 on; S19 has no condition for it.
        return any({ "1321.00.4" });
    default:
        return upTo2019(S::S19, row, QString());
    }
}

// Overrides S22's renumbered rows and falls back to s20, which in turn falls back to S19. For
// example, row 28 reaches "95" and "97" through both delegations.
std::optional<Condition> s22(int row)
{
    switch (row) {
    case 3:
        return any({ "1112.50.0" });
    case 4:
        return any({ "1114.51.1", "1114.51.2" });
    case 5:
        return any({ "1112.53.0" });
    case 6:
        return any({ "1113.03.1", "1113.03.4" });
    case 7:
        return any({ "11" }, kOtherTaxesS22);
    case 8:
        // Unlike S20, the contributions row here takes all of 12 with no exclusion.
        return any({ "12" });
    case 10:
        return any({ "1321.01", "1321.02", "1321.03", "1321.04", "1321.05", "1329.99.9" });
    case 11:
        return any({ "13" }, { "1321.01", "1321.02", "1321.03", "1321.04", "1321.05", "1329.99.9" });
    case 16:
        return any({ "1711.51.0", "1711.51.1", "1711.51.2", "1711.51.3" });
    case 17:
        return any({ "1721.50.0" });
    case 18:
        return any({ "1721.51.0" });
    case 19:
        return any({ "1711.52.0" });
    case 20:
        return any({ "1719.51.0" });
    case 21:
        return any({ "1721.52.0" });
    case 22:
        return any({ "1751.50", "1715.5" });
    case 23:
        return any({ "17" }, kOtherTransfersS22);
    case 24:
        return any({ "19" });
    case 26:
        return entity8({ "1215.01", "1215.03" });
    case 27:
        return any({ "1215.02", "1215.50", "1215.51", "1999.03" });
    case 30:
        return source(QStringLiteral("3110"));
    case 32:
        return source(QStringLiteral("3120"));
    case 34:
        return any({ "1321.04" });
    default:
        return s20(row);
    }
}

// One account pattern of a list.
Condition one(const QString &pattern)
{
    return any({ pattern });
}

// kOtherRevenue without "19"; rclList adds "19" as a separate entry before these.
const QStringList kWildcardOther
    = { "2___.__._.2", "2___.__._.4", "2___.__._.5", "2___.__._.6", "2___.__._.7", "2___.__._.8" };

// The accounts of a list in its order: the taxes one by one, contributions, the other
// taxes, patrimonial revenue, the other current revenues, the transfers one by one and the
// rest of them, the other revenues, the servants' contributions of the pension regime, the
// compensation between regimes and the FUNDEB deductions.
struct RclList
{
    // Each tax is its own entry; only the first three are excluded from the other-taxes entry.
    QStringList taxes; // the last three of the tax list of both years are the same
    QStringList patrimonialOut;
    QStringList otherPatrimonialOut;
    // Each transfer is its own entry, and all of them are excluded from the "17" entry.
    QStringList transfers;
    QStringList pension;
    QString compensation;
};

// Builds the entries in this order: taxes, 12, other taxes, 1321/1329, 13, 14 to 16, transfers,
// other transfers, 19, six wildcards, pension, compensation, 95 and 97. With 6 taxes and 10
// transfers, as both years have, that gives 6 + 7 + 10 + 2 + 6 + 4 = 35 entries.
QList<Condition> rclList(const RclList &l)
{
    QList<Condition> list;
    for (const QString &code : l.taxes)
        list << one(code);
    list << one("12") << any({ "11" }, l.taxes.mid(0, 3)) << any({ "1321", "1329" }, l.patrimonialOut)
         << any({ "13" }, l.otherPatrimonialOut) << one("14") << one("15") << one("16");
    for (const QString &code : l.transfers)
        list << one(code);
    list << any({ "17" }, l.transfers) << one("19");
    for (const QString &code : kWildcardOther)
        list << one(code);
    return list << entity8(l.pension) << one(l.compensation) << one("95") << one("97");
}

} // namespace

Condition Anexo3Conditions::codes(QStringList include, QStringList exclude)
{
    Condition c;
    c.include = std::move(include);
    c.exclude = std::move(exclude);
    return c;
}

Condition Anexo3Conditions::entity8(QStringList include)
{
    // Adds the entity-type-8 flag to a code condition; predicate turns this flag into (T.TIPO =
    // 8).
    Condition c = codes(std::move(include));
    c.entityType8 = true;
    return c;
}

Condition Anexo3Conditions::goIndividualAmendments2022()
{
    // Both items start with "(", so predicate ORs them as complete conditions on the chosen alias.
    return codes({ "((Y.CODRE LIKE '171%') AND (Y.FONCODIGO IN ('80', '81')))",
        "((Y.CODRE LIKE '172%') AND (Y.FONCODIGO IN ('36', '37')))" });
}

// ANDs together the include alternatives, the exclusions, the source complement, the further
// conditions and the entity test. For example, codes({"11"}, {"1118.01.1"}) on "RR" gives
// ((RR.CODRE LIKE '11%')) AND (RR.CODRE NOT LIKE '1118.01.1%'). A condition with nothing set gives
// an empty string.
QString Anexo3Conditions::predicate(const Condition &c, const QString &alias)
{
    const QString code = alias + QStringLiteral(".CODRE");
    QStringList parts;
    if (!c.include.isEmpty()) {
        QStringList alternatives;
        for (const QString &item : c.include) {
            // Items are the program's own patterns, never outside input; one starting with
            // "(" is a complete condition written on Y.
            alternatives << (item.startsWith(u'(') ? QString(item).replace(QStringLiteral("Y."), alias + u'.')
                                                   : QStringLiteral("(%1 LIKE '%2%')").arg(code, item));
        }
        parts << u'(' + alternatives.join(QStringLiteral(" OR ")) + u')';
    }
    for (const QString &item : c.exclude)
        parts << QStringLiteral("(%1 NOT LIKE '%2%')").arg(code, item);
    if (!c.compfr.isEmpty())
        parts << QStringLiteral("(%1.COMPFR_STN = '%2')").arg(alias, c.compfr);
    for (const QString &item : c.also)
        parts << QString(item).replace(QStringLiteral("Y."), alias + u'.');
    if (c.entityType8)
        parts << QStringLiteral("(T.TIPO = 8)");
    return parts.join(QStringLiteral(" AND "));
}

// Any year outside 2019 to 2022, 2018 included, yields an empty list.
QList<Condition> Anexo3Conditions::rclAccounts(int year)
{
    // List L (2019 to 2021) and L22 (2022).
    if (year >= 2019 && year <= 2021)
        return rclList({ { "1118.01.1", "1118.02.3", "1118.02.4", "1118.01.4", "1113.03.1", "1113.03.4" },
            { "1321.00.6.1" }, { "1321.00.1.1", "1321.00.2.1", "1321.00.3.1" },
            { "1718.01.2.1", "1718.01.3.1", "1718.01.4.1", "1728.01.1.1", "1728.01.2.1", "1718.01.5.1",
                "1718.06.1.1", "1728.01.3.1", "1758.01.1.1", "1718.09.1.1" },
            { "1218.01", "1218.02" }, QStringLiteral("1990.03") });
    if (year == 2022)
        return rclList({ { "1112.50.0", "1114.51.1", "1114.51.2", "1112.53.0", "1113.03.1", "1113.03.4" },
            { "1321.06.0.1" }, { "1321.01.0.1", "1321.02.0.1", "1321.03.0.1" },
            { "1711.51.1.1", "1711.51.2.1", "1711.51.3.1", "1721.50.0.1", "1721.51.0.1", "1711.52.0.1",
                "1719.51.0.1", "1721.52.0.1", "1751.50.0.1", "1715.50.0.1" },
            { "1215.01" }, QStringLiteral("1999.03") });
    return {};
}

std::optional<Condition> Anexo3Conditions::revenue(Structure structure, int row, const QString &state)
{
    switch (structure) {
    case S::S18:
    case S::S19:
        return upTo2019(structure, row, state);
    case S::S20:
        return s20(row);
    case S::S22:
        return s22(row);
    }
    return std::nullopt;
}

// Row 4 outside S22 narrows to 1118.02.3. Every other case returns none, so the revenue condition
// stands.
std::optional<Condition> Anexo3Conditions::deductedAccount(Structure structure, int row)
{
    // ISS: the revenue takes 1118.02.3 and 1118.02.4, its deductions only those of 1118.02.3.
    if (row == 4 && structure != S::S22)
        return any({ "1118.02.3" }, { "1118.02.4" });
    return std::nullopt;
}

} // namespace vqt
