#include "characters/actions/etraderaction.h"

#include "buildings/storage/etradepost.h"
#include "characters/echaracter.h"

eTraderAction::eTraderAction(eCharacter* trader)
    : eActionWithComeback(trader, trader ? trader->tile() : nullptr,
                          eActionTypeId::traderAction) {}

bool eTraderAction::decide() {
    // Going to the post, trading and going home. // not yet available: wire in here
    return true;
}

void eTraderAction::setTradePost(eTradePost* p) { mTradePost = p; }

void eTraderAction::setUnpackBuilding(eBuilding* b) { mUnpackBuilding = b; }
