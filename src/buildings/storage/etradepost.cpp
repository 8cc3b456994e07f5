/*
 * A timer drives the trade: timeChanged counts up to the trader period and, while tradeOpen
 * agrees, spawnTrader puts a land trader or a boat on the city's entry tile with an action bound
 * to this post. sell and buy move one unit at a time per good and have two branches. With a
 * partner city of the same owner, goods pass through the cities' counts and no drachmas move;
 * otherwise the world city's trade records set the limits and the owner's drachmas change. The
 * goods themselves lie in the spaces of the storage base class.
 */
#include "buildings/storage/etradepost.h"

#include <string>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/eintmath.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/production/eresourcecollectbuilding.h"
#include "buildings/storage/ewarehouse.h"
#include "campaign/eworldcity.h"
#include "characters/actions/etraderaction.h"
#include "characters/boats/etradeboat.h"
#include "characters/citizens/etrader.h"
#include "textures/egametextures.h"

namespace {
// The 15 spaces of a post, in tile units from its draw position.
constexpr double kTradePostSpaces[15][2] = {
        {-1.5, -3.5}, {-1.5, -2.5}, {-1.5, -1.5}, {-0.5, -4.5}, {-0.5, -3.5},
        {-0.5, -2.5}, {-0.5, -1.5}, {0.5, -4.5},  {0.5, -3.5},  {0.5, -2.5},
        {0.5, -1.5},  {1.5, -4.5},  {1.5, -3.5},  {1.5, -2.5},  {1.5, -1.5}};

// The units of a good traded with the player this year.
int tradedWith(const eResourceTrade& record, int player) {
    // A player who has no entry yet has traded nothing, and looking it up this way adds none.
    const auto it = record.used.find(player);
    return it == record.used.end() ? 0 : it->second;
}

std::shared_ptr<eCharacter> tradePostLandTrader(eTile* tile, eGameBoard& board) {
    const auto trader = makeSelfRef<eTrader>(&board);
    trader->changeTile(tile);
    // The donkeys must exist before the trader is returned, because spawnTrader gives each of them
    // its cities.
    trader->createDonkeys();
    return trader;
}

std::shared_ptr<eCharacter> tradePostSeaTrader(eTile* tile, eGameBoard& board) {
    const auto boat = makeSelfRef<eTradeBoat>(&board);
    boat->changeTile(tile);
    return boat;
}
}

int intCountMapIncrement(std::map<int, int>& map, int key) {
    // A new key is stored as 1 at once, and only a key that was there is raised: the first call
    // for a key returns 1, the second 2.
    const auto [it, added] = map.try_emplace(key, 1);
    if(!added) it->second++;
    return it->second;
}

eTradePost::eTradePost(eGameBoard* board, eWorldCity* city, eCityId owner, int tradeKind)
    : eWarehouseBase(board, eBuildingType::tradePost, 4, 4, 24, 0xfffff, owner, 15),
      mWorldCity(city), mTradeKind(tradeKind),
      mTraderMaker(tradeKind == 1 ? tradePostSeaTrader : tradePostLandTrader),
      mWalkable(std::make_shared<eWalkableObject>(tradeKind == 1 ? 10 : 0)) {
    // The base class starts with all storable goods accepted; clearing the masks here closes the
    // store to add and gives the carts no get or empty tasks. Imports still work, as buy goes
    // round the accept mask.
    setGetMask(0);
    setEmptyMask(0);
    setAcceptMask(0);
    setActivityTest([]() { return true; });
    eGameTextures::loadStorage();
    eGameTextures::loadBuildingSheet(&eBuildingTextures::loadTradingPostOverlay);
    if(!board || !board->alive()) return;
    if(eBoardCity* const c = board->boardCity(owner)) {
        c->addTradePost(this);
        // Remembers that the post joined the list, so that the destructor leaves the list and runs
        // the callback only for a post that did.
        mRegistered = true;
        tradePostsChanged();
    }
}

eTradePost::~eTradePost() {
    eGameBoard* const board = getBoard();
    if(!mRegistered || !board || !board->alive()) return;
    // The post leaves the list before the callback runs, so a listener that reads the list no
    // longer finds it.
    if(eBoardCity* const c = board->boardCity(cityId())) c->removeTradePost(this);
    tradePostsChanged();
}

void eTradePost::tradePostsChanged() const {
    const eGameBoard* const board = getBoard();
    if(board && board->tradePostsChanged()) board->tradePostsChanged()();
}

eBuilding* eTradePost::unpackBuilding() const {
    // The flag tells two empty pointers apart: no pier was ever set, where the post serves itself,
    // or the set pier is gone, where null stops spawnTrader.
    if(!mUnpackSet) return const_cast<eTradePost*>(this);
    return mUnpackBuilding.get();
}

