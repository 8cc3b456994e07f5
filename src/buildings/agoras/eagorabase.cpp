/*
 * Runs an agora as a row of spaces whose occupants decide its staff and whether its peddler walks.
 * Changes of occupant go through exchangeSpace, which keeps the employee count in step; setSpace
 * also lays the building on its tiles, while restoreSpace trusts the tiles already recorded.
 * Filled spaces own the agora and the agora owns them, a ring that has to be broken by erase or
 * releaseSpaces. The two concrete agoras add just their size, their number of spaces and the
 * position of each.
 */
#include "buildings/agoras/eagorabase.h"

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/agoras/eagoraspace.h"
#include "buildings/agoras/evendor.h"
#include "buildings/eroad.h"
#include "characters/citizens/epeddler.h"
#include "textures/egametextures.h"

std::shared_ptr<ePeddler> makePeddler(eGameBoard* board) {
    auto peddler = makeSelfRef<ePeddler>(board);
    peddler->setProvide(8, 10000);
    return peddler;
}

namespace {
// The agora's walker maker: a peddler serving that agora.
ePatrolBuildingBase::eCharacterGenerator agoraPeddlerMaker(eGameBoard* board,
                                                           eAgoraBase* agora) {
    // Both pointers are captured raw, so the maker must not be called once the agora is gone.
    return [board, agora]() -> std::shared_ptr<eCharacter> {
        auto peddler = makePeddler(board);
        peddler->setAgora(agora);
        return peddler;
    };
}

// Size of an agora of the given long side and short side by orientation;
// 0 x 0 outside 0-3.
int agoraWidth(int orientation, int shortSide, int longSide) {
    if(orientation < 0 || orientation > 3) return 0;
    return orientation <= 1 ? shortSide : longSide;
}

int agoraHeight(int orientation, int shortSide, int longSide) {
    if(orientation < 0 || orientation > 3) return 0;
    return orientation <= 1 ? longSide : shortSide;
}
}

// The maker gets this before the agora is fully built, which works because it merely stores the
// pointer until a peddler is wanted.
eAgoraBase::eAgoraBase(eGameBoard* board, eBuildingType type, int width, int height,
                       int spaceCount, int orientation, eCityId cityId)
    : ePatrolBuildingBase(board, agoraPeddlerMaker(board, this), makePatrolAction, type,
                          width, height, 0, cityId),
      mSpaceCount(spaceCount), mOrientation(orientation),
      mSpaces(static_cast<size_t>(spaceCount)) {
    setSpawnEnabled(false);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadAgora);
}

// The index is not checked here; setSpace and restoreSpace do that first. The old occupant is
// handed back so that it dies in the caller, after the counts are settled. Swapping one vendor for
// another in an agora with 12 workers goes to 8 and back to 12.
std::shared_ptr<eBuilding> eAgoraBase::exchangeSpace(int i,
                                                     const std::shared_ptr<eBuilding>& building) {
    std::shared_ptr<eBuilding> old = std::move(mSpaces[static_cast<size_t>(i)]);
    mSpaces[static_cast<size_t>(i)] = building;
    if(dynamic_cast<eVendor*>(old.get())) {
        setMaxEmployees(maxEmployees() - 4);
        if(maxEmployees() <= 0) setSpawnEnabled(false);
    }
    if(dynamic_cast<eVendor*>(building.get())) {
        setMaxEmployees(maxEmployees() + 4);
        if(maxEmployees() > 0) setSpawnEnabled(true);
    }
    return old;
}

std::shared_ptr<eBuilding> eAgoraBase::restoreSpace(int i,
                                                    const std::shared_ptr<eBuilding>& building) {
    if(i < 0 || i >= static_cast<int>(mSpaces.size())) return nullptr;
    // Held until the end: the old occupant may be owned by this space alone.
    std::shared_ptr<eBuilding> old = exchangeSpace(i, building);
    // Emptying a space touches no tiles.
    if(!building) return old;
    // The empty space made when the agora was read may still own the tiles.
    for(eTile* const t : building->underTiles()) t->setBuilding(building);
    return old;
}

void eAgoraBase::setSpace(int i, const std::shared_ptr<eBuilding>& building) {
    if(i < 0 || i >= static_cast<int>(mSpaces.size())) return;
    // Held: the old occupant may be owned by this space alone.
    const std::shared_ptr<eBuilding> old = exchangeSpace(i, building);
    // With nothing to place, the tiles keep whatever building they have.
    if(!building) return;
    const auto [px, py] = spacePosition(i);
    eGameBoard* const board = getBoard();
    building->setCentreTile(tileAtXY(board, px, py));
    // The space position is the tile with the lower x and the higher y of the square: position (4,
    // 7) covers x 4-5 and y 6-7.
    building->setTileRect({px, py - 1, 2, 2});
    for(int x = px; x <= px + 1; x++) {
        for(int y = py - 1; y <= py; y++) {
            eTile* const t = tileAtXY(board, x, y);
            // Tiles missing from the board are passed over, and the rest are still linked.
            if(!t) continue;
            building->addUnderTile(t);
            t->setBuilding(building);
            t->setDirty(true);
        }
    }
}

