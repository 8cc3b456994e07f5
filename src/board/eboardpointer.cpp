/*
 * Decides once, at construction, whether get() follows the self reference or the raw pointer.
 */
#include "board/eboardpointer.h"

#include "board/egameboard.h"

eBoardPointer::eBoardPointer(eGameBoard* board) : mRaw(board) {
    mTracked = board && board->selfRefIsSet();
    if(mTracked) mRef = board;
}
