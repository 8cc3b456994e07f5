// Map blocks of the older game's adventures: each input, written to a file
// in the system's temporary folder, is read as a first map block (with the
// world and the prices) into a campaign's parent board. A board that loads
// is played the way the other targets play theirs.
#include <cstddef>
#include <cstdint>

#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "campaign/ecampaign.h"
#include "fuzzboard.h"
#include "import/epakmap.h"
#include "import/qfile.h"
#include "support/pakfixtures.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ePakTempFile file(data, size);
    eCampaign campaign;
    campaign.parentBoard = makeSelfRef<eGameBoard>(&campaign.worldBoard);
    eGameBoard& board = *campaign.parentBoard;
    board.threadPool().setHardwareConcurrency(2);
    QFile reader(file.path());
    reader.addMapOffset(0);
    eCityId cityId = -1;
    if(readMap(reader, &board, &campaign, cityId)) {
        playFuzzBoard(board, fuzzPlaySteps(data, size));
    }
    clearFuzzBoard(board);
    return 0;
}
