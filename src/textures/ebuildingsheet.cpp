/*
 * Cuts images of one sheet into the members of a texture container. The constructor picks the
 * frame table for the container's tile height and hands it to the loader; the methods then pass
 * the loader the sheet's first image number with the image wanted. Single sprites replace a
 * pointer, while the other methods append.
 */
#include "textures/ebuildingsheet.h"

#include "textures/ebuildingtextures.h"
#include "textures/etexture.h"

eBuildingSheet::eBuildingSheet(const eBuildingTextures& c, const char* name,
                               const eFrameTables& frames,
                               const std::vector<eSpriteOffset>* offsets, int first)
    : mFrames(frames.forHeight(c.tileHeight)),
      mLoader(c.tileHeight, name, mFrames, offsets, c.renderer),
      mFirst(first),
      mRenderer(c.renderer) {}

void eBuildingSheet::texture(std::shared_ptr<eTexture>& out, int image) {
    out = mLoader.loadTexture(mFirst, image);
}

void eBuildingSheet::texture(std::shared_ptr<eTexture>& out, int image, int x, int y) {
    out = mLoader.loadTexture(mFirst, image);
    out->setOffset(x, y);
}

void eBuildingSheet::pageTexture(std::shared_ptr<eTexture>& out, int image, int x, int y) {
    const int row = image - mFirst;
    if(mFrames.size() != 1 || row != 0 || mFrames[0].page < 0 || !mLoader.page(mFrames[0].page)) {
        // No page to carry the offset: the member stays empty and draws
        // nothing.
        out = nullptr;
        return;
    }
    out = mLoader.loadTexture(mFirst, image);
    out->setOffset(x, y);
}

void eBuildingSheet::range(eTextureCollection& target, int from, int to) {
    for(int i = from; i <= to; i++) mLoader.load(mFirst, i, target);
}

void eBuildingSheet::groups(std::vector<eTextureCollection>& list, int from, int count, int size) {
    list.reserve(list.size() + static_cast<size_t>(count));
    for(int k = 0; k < count; k++) {
        // With from 10 and size 4, group 2 starts at 18 and ends at 21.
        const int start = from + k * size;
        range(addTextureCollection(list, mRenderer), start, start + size - 1);
    }
}

void eBuildingSheet::alternate(eTextureCollection& a, eTextureCollection& b, int from, int to) {
    // An unpaired last image is left out: 5 to 9 puts 5 and 7 into a, 6 and 8 into b.
    for(int i = from; i + 1 <= to; i += 2) {
        mLoader.load(mFirst, i, a);
        mLoader.load(mFirst, i + 1, b);
    }
}

void eBuildingSheet::eightDirections(std::vector<eTextureCollection>& list, int from, int to) {
    // The loader's end is exclusive, hence the added one.
    mLoader.loadEightDirections(mFirst, from, to + 1, list);
}

void eBuildingSheet::image(eTextureCollection& target, int image) {
    mLoader.load(mFirst, image, target);
}
