/*
 * Runs a herder's round as a chain of small decisions, each starting one walk, wait or job. What
 * decide() picks depends on three things: the load carried, whether the walker stands inside its
 * building, and whether a free animal shares its tile. Searches report failure through mNoAnimal,
 * and the grooming and collecting callbacks change the animal, the load and the groom count that
 * the next decision reads. An animal is marked busy for the length of a job so that other herders
 * pass it by.
 */
#include "characters/actions/eshepherdaction.h"

#include <memory>
#include <random>

#include "app/enumbers.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/ereadchecks.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/production/eshepherbuildingbase.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/eshepherdactioncallbacks.h"
#include "characters/actions/ewaitaction.h"
#include "characters/animals/edomesticatedanimal.h"
#include "characters/citizens/eresourcecollector.h"
#include "characters/echaracter.h"

// Finish on comeback is not set here: decide() ends the trip itself, after the load has been
// delivered.
eShepherdAction::eShepherdAction(eShepherBuildingBase* building, eCharacter* walker,
                                 int animalType)
    : eActionWithComeback(walker, walker ? walker->tile() : nullptr,
                          eActionTypeId::shepherdAction),
      mAnimalType(animalType), mWalker(walker), mBuilding(building) {}

void eShepherdAction::setBuilding(eShepherBuildingBase* b) { mBuilding = b; }

// A walker that is no resource collector counts as empty-handed, so it never reaches the delivery
// branch.
int eShepherdAction::carried() const {
    const auto* const c = dynamic_cast<const eResourceCollector*>(character());
    return c ? c->carried() : 0;
}

bool eShepherdAction::decide() {
    eCharacter* const c = character();
    if(!c) return true;
    eShepherBuildingBase* const b = mBuilding.get();
    if(!b || !c->tile()) {
        // A herder without its building has nothing to do.
        setState(eCharacterActionState::failed);
        return true;
    }
    if(wayBackLost()) {
        // The flag is cleared before the jump, so the next decision starts normally from the home
        // tile instead of teleporting again.
        setWayBackLost(false);
        teleportHome();
        return true;
    }
    // The whole building area counts as home, not just the home tile.
    const bool inside = tileInRect(c->tile(), b->tileRect());
    const int load = carried();
    const int waitTime = eNumbers::shepherd_goatherd_wait_time_i;
    if(load <= 0) {
        // The first animal of the kind on the tile decides; a busy one is
        // another herder's.
        const auto animals = c->tile()->characters();
        for(const auto& a : animals) {
            if(!a || a->type() != mAnimalType) continue;
            auto* const animal = dynamic_cast<eDomesticatedAnimal*>(a.get());
            // This leaves the loop and does not try the next animal: one busy animal makes the
            // herder go on to the waiting and searching rules below.
            if(!animal || animal->busy()) break;
            // No product yet means grooming; any other value means there is something to collect.
            if(animal->resource() == 0) groom(animal);
            else collect(animal);
            return true;
        }
        if(inside) {
            // A full or idle building could not use another load, so the herder stays in and asks
            // again after the wait.
            if(b->resourceCount() >= b->maxCount() || !b->working()) {
                wait(waitTime);
            } else if(mNoAnimal) {
                // The flag costs one wait and is then spent, so the decision after that searches
                // again. Left set, it would keep the herder waiting forever.
                mNoAnimal = false;
                wait(waitTime);
            } else {
                searchAnimal();
            }
            return true;
        }
        if(mNoAnimal) {
            // Cleared before the walk home, so a herder back at a working building with room
            // searches at once instead of waiting first.
            mNoAnimal = false;
            goHome();
        } else if(mGroomCount > eNumbers::shepherd_goatherd_max_groom_i) {
            mGroomCount = 0;
            goHome();
        } else {
            searchAnimal();
        }
        return true;
    }
    if(!inside) {
        goHome();
        return true;
    }
    b->addProduced(b->resourceType(), load);
    // The load is emptied right after delivery; otherwise a herder that stays on would hand in the
    // same units at the next decision.
    if(auto* const herder = dynamic_cast<eResourceCollector*>(c)) herder->setCarried(0);
    // When the trip is not to end here, the herder rests inside and the empty-handed rules apply
    // next.
    if(mFinishOnReturn) {
        setState(eCharacterActionState::finished);
    } else {
        wait(waitTime);
    }
    return true;
}

