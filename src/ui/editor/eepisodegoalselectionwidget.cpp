/*
 * Fills a scrolling list with a text row for each goal and ties row presses, removals and the add
 * button to the goals through the getter, add and remove functions. Rows and goals are matched by
 * position alone, so a new goal has to go to the end of both. showEpisodeGoalList is the way in:
 * it binds the three functions to the episode's own goals vector, so edits reach the episode
 * directly.
 */
#include "ui/editor/eepisodegoalselectionwidget.h"

#include <string>

#include "board/egameboard.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "ui/ecentreddialog.h"
#include "ui/editor/eelementrows.h"
#include "ui/editor/eepisodegoalwidget.h"

// The chooser hands back a position in this order, not a kind: position 5 gives kind 12 and
// position 7 gives kind 13. Names and lookup both read this one list, which keeps them in step.
const std::vector<int>& eEpisodeGoalSelectionWidget::offeredKinds() {
    static const std::vector<int> kinds{0, 1, 2, 3, 4, 12, 5, 13, 6, 7, 8, 9, 10, 11};
    return kinds;
}

std::shared_ptr<eEpisodeGoal> eEpisodeGoalSelectionWidget::newGoal(int kind) {
    auto goal = std::make_shared<eEpisodeGoal>();
    goal->type = kind;
    if(kind == 2) goal->required = 100;
    else if(kind == 4 || kind == 5 || kind == 6) goal->required = 1;
    return goal;
}

void eEpisodeGoalSelectionWidget::initialize(const eGetter& get, const eAction& add,
                                             const eAction& remove, eGameBoard* board) {
    mAdd = add;
    mBoard = board;
    eScrollButtonsList::initialize();
    if(get) {
        for(const auto& g : get()) {
            list()->addButton(goalDescription(g.get(), board));
            updateHeights();
        }
    }
    wireElementRows<eEpisodeGoal>(
            this, get, [this](const std::shared_ptr<eEpisodeGoal>& g) { openGoalEditor(g); },
            remove);
    setAddAction([this]() {
        std::vector<std::string> names;
        for(const int k : offeredKinds()) names.push_back(episodeGoalTypeName(k));
        openChooser(window(), 8, names, [this](int i) {
            const auto& kinds = offeredKinds();
            if(i < 0 || i >= static_cast<int>(kinds.size())) return;
            // The goal joins the episode before its editor opens, so it stays there even when
            // nothing is changed in the editor.
            const auto goal = newGoal(kinds[static_cast<size_t>(i)]);
            if(mAdd) mAdd(goal);
            // The editor may complete the goal (a set-aside good), so the
            // row describes it afterwards.
            openGoalEditor(goal);
            list()->addButton(goalDescription(goal.get(), mBoard));
            updateHeights();
        });
    });
}

void eEpisodeGoalSelectionWidget::openGoalEditor(const std::shared_ptr<eEpisodeGoal>& goal) {
    if(!goal) return;
    auto* const editor = new eEpisodeGoalWidget(window());
    // The size has to be set before initialize, which centres its content in it. A list of 600 by
    // 450 gives an editor of 400 by 300.
    editor->resize(2 * width() / 3, 2 * height() / 3);
    editor->initialize(goal, mBoard);
    showCentredDialog(window(), editor);
}

eEpisodeGoalSelectionWidget* showEpisodeGoalList(eMainWindow* window, eEpisode* episode,
                                                 int width, int height) {
    if(!window || !episode) return nullptr;
    auto* const list = new eEpisodeGoalSelectionWidget(window);
    list->resize(width, height);
    // The functions hold the bare episode pointer, so the episode must outlive the list. The
    // getter returns a copy of the vector, whose shared pointers still lead to the episode's own
    // goals.
    list->initialize(
            [episode]() { return episode->goals; },
            [episode](const std::shared_ptr<eEpisodeGoal>& g) { episode->goals.push_back(g); },
            [episode](const std::shared_ptr<eEpisodeGoal>& g) { eraseFirst(episode->goals, g); },
            episode->board);
    return showCentredDialog(window, list) ? list : nullptr;
}
