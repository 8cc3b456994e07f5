/*
 * Drives the god's delivery as a state machine in mState, moved on by successive calls of decide.
 * nextStorage picks a target and sends the god there, the following decision casts, and the one
 * after that reads mAmountLeft to choose between another storage and leaving. decide does not
 * lower the amount itself; the act it casts is given this action and the amount left.
 */
#include "characters/actions/eprovideresourcehelpaction.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/storage/estoragebuilding.h"
#include "characters/echaracter.h"
#include "characters/gods/egodact.h"

eProvideResourceHelpAction::eProvideResourceHelpAction(eCharacter* character, eActionTypeId type,
                                                       eResourceType resource, int amount)
    : eGodHelpAction(character, type, 4), mResource(resource), mStartAmount(amount),
      mAmountLeft(amount) {}

void eProvideResourceHelpAction::setAmountLeft(int amount) {
    // std::clamp needs a lower bound no greater than the upper one, so the starting amount must
    // not be negative. With a start of 8, 10 becomes 8 and -1 becomes 0.
    mAmountLeft = std::clamp(amount, 0, mStartAmount);
}

void eProvideResourceHelpAction::nextStorage() {
    mState = 2;
    eCharacter* const c = character();
    eGameBoard* const b = board();
    const eBoardCity* const city = c && b ? b->boardCity(c->cityId()) : nullptr;
    eStorageBuilding* best = nullptr;
    int room = 0;
    if(city) {
        for(eStorageBuilding* const s : city->storages()) {
            const int space = s->spaceLeft(mResource);
            // room starts at 0, so a full storage is never chosen, and a tie keeps the earlier
            // one: spaces 0, 8, 12, 12 pick the third.
            if(space <= room) continue;
            room = space;
            best = s;
        }
    }
    if(!best) {
        mState = 4;
        leave();
        return;
    }
    mTargetStorage = best;
    goToBuilding(best, false);
}

bool eProvideResourceHelpAction::decide() {
    switch(mState) {
    case 0: appearStep(); break;
    case 1: nextStorage(); break;
    case 2: {
        // The state moves on even when the target is gone: nothing is cast then, the amount stays,
        // and state 3 looks for another storage.
        mState = 3;
        eBuilding* const target = mTargetStorage.get();
        if(target && board()) {
            castAt(target->centreTile(),
                   std::make_shared<eGodProvideResourceAct>(board(), this, target, mResource,
                                                            mAmountLeft));
        }
        break;
    }
    case 3:
        if(mAmountLeft < 1) {
            mState = 4;
            leave();
        } else {
            nextStorage();
        }
        break;
    default: removeFromBoard(); break;
    }
    return true;
}

void eProvideResourceHelpAction::read(eReadStream& src) {
    eGodHelpAction::read(src);
    if(src.failed()) return;
    src.readBuildingRef(board(), checkedRef<eBuilding, eBuilding>(
            src, weakRef(), mTargetStorage, "provide help target storage",
            [](const eBuilding& b) { return dynamic_cast<const eStorageBuilding*>(&b) != nullptr; }));
    int32_t resource = 0;
    src.readInt(resource);
    int32_t amount = 0;
    src.readInt(amount);
    if(src.failed()) return;
    // The good and the starting amount come from the constructor, so the saved values are only
    // checked against them.
    if(resource != static_cast<int32_t>(mResource)) {
        src.fail("provide help resource " + std::to_string(resource) + " is not the god's good");
        return;
    }
    if(amount < 0 || amount > mStartAmount) {
        src.fail("provide help amount left " + std::to_string(amount) + " outside 0-" +
                 std::to_string(mStartAmount));
        return;
    }
    // Assigned after both checks, so a rejected read leaves the amount as it was.
    mAmountLeft = amount;
}

void eProvideResourceHelpAction::write(eWriteStream& dst) const {
    eGodHelpAction::write(dst);
    dst.writeBuildingRef(mTargetStorage.get());
    dst.writeInt(static_cast<int32_t>(mResource));
    dst.writeInt(mAmountLeft);
}
