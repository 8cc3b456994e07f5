/*
 * Drives a hunter's trip as a series of decisions based on three things: whether it is at the
 * lodge, what it carries and whether the last search failed. A search runs on a worker and reports
 * back through callbacks, which set the failure flag and the lodge's sign that there is no game.
 * Carcasses are looked for on every tick and again before each decision, and the load is counted
 * on the character itself. The trip ends when the load is handed over at the lodge.
 */
#include "characters/actions/ehuntaction.h"

#include <algorithm>

#include "board/eboardgeometry.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/production/ehuntinglodge.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/citizens/ehunter.h"

namespace {
// Types 3 and 4 are the boar and the deer; 4 is the deer, which the found action in search()
// relies on.
bool isHuntedGame(int type) { return type == 3 || type == 4; }

// A wait at home between searches.
constexpr int sHunterHomeWait = 5000;
}

eHuntAction::eHuntAction(eHuntingLodge* lodge, eCharacter* hunter)
    : eActionWithComeback(hunter, hunter ? hunter->tile() : nullptr, eActionTypeId::huntAction),
      mLodge(lodge), mHunter(hunter) {}

void eHuntAction::setLodge(eHuntingLodge* l) { mLodge = l; }

int eHuntAction::carried() const {
    const auto* const h = dynamic_cast<const eResourceCollector*>(character());
    return h ? h->carried() : 0;
}

// A hunter without a lodge is not at home anywhere.
bool eHuntAction::atHome() const {
    const eCharacter* const c = character();
    const eTile* const t = c ? c->tile() : nullptr;
    const auto* const lodge = mLodge.get();
    return lodge && tileInRect(t, lodge->tileRect());
}

// Takes one carcass per call and accepts an animal that is still dying, so the hunter need not
// wait for the death to finish.
bool eHuntAction::pickUpCarcass() {
    auto* const h = dynamic_cast<eResourceCollector*>(character());
    eTile* const t = h ? h->tile() : nullptr;
    if(!t) return false;
    const auto& here = t->characters();
    const auto it = std::find_if(here.begin(), here.end(), [](const auto& o) {
        return o && isHuntedGame(o->type()) && (o->dead() || o->actionType() == eCharacterActionType::die);
    });
    if(it == here.end()) return false;
    // Held: the tile holds the carcass's last owner.
    const std::shared_ptr<eCharacter> carcass = *it;
    carcass->changeTile(nullptr);
    h->setCarried(h->carried() + 1);
    return true;
}

void eHuntAction::increment(int ms) {
    // This also works on the way home: a hunter carrying 1 that crosses another carcass carries 2,
    // drops its walk and sets out for home again.
    if(pickUpCarcass()) setCurrentAction(nullptr);
    eActionWithComeback::increment(ms);
}

bool eHuntAction::decide() {
    eCharacter* const c = character();
    if(!c) return false;
    eHuntingLodge* const lodge = mLodge.get();
    if(!lodge) {
        // A hunter without its lodge (a damaged save) has nowhere to bring
        // its game.
        setState(eCharacterActionState::failed);
        return true;
    }
    if(teleportWhenLost()) return true;
    if(!c->tile()) return false;
    // Must come before the load is counted, so that a carcass on this tile turns the decision from
    // searching to going home.
    pickUpCarcass();
    const bool home = atHome();
    const int n = carried();
    if(n < 1) {
        if(home) {
            // A hunter at home sets out only if the lodge can use the meat. It looks again after
            // each wait.
            if(lodge->resourceCount() >= lodge->maxCount() || !lodge->working()) {
                wait(sHunterHomeWait);
            } else if(mSearchFailed) {
                // The flag is cleared as it is used, so one failure costs one wait and the next
                // decision searches again. Away from home the same flag sends the hunter back
                // first, and the search from home follows without a wait.
                mSearchFailed = false;
                wait(sHunterHomeWait);
            } else {
                search();
            }
        } else if(mSearchFailed) {
            mSearchFailed = false;
            goHome();
        } else {
            search();
        }
        return true;
    }
    if(!home) {
        goHome();
        return true;
    }
    // Each carcass gives one unit, so a load of 2 adds 2 meat. The load is then emptied, so that
    // it is not delivered twice.
    lodge->addProduced(eResourceType::meat, n);
    if(auto* const h = dynamic_cast<eResourceCollector*>(c)) h->setCarried(0);
    finishActionOnce(this);
    return true;
}

void eHuntAction::search() {
    eCharacter* const c = character();
    if(!c) return;
    const auto move = makeSelfRef<eMoveToAction>(c);
    move->setChangeMask(517);
    move->setMaxFindDistance(60);
    // Written by the worker's end test, read when the result comes back.
    const auto found = std::make_shared<int>(0);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // The answer may come after the action is gone, so the weak reference is tested before any
    // member is touched.
    move->setFoundAction([this, self, found]() {
        if(self.expired()) return;
        eCharacter* const walker = character();
        if(auto* const h = dynamic_cast<eHunter*>(walker); h && *found == 4) {
            h->setDeerHunter(true);
        }
        if(eHuntingLodge* const l = mLodge.get()) l->setNoResource(false);
        if(walker) walker->setActionType(eCharacterActionType::walk);
    });
    // Only the flag is set here. Whether to wait or go home is left to decide(), which knows where
    // the hunter is.
    move->setFindFailAction([this, self]() {
        if(self.expired()) return;
        mSearchFailed = true;
        if(eHuntingLodge* const l = mLodge.get()) l->setNoResource(true);
    });
    move->start([found](eThreadTile* t) {
        for(const auto& o : t->characters()) {
            if(!isHuntedGame(o.type())) continue;
            // Game that is already fighting is passed over, so a hunter is not sent after an
            // animal engaged by someone else.
            if(o.actionType() == eCharacterActionType::fight || o.actionType() == eCharacterActionType::fight2) continue;
            *found = o.type();
            return true;
        }
        return false;
    }, std::make_shared<eWalkableObject>(0));
    setCurrentAction(move);
}

void eHuntAction::goHome() {
    if(eCharacter* const c = character()) c->setActionType(eCharacterActionType::carry);
    goBackFromBuilding(mLodge.get(), std::make_shared<eWalkableObject>(0));
}

// The failure flag is saved too, so a search that failed just before saving still leads to the
// wait or the walk home after loading.
void eHuntAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeBuildingRef(mLodge.get());
    dst.writeCharacterRef(mHunter.get());
    dst.writeBool(mSearchFailed);
}

void eHuntAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    src.readBuildingRef(board(), checkedRef<eHuntingLodge, eBuilding>(
            src, weakRef(), mLodge, "hunt action lodge"));
    src.readCharacterRef(board(), checkedRef<eCharacter, eCharacter>(
            src, weakRef(), mHunter, "hunt action hunter"));
    src.readBool(mSearchFailed);
}
