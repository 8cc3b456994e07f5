/*
 * Turns rows of a sheet's frame table into textures that are rectangles of a shared page image, or
 * mirrors of textures made earlier. Every public load form comes down to cut, mirror or, for a
 * one-row table, the page itself. The frame table gives page and rectangle, the optional offset
 * table gives the draw offset, and pages are fetched through a cache on first use. Direction forms
 * append to the caller's collections and depend on cutting a source before its mirror.
 */
#include "textures/espriteloader.h"

#include <cstdint>
#include <cstdio>

#include "textures/epackreader.h"
#include "textures/etexture.h"

eSpriteLoader::eSpriteLoader(int tileHeight, const std::string& sheetName,
                             const std::vector<eSpriteFrame>& frames,
                             const std::vector<eSpriteOffset>* offsets,
                             SDL_Renderer* renderer)
    : mFolder(std::to_string(tileHeight)),
      mSheetName(sheetName),
      mFrames(frames),
      mOffsets(offsets),
      mRenderer(renderer) {}

eSpriteLoader::~eSpriteLoader() = default;

// The subtraction is done in 64 bits so that extreme image numbers cannot wrap round into a valid
// row.
const eSpriteFrame* eSpriteLoader::frameRow(int first, int image) const {
    const int64_t row = static_cast<int64_t>(image) - first;
    if(row < 0 || row >= static_cast<int64_t>(mFrames.size())) {
        printf("Sheet '%s/%s' image %i: frame row %lli outside the table of %zu rows\n",
               mFolder.c_str(), mSheetName.c_str(), image, static_cast<long long>(row),
               mFrames.size());
        return nullptr;
    }
    return &mFrames[static_cast<size_t>(row)];
}

// Offsets are numbered by image alone, without first: with first 41, image 50 has frame row 9 but
// offset row 49. The offset is zeroed before any test, so it holds a value on failure too.
bool eSpriteLoader::offsetRow(int image, eSpriteOffset& offset) const {
    offset = {0, 0};
    if(!mOffsets) return true;
    const int64_t row = static_cast<int64_t>(image) - 1;
    if(row < 0 || row >= static_cast<int64_t>(mOffsets->size())) {
        printf("Sheet '%s/%s' image %i: offset row %lli outside the table of %zu rows\n",
               mFolder.c_str(), mSheetName.c_str(), image, static_cast<long long>(row),
               mOffsets->size());
        return false;
    }
    offset = (*mOffsets)[static_cast<size_t>(row)];
    return true;
}

namespace {
// Whether the rectangle of row lies on a page of width x height.
bool rowInsidePage(const eSpriteFrame& row, int width, int height) {
    // The sums are widened so that a large position plus size cannot overflow and pass as small. A
    // rectangle may end exactly on the page edge: x 100 with width 28 fits a page 128 wide.
    const int64_t right = static_cast<int64_t>(row.x) + row.width;
    const int64_t bottom = static_cast<int64_t>(row.y) + row.height;
    return row.x >= 0 && row.y >= 0 && row.width >= 0 && row.height >= 0 &&
           right <= width && bottom <= height;
}
}

// Both table rows are fetched before the texture is touched, so a failed lookup leaves it as it
// was added. A missing frame row skips the offset lookup and its message.
void eSpriteLoader::cut(int first, int image, eTexture& texture) {
    const eSpriteFrame* const row = frameRow(first, image);
    eSpriteOffset offset;
    if(!row || !offsetRow(image, offset)) return;
    if(row->page < -1) {
        printf("Sheet '%s/%s' image %i: page %i is no page\n", mFolder.c_str(),
               mSheetName.c_str(), image, row->page);
        return;
    }
    // Page -1 skips this block but still receives its offset below.
    if(row->page >= 0) {
        const std::shared_ptr<eTexture>& pageTexture = page(row->page);
        // A page that could not be loaded has no size to test against; the rectangle is still
        // stored, with a null parent.
        if(pageTexture && !rowInsidePage(*row, pageTexture->width(), pageTexture->height())) {
            printf("Sheet '%s/%s' image %i: rectangle %i, %i, %i x %i outside page %i of "
                   "%i x %i\n",
                   mFolder.c_str(), mSheetName.c_str(), image, row->x, row->y, row->width,
                   row->height, row->page, pageTexture->width(), pageTexture->height());
            return;
        }
        texture.setParentTexture(pageTexture, row->x, row->y, row->width, row->height);
    }
    texture.setOffset(offset.x, offset.y);
}

void eSpriteLoader::mirror(int image, const std::shared_ptr<eTexture>& source,
                           eTexture& texture) {
    eSpriteOffset offset;
    if(!offsetRow(image, offset)) return;
    // The mirror has no parent page of its own: it refers to the source texture and copies its
    // rectangle, so the source must already be cut. The offset comes from the mirrored image's own
    // row, not from the source.
    texture.setFlipTexture(source);
    texture.setParentTexture(nullptr, source->x(), source->y(), source->width(),
                             source->height());
    texture.setOffset(offset.x, offset.y);
}

std::shared_ptr<eTexture>& eSpriteLoader::load(int first, int image,
                                               eTextureCollection& target) {
    // The entry is added before cutting, so an image that fails still takes its place in the
    // collection.
    std::shared_ptr<eTexture>& texture = target.addTexture();
    cut(first, image, *texture);
    return texture;
}

