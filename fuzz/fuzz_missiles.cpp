// Missiles as the board saves them (the int32 missile type, then the body):
// a missile read is flown for 20-50 board steps, then taken off its tile.
#include "board/ereadstream.h"
#include "characters/emissile.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto board = makeFuzzBoard();
    {
        eReadStream src(data, size);
        src.readFormatHeader();
        const auto missile = readMissile(src, board.get());
        if(missile && !src.failed()) {
            src.handleFixups();
            playFuzzBoard(*board, fuzzPlaySteps(data, size));
            missile->setTile(nullptr);
            playFuzzBoard(*board, 2);
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
