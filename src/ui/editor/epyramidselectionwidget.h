#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ui/ebuttonslist.h"
#include "ui/editor/epyramidsettings.h"

// The scrolling list of the pyramids of an episode, with an add button;
// fillPyramidButtonsList builds and wires it.
class ePyramidSelectionWidget : public eScrollButtonsList {
public:
    using eScrollButtonsList::eScrollButtonsList;
};

using ePyramidsGetter = std::function<std::vector<std::shared_ptr<ePyramidSettings>>()>;
using ePyramidAction = std::function<void(const std::shared_ptr<ePyramidSettings>&)>;

// Builds list (already sized) with a row per pyramid of getter, named after
// its type. A row press opens the pyramid editor, two thirds of the list's
// size, on getter's entry of that row; the add button offers the pyramid
// types, hands a new record of the type picked (its levels alternating
// white and black from level 0) to add, opens the editor on it and appends
// its row; a removed row hands getter's entry of that row to remove. The
// editors report every change to changed. Rows past getter's result do
// nothing.
void fillPyramidButtonsList(eScrollButtonsList* list, const ePyramidsGetter& getter,
                            const ePyramidAction& add, const ePyramidAction& remove,
                            const std::function<void()>& changed);
