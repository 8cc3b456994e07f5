/*
 * Runs the life of a god's sanctuary on top of eMonument: it enters the city's list, hands out the
 * god's gifts once when building is complete, and clears placeholders and sacred trees on erase.
 * What it does for a god follows from godType(), which derives from the building type.
 * mSpecialTiles holds the tiles for gifts and is shared by completion, erasing and saving.
 * mCompleted guards the gifts; it is not written here but worked out again from the progress after
 * loading.
 */
#include "buildings/sanctuaries/esanctuary.h"

#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/eevent.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/production/eresourcebuilding.h"
#include "buildings/sanctuaries/egodsanctuaries.h"
#include "buildings/sanctuaries/esanctuarywithwarriors.h"
#include "characters/gods/egod.h"
#include "textures/egametextures.h"

eSanctuary::eSanctuary(eGameBoard* board, eBuildingType type, int width, int height,
                       int maxEmployees, eCityId cityId)
    : eMonument(board, type, width, height, maxEmployees, cityId) {
    // Its parts draw from the sanctuary sheets and the god's statues.
    eGameTextures::loadSanctuary();
    // The base constructor has stored the type by now, so godType() can already be used.
    loadSanctuaryTextures(godType());
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId)) city->sanctuaries().push_back(this);
}

// The city's list holds bare pointers, so the entry has to go before the object does. A board that
// is no longer alive is left alone.
eSanctuary::~eSanctuary() {
    eGameBoard* const board = getBoard();
    if(!board || !board->alive()) return;
    if(eBoardCity* const city = board->boardCity(cityId())) std::erase(city->sanctuaries(), this);
}

eGodType eSanctuary::godType() const {
    const int t = static_cast<int>(type());
    if(t < 97 || t > 109) return eGodType::aphrodite;
    return static_cast<eGodType>(t - 96);
}

namespace {
// The gods whose gifts change the city's resource tiles.
bool changesResourceTiles(eGodType god) {
    // Completion and erase both ask this, so the city's counter moves when the gifts arrive and
    // again when the sanctuary goes.
    return god == eGodType::demeter || god == eGodType::hades || god == eGodType::hephaestus;
}

bool isTerrain(const eTile& tile, eTerrain terrain) { return tile.terrain() == terrain; }
}

void eSanctuary::partBuilt() {
    // The rounded progress reads 100 while a last stage may still be open:
    // the completion runs only the first time.
    if(mCompleted || progress() < 100) return;
    mCompleted = true;
    eGameBoard* const board = getBoard();
    eBoardCity* const city = board ? board->boardCity(cityId()) : nullptr;
    if(city) city->incMonumentChanges();
    const eGodType god = godType();
    for(eTile* const tile : mSpecialTiles) {
        if(!tile) continue;
        const auto b = tile->building();
        // The qualified call skips any override of erase, and it comes first so that the
        // placeholder is gone before a tree is set on the tile.
        if(b && b->type() == eBuildingType::placeholder) b->eBuilding::erase();
        // Three gods plant a tree, of kind 0, 1 or 2, and two change the terrain. Demeter's gift
        // lies around the sanctuary and is handled after the loop.
        switch(god) {
        case eGodType::athena: plantResource(0, tile); break;
        case eGodType::dionysus: plantResource(1, tile); break;
        case eGodType::hera: plantResource(2, tile); break;
        case eGodType::hades: tile->setTerrain(eTerrain::silver); break;
        case eGodType::hephaestus: tile->setTerrain(eTerrain::copper); break;
        default: break;
        }
    }
    if(god == eGodType::demeter && board) {
        const SDL_Rect r = tileRect();
        // The band is three tiles wide on every side: a 4 x 4 sanctuary at (10, 10) scans x and y
        // from 7 to 16 and skips its own 10 to 13.
        for(int x = r.x - 3; x < r.x + r.w + 3; x++) {
            for(int y = r.y - 3; y < r.y + r.h + 3; y++) {
                if(x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) continue;
                eTile* const t = tileAtXY(board, x, y);
                if(!t) continue;
                if(isTerrain(*t, eTerrain::dry) || isTerrain(*t, eTerrain::forest) ||
                   isTerrain(*t, eTerrain::choppedForest)) {
                    t->setTerrain(eTerrain::fertile);
                }
            }
        }
    }
    if(city && changesResourceTiles(god)) city->incResourceTileChanges();
    if(board) {
        // Sent last, so the handler finds the gifts already in place.
        if(const auto& handler = board->eventHandler()) {
            eEventData ed(1, cityId());
            ed.god = god;
            ed.tile = centreTile();
            handler(eEvent::sanctuaryComplete, ed);
        }
    }
}

// Puts a 1 x 1 resource building on the tile and marks it as the sanctuary's. It gets its centre
// and rectangle before the tile points to it, and the link is made from both ends, with
// setBuilding and addUnderTile.
void eSanctuary::plantResource(int kind, eTile* tile) {
    eGameBoard* const board = getBoard();
    if(!board || !tile) return;
    const auto tree = makeSelfRef<eResourceBuilding>(board, kind, cityId());
    tree->setSanctuaryOwned(true);
    tree->setCentreTile(tile);
    tree->setTileRect({tile->x(), tile->y(), 1, 1});
    tile->setBuilding(tree);
    tile->copiesChanged();
    tree->addUnderTile(tile);
}

