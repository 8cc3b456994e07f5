#pragma once

#include <functional>

#include "characters/heroes/eherotype.h"
#include "ui/editor/echoicebutton.h"

// A choice button of a hero; the chooser offers the eight heroes in one
// column.
class eHeroButton : public eChoiceButton {
public:
    using eChoiceButton::eChoiceButton;

    // Sized once for Bellerophon's name; action (may be empty) receives the
    // hero picked.
    void initialize(const std::function<void(eHeroType)>& action);
    // Shows the hero's name (empty outside 0-7) and keeps the value.
    void setHero(eHeroType hero);

    eHeroType hero() const { return mHero; }

private:
    eHeroType mHero = eHeroType::achilles;
};
