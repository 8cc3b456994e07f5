// Tile records (with their markers), read into a board tile; the board's
// territory pass and the values drawing reads from a tile follow, then the
// board plays 20-50 steps (the markers spawn) and the tile's markers go.
#include "board/ereadstream.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto board = makeFuzzBoard();
    {
        eTile* const tile = board->tileAtCell(4, 7);
        eReadStream src(data, size);
        src.readFormatHeader();
        tile->read(src);
        if(!src.failed()) {
            src.handleFixups();
            board->updateCityTiles();
            volatile int sink = tile->scrubLevel(1000) + tile->territoryDistance() +
                                tile->minedLevel() + tile->resource();
            (void)sink;
            playFuzzBoard(*board, fuzzPlaySteps(data, size));
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
