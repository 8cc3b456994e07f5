/*
 * Shows a monster by name and offers a chooser whose entries depend on two options fixed at
 * initialize.
 */
#include "ui/editor/emonsterbutton.h"

void eMonsterButton::initialize(const std::function<void(eMonsterType)>& action,
                                bool excludeGodless, bool withGod) {
    disableUnderline();
    setChooser<eMonsterType>(
            8,
            [excludeGodless, withGod](std::vector<eMonsterType>& values,
                                      std::vector<std::string>& texts) {
                monsterTypesAndNames(values, texts, excludeGodless, withGod);
            },
            [this](eMonsterType m) { setMonster(m); }, action);
    setMonster(eMonsterType::calydonianBoar);
    fitContent();
}

void eMonsterButton::setMonster(eMonsterType monster) {
    mMonster = monster;
    // The label is the bare name even when withGod is set, as that option affects the chooser's
    // texts only.
    setText(monsterName(monster));
}
