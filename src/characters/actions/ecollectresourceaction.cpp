/*
 * Drives a collector through repeated trips: find a resource, work it, carry the unit home,
 * deliver, wait, and start over. decide() picks one next step from the walker's place, its load
 * and the flags left by the last search, then sets a sub-action or a final state. Searching and
 * working report back through callbacks, so the outcome of a step is only seen at a later
 * decision. collect() stands apart from this loop and sends a quarried block to the building on a
 * cart of its own.
 */
#include "characters/actions/ecollectresourceaction.h"

#include <string>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/ehasresourceobject.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/production/eresourcecollectbuildingbase.h"
#include "characters/actions/ecollectaction.h"
#include "characters/actions/ecollectresourceactioncallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/eresourcecollector.h"
#include "characters/citizens/etrailer.h"
#include "characters/echaracter.h"

namespace {
bool collectorInRect(const eTile* t, const SDL_Rect& r) {
    return t && rectContains(r, t->x(), t->y());
}
}

eCollectResourceAction::eCollectResourceAction(
        eResourceCollectBuildingBase* building, eCharacter* character,
        const std::shared_ptr<eHasResourceObject>& hasResource)
    : eActionWithComeback(character, character ? character->tile() : nullptr,
                          eActionTypeId::collectResourceAction),
      mHasResource(hasResource), mBuilding(building),
      mWalkable(std::make_shared<eWalkableObject>(0)) {}

int eCollectResourceAction::carried() const {
    const auto* const c = dynamic_cast<const eResourceCollector*>(character());
    return c ? c->carried() : 0;
}

bool eCollectResourceAction::atHome() const {
    const eCharacter* const c = character();
    const eTile* const t = c ? c->tile() : nullptr;
    if(!t) return false;
    // Home is the stored home tile or any tile inside the building's rectangle, so a walker that
    // stops elsewhere on the building can deliver too.
    if(t == homeTile()) return true;
    const eResourceCollectBuildingBase* const b = mBuilding.get();
    return b && collectorInRect(t, b->tileRect());
}

// A busy tile is being worked by someone already; collectTile() sets that mark, which keeps two
// collectors off one tile.
bool eCollectResourceAction::workable(const eTile* tile) const {
    return tile && !tile->busy() && mHasResource && mHasResource->test(tile);
}

eTile* eCollectResourceAction::findTileAround() const {
    const eCharacter* const c = character();
    eTile* const t = c ? c->tile() : nullptr;
    if(!t) return nullptr;
    if(mCollectOnOwnTile) return workable(t) ? t : nullptr;
    // Each column keeps its first hit; the last column with one wins.
    eTile* found = nullptr;
    // The scan covers the walker's own tile (0,0) and its eight neighbours. With hits at (-1,0),
    // (1,-1) and (1,1) the result is (1,-1).
    for(int dx = -1; dx <= 1; dx++) {
        for(int dy = -1; dy <= 1; dy++) {
            eTile* const n = t->tileRel(dx, dy);
            if(!workable(n)) continue;
            found = n;
            break;
        }
    }
    return found;
}

bool eCollectResourceAction::decide() {
    eCharacter* const c = character();
    if(!c) return true;
    eResourceCollectBuildingBase* const b = mBuilding.get();
    if(!b || !c->tile()) {
        // A walker without its building (a damaged save) has nothing to do.
        setState(eCharacterActionState::failed);
        return true;
    }
    if(teleportWhenLost()) return true;
    if(mGoHome) {
        // Sent home once: at home the walker decides as usual.
        mGoHome = false;
        goBackHome();
        return true;
    }
    const bool home = atHome();
    if(carried() < 1) {
        // Tried before the home test, so a resource beside the building is worked without a
        // search, even when the store is full.
        if(eTile* const t = findTileAround()) {
            collectTile(t);
            return true;
        }
        if(home) {
            if(b->resourceCount() < b->maxCount() && b->working()) {
                // A failed search is remembered for one decision. Away from home it sends the
                // walker back; at home, with room in the store and the building working, it is
                // cleared and the walker waits once before searching again. Without the wait a
                // walker with nothing to find would search without pause.
                if(!mSearchFailed) {
                    searchResource();
                    return true;
                }
                mSearchFailed = false;
            }
            c->setActionType(eCharacterActionType::stand);
            wait(mWaitTime);
            return true;
        }
        if(mSearchFailed) {
            mSearchFailed = false;
            goBackHome();
        } else {
            searchResource();
        }
        return true;
    }
    if(!home) {
        goBackHome();
        return true;
    }
    // One addRaw() per delivery, whatever the load. The load must then be cleared, or the next
    // decision at home would deliver it a second time.
    if(mAddRawOnDelivery) b->addRaw();
    if(auto* const collector = dynamic_cast<eResourceCollector*>(c)) collector->setCarried(0);
    if(mFinishAfterDelivery) {
        setState(eCharacterActionState::finished);
        return true;
    }
    c->setActionType(eCharacterActionType::stand);
    wait(mWaitTime);
    return true;
}

