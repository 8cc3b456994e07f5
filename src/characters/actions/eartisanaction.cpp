/*
 * Sends an artisan from its guild to monument parts that need work, lets it build there and brings
 * it home when nothing is left to do. Each decision looks at where the artisan stands: a workable
 * part close by is built on, otherwise a path search looks for one. A search without result sets
 * mNoWork, which the next decision turns into a wait at the guild or a walk home. Reaching home
 * finishes the action, through the comeback base class.
 */
#include "characters/actions/eartisanaction.h"

#include <atomic>

#include "board/echeckedrefs.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/ethreadtile.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/emonument.h"
#include "buildings/production/eartisansguild.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "characters/actions/eartisanactioncallbacks.h"
#include "characters/actions/ebuildaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/echaracter.h"

namespace {
// Sanctuary pieces (110-114) and pyramid parts (181-190).
bool artisanPartType(eBuildingType type) {
    const int t = static_cast<int>(type);
    return (t >= 110 && t <= 114) || (t >= 181 && t <= 190);
}

bool artisanTileInRect(const eTile* t, const SDL_Rect& r) {
    // The far edges are outside: x 4 with width 2 covers 4 and 5 but not 6.
    return t && t->x() >= r.x && t->x() < r.x + r.w && t->y() >= r.y && t->y() < r.y + r.h;
}

std::shared_ptr<eWalkableObject> artisanWalk() { return std::make_shared<eWalkableObject>(15); }
}

// Only the signs of dx and dy count, so distance does not matter. The one case without a direction
// is 0, 0, which gives -1 and leaves the choice to the caller.
int artisanFacing(int dx, int dy) {
    if(dx > 0 && dy == 0) return 6;
    if(dx < 0 && dy == 0) return 2;
    if(dx == 0 && dy > 0) return 0;
    if(dx == 0 && dy < 0) return 4;
    if(dx < 0 && dy < 0) return 3;
    if(dx > 0 && dy > 0) return 7;
    if(dx < 0 && dy > 0) return 1;
    if(dx > 0 && dy < 0) return 5;
    return -1;
}

eArtisanAction::eArtisanAction(eCharacter* artisan, eArtisansGuild* guild)
    : eActionWithComeback(artisan, artisan ? artisan->tile() : nullptr,
                          eActionTypeId::artisanAction),
      mGuild(guild) {
    // Reaching home ends the artisan's day.
    setFinishOnComeback(true);
}

bool eArtisanAction::decide() {
    eCharacter* const c = character();
    if(!c) return true;
    eArtisansGuild* const guild = mGuild.get();
    eTile* const tile = c->tile();
    if(!guild || !tile) {
        // An artisan without its guild (a damaged save) has nowhere to work
        // from: it leaves.
        setState(eCharacterActionState::failed);
        return true;
    }
    if(teleportWhenLost()) return true;
    if(artisanTileInRect(tile, guild->tileRect())) {
        if(mNoWork) {
            // The flag is spent on one wait, so the decision after it looks for work again.
            mNoWork = false;
            wait(5000);
        } else if(eTile* const work = workTileAround()) {
            // A part right beside the guild: a search would end where the
            // artisan stands, again and again.
            buildOn(work);
        } else {
            lookForWork();
        }
        return true;
    }
    if(mNoWork) {
        // Cleared before the walk home, so the failed search is answered once.
        mNoWork = false;
        c->setActionType(eCharacterActionType::walk);
        goBackFromBuilding(guild, artisanWalk());
        return true;
    }
    if(eTile* const work = workTileAround()) {
        buildOn(work);
    } else {
        lookForWork();
    }
    return true;
}

eTile* eArtisanAction::workTileAround() const {
    const eCharacter* const c = character();
    const eTile* const t = c ? c->tile() : nullptr;
    if(!t) return nullptr;
    eTile* found = nullptr;
    for(const int i : {0, 1, -1}) {
        for(const int j : {0, 1, -1}) {
            eTile* const n = t->tileRel(i, j);
            const auto* const part =
                    n ? dynamic_cast<const eSanctBuilding*>(n->building().get()) : nullptr;
            if(!part) continue;
            // A pyramid part counts only when the artisan stands on it, other parts also from the
            // eight tiles around. This matches lookForWork, which keeps the last step of the path
            // for pyramid parts and drops it for the rest.
            if(isPyramidBuildingType(part->type()) && (i != 0 || j != 0)) continue;
            // Skips parts that are complete, already taken by a worker or not ready to be worked
            // on.
            if(part->stagesDone() >= part->stageCount() || part->workedOn() ||
               !part->canBeWorkedOn()) {
                continue;
            }
            found = n;
            break;
        }
    }
    return found;
}

