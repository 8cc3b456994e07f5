#pragma once

#include <functional>

#include "characters/monsters/emonstertype.h"
#include "ui/editor/echoicebutton.h"

// A choice button of a monster; the chooser offers the monsters 0-15 in
// columns of eight, each with the hero who fights it (and its god).
class eMonsterButton : public eChoiceButton {
public:
    using eChoiceButton::eChoiceButton;

    // Sized once for the Calydonian boar's name. excludeGodless leaves
    // Echidna and the Harpies out of the chooser; withGod names each
    // monster's god there. action (may be empty) receives the monster
    // picked.
    void initialize(const std::function<void(eMonsterType)>& action, bool excludeGodless,
                    bool withGod);
    // Shows the monster's bare name (empty outside 0-16) and keeps the
    // value.
    void setMonster(eMonsterType monster);

    eMonsterType monster() const { return mMonster; }

private:
    eMonsterType mMonster = eMonsterType::calydonianBoar;
};
