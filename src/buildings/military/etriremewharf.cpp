/*
 * Turns wood and armor into a trireme and keeps track of that ship. timeChanged is the centre: it
 * keeps a cart that works off cartTasks, advances the build stages from the stock, and calls
 * launchTrireme after the last one. berthTile finds the water where the ship is launched and is
 * also the reference point for triremeAtBerth. triremeAlive gates most of this, since building
 * rests while a ship lives. The cart and the ship are separate characters that the wharf takes off
 * the board when it is destroyed.
 */
#include "buildings/military/etriremewharf.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadchecks.h"
#include "board/epathfinder.h"
#include "board/ereadstream.h"
#include "board/eterrain.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "characters/actions/etriremeaction.h"
#include "characters/boats/etrireme.h"
#include "characters/citizens/ecarttransporter.h"
#include "textures/egametextures.h"

namespace {
// Takes a live character off the board; the tile may hold its last owner.
void wharfRemoveCharacter(eCharacter* c) {
    if(!c || !c->tile()) return;
    const auto keep = c->ref<eCharacter>();
    c->changeTile(nullptr);
}

bool wharfWater(const eTileBase* t) { return t && t->terrain() == eTerrain::water; }

// The variant and the offsets of the wharf's animations by view
// orientation.
struct eWharfOverlayPlace {
    int variant;
    double triremeX, triremeY;
    double buildX, buildY;
};
// The row is the view orientation and the variant picks one of four sheets: view 0 has variant 3
// and so uses overlay 4 with a ship and overlay 8 while building.
constexpr eWharfOverlayPlace kWharfOverlayPlaces[4] = {{3, -0.3, -3.5, 0.2, -3.5},
                                                       {1, 0.25, -3.4, -0.25, -3.4},
                                                       {0, -0.3, -2.38, -0.8, -3.38},
                                                       {2, -0.15, -2.4, -0.75, -4.0}};
}

eTriremeWharf::eTriremeWharf(eGameBoard* board, int orientation, eCityId cityId)
    : eEmployingBuilding(board, eBuildingType::triremeWharf, 3, 3, 100, cityId),
      mOrientation(orientation) {
    setReturnMask(eResourceType::wood | eResourceType::armor);
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadTriremeWharf);
}

eTriremeWharf::~eTriremeWharf() {
    wharfRemoveCharacter(mCart.get());
    wharfRemoveCharacter(mTrireme.get());
}

std::shared_ptr<eTexture> eTriremeWharf::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    const eGameBoard* const board = getBoard();
    // Widening to 64 bits keeps the sum from overflowing. Orientation 3 with rotation 2 gives 5,
    // which wraps to sprite 1.
    const int i = positiveModulo(static_cast<int64_t>(mOrientation) +
                                         (board ? board->rotation() : 0), 4);
    return i < t->triremeWharf.size() ? t->triremeWharf.getTexture(i) : nullptr;
}

std::vector<eBuilding::eOverlay> eTriremeWharf::getOverlays(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || !working()) return {};
    const eGameBoard* const board = getBoard();
    const int view = positiveModulo(static_cast<int64_t>(mOrientation) +
                                            (board ? board->rotation() : 0), 4);
    const eWharfOverlayPlace& place = kWharfOverlayPlaces[view];
    const bool withTrireme = triremeAlive();
    // Without a ship there is nothing to animate until the current stage has made some progress.
    if(!withTrireme && mBuildProgress <= 0.) return {};
    const eTextureCollection* const withShip[4] = {&t->triremeWharfOverlay1, &t->triremeWharfOverlay2,
                                                   &t->triremeWharfOverlay3, &t->triremeWharfOverlay4};
    const eTextureCollection* const building[4] = {&t->triremeWharfOverlay5, &t->triremeWharfOverlay6,
                                                   &t->triremeWharfOverlay7, &t->triremeWharfOverlay8};
    if(place.variant < 0 || place.variant >= 4) return {};
    // Both tables share the variant as index; only the presence of a ship decides which of them is
    // used.
    auto frame = buildingAnimationFrame(*this, *(withTrireme ? withShip : building)[place.variant]);
    if(!frame) return {};
    if(withTrireme) return {eOverlay{place.triremeX, place.triremeY, std::move(frame), false}};
    return {eOverlay{place.buildX, place.buildY, std::move(frame), false}};
}

