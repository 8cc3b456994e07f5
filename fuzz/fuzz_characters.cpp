// Characters: an int32 character type, then the character's saved body,
// read into the class the factory makes for the type and advanced a few
// ticks.
#include "board/ereadstream.h"
#include "characters/echaracterfactory.h"
#include "fuzzboard.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto board = makeFuzzBoard();
    {
        eReadStream src(data, size);
        src.readFormatHeader();
        int32_t type = 0;
        src.readInt(type);
        if(!src.failed()) {
            const auto c = createCharacter(static_cast<eCharacterType>(type), board.get());
            if(c) {
                c->read(src);
                if(!src.failed()) {
                    src.handleFixups();
                    for(int i = 0; i < 8 && c->tile(); i++) {
                        c->incTime(50);
                        board->waitForWorkers();
                    }
                }
                c->changeTile(nullptr);
            }
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
