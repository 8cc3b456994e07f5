#pragma once

#include <memory>
#include <vector>

#include "textures/espriteframe.h"
#include "textures/espriteloader.h"
#include "textures/etexturecollection.h"

class eBuildingTextures;
class eTexture;

// One building sheet being cut for one container: its sheet loader (page
// cache included) and the sheet's first image number, which every cut
// passes. Ranges are of image numbers, both ends included.
class eBuildingSheet {
public:
    eBuildingSheet(const eBuildingTextures& c, const char* name, const eFrameTables& frames,
                   const std::vector<eSpriteOffset>* offsets, int first);

    // One sprite into a texture member (the page itself for a one-row
    // table).
    void texture(std::shared_ptr<eTexture>& out, int image);
    // One new sprite with a fixed draw offset in place of the loader's.
    void texture(std::shared_ptr<eTexture>& out, int image, int x, int y);
    // A one-row sheet's page with a fixed draw offset; null, with no offset
    // set, when the page cannot be loaded.
    void pageTexture(std::shared_ptr<eTexture>& out, int image, int x, int y);
    // Images from to to, in order, appended to target.
    void range(eTextureCollection& target, int from, int to);
    // count new collections appended to list, each filled with the next
    // size images from from.
    void groups(std::vector<eTextureCollection>& list, int from, int count, int size);
    // Images from to to in pairs: the first of each pair into a, the
    // second into b.
    void alternate(eTextureCollection& a, eTextureCollection& b, int from, int to);
    // Eight direction collections appended to list from images from to to.
    void eightDirections(std::vector<eTextureCollection>& list, int from, int to);
    // One image appended to target.
    void image(eTextureCollection& target, int image);

private:
    const std::vector<eSpriteFrame>& mFrames;
    eSpriteLoader mLoader;
    int mFirst;
    SDL_Renderer* mRenderer;
};
