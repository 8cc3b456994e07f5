/*
 * Keeps the load, the city's goods in transit and the characters behind the cart in step.
 * addResource and takeResource work out a new amount and pass it to setResource, which books it
 * through setCarried and then adapts what follows: setSupport swaps between hand cart and ox with
 * trailer, while the agora kinds grow or shrink a file in which each walker follows the one ahead.
 * Loading books the load again and reconnects the followers by reference instead of making new
 * ones.
 */
#include "characters/citizens/ecarttransporter.h"

#include <algorithm>
#include <cstdint>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "characters/actions/efollowaction.h"
#include "characters/animals/ehorse.h"
#include "characters/animals/eox.h"
#include "characters/citizens/eporter.h"
#include "characters/citizens/etrailer.h"
#include "characters/echaractersprites.h"
#include "characters/soldiers/echariot.h"
#include "textures/egametextures.h"

namespace {
// A follower counts as gone once it has left the board.
eCharacter* cartFollowerAlive(const eStdPointer<eCharacter>& p) {
    eCharacter* const c = p.get();
    return c && !c->deleted() ? c : nullptr;
}

// Moving to no tile takes the character off the board. The pointer itself is left as it was, so
// callers clear or drop it themselves.
void removeCartFollower(const eStdPointer<eCharacter>& p) {
    if(eCharacter* const c = p.get()) c->changeTile(nullptr);
}

bool isHeavyGood(eResourceType t) {
    return t == eResourceType::wood || t == eResourceType::marble ||
           t == eResourceType::sculpture || t == eResourceType::blackMarble;
}

// The cart's load level shown for a good.
int cartLoadLevel(eResourceType t, int count) {
    // Four units make one level: 3 units give 0, 4 give 1, and 8 give 2.
    const int level = count / 4;
    const int v = static_cast<int>(t);
    // The bit test lets through only single-bit values from 1 to 512: 4 & 3 is 0 and passes, 6 & 5
    // is 4 and fails. These goods have three levels.
    if(v >= 0x1 && v <= 0x200 && (v & (v - 1)) == 0) return std::clamp(level, 0, 2);
    switch(v) {
    case eResourceType::wine:
    case eResourceType::oliveOil:
    case eResourceType::fleece:
    case eResourceType::bronze:
    case eResourceType::armor:
    // These goods have two levels, so 4 units and 40 units look the same.
    case eResourceType::orichalc: return std::clamp(level, 0, 1);
    default: return 0;
    }
}

// The loaded-cart direction list of a good, or none.
const std::vector<eTextureCollection>* loadedCartList(const eCharacterTextures& t,
                                                      eResourceType type) {
    const eCartTextures& c = t.cart;
    switch(static_cast<int>(type)) {
    case eResourceType::urchin: return &c.urchin;
    case eResourceType::fish: return &c.fish;
    case eResourceType::meat: return &c.meat;
    case eResourceType::cheese: return &c.cheese;
    case eResourceType::carrots: return &c.carrots;
    case eResourceType::onions: return &c.onions;
    case eResourceType::wheat: return &c.wheat;
    case eResourceType::bronze: return &c.bronze;
    case eResourceType::grapes: return &c.grapes;
    case eResourceType::olives: return &c.olives;
    case eResourceType::fleece: return &c.fleece;
    case eResourceType::armor: return &c.armor;
    case eResourceType::oliveOil: return &c.oliveOil;
    case eResourceType::wine: return &c.wine;
    case eResourceType::oranges: return &t.orangesCart;
    case eResourceType::orichalc: return &t.orichalcCart;
    // The overlay then shows the empty cart, even though something is loaded.
    default: return nullptr;
    }
}

// Where the cart stands beside the carter, by the direction seen.
constexpr double kCartOffsets[8][2] = {{0.25, -0.6}, {0.75, -0.25}, {0.85, 0.15},
                                       {0.75, 0.75}, {0.15, 0.85},  {-0.25, 0.75},
                                       {-0.75, 0.1}, {-0.25, -0.25}};
}

eCartTransporter::eCartTransporter(eGameBoard* board)
    : eBasicPatroler(board, eCharacterSpriteSet::transporter, 76) {
    eGameTextures::loadTransporter();
    eGameTextures::loadCart();
    // The cart is drawn as the carter's overlay.
    setHasOverlay(true);
}

