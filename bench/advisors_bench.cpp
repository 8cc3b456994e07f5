#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/emainwindow.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "buildings/military/eheroshall.h"
#include "characters/gods/egodtype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "eonecityboard.h"
#include "events/egodquestevents.h"
#include "events/ereceiverequestevent.h"
#include "events/etroopsrequestevent.h"
#include "ui/epainter.h"
#include "ui/game/egamemenu.h"
#include "ui/game/egamewidget.h"
#include "ui/game/eoverviewdatawidget.h"

namespace {

// The overview's list of ten demands painted once a frame (no window, so
// only the ready checks and the list's own work count): four god quests,
// three goods requests and three troops requests of the human player, none
// of which can be met, over five cities of 40 banners (all abroad) and 8
// heroes' halls (heroes away, none arrived) each: every check walks all it
// can. The buttons must stay the same widgets from frame to frame.
void BM_OverviewReadyChecks(benchmark::State& state) {
    eWorldBoard world;
    auto board = makeOneCityBoard(world, 40, 40, 5);
    for(int c = 1; c < 5; c++) {
        world.setCityPlayer(c, 1);
        board->addBoardCity(c);
    }
    board->syncPlayers();
    std::vector<std::shared_ptr<eSoldierBanner>> banners;
    std::vector<std::shared_ptr<eHerosHall>> halls;
    for(int c = 0; c < 5; c++) {
        for(int i = 0; i < 40; i++) {
            auto b = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
            b->setCityId(c);
            b->setCurrentCityId(c);
            b->setCount(5);
            b->setAbroad(true);
            board->boardCity(c)->registerBanner(b);
            banners.push_back(b);
        }
        for(int h = 0; h < 8; h++) {
            auto hall = makeSelfRef<eHerosHall>(board.get(), static_cast<eHeroType>(h), c);
            hall->setState(0);
            hall->setAway(true);
            halls.push_back(hall);
        }
    }
    eBoardPlayer* const player = board->boardPlayer(1);
    std::vector<std::shared_ptr<eGameEvent>> events;
    for(int i = 0; i < 4; i++) {
        auto q = std::dynamic_pointer_cast<eGodQuestEvent>(
            createGameEvent(0, eGodQuestEvent::sType, 0, board.get()));
        q->setGod(i);
        q->setHero(7 - i);
        player->godQuestEvents().push_back(q.get());
        events.push_back(q);
    }
    for(int i = 0; i < 3; i++) {
        auto r = std::dynamic_pointer_cast<eReceiveRequestEvent>(
            createGameEvent(0, eReceiveRequestEvent::sType, 0, board.get()));
        r->setRequest(eResourceType::wheat, 100 + i, world.city(1));
        player->receivedRequests().push_back(r.get());
        events.push_back(r);
        auto t = std::dynamic_pointer_cast<eTroopsRequestEvent>(
            createGameEvent(0, eTroopsRequestEvent::sType, 0, board.get()));
        t->setCity(world.city(2));
        player->troopsRequests().push_back(t.get());
        events.push_back(t);
    }
    {
        eMainWindow window;
        eGameWidget view(&window);
        view.setBoard(board.get());
        view.resize(1280, 720);
        view.initialize();
        eOverviewDataWidget* const overview = view.gameMenu()->overviewDataWidget();
        overview->rebuildEntries();
        window.runDeferredCalls();
        eWidget* const list = overview->requestsWidget();
        const std::vector<eWidget*> before = list->children();
        ePainter painter(nullptr);
        for(auto _ : state) {
            list->paintTree(painter);
            benchmark::ClobberMemory();
        }
        if(list->children() != before || before.size() != 10) {
            state.SkipWithError("the list's buttons changed while painting");
        }
        view.setBoard(nullptr);
    }
    events.clear();
    halls.clear();
    banners.clear();
    board->waitForWorkers();
    board->clear();
}
BENCHMARK(BM_OverviewReadyChecks)->Unit(benchmark::kMicrosecond);

} // namespace