void eSanctuary::erase() {
    eGameBoard* const board = getBoard();
    // Sacred trees and placeholders go as plain buildings: their own erase
    // keeps them standing.
    std::vector<eTerrain> terrains;
    // A null tile gets an entry too, so terrains and mSpecialTiles keep the same indexes for the
    // last loop.
    for(eTile* const tile : mSpecialTiles) {
        terrains.push_back(tile ? tile->terrain() : eTerrain::none);
        if(!tile) continue;
        const auto b = tile->building();
        if(!b) continue;
        const int t = static_cast<int>(b->type());
        if((t >= 21 && t <= 23) || b->type() == eBuildingType::placeholder) b->eBuilding::erase();
    }
    eBoardCity* const city = board ? board->boardCity(cityId()) : nullptr;
    if(city && changesResourceTiles(godType())) city->incResourceTileChanges();
    eMonument::erase();
    // The god's ore stays where it was given.
    for(size_t i = 0; i < mSpecialTiles.size(); i++) {
        eTile* const tile = mSpecialTiles[i];
        if(tile && tile->terrain() != terrains[i]) tile->setTerrain(terrains[i]);
    }
}

// read takes the fields in exactly this order, so a change here needs the same change there. The
// god is stored by io-id, -1 for none, and each tile list as a count and then its tiles.
void eSanctuary::write(eWriteStream& dst) const {
    eMonument::write(dst);
    const eCharacter* const god = mGod.get();
    dst.writeInt(god ? god->ioId() : -1);
    dst.writeInt(mArrivalCountdown);
    dst.writeBool(mGodAway);
    dst.writeBool(mHelpPending);
    dst.writeInt(mRetryTime);
    dst.writeInt(mTimeSinceHelp);
    for(const auto* list : {&mBannerSpots, &mSpecialTiles}) {
        dst.writeInt(static_cast<int>(list->size()));
        for(const eTile* const t : *list) dst.writeTile(t);
    }
}

void eSanctuary::read(eReadStream& src) {
    eMonument::read(src);
    if(src.failed()) return;
    eGameBoard* const board = getBoard();
    const std::weak_ptr<eStdSelfRef> self = weakRef();
    const eGodType god = godType();
    eReadStream* const stream = &src;
    // The callback may run after read has returned, so it holds a weak reference and does nothing
    // if the sanctuary is gone. No character at all is accepted; one that is present has to be an
    // eGod of this sanctuary's own god.
    src.readCharacterRef(board, [this, self, stream, god](eCharacter* c) {
        if(self.expired()) return;
        const eGod* const g = dynamic_cast<const eGod*>(c);
        if(c && (!g || g->godType() != god)) {
            stream->fail("sanctuary god names another kind of character");
            return;
        }
        mGod = c;
    });
    // The countdown may be negative, but the two times below must be zero or more.
    src.readIntInRange(mArrivalCountdown, INT32_MIN, INT32_MAX, "sanctuary arrival countdown");
    src.readBool(mGodAway);
    src.readBool(mHelpPending);
    src.readIntInRange(mRetryTime, 0, INT32_MAX, "sanctuary retry time");
    src.readIntInRange(mTimeSinceHelp, 0, INT32_MAX, "sanctuary time since help");
    mBannerSpots.clear();
    mSpecialTiles.clear();
    const char* const names[2] = {"sanctuary banner spot", "sanctuary special tile"};
    std::vector<eTile*>* const lists[2] = {&mBannerSpots, &mSpecialTiles};
    for(int l = 0; l < 2 && !src.failed(); l++) {
        const int32_t n = src.readCount(9);
        for(int32_t i = 0; i < n && !src.failed(); i++) {
            eTile* const t = src.readTile(board);
            if(src.failed()) break;
            // Fails the load rather than keep a null pointer in the list.
            if(!t) {
                src.fail(std::string(names[l]) + " is not a tile of the board");
                break;
            }
            lists[l]->push_back(t);
        }
    }
    if(src.failed()) return;
    // A complete sanctuary has given its gifts already.
    // The pieces join the part list in fix-ups of their own, so the test
    // runs one round later.
    src.addFixup([this, self, stream]() {
        stream->addFixup([this, self]() {
            if(!self.expired()) mCompleted = progress() >= 100;
        });
    });
}

// Objects are made through makeSelfRef and handed back as their base. A type without a case gives
// null, so callers have to test the result, and a new sanctuary class needs its case here.
std::shared_ptr<eSanctuary> createSanctuary(eBuildingType type, int width, int height,
                                            eGameBoard* board, eCityId cityId) {
    switch(type) {
    case eBuildingType::sanctuaryAphrodite:
        return makeSelfRef<eAphroditeSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryApollo:
        return makeSelfRef<eApolloSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryAres:
        return makeSelfRef<eAresSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryArtemis:
        return makeSelfRef<eArtemisSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryAthena:
        return makeSelfRef<eAthenaSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryAtlas:
        return makeSelfRef<eAtlasSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryDemeter:
        return makeSelfRef<eDemeterSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryDionysus:
        return makeSelfRef<eDionysusSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryHades:
        return makeSelfRef<eHadesSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryHephaestus:
        return makeSelfRef<eHephaestusSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryHera:
        return makeSelfRef<eHeraSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryHermes:
        return makeSelfRef<eHermesSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryKoralith:
        return makeSelfRef<eKoralithSanctuary>(width, height, board, cityId);
    case eBuildingType::sanctuaryTesk:
        return makeSelfRef<eTeskSanctuary>(width, height, board, cityId);
    default: return nullptr;
    }
}

// The table is indexed by the god's number: god 1 costs 20 and god 13 costs 48. Numbers outside
// 0-13 cost 0 instead of reading past the table, so a longer table needs a new bound as well.
int sanctuaryMarbleCost(int god) {
    static const int costs[14] = {11, 20, 13, 20, 24, 25, 27, 8, 37, 13, 30, 9, 37, 48};
    if(god < 0 || god > 13) return 0;
    return costs[god];
}