std::shared_ptr<eTexture> eSpriteLoader::loadTexture(int first, int image) {
    // A one-row table names a whole picture: the page itself is the sprite.
    if(mFrames.size() == 1) {
        const eSpriteFrame* const row = frameRow(first, image);
        eSpriteOffset offset;
        if(!row || !offsetRow(image, offset)) return std::make_shared<eTexture>();
        if(row->page < 0) return std::make_shared<eTexture>();
        const std::shared_ptr<eTexture>& pageTexture = page(row->page);
        // A missing page gives a sprite that draws nothing, not a null one.
        if(!pageTexture) return std::make_shared<eTexture>();
        // This writes to the cached page texture, which is shared by everyone who got it from this
        // loader. Without an offset table its offset is left alone.
        if(mOffsets) pageTexture->setOffset(offset.x, offset.y);
        return pageTexture;
    }
    auto texture = std::make_shared<eTexture>();
    cut(first, image, *texture);
    return texture;
}

void eSpriteLoader::cutDirections(int first, int from, int to, int count, int step,
                                  int groupImages,
                                  std::vector<eTextureCollection>& target) {
    // Directions and mirror sources are counted from the first collection
    // this call appends.
    const size_t base = target.size();
    // All collections are appended before any cutting, since growing the vector later would
    // invalidate the references into it taken below.
    for(int d = 0; d < count; d++) target.emplace_back(mRenderer);
    // Only the first image of a group is tested against to, and a group is then processed whole:
    // from 1 and to 10 with groups of 8 gives two groups, reaching image 16.
    for(int k = 0; static_cast<int64_t>(from) + static_cast<int64_t>(groupImages) * k < to; k++) {
        for(int d = 0; d < count; d++) {
            const int image = from + groupImages * k + step * d;
            const std::shared_ptr<eTexture> texture =
                target[base + static_cast<size_t>(d)].addTexture();
            // With count 8, directions 0 to 3 and 7 are cut, while 4, 5 and 6 mirror 2, 1 and 0. A
            // source always has a lower direction than its mirror, so its frame k is already
            // present.
            if(d < count / 2 || d == count - 1) {
                cut(first, image, *texture);
            } else {
                const auto& source = target[base + static_cast<size_t>(count - 2 - d)];
                mirror(image, source.getTexture(k), *texture);
            }
        }
    }
}

void eSpriteLoader::cutDirectionsFlat(int first, int from, int to, int count,
                                      eTextureCollection& target) {
    // The collection may already hold textures, so mirror sources are counted from its size at
    // entry.
    const int base = target.size();
    for(int k = 0; static_cast<int64_t>(from) + static_cast<int64_t>(count) * k < to; k++) {
        for(int d = 0; d < count; d++) {
            const int image = from + count * k + d;
            const std::shared_ptr<eTexture> texture = target.addTexture();
            if(d < count / 2 || d == count - 1) {
                cut(first, image, *texture);
            } else {
                // With base 10 and count 8, direction 4 of group 1 is entry 22 and mirrors entry
                // 10 + 8 + 8 - 2 - 4 = 20. This works only because each image adds exactly one
                // entry, even when its cut fails.
                mirror(image, target.getTexture(base + count * k + count - 2 - d), *texture);
            }
        }
    }
}

void eSpriteLoader::loadEightDirections(int first, int from, int to,
                                        std::vector<eTextureCollection>& target) {
    cutDirections(first, from, to, 8, 1, 8, target);
}

void eSpriteLoader::loadSixteenDirections(int first, int from, int to,
                                          std::vector<eTextureCollection>& target) {
    cutDirections(first, from, to, 16, 1, 16, target);
}

void eSpriteLoader::loadEightDirectionsEveryOther(int first, int from, int to,
                                                  std::vector<eTextureCollection>& target) {
    // From 1, direction 3 of frame 1 is image 1 + 16 + 2 * 3 = 23; the images between the steps
    // are not read.
    cutDirections(first, from, to, 8, 2, 16, target);
}

void eSpriteLoader::loadEightDirectionsFlat(int first, int from, int to,
                                            eTextureCollection& target) {
    cutDirectionsFlat(first, from, to, 8, target);
}

void eSpriteLoader::loadThirtyTwoDirections(int first, int from, int to,
                                            eTextureCollection& target) {
    cutDirectionsFlat(first, from, to, 32, target);
}

std::shared_ptr<eTexture>& eSpriteLoader::page(int page) {
    auto it = mPages.find(page);
    if(it == mPages.end()) {
        loadPage(page);
        // loadPage stores an entry in every case, even a null one, so this second search succeeds.
        // The returned reference stays valid while further pages are added, as map insertion does
        // not move elements.
        it = mPages.find(page);
    }
    return it->second;
}

void eSpriteLoader::loadPage(int page) {
    // Bound to no renderer there is nothing to make a texture with: the
    // sprites keep their rectangles and offsets and draw nothing, as with a
    // missing page, without decoding an image that cannot be used.
    if(!mRenderer) {
        mPages[page] = nullptr;
        return;
    }
    const std::string path = mFolder + "/" + mSheetName + "_" + std::to_string(page) + ".png";
    // The path has to match a pack directory key exactly, including case. A null result is stored
    // as well, which keeps page from trying again.
    mPages[page] = loadPackedImage(mRenderer, path);
}
