#pragma once

#include <vector>

#include "characters/actions/emoveaction.h"

// Walks a list of directions stored last step first: the next step is
// taken from the back (action type id 36).
class eMovePathAction : public eMoveAction {
public:
    eMovePathAction(eCharacter* character, const std::vector<eOrientation>& directions,
                    const std::shared_ptr<eWalkableObject>& walkable);

    eCharacterActionState nextDirection(eOrientation& dir) override;
    void read(eReadStream& src) override;
    void write(eWriteStream& dst) const override;

    const std::vector<eOrientation>& directions() const { return mDirections; }
    int maxSteps() const { return mMaxSteps; }
    void setMaxSteps(int steps) { mMaxSteps = steps; }
    int steps() const { return mSteps; }

private:
    std::vector<eOrientation> mDirections;
    int mMaxSteps = 1000;
    int mSteps = 0;
};
