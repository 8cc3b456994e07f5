/*
 * Keeps a group of soldiers matched to a count and stands them around one tile. Soldiers join and
 * leave through eSoldier::setBanner(), which calls back into addSoldier() and removeSoldier(), so
 * loops that give orders walk a copy of mSoldiers. moveTo() sets the tile, placeSoldiers() deals
 * out places around it and sendToPlace() starts the march. The flags mHome, mAbroad and
 * mReinforcing decide which orders take effect, so the order in which they change matters. The
 * free functions at the end spread a whole selection of banners over the ground or return it to
 * its palace or sanctuary.
 */
#include "characters/soldiers/esoldierbanner.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include <SDL_rect.h>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/epathfinder.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/evectorhelpers.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "buildings/ebuildingtype.h"
#include "campaign/eworldboard.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/services/epalace.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/actions/esoldieraction.h"
#include "characters/echaracterfactory.h"
#include "characters/soldiers/esoldier.h"
#include "events/eenlistedforces.h"
#include "text/egametexts.h"

namespace {
// Banners are numbered in the order they are made, over the program's life.
int gBannerCounter = 0;

// Ids past the 30 names wrap around: 31 gives name 1. The second addition and remainder keep a
// negative id in range too, so -1 gives 29.
std::string bannerName(int id) {
    std::string name = gameText(138, ((id % 30) + 30) % 30);
    const std::string quot = "&quot;";
    // The search resumes one past the match, since the replacement is a single character.
    for(size_t at = name.find(quot); at != std::string::npos; at = name.find(quot, at + 1)) {
        name.replace(at, quot.size(), "\"");
    }
    return name;
}


// Null when the soldier has no action or one of another kind; callers then give it no order.
eSoldierAction* bannerSoldierAction(const eSoldier& s) {
    return dynamic_cast<eSoldierAction*>(s.action().get());
}

// The sanctuary a building belongs to: itself or, for a temple piece, its
// monument; none otherwise.
const eSanctuary* bannerSanctuaryOf(const eBuilding* b) {
    if(const auto* const s = dynamic_cast<const eSanctuary*>(b)) return s;
    if(const auto* const part = dynamic_cast<const eSanctBuilding*>(b)) {
        return dynamic_cast<const eSanctuary*>(part->monument());
    }
    return nullptr;
}
}

// mName is built from mId, so mId has to be declared before mName in the class. The board's list
// holds a plain pointer, which the destructor takes out again.
eSoldierBanner::eSoldierBanner(eSoldierBannerType type, eGameBoard* board)
    : eObject(board), mType(type), mId(gBannerCounter++), mName(bannerName(mId)) {
    if(board) board->soldierBanners().push_back(this);
}

// The soldiers go first, while the banner is still whole, because leaving their tiles can lead
// back into it.
eSoldierBanner::~eSoldierBanner() {
    killAllSoldiers();
    eGameBoard* const board = getBoard();
    if(!board) return;
    eraseFirst(board->soldierBanners(), this);
    board->removeSelectedSoldierBanner(this);
}

eTile* eSoldierBanner::placeOf(eSoldier* soldier) const {
    const auto it = mPlaces.find(soldier);
    return it == mPlaces.end() ? nullptr : it->second;
}

// Makes one soldier on the tile and enlists it; null for a banner type that raises no soldiers
// here. Both cities are set before setBanner(), which already works out places.
std::shared_ptr<eSoldier> eSoldierBanner::createSoldier(eTile* tile) {
    eGameBoard* const board = getBoard();
    if(!board || !tile) return nullptr;
    const bool atlantean = board->cityIsAtlantean(mCityId);
    eCharacterType kind;
    switch(mType) {
    using enum eSoldierBannerType;
    case hoplite: kind = static_cast<eCharacterType>(atlantean ? 47 : 45); break;
    case horseman: kind = static_cast<eCharacterType>(atlantean ? 48 : 46); break;
    case rockThrower: kind = static_cast<eCharacterType>(atlantean ? 49 : 44); break;
    case amazon: kind = static_cast<eCharacterType>(50); break;
    case aresWarrior: kind = static_cast<eCharacterType>(51); break;
    default: return nullptr;
    }
    const auto soldier = std::dynamic_pointer_cast<eSoldier>(createCharacter(kind, board));
    if(!soldier) return nullptr;
    soldier->setCityId(mCityId);
    soldier->setBoardCityId(mCurrentCityId);
    soldier->setBanner(this);
    const auto action = makeSelfRef<eSoldierAction>(soldier.get());
    soldier->setAction(action);
    soldier->changeTile(tile);
    soldier->setActionType(eCharacterActionType::stand);
    // setBanner() ran before this action was attached, so any march it ordered did not reach it.
    // The first order is therefore given here, once the soldier stands on a tile.
    if(mHome) action->goHome();
    else action->goToBanner();
    return soldier;
}

