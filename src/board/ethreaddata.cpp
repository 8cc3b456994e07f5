#include "board/ethreaddata.h"

#include <algorithm>

void eThreadBoardPair::initialize(int columns, int rows) {
    std::lock_guard lock(mMutex);
    mBoards[0].initialize(columns, rows);
    mBoards[1].initialize(columns, rows);
    mFront = 0;
    mInitialised = false;
    mChanged = false;
}

void eThreadBoardPair::refresh(const eGameBoard& board, eBoardCity* city, int mask,
                               int stateCounter) {
    std::lock_guard lock(mMutex);
    if(!mInitialised) {
        // Both copies complete before the first task runs on them.
        backBoard().copyAll(board, city, stateCounter);
        mFront = 1 - mFront;
        backBoard().copyAll(board, city, stateCounter);
        mInitialised = true;
        mChanged = true;
        return;
    }
    if(backBoard().fullCopyStamp() == stateCounter) return;
    // The worker's front copy was brought up to date at this state counter
    // and no newer back copy waits: the task runs on the front copy.
    if(!mChanged && mBoards[mFront].fullCopyStamp() == stateCounter) return;
    mChanged = true;
    backBoard().refresh(city, mask, stateCounter);
}

eThreadBoard& eThreadBoardPair::takeFront() {
    std::lock_guard lock(mMutex);
    if(mChanged) {
        mFront = 1 - mFront;
        mChanged = false;
    }
    return mBoards[mFront];
}

int64_t eThreadBoardPair::tilesCopied() const {
    return mBoards[0].tilesCopied() + mBoards[1].tilesCopied();
}

int64_t eThreadBoardPair::logPosition() const {
    // Only the main thread writes the positions; the worker swaps which
    // copy is in front, so both are read.
    if(!mInitialised) return -1;
    return std::min(mBoards[0].logPosition(), mBoards[1].logPosition());
}
