#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "ebenchwindow.h"
#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/einvasionevent.h"
#include "events/eplayerraidevent.h"
#include "textures/egametextures.h"
#include "textures/einterfacetextures.h"
#include "ui/epainter.h"
#include "ui/game/eworldmapwidget.h"

namespace {

// A world of 99 cities of every kind spread over the map (each with a name
// of its own; allies with their animated banners, rebels), five place
// names, 30 raids of three owners' banners with a hero and an ally each,
// and 10 invasions on their way.
struct eWorldMapBenchWorld {
    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    std::vector<std::shared_ptr<eGameEvent>> events;

    eWorldMapBenchWorld() {
        for(int i = 0; i < 99; i++) {
            auto c = std::make_shared<eWorldCity>(i);
            c->setName("City " + std::to_string(i));
            c->setType(static_cast<eWorldCityType>(i % 6));
            c->setNationality(i % 10);
            c->setDirection(i % 9);
            c->setRelationship(static_cast<eWorldCityRelationship>(i % 3));
            c->setPosition(0.05 + 0.09 * (i % 10), 0.05 + 0.09 * (i / 10));
            c->setNamePlace(i % 4);
            c->setRebellion(i % 7 == 0);
            c->setArmyStrength(i);
            c->setEconomicLevel(1 + i % 5);
            world.addCity(c);
            world.setCityPlayer(i, i % 5);
        }
        world.city(0)->setHome(true);
        for(int p = 0; p < 5; p++) world.setPlayerTeam(p, p % 2);
        world.setActivePlayerId(0);
        world.setMapImageId(7);
        for(int i = 0; i < 5; i++) world.addLabel("Sea " + std::to_string(i), i == 0 ? 3 : -1, 0.1 + 0.15 * i, 0.5);
        board = makeSelfRef<eGameBoard>(&world);
        board->resize(8, 8);
        board->addBoardCity(0);
        for(int i = 0; i < 30; i++) {
            auto raid = makeSelfRef<ePlayerRaidEvent>(0, 0, board.get());
            eDate due = board->date();
            due.addDays(1 + i * 6);
            raid->setDate(due);
            eEnlistedForces forces;
            for(int b = 0; b < 6; b++) {
                auto banner = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
                banner->setCityId((i + b % 3) % 99);
                forces.banners.push_back(banner);
            }
            forces.heroes.emplace_back(i % 99, static_cast<eHeroType>(i % 8));
            forces.allies.push_back(world.city((i * 7) % 99));
            raid->setForcesAndCity(due, forces, world.city((i * 13 + 5) % 99));
            events.push_back(raid);
        }
        for(int i = 0; i < 10; i++) {
            // Attackers of player 1, of the other team.
            auto invasion = makeSelfRef<eInvasionEvent>(0, 0, board.get());
            invasion->setCity(world.city(1 + 5 * i));
            eDate due = board->date();
            due.addDays(30 + 20 * i);
            invasion->setDate(due);
            invasion->plan();
            events.push_back(invasion);
        }
        eDate later = board->date();
        later.addDays(20);
        board->setDate(later);
    }
};

// The world map of that world at interface size 1 (1280 x 720), its
// sprites cut from this build's packs, one paint of the picture, the names,
// the cities and the armies a time. Arg 0: on the window's renderer under a
// virtual X server (Mesa GL), flushed each time: the widget with the
// driver's work. Arg 1: on a software renderer over one pixel, whose every
// copy is clipped away: the widget's own work.
// Counters: the armies drawn, the invasions among them, and the texts
// rendered in the first frame and after it (every name is rendered once).
void BM_WorldMapPaint(benchmark::State& state) {
    eMainWindow* const window = benchWindow();
    if(!window) return state.SkipWithError("no window: run under xvfb-run");
    const bool ownWork = state.range(0) == 1;
    SDL_Surface* const pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* const r = ownWork ? SDL_CreateSoftwareRenderer(pixel) : window->renderer();
    if(!r) return state.SkipWithError("no renderer");
    window->applyResolution(eResolution(1280, 720));
    eGameTextures::releaseTextures();
    if(!eGameTextures::initialize(r)) return state.SkipWithError("no registry");
    eGameTextures::interfaceTextures[1].load();
    {
        eWorldMapBenchWorld fixture;
        eWorldMapWidget map(window);
        map.setBoard(fixture.board.get());
        map.setWorldBoard(&fixture.world);
        map.setMap(fixture.world.mapImageId());
        if(!map.texture()) return state.SkipWithError("no map picture in the packs");
        const auto paint = [&]() {
            ePainter painter(r);
            map.paintEvent(painter);
            SDL_RenderFlush(r);
        };
        paint();
        const int texts = map.textTextureCount();
        for(auto _ : state) paint();
        int invasions = 0;
        const auto markers = map.armyMarkers(fixture.board.get());
        for(const eArmyMarker& m : markers) invasions += m.kind == eArmyMarker::attack ? 1 : 0;
        state.counters["armies"] = static_cast<double>(markers.size());
        state.counters["invasions"] = invasions;
        state.counters["texts_first_frame"] = texts;
        state.counters["texts_after_first_frame"] = map.textTextureCount() - texts;
    }
    eGameTextures::releaseTextures();
    if(ownWork) SDL_DestroyRenderer(r);
    SDL_FreeSurface(pixel);
    window->applyResolution(eResolution(1920, 1080));
}
BENCHMARK(BM_WorldMapPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
