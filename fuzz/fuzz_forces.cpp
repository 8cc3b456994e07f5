// Enlisted forces (banners, heroes, allies, the god of war): a record read
// is split by owner, weighed and weakened the way an expedition uses it,
// and the board plays 20-50 steps.
#include "board/ereadstream.h"
#include "events/eenlistedforces.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if(size < 1) return 0;
    const auto board = makeFuzzBoard();
    {
        eReadStream src(data + 1, size - 1);
        src.readFormatHeader();
        eEnlistedForces forces;
        forces.read(board.get(), src);
        if(!src.failed()) {
            src.handleFixups();
            volatile int sink = forcesStrength(forces);
            (void)sink;
            for(auto& [owner, share] : forces.splitByOwner()) {
                sink = forcesStrength(share) + owner;
            }
            forces.applyCasualties((data[0] % 11) / 10.);
            playFuzzBoard(*board, fuzzPlaySteps(data, size));
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
