/*
 * Runs the loop of a collecting workshop while it is working: waiting raw is turned into product,
 * then, with no collector out, spawn time gathers until one is sent. addRaw books a delivery and
 * may close collecting, and timeChanged opens it again once the raw is back at the maximum.
 * mRawCount thus links delivery, processing, launching and the choice of overlay, while a full
 * stock holds back a launch. The free functions serve walkers and drawing, and the herder
 * buildings share the animation one.
 */
#include "buildings/production/eresourcecollectbuilding.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/enumbers.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/ehasresourceobject.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "characters/actions/ecollectresourceaction.h"
#include "characters/echaracter.h"
#include "textures/egametextures.h"

namespace {
// The income category of the mint's drachmas.
constexpr int sMintIncomeCategory = 3;

// Returns false only for a new failure found here. On a stream that has already failed it returns
// true, so the first error message stands and the caller leaves its value alone.
bool collectReadCheck(eReadStream& src, bool ok, const std::string& what) {
    if(src.failed() || ok) return true;
    src.fail("collecting workshop " + what);
    return false;
}
}

void takeWalkerOffBoard(eCharacter* walker) {
    if(!walker || !walker->tile()) return;
    // Leaving the tile may drop the last owner, so this reference keeps the walker alive until
    // changeTile has returned.
    const auto keep = walker->ref<eCharacter>();
    walker->changeTile(nullptr);
}

bool walkerAlive(const eCharacter* walker) { return walker && !walker->deleted(); }

std::shared_ptr<eTexture> buildingAnimationFrame(const eBuilding& building,
                                                 const eTextureCollection& animation) {
    const int n = animation.size();
    if(n <= 0) return nullptr;
    const eGameBoard* const board = building.getBoard();
    const long long counter = (board ? board->frameCounter() : 0) +
                              static_cast<long long>(building.frameShift());
    // The remainder of a negative counter is negative in C++, so it is shifted into range: with 8
    // frames, a counter of -3 gives -3 and then frame 5.
    long long frame = counter % n;
    if(frame < 0) frame += n;
    return animation.getTexture(static_cast<int>(frame));
}

const eTextureCollection* productPile(const eBuildingTextures& t, eResourceType product,
                                      double& x, double& y) {
    // Both offsets are written before the product is looked up, so the caller gets defined values
    // even when the result is null.
    x = -0.5;
    y = -2.;
    switch(static_cast<int>(product)) {
    case eResourceType::meat: return &t.meatPile;
    case eResourceType::cheese: return &t.cheesePile;
    case eResourceType::wheat: return &t.wheatPile;
    case eResourceType::grapes: return &t.grapesPile;
    case eResourceType::olives: return &t.olivesPile;
    case eResourceType::bronze: return &t.bronzePile;
    case eResourceType::armor: return &t.armorPile;
    case eResourceType::wood:
        x = -0.25;
        y = -2.5;
        return &t.woodPile;
    case eResourceType::orichalc:
        x = -0.25;
        y = -2.5;
        return &t.orichalcPile;
    default: return nullptr;
    }
}

eResourceCollectBuilding::eResourceCollectBuilding(
        eGameBoard* board, eBuildingSprite buildingSprite, double workAnimationX,
        double workAnimationY, eBuildingAnimation workAnimation, int waitDirection, double waitX,
        double waitY, const eCollectorMaker& collectorMaker, eBuildingType type,
        const std::shared_ptr<eHasResourceObject>& hasResource, int maxEmployees,
        eResourceType product, eCityId cityId)
    : eResourceCollectBuildingBase(board, type, maxEmployees, product, cityId),
      mCollectorMaker(collectorMaker), mBuildingSprite(buildingSprite),
      mWorkAnimation(workAnimation), mWorkAnimationX(workAnimationX),
      mWorkAnimationY(workAnimationY), mWaitDirection(waitDirection), mWaitX(waitX),
      mWaitY(waitY), mHasResource(hasResource) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadWaitingOverlay);
}

eResourceCollectBuilding::~eResourceCollectBuilding() { takeWalkerOffBoard(mCollector.get()); }

