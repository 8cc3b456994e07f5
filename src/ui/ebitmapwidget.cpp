/*
 * Paints one picture from the interface textures, picked by a type number. Painting asks for the
 * picture first and gives up without one, then takes its target size from the size hint.
 */
#include "ui/ebitmapwidget.h"

#include <cmath>

#include <SDL2/SDL_rect.h>

#include "textures/egametextures.h"
#include "textures/etexture.h"
#include "ui/epainter.h"

std::shared_ptr<eTexture> eBitmapWidget::picture() const {
    eInterfaceTextures* const t = interfaceTexturesOfSize(resolution().uiSize());
    if(!t) return nullptr;
    using I = eInterfaceTextures;
    // Pointers to members let a type number select a field of whichever texture set matches the
    // current interface size.
    static constexpr std::shared_ptr<eTexture> I::*loading[12] = {
        &I::loadingPicture01, &I::loadingPicture02, &I::loadingPicture03,
        &I::loadingPicture04, &I::loadingPicture05, &I::loadingPicture06,
        &I::loadingPicture07, &I::loadingPicture08, &I::loadingPicture09,
        &I::loadingPicture10, &I::loadingPicture11, &I::loadingPicture12};
    static constexpr std::shared_ptr<eTexture> I::*maps[6] = {
        &I::campaignMap1, &I::campaignMap2, &I::campaignMap3,
        &I::campaignMap4, &I::campaignMap5, &I::campaignMap6};
    if(mPictureType >= 0 && mPictureType <= 11) return t->*loading[mPictureType];
    if(mPictureType >= 12 && mPictureType <= 17) {
        // Type 14 gives map 3: that map is loaded first, then read from maps[2]. Reading before
        // loading could return a picture not yet there.
        const int map = mPictureType - 11;
        t->loadCampaignMap(map);
        return t->*maps[map - 1];
    }
    return t->loadingPicture01;
}

void eBitmapWidget::sizeHint(int& width, int& height) {
    const double s = interfaceScale() * mZoom;
    // A scale of 1 with a zoom of 1.5 gives 600 x 450.
    width = static_cast<int>(std::lround(s * 400));
    height = static_cast<int>(std::lround(s * 300));
}

void eBitmapWidget::paintEvent(ePainter& painter) {
    const std::shared_ptr<eTexture> p = picture();
    if(!p) return;
    int w = 0;
    int h = 0;
    sizeHint(w, h);
    const SDL_Rect src{0, 0, p->width(), p->height()};
    const SDL_Rect dst{painter.x(), painter.y(), w, h};
    renderRootTexture(p.get(), painter.renderer(), &src, &dst, false);
}
