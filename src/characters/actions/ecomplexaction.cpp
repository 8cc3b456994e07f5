#include "characters/actions/ecomplexaction.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/actions/ewaitaction.h"

eComplexAction::~eComplexAction() { mSubAction.reset(); }

void eComplexAction::increment(int ms) {
    if(!mSubAction) {
        decide();
        return;
    }
    if(mSubAction->running()) {
        // The sub-action may be replaced while it runs: keep it alive.
        const auto sub = mSubAction;
        sub->increment(ms);
        return;
    }
    setCurrentAction(nullptr);
    decide();
}

void eComplexAction::setCurrentAction(const std::shared_ptr<eCharacterAction>& action) {
    // The old sub-action's delete callback may look at this action: the new
    // one is in place before the old one goes.
    auto old = std::move(mSubAction);
    mSubAction = action;
    old.reset();
}

void eComplexAction::wait(int ms) {
    const auto w = makeSelfRef<eWaitAction>(character());
    w->setTime(ms);
    setCurrentAction(w);
}

void eComplexAction::read(eReadStream& src) {
    eCharacterAction::read(src);
    if(src.failed()) return;
    mSubAction = readCharacterAction(src, character());
}

void eComplexAction::write(eWriteStream& dst) const {
    eCharacterAction::write(dst);
    writeCharacterAction(dst, mSubAction.get());
}
