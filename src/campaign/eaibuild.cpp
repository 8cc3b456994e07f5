/*
 * Turns one entry of a city plan into buildings on the board. tryBuildAIBuilding is the guarded
 * way in: it tests the type and the sites, clears them unless building free, and hands over to
 * buildAIBuilding. That one sends animals, types 96 to 109 and the composite buildings down their
 * own paths, and the rest to creatorOf, whose result is a function the board calls to make the
 * object. Testing has to come before clearing, because clearing erases what stands there. The
 * creators hold the board by reference, so they must not outlive it.
 */
#include "campaign/eaibuild.h"

#include <functional>

#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/aesthetics/eaestheticsbuilding.h"
#include "buildings/aesthetics/ecolumn.h"
#include "buildings/aesthetics/ecommemorative.h"
#include "buildings/aesthetics/epark.h"
#include "buildings/aesthetics/ewaterpark.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/culture/ebibliotheke.h"
#include "buildings/culture/ecollege.h"
#include "buildings/culture/edramaschool.h"
#include "buildings/culture/egymnasium.h"
#include "buildings/culture/einventorsworkshop.h"
#include "buildings/culture/elaboratory.h"
#include "buildings/culture/emuseum.h"
#include "buildings/culture/eobservatory.h"
#include "buildings/culture/epodium.h"
#include "buildings/culture/estadium.h"
#include "buildings/culture/etheater.h"
#include "buildings/culture/euniversity.h"
#include "buildings/eavenue.h"
#include "buildings/eplaceholder.h"
#include "buildings/eroad.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/production/earmory.h"
#include "buildings/production/eartisansguild.h"
#include "buildings/production/eblackmarbleworkshop.h"
#include "buildings/production/ecardingshed.h"
#include "buildings/production/echariotfactory.h"
#include "buildings/production/ecorral.h"
#include "buildings/production/edairy.h"
#include "buildings/production/efarmbase.h"
#include "buildings/production/efishery.h"
#include "buildings/production/efoundry.h"
#include "buildings/production/egrowerslodge.h"
#include "buildings/production/ehorseranch.h"
#include "buildings/production/ehorseranchenclosure.h"
#include "buildings/production/ehuntinglodge.h"
#include "buildings/production/emasonryshop.h"
#include "buildings/production/emint.h"
#include "buildings/production/eolivepress.h"
#include "buildings/production/erefinery.h"
#include "buildings/production/eresourcebuilding.h"
#include "buildings/production/esculpturestudio.h"
#include "buildings/production/etimbermill.h"
#include "buildings/production/eurchinquay.h"
#include "buildings/production/ewinery.h"
#include "buildings/services/efountain.h"
#include "buildings/services/ehospital.h"
#include "buildings/services/emaintenanceoffice.h"
#include "buildings/services/epalace.h"
#include "buildings/services/epatrolbuildingbase.h"
#include "buildings/services/etaxoffice.h"
#include "buildings/services/ewatchpost.h"
#include "buildings/storage/egranary.h"
#include "buildings/storage/epier.h"
#include "buildings/storage/estoragebuilding.h"
#include "buildings/storage/etradepost.h"
#include "buildings/storage/ewarehouse.h"
#include "campaign/eaicityplan.h"
#include "campaign/edifficulty.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/echaracterfactory.h"