void eShepherdAction::searchAnimal() {
    eCharacter* const c = character();
    if(!c) return;
    const auto move = makeSelfRef<eMoveToAction>(c);
    move->setChangeMask(69);
    move->setMaxFindDistance(eNumbers::shepherd_goatherd_max_distance_i);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    move->setFoundAction([this, self]() {
        if(self.expired()) return;
        if(eCharacter* const walker = character()) walker->setActionType(eCharacterActionType::walk);
    });
    move->setFindFailAction([this, self]() {
        if(!self.expired()) mNoAnimal = true;
    });
    // The test runs on a worker: it draws from its own generator, seeded
    // from the shared one here on the main thread.
    const auto generator = std::make_shared<std::mt19937>(randomBits32());
    const int type = mAnimalType;
    move->start([generator, type](eThreadTile* t) {
        return t->hasCharacter([&generator, type](const eCharacterBase& a) {
            if(a.type() != type || a.busy()) return false;
            std::uniform_int_distribution<int> draw(0, 2147483647);
            // Half of the possible draws are even, so each test of a free animal accepts it with a
            // chance of one in two. This keeps herders from always picking the nearest one. The
            // price is that a search can refuse them all: with three animals tested once each,
            // that happens one time in eight, and it counts as no animal found.
            return draw(*generator) % 2 == 0;
        });
    }, std::make_shared<eWalkableObject>(0));
    setCurrentAction(move);
}

void eShepherdAction::groom(eDomesticatedAnimal* animal) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    // Marked before the wait begins, so another herder deciding in the meantime leaves the animal
    // alone.
    animal->setBusy(true);
    c->setActionType(eCharacterActionType::fight);
    const auto w = makeSelfRef<eWaitAction>(c);
    w->setTime(eNumbers::shepherd_goatherd_groom_time_i);
    w->setFinishAction(std::make_shared<eSA_groomDecisionFinish>(*b, this, animal));
    // One callback serves both failure and deletion, so the animal is released however the wait is
    // cut short.
    const auto fail = std::make_shared<eSA_groomDecisionDeleteFail>(*b, animal);
    w->setFailAction(fail);
    w->setDeleteAction(fail);
    setCurrentAction(w);
}

void eShepherdAction::collect(eDomesticatedAnimal* animal) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    animal->setBusy(true);
    // The animal is hidden while the herder works, so every end of this wait has to show it again
    // as well as free it.
    animal->setVisible(false);
    c->setActionType(eCharacterActionType::work);
    const auto w = makeSelfRef<eWaitAction>(c);
    w->setTime(eNumbers::shepherd_goatherd_collect_time_i);
    w->setFinishAction(std::make_shared<eSA_collectDecisionFinish>(*b, this, animal));
    const auto fail = std::make_shared<eSA_collectDecisionDeleteFail>(*b, animal);
    w->setFailAction(fail);
    w->setDeleteAction(fail);
    setCurrentAction(w);
}

void eShepherdAction::goHome() {
    if(eCharacter* const c = character()) {
        // The pose is chosen from the load at this moment, so the load must be up to date before
        // the walk home starts.
        c->setActionType(carried() > 0 ? eCharacterActionType::carry : eCharacterActionType::walk);
    }
    goBackFromBuilding(mBuilding.get(), std::make_shared<eWalkableObject>(0));
}

void eShepherdAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeInt(mAnimalType);
    dst.writeCharacterRef(mWalker.get());
    dst.writeBuildingRef(mBuilding.get());
    dst.writeBool(mFinishOnReturn);
    dst.writeInt(mGroomCount);
    dst.writeBool(mNoAnimal);
}

void eShepherdAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    src.readInt(mAnimalType);
    // The references are filled in later, so the handler for the walker tests this weak reference
    // before it writes to the member.
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(board(), [this, self](eCharacter* c) {
        if(!self.expired()) mWalker = c;
    });
    readKindedBuildingRef<eShepherBuildingBase>(
            src, board(), self, "herder's building",
            [this](eShepherBuildingBase* b) { mBuilding = b; });
    src.readBool(mFinishOnReturn);
    // The count of groomings since the herder left home, reset once it
    // passes the tuning's limit.
    const int most = eNumbers::largest(eNumbers::shepherd_goatherd_max_groom_i) + 1;
    src.readIntInRange(mGroomCount, 0, most, "herder groom count");
    src.readBool(mNoAnimal);
}