void eTriremeWharf::forgetTrireme() { mTrireme = nullptr; }

bool eTriremeWharf::triremeAlive() const {
    const eCharacter* const c = mTrireme.get();
    return c && !c->deleted() && c->tile() && c->alive();
}

void eTriremeWharf::timeChanged(int ms) {
    // The recall comes before the working test below, because a wharf that has stopped working
    // must still be able to call its ship home.
    if(shutDown()) {
        if(!mRecalled && triremeAlive() && !triremeAtBerth()) {
            mRecalled = true;
            if(auto* const a = dynamic_cast<eTriremeAction*>(mTrireme->action().get())) {
                a->goHome();
            }
        }
    } else {
        // Arms the recall again for the next shut-down.
        mRecalled = false;
    }
    if(!working()) return;
    // The cart is replaced before the ship is checked, so deliveries go on while a finished
    // trireme keeps the building work at rest.
    if(!mCart) {
        mCart = spawnCart(1);
        if(eCartTransporter* const c = mCart.get()) {
            c->setMaxFindDistance(eNumbers::trireme_wharf_max_resource_take_distance_i);
        }
    }
    if(triremeAlive()) return;
    // A stage needs its materials in stock to advance, but they are only taken when it is
    // complete.
    if(mWood < 2 || mArmor < 1) return;
    // Effectiveness scales the elapsed time: 1,000 ms at 0.5 adds 500 to the progress.
    mBuildProgress += ms * effectiveness();
    const double period = eNumbers::trireme_wharf_build_time_i;
    if(mBuildProgress <= period) return;
    const int stages = eNumbers::trireme_wharf_build_stages_i;
    // Tested before anything is consumed. With 3 stages this concerns stage index 2, as 2 + 1
    // reaches the count; earlier stages finish without a berth.
    if(mBuildStage + 1 >= stages && !berthTile()) {
        // Nowhere to launch: the last stage waits, its materials kept, until
        // a berth is found.
        mBuildProgress = period;
        return;
    }
    mBuildStage++;
    mWood -= 2;
    mArmor -= 1;
    // Progress beyond the period is dropped and not carried into the next stage.
    mBuildProgress = 0.;
    if(mBuildStage >= stages) {
        mBuildStage = 0;
        launchTrireme();
    }
}

bool eTriremeWharf::launchTrireme() {
    if(triremeAlive()) return false;
    eTile* const berth = berthTile();
    eGameBoard* const board = getBoard();
    if(!berth || !board) return false;
    const auto trireme = makeSelfRef<eTrireme>(board);
    trireme->setCityId(cityId());
    trireme->setBoardCityId(cityId());
    // The wharf's reference is set and the abroad flag cleared before the ship is placed and given
    // its action, so the wharf already knows its ship at that point.
    mTrireme = trireme.get();
    mAbroad = false;
    trireme->changeTile(berth);
    trireme->setAction(makeSelfRef<eTriremeAction>(this, trireme.get()));
    return true;
}

eTile* eTriremeWharf::berthTile() const {
    eGameBoard* const board = getBoard();
    if(!board) return nullptr;
    eTile* start = nullptr;
    // The search has to begin on water, since the path finder below only walks on water tiles; a
    // wharf with no water tile has no berth.
    for(eTile* const t : tiles()) {
        if(wharfWater(t)) {
            start = t;
            break;
        }
    }
    if(!start) return nullptr;
    const eBoardCity* const city = board->boardCity(cityId());
    // Without a city the search area is empty.
    const SDL_Rect area = city ? city->bounds() : SDL_Rect{0, 0, 0, 0};
    // Both functions demand water, but the goal must also not border on other terrain, which puts
    // the berth away from the shore.
    ePathFinder finder([](eTileBase* t) { return wharfWater(t); },
                       [](eTileBase* t) {
                           return wharfWater(t) && !t->isTerrainBorder(eTerrain::water);
                       });
    if(!finder.findPath(area, start, 5, false, board->width(), board->height())) return nullptr;
    return tileAtXY(board, finder.endX(), finder.endY());
}

