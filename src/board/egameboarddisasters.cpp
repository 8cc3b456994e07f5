// Natural disasters: earthquakes, tidal waves, sinking land, landslides and
// lava flows, from their start to their last step, and their saved form.

#include <algorithm>
#include <string>
#include <unordered_set>

#include "audio/esounds.h"
#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/ebuilding.h"
#include "buildings/eroad.h"
#include "characters/echaracter.h"
#include "characters/missiles/edustmissile.h"
#include "characters/missiles/elavamissile.h"
#include "characters/missiles/ewavemissile.h"

namespace {
// Which tiles of the board a gathering has taken (or visited), by grid
// cell.
class eDisasterTileSet {
public:
    // One byte per grid cell, zeroed, sized from the board as it is now; a set belongs to that
    // board and must not outlive a change of its dimensions.
    explicit eDisasterTileSet(const eGameBoard& board)
        : mRows(board.height()),
          mSet(static_cast<size_t>(board.width()) * static_cast<size_t>(board.height()), 0) {}

    bool has(const eTile* t) const { return mSet[index(t)] != 0; }
    // True when the tile was not in the set yet.
    bool insert(const eTile* t) {
        // One lookup both tests and marks the cell, so callers may use the result as a "first time
        // seen" test.
        uint8_t& v = mSet[index(t)];
        if(v) return false;
        v = 1;
        return true;
    }

private:
    // Cells are laid out column by column: on a board 100 tiles high, column 2, row 5 is cell 2 *
    // 100 + 5 = 205. The tile must belong to the board the set was made for.
    size_t index(const eTile* t) const {
        return static_cast<size_t>(t->column()) * static_cast<size_t>(mRows) +
               static_cast<size_t>(t->row());
    }

