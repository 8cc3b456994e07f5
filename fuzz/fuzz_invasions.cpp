// Invasion handlers (their saved body): a handler read joins city 0's
// invasions, the board plays 20-50 steps with it, and a handler still
// under way is ended.
#include <algorithm>

#include "board/eboardcity.h"
#include "board/ereadstream.h"
#include "characters/soldiers/einvasionhandler.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto board = makeFuzzBoard();
    {
        eReadStream src(data, size);
        src.readFormatHeader();
        // Owned by the city's list from here on; it deletes itself when it
        // ends.
        auto* const handler = new eInvasionHandler(board.get(), 0, nullptr, nullptr);
        handler->read(src);
        const auto& handlers = board->boardCity(0)->invasionHandlers();
        const auto listed = [&]() {
            return std::find(handlers.begin(), handlers.end(), handler) != handlers.end();
        };
        if(!src.failed()) {
            src.handleFixups();
            playFuzzBoard(*board, fuzzPlaySteps(data, size));
        }
        if(listed()) delete handler;
        playFuzzBoard(*board, 2);
    }
    clearFuzzBoard(*board);
    return 0;
}
