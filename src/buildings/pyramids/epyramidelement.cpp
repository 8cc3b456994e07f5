/*
 * Builds and draws the pieces of a pyramid. A piece first passes four stages for each level
 * beneath it, which raise its tile, and then its own stages; the constructor fixes the costs of
 * both. stageBuilt tracks the level being laid, and getTextureEntry shows that level until the
 * level stages are done, then the subclass's getTexture. A large piece has one main tile and
 * building parts on the rest of its square, one of which draws it when the view is turned.
 */
#include "buildings/pyramids/epyramidelement.h"

#include <algorithm>
#include <memory>

#include "board/egameboard.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/pyramids/epyramid.h"
#include "textures/egametextures.h"

namespace {
// Takes the pyramid as an argument because constructors need materials before place has called
// setMonument; the member of the same name looks the pyramid up through the monument.
bool blackLevel(const ePyramid* pyramid, int level) {
    return pyramid && pyramid->blackLevel(level);
}

// Puts four stages per level ahead of the piece's own, the first and third costing one marble of
// the level's colour and the others nothing. At level 2 with white below black, stages 1 and 3
// take marble, 5 and 7 black marble, and the own stages start at 9.
std::vector<eSanctCost> elementStages(const ePyramid* pyramid,
                                      const std::vector<eSanctCost>& ownStages, int level) {
    std::vector<eSanctCost> stages;
    for(int l = 0; l < level; l++) {
        eSanctCost unit;
        if(blackLevel(pyramid, l)) unit.blackMarble = 1;
        else unit.marble = 1;
        // Lowest level first: the group laid first takes (and is drawn
        // with) the material of level 0.
        const std::vector<eSanctCost> group{unit, {}, unit, {}};
        stages.insert(stages.end(), group.begin(), group.end());
    }
    stages.insert(stages.end(), ownStages.begin(), ownStages.end());
    return stages;
}

// White or black variant of a one-stage element by its own level.
std::vector<eSanctCost> byMaterial(const ePyramid* pyramid, int level,
                                   const eSanctCost& white, const eSanctCost& black) {
    return {blackLevel(pyramid, level) ? black : white};
}
}

// The base class gets a 1 by 1 footprint whatever the size, since a large piece covers its other
// tiles with building parts. mSize serves placing and drawing.
ePyramidElement::ePyramidElement(const ePyramid* pyramid,
                                 const std::vector<eSanctCost>& ownStages, eGameBoard* board,
                                 eBuildingType type, int level, int size, eCityId cityId)
    : eSanctBuilding(elementStages(pyramid, ownStages, level), board, type, 1, 1, cityId),
      mLevel(level), mSize(size) {}

// Null when the monument is not a pyramid, in which case blackLevel below answers white.
const ePyramid* ePyramidElement::pyramid() const {
    return dynamic_cast<const ePyramid*>(monument());
}

bool ePyramidElement::blackLevel(int level) const {
    const ePyramid* const p = pyramid();
    return p && p->blackLevel(level);
}

// Must run exactly once per finished stage, because it adds to the tile's altitude instead of
// setting it. At level 2 with 5 stages done, the first pass takes off 4, the second finds 1 left,
// raises the tile by 1 and stops at current level 1. After 8 stages the loop runs out and the
// current level stays at mLevel.
void ePyramidElement::stageBuilt() {
    int n = stagesDone();
    mCurrentLevel = mLevel;
    eTile* const tile = centreTile();
    for(int i = 0; i < mLevel; i++) {
        // Holds for the one level the latest stage belongs to, so a level lifts the tile by 4 in
        // all and the piece's own stages lift it no further.
        if(n >= 1 && n <= 4 && tile) tile->setAltitude(tile->altitude() + 1);
        if(n < 4) {
            mCurrentLevel = i;
            break;
        }
        n -= 4;
    }
}

