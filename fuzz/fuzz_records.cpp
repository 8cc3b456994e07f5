// The board's small records: a selector byte, then a date or the available
// buildings. A date read becomes the board's date and the board plays
// 20-50 steps from it; available buildings are asked and changed the way
// play does, and the board plays on.
#include "board/eavailablebuildings.h"
#include "board/eboardcity.h"
#include "board/edate.h"
#include "board/ereadstream.h"
#include "buildings/ebuildingtype.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if(size < 1) return 0;
    const auto board = makeFuzzBoard();
    {
        eReadStream src(data + 1, size - 1);
        if(data[0] % 2 == 0) {
            eDate d;
            d.read(src);
            if(!src.failed()) {
                eDate e = d;
                e.addDays(400);
                e.subDays(900);
                e.addMonths(30);
                volatile int sink = d.daysBetween(e) + static_cast<int>(e.toString().size());
                (void)sink;
                board->setDate(d);
                playFuzzBoard(*board, fuzzPlaySteps(data, size));
            }
        } else {
            eAvailableBuildings& a = board->boardCity(0)->available();
            a.read(src);
            if(!src.failed()) {
                for(int t = -1; t < 200; t++) {
                    for(int k = 0; k < 3; k++) {
                        const auto type = static_cast<eBuildingType>(t);
                        a.allow(type, k);
                        volatile bool sink = a.isAvailable(type, k);
                        (void)sink;
                        a.setBuilt(type, k);
                    }
                }
                playFuzzBoard(*board, fuzzPlaySteps(data, size));
            }
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
