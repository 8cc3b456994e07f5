#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/eeventtrigger.h"
#include "events/egameevent.h"
#include "events/einvasionevent.h"

namespace {

// Four board cities of one player, each with 200 invasions (five warnings
// each, all armed and none due) and two pending follow-ups under each.
struct eEventsBoard {
    eEventsBoard() {
        eNumbers::setDefaults();
        seedRandom(1);
        for(int i = 0; i < 6; i++) world.addCity(std::make_shared<eWorldCity>(i));
        world.setActivePlayerId(1);
        world.setPlayerTeam(1, 1);
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(20, 20);
        board->setDate(eDate(1, 0, 1));
        for(int c = 0; c < 4; c++) {
            world.setCityPlayer(c, 1);
            eBoardCity* const city = board->addBoardCity(c);
            for(int i = 0; i < 200; i++) {
                const auto e = createGameEvent(c, 5, 0, board.get());
                e->setWarningMonths(36);
                e->setDateAndRepeats(eDate(1, 0, 5), 100, 3);
                for(int s = 0; s < 2; s++) {
                    const auto sub = createGameEvent(c, 34, 1, board.get());
                    sub->setDateAndRepeats(eDate(1, 0, 5), 0, 1);
                    e->addSubEvent(sub);
                }
                city->rootEvents().push_back(e);
            }
        }
    }
    ~eEventsBoard() { board->clear(); }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
};

// The root-event pass of every city's tick on a day when nothing is due:
// the finished test, then the firing check of each root event with its
// sub-events and warnings.
void BM_RootEventChecks(benchmark::State& state) {
    eEventsBoard b;
    const eDate today = b.board->date();
    for(auto _ : state) {
        for(const auto& city : b.board->cities()) {
            auto& events = city->rootEvents();
            for(size_t i = 0; i < events.size(); i++) {
                const auto& e = events[i];
                if(e->finished() && !e->hasUnfinishedSubEvent()) continue;
                e->handleNewDate(today);
            }
        }
    }
    state.counters["roots"] = 800;
}
BENCHMARK(BM_RootEventChecks)->Unit(benchmark::kMicrosecond);

// 500 copies of an invasion with its warnings, an attacking world city, a
// follow-up and a template, as an episode start or a fired trigger makes
// them.
void BM_Clone500(benchmark::State& state) {
    eEventsBoard b;
    auto e = std::dynamic_pointer_cast<eInvasionEvent>(
        createGameEvent(0, 5, 0, b.board.get()));
    e->setCity(b.world.city(5));
    e->setWarningMonths(24);
    e->setDateAndRepeats(eDate(1, 0, 3), 100, 2);
    e->addSubEvent(createGameEvent(0, 34, 1, b.board.get()));
    e->baseTrigger()->addEvent(createGameEvent(0, 33, 2, b.board.get()));
    for(auto _ : state) {
        for(int i = 0; i < 500; i++) benchmark::DoNotOptimize(e->clone());
    }
}
BENCHMARK(BM_Clone500)->Unit(benchmark::kMillisecond);

}
