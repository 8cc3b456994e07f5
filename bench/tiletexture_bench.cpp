#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include <unistd.h>

#include "board/egameboard.h"
#include "board/etile.h"
#include "textures/ebuildingtextures.h"
#include "textures/epackreader.h"
#include "textures/eterraintextures.h"
#include "textures/etiletexture.h"

namespace {

// A 300 x 300 board of every ground the sprite choice knows: plain land
// with scrub, forests, meadow, lakes with beaches and shores, marsh, lava
// fields, large rock and ore areas, marble quarries dug one and two levels
// deep, fissures, and hills of half levels and whole levels (slopes and
// cliffs). The terrain container is cut over an empty pack directory: every
// member holds its sprites, none with a page.
struct eMixedBoard {
    eMixedBoard() {
        board->resize(300, 300);
        for(int c = 0; c < 300; c++) {
            for(int r = 0; r < 300; r++) setUp(board->tileAtCell(c, r), c, r);
        }
        for(int c = 0; c < 300; c++) {
            for(int r = 0; r < 300; r++) board->tileAtCell(c, r)->updateSlopeFlags();
        }
        const auto saved = packDirectory;
        packDirectory.clear();
        // The missing pages' messages are not the benchmark's.
        fflush(stdout);
        const int out = dup(1);
        if(FILE* const null = fopen("/dev/null", "w")) {
            dup2(fileno(null), 1);
            fclose(null);
        }
        terrain.load();
        terrain.loadBlackMarbleTerrain();
        terrain.loadOrichalcTerrain();
        fflush(stdout);
        dup2(out, 1);
        close(out);
        packDirectory = saved;
    }

    void setUp(eTile* t, int c, int r) const {
        // Areas of 30 x 30 cells, each of one kind, with a few tiles of
        // other terrain scattered through them.
        const int area = (c / 30 * 7 + r / 30 * 3) % 10;
        const int cc = c % 30;
        const int rr = r % 30;
        const bool speck = (c * 31 + r * 17) % 23 == 0;
        t->setScrub(((c * 7 + r * 13) % 11) / 10.);
        switch(area) {
        case 0: t->setTerrain(eTerrain::dry); break;
        case 1: t->setTerrain(speck ? eTerrain::dry : eTerrain::forest); break;
        case 2: {
            // A lake with a beach ring.
            const int d = std::max(std::abs(cc - 15), std::abs(rr - 15));
            t->setTerrain(d < 9 ? eTerrain::water : d < 12 ? eTerrain::beach : eTerrain::dry);
            break;
        }
        case 3: t->setTerrain(speck ? eTerrain::water : eTerrain::marsh); break;
        case 4: t->setTerrain(speck ? eTerrain::dry : eTerrain::lava); break;
        case 5: {
            static const eTerrain rocks[] = {eTerrain::flatStones, eTerrain::copper, eTerrain::silver,
                                             eTerrain::tallStones, eTerrain::orichalc};
            t->setTerrain(speck ? eTerrain::dry : rocks[(c / 30 + r / 30) % 5]);
            break;
        }
        case 6: {
            t->setTerrain((c / 30 + r / 30) % 2 ? eTerrain::marble : eTerrain::blackMarble);
            const int d = std::max(std::abs(cc - 15), std::abs(rr - 15));
            t->setMinedLevel(d < 5 ? 2 : d < 10 ? 1 : 0);
            break;
        }
        case 7: t->setTerrain(speck || cc % 9 == 0 ? eTerrain::quake : eTerrain::fertile); break;
        case 8: {
            // A hill of half-level steps.
            const int d = std::max(std::abs(cc - 15), std::abs(rr - 15));
            t->setAltitude(std::max(0, 12 - d));
            t->setTerrain(eTerrain::dry);
            break;
        }
        default: {
            // Plateaus of whole levels: cliffs.
            const int d = std::max(std::abs(cc - 15), std::abs(rr - 15));
            t->setAltitude(d < 6 ? 4 : d < 11 ? 2 : 0);
            t->setTerrain(speck ? eTerrain::forest : eTerrain::dry);
            break;
        }
        }
    }

    std::shared_ptr<eGameBoard> board = makeSelfRef<eGameBoard>(nullptr);
    eTerrainTextures terrain{60, 30, nullptr};
    eBuildingTextures buildings{60, 30, nullptr};
};

// The view's full recompute of every tile at the rotation given, with
// elevation on; the time per item is the time per tile.
void BM_TileTextureFullRecompute(benchmark::State& state) {
    static eMixedBoard mixed;
    mixed.board->setRotation(static_cast<int>(state.range(0)));
    for(auto _ : state) {
        updateTileTextures(*mixed.board, mixed.terrain, mixed.buildings, 1, true);
    }
    state.SetItemsProcessed(state.iterations() * 300L * 300L);
}
BENCHMARK(BM_TileTextureFullRecompute)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

} // namespace