eCartTransporter::~eCartTransporter() {
    if(mResourceType != eResourceType::none) {
        eGameBoard* const board = getBoard();
        // The amount is taken from the city of the present city id, so that id has to be the one
        // the load was booked under.
        if(eBoardCity* const city = board ? board->boardCity(cityId()) : nullptr) {
            city->goodsInTransit()[mResourceType] -= mCount;
        }
        // The load goes with the cart.
        if(eGoodsLedger* const ledger = goodsLedgerOf(board, cityId())) {
            ledger->lose(mResourceType, mCount);
        }
    }
    mResourceType = eResourceType::none;
    mCount = 0;
    removeCartFollower(mOx);
    removeCartFollower(mTrailer);
    for(const auto& f : mFollowers) removeCartFollower(f);
    mOx = nullptr;
    mTrailer = nullptr;
    mFollowers.clear();
}

void eCartTransporter::updateSprites() {
    eCharacterSpriteSet set = eCharacterSpriteSet::transporter;
    switch(mSupportKind) {
    // The hand cart returns early because its sheets have their own loaders; the other kinds share
    // the sheet loading at the end.
    case 0:
        eGameTextures::loadTransporter();
        eGameTextures::loadCart();
        setSpriteSet(eCharacterSpriteSet::transporter);
        return;
    case 1:
        // The style is read at this moment, so it has to be set before kind 1 is chosen.
        set = atlantean() ? eCharacterSpriteSet::elephant : eCharacterSpriteSet::oxHandler;
        break;
    case 2: eGameTextures::loadFoodVendor(); set = eCharacterSpriteSet::foodVendor; break;
    case 3: eGameTextures::loadFleeceVendor(); set = eCharacterSpriteSet::fleeceVendor; break;
    case 4: eGameTextures::loadOilVendor(); set = eCharacterSpriteSet::oilVendor; break;
    case 5: set = eCharacterSpriteSet::wineVendor; break;
    case 6: eGameTextures::loadArmsVendor(); set = eCharacterSpriteSet::armsVendor; break;
    case 7: eGameTextures::loadHorseVendor(); set = eCharacterSpriteSet::horseVendor; break;
    case 8: set = eCharacterSpriteSet::chariotVendorCharacter; break;
    default: return;
    }
    eGameTextures::loadCharacterSheet(set);
    setSpriteSet(set);
}

void eCartTransporter::setSupport(int kind) {
    // A change from one heavy good to another keeps the ox and trailer already there; without this
    // return they would be replaced at each change of load.
    if(kind == mSupportKind) return;
    mSupportKind = kind;
    updateSprites();
    removeCartFollower(mOx);
    removeCartFollower(mTrailer);
    mOx = nullptr;
    mTrailer = nullptr;
    // A cart off the board makes no ox or trailer: with no tile to stand
    // on they would be gone at once.
    if(kind != 1 || !tile()) return;
    eGameBoard* const board = getBoard();
    // The chain runs carter, ox, trailer: the leader moves on to the ox when there is one.
    eCharacter* leader = this;
    if(!atlantean()) {
        const auto ox = makeOx(board);
        ox->setAtlantean(atlantean());
        ox->setCityId(cityId());
        ox->setBoardCityId(cityId());
        mOx = ox.get();
        ox->setAction(makeSelfRef<eFollowAction>(this, ox.get()));
        // The local shared pointer ends with this block; standing on a tile is what keeps the ox
        // in the game.
        ox->changeTile(tile());
        leader = ox.get();
    }
    const auto trailer = makeTrailer(board);
    trailer->setAtlantean(atlantean());
    trailer->setCityId(cityId());
    trailer->setBoardCityId(cityId());
    trailer->setCart(this);
    // The flag is handed over here, so setQuarryCart has to run before the heavy load is set.
    trailer->setQuarryTrailer(mQuarryCart);
    mTrailer = trailer.get();
    const auto follow = makeSelfRef<eFollowAction>(leader, trailer.get());
    if(atlantean()) follow->setDistance(2);
    trailer->setAction(follow);
    trailer->changeTile(tile());
}

void eCartTransporter::setCarried(eResourceType type, int count) {
    eGameBoard* const board = getBoard();
    eBoardCity* const city = board ? board->boardCity(cityId()) : nullptr;
    // The old load leaves before the new one enters, which covers both cases: going from 3 wood to
    // 5 wood changes the city's wood by -3 and +5, and a change of good moves two separate
    // entries.
    if(city && mResourceType != eResourceType::none) {
        city->goodsInTransit()[mResourceType] -= mCount;
    }
    mResourceType = type;
    mCount = count;
    if(city && type != eResourceType::none) city->goodsInTransit()[type] += count;
}

