#include "characters/soldiers/esoldier.h"

#include <algorithm>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/evectorhelpers.h"
#include "board/ewritestream.h"

eSoldier::eSoldier(eGameBoard* board, eCharacterSpriteSet spriteSet, int type)
    : eFightingPatroler(board, spriteSet, type), eFightingCharacter(this) {
    if(board) board->soldiers().push_back(this);
}

eSoldier::~eSoldier() {
    eGameBoard* const board = getBoard();
    if(board) eraseFirst(board->soldiers(), static_cast<eCharacter*>(this));
    setBanner(nullptr);
}

void eSoldier::setBanner(eSoldierBanner* b) {
    if(eSoldierBanner* const old = mBanner.get()) old->removeSoldier(this);
    mBanner = b;
    if(!b) return;
    b->addSoldier(this);
    b->placeSoldiers();
    if(!b->isHome()) b->sendToPlace(this);
}

void eSoldier::onDeath() {
    if(eSoldierBanner* const b = mBanner.get()) {
        // The banner may leave the board in its update.
        const auto held = b->selfRefIsSet() ? b->ref() : nullptr;
        // The soldier leaves first: struck down by a god or a disaster, its
        // hit points may still be up, and the update would count it and send
        // a comrade home in its stead.
        setBanner(nullptr);
        if(b->count() > 0) b->setCount(b->count() - 1);
        b->update();
    }
    setBanner(nullptr);
    if(cityId() != boardCityId()) return;
    eGameBoard* const board = getBoard();
    if(!board) return;
    switch(type()) {
    case 44:
    case 49:
        if(eBoardCity* const city = board->boardCity(cityId())) {
            city->removePopulation(2 * eNumbers::rabble_divisor_i);
        }
        break;
    case 45:
    case 47: board->eliteHopliteLost(cityId()); break;
    case 46:
    case 48: board->eliteHorsemanLost(cityId()); break;
    default: break;
    }
}

void eSoldier::write(eWriteStream& dst) const {
    eCharacter::write(dst);
    dst.writeInt(range());
    dst.writeSoldierBannerRef(mBanner.get());
}

void eSoldier::read(eReadStream& src) {
    eCharacter::read(src);
    // A ranged soldier's range comes from the tuning: the fight step scans
    // (2 x range + 1)^2 tiles.
    const int maxRange = std::max({eNumbers::largest(eNumbers::rabble_range_i),
                                   eNumbers::largest(eNumbers::spearthrower_range_i),
                                   eNumbers::largest(eNumbers::archer_range_i)});
    int32_t r = 0;
    src.readIntInRange(r, 0, maxRange, "soldier range");
    if(src.failed()) return;
    setRange(r);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readSoldierBannerRef(getBoard(), [this, self](const std::shared_ptr<eSoldierBanner>& b) {
        if(self.expired()) return;
        mBanner = b.get();
    });
}
