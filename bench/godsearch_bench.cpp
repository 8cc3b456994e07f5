#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/egodattackaction.h"
#include "characters/actions/egodworshippedaction.h"
#include "characters/actions/emonsteraction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/echaracter.h"
#include "characters/gods/egod.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"

namespace {

// Fifty gods and monsters spread over a 200 x 200 board of one city, each
// far enough from the others that no search finds anything: 20 attacking
// gods (every god type), 15 worshipped gods walking towards a monster and
// 15 monsters, all walking. A tick in which every timer is due makes each
// of them search its whole square: the attacking gods' five range acts,
// their search for a god to fight and Apollo's and Aphrodite's special
// act, the worshipped gods' blessing, soldier strike and monster scan, the
// monsters' range attack.
struct eGodSearchBoard {
    eGodSearchBoard() {
        eNumbers::setDefaults();
        seedRandom(1);
        world.addCity(std::make_shared<eWorldCity>(0));
        world.setCityPlayer(0, 1);
        world.setPlayerTeam(1, 1);
        world.setActivePlayerId(1);
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(200, 200);
        board->addBoardCity(0);
        board->assignAllTilesToCity(0);
        for(int i = 0; i < 50; i++) {
            // Cells 30 columns and 22 rows apart lie more than 10 tiles
            // apart on both board axes.
            eTile* const tile = board->tileAtCell(20 + (i % 6) * 30, 10 + (i / 6) * 22);
            std::shared_ptr<eCharacter> c;
            std::shared_ptr<eGodMonsterAction> a;
            if(i < 35) {
                c = createGod(static_cast<eGodType>(i % 14), board.get());
                c->setCityId(i < 20 ? -2 : 0);
                auto* const god = static_cast<eGod*>(c.get());
                god->setRole(i < 20 ? eGod::attacking : eGod::worshipped);
                if(i < 20) {
                    auto attack = makeSelfRef<eGodAttackAction>(c.get());
                    attackers.push_back(attack);
                    a = attack;
                } else {
                    auto worshipped = makeSelfRef<eGodWorshippedAction>(c.get());
                    worshipped->setStage(8);
                    worshippers.push_back(worshipped);
                    a = worshipped;
                }
            } else {
                c = createMonster(static_cast<eMonsterType>(i % 14), board.get());
                c->setCityId(-2);
                auto monster = makeSelfRef<eMonsterAction>(c.get());
                monsters.push_back(monster);
                a = monster;
            }
            c->setBoardCityId(0);
            c->changeTile(tile);
            c->setAction(a);
            const auto walk = makeSelfRef<eWaitAction>(c.get());
            walk->setTime(2000000000);
            a->setCurrentAction(walk);
            c->setActionType(eCharacterActionType::walk);
            actions.push_back(a);
        }
    }
    ~eGodSearchBoard() {
        board->waitForWorkers();
        board->clear();
    }

    // Every timer a tick of 1 ms makes pass its period.
    void makeTimersDue() {
        for(const auto& a : attackers) {
            a->setCurseTimer(1000000);
            a->setAttackTimer(1000000);
            a->setTargetedAttackTimer(1000000);
            a->setTargetedCurseTimer(1000000);
            a->setGodFightTimer(1000000);
            a->setSpecialTimer(1000000);
        }
        for(const auto& a : worshippers) {
            a->setBlessTimer(1000000);
            a->setSoldierTimer(1000000);
        }
        for(const auto& a : monsters) a->setAttackTime(1000000);
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    std::vector<std::shared_ptr<eGodAttackAction>> attackers;
    std::vector<std::shared_ptr<eGodWorshippedAction>> worshippers;
    std::vector<std::shared_ptr<eMonsterAction>> monsters;
    std::vector<std::shared_ptr<eGodMonsterAction>> actions;
};

void BM_GodAndMonsterSearchesInOneTick(benchmark::State& state) {
    eGodSearchBoard b;
    for(auto _ : state) {
        b.makeTimersDue();
        for(const auto& a : b.actions) a->increment(1);
    }
}
BENCHMARK(BM_GodAndMonsterSearchesInOneTick)->Unit(benchmark::kMicrosecond);

} // namespace
