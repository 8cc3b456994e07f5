// Saved games: the header, the view state and the campaign body read as a
// load does, with the checks of the view state against the current board.
// Whatever loads has its current board played for a few dozen ticks with
// the view's time step; a failed load leaves nothing to play.
#include <memory>
#include <sstream>
#include <string>

#include "app/egameviewsettings.h"
#include "app/esavedgame.h"
#include "board/egameboard.h"
#include "campaign/ecampaign.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    eGameViewSettings view;
    std::shared_ptr<eCampaign> campaign;
    if(!readSavedGame(in, "fuzz.et", view, campaign)) return 0;
    if(eGameBoard* const board = currentEpisodeBoard(*campaign)) {
        board->threadPool().setHardwareConcurrency(2);
        playFuzzBoard(*board, fuzzPlaySteps(data, size));
        for(int i = 0; i < 10; i++) board->incTime(view.timeStep);
    }
    if(campaign->parentBoard) clearFuzzBoard(*campaign->parentBoard);
    for(const auto& b : campaign->colonyBoards) {
        if(b) clearFuzzBoard(*b);
    }
    return 0;
}
