#pragma once

class eGameBoard;

// One goal of an episode: five int32 in order.
class eEpisodeGoal {
public:
    // Goal types 9 and 10 hold a date: day, month and year in targetId,
    // secondary and requiredCount.
    static constexpr int sSurviveUntil = 9;
    static constexpr int sDeadline = 10;

    int type = 0;
    int targetId = 0;
    int secondary = 0;
    int requiredCount = 0;
    int statusCount = 0;

    // A goal counts as met when its measured value reaches the required
    // amount.
    bool met() const { return statusCount >= requiredCount; }
    // A goal with a date (types 9 and 10).
    bool hasDate() const { return type == sSurviveUntil || type == sDeadline; }

    // Measures the goal on the board and stores the measure. A date goal
    // compares the board's date with its own; a passed deadline loses the
    // episode and keeps the measure.
    void update(eGameBoard& board);
};
