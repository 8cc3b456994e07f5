/*
 * Draws a road tile from its surroundings and decides what goes with it when it is erased. The
 * sprite comes from a chain of cases in getTexture, where the first match wins; the later ones
 * turn the neighbours, taken in view order, into an index through the two free functions. Weak
 * links to an agora, a gatehouse and a hippodrome piece alter both drawing and erasing. The
 * roadblock is held twice, here and on the centre tile, so changes to it go through setRoadblock.
 */
#include "buildings/eroad.h"

#include <array>

#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/eplayercitytarget.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/military/egatehouse.h"
#include "text/egametexts.h"
#include "textures/egametextures.h"

namespace {
// Screen positions in the list of eTile::neighboursInView.
constexpr int kRoadA = 0;
constexpr int kRoadRight = 1;
constexpr int kRoadB = 2;
constexpr int kRoadBottom = 3;
constexpr int kRoadC = 4;
constexpr int kRoadLeft = 5;
constexpr int kRoadD = 6;
constexpr int kRoadTop = 7;

// An index outside the list gives no texture, which also covers empty lists and the -1 of
// avenueJunctionSpriteIndex.
std::shared_ptr<eTexture> roadPick(const eTextureCollection& list, int index) {
    if(index < 0 || index >= list.size()) return nullptr;
    return list.getTexture(index);
}

// Quake terrain counts as water here, so a road across it is treated as a bridge by onBridge.
bool roadWaterTile(const eTile* t) {
    return t && (t->terrain() == eTerrain::water || t->terrain() == eTerrain::quake);
}

bool roadBridgeTile(const eTile* t) { return t && t->isBridge(); }

bool roadOrAvenue(const eTile* t) {
    if(!t) return false;
    const eBuildingType type = t->buildingType();
    return type == eBuildingType::road || type == eBuildingType::avenue;
}

// The plain pattern: A B C D -> sprite; -1 and -2 are the two straight
// roads, whose variant the seed picks.
constexpr std::array<int, 16> kPlainRoadSprites = {
    12, 11, 10, 6, 9, -1, 5, 14, 8, 7, -2, 15, 4, 16, 13, 17};

// All four edges joined: T L Bo R -> sprite; -1 is the variant by seed.
constexpr std::array<int, 16> kAvenueCrossSprites = {
    0, 1, 2, 7, 3, 9, 8, 14, 4, 6, 10, 13, 5, 11, 12, -1};

// One row for each view rotation; the columns follow the order of the tests in
// crossingSpriteIndex: last y row, first y row, last x column, first x column, through along y,
// through along x.
constexpr int kCrossingSprites[4][6] = {{8, 10, 13, 11, 9, 12},
                                        {11, 13, 8, 10, 12, 9},
                                        {10, 8, 11, 13, 9, 12},
                                        {13, 11, 10, 8, 12, 9}};
}

// The four connections form a 4-bit index with A as the highest bit. A and C joined give 8 + 2 =
// 10, whose entry is -2: an odd seed picks sprite 0, an even one 2. B and D give 4 + 1 = 5, entry
// -1, and so sprite 1 or 3.
int plainRoadSpriteIndex(bool a, bool b, bool c, bool d, int seed) {
    const int i = (a ? 8 : 0) | (b ? 4 : 0) | (c ? 2 : 0) | (d ? 1 : 0);
    const int s = kPlainRoadSprites[static_cast<size_t>(i)];
    const bool odd = (seed & 1) != 0;
    if(s == -1) return odd ? 1 : 3;
    if(s == -2) return odd ? 0 : 2;
    return s;
}

// The number of joined edges selects a block of sprites, and the corners choose within it. A
// corner matters just where both edges beside it are joined: right lies between A and B, bottom
// between B and C, left between C and D, top between D and A.
int avenueJunctionSpriteIndex(bool a, bool b, bool c, bool d, bool top, bool left,
                              bool bottom, bool right, int seed) {
    const int n = (a ? 1 : 0) + (b ? 1 : 0) + (c ? 1 : 0) + (d ? 1 : 0);
    if(n == 1) return a ? 45 : b ? 46 : c ? 47 : 48;
    if(n == 2) {
        // Opposite edges have no shared corner, so these two cases come first and ignore the
        // corners; the pairs below are neighbouring edges.
        if(a && c) return 43;
        if(b && d) return 44;
        if(a && b) return right ? 35 : 36;
        if(b && c) return bottom ? 37 : 38;
        if(c && d) return left ? 39 : 40;
        return top ? 41 : 42;
    }
    if(n == 3) {
        // Three edges leave two corners that count, each taking its weight off the highest number
        // of a block of four. Without D, both right and bottom joined give 22 - 1 - 2 = 19,
        // neither gives 22.
        if(!d) return 22 - (right ? 1 : 0) - (bottom ? 2 : 0);
        if(!a) return 26 - (bottom ? 1 : 0) - (left ? 2 : 0);
        if(!b) return 30 - (top ? 2 : 0) - (left ? 1 : 0);
        return 34 - (top ? 1 : 0) - (right ? 2 : 0);
    }
    if(n == 0) return -1;
    // With all four edges joined the corners form the index. Top and bottom give 8 + 2 = 10 and
    // sprite 10; all four give 15, whose entry -1 spreads over sprites 15 to 18, so seed 6 yields
    // 15 + 2 = 17.
    const int i = (top ? 8 : 0) | (left ? 4 : 0) | (bottom ? 2 : 0) | (right ? 1 : 0);
    const int s = kAvenueCrossSprites[static_cast<size_t>(i)];
    return s == -1 ? 15 + positiveModulo(seed, 4) : s;
}

