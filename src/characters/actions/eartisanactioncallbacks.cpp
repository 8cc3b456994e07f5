#include "characters/actions/eartisanactioncallbacks.h"

#include "board/eboardcity.h"
#include "board/echeckedrefs.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/emonument.h"
#include "buildings/sanctuaries/esanctbuilding.h"

eArtA_buildFinish::eArtA_buildFinish(eGameBoard& board, eSanctBuilding* building)
    : eCharacterActionFunction(board, eActionCallbackId::ArtA_buildFinish),
      mBuilding(building) {}

namespace {
// The part a build callback holds; a building of another kind fails the
// load.
void readArtisanPartRef(eReadStream& src, eCharacterActionFunction& f,
                        eStdPointer<eSanctBuilding>& part) {
    const std::weak_ptr<eCharacterActionFunction> self = f.weak_from_this();
    eStdPointer<eSanctBuilding>* const target = &part;
    readBuildingRefOf<eSanctBuilding>(src, &f.board(), "build callback part",
                                      [self, target](eSanctBuilding* b) {
        if(!self.expired()) *target = b;
    });
}
}

void eArtA_buildFinish::read(eReadStream& src) {
    readArtisanPartRef(src, *this, mBuilding);
}

void eArtA_buildFinish::write(eWriteStream& dst) const {
    dst.writeBuildingRef(mBuilding.get());
}

void eArtA_buildFinish::call() {
    eSanctBuilding* const b = mBuilding.get();
    if(!b) return;
    b->setWorkedOn(false);
    // Materials taken by another artisan meanwhile, or a blocked part: the
    // stage is not counted.
    if(!b->canBeWorkedOn()) return;
    if(b->stagesDone() >= b->stageCount()) return;
    eMonument* const m = b->monument();
    if(!m) return;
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
    readArtisanPartRef(src, *this, mBuilding);
}

void eArtA_buildDelete::write(eWriteStream& dst) const {
    dst.writeBuildingRef(mBuilding.get());
}

void eArtA_buildDelete::call() {
    if(eSanctBuilding* const b = mBuilding.get()) b->setWorkedOn(false);
}
