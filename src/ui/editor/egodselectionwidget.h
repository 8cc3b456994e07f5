#pragma once

#include <functional>
#include <vector>

#include "characters/gods/egodtype.h"
#include "ui/editor/emultipleselectionwidget.h"

// The selection dialog over the fourteen gods; a god's value is its index
// in the list.
class eGodSelectionWidget : public eMultipleSelectionWidget {
public:
    using eMultipleSelectionWidget::eMultipleSelectionWidget;

    // For the size the owner gave: a row per god of gods, in order; action
    // receives the gods chosen, in row order, after every change.
    void initialize(const std::function<void(const std::vector<eGodType>&)>& action,
                    const std::vector<eGodType>& gods);
};
