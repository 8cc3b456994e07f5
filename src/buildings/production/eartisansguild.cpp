/*
 * Sends out an artisan, waits until he is no longer on the board, then gathers working time
 * towards the next one. artisanOut is the test behind both the timer and the saved reference, and
 * it asks for a tile as well as a living character. The gathered time is saved, so a wait goes on
 * after loading where it stopped.
 */
#include "buildings/production/eartisansguild.h"

#include <cmath>
#include <string>

#include "app/enumbers.h"
#include "board/echeckedrefs.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/ewritestream.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "characters/actions/eartisanaction.h"
#include "characters/citizens/eartisan.h"
#include "textures/egametextures.h"

// The gathered time starts at the full period, so the first working step with positive
// effectiveness sends an artisan at once. mSpawnPeriod must stay declared before mSpawnTime, which
// is initialised from it.
eArtisansGuild::eArtisansGuild(eGameBoard* board, eCityId cityId)
    : eEmployingBuilding(board, eBuildingType::artisansGuild, 2, 2, 25, cityId),
      mSpawnPeriod(eNumbers::artisan_wait_time_i), mSpawnTime(mSpawnPeriod) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadArtisansGuild);
}

eArtisansGuild::~eArtisansGuild() {
    eCharacter* const a = mArtisan.get();
    if(!a || !a->tile()) return;
    // The tile may hold the artisan's last owner.
    const auto keep = a->ref<eCharacter>();
    a->changeTile(nullptr);
}

std::shared_ptr<eTexture> eArtisansGuild::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    return t ? t->artisansGuild : nullptr;
}

std::vector<eBuilding::eOverlay> eArtisansGuild::getOverlays(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return {};
    auto frame = buildingAnimationFrame(*this, t->artisansGuildOverlay);
    if(!frame) return {};
    return {{-1.45, -3.0, std::move(frame), false}};
}

bool eArtisansGuild::artisanOut() const {
    const eCharacter* const a = mArtisan.get();
    return a && a->tile();
}

void eArtisansGuild::timeChanged(int ms) {
    if(working() && !artisanOut()) {
        // Time counts in proportion to effectiveness: a step of 100 ms at 0.5 adds 50. When work
        // stops the sum is kept, not cleared.
        mSpawnTime += effectiveness() * ms;
        if(mSpawnTime > mSpawnPeriod) {
            // The timer restarts even if spawnArtisan finds no tile or board, so the next try
            // comes a whole period later.
            mSpawnTime = 0.;
            spawnArtisan();
        }
    }
    eEmployingBuilding::timeChanged(ms);
}

void eArtisansGuild::spawnArtisan() {
    eTile* const tile = centreTile();
    eGameBoard* const board = getBoard();
    if(!tile || !board) return;
    const auto a = makeSelfRef<eArtisan>(board);
    a->setCityId(cityId());
    a->setBoardCityId(cityId());
    // Until the artisan stands on a tile, the local pointer keeps him alive; mArtisan does not.
    a->changeTile(tile);
    a->setAction(makeSelfRef<eArtisanAction>(a.get(), this));
    mArtisan = a.get();
}

void eArtisansGuild::write(eWriteStream& dst) const {
    eEmployingBuilding::write(dst);
    dst.writeDouble(mSpawnTime);
    dst.writeCharacterRef(artisanOut() ? mArtisan.get() : nullptr);
}

void eArtisansGuild::read(eReadStream& src) {
    eEmployingBuilding::read(src);
    if(src.failed()) return;
    src.readDouble(mSpawnTime);
    // The callback uses this, so it first checks through the weak reference that the guild still
    // exists.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    readCharacterRefOf<eArtisan>(src, getBoard(), "artisans' guild artisan",
                                 [this, self](eArtisan* a) {
        if(!self.expired()) mArtisan = a;
    });
    if(src.failed()) return;
    // A NaN would never compare greater than the period, and no artisan would leave again.
    if(!std::isfinite(mSpawnTime) || mSpawnTime < 0.) {
        src.fail("artisans' guild spawn time " + std::to_string(mSpawnTime) +
                 " is not a time");
        mSpawnTime = 0.;
    }
}
