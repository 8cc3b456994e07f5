#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "buildings/military/etower.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/esoldieraction.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"

namespace {

// Two armies of n soldiers each on a 100 x 200 board of one city: the
// player's hoplites and rock throwers in a block 20 tiles wide, the
// invaders' in the block right beside it, so the front ranks fight, the
// throwers shoot over them and the rest close in. The soldiers never die
// (hit points beyond any fight), so every tick stays a tick of battle.
// With towers, a staffed line of them stands behind the invaders, within
// range, their archers patrolling along it.
struct eBattleBoard {
    explicit eBattleBoard(int n, int towers = 0) {
        eNumbers::setDefaults();
        seedRandom(1);
        for(int i = 0; i < 2; i++) world.addCity(std::make_shared<eWorldCity>(i));
        world.setCityPlayer(0, 1);
        world.setCityPlayer(1, 2);
        world.setPlayerTeam(1, 1);
        world.setPlayerTeam(2, 2);
        world.setActivePlayerId(1);
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(100, 200);
        board->addBoardCity(0);
        board->assignAllTilesToCity(0);
        for(int side = 0; side < 2; side++) {
            for(int i = 0; i < n; i++) {
                const int x = 80 + i % 20;
                const int y = side == 0 ? 30 - i / 20 : 31 + i / 20;
                // Every fifth soldier throws rocks.
                const int type = i % 5 == 4 ? 44 : 45;
                auto c = createCharacter(static_cast<eCharacterType>(type), board.get());
                c->setCityId(side);
                c->setBoardCityId(0);
                c->setHp(1e12);
                c->changeTile(tileAtXY(board.get(), x, y));
                c->setActionType(eCharacterActionType::stand);
                c->setAction(makeSelfRef<eSoldierAction>(c.get()));
            }
        }
        // Enough people to staff every tower.
        board->boardCity(0)->changePopulation(10000);
        for(int i = 0; i < towers; i++) {
            const auto t = makeSelfRef<eTower>(board.get(), 0);
            const int x = 70 + 2 * i;
            const int y = 43;
            t->setTileRect({x, y, 2, 2});
            t->setCentreTile(tileAtXY(board.get(), x, y));
            for(int dx = 0; dx < 2; dx++) {
                for(int dy = 0; dy < 2; dy++) {
                    eTile* const tile = tileAtXY(board.get(), x + dx, y + dy);
                    t->addUnderTile(tile);
                    tile->setBuilding(t);
                }
            }
        }
    }
    ~eBattleBoard() {
        board->waitForWorkers();
        board->clear();
    }

    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
};

// One board tick of 50 ms with both armies in contact; the path results are
// handed back between ticks, as the game view does between frames.
void BM_BattleTick(benchmark::State& state) {
    eBattleBoard battle(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // Let the armies close in first.
    for(int i = 0; i < 100; i++) {
        battle.board->incTime(50);
        battle.board->waitForWorkers();
        battle.board->clearPendingDeletes();
    }
    int attacking = 0;
    for(auto _ : state) {
        battle.board->incTime(50);
        state.PauseTiming();
        battle.board->waitForWorkers();
        battle.board->clearPendingDeletes();
        state.ResumeTiming();
    }
    for(eCharacter* const s : battle.board->soldiers()) {
        using enum eCharacterActionType;
        if(s->actionType() == fight || s->actionType() == fight2) attacking++;
    }
    state.counters["fighting"] = attacking;
    state.counters["missiles"] = static_cast<double>(battle.board->missiles().size());
    int towersFiring = 0;
    int archers = 0;
    for(eBuilding* const b : battle.board->buildings()) {
        const auto* const t = dynamic_cast<const eTower*>(b);
        if(!t) continue;
        if(t->attacking()) towersFiring++;
        if(t->archer()) archers++;
    }
    state.counters["towers firing"] = towersFiring;
    state.counters["archers"] = archers;
}
// Two armies of 200, without and with 20 towers.
BENCHMARK(BM_BattleTick)->Args({200, 0})->Args({200, 20})->Unit(benchmark::kMillisecond);
}
