/*
 * Shows a god by name, and every way of changing it goes through setGod, so the stored god changes
 * with the label.
 */
#include "ui/editor/egodbutton.h"

void eGodButton::initialize(const std::function<void(eGodType)>& action) {
    disableUnderline();
    setChooser<eGodType>(7, godTypesAndNames, [this](eGodType g) { setGod(g); }, action);
    setGod(eGodType::hephaestus);
    fitContent();
}

void eGodButton::setGod(eGodType god) {
    mGod = god;
    setText(godName(god));
}

void eGodButton::setSavedGod(int god) {
    setGod(static_cast<eGodType>(god));
    // A saved 20 has just been labelled Tesk by setGod, so the label is cleared; 13 is Tesk and
    // keeps the name.
    if(god < 0 || god > 13) setText("");
}