namespace {
using eCreator = eGameBoard::eBuildingCreator;

// Wider than what can be built: 110 to 114 and 127 to 190 are recognised when they stand on the
// map, though aiBuildableType refuses them as plans.
bool isMonumentType(int t) { return (t >= 96 && t <= 114) || (t >= 127 && t <= 190); }

// The planned building already stands: the same type at the site's corner,
// or any sanctuary or pyramid piece there for a sanctuary or pyramid.
bool alreadyStanding(eGameBoard& board, const SDL_Rect& r, int planned) {
    // Only the corner tile is looked at. A missing tile or an empty one gives -1, which equals no
    // planned type, as those start at 1.
    const eTile* const corner = tileAtXY(&board, r.x, r.y);
    const eBuilding* const b = corner ? corner->building().get() : nullptr;
    const int there = b ? static_cast<int>(b->type()) : -1;
    // The exact number does not matter among these types: with 100 at the corner a planned 104
    // counts as standing, while a planned 36 does not.
    if(isMonumentType(there)) return isMonumentType(planned);
    return there == planned;
}

// Every tile of the site exists and belongs to the city: clearing a site
// that can never take the building would only destroy.
bool siteOnCity(eGameBoard& board, const SDL_Rect& r, eCityId cityId) {
    // The rectangle's far ends are exclusive: x 10 with width 3 visits 10, 11 and 12.
    for(int x = r.x; x < r.x + r.w; x++) {
        for(int y = r.y; y < r.y + r.h; y++) {
            const eTile* const t = tileAtXY(&board, x, y);
            if(!t || t->cityId() != cityId) return false;
        }
    }
    return true;
}

// No tile holds a burning building or a character.
bool siteUnoccupied(eGameBoard& board, const SDL_Rect& r) {
    for(int x = r.x; x < r.x + r.w; x++) {
        for(int y = r.y; y < r.y + r.h; y++) {
            const eTile* const t = tileAtXY(&board, x, y);
            // A missing tile is passed over, since siteFree has already refused such a site
            // through siteOnCity.
            if(!t) continue;
            const eBuilding* const b = t->building().get();
            if(b && b->isOnFire()) return false;
            if(!t->characters().empty()) return false;
        }
    }
    return true;
}

// The road line an agora keeps inside its site.
bool onAgoraRoadLine(const SDL_Rect& r, int planned, int parameter, int x, int y) {
    // Types other than the two agoras have no road line, so clearSite spares no road for them.
    if(planned != 39 && planned != 40) return false;
    const bool column = planned == 39 && (parameter == 1 || parameter == 2);
    // A site 6 wide has its line along x, so y is fixed; otherwise x is fixed. For a site at (10,
    // 20) that is 6 wide, type 39 with parameter 1 or 2 keeps y = 20, and other parameters, or
    // type 40, keep y = 22.
    if(r.w != 6) return x == (column ? r.x : r.x + 2);
    return y == (column ? r.y : r.y + 2);
}

// Nothing done here can be taken back by this code, so the caller runs it after its own tests have
// passed.
void clearSite(eGameBoard& board, const SDL_Rect& r, int planned, int parameter) {
    for(int x = r.x; x < r.x + r.w; x++) {
        for(int y = r.y; y < r.y + r.h; y++) {
            eTile* const t = tileAtXY(&board, x, y);
            if(!t) continue;
            const eTerrain terrain = t->terrain();
            if(terrain == eTerrain::forest || terrain == eTerrain::choppedForest) {
                t->setTerrain(eTerrain::dry);
                // The count goes to the city that owns the tile, once for each tile changed;
                // without a board city the tile is still changed.
                if(eBoardCity* const city = board.boardCity(t->cityId())) {
                    city->incForestTileChanges();
                }
            }
            // This copy of the shared pointer keeps the building alive while erase() runs, even if
            // the tile drops its own.
            const auto b = t->building();
            if(!b) continue;
            const int type = static_cast<int>(b->type());
            // Type 124 is left standing whatever is planned.
            if(type == 124) continue;
            // buildAgora later needs four roads on the site, so the ones on the line must survive.
            if(type == 1 && onAgoraRoadLine(r, planned, parameter, x, y)) continue;
            b->erase();
        }
    }
}

// Roads on the agora's road line inside the site.
int roadLineTiles(eGameBoard& board, const SDL_Rect& r, int planned, int parameter) {
    // Uses the same line test as clearSite, so the roads counted are the ones that will be left
    // after clearing.
    int n = 0;
    for(int x = r.x; x < r.x + r.w; x++) {
        for(int y = r.y; y < r.y + r.h; y++) {
            const eTile* const t = tileAtXY(&board, x, y);
            const eBuilding* const b = t ? t->building().get() : nullptr;
            if(b && b->type() == eBuildingType::road &&
               onAgoraRoadLine(r, planned, parameter, x, y)) {
                n++;
            }
        }
    }
    return n;
}

// The tests of the site check; clearing is left to the caller.
bool siteFree(eGameBoard& board, const SDL_Rect& r, int planned, eCityId cityId, bool free) {
    // This test holds in free mode too; free mode skips just the two tests after it.
    if(alreadyStanding(board, r, planned)) return false;
    if(free) return true;
    if(!siteOnCity(board, r, cityId)) return false;
    // A planned type that can be walked on skips this test, so neither a character nor a burning
    // building on the site stops it.
    if(!isWalkableBuildingType(static_cast<eBuildingType>(planned)) && !siteUnoccupied(board, r)) {
        return false;
    }
    return true;
}

// Accepts any building: one that is not a patrol building is left as it is, so callers need not
// check the class first.
void applyPatrol(eBuilding& b, const eAIBuilding& planned) {
    if(const auto p = dynamic_cast<ePatrolBuildingBase*>(&b)) {
        p->setPatrolGuides(planned.guides);
        p->setBothDirections(planned.bothDirections);
    }
}

// A good to be fetched must also be accepted, so the get mask is merged in: accept 0100 with get
// 0001 gives 0101 in binary.
void applyStore(eStorageBuilding& s, const eAIBuilding& planned) {
    s.setGetMask(planned.getMask);
    s.setEmptyMask(planned.emptyMask);
    s.setAcceptMask(planned.acceptMask | planned.getMask);
    s.setMaxCounts(planned.maxCounts);
}

// Packs a constructor call for later. The extra arguments go between the board and the city id, so
// T must take them in that order; they are copied into the closure.
template <typename T, typename... Args>
eCreator plain(eGameBoard& board, eCityId cityId, Args... args) {
    return [&board, cityId, args...]() -> std::shared_ptr<eBuilding> {
        return makeSelfRef<T>(&board, args..., cityId);
    };
}

// The plan entry is copied into the closure, so the guides do not depend on the caller's object.
// They are set before the board receives the building.
template <typename T>
eCreator patrol(eGameBoard& board, eCityId cityId, const eAIBuilding& planned) {
    return [&board, cityId, planned]() -> std::shared_ptr<eBuilding> {
        const auto b = makeSelfRef<T>(&board, cityId);
        applyPatrol(*b, planned);
        return b;
    };
}

// T must derive from eStorageBuilding, the base applyStore takes. The trade post is not made this
// way because it derives its masks differently.
template <typename T>
eCreator store(eGameBoard& board, eCityId cityId, const eAIBuilding& planned) {
    return [&board, cityId, planned]() -> std::shared_ptr<eBuilding> {
        const auto b = makeSelfRef<T>(&board, cityId);
        applyStore(*b, planned);
        return b;
    };
}

// The creator of the types placed by one plain placement; empty for the
// others.
eCreator creatorOf(int t, eGameBoard& board, eCityId c, const eAIBuilding& p) {
    // Types that reach the default give an empty function, which buildAIBuilding tests for. A new
    // plain type needs a case here and must also pass aiBuildableType.
    switch(t) {
    case 1: return [&board, c]() -> std::shared_ptr<eBuilding> { return newRoad(board, c); };
    case 2: return plain<eSmallHouse>(board, c);
    case 3: return plain<eEliteHousing>(board, c);
    case 4: return patrol<eGymnasium>(board, c, p);
    case 5: return plain<eCollege>(board, c);
    case 6: return plain<eDramaSchool>(board, c);
    case 7: return patrol<ePodium>(board, c, p);
    case 8: return patrol<eTheater>(board, c, p);
    case 9:
        return [&board, c, p]() -> std::shared_ptr<eBuilding> {
            // The planned width decides the flag: 5 passes true, any other width false.
            const auto b = makeSelfRef<eStadium>(&board, p.rect.w == 5, c);
            applyPatrol(*b, p);
            return b;
        };
    case 10: return plain<eBibliotheke>(board, c);
    case 11: return plain<eObservatory>(board, c);
    case 12: return plain<eUniversity>(board, c);
    case 13: return plain<eLaboratory>(board, c);
    case 14: return plain<eInventorsWorkshop>(board, c);
    case 15: return plain<eMuseum>(board, c);
    case 16: return patrol<eFountain>(board, c, p);
    case 17: return patrol<eHospital>(board, c, p);
    // Three adjacent types share one class and are told apart by an index: 21 gives 0, 22 gives 1
    // and 23 gives 2.
    case 21: case 22: case 23: return plain<eResourceBuilding>(board, c, t - 21);
    case 24: return plain<eWheatFarm>(board, c);
    case 25: return plain<eCarrotFarm>(board, c);
    case 26: return plain<eOnionFarm>(board, c);
    case 27: return plain<eHuntingLodge>(board, c);
    case 28: return plain<eFishery>(board, c, p.parameter);
    case 29: return plain<eUrchinQuay>(board, c, p.parameter);
    case 30: return plain<eCardingShed>(board, c);
    case 31: return plain<eDairy>(board, c);
    case 32: case 33: return plain<eGrowersLodge>(board, c, t - 32);
    case 34: return plain<eCorral>(board, c);
    case 35: return store<eGranary>(board, c, p);
    case 36: return store<eWarehouse>(board, c, p);
    case 49: return plain<eTimberMill>(board, c);
    case 50: return plain<eMasonryShop>(board, c);
    case 51: return plain<eMint>(board, c);
    case 52: return plain<eFoundry>(board, c);
    case 53: return plain<eOlivePress>(board, c);
    case 54: return plain<eWinery>(board, c);
    case 55: return plain<eSculptureStudio>(board, c);
    case 56: return plain<eArtisansGuild>(board, c);
    case 63: return plain<eChariotFactory>(board, c);
    case 64: return plain<eArmory>(board, c);
    case 65: return patrol<eMaintenanceOffice>(board, c, p);
    case 66: return patrol<eTaxOffice>(board, c, p);
    case 67: return patrol<eWatchpost>(board, c, p);
    case 71: return plain<ePark>(board, c);
    case 72: return plain<eDoricColumn>(board, c);
    case 73: return plain<eIonicColumn>(board, c);
    case 74: return plain<eCorinthianColumn>(board, c);
    case 75: return plain<eAvenue>(board, c);
    case 76:
        // Written out because this constructor takes its number before the board, an order plain()
        // cannot produce.
        return [&board, c]() -> std::shared_ptr<eBuilding> {
            return makeSelfRef<eCommemorative>(0, &board, c);
        };
    case 79: return plain<eBench>(board, c);
    case 80: return plain<eFlowerGarden>(board, c);
    case 81: return plain<eGazebo>(board, c);
    case 82: return plain<eHedgeMaze>(board, c);
    case 83: return plain<eFishPond>(board, c);
    case 84: return plain<eWaterPark>(board, c);
    case 85: return plain<eBirdBath>(board, c);
    case 86: return plain<eShortObelisk>(board, c);
    case 87: return plain<eTallObelisk>(board, c);
    case 88: return plain<eShellGarden>(board, c);
    case 89: return plain<eSundial>(board, c);
    case 90: return plain<eDolphinSculpture>(board, c);
    case 91: return plain<eOrrery>(board, c);
    case 92: return plain<eSpring>(board, c);
    case 93: return plain<eTopiary>(board, c);
    case 94: return plain<eBaths>(board, c);
    case 95: return plain<eStoneCircle>(board, c);
    case 125: return plain<eRefinery>(board, c);
    case 126: return plain<eBlackMarbleWorkshop>(board, c);
    default: return {};
    }
}

// placeBuilding takes the last tile, so x 10 with width 3 is passed as 10 to 12. canBuildRect,
// used below, takes the end past it, which would be 10 to 13.
bool place(eGameBoard& board, const SDL_Rect& r, const eCreator& creator, int playerId,
           eCityId cityId, bool free, int maxWater = 0) {
    return board.placeBuilding(r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, creator, playerId, cityId,
                               free, false, false, maxWater);
}

// A land post is one placement. A sea post is two, and the second depends on the first: the pier
// creator needs the post that the first creator stored.
bool buildTradePost(const eAIBuilding& p, int playerId, eCityId cityId, eGameBoard& board,
                    bool free) {
    const bool bySea = p.tradePostKind == 1;
    const SDL_Rect& pr = p.otherRect;
    // The pier's ground is tested before the post is placed, so a site that cannot take the pier
    // leaves nothing behind. The limit of 2 is the one the pier is placed with and should change
    // together with it.
    if(bySea && !board.canBuildRect(pr.x, pr.x + pr.w, pr.y, pr.y + pr.h, true, cityId,
                                    playerId, false, false, 2)) {
        return false;
    }
    std::shared_ptr<eTradePost> post;
    // Captures locals by reference, so it must run before this function returns. Besides returning
    // the post it fills the outer variable, which the pier step and the take-down use.
    const eCreator postCreator = [&]() -> std::shared_ptr<eBuilding> {
        eWorldBoard* const world = board.worldBoard();
        // Two city ids are in play: p.cityId selects the world city handed to the post, cityId is
        // the city it is built in. Without a world board the post gets a null world city.
        const auto city = world ? world->city(p.cityId) : nullptr;
        post = makeSelfRef<eTradePost>(&board, city.get(), cityId, p.tradePostKind);
        post->setPierOrientation(p.parameter);
        post->setGetMask(p.getMask);
        // Two planned masks feed five settings: the get mask also sets what is accepted and sold,
        // the empty mask also sets what is bought.
        post->setAcceptMask(p.getMask);
        post->setEmptyMask(p.emptyMask);
        post->setSellMask(p.getMask);
        post->setBuyMask(p.emptyMask);
        post->setMaxCounts(p.maxCounts);
        return post;
    };
    if(!place(board, p.rect, postCreator, playerId, cityId, free)) return false;
    if(!bySea) return true;
    const eCreator pierCreator = [&]() -> std::shared_ptr<eBuilding> {
        const auto pier = makeSelfRef<ePier>(&board, p.parameter, cityId);
        // The link is made in both directions with plain pointers, so neither half keeps the other
        // alive through it.
        pier->setTradePost(post.get());
        post->setUnpackBuilding(pier.get());
        return pier;
    };
    if(place(board, pr, pierCreator, playerId, cityId, free, 2)) return true;
    // A post without its pier never trades: take it down again.
    post->erase();
    return false;
}

// Follows the order of the sea trade post: test the enclosure's ground, place the ranch, then the
// enclosure, and erase the ranch if the second step fails.
bool buildHorseRanch(const eAIBuilding& p, int playerId, eCityId cityId, eGameBoard& board,
                     bool free) {
    const SDL_Rect& er = p.otherRect;
    if(!board.canBuildAt(er.x, er.y, er.w, er.h, true, cityId, playerId)) return false;
    std::shared_ptr<eHorseRanch> ranch;
    const eCreator ranchCreator = [&]() -> std::shared_ptr<eBuilding> {
        ranch = makeSelfRef<eHorseRanch>(&board, cityId);
        return ranch;
    };
    if(!place(board, p.rect, ranchCreator, playerId, cityId, free)) return false;
    // Must run after the ranch creator, as it dereferences the ranch stored there to join the two
    // halves.
    const eCreator enclosureCreator = [&]() -> std::shared_ptr<eBuilding> {
        const auto e = makeSelfRef<eHorseRanchEnclosure>(&board, cityId);
        e->setRanch(ranch.get());
        ranch->setEnclosure(e.get());
        return e;
    };
    if(place(board, er, enclosureCreator, playerId, cityId, free)) return true;
    ranch->erase();
    return false;
}

// The planned rectangle is the body alone; the palace tiles are laid around it, outside the
// rectangle. Width 4 means the long side runs along y.
bool buildPalace(const eAIBuilding& p, int playerId, eCityId cityId, eGameBoard& board,
                 bool free) {
    const bool rotated = p.rect.w == 4;
    const int bodyW = rotated ? 4 : 8;
    const int bodyH = rotated ? 8 : 4;
    // For a rectangle at (10, 20) of width 4 the body covers x 10 to 13 and y 20 to 27, while the
    // walk covers x 9 to 14 and y 19 to 27. Tiles thus line three sides and none lies at y 28.
    // Unrotated, the open side is the one at high x.
    const int x0 = p.rect.x - 1;
    const int y0 = p.rect.y - 1;
    const int x1 = x0 + (rotated ? 5 : 8);
    const int y1 = y0 + (rotated ? 8 : 5);
    // Created before its tiles, which need a pointer to it, but put on the board after them.
    const auto palace = newPalace(board, rotated, cityId);
    bool walking = true;
    for(int i = x0; i <= x1 && walking; i++) {
        for(int j = y0; j <= y1; j++) {
            if(i >= x0 + 1 && i <= x0 + bodyW && j >= y0 + 1 && j <= y0 + bodyH) continue;
            if(!board.canBuildRect(i, i + 1, j, j + 1, false, cityId, playerId)) {
                // The flag ends the outer loop as well, so the first refused tile stops the whole
                // walk, not just its column. The body is still tried afterwards.
                walking = false;
                break;
            }
            if(!tileAtXY(&board, i, j)) continue;
            // The corners are where two lined sides meet. In the rotated example above they are
            // (9, 19) and (14, 19); unrotated, both lie at x0.
            const bool corner = (i == x0 && j == y0) || (rotated ? (i == x1 && j == y0)
                                                                 : (i == x0 && j == y1));
            const eCreator tileCreator = [&]() -> std::shared_ptr<eBuilding> {
                const auto tile = makeSelfRef<ePalaceTile>(&board, corner ? 1 : 0, cityId);
                tile->setPalace(palace.get());
                palace->addTile(tile.get());
                return tile;
            };
            board.placeBuilding(i, j, i, j, tileCreator, playerId, cityId, false, false, false,
                                0);
        }
    }
    // Hands over the palace made above; a new object here would leave the tiles linked to another
    // one.
    const eCreator body = [palace]() -> std::shared_ptr<eBuilding> { return palace; };
    return board.placeBuilding(p.rect.x, p.rect.y, x0 + bodyW, y0 + bodyH, body, playerId,
                               cityId, free, false, false, 0);
}

// Does not go through placeBuilding: it joins the roads and tiles to the agora itself, which is
// why it also tests the ground and takes the money itself.
bool buildAgora(const eAIBuilding& p, int playerId, eCityId cityId, eGameBoard& board,
                bool free) {
    const int t = static_cast<int>(p.type);
    const SDL_Rect& r = p.rect;
    // The road line comes first: an agora stands on four road tiles, its
    // centre the fourth, and its other tiles must be free to build on.
    int roads = 0;
    for(int x = r.x; x < r.x + r.w; x++) {
        for(int y = r.y; y < r.y + r.h; y++) {
            const eTile* const tile = tileAtXY(&board, x, y);
            if(!tile) return false;
            const eBuilding* const b = tile->building().get();
            if(b && b->type() == eBuildingType::road) {
                // Roads are counted over the whole rectangle, not just on the line. When the call
                // comes through tryBuildAIBuilding and is not free, clearSite has already erased
                // those off the line.
                roads++;
            } else if(!board.canBuildRect(x, x + 1, y, y + 1, free, cityId, playerId)) {
                return false;
            }
        }
    }
    if(roads < 4) return false;
    std::shared_ptr<eAgoraBase> agora;
    if(t == 39) {
        const eTile* const corner = tileAtXY(&board, r.x, r.y);
        const bool road = corner && corner->building() &&
                          corner->building()->type() == eBuildingType::road;
        // The orientation is read from the ground, not from the planned parameter. A road at the
        // corner means the line runs along the first edge: 2 for width 6, else 0. Without one it
        // is 3 or 1.
        const int orientation = r.w == 6 ? (road ? 2 : 3) : (road ? 0 : 1);
        agora = newCommonAgora(orientation, board, cityId);
    } else {
        agora = newGrandAgora(r.w == 6 ? 2 : 0, board, cityId);
    }
    int found = 0;
    for(int x = r.x; x < r.x + r.w; x++) {
        for(int y = r.y; y < r.y + r.h; y++) {
            // No null test is needed, since the first loop returned on any missing tile.
            eTile* const tile = tileAtXY(&board, x, y);
            const auto road = std::dynamic_pointer_cast<eRoad>(tile->building());
            if(road) {
                road->setAgora(agora.get());
                // The walk goes up in x and then y, so for a line at x 10 to 15 with y fixed the
                // fourth road is the one at x 13.
                if(++found == 4) agora->setCentreTile(tile);
            } else {
                agora->addUnderTile(tile);
            }
        }
    }
    agora->setTileRect(r);
    agora->fillEmptySpaces();
    applyPatrol(*agora, p);
    const eDifficulty difficulty = board.playerDifficulty(playerId);
    // The agora is charged here and its vendors one by one below: a common agora makes four
    // charges, a grand agora seven.
    if(!free) board.addPlayerDrachmas(playerId, -buildingCost(difficulty, agora->type()), 8);
    const eBoardCity* const city = board.boardCity(cityId);
    const bool atlantean = city && city->atlantean();
    const int vendors = t == 39 ? 3 : 6;
    for(int i = 0; i < vendors; i++) {
        std::shared_ptr<eVendor> v;
        switch(i) {
        case 0: v = makeSelfRef<eFoodVendor>(&board, cityId); break;
        case 1: v = makeSelfRef<eFleeceVendor>(&board, cityId); break;
        case 2: v = makeSelfRef<eOilVendor>(&board, cityId); break;
        case 3: v = makeSelfRef<eWineVendor>(&board, cityId); break;
        case 4: v = makeSelfRef<eArmsVendor>(&board, cityId); break;
        // Reached with i = 5 alone, so only the grand agora with its six vendors gets this one,
        // and the city decides which kind.
        default:
            if(atlantean) v = makeSelfRef<eChariotVendor>(&board, cityId);
            else v = makeSelfRef<eHorseVendor>(&board, cityId);
            break;
        }
        v->setAgora(agora);
        agora->setSpace(i, v);
        if(!free) board.addPlayerDrachmas(playerId, -buildingCost(difficulty, v->type()), 8);
    }
    return true;
}

// 18 becomes 9, 19 becomes 8, and the last arm stands for 20, because the caller passes nothing
// outside 18 to 20.
eGameBoard::eAnimalCreator animalCreator(int t) {
    const eCharacterType c = t == 18   ? static_cast<eCharacterType>(9)
                             : t == 19 ? static_cast<eCharacterType>(8)
                                       : static_cast<eCharacterType>(11);
    return [c](eGameBoard& board) { return createCharacter(c, &board); };
}
}

