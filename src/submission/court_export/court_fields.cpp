/*
 * Holds fixed tables that map stored annex row codes to court field numbers. Each table is a list
 * of Range runs, and mapped scans those runs in order. The first run that covers the code gives
 * its starting field plus the code's offset; a code no run covers gives 0, meaning no field. The
 * public functions choose a table, except annex 12, which uses arithmetic. Annex 04's table is
 * chosen by section and plan. The quadrimester helpers group bimesters in pairs.
 */
#include "submission/court_export/court_fields.h"

#include <initializer_list>

namespace vqt {
namespace {

// A run of codes [first, last] mapped onto fields starting at `field`.
struct Range
{
    int first;
    int last;
    int field;
};

// Example: in kAnexo03, code 20 falls in {16, 25, 20}, so it gives 20 + (20 − 16) = 24; code 30
// matches no run and gives 0.
int mapped(std::initializer_list<Range> ranges, int code)
{
    for (const Range &r : ranges) {
        if (code >= r.first && code <= r.last)
            return r.field + (code - r.first);
    }
    return 0;
}

// Court annex 03: orders 3 to 5, 19, 30 and 34 are the statement's own subtotals.
constexpr std::initializer_list<Range> kAnexo03 = {
    { 1, 2, 1 },
    { 3, 3, 6 },
    { 4, 4, 8 },
    { 5, 5, 7 },
    { 6, 15, 9 },
    { 16, 25, 20 },
    { 26, 28, 31 },
    { 29, 29, 35 },
};

// Code 19 gives field 19 and code 20 gives field 21, so field 20 is never produced.
constexpr std::initializer_list<Range> kAnexo04ReceitaP = { { 1, 19, 1 }, { 20, 33, 21 } };
// Row 27 of the pay-as-you-go plan has no court field.
constexpr std::initializer_list<Range> kAnexo04ReceitaF
    = { { 1, 19, 101 }, { 20, 26, 121 }, { 28, 33, 128 } };
// Codes 1–17 give fields 35–51.
constexpr std::initializer_list<Range> kAnexo04DespesaP = { { 1, 17, 35 } };
constexpr std::initializer_list<Range> kAnexo04DespesaF = { { 1, 17, 134 } };
constexpr std::initializer_list<Range> kAnexo04AporteP = { { 1, 5, 53 } };
constexpr std::initializer_list<Range> kAnexo04AporteF = { { 1, 2, 151 } };
constexpr std::initializer_list<Range> kAnexo04DireitoP = { { 1, 3, 58 } };

// Code 6 gives field 9 and code 14 gives 18, so fields 6–8 and 14–17 are never produced; code 44
// gives 51.
constexpr std::initializer_list<Range> kAnexo06
    = { { 1, 5, 1 }, { 6, 13, 9 }, { 14, 43, 18 }, { 44, 81, 51 } };

// Code 12 gives field 15 and code 115 gives 118, so fields 12–14 are never produced.
constexpr std::initializer_list<Range> kAnexo11 = { { 1, 11, 1 }, { 12, 115, 15 } };

// Court annex 15: field 16 has no stored row.
constexpr std::initializer_list<Range> kAnexo15 = { { 1, 15, 1 }, { 17, 24, 16 } };

// Codes are reordered: code 9 goes to 9999, code 10 to field 9, code 11 to 18, and codes 12–18 to
// fields 10–16.
constexpr std::initializer_list<Range> kAnexo39
    = { { 1, 8, 1 }, { 9, 9, 9999 }, { 10, 10, 9 }, { 11, 11, 18 }, { 12, 18, 10 } };

// Any value outside 1 to 4, including 0 or 7, falls through to "3".
QString quadrimestre(int bimestre)
{
    if (bimestre == 1 || bimestre == 2)
        return QStringLiteral("1");
    if (bimestre == 3 || bimestre == 4)
        return QStringLiteral("2");
    return QStringLiteral("3");
}

} // namespace

int CampoAnexo03(int codigo)
{
    return mapped(kAnexo03, codigo);
}

int CampoAnexo04(const QString &tipoRelatorio, const QString &tipoPlano, int codigo)
{
    // Any plan letter other than "P" selects one of the F tables.
    const bool p = tipoPlano == u"P";
    if (tipoRelatorio == u"RECEITA")
        return mapped(p ? kAnexo04ReceitaP : kAnexo04ReceitaF, codigo);
    if (tipoRelatorio == u"DESPESA")
        return mapped(p ? kAnexo04DespesaP : kAnexo04DespesaF, codigo);
    if (tipoRelatorio == u"APORTE")
        return mapped(p ? kAnexo04AporteP : kAnexo04AporteF, codigo);
    // DIREITO_RPPS has a table only for plan "P"; with any other plan, and for any other section,
    // the result is 0.
    if (tipoRelatorio == u"DIREITO_RPPS" && p)
        return mapped(kAnexo04DireitoP, codigo);
    return 0;
}

int CampoAnexo06(int codigo)
{
    return mapped(kAnexo06, codigo);
}

int CampoAnexo11(int codigo)
{
    return mapped(kAnexo11, codigo);
}

int CampoAnexo12(int codigo, const QString &tipoRelatorio, int nivel1)
{
    // Codes 1–51 pass through unchanged. Otherwise only DESPESA_SUBFUNCAO rows with nivel1 between
    // 1 and 8 map, to fields 52–59; for example, nivel1 3 gives 54.
    if (codigo >= 1 && codigo <= 51)
        return codigo;
    if (tipoRelatorio == u"DESPESA_SUBFUNCAO" && nivel1 >= 1 && nivel1 <= 8)
        return 51 + nivel1;
    return 0;
}

// Here the input is the court field and the result is the stored code: field 17 gives 16, and
// field 16 gives 0.
int CampoAnexo15(int campo)
{
    return mapped(kAnexo15, campo);
}

int CampoAnexo39(int codigo)
{
    return mapped(kAnexo39, codigo);
}

QString QuadrimestreAnexo16(int bimestre)
{
    return quadrimestre(bimestre);
}

QString QuadrimestreAnexo18(int bimestre)
{
    return quadrimestre(bimestre);
}

} // namespace vqt