    const int mRows;
    std::vector<uint8_t> mSet;
};

// The result can be null, as at the rim of the board, so the walks and gatherers below test it
// before use.
eTile* disasterNeighbour(const eTile* t, int direction) {
    return t->neighbour(static_cast<eOrientation>(direction));
}

// The tile a step in direction came from.
eTile* disasterSource(const eTile* t, int direction) {
    return t->neighbour(oppositeOrientation(static_cast<eOrientation>(direction)));
}

// One of the edge directions 0, 2, 4, 6.
int disasterRandomEdgeDirection() {
    return 2 * (randomInt() % 4);
}

// Visits the tiles reachable from start depth first, each once, in the
// order a recursion over the directions 0-7 would take: every visited tile
// goes to visit; the walk goes on from a tile only when goOn(tile) holds,
// into the neighbours that enter(neighbour) admits. Iterative, so that a
// zone as large as the board needs no deep stack.
template <typename Visit, typename GoOn, typename Enter>
void disasterVisit(const eGameBoard& board, eTile* start, const Visit& visit, const GoOn& goOn,
                   const Enter& enter) {
    // Tiles are marked on arrival, not when their frame is popped, so a tile still on the stack
    // cannot be entered a second time.
    eDisasterTileSet seen(board);
    struct eFrame {
        eTile* tile;
        // The direction to try next from this tile; 8 means all of 0-7 were tried and the frame
        // can go.
        int next;
    };
    std::vector<eFrame> stack;
    const auto arrive = [&](eTile* t) {
        seen.insert(t);
        visit(t);
        if(goOn(t)) stack.push_back({t, 0});
    };
    // The start is visited without asking enter, and goOn alone decides whether the walk leaves
    // it.
    arrive(start);
    while(!stack.empty()) {
        eFrame& f = stack.back();
        if(f.next == 8) {
            stack.pop_back();
            continue;
        }
        // The direction is advanced before arrive is called, because arrive may push a frame, and
        // a growing vector moves its elements and leaves f dangling. Nothing may use f after that
        // call.
        eTile* const n = disasterNeighbour(f.tile, f.next++);
        // A neighbour refused by enter is not marked as seen, so it is asked about again from each
        // other tile that touches it.
        if(!n || seen.has(n) || !enter(n)) continue;
        arrive(n);
    }
}

using eDisasterRing = std::vector<std::pair<eTile*, int>>;

// The rings around the seed tiles: ring 0 takes, for each seed in order and
// each of its neighbours in direction order, every neighbour accepted and
// not yet taken, with the direction it was reached in; ring k + 1 does the
// same from the tiles of ring k. Growth stops at the first ring that takes
// nothing, or after maxRings rings (no limit when negative).
template <typename Accept>
std::vector<eDisasterRing> disasterGrowRings(const std::vector<eTile*>& seeds, const Accept& accept,
                                             eDisasterTileSet& taken, int maxRings) {
    std::vector<eDisasterRing> rings;
    // Sources are plain tiles for ring 0 and pairs of tile and direction afterwards; tileOf hides
    // that difference.
    const auto gather = [&](const auto& sources, const auto& tileOf) {
        eDisasterRing ring;
        for(const auto& s : sources) {
            eTile* const from = tileOf(s);
            for(int d = 0; d < 8; d++) {
                eTile* const n = disasterNeighbour(from, d);
                // Seeds are not put in the taken set beforehand. A seed that accept admits can
                // therefore land in ring 0 as the neighbour of another seed, or in a later ring
                // when growth comes back to it.
                if(!n || taken.has(n) || !accept(n)) continue;
                // Marked at once, so a tile touched by two sources enters only one ring, with the
                // direction of the first source to reach it.
                taken.insert(n);
                ring.emplace_back(n, d);
            }
        }
        return ring;
    };
    eDisasterRing first = gather(seeds, [](eTile* t) { return t; });
    // An empty result tells the starters that there is nothing to do, and they then queue no
    // disaster.
    if(first.empty()) return rings;
    rings.push_back(std::move(first));
    // The limit is tested only after ring 0 was added, so a maxRings of 0 still yields one ring,
    // the same as 1.
    while(maxRings < 0 || static_cast<int>(rings.size()) < maxRings) {
        eDisasterRing next = gather(rings.back(), [](const auto& e) { return e.first; });
        if(next.empty()) break;
        rings.push_back(std::move(next));
    }
    return rings;
}

// A tidal wave whose steps are the rings, each tile keeping its terrain for
// the retreat.
std::shared_ptr<eGameBoard::eTidalWave> disasterWaveOf(const std::vector<eDisasterRing>& rings,
                                                       bool permanent) {
    const auto wave = std::make_shared<eGameBoard::eTidalWave>();
    for(const auto& ring : rings) {
        auto& step = wave->steps.emplace_back();
        // The terrain is read now, while no tile of this wave is flooded yet; once the wave has
        // passed, this copy is the only record the retreat can restore from.
        for(const auto& [t, d] : ring) step.push_back({t, t->terrain(), d});
    }
    wave->permanent = permanent;
    return wave;
}

// The terrain of the tile changed: its city's resource tiles are counted
// again.
void disasterTellCity(const eGameBoard& board, const eTile* tile) {
    if(eBoardCity* const city = board.boardCity(tile->cityId())) {
        city->incResourceTileChanges();
    }
}

// Launches an effect missile from one tile to another and lets it take its
// first tile; nothing when the first tile is missing.
template <typename T>
void disasterLaunch(eGameBoard& board, const eTile* from, const eTile* to, double speed) {
    if(!from || !to) return;
    const std::vector<eMissile::ePoint> points{
            {static_cast<double>(from->x()), static_cast<double>(from->y()), 0.},
            {static_cast<double>(to->x()), static_cast<double>(to->y()), 0.}};
    const auto m = makeSelfRef<T>(&board, points);
    m->setSpeed(speed);
    m->incTime(0);
}

// The agora of an agora space or vendor; null when it has none.
eBuilding* disasterAgoraOf(const eGameBoard& board, eBuilding* b) {
    // A vendor knows its agora directly. For other buildings the agoras of the building's own city
    // are searched for one that lists this very object among its spaces.
    if(const auto vendor = dynamic_cast<eVendor*>(b)) return vendor->agora();
    for(eBuilding* const a : board.agorasOf(b->cityId())) {
        const auto agora = dynamic_cast<eAgoraBase*>(a);
        if(!agora) continue;
        const auto& spaces = agora->spaces();
        const bool has = std::any_of(spaces.begin(), spaces.end(),
                                     [b](const auto& s) { return s.get() == b; });
        if(has) return agora;
    }
    return nullptr;
}

// Shared pointers to the buildings, so that each stays alive while those
// before it collapse.
std::vector<std::shared_ptr<eBuilding>> disasterHold(const std::vector<eBuilding*>& list) {
    std::vector<std::shared_ptr<eBuilding>> held;
    for(eBuilding* const b : list) {
        // Null entries are skipped, which lets devastateTile pass the result of disasterAgoraOf
        // straight in and read an empty list as "no agora".
        if(!b || !b->selfRefIsSet()) continue;
        if(auto r = b->ref<eBuilding>()) held.push_back(std::move(r));
    }
    return held;
}

// Accepts exactly one set bit, no higher than lava. v & (v - 1) clears the lowest set bit: 8 & 7
// is 0 and passes that test, 12 & 11 is 8 and fails it.
bool disasterValidTerrain(int32_t v) {
    return v > 0 && v <= static_cast<int32_t>(eTerrain::lava) && (v & (v - 1)) == 0;
}

// Reads a direction 0-7; anything else fails the stream.
int disasterReadDirection(eReadStream& src) {
    // Starts at 0 so that a failed read still returns a defined value. An out-of-range value is
    // returned as read, but the stream has failed by then and the callers drop the record it
    // belongs to.
    int32_t d = 0;
    src.readInt(d);
    if(!src.failed() && (d < 0 || d > 7)) {
        src.fail("disaster direction " + std::to_string(d) + " outside 0-7");
    }
    return d;
}
}

