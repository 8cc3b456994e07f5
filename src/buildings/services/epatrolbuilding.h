#pragma once

#include <memory>

#include "buildings/services/epatrolbuildingbase.h"
#include "textures/ebuildingtextures.h"

// The patrol building every service and culture building derives from: a
// sprite and one animated overlay on top of the patrol behaviour. The
// sprite and the overlay name members of the building sprite containers, so
// that each texture size draws its own images.
class ePatrolBuilding : public ePatrolBuildingBase {
public:
    using eTextureMember = std::shared_ptr<eTexture> eBuildingTextures::*;
    using eCollectionMember = eTextureCollection eBuildingTextures::*;

    ePatrolBuilding(eGameBoard* board, eTextureMember texture, double overlayX,
                    double overlayY, eCollectionMember overlays,
                    const eCharacterGenerator& charGen, const eActionGenerator& actGen,
                    eBuildingType type, int width, int height, int maxEmployees,
                    eCityId cityId);
    // With the standard patrol action (makePatrolAction).
    ePatrolBuilding(eGameBoard* board, eTextureMember texture, double overlayX,
                    double overlayY, eCollectionMember overlays,
                    const eCharacterGenerator& charGen, eBuildingType type, int width,
                    int height, int maxEmployees, eCityId cityId);
    // Without a sprite or an overlay.
    ePatrolBuilding(eGameBoard* board, const eCharacterGenerator& charGen,
                    const eActionGenerator& actGen, eBuildingType type,
                    int width, int height, int maxEmployees, eCityId cityId);

    // The sprite of that size; empty without one.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // One overlay: the frame round((frame counter + frameShift) x speed)
    // modulo the collection's size; none without a collection or for an
    // empty one.
    std::vector<eOverlay> getOverlays(int size) const override;

    double overlayX() const { return mOverlayX; }
    double overlayY() const { return mOverlayY; }
    double animationSpeed() const { return mAnimationSpeed; }
    void setAnimationSpeed(double s) { mAnimationSpeed = s; }

private:
    eTextureMember mTexture = nullptr;
    eCollectionMember mOverlays = nullptr;
    double mOverlayX = 0.;
    double mOverlayY = 0.;
    double mAnimationSpeed = 1.;
};

