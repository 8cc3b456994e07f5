/*
 * Lets a follower draw one citizen walker from its own tile into following it. The recruit gets
 * the same kind of action with this character as its leader, so it can recruit in turn and the
 * train grows link by link. While a link has its recruit it looks for no other and only follows.
 */
#include "characters/actions/edionysusfollowaction.h"

#include <vector>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/echaracter.h"

bool isCitizenWalkerType(int type) {
    switch(type) {
    case 1: case 2: case 6: case 7: case 16: case 17:
    case 21: case 22: case 23: case 26: case 27:
    case 75: case 76:
        return true;
    default:
        return type >= 29 && type <= 40;
    }
}

eDionysusFollowAction::eDionysusFollowAction(eCharacter* followed, eCharacter* character)
    : eFollowAction(followed, character, eActionTypeId::dionysusFollowAction) {}

void eDionysusFollowAction::increment(int ms) {
    if(!running()) return;
    eCharacter* const self = character();
    if(!mRecruit && self && self->tile() && board()) {
        // A copy that shares ownership, so the loop and the recruit stay valid if setting the
        // action changes the tile's list.
        const std::vector<std::shared_ptr<eCharacter>> here = self->tile()->characters();
        for(const auto& c : here) {
            if(!c || c.get() == self) continue;
            if(!isCitizenWalkerType(c->type())) continue;
            if(c->actionType() == eCharacterActionType::die) continue;
            const auto& current = c->action();
            // A walker already in a train is left there; taking it would replace its action and
            // break the link to its leader.
            if(current && current->type() == eActionTypeId::dionysusFollowAction) continue;
            const auto a = makeSelfRef<eDionysusFollowAction>(self, c.get());
            c->setAction(a);
            // One callback serves both ends, so the recruit meets the same fate whether the
            // following finishes or fails.
            const auto kill = std::make_shared<eChar_killWithCorpseFinish>(*board(), c.get(), true);
            a->setFinishAction(kill);
            a->setFailAction(kill);
            mRecruit = c.get();
            break;
        }
    }
    eFollowAction::increment(ms);
}

void eDionysusFollowAction::write(eWriteStream& dst) const {
    eFollowAction::write(dst);
    // Saved so that a loaded link still knows its recruit and does not take a second one.
    dst.writeCharacterRef(mRecruit.get());
}

void eDionysusFollowAction::read(eReadStream& src) {
    eFollowAction::read(src);
    if(src.failed()) return;
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    src.readCharacterRef(board(), [this, self](eCharacter* recruit) {
        if(self.expired()) return;
        mRecruit = recruit;
    });
}
