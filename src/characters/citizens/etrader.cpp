/*
 * Leads a chain of donkeys that the trader owns and keeps in step with its own action type.
 */
#include "characters/citizens/etrader.h"

#include "characters/actions/efollowaction.h"
#include "characters/animals/edonkey.h"
#include "textures/egametextures.h"

eTrader::eTrader(eGameBoard* board) : eBasicPatroler(board, eCharacterSpriteSet::trader, 24) {
    eGameTextures::loadCharacterSheet(eCharacterSpriteSet::trader);
}

void eTrader::createDonkeys() {
    // Without this, a second call would leave four donkeys in the list.
    mDonkeys.clear();
    eCharacter* leader = this;
    for(int i = 0; i < 2; i++) {
        const auto donkey = makeSelfRef<eDonkey>(getBoard());
        donkey->setAction(makeSelfRef<eFollowAction>(leader, donkey.get()));
        if(tile()) donkey->changeTile(tile());
        donkey->setCityId(cityId());
        donkey->setBoardCityId(boardCityId());
        mDonkeys.push_back(donkey);
        // Each donkey becomes the next one's leader, which makes a line instead of two followers
        // of the trader.
        leader = donkey.get();
    }
}

void eTrader::setActionType(eCharacterActionType type) {
    eBasicPatroler::setActionType(type);
    // Before createDonkeys has run the list is empty, and only the trader changes.
    for(const auto& d : mDonkeys) d->setActionType(type);
}
