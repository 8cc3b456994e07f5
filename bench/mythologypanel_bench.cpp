/*
 * Times the refresh of the mythology advisor when nothing it shows has changed. It fills a city
 * with sanctuaries, gods and monsters, lets a first paint build the lists, and records the entry
 * widgets. After the timed repaints it compares the widgets again, so a run that rebuilt its lists
 * is reported as an error instead of a time.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/echaracter.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"
#include "eadvisorbenchview.h"
#include "eonecityboard.h"
#include "ui/epainter.h"
#include "ui/game/emythologydatawidget.h"
#include "ui/game/etitledwidget.h"

namespace {

// The entries of the mythology advisor's three lists.
std::vector<eWidget*> mythologyBenchEntries(const eMythologyDataWidget& panel) {
    // Entries are kept as pointers in a fixed section order, so comparing two such vectors tells
    // whether the same widgets are still in place.
    std::vector<eWidget*> out;
    for(eTitledWidget* const s : {panel.sanctuariesSection(), panel.godsSection(), panel.monstersSection()}) {
        for(eWidget* const w : s->contentWidget()->children()) out.push_back(w);
    }
    return out;
}

// Refreshing paints of the mythology advisor whose lists do not change:
// fourteen sanctuaries of four pieces each, five attacking gods and five
// monsters. Each refresh walks the lists and the pieces and compares them
// with what it shows; no entry may be made again.
void BM_MythologyPanelUnchangedRefresh(benchmark::State& state) {
    eWorldBoard world;
    auto board = makeOneCityBoard(world, 80, 400);
    eBoardCity* const city = board->boardCity(0);
    std::vector<std::shared_ptr<eStdSelfRef>> objects;
    for(int g = 0; g < 14; g++) {
        auto s = createSanctuary(static_cast<eBuildingType>(96 + g), 4, 4, board.get(), 0);
        for(int i = 0; i < 4; i++) {
            auto part = makeSelfRef<eSanctBuilding>(std::vector<eSanctCost>(3, eSanctCost{1, 0, 0, 0, 0}),
                                                    board.get(), eBuildingType::templeTile, 1, 1, 0);
            part->setMonument(s.get());
            // Stages run from 0 to 3 across the sanctuaries, so the pieces compared differ in
            // progress: sanctuary 5 has 1 done.
            part->setStagesDone(g % 4);
            s->addPart(part);
        }
        objects.push_back(s);
    }
    std::vector<std::shared_ptr<eCharacter>> characters;
    for(int i = 0; i < 5; i++) {
        auto god = createGod(static_cast<eGodType>(i), board.get());
        city->attackingGods().push_back(god);
        characters.push_back(god);
        auto monster = createMonster(static_cast<eMonsterType>(i), board.get());
        // The city gets a bare pointer here, so the characters vector must keep the monster alive.
        city->monsters().push_back(monster.get());
        characters.push_back(monster);
    }
    {
        eAdvisorBenchView view(*board, 40, 200);
        auto* const panel = view.panel<eMythologyDataWidget>(8);
        // There is no renderer behind this painter, so the time is that of the refresh and not of
        // drawing.
        ePainter painter(nullptr);
        panel->setPaintCount(0);
        panel->paintEvent(painter);
        // Work put off by the first paint must be finished before the entries are recorded.
        view.window().runDeferredCalls();
        const std::vector<eWidget*> before = mythologyBenchEntries(*panel);
        for(auto _ : state) {
            panel->setPaintCount(0);
            panel->paintEvent(painter);
            benchmark::ClobberMemory();
        }
        // The count matters too, because two empty lists would also compare equal.
        if(mythologyBenchEntries(*panel) != before || before.size() != 38) {
            state.SkipWithError("an unchanged list was built again");
        }
    }
    // The view is already gone here. Characters and sanctuaries go next, before the board they
    // were made with.
    characters.clear();
    objects.clear();
    releaseBenchBoard(*board);
}
BENCHMARK(BM_MythologyPanelUnchangedRefresh)->Unit(benchmark::kMicrosecond);

} // namespace
