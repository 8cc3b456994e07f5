// Board bodies after a format header: the whole saved board read into a fresh board on a small
// world, fixed up and finished as a load does. Whatever loads is played
// for a few dozen ticks; a failed load leaves nothing to play.
#include <memory>

#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    eWorldBoard world;
    for(int i = 0; i < 4; i++) world.addCity(std::make_shared<eWorldCity>(i));
    world.setCityPlayer(0, 0);
    world.setActivePlayerId(0);
    {
        auto board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        // A saved file's format header, then the body.
        eReadStream src(data, size);
        src.readFormatHeader();
        if(!src.failed() && board->read(src) && !src.failed()) src.handleFixups();
        if(!src.failed()) {
            board->afterLoad();
            playFuzzBoard(*board, fuzzPlaySteps(data, size));
        }
        clearFuzzBoard(*board);
    }
    return 0;
}
