// The board's planned actions (a count, then each action's type and body):
// a list read runs through 20-50 board steps, then is emptied.
#include "board/eplannedaction.h"
#include "board/ereadstream.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto board = makeFuzzBoard();
    {
        eReadStream src(data, size);
        src.readFormatHeader();
        if(readPlannedActions(src, *board)) {
            src.handleFixups();
            playFuzzBoard(*board, fuzzPlaySteps(data, size));
        }
        board->plannedActions().clear();
        playFuzzBoard(*board, 2);
    }
    clearFuzzBoard(*board);
    return 0;
}
