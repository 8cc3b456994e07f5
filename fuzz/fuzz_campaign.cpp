// Campaign packs: a format header and a whole campaign body read into a
// fresh campaign, fixed up and finished as a load does. Whatever loads has
// its current episode started and its board played for a few dozen ticks;
// a failed load leaves nothing to play.
#include <memory>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eCampaign campaign;
    eReadStream src(data, size);
    src.readFormatHeader();
    if(!src.failed()) campaign.read(src);
    if(!src.failed()) src.handleFixups();
    if(src.failed()) return 0;
    campaign.afterLoad();
    campaign.startEpisode();
    if(eEpisode* const e = campaign.currentEpisode(); e && e->board) {
        e->board->threadPool().setHardwareConcurrency(2);
        playFuzzBoard(*e->board, fuzzPlaySteps(data, size));
    }
    if(campaign.parentBoard) clearFuzzBoard(*campaign.parentBoard);
    for(const auto& b : campaign.colonyBoards) {
        if(b) clearFuzzBoard(*b);
    }
    return 0;
}
