/*
 * Calls deleteLater on Escape or a right press, and returns true for every other event too.
 */
#include "ui/game/eclosabledialog.h"

#include <SDL2/SDL_scancode.h>

bool eClosableDialog::keyPressEvent(const eKeyPressEvent& e) {
    if(e.key == SDL_SCANCODE_ESCAPE) deleteLater();
    return true;
}

bool eClosableDialog::mousePressEvent(const eMouseEvent& e) {
    if(e.button == eMouseButton::right) deleteLater();
    return true;
}