// Brings the number of soldiers in line with mCount, in both directions. It does nothing for a
// banner that is reinforcing or standing in a city other than its own.
void eSoldierBanner::update() {
    if(mReinforcing || mCityId != mCurrentCityId) return;
    // Leaving the board may destroy the banner: it is held until the end.
    const auto self = selfRefIsSet() ? ref() : nullptr;
    removeDead();
    // Missing soldiers are raised only while the banner is called out; at home or abroad it stays
    // short until a later update.
    if(!mHome && !mAbroad) {
        while(static_cast<int>(mSoldiers.size()) < mCount) {
            // This number serves just the search for a house. createSoldier() picks the real type,
            // so an Atlantean hoplite banner searches with 45 but raises a 47.
            int kind = 0;
            switch(mType) {
            case eSoldierBannerType::hoplite: kind = 45; break;
            case eSoldierBannerType::horseman: kind = 46; break;
            case eSoldierBannerType::rockThrower: kind = 44; break;
            case eSoldierBannerType::amazon: kind = 50; break;
            case eSoldierBannerType::aresWarrior: kind = 51; break;
            default: return;
            }
            eBuilding* const home = findSoldierHome(kind, mCityId, getBoard());
            if(!home || !home->centreTile()) break;
            // createSoldier() adds to mSoldiers through setBanner(), which is what ends the loop.
            // A failure has to break out, or the loop would spin without progress.
            if(!createSoldier(home->centreTile())) break;
        }
    }
    // Surplus soldiers leave from the back: with a count of 5 and 7 soldiers, the last two go
    // home. A negative count is treated as zero.
    while(static_cast<int>(mSoldiers.size()) > std::max(mCount, 0)) {
        eSoldier* const s = mSoldiers.back().get();
        if(!s) {
            mSoldiers.pop_back();
            continue;
        }
        // The reference keeps the soldier alive until it has left the banner; setBanner(nullptr)
        // is what shortens mSoldiers and moves the loop on.
        const auto held = s->ref<eSoldier>();
        if(eSoldierAction* const a = bannerSoldierAction(*s)) a->goHome();
        s->setBanner(nullptr);
    }
    if(mCount > 0 || !mSoldiers.empty()) {
        placeSoldiers();
        return;
    }
    // With no count and no soldiers left, a banner of the own army leaves the board; other types
    // remain, empty.
    if(!isOwnArmyBannerType(mType)) return;
    if(eGameBoard* const board = getBoard()) board->removeSoldierBanner(this);
}

// Turns out a banner that is at home and has no effect on one already out, or abroad without
// reinforcing.
void eSoldierBanner::callOut() {
    if(mAbroad && !mReinforcing) return;
    if(!mHome) return;
    mHome = false;
    // A copy is walked, so the loop stays valid if an order makes a soldier leave mSoldiers.
    const auto soldiers = mSoldiers;
    for(const auto& p : soldiers) {
        eSoldier* const s = p.get();
        if(!s || !s->alive()) continue;
        if(eSoldierAction* const a = bannerSoldierAction(*s)) a->goToBanner();
    }
    // mHome must already be false here, since update() raises missing soldiers only for a banner
    // that is out.
    update();
}

