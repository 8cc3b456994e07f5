#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/eresourcebuildingbase.h"
#include "buildings/production/eresourcecollectbuilding.h"

class eCharacter;

// The carding shed and the dairy: one herder at a time walks out to the
// sheep or goats of the city, grooms them until one is ready, collects one
// unit from it and brings it home; the building's cart takes the stock to
// storage. 2 x 2 tiles, 8 employees, at most 8 units in stock.
class eShepherBuildingBase : public eResourceBuildingBase {
public:
    using eShepherdMaker = std::function<std::shared_ptr<eCharacter>(eGameBoard&)>;

    // animalType: the character type of the animals the herder tends.
    eShepherBuildingBase(eGameBoard* board, eBuildingSprite buildingSprite, double animationX,
                         double animationY, eBuildingAnimation animation,
                         const eShepherdMaker& shepherdMaker, eBuildingType type,
                         eResourceType product, int animalType, eCityId cityId);
    // Takes a living herder off the board.
    ~eShepherBuildingBase() override;

    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The work animation.
    std::vector<eOverlay> getOverlays(int size) const override;
    // The cart as every resource building keeps it; then, while no herder
    // lives, effective time gathers and a new herder leaves once it passes
    // the wait time.
    void timeChanged(int ms) override;
    // The resource building's record, then the herder's io id and
    // spawnTime. A time that is negative or not a number, or a herder
    // reference to a character that is no herder, fail the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    int animalType() const { return mAnimalType; }
    eCharacter* shepherd() const { return mShepherd.get(); }
    double spawnTime() const { return mSpawnTime; }
    void setSpawnTime(double t) { mSpawnTime = t; }
    double animationX() const { return mAnimationX; }
    double animationY() const { return mAnimationY; }

private:
    // A herder that is still on the board.
    bool shepherdAlive() const;
    // Sends a herder out from the centre tile; none with a full stock.
    void spawnShepherd();

    eShepherdMaker mShepherdMaker;
    eBuildingSprite mBuildingSprite;
    eBuildingAnimation mAnimation;
    double mAnimationX;
    double mAnimationY;
    int mAnimalType;
    eStdPointer<eCharacter> mShepherd;
    double mSpawnTime = 1000000.;
};