// ---- the shared step ----

void eGameBoard::devastateTile(eTile* tile) {
    // Each kind of disaster calls this for the tiles it changes, after setting their new terrain.
    // It deals with the building first and the characters last.
    if(!tile) return;
    // The shared pointer keeps the building alive through its own collapse, even if the tile lets
    // go of it meanwhile.
    if(const std::shared_ptr<eBuilding> b = tile->building()) {
        const int t = static_cast<int>(b->type());
        // Only the building is spared here: characters on the tile are still killed below.
        if((t >= 96 && t <= 114) || (t >= 127 && t <= 190)) {
            // Sanctuaries, pyramids and their parts stand.
        } else if(t == 123) {
            // Removed without a collapse and without the sound.
            b->erase();
        } else {
            bool sound = true;
            // A hit on one space or vendor brings down the whole agora, not just the part on this
            // tile. Without an agora to be found, the building collapses on its own.
            if(t >= 41 && t <= 48) {
                const auto agora = disasterHold({disasterAgoraOf(*this, b.get())});
                if(agora.empty()) b->collapse();
                else agora.front()->collapse();
            } else if(const auto road = dynamic_cast<eRoad*>(b.get()); road && t == 1) {
                // The linked buildings are held before the first one falls, since a collapse may
                // remove others or change the road's own list. The road itself is erased after
                // them, and the sound plays only when something was linked.
                const auto linked = disasterHold(road->linkedBuildings());
                sound = !linked.empty();
                for(const auto& l : linked) l->collapse();
                road->erase();
            } else if(t == 71) {
                markTerrainChanged();
                b->collapse();
            } else {
                b->collapse();
            }
            if(sound) eSounds::playFamily(eSoundFamily::collapse);
        }
    }
    // Loops over a copy of the list, because killing a character can take it off the tile while
    // the loop is running.
    const auto characters = tile->characters();
    for(const auto& c : characters) c->killWithCorpse();
}

// ---- starters ----

