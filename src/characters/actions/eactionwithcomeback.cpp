/*
 * Builds and starts the walk that brings a character back to its home tile, with a second search
 * under other walking rules and a teleport as the last resort. The goBack variants reset the retry
 * flags and end in buildWayBack, which makes a move-to action and lets startWayBack begin the
 * search. The move's find-fail action only records the outcome in mRelaxedWayBack and
 * mWayBackLost; its fail callback calls buildWayBack again, which reads them. After the second
 * failure teleportIfWayBackLost, called from a decision, puts the character home.
 */
#include "characters/actions/eactionwithcomeback.h"

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "characters/actions/eactionwithcomebackcallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/echaracter.h"

eActionWithComeback::eActionWithComeback(eCharacter* character, eTile* homeTile,
                                         eActionTypeId type)
    : eComplexAction(character, type), mHomeTile(homeTile) {}

void eActionWithComeback::goBack(const std::shared_ptr<eWalkableObject>& walkable) {
    // Each new request starts clean: a leftover mWayBackLost would make buildWayBack return at
    // once, and a leftover mRelaxedWayBack would discard the walkable passed in.
    mRelaxedWayBack = false;
    mWayBackLost = false;
    buildWayBack(walkable);
}

void eActionWithComeback::goBackFromBuilding(eBuilding* building,
                                             const std::shared_ptr<eWalkableObject>& walkable) {
    // A null building becomes -1 and goes the same way as types 39 and 40; in these cases
    // mHomeRect keeps its earlier value.
    const int type = building ? static_cast<int>(building->type()) : -1;
    if(!building || type == 39 || type == 40) {
        goBack(walkable);
        return;
    }
    goBackToRect(building->tileRect(), walkable);
}

void eActionWithComeback::goBackToRect(const SDL_Rect& rect,
                                       const std::shared_ptr<eWalkableObject>& walkable) {
    // Stored because the second attempt drops the walkable made here and builds another from
    // mHomeRect.
    mHomeRect = rect;
    goBack(makeRectWalkable(rect, walkable));
}

void eActionWithComeback::buildWayBack(const std::shared_ptr<eWalkableObject>& walkableIn) {
    if(mWayBackLost) return;
    std::shared_ptr<eWalkableObject> walkable = walkableIn;
    // The second attempt ignores the caller's walkable. The initial 0 by 0 rectangle is left out;
    // a rectangle counts from 1 by 1 up.
    if(mRelaxedWayBack) {
        walkable = std::make_shared<eWalkableObject>(0);
        if(mHomeRect.w >= 1 && mHomeRect.h >= 1) walkable = makeRectWalkable(mHomeRect, walkable);
    }
    eCharacter* const c = character();
    eGameBoard* const b = board();
    if(!c || !b) return;
    if(!mHomeTile) {
        // Nowhere to go back to: the subclass's decide takes over.
        mWayBackLost = true;
        return;
    }
    // Already home, so no search is made and no move is set.
    if(c->tile() == mHomeTile) {
        teleportHome();
        return;
    }
    // The callback keeps the walkable of this attempt, so a search queued again after loading uses
    // the same one.
    const auto fail = std::make_shared<eAWC_goBackFail>(*b, this, walkable);
    std::shared_ptr<eAWC_goBackFinish> finish;
    if(mFinishOnComeback) finish = std::make_shared<eAWC_goBackFinish>(*b, this);

    const auto a = makeSelfRef<eMoveToAction>(c);
    a->setFailAction(fail);
    a->setFinishAction(finish);
    startWayBack(*a, walkable);
    setCurrentAction(a);
}

bool eActionWithComeback::requeueWayBack(eMoveToAction& move,
                                         const std::shared_ptr<eWalkableObject>& walkable) {
    eCharacter* const c = character();
    // startWayBack reads mHomeTile without a check, so a missing home must be refused here.
    if(!c || !c->tile() || !mHomeTile || mWayBackLost) return false;
    startWayBack(move, walkable);
    return true;
}

void eActionWithComeback::startWayBack(eMoveToAction& a,
                                       std::shared_ptr<eWalkableObject> walkable) {
    a.setChangeMask(5);
    a.setOrthogonalOnly(mOnlyOrthogonal);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // The search may end after this action is gone, hence the weak reference. The relaxed and lost
    // flags go from false, false to true, false on the first failure and to true, true on the
    // second.
    a.setFindFailAction([this, self]() {
        if(self.expired()) return;
        if(mRelaxedWayBack) mWayBackLost = true;
        else mRelaxedWayBack = true;
    });

    // The walker may step into its home building.
    if(const auto& home = mHomeTile->building()) {
        walkable = makeRectWalkable(home->tileRect(), walkable);
    }
    // The goal test captures plain coordinates, so it needs neither this action nor the home tile
    // while the search runs.
    const int hx = mHomeTile->x();
    const int hy = mHomeTile->y();
    a.start([hx, hy](eThreadTile* t) { return t->x() == hx && t->y() == hy; }, walkable);
}

void eActionWithComeback::teleportHome() {
    eCharacter* const c = character();
    if(!c) return;
    // Without a home tile the character stays where it is (a null tile
    // would take it off the board).
    if(mHomeTile) {
        c->changeTile(mHomeTile, false);
        c->setX(0.5);
        c->setY(0.5);
    }
    if(mFinishOnComeback && state() != eCharacterActionState::finished) {
        setState(eCharacterActionState::finished);
    }
}

bool eActionWithComeback::teleportIfWayBackLost() {
    if(!mWayBackLost) return false;
    // Cleared first, so one lost way gives one teleport.
    mWayBackLost = false;
    teleportHome();
    return true;
}

void eActionWithComeback::write(eWriteStream& dst) const {
    eComplexAction::write(dst);
    dst.writeTile(mHomeTile);
    dst.writeRect(mHomeRect);
    dst.writeBool(mFinishOnComeback);
    dst.writeBool(mRelaxedWayBack);
    dst.writeBool(mWayBackLost);
    dst.writeBool(mOnlyOrthogonal);
}

void eActionWithComeback::read(eReadStream& src) {
    eComplexAction::read(src);
    if(src.failed()) return;
    // The fields must be read in the order write stores them, after the base class's part.
    mHomeTile = src.readTile(board());
    src.readRect(mHomeRect);
    src.readBool(mFinishOnComeback);
    src.readBool(mRelaxedWayBack);
    src.readBool(mWayBackLost);
    src.readBool(mOnlyOrthogonal);
}
