#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "textures/espriteframe.h"
#include "textures/etexturecollection.h"

struct SDL_Renderer;
class eTexture;

// Cuts one sprite sheet of one texture size into textures. A sheet loader
// makes one on the stack, cuts what it needs and drops it; the sprites keep
// their pages alive. Each page image is read from the packs at most once
// per loader ("<tile height>/<sheet>_<page>.png"), also when it is missing,
// so a missing page is reported once. A loader bound to no renderer reads
// no page at all: its sprites are cut as from missing pages, silently.
//
// Image numbers are those of the sheet's numbering: the frame row of image
// n is n - first, its offset row n - 1. Every row is checked as it is taken:
// an image outside the frame or offset table, or a rectangle outside its
// page, gives an empty sprite (it still takes its place, so later images
// stay aligned) and a message naming the sheet, the image and the field.
class eSpriteLoader {
public:
    // frames is copied; offsets (may be null) must outlive the loader.
    eSpriteLoader(int tileHeight, const std::string& sheetName,
                  const std::vector<eSpriteFrame>& frames,
                  const std::vector<eSpriteOffset>* offsets,
                  SDL_Renderer* renderer);
    ~eSpriteLoader();

    eSpriteLoader(const eSpriteLoader&) = delete;
    eSpriteLoader& operator=(const eSpriteLoader&) = delete;

    // Appends the sprite of image to target and returns the stored pointer.
    // A row of page -1 gives a sprite that draws nothing.
    std::shared_ptr<eTexture>& load(int first, int image, eTextureCollection& target);
    // The sprite of image outside any collection. With a one-row frame
    // table it is the page texture itself; when that page is missing, a new
    // texture that draws nothing and carries no offset.
    std::shared_ptr<eTexture> loadTexture(int first, int image);

    // Appends eight collections (directions 0-7) to target and cuts images
    // from to to - 1 into them, one group of eight per animation frame:
    // image from + 8k + d is frame k of direction d. Directions 4, 5 and 6
    // mirror directions 2, 1 and 0 of the same frame.
    void loadEightDirections(int first, int from, int to,
                             std::vector<eTextureCollection>& target);
    // The same with sixteen directions: 8-14 mirror 6-0.
    void loadSixteenDirections(int first, int from, int to,
                               std::vector<eTextureCollection>& target);
    // Eight directions from groups of sixteen images, taking every second
    // one (image from + 16k + 2d).
    void loadEightDirectionsEveryOther(int first, int from, int to,
                                       std::vector<eTextureCollection>& target);
    // One frame in eight directions, appended to one collection.
    void loadEightDirectionsFlat(int first, int from, int to, eTextureCollection& target);
    // Thirty-two directions into one collection: entries 16-30 mirror
    // entries 14 down to 0.
    void loadThirtyTwoDirections(int first, int from, int to, eTextureCollection& target);

    // The page texture, read on first use; null when it cannot be loaded.
    std::shared_ptr<eTexture>& page(int page);
    // Reads a page into the cache (also an empty result).
    void loadPage(int page);

    const std::string& folder() const { return mFolder; }
    const std::string& sheetName() const { return mSheetName; }

private:
    // The frame row of image; null, after a message, outside the table.
    const eSpriteFrame* frameRow(int first, int image) const;
    // The draw offset of image into offset; false, after a message, when
    // the row is outside the offset table. True without a table (0, 0).
    bool offsetRow(int image, eSpriteOffset& offset) const;
    // Fills an appended texture as the cut of image.
    void cut(int first, int image, eTexture& texture);
    // Fills an appended texture as a mirror of source, with image's offset.
    void mirror(int image, const std::shared_ptr<eTexture>& source, eTexture& texture);
    // The direction cut shared by the vector forms: groups of groupImages
    // images, direction d of group k taking image from + groupImages * k +
    // step * d; directions below half and the last are cut, the others
    // mirror direction count - 2 - d.
    void cutDirections(int first, int from, int to, int count, int step, int groupImages,
                       std::vector<eTextureCollection>& target);
    // The same into one collection: direction d of group k is entry
    // count * k + d of what this call appends.
    void cutDirectionsFlat(int first, int from, int to, int count, eTextureCollection& target);

    std::string mFolder;
    std::string mSheetName;
    std::vector<eSpriteFrame> mFrames;
    const std::vector<eSpriteOffset>* mOffsets = nullptr;
    SDL_Renderer* mRenderer = nullptr;
    std::map<int, std::shared_ptr<eTexture>> mPages;
};