// Has two meanings. On its own land the banner sends its soldiers home; as a reinforcement in
// another city it is struck from the host's records and goes back abroad. A banner abroad that is
// not reinforcing ignores the call.
void eSoldierBanner::goHome() {
    if(!mAbroad) {
        if(mReinforcing || mCityId != mCurrentCityId || mHome) return;
        mHome = true;
        const auto soldiers = mSoldiers;
        for(const auto& p : soldiers) {
            eSoldier* const s = p.get();
            if(!s || !s->alive()) continue;
            if(eSoldierAction* const a = bannerSoldierAction(*s)) a->goHome();
        }
        return;
    }
    if(!mReinforcing) return;
    // The host's record may hold the banner's last owner.
    const auto self = selfRefIsSet() ? ref() : nullptr;
    eGameBoard* const board = getBoard();
    if(eBoardCity* const host = board ? board->boardCity(mCurrentCityId) : nullptr) {
        // It leaves the first record of the forces the host received that
        // holds it: a player's stationed reinforcements, or an aid.
        const auto leave = [this](auto& records, const auto& bannersOf) {
            // Returns right after erasing, because the iterators are no longer good then. A record
            // left without banners goes as well.
            for(auto it = records.begin(); it != records.end(); ++it) {
                auto& banners = bannersOf(*it);
                const auto b = std::find_if(banners.begin(), banners.end(),
                                            [this](const auto& p) { return p.get() == this; });
                if(b == banners.end()) continue;
                banners.erase(b);
                if(banners.empty()) records.erase(it);
                return true;
            }
            return false;
        };
        // The accessors return references, so the erase reaches the host's own record and not a
        // copy.
        const bool stationed = leave(host->forcesAbroad(), [](auto& entry) -> auto& {
            return entry.first.banners;
        });
        // The aid lists are searched only when no stationed record held the banner, so it is taken
        // out of one record at most.
        if(!stationed) {
            leave(host->militaryAid(), [](auto& aid) -> auto& { return aid->banners; });
        }
    }
    // mReinforcing has to stay set until goAbroad() is done: mAbroad is already true, and without
    // the flag goAbroad() would return at its first test.
    goAbroad();
    mReinforcing = false;
}

void eSoldierBanner::goAbroad() {
    if(mAbroad && !mReinforcing) return;
    eGameBoard* const board = getBoard();
    if(mSelected) {
        mSelected = false;
        if(board) board->removeSelectedSoldierBanner(this);
    }
    // callOut() has to come before mAbroad is set. Afterwards it would refuse a banner that is not
    // reinforcing, and its update() would no longer raise missing soldiers.
    if(mHome) callOut();
    mAbroad = true;
    const auto soldiers = mSoldiers;
    for(const auto& p : soldiers) {
        eSoldier* const s = p.get();
        if(!s || !s->alive()) continue;
        if(eSoldierAction* const a = bannerSoldierAction(*s)) a->goAbroad();
    }
    // The tile's marker is cleared only if it is still this banner's; another banner may have
    // taken the tile since. Without mTile, placeSoldiers() does nothing until the next moveTo().
    if(mTile && mTile->soldierBanner() == this) mTile->setSoldierBanner(nullptr);
    mTile = nullptr;
}

// Takes every soldier off the map without touching mCount. The list is moved out first, so a
// removeSoldier() call made on the way finds nothing, leaves the walked vector alone and skips the
// work of new places.
void eSoldierBanner::killAllSoldiers() {
    const auto soldiers = std::move(mSoldiers);
    mSoldiers.clear();
    for(const auto& p : soldiers) {
        if(eSoldier* const s = p.get()) s->changeTile(nullptr);
    }
}

// No test for duplicates is made here. eSoldier::setBanner() leaves the old banner before joining,
// even when both are the same one, and so keeps a single entry.
void eSoldierBanner::addSoldier(eSoldier* soldier) {
    if(soldier) mSoldiers.emplace_back(soldier);
}

// Compares stored addresses through raw(), because a soldier leaving from its destructor may no
// longer be reachable through get(). The place is dropped even when the soldier is not in the
// list.
void eSoldierBanner::removeSoldier(eSoldier* soldier) {
    mPlaces.erase(soldier);
    const auto it = std::find_if(mSoldiers.begin(), mSoldiers.end(),
                                 [soldier](const auto& p) { return p.raw() == soldier; });
    if(it == mSoldiers.end()) return;
    mSoldiers.erase(it);
    // A soldier destroyed with its board needs no new places.
    eGameBoard* const board = getBoard();
    if(board && board->alive()) placeSoldiers();
}