// A type accepted here needs a branch in buildAIBuilding or a case in creatorOf; otherwise the
// build returns false after the site has been cleared.
bool aiBuildableType(int t) {
    if(t < 1 || t > 126) return false;
    if(t == 38 || (t >= 41 && t <= 48) || (t >= 57 && t <= 60) || t == 62 || t == 69 ||
       t == 70 || t == 77 || t == 78 || (t >= 110 && t <= 124)) {
        return false;
    }
    return true;
}

// Does not check whether the building already stands and clears nothing, so a caller that needs
// this should use tryBuildAIBuilding.
bool buildAIBuilding(const eAIBuilding& p, int playerId, eCityId cityId, eGameBoard& board,
                     bool free) {
    const int t = static_cast<int>(p.type);
    if(!aiBuildableType(t)) return false;
    const SDL_Rect& r = p.rect;
    // An animal is put on the corner tile alone; the planned width and height are not used.
    if(t >= 18 && t <= 20) {
        return board.placeAnimal(tileAtXY(&board, r.x, r.y), p.type, animalCreator(t), cityId,
                                 playerId, free);
    }
    if(t >= 96 && t <= 109) {
        // Parameters 1 and 3 are the turned positions; any other value builds unrotated.
        const bool rotated = p.parameter == 1 || p.parameter == 3;
        // The board's build command takes the area with exclusive ends.
        return board.build(r.x, r.x + r.w, r.y, r.y + r.h, p.type, rotated, cityId, playerId,
                           free);
    }
    switch(t) {
    case 37: return buildTradePost(p, playerId, cityId, board, free);
    case 39: case 40: return buildAgora(p, playerId, cityId, board, free);
    case 61: return buildHorseRanch(p, playerId, cityId, board, free);
    case 68: return buildPalace(p, playerId, cityId, board, free);
    default: break;
    }
    const eCreator creator = creatorOf(t, board, cityId, p);
    if(!creator) return false;
    // Walkers may stand on what they may cross: the site check let them.
    const bool crossable = isWalkableBuildingType(p.type);
    // Differs from place() in passing the crossable flag. The last argument is the water limit,
    // which is 1 for a road and 0 for the other types that get here.
    return board.placeBuilding(r.x, r.y, r.x + r.w - 1, r.y + r.h - 1, creator, playerId, cityId,
                               free, false, crossable, t == 1 ? 1 : 0);
}

