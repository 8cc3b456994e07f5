// Characters with their actions: an int32 character type, then the
// character's saved body (its action and saved actions inside), read into
// the class the factory makes for the type; the character then lives
// through 20-50 board steps and leaves the board.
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
                    playFuzzBoard(*board, fuzzPlaySteps(data, size));
                }
                c->changeTile(nullptr);
                playFuzzBoard(*board, 2);
            }
        }
    }
    clearFuzzBoard(*board);
    return 0;
}