void eGameBoard::startEarthquake(eTile* tile, int size) {
    if(!tile) return;
    // A crack can never hold more entries than the board has tiles.
    const int64_t tiles = static_cast<int64_t>(mWidth) * mHeight;
    // Compared in 64 bits, so the product of the board's sides cannot overflow. With a size of 1
    // or less the loop below does not run and the quake consists of the start tile alone.
    size = static_cast<int>(std::min<int64_t>(size, tiles));
    const auto quake = std::make_shared<eEarthquake>();
    quake->startTile = tile;
    quake->tiles.push_back(tile);
    mEarthquakes.push_back(quake);

    // Each entry is a tip of the crack: a tile and the heading it was reached in. front moves
    // along the vector instead of entries being removed. The start tile is listed whatever its
    // terrain.
    std::vector<std::pair<eTile*, int>> queue{{tile, disasterRandomEdgeDirection()}};
    size_t front = 0;
    while(static_cast<int>(quake->tiles.size()) < size && front < queue.size()) {
        // Copied out, not referenced, because the emplace_back calls below may move the queue's
        // storage.
        const auto [a, d] = queue[front++];
        std::vector<int> directions{0, 2, 4, 6};
        randomShuffle(directions);
        // Six times in seven the crack tries to keep its heading, which makes it run in long
        // stretches. With heading 2 and the shuffle 4, 0, 6, 2 the order tried is 2, 4, 0, 6, 2;
        // the repeat at the end changes nothing, as that tile was already refused.
        if(randomInt() % 7 != 0) directions.insert(directions.begin(), d);
        for(const int e : directions) {
            eTile* const c = disasterNeighbour(a, e);
            if(!c) continue;
            const eTerrain terrain = c->terrain();
            // Only these four terrains can crack. A tip with no such neighbour dies, and when
            // every tip has died the quake stays smaller than size.
            if(terrain != eTerrain::dry && terrain != eTerrain::fertile &&
               terrain != eTerrain::forest && terrain != eTerrain::choppedForest) {
                continue;
            }
            queue.emplace_back(c, e);
            // The terrain does not change until the quake progresses, so a tip may run back over
            // listed tiles and list them again. Size thus limits the entries, not the distinct
            // tiles; progressEarthquakes handles the repeats.
            quake->tiles.push_back(c);
            // One time in five the tile is queued again with a heading of its own, which starts a
            // branch.
            if(randomInt() % 5 == 0) queue.emplace_back(c, disasterRandomEdgeDirection());
            // A tip advances by one tile per turn; the tile just queued carries it on.
            break;
        }
    }
}

void eGameBoard::sinkLand(eCityId cityId, int steps) {
    const eBoardCity* const city = boardCity(cityId);
    if(!city || city->tiles().empty()) return;
    const auto& cityTiles = city->tiles();
    // The middle entry of the city's tile list, index 4 of 9 for instance. Only city tiles
    // connected to it through other tiles of the same city are searched for shore.
    eTile* const seed = cityTiles[cityTiles.size() / 2];
    std::vector<eTile*> shore;
    disasterVisit(
            *this, seed,
            [&](eTile* t) {
                if(t->isTerrainBorder(eTerrain::water)) shore.push_back(t);
            },
            [](eTile*) { return true; }, [cityId](eTile* n) { return n->cityId() == cityId; });
    eDisasterTileSet taken(*this);
    // The growth is bounded by terrain and step count but not by the city, so the sinking can
    // spread to land outside it. A steps value of 0 or below counts as 1.
    const auto rings = disasterGrowRings(
            shore, [](eTile* n) { return n->terrain() != eTerrain::water; }, taken,
            std::max(steps, 1));
    // Sinking land is a tidal wave that never retreats, so progressTidalWaves carries it out.
    if(!rings.empty()) mTidalWaves.push_back(disasterWaveOf(rings, true));
}

void eGameBoard::startTidalWave(eTile* tile, bool permanent) {
    if(!tile) return;
    std::vector<eTile*> shore;
    // Every neighbour may be entered but the walk goes on only from zone tiles, so tiles just
    // outside the zone are looked at too and can serve as shore. If the start is outside the zone,
    // it is the only tile checked.
    disasterVisit(
            *this, tile,
            [&](eTile* t) {
                if(t->isTerrainBorder(eTerrain::water)) shore.push_back(t);
            },
            [](eTile* t) { return t->tidalWaveZone(); }, [](eTile*) { return true; });
    eDisasterTileSet taken(*this);
    // The flood itself stays inside the zone and runs until no dry zone tile touches it, having no
    // ring limit.
    const auto rings = disasterGrowRings(
            shore,
            [](eTile* n) { return n->tidalWaveZone() && n->terrain() != eTerrain::water; },
            taken, -1);
    if(!rings.empty()) mTidalWaves.push_back(disasterWaveOf(rings, permanent));
}

