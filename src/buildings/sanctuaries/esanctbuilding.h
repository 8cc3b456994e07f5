#pragma once

#include <vector>

#include "board/estdpointer.h"
#include "buildings/ebuilding.h"
#include "buildings/sanctuaries/esanctcost.h"

class eMonument;

// A piece of a monument (temple parts of sanctuaries, pyramid elements)
// that artisans build one stage at a time with the materials delivered to
// the monument.
class eSanctBuilding : public eBuilding {
public:
    eSanctBuilding(const std::vector<eSanctCost>& stages, eGameBoard* board,
                   eBuildingType type, int width, int height, eCityId cityId);

    // A piece never goes alone: erases its whole monument (or just itself
    // when the monument is gone).
    void erase() override;

    // The building's record, then worked on (byte), stages done (int32) and
    // blocked (byte); reading checks stages done against the stage count
    // and recomputes the current stage.
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    // Called after a stage is finished; nothing here.
    virtual void stageBuilt() {}

    // The monument this piece belongs to; null once it is gone.
    eMonument* monument() const { return mMonument.get(); }
    void setMonument(eMonument* monument);

    // Stages remain, the piece is not blocked and the monument holds the
    // materials of the next stage.
    bool canBeWorkedOn() const;

    int stageCount() const { return mStageCount; }
    const std::vector<eSanctCost>& stages() const { return mStages; }
    const eSanctCost& totals() const { return mTotals; }
    // The materials of the next stage; zeros once every stage is done.
    const eSanctCost& current() const { return mCurrent; }
    int stagesDone() const { return mStagesDone; }
    // Sets how many stages are done (kept within 0 .. stageCount); the next
    // stage's materials follow.
    void setStagesDone(int n);
    bool finished() const { return mStagesDone >= mStageCount; }
    bool workedOn() const { return mWorkedOn; }
    void setWorkedOn(bool w) { mWorkedOn = w; }
    bool blocked() const { return mBlocked; }
    void setBlocked(bool b) { mBlocked = b; }

    // The stage list as the building record carries it: int32 count, then
    // five int32 per stage.
    void writeStages(eWriteStream& dst) const;
    // Replaces the stage list (a loaded piece keeps its saved stages); the
    // totals follow and the stages done are kept within the new count.
    void setStages(const std::vector<eSanctCost>& stages);

protected:
    // The frame of an animation of count frames for the board's frame
    // counter plus the building's seed; -1 for an empty animation.
    int animationFrame(int count) const;
    // The board's view rotation 0-3 (0 off the board).
    int viewRotation() const;

private:
    int mStageCount = 0;
    std::vector<eSanctCost> mStages;
    eSanctCost mTotals;
    eSanctCost mCurrent;
    // Not owned: the monument owns its pieces.
    eStdPointer<eMonument> mMonument;
    bool mWorkedOn = false;
    int mStagesDone = 0;
    bool mBlocked = false;
};

// The sprite index 0-3 of a piece of orientation 0-3 seen at view rotation
// 0-3: the orientation turned on by the rotation.
int rotatedOrientation(int orientation, int rotation);
