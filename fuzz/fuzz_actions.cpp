// Character actions as a saved character holds them (format header, then a
// present byte, the action type and its body, callbacks and sub-actions
// nested): an action read drives a walker for 20-50 board steps, then the
// walker leaves the board.
#include "board/ereadstream.h"
#include "characters/actions/echaracteraction.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto board = makeFuzzBoard();
    {
        auto walker = makeFuzzWalker(*board);
        eReadStream src(data, size);
        src.readFormatHeader();
        const auto action = readCharacterAction(src, walker.get());
        if(action && !src.failed()) {
            src.handleFixups();
            walker->setAction(action);
            playFuzzBoard(*board, fuzzPlaySteps(data, size));
            walker->changeTile(nullptr);
            playFuzzBoard(*board, 2);
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