bool eTriremeWharf::triremeAtBerth() const {
    if(mAbroad || !triremeAlive()) return false;
    const eTile* const berth = berthTile();
    const eTile* const at = mTrireme->tile();
    if(!berth || !at) return false;
    // Compares squared distances and so needs no root: an offset of 2 and 1 gives 5 and counts as
    // berthed, 2 and 2 gives 8 and does not.
    const int dx = at->x() - berth->x();
    const int dy = at->y() - berth->y();
    return dx * dx + dy * dy < 8;
}

// Returns the change that really took place, which may be less than n: 5 wood added to 7 stops at
// 8 and returns 1. A negative n takes stock out down to 0, so -5 from 3 returns -3. Other
// resources are refused with 0.
int eTriremeWharf::add(eResourceType type, int n) {
    int* stock = nullptr;
    int capacity = 0;
    if(type == eResourceType::wood) {
        stock = &mWood;
        capacity = sWoodCapacity;
    } else if(type == eResourceType::armor) {
        stock = &mArmor;
        capacity = sArmorCapacity;
    } else {
        return 0;
    }
    const int old = *stock;
    *stock = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(old) + n, 0, capacity));
    return *stock - old;
}

// The mask is compared as a whole, so a combination of wood and armor gives 0 and not the sum.
int eTriremeWharf::count(eResourceType mask) const {
    if(mask == eResourceType::wood) return mWood;
    if(mask == eResourceType::armor) return mArmor;
    return 0;
}

int eTriremeWharf::spaceLeft(eResourceType type) const {
    if(type == eResourceType::wood) return sWoodCapacity - mWood;
    if(type == eResourceType::armor) return sArmorCapacity - mArmor;
    return 0;
}

// Asks for just the missing amount: with 5 wood and 4 armor there is a single task, for 3 wood. A
// full wharf has none.
std::vector<eCartTask> eTriremeWharf::cartTasks() const {
    std::vector<eCartTask> tasks;
    if(mWood < sWoodCapacity) tasks.push_back({0, eResourceType::wood, sWoodCapacity - mWood});
    if(mArmor < sArmorCapacity) {
        tasks.push_back({0, eResourceType::armor, sArmorCapacity - mArmor});
    }
    return tasks;
}

// The order here is the save format and must match read field by field.
void eTriremeWharf::write(eWriteStream& dst) const {
    eEmployingBuilding::write(dst);
    dst.writeCharacterRef(mCart.get());
    dst.writeCharacterRef(mTrireme.get());
    dst.writeInt(mWood);
    dst.writeInt(mArmor);
    dst.writeInt(mBuildStage);
    dst.writeDouble(mBuildProgress);
}

void eTriremeWharf::read(eReadStream& src) {
    eEmployingBuilding::read(src);
    // The weak reference goes along with both reference reads, whose callbacks store into this
    // wharf.
    const auto self = weakRef();
    readKindedCharacterRef<eCartTransporter>(src, getBoard(), self, "trireme wharf cart",
                                             [this](eCartTransporter* c) { mCart = c; });
    readKindedCharacterRef<eTrireme>(src, getBoard(), self, "trireme wharf trireme",
                                     [this](eTrireme* t) { mTrireme = t; });
    src.readInt(mWood);
    src.readInt(mArmor);
    src.readInt(mBuildStage);
    src.readDouble(mBuildProgress);
    if(src.failed()) return;
    // At least one stage is assumed, so that the permitted range 0 to stages - 1 is never empty.
    const int stages = std::max(eNumbers::trireme_wharf_build_stages_i, 1);
    if(readFailOutside(src, "trireme wharf wood", mWood, 0, sWoodCapacity)) return;
    if(readFailOutside(src, "trireme wharf armor", mArmor, 0, sArmorCapacity)) return;
    if(readFailOutside(src, "trireme wharf build stage", mBuildStage, 0, stages - 1)) return;
    // A value that is not a number would pass the test for negatives, so finiteness is tested as
    // well; this also rejects infinity.
    if(!std::isfinite(mBuildProgress) || mBuildProgress < 0.) {
        src.fail("trireme wharf build progress is negative or not a number");
        mBuildProgress = 0.;
    }
}
