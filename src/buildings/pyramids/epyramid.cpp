/*
 * Lays out a pyramid from its type's shape, tracks its construction and answers lookups by type
 * number. buildElements settles the level materials first, because element constructors derive
 * their costs from them, then creates the walls from the rings and the other pieces from the
 * element list. place and placeLarge tie these to tiles and to the parts list, which partBuilt
 * walks after a stage to update blocking and detect completion. The free functions map type
 * numbers to sizes, messages, material counts and gods.
 */
#include "buildings/pyramids/epyramid.h"

#include <cmath>

#include "board/eboardcity.h"
#include "board/eevent.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/pyramids/epyramidelement.h"
#include "buildings/pyramids/epyramidshapes.h"
#include "textures/egametextures.h"

namespace {
// First type number of the 14-member family that contains t, or -1 outside the three families. A
// member's distance from this base is its god's number, which pyramidGodType and pyramidTypeForGod
// rely on.
int familyBase(int t) {
    if(t >= 134 && t <= 147) return 134;
    if(t >= 148 && t <= 161) return 148;
    if(t >= 162 && t <= 175) return 162;
    return -1;
}
}

ePyramid::ePyramid(eGameBoard* board, eBuildingType type, int width, int height,
                   eCityId cityId)
    : eMonument(board, type, width, height, 0, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadKoralithPyramid);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadKoralithPyramid2);
    eGameTextures::loadSanctuary();
}

// A position without a tile skips the tile links, yet the element still gets its rectangle, its
// monument and a place in the parts list, so partBuilt counts it.
void ePyramid::place(const std::shared_ptr<ePyramidElement>& e, int dx, int dy) {
    const SDL_Rect& r = tileRect();
    const int x = r.x + dx;
    const int y = r.y + dy;
    eTile* const tile = tileAtXY(getBoard(), x, y);
    if(tile) {
        tile->setBuilding(e);
        e->setCentreTile(tile);
        e->addUnderTile(tile);
    }
    e->setTileRect({x, y, 1, 1});
    e->setMonument(this);
    addPart(e);
}

// Fills an n by n square with the main element at its largest x and y. For size 2 at (5, 5) the
// parts go to (5, 4), (4, 5) and (4, 4), with roles 1, 3 and 2.
void ePyramid::placeLarge(const std::shared_ptr<ePyramidElement>& main, int dx, int dy) {
    place(main, dx, dy);
    const int n = main->size();
    for(int j = 0; j < n; j++) {
        for(int k = 0; k < n; k++) {
            if(j == 0 && k == 0) continue;
            const auto part = makeSelfRef<ePyramidBuildingPart>(this, getBoard(), main->level(),
                                                                cityId());
            place(part, dx - j, dy - k);
            // The role is the view rotation in which this part draws the main element. 0 marks a
            // part that never does, as the main element handles rotation 0 itself.
            int role = 0;
            if(j == n - 1 && k == 0) role = 3;
            else if(j == 0 && k == n - 1) role = 1;
            else if(j == n - 1 && k == n - 1) role = 2;
            part->setMainElement(main.get(), role);
        }
    }
}

