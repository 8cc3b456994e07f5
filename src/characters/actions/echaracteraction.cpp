/*
 * Keeps the life of an action: joining and leaving the board's list, running end callbacks and
 * saving. An end state set through setState runs the matching callback, while destruction in the
 * running state runs the delete callback instead. Loading restores the state directly, so no
 * callback runs again.
 */
#include "characters/actions/echaracteraction.h"

#include <string>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/actions/echaracteractionfunction.h"
#include "characters/echaracter.h"

eCharacterAction::eCharacterAction(eCharacter* character, eActionTypeId type)
    : mType(type), mBoard(character ? character->getBoard() : nullptr),
      mCharacter(character) {
    // Without a character there is no board, and the action stays unlisted. The board must outlive
    // its actions, because the destructor uses this pointer again.
    if(mBoard) mBoard->listCharacterAction(this);
}

eCharacterAction::~eCharacterAction() {
    if(mBoard) mBoard->unlistCharacterAction(this);
    if(mState == eCharacterActionState::running && mDeleteAction) {
        const auto f = mDeleteAction;
        f->call();
    }
}

void eCharacterAction::setState(eCharacterActionState state) {
    if(state == mState) return;
    // Stored before the callback runs: if that drops the action, the destructor no longer sees it
    // running and skips the delete callback.
    mState = state;
    // The callback may drop the last owner of this action: keep it alive
    // until the callback has returned.
    const auto self = selfRefIsSet() ? ref() : nullptr;
    if(state == eCharacterActionState::finished) {
        if(mFinishCalled || !mFinishAction) return;
        // Marked before the call, so a callback that sets the state back to running and then
        // finished cannot start itself again.
        mFinishCalled = true;
        const auto f = mFinishAction;
        f->call();
    } else if(state == eCharacterActionState::failed) {
        if(mFailCalled || !mFailAction) return;
        mFailCalled = true;
        const auto f = mFailAction;
        f->call();
    }
}

void eCharacterAction::read(eReadStream& src) {
    src.readInt(mIoId);
    int32_t state = 0;
    src.readInt(state);
    if(src.failed()) return;
    // Checked before the cast; a saved 3, for example, fails the stream and leaves the state as it
    // was.
    if(state < 0 || state > 2) {
        src.fail("invalid action state " + std::to_string(state));
        return;
    }
    mState = static_cast<eCharacterActionState>(state);
    // A saved ended action has run its callback already.
    mFinishCalled = mState == eCharacterActionState::finished;
    mFailCalled = mState == eCharacterActionState::failed;
    // Finish, fail, delete: the order of write(). Swapping two would run the wrong callback after
    // a load.
    mFinishAction = src.readActionCallback(mBoard);
    mFailAction = src.readActionCallback(mBoard);
    mDeleteAction = src.readActionCallback(mBoard);
}

void eCharacterAction::write(eWriteStream& dst) const {
    dst.writeInt(mIoId);
    dst.writeInt(static_cast<int32_t>(mState));
    dst.writeActionCallback(mFinishAction.get());
    dst.writeActionCallback(mFailAction.get());
    dst.writeActionCallback(mDeleteAction.get());
}

void writeCharacterAction(eWriteStream& dst, const eCharacterAction* action) {
    dst.writeBool(action != nullptr);
    if(!action) return;
    // The type id precedes the body because the reader needs it to make the object whose read()
    // takes the rest.
    dst.writeInt(static_cast<int32_t>(action->type()));
    action->write(dst);
}

std::shared_ptr<eCharacterAction> readCharacterAction(eReadStream& src,
                                                      eCharacter* character) {
    return src.readTagged(
        [character](int32_t id) {
            return createCharacterAction(character, static_cast<eActionTypeId>(id));
        },
        "character action type", false, [&src] { return eReadStream::eNestingGuard(src); });
}
