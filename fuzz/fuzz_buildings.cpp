// Buildings of every class with a saved body: a selector byte picks the
// class, then the format header and the building's body follow. A
// successful read is played for 20-50 board steps, then the building is
// erased and the board plays on a little.
#include "board/ereadstream.h"
#include "fuzzboard.h"
#include "fuzzbuildings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if(size < 1) return 0;
    const auto& makers = fuzzBuildingMakers();
    const auto board = makeFuzzBoard();
    {
        const auto building = makers[data[0] % makers.size()](board.get());
        eReadStream src(data + 1, size - 1);
        src.readFormatHeader();
        if(building) {
            building->read(src);
            if(!src.failed()) {
                src.handleFixups();
                playFuzzBoard(*board, fuzzPlaySteps(data, size));
                building->erase();
                playFuzzBoard(*board, 2);
            } else {
                building->erase();
            }
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
