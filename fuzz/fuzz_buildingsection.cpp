// Building sections: an int32 count, then per building its int32 type and
// the record readBuilding reads; then a hippodrome track. Whatever loads is
// played for a few ticks and months.
#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/ereadstream.h"
#include "buildings/culture/ehippodrome.h"
#include "buildings/ebuildingreader.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto board = makeFuzzBoard();
    {
        std::vector<std::shared_ptr<eBuilding>> loaded;
        eReadStream src(data, size);
        const int32_t n = src.readCount(8);
        // A failed stream ends the loop at once, whatever count was read.
        for(int32_t i = 0; i < n && !src.failed(); i++) {
            int32_t type = 0;
            src.readInt(type);
            // A null result is left out of the list, and reading goes on with the next record
            // unless the stream has failed.
            if(auto b = readBuilding(board.get(), static_cast<eBuildingType>(type), src)) {
                loaded.push_back(b);
            }
        }
        // Made even when the buildings failed to load, because the clean-up below calls it on
        // every path.
        const auto track = std::make_shared<eHippodrome>(0, board.get());
        if(!src.failed()) track->read(src);
        if(!src.failed()) {
            src.handleFixups();
            if(eBoardCity* const city = board->boardCity(0)) city->hippodromes().push_back(track);
        }
        // Asked again because the fixups have run since the last check.
        if(!src.failed()) {
            for(int i = 0; i < 20; i++) board->incTime(50);
            track->nextMonth();
            for(const auto& b : loaded) {
                for(int s = 0; s < 2; s++) {
                    b->getOverlays(s);
                    b->getTexture(s);
                }
                eBuilding::infoTexts(b.get());
            }
            for(int i = 0; i < 20; i++) board->incTime(50);
        }
        track->stopRace();
        // Drops the city's hold on the track after a failed load too; the local pointers go at the
        // end of this scope, before the board is cleared.
        if(eBoardCity* const city = board->boardCity(0)) city->hippodromes().clear();
    }
    clearFuzzBoard(*board);
    return 0;
}
