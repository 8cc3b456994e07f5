/*
 * Runs the gather and unpack cycle of a quay and picks the overlay that matches it. timeChanged
 * adds up state time while the quay works, replaces a lost worker and finishes an unpacking, then
 * hands on to the base class. getOverlays reads the same state, so picture and cycle stay in step.
 */
#include "buildings/production/eurchinquay.h"

#include "app/enumbers.h"
#include "board/eintmath.h"
#include "characters/citizens/eurchingatherer.h"
#include "textures/egametextures.h"

namespace {
const eQuayBuilding::eQuayKind sUrchinQuayKind{"urchin quay", 1, 0, 1, 78,
                                               &eBuildingTextures::urchinQuay};

// Overlay offsets by rotated orientation.
constexpr double sUrchinGathering[4][2] = {{-0.25, -2.5}, {0.5, -2.25}, {0.25, -1.38}, {-0.75, -2.2}};
constexpr double sUrchinUnpacking[4][2] = {{0.19, -1.84}, {0.6, -1.45}, {0.05, -1.4}, {0.05, -2.1}};
}

eUrchinQuay::eUrchinQuay(eGameBoard* board, int orientation, eCityId cityId)
    : eQuayBuilding(board, eBuildingType::urchinQuay, sUrchinQuayKind, orientation,
                    eResourceType::urchin, 2, cityId) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadUrchinQuay);
}

std::vector<eBuilding::eOverlay> eUrchinQuay::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    // Without textures for this size the quay simply shows no overlay.
    if(!t) return result;
    const int r = rotatedOrientation();
    if(state() == 0) addOverlay(result, t->fisheryOverlay, r, sUrchinGathering);
    else if(state() == 1) addOverlay(result,
                                     {&t->urchinUnpacking1, &t->urchinUnpacking2,
                                      &t->urchinUnpacking3, &t->urchinUnpacking4},
                                     r, sUrchinUnpacking);
    return result;
}

void eUrchinQuay::timeChanged(int ms) {
    if(working()) {
        setStateTime(clampedAdd(stateTime(), ms));
        // A worker lost during unpacking sends the state back to 0 before the check below, so that
        // unpacking ends without unpackDone.
        if(!workerAlive()) {
            launchWorker([this] { return makeSelfRef<eUrchinGatherer>(getBoard()); },
                         eNumbers::urchin_quay_unpack_time_i);
            setState(0);
        }
        // The comparison is strict: a state time equal to the unpack time still waits for the next
        // call.
        if(state() == 1 && stateTime() > eNumbers::urchin_quay_unpack_time_i) {
            setStateTime(0);
            setState(0);
            unpackDone();
        }
    }
    // Runs even when the quay is not working.
    eQuayBuilding::timeChanged(ms);
    refreshFull();
}