std::shared_ptr<eTexture> eResourceCollectBuilding::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || !mBuildingSprite) return nullptr;
    // The sprite is held as a pointer to member, so the same choice works on the container of
    // whichever size is asked for.
    return t->*mBuildingSprite;
}

std::vector<eBuilding::eOverlay> eResourceCollectBuilding::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return result;
    if(mRawCount > 0) {
        if(mWorkAnimation) {
            if(auto frame = buildingAnimationFrame(*this, t->*mWorkAnimation)) {
                result.push_back({mWorkAnimationX, mWorkAnimationY, std::move(frame), false});
            }
        }
    } else if(mRawCount == 0) {
        // Odd seeds wait with the first set, even ones with the second.
        const auto& sets = seed() % 2 == 0 ? t->waitingOverlay2 : t->waitingOverlay1;
        // The direction comes unchecked from the constructor, so one outside the loaded sets
        // simply draws no waiting worker.
        if(mWaitDirection >= 0 && mWaitDirection < static_cast<int>(sets.size())) {
            const auto& dir = sets[static_cast<size_t>(mWaitDirection)];
            if(auto frame = buildingAnimationFrame(*this, dir)) {
                result.push_back({mWaitX, mWaitY, std::move(frame), false});
            }
        }
    }
    const int stock = resourceCount();
    double x = 0.;
    double y = 0.;
    const eTextureCollection* const pile = productPile(*t, resourceType(), x, y);
    if(stock > 0 && pile && !pile->empty()) {
        // Sprite i shows i + 1 units, and a larger stock stays on the last one: with 8 sprites, a
        // stock of 3 uses index 2 and a stock of 12 uses index 7.
        const int i = std::min(stock, pile->size()) - 1;
        result.push_back({x, y, pile->getTexture(i), false});
    }
    return result;
}

bool eResourceCollectBuilding::collectorAlive() const { return walkerAlive(mCollector.get()); }

void eResourceCollectBuilding::timeChanged(int ms) {
    eResourceCollectBuildingBase::timeChanged(ms);
    // Without this exit, raw would be processed and collectors sent while the building is not
    // working. Both timers keep their values meanwhile.
    if(!working()) return;
    const double effectiveness = this->effectiveness();
    if(mRawCount > 0) {
        mProcessingTime += effectiveness * ms;
        // The test is strict and one unit at most is processed per call, with the surplus carried
        // over. At effectiveness 0.5 and ticks of 100 ms, each tick adds 50, so a period of 10000
        // is first passed on tick 201.
        if(mProcessingTime > mProcessingPeriod) {
            mProcessingTime -= mProcessingPeriod;
            processRawUnit();
        }
    }
    // Checked after processing, so a unit used up in this tick can reopen collecting at once. It
    // also overrides a setCanCollect(false) made while the raw is within the maximum.
    if(mRawCount <= mRawMax) mCanCollect = true;
    if(collectorAlive() || !mCanCollect) return;
    mSpawnTime += effectiveness * ms;
    // By default the spawn time starts equal to the period, so the first tick with any effective
    // time sends a collector. The period is deducted even if spawnCollector then declines, and the
    // next try waits for a new one.
    if(mSpawnTime > mSpawnPeriod) {
        mSpawnTime -= mSpawnPeriod;
        spawnCollector();
    }
}

void eResourceCollectBuilding::processRawUnit() {
    if(resourceType() == eResourceType::silver) {
        // Silver is paid out at once; a city without an owner pays nobody.
        eGameBoard* const board = getBoard();
        if(eBoardPlayer* const owner = board ? board->boardPlayer(playerId()) : nullptr) {
            owner->addDrachmas(eNumbers::mint_drachmas_per_silver_i, sMintIncomeCategory);
        }
        // The silver is used up whether or not an owner was paid, otherwise an ownerless city
        // would fill up with raw.
        mRawCount--;
        return;
    }
    // Raw falls by what addProduced returns, so a result of 0 leaves the unit waiting and it takes
    // another period to try again.
    mRawCount -= addProduced(resourceType(), 1);
}