eBuilding::eTextureEntry ePyramidElement::levelEntry(int x, int y, int size) const {
    eTextureEntry e;
    const SDL_Rect& r = tileRect();
    // Level blocks are drawn tile by tile, so a request for another tile gets an empty entry.
    if(x != r.x || y != r.y) return e;
    e.rect = {x, y, 1, 1};
    e.drawOverlays = false;
    e.lastFlag = true;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return e;
    const int done = stagesDone();
    const int c = mCurrentLevel;
    if(c == 0 && done == 0) {
        const eTile* const tile = centreTile();
        // The seed belongs to the tile, so the choice among six pictures depends on the place and
        // not on the moment of drawing.
        const int i = tile ? tile->seed() % 6 : 0;
        if(i < t->sanctuaryUnfinishedTiles.size()) {
            e.texture = t->sanctuaryUnfinishedTiles.getTexture(i);
        }
        return e;
    }
    // Stages done within the current level. With 6 done and current level 1, g is 2: a white level
    // shows image 34 + 2 = 36 and a black one 39 + 2 = 41.
    const int g = done - 4 * c;
    int image = 0;
    if(g >= 1 && g <= 3) {
        // The block of level c being laid.
        image = (blackLevel(c) ? 39 : 34) + g;
        // Integer division: the offset is 0 at the first stage and 1 at the second and third.
        e.offsetX = e.offsetY = g / 2;
    } else if(g == 0) {
        // The finished block of the level below.
        image = blocked() ? 38 : 39;
        // Here c is at least 1, as level 0 with nothing done has returned above, so c - 1 is a
        // real level. A free white block is image 39, a blocked black one 38 + 5 = 43.
        if(blackLevel(c - 1)) image += 5;
        if(blocked()) e.offsetX = e.offsetY = 2;
    }
    if(image > 0 && image <= t->koralithPyramid.size()) {
        e.texture = t->koralithPyramid.getTexture(image - 1);
    }
    return e;
}

eBuilding::eTextureEntry ePyramidElement::ownEntry(int size) const {
    eTextureEntry e;
    e.texture = getTexture(size);
    e.drawOverlays = true;
    e.rect = tileRect();
    e.lastFlag = false;
    // Half of the size less one, which shifts the picture from the main tile's centre to that of
    // the square: size 4 gives 3 / 2 = 1.5.
    double offset = 0.;
    switch(mSize) {
    case 2: offset = 0.5; break;
    case 4: offset = 1.5; break;
    case 5: offset = 2.; break;
    case 6: offset = 2.5; break;
    default: break;
    }
    e.offsetX = -offset;
    e.offsetY = offset;
    return e;
}

eBuilding::eTextureEntry ePyramidElement::getTextureEntry(int x, int y, int size) const {
    // Own pictures wait until the level stages are done, so getTexture is not asked for a piece
    // whose base is still rising.
    if(levelStagesLeft()) return levelEntry(x, y, size);
    if(viewRotation() == 0 || mSize == 1) return ownEntry(size);
    // A large element seen turned: one of its building parts draws it.
    return {};
}

void ePyramidElement::read(eReadStream& src) {
    eSanctBuilding::read(src);
    // The level is stored because running stageBuilt again to find it could raise the tile a
    // second time.
    src.readInt(mCurrentLevel);
    readFailOutside(src, "pyramid element current level", mCurrentLevel, 0, mLevel);
}

void ePyramidElement::write(eWriteStream& dst) const {
    eSanctBuilding::write(dst);
    dst.writeInt(mCurrentLevel);
}

// Parts have no stages of their own, just those of the levels beneath; the main element carries
// the cost of the piece itself.
ePyramidBuildingPart::ePyramidBuildingPart(const ePyramid* pyramid, eGameBoard* board,
                                           int level, eCityId cityId)
    : ePyramidElement(pyramid, {}, board, eBuildingType::pyramidBuildingPart, level, 1,
                      cityId) {}

void ePyramidBuildingPart::setMainElement(ePyramidElement* element, int role) {
    mMainElement = element;
    mRole = role;
}

eBuilding::eTextureEntry ePyramidBuildingPart::getTextureEntry(int x, int y, int size) const {
    const ePyramidElement* const main = mMainElement.get();
    // The main element's progress decides, not the part's: until its level stages are done, the
    // part keeps showing its own block.
    if(!main || main->levelStagesLeft()) return levelEntry(x, y, size);
    const SDL_Rect& r = tileRect();
    // At view rotation 1 the part with role 1 draws the whole piece and the others return nothing,
    // so it appears once.
    if(mRole == 0 || mRole != viewRotation() || x != r.x || y != r.y) return {};
    eTextureEntry e = main->ownEntry(size);
    // ownEntry filled in the main element's rectangle; the drawing has to start from this part's
    // tile instead.
    e.rect = r;
    return e;
}

void ePyramidBuildingPart::read(eReadStream& src) {
    ePyramidElement::read(src);
    eReadStream* const stream = &src;
    // The callbacks may run after this part is gone, so they carry a weak reference to test before
    // touching it.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    readKindedBuildingRef<ePyramidElement>(src, getBoard(), self,
                                           "pyramid part's main element",
                                           [this, self, stream](ePyramidElement* main) {
        mMainElement = main;
        if(!main) return;
        // The owners are linked by fix-ups of their own: compare once
        // every reference of the input is resolved.
        stream->addFixup([this, self, stream, main]() {
            if(self.expired() || stream->failed()) return;
            // Rejects a main element that is itself a part, a part without a monument, and a pair
            // whose monuments differ.
            if(dynamic_cast<const ePyramidBuildingPart*>(main) || !monument() ||
               main->monument() != monument()) {
                stream->fail("pyramid part's main element belongs to another pyramid");
            }
        });
    });
    // Follows the reference, in the order in which write puts them out.
    src.readInt(mRole);
    readFailOutside(src, "pyramid part role", mRole, 0, 3);
}

