/*
 * Exercises the board's disasters: devastated tiles, earthquakes, lava flows, tidal waves, sinking
 * land and landslides. A start call looks at the terrain, zones or altitudes around a tile and
 * queues a record of what is to change; progress calls then carry the queued records one step
 * further, play the sound and drop a record that is done. The ground therefore has to be prepared
 * before the start call. The fixture supplies a small flat board and counts the sounds, and the
 * last tests save the records and timers, load them into a second board and expect damaged ones to
 * be refused.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "app/enumbers.h"
#include "audio/esounds.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/eroad.h"
#include "support/audiorecorder.h"
#include "boardtestutil.h"
#include "worldtestutil.h"

namespace {
// A 20 x 40 board wholly of city 0 (player 1, the human player), dry and
// flat. Tiles are named by board coordinates from the middle tile (ox, oy),
// around which every offset of up to 9 exists. Sounds are recorded.
class eDisasterTest : public ::testing::Test {
protected:
    // The world has three cities but the board holds only city 0, which leaves city 2 as one
    // without land here. The middle tile is looked up after resize(), since the offsets of all
    // tests start from its coordinates.
    eDisasterTest() {
        for(int i = 0; i < 3; i++) world.addCity(std::make_shared<eWorldCity>(i));
        world.setCityPlayer(0, 1);
        world.setActivePlayerId(1);
        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(20, 40);
        city = board->addBoardCity(0);
        board->assignAllTilesToCity(0);
        const eTile* const middle = board->tileAtCell(10, 20);
        ox = middle->x();
        oy = middle->y();
        // Each family gets a file so that it has something to play. The same name serves for all
        // four, because played() tells them apart by the family and not by the file.
        for(const auto f : {eSoundFamily::collapse, eSoundFamily::rumble, eSoundFamily::wave,
                            eSoundFamily::lava}) {
            sounds->family(f).addFile("disaster.wav");
        }
    }
    // The buildings were made with a raw pointer to the board, so the fixture lets go of them
    // before the board goes.
    ~eDisasterTest() override {
        buildings.clear();
        board.reset();
    }

    eTile* at(int dx, int dy) const { return tileAtXY(board.get(), ox + dx, oy + dy); }

    // How many sounds of the family were played.
    int played(eSoundFamily f) const {
        int n = 0;
        // A recorded sound belongs to the family whose address it carries, and each match adds 1.
        for(const auto& s : rec.fSounds) n += s.set == &sounds->family(f);
        return n;
    }

    // Puts the building (of city 0) on the w x h tiles from (dx, dy).
    template <typename T>
    std::shared_ptr<T> put(const std::shared_ptr<T>& b, int dx, int dy) {
        // The offset names the corner with the smallest x and y, and the building extends from
        // there towards larger ones.
        b->setTileRect({ox + dx, oy + dy, b->width(), b->height()});
        b->setCentreTile(at(dx, dy));
        for(int i = 0; i < b->width(); i++) {
            for(int j = 0; j < b->height(); j++) {
                eTile* const t = at(dx + i, dy + j);
                // The link is made in both directions: the tile finds its building, and the
                // building knows the tiles under it.
                t->setBuilding(b);
                b->addUnderTile(t);
            }
        }
        // Holding a reference here keeps the building alive after a disaster removes it from its
        // tile, so that a test can still ask deleted().
        buildings.push_back(b);
        return b;
    }
    std::shared_ptr<eBuilding> putPlain(eBuildingType type, int dx, int dy, int w = 1,
                                        int h = 1) {
        return put(makeSelfRef<eBuilding>(board.get(), type, w, h, 0), dx, dy);
    }

    std::shared_ptr<eTestCharacter> walkerOn(eTile* t) {
        auto c = makeSelfRef<eTestCharacter>(board.get());
        c->changeTile(t);
        // Starting from stand makes a later die visible as a change.
        c->setActionType(eCharacterActionType::stand);
        return c;
    }

    // Sets the terrain of every tile whose offset passes the test.
    void paint(eTerrain terrain, const std::function<bool(int dx, int dy)>& where) {
        for(int dx = -9; dx <= 9; dx++) {
            for(int dy = -9; dy <= 9; dy++) {
                if(where(dx, dy)) at(dx, dy)->setTerrain(terrain);
            }
        }
    }

    eAudioRecorder rec;
    std::unique_ptr<eSounds> sounds = std::make_unique<eSounds>();
    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    eBoardCity* city = nullptr;
    int ox = 0;
    int oy = 0;
    std::vector<std::shared_ptr<eBuilding>> buildings;
};
}

// What happens depends on the building's type. Some types stay on their tile untouched, type 123
// goes without ruins or sound, and types 24 and 71 collapse into ruins with one sound.
TEST_F(eDisasterTest, DevastationSparesMonumentsAndFellsTheRest) {
    struct eCase {
        int type;
        bool stands;
        bool sound;
        eBuildingType after; // what the tile holds afterwards
    };
    const eCase cases[] = {
        {96, true, false, static_cast<eBuildingType>(96)},
        {114, true, false, static_cast<eBuildingType>(114)},
        {127, true, false, static_cast<eBuildingType>(127)},
        {190, true, false, static_cast<eBuildingType>(190)},
        {123, false, false, eBuildingType::noBuilding},
        {24, false, true, eBuildingType::ruins},
        {71, false, true, eBuildingType::ruins},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.type);
        rec.fSounds.clear();
        // The flag stays set from earlier changes, so it is cleared before each case; otherwise
        // the check for type 71 alone would see an old change.
        board->clearTerrainChanged();
        eTile* const t = at(0, 0);
        const auto b = putPlain(static_cast<eBuildingType>(c.type), 0, 0);
        const auto walker = walkerOn(t);
        board->devastateTile(t);
        EXPECT_EQ(t->buildingType(), c.after);
        EXPECT_EQ(b->deleted(), !c.stands);
        EXPECT_EQ(played(eSoundFamily::collapse), c.sound ? 1 : 0);
        EXPECT_EQ(board->terrainChanged(), c.type == 71);
        // Characters die with a corpse whatever stands.
        EXPECT_EQ(walker->actionType(), eCharacterActionType::die);
        // The tile is used again by the next case, so the corpse, the ruins or the standing
        // building must leave it first.
        walker->changeTile(nullptr);
        if(const auto left = t->building()) left->erase();
        board->clearPendingDeletes();
    }
}

// Devastating one tile can reach buildings that stand elsewhere but are linked to what is on it.
TEST_F(eDisasterTest, ARoadTakesItsLinkedBuildingsAndAVendorItsAgora) {
    const auto road = put(makeSelfRef<eRoad>(board.get(), 0), 0, 0);
    const auto gatehouse = putPlain(eBuildingType::gatehouse, 1, 0, 2, 1);
    // The gatehouse covers (1, 0) and (2, 0), not the road's tile, so only this link can bring it
    // down.
    road->setCoveringGatehouse(gatehouse.get());
    board->devastateTile(at(0, 0));
    EXPECT_TRUE(gatehouse->deleted());
    EXPECT_TRUE(road->deleted());
    // The road itself leaves no ruins, whereas the gatehouse does on its own tiles. Together they
    // make a single collapse sound.
    EXPECT_EQ(at(0, 0)->building(), nullptr);
    EXPECT_EQ(at(1, 0)->buildingType(), eBuildingType::ruins);
    EXPECT_EQ(played(eSoundFamily::collapse), 1);

    // A road without linked buildings goes silently.
    const auto plain = put(makeSelfRef<eRoad>(board.get(), 0), 0, 3);
    board->devastateTile(at(0, 3));
    EXPECT_TRUE(plain->deleted());
    EXPECT_EQ(played(eSoundFamily::collapse), 1);

    const auto agora = put(makeSelfRef<eCommonAgora>(0, board.get(), 0), -6, -6);
    const auto vendor = put(makeSelfRef<eFoodVendor>(board.get(), 0), 4, 4);
    // The vendor stands well away from the agora, so the agora falls through this link and not
    // because its own tile was hit.
    vendor->setAgora(agora);
    board->devastateTile(at(4, 4));
    EXPECT_TRUE(agora->deleted());
    EXPECT_EQ(played(eSoundFamily::collapse), 2);
}

// Without a lava zone beside the start tile no record is queued at all. With two zone tiles in a
// row the flow has two steps, one tile each, and each tile turned to lava raises the city's count
// by 1.
TEST_F(eDisasterTest, EachChangedTileCountsForItsCity) {
    const int before = city->resourceTileChanges();
    board->startLavaFlow(at(0, 0));
    EXPECT_TRUE(board->lavaFlows().empty());
    for(int dx = 1; dx <= 2; dx++) at(dx, 0)->setLavaZone(true);
    board->startLavaFlow(at(0, 0));
    ASSERT_EQ(board->lavaFlows().size(), 1u);
    EXPECT_EQ(board->lavaFlows()[0]->steps.size(), 2u);
    board->progressLavaFlows();
    board->progressLavaFlows();
    EXPECT_EQ(at(1, 0)->terrain(), eTerrain::lava);
    EXPECT_EQ(at(2, 0)->terrain(), eTerrain::lava);
    // The start tile lies outside the zone and is only where the search begins, so it keeps its
    // terrain.
    EXPECT_EQ(at(0, 0)->terrain(), eTerrain::dry);
    EXPECT_EQ(city->resourceTileChanges(), before + 2);
    EXPECT_TRUE(city->resourceTilesChanged());
    EXPECT_TRUE(board->lavaFlows().empty());
    EXPECT_EQ(played(eSoundFamily::lava), 2);
}

// A ring is the set of tiles at the same distance from the start tile, the larger of the x and y
// offsets. Ring 0, the start tile, opens at the first progress call.
TEST_F(eDisasterTest, EarthquakesOpenRingByRing) {
    // Size 1: only the start tile, split at the first step.
    board->startEarthquake(at(0, 0), 1);
    ASSERT_EQ(board->earthquakes().size(), 1u);
    EXPECT_EQ(board->earthquakes()[0]->tiles, std::vector<eTile*>{at(0, 0)});
    board->clearTerrainChanged();
    board->progressEarthquakes();
    EXPECT_EQ(at(0, 0)->terrain(), eTerrain::quake);
    EXPECT_TRUE(board->earthquakes().empty());
    EXPECT_TRUE(board->terrainChanged());
    EXPECT_EQ(played(eSoundFamily::rumble), 1);

    // Surrounded by water the crack cannot grow.
    paint(eTerrain::water, [](int dx, int dy) { return dx != 5 || dy != 5; });
    board->startEarthquake(at(5, 5), 20);
    ASSERT_FALSE(board->earthquakes().empty());
    // All neighbours of (5, 5) are water, so the list stays at one tile although 20 were asked
    // for.
    EXPECT_EQ(board->earthquakes()[0]->tiles, std::vector<eTile*>{at(5, 5)});
    board->progressEarthquakes();
    EXPECT_TRUE(board->earthquakes().empty());
}

TEST_F(eDisasterTest, AnEarthquakeGrowsOnLandAndSplitsOutward) {
    // The crack's shape is random, so the rules are checked for several fixed seeds, which keeps a
    // failure repeatable.
    for(uint32_t seed = 1; seed <= 5; seed++) {
        SCOPED_TRACE(seed);
        seedRandom(seed);
        paint(eTerrain::dry, [](int, int) { return true; });
        // The loop below may stop with rings still unopened, so the quake of the previous seed is
        // removed before a new one starts. Only rings 0 to 3 were opened, well within the offsets
        // that paint() has just made dry again.
        board->earthquakes().clear();
        // A size beyond the board's 800 tiles is cut to it.
        board->startEarthquake(at(0, 0), 2000000000);
        ASSERT_EQ(board->earthquakes().size(), 1u);
        const auto quake = board->earthquakes()[0];
        EXPECT_LE(quake->tiles.size(), 800u);
        EXPECT_GT(quake->tiles.size(), 1u);
        // Every entry but the first is a dry neighbour of an earlier one by
        // an edge.
        for(size_t i = 1; i < quake->tiles.size(); i++) {
            bool linked = false;
            for(size_t j = 0; j < i && !linked; j++) {
                // The even orientations are the four neighbours across an edge; the odd ones touch
                // at a corner and do not count as a link.
                for(const int d : {0, 2, 4, 6}) {
                    linked |= quake->tiles[j]->neighbour(static_cast<eOrientation>(d)) ==
                              quake->tiles[i];
                }
            }
            EXPECT_TRUE(linked) << i;
        }
        // A set is enough here, since only membership matters and a tile listed twice would be
        // checked twice.
        const std::set<eTile*> listed(quake->tiles.begin(), quake->tiles.end());
        for(int step = 0; step <= 3 && !board->earthquakes().empty(); step++) {
            board->progressEarthquakes();
            for(eTile* const t : listed) {
                const int ring = std::max(std::abs(t->x() - ox), std::abs(t->y() - oy));
                // Checked both ways: after the call with step 2, listed tiles in rings 0 to 2 are
                // split and those from ring 3 outwards are not yet.
                EXPECT_EQ(t->terrain() == eTerrain::quake, ring <= step) << ring;
            }
        }
    }
}

TEST_F(eDisasterTest, AtMostFiftyOneRingsOpen) {
    const auto quake = std::make_shared<eGameBoard::eEarthquake>();
    // The record is built by hand to set the distance: from (-9, -9) to (9, 9) both offsets are
    // 18. The far tile is listed first, so the order of opening must come from the distance and
    // not from the list.
    quake->startTile = at(-9, -9);
    quake->tiles = {at(9, 9), at(-9, -9)};
    board->earthquakes().push_back(quake);
    int steps = 0;
    while(!board->earthquakes().empty()) {
        board->progressEarthquakes();
        steps++;
    }
    // Ring 18 holds (9, 9); the start tile was split at ring 0.
    EXPECT_EQ(steps, 19);
    EXPECT_EQ(at(9, 9)->terrain(), eTerrain::quake);

    // Ring 50 is the last: a tile farther out is never split.
    quake->step = 50;
    // Seen from the start tile (-9, -9) this tile is in ring 10, which a counter at 50 has long
    // passed. The call ends the record and the tile stays dry.
    quake->tiles = {at(1, 1)};
    board->earthquakes().push_back(quake);
    board->progressEarthquakes();
    EXPECT_TRUE(board->earthquakes().empty());
    EXPECT_EQ(at(1, 1)->terrain(), eTerrain::dry);
}

namespace {
// Water left of x = ox; the zone covers x from ox - 1 to ox + 2 and y from
// oy - 2 to oy + 2, so three rings of land flood.
void disasterCoast(const std::function<eTile*(int, int)>& at) {
    for(int dx = -9; dx <= 9; dx++) {
        for(int dy = -9; dy <= 9; dy++) {
            eTile* const t = at(dx, dy);
            t->setTerrain(dx < 0 ? eTerrain::water : eTerrain::dry);
            // The zone includes one column of water at x = ox - 1, where the wave starts, and the
            // land columns 0 to 2 with five tiles each.
            t->setTidalWaveZone(dx >= -1 && dx <= 2 && dy >= -2 && dy <= 2);
        }
    }
}
}

// A passing wave floods the three land columns in three steps and gives them back in three more. A
// permanent one ends after the flood and leaves water.
TEST_F(eDisasterTest, ATidalWaveComesAndGoes) {
    const auto atFn = [this](int dx, int dy) { return at(dx, dy); };
    for(const bool permanent : {false, true}) {
        SCOPED_TRACE(permanent);
        disasterCoast(atFn);
        // Type 96 is one of those that survive devastation, so it tests that flooding a tile and
        // felling its building are separate matters.
        const auto sanctuary = putPlain(static_cast<eBuildingType>(96), 2, 0);
        const auto house = putPlain(eBuildingType::commonHouse, 1, 1);
        rec.fSounds.clear();
        board->startTidalWave(at(-1, 0), permanent);
        ASSERT_EQ(board->tidalWaves().size(), 1u);
        const auto wave = board->tidalWaves()[0];
        ASSERT_EQ(wave->steps.size(), 3u);
        for(int r = 0; r < 3; r++) {
            EXPECT_EQ(wave->steps[r].size(), 5u) << r;
            // Each step of the record is one column, counted from the water: step 0 is x = ox,
            // step 2 is x = ox + 2.
            for(const auto& e : wave->steps[r]) EXPECT_EQ(e.tile->x(), ox + r);
        }
        int steps = 0;
        while(!board->tidalWaves().empty()) {
            board->progressTidalWaves();
            steps++;
            // This moment is reached in both rounds, because the counter goes up after the third
            // call even if that call removed the permanent record. Tile (3, 0) is next to the
            // flood but outside the zone.
            if(steps == 3) {
                for(int dx = 0; dx <= 2; dx++) {
                    EXPECT_EQ(at(dx, 2)->terrain(), eTerrain::water) << dx;
                }
                EXPECT_EQ(at(3, 0)->terrain(), eTerrain::dry);
            }
        }
        // Each step plays the sound once, on the way in and on the way out, so the sounds equal
        // the calls: 3 or 6.
        EXPECT_EQ(steps, permanent ? 3 : 6);
        EXPECT_EQ(played(eSoundFamily::wave), steps);
        const eTerrain left = permanent ? eTerrain::water : eTerrain::dry;
        for(int dx = 0; dx <= 2; dx++) {
            for(int dy = -2; dy <= 2; dy++) EXPECT_EQ(at(dx, dy)->terrain(), left);
        }
        // The sanctuary stands in the flood; the house fell.
        EXPECT_EQ(at(2, 0)->building(), sanctuary);
        EXPECT_TRUE(house->deleted());
        // The survivor is taken off its tile so that the second round can place a new one there.
        sanctuary->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(eDisasterTest, SinkingLandFloodsTheCoast) {
    for(const int rings : {1, 2}) {
        SCOPED_TRACE(rings);
        paint(eTerrain::dry, [](int, int) { return true; });
        // A lake of 3 x 3 tiles in the middle of the city.
        paint(eTerrain::water, [](int dx, int dy) { return std::abs(dx) <= 1 && std::abs(dy) <= 1; });
        // Sinking land has no start tile: it works on a whole city and uses the tidal wave's
        // records, marked permanent, with one step for each ring.
        board->sinkLand(0, rings);
        ASSERT_EQ(board->tidalWaves().size(), 1u);
        EXPECT_TRUE(board->tidalWaves()[0]->permanent);
        EXPECT_EQ(board->tidalWaves()[0]->steps.size(), static_cast<size_t>(rings));
        for(int i = 0; i < rings; i++) board->progressTidalWaves();
        EXPECT_TRUE(board->tidalWaves().empty());
        for(int dx = -5; dx <= 5; dx++) {
            for(int dy = -5; dy <= 5; dy++) {
                const int ring = std::max(std::abs(dx), std::abs(dy));
                // The lake already fills rings 0 and 1 around the middle, so one sunk ring floods
                // up to ring 2 and two up to ring 3.
                const bool flooded = ring <= 1 + rings;
                EXPECT_EQ(at(dx, dy)->terrain() == eTerrain::water, flooded) << dx << " " << dy;
            }
        }
    }
    // No city, no record.
    board->sinkLand(2, 3);
    // City 2 exists in the world but has no land on this board, so there is no coast to sink.
    EXPECT_TRUE(board->tidalWaves().empty());
}

// The slide ends with the cliff's edge and the ground in front of it at the level between them: 4
// comes down to 2 and 0 goes up to 2.
TEST_F(eDisasterTest, ALandslideLevelsTheCliff) {
    // A cliff two levels high from x = ox + 3; the zone in front of it
    // runs from x = ox - 3 to ox + 2 and y = oy - 1 to oy + 1.
    for(int dx = -9; dx <= 9; dx++) {
        for(int dy = -9; dy <= 9; dy++) {
            at(dx, dy)->setAltitude(dx >= 3 ? 4 : 0);
            at(dx, dy)->setLandSlideZone(dx >= -3 && dx <= 2 && std::abs(dy) <= 1);
        }
    }
    // Slope flags depend on the neighbours' altitudes, so they are updated in a second pass, when
    // all altitudes are final.
    for(int dx = -9; dx <= 9; dx++) {
        for(int dy = -9; dy <= 9; dy++) at(dx, dy)->updateSlopeFlags();
    }
    board->startLandSlide(at(0, 0));
    ASSERT_EQ(board->landslides().size(), 1u);
    const auto slide = board->landslides()[0];
    // Five rings in front; the cliff's edge within reach of the farthest
    // of them (3 x 3 + 1 x 1 = 10) joins the first step.
    ASSERT_EQ(slide->steps.size(), 5u);
    // 9 + 4 * 3 gives 21 entries, which is exactly the 7 x 3 tiles from x = ox - 3 to ox + 3 whose
    // altitude is checked at the end.
    EXPECT_EQ(slide->steps[0].size(), 9u);
    for(size_t k = 1; k < 5; k++) EXPECT_EQ(slide->steps[k].size(), 3u) << k;
    for(const auto& step : slide->steps) {
        // A record stores levels, and one level is two units of altitude, so level 1 becomes
        // altitude 2 on the tiles.
        for(const auto& e : step) EXPECT_EQ(e.altitudeLevel, 1);
    }
    while(!board->landslides().empty()) board->progressLandSlides();
    EXPECT_EQ(played(eSoundFamily::rumble), 5);
    for(int dx = -3; dx <= 3; dx++) {
        for(int dy = -1; dy <= 1; dy++) EXPECT_EQ(at(dx, dy)->altitude(), 2) << dx << " " << dy;
    }
    // These three tiles border the slide on its side, behind it and in front of it, and must keep
    // their old altitude.
    EXPECT_EQ(at(3, 2)->altitude(), 4);
    EXPECT_EQ(at(4, 0)->altitude(), 4);
    EXPECT_EQ(at(-4, 0)->altitude(), 0);
}

// A slide needs the foot of a cliff at least two levels high. The three parts take away the foot,
// then the height, then the zone in front.
TEST_F(eDisasterTest, LandslidesWithoutGround) {
    // No foot of a cliff in the zone: nothing.
    at(0, 0)->setLandSlideZone(true);
    board->startLandSlide(at(0, 0));
    EXPECT_TRUE(board->landslides().empty());

    // A foot one level below its neighbour but nothing two levels up:
    // nothing either.
    at(0, 0)->setLandSlideZone(false);
    at(-1, 0)->setAltitude(2);
    at(0, 0)->updateSlopeFlags();
    // Makes sure that the next call fails for want of height and not because the start tile is no
    // foot at all.
    ASSERT_TRUE(at(0, 0)->elevationEdge());
    board->startLandSlide(at(0, 0));
    EXPECT_TRUE(board->landslides().empty());

    // Two levels up but no zone in front (R = 0): one empty step.
    at(-1, 0)->setAltitude(4);
    // The start tile keeps its edge flag from before, so the flags need no new update after the
    // neighbour is raised.
    board->startLandSlide(at(0, 0));
    ASSERT_EQ(board->landslides().size(), 1u);
    ASSERT_EQ(board->landslides()[0]->steps.size(), 1u);
    EXPECT_TRUE(board->landslides()[0]->steps[0].empty());
    // The empty step still takes one call and plays its rumble, but moves no ground.
    board->progressLandSlides();
    EXPECT_TRUE(board->landslides().empty());
    EXPECT_EQ(played(eSoundFamily::rumble), 1);
    EXPECT_EQ(at(-1, 0)->altitude(), 4);
}

// A record that ends is removed from the list while the list is being worked through. The one
// behind it moves up and must still get its step in the same call.
TEST_F(eDisasterTest, AnEndingRecordLetsTheNextAdvance) {
    using eLava = eGameBoard::eLavaFlow;
    using eSlide = eGameBoard::eLandSlide;
    const auto lava1 = std::make_shared<eLava>();
    // The braces nest as steps, then the entries of one step, then the fields of one entry: tile
    // and direction here, tile, level and direction for a landslide.
    lava1->steps = {{{at(1, 0), 2}}};
    const auto lava2 = std::make_shared<eLava>();
    lava2->steps = {{{at(3, 0), 2}}, {{at(4, 0), 2}}};
    board->lavaFlows() = {lava1, lava2};
    const auto slide1 = std::make_shared<eSlide>();
    slide1->steps = {{{at(1, 3), 1, 2}}};
    const auto slide2 = std::make_shared<eSlide>();
    slide2->steps = {{{at(3, 3), 1, 2}}, {{at(4, 3), 1, 2}}};
    board->landslides() = {slide1, slide2};

    board->progressLavaFlows();
    board->progressLandSlides();
    EXPECT_EQ(at(1, 0)->terrain(), eTerrain::lava);
    // The second flow's first tile turns in the very call that finished the first flow. Skipping a
    // record after the removal would leave it dry.
    EXPECT_EQ(at(3, 0)->terrain(), eTerrain::lava);
    EXPECT_EQ(board->lavaFlows(), std::vector<std::shared_ptr<eLava>>{lava2});
    EXPECT_EQ(at(1, 3)->altitude(), 2);
    EXPECT_EQ(at(3, 3)->altitude(), 2);
    EXPECT_EQ(board->landslides(), std::vector<std::shared_ptr<eSlide>>{slide2});
    board->progressLavaFlows();
    board->progressLandSlides();
    EXPECT_EQ(at(4, 0)->terrain(), eTerrain::lava);
    EXPECT_EQ(at(4, 3)->altitude(), 2);
    EXPECT_TRUE(board->lavaFlows().empty());
    EXPECT_TRUE(board->landslides().empty());

    // Two earthquakes: the first ends in the step, the second goes on.
    const auto q1 = std::make_shared<eGameBoard::eEarthquake>();
    q1->startTile = at(-5, -5);
    q1->tiles = {at(-5, -5)};
    const auto q2 = std::make_shared<eGameBoard::eEarthquake>();
    q2->startTile = at(5, -5);
    // The tiles are in rings 0 and 1 of the second quake, so it needs one call more than the
    // first.
    q2->tiles = {at(5, -5), at(6, -5)};
    board->earthquakes() = {q1, q2};
    board->progressEarthquakes();
    EXPECT_EQ(at(-5, -5)->terrain(), eTerrain::quake);
    EXPECT_EQ(at(5, -5)->terrain(), eTerrain::quake);
    ASSERT_EQ(board->earthquakes().size(), 1u);
    board->progressEarthquakes();
    EXPECT_EQ(at(6, -5)->terrain(), eTerrain::quake);
}

namespace {
std::vector<uint8_t> disasterWritten(const eGameBoard& board) {
    // The buffer is larger than these records need, and is then cut to the bytes written so that a
    // reader meets its end right after the last field.
    std::vector<uint8_t> buffer(1 << 14);
    eWriteStream dst(buffer.data(), buffer.size());
    board.writeDisasters(dst);
    EXPECT_FALSE(dst.failed());
    buffer.resize(dst.length());
    return buffer;
}
}

// The values are chosen to differ, so that two fields in the wrong order cannot go unnoticed. The
// bytes are first read by hand to fix the layout, then loaded into a second board.
TEST_F(eDisasterTest, TheRecordsRoundTripInTheirFieldOrder) {
    board->setEarthquakeTime(11);
    board->setTidalWaveTime(22);
    board->setLavaTime(33);
    board->setLandslideTime(44);
    const auto quake = std::make_shared<eGameBoard::eEarthquake>();
    quake->startTile = at(0, 0);
    // The repeated tile must come back twice: the list is saved as it is, without removing
    // duplicates.
    quake->tiles = {at(0, 0), at(1, 0), at(1, 0)};
    quake->step = 7;
    board->earthquakes().push_back(quake);
    const auto wave = std::make_shared<eGameBoard::eTidalWave>();
    // The second step is left empty, since an empty step is valid and has to keep its place in the
    // record.
    wave->steps = {{{at(2, 2), eTerrain::fertile, 3}, {at(2, 3), eTerrain::forest, 4}}, {}};
    wave->currentStep = 1;
    wave->retreating = true;
    board->tidalWaves().push_back(wave);
    const auto lava = std::make_shared<eGameBoard::eLavaFlow>();
    lava->steps = {{{at(-2, 0), 6}}};
    board->lavaFlows().push_back(lava);
    const auto slide = std::make_shared<eGameBoard::eLandSlide>();
    slide->steps = {{{at(4, 4), 3, 5}}};
    slide->currentStep = 0;
    board->landslides().push_back(slide);

    const auto bytes = disasterWritten(*board);
    {
        // The saved layout, field by field.
        eReadStream src(bytes.data(), bytes.size());
        int32_t v = 0;
        // Reads the next 32-bit integer, so the checks below follow the saved order one call at a
        // time.
        const auto next = [&]() {
            src.readInt(v);
            return v;
        };
        EXPECT_EQ(next(), 11);
        EXPECT_EQ(next(), 1);
        EXPECT_EQ(src.readTile(board.get()), at(0, 0));
        EXPECT_EQ(next(), 3);
        for(int i = 0; i < 3; i++) src.readTile(board.get());
        EXPECT_EQ(next(), 7);
        // The first quake ends with its step counter; the tidal waves' section follows with its
        // own timer, then the counts of waves, of steps and of entries in the step.
        EXPECT_EQ(next(), 22);
        EXPECT_EQ(next(), 1);
        EXPECT_EQ(next(), 2);
        EXPECT_EQ(next(), 2);
        EXPECT_EQ(src.readTile(board.get()), at(2, 2));
        // The terrain is saved as its number, fertile as 8 and forest as 16, and comes before the
        // direction.
        EXPECT_EQ(next(), 8);
        EXPECT_EQ(next(), 3);
        src.readTile(board.get());
        EXPECT_EQ(next(), 16);
        EXPECT_EQ(next(), 4);
        // The second step is a bare count of 0. The wave's current step and its two flags come
        // after all steps.
        EXPECT_EQ(next(), 0);
        EXPECT_EQ(next(), 1);
        // Both start as the opposite of what is expected, so a read that changes nothing would be
        // noticed.
        bool permanent = true;
        bool retreating = false;
        src.readBool(permanent);
        src.readBool(retreating);
        EXPECT_FALSE(permanent);
        EXPECT_TRUE(retreating);
        EXPECT_EQ(next(), 33);
        EXPECT_FALSE(src.failed());
    }

    auto other = makeSelfRef<eGameBoard>(&world);
    // Tiles are found again by their place, so the second board gets the same size before it
    // reads.
    other->resize(20, 40);
    eReadStream src(bytes.data(), bytes.size());
    ASSERT_TRUE(other->readDisasters(src));
    EXPECT_EQ(src.position(), bytes.size());
    // The pointers differ between the boards, so a tile is compared through the one with the same
    // column and row on the board that was loaded.
    const auto tileOf = [&](eTile* t) { return other->tileAtCell(t->column(), t->row()); };
    EXPECT_EQ(other->earthquakeTime(), 11);
    EXPECT_EQ(other->tidalWaveTime(), 22);
    EXPECT_EQ(other->lavaTime(), 33);
    EXPECT_EQ(other->landslideTime(), 44);
    ASSERT_EQ(other->earthquakes().size(), 1u);
    const auto& q = *other->earthquakes()[0];
    EXPECT_EQ(q.startTile, tileOf(at(0, 0)));
    EXPECT_EQ(q.tiles, (std::vector<eTile*>{tileOf(at(0, 0)), tileOf(at(1, 0)), tileOf(at(1, 0))}));
    EXPECT_EQ(q.step, 7);
    ASSERT_EQ(other->tidalWaves().size(), 1u);
    const auto& w = *other->tidalWaves()[0];
    ASSERT_EQ(w.steps.size(), 2u);
    ASSERT_EQ(w.steps[0].size(), 2u);
    EXPECT_TRUE(w.steps[1].empty());
    EXPECT_EQ(w.steps[0][1].tile, tileOf(at(2, 3)));
    EXPECT_EQ(w.steps[0][1].savedTerrain, eTerrain::forest);
    EXPECT_EQ(w.steps[0][1].direction, 4);
    EXPECT_EQ(w.currentStep, 1);
    EXPECT_FALSE(w.permanent);
    EXPECT_TRUE(w.retreating);
    ASSERT_EQ(other->lavaFlows().size(), 1u);
    EXPECT_EQ(other->lavaFlows()[0]->steps[0][0].tile, tileOf(at(-2, 0)));
    EXPECT_EQ(other->lavaFlows()[0]->steps[0][0].direction, 6);
    ASSERT_EQ(other->landslides().size(), 1u);
    const auto& e = other->landslides()[0]->steps[0][0];
    EXPECT_EQ(e.tile, tileOf(at(4, 4)));
    EXPECT_EQ(e.altitudeLevel, 3);
    EXPECT_EQ(e.direction, 5);
}

TEST_F(eDisasterTest, ATimerAtTheIntsLimitStillPasses) {
    // As a damaged save may give it: the tick passes the period once
    // instead of wrapping round.
    board->setEarthquakeTime(INT_MAX - 5);
    board->incTime(20);
    EXPECT_EQ(board->earthquakeTime(), INT_MAX - eNumbers::earthquake_progress_period_i);
}

// Each row changes one field of an otherwise equal record of terrain 4, direction 0 and one wave,
// so the failure can be put down to that field.
TEST_F(eDisasterTest, DamagedRecordsFailTheLoad) {
    struct eCase {
        const char* name;
        int32_t terrain;
        int32_t direction;
        int32_t waves;
    };
    // A terrain has to be a single value, and 3 combines the bits 1 and 2. Directions run from 0
    // to 7, so 8 and -1 lie just outside.
    const eCase cases[] = {{"terrain of two values", 3, 0, 1},
                           {"terrain beyond lava", 65536, 0, 1},
                           {"direction 8", 4, 8, 1},
                           {"negative direction", 4, -1, 1},
                           {"count beyond the input", 4, 0, 1000000}};
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> buffer(256);
        eWriteStream dst(buffer.data(), buffer.size());
        // Written by hand, because the damaged values do not come from a real record: the
        // earthquake timer and count, the tidal wave timer, then the number of waves. However many
        // are announced, one follows.
        dst.writeInt(0);
        dst.writeInt(0);
        dst.writeInt(0);
        dst.writeInt(c.waves);
        dst.writeInt(1);
        dst.writeInt(1);
        dst.writeTile(at(0, 0));
        dst.writeInt(c.terrain);
        dst.writeInt(c.direction);
        dst.writeInt(0);
        dst.writeBool(false);
        dst.writeBool(false);
        // The timers and counts of lava flows and landslides, all 0, complete the input.
        for(int i = 0; i < 4; i++) dst.writeInt(0);
        buffer.resize(dst.length());
        auto other = makeSelfRef<eGameBoard>(&world);
        other->resize(20, 40);
        eReadStream src(buffer.data(), buffer.size());
        EXPECT_FALSE(other->readDisasters(src));
        // A refused load must not leave the half-read wave in the list, where a later tick would
        // progress it.
        EXPECT_TRUE(other->tidalWaves().empty());
    }
}

TEST_F(eDisasterTest, ALandslideLevelBeyondATilesAltitudeFailsTheLoad) {
    // A step doubles the level into the tile's one-byte altitude; within
    // that the slide loads and runs to its end.
    struct eCase {
        int32_t level;
        bool loads;
    };
    // The last loading levels are 63 and -64, which double to 126 and -128. 64 gives 128 and -65
    // gives -130, both outside a signed byte, and doubling 1 << 30 would overflow the int32
    // itself.
    for(const eCase c : {eCase{1 << 30, false}, eCase{INT32_MIN, false}, eCase{64, false},
                         eCase{-65, false}, eCase{63, true}, eCase{-64, true}}) {
        SCOPED_TRACE(c.level);
        const auto slide = std::make_shared<eGameBoard::eLandSlide>();
        // The tile belongs to the fixture's board, not to the one that writes. That works because
        // the stream stores its place, and the loading board looks up its own tile there.
        slide->steps = {{{at(4, 4), c.level, 5}}};
        const auto source = makeSelfRef<eGameBoard>(&world);
        source->resize(20, 40);
        source->landslides().push_back(slide);
        const auto bytes = disasterWritten(*source);
        auto other = makeSelfRef<eGameBoard>(&world);
        other->resize(20, 40);
        eReadStream src(bytes.data(), bytes.size());
        testing::internal::CaptureStdout();
        EXPECT_EQ(other->readDisasters(src), c.loads);
        testing::internal::GetCapturedStdout();
        if(!c.loads) {
            // rfind with position 0 tests whether the message begins with these words.
            EXPECT_EQ(src.error().rfind("landslide level", 0), 0u) << src.error();
            continue;
        }
        // The timers are driven through incTime() here, so the loaded level takes the same path as
        // in a running game; 30 ticks of 50 are enough for the single step.
        for(int i = 0; i < 30; i++) other->incTime(50);
        EXPECT_TRUE(other->landslides().empty());
        EXPECT_EQ(other->tileAtCell(at(4, 4)->column(), at(4, 4)->row())->altitude(), 2 * c.level);
    }
}