eRoad::eRoad(eGameBoard* board, eCityId cityId)
    : eBuilding(board, eBuildingType::road, 1, 1, cityId) {}

void eRoad::setRoadblock(bool roadblock) {
    // The flag is kept even without a centre tile; the tile's copy is set just when there is one.
    mRoadblock = roadblock;
    if(eTile* const t = centreTile()) t->setRoadblock(roadblock);
}

std::shared_ptr<eTexture> eRoad::getTexture(int size) const {
    const auto& terrains = eGameTextures::terrainTextures;
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    if(!texs) return nullptr;
    const eBuildingTextures& bt = *texs;
    eTile* const tile = centreTile();
    eGameBoard* const board = getBoard();
    if(!tile || !board) return nullptr;

    // 1. The crossed hippodrome piece draws the track.
    if(mCrossedPiece) return nullptr;
    // 2. The roadblock.
    if(mRoadblock) {
        // Has to come before the picture is read from bt on the next line.
        eGameTextures::loadRoadblock();
        return bt.roadblock;
    }
    // 3. Agora paving.
    if(mAgora) return roadPick(bt.agoraRoad, positiveModulo(seed(), bt.agoraRoad.size()));
    // 4. The arch pieces of a gatehouse over the road.
    if(const auto* const g = dynamic_cast<const eGatehouse*>(mCoveringGatehouse.get())) {
        // The rows are tested before the columns, in board coordinates whatever the view. A road
        // under the gatehouse but outside its first two rows and columns falls through to the
        // ordinary cases below.
        const SDL_Rect& gr = g->tileRect();
        if(tile->y() == gr.y) return g->firstRoadSprite(size);
        if(tile->y() == gr.y + 1) return g->secondRoadSprite(size);
        if(tile->x() == gr.x) return g->firstRoadSprite(size);
        if(tile->x() == gr.x + 1) return g->secondRoadSprite(size);
    }

    const int rotation = board->rotation();
    // Taken in view order, so A to D and the corners keep their screen positions when the board is
    // turned, and the sprite tables need no rotation of their own.
    const auto n = tile->neighboursInView(rotation);
    eTile* const a = n[kRoadA];
    eTile* const b = n[kRoadB];
    eTile* const c = n[kRoadC];
    eTile* const d = n[kRoadD];

    // 5. Bridges.
    if(onBridge()) {
        eGameTextures::loadBridge();
        int i = 10;
        // Sprite 10 suits a bridge running through B and D, 11 one running through A and C. A
        // neighbouring bridge tile shows the direction, and so does open water at the sides. The
        // first test wins when both would hold, and a tile with no hint keeps 10.
        if(roadBridgeTile(d) || roadBridgeTile(b) || (roadWaterTile(a) && !roadBridgeTile(a)) ||
           (roadWaterTile(c) && !roadBridgeTile(c))) {
            i = 10;
        } else if(roadBridgeTile(a) || roadBridgeTile(c) || roadWaterTile(b) ||
                  roadWaterTile(d)) {
            i = 11;
        }
        return roadPick(bt.bridge, i);
    }

    // Each neighbour's building is looked at once: painting a view asks
    // this of thousands of roads.
    const auto typeOf = [](const eTile* t) {
        return t ? t->buildingType() : eBuildingType::noBuilding;
    };
    const eBuildingType ta = typeOf(a);
    const eBuildingType tb = typeOf(b);
    const eBuildingType tc = typeOf(c);
    const eBuildingType td = typeOf(d);
    constexpr eBuildingType avenueType = eBuildingType::avenue;
    constexpr eBuildingType roadType = eBuildingType::road;

    // 6. Junctions with an avenue.
    if(ta == avenueType || tb == avenueType || tc == avenueType || td == avenueType) {
        // A neighbour off the board has noBuilding and so is not joined here, unlike in the plain
        // pattern further down.
        const auto joinedType = [](eBuildingType t) { return t == roadType || t == avenueType; };
        // At least one edge is an avenue here, so the -1 for no joined edge does not arise.
        const int i = avenueJunctionSpriteIndex(
            joinedType(ta), joinedType(tb), joinedType(tc), joinedType(td),
            roadOrAvenue(n[kRoadTop]), roadOrAvenue(n[kRoadLeft]),
            roadOrAvenue(n[kRoadBottom]), roadOrAvenue(n[kRoadRight]), seed());
        return roadPick(bt.avenueRoad, i);
    }

    // Off the board counts as joined.
    const int plain = plainRoadSpriteIndex(!a || ta == roadType, !b || tb == roadType,
                                           !c || tc == roadType, !d || td == roadType, seed());
    // The terrain textures are a separate list indexed by size, so the index is checked before
    // each use below.
    const bool terrainSet = size < static_cast<int>(terrains.size());

    // 7. Shore roads.
    if(tile->terrain() == eTerrain::beach) {
        // The first dry neighbour in the order C, D, A, B decides the sprite, so a beach road with
        // dry ground at both C and A gets 0. With none dry, shore stays -1 and the road goes on to
        // the second shore list or the cases after it.
        const auto dryAt = [](const eTile* t) { return t && t->terrain() == eTerrain::dry; };
        int shore = -1;
        if(dryAt(c)) shore = 0;
        else if(dryAt(d)) shore = 1;
        else if(dryAt(a)) shore = 2;
        else if(dryAt(b)) shore = 3;
        if(shore >= 0) {
            if(!terrainSet) return nullptr;
            return roadPick(terrains[static_cast<size_t>(size)].roads2, shore);
        }
        // The program's packs have no pictures for the second shore list:
        // the plain road stands there rather than none.
        if(bt.shoreRoads2.size() > 0) return roadPick(bt.shoreRoads2, plain);
    }

    // 8. Paved where the appeal is high, else plain.
    double appeal = 0.;
    // A tile outside the map keeps an appeal of 0 and so is not paved. The limit is strict:
    // exactly 3 still gives the plain road.
    const eHeatMap& map = board->heatMap();
    if(map.contains(tile->column(), tile->row())) appeal = map.heatAt(tile->column(), tile->row());
    // Paved where the list has pictures; without them (the program's packs
    // have none) the plain road, not a hole in the street.
    if(appeal > 3. && bt.pavedRoads.size() > 0) return roadPick(bt.pavedRoads, plain);
    if(!terrainSet) return nullptr;
    return roadPick(terrains[static_cast<size_t>(size)].roads, plain);
}

