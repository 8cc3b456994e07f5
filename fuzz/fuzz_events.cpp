// A board city's root events: read as a saved game holds them, then dated,
// checked over some days, chosen from, copied, named and written again the
// way play and the editor use them.
#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "events/eeventlists.h"
#include "events/eeventvalues.h"
#include "events/egameevent.h"
#include "events/etroopsrequestevent.h"
#include "fuzzboard.h"

namespace {
// Separate tests instead of an else chain, because one event may carry several kinds of value; a
// cast that does not fit gives null and is skipped.
void chooseValues(eGameEvent& e) {
    if(auto* const v = dynamic_cast<eCityEventValue*>(&e)) v->choose();
    if(auto* const v = dynamic_cast<eCountEventValue*>(&e)) v->choose();
    if(auto* const v = dynamic_cast<ePointEventValue*>(&e)) v->choose();
    if(auto* const v = dynamic_cast<eResourceEventValue*>(&e)) v->choose();
    if(auto* const v = dynamic_cast<eMonstersEventValue*>(&e)) v->choose({});
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Declared before the board, which is given its address, so it is destroyed after the local
    // board pointer.
    eWorldBoard world;
    for(int i = 0; i < 3; i++) world.addCity(std::make_shared<eWorldCity>(i));
    world.setCityPlayer(0, 0);
    world.numberCities();
    const auto board = makeFuzzBoard(&world);
    {
        eBoardCity* const city = board->boardCity(0);
        eReadStream src(data, size);
        readCityRootEvents(*city, src);
        if(!src.failed()) {
            src.handleFixups();
            restoreEventListsAfterLoad(*board);
            registerOpenTroopsRequests(*board);
            // A copy of the list, so the loops below stay valid if handling a date adds to or
            // removes from the city's own.
            const auto events = city->rootEvents();
            scheduleRootEvents(events, board->date());
            eDate day = board->date();
            for(int i = 0; i < 40; i++) {
                day.addDays(1);
                // Every event sees a day before the next one starts, over 40 days in a row.
                for(const auto& e : events) e->handleNewDate(day);
            }
            for(const auto& e : events) {
                chooseValues(*e);
                e->loadResources();
                // The volatile write keeps the text's size in use, so the compiler cannot drop the
                // result.
                volatile size_t sink = e->delayText().size();
                (void)sink;
                // The copy is taken after the choices and handles the last of the 40 days once
                // more, this time from its copied state.
                if(const auto copy = e->clone()) copy->handleNewDate(day);
            }
            // Room for 1,048,576 bytes; the stream is told the size, and what it writes is thrown
            // away.
            std::vector<char> buffer(1 << 20);
            eWriteStream dst(buffer.data(), buffer.size());
            writeCityRootEvents(*city, dst);
        }
        // Runs after a failed read as well, which may have left some events in the list.
        board->boardCity(0)->rootEvents().clear();
    }
    clearFuzzBoard(*board);
    return 0;
}
