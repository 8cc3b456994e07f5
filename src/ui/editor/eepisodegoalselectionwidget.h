#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/ebuttonslist.h"

class eEpisode;
class eEpisodeGoal;
class eGameBoard;

// The editor's list of an episode's goals: a row per goal describing it as
// it was when the row was made; a row press opens the goal's editor, the
// add button the choice of the new goal's kind, and a removed row takes its
// goal out. The widget owns no goal: it reaches them through the three
// functions it is given.
class eEpisodeGoalSelectionWidget : public eScrollButtonsList {
public:
    using eGoals = std::vector<std::shared_ptr<eEpisodeGoal>>;
    using eGetter = std::function<eGoals()>;
    using eAction = std::function<void(const std::shared_ptr<eEpisodeGoal>&)>;

    explicit eEpisodeGoalSelectionWidget(eMainWindow* window) : eScrollButtonsList(window) {}

    // Builds the list (sized by the caller) with a row per goal of get;
    // board describes the goals.
    void initialize(const eGetter& get, const eAction& add, const eAction& remove,
                    eGameBoard* board);

    // The goal kinds the add button offers, in its order.
    static const std::vector<int>& offeredKinds();
    // A new goal of the kind with the editor's defaults: required 100 for a
    // sanctuary goal, 1 for a quest, a monster and a city status goal, 0
    // otherwise. A date goal holds a span from the episode's start (days,
    // months, years), so it starts at 0, 0, 0 until a date is chosen.
    static std::shared_ptr<eEpisodeGoal> newGoal(int kind);

private:
    // The editor of the goal, two thirds of the list's size, centred over
    // the screen.
    void openGoalEditor(const std::shared_ptr<eEpisodeGoal>& goal);
    eAction mAdd;
    eGameBoard* mBoard = nullptr;
};

// Shows, over the current screen, the list of the episode's goals, width x
// height and centred; the list edits the episode's goals. Null when nothing
// could be shown.
eEpisodeGoalSelectionWidget* showEpisodeGoalList(eMainWindow* window, eEpisode* episode,
                                                 int width, int height);
