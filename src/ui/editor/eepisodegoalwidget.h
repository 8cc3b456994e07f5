#pragma once

#include <memory>
#include <string>

#include "ui/eframedwidget.h"

class eEpisodeGoal;
class eGameBoard;

// The editor of one goal: a line describing it and under it the buttons
// its kind needs, each writing into the goal as it changes. A kind without
// buttons (none outside 0-15) shows the description alone.
class eEpisodeGoalWidget : public eFramedWidget {
public:
    explicit eEpisodeGoalWidget(eMainWindow* window) : eFramedWidget(window) {}

    // Builds the editor inside the size its opener gave. A set-aside or
    // yearly production goal without a good is given marble at once.
    void initialize(const std::shared_ptr<eEpisodeGoal>& goal, eGameBoard* board);
};

// The description of a goal in the editor's list and editor; empty without
// a goal or a board.
std::string goalDescription(const eEpisodeGoal* goal, eGameBoard* board);

// The name of a military strength of a goal (2, 0, 1 and 6 offered), and of
// a house level (common 0-6 with elite 0, elite 0-4 otherwise); empty for
// any value not offered.
std::string goalStrengthName(int strength);
std::string goalHouseLevelName(int elite, int level);