// Walks a copy because removeSoldier() comes back here through placeSoldiers(). The nesting ends
// since each removal shortens the list, and a soldier already taken by the inner call is simply
// not found by the outer one.
void eSoldierBanner::removeDead() {
    const auto soldiers = mSoldiers;
    for(const auto& p : soldiers) {
        eSoldier* const s = p.get();
        if(!s) {
            const auto it = std::find_if(mSoldiers.begin(), mSoldiers.end(), [&p](const auto& q) {
                // An address can be reused by a newer soldier. Asking for an empty get() as well
                // keeps a living soldier at the same address from being erased.
                return q.raw() == p.raw() && !q.get();
            });
            if(it != mSoldiers.end()) mSoldiers.erase(it);
            continue;
        }
        if(!s->alive()) removeSoldier(s);
    }
}

// On land of the owner's team the tile must be plainly walkable. On other land a road will do, or
// ground that would be walkable if its building were ignored.
bool eSoldierBanner::canStandOn(const eTile* tile) const {
    const eGameBoard* const board = getBoard();
    if(!tile || !board) return false;
    if(board->teamOfCity(mCityId) == board->teamOfCity(mCurrentCityId)) {
        return tile->isWalkable();
    }
    return tile->hasRoad() || tile->isWalkableIgnoringBuildings();
}

// Deals the soldiers, in list order, to usable tiles in growing rings around mTile: the first gets
// the banner's own tile if it can be stood on, the rest the nearest rings. It only records places;
// sendToPlace() and teleportSoldiers() act on them.
void eSoldierBanner::placeSoldiers() {
    if(!mTile) return;
    removeDead();
    eGameBoard* const board = getBoard();
    if(!board) return;
    const int x = mTile->x();
    const int y = mTile->y();
    size_t next = 0;
    for(int radius = 0; next < mSoldiers.size(); radius++) {
        bool anyTile = false;
        iterateSquareRing(radius, [&](int& dx, int& dy) {
            eTile* const t = tileAtXY(board, x + dx, y + dy);
            if(!t) return false;
            anyTile = true;
            if(t->cityId() != mCurrentCityId || !canStandOn(t)) return false;
            while(next < mSoldiers.size() && !mSoldiers[next].get()) next++;
            // Returning true ends the ring early once no soldier is left to place; false moves on
            // to the next tile.
            if(next >= mSoldiers.size()) return true;
            mPlaces[mSoldiers[next].get()] = t;
            next++;
            return next >= mSoldiers.size();
        });
        // Every larger ring lies off the board too: the rest have no place,
        // not even the one they had.
        if(!anyTile) {
            for(; next < mSoldiers.size(); next++) mPlaces.erase(mSoldiers[next].get());
            break;
        }
    }
}

// Starts the walk to the recorded place, so placeSoldiers() must have run first. A dead soldier,
// or one without a place or a soldier action, is left as it is.
void eSoldierBanner::sendToPlace(eSoldier* soldier) {
    if(!soldier || !soldier->alive()) return;
    eTile* const place = placeOf(soldier);
    if(!place) return;
    eSoldierAction* const a = bannerSoldierAction(*soldier);
    if(!a) return;
    // Invaders may break off to chase on the way; soldiers of other banners have the flag cleared.
    a->setChaseWhileWalking(mType == eSoldierBannerType::invader);
    a->goTo(place->x(), place->y(), 0);
}

// Puts soldiers on their places at once, without a walk. The current action is dropped so that an
// earlier march does not carry on from the new tile.
void eSoldierBanner::teleportSoldiers() {
    const auto soldiers = mSoldiers;
    for(const auto& p : soldiers) {
        eSoldier* const s = p.get();
        if(!s) continue;
        eTile* const place = placeOf(s);
        if(!place) continue;
        s->changeTile(place);
        if(eSoldierAction* const a = bannerSoldierAction(*s)) a->setCurrentAction(nullptr);
    }
}

// Decides from the active player's side: the banner must stand in one of that player's cities and
// either belong to the player or be a reinforcement there. An invader from another player
// therefore gets no marker.
bool eSoldierBanner::showsMarker() const {
    const eGameBoard* const board = getBoard();
    if(!board) return false;
    const int human = board->activePlayerId();
    if(playerOfCity(board, mCurrentCityId) != human) return false;
    if(playerOfCity(board, mCityId) == human) return true;
    return mReinforcing;
}