bool tryBuildAIBuilding(eGameBoard& board, int playerId, eCityId cityId, bool free,
                        const eAIBuilding& planned) {
    const int t = static_cast<int>(planned.type);
    // A type that is never built touches nothing.
    if(!aiBuildableType(t)) return false;
    // otherRect is read only for type 61 and for type 37 of kind 1; for other plans its content
    // does not matter.
    const bool second = t == 61 || (t == 37 && planned.tradePostKind == 1);
    // A building placed on no tile would stand on none and go at once.
    if(!planned.hasSite()) return false;
    // Every site is tested before any is cleared.
    if(!siteFree(board, planned.rect, t, cityId, free)) return false;
    if(second && !siteFree(board, planned.otherRect, t, cityId, free)) return false;
    // An agora needs its road line; without it clearing would be in vain.
    if(!free && (t == 39 || t == 40) &&
       roadLineTiles(board, planned.rect, t, planned.parameter) < 4) {
        return false;
    }
    // In free mode the ground stays as it is. An agora still needs its four roads then, because
    // buildAgora counts them again.
    if(!free) {
        clearSite(board, planned.rect, t, planned.parameter);
        if(second) clearSite(board, planned.otherRect, t, planned.parameter);
    }
    return buildAIBuilding(planned, playerId, cityId, board, free);
}

// Makes the object without placing it; creatorOf wraps it so that the board can call it during
// placement.
std::shared_ptr<eRoad> newRoad(eGameBoard& board, eCityId cityId) {
    return makeSelfRef<eRoad>(&board, cityId);
}

// The flag has to agree with the rectangle used for placement: buildPalace passes true for a width
// of 4.
std::shared_ptr<ePalace> newPalace(eGameBoard& board, bool rotated, eCityId cityId) {
    return makeSelfRef<ePalace>(&board, rotated, cityId);
}

// As buildAgora derives it, orientation is 2 or 3 for a site 6 wide and 0 or 1 otherwise. It comes
// before the board in the constructor, unlike the palace's flag.
std::shared_ptr<eCommonAgora> newCommonAgora(int orientation, eGameBoard& board, eCityId cityId) {
    return makeSelfRef<eCommonAgora>(orientation, &board, cityId);
}

// buildAgora passes 2 for a width of 6 and 0 otherwise. No corner is examined, as the road line of
// type 40 has one position for each direction.
std::shared_ptr<eGrandAgora> newGrandAgora(int orientation, eGameBoard& board, eCityId cityId) {
    return makeSelfRef<eGrandAgora>(orientation, &board, cityId);
}
