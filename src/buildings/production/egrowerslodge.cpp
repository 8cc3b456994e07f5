/*
 * Runs a lodge that sends out one grower at a time and stores the fruit until a cart takes it.
 * timeChanged first serves the cart and then counts towards the next grower, whose action is given
 * the lodge to work for. Three separate counters share one maximum, and the stock methods reach
 * them through stockOf. The kind, fixed at construction, selects the building type, the pictures,
 * the grower and the fruit for which spaceLeft reports room.
 */
#include "buildings/production/egrowerslodge.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "app/enumbers.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "characters/actions/egroweraction.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/egrower.h"
#include "textures/egametextures.h"

// The base class is built before mKind, so the kind is tested on the parameter in both places; 7,
// for example, gives the growers' lodge and mKind 0.
eGrowersLodge::eGrowersLodge(eGameBoard* board, int kind, eCityId cityId)
    : eEmployingBuilding(board, kind == 1 ? eBuildingType::orangeTendersLodge
                                          : eBuildingType::growersLodge,
                         2, 2, 12, cityId),
      mKind(kind == 1 ? 1 : 0) {
    eGameTextures::loadBuildingSheet(mKind == 1 ? &eBuildingTextures::loadOrangeTendersLodge
                                                : &eBuildingTextures::loadGrowersLodge);
}

eGrowersLodge::~eGrowersLodge() {
    takeWalkerOffBoard(mCart.get());
    takeWalkerOffBoard(mGrower.get());
}

std::shared_ptr<eTexture> eGrowersLodge::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    return mKind == 1 ? t->orangeTendersLodge : t->growersLodge;
}

std::vector<eBuilding::eOverlay> eGrowersLodge::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return result;
    const bool oranges = mKind == 1;
    const auto& animation = oranges ? t->orangeTendersLodgeOverlay : t->growersLodgeOverlay;
    if(auto frame = buildingAnimationFrame(*this, animation)) {
        result.push_back({oranges ? -1.75 : -1.45, oranges ? -2.3 : -2.2, std::move(frame), false});
    }
    // Sprite i stands for i + 1 units: three units show sprite 2, and a count beyond the sheet
    // shows its last sprite. An empty sheet is left out, as it would give index -1.
    const auto pile = [&](int count, const eTextureCollection& sprites, double x, double y) {
        if(count <= 0 || sprites.size() <= 0) return;
        const int i = std::min(count, sprites.size()) - 1;
        result.push_back({x, y, sprites.getTexture(i), false});
    };
    pile(mGrapes, t->grapesPile, -0.2, -1.7);
    pile(mOlives, t->olivesPile, -0.5, -1.85);
    pile(mOranges, t->orangesPile, 0., -1.8);
    return result;
}

void eGrowersLodge::timeChanged(int ms) {
    if(!working()) return;
    if(eCartTransporter* const cart = mCart.get(); walkerAlive(cart)) {
        if(cart->atHome()) {
            // One kind of fruit per tick.
            if(mGrapes > 0) mGrapes -= cart->addResource(eResourceType::grapes, mGrapes);
            else if(mOlives > 0) mOlives -= cart->addResource(eResourceType::olives, mOlives);
            else if(mOranges > 0) mOranges -= cart->addResource(eResourceType::oranges, mOranges);
        }
    } else {
        // A new cart is not loaded in this tick; that waits for a later one that finds it at home.
        mCart = spawnCart(2);
    }
    // The wait stands still while a grower is alive or spawning is off, so it measures the time
    // between one grower's end and the next launch.
    if(!mSpawnEnabled || walkerAlive(mGrower.get())) return;
    mSpawnTime += effectiveness() * ms;
    if(mSpawnTime > eNumbers::grower_spawn_wait_time_i) {
        // The time is cleared before the launch, so a launch that finds no centre tile costs
        // another full wait.
        mSpawnTime = 0.;
        launchGrower();
    }
}

// The grower gets its kind and city before it enters the tile, and its action last, when it
// already stands on the board. mGrower is set here so that timeChanged holds back further launches
// while this one lives.
void eGrowersLodge::launchGrower() {
    eTile* const centre = centreTile();
    if(!centre) return;
    const auto g = makeSelfRef<eGrower>(getBoard());
    g->setGrowerKind(mKind);
    if(mKind == 1) eGameTextures::loadCharacterSheet(eCharacterSpriteSet::orangeTender);
    g->setCityId(cityId());
    g->setBoardCityId(cityId());
    mGrower = g.get();
    g->changeTile(centre);
    const auto trip = makeSelfRef<eGrowerAction>(this, g.get());
    trip->setKind(mKind);
    g->setAction(trip);
}

