/*
 * Takes in wood and horses, builds chariots from the wood and hands each chariot out with a horse.
 * cartTasks and spaceLeft state what is still wanted, add books what arrives, timeChanged builds
 * and take removes. A chariot counts as ready only when a horse goes with it, so the ready number
 * is the smaller of the two stocks. During play, code that changes either stock takes that number
 * beforehand and passes it to readyChanged afterwards.
 */
#include "buildings/production/echariotfactory.h"

#include <algorithm>
#include <string>

#include "app/enumbers.h"
#include "board/eintmath.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "characters/citizens/ecarttransporter.h"
#include "textures/egametextures.h"

namespace {
// Takes a live cart off the board; the tile may hold its last owner.
void factoryRemoveCart(const eStdPointer<eCartTransporter>& p) {
    eCartTransporter* const cart = p.get();
    if(!cart || !cart->tile()) return;
    const auto keep = cart->ref<eCartTransporter>();
    cart->changeTile(nullptr);
}

// The sprite i of a collection, the last one for a larger i; none for an
// empty collection.
std::shared_ptr<eTexture> factorySprite(const eTextureCollection& c, int i) {
    if(c.empty()) return nullptr;
    return c.getTexture(std::clamp(i, 0, c.size() - 1));
}
}

eChariotFactory::eChariotFactory(eGameBoard* board, eCityId cityId)
    : eEmployingBuilding(board, eBuildingType::chariotFactory, 4, 4, 30, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadChariotFactory);
}

eChariotFactory::~eChariotFactory() {
    factoryRemoveCart(mWoodCart);
    factoryRemoveCart(mHorseCart);
}

std::shared_ptr<eTexture> eChariotFactory::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    return t ? t->chariotFactory : nullptr;
}

std::vector<eBuilding::eOverlay> eChariotFactory::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return result;
    const auto push = [&result](double x, double y, std::shared_ptr<eTexture> tex) {
        if(tex) result.push_back({x, y, std::move(tex), false});
    };
    if(mHorses > 0) {
        // One horse shows set 0, and four or more show set 3.
        const int set = std::min(mHorses - 1, 3);
        if(set < static_cast<int>(t->chariotFactoryHorses.size())) {
            push(-1.68, -3.28, buildingAnimationFrame(*this, t->chariotFactoryHorses[set]));
        }
    }
    // The building animation shows only while no chariot stands here; the first finished one
    // replaces it with the pile.
    if(mChariots == 0) {
        push(-0.63, -3.92, buildingAnimationFrame(*this, t->chariotFactoryOverlay));
    } else {
        push(-0.7, -2.95, factorySprite(t->chariotPile, std::min(mChariots - 1, 3)));
    }
    if(mWood > 0) {
        push(-0.2, -3.75, buildingAnimationFrame(*this, t->chariotFactoryOverlay1));
        // Wood can exceed the number of pile sprites; factorySprite then stays at the last one.
        push(-1.5, -2.85, factorySprite(t->woodPile, mWood - 1));
    }
    return result;
}

void eChariotFactory::timeChanged(int ms) {
    // An idle factory neither replaces carts nor builds, but keeps the build time gathered so far.
    if(!working()) return;
    // The pointer is empty before the first spawn and after the cart is gone. If no cart can be
    // spawned it stays empty, and the next working step tries again.
    if(!mWoodCart) {
        mWoodCart = spawnCart(1);
        if(eCartTransporter* const c = mWoodCart.get()) c->setResourceMask(eResourceType::wood);
    }
    if(!mHorseCart) {
        mHorseCart = spawnCart(1);
        if(eCartTransporter* const c = mHorseCart.get()) {
            c->setResourceMask(eResourceType::horse);
            c->setSupport(7);
        }
    }
    // Building starts at 3 wood but uses 2, so at least one is left: 3 becomes 1. With 3 chariots
    // a fourth may still be built, which reaches sMaxChariots. While either condition fails, the
    // build time stands still.
    if(mWood < 3 || mChariots > 3) return;
    mBuildTime = clampedAdd(mBuildTime, ms);
    if(mBuildTime > eNumbers::chariot_building_time_i) {
        // Time beyond the period is dropped, so one step finishes at most one chariot.
        mBuildTime = 0;
        // A new chariot need not change the ready number: going from 1 to 2 chariots with one
        // horse leaves it at 1, and readyChanged does nothing.
        const int before = count(eResourceType::chariot);
        mChariots++;
        mWood -= 2;
        readyChanged(before);
    }
}

