// The board's disaster records (timers, earthquakes, tidal waves, lava
// flows and landslides): records read are advanced for 20-50 board steps,
// then dropped.
#include "board/ereadstream.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto board = makeFuzzBoard();
    {
        eReadStream src(data, size);
        src.readFormatHeader();
        if(board->readDisasters(src)) {
            src.handleFixups();
            playFuzzBoard(*board, fuzzPlaySteps(data, size));
        }
        board->earthquakes().clear();
        board->tidalWaves().clear();
        board->lavaFlows().clear();
        board->landslides().clear();
        playFuzzBoard(*board, 2);
    }
    clearFuzzBoard(*board);
    return 0;
}