// Forwards to the const overload so that the mapping exists once; removing const is legal because
// this object is not const here.
int* eGrowersLodge::stockOf(eResourceType type) {
    return const_cast<int*>(std::as_const(*this).stockOf(type));
}

// The type must match exactly: a mask combining grapes and olives finds no case, and add, take and
// count then give 0.
const int* eGrowersLodge::stockOf(eResourceType type) const {
    switch(static_cast<int>(type)) {
    case eResourceType::grapes: return &mGrapes;
    case eResourceType::olives: return &mOlives;
    case eResourceType::oranges: return &mOranges;
    default: return nullptr;
    }
}

int eGrowersLodge::add(eResourceType type, int n) {
    int* const stock = stockOf(type);
    if(!stock) return 0;
    // With 3 grapes and 2 olives the room is 3, so adding 5 more olives stores 3 and returns 3.
    // The lower bound of 0 keeps the limits of the clamp below in order.
    const int room = std::max(mStockMax - mGrapes - mOlives - mOranges, 0);
    const int added = std::clamp(n, 0, room);
    *stock += added;
    return added;
}

int eGrowersLodge::take(eResourceType type, int n) {
    int* const stock = stockOf(type);
    if(!stock) return 0;
    // Asking for 5 of 3 gives 3; a negative n gives 0 and leaves the stock alone.
    const int taken = *stock < n ? *stock : std::max(n, 0);
    *stock -= taken;
    return taken;
}

int eGrowersLodge::count(eResourceType type) const {
    const int* const stock = stockOf(type);
    return stock ? *stock : 0;
}

int eGrowersLodge::spaceLeft(eResourceType type) const {
    if(mKind == 0 && (type == eResourceType::grapes || type == eResourceType::olives)) {
        // Grapes and olives share the room: 3 of one and 2 of the other leave 3 for either.
        return mStockMax - mOlives - mGrapes;
    }
    if(mKind == 1 && type == eResourceType::oranges) return mStockMax - mOranges;
    return 0;
}

std::vector<eCartTask> eGrowersLodge::cartTasks() const {
    std::vector<eCartTask> tasks;
    if(mGrapes > 0) tasks.push_back({1, eResourceType::grapes, mGrapes});
    if(mOlives > 0) tasks.push_back({1, eResourceType::olives, mOlives});
    if(mOranges > 0) tasks.push_back({1, eResourceType::oranges, mOranges});
    return tasks;
}

// The order of the fields must match read. The kind is not among them, so a lodge must be
// constructed with the right kind before it is loaded.
void eGrowersLodge::write(eWriteStream& dst) const {
    eEmployingBuilding::write(dst);
    dst.writeBool(mNoPlants);
    dst.writeBool(mSpawnEnabled);
    dst.writeInt(mGrapes);
    dst.writeInt(mOlives);
    dst.writeInt(mOranges);
    dst.writeCharacterRef(mCart.get());
    dst.writeDouble(mSpawnTime);
    dst.writeCharacterRef(mGrower.get());
}

void eGrowersLodge::read(eReadStream& src) {
    eEmployingBuilding::read(src);
    src.readBool(mNoPlants);
    src.readBool(mSpawnEnabled);
    src.readInt(mGrapes);
    src.readInt(mOlives);
    src.readInt(mOranges);
    // Added in 64 bits, since three large numbers from a damaged save could overflow an int and
    // pass as a small total.
    const int64_t total = int64_t{mGrapes} + mOlives + mOranges;
    if(!src.failed() && (mGrapes < 0 || mOlives < 0 || mOranges < 0 || total > mStockMax)) {
        src.fail("growers' lodge stock " + std::to_string(mGrapes) + ", " +
                 std::to_string(mOlives) + ", " + std::to_string(mOranges) +
                 " outside 0-" + std::to_string(mStockMax));
        mGrapes = mOlives = mOranges = 0;
    }
    src.readCharacterRef(getBoard(), checkedRef<eCartTransporter, eCharacter>(
            src, weakRef(), mCart, "growers' lodge cart"));
    src.readDouble(mSpawnTime);
    checkSavedTime(src, mSpawnTime, "growers' lodge spawn time");
    // mGrower is held as a plain eCharacter, so the pointer type alone would let any character
    // through; the predicate demands an eGrower.
    src.readCharacterRef(getBoard(), checkedRef<eCharacter, eCharacter>(
            src, weakRef(), mGrower, "growers' lodge grower",
            [](const eCharacter& c) { return dynamic_cast<const eGrower*>(&c) != nullptr; }));
}
