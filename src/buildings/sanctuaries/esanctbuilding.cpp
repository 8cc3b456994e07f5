/*
 * Tracks how far a monument's piece is built and which materials its next stage needs. The stages
 * done and the current cost change together in setStagesDone, which loading uses as well, so the
 * two agree. Materials are not held here: canBeWorkedOn asks the monument's store.
 */
#include "buildings/sanctuaries/esanctbuilding.h"

#include <algorithm>

#include "board/eintmath.h"
#include "board/egameboard.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/emonument.h"

eSanctBuilding::eSanctBuilding(const std::vector<eSanctCost>& stages, eGameBoard* board,
                               eBuildingType type, int width, int height, eCityId cityId)
    : eBuilding(board, type, width, height, cityId),
      mStageCount(static_cast<int>(stages.size())), mStages(stages) {
    for(const auto& s : mStages) mTotals += s;
    // Matches zero stages done; with an empty stage list the cost stays zero and the piece counts
    // as finished.
    if(!mStages.empty()) mCurrent = mStages.front();
    // A piece's overlays are drawn whether or not it is staffed.
    setActivityTest([]() { return true; });
}

void eSanctBuilding::read(eReadStream& src) {
    eBuilding::read(src);
    src.readBool(mWorkedOn);
    int done = 0;
    src.readInt(done);
    src.readBool(mBlocked);
    readFailOutside(src, "sanctuary part stages done", done, 0, mStageCount);
    setStagesDone(done);
}

void eSanctBuilding::write(eWriteStream& dst) const {
    eBuilding::write(dst);
    dst.writeBool(mWorkedOn);
    dst.writeInt(mStagesDone);
    dst.writeBool(mBlocked);
}

int eSanctBuilding::animationFrame(int count) const {
    if(count <= 0) return -1;
    const eGameBoard* const board = getBoard();
    // Added in 64 bits, so a large frame counter plus the seed can't overflow.
    const int64_t f = static_cast<int64_t>(board ? board->frameCounter() : 0) + seed();
    return positiveModulo(f, count);
}

int eSanctBuilding::viewRotation() const {
    const eGameBoard* const board = getBoard();
    return board ? positiveModulo(board->rotation(), 4) : 0;
}

// Orientation 3 at rotation 2 gives 5, which wraps to 1.
int rotatedOrientation(int orientation, int rotation) {
    return positiveModulo(static_cast<int64_t>(orientation) + rotation, 4);
}

void eSanctBuilding::erase() {
    if(eMonument* const m = monument()) m->erase();
    else eBuilding::erase();
}

void eSanctBuilding::setMonument(eMonument* monument) { mMonument = monument; }

// Whether someone already works on the piece is not asked here; callers check workedOn()
// themselves.
bool eSanctBuilding::canBeWorkedOn() const {
    if(mStagesDone >= mStageCount) return false;
    if(mBlocked) return false;
    const eMonument* const m = monument();
    if(!m) return false;
    return m->stored().covers(mCurrent);
}

void eSanctBuilding::setStagesDone(int n) {
    mStagesDone = std::clamp(n, 0, mStageCount);
    mCurrent = mStagesDone < mStageCount ? mStages[mStagesDone] : eSanctCost{};
}
