#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/ewritestream.h"
#include "characters/echaracter.h"
#include "support/soakcity.h"

namespace {

// Saving and loading a whole board: write the body, read it into a fresh
// board on the same world, run the fix-ups and the post-load steps. The
// generated city after two game minutes, argument 1 on 200 x 400 tiles,
// argument 4 the same city four times over on 400 x 800. The counters give
// the buildings and walkers saved and the body's size.
void BM_BoardSaveLoad(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    const int side = scale == 4 ? 2 : 1;
    eSoakCity city(200 * side, 400 * side, 1, 4);
    for(int i = 0; i < 2 * 60 * 1000 / 50; i++) city.step(50, true);
    eGameBoard& board = city.board();
    board.waitForWorkers();
    std::vector<char> buffer(size_t(1) << 28);
    size_t length = 0;
    for(auto _ : state) {
        eWriteStream dst(buffer.data(), buffer.size());
        dst.writeFormatHeader("bench");
        board.write(dst);
        length = dst.length();
        auto loaded = makeSelfRef<eGameBoard>(board.worldBoard());
        loaded->threadPool().setHardwareConcurrency(4);
        eReadStream src(buffer.data(), length);
        src.readFormatHeader();
        if(!loaded->read(src) || src.failed()) {
            state.SkipWithError("the board did not load");
            break;
        }
        src.handleFixups();
        loaded->afterLoad();
        state.PauseTiming();
        loaded->waitForWorkers();
        const auto characters = loaded->characters();
        for(eCharacter* const c : characters) c->changeTile(nullptr);
        loaded->clearPendingDeletes();
        loaded.reset();
        state.ResumeTiming();
    }
    state.counters["buildings"] = static_cast<double>(board.buildings().size());
    state.counters["walkers"] = static_cast<double>(board.characters().size());
    state.counters["bytes"] = static_cast<double>(length);
}
BENCHMARK(BM_BoardSaveLoad)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->MinTime(2.);

}
