/*
 * Appends collections, mirrors sprites and picks a banner top by number for one container of
 * building textures.
 */
#include "textures/ebuildingtextures.h"

#include <cmath>

#include "textures/ebuildingsheet.h"
#include "textures/etexture.h"

eTextureCollection& addTextureCollection(std::vector<eTextureCollection>& list,
                                         SDL_Renderer* renderer) {
    // The reference is good until the next append, which may move the elements.
    return list.emplace_back(renderer);
}

eBuildingTextures::eBuildingTextures(int tileW, int tileH, SDL_Renderer* r)
    : tileWidth(tileW), tileHeight(tileH), renderer(r) {}

void eBuildingTextures::addMirrored(const eTextureCollection& source,
                                    eTextureCollection& target) const {
    // The source would grow with every pass and the loop never end.
    if(&source == &target) return;
    for(int i = 0; i < source.size(); i++) {
        const std::shared_ptr<eTexture>& s = source.getTexture(i);
        // Added before the null check, so both collections keep matching indices.
        std::shared_ptr<eTexture>& t = target.addTexture();
        if(!s) continue;
        // At tile height 60 a width of 120 becomes 60; an x offset of 10 then mirrors to 50.
        const int width30 = static_cast<int>(std::round(s->width() * 30.0 / tileHeight));
        t->setFlipTexture(s);
        t->setParentTexture(nullptr, s->x(), s->y(), s->width(), s->height());
        t->setOffset(width30 - s->offsetX(), s->offsetY());
    }
}

const std::shared_ptr<eTexture>& eBuildingTextures::bannerTop(int n) const {
    const std::shared_ptr<eTexture>* const tops[10] = {
        &bannerTop0, &bannerTop1, &bannerTop2, &bannerTop3, &bannerTop4,
        &bannerTop5, &bannerTop6, &bannerTop7, &bannerTop8, &bannerTop9};
    // For -1 this is (-1 + 10) % 10 = 9.
    return *tops[((n % 10) + 10) % 10];
}
