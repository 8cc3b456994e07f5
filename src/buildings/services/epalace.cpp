/*
 * Implements a city's palace and the paving tiles that act on its behalf. postCreate() makes the
 * palace known to its city and the destructor withdraws it. Drawing goes through
 * getTextureEntry(), which finds the half under a tile and takes its image from a table by facing
 * and view rotation. Palace and tiles point at each other, so erasing either one removes the whole
 * group, and loading rebuilds both links through addTile().
 */
#include "buildings/services/epalace.h"

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/services/epatrolbuilding.h"
#include "textures/egametextures.h"

namespace {
// The frame of an animation for the board's frame counter and the
// building's shift; -1 for an empty collection.
int palaceFrame(const eBuilding& b, int count) {
    // An empty collection must leave here, as the modulo below would divide by zero.
    if(count <= 0) return -1;
    eGameBoard* const board = b.getBoard();
    const long long f = static_cast<long long>(board ? board->frameCounter() : 0) +
                        b.frameShift();
    // The second modulo keeps a negative sum in range: -3 with 10 frames gives 7.
    return static_cast<int>(((f % count) + count) % count);
}

int palaceRotation(const eBuilding& b) {
    eGameBoard* const board = b.getBoard();
    return board ? board->rotation() : 0;
}
}

ePalace::ePalace(eGameBoard* board, bool rotated, eCityId cityId)
    : eBuilding(board, eBuildingType::palace, rotated ? 4 : 8, rotated ? 8 : 4, cityId),
      mRotated(rotated) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadPalace);
    setWorking(true);
}

void ePalace::postCreate() {
    eBuilding::postCreate();
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId())) city->setPalace(this);
    if(board->availableBuildingsChanged()) board->availableBuildingsChanged()();
}

ePalace::~ePalace() {
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId())) {
        // Another palace of the city that stands stays its palace.
        if(!city->palace() || city->palace() == this) city->setPalace(nullptr);
        // The recount comes after the city's palace pointer has been updated.
        city->recomputeArmyCapacity();
    }
    if(board->availableBuildingsChanged()) board->availableBuildingsChanged()();
}

std::pair<int, int> ePalace::halfImages(bool rotated, int rotation) {
    // Indexed by facing, view rotation, then half. An unrotated palace at rotation -1 wraps to 3
    // and yields {1, 0}: image 1 for the first half, 0 for the second.
    static const int images[2][4][2] = {{{2, 3}, {0, 1}, {3, 2}, {1, 0}},
                                        {{0, 1}, {3, 2}, {1, 0}, {2, 3}}};
    const int r = ((rotation % 4) + 4) % 4;
    const auto& e = images[rotated ? 1 : 0][r];
    return {e[0], e[1]};
}

bool ePalace::firstHalfDrawsOverlays(bool rotated, int rotation) {
    // True exactly where halfImages() gives the first half image 1 or 3, so the two must be
    // changed together. The rotation is not wrapped here and has to be 0 to 3.
    return rotation == 2 || (rotation == 1 && rotated) || (rotation == 3 && !rotated);
}

std::shared_ptr<eTexture> ePalace::image(int index, int size) {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    switch(index) {
    case 0: return t->palace1;
    case 1: return t->palace2;
    case 2: return t->palace3;
    case 3: return t->palace4;
    default: return nullptr;
    }
}

// The second half lies 4 tiles along the longer side: a rotated palace at (10, 5) has it at (10,
// 9).
SDL_Rect ePalace::halfRect(int half) const {
    const SDL_Rect& r = tileRect();
    if(half == 0) return {r.x, r.y, 4, 4};
    if(mRotated) return {r.x, r.y + 4, 4, 4};
    return {r.x + 4, r.y, 4, 4};
}

std::shared_ptr<eTexture> ePalace::getTexture(int) const { return nullptr; }

std::vector<eBuilding::eOverlay> ePalace::getOverlays(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return {};
    const int r = palaceRotation(*this);
    // An unrotated palace uses the plain overlay at views 0 and 2, a rotated one at 1 and 3.
    const bool first = (r == 1 || r == 3) == mRotated;
    const eTextureCollection& coll = first ? t->palaceOverlay : t->palaceOverlayMirrored;
    const int frame = palaceFrame(*this, coll.size());
    if(frame < 0) return {};
    eOverlay o;
    o.x = first ? 1.15 : 1.0;
    o.y = first ? -3.25 : -2.75;
    o.texture = coll.getTexture(frame);
    return {o};
}

eBuilding::eTextureEntry ePalace::getTextureEntry(int x, int y, int size) const {
    eTextureEntry e;
    const auto [firstImage, secondImage] = halfImages(mRotated, palaceRotation(*this));
    for(int half = 0; half < 2; half++) {
        const SDL_Rect r = halfRect(half);
        if(!rectContains(r, x, y)) continue;
        const int img = half == 0 ? firstImage : secondImage;
        e.texture = image(img, size);
        e.rect = r;
        // The pairs in halfImages() hold one odd image each, so just one half draws the overlays.
        e.drawOverlays = img == 1 || img == 3;
        return e;
    }
    return e;
}

void ePalace::erase() {
    // Held: erasing the tiles may drop the last owners of this palace.
    const auto self = ref<eBuilding>();
    // The qualified call bypasses ePalaceTile::erase(), which would call back into this method and
    // recurse without end.
    for(ePalaceTile* const t : tiles()) t->eBuilding::erase();
    eBuilding::erase();
}

std::vector<ePalaceTile*> ePalace::tiles() const {
    std::vector<ePalaceTile*> r;
    for(const auto& t : mTiles) {
        if(ePalaceTile* const p = t.get()) r.push_back(p);
    }
    return r;
}

void ePalace::addTile(ePalaceTile* tile) {
    if(!tile) return;
    mTiles.emplace_back(tile);
    tile->setPalace(this);
}

void ePalace::write(eWriteStream& dst) const {
    eBuilding::write(dst);
    // Entries whose tile is gone are counted and written too, so the count matches the number of
    // references read() takes.
    dst.writeInt(static_cast<int32_t>(mTiles.size()));
    for(const auto& t : mTiles) dst.writeBuildingRef(t.get());
}

void ePalace::read(eReadStream& src) {
    eBuilding::read(src);
    if(src.failed()) return;
    const int32_t n = src.readCount(4);
    mTiles.clear();
    // The callback captures this, so it checks the weak reference first and does nothing if the
    // palace is gone by then.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        src.readBuildingRef(getBoard(), [this, self](eBuilding* b) {
            if(self.expired()) return;
            // A missing tile (-1) or another building is left out.
            addTile(dynamic_cast<ePalaceTile*>(b));
        });
    }
}

ePalaceTile::ePalaceTile(eGameBoard* board, int kind, eCityId cityId)
    : eBuilding(board, eBuildingType::palaceTile, 1, 1, cityId), mKind(kind) {
    eGameTextures::loadPalaceTiles();
}

void ePalaceTile::setPalace(ePalace* palace) { mPalace = palace; }

std::shared_ptr<eTexture> ePalaceTile::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    const int index = mKind != 0 ? 1 : 0;
    if(index >= t->palaceTiles.size()) return nullptr;
    return t->palaceTiles.getTexture(index);
}

int ePalaceTile::provide(int kind, int amount) {
    ePalace* const p = mPalace.get();
    return p ? p->provide(kind, amount) : 0;
}

// With a palace the call is passed on, and the palace then erases this tile through the base
// method.
void ePalaceTile::erase() {
    if(ePalace* const p = mPalace.get()) {
        p->erase();
        return;
    }
    eBuilding::erase();
}
