/*
 * Ends a grower's work on a plant when the wait started by workOn is over. The callback frees the
 * tile, marks the plant tended and, when it bears fruit, moves one unit to the grower; the groom
 * count it raises is what later makes eGrowerAction stop searching and go home.
 */
#include "characters/actions/egroweractioncallbacks.h"

#include <algorithm>

#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/production/eresourcebuilding.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/egroweraction.h"
#include "characters/citizens/egrower.h"

namespace {
// One more unit of the plant's fruit for the grower: olives for an olive
// tree (21), grapes for a vine (22), oranges for an orange tree (23).
void addPicked(eGrowerAction* a, int buildingType) {
    auto* const g = dynamic_cast<eGrower*>(a->character());
    if(!g) return;
    switch(buildingType) {
    case 21: g->setOlives(g->olives() + 1); break;
    case 22: g->setGrapes(g->grapes() + 1); break;
    case 23: g->setOranges(g->oranges() + 1); break;
    default: break;
    }
}
}

eGRA_workOnDecisionFinish::eGRA_workOnDecisionFinish(eGameBoard& board, eGrowerAction* owner,
                                                     eTile* tile, int buildingType)
    : eCharacterActionFunction(board, eActionCallbackId::GRA_workOnDecisionFinish),
      mOwner(owner), mTile(tile), mBuildingType(buildingType) {}

void eGRA_workOnDecisionFinish::read(eReadStream& src) {
    readCallbackActionRef(src, *this, mOwner);
    mTile = src.readTile(&board());
    src.readInt(mBuildingType);
}

void eGRA_workOnDecisionFinish::write(eWriteStream& dst) const {
    dst.writeCharacterActionRef(mOwner.get());
    dst.writeTile(mTile);
    dst.writeInt(mBuildingType);
}

void eGRA_workOnDecisionFinish::call() {
    // Freed before the owner is checked, so the tile does not stay busy when the grower's action
    // is gone.
    if(mTile) mTile->setBusy(false);
    eGrowerAction* const a = mOwner.get();
    if(!a) return;
    auto* const plant = mTile ? dynamic_cast<eResourceBuilding*>(mTile->building().get())
                              : nullptr;
    if(plant) {
        plant->setTended(true);
        plant->setGrowTime(0);
        const int ripe = plant->fruit();
        if(ripe != 0) {
            // Three fruits leave 2 and the stage stays; a single one leaves 0, which sets the
            // stage back and marks the tile dirty. A negative count is brought to 0 with nothing
            // picked.
            const int d = std::min(ripe, 1);
            plant->setFruit(ripe - d);
            if(plant->fruit() == 0) {
                plant->setStage(0);
                mTile->setDirty(true);
            }
            if(d > 0) {
                addPicked(a, mBuildingType);
                a->setGroomCount(a->groomCount() + 5);
            }
        }
    }
    // Outside the plant check: the work counts even when the plant vanished during the wait.
    a->setGroomCount(a->groomCount() + 1);
}
