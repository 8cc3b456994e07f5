/*
 * Checks which tiles the walkable and resource predicates accept, which class the factories build
 * for a kind number, and whether predicates survive being written and read back. The behaviour
 * tests share a fixture with a small tile grid: a test shapes the terrain and buildings around one
 * central tile, then asks a predicate about it. The save tests build byte sequences by hand or
 * through the write stream and feed them to the readers. A null result is valid there when the
 * leading presence byte is 0, so those tests also look at the stream's failed state to tell
 * absence from damage.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "board/ehasresourceobject.h"
#include "board/ereadstream.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "testtilegrid.h"

namespace {

using T = eBuildingType;

// Separate bits, so a table row can combine them with |, as in kEdge | kSlope. The two water flags
// replace the row's terrain on the tile itself as well as around it.
enum : int {
    kEdge = 1,        // elevationEdge
    kSlope = 2,       // walkableSlope
    kRoadblock = 4,
    kWaterAround = 8, // the eight neighbours are water too
    kDryNeighbour = 16
};

// GoogleTest builds a new fixture object for every test, so the grid starts fresh each time and
// changes made by one test can't reach another. Within one test the changes do accumulate, which
// matters in the table loops.
class WalkableTest : public ::testing::Test {
protected:
    eTestTileGrid grid{20, 40};
    // Every neighbour within +-8 of it exists.
    eTestTile* tile = grid.at(20, 0);

    // Gives the centre tile the state of one table row. All three boolean properties are written
    // on every call, set or cleared, so nothing of them is left over from the previous row.
    // Neighbours are touched only by the water flags.
    void setUpTile(eTerrain terrain, eBuildingType type, int flags) {
        tile->setTerrain(terrain);
        tile->setBuildingType(type);
        tile->setElevationEdge(flags & kEdge);
        tile->setWalkableSlope(flags & kSlope);
        tile->setRoadblock(flags & kRoadblock);
        // Either flag floods the 3 x 3 block from (19, -1) to (21, 1), centre included. This must
        // come after the terrain is set, because it overrides it.
        if(flags & (kWaterAround | kDryNeighbour)) {
            grid.forRect(19, -1, 21, 1, [](eTestTile* t) { t->setTerrain(eTerrain::water); });
        }
        // Has to follow the flooding, which would otherwise turn this tile back to water. One dry
        // diagonal neighbour is enough to make the centre count as shore: kind 10 then refuses it
        // and kind 11 accepts it.
        if(flags & kDryNeighbour) grid.at(21, 1)->setTerrain(eTerrain::dry);
    }
};

// One row of the table: the state of the centre tile and the answer a plain predicate of that kind
// must give for it.
struct eWalkableCase {
    // Printed when the row fails. It starts with the kind number, since all rows run in a single
    // test.
    const char* what;
    int kind;
    eTerrain terrain;
    eBuildingType type;
    int flags;
    bool expected;
};

// Rows for a kind are chosen so that neighbouring rows differ in little, which shows what decides
// the answer. For kind 0, dry ground on an edge is refused, the same tile with a slope passes, and
// a road passes on the edge without one. Kinds 7 and 12 depend on the buildings of neighbouring
// tiles and have their own tests below.
const eWalkableCase sWalkableCases[] = {
    {"0 plain dry", 0, eTerrain::dry, T::noBuilding, 0, true},
    {"0 house", 0, eTerrain::dry, T::commonHouse, 0, false},
    {"0 park", 0, eTerrain::dry, T::park, 0, true},
    {"0 tall rock", 0, eTerrain::tallStones, T::noBuilding, 0, false},
    {"0 open water", 0, eTerrain::water, T::noBuilding, kWaterAround, false},
    {"0 edge", 0, eTerrain::dry, T::noBuilding, kEdge, false},
    {"0 edge with slope", 0, eTerrain::dry, T::noBuilding, kEdge | kSlope, true},
    {"0 road on edge", 0, eTerrain::dry, T::road, kEdge, true},
    {"1 open water", 1, eTerrain::water, T::noBuilding, kWaterAround, true},
    {"1 water with house", 1, eTerrain::water, T::commonHouse, 0, false},
    {"1 road on tall rock", 1, eTerrain::tallStones, T::road, 0, true},
    {"1 tall rock", 1, eTerrain::tallStones, T::noBuilding, 0, false},
    {"1 edge", 1, eTerrain::dry, T::noBuilding, kEdge, false},
    {"1 avenue", 1, eTerrain::dry, T::avenue, 0, true},
    {"1 house", 1, eTerrain::dry, T::commonHouse, 0, false},
    {"2 road", 2, eTerrain::dry, T::road, 0, true},
    {"2 avenue", 2, eTerrain::dry, T::avenue, 0, false},
    {"2 empty", 2, eTerrain::dry, T::noBuilding, 0, false},
    {"3 road", 3, eTerrain::dry, T::road, 0, true},
    {"3 avenue", 3, eTerrain::dry, T::avenue, 0, true},
    {"3 park", 3, eTerrain::dry, T::park, 0, false},
    {"3 empty", 3, eTerrain::dry, T::noBuilding, 0, false},
    {"4 road", 4, eTerrain::dry, T::road, 0, true},
    {"4 road with roadblock", 4, eTerrain::dry, T::road, kRoadblock, false},
    {"4 empty", 4, eTerrain::dry, T::noBuilding, 0, false},
    {"5 house", 5, eTerrain::dry, T::commonHouse, 0, true},
    {"5 park", 5, eTerrain::dry, T::park, 0, true},
    {"5 water", 5, eTerrain::water, T::noBuilding, kWaterAround, false},
    {"5 edge", 5, eTerrain::dry, T::noBuilding, kEdge, false},
    {"5 edge with slope", 5, eTerrain::dry, T::noBuilding, kEdge | kSlope, true},
    {"5 road on tall rock", 5, eTerrain::tallStones, T::road, 0, false},
    {"6 fertile", 6, eTerrain::fertile, T::noBuilding, 0, true},
    {"6 dry", 6, eTerrain::dry, T::noBuilding, 0, false},
    {"6 fertile house", 6, eTerrain::fertile, T::commonHouse, 0, false},
    {"10 open water", 10, eTerrain::water, T::noBuilding, kWaterAround, true},
    {"10 water by the shore", 10, eTerrain::water, T::noBuilding, kDryNeighbour, false},
    {"10 dry", 10, eTerrain::dry, T::noBuilding, 0, false},
    {"11 water by the shore", 11, eTerrain::water, T::noBuilding, kDryNeighbour, true},
    {"11 dry", 11, eTerrain::dry, T::noBuilding, 0, false},
    {"13 house on tall rock", 13, eTerrain::tallStones, T::commonHouse, kEdge, true},
    {"14 road on tall rock", 14, eTerrain::tallStones, T::road, 0, true},
    {"14 temple", 14, eTerrain::dry, T::temple, 0, false},
    {"14 temple statue", 14, eTerrain::dry, T::templeStatue, 0, false},
    {"14 temple monument", 14, eTerrain::dry, T::templeMonument, 0, false},
    {"14 temple altar", 14, eTerrain::dry, T::templeAltar, 0, false},
    {"14 temple tile", 14, eTerrain::dry, T::templeTile, 0, true},
    {"14 house", 14, eTerrain::dry, T::commonHouse, 0, true},
    {"14 tall rock", 14, eTerrain::tallStones, T::noBuilding, 0, false},
    {"14 edge", 14, eTerrain::dry, T::noBuilding, kEdge, false},
    {"15 first pyramid type on rock", 15, eTerrain::tallStones, T::pyramid1, 0, true},
    {"15 last pyramid type", 15, eTerrain::dry, T::pyramidMuseum, 0, true},
    {"15 type before pyramids", 15, eTerrain::dry, T::blackMarbleWorkshop, 0, false},
    {"15 type after pyramids", 15, eTerrain::dry, T::hippodromePiece, 0, false},
    {"15 empty", 15, eTerrain::dry, T::noBuilding, 0, true},
    // Plain objects of kinds that have their own class, or none, pass all.
    {"plain 8", 8, eTerrain::tallStones, T::commonHouse, kEdge, true},
    {"plain 9", 9, eTerrain::tallStones, T::commonHouse, kEdge, true},
    {"plain 16", 16, eTerrain::tallStones, T::commonHouse, kEdge, true},
    {"plain -1", -1, eTerrain::tallStones, T::commonHouse, kEdge, true},
};

// Runs all rows on one grid. The 17 x 17 area is reset first because a water row also changes
// neighbours, and a leftover would alter the next shore or open water case. Edge, slope and
// roadblock need no reset here, as setUpTile() rewrites them on the only tile that ever has them.
TEST_F(WalkableTest, KindsFollowTheirTable) {
    for(const auto& c : sWalkableCases) {
        grid.forRect(12, -8, 28, 8, [&](eTestTile* t) {
            t->setTerrain(eTerrain::dry);
            t->setBuildingType(T::noBuilding);
        });
        setUpTile(c.terrain, c.type, c.flags);
        const eWalkableObject w(c.kind);
        EXPECT_EQ(w.test(tile), c.expected) << c.what;
    }
}

// Kind 13 accepts even a house on tall rock at an edge, so its refusal here comes from the null
// pointer alone. The rectangle and resource predicates must likewise answer false for a null tile.
TEST_F(WalkableTest, NullTileNeverPasses) {
    EXPECT_FALSE(eWalkableObject(13).test(nullptr));
    EXPECT_FALSE(makeRectWalkable({0, 0, 100, 100}, nullptr)->test(nullptr));
    EXPECT_FALSE(eHasResourceObject(6).test(nullptr));
}

// Kind 7 looks at the tile and its neighbours at x+1, y+1 and both, so only the top of a 2 x 2
// block can pass. From (21, 0), for example, the tile at (22, 0) has no wall and the test fails.
TEST_F(WalkableTest, WallBlockPassesOnlyAtItsTop) {
    // A 2 x 2 block of wall and tower tiles with its top at (20, 0).
    grid.at(20, 0)->setBuildingType(T::wall);
    grid.at(21, 0)->setBuildingType(T::tower);
    grid.at(20, 1)->setBuildingType(T::wall);
    grid.at(21, 1)->setBuildingType(T::wall);
    const eWalkableObject w(7);
    EXPECT_TRUE(w.test(grid.at(20, 0)));
    EXPECT_FALSE(w.test(grid.at(21, 1)));
    EXPECT_FALSE(w.test(grid.at(21, 0)));
    // Only the diagonal tile changes, which shows that it is checked too and that a gatehouse does
    // not count as wall or tower.
    grid.at(21, 1)->setBuildingType(T::gatehouse);
    EXPECT_FALSE(w.test(grid.at(20, 0)));
}

// Being at the last cell, the tile has missing neighbours, and these must lead to a refusal rather
// than a null access.
TEST_F(WalkableTest, WallBlockAtTheBoardEdgeFails) {
    // The last column and row: its x+1 and y+1 neighbours do not exist.
    eTestTile* const corner = grid.cell(grid.columns() - 1, grid.rows() - 1);
    corner->setBuildingType(T::wall);
    EXPECT_FALSE(eWalkableObject(7).test(corner));
    EXPECT_FALSE(eWalkableObject(12).test(corner));
}

// Kind 12 needs the enclosure type on the tile, at x+1 and at y+1. The diagonal (21, 1) stays
// empty throughout and the tile still passes, unlike with the wall block of kind 7.
TEST_F(WalkableTest, EnclosureNeedsTileAndBothEdgeNeighbours) {
    grid.at(20, 0)->setBuildingType(T::horseRanchEnclosure);
    grid.at(21, 0)->setBuildingType(T::horseRanchEnclosure);
    const eWalkableObject w(12);
    EXPECT_FALSE(w.test(tile));
    grid.at(20, 1)->setBuildingType(T::horseRanchEnclosure);
    EXPECT_TRUE(w.test(tile));
    // The ranch building is a different type from its enclosure, so it breaks the group.
    grid.at(21, 0)->setBuildingType(T::horseRanch);
    EXPECT_FALSE(w.test(tile));
}

// A tile inside the rectangle passes whatever stands on it; outside, the inner predicate decides,
// and without one the answer is false. The far sides are exclusive: x starts at 18 with width 3,
// so 20 is the last column inside and 21 is outside.
TEST_F(WalkableTest, RectanglePassesInsideElseAsksInner) {
    // x 18..20, y -1..0.
    const SDL_Rect rect{18, -1, 3, 2};
    const auto empty = makeRectWalkable(rect, nullptr);
    const auto roads = makeRectWalkable(rect, std::make_shared<eWalkableObject>(2));
    // Tall rock everywhere means the road predicate refuses all tiles but the road at (22, 0). A
    // pass inside the rectangle can therefore come only from the rectangle itself.
    grid.forRect(12, -8, 28, 8, [](eTestTile* t) { t->setTerrain(eTerrain::tallStones); });
    grid.at(22, 0)->setBuildingType(T::road);
    for(eTestTile* t : {grid.at(18, -1), grid.at(20, 0), grid.at(19, 0)}) {
        EXPECT_TRUE(empty->test(t));
        EXPECT_TRUE(roads->test(t));
    }
    // Just outside on every side.
    for(eTestTile* t : {grid.at(21, 0), grid.at(17, 0), grid.at(20, 1), grid.at(20, -2)}) {
        EXPECT_FALSE(empty->test(t));
        EXPECT_FALSE(roads->test(t));
    }
    EXPECT_FALSE(empty->test(grid.at(22, 0)));
    EXPECT_TRUE(roads->test(grid.at(22, 0)));
}

// Position plus size is 2147483646 + 2147483647 here, which does not fit in 32 bits. Signed
// overflow is undefined in C++, so the bounds check may not form that sum in an int.
TEST_F(WalkableTest, RectangleNearIntLimitsDoesNotOverflow) {
    const auto w = makeRectWalkable({INT32_MAX - 1, INT32_MAX - 1, INT32_MAX, INT32_MAX}, nullptr);
    EXPECT_FALSE(w->test(tile));
}

// A rectangle reports the kind of its inner predicate, through any nested rectangles, and its own
// kind 8 when it has none. A resource walkable reports 9 even though it holds a walkable of kind
// 3.
TEST_F(WalkableTest, EffectiveKindFollowsInnerPredicate) {
    const auto roadOrAvenue = std::make_shared<eWalkableObject>(3);
    EXPECT_EQ(makeRectWalkable({0, 0, 1, 1}, roadOrAvenue)->effectiveKind(), 3);
    EXPECT_EQ(makeRectWalkable({0, 0, 1, 1}, nullptr)->effectiveKind(), 8);
    const auto nested = makeRectWalkable({0, 0, 1, 1}, makeRectWalkable({0, 0, 1, 1}, roadOrAvenue));
    EXPECT_EQ(nested->effectiveKind(), 3);
    EXPECT_EQ(makeHasResourceWalkable(nullptr, roadOrAvenue)->effectiveKind(), 9);
    EXPECT_EQ(eWalkableObject(14).effectiveKind(), 14);
}

// Either part is enough to pass. Forest passes through the resource part although kind 2 wants a
// road, bare dry ground satisfies neither, and a road on dry ground passes through the walkable
// part.
TEST_F(WalkableTest, ResourceWalkableTakesResourceElseWalkable) {
    const auto forest = std::make_shared<eHasResourceObject>(6);
    const auto w = makeHasResourceWalkable(forest, std::make_shared<eWalkableObject>(2));
    tile->setTerrain(eTerrain::forest);
    EXPECT_TRUE(w->test(tile));
    tile->setTerrain(eTerrain::dry);
    EXPECT_FALSE(w->test(tile));
    tile->setBuildingType(T::road);
    EXPECT_TRUE(w->test(tile));
    // What the factory makes before reading: both missing, refuses.
    const auto made = createWalkableObject(9);
    // The tile is still the road that passed above, so the refusal comes from the missing parts
    // and not from the tile.
    EXPECT_FALSE(made->test(tile));
}

// One tile state and the answer expected of a resource predicate of the given kind. The resource
// field is the amount left on the tile.
struct eResourceCase {
    int kind;
    eTerrain terrain;
    bool fish;
    bool urchin;
    int resource;
    bool expected;
};

// Kinds 3, 4 and 6 pass with an amount of 0, so terrain alone decides for them. Kinds 7 and 8 also
// need some amount left: marble with 1 passes kind 7, marble with 0 does not. The last two rows
// use numbers outside the known kinds and must be refused even with forest, fish and urchin all
// present.
const eResourceCase sResourceCases[] = {
    {1, eTerrain::water, true, false, 1, true},
    {1, eTerrain::water, false, true, 1, false},
    {2, eTerrain::water, false, true, 1, true},
    {2, eTerrain::water, true, false, 1, false},
    {3, eTerrain::silver, false, false, 0, true},
    {3, eTerrain::copper, false, false, 1, false},
    {4, eTerrain::copper, false, false, 0, true},
    {4, eTerrain::silver, false, false, 1, false},
    {5, eTerrain::orichalc, false, false, 1, true},
    {5, eTerrain::dry, false, false, 1, false},
    {6, eTerrain::forest, false, false, 0, true},
    {6, eTerrain::choppedForest, false, false, 1, false},
    {7, eTerrain::marble, false, false, 1, true},
    {7, eTerrain::marble, false, false, 0, false},
    {7, eTerrain::blackMarble, false, false, 5, false},
    {8, eTerrain::blackMarble, false, false, 100, true},
    {8, eTerrain::blackMarble, false, false, 0, false},
    {8, eTerrain::marble, false, false, 5, false},
    {9, eTerrain::forest, true, true, 1, false},
    {-1, eTerrain::forest, true, true, 1, false},
};

// All four tile properties are written for each row, so no reset is needed between rows.
TEST_F(WalkableTest, ResourceKindsFollowTheirTable) {
    for(const auto& c : sResourceCases) {
        tile->setTerrain(c.terrain);
        tile->setFish(c.fish);
        tile->setUrchin(c.urchin);
        tile->setResource(c.resource);
        EXPECT_EQ(eHasResourceObject(c.kind).test(tile), c.expected)
            << "kind " << c.kind << " terrain " << static_cast<int>(c.terrain)
            << " resource " << c.resource;
    }
}

// The wrapper passes a tile when its inner predicate does and the tile is not busy. Both
// conditions are broken in turn, and a wrapper without an inner predicate refuses everything it is
// asked here.
TEST_F(WalkableTest, NonBusyResourceRefusesClaimedTile) {
    const eHasNonBusyResourceObject r(std::make_shared<eHasResourceObject>(6));
    tile->setTerrain(eTerrain::forest);
    EXPECT_TRUE(r.test(tile));
    tile->setBusy(true);
    EXPECT_FALSE(r.test(tile));
    tile->setBusy(false);
    tile->setTerrain(eTerrain::dry);
    EXPECT_FALSE(r.test(tile));
    EXPECT_FALSE(eHasNonBusyResourceObject(nullptr).test(tile));
}

// Walkable kinds run from 0 to 15 and resource kinds from 0 to 8; the loops go past both ends,
// where the factories must return null. Kinds 8 and 9 need their own walkable classes, and
// resource kind 0 is the non-busy wrapper, because the readers have to fill in extra parts for
// them.
TEST(WalkableFactoryTest, CreatesTheClassOfEachKind) {
    for(int kind = -2; kind <= 17; kind++) {
        const auto w = createWalkableObject(kind);
        if(kind < 0 || kind > 15) {
            EXPECT_EQ(w, nullptr) << kind;
            continue;
        }
        // ASSERT rather than EXPECT, since the next lines dereference the pointer.
        ASSERT_NE(w, nullptr) << kind;
        EXPECT_EQ(w->kind(), kind);
        EXPECT_EQ(dynamic_cast<eRectWalkableObject*>(w.get()) != nullptr, kind == 8);
        EXPECT_EQ(dynamic_cast<eHasResourceWalkableObject*>(w.get()) != nullptr, kind == 9);
    }
    for(int kind = -2; kind <= 10; kind++) {
        const auto r = createHasResourceObject(kind);
        if(kind < 0 || kind > 8) {
            EXPECT_EQ(r, nullptr) << kind;
            continue;
        }
        ASSERT_NE(r, nullptr) << kind;
        EXPECT_EQ(r->kind(), kind);
        EXPECT_EQ(dynamic_cast<eHasNonBusyResourceObject*>(r.get()) != nullptr, kind == 0);
    }
}

// Saved form ------------------------------------------------------------

std::vector<uint8_t> bytesOf(const std::vector<int32_t>& ints, std::vector<int> layout) {
    // layout: 1 = next value as a byte, 4 = next value as an int32.
    std::vector<uint8_t> out;
    // Advances once per layout entry, so ints needs at least as many values as layout has entries.
    size_t i = 0;
    for(const int size : layout) {
        const int32_t v = ints[i++];
        if(size == 1) {
            out.push_back(static_cast<uint8_t>(v));
        } else {
            // Lowest byte first. The cast to unsigned makes the shift well defined for negative
            // values: -3 becomes FD FF FF FF.
            for(int b = 0; b < 4; b++) out.push_back(static_cast<uint8_t>(uint32_t(v) >> (8 * b)));
        }
    }
    return out;
}

// Returns exactly the bytes one predicate is saved as. The stream writes into the fixed buffer, so
// a predicate needing more than 1024 bytes would make it fail, which the check reports.
std::vector<uint8_t> written(const eWalkableObject* w) {
    std::vector<uint8_t> buf(1024);
    eWriteStream dst(buf.data(), buf.size());
    writeWalkableObject(dst, w);
    EXPECT_FALSE(dst.failed());
    // Drops the unused tail, so that results can be compared with == and their sizes count too.
    buf.resize(dst.length());
    return buf;
}

// Fixes the saved form byte by byte, so a change of field order or width shows up even if writer
// and reader change together. A predicate is a presence byte, an int32 kind and then the data of
// its class; a rectangle has four int32 values and its inner predicate, a resource walkable has
// the resource first and the walkable second. The nested example takes 21 + 5 + 10 + 5 = 41 bytes.
TEST(WalkableSaveTest, NestedPredicatesHaveTheirExactBytes) {
    const auto resource = std::make_shared<eHasNonBusyResourceObject>(
            std::make_shared<eHasResourceObject>(7));
    const auto collector = makeHasResourceWalkable(resource, std::make_shared<eWalkableObject>(0));
    const auto w = makeRectWalkable({-3, 4, 2, 1}, collector);
    const auto expected = bytesOf(
            {1, 8, -3, 4, 2, 1,       // present, kind 8, rectangle
             1, 9,                    // inner: present, kind 9
             1, 0, 1, 7,              // resource: non-busy around marble
             1, 0},                   // walkable kind 0
            {1, 4, 4, 4, 4, 4,
             1, 4,
             1, 4, 1, 4,
             1, 4});
    EXPECT_EQ(written(w.get()), expected);
    // An absent predicate is the single byte 0, with no kind after it.
    EXPECT_EQ(written(nullptr), std::vector<uint8_t>{0});
    EXPECT_EQ(written(makeRectWalkable({1, 2, 3, 4}, nullptr).get()),
              bytesOf({1, 8, 1, 2, 3, 4, 0}, {1, 4, 4, 4, 4, 4, 1}));
}

// Writes one object of every kind back to back, reads them in the same order and compares kind,
// bytes and answers over the whole mixed area.
TEST(WalkableSaveTest, EveryKindReadsBackAsWritten) {
    eTestTileGrid grid(20, 40);
    grid.forRect(12, -8, 28, 8, [](eTestTile* t) {
        // A mixture so that the read objects can be compared by behaviour.
        const int k = (t->x() * 7 + t->y() * 3) & 7;
        const eTerrain terrains[] = {eTerrain::dry, eTerrain::forest, eTerrain::water,
                                     eTerrain::marble, eTerrain::fertile, eTerrain::tallStones,
                                     eTerrain::dry, eTerrain::dry};
        t->setTerrain(terrains[k]);
        if(k == 6) t->setBuildingType(T::road);
        if(k == 7) t->setBuildingType(T::commonHouse);
        // Forest tiles in even columns are busy and those in odd columns are not, so the non-busy
        // wrapper gives both answers on this grid.
        t->setBusy(k == 1 && t->x() % 2 == 0);
    });

    std::vector<std::shared_ptr<eWalkableObject>> originals;
    for(int kind = 0; kind <= 15; kind++) {
        // These two kinds carry extra data in the saved form, so they are added below through
        // their own classes.
        if(kind != 8 && kind != 9) originals.push_back(std::make_shared<eWalkableObject>(kind));
    }
    originals.push_back(makeRectWalkable({18, -2, 4, 3}, std::make_shared<eWalkableObject>(3)));
    originals.push_back(makeRectWalkable({18, -2, 4, 3}, nullptr));
    originals.push_back(makeHasResourceWalkable(
            std::make_shared<eHasNonBusyResourceObject>(std::make_shared<eHasResourceObject>(6)),
            std::make_shared<eWalkableObject>(0)));
    originals.push_back(makeHasResourceWalkable(nullptr, nullptr));

    std::vector<uint8_t> buf(4096);
    eWriteStream dst(buf.data(), buf.size());
    for(const auto& w : originals) writeWalkableObject(dst, w.get());
    // A null at the end checks that reading an absent predicate returns null without failing the
    // stream.
    writeWalkableObject(dst, nullptr);
    ASSERT_FALSE(dst.failed());

    eReadStream src(buf.data(), dst.length());
    // The records have no length or separator. A reader that takes one byte too many or too few
    // would spoil all records after it.
    for(const auto& w : originals) {
        const auto r = readWalkableObject(src);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->kind(), w->kind());
        EXPECT_EQ(r->effectiveKind(), w->effectiveKind());
        // Writing the read object again also covers what the kinds do not show, such as the
        // rectangle's coordinates and the inner predicates.
        EXPECT_EQ(written(r.get()), written(w.get())) << "kind " << w->kind();
        grid.forRect(12, -8, 28, 8, [&](eTestTile* t) {
            EXPECT_EQ(r->test(t), w->test(t)) << "kind " << w->kind();
        });
    }
    EXPECT_EQ(readWalkableObject(src), nullptr);
    EXPECT_FALSE(src.failed());
    // Everything written has been consumed, with nothing left over.
    EXPECT_EQ(src.position(), dst.length());
}

// Kinds 1 to 8 are plain objects. Kind 0 is written separately because it has an inner predicate
// that must come back too.
TEST(WalkableSaveTest, ResourcePredicatesReadBackAsWritten) {
    std::vector<uint8_t> buf(256);
    eWriteStream dst(buf.data(), buf.size());
    for(int kind = 1; kind <= 8; kind++) {
        const eHasResourceObject r(kind);
        writeHasResourceObject(dst, &r);
    }
    const eHasNonBusyResourceObject nonBusy(std::make_shared<eHasResourceObject>(3));
    writeHasResourceObject(dst, &nonBusy);
    ASSERT_FALSE(dst.failed());
    eReadStream src(buf.data(), dst.length());
    for(int kind = 1; kind <= 8; kind++) {
        const auto r = readHasResourceObject(src);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->kind(), kind);
    }
    const auto r = readHasResourceObject(src);
    const auto* const nb = dynamic_cast<eHasNonBusyResourceObject*>(r.get());
    // The cast gives null both for a null result and for an object of another class, so this one
    // check covers both.
    ASSERT_NE(nb, nullptr);
    ASSERT_NE(nb->inner(), nullptr);
    EXPECT_EQ(nb->inner()->kind(), 3);
    EXPECT_FALSE(src.failed());
    EXPECT_EQ(src.position(), dst.length());
}

// A byte sequence that a reader must reject.
struct eBadInput {
    const char* what;
    std::vector<uint8_t> bytes;
    // Selects the reader, as the same bytes can mean different things: kind 9 is a valid walkable
    // but an unknown resource kind.
    bool resource; // read as a resource predicate
};

// For damaged input the reader must return null, mark the stream as failed and print a message.
// Null alone would not do, because it is also the answer for an absent predicate.
TEST(WalkableSaveTest, DamagedInputFailsCleanly) {
    // Covers unknown kinds at the top level and inside another predicate, and data ending in the
    // middle of a value or right before one. The rectangle with a missing inner predicate lacks
    // even the presence byte; with a 0 there it would be valid.
    const std::vector<eBadInput> inputs = {
        {"unknown walkable kind", bytesOf({1, 16}, {1, 4}), false},
        {"negative walkable kind", bytesOf({1, -1}, {1, 4}), false},
        {"unknown kind inside a rectangle", bytesOf({1, 8, 0, 0, 1, 1, 1, 99}, {1, 4, 4, 4, 4, 4, 1, 4}), false},
        {"unknown resource kind in a collector", bytesOf({1, 9, 1, 9, 1, 0}, {1, 4, 1, 4, 1, 4}), false},
        {"unknown resource kind", bytesOf({1, 9}, {1, 4}), true},
        {"unknown kind inside non-busy", bytesOf({1, 0, 1, 12}, {1, 4, 1, 4}), true},
        {"truncated kind", {1, 3, 0}, false},
        {"truncated rectangle", bytesOf({1, 8, 5, 6}, {1, 4, 4, 4}), false},
        {"missing inner of rectangle", bytesOf({1, 8, 5, 6, 7, 8}, {1, 4, 4, 4, 4, 4}), false},
        {"truncated resource", {1, 0, 0}, true},
        {"empty input", {}, false},
    };
    const uint8_t none = 0;
    for(const auto& in : inputs) {
        // data() of an empty vector may be null, so the stream gets a real address with length 0
        // instead.
        eReadStream src(in.bytes.empty() ? &none : in.bytes.data(), in.bytes.size());
        // The failure message goes to standard output. Capturing it keeps the test log quiet and
        // lets the check below see that something was printed.
        testing::internal::CaptureStdout();
        const bool gotObject = in.resource ? readHasResourceObject(src) != nullptr
                                           : readWalkableObject(src) != nullptr;
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(gotObject) << in.what;
        EXPECT_TRUE(src.failed()) << in.what;
        EXPECT_FALSE(out.empty()) << in.what;
    }
}

// The inner predicate is read by nested calls, so without a depth limit the input would decide how
// much stack is used. The reader must stop with a message about nesting instead.
TEST(WalkableSaveTest, DeeplyNestedInputFailsCleanly) {
    // Rectangles nested far deeper than any saved predicate.
    std::vector<uint8_t> bytes;
    for(int i = 0; i < 10000; i++) {
        // One level takes 1 + 5 * 4 = 21 bytes and ends where its inner predicate starts, so
        // appending copies nests them. The 0 after the loop closes the innermost one.
        const auto one = bytesOf({1, 8, 0, 0, 1, 1}, {1, 4, 4, 4, 4, 4});
        bytes.insert(bytes.end(), one.begin(), one.end());
    }
    bytes.push_back(0);
    eReadStream src(bytes.data(), bytes.size());
    testing::internal::CaptureStdout();
    const auto w = readWalkableObject(src);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(w, nullptr);
    EXPECT_TRUE(src.failed());
    EXPECT_NE(out.find("nested"), std::string::npos) << out;

    // The depth a real predicate uses reads fine, and the guard is reset.
    eReadStream ok(bytes.data() + bytes.size() - 3 * 21 - 1, 3 * 21 + 1);
    // The last 64 bytes are three whole levels and the closing 0. This read would fail if the
    // refused one above had left its depth count raised.
    const auto shallow = readWalkableObject(ok);
    ASSERT_NE(shallow, nullptr);
    EXPECT_FALSE(ok.failed());
}

// The bytes are a valid record for either reader, as both know kind 3, so a null result can only
// come from the earlier failure.
TEST(WalkableSaveTest, ReaderDoesNothingOnAFailedStream) {
    const auto bytes = bytesOf({1, 3}, {1, 4});
    eReadStream src(bytes.data(), bytes.size());
    // Swallows the message of the deliberate failure, which is not what is being checked.
    testing::internal::CaptureStdout();
    src.fail("earlier failure");
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(readWalkableObject(src), nullptr);
    EXPECT_EQ(readHasResourceObject(src), nullptr);
}

}
