/*
 * Sets up a patroller that hands out stock held by its agora's vendors rather than goods of its
 * own.
 */
#include "characters/citizens/epeddler.h"

#include <algorithm>

#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "textures/egametextures.h"

ePeddler::ePeddler(eGameBoard* board) : eBasicPatroler(board, eCharacterSpriteSet::peddler, 17) {
    setProvide(8, 10000);
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::peddler);
}

void ePeddler::setAgora(eAgoraBase* a) { mAgora = a; }

void ePeddler::provide(eBuilding* building) {
    eAgoraBase* const agora = mAgora.get();
    if(!agora || !building) return;
    const int type = static_cast<int>(building->type());
    // Common and elite houses, and avenues, which pass it on.
    if(type != 2 && type != 3 && type != 75) return;
    for(const auto& space : agora->spaces()) {
        if(!space) continue;
        const int st = static_cast<int>(space->type());
        // Space types 42 to 48 are the ones taken as vendors; the cast below still confirms it
        // before the stock is touched.
        if(st < 42 || st > 48) continue;
        auto* const vendor = dynamic_cast<eVendor*>(space.get());
        if(!vendor) continue;
        const int units = vendor->units();
        if(units <= 0) continue;
        // The clamp keeps a vendor's stock from growing or going below zero, whatever the building
        // returns. With 5 units offered and 3 taken, 2 remain; a return of 9 counts as 5.
        const int taken = std::clamp(building->provide(vendor->provideKind(), units), 0, units);
        vendor->setUnits(units - taken);
    }
}
