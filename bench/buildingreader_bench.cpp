/*
 * Times a round trip of a building section through memory: the source board's buildings are
 * written to a buffer, read into a second board on the same world, and their references fixed up.
 * The source board and the buffer are made once, while each pass gets a fresh target board, made
 * and freed with the clock paused.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/ewritestream.h"
#include "buildings/culture/egymnasium.h"
#include "buildings/ebuildingreader.h"
#include "buildings/eroad.h"
#include "buildings/eruins.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/production/efarmbase.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/services/efountain.h"
#include "campaign/eworldboard.h"

namespace {

// The buildings are never put on tiles here, so 5,000 of them can belong to a board of 30 x 80 =
// 2,400 cells.
std::shared_ptr<eGameBoard> readerBenchBoard(eWorldBoard& world) {
    auto board = makeSelfRef<eGameBoard>(&world);
    board->resize(30, 80);
    board->addBoardCity(0);
    return board;
}

// 5,000 buildings of eight kinds, among them ranches and enclosures that
// refer to each other: written as a building section, read into a fresh
// board and fixed up. With argument 1 only buildings that employ nobody
// (roads, houses, ruins), which leaves out the city's restaffing at each
// employer's registration.
void BM_BuildingSectionRoundTrip(benchmark::State& state) {
    const bool employers = state.range(0) == 0;
    eNumbers::setDefaults();
    eWorldBoard world;
    world.setCityPlayer(0, 0);
    auto board = readerBenchBoard(world);
    eGameBoard* const bd = board.get();
    std::vector<std::shared_ptr<eBuilding>> keep;
    for(int i = 0; keep.size() < 5000; i++) {
        // With employers, seven steps add eight buildings, as step 6 adds a ranch and its
        // enclosure, so 625 rounds give exactly 5,000. Otherwise i % 3 picks cases 0, 1 and 5.
        switch(employers ? i % 7 : (i % 3 == 2 ? 5 : i % 3)) {
        case 0: keep.push_back(makeSelfRef<eRoad>(bd, 0)); break;
        case 1: keep.push_back(makeSelfRef<eSmallHouse>(bd, 0)); break;
        case 2: keep.push_back(makeSelfRef<eGymnasium>(bd, 0)); break;
        case 3: keep.push_back(makeSelfRef<eWheatFarm>(bd, 0)); break;
        case 4: keep.push_back(makeSelfRef<eFountain>(bd, 0)); break;
        case 5: keep.push_back(makeSelfRef<eRuins>(bd, 0)); break;
        default: {
            const auto ranch = makeSelfRef<eHorseRanch>(bd, 0);
            const auto enclosure = makeSelfRef<eHorseRanchEnclosure>(bd, 0);
            // Both ends of the link are set, and the ranch is made before the enclosure it refers
            // to.
            ranch->setEnclosure(enclosure.get());
            enclosure->setRanch(ranch.get());
            keep.push_back(ranch);
            keep.push_back(enclosure);
            break;
        }
        }
    }
    std::vector<char> buffer(64 << 20);
    size_t read = 0;
    for(auto _ : state) {
        state.PauseTiming();
        auto other = readerBenchBoard(world);
        std::vector<std::shared_ptr<eBuilding>> loaded;
        loaded.reserve(keep.size());
        state.ResumeTiming();
        // Ids are assigned before the first record is written, since records may refer to
        // buildings that come later in the list.
        board->assignIoIds();
        eWriteStream dst(buffer.data(), buffer.size());
        dst.writeInt(static_cast<int32_t>(board->buildings().size()));
        for(const eBuilding* const b : board->buildings()) {
            // The type goes ahead of the record because the reader needs it to choose which
            // building to make; the reading loop below must keep this order.
            dst.writeInt(b->type());
            b->writeRecord(dst);
        }
        eReadStream src(buffer.data(), dst.length());
        const int32_t n = src.readCount(8);
        for(int32_t i = 0; i < n && !src.failed(); i++) {
            int32_t type = 0;
            src.readInt(type);
            if(auto b = readBuilding(other.get(), static_cast<eBuildingType>(type), src)) {
                loaded.push_back(b);
            }
        }
        // Fix-ups wait until the loop has ended, when both partners of a ranch and enclosure pair
        // have been read.
        src.handleFixups();
        if(src.failed()) state.SkipWithError(src.error().c_str());
        read = loaded.size();
        state.PauseTiming();
        // The buildings are released before the board they were read into, and the source
        // buildings and board go in the same order at the end.
        loaded.clear();
        other.reset();
        state.ResumeTiming();
    }
    state.counters["buildings"] = static_cast<double>(read);
    keep.clear();
    board.reset();
}
BENCHMARK(BM_BuildingSectionRoundTrip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}
