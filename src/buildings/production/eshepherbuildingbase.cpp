/*
 * Keeps one herder at work for a building. While none is alive, effective time gathers in
 * mSpawnTime; past the wait time, and with the building working, spawnShepherd makes a herder,
 * puts it on the centre tile and gives it the action that tends the animals. The herder pointer
 * and the timer are saved behind the parent's record, and the destructor takes a remaining herder
 * off its tile.
 */
#include "buildings/production/eshepherbuildingbase.h"

#include <cmath>

#include "app/enumbers.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/actions/eshepherdaction.h"
#include "characters/citizens/eresourcecollector.h"
#include "textures/egametextures.h"

eShepherBuildingBase::eShepherBuildingBase(eGameBoard* board, eBuildingSprite buildingSprite,
                                           double animationX, double animationY,
                                           eBuildingAnimation animation,
                                           const eShepherdMaker& shepherdMaker,
                                           eBuildingType type, eResourceType product,
                                           int animalType, eCityId cityId)
    : eResourceBuildingBase(board, type, 2, 2, 8, product, cityId),
      mShepherdMaker(shepherdMaker), mBuildingSprite(buildingSprite), mAnimation(animation),
      mAnimationX(animationX), mAnimationY(animationY), mAnimalType(animalType) {}

eShepherBuildingBase::~eShepherBuildingBase() {
    eCharacter* const c = mShepherd.get();
    if(!c || !c->tile()) return;
    // The tile may hold the herder's last owner.
    const auto keep = c->ref<eCharacter>();
    c->changeTile(nullptr);
}

std::shared_ptr<eTexture> eShepherBuildingBase::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || !mBuildingSprite) return nullptr;
    return t->*mBuildingSprite;
}

std::vector<eBuilding::eOverlay> eShepherBuildingBase::getOverlays(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    // The animation does not depend on workers or stock; it plays whenever its sheet has frames.
    if(!t || !mAnimation) return {};
    auto frame = buildingAnimationFrame(*this, t->*mAnimation);
    if(!frame) return {};
    return {eOverlay{mAnimationX, mAnimationY, std::move(frame), false}};
}

bool eShepherBuildingBase::shepherdAlive() const {
    const eCharacter* const c = mShepherd.get();
    return c && !c->deleted();
}

void eShepherBuildingBase::timeChanged(int ms) {
    eResourceBuildingBase::timeChanged(ms);
    // Waiting time does not gather while a herder lives, so the full wait begins after it is gone.
    if(shepherdAlive()) return;
    // Time past the limit is kept while the building is not working, so a herder can leave as soon
    // as it works again.
    mSpawnTime += effectiveness() * ms;
    // The first herder leaves on the first tick with workers.
    if(mSpawnTime > eNumbers::shepherd_goatherd_wait_time_i && working()) {
        // The timer restarts from zero with no surplus carried over, and it does so even if
        // spawnShepherd declines. With a full stock the next attempt therefore comes a whole wait
        // later.
        mSpawnTime = 0.;
        spawnShepherd();
    }
}

void eShepherBuildingBase::spawnShepherd() {
    if(resourceCount() >= maxCount() || !mShepherdMaker) return;
    eTile* const centre = centreTile();
    eGameBoard* const board = getBoard();
    if(!centre || !board) return;
    // This local pointer owns the herder until changeTile has put it on the board.
    const std::shared_ptr<eCharacter> c = mShepherdMaker(*board);
    if(!c) return;
    c->setCityId(cityId());
    c->setBoardCityId(cityId());
    mShepherd = c.get();
    c->changeTile(centre);
    c->setAction(makeSelfRef<eShepherdAction>(this, c.get(), mAnimalType));
}

void eShepherBuildingBase::write(eWriteStream& dst) const {
    eResourceBuildingBase::write(dst);
    dst.writeCharacterRef(mShepherd.get());
    dst.writeDouble(mSpawnTime);
}

void eShepherBuildingBase::read(eReadStream& src) {
    eResourceBuildingBase::read(src);
    // The stored character must be an eResourceCollector. The weak reference is handed over
    // because the callback writes to this building and may run after the read.
    readKindedCharacterRef<eResourceCollector>(
            src, getBoard(), weakRef(), "herder building walker",
            [this](eResourceCollector* c) { mShepherd = c; });
    src.readDouble(mSpawnTime);
    // After an earlier failure the value means nothing, and a second message would hide the first
    // cause.
    if(src.failed()) return;
    // A NaN would never exceed the wait time, so no herder would leave again.
    if(!std::isfinite(mSpawnTime) || mSpawnTime < 0.) {
        src.fail("herder building spawn time is negative or not a number");
        mSpawnTime = 0.;
    }
}
