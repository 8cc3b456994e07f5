/*
 * Draws a long venue as two 5 x 5 halves and keeps it in its city's stadium slot from postCreate
 * until destruction. The half images, the half that carries the overlays and the overlay layout
 * all follow from the view rotation and the building's own orientation. The overlays are worked
 * out from the board's frame counter on each call, so no animation state is stored here.
 */
#include "buildings/culture/estadium.h"

#include <algorithm>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/estdselfref.h"
#include "buildings/culture/ecityslot.h"
#include "characters/citizens/ecompetitor.h"
#include "textures/egametextures.h"

namespace {
int stadiumRotation(const eBuilding& b) {
    const eGameBoard* const board = b.getBoard();
    return positiveModulo(board ? board->rotation() : 0, 4);
}

// One overlay of a collection's image; none for an empty collection.
void addStadiumOverlay(std::vector<eBuilding::eOverlay>& list, const eTextureCollection& c,
                       long long image, double x, double y) {
    const int n = c.size();
    // Returning here also keeps positiveModulo from being called with a size of 0.
    if(n <= 0) return;
    list.push_back({x, y, c.getTexture(positiveModulo(image, n)), false});
}

// The looping phases show step modulo their size; the others play once and
// hold their last image.
long long stadiumPlayOnce(const eTextureCollection& c, long long step) {
    // With 40 images, step 100 gives 39, the last one. An empty collection gives -1, which goes
    // unused because addStadiumOverlay returns first.
    return std::min<long long>(step, c.size() - 1);
}
}

// The base is built before mRotated, so its size has to come from the parameter.
eStadium::eStadium(eGameBoard* board, bool rotated, eCityId cityId)
    : ePatrolTarget(board, [board]() { return makeSelfRef<eCompetitor>(board); },
                    makePatrolAction, eBuildingType::stadium, rotated ? 5 : 10,
                    rotated ? 10 : 5, 45, cityId),
      mRotated(rotated) {
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadStadium);
}

void eStadium::postCreate() {
    ePatrolTarget::postCreate();
    fillCitySlot(*this, &eBoardCity::setStadium);
}

eStadium::~eStadium() { emptyCitySlot(*this, &eBoardCity::stadium, &eBoardCity::setStadium); }

std::shared_ptr<eTexture> eStadium::halfImage(int index, int size) {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    // The sheet's images in order are stadium2, stadium1, stadium3, stadium4.
    switch(index) {
    case 0: return t->stadium2;
    case 1: return t->stadium1;
    case 2: return t->stadium3;
    case 3: return t->stadium4;
    default: return nullptr;
    }
}

int eStadium::firstRendererImage(bool rotated, int rotation) {
    static const int images[4][2] = {{2, 1}, {1, 3}, {3, 0}, {0, 2}};
    return images[positiveModulo(rotation, 4)][rotated ? 1 : 0];
}

int eStadium::secondRendererImage(bool rotated, int rotation) {
    static const int images[4][2] = {{3, 0}, {0, 2}, {2, 1}, {1, 3}};
    return images[positiveModulo(rotation, 4)][rotated ? 1 : 0];
}

SDL_Rect eStadium::halfRect(int half) const {
    const SDL_Rect& r = tileRect();
    if(half == 0) return {r.x, r.y, 5, 5};
    if(mRotated) return {r.x, r.y + 5, 5, 5};
    return {r.x + 5, r.y, 5, 5};
}

eBuilding::eTextureEntry eStadium::getTextureEntry(int x, int y, int size) const {
    eTextureEntry e;
    const SDL_Rect& r = tileRect();
    if(x < r.x || x >= r.x + r.w || y < r.y || y >= r.y + r.h) return e;
    const int along = mRotated ? y - r.y : x - r.x;
    const bool first = along < 5;
    const int rot = stadiumRotation(*this);
    // Exactly one half has flag false and carries the overlays, so they are not drawn twice: the
    // second half at rotations 0 and 1, the first at 2 and 3.
    const bool flag = (rot == 2 || rot == 3) != first;
    const bool groupA = mRotated ? (rot == 0 || rot == 2) : (rot == 1 || rot == 3);
    // Unrotated at rotation 0, groupA is false, so the first half (flag true) gets image 2 and the
    // second image 3.
    const int image = groupA ? (flag ? 1 : 0) : (flag ? 2 : 3);
    e.texture = halfImage(image, size);
    e.drawOverlays = !flag;
    e.rect = halfRect(first ? 0 : 1);
    return e;
}

std::vector<eBuilding::eOverlay> eStadium::getOverlays(int size) const {
    const eBuildingTextures* const tex = buildingTexturesOfSize(size);
    if(!tex) return {};
    const eGameBoard* const board = getBoard();
    const long long t = static_cast<long long>(board ? board->frameCounter() : 0) +
                        frameShift();
    // For example, t = 730 gives inCycle 130, so phase 1 and step 10. Phase stays within 0 to 4,
    // as the five-entry tables below need.
    const int inCycle = positiveModulo(t, 600);
    const int phase = inCycle / 120;
    const long long step = inCycle % 120;
    const int rot = stadiumRotation(*this);
    const bool layoutA = (rot == 1 || rot == 3) == mRotated;

    std::vector<eOverlay> result;
    // The crowd runs on t and not on step, so it does not start over with each phase as the event
    // does.
    if(layoutA) {
        addStadiumOverlay(result, tex->stadiumOverlay8, t, -2.1, -7.2);
        addStadiumOverlay(result, tex->stadiumOverlay9, t, -2.1, -3.5);
    } else {
        addStadiumOverlay(result, tex->stadiumOverlay10, t, -2.0, -7.5);
        addStadiumOverlay(result, tex->stadiumOverlay11, t, 1.5, -7.5);
    }
    static const double xA[5] = {-2.0, -1.0, -1.0, 0.0, -3.0};
    static const double yB[5] = {-8.0, -6.0, -7.0, -5.5, -9.0};
    // Each layout fixes one coordinate and moves the event along the other: phase 3 is at (0, -5)
    // in layoutA and at (0, -5.5) otherwise.
    const double x = layoutA ? xA[phase] : 0.;
    const double y = layoutA ? -5.0 : yB[phase];
    const eTextureCollection* event = nullptr;
    long long image = step;
    switch(phase) {
    case 0: event = &tex->stadiumOverlay1; break;
    case 1:
        event = layoutA ? &tex->stadiumOverlay6 : &tex->stadiumOverlay7;
        image = stadiumPlayOnce(*event, step);
        break;
    case 2: event = &tex->stadiumOverlay3; break;
    case 3:
        event = layoutA ? &tex->stadiumOverlay4 : &tex->stadiumOverlay5;
        image = stadiumPlayOnce(*event, step);
        break;
    default: event = &tex->stadiumOverlay2; break;
    }
    addStadiumOverlay(result, *event, image, x, y);
    return result;
}