void eAgoraBase::fillEmptySpaces() {
    // Each new space takes shared ownership of the agora, so without a shared pointer to hand out
    // nothing is filled.
    const auto self = ref<eAgoraBase>();
    if(!self) return;
    for(int i = 0; i < static_cast<int>(mSpaces.size()); i++) {
        if(mSpaces[static_cast<size_t>(i)]) continue;
        setSpace(i, makeSelfRef<eAgoraSpace>(self, getBoard(), cityId()));
    }
}

// The occupants die with the local vector, after mSpaces has its full length again. If they were
// the agora's last owners it goes at that point too, with no member used afterwards.
void eAgoraBase::releaseSpaces() {
    const auto spaces = std::move(mSpaces);
    mSpaces.assign(static_cast<size_t>(mSpaceCount), nullptr);
}

int eAgoraBase::add(eResourceType type, int n) {
    eVendor* const v = vendor(type);
    return v ? v->add(type, n) : 0;
}

int eAgoraBase::spaceLeft(eResourceType type) const {
    const eVendor* const v = vendor(type);
    return v ? v->spaceLeft(type) : 0;
}

void eAgoraBase::erase() {
    // Held: the spaces are the agora's owners.
    const auto self = ref<eBuilding>();
    // Twice over copies: a vendor's erase changes the spaces and leaves an
    // empty space, which the second pass erases.
    for(int pass = 0; pass < 2; pass++) {
        // A vendor's erase writes to mSpaces, so the loop walks a copy, which also keeps each
        // occupant alive during its own erase.
        const auto spaces = mSpaces;
        for(const auto& s : spaces) {
            if(s) s->erase();
        }
    }
    // Drops the agora's hold on the occupants and so breaks the ownership ring.
    for(int i = 0; i < static_cast<int>(mSpaces.size()); i++) setSpace(i, nullptr);
    eGameBoard* const board = getBoard();
    const SDL_Rect& r = tileRect();
    for(int x = r.x; x < r.x + r.w; x++) {
        for(int y = r.y; y < r.y + r.h; y++) {
            eTile* const t = tileAtXY(board, x, y);
            if(!t) continue;
            // The spaces do not fill the whole rectangle; road left between or beside them is what
            // gets unlinked here.
            if(const auto road = dynamic_cast<eRoad*>(t->building().get())) {
                road->setAgora(nullptr);
            }
        }
    }
    eBuilding::erase();
}

void eAgoraBase::read(eReadStream& src) {
    ePatrolBuildingBase::read(src);
    if(src.failed()) return;
    // restoreSpace adds 4 for each vendor that comes back, so the count has to start from 0: two
    // vendors then make 8.
    setMaxEmployees(0);
    fillEmptySpaces();
}

int eAgoraBase::spaceIndexOf(const eBuilding* building) const {
    if(!building) return -1;
    for(size_t i = 0; i < mSpaces.size(); i++) {
        if(mSpaces[i].get() == building) return static_cast<int>(i);
    }
    return -1;
}

eBuilding* eAgoraBase::space(int i) const {
    if(i < 0 || i >= static_cast<int>(mSpaces.size())) return nullptr;
    return mSpaces[i].get();
}

eVendor* eAgoraBase::vendor(eResourceType resource) const {
    for(const auto& s : mSpaces) {
        // The cast skips empty spaces as well as null ones.
        auto* const v = dynamic_cast<eVendor*>(s.get());
        if(v && v->resource() == resource) return v;
    }
    return nullptr;
}

int eAgoraBase::planDirection() const {
    switch(mOrientation) {
    case 0: return 1;
    case 1: return 3;
    case 2: return 2;
    default: return 0;
    }
}

eCommonAgora::eCommonAgora(int orientation, eGameBoard* board, eCityId cityId)
    : eAgoraBase(board, eBuildingType::commonAgora, agoraWidth(orientation, 3, 6),
                 agoraHeight(orientation, 3, 6), 3, orientation, cityId) {}

// Steps of 2 lay the spaces end to end along the long side. In orientation 0 they take columns x +
// 1 and x + 2 and leave column x free; in orientation 1 they take x and x + 1 and leave x + 2.
std::pair<int, int> eCommonAgora::spacePosition(int i) const {
    const int x = tileRect().x;
    const int y = tileRect().y;
    switch(orientation()) {
    case 0: return {x + 1, y + 1 + 2 * i};
    case 1: return {x, y + 1 + 2 * i};
    case 2: return {x + 2 * i, y + 2};
    case 3: return {x + 2 * i, y + 1};
    default: return {0, 0};
    }
}

eGrandAgora::eGrandAgora(int orientation, eGameBoard* board, eCityId cityId)
    : eAgoraBase(board, eBuildingType::grandAgora, agoraWidth(orientation, 5, 6),
                 agoraHeight(orientation, 5, 6), 6, orientation, cityId) {}

// Spaces 0-2 lie on one side and 3-5 on the other, with one line free between them. In orientation
// 0, spaces 1 and 4 sit at (x, y + 3) and (x + 3, y + 3), and column x + 2 stays open.
std::pair<int, int> eGrandAgora::spacePosition(int i) const {
    const int x = tileRect().x;
    const int y = tileRect().y;
    const int o = orientation();
    if(o == 0 || o == 1) {
        if(i < 3) return {x, y + 1 + 2 * i};
        return {x + 3, y + 1 + 2 * (i - 3)};
    }
    if(o == 2 || o == 3) {
        if(i < 3) return {x + 2 * i, y + 1};
        return {x + 2 * (i - 3), y + 4};
    }
    return {0, 0};
}