std::vector<eBuilding*> eRoad::linkedBuildings() const {
    std::vector<eBuilding*> linked;
    if(eBuilding* const g = mCoveringGatehouse.get()) linked.push_back(g);
    if(eBuilding* const a = mAgora.get()) linked.push_back(a);
    return linked;
}

bool eRoad::onBridge() const {
    const eTile* const t = centreTile();
    // The terrain first: it is read without reaching the building.
    return t && roadWaterTile(t) && t->hasRoad();
}

// Walks outwards from the centre in each direction until the board ends or a tile is no bridge.
// The centre comes first and is listed once, since each walk starts at its neighbour. For the
// second tile of a straight run of five, that gives the centre, one tile on one side and three on
// the other.
std::vector<eTile*> eRoad::bridgeTiles() const {
    std::vector<eTile*> result;
    eTile* const centre = centreTile();
    if(!centre || !centre->isBridge()) return result;
    result.push_back(centre);
    static constexpr eOrientation kDirs[4] = {eOrientation::topLeft, eOrientation::topRight,
                                              eOrientation::bottomRight,
                                              eOrientation::bottomLeft};
    for(const eOrientation dir : kDirs) {
        for(eTile* t = centre->neighbour(dir); t && t->isBridge(); t = t->neighbour(dir)) {
            result.push_back(t);
        }
    }
    return result;
}