void eGameBoard::startLandSlide(eTile* tile) {
    if(!tile) return;
    // A level is two units of altitude. With a start altitude of 2 the level is 1, the cliff's
    // edge is sought at level 3, and the slide settles both sides at level 2, which
    // progressLandSlides turns back into altitude 4.
    const int level = tile->altitude() / 2;
    std::vector<eTile*> feet;
    disasterVisit(
            *this, tile,
            [&](eTile* t) {
                // Edge tiles are collected from the slide zone and from the tiles directly around
                // it, in walk order; they seed both sets of rings below.
                if(t->elevationEdge()) feet.push_back(t);
            },
            [](eTile* t) { return t->landSlideZone(); }, [](eTile*) { return true; });
    if(feet.empty()) return;

    // The zone in front of the cliff, at the start tile's level.
    eDisasterTileSet taken(*this);
    const auto lower = disasterGrowRings(
            feet,
            [level](eTile* n) { return n->altitude() / 2 == level && n->landSlideZone(); },
            taken, -1);
    // Squared distances are enough for comparing and avoid a root. If the farthest lower tile lies
    // 3 and 4 away, reach is 25, and an upper tile 5 and 1 away gives 26 and is refused.
    const auto distance2 = [tile](const eTile* t) {
        const int64_t dx = t->x() - tile->x();
        const int64_t dy = t->y() - tile->y();
        return dx * dx + dy * dy;
    };
    // Stays 0 when there are no lower rings, and then no upper tile can pass the distance test.
    int64_t reach = 0;
    for(const auto& ring : lower) {
        for(const auto& e : ring) reach = std::max(reach, distance2(e.first));
    }

    // The cliff's edge, two levels up, no farther from the start than the
    // zone in front of it reaches. A refused tile still makes its ring
    // exist, so a ring may stay empty.
    std::vector<eDisasterRing> upper;
    const auto gatherUpper = [&](const std::vector<eTile*>& sources) {
        // The ring to fill is the one after the last; it is created by the first candidate, so a
        // call without candidates adds no ring.
        const size_t index = upper.size();
        for(eTile* const from : sources) {
            for(int d = 0; d < 8; d++) {
                eTile* const n = disasterNeighbour(from, d);
                if(!n || taken.has(n) || n->altitude() / 2 != level + 2) continue;
                if(upper.size() == index) upper.emplace_back();
                if(distance2(n) > reach) continue;
                taken.insert(n);
                upper[index].emplace_back(n, d);
            }
        }
    };
    gatherUpper(feet);
    // Each pass grows one ring from ring j, so there is at most one more upper ring than lower
    // ones. An empty ring j supplies no sources, adds nothing, and so ends the loop.
    for(size_t j = 0; j < lower.size() && j < upper.size(); j++) {
        std::vector<eTile*> sources;
        for(const auto& e : upper[j]) sources.push_back(e.first);
        gatherUpper(sources);
    }

    // Rings of equal index move in the same step; once the shorter side has run out, the longer
    // one continues alone.
    const size_t count = std::max(lower.size(), upper.size());
    if(count == 0) return;
    const auto slide = std::make_shared<eLandSlide>();
    for(size_t k = 0; k < count; k++) {
        auto& step = slide->steps.emplace_back();
        const eDisasterRing* const rings[2] = {k < lower.size() ? &lower[k] : nullptr,
                                               k < upper.size() ? &upper[k] : nullptr};
        for(const eDisasterRing* const ring : rings) {
            if(!ring) continue;
            // Both sides get the same target level: the ground in front rises by one and the cliff
            // comes down by one, leaving the slope between them.
            for(const auto& [t, d] : *ring) step.push_back({t, level + 1, d});
        }
    }
    mLandslides.push_back(slide);
}

void eGameBoard::startLavaFlow(eTile* tile) {
    if(!tile) return;
    eDisasterTileSet taken(*this);
    // The start tile is only a seed and is not tested for the zone. If it is a lava zone tile not
    // yet covered, a later ring can take it back in, since it was not marked as taken.
    const auto rings = disasterGrowRings(
            {tile}, [](eTile* n) { return n->lavaZone() && n->terrain() != eTerrain::lava; },
            taken, -1);
    if(rings.empty()) return;
    const auto flow = std::make_shared<eLavaFlow>();
    for(const auto& ring : rings) {
        auto& step = flow->steps.emplace_back();
        for(const auto& [t, d] : ring) step.push_back({t, d});
    }
    mLavaFlows.push_back(flow);
}

// ---- steps ----

