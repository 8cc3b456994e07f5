#pragma once

#include <functional>
#include <memory>
#include <string>
#include <initializer_list>
#include <vector>

#include "board/estdpointer.h"
#include "buildings/production/eresourcecollectbuildingbase.h"
#include "textures/ebuildingtextures.h"

class eCharacter;
class eHasResourceObject;
class eResourceCollector;

// A shore building of 2 x 2 tiles whose one worker (a boat or a gatherer)
// loops for ever over deep water: it searches a resource tile, collects a
// unit, comes back in front of the quay and delivers, and the quay unpacks
// three units into its stock. The fishery and the urchin quay.
class eQuayBuilding : public eResourceCollectBuildingBase {
public:
    // Takes a living worker off the board.
    ~eQuayBuilding() override;

    // The building sprite of the rotated orientation.
    std::shared_ptr<eTexture> getTexture(int size) const override;
    // The collecting base's record, then full, stateTime, state and the
    // worker's io id (-1 for none). A state outside the class's range, a
    // negative time or a worker of another kind fails the load.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;
    // The resource base's take, then full is refreshed.
    int take(eResourceType mask, int n) override;
    // The worker has delivered: unpacking starts (its state, time 0) and
    // the worker turns to face the quay. Holds no raw units: returns 0.
    int addRaw() override;

    // The side facing the water, 0-3, as built.
    int orientation() const { return mOrientation; }
    // (orientation + the board's view rotation) modulo 4.
    int rotatedOrientation() const;
    bool full() const { return mFull; }
    int stateTime() const { return mStateTime; }
    void setStateTime(int t) { mStateTime = t; }
    int state() const { return mState; }
    void setState(int s) { mState = s; }
    eCharacter* worker() const { return mWorker.get(); }

    // What tells the fishery and the urchin quay apart.
    struct eQuayKind {
        // For load messages.
        const char* name;
        int unpackingState;
        // The saved states accepted.
        int minState;
        int maxState;
        // The worker's character type.
        int characterType;
        // The building sprites by rotated orientation.
        eTextureCollection eBuildingTextures::*sprites;
    };

    // The worker's start tile: (0, -2), (2, -1), (1, 1) or (-1, 0) from the
    // centre tile for orientations 0-3; none off the board or for another
    // orientation.
    eTile* workerStartTile() const;

protected:
    eQuayBuilding(eGameBoard* board, eBuildingType type, const eQuayKind& kind, int orientation,
                  eResourceType product, int resourceKind, eCityId cityId);

    // A worker that is on the board.
    bool workerAlive() const;
    // Only when no worker lives and the start tile exists: a worker made by
    // make on that tile with its endless collecting trip over deep water
    // and its start tile (waits of unpackTime).
    void launchWorker(const std::function<std::shared_ptr<eResourceCollector>()>& make,
                      int unpackTime);
    // full := the stock has no room left.
    void refreshFull();
    // Unpacking has ended: three units into the stock.
    void unpackDone();
    // A frame of one of a list of per-orientation animations at an offset
    // of the table by rotated orientation; nothing when the list or the
    // animation is empty.
    void addOverlay(std::vector<eOverlay>& to, const std::vector<eTextureCollection>& list,
                    int index, const double (&offsets)[4][2]) const;
    // The same with the collections named one by one.
    void addOverlay(std::vector<eOverlay>& to,
                    std::initializer_list<const eTextureCollection*> list, int index,
                    const double (&offsets)[4][2]) const;

private:
    const eQuayKind mKind;
    const int mOrientation;
    std::shared_ptr<eHasResourceObject> mHasResource;
    bool mFull = false;
    int mStateTime = 0;
    int mState;
    eStdPointer<eCharacter> mWorker;
};
