#pragma once

class eGameBoard;

// One goal of an episode: five int32 in order.
class eEpisodeGoal {
public:
    int type = 0;
    int targetId = 0;
    int secondary = 0;
    int requiredCount = 0;
    int statusCount = 0;

    // A goal counts as met when its measured value reaches the required
    // amount.
    bool met() const { return statusCount >= requiredCount; }
};
