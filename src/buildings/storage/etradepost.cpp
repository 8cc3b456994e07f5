#include "buildings/storage/etradepost.h"

#include "board/ewalkableobject.h"

eTradePost::eTradePost(eGameBoard* board, eWorldCity* city, eCityId owner, int tradeKind)
    : eWarehouseBase(board, eBuildingType::tradePost, 4, 4, 24, 0xfffff, owner, 15),
      mWorldCity(city), mTradeKind(tradeKind),
      mWalkable(std::make_shared<eWalkableObject>(tradeKind == 1 ? 10 : 0)),
      mUnpackBuilding(this) {
    setGetMask(0);
    setEmptyMask(0);
    setAcceptMask(0);
}

int eTradePost::sell(int budget) {
    (void)budget;
    // The export step against the world city's limits. // not yet available: wire in here
    return 0;
}

int eTradePost::buy(int budget) {
    (void)budget;
    // The import step against the world city's limits. // not yet available: wire in here
    return 0;
}
