/*
 * Draws a temple building whose look depends on its building stage, its orientation, the view
 * rotation and a neighbouring temple. spriteIndex() combines the last three with the monument's
 * rotated flag into a set number from 0 to 3, which getTexture() and getOverlays() both use, so
 * picture and animation stay matched. The neighbour search is done lazily and its answer cached;
 * only the orientation is saved.
 */
#include "buildings/sanctuaries/etemplebuilding.h"

#include <algorithm>

#include "board/eintmath.h"
#include "board/ereadchecks.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/emonument.h"
#include "textures/egametextures.h"

eTempleBuilding::eTempleBuilding(eGameBoard* board, eCityId cityId)
    : eSanctBuilding({{2, 2, 0, 0, 0}, {1, 1, 0, 0, 0}, {2, 2, 0, 0, 0}}, board,
                     eBuildingType::temple, 4, 4, cityId) {}

// At view 0 the result is the orientation itself and both flags are ignored; at view 2 only
// adjacent counts. At view 1 adjacent changes the result only together with rotated: orientation 0
// gives 3 with both flags, otherwise 1. Negative or large o and r are wrapped, so r = -1 acts as
// 3.
int eTempleBuilding::spriteIndex(int o, int r, bool adjacent, bool rotated) {
    const bool a = adjacent;
    const bool t = rotated;
    switch(positiveModulo(r, 4)) {
    case 1: {
        const int table[4] = {a ? (t ? 3 : 1) : 1, a ? (t ? 2 : 0) : 0, t ? 1 : 3, t ? 0 : 2};
        return table[positiveModulo(o, 4)];
    }
    case 2: {
        const int table[4] = {a ? 2 : 0, a ? 3 : 1, 0, 1};
        return table[positiveModulo(o, 4)];
    }
    case 3: {
        const int table[4] = {a ? (t ? 1 : 3) : 1, a ? (t ? 0 : 2) : 0, t ? 3 : 1, t ? 2 : 0};
        return table[positiveModulo(o, 4)];
    }
    default: return positiveModulo(o, 4);
    }
}

bool eTempleBuilding::anotherTempleAdjacent() const {
    // The answer is kept until read() raises the flag again, so repeated drawing does not search
    // the tiles each time.
    if(mRecomputeNeighbour) {
        mRecomputeNeighbour = false;
        mAnotherAdjacent = false;
        for(const eTile* const tile : surroundingTiles()) {
            const eBuilding* const b = tile->building().get();
            if(b && b != this && dynamic_cast<const eTempleBuilding*>(b)) {
                mAnotherAdjacent = true;
                break;
            }
        }
    }
    return mAnotherAdjacent;
}

int eTempleBuilding::spriteIndex() const {
    const eMonument* const m = monument();
    return spriteIndex(mOrientation, viewRotation(), anotherTempleAdjacent(),
                       m && m->rotated());
}

std::shared_ptr<eTexture> eTempleBuilding::getTexture(int size) const {
    const int done = stagesDone();
    if(done <= 0) return nullptr;
    const int i = spriteIndex();
    // The atlantean set holds one picture per sprite index; the other holds a collection per index
    // with one image per stage.
    if(done >= stageCount()) {
        if(atlantean()) {
            eGameTextures::loadKoralithSanctuary();
            const eBuildingTextures* const t = buildingTexturesOfSize(size);
            if(!t || i >= t->koralithSanctuary.size()) return nullptr;
            return t->koralithSanctuary.getTexture(i);
        }
        eGameTextures::loadTeskSanctuary3();
    }
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || i >= static_cast<int>(t->teskSanctuary.size())) return nullptr;
    const eTextureCollection& set = t->teskSanctuary[static_cast<size_t>(i)];
    // Stages count from 1 and images from 0: two stages done give image 1. The cap keeps a
    // finished temple on its last image.
    const int image = std::min(done, stageCount()) - 1;
    if(image >= set.size()) return nullptr;
    return set.getTexture(image);
}

std::vector<eBuilding::eOverlay> eTempleBuilding::getOverlays(int size) const {
    const eMonument* const m = monument();
    if(!m || m->progress() != 100) return {};
    const int i = spriteIndex();
    if(i != 0 && i != 1) return {};
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return {};
    const eTextureCollection& anim = i == 0 ? t->sanctuaryOverlay : t->sanctuaryOverlayMirrored;
    const int frame = animationFrame(anim.size());
    if(frame < 0) return {};
    eOverlay o;
    o.x = i == 0 ? -0.45 : 1.45;
    o.y = i == 0 ? -2.75 : -4.65;
    o.texture = anim.getTexture(frame);
    return {o};
}

void eTempleBuilding::read(eReadStream& src) {
    eSanctBuilding::read(src);
    src.readInt(mOrientation);
    readFailOutside(src, "temple orientation", mOrientation, 0, 3);
    // The adjacency answer is not part of the save, so a cached one must not survive loading.
    mRecomputeNeighbour = true;
}

void eTempleBuilding::write(eWriteStream& dst) const {
    eSanctBuilding::write(dst);
    dst.writeInt(mOrientation);
}
