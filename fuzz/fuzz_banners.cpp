// Soldier banners as a city saves them (the int32 banner type, then the
// body): a banner read is called out and updated, the board plays 20-50
// steps, then the banner's soldiers are killed and it leaves the board.
#include "board/eboardcity.h"
#include "board/ereadstream.h"
#include "characters/soldiers/esoldierbanner.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto board = makeFuzzBoard();
    {
        eReadStream src(data, size);
        src.readFormatHeader();
        int32_t type = 0;
        src.readInt(type);
        if(!src.failed()) {
            auto banner =
                    makeSelfRef<eSoldierBanner>(static_cast<eSoldierBannerType>(type), board.get());
            banner->read(src);
            if(!src.failed()) {
                src.handleFixups();
                eBoardCity* const city = board->boardCity(0);
                city->registerBanner(banner);
                banner->callOut();
                banner->update();
                playFuzzBoard(*board, fuzzPlaySteps(data, size));
                banner->moveTo(6, 3);
                banner->goHome();
                playFuzzBoard(*board, 2);
                banner->killAllSoldiers();
            }
            board->removeSoldierBanner(banner.get());
            banner.reset();
            playFuzzBoard(*board, 2);
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
