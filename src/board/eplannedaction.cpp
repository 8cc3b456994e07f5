/*
 * Saves the board's timed actions and rebuilds them on load. Each record starts with a type id,
 * from which the factory makes an empty action that then reads its own fields, so reading must
 * follow the order of writing exactly.
 */
#include "board/eplannedaction.h"

#include <string>

#include "board/ecolonymonumentaction.h"
#include "board/egameboard.h"
#include "board/eregrowforestaction.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"

void ePlannedAction::read(eReadStream& src, eGameBoard&) {
    src.readBool(mRepeat);
    // The period has to be read before the elapsed ticks, because it is their upper bound.
    src.readIntInRange(mPeriod, 1, INT32_MAX, "planned action period");
    src.readBool(mFinished);
    // Each tick leaves it within one period: a larger one would run the
    // action once per period in a single tick.
    src.readIntInRange(mElapsed, 0, mPeriod, "planned action elapsed");
}

void ePlannedAction::write(eWriteStream& dst) const {
    dst.writeBool(mRepeat);
    dst.writeInt(mPeriod);
    dst.writeBool(mFinished);
    dst.writeInt(mElapsed);
}

std::unique_ptr<ePlannedAction> createPlannedAction(int type) {
    switch(type) {
    case eRegrowForestAction::sType: return std::make_unique<eRegrowForestAction>(nullptr);
    case eColonyMonumentAction::sType: return std::make_unique<eColonyMonumentAction>(nullptr);
    default: return nullptr;
    }
}

void writePlannedActions(eWriteStream& dst,
                         const std::vector<std::unique_ptr<ePlannedAction>>& actions) {
    dst.writeInt(static_cast<int32_t>(actions.size()));
    for(const auto& a : actions) {
        // The id is written here and not by the action's own write, since the reader needs it
        // before it has an object to call.
        dst.writeInt(a->type());
        a->write(dst);
    }
}

bool readPlannedActions(eReadStream& src, eGameBoard& board) {
    // Type id, repeat, period, finished, elapsed and at least one byte of
    // the subclass's own.
    const int n = src.readCount(15);
    for(int i = 0; i < n && !src.failed(); i++) {
        int32_t type = -1;
        src.readInt(type);
        if(src.failed()) break;
        auto action = createPlannedAction(type);
        if(!action) {
            src.fail("unknown planned action type " + std::to_string(type));
            break;
        }
        // The call is virtual, so a subclass's own fields are consumed too and the stream stands
        // at the next type id.
        action->read(src, board);
        if(src.failed()) break;
        // Only a fully read action reaches the board; those appended before a later failure stay
        // there.
        board.plannedActions().push_back(std::move(action));
    }
    return !src.failed();
}