void eCollectResourceAction::searchResource() {
    eCharacter* const c = character();
    if(!c) return;
    const auto move = makeSelfRef<eMoveToAction>(c);
    move->setChangeMask(mHasResource && mHasResource->kind() == 6 ? 7 : 133);
    // The walk must end where findTileAround() can see the resource: on the tile itself when only
    // the own tile is tested, otherwise one step short, where the scan of neighbours reaches it.
    move->setRemoveLastStep(!mCollectOnOwnTile);
    // The two callbacks below use the raw this pointer and may run after the action is gone, so
    // they check this weak reference first.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    move->setFoundAction([this, self]() {
        if(self.expired()) return;
        if(eCharacter* const walker = character()) {
            walker->setActionType(eCharacterActionType::walk);
        }
        mSearchFailed = false;
        if(eResourceCollectBuildingBase* const b = mBuilding.get()) b->setNoResource(false);
    });
    move->setFindFailAction([this, self]() {
        if(self.expired()) return;
        mSearchFailed = true;
        if(eResourceCollectBuildingBase* const b = mBuilding.get()) b->setNoResource(true);
    });
    // The search predicate gets its own shared copy, so it keeps the resource test alive and does
    // not touch this action.
    const std::shared_ptr<eHasResourceObject> resource = mHasResource;
    move->start([resource](eThreadTile* t) {
        // The same test as workable(), but on the search's own tile type. The real tile may change
        // before the walker arrives, so decide() tests it again there.
        return !t->busy() && resource && resource->test(t);
    }, makeHasResourceWalkable(mHasResource, mWalkable));
    setCurrentAction(move);
}

void eCollectResourceAction::collectTile(eTile* tile) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    tile->setBusy(true);
    c->setActionType(eCharacterActionType::work);
    const auto work = makeSelfRef<eCollectAction>(c, eCollectAction::depletionOf(tile));
    // Finish, failure and deletion each get a callback that knows the tile, because the tile was
    // marked busy above and the work can end in any of these ways.
    work->setFinishAction(std::make_shared<eCRA_collectFinish>(*b, tile, this));
    work->setFailAction(std::make_shared<eCRA_collectFail>(*b, tile));
    work->setDeleteAction(std::make_shared<eCRA_collectFail>(*b, tile));
    setCurrentAction(work);
}

void eCollectResourceAction::goBackHome() {
    if(eCharacter* const c = character()) {
        // The load decides the look of the walk: 0 units walks, 1 or more carries.
        c->setActionType(carried() > 0 ? eCharacterActionType::carry : eCharacterActionType::walk);
    }
    goBackFromBuilding(mBuilding.get(), makeHasResourceWalkable(mHasResource, mWalkable));
}

void eCollectResourceAction::collect(eTile* tile) {
    // Kind 1 sends marble and kind 2 black marble; with kind 0 no cart is made.
    if(mCartKind != 1 && mCartKind != 2) return;
    eGameBoard* const board = this->board();
    eResourceCollectBuildingBase* const building = mBuilding.get();
    if(!tile || !board || !building) return;
    // The quarried block goes to the workshop on a cart of the tile's city.
    const auto cart = makeCartTransporter(board);
    const eCityId city = tile->cityId();
    cart->setCityId(city);
    cart->setBoardCityId(city);
    if(const eBoardCity* const c = board->boardCity(city)) cart->setAtlantean(c->atlantean());
    // The cart needs its place on the board before the walk from it is started below.
    cart->changeTile(tile);
    cart->setQuarryCart(true);
    cart->setResource(mCartKind == 1 ? eResourceType::marble : eResourceType::blackMarble, 1);
    if(auto* const trailer = dynamic_cast<eTrailer*>(cart->trailer())) {
        trailer->setQuarryTrailer(true);
    }
    const auto walk = makeSelfRef<eMoveToAction>(cart.get());
    walk->setChangeMask(5);
    walk->setFinishAction(std::make_shared<eCRA_callCollectedActionFinish>(*board, building));
    walk->startToRect(building->tileRect(), std::make_shared<eWalkableObject>(0));
    cart->setAction(walk);
    cart->setActionType(eCharacterActionType::walk);
}

void eCollectResourceAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeHasResource(mHasResource.get());
    dst.writeBuildingRef(mBuilding.get());
    dst.writeInt(mCartKind);
    dst.writeWalkable(mWalkable.get());
    dst.writeBool(mGoHome);
    dst.writeInt(mWaitTime);
    dst.writeBool(mFinishAfterDelivery);
    dst.writeBool(mAddRawOnDelivery);
    dst.writeBool(mCollectOnOwnTile);
    dst.writeBool(mSearchFailed);
}

void eCollectResourceAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    mHasResource = src.readHasResource();
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // The building is linked only after the whole input is read. If nothing of the right class is
    // found, mBuilding stays empty and decide() fails the action.
    src.readBuildingRef(board(), [this, self](eBuilding* b) {
        if(self.expired()) return;
        mBuilding = dynamic_cast<eResourceCollectBuildingBase*>(b);
    });
    src.readInt(mCartKind);
    // The range is checked only on a good read, so an earlier stream error is not reported as a
    // bad cart kind.
    if(!src.failed() && (mCartKind < 0 || mCartKind > 2)) {
        src.fail("collector cart kind " + std::to_string(mCartKind) + " outside 0-2");
        mCartKind = 0;
    }
    mWalkable = src.readWalkable();
    src.readBool(mGoHome);
    src.readInt(mWaitTime);
    src.readBool(mFinishAfterDelivery);
    src.readBool(mAddRawOnDelivery);
    src.readBool(mCollectOnOwnTile);
    src.readBool(mSearchFailed);
}
