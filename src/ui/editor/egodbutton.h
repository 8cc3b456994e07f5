#pragma once

#include <functional>

#include "characters/gods/egodtype.h"
#include "ui/editor/echoicebutton.h"

// A choice button of a god; the chooser offers the fourteen gods in two
// columns of seven.
class eGodButton : public eChoiceButton {
public:
    using eChoiceButton::eChoiceButton;

    // Sized once for Hephaestus' name, whatever god it shows later; action
    // (may be empty) receives the god picked.
    void initialize(const std::function<void(eGodType)>& action);
    // Shows the god's name (Tesk's for a value outside 0-12, as
    // godTextIndex gives) and keeps the value as it is.
    void setGod(eGodType god);
    // Shows a god number as saved: the god for 0-13, an empty label for any
    // other value, which the button keeps until a god is picked.
    void setSavedGod(int god);

    eGodType god() const { return mGod; }

private:
    eGodType mGod = eGodType::aphrodite;
};