void eTradePost::setUnpackBuilding(eBuilding* b) {
    // Passing null or the post itself returns to the state without a pier.
    mUnpackSet = b && b != this;
    mUnpackBuilding = mUnpackSet ? b : nullptr;
}

std::shared_ptr<eTexture> eTradePost::getTexture(int size) const {
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return nullptr;
    return mTradeKind == 1 ? t->pier2 : t->tradingPost;
}

std::vector<eBuilding::eOverlay> eTradePost::getOverlays(int size) const {
    std::vector<eOverlay> result;
    const eBuildingTextures* const t = buildingTexturesOfSize(size);
    if(!t) return result;
    if(working()) {
        if(auto frame = buildingAnimationFrame(*this, t->tradingPostOverlay)) {
            const bool sea = mTradeKind == 1;
            result.push_back({sea ? -1.75 : -3.1, sea ? -5.85 : -7.2, std::move(frame), false});
        }
    }
    for(int i = 0; i < 15 && i < spaceCount(); i++) {
        auto tex = storageSpaceSprite(*t, resources()[i], counts()[i]);
        if(!tex) continue;
        result.push_back({kTradePostSpaces[i][0], kTradePostSpaces[i][1], std::move(tex), true});
    }
    return result;
}

void eTradePost::timeChanged(int ms) {
    // The clamped sum cannot overflow on a long step. The timer restarts at 0 and drops the
    // excess: with a period of 1000, 980 plus 50 sends a trader and leaves 0, not 30. It restarts
    // while trade is closed too, so reopening does not bring a trader at once.
    mTraderTime = clampedAdd(mTraderTime, ms);
    if(mTraderTime > eNumbers::trader_spawn_period_i) {
        mTraderTime = 0;
        if(tradeOpen()) spawnTrader();
    }
    eWarehouseBase::timeChanged(ms);
}

void eTradePost::erase() {
    if(deleted()) return;
    // The pier is looked up before the base class erases the post. The pier calls back here, and
    // the deleted test above ends that circle; the comparison with this covers a post without a
    // pier.
    eBuilding* const unpack = unpackBuilding();
    eWarehouseBase::erase();
    if(unpack && unpack != this) unpack->erase();
}

// The partner's own state is asked first, then the halt of sea or land trade in the post's city.
// If that city is not on the board, no halt applies and trade counts as open.
bool eTradePost::tradeOpen() const {
    const eWorldCity* const c = mWorldCity;
    if(!c) return false;
    if(c->rebellion() || c->isRival() || c->tradeShutDown() || c->conqueror()) return false;
    if(!c->visible() || !c->active()) return false;
    const eGameBoard* const board = getBoard();
    const eBoardCity* const own = board ? board->boardCity(cityId()) : nullptr;
    if(!own) return true;
    return mTradeKind == 1 ? !own->seaTradeHalted() : !own->landTradeHalted();
}

void eTradePost::spawnTrader() {
    eGameBoard* const board = getBoard();
    eBuilding* const unpack = unpackBuilding();
    if(!board || !mWorldCity || !unpack || !mTraderMaker) return;
    eTile* const tile = mTradeKind == 1 ? board->riverEntryTile(cityId())
                                        : board->entryPointTile(cityId());
    if(!tile) return;
    const std::shared_ptr<eCharacter> c = mTraderMaker(tile, *board);
    if(!c) return;
    // A trader belongs to the partner city but walks on the board of the post's city, so the two
    // ids differ. The donkeys are characters of their own and need the same pair.
    const auto setCities = [this](eCharacter& ch) {
        ch.setCityId(mWorldCity->cityId());
        ch.setBoardCityId(cityId());
    };
    setCities(*c);
    if(const auto* const trader = dynamic_cast<const eTrader*>(c.get())) {
        for(const auto& d : trader->donkeys()) setCities(*d);
    }
    const auto a = makeSelfRef<eTraderAction>(c.get());
    a->setFinishOnComeback(true);
    a->setTradePost(this);
    a->setUnpackBuilding(unpack);
    // The walking rule is built around the rectangle of the building where goods are unloaded, so
    // a sea trader gets the pier's tiles and a land trader the post's.
    a->setWalkable(makeRectWalkable(unpack->tileRect(), mWalkable));
    c->setAction(a);
}

// A partner that exists only on the world map has no board city and gives false. When this is
// true, the board and the world city are known to exist, which sell and buy rely on.
bool eTradePost::samePlayerPartner() const {
    const eGameBoard* const board = getBoard();
    if(!board || !mWorldCity) return false;
    const eCityId partner = mWorldCity->cityId();
    if(!board->boardCity(partner)) return false;
    return playerOfCity(board, partner) == playerOfCity(board, cityId());
}

