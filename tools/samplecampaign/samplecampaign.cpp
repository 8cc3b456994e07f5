#include "samplecampaign.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "app/egamedirectory.h"
#include "app/enumbers.h"
#include "board/eavailablebuildings.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/eroad.h"
#include "buildings/markers/ebanner.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldcity.h"
#include "characters/echaracterfactory.h"
#include "characters/echaractertype.h"
#include "characters/gods/egodtype.h"
#include "characters/monsters/emonstertype.h"
#include "events/egameevent.h"
#include "events/egodevents.h"
#include "events/egodvisitevent.h"
#include "events/einvasionevent.h"
#include "events/emonsterevents.h"
#include "events/ereceiverequestevent.h"

namespace {

constexpr const char* sName = "Eleusa";

// The world, by city id (the index in the world board's list).
constexpr eCityId sParentCity = 0;
constexpr eCityId sAllyCity = 1;
constexpr eCityId sRivalCity = 2;
constexpr eCityId sVassalCity = 3;
constexpr eCityId sColonyCity = 4;
constexpr int sHuman = 0;

constexpr int sParentSide = 120;
constexpr int sColonyColumns = 70;
constexpr int sColonyRows = 70;

// Marker ids: the invasion and monster events name the markers by id.
constexpr int sInvasionPoint = 1;
constexpr int sMonsterPoint = 1;

// Value noise of our own: the same numbers on every machine (the standard
// distributions are not specified bit for bit).
uint32_t hash3(int a, int b, uint32_t seed) {
    uint32_t h = seed * 0x9E3779B1u;
    h ^= static_cast<uint32_t>(a) * 0x85EBCA77u;
    h = (h << 13) | (h >> 19);
    h ^= static_cast<uint32_t>(b) * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

double lattice(int a, int b, uint32_t seed) {
    return static_cast<double>(hash3(a, b, seed) & 0xFFFFu) / 65535.0;
}

// Smooth noise in 0..1 over cells of size cell.
double noise(int c, int r, int cell, uint32_t seed) {
    const int a = c / cell;
    const int b = r / cell;
    const double fa = static_cast<double>(c % cell) / cell;
    const double fb = static_cast<double>(r % cell) / cell;
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double sa = smooth(fa);
    const double sb = smooth(fb);
    const double top = lattice(a, b, seed) * (1 - sa) + lattice(a + 1, b, seed) * sa;
    const double bottom = lattice(a, b + 1, seed) * (1 - sa) + lattice(a + 1, b + 1, seed) * sa;
    return top * (1 - sb) + bottom * sb;
}

// Two octaves.
double fractal(int c, int r, uint32_t seed) {
    return 0.65 * noise(c, r, 12, seed) + 0.35 * noise(c, r, 5, seed + 101);
}

// The distance of (u, v) from (cu, cv), both in fractions of the board.
double distance(double u, double v, double cu, double cv) {
    return std::hypot(u - cu, v - cv);
}

struct eLand {
    eGameBoard& board;
    eCityId city;

    eTile* cell(int c, int r) const { return board.tileAtCell(c, r); }
    double u(int c) const { return static_cast<double>(c) / (board.width() - 1); }
    double v(int r) const { return static_cast<double>(r) / (board.height() - 1); }

    template <typename F>
    void forEachCell(const F& f) const {
        for(int r = 0; r < board.height(); r++) {
            for(int c = 0; c < board.width(); c++) {
                if(eTile* const t = cell(c, r)) f(c, r, *t);
            }
        }
    }

    // A road from the tile in cell a to the tile in cell b, laid in
    // straight runs along x and along y in turn, of about run tiles (three
    // to five quarters of it, by the noise), that zigzag about the straight
    // line between the two: a run of six with open ground beside it holds
    // an agora. Each step is one tile along x or y, so walkers can follow
    // it; the ground under it is cleared to flat dry land. The tiles in
    // order.
    std::vector<eTile*> road(int ca, int ra, int cb, int rb, int run) const {
        std::vector<eTile*> tiles;
        eTile* const from = cell(ca, ra);
        eTile* const to = cell(cb, rb);
        if(!from || !to) return tiles;
        int x = from->x();
        int y = from->y();
        const int ax = std::abs(to->x() - x);
        const int ay = std::abs(to->y() - y);
        const int sx = to->x() > x ? 1 : -1;
        const int sy = to->y() > y ? 1 : -1;
        // How far the road is ahead along x of the straight line, in units
        // of ax * ay: a run turns when it is the swing ahead or behind.
        const double mean = ax + ay > 0 ? static_cast<double>(run) * ax * ay / (ax + ay) : 0;
        int turns = 0;
        const auto swingAt = [&]() { return mean * (0.75 + 0.5 * lattice(turns, 0, 977)); };
        double swing = swingAt();
        double ahead = 0;
        bool alongX = true;
        eGameBoard* const b = &board;
        const eCityId id = city;
        for(int px = 0, py = 0;;) {
            eTile* const t = tileAtXY(b, x, y);
            if(!t) break;
            t->setTerrain(eTerrain::dry);
            t->setAltitudeLevel(0);
            t->setScrub(0);
            tiles.push_back(t);
            if(px == ax && py == ay) break;
            bool turn = false;
            if(px == ax) turn = alongX;
            else if(py == ay) turn = !alongX;
            else turn = alongX ? ahead >= swing : ahead <= -swing;
            if(turn) {
                alongX = !alongX;
                turns++;
                swing = swingAt();
            }
            if(alongX) {
                x += sx;
                px++;
                ahead += ay;
            } else {
                y += sy;
                py++;
                ahead -= ax;
            }
        }
        for(eTile* const t : tiles) {
            b->placeBuilding(t->x(), t->y(), t->x(), t->y(), [b, id]() -> std::shared_ptr<eBuilding> {
                return makeSelfRef<eRoad>(b, id);
            }, sHuman, id, true);
        }
        return tiles;
    }

    void marker(int c, int r, int type, int id) const {
        if(eTile* const t = cell(c, r)) createBanner(id, t, &board, type);
    }

    // A grazing animal with its pen on the cell and the one below it in
    // y, both made meadow.
    void herd(int c, int r, eBuildingType pen, eCharacterType animal) const {
        eTile* const t = cell(c, r);
        if(!t) return;
        t->setTerrain(eTerrain::fertile);
        if(eTile* const below = tileAtXY(&board, t->x(), t->y() + 1)) {
            below->setTerrain(eTerrain::fertile);
        }
        board.placeAnimal(t, pen, [animal](eGameBoard& b) { return createCharacter(animal, &b); },
                          city, sHuman, true);
    }
};

// A world city with its ruler, whose name is the campaign's own (no leader
// text id), so that it reads the same whatever texts the program has.
std::shared_ptr<eWorldCity> worldCity(eCampaign& c, eCityId id, eWorldCityType type,
                                      const char* name, const char* ruler, double x, double y,
                                      int player) {
    const auto w = std::make_shared<eWorldCity>(id);
    w->setType(type);
    w->setName(name);
    w->setLeader(ruler);
    w->setLeaderTextId(-1);
    w->setPosition(x, y);
    c.worldBoard.addCity(w);
    c.worldBoard.setCityPlayer(id, player);
    return w;
}

void buildWorld(eCampaign& c) {
    eWorldBoard& world = c.worldBoard;
    world.setMapImageId(7);
    // Each city on the land of map 7: Eleusa on the middle island, Corinth on
    // the one north-east of it, Sparta in the south, Pylos in the west and
    // Naxos on the island in the east.
    worldCity(c, sParentCity, eWorldCityType::parentCity, sName, "Lysistratos", 0.42, 0.52, sHuman);

    const auto ally = worldCity(c, sAllyCity, eWorldCityType::foreignCity, "Corinth", "Periander",
                                0.56, 0.42, 1);
    ally->setRelationship(eWorldCityRelationship::ally);
    ally->setAttitude(70, sHuman);
    ally->setEconomicLevel(3);
    ally->setMilitaryLevel(2);
    ally->buys().push_back({eResourceType::oliveOil, {}, 24});
    ally->buys().push_back({eResourceType::fleece, {}, 16});
    ally->sells().push_back({eResourceType::wine, {}, 24});
    ally->sells().push_back({eResourceType::wood, {}, 16});

    const auto rival = worldCity(c, sRivalCity, eWorldCityType::foreignCity, "Sparta", "Leonidas",
                                 0.36, 0.76, 2);
    rival->setRelationship(eWorldCityRelationship::rival);
    rival->setAttitude(30, sHuman);
    rival->setMilitaryLevel(3);
    rival->setArmyStrength(20);
    rival->setDemand(eResourceType::drachmas, 300);

    const auto vassal = worldCity(c, sVassalCity, eWorldCityType::foreignCity, "Pylos", "Nestor",
                                  0.18, 0.60, 3);
    vassal->setRelationship(eWorldCityRelationship::vassal);
    vassal->setAttitude(60, sHuman);
    vassal->setTribute(eResourceType::drachmas, 400);

    const auto colony = worldCity(c, sColonyCity, eWorldCityType::colony, "Naxos", "Lygdamis",
                                  0.76, 0.52, sHuman);
    // Founded only when its episode starts.
    colony->setInactive(1);

    // The player and his friends on one team, the rival on another.
    world.setPlayerTeam(sHuman, 0);
    world.setPlayerTeam(1, 0);
    world.setPlayerTeam(3, 0);
    world.setPlayerTeam(2, 1);
    world.setActivePlayerId(sHuman);
    world.addLabel("Aegean Sea", -1, 0.62, 0.70);
}

// The parent city's land: a bay to the south with deep fishing grounds
// and a beach, meadows above the shore, a forest in the north-west, rocky
// hills with marble and copper in the north-east, scrub in between, and
// the coast road from west to east.
void buildParentLand(eGameBoard& board) {
    const eLand land{board, sParentCity};
    land.forEachCell([&](int c, int r, eTile& t) {
        const double u = land.u(c);
        const double v = land.v(r);
        const double coast = 0.80 + 0.04 * std::sin(u * 9.4) + 0.04 * (noise(c, r, 16, 7) - 0.5);
        const double n = fractal(c, r, 11);
        eTerrain terrain = eTerrain::dry;
        int level = 0;
        double scrub = 0;
        if(v > coast + 0.015) {
            terrain = eTerrain::water;
        } else if(v > coast - 0.025) {
            terrain = eTerrain::beach;
        } else if(u < 0.38 && v < 0.45 && n + (0.45 - v) * 0.6 > 0.62) {
            terrain = eTerrain::forest;
        } else if(distance(u, v, 0.88, 0.10) < 0.045) {
            terrain = eTerrain::marble;
            level = 1;
        } else if(distance(u, v, 0.63, 0.16) < 0.035) {
            terrain = eTerrain::copper;
        } else if(u > 0.72 && v < 0.30 && n > 0.52) {
            terrain = n > 0.7 ? eTerrain::tallStones : eTerrain::flatStones;
            if(distance(u, v, 0.84, 0.12) < 0.09) level = 1;
        } else if(v > 0.48 && u > 0.12 && u < 0.70 && n > 0.38) {
            terrain = eTerrain::fertile;
        } else {
            if(distance(u, v, 0.84, 0.12) < 0.09) level = 1;
            if(distance(u, v, 0.84, 0.12) < 0.045) level = 2;
            // Scrub thickens away from the shore.
            scrub = std::max(0.0, noise(c, r, 9, 23) - 0.35) * 1.6 * (1.0 - v * 0.6);
        }
        t.setTerrain(terrain);
        t.setScrub(scrub);
        if(level > 0) t.setAltitudeLevel(level);
        if(terrain == eTerrain::water && v > coast + 0.07) {
            const double f = noise(c, r, 6, 31);
            if(f > 0.68) t.setFish(true);
            else if(f < 0.12) t.setUrchin(true);
        }
    });
    // A small grove east of the meadows, for timber near the town.
    land.forEachCell([&](int c, int r, eTile& t) {
        if(distance(land.u(c), land.v(r), 0.62, 0.42) < 0.05 && t.terrain() == eTerrain::dry) {
            t.setTerrain(eTerrain::forest);
        }
    });

    board.assignAllTilesToCity(sParentCity);
    const int row = 40;
    const std::vector<eTile*> road = land.road(0, row, sParentSide - 1, row, 16);
    if(!road.empty()) {
        createBanner(0, road.front(), &board, 3);
        createBanner(0, road.back(), &board, 4);
    }
    land.marker(8, 6, 2, sInvasionPoint);
    land.marker(14, 18, 5, sMonsterPoint);
    land.marker(20, 16, 0, 0);  // boar in the forest
    land.marker(38, 30, 1, 1);  // deer at the forest's edge
    land.marker(100, 30, 7, 2); // wolves in the hills
    const int sheep[][2] = {{30, 70}, {34, 74}, {40, 68}, {46, 72}, {52, 66}};
    for(const auto& p : sheep) land.herd(p[0], p[1], eBuildingType::sheep, eCharacterType::sheep);
    const int goats[][2] = {{84, 40}, {88, 44}, {92, 42}};
    for(const auto& p : goats) land.herd(p[0], p[1], eBuildingType::goat, eCharacterType::goat);
}

// The colony's island: the sea to the east, a beach, meadows in the middle,
// a wood in the north and a rocky corner in the south-west.
void buildColonyLand(eGameBoard& board) {
    const eLand land{board, sColonyCity};
    land.forEachCell([&](int c, int r, eTile& t) {
        const double u = land.u(c);
        const double v = land.v(r);
        const double coast = 0.76 + 0.05 * std::sin(v * 7.0);
        const double n = fractal(c, r, 41);
        eTerrain terrain = eTerrain::dry;
        if(u > coast + 0.02) terrain = eTerrain::water;
        else if(u > coast - 0.03) terrain = eTerrain::beach;
        else if(v < 0.25 && n > 0.5) terrain = eTerrain::forest;
        else if(u < 0.25 && v > 0.75 && n > 0.5) terrain = eTerrain::flatStones;
        else if(n > 0.45) terrain = eTerrain::fertile;
        t.setTerrain(terrain);
        if(terrain == eTerrain::water && u > coast + 0.1 && noise(c, r, 5, 43) > 0.7) {
            t.setFish(true);
        }
    });
    board.assignAllTilesToCity(sColonyCity);
    const std::vector<eTile*> road = land.road(sColonyColumns / 2, 0, sColonyColumns / 3,
                                               sColonyRows - 1, 12);
    if(!road.empty()) {
        createBanner(0, road.front(), &board, 3);
        createBanner(0, road.back(), &board, 4);
    }
    land.marker(12, 10, 1, 0);
    const int sheep[][2] = {{20, 36}, {26, 40}};
    for(const auto& p : sheep) land.herd(p[0], p[1], eBuildingType::sheep, eCharacterType::sheep);
}

// The buildings of a growing Greek city: houses and services are always
// there; these production and trade buildings are switched on.
eAvailableBuildings growingCity() {
    eAvailableBuildings a;
    const int types[] = {3,  21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31,
                         34, 49, 50, 51, 52, 53, 54, 55, 60, 61, 64};
    for(const int t : types) a.allow(static_cast<eBuildingType>(t));
    return a;
}

std::shared_ptr<eEpisodeGoal> goal(eEpisodeGoalType type, int target, int required) {
    const auto g = std::make_shared<eEpisodeGoal>();
    g->type = static_cast<int>(type);
    g->target = target;
    g->required = required;
    return g;
}

// A root event dated years, months and days after the episode starts,
// firing once.
template <typename T>
std::shared_ptr<T> datedEvent(eGameBoard* board, eCityId city, int years, int months, int days) {
    const auto e = std::dynamic_pointer_cast<T>(createGameEvent(city, T::sType, 0, board));
    e->setDelay(days, months, years, years);
    e->setRepeats(1);
    return e;
}

void buildParentEpisode(eCampaign& c) {
    eGameBoard* const board = c.parentBoard.get();
    eParentCityEpisode& e = *c.parentEpisodes.front();
    e.title = "A City by the Bay";
    e.introduction =
            "Settlers are already on the coast road. Lay out streets and houses near the bay "
            "and feed your people from the meadows and the sea. Give every workplace a road "
            "along one of its sides: its walkers and carts keep to the roads, and a granary off "
            "the road stays empty. An agora needs six tiles of straight road with open ground "
            "beside them; farms bring in their first crop only after months of work. Raise a "
            "sanctuary to Demeter, who has promised to bless your fields. Corinth will trade "
            "with you and may ask for help, and Pylos pays you tribute each year. Sparta "
            "envies the bay: expect its soldiers, and beware the great boar that roams the "
            "forest.";
    e.completion =
            "Eleusa has grown into a true city. Its people now look across the sea, where a "
            "colony waits to be founded.";
    e.colonyFollows = 1;
    e.friendlyGods[sParentCity] = {static_cast<int>(eGodType::demeter)};
    e.availableBuildings[sParentCity] = growingCity();
    e.maxSanctuaries[sParentCity] = 2;
    e.goals.push_back(goal(eEpisodeGoalType::population, 0, 1200));
    e.goals.push_back(goal(eEpisodeGoalType::sanctuary, static_cast<int>(eGodType::demeter), 100));
    // Fleece set aside for the colony.
    e.goals.push_back(goal(eEpisodeGoalType::setAside, static_cast<int>(eResourceType::fleece), 24));

    auto& events = e.events[sParentCity];
    const auto visit = datedEvent<eGodVisitEvent>(board, sParentCity, 0, 3, 0);
    visit->setGods({static_cast<int>(eGodType::demeter)});
    events.push_back(visit);

    const auto request = datedEvent<eReceiveRequestEvent>(board, sParentCity, 0, 7, 0);
    request->setRequest(eResourceType::wheat, 16, c.worldBoard.city(sAllyCity));
    request->setRequestKind(2);
    events.push_back(request);

    // In the third year, warned a year, half a year and a month ahead: time
    // to raise soldiers or put the bribe aside.
    const auto invasion = datedEvent<eInvasionEvent>(board, sParentCity, 2, 6, 0);
    invasion->setCity(c.worldBoard.city(sRivalCity));
    invasion->setCountRange(6, 6);
    invasion->setCount(6);
    invasion->setUseCount(true);
    invasion->setPointRange(sInvasionPoint, sInvasionPoint);
    invasion->setPointId(sInvasionPoint);
    invasion->setWarningMonths(12);
    events.push_back(invasion);

    const auto monster = datedEvent<eMonsterInvasionEvent>(board, sParentCity, 2, 10, 0);
    monster->setChoice(0, static_cast<int>(eMonsterType::calydonianBoar), true);
    monster->setMonster(static_cast<int>(eMonsterType::calydonianBoar));
    monster->setPointRange(sMonsterPoint, sMonsterPoint);
    monster->setPointId(sMonsterPoint);
    monster->setWarningMonths(6);
    events.push_back(monster);

    const auto attack = datedEvent<eGodAttackEvent>(board, sParentCity, 3, 2, 0);
    attack->setGods({static_cast<int>(eGodType::ares)});
    events.push_back(attack);
}

void buildColonyEpisode(eCampaign& c) {
    eGameBoard* const board = c.colonyBoards.front().get();
    eColonyEpisode& e = *c.colonyEpisodes.front();
    e.worldCity = c.worldBoard.city(sColonyCity);
    e.title = "The Isle of Naxos";
    e.introduction =
            "Your ships have reached a green island in the east. Build a harbour town, welcome "
            "the settlers who come from Eleusa and make the colony strong enough to stand on "
            "its own.";
    e.completion = "Naxos prospers, and its ships carry grain and wine home to Eleusa.";
    e.selection = "Naxos: a green island with safe harbours and fertile land.";
    e.friendlyGods[sColonyCity] = {static_cast<int>(eGodType::demeter)};
    e.availableBuildings[sColonyCity] = growingCity();
    e.maxSanctuaries[sColonyCity] = 1;
    e.goals.push_back(goal(eEpisodeGoalType::population, 0, 600));
    const auto visit = datedEvent<eGodVisitEvent>(board, sColonyCity, 0, 5, 0);
    visit->setGods({static_cast<int>(eGodType::demeter)});
    e.events[sColonyCity].push_back(visit);
}

} // namespace

const char* sampleCampaignName() { return sName; }

void buildSampleCampaign(eCampaign& c) {
    eNumbers::setDefaults();
    seedRandom(20240601);
    c.create(sName);
    c.title = "The Shores of Eleusa";
    c.introduction =
            "Far from the crowded cities of the mainland lies a quiet bay, sheltered by wooded "
            "hills and rich in fish. The council has chosen you to found a city there. Build "
            "homes for the settlers, feed them from the meadows and the sea, and honour the "
            "gods who watch over the bay.";
    c.completion =
            "Eleusa stands proud above its bay, and its daughter city across the sea thrives. "
            "Songs of its founder are sung in every harbour of Greece.";
    // The picture the campaign list shows: the third loading picture.
    c.classicCampaignId = 2;
    c.drachmas[sHuman] = 5000;
    buildWorld(c);

    c.parentBoard->resize(sParentSide, sParentSide);
    c.parentBoard->addBoardCity(sParentCity);
    c.parentBoard->addBoardPlayer(sHuman);
    buildParentLand(*c.parentBoard);
    buildParentEpisode(c);

    eGameBoard& colony = *c.colonyBoards.front();
    colony.resize(sColonyColumns, sColonyRows);
    colony.addBoardCity(sColonyCity);
    colony.addBoardPlayer(sHuman);
    buildColonyLand(colony);
    buildColonyEpisode(c);
}

bool writeSampleCampaign(std::string& error) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(adventuresDirectory()) / sName;
    std::error_code ec;
    fs::remove_all(folder, ec);
    if(ec) {
        error = "cannot remove " + folder.string() + ": " + ec.message();
        return false;
    }
    eCampaign campaign;
    buildSampleCampaign(campaign);
    if(!campaign.writePack()) {
        error = "cannot write the campaign into " + folder.string();
        return false;
    }
    return true;
}
