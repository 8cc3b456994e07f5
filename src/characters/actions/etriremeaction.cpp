/*
 * Drives a war boat through its fight step and its two voyages, home to the berth or off the
 * board. Each tick fights first and hands time to the current walk only if the fight step allows
 * it. Both voyages install a move as the current action. Going abroad also cuts the tie to the
 * wharf, after which goHome() does nothing until a new home is set.
 */
#include "characters/actions/etriremeaction.h"

#include "board/egameboard.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/military/etriremewharf.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/echaracter.h"

eTriremeAction::eTriremeAction(eTriremeWharf* home, eCharacter* trireme)
    : eFightingAction(trireme, eActionTypeId::triremeAction), mHome(home) {}

void eTriremeAction::increment(int ms) {
    // The fight step and the walk may end this action: it is held.
    const auto held = selfRefIsSet() ? ref() : nullptr;
    // A result of 0 ends the tick here, so the walk gets no time from it.
    if(fightTick(ms) == 0) return;
    eComplexAction::increment(ms);
}

bool eTriremeAction::decide() { return true; }

void eTriremeAction::setHomeWharf(eTriremeWharf* home) { mHome = home; }

void eTriremeAction::goHome() {
    eCharacter* const c = character();
    eTriremeWharf* const home = mHome.get();
    eTile* const berth = home ? home->berthTile() : nullptr;
    if(!c || !berth) return;
    const auto a = makeSelfRef<eMoveToAction>(c);
    a->setChangeMask(1);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // The walking pose waits for a path, so a boat that finds none keeps the pose it had. The
    // lambda holds a raw this, which is why the weak reference is tested before any member is
    // used.
    a->setFoundAction([this, self] {
        if(self.expired()) return;
        if(eCharacter* const t = character()) t->setActionType(eCharacterActionType::walk);
    });
    a->startToTile(berth, std::make_shared<eWalkableObject>(10));
    setCurrentAction(a);
}

void eTriremeAction::goAbroad() {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    b->deselectCharacter(c);
    // The wharf must be told while mHome still points to it. Were mHome cleared first, the wharf
    // would neither be marked abroad nor let go of this boat.
    if(eTriremeWharf* const home = mHome.get()) {
        home->setAbroad(true);
        home->forgetTrireme();
    }
    // The wharf's next launch clears its abroad flag: the boat leaving now
    // is no longer its own, so the player can no longer command it.
    mHome = nullptr;
    const auto a = makeSelfRef<eMoveToAction>(c);
    a->setChangeMask(1);
    // Arriving and failing on the way end alike, with the character's removal. A search that finds
    // no way is handled separately below, by taking the boat off its tile.
    a->setFinishAction(makeKillCharacterFinishFail(*b, c));
    a->setFailAction(makeKillCharacterFinishFail(*b, c));
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    a->setFindFailAction([this, self] {
        if(self.expired()) return;
        if(eCharacter* const t = character()) t->changeTile(nullptr);
    });
    c->setActionType(eCharacterActionType::walk);
    a->startToTile(b->riverExitTile(c->cityId()), std::make_shared<eWalkableObject>(10));
    setCurrentAction(a);
}

void eTriremeAction::write(eWriteStream& dst) const {
    eFightingAction::write(dst);
    dst.writeBuildingRef(mHome.get());
}

void eTriremeAction::read(eReadStream& src) {
    eFightingAction::read(src);
    if(src.failed()) return;
    readKindedBuildingRef<eTriremeWharf>(src, board(), weakRef(), "trireme's home wharf",
                                         [this](eTriremeWharf* w) { mHome = w; });
}
