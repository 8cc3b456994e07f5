/*
 * Defines decorative buildings whose look is chosen by constructor arguments. Each concrete class
 * passes a sprite, a sheet loader, a type and a footprint to one of two bases, and some add an
 * animation with its offset. The bases keep pointers to members of the texture container, not
 * textures, and resolve them against the container of the requested size at each drawing query.
 * The loader runs once per constructed building and is not kept.
 */
#include "buildings/aesthetics/eaestheticsbuilding.h"

#include "buildings/production/eresourcecollectbuilding.h"
#include "textures/egametextures.h"

eAestheticsBuilding::eAestheticsBuilding(eGameBoard* board, eSpriteMember sprite,
                                         eLoader loader, eBuildingType type, int width,
                                         int height, eCityId cityId)
    : eBuilding(board, type, width, height, cityId), mSprite(sprite) {
    // Set here because the building has no workers whose arrival could start it.
    setWorking(true);
    if(loader) eGameTextures::loadBuildingSheet(loader);
}

// The stored member pointer names a field, and the size decides whose field is read, so one
// building serves every size. Gives null when there is no container for the size or the building
// has no sprite; otherwise whatever the field holds.
std::shared_ptr<eTexture> eAestheticsBuilding::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || !mSprite) return nullptr;
    return t->*mSprite;
}

// The overlay needs no loader of its own: the one handed to the base has to bring in both the
// sprite and the animation.
eOverlayAesthBuilding::eOverlayAesthBuilding(eGameBoard* board, eSpriteMember sprite,
                                             eCollectionMember overlay, double overlayX,
                                             double overlayY, eLoader loader,
                                             eBuildingType type, int width, int height,
                                             eCityId cityId)
    : eAestheticsBuilding(board, sprite, loader, type, width, height, cityId),
      mOverlay(overlay), mOverlayX(overlayX), mOverlayY(overlayY) {}

// Picks the collection for the size, then the current frame from it. The offset is the same for
// every size: the fish pond's frame is placed at 0.87, -3.1 in each. An empty list means that only
// the sprite, if any, is drawn.
std::vector<eBuilding::eOverlay> eOverlayAesthBuilding::getOverlays(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t || !mOverlay) return {};
    auto frame = buildingAnimationFrame(*this, t->*mOverlay);
    if(!frame) return {};
    return {{mOverlayX, mOverlayY, std::move(frame), false}};
}

using eAesthTex = eBuildingTextures;

// The sprite, loader and type have to name the same decoration. The sprite pointers all share one
// C++ type, as do the loaders, so the compiler does not notice a mix-up here or in the classes
// below.
eBench::eBench(eGameBoard* board, eCityId cityId)
    : eAestheticsBuilding(board, &eAesthTex::bench, &eAesthTex::loadBench,
                          eBuildingType::bench, 1, 1, cityId) {}

eFlowerGarden::eFlowerGarden(eGameBoard* board, eCityId cityId)
    : eAestheticsBuilding(board, &eAesthTex::flowerGarden, &eAesthTex::loadFlowerGarden,
                          eBuildingType::flowerGarden, 2, 2, cityId) {}

eGazebo::eGazebo(eGameBoard* board, eCityId cityId)
    : eAestheticsBuilding(board, &eAesthTex::gazebo, &eAesthTex::loadGazebo,
                          eBuildingType::gazebo, 2, 2, cityId) {}

eHedgeMaze::eHedgeMaze(eGameBoard* board, eCityId cityId)
    : eAestheticsBuilding(board, &eAesthTex::hedgeMaze, &eAesthTex::loadHedgeMaze,
                          eBuildingType::hedgeMaze, 3, 3, cityId) {}

eFishPond::eFishPond(eGameBoard* board, eCityId cityId)
    : eOverlayAesthBuilding(board, &eAesthTex::fishPond, &eAesthTex::fishPondOverlay, 0.87, -3.1,
                            &eAesthTex::loadFishPond, eBuildingType::fishPond, 4, 4, cityId) {}

// The offset is passed on as it stands and not derived from the 1 x 1 footprint, so changing the
// footprint would not move the animation.
eBirdBath::eBirdBath(eGameBoard* board, eCityId cityId)
    : eOverlayAesthBuilding(board, &eAesthTex::birdBath, &eAesthTex::birdBathOverlay, -1.35, -1.7,
                            &eAesthTex::loadBirdBath, eBuildingType::birdBath, 1, 1, cityId) {}

eShortObelisk::eShortObelisk(eGameBoard* board, eCityId cityId)
    : eAestheticsBuilding(board, &eAesthTex::shortObelisk, &eAesthTex::loadShortObelisk,
                          eBuildingType::shortObelisk, 1, 1, cityId) {}

eTallObelisk::eTallObelisk(eGameBoard* board, eCityId cityId)
    : eAestheticsBuilding(board, &eAesthTex::tallObelisk, &eAesthTex::loadTallObelisk,
                          eBuildingType::tallObelisk, 1, 1, cityId) {}

eShellGarden::eShellGarden(eGameBoard* board, eCityId cityId)
    : eAestheticsBuilding(board, &eAesthTex::shellGarden, &eAesthTex::loadShellGarden,
                          eBuildingType::shellGarden, 2, 2, cityId) {}

eSundial::eSundial(eGameBoard* board, eCityId cityId)
    : eAestheticsBuilding(board, &eAesthTex::sundial, &eAesthTex::loadSundial,
                          eBuildingType::sundial, 2, 2, cityId) {}

eDolphinSculpture::eDolphinSculpture(eGameBoard* board, eCityId cityId)
    : eAestheticsBuilding(board, &eAesthTex::dolphinSculpture, &eAesthTex::loadDolphinSculpture,
                          eBuildingType::dolphinSculpture, 3, 3, cityId) {}

eOrrery::eOrrery(eGameBoard* board, eCityId cityId)
    : eAestheticsBuilding(board, &eAesthTex::orrery, &eAesthTex::loadOrrery,
                          eBuildingType::orrery, 3, 3, cityId) {}

// With a null sprite getTexture gives null for every size, and the picture comes from getOverlays
// alone. The spring member is a collection of frames, so it could not be passed as the sprite.
eSpring::eSpring(eGameBoard* board, eCityId cityId)
    : eOverlayAesthBuilding(board, nullptr, &eAesthTex::spring, -3.0, -3.0,
                            &eAesthTex::loadSpring, eBuildingType::spring, 3, 3, cityId) {}

eTopiary::eTopiary(eGameBoard* board, eCityId cityId)
    : eAestheticsBuilding(board, &eAesthTex::topiary, &eAesthTex::loadTopiary,
                          eBuildingType::topiary, 3, 3, cityId) {}

eBaths::eBaths(eGameBoard* board, eCityId cityId)
    : eOverlayAesthBuilding(board, &eAesthTex::baths, &eAesthTex::bathsOverlay, -2.39, -3.2,
                            &eAesthTex::loadBaths, eBuildingType::baths, 4, 4, cityId) {}

// The x offset comes before the y offset: -0.5, then -4.0. Both are plain doubles, so swapping
// them would compile and misplace the animation.
eStoneCircle::eStoneCircle(eGameBoard* board, eCityId cityId)
    : eOverlayAesthBuilding(board, &eAesthTex::stoneCircle, &eAesthTex::stoneCircleOverlay,
                            -0.5, -4.0, &eAesthTex::loadStoneCircle,
                            eBuildingType::stoneCircle, 4, 4, cityId) {}
