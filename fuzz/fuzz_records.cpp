// The board's small records: a selector byte, then a date, the available
// buildings or a board player, each used after reading the way play uses
// it.
#include "board/eavailablebuildings.h"
#include "board/eboardplayer.h"
#include "board/edate.h"
#include "board/ereadstream.h"
#include "buildings/ebuildingtype.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if(size < 1) return 0;
    const auto board = makeFuzzBoard();
    {
        eReadStream src(data + 1, size - 1);
        switch(data[0] % 3) {
        case 0: {
            eDate d;
            d.read(src);
            if(src.failed()) break;
            eDate e = d;
            e.addDays(400);
            e.subDays(900);
            volatile int sink = d.daysBetween(e) + static_cast<int>(e.toString().size());
            (void)sink;
            break;
        }
        case 1: {
            eAvailableBuildings a;
            a.read(src);
            if(src.failed()) break;
            for(int t = -1; t < 200; t++) {
                for(int k = 0; k < 3; k++) {
                    const auto type = static_cast<eBuildingType>(t);
                    a.allow(type, k);
                    volatile bool sink = a.isAvailable(type, k);
                    (void)sink;
                    a.setBuilt(type, k);
                }
            }
            break;
        }
        default: {
            eBoardPlayer* const p = board->boardPlayer(0);
            if(!p) break;
            p->read(src);
            if(!src.failed()) src.handleFixups();
            break;
        }
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