void eCartTransporter::setResource(eResourceType type, int count) {
    setCarried(type, count);
    if(mSupportKind == 0 || mSupportKind == 1) {
        // An emptied ox cart keeps its ox and trailer, since takeResource leaves the good set at 0
        // units. Setting the good to none turns it back into a hand cart.
        setSupport(isHeavyGood(type) ? 1 : 0);
        return;
    }
    if(mSupportKind < 2 || mSupportKind > 8) return;
    // Done first so that the size used below counts only followers still on the board.
    pruneFollowers();
    // Kind 8 keeps two characters per unit, a horse and a chariot: 3 units want 6, so a file of 8
    // loses its last two.
    const int f = mSupportKind == 8 ? 2 : 1;
    // The wider type keeps the doubling of a large count from overflowing.
    const int64_t wanted = static_cast<int64_t>(f) * std::max(count, 0);
    // The file shrinks from the back because each walker follows the one ahead; removing from the
    // front would take away a leader.
    while(static_cast<int64_t>(mFollowers.size()) > wanted) {
        removeCartFollower(mFollowers.back());
        mFollowers.pop_back();
    }
    // Followers stand on the cart's tile: a cart off the board makes none.
    if(!tile()) return;
    // Only the missing units are made: for kind 8 with 3 units and 4 followers, 3 - 4 / 2 leaves
    // 1.
    const int units = std::max(count, 0) - static_cast<int>(mFollowers.size()) / f;
    for(int i = 0; i < units; i++) addFollowerUnit();
}

void eCartTransporter::joinFile(const std::shared_ptr<eCharacter>& c, eCharacter* leader,
                                bool takeIds) {
    c->setAction(makeSelfRef<eFollowAction>(leader, c.get()));
    if(tile()) c->changeTile(tile());
    if(takeIds) {
        c->setCityId(cityId());
        c->setBoardCityId(cityId());
        c->setAtlantean(atlantean());
    }
    // Appending keeps the list in walking order, which addFollowerUnit and pruneFollowers rely on.
    mFollowers.push_back(c.get());
}

void eCartTransporter::addFollowerUnit() {
    eCharacter* leader = this;
    // Looks from the back for the last follower still on the board; with none, the new unit
    // follows the carter.
    for(auto it = mFollowers.rbegin(); it != mFollowers.rend(); ++it) {
        if(eCharacter* const c = cartFollowerAlive(*it)) {
            leader = c;
            break;
        }
    }
    eGameBoard* const board = getBoard();
    std::shared_ptr<eCharacter> last;
    switch(mSupportKind) {
    case 7: last = makeHorse(board); break;
    case 8: {
        // The horse joins first and then leads its chariot, so each unit fills two neighbouring
        // places in the list.
        const auto horse = makeHorse(board);
        joinFile(horse, leader, false);
        leader = horse.get();
        last = makeChariot(board);
        break;
    }
    default: last = makePorter(board); break;
    }
    joinFile(last, leader, true);
}

void eCartTransporter::pruneFollowers() {
    // Those behind a gap have lost their leader, directly or further up. With four followers and
    // the second gone, the first stays and the other three are dropped.
    const auto gone = std::find_if(mFollowers.begin(), mFollowers.end(),
                                   [](const eStdPointer<eCharacter>& p) {
                                       return !cartFollowerAlive(p);
                                   });
    if(gone == mFollowers.end()) return;
    for(auto it = gone; it != mFollowers.end(); ++it) removeCartFollower(*it);
    mFollowers.erase(gone, mFollowers.end());
}

int eCartTransporter::addResource(eResourceType type, int count) {
    if(count <= 0) return 0;
    // A different good is accepted once the count is 0, even though the old good is still set.
    if(type != mResourceType && mCount > 0) return 0;
    const int old = mCount;
    // Summed in 64 bits so that a huge count cannot overflow before it is cut to the capacity.
    const int64_t sum = static_cast<int64_t>(old) + count;
    const int capacity = eResourceType::cartCapacity(type);
    // With a capacity of 8, a load of 6 and 5 offered, the sum 11 is cut to 8 and 2 is returned.
    const int now = static_cast<int>(std::min<int64_t>(sum, capacity));
    // A load set above the capacity is kept rather than cut down.
    if(now < old) return 0;
    setResource(type, now);
    return now - old;
}

int eCartTransporter::takeResource(eResourceType type, int count) {
    if(count <= 0 || type != mResourceType) return 0;
    const int taken = std::min(mCount, count);
    // Going through setResource also updates the city's goods in transit and shortens an agora
    // buyer's file.
    setResource(type, mCount - taken);
    return taken;
}

