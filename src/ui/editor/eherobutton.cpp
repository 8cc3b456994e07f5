/*
 * Shows a hero by name and lets a chooser replace it, with setHero keeping value and label
 * together.
 */
#include "ui/editor/eherobutton.h"

void eHeroButton::initialize(const std::function<void(eHeroType)>& action) {
    disableUnderline();
    setChooser<eHeroType>(8, heroTypesAndNames, [this](eHeroType h) { setHero(h); }, action);
    // Must come before fitContent, which measures this name; later heroes do not resize the
    // button.
    setHero(eHeroType::bellerophon);
    fitContent();
}

void eHeroButton::setHero(eHeroType hero) {
    mHero = hero;
    setText(heroName(hero));
}
