/*
 * Turns the hover underline off once, at construction, so derived buttons need not do it.
 */
#include "ui/editor/echoicebutton.h"

eChoiceButton::eChoiceButton(eMainWindow* window) : eFramedButton(window) {
    disableUnderline();
}
