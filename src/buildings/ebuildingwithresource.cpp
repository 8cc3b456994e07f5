/*
 * Base of the buildings that hold goods. The resource interface here stores nothing and offers no
 * cart tasks until a derived class overrides it. Goods a cart brings back sit in a separate list,
 * which is saved with the building and booked as lost in the city's ledger when the building is
 * destroyed. addProduced() goes through the virtual add(), so it works for every kind of store.
 */
#include "buildings/ebuildingwithresource.h"

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eworldboard.h"
#include "characters/actions/ecarttransporteraction.h"
#include "characters/citizens/ecarttransporter.h"

int eBuildingWithResource::add(eResourceType, int) { return 0; }

int eBuildingWithResource::take(eResourceType, int) { return 0; }

int eBuildingWithResource::count(eResourceType) const { return 0; }

int eBuildingWithResource::spaceLeft(eResourceType) const { return 0; }

std::vector<eCartTask> eBuildingWithResource::cartTasks() const { return {}; }

void eBuildingWithResource::read(eReadStream& src) {
    eBuilding::read(src);
    // The order must match write(): base record, mask, number of entries, then resource and count
    // of each.
    src.readInt(mReturnMask);
    const int32_t n = src.readCount(8);
    mReturnedGoods.clear();
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eReturnedGood g;
        src.readInt(g.resource);
        // A cart's load brought back; the store counts it with its goods.
        src.readIntInRange(g.count, 0, eCartTransporter::sMaxLoad, "returned goods count");
        // An entry that fails is dropped, while those read before it stay in the list.
        if(src.failed()) break;
        mReturnedGoods.push_back(g);
    }
}

void eBuildingWithResource::write(eWriteStream& dst) const {
    eBuilding::write(dst);
    dst.writeInt(mReturnMask);
    dst.writeInt(static_cast<int32_t>(mReturnedGoods.size()));
    for(const auto& g : mReturnedGoods) {
        dst.writeInt(g.resource);
        dst.writeInt(g.count);
    }
}

eBuildingWithResource::~eBuildingWithResource() {
    eGoodsLedger* const ledger = goodsLedgerOf(getBoard(), cityId());
    if(!ledger) return;
    // Goods still in the list are booked as lost, so whoever moves them elsewhere must take them
    // out of it first.
    for(const auto& g : mReturnedGoods) ledger->lose(g.resource, g.count);
}

void eBuildingWithResource::tellGoodsChanged(eResourceType more, eResourceType room,
                                             bool anyRoom) const {
    eGameBoard* const board = getBoard();
    if(eBoardCity* const city = board ? board->boardCity(cityId()) : nullptr) {
        city->goodsChanged(tileRect(), more, room, anyRoom);
    }
}

void eBuildingWithResource::tellStoreRulesChanged() const {
    eGameBoard* const board = getBoard();
    if(eBoardCity* const city = board ? board->boardCity(cityId()) : nullptr) {
        city->storeRulesChanged(tileRect());
    }
}

int eBuildingWithResource::addProduced(eResourceType type, int n) {
    const int added = add(type, n);
    eGameBoard* const board = getBoard();
    // Books what add() accepted, not what was offered: with 5 offered and room for 3, the ledger
    // and the statistics both get 3.
    if(eGoodsLedger* const ledger = goodsLedgerOf(board, cityId())) ledger->produce(type, added);
    eWorldBoard* const world = board ? board->worldBoard() : nullptr;
    // The ledger is kept for any owner, the yearly figure only for the active player.
    if(world && playerId() == world->activePlayerId()) {
        int& year = board->yearlyStatistics()[type].thisYear;
        year = clampedAdd(year, added);
    }
    return added;
}

eStdPointer<eCartTransporter> eBuildingWithResource::spawnCart(int taskFlags) {
    eTile* const tile = centreTile();
    // No cart is made without a tile to stand on; the caller may ask again later, as
    // eMonument::timeChanged does on its next tick.
    if(!tile) return {};
    const auto cart = makeCartTransporter(getBoard());
    cart->setCityId(cityId());
    cart->setBoardCityId(cityId());
    cart->setAtlantean(atlantean());
    cart->changeTile(tile);
    cart->setAction(makeSelfRef<eCartTransporterAction>(cart.get(), this));
    cart->setTasks(taskFlags);
    return cart.get();
}