void eChariotFactory::readyChanged(int before) {
    const int now = count(eResourceType::chariot);
    if(now == before) return;
    copiesChanged();
    // Only the step from none to some is announced. Going from 1 to 2 ready chariots updates the
    // copies and nothing more.
    if(before <= 0 && now > 0) tellGoodsChanged(eResourceType::chariot, eResourceType::none);
}

void eChariotFactory::setHorses(int h) {
    // Horses alone can make chariots ready: with 2 chariots, going from 0 to 1 horse raises the
    // ready number from 0 to 1.
    const int before = count(eResourceType::chariot);
    mHorses = h;
    readyChanged(before);
}

void eChariotFactory::setChariots(int c) {
    const int before = count(eResourceType::chariot);
    mChariots = c;
    readyChanged(before);
}

int eChariotFactory::add(eResourceType type, int n) {
    if(type == eResourceType::wood) {
        // Wood is no part of the ready number, so readyChanged is not needed here.
        mWood += n;
        return n;
    }
    if(type == eResourceType::horse) {
        const int before = count(eResourceType::chariot);
        mHorses += n;
        readyChanged(before);
        return n;
    }
    return 0;
}

int eChariotFactory::take(eResourceType mask, int n) {
    if(mask != eResourceType::chariot) return 0;
    // With 4 chariots and 2 horses, a request for 3 gives 2 and leaves 2 chariots without horses.
    // The outer max turns a negative request into 0, which would otherwise add stock.
    const int m = std::max(std::min({n, mChariots, mHorses}), 0);
    if(m == 0) return 0;
    const int before = count(eResourceType::chariot);
    mChariots -= m;
    mHorses -= m;
    readyChanged(before);
    return m;
}

int eChariotFactory::count(eResourceType mask) const {
    if(mask == eResourceType::wood) return mWood;
    if(mask == eResourceType::horse) return mHorses;
    if(mask == eResourceType::chariot) return std::min(mChariots, mHorses);
    return 0;
}

int eChariotFactory::spaceLeft(eResourceType type) const {
    // The result never goes below 0, even if the setter has put the stock above the limit.
    if(type == eResourceType::wood) return std::max(sMaxWood - mWood, 0);
    if(type == eResourceType::horse) return std::max(sMaxHorses - mHorses, 0);
    return 0;
}

std::vector<eCartTask> eChariotFactory::cartTasks() const {
    std::vector<eCartTask> tasks;
    // A full stock gives no task: 5 wood and 4 horses leave a single task for 3 wood.
    if(mWood < sMaxWood) tasks.push_back({0, eResourceType::wood, sMaxWood - mWood});
    if(mHorses < sMaxHorses) tasks.push_back({0, eResourceType::horse, sMaxHorses - mHorses});
    return tasks;
}

void eChariotFactory::write(eWriteStream& dst) const {
    eEmployingBuilding::write(dst);
    // The order here must match read. The build time is not written, so a chariot in progress
    // starts over after loading.
    dst.writeInt(mWood);
    dst.writeInt(mHorses);
    dst.writeInt(mChariots);
    dst.writeCharacterRef(mWoodCart.get());
    dst.writeCharacterRef(mHorseCart.get());
}

void eChariotFactory::read(eReadStream& src) {
    eEmployingBuilding::read(src);
    src.readInt(mWood);
    src.readInt(mHorses);
    src.readInt(mChariots);
    const auto self = weakRef();
    readKindedCharacterRef<eCartTransporter>(src, getBoard(), self, "chariot factory wood cart",
                                             [this](eCartTransporter* c) { mWoodCart = c; });
    readKindedCharacterRef<eCartTransporter>(src, getBoard(), self,
                                             "chariot factory horse cart",
                                             [this](eCartTransporter* c) { mHorseCart = c; });
    mBuildTime = 0;
    if(src.failed()) return;
    // The limits are checked after all fields have been read, and the first value outside its
    // range ends the checks.
    if(readFailOutside(src, "chariot factory wood", mWood, 0, sMaxWood)) return;
    if(readFailOutside(src, "chariot factory horses", mHorses, 0, sMaxHorses)) return;
    readFailOutside(src, "chariot factory chariots", mChariots, 0, sMaxChariots);
}