// Does nothing off the board or when the tile is unchanged, so a repeated call does not send the
// soldiers again.
void eSoldierBanner::moveTo(int x, int y) {
    eGameBoard* const board = getBoard();
    eTile* const tile = board ? tileAtXY(board, x, y) : nullptr;
    if(!tile || tile == mTile) return;
    if(showsMarker()) {
        if(mTile && mTile->soldierBanner() == this) mTile->setSoldierBanner(nullptr);
        tile->setSoldierBanner(this);
    }
    // mTile changes before placeSoldiers(), which centres the places on it.
    mTile = tile;
    placeSoldiers();
    // At home the places are kept up to date, but nobody marches.
    if(mHome) return;
    const auto soldiers = mSoldiers;
    for(const auto& p : soldiers) sendToPlace(p.get());
}

// Moves the banner to the first free spot at its palace or sanctuary. If there is no such building
// or all its spots are taken, the banner stays where it is.
void eSoldierBanner::placeAtPalace() {
    if(mCityId != mCurrentCityId) return;
    eGameBoard* const board = getBoard();
    eBoardCity* const city = board ? board->boardCity(mCityId) : nullptr;
    if(!city) return;
    std::vector<eTile*> spots;
    if(isOwnArmyBannerType(mType)) {
        // The tiles of the palace's kind-0 palace tiles, in the palace's
        // order.
        if(const auto* const palace = dynamic_cast<const ePalace*>(city->palace())) {
            for(const ePalaceTile* const pt : palace->tiles()) {
                if(pt && pt->kind() == 0) spots.push_back(pt->centreTile());
            }
        }
    } else if(mType == eSoldierBannerType::amazon || mType == eSoldierBannerType::aresWarrior) {
        const int god = mType == eSoldierBannerType::amazon ? 3 : 2;
        if(const auto* const s = dynamic_cast<const eSanctuary*>(city->sanctuaryOf(god))) {
            spots = s->bannerSpots();
        }
    }
    for(eTile* const t : spots) {
        if(!t || t->soldierBanner()) continue;
        // moveTo() marks the tile when the banner shows a marker, so the next banner placed passes
        // over this spot.
        moveTo(t->x(), t->y());
        return;
    }
}

// The fields go out in exactly the order read() takes them in; a change to one needs the same
// change in the other.
void eSoldierBanner::write(eWriteStream& dst) const {
    dst.writeInt(mIoId);
    dst.writeBool(mReinforcing);
    dst.writeBool(mHome);
    dst.writeBool(mAbroad);
    dst.writeTile(mTile);
    dst.writeInt(mCount);
    dst.writeInt(mCityId);
    dst.writeInt(mCurrentCityId);
    // The places in the soldiers' order (the map's own order follows the
    // soldiers' addresses), then any of a soldier not in the list by its
    // number.
    dst.writeInt(static_cast<int32_t>(mPlaces.size()));
    std::vector<const eSoldier*> written;
    written.reserve(mPlaces.size());
    for(const auto& p : mSoldiers) {
        const auto it = mPlaces.find(p.raw());
        if(it == mPlaces.end()) continue;
        // The number written above is mPlaces.size(), so each place must go out once. A soldier
        // listed twice would otherwise add a pair that the count does not cover.
        if(std::find(written.begin(), written.end(), it->first) != written.end()) continue;
        written.push_back(it->first);
        dst.writeTile(it->second);
        dst.writeCharacterRef(it->first);
    }
    if(written.size() < mPlaces.size()) {
        std::vector<std::pair<eSoldier*, eTile*>> rest;
        for(const auto& place : mPlaces) {
            if(std::find(written.begin(), written.end(), place.first) == written.end()) {
                rest.push_back(place);
            }
        }
        // Sorting by number keeps the output independent of memory addresses.
        std::sort(rest.begin(), rest.end(), [](const auto& a, const auto& b) {
            return a.first->ioId() < b.first->ioId();
        });
        for(const auto& [soldier, tile] : rest) {
            dst.writeTile(tile);
            dst.writeCharacterRef(soldier);
        }
    }
    dst.writeInt(static_cast<int32_t>(mSoldiers.size()));
    for(const auto& s : mSoldiers) dst.writeCharacterRef(s.get());
    dst.writeBool(mReturning);
    dst.writeInt(mAbroadIndex);
}

