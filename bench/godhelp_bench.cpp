#include <benchmark/benchmark.h>

#include "eonecityboard.h"
#include <memory>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/egodhelpactions.h"
#include "characters/echaracter.h"
#include "characters/gods/egod.h"
#include "characters/gods/egodtype.h"

namespace {

// Apollo's casting step on a 200 x 200 board of one city where no house
// is plagued: the square rings around him are searched until they lie off
// the board. He stands on a corner cell, the worst place.
void BM_ApolloHelpSearchWithoutPlague(benchmark::State& state) {
    eWorldBoard world;
    auto board = makeOneCityBoard(world, 200, 200);
    const auto apollo = createGod(eGodType::apollo, board.get());
    apollo->setCityId(0);
    apollo->setBoardCityId(0);
    apollo->changeTile(board->tileAtCell(static_cast<int>(state.range(0)), 0));
    const auto help = makeSelfRef<eApolloHelpAction>(apollo.get());
    apollo->setAction(help);
    for(auto _ : state) {
        help->setState(2);
        help->decide();
        benchmark::DoNotOptimize(help->state());
    }
    apollo->changeTile(nullptr);
    board->waitForWorkers();
    board->clear();
}
BENCHMARK(BM_ApolloHelpSearchWithoutPlague)->Arg(0)->Arg(100)->Unit(benchmark::kMillisecond);

}
