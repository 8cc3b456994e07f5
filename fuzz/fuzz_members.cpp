// The polymorphic members saved inside other objects: a selector byte,
// then a walkable predicate, a resource predicate, an action callback, a
// god act, an obstacle handler or a tile-to-counters map, each used after
// reading while the board plays 20-50 steps.
#include "board/ehasresourceobject.h"
#include "board/ereadstream.h"
#include "board/ewalkableobject.h"
#include "characters/actions/echaracteractionfunction.h"
#include "characters/actions/eobsticlehandler.h"
#include "characters/gods/egodact.h"
#include "fuzzboard.h"

// The first byte modulo 6 picks the reader and the rest is its body, so a selector of 10 runs the
// obstacle handler of case 4, and a remainder of 5 falls to the default. The inner scope ends the
// walker and the stream before clearFuzzBoard runs, while the board outlives them both.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if(size < 1) return 0;
    const auto board = makeFuzzBoard();
    {
        auto walker = makeFuzzWalker(*board);
        eReadStream src(data + 1, size - 1);
        // Visits a sparse grid of every third column and fifth row, which on a 12 by 24 board is 4
        // times 5, or 20 tiles.
        const auto tiles = [&](auto&& use) {
            for(int c = 0; c < board->width(); c += 3) {
                for(int r = 0; r < board->height(); r += 5) use(board->tileAtCell(c, r));
            }
        };
        switch(data[0] % 6) {
        case 0:
            if(const auto w = src.readWalkable(); w && !src.failed()) {
                // The volatile result has to be stored, so the compiler cannot drop the call as
                // unused.
                tiles([&](eTile* t) { volatile bool s = w->test(t); (void)s; });
            }
            break;
        case 1:
            if(const auto h = src.readHasResource(); h && !src.failed()) {
                tiles([&](eTile* t) { volatile bool s = h->test(t); (void)s; });
            }
            break;
        case 2:
            if(const auto f = src.readActionCallback(board.get()); f && !src.failed()) {
                // References are resolved after the failure check and before the call, which may
                // follow them.
                src.handleFixups();
                f->call();
            }
            break;
        case 3:
            if(const auto a = src.readGodAct(board.get()); a && !src.failed()) {
                src.handleFixups();
                tiles([&](eTile* t) { a->find(t); });
            }
            break;
        case 4:
            if(const auto h = src.readObstacleHandler(board.get()); h && !src.failed()) {
                src.handleFixups();
                tiles([&](eTile* t) { h->handle(t); });
            }
            break;
        default: {
            const auto m = src.readTileIntListMap(board.get());
            volatile size_t sink = m ? m->size() : 0;
            (void)sink;
            break;
        }
        }
        // Each member read above lives only inside its own case, so play starts after it has been
        // destroyed and sees just what it left behind on the board.
        if(!src.failed()) playFuzzBoard(*board, fuzzPlaySteps(data, size));
    }
    clearFuzzBoard(*board);
    return 0;
}