// Plain values are read at once, while soldiers are resolved later through callbacks. Each
// callback checks the weak self reference first, as the banner may be gone by the time it runs.
void eSoldierBanner::read(eReadStream& src) {
    eGameBoard* const board = getBoard();
    src.readInt(mIoId);
    src.readBool(mReinforcing);
    src.readBool(mHome);
    src.readBool(mAbroad);
    eTile* const tile = src.readTile(board);
    // Soldiers are raised until there are that many: no more than a banner
    // can be given.
    src.readIntInRange(mCount, 0, sMaxCount, "soldier banner count");
    src.readInt(mCityId);
    src.readInt(mCurrentCityId);
    if(src.failed()) return;
    mTile = tile;
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    // A place is at least a present byte and a soldier's number.
    // The soldiers and their places take only soldiers that name this
    // banner, once each: a soldier of another banner would never leave
    // this one's list. Soldiers name their banner in their own fix-ups,
    // after the banners' (banners are read before characters), so the
    // test runs in a fix-up queued by this one.
    eReadStream* const stream = &src;
    const auto ownSoldier = [this](eCharacter* c) -> eSoldier* {
        auto* const s = dynamic_cast<eSoldier*>(c);
        return s && s->banner() == this ? s : nullptr;
    };
    const int32_t n = src.readCount(5);
    for(int32_t i = 0; i < n && !src.failed(); i++) {
        eTile* const place = src.readTile(board);
        src.readCharacterRef(board, [this, self, place, stream, ownSoldier](eCharacter* c) {
            if(self.expired() || !c) return;
            stream->addFixup([this, self, place, c, ownSoldier]() {
                if(self.expired()) return;
                // emplace() keeps the first place if the data names the same soldier twice.
                if(eSoldier* const s = ownSoldier(c)) mPlaces.emplace(s, place);
            });
        });
    }
    // An entry here is just a soldier's number, hence 4 where a place needed 5.
    const int32_t m = src.readCount(4);
    for(int32_t i = 0; i < m && !src.failed(); i++) {
        src.readCharacterRef(board, [this, self, stream, ownSoldier](eCharacter* c) {
            if(self.expired() || !c) return;
            stream->addFixup([this, self, c, ownSoldier]() {
                if(self.expired()) return;
                eSoldier* const s = ownSoldier(c);
                if(!s) return;
                for(const auto& p : mSoldiers) {
                    if(p.raw() == s) return;
                }
                mSoldiers.emplace_back(s);
            });
        });
    }
    src.readBool(mReturning);
    // The world city a banner abroad is recalled to indexes the world's
    // list.
    const eWorldBoard* const world = board ? board->worldBoard() : nullptr;
    // With 12 world cities the last valid index is 11; with none, only -1 passes. Without a world
    // board there is no list to check against, so the limit is left wide open.
    const int64_t lastCity = world ? int64_t(world->cities().size()) - 1 : INT32_MAX;
    src.readIntInRange(mAbroadIndex, -1, lastCity, "soldier banner abroad city");
    if(src.failed()) return;
    // The marker waits until the end because showsMarker() depends on both cities and
    // mReinforcing, which have to be read first.
    if(mTile && showsMarker()) mTile->setSoldierBanner(this);
}

// Uses the same text group as bannerName(), beyond its first 30 entries. A type without a name
// there gives an empty string.
std::string soldierBannerTypeName(eSoldierBannerType type, bool second) {
    int index = -1;
    switch(type) {
    case eSoldierBannerType::hoplite: index = second ? 79 : 72; break;
    case eSoldierBannerType::horseman: index = second ? 80 : 71; break;
    case eSoldierBannerType::rockThrower: index = second ? 77 : 74; break;
    case eSoldierBannerType::foreign: index = second ? 76 : 73; break;
    default: return "";
    }
    return gameText(138, index);
}

