#include "characters/actions/eartisanactioncallbacks.h"

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "characters/actions/echaractercallbacks.h"

eArtA_buildFinish::eArtA_buildFinish(eGameBoard& board, eSanctBuilding* building)
    : eCharacterActionFunction(board, eActionCallbackId::ArtA_buildFinish),
      mBuilding(building) {}

void eArtA_buildFinish::read(eReadStream& src) {
    readCallbackBuildingRef(src, *this, mBuilding);
}

void eArtA_buildFinish::write(eWriteStream& dst) const {
    dst.writeBuildingRef(mBuilding.get());
}

void eArtA_buildFinish::call() {
    eSanctBuilding* const b = mBuilding.get();
    if(!b) return;
    b->setWorkedOn(false);
    // When the part can still be worked on and has a stage left, the stage
    // is counted, its materials move from the monument's stored to its used
    // record, the next stage becomes current, a temple tile (type 111) marks
    // its tile dirty, and the part's and the monument's hooks run. // not yet available: wire in here
}

eArtA_buildDelete::eArtA_buildDelete(eGameBoard& board, eSanctBuilding* building)
    : eCharacterActionFunction(board, eActionCallbackId::ArtA_buildDelete),
      mBuilding(building) {}

void eArtA_buildDelete::read(eReadStream& src) {
    readCallbackBuildingRef(src, *this, mBuilding);
}

void eArtA_buildDelete::write(eWriteStream& dst) const {
    dst.writeBuildingRef(mBuilding.get());
}

void eArtA_buildDelete::call() {
    if(eSanctBuilding* const b = mBuilding.get()) b->setWorkedOn(false);
}
