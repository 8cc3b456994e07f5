/*
 * Picks a patrol's steps one at a time from the tile it stands on, without planning ahead.
 * nextDirection gathers the neighbours it may enter, keeps those whose exit was used longest ago
 * and draws one of them at random. It then stamps the board time into the map, which steers later
 * steps of this patrol and of others sharing that map. mLastDirection carries over between calls
 * and tells which neighbour lies behind.
 */
#include "characters/actions/epatrolmoveaction.h"

#include <array>
#include <climits>
#include <vector>

#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"

ePatrolMoveAction::ePatrolMoveAction(eCharacter* character, bool edgesOnly,
                                     const std::shared_ptr<eWalkableObject>& walkable,
                                     const std::shared_ptr<eDirectionTimes>& directionTimes)
    : eMoveAction(character, walkable, eActionTypeId::patrolMoveAction),
      mEdgesOnly(edgesOnly), mCandidateWalkable(walkable),
      mDirectionTimes(directionTimes ? directionTimes : std::make_shared<eDirectionTimes>()) {
    // The character's facing stands in for a last step, so the first choice already leaves out the
    // tile behind it.
    if(character) mLastDirection = static_cast<eOrientation>(character->orientation());
}

eDirectionLastUseTime& ePatrolMoveAction::directionTimesOf(eDirectionTimes& times, eTile* tile) {
    return times.eightOf(tile);
}

eCharacterActionState ePatrolMoveAction::nextDirection(eOrientation& dir) {
    const int n = mSteps;
    // A count read from a file may already be at the top of the range.
    if(mSteps < INT_MAX) mSteps++;
    // n is the count before this call: with a maximum of 2, the calls at 0, 1 and 2 may give a
    // direction and the fourth finishes.
    if(n > mMaxSteps) return eCharacterActionState::finished;
    eCharacter* const ch = character();
    eTile* const c = ch ? ch->tile() : nullptr;
    if(!c) return eCharacterActionState::failed;

    // The neighbours (the four edge ones, or all eight) in direction
    // order that the patrol may take, kept in place: this runs at every
    // step of every patrol.
    std::array<eOrientation, 8> candidates{};
    size_t candidateCount = 0;
    // The edge neighbours have the even directions, so a step of 2 visits 0, 2, 4 and 6.
    for(int d = 0; d < 8; d += mEdgesOnly ? 2 : 1) {
        const auto o = static_cast<eOrientation>(d);
        eTile* const t = c->neighbour(o);
        if(!t || !mCandidateWalkable || !mCandidateWalkable->test(t)) continue;
        // Not the tile the patrol has just come from.
        if(t->neighbour(mLastDirection) == c) continue;
        candidates[candidateCount++] = o;
    }

    eDirectionLastUseTime& e = directionTimesOf(*mDirectionTimes, c);
    if(candidateCount == 0) {
        // With no way ahead, reversing the last direction points at the tile the patrol came from.
        mLastDirection = oppositeOrientation(mLastDirection);
    } else {
        std::array<eOrientation, 8> kept{};
        size_t keptCount = 0;
        int lowest = 0;
        for(size_t i = 0; i < candidateCount; i++) {
            const eOrientation o = candidates[i];
            const int time = e[static_cast<int>(o)];
            // A lower time restarts the list and an equal one joins it: times 120, 40, 40 leave
            // the second and third exits.
            if(keptCount == 0 || time < lowest) {
                keptCount = 0;
                lowest = time;
                kept[keptCount++] = o;
            } else if(time == lowest && keptCount < kept.size()) {
                kept[keptCount++] = o;
            }
        }
        const int r = randomInt();
        // keptCount is at least 1, as the first candidate is kept whatever its time. The unsigned
        // cast keeps the index in range even for a negative r.
        mLastDirection = kept[static_cast<size_t>(r) % keptCount];
    }
    eTile* const next = c->neighbour(mLastDirection);
    if(!next) return eCharacterActionState::failed;
    // With fewer than two ways ahead nothing is stamped. At a junction both ends get the time, so
    // the next tile counts its way back as just used.
    if(candidateCount >= 2) {
        const int t = board() ? board()->totalTime() : 0;
        e[static_cast<int>(mLastDirection)] = t;
        // Made after the write above: a new entry may move the others.
        eDirectionLastUseTime& ne = directionTimesOf(*mDirectionTimes, next);
        ne[static_cast<int>(oppositeOrientation(mLastDirection))] = t;
    }
    dir = mLastDirection;
    return eCharacterActionState::running;
}

void ePatrolMoveAction::write(eWriteStream& dst) const {
    eMoveAction::write(dst);
    dst.writeBool(mEdgesOnly);
    dst.writeWalkable(mCandidateWalkable.get());
    dst.writeTileIntListMap(*mDirectionTimes);
    dst.writeInt(static_cast<int32_t>(mLastDirection));
    dst.writeInt(mMaxSteps);
    dst.writeInt(mSteps);
}

void ePatrolMoveAction::read(eReadStream& src) {
    eMoveAction::read(src);
    if(src.failed()) return;
    src.readBool(mEdgesOnly);
    mCandidateWalkable = src.readWalkable();
    mDirectionTimes = src.readTileIntListMap(board());
    // nextDirection and write dereference the map without a test, so it must not stay null.
    if(!mDirectionTimes) mDirectionTimes = std::make_shared<eDirectionTimes>();
    src.readInt(mLastDirection);
    src.readInt(mMaxSteps);
    src.readInt(mSteps);
}

std::shared_ptr<ePatrolMoveAction> makePatrolMoveAction(eCharacter* character) {
    const auto walkable = std::make_shared<eWalkableObject>(2);
    return makeSelfRef<ePatrolMoveAction>(character, true, walkable,
                                          std::make_shared<eDirectionTimes>());
}
