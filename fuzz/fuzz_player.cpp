// Board players: a player read gets its references resolved, then plays a
// month of board steps (its monthly update among them) and a few more
// monthly updates.
#include "board/eboardplayer.h"
#include "board/ereadstream.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto board = makeFuzzBoard();
    {
        eBoardPlayer* const player = board->boardPlayer(0);
        eReadStream src(data, size);
        src.readFormatHeader();
        player->read(src);
        if(!src.failed()) {
            src.handleFixups();
            // A month of days of 350 ticks at 50 ticks a step: the monthly
            // update comes from the board's tick.
            playFuzzBoard(*board, 31 * 7 + 1);
            for(int month = 0; month < 3; month++) player->monthlyUpdate();
            player->addDrachmas(-1000, 7);
            player->incTime(50);
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