void ePyramidBuildingPart::write(eWriteStream& dst) const {
    ePyramidElement::write(dst);
    dst.writeBuildingRef(mMainElement.get());
    dst.writeInt(mRole);
}

// The cost is settled here from the wall's own level, while getTexture asks for the material at
// drawing time. Changing a level's material afterwards would alter the picture but not the cost.
ePyramidWall::ePyramidWall(const ePyramid* pyramid, eGameBoard* board, int direction,
                           int level, int shape, eCityId cityId)
    : ePyramidElement(pyramid, byMaterial(pyramid, level, {0, 2, 0, 1, 0}, {0, 0, 0, 1, 2}),
                      board, eBuildingType::pyramidWall, level, 1, cityId),
      mDirection(direction), mShape(shape) {}

ePyramidTop::ePyramidTop(const ePyramid* pyramid, eGameBoard* board, int level,
                         eCityId cityId)
    : ePyramidElement(pyramid, byMaterial(pyramid, level, {0, 2, 0, 0, 0}, {0, 0, 0, 0, 2}),
                      board, eBuildingType::pyramidTop, level, 1, cityId) {}

ePyramidStatue::ePyramidStatue(const ePyramid* pyramid, eGameBoard* board, int level,
                               eGodType god, int orientation, eCityId cityId)
    : ePyramidElement(pyramid, {{0, 0, 1, 0, 0}}, board, eBuildingType::pyramidStatue, level,
                      1, cityId),
      mGod(god), mOrientation(orientation) {
    eGameTextures::loadSanctuary();
}

// Two own stages, matched by getTexture: the blank statue after the first, the god's statue after
// the second.
ePyramidMonument::ePyramidMonument(const ePyramid* pyramid, eGameBoard* board, int level,
                                   eGodType god, int orientation, eCityId cityId)
    : ePyramidElement(pyramid, {{0, 2, 0, 0, 0}, {0, 3, 0, 0, 0}}, board,
                      eBuildingType::pyramidMonument, level, 2, cityId),
      mGod(god), mOrientation(orientation) {
    loadSanctuaryTextures(god);
}

ePyramidTile::ePyramidTile(const ePyramid* pyramid, eGameBoard* board, int level, int variant,
                           eCityId cityId)
    : ePyramidElement(pyramid, byMaterial(pyramid, level, {0, 1, 0, 0, 0}, {0, 0, 0, 0, 1}),
                      board, eBuildingType::pyramidTile, level, 1, cityId),
      mVariant(variant) {
    eGameTextures::loadPalaceTiles();
}

ePyramidAltar::ePyramidAltar(const ePyramid* pyramid, eGameBoard* board, int level,
                             eCityId cityId)
    : ePyramidElement(pyramid, {{0, 4, 0, 0, 0}}, board, eBuildingType::pyramidAltar, level,
                      2, cityId) {
    eGameTextures::loadSanctuary();
}

// Three own stages, which getTexture shows as three successive images.
ePyramidTemple::ePyramidTemple(const ePyramid* pyramid, eGameBoard* board, int level,
                               eCityId cityId)
    : ePyramidElement(pyramid, {{2, 2, 0, 0, 0}, {1, 1, 0, 0, 0}, {2, 2, 0, 0, 0}}, board,
                      eBuildingType::pyramidTemple, level, 4, cityId) {
    eGameTextures::loadSanctuary();
}

ePyramidObservatory::ePyramidObservatory(const ePyramid* pyramid, eGameBoard* board,
                                         int level, eCityId cityId)
    : ePyramidElement(pyramid, {{5, 5, 0, 0, 0}}, board, eBuildingType::pyramidObservatory,
                      level, 5, cityId) {
    eGameTextures::loadObservatory();
}

ePyramidMuseum::ePyramidMuseum(const ePyramid* pyramid, eGameBoard* board, int level,
                               eCityId cityId)
    : ePyramidElement(pyramid, {{10, 10, 0, 0, 0}}, board, eBuildingType::pyramidMuseum,
                      level, 6, cityId) {
    eGameTextures::loadMuseum();
}

namespace {
// Image n (from 1) of a collection; null when the collection lacks it.
std::shared_ptr<eTexture> image(const eTextureCollection& c, int n) {
    if(n < 1 || n > c.size()) return nullptr;
    return c.getTexture(n - 1);
}
}

