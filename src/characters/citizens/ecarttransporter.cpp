#include "characters/citizens/ecarttransporter.h"

#include "textures/egametextures.h"

eCartTransporter::eCartTransporter(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::transporter, 76) {
    eGameTextures::loadTransporter();
    eGameTextures::loadCart();
    // The cart is drawn as the carter's overlay.
    setHasOverlay(true);
}

std::shared_ptr<eCartTransporter> makeCartTransporter(eGameBoard* board) {
    return makeSelfRef<eCartTransporter>(board);
}
