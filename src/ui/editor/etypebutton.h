#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/editor/echoicebutton.h"

// A choice button of one of the texts it is given; the owner keeps the
// index. The chooser offers every text, a third of them to a column (one
// row for fewer than three).
class eTypeButton : public eChoiceButton {
public:
    using eChoiceButton::eChoiceButton;

    // Shows the text at current (nothing for an index outside texts), sized
    // once for the largest text. Picking entry i calls action (may be
    // empty) with i first, then shows text i.
    void initialize(int current, const std::vector<std::string>& texts,
                    const std::function<void(int)>& action);
};
