/*
 * Makes one character retrace another's path from a queue of tiles. While the followed character
 * is up, increment() records its tile at the back of the queue, then either holds the follower or
 * lets eMoveAction advance it. nextDirection() takes entries from the front, so the queue's length
 * is the gap between the two. Once the followed character is gone or down nothing is added, and
 * the action finishes when the queue has run out.
 */
#include "characters/actions/efollowaction.h"

#include <cstdint>

#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"

eFollowAction::eFollowAction(eCharacter* followed, eCharacter* character, eActionTypeId type)
    : eMoveAction(character, std::make_shared<eWalkableObject>(13), type),
      mFollowed(followed) {
    // An empty action made to be read keeps the animation the character
    // was saved with.
    if(followed && character) {
        character->setSpeed(followed->speed());
        character->setActionType(eCharacterActionType::stand);
    }
}

// Only the signs count, so a jump of several tiles still gives one direction: dx -3 with dy 0 is
// topLeft. Equal tiles would come out as bottomLeft, but recordTrail() returns before asking about
// them.
eOrientation eFollowAction::directionTowards(const eTile* from, const eTile* to) {
    const int dx = to->x() - from->x();
    const int dy = to->y() - from->y();
    using O = eOrientation;
    if(dx < 0) {
        if(dy < 0) return O::top;
        if(dy == 0) return O::topLeft;
        return O::left;
    }
    if(dx == 0) return dy < 0 ? O::topRight : O::bottomLeft;
    if(dy < 0) return O::right;
    if(dy == 0) return O::bottomRight;
    return O::bottom;
}

void eFollowAction::recordTrail(eCharacter* followed, eTile* t) {
    const auto orientation = static_cast<eOrientation>(followed->orientation());
    if(mTrail.empty()) {
        eCharacter* const c = character();
        // While both share a tile there is nothing to walk to yet, so the trail starts with the
        // first tile that differs from the follower's.
        if(!c || t != c->tile()) mTrail.push_back({t, orientation});
        return;
    }
    eTrailEntry& newest = mTrail.back();
    if(newest.tile == t) {
        const eCharacterActionType at = followed->actionType();
        // The newest entry's direction is provisional until the followed character changes tile.
        // Turns made in other poses, such as fighting, are not taken over.
        if(at == eCharacterActionType::walk || at == eCharacterActionType::carry) {
            newest.direction = orientation;
        }
        return;
    }
    // Now the way out of the previous tile is known, so it replaces the provisional direction.
    newest.direction = directionTowards(newest.tile, t);
    mTrail.push_back({t, orientation});
}

void eFollowAction::increment(int ms) {
    if(!running()) return;
    eCharacter* const f = mFollowed.get();
    eTile* const t = f ? f->tile() : nullptr;
    const bool down = f && (f->hp() <= 0. || f->actionType() == eCharacterActionType::die);
    if(!t || down) {
        // The distance no longer matters here: with no new entries coming, a follower that waited
        // for it would never move again.
        if(mTrail.empty()) {
            setState(eCharacterActionState::finished);
            return;
        }
    } else {
        recordTrail(f, t);
        // Wide arithmetic: a distance read from a file may be any int.
        const bool fewEntries = static_cast<int64_t>(mTrail.size()) <
                                  static_cast<int64_t>(mDistance) + 1;
        // With distance 1, one entry holds the follower and two let it go. mResume lifts that
        // limit until the trail is empty, which also clears it.
        if((fewEntries && !mResume) || mTrail.empty()) {
            setHold(true);
            mResume = false;
            return;
        }
    }
    setHold(false);
    eMoveAction::increment(ms);
}

eCharacterActionState eFollowAction::nextDirection(eOrientation& dir) {
    if(mTrail.empty()) {
        setHold(true);
        mResume = false;
        return eCharacterActionState::running;
    }
    const eTrailEntry entry = mTrail.front();
    mTrail.pop_front();
    if(eCharacter* const c = character()) {
        c->setActionType(eCharacterActionType::walk);
        // The entry's direction is how the followed character left this tile, so the follower is
        // first put on the tile and then sent the same way.
        c->changeTile(entry.tile, false);
        c->setOrientation(static_cast<int>(entry.direction));
    }
    dir = entry.direction;
    return eCharacterActionState::running;
}

void eFollowAction::write(eWriteStream& dst) const {
    eMoveAction::write(dst);
    dst.writeCharacterRef(mFollowed.get());
    dst.writeBool(mResume);
    dst.writeInt(mDistance);
    dst.writeInt(static_cast<int32_t>(mTrail.size()));
    for(const auto& e : mTrail) {
        dst.writeTile(e.tile);
        dst.writeInt(static_cast<int32_t>(e.direction));
    }
}

void eFollowAction::read(eReadStream& src) {
    eMoveAction::read(src);
    if(src.failed()) return;
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(board(), [this, self](eCharacter* followed) {
        // The reference may be resolved after read() has returned, so the handler checks that this
        // action still exists before it touches a member.
        if(self.expired()) return;
        mFollowed = followed;
        eCharacter* const c = character();
        if(followed && c) c->setSpeed(followed->speed());
    });
    src.readBool(mResume);
    src.readInt(mDistance);
    // An entry is at least a one-byte tile reference and a direction.
    const int32_t n = src.readCount(5);
    mTrail.clear();
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eTrailEntry e;
        e.tile = src.readTile(board());
        src.readInt(e.direction);
        // A tile off the board would take the follower off the board.
        if(e.tile) mTrail.push_back(e);
    }
}
