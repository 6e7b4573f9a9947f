#pragma once

#include "core/shell/image_list.h"

namespace vqt {

// The image-list module: made once at start-up, kept until the program ends; every screen
// takes its button images from these lists.
class TDMImg
{
public:
    TDMImg();

    ImageList Img16x16;
    ImageList ImgImpressao;
    ImageList ImgCadastro32x32;
    ImageList Img24x24;
    ImageList ImgCadastro26x26;
    ImageList ImgGeral32x32;
    ImageList ImgGeral26x26;
    ImageList ImgGeral48x48;
    ImageList Img12x12;
};

// The program's module; made on first use (needs a QApplication).
TDMImg &DMImg();

} // namespace vqt