// Works in board coordinates and brings the view in last, through the row of the table. An edge of
// the piece takes precedence over a road running through, so the order of the tests matters.
int eRoad::crossingSpriteIndex() const {
    const eBuilding* const piece = mCrossedPiece.get();
    const eTile* const t = centreTile();
    if(!piece || !t) return 0;
    eGameBoard* const board = getBoard();
    const int r = positiveModulo(board ? board->rotation() : 0, 4);
    // A neighbour off the board counts as joined, so a crossing at the border is drawn as if the
    // road went on.
    const auto joined = [](const eTile* n) { return !n || n->hasRoad(); };
    const bool xMinus = joined(t->topLeft());
    const bool yMinus = joined(t->topRight());
    const bool xPlus = joined(t->bottomRight());
    const bool yPlus = joined(t->bottomLeft());
    const SDL_Rect& p = piece->tileRect();
    const int* const v = kCrossingSprites[r];
    // True on the last y row of the piece, with the road arriving from y - 1. For a piece with y
    // 10 and height 4 and a road at y 13, 14 equals 14, and rotation 0 gives sprite 8.
    if(p.y + p.h == t->y() + 1 && yMinus) return v[0];
    if(p.y == t->y() && yPlus) return v[1];
    if(p.x + p.w == t->x() + 1 && xMinus) return v[2];
    if(p.x == t->x() && xPlus) return v[3];
    // Away from such edges both ends must be joined, along y first; a road with neither pair gets
    // 0.
    if(yMinus && yPlus) return v[4];
    if(xMinus && xPlus) return v[5];
    return 0;
}

void eRoad::erase() {
    // 1. The road goes with the hippodrome piece it crosses.
    if(eBuilding* const piece = mCrossedPiece.get()) {
        // The piece is held in locals, so nothing of this road is read once its own erase has run.
        // The base erase is called to avoid entering this branch again.
        const auto keep = piece->ref<eBuilding>();
        eBuilding::erase();
        piece->erase();
        return;
    }
    eGameBoard* const board = getBoard();
    // 2. A bridge goes whole or not at all.
    if(onBridge()) {
        // Tells the city's player why the bridge stays; without a tip handler the refusal is
        // silent.
        const auto tip = [&](int index) {
            if(board && board->showTip()) {
                board->showTip()(ePlayerCityTarget(1, cityId()), gameText(19, index));
            }
        };
        if(board && board->cityHasInvasions(cityId())) {
            tip(229);
            return;
        }
        const auto tiles = bridgeTiles();
        // The whole bridge is checked before the first tile is erased, so one character anywhere
        // on it leaves it complete.
        for(const eTile* const t : tiles) {
            if(!t->characters().empty()) {
                tip(24);
                return;
            }
        }
        for(eTile* const t : tiles) {
            const auto b = t->building();
            // The base erase is called on each road because this override would start removing the
            // whole bridge again. This road is first in the list, so the loop goes on after its
            // erase and uses just locals.
            if(auto* const road = dynamic_cast<eRoad*>(b.get())) road->eBuilding::erase();
        }
        return;
    }
    // 3. The roadblock goes first.
    if(mRoadblock) {
        // A blocked road therefore takes two erases: the first removes the roadblock, the second
        // the road.
        setRoadblock(false);
        return;
    }
    eBuilding::erase();
}

void eRoad::read(eReadStream& src) {
    eBuilding::read(src);
    bool roadblock = false;
    src.readBool(roadblock);
    // Set through the setter so that the flag on the centre tile is restored along with the
    // member.
    setRoadblock(roadblock);
    // The links may be resolved after this call, when the road could be gone, so each callback
    // checks the weak reference first.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    eGameBoard* const board = getBoard();
    // Each link is followed (erasing a road erases the piece it crosses):
    // one that names a building of another kind, the road itself
    // included, stays empty. Most roads have none of the three.
    src.readSavedBuildingRef(board, [this, self](eBuilding* b) {
        if(self.expired() || !b) return;
        if(b->type() == eBuildingType::commonAgora || b->type() == eBuildingType::grandAgora) {
            mAgora = b;
        }
    });
    src.readSavedBuildingRef(board, [this, self](eBuilding* b) {
        if(!self.expired() && b && b->type() == eBuildingType::gatehouse) {
            mCoveringGatehouse = b;
        }
    });
    src.readSavedBuildingRef(board, [this, self](eBuilding* b) {
        if(!self.expired() && b && b->type() == eBuildingType::hippodromePiece) {
            mCrossedPiece = b;
        }
    });
    src.readByte(mAltitudeOffset);
}

// The order must match read: roadblock, agora, gatehouse, crossed piece, offset. The three
// references are written even when empty, since read asks for each of them.
void eRoad::write(eWriteStream& dst) const {
    eBuilding::write(dst);
    dst.writeBool(mRoadblock);
    dst.writeBuildingRef(mAgora.get());
    dst.writeBuildingRef(mCoveringGatehouse.get());
    dst.writeBuildingRef(mCrossedPiece.get());
    dst.writeByte(mAltitudeOffset);
}

// The agora is passed along as the whole this road belongs to; for a road outside one the pointer
// is null.
int eRoad::provide(int kind, int amount) {
    return provideAsPartOf(mAgora.get(), kind, amount);
}