void eGameBoard::progressEarthquakes() {
    if(mEarthquakes.empty()) return;
    // Played once per call, however many quakes are running.
    eSounds::playFamily(eSoundFamily::rumble);
    for(size_t i = 0; i < mEarthquakes.size();) {
        const auto quake = mEarthquakes[i];
        eTile* const start = quake->startTile;
        // Dropped before the ring is walked if the start is missing or the step is out of range,
        // which a loaded step may be, since readDisasters does not check it.
        if(!start || quake->step < 0 || quake->step > 50) {
            mEarthquakes.erase(mEarthquakes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // A set of the listed tiles, so that each ring tile needs one lookup instead of a search
        // through the vector.
        const std::unordered_set<eTile*> listed(quake->tiles.begin(), quake->tiles.end());
        std::unordered_set<eTile*> split;
        // Only listed tiles on the ring for the current step split now, so the crack opens
        // outwards from the start tile whatever order its tiles were found in.
        iterateSquareRing(quake->step, [&](int& dx, int& dy) {
            eTile* const t = tileAtXY(this, start->x() + dx, start->y() + dy);
            if(!t || !listed.count(t) || !split.insert(t).second) return false;
            t->setTerrain(eTerrain::quake);
            t->markDirtyAround(1);
            disasterTellCity(*this, t);
            devastateTile(t);
            return false;
        });
        if(!split.empty()) {
            // Removes every entry of a split tile, repeats included. What is left is the part
            // still to open, and this is also what gets saved.
            std::erase_if(quake->tiles, [&split](eTile* t) { return split.count(t) != 0; });
            markTerrainChanged();
        }
        quake->step++;
        // Tiles beyond ring 50 are dropped with the quake and never split. After an erase the next
        // quake has moved into slot i, so i stays put.
        if(quake->tiles.empty() || quake->step > 50) {
            mEarthquakes.erase(mEarthquakes.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            i++;
        }
    }
}

void eGameBoard::progressTidalWaves() {
    if(mTidalWaves.empty()) return;
    eSounds::playFamily(eSoundFamily::wave);
    for(size_t i = 0; i < mTidalWaves.size();) {
        const auto wave = mTidalWaves[i];
        const int n = static_cast<int>(wave->steps.size());
        // A reference into the wave; the local shared pointer above keeps it valid even after the
        // wave is erased from the list.
        int& current = wave->currentStep;
        if(current >= 0 && current < n) {
            const auto& step = wave->steps[current];
            for(const auto& e : step) {
                eTile* const t = e.tile;
                if(!t) continue;
                // The neighbour the water came from. The missile runs from it to the tile while
                // the wave advances and the other way during the retreat.
                eTile* const s = disasterSource(t, e.direction);
                t->setTerrain(wave->retreating ? e.savedTerrain : eTerrain::water);
                devastateTile(t);
                disasterTellCity(*this, t);
                t->markDirtyAround(2);
                if(wave->retreating) disasterLaunch<eWaveMissile>(*this, t, s, 0.1);
                else disasterLaunch<eWaveMissile>(*this, s, t, 0.1);
            }
            // With 3 steps, calls flood 0, 1 and 2; current becomes 3 and is set back to 2, and
            // the next three calls restore 2, 1 and 0. At -1 the wave is over.
            current += wave->retreating ? -1 : 1;
            if(current >= 0 && current < n) {
                i++;
                continue;
            }
        }
        // Reached when current has left the steps, either just now or already on entry. A wave
        // that is not permanent and has no steps turns round here once, with current at -1, and is
        // removed on the next call.
        if(wave->permanent || wave->retreating) {
            mTidalWaves.erase(mTidalWaves.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            current = n - 1;
            wave->retreating = true;
            i++;
        }
    }
}

void eGameBoard::progressLavaFlows() {
    if(mLavaFlows.empty()) return;
    eSounds::playFamily(eSoundFamily::lava);
    for(size_t i = 0; i < mLavaFlows.size();) {
        const auto flow = mLavaFlows[i];
        const int n = static_cast<int>(flow->steps.size());
        int& current = flow->currentStep;
        if(current >= 0 && current < n) {
            const auto& step = flow->steps[current];
            for(const auto& e : step) {
                eTile* const t = e.tile;
                if(!t) continue;
                eTile* const s = disasterSource(t, e.direction);
                // Nothing keeps the former terrain: lava has no retreat, and the flow is dropped
                // after its last step.
                t->setTerrain(eTerrain::lava);
                devastateTile(t);
                disasterTellCity(*this, t);
                t->markDirtyAround(2);
                disasterLaunch<eLavaMissile>(*this, s, t, 0.02);
            }
            current++;
            if(current < n) {
                i++;
                continue;
            }
        }
        // Finished flows and those whose position was out of range on entry both end here, without
        // advancing i.
        mLavaFlows.erase(mLavaFlows.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void eGameBoard::progressLandSlides() {
    if(mLandslides.empty()) return;
    eSounds::playFamily(eSoundFamily::rumble);
    for(size_t i = 0; i < mLandslides.size();) {
        const auto slide = mLandslides[i];
        const int n = static_cast<int>(slide->steps.size());
        int& current = slide->currentStep;
        if(current >= 0 && current < n) {
            const auto& step = slide->steps[current];
            for(const auto& e : step) {
                eTile* const t = e.tile;
                if(!t) continue;
                eTile* const s = disasterSource(t, e.direction);
                // Back from level to altitude, so level 2 becomes altitude 4. The slope flags are
                // updated after this because they depend on the new height.
                t->setAltitude(e.altitudeLevel * 2);
                t->updateSlopeFlagsAround();
                // Whatever lay here becomes dry ground, on the raised and the lowered side alike.
                t->setTerrain(eTerrain::dry);
                devastateTile(t);
                disasterTellCity(*this, t);
                t->markDirtyAround(2);
                disasterLaunch<eDustMissile>(*this, s, t, 0.02);
            }
            current++;
            if(current < n) {
                i++;
                continue;
            }
        }
        // As with lava, i is not advanced, since the next slide has moved into this slot.
        mLandslides.erase(mLandslides.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// ---- saved form ----

void eGameBoard::writeDisasters(eWriteStream& dst) const {
    // The order and type of these writes are the format itself: each kind has its timer, its count
    // and then its records. A change here needs the same change in readDisasters.
    dst.writeInt(mEarthquakeTime);
    dst.writeInt(static_cast<int32_t>(mEarthquakes.size()));
    for(const auto& q : mEarthquakes) {
        dst.writeTile(q->startTile);
        dst.writeInt(static_cast<int32_t>(q->tiles.size()));
        for(const eTile* const t : q->tiles) dst.writeTile(t);
        dst.writeInt(q->step);
    }
    dst.writeInt(mTidalWaveTime);
    dst.writeInt(static_cast<int32_t>(mTidalWaves.size()));
    for(const auto& w : mTidalWaves) {
        dst.writeInt(static_cast<int32_t>(w->steps.size()));
        for(const auto& step : w->steps) {
            dst.writeInt(static_cast<int32_t>(step.size()));
            for(const auto& e : step) {
                dst.writeTile(e.tile);
                dst.writeInt(static_cast<int32_t>(e.savedTerrain));
                dst.writeInt(e.direction);
            }
        }
        // The position and both flags are saved with the steps, so a wave stored halfway through
        // its advance or retreat resumes there.
        dst.writeInt(w->currentStep);
        dst.writeBool(w->permanent);
        dst.writeBool(w->retreating);
    }
    dst.writeInt(mLavaTime);
    dst.writeInt(static_cast<int32_t>(mLavaFlows.size()));
    for(const auto& f : mLavaFlows) {
        dst.writeInt(static_cast<int32_t>(f->steps.size()));
        for(const auto& step : f->steps) {
            dst.writeInt(static_cast<int32_t>(step.size()));
            for(const auto& e : step) {
                dst.writeTile(e.tile);
                dst.writeInt(e.direction);
            }
        }
        dst.writeInt(f->currentStep);
    }
    dst.writeInt(mLandslideTime);
    dst.writeInt(static_cast<int32_t>(mLandslides.size()));
    for(const auto& l : mLandslides) {
        dst.writeInt(static_cast<int32_t>(l->steps.size()));
        for(const auto& step : l->steps) {
            dst.writeInt(static_cast<int32_t>(step.size()));
            for(const auto& e : step) {
                dst.writeTile(e.tile);
                dst.writeInt(e.altitudeLevel);
                dst.writeInt(e.direction);
            }
        }
        dst.writeInt(l->currentStep);
    }
}

// Appends to the four lists without clearing them. On failure it returns false, the record being
// read is discarded, and those completed earlier stay in the lists.
bool eGameBoard::readDisasters(eReadStream& src) {
    // Elements whose tile lies off the board are read and dropped; so is an
    // earthquake without its start tile.
    src.readInt(mEarthquakeTime);
    const int quakes = src.readCount(9);
    for(int i = 0; i < quakes && !src.failed(); i++) {
        const auto q = std::make_shared<eEarthquake>();
        q->startTile = src.readTile(this);
        const int n = src.readCount(1);
        for(int j = 0; j < n && !src.failed(); j++) {
            if(eTile* const t = src.readTile(this)) q->tiles.push_back(t);
        }
        src.readInt(q->step);
        if(!src.failed() && q->startTile) mEarthquakes.push_back(q);
    }

    src.readInt(mTidalWaveTime);
    const int waves = src.readCount(10);
    for(int i = 0; i < waves && !src.failed(); i++) {
        const auto w = std::make_shared<eTidalWave>();
        const int steps = src.readCount(4);
        for(int j = 0; j < steps && !src.failed(); j++) {
            // The step is kept even if all its tiles are dropped, so that currentStep still points
            // at the same step as when it was saved.
            auto& step = w->steps.emplace_back();
            const int n = src.readCount(9);
            for(int k = 0; k < n && !src.failed(); k++) {
                eTile* const t = src.readTile(this);
                int32_t terrain = 0;
                src.readInt(terrain);
                // Checked before the cast below, because the retreat writes this value straight
                // into a tile.
                if(!src.failed() && !disasterValidTerrain(terrain)) {
                    src.fail("tidal wave terrain " + std::to_string(terrain));
                }
                const int d = disasterReadDirection(src);
                // The tile is tested only after all fields were read; skipping them earlier would
                // leave the stream out of place for the next element.
                if(t) step.push_back({t, static_cast<eTerrain>(terrain), d});
            }
        }
        // Taken as it comes: progressTidalWaves compares it with the number of steps before using
        // it as an index.
        src.readInt(w->currentStep);
        src.readBool(w->permanent);
        src.readBool(w->retreating);
        if(!src.failed()) mTidalWaves.push_back(w);
    }

    src.readInt(mLavaTime);
    const int flows = src.readCount(8);
    for(int i = 0; i < flows && !src.failed(); i++) {
        const auto f = std::make_shared<eLavaFlow>();
        const int steps = src.readCount(4);
        for(int j = 0; j < steps && !src.failed(); j++) {
            auto& step = f->steps.emplace_back();
            const int n = src.readCount(5);
            for(int k = 0; k < n && !src.failed(); k++) {
                eTile* const t = src.readTile(this);
                const int d = disasterReadDirection(src);
                if(t) step.push_back({t, d});
            }
        }
        src.readInt(f->currentStep);
        if(!src.failed()) mLavaFlows.push_back(f);
    }

    src.readInt(mLandslideTime);
    const int slides = src.readCount(8);
    for(int i = 0; i < slides && !src.failed(); i++) {
        const auto l = std::make_shared<eLandSlide>();
        const int steps = src.readCount(4);
        for(int j = 0; j < steps && !src.failed(); j++) {
            auto& step = l->steps.emplace_back();
            const int n = src.readCount(9);
            for(int k = 0; k < n && !src.failed(); k++) {
                eTile* const t = src.readTile(this);
                // Doubled into a tile's altitude, which is one byte.
                int32_t level = 0;
                // The limits are -64 and 63, which double to -128 and 126 and still fit in a
                // signed byte; 64 would become 128 and not fit.
                src.readIntInRange(level, INT8_MIN / 2, INT8_MAX / 2, "landslide level");
                const int d = disasterReadDirection(src);
                if(t) step.push_back({t, level, d});
            }
        }
        src.readInt(l->currentStep);
        // Stored only once the whole record has been read, so a slide cut short by a failure never
        // reaches the list.
        if(!src.failed()) mLandslides.push_back(l);
    }
    return !src.failed();
}
