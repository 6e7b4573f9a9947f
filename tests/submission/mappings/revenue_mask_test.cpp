// "Classif. Receita": the court's revenue code is typed under its mask; letters are dropped
// as they are typed and a code left with nothing typed is stored as null, never as the
// mask's bare dots.
#include "mapping_fixture.h"
#include "submission/registries/registry_fixture.h"

#include "core/screen/data_grid.h"
#include "submission/mappings/frm_receita_vqt.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace vqt::test {
namespace {

TEST(RevenueMaskScreen, TypedDigitsAreStoredWithTheMaskAndNothingTypedIsNull)
{
    MappingFixture f;
    f.start();
    Tfrmreceitavqt form(f.dm->dm());
    RegistryFixture::showActive(form);
    DataGrid &grid = *form.DBG;
    const int row = 0;
    const QString code = grid.model()->index(row, 1).data().toString();
    const QString sql = QStringLiteral("SELECT COD_VQT FROM RECTAB WHERE CODRE = '%1'").arg(code);
    auto leaveRow = [&] {
        grid.setCurrentIndex(grid.model()->index(row + 1, 0));
        QCoreApplication::processEvents();
    };

    struct Step
    {
        const char *keys;
        const char *stored; // "" for null
    };
    const Step steps[] = {
        { "1a1b1c2d5001", "1.1.1.2.50.0.1." },
        { "abc", "" },
        { "x", "" },
    };
    for (const Step &s : steps) {
        RegistryFixture::typeInCell(grid, row, 0, QString::fromLatin1(s.keys));
        leaveRow();
        EXPECT_EQ(f.text(sql), QString::fromLatin1(s.stored)) << s.keys;
    }
    EXPECT_TRUE(f.prompter.texts().isEmpty()) << f.prompter.texts().join(u'|').toStdString();
}

} // namespace
} // namespace vqt::test