void ePyramid::buildElements(const std::vector<bool>& levelMaterials) {
    mLevelMaterials = levelMaterials;
    // A flipped pyramid is its layout mirrored across the corner's
    // diagonal: x and y swap, walls and statues face the mirrored way.
    const bool flip = rotated();
    const auto at = [flip](int x, int y) { return flip ? std::pair{y, x} : std::pair{x, y}; };
    const auto facing = [flip](int orientation) { return flip ? 3 - orientation : orientation; };
    const eGodType god = pyramidGodType(type());
    mSelf = ref<ePyramid>();
    const int t = static_cast<int>(type());
    // Two fixed levels follow the chosen ones: after two chosen materials, level 2 is white and
    // level 3 black. They join the stored list, so write saves them and read must not append them
    // again.
    if(t >= 148 && t <= 161) {
        mLevelMaterials.push_back(false);
        mLevelMaterials.push_back(true);
    }
    eGameBoard* const board = getBoard();
    const eCityId city = cityId();
    const ePyramidShape& shape = pyramidShape(type());
    for(const auto& ring : shape.rings) {
        forEachRingWall(ring, [&](int x, int y, int direction, int wallShape) {
            // Directions count in eighths of a turn, and 14 - direction stays positive for 0 to 7.
            // The mirror swaps 2 with 4 and 0 with 6, and leaves 3 and 7 alone.
            const int d = flip ? (14 - direction) % 8 : direction;
            const auto [px, py] = at(x, y);
            place(makeSelfRef<ePyramidWall>(this, board, d, ring.level, wallShape, city), px, py);
        });
    }
    for(const auto& e : shape.elements) {
        // A negative god in the shape stands for the pyramid's own god, which is Koralith outside
        // the god families.
        const eGodType g = e.god < 0 ? god : static_cast<eGodType>(e.god);
        // A large element's square lies towards smaller x and y from its
        // main tile, which the mirror keeps.
        const auto [x, y] = at(e.x, e.y);
        switch(e.kind) {
        case ePyramidPiece::top:
            place(makeSelfRef<ePyramidTop>(this, board, e.level, city), x, y);
            break;
        case ePyramidPiece::tile:
            place(makeSelfRef<ePyramidTile>(this, board, e.level, e.value, city), x, y);
            break;
        case ePyramidPiece::statue:
            place(makeSelfRef<ePyramidStatue>(this, board, e.level, g, facing(e.value), city), x,
                  y);
            break;
        case ePyramidPiece::monument:
            placeLarge(makeSelfRef<ePyramidMonument>(this, board, e.level, g, facing(e.value),
                                                     city),
                       x, y);
            break;
        case ePyramidPiece::altar:
            placeLarge(makeSelfRef<ePyramidAltar>(this, board, e.level, city), x, y);
            break;
        case ePyramidPiece::temple:
            placeLarge(makeSelfRef<ePyramidTemple>(this, board, e.level, city), x, y);
            break;
        case ePyramidPiece::observatory:
            placeLarge(makeSelfRef<ePyramidObservatory>(this, board, e.level, city), x, y);
            break;
        case ePyramidPiece::museum:
            placeLarge(makeSelfRef<ePyramidMuseum>(this, board, e.level, city), x, y);
            break;
        }
    }
}

void ePyramid::partBuilt() {
    const auto& elements = parts();
    if(elements.empty()) return;
    // Keeps this high value when no element is unfinished, which leaves them all unblocked below.
    int lowest = 10000;
    long long done = 0;
    long long total = 0;
    for(const auto& p : elements) {
        done += p->stagesDone();
        total += p->stageCount();
        const auto e = std::dynamic_pointer_cast<ePyramidElement>(p);
        if(e && !e->finished()) lowest = std::min(lowest, e->currentLevel());
    }
    // Needs a second pass, since the lowest level is known only once all elements were seen. With
    // unfinished elements at levels 0 and 1, those at 1 are blocked and those at 0 stay free.
    for(const auto& p : elements) {
        const auto e = std::dynamic_pointer_cast<ePyramidElement>(p);
        if(e) e->setBlocked(lowest < e->currentLevel());
    }
    if(total <= 0) return;
    // With 400 stages, 398 done gives 99.5, rounded to 100, while 397 gives 99.25, rounded to 99.
    // The signal falls on stage 398, and stages 399 and 400 stay silent.
    const auto percent = [total](long long d) {
        return std::round(100. * static_cast<double>(d) / static_cast<double>(total));
    };
    // Rounded progress reaches 100 up to two stages before the end of a
    // large pyramid: completion is signalled at the stage that first
    // reaches it, and only then.
    if(percent(done) < 100. || percent(done - 1) >= 100.) return;
    eGameBoard* const board = getBoard();
    if(!board) return;
    if(eBoardCity* const city = board->boardCity(cityId())) city->incMonumentChanges();
    if(const auto& handler = board->eventHandler()) {
        eEventData data(1, cityId());
        data.god = pyramidGodType(type());
        data.tile = centreTile();
        handler(static_cast<eEvent>(pyramidMessageCode(type())), data);
    }
}

