// God acts (a present byte, the act's type and its body): an act read finds
// its targets on the tiles of the board and acts, the board plays 20-50
// steps, and the act is let go.
#include "board/ereadstream.h"
#include "characters/gods/egodact.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto board = makeFuzzBoard();
    {
        auto walker = makeFuzzWalker(*board);
        eReadStream src(data, size);
        src.readFormatHeader();
        auto act = src.readGodAct(board.get());
        if(act && !src.failed()) {
            src.handleFixups();
            for(int c = 0; c < board->width(); c += 3) {
                for(int r = 0; r < board->height(); r += 5) act->find(board->tileAtCell(c, r));
            }
            act->act();
            playFuzzBoard(*board, fuzzPlaySteps(data, size));
            act.reset();
            playFuzzBoard(*board, 2);
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
