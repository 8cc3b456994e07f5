#include "characters/actions/emovepathaction.h"

#include <climits>

#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"

eMovePathAction::eMovePathAction(eCharacter* character,
                                 const std::vector<eOrientation>& directions,
                                 const std::shared_ptr<eWalkableObject>& walkable)
    : eMoveAction(character, walkable, eActionTypeId::movePathAction),
      mDirections(directions) {}

eCharacterActionState eMovePathAction::nextDirection(eOrientation& dir) {
    if(mDirections.empty()) return eCharacterActionState::finished;
    const int n = mSteps;
    // A count read from a file may already be at the top of the range.
    if(mSteps < INT_MAX) mSteps++;
    if(n > mMaxSteps) return eCharacterActionState::finished;
    dir = mDirections.back();
    mDirections.pop_back();
    eCharacter* const c = character();
    eTile* const tile = c ? c->tile() : nullptr;
    if(tile && tile->neighbour(dir)) return eCharacterActionState::running;
    return eCharacterActionState::failed;
}

void eMovePathAction::write(eWriteStream& dst) const {
    eMoveAction::write(dst);
    dst.writeInt(static_cast<int32_t>(mDirections.size()));
    for(const eOrientation d : mDirections) dst.writeInt(static_cast<int32_t>(d));
    dst.writeInt(mMaxSteps);
    dst.writeInt(mSteps);
}

void eMovePathAction::read(eReadStream& src) {
    eMoveAction::read(src);
    if(src.failed()) return;
    const int32_t n = src.readCount(4);
    mDirections.clear();
    // From an input of unknown size the count is unchecked: reserve no more
    // than a sane amount and let the reads fail on their own.
    mDirections.reserve(static_cast<size_t>(std::min<int32_t>(n, 4096)));
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eOrientation d = eOrientation::topRight;
        src.readInt(d);
        mDirections.push_back(d);
    }
    src.readInt(mMaxSteps);
    src.readInt(mSteps);
}
