/*
 * Gives a patrol building its picture: a sprite and one animated overlay, both looked up through
 * member pointers in the texture container of the requested size. The shorter constructors
 * delegate to the first one, which also installs the activity test. The overlay frame is worked
 * out from the board's frame counter, so no animation state is stored.
 */
#include "buildings/services/epatrolbuilding.h"

#include <cmath>

#include "board/egameboard.h"
#include "textures/egametextures.h"

ePatrolBuilding::ePatrolBuilding(eGameBoard* board, eTextureMember texture, double overlayX,
                                 double overlayY, eCollectionMember overlays,
                                 const eCharacterGenerator& charGen,
                                 const eActionGenerator& actGen, eBuildingType type,
                                 int width, int height, int maxEmployees, eCityId cityId)
    : ePatrolBuildingBase(board, charGen, actGen, type, width, height, maxEmployees, cityId),
      mTexture(texture), mOverlays(overlays), mOverlayX(overlayX), mOverlayY(overlayY) {
    setActivityTest([this]() { return working() && spawnEnabled(); });
}

ePatrolBuilding::ePatrolBuilding(eGameBoard* board, eTextureMember texture, double overlayX,
                                 double overlayY, eCollectionMember overlays,
                                 const eCharacterGenerator& charGen, eBuildingType type,
                                 int width, int height, int maxEmployees, eCityId cityId)
    : ePatrolBuilding(board, texture, overlayX, overlayY, overlays, charGen, makePatrolAction,
                      type, width, height, maxEmployees, cityId) {}

// The null member pointers make getTexture return null and getOverlays return an empty list.
ePatrolBuilding::ePatrolBuilding(eGameBoard* board, const eCharacterGenerator& charGen,
                                 const eActionGenerator& actGen, eBuildingType type,
                                 int width, int height, int maxEmployees, eCityId cityId)
    : ePatrolBuilding(board, nullptr, 0., 0., nullptr, charGen, actGen, type, width, height,
                      maxEmployees, cityId) {}

std::shared_ptr<eTexture> ePatrolBuilding::getTexture(int size) const {
    if(!mTexture) return nullptr;
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    return texs ? texs->*mTexture : nullptr;
}

std::vector<eBuilding::eOverlay> ePatrolBuilding::getOverlays(int size) const {
    if(!mOverlays) return {};
    const eBuildingTextures* const texs = buildingTexturesOfSize(size);
    if(!texs) return {};
    const eTextureCollection& coll = texs->*mOverlays;
    const int n = coll.size();
    if(n <= 0) return {};
    eGameBoard* const board = getBoard();
    const double counter = board ? board->frameCounter() : 0;
    const double f = std::round((counter + frameShift()) * mAnimationSpeed);
    // The remainder is taken in floating point, before the cast, because casting a double beyond
    // the range of long long is undefined. With n = 8, f = 19 gives frame 3; an infinity or NaN
    // gives 0.
    long long frame = std::isfinite(f) ? static_cast<long long>(std::fmod(f, n)) : 0;
    // fmod keeps the sign of f, which a negative speed can make negative: with n = 8, f = -3 gives
    // -3 and then frame 5.
    if(frame < 0) frame += n;
    eOverlay o;
    o.x = mOverlayX;
    o.y = mOverlayY;
    o.texture = coll.getTexture(static_cast<int>(frame));
    o.alignBottom = false;
    return {o};
}