// Null until the wall is finished, so between the last level stage and the wall's own stage the
// entry has no texture.
std::shared_ptr<eTexture> ePyramidWall::getTexture(int size) const {
    if(!finished()) return nullptr;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    // A quarter turn of the view moves a direction by 2. Direction 0 at view rotation 1 gives 2,
    // and shape 1 then picks image 12; in black that is 29, which on the ground ring becomes 27.
    const int r = (mDirection + 2 * viewRotation()) % 8;
    static const int straight[8] = {2, 3, 4, 5, 6, 7, 8, 1};
    static const int right[4] = {4, 12, 13, 10};
    static const int bottom[4] = {6, 15, 14, 17};
    int b = straight[r];
    // Only these two sides have variants, and shape 0 gives the same image as the straight table.
    // The mask keeps the index within the four entries.
    if(r == 2) b = right[mShape & 3];
    else if(r == 4) b = bottom[mShape & 3];
    const int n = blackLevel(level()) ? b + 17 : b;
    if(level() >= 1) return image(t->koralithPyramid, n);
    // The ground ring's sheet skips two images of the upper rings' one.
    const int m = n <= 9 ? n : n <= 27 ? n - 1 : n - 2;
    return image(t->koralithPyramid2, m);
}

std::shared_ptr<eTexture> ePyramidTop::getTexture(int size) const {
    if(!finished()) return nullptr;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    return image(t->koralithPyramid, blackLevel(level()) ? 26 : 9);
}

std::shared_ptr<eTexture> ePyramidTile::getTexture(int size) const {
    if(!finished()) return nullptr;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    if(mVariant == 1) return image(t->koralithPyramid2, 34);
    if(mVariant == 2) return image(t->koralithPyramid2, 35);
    // The picture follows the level beneath, unlike the cost, which follows the tile's own level.
    // Level 0 has nothing beneath and takes the palace tile.
    if(level() > 0 && blackLevel(level() - 1)) return image(t->koralithPyramid2, 33);
    return image(t->palaceTiles, 1);
}

std::shared_ptr<eTexture> ePyramidStatue::getTexture(int size) const {
    if(!finished()) return nullptr;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    const eTextureCollection* const set = t ? godSanctuaryStatueCollection(*t, mGod) : nullptr;
    if(!set) return nullptr;
    // Adds 1 because image counts from 1 while orientations start at 0.
    return image(*set, rotatedOrientation(mOrientation, viewRotation()) + 1);
}

std::shared_ptr<eTexture> ePyramidMonument::getTexture(int size) const {
    // Counts the stages still open, so the level stages need no separate test. At level 1 there
    // are 6 stages: 4 done leaves 2 open and no picture, 5 shows the blank statue, 6 the god's.
    const int open = stageCount() - stagesDone();
    if(open >= 2) return nullptr;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    if(open == 1) return t->blankStatue;
    const eTextureCollection* const statue = godStatueCollection(*t, mGod);
    if(!statue) return nullptr;
    return image(*statue, rotatedOrientation(mOrientation, viewRotation()) + 1);
}

std::shared_ptr<eTexture> ePyramidAltar::getTexture(int size) const {
    if(!finished()) return nullptr;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    return t ? t->sanctuaryAltar : nullptr;
}

std::shared_ptr<eTexture> ePyramidTemple::getTexture(int size) const {
    // The temple building of the first drawing orientation, by its own
    // three stages.
    const int done = ownStagesDone();
    if(done <= 0) return nullptr;
    if(finished()) {
        // The finished picture depends on atlantean(), so its sheet is requested here rather than
        // in the constructor, and before the textures are looked up.
        if(atlantean()) {
            eGameTextures::loadKoralithSanctuary();
            const eBuildingTextures* const t = buildingTexturesOfSize(size);
            return t ? image(t->koralithSanctuary, 1) : nullptr;
        }
        eGameTextures::loadTeskSanctuary3();
    }
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || t->teskSanctuary.empty()) return nullptr;
    // Stages 1, 2 and 3 show images 1, 2 and 3 of the first collection, which is why an empty list
    // is turned away above.
    return image(t->teskSanctuary.front(), std::min(done, 3));
}

std::shared_ptr<eTexture> ePyramidObservatory::getTexture(int size) const {
    if(!finished()) return nullptr;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    return t ? t->observatory : nullptr;
}

// With a single own stage there is no half-built picture: nothing shows until the museum is
// complete.
std::shared_ptr<eTexture> ePyramidMuseum::getTexture(int size) const {
    if(!finished()) return nullptr;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    return t ? t->museum : nullptr;
}
