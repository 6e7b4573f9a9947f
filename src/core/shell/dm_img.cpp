/*
 * Builds the program's image-list module on the first call to DMImg and keeps it in a
 * function-local static, then frees it through a Qt post routine when the application object is
 * destroyed.
 */
#include "core/shell/dm_img.h"

#include <QCoreApplication>
#include <memory>

namespace vqt {

TDMImg::TDMImg()
    : Img16x16(QStringLiteral("Img16x16"), 16)
    , ImgImpressao(QStringLiteral("ImgImpressao"), 24)
    , ImgCadastro32x32(QStringLiteral("ImgCadastro32x32"), 32)
    , Img24x24(QStringLiteral("Img24x24"), 24)
    , ImgCadastro26x26(QStringLiteral("ImgCadastro26x26"), 26)
    , ImgGeral32x32(QStringLiteral("ImgGeral32x32"), 32)
    , ImgGeral26x26(QStringLiteral("ImgGeral26x26"), 26)
    , ImgGeral48x48(QStringLiteral("ImgGeral48x48"), 48)
    , Img12x12(QStringLiteral("Img12x12"), 12)
{ }

namespace {

std::unique_ptr<TDMImg> &module()
{
    static std::unique_ptr<TDMImg> instance;
    return instance;
}

// Runs as a post routine, so the lists are dropped during application shutdown.
void releaseModule()
{
    module().reset();
}

} // namespace

TDMImg &DMImg()
{
    // Only the call that creates the module registers the post routine, so it is added once.
    if (!module()) {
        module() = std::make_unique<TDMImg>();
        // The images go with the application, not after it.
        qAddPostRoutine(releaseModule);
    }
    return *module();
}

} // namespace vqt