int eTradePost::priceOf(eResourceType r) const {
    const eGameBoard* const board = getBoard();
    if(!board) return 0;
    const auto it = board->prices().find(r);
    return it == board->prices().end() ? 0 : it->second;
}

// The budget is compared with each price but never reduced: a budget of 100 with goods at 60 and
// 80 sells one of each and returns 140.
int eTradePost::sell(int budget) {
    if(!tradeOpen()) return 0;
    eGameBoard* const board = getBoard();
    int result = 0;
    if(samePlayerPartner()) {
        eBoardCity* const own = board->boardCity(cityId());
        if(!own) return 0;
        const eCityId partner = mWorldCity->cityId();
        for(const eResourceType r : eResourceType::fromMask(mSellMask)) {
            const int price = priceOf(r);
            const int mult = r == eResourceType::sculpture ? 1 : 4;
            // Sculptures get a quarter of the limit of other goods, in line with a space holding 1
            // of them instead of 4.
            const int limit = eNumbers::two_way_trade_max_i * mult;
            if(budget < price || count(r) <= 0) continue;
            if(own->countFor(partner, r) > limit) continue;
            if(take(r, 1) < 1) continue;
            // The unit is booked in this city's counts under the partner. A post of the partner
            // that trades with this city finds it there in buy and takes it off again.
            intCountMapIncrement(own->counts()[partner], r);
            result += price;
        }
        return result;
    }
    const int player = playerId();
    for(auto& record : mWorldCity->buys()) {
        const eResourceType r = record.type;
        if((r & mSellMask) == 0) continue;
        if(tradedWith(record, player) >= record.max) continue;
        const int price = priceOf(r);
        if(budget < price || count(r) <= 0) continue;
        // A unit enters the record and the result only after it has really left the store.
        if(take(r, 1) < 1) continue;
        intCountMapIncrement(record.used, player);
        result += price;
    }
    // The owner is paid the sum once, after the loop; without an owner the goods are still gone
    // and the worth is still returned.
    if(eBoardPlayer* const owner = board->boardPlayer(player)) owner->addDrachmas(result, 1);
    return result;
}

int eTradePost::buy(int budget) {
    if(!tradeOpen()) return 0;
    eGameBoard* const board = getBoard();
    int result = 0;
    if(samePlayerPartner()) {
        eBoardCity* const partner = board->boardCity(mWorldCity->cityId());
        if(!partner) return 0;
        // The goods the partner city holds for this post's city.
        auto& waiting = partner->counts()[cityId()];
        // The loop works on references into the partner's counts, so lowering units below removes
        // the unit from what the partner holds ready.
        for(auto& [r, units] : waiting) {
            if(units <= 0) continue;
            const int price = priceOf(r);
            if(budget < price || spaceLeftIgnoringAccepted(r) <= 0) continue;
            if(addIgnoringAccepted(r, 1) < 1) continue;
            units--;
            result += price;
        }
        return result;
    }
    const int player = playerId();
    for(auto& record : mWorldCity->sells()) {
        const eResourceType r = record.type;
        // The buy mask decides here, not the accept mask, which is why both the room test and the
        // adding use the variants that ignore it.
        if((r & mBuyMask) == 0) continue;
        if(tradedWith(record, player) >= record.max) continue;
        const int price = priceOf(r);
        if(budget < price || spaceLeftIgnoringAccepted(r) <= 0) continue;
        if(addIgnoringAccepted(r, 1) < 1) continue;
        intCountMapIncrement(record.used, player);
        result += price;
    }
    if(eBoardPlayer* const owner = board->boardPlayer(player)) owner->addDrachmas(-result, 6);
    return result;
}

// These three values follow the store's record, and read takes them in the same order. The partner
// and the trade kind are not written here; they are constants that the constructor needs before
// read can run.
void eTradePost::write(eWriteStream& dst) const {
    eWarehouseBase::write(dst);
    dst.writeInt(mBuyMask);
    dst.writeInt(mSellMask);
    dst.writeInt(mTraderTime);
}

void eTradePost::read(eReadStream& src) {
    eWarehouseBase::read(src);
    src.readInt(mBuyMask);
    src.readInt(mSellMask);
    src.readInt(mTraderTime);
    if(src.failed()) return;
    // A negative timer would hold the next trader back far longer than one period, so the load
    // fails and the timer is put back to 0.
    if(mTraderTime < 0) {
        src.fail("trade post trader time " + std::to_string(mTraderTime) + " is negative");
        mTraderTime = 0;
    }
}
