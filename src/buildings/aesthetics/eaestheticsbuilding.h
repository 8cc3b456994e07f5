#pragma once

#include "buildings/ebuilding.h"
#include "textures/ebuildingtextures.h"

// An aesthetic building: no workers, no walkers, only the appeal it
// spreads. It draws one sprite of the building container (none without
// one) and counts as working from the start. Saved as a plain building.
class eAestheticsBuilding : public eBuilding {
public:
    using eSpriteMember = std::shared_ptr<eTexture> eBuildingTextures::*;
    using eLoader = void (eBuildingTextures::*)();

    // Loads the sheet (loader may be null) in every enabled size.
    eAestheticsBuilding(eGameBoard* board, eSpriteMember sprite, eLoader loader,
                        eBuildingType type, int width, int height, eCityId cityId);

    std::shared_ptr<eTexture> getTexture(int size) const override;

private:
    eSpriteMember mSprite;
};

// An aesthetic building with one animated overlay: frame (frame counter +
// frameShift) modulo the collection's size at its offset.
class eOverlayAesthBuilding : public eAestheticsBuilding {
public:
    using eCollectionMember = eTextureCollection eBuildingTextures::*;

    eOverlayAesthBuilding(eGameBoard* board, eSpriteMember sprite, eCollectionMember overlay,
                          double overlayX, double overlayY, eLoader loader,
                          eBuildingType type, int width, int height, eCityId cityId);

    // None without a collection or for an empty one.
    std::vector<eOverlay> getOverlays(int size) const override;

    double overlayX() const { return mOverlayX; }
    double overlayY() const { return mOverlayY; }

private:
    eCollectionMember mOverlay;
    double mOverlayX;
    double mOverlayY;
};

// The decorations that are one sprite (types 79-82, 86-91, 93) or a sprite
// with an animation (83, 85, 94, 95; the spring, 92, is its animation
// alone). Each takes (board, city id).
class eBench : public eAestheticsBuilding {
public:
    eBench(eGameBoard* board, eCityId cityId);
};
class eFlowerGarden : public eAestheticsBuilding {
public:
    eFlowerGarden(eGameBoard* board, eCityId cityId);
};
class eGazebo : public eAestheticsBuilding {
public:
    eGazebo(eGameBoard* board, eCityId cityId);
};
class eHedgeMaze : public eAestheticsBuilding {
public:
    eHedgeMaze(eGameBoard* board, eCityId cityId);
};
class eFishPond : public eOverlayAesthBuilding {
public:
    eFishPond(eGameBoard* board, eCityId cityId);
};
class eBirdBath : public eOverlayAesthBuilding {
public:
    eBirdBath(eGameBoard* board, eCityId cityId);
};
class eShortObelisk : public eAestheticsBuilding {
public:
    eShortObelisk(eGameBoard* board, eCityId cityId);
};
class eTallObelisk : public eAestheticsBuilding {
public:
    eTallObelisk(eGameBoard* board, eCityId cityId);
};
class eShellGarden : public eAestheticsBuilding {
public:
    eShellGarden(eGameBoard* board, eCityId cityId);
};
class eSundial : public eAestheticsBuilding {
public:
    eSundial(eGameBoard* board, eCityId cityId);
};
class eDolphinSculpture : public eAestheticsBuilding {
public:
    eDolphinSculpture(eGameBoard* board, eCityId cityId);
};
class eOrrery : public eAestheticsBuilding {
public:
    eOrrery(eGameBoard* board, eCityId cityId);
};
class eSpring : public eOverlayAesthBuilding {
public:
    eSpring(eGameBoard* board, eCityId cityId);
};
class eTopiary : public eAestheticsBuilding {
public:
    eTopiary(eGameBoard* board, eCityId cityId);
};
class eBaths : public eOverlayAesthBuilding {
public:
    eBaths(eGameBoard* board, eCityId cityId);
};
class eStoneCircle : public eOverlayAesthBuilding {
public:
    eStoneCircle(eGameBoard* board, eCityId cityId);
};