// Sends back the banners that belong at the building on the tile and leaves the others in the
// list. On a palace, a selection of hoplites and amazons places the hoplites and keeps the amazons
// for the caller.
void recallBanners(std::vector<std::shared_ptr<eSoldierBanner>>& banners, int x, int y,
                   eGameBoard* board) {
    if(banners.empty() || !board) return;
    eTile* const tile = tileAtXY(board, x, y);
    if(!tile) return;
    const auto& first = banners.front();
    // The first banner answers for the whole list: the tile must lie in its own city, and it must
    // be standing there.
    if(!first || tile->cityId() != first->cityId() || tile->cityId() != first->currentCityId()) {
        return;
    }
    const eBuilding* const b = tile->building().get();
    if(!b) return;
    using enum eSoldierBannerType;
    std::vector<eSoldierBannerType> recalled;
    const eBuildingType type = b->type();
    if(type == eBuildingType::palace || type == eBuildingType::palaceTile) {
        recalled = {hoplite, horseman, rockThrower};
    } else if(const eSanctuary* const s = bannerSanctuaryOf(b)) {
        if(s->godType() == eGodType::artemis) recalled = {amazon};
        else if(s->godType() == eGodType::ares) recalled = {aresWarrior};
    }
    if(recalled.empty()) return;
    std::vector<std::shared_ptr<eSoldierBanner>> rest;
    const auto list = banners;
    for(const auto& banner : list) {
        if(banner && std::find(recalled.begin(), recalled.end(), banner->type()) !=
                             recalled.end()) {
            // The banner counts as dealt with even if no free spot was found, so it does not
            // return to the list.
            banner->placeAtPalace();
        } else {
            rest.push_back(banner);
        }
    }
    banners = std::move(rest);
}

// Spreads the selection around the given tile, after recallBanners() has taken out those that
// belong at a building there. The list is empty afterwards whether or not anyone moved, so callers
// must not reuse it.
void placeBanners(std::vector<std::shared_ptr<eSoldierBanner>>& banners, int x, int y,
                  eGameBoard* board, int margin) {
    recallBanners(banners, x, y, board);
    if(banners.empty() || !board || !banners.front()) {
        banners.clear();
        return;
    }
    const auto first = banners.front();
    const eCityId c = first->currentCityId();
    // The first banner's tests stand for all: they share their cities.
    const auto stands = [&first, c](const eTile* t) {
        return t && t->cityId() == c && first->canStandOn(t);
    };
    const bool enemyLand = board->teamOfCity(c) != board->teamOfCity(first->cityId());
    eTile* start = nullptr;
    // The search for a starting tile stops at radius 8. If nothing suitable turns up, no banner
    // moves.
    for(int radius = 0; radius <= 8 && !start; radius++) {
        iterateSquareRing(radius, [&](int& dx, int& dy) {
            eTile* const t = tileAtXY(board, x + dx, y + dy);
            if(!stands(t)) return false;
            // Rows get twice the margin of columns. With margin 2 on a board 100 wide and 200
            // high, columns 2 to 98 and rows 4 to 196 qualify.
            if(t->column() < margin || t->column() > board->width() - margin) return false;
            if(t->row() < 2 * margin || t->row() > board->height() - 2 * margin) return false;
            // On land of the own team a tile with a banner is passed over; on enemy land it may
            // still serve as the start.
            if(!enemyLand && t->soldierBanner()) return false;
            start = t;
            return true;
        }, 3);
    }
    if(start) {
        std::vector<eTile*> chosen;
        const SDL_Rect bounds{0, 0, board->width(), board->height()};
        const auto list = banners;
        for(const auto& banner : list) {
            // The first test says which tiles the search may cross, the second where it may end:
            // on usable ground away from the targets already chosen.
            ePathFinder finder(
                [&stands](eTileBase* t) { return stands(static_cast<eTile*>(t)); },
                [&stands, &chosen](eTileBase* t) {
                    if(!stands(static_cast<eTile*>(t))) return false;
                    for(const eTile* const g : chosen) {
                        const double dx = t->x() - g->x();
                        const double dy = t->y() - g->y();
                        // Targets keep a distance of at least 3. An offset of 2 and 2 gives about
                        // 2.83 and is refused, while 3 and 0 gives exactly 3 and passes.
                        if(std::sqrt(dx * dx + dy * dy) < 3) return false;
                    }
                    return true;
                });
            // Once one banner finds no target the rest are not tried and stay where they stand.
            if(!finder.findPath(bounds, start, 100, true, board->width(), board->height())) break;
            eTile* const target = tileAtXY(board, finder.endX(), finder.endY());
            if(!target) break;
            // Recorded before the next search, which is what keeps the following banner clear of
            // this one.
            chosen.push_back(target);
            if(banner) banner->moveTo(target->x(), target->y());
        }
    }
    banners.clear();
}
