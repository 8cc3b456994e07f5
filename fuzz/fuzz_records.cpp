// The board's small records: a selector byte, then a date, the available
// buildings, a board player or a world board, each used after reading the
// way play uses it.
#include "board/eavailablebuildings.h"
#include "board/eboardplayer.h"
#include "board/edate.h"
#include "board/ereadstream.h"
#include "buildings/ebuildingtype.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "fuzzboard.h"

namespace {
// Reads a world and plays a month and a new year of a board on it.
void fuzzWorld(const uint8_t* data, size_t size) {
    // Declared before the board, so it is destroyed after it; the board keeps using this world
    // until the end.
    eWorldBoard world;
    eReadStream src(data, size);
    world.read(src);
    if(src.failed()) return;
    src.handleFixups();
    // The range takes in the negative ids -2 and -1 as well as 0 to 3, so lookups for ids below
    // zero are exercised too.
    for(int player = -2; player < 4; player++) {
        volatile size_t sink = world.playerCities(player).size() +
                               static_cast<size_t>(world.playerCapital(player) + 2);
        (void)sink;
    }
    for(const auto& c : world.cities()) {
        volatile size_t sink = static_cast<size_t>(c->attitudeLevel(0) + c->strengthLevel()) +
                               worldDirectionName(c->direction()).size() +
                               nationalityAdjective(*c).size() + c->nameWithId().size();
        (void)sink;
    }
    world.setHomeColony(0);
    world.lowerAllyAttitudes(world.activePlayerId());
    auto board = makeSelfRef<eGameBoard>(&world);
    board->threadPool().setHardwareConcurrency(2);
    board->resize(6, 6);
    board->addBoardPlayer(world.activePlayerId());
    if(!world.cities().empty()) board->addBoardCity(0);
    // Thirty steps of 100 ticks make 3000 ticks, a little over eight days of 350 ticks, so a start
    // on day 30 of month 11 is carried past the new year.
    board->setDate(eDate(30, 11, -1300));
    for(int i = 0; i < 30; i++) board->incTime(100);
    for(const auto& c : world.cities()) {
        board->giftReceivedBy(c, eResourceType::drachmas, 500, world.activePlayerId());
    }
    clearFuzzBoard(*board);
}
}

// The first byte modulo 4 picks the record. A remainder of 3, such as from 7, goes to fuzzWorld
// before any shared board is made, because that path builds its own board on the world it reads.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if(size < 1) return 0;
    if(data[0] % 4 == 3) {
        fuzzWorld(data + 1, size - 1);
        return 0;
    }
    const auto board = makeFuzzBoard();
    {
        eReadStream src(data + 1, size - 1);
        switch(data[0] % 4) {
        case 0: {
            eDate d;
            d.read(src);
            if(src.failed()) break;
            eDate e = d;
            // Going 400 days forward and 900 back leaves e 500 days before d, so the arithmetic
            // crosses year ends in both directions.
            e.addDays(400);
            e.subDays(900);
            volatile int sink = d.daysBetween(e) + static_cast<int>(e.toString().size());
            (void)sink;
            break;
        }
        case 1: {
            eAvailableBuildings a;
            a.read(src);
            if(src.failed()) break;
            // Types run from -1 to 199, each with k from 0 to 2, which makes 603 pairs and
            // includes one value below zero.
            for(int t = -1; t < 200; t++) {
                for(int k = 0; k < 3; k++) {
                    const auto type = static_cast<eBuildingType>(t);
                    a.allow(type, k);
                    volatile bool sink = a.isAvailable(type, k);
                    (void)sink;
                    a.setBuilt(type, k);
                }
            }
            break;
        }
        // Only a remainder of 2 arrives here, since 3 has already returned above.
        default: {
            eBoardPlayer* const p = board->boardPlayer(0);
            if(!p) break;
            p->read(src);
            if(!src.failed()) src.handleFixups();
            break;
        }
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
