/*
 * Feeds typed text to each mapping check and compares the ok flag with either the normalized value
 * to store or the refusal warning. A second test pins the size and ends of the fixed court code
 * lists.
 */
#include "submission/mappings/court_code_lists.h"
#include "submission/mappings/mapping_checks.h"

#include <gtest/gtest.h>

namespace vqt {
namespace {

// check is a plain function pointer, so every check runs through the same loop.
struct CheckCase
{
    const char *name;
    CheckResult (*check)(const QString &);
    const char *typed;
    bool ok;
    const char *stored; // accepted: what is stored; refused: the warning
};

TEST(MappingChecks, AcceptAndRefuseAsTheCourtListsSay)
{
    // Accepted values are stored padded: function 5 as "05", retention 7 as "007". A two-digit
    // source gets the length warning, while 123 has three digits but is refused as not on the
    // list.
    const CheckCase cases[] = {
        { "group 1", ChecaGrupoFonte, "1", true, "1" },
        { "group 3", ChecaGrupoFonte, "3", true, "3" },
        { "group 9", ChecaGrupoFonte, "9", true, "9" },
        { "group 2", ChecaGrupoFonte, "2", false, "Fonte inválida, consulte a tabela ao lado." },
        { "group empty", ChecaGrupoFonte, "", false, "Fonte inválida, consulte a tabela ao lado." },
        { "source 121", ChecaFonte, "121", true, "121" },
        { "source 123", ChecaFonte, "123", false, "Recurso inválida, consulte a tabela ao lado." },
        { "source 12", ChecaFonte, "12", false, "O código deve ter 3 digitos conforme tabela ao lado!" },
        { "function 5", ChecaFuncao, "5", true, "05" },
        { "function 29", ChecaFuncao, "29", false, "Função inválida, consulte a tabela ao lado." },
        { "function empty", ChecaFuncao, " ", false, "Função inválida, consulte a tabela ao lado." },
        { "subfunction 10", ChecaSubFuncao, "10", false, "SubFunção inválida, consulte a tabela ao lado." },
        { "subfunction 122", ChecaSubFuncao, "122", true, "122" },
        { "retention 7", ChecaRetencao, "7", true, "007" },
        { "retention 37", ChecaRetencao, "37", false, "Código inválido, consulte a tabela ao lado." },
    };
    for (const CheckCase &c : cases) {
        const CheckResult r = c.check(QString::fromUtf8(c.typed));
        EXPECT_EQ(r.ok, c.ok) << c.name;
        // The expected ok flag picks whether the value or the warning is compared, so each case
        // checks only one of them.
        EXPECT_EQ(c.ok ? r.value : r.warning, QString::fromUtf8(c.stored)) << c.name;
    }
}

TEST(MappingChecks, FixedListsHaveTheCourtsSizes)
{
    // 62 source codes, running from "000" to "122".
    EXPECT_EQ(courtSources().codes().size(), 62);
    EXPECT_EQ(courtSources().codes().first(), QStringLiteral("000"));
    EXPECT_EQ(courtSources().codes().last(), QStringLiteral("122"));
    EXPECT_EQ(courtFunctions().codes().size(), 30);
    EXPECT_EQ(courtSubfunctions().codes().size(), 112);
    EXPECT_EQ(courtRetentionKinds().codes().size(), 36);
    EXPECT_TRUE(courtSources().helpText().contains(QStringLiteral("Recursos da Saúde")));
}

} // namespace
} // namespace vqt