void ePyramid::read(eReadStream& src) {
    eMonument::read(src);
    const int32_t n = src.readCount(1);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        bool black = false;
        src.readBool(black);
        mLevelMaterials.push_back(black);
    }
    mSelf = ref<ePyramid>();
}

void ePyramid::write(eWriteStream& dst) const {
    eMonument::write(dst);
    dst.writeInt(static_cast<int32_t>(mLevelMaterials.size()));
    for(const bool black : mLevelMaterials) dst.writeBool(black);
}

// Dropping mSelf may destroy this object when no other owner is left, so it comes last and nothing
// may use a member after it.
void ePyramid::erase() {
    eMonument::erase();
    mSelf.reset();
}

bool ePyramid::blackLevel(int level) const {
    if(level < 0 || level >= static_cast<int>(mLevelMaterials.size())) return false;
    return mLevelMaterials[level];
}

// Swapping matters for type 176 alone, the one footprint that is not square: 9 by 11, or 11 by 9
// when flipped.
std::pair<int, int> pyramidFootprint(eBuildingType type, bool flipped) {
    const auto [w, h] = pyramidSize(static_cast<int>(type) - 127);
    return flipped ? std::pair{h, w} : std::pair{w, h};
}

std::pair<int, int> pyramidSize(int index) {
    const int t = index + 127;
    if(t == 127 || (t >= 134 && t <= 147)) return {3, 3};
    if(t == 128 || t == 131) return {5, 5};
    if(t == 129) return {7, 7};
    if(t == 130 || t == 179) return {9, 9};
    if(t == 132 || (t >= 148 && t <= 161)) return {6, 6};
    if(t == 133 || (t >= 162 && t <= 175) || t == 177 || t == 178 || t == 180) return {8, 8};
    if(t == 176) return {9, 11};
    return {0, 0};
}

// Types 127-133 give 9-15 and 176-180 give 19-23, one message for each type, while a whole god
// family shares one of 16, 17 and 18.
int pyramidMessageCode(eBuildingType type) {
    const int t = static_cast<int>(type);
    if(t >= 127 && t <= 133) return t - 118;
    if(t >= 134 && t <= 147) return 16;
    if(t >= 148 && t <= 161) return 17;
    if(t >= 162 && t <= 175) return 18;
    if(t >= 176 && t <= 180) return t - 157;
    return 0;
}

// The two levels that buildElements appends for 148-161 are not counted here.
int pyramidClass(eBuildingType type) {
    const int t = static_cast<int>(type);
    switch(t) {
    case 127: return 2;
    case 128: return 3;
    case 129: return 4;
    case 130: return 5;
    case 131: return 2;
    case 132: return 2;
    case 133: return 3;
    case 176: return 2;
    case 177: return 3;
    case 178: return 2;
    case 179: return 2;
    case 180: return 1;
    default: break;
    }
    if(t >= 134 && t <= 147) return 1;
    if(t >= 148 && t <= 175) return 2;
    return 0;
}

eGodType pyramidGodType(eBuildingType type) {
    const int t = static_cast<int>(type);
    const int base = familyBase(t);
    if(base < 0) return eGodType::koralith;
    return static_cast<eGodType>(t - base);
}

// Type 150 with god number 5 gives 148 + 5 = 153. The god's number must lie within 0-13 for the
// result to stay in the family.
eBuildingType pyramidTypeForGod(eBuildingType type, eGodType god) {
    const int base = familyBase(static_cast<int>(type));
    if(base < 0) return type;
    return static_cast<eBuildingType>(base + static_cast<int>(god));
}
