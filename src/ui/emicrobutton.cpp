/*
 * Paints a row of scaled pieces across the button and then lets eLabel draw the text on top, so
 * the strip has to come first.
 */
#include "ui/emicrobutton.h"

#include <cmath>

#include "textures/egametextures.h"
#include "ui/epainter.h"

int eMicroButton::microPiece() const {
    return static_cast<int>(std::lround(18 * interfaceScale()));
}

int eMicroButton::microHeight() const {
    return static_cast<int>(std::lround(13 * interfaceScale()));
}

void eMicroButton::sizeHint(int& width, int& height) {
    eLabel::sizeHint(width, height);
    height = microHeight();
}

void eMicroButton::paintEvent(ePainter& painter) {
    const eInterfaceTextures* t = interfaceTexturesOfSize(resolution().uiSize());
    if(!t || !t->loaded) return;
    const int state = !isEnabled() ? 3 : isPressed() ? 2 : isHovered() ? 1 : 0;
    const int piece = microPiece();
    const int n = width() / piece;
    for(int i = 0; i <= n; i++) {
        // The last piece is set flush with the right edge and overlaps its neighbour instead of
        // being cut: with a width of 50 and a piece of 18, n is 2 and the pieces start at 0, 18
        // and 32.
        const int x = i == n ? width() - piece : i * piece;
        const size_t part = i == 0 ? 0 : i == n ? 2 : 1;
        if(part >= t->microButtons.size()) continue;
        const eTextureCollection& c = t->microButtons[part];
        if(state < c.size()) painter.drawTexture(x, 0, c.getTexture(state), eAlignment::none);
    }
    eLabel::paintEvent(painter);
}