void eResourceCollectBuilding::spawnCollector() {
    if(resourceCount() >= maxCount() || !mCanCollect || !mCollectorMaker) return;
    eTile* const centre = centreTile();
    if(!centre) return;
    // The local pointer owns the walker through the whole setup; until changeTile places it, no
    // tile can be holding it.
    const std::shared_ptr<eCharacter> c = mCollectorMaker(getBoard());
    if(!c) return;
    c->setCityId(cityId());
    c->setBoardCityId(cityId());
    mCollector = c.get();
    c->changeTile(centre);
    const auto action = makeSelfRef<eCollectResourceAction>(this, c.get(), mHasResource);
    action->setFinishAfterDelivery(true);
    action->setAddRawOnDelivery(mAddRawOnDelivery);
    action->setCartKind(mCartKind);
    // Ore is worked from a neighbouring tile.
    const eResourceType product = resourceType();
    action->setCollectOnOwnTile(product != eResourceType::bronze &&
                                product != eResourceType::silver);
    c->setAction(action);
}

int eResourceCollectBuilding::addRaw() {
    // The whole load is taken even if it overshoots: with a maximum of 4 and 8 per delivery, 4
    // waiting units become 12, and collecting stays closed until processing brings them back to 4.
    mRawCount += mRawPerDelivery;
    if(mRawCount > mRawMax) mCanCollect = false;
    return mRawCount;
}

// The fields carry no names in the stream, so their order and types must match read exactly.
void eResourceCollectBuilding::write(eWriteStream& dst) const {
    eResourceCollectBuildingBase::write(dst);
    dst.writeInt(mCartKind);
    dst.writeCharacterRef(mCollector.get());
    dst.writeBool(mCanCollect);
    dst.writeBool(mAddRawOnDelivery);
    dst.writeInt(mRawCount);
    dst.writeInt(mRawMax);
    dst.writeInt(mRawPerDelivery);
    dst.writeInt(mProcessingPeriod);
    dst.writeDouble(mProcessingTime);
    dst.writeInt(mSpawnPeriod);
    dst.writeDouble(mSpawnTime);
}

void eResourceCollectBuilding::read(eReadStream& src) {
    eResourceCollectBuildingBase::read(src);
    src.readInt(mCartKind);
    if(!collectReadCheck(src, mCartKind >= 0 && mCartKind <= 2,
                         "cart kind " + std::to_string(mCartKind) + " outside 0-2")) {
        mCartKind = 0;
    }
    // The reference may be resolved later, when this building could already be gone. The weak
    // pointer lets the callback notice that before it touches the member.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(getBoard(), [this, self](eCharacter* c) {
        if(self.expired()) return;
        mCollector = c;
    });
    src.readBool(mCanCollect);
    src.readBool(mAddRawOnDelivery);
    // A delivery adds its raw on top of what waits, up to one delivery past
    // the most: each kind takes 1 to 8 at a time and holds up to 4.
    int32_t rawCount = 0;
    // The count is stored ahead of the two values that limit it, so it waits in a local until they
    // are read. With a maximum of 4 and 8 per delivery, up to 12 is accepted. On failure the
    // member keeps its earlier value.
    src.readInt(rawCount);
    src.readIntInRange(mRawMax, 0, sMaxRaw, "collecting workshop raw maximum");
    src.readIntInRange(mRawPerDelivery, 0, sMaxRaw, "collecting workshop raw per delivery");
    src.checkRange(rawCount, 0, int64_t(mRawMax) + mRawPerDelivery,
                   "collecting workshop raw count");
    if(!src.failed()) mRawCount = rawCount;
    src.readIntInRange(mProcessingPeriod, 0, INT32_MAX, "collecting workshop processing period");
    src.readDouble(mProcessingTime);
    src.readIntInRange(mSpawnPeriod, 0, INT32_MAX, "collecting workshop spawn period");
    src.readDouble(mSpawnTime);
    // A NaN would never pass its period in timeChanged, and an infinite time would pass it on
    // every tick, so both are refused.
    if(!collectReadCheck(src, std::isfinite(mProcessingTime) && std::isfinite(mSpawnTime),
                         "time is not a number")) {
        mProcessingTime = 0.;
        mSpawnTime = 0.;
    }
}
