/*
 * Settles a monument part when an artisan's work on it ends, through one of two saved callbacks
 * that each hold a reference to the part. Both clear the part's worked-on flag; the finishing one
 * may also count a stage, and then moves that stage's cost from the monument's stored goods to its
 * used ones. Part and monument are notified last, once the counts agree.
 */
#include "characters/actions/eartisanactioncallbacks.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/emonument.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "characters/actions/echaractercallbacks.h"

eArtA_buildFinish::eArtA_buildFinish(eGameBoard& board, eSanctBuilding* building)
    : eCharacterActionFunction(board, eActionCallbackId::ArtA_buildFinish),
      mBuilding(building) {}

void eArtA_buildFinish::read(eReadStream& src) {
    readCallbackBuildingRefOf(src, *this, mBuilding, "build callback part");
}

void eArtA_buildFinish::write(eWriteStream& dst) const {
    dst.writeBuildingRef(mBuilding.get());
}

void eArtA_buildFinish::call() {
    eSanctBuilding* const b = mBuilding.get();
    if(!b) return;
    // The part is released before the checks below, so an early return cannot leave it claimed.
    b->setWorkedOn(false);
    // Materials taken by another artisan meanwhile, or a blocked part: the
    // stage is not counted.
    if(!b->canBeWorkedOn()) return;
    if(b->stagesDone() >= b->stageCount()) return;
    eMonument* const m = b->monument();
    if(!m) return;
    // The cost is copied before the stage count rises, so that the same amount leaves the stored
    // goods and enters the used ones.
    const eSanctCost finished = b->current();
    b->setStagesDone(b->stagesDone() + 1);
    m->stored() -= finished;
    m->used() += finished;
    if(b->type() == eBuildingType::templeTile) {
        if(eTile* const t = b->centreTile()) t->setDirty(true);
    }
    eGameBoard& board = this->board();
    if(eBoardCity* const city = board.boardCity(m->cityId())) city->incMonumentChanges();
    b->stageBuilt();
    m->partBuilt();
}

eArtA_buildDelete::eArtA_buildDelete(eGameBoard& board, eSanctBuilding* building)
    : eCharacterActionFunction(board, eActionCallbackId::ArtA_buildDelete),
      mBuilding(building) {}

void eArtA_buildDelete::read(eReadStream& src) {
    readCallbackBuildingRefOf(src, *this, mBuilding, "build callback part");
}

void eArtA_buildDelete::write(eWriteStream& dst) const {
    dst.writeBuildingRef(mBuilding.get());
}

void eArtA_buildDelete::call() {
    if(eSanctBuilding* const b = mBuilding.get()) b->setWorkedOn(false);
}
