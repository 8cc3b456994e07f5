#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "characters/soldiers/esoldierbanner.h"
#include "ebenchwindow.h"
#include "eonecityboard.h"
#include "events/eenlistedforces.h"
#include "ui/game/eenlistforcesdialog.h"

namespace {

// The forces dialog built (and deleted) for five cities of 50 banners each
// (hoplites, horsemen, amazons and Ares warriors in turn, a fifth of them
// abroad) and three allies, on the 1920 x 1080 window with its font: every
// row renders its name, count and state. Meant to stay under 20 ms, so the
// dialog opens within a frame or two.
void BM_EnlistForcesDialogBuild(benchmark::State& state) {
    eMainWindow* const window = benchWindow();
    if(!window) {
        state.SkipWithError("no window");
        return;
    }
    eWorldBoard world;
    auto board = makeOneCityBoard(world, 20, 20, 8);
    std::vector<eCityId> cities;
    std::vector<std::string> names;
    for(int c = 0; c < 5; c++) {
        if(c > 0) {
            world.setCityPlayer(c, 1);
            board->addBoardCity(c);
        }
        cities.push_back(c);
        names.push_back("City " + std::to_string(c));
    }
    static const eSoldierBannerType kTypes[] = {eSoldierBannerType::hoplite, eSoldierBannerType::horseman,
                                                eSoldierBannerType::amazon, eSoldierBannerType::aresWarrior};
    eEnlistedForces forces;
    for(int c = 0; c < 5; c++) {
        for(int i = 0; i < 50; i++) {
            auto b = makeSelfRef<eSoldierBanner>(kTypes[i % 4], board.get());
            b->setCityId(c);
            b->setCount(8 + i % 9);
            b->setAbroad(i % 5 == 0);
            forces.banners.push_back(b);
        }
    }
    for(int a = 5; a < 8; a++) {
        world.city(a)->setName("Ally " + std::to_string(a));
        forces.allies.push_back(world.city(a));
    }
    const std::vector<eHeroType> away;
    const eEnlistForcesDialog::eAction action = [](eEnlistedForces&, eResourceType) {};
    const std::vector<eResourceType> goods = {eResourceType::none, eResourceType::drachmas};
    for(auto _ : state) {
        auto* const dialog = new eEnlistForcesDialog(window);
        dialog->initialize(forces, cities, names, away, action, goods);
        benchmark::DoNotOptimize(dialog->selection());
        delete dialog;
    }
    forces = eEnlistedForces();
    board->waitForWorkers();
    board->clear();
}
BENCHMARK(BM_EnlistForcesDialogBuild)->Unit(benchmark::kMillisecond);

} // namespace
