// Character actions as a saved character holds them (format header, then a
// present byte, the action type and its body, callbacks and sub-actions
// nested), read and then advanced a few ticks.
#include "board/ereadstream.h"
#include "characters/actions/echaracteraction.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto board = makeFuzzBoard();
    {
        auto walker = makeSelfRef<eFuzzWalker>(board.get(), 17);
        walker->setBoardCityId(0);
        walker->changeTile(board->tileAtCell(5, 10));
        eReadStream src(data, size);
        src.readFormatHeader();
        const auto action = readCharacterAction(src, walker.get());
        if(action && !src.failed()) {
            src.handleFixups();
            walker->setAction(action);
            for(int i = 0; i < 8 && walker->tile(); i++) {
                walker->incTime(50);
                board->waitForWorkers();
            }
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
