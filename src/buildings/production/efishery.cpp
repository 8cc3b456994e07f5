/*
 * Runs a quay building whose worker is a fishing boat, as a small state machine: build the boat,
 * wait while it is out, unpack, wait again. timeChanged moves between the states on one shared
 * timer, so each change of state must also clear the time. getOverlays picks its animation from
 * the same state. The timer and the states stand still without workers, but the base class gets
 * its tick regardless.
 */
#include "buildings/production/efishery.h"

#include "app/enumbers.h"
#include "board/eintmath.h"
#include "characters/boats/efishingboat.h"
#include "textures/egametextures.h"

namespace {
const eQuayBuilding::eQuayKind sFisheryKind{"fishery", 3, 1, 3, 79, &eBuildingTextures::fishery};

// Overlay offsets by rotated orientation.
constexpr double sFisheryBuildingBoat[4][2] = {{0.2, -2.25}, {-0.25, -1.9}, {-0.3, -2.38}, {0., -2.}};
constexpr double sFisheryAtSea[4][2] = {{0.2, -2.}, {-0.25, -1.9}, {-0.3, -2.38}, {0.25, -2.2}};
constexpr double sFisheryUnpacking[4][2] = {{-0.3, -2.95}, {0.2, -2.3}, {-0.35, -1.75}, {-0.75, -2.3}};
}

eFishery::eFishery(eGameBoard* board, int orientation, eCityId cityId)
    : eQuayBuilding(board, eBuildingType::fishery, sFisheryKind, orientation,
                    eResourceType::fish, 1, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadFishery);
}

std::vector<eBuilding::eOverlay> eFishery::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return result;
    const int r = rotatedOrientation();
    switch(state()) {
    // Two sheets serve four orientations: 0 and 2 share the first, 1 and 3 the second.
    case 1: addOverlay(result, {&t->fisheryBoatBuilding1, &t->fisheryBoatBuilding2}, r % 2, sFisheryBuildingBoat); break;
    case 2: addOverlay(result, t->fisheryOverlay, r, sFisheryAtSea); break;
    case 3: addOverlay(result,
                       {&t->fisheryUnpacking1, &t->fisheryUnpacking2, &t->fisheryUnpacking3,
                        &t->fisheryUnpacking4},
                       r, sFisheryUnpacking); break;
    default: break;
    }
    return result;
}

void eFishery::timeChanged(int ms) {
    if(working()) {
        setStateTime(clampedAdd(stateTime(), ms));
        // This check comes before the state checks, so a boat lost at sea or during unpacking
        // leads straight back to building, with the full build time ahead.
        if(!workerAlive() && state() != 1) {
            setState(1);
            setStateTime(0);
        }
        if(state() == 1) {
            if(stateTime() > eNumbers::fishery_boat_build_time_i) {
                // If no live boat comes out of the launch, the check above returns the fishery to
                // state 1 on the next worked tick.
                setStateTime(0);
                setState(2);
                launchWorker([this] { return makeSelfRef<eFishingBoat>(getBoard()); },
                             eNumbers::fishery_unpack_time_i);
            }
        } else if(state() == 3 && stateTime() > eNumbers::fishery_unpack_time_i) {
            // Leaving state 3 here makes each unpacking count once; the next tick finds state 2
            // and adds nothing.
            setStateTime(0);
            setState(2);
            unpackDone();
        }
    }
    eQuayBuilding::timeChanged(ms);
    // The cart loads from the stock at home: full follows.
    refreshFull();
}
