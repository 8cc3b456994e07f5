/*
 * Sets up a fitted text button that swaps colour style 2 for 0 under the mouse; the creator adds
 * the press action.
 */
#include "ui/game/emythologybutton.h"

void eMythologyButton::initialize(const std::string& text) {
    setColourStyle(2);
    setNoPadding();
    setTinyFontSize();
    setText(text);
    fitContent();
    setMouseEnterAction([this]() { setColourStyle(0); });
    setMouseLeaveAction([this]() { setColourStyle(2); });
}