void eCartTransporter::setActionType(eCharacterActionType type) {
    setActionTypeValue(type);
    // The trailer and the agora followers are not told here.
    if(eCharacter* const ox = mOx.get()) ox->setActionType(type);
}

eCharacter::eOverlay eCartTransporter::overlay(int size) const {
    if(mSupportKind != 0 || actionType() == eCharacterActionType::none) return {};
    const int o = static_cast<int>(rotatedOrientation());
    // Guards the offset table, which has eight rows.
    if(o < 0 || o > 7) return {};
    eOverlay result;
    result.x = kCartOffsets[o][0];
    result.y = kCartOffsets[o][1];
    const eCharacterTextures* const texs = characterTexturesOfSize(size);
    if(!texs) return result;
    const std::vector<eTextureCollection>* const loaded =
            mCount > 0 ? loadedCartList(*texs, mResourceType) : nullptr;
    // The two layouts differ: a loaded cart has one collection per direction, indexed by load
    // level, while the empty cart is a single collection indexed by direction.
    if(loaded) {
        if(o >= static_cast<int>(loaded->size())) return result;
        const eTextureCollection& coll = (*loaded)[static_cast<size_t>(o)];
        const int level = cartLoadLevel(mResourceType, mCount);
        // A level without a picture leaves the texture empty but keeps the offset.
        if(level < coll.size()) result.texture = coll.getTexture(level);
        return result;
    }
    const eTextureCollection& empty = texs->cart.empty;
    if(o < empty.size()) result.texture = empty.getTexture(o);
    return result;
}

void eCartTransporter::write(eWriteStream& dst) const {
    // read takes the fields in this same order and these widths; a change on one side alone shifts
    // everything after it.
    eCharacter::write(dst);
    dst.writeInt(mCount);
    dst.writeInt(mSupportKind);
    dst.writeInt(static_cast<int32_t>(mResourceType));
    dst.writeInt(mResourceMask);
    dst.writeInt(mTasks);
    dst.writeBool(mAtHome);
    dst.writeBool(mSpread);
    dst.writeBool(mQuarryCart);
    dst.writeInt(mMaxFindDistance);
    dst.writeCharacterRef(mOx.get());
    dst.writeCharacterRef(mTrailer.get());
    dst.writeInt(static_cast<int32_t>(mFollowers.size()));
    for(const auto& f : mFollowers) dst.writeCharacterRef(f.get());
}

void eCartTransporter::read(eReadStream& src) {
    eCharacter::read(src);
    // Load and good go into locals because the members still hold the present load, which
    // setCarried has to take out of the city before storing the new one.
    int32_t count = 0;
    int32_t type = 0;
    src.readInt(count);
    src.readInt(mSupportKind);
    src.readInt(type);
    src.readInt(mResourceMask);
    src.readInt(mTasks);
    src.readBool(mAtHome);
    src.readBool(mSpread);
    src.readBool(mQuarryCart);
    src.readInt(mMaxFindDistance);
    if(src.failed()) return;
    // The load is added to the city's goods in transit.
    if(!src.checkRange(count, 0, sMaxLoad, "cart transporter load")) return;
    // Both range checks come before the load is booked, so a refused record adds nothing to the
    // city.
    if(!src.checkRange(mSupportKind, 0, 8, "cart transporter support kind")) return;
    // The load counts in the city again; the followers come with their own
    // records.
    setCarried(eResourceType(type), count);
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    eGameBoard* const board = getBoard();
    // The callback may run later, when the cart could be gone, so the weak self reference is
    // tested first.
    src.readCharacterRef(board, [this, self](eCharacter* c) {
        if(!self.expired()) mOx = c;
    });
    src.readCharacterRef(board, [this, self](eCharacter* c) {
        if(!self.expired()) mTrailer = c;
    });
    // A follower is at least its four-byte number.
    const int32_t n = src.readCount(4);
    mFollowers.clear();
    // Sized in advance so that each callback finds its own place whatever order they run in. The
    // index test in the callback covers a list that has become shorter by then.
    mFollowers.resize(static_cast<size_t>(n));
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        src.readCharacterRef(board, [this, self, i](eCharacter* c) {
            if(self.expired() || i >= static_cast<int32_t>(mFollowers.size())) return;
            mFollowers[static_cast<size_t>(i)] = c;
        });
    }
    // The kind was read straight into its member without setSupport, so the matching sprite set
    // still has to be chosen.
    updateSprites();
}

std::shared_ptr<eCartTransporter> makeCartTransporter(eGameBoard* board) {
    return makeSelfRef<eCartTransporter>(board);
}