void eArtisanAction::buildOn(eTile* tile) {
    eCharacter* const c = character();
    eGameBoard* const b = board();
    auto* const part = tile ? dynamic_cast<eSanctBuilding*>(tile->building().get()) : nullptr;
    const eMonument* const monument = part ? part->monument() : nullptr;
    if(!c || !b || !monument || !c->tile()) return;
    // Checked before the part is marked, so a part whose needs the monument's store does not cover
    // is not left marked as worked on.
    if(!monument->stored().covers(part->current())) return;
    // From here on workTileAround passes over this part, which keeps a second artisan from
    // starting on it.
    part->setWorkedOn(true);
    c->setActionType(eCharacterActionType::build);
    // The difference runs from the part to the artisan: with the artisan at (5, 5) and the part at
    // (6, 5) it is -1, 0, which gives 2. On the part itself there is no direction, so a random one
    // of the eight is used.
    const int facing = artisanFacing(c->tile()->x() - tile->x(), c->tile()->y() - tile->y());
    c->setOrientation(facing < 0 ? randomInt() % 8 : facing);
    const auto work = makeSelfRef<eBuildAction>(c);
    const auto finish = std::make_shared<eArtA_buildFinish>(*b, part);
    // One callback object serves both success and failure, so the part is handled alike either
    // way; the delete action gets its own.
    work->setFinishAction(finish);
    work->setFailAction(finish);
    work->setDeleteAction(std::make_shared<eArtA_buildDelete>(*b, part));
    setCurrentAction(work);
}

void eArtisanAction::lookForWork() {
    eCharacter* const c = character();
    if(!c) return;
    const auto move = makeSelfRef<eMoveToAction>(c);
    move->setChangeMask(261);
    // The path normally stops one tile short, beside the part; the test set below cancels this for
    // pyramid parts.
    move->setRemoveLastStep(true);
    // The search's own answer: the part it ended at is a pyramid part, which
    // the artisan works standing on it. Written on the worker, read once
    // the path has come.
    const auto ontoPart = std::make_shared<std::atomic<bool>>(false);
    // Both lambdas share ownership of the flag, so it stays valid after this method has returned
    // and whichever of them is dropped first.
    move->setKeepLastStepTest([ontoPart]() { return ontoPart->load(); });
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    move->setFoundAction([this, self]() {
        if(self.expired()) return;
        eCharacter* const walker = character();
        if(walker) walker->setActionType(eCharacterActionType::walk);
    });
    move->setFindFailAction([this, self]() {
        if(self.expired() || !character()) return;
        // Only noted here; the next decision chooses between waiting and going home by where the
        // artisan stands.
        mNoWork = true;
    });
    move->start([ontoPart](eThreadTile* t) {
        const eThreadBuilding& b = t->building();
        if(!artisanPartType(b.type()) || !b.flagA()) return false;
        // Stored just before the tile is accepted, so the flag describes the part the path leads
        // to.
        ontoPart->store(isPyramidBuildingType(b.type()));
        return true;
    }, artisanWalk());
    setCurrentAction(move);
}

void eArtisanAction::write(eWriteStream& dst) const {
    eActionWithComeback::write(dst);
    dst.writeBuildingRef(mGuild.get());
    dst.writeBool(mNoWork);
}

void eArtisanAction::read(eReadStream& src) {
    eActionWithComeback::read(src);
    if(src.failed()) return;
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // The guild is handed over through a callback, so mGuild may still be unset when this method
    // returns, and the callback checks that the action exists.
    readBuildingRefOf<eArtisansGuild>(src, board(), "artisan's guild",
                                      [this, self](eArtisansGuild* g) {
        if(!self.expired()) mGuild = g;
    });
    src.readBool(mNoWork);
}
