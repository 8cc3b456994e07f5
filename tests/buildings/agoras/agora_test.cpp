/*
 * Checks agoras, the vendors in their spaces and the maintenance walkers that pass them. An agora
 * starts with empty spaces; a vendor placed on a space's centre tile takes that space over, and
 * erasing the vendor puts an empty space back. The agora draws its staff needs and its room for
 * goods from its vendors, so a test that wants a walker adds vendors first, then sets employees
 * and the working state, then calls timeChanged. Stock is held in units while deliveries count
 * goods, and the size of a good depends on the vendor.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "buildings/agoras/eagoraspace.h"
#include "buildings/buildingtestutil.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/services/emaintenanceoffice.h"
#include "buildings/services/patroltestutil.h"
#include "characters/citizens/ecarttransporter.h"
#include "characters/citizens/epeddler.h"
#include "support/agorapalacetestutil.h"
#include "support/charactertestutil.h"
#include "support/texturetestutil.h"

namespace {

class eAgoraTest : public ePatrolTestBase {
protected:
    // A common agora of orientation 0 with its corner at (20, 5): spaces
    // centred at (21, 6), (21, 8) and (21, 10).
    std::shared_ptr<eCommonAgora> common() {
        // placeTestAgora takes board coordinates, while at() and road() take the test's own, which
        // lie kPatrolOx lower in x. The y values are the same in both.
        return placeTestAgora<eCommonAgora>(*board, 20 + kPatrolOx, 5, 0, 0);
    }
    // spacePosition already gives board coordinates, so no offset is added here. The result is
    // null when the placement is refused, so a test that goes on to use the vendor has to be sure
    // of it.
    template <typename T>
    std::shared_ptr<T> vendorAt(eAgoraBase& agora, int i, eResourceType r) {
        const auto [px, py] = agora.spacePosition(i);
        return placeTestVendor<T>(*board, px, py, r, 0);
    }
};

TEST_F(eAgoraTest, SizesAndSpacePositionsFollowTheOrientation) {
    struct Case {
        bool grand;
        int orientation;
        int w;
        int h;
        std::vector<std::pair<int, int>> spaces; // from the corner
    };
    // Orientations 0 and 1 stand upright, 2 and 3 lie flat with width and height swapped. An
    // unknown orientation gives size 0 but keeps the space count; its positions come out as (0,
    // 0), which after subtracting the corner (100, 10) reads as (-100, -10).
    const Case cases[] = {
        {false, 0, 3, 6, {{1, 1}, {1, 3}, {1, 5}}},
        {false, 1, 3, 6, {{0, 1}, {0, 3}, {0, 5}}},
        {false, 2, 6, 3, {{0, 2}, {2, 2}, {4, 2}}},
        {false, 3, 6, 3, {{0, 1}, {2, 1}, {4, 1}}},
        {false, 4, 0, 0, {{-100, -10}, {-100, -10}, {-100, -10}}},
        {true, 0, 5, 6, {{0, 1}, {0, 3}, {0, 5}, {3, 1}, {3, 3}, {3, 5}}},
        {true, 1, 5, 6, {{0, 1}, {0, 3}, {0, 5}, {3, 1}, {3, 3}, {3, 5}}},
        {true, 3, 6, 5, {{0, 1}, {2, 1}, {4, 1}, {0, 4}, {2, 4}, {4, 4}}},
        {true, -1, 0, 0, {{-100, -10}, {-100, -10}, {-100, -10}, {-100, -10}, {-100, -10},
                          {-100, -10}}},
    };
    for(const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grand << " " << c.orientation);
        std::shared_ptr<eAgoraBase> a;
        if(c.grand) a = makeSelfRef<eGrandAgora>(c.orientation, board.get(), 0);
        else a = makeSelfRef<eCommonAgora>(c.orientation, board.get(), 0);
        // The rectangle has to be set before spacePosition is asked, since positions are counted
        // from its corner. Different x and y values make a mix-up of the two visible.
        a->setTileRect({100, 10, a->width(), a->height()});
        EXPECT_EQ(a->width(), c.w);
        EXPECT_EQ(a->height(), c.h);
        EXPECT_EQ(a->spaceCount(), static_cast<int>(c.spaces.size()));
        EXPECT_FALSE(a->spawnEnabled());
        EXPECT_EQ(a->maxEmployees(), 0);
        for(size_t i = 0; i < c.spaces.size(); i++) {
            const auto p = a->spacePosition(static_cast<int>(i));
            EXPECT_EQ(std::make_pair(p.first - 100, p.second - 10), c.spaces[i]);
        }
    }
    // The plan direction does not follow the orientation's order, and an unknown orientation such
    // as 7 falls back to 0, the same as orientation 3.
    const std::pair<int, int> plans[] = {{0, 1}, {1, 3}, {2, 2}, {3, 0}, {7, 0}};
    for(const auto& [o, d] : plans) {
        EXPECT_EQ(makeSelfRef<eCommonAgora>(o, board.get(), 0)->planDirection(), d);
    }
}

// Follows one space from empty to vendor and back. A vendor adds 4 to the agora's staff: one gives
// 4, none gives 0, and the two in the grand agora give 8.
TEST_F(eAgoraTest, VendorsBringWorkersAndLeaveEmptySpacesBehind) {
    const auto agora = common();
    for(int i = 0; i < 3; i++) {
        const auto s = dynamic_cast<eAgoraSpace*>(agora->space(i));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->agora(), agora.get());
        const auto [px, py] = agora->spacePosition(i);
        EXPECT_EQ(s->centreTile(), tileAtXY(board.get(), px, py));
        EXPECT_EQ(s->tiles().size(), 4u);
        // A space covers its centre tile and the ones at x + 1 and y - 1, so this is the corner
        // opposite the centre. For space 0, centred at (21, 6), it is (22, 5).
        EXPECT_EQ(tileAtXY(board.get(), px + 1, py - 1)->building().get(), s);
    }
    const auto food = vendorAt<eFoodVendor>(*agora, 1, eResourceType::food);
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->agora(), agora.get());
    EXPECT_EQ(agora->space(1), food.get());
    EXPECT_EQ(agora->maxEmployees(), 4);
    EXPECT_TRUE(agora->spawnEnabled());
    EXPECT_EQ(at(21, 7)->building(), food);
    EXPECT_EQ(agora->vendor(eResourceType::food), food.get());
    // The lookup wants the exact resource: wheat is one of the foods, yet the food vendor does not
    // answer for it.
    EXPECT_EQ(agora->vendor(eResourceType::wheat), nullptr);

    food->erase();
    EXPECT_TRUE(food->deleted());
    EXPECT_EQ(agora->maxEmployees(), 0);
    EXPECT_FALSE(agora->spawnEnabled());
    // The erase does not leave a hole: the agora holds a new empty space at the same index, and
    // the next check finds that same object on the board.
    EXPECT_EQ(agora->space(1)->type(), eBuildingType::agoraSpace);
    EXPECT_EQ(at(21, 8)->building().get(), agora->space(1));

    // A grand agora with vendors in spaces 0 and 4.
    const auto grand = placeTestAgora<eGrandAgora>(*board, 30 + kPatrolOx, 5, 0, 0);
    ASSERT_NE(vendorAt<eArmsVendor>(*grand, 0, eResourceType::armor), nullptr);
    ASSERT_NE(vendorAt<eWineVendor>(*grand, 4, eResourceType::wine), nullptr);
    EXPECT_EQ(grand->maxEmployees(), 8);
    grand->erase();
    agora->erase();
}

// With the corner at (20, 5), space 0 is centred at (21, 6). The first try hits (22, 6), inside
// the space but off its centre; the second hits (20, 5), in the agora's road column.
TEST_F(eAgoraTest, PlacementRefusesWhatTheBuildToolRefuses) {
    const auto agora = common();
    const auto [px, py] = agora->spacePosition(0);
    // Not the space's centre tile, not a space, no tile.
    EXPECT_EQ(placeTestVendor<eFoodVendor>(*board, px + 1, py, eResourceType::food, 0), nullptr);
    EXPECT_EQ(placeTestVendor<eFoodVendor>(*board, px - 1, py - 1, eResourceType::food, 0),
              nullptr);
    EXPECT_EQ(placeTestVendor<eFoodVendor>(*board, -500, -500, eResourceType::food, 0), nullptr);
    // This success shows that the refused tries left the space free. The try after it aims at
    // space 2, which is empty, so the refusal comes from the good and not from the place.
    ASSERT_NE(placeTestVendor<eFoodVendor>(*board, px, py, eResourceType::food, 0), nullptr);
    // A second vendor of the same good.
    EXPECT_EQ(vendorAt<eFoodVendor>(*agora, 2, eResourceType::food), nullptr);
    agora->erase();
}

TEST_F(eAgoraTest, GoodsGoToTheVendorOfExactlyThatResource) {
    const auto agora = common();
    const auto food = vendorAt<eFoodVendor>(*agora, 0, eResourceType::food);
    // A food good is 100 units and the vendor holds 1000, so an empty one has room for 10 goods.
    EXPECT_EQ(agora->spaceLeft(eResourceType::food), 10);
    EXPECT_EQ(agora->add(eResourceType::food, 3), 3);
    EXPECT_EQ(food->units(), 300);
    // No wine vendor: nothing is delivered.
    EXPECT_EQ(agora->spaceLeft(eResourceType::wine), 0);
    EXPECT_EQ(agora->add(eResourceType::wine, 3), 0);
    // The vendor holds 300 units at this point, yet the agora gives nothing back and counts
    // nothing: goods go in by this way but do not come out.
    EXPECT_EQ(agora->take(eResourceType::food, 3), 0);
    EXPECT_EQ(agora->count(eResourceType::food), 0);
    agora->erase();
}

// Unlike the erase of a single vendor, this one must not put empty spaces back. It also has to
// clear the link in the road tiles, which would otherwise point to an agora that is gone.
TEST_F(eAgoraTest, ErasingTheAgoraLeavesNothingOfItsSpaces) {
    const auto agora = common();
    for(int b = 5; b <= 10; b++) road(20, b)->setAgora(agora.get());
    const auto food = vendorAt<eFoodVendor>(*agora, 0, eResourceType::food);
    const auto oil = vendorAt<eOilVendor>(*agora, 2, eResourceType::oliveOil);
    agora->erase();
    EXPECT_TRUE(agora->deleted());
    EXPECT_TRUE(food->deleted());
    EXPECT_TRUE(oil->deleted());
    for(int i = 0; i < 3; i++) EXPECT_EQ(agora->space(i), nullptr);
    for(int a = 21; a <= 22; a++) {
        for(int b = 5; b <= 10; b++) EXPECT_EQ(at(a, b)->building(), nullptr);
    }
    for(const auto& r : roads) EXPECT_EQ(r->agora(), nullptr);
    board->clearPendingDeletes();
}

// The agora's record does not bring its vendors along. They are buildings with records of their
// own, so a loaded agora holds empty spaces until setSpace puts them back.
TEST_F(eAgoraTest, AfterReadingTheAgoraShowsEmptySpacesUntilItsVendorsReturn) {
    const auto agora = common();
    const auto food = vendorAt<eFoodVendor>(*agora, 0, eResourceType::food);
    agora->setMaintenance(37);
    const auto bytes = buildingBytesOf(*agora);
    const auto copy = makeSelfRef<eCommonAgora>(0, board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    EXPECT_EQ(copy->maintenance(), 37);
    EXPECT_EQ(copy->maxEmployees(), 0);
    // The spawn switch comes from the record, written while the food vendor was there, whereas the
    // staff number follows the spaces as they are now. For this short time the two disagree.
    EXPECT_TRUE(copy->spawnEnabled());
    for(int i = 0; i < 3; i++) {
        ASSERT_NE(copy->space(i), nullptr);
        EXPECT_EQ(copy->space(i)->type(), eBuildingType::agoraSpace);
    }
    // The vendor read as a building of its own is put back.
    copy->setSpace(0, food);
    EXPECT_EQ(copy->maxEmployees(), 4);
    copy->erase();
    agora->erase();
}

// One peddler carries the goods of several vendors, and what a house takes comes straight off the
// vendor's stock. The stocks are chosen around the house's limit of 120: 300 and 200 lie above it,
// 100 below.
TEST_F(eAgoraTest, APeddlerHandsFoodFleeceAndOilOverInOnePass) {
    const auto agora = common();
    agora->setWorking(true);
    const auto food = vendorAt<eFoodVendor>(*agora, 0, eResourceType::food);
    const auto fleece = vendorAt<eFleeceVendor>(*agora, 1, eResourceType::fleece);
    const auto oil = vendorAt<eOilVendor>(*agora, 2, eResourceType::oliveOil);
    food->setUnits(300);
    fleece->setUnits(200);
    oil->setUnits(100);
    // A house beside the agora's centre tile, which takes up to 120.
    const auto house = put(makeSelfRef<eTakingBuilding>(board.get(), 120), 19, 5);
    agora->setEmployees(12);
    agora->setWorking(true);
    agora->timeChanged(100);
    ASSERT_NE(agora->walker(), nullptr);
    // The pairs are the vendor's provide kind and the units offered, in space order. The house is
    // offered the full stock and takes its share: 300 - 120 leaves 180, 200 - 120 leaves 80, and
    // the 100 units of oil go completely.
    EXPECT_EQ(house->fOffers,
              (std::vector<std::pair<int, int>>{{9, 300}, {10, 200}, {11, 100}}));
    EXPECT_EQ(food->units(), 180);
    EXPECT_EQ(fleece->units(), 80);
    EXPECT_EQ(oil->units(), 0);
    agora->erase();
}

// The agora stands on no tile of its own (its road's tiles hold roads, its
// spaces' tiles the spaces and vendors), yet a maintenance walker passing
// within one tile of its rectangle keeps it up like any other building.
TEST_F(eAgoraTest, TheMaintenanceOfficesWalkerKeepsTheAgoraUpLikeTheHousesBesideIt) {
    const auto agora = common();
    const auto food = vendorAt<eFoodVendor>(*agora, 0, eResourceType::food);
    ASSERT_NE(food, nullptr);
    roadLine(20, 0, 20, 15);
    for(const auto& r : roads) {
        // The street runs from row 0 to 15, but just the six rows beside the spaces belong to the
        // agora; the rest stay plain road.
        const int b = r->centreTile()->y();
        if(b >= 5 && b <= 10) r->setAgora(agora.get());
    }
    // A lived-in house one tile from the street, as the stalls are.
    const auto house = put(makeSelfRef<eSmallHouse>(board.get(), 0), 18, 7);
    house->setPeople(5);
    const auto office = put(makeSelfRef<eMaintenanceOffice>(board.get(), 0), 18, 0);
    for(eBuilding* b : {static_cast<eBuilding*>(agora.get()), static_cast<eBuilding*>(food.get()),
                        static_cast<eBuilding*>(house.get())}) {
        b->setMaintenance(10);
    }
    // Staff and working state come before the tick, as the office has to be running when
    // timeChanged is to send its walker out.
    office->setEmployees(5);
    office->setWorking(true);
    office->timeChanged(100);
    ASSERT_NE(office->walker(), nullptr);
    walk(*office->walker(), 2000);
    EXPECT_EQ(house->maintenance(), 100);
    EXPECT_EQ(food->maintenance(), 100);
    EXPECT_EQ(agora->maintenance(), 100);
    agora->erase();
    house->erase();
    office->erase();
}

// Which steps reach the agora: any tile of its rectangle (its road, its
// empty spaces, its vendors) within one tile of the walker, and no other.
TEST_F(eAgoraTest, MaintenanceReachesTheAgoraFromEveryTileOfItsRectangle) {
    struct Case {
        const char* what;
        int a0, b0, a1, b1; // the steps, a straight line
        bool reached;
    };
    // The agora fills columns 20 to 22 and rows 5 to 10, so a step counts from column 19 to 23 and
    // row 4 to 11. Column 24 and row 3 are two tiles away and miss it. The single steps at column
    // 23 touch the far side of the spaces, where the road is out of reach.
    const Case cases[] = {
        {"along its road", 20, 0, 20, 15, true},
        {"beside its road, outside", 19, 0, 19, 15, true},
        {"beside the vendor only", 23, 5, 23, 5, true},
        {"beside an empty space only", 23, 10, 23, 10, true},
        {"two tiles off", 24, 0, 24, 15, false},
        {"two rows above", 18, 3, 24, 3, false},
    };
    const auto agora = common();
    const auto food = vendorAt<eFoodVendor>(*agora, 0, eResourceType::food);
    ASSERT_NE(food, nullptr);
    for(int b = 5; b <= 10; b++) road(20, b)->setAgora(agora.get());
    for(const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset for each row, since an earlier one may have left it at 100.
        agora->setMaintenance(10);
        const auto walker = makeWalker(*board, 40);
        // The amount is the largest 32-bit integer, so it does not limit the result; maintenance
        // still stops at 100.
        walker->setProvide(1, 2147483647);
        // A line advances along the axis on which its ends differ. A single step has both
        // increments at 0, and the loop would never end without the break in its body.
        const int da = c.a1 > c.a0 ? 1 : 0;
        const int db = c.b1 > c.b0 ? 1 : 0;
        for(int a = c.a0, b = c.b0; a <= c.a1 && b <= c.b1; a += da, b += db) {
            walker->changeTile(at(a, b));
            if(da == 0 && db == 0) break;
        }
        EXPECT_EQ(agora->maintenance(), c.reached ? 100 : 10);
        walker->changeTile(nullptr);
    }
    agora->erase();
    board->clearPendingDeletes();
}

// Adds nothing to the fixture; it gives the vendor tests a suite name of their own.
class eVendorTest : public eAgoraTest {};

TEST_F(eVendorTest, TheSevenVendorsFollowTheTable) {
    eTestTextureRegistry textures;
    using B = eBuildingTextures;
    struct Row {
        std::function<std::shared_ptr<eVendor>()> make;
        int type;
        int mask;
        int provide;
        int unitsPerGood;
        int maxUnits;
        int support;
        int distance;
        std::shared_ptr<eTexture> B::*sprite;
        std::shared_ptr<eTexture> B::*goods;
        eTextureCollection B::*overlay;
        double gx, gy, ox, oy;
    };
    eGameBoard* const b = board.get();
    // The food vendor's mask has eight bits set, the others' a single one. Room in goods is
    // maxUnits over unitsPerGood: 1000 / 100 is 10, while arms hold 8 and horses and chariots 4,
    // one unit per good. The last two share provide kind 14.
    const Row rows[] = {
        {[b] { return makeSelfRef<eFoodVendor>(b, 0); }, 42, 255, 9, 100, 1000, 2, 60,
         &B::foodVendor1, &B::foodVendor2, &B::foodVendorOverlay, -2.41, -2.46, 0.35, -1.94},
        {[b] { return makeSelfRef<eFleeceVendor>(b, 0); }, 43, 4096, 10, 100, 1000, 3, 60,
         &B::fleeceVendor1, &B::fleeceVendor2, &B::fleeceVendorOverlay, -2.0, -2.42, -0.5,
         -2.42},
        {[b] { return makeSelfRef<eOilVendor>(b, 0); }, 44, 2048, 11, 100, 1000, 4, 60,
         &B::oilVendor1, &B::oilVendor2, &B::oilVendorOverlay, -2.56, -3.05, -0.74, -2.45},
        {[b] { return makeSelfRef<eWineVendor>(b, 0); }, 45, 1024, 12, 100, 1000, 5, 60,
         &B::wineVendor1, &B::wineVendor2, &B::wineVendorOverlay, -2.15, -2.35, 0.35, -2.55},
        {[b] { return makeSelfRef<eArmsVendor>(b, 0); }, 46, 65536, 13, 1, 8, 6, 60,
         &B::armsVendor1, &B::armsVendor2, &B::armsVendorOverlay, -1.86, -2.39, 0.14, -2.39},
        {[b] { return makeSelfRef<eHorseVendor>(b, 0); }, 47, 1048576, 14, 1, 4, 7, 200,
         &B::horseVendor1, &B::horseVendor2, &B::horseVendorOverlay, -1.15, -3.4, -0.55, -2.5},
        {[b] { return makeSelfRef<eChariotVendor>(b, 0); }, 48, 2097152, 14, 1, 4, 8, 200,
         &B::chariotVendor1, &B::chariotVendor2, &B::chariotVendorOverlay, -2.75, -3.95,
         -0.45, -2.75},
    };
    B& texs = eGameTextures::buildingTextures[3];
    for(const Row& r : rows) {
        SCOPED_TRACE(r.type);
        texs.*r.sprite = std::make_shared<eTexture>();
        texs.*r.goods = std::make_shared<eTexture>();
        fillTextureCollection(texs.*r.overlay, 4);
        const auto v = put(r.make(), 25, 25);
        EXPECT_TRUE(texs.agoraLoaded && texs.wineVendorOverlayLoaded && texs.chariotVendorLoaded);
        EXPECT_EQ(static_cast<int>(v->type()), r.type);
        EXPECT_EQ(v->width(), 2);
        EXPECT_EQ(v->height(), 2);
        EXPECT_EQ(v->maxEmployees(), 4);
        EXPECT_EQ(static_cast<int>(v->resource()), r.mask);
        EXPECT_EQ(v->provideKind(), r.provide);
        EXPECT_EQ(v->unitsPerGood(), r.unitsPerGood);
        EXPECT_EQ(v->maxUnits(), r.maxUnits);
        EXPECT_TRUE(v->acceptingDeliveries());
        EXPECT_EQ(v->units(), 0);
        EXPECT_EQ(v->agora(), nullptr);
        EXPECT_EQ(v->getTexture(3), texs.*r.sprite);

        // Room for whole goods only; an empty stall draws no overlay.
        EXPECT_EQ(v->spaceLeft(v->resource()), r.maxUnits / r.unitsPerGood);
        EXPECT_TRUE(v->getOverlays(3).empty());
        // A negative amount moves nothing. The huge one after it is cut to the room left, and add
        // returns the goods taken, not the units.
        EXPECT_EQ(v->add(v->resource(), -3), 0);
        EXPECT_EQ(v->add(v->resource(), 1000000), r.maxUnits / r.unitsPerGood);
        EXPECT_EQ(v->units(), r.maxUnits);
        EXPECT_TRUE(v->cartTasks().empty());
        const auto o = v->getOverlays(3);
        ASSERT_EQ(o.size(), 2u);
        EXPECT_EQ(o[0].texture, texs.*r.goods);
        EXPECT_DOUBLE_EQ(o[0].x, r.gx);
        EXPECT_DOUBLE_EQ(o[0].y, r.gy);
        // The collection was filled with 4 frames, so the animation wraps at 4.
        const int frame = (board->frameCounter() + v->frameShift()) % 4;
        EXPECT_EQ(o[1].texture, (texs.*r.overlay).getTexture(frame));
        EXPECT_DOUBLE_EQ(o[1].x, r.ox);
        EXPECT_DOUBLE_EQ(o[1].y, r.oy);

        // Its cart: fetching only, followed as the table says.
        v->setUnits(0);
        v->setWorking(false);
        v->timeChanged(100);
        EXPECT_EQ(v->cart(), nullptr);
        v->setWorking(true);
        v->timeChanged(100);
        ASSERT_NE(v->cart(), nullptr);
        EXPECT_EQ(v->cart()->tasks(), 1);
        EXPECT_EQ(v->cart()->supportKind(), r.support);
        EXPECT_EQ(v->cart()->maxFindDistance(), r.distance);
        v->erase();
        board->clearPendingDeletes();
        board->clearPendingDeletes();
    }
}

TEST_F(eVendorTest, StockFollowsTheRoomAndTheDeliverySwitch) {
    const auto food = makeSelfRef<eFoodVendor>(board.get(), 0);
    // 50 units are free, less than one good of 100, so the room rounds down to 0 and no cart is
    // asked for.
    food->setUnits(950);
    EXPECT_EQ(food->spaceLeft(eResourceType::food), 0);
    EXPECT_TRUE(food->cartTasks().empty());
    food->setUnits(0);
    // A single food shares a bit with the mask but has no room of its own.
    EXPECT_EQ(food->add(eResourceType::wheat, 5), 0);
    EXPECT_EQ(food->add(eResourceType::wine, 5), 0);
    EXPECT_EQ(food->add(eResourceType::food, 4), 4);
    EXPECT_EQ(food->units(), 400);
    const auto tasks = food->cartTasks();
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].kind, 0);
    EXPECT_EQ(tasks[0].resource, eResourceType::food);
    // The task asks for the room left: 10 goods minus the 4 just added.
    EXPECT_EQ(tasks[0].amount, 6);
    // Deliveries switched off: no task, the stock stays.
    switchTestVendorDeliveries(*food);
    EXPECT_FALSE(food->acceptingDeliveries());
    EXPECT_TRUE(food->cartTasks().empty());
    EXPECT_EQ(food->units(), 400);
    switchTestVendorDeliveries(*food);
    EXPECT_EQ(food->cartTasks().size(), 1u);
}

TEST_F(eVendorTest, TheRecordKeepsStockSwitchAndCart) {
    const auto agora = common();
    const auto food = vendorAt<eFoodVendor>(*agora, 0, eResourceType::food);
    food->setWorking(true);
    food->timeChanged(100);
    ASSERT_NE(food->cart(), nullptr);
    // The record refers to the cart by its io id, so the characters need their numbers before the
    // vendor is written. The copy then finds the very same cart object on the board.
    for(size_t i = 0; i < board->characters().size(); i++) {
        board->characters()[i]->setIoId(static_cast<int>(i));
    }
    // Changed after the cart exists, because a vendor that refuses deliveries has no task to send
    // one for.
    food->setUnits(700);
    food->setAcceptingDeliveries(false);
    const auto bytes = buildingBytesOf(*food);
    const auto copy = makeSelfRef<eFoodVendor>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    EXPECT_EQ(copy->units(), 700);
    EXPECT_FALSE(copy->acceptingDeliveries());
    EXPECT_EQ(copy->cart(), food->cart());
    // Read without its agora it goes as a plain building.
    put(copy, 2, 2);
    // With no agora to put an empty space back, the erase leaves the tile bare.
    copy->erase();
    EXPECT_TRUE(copy->deleted());
    EXPECT_EQ(at(2, 2)->building(), nullptr);
    agora->erase();
}

TEST_F(eVendorTest, UnitsOutsideTheStockFailTheLoadNamingTheField) {
    // spaceLeft subtracts the units from the most the vendor holds: a
    // stock below 0 or above 1,000 fails; at the edges the vendor takes
    // deliveries and lives through ticks and an erase.
    const auto agora = common();
    const auto food = vendorAt<eFoodVendor>(*agora, 0, eResourceType::food);
    const auto bytes = buildingBytesOf(*food);
    // The units follow the employing building's record.
    const size_t at = bytes.size() - 1 - 4 - 4;
    for(const int32_t units : {INT32_MIN, -1, 1001, INT32_MAX, 0, 1000}) {
        SCOPED_TRACE(units);
        auto data = bytes;
        std::memcpy(&data[at], &units, 4);
        const auto copy = makeSelfRef<eFoodVendor>(board.get(), 0);
        eReadStream src(data.data(), data.size());
        // Keeps whatever a failing read prints out of the test's output. The capture has to be
        // closed before the next round opens another.
        testing::internal::CaptureStdout();
        copy->read(src);
        testing::internal::GetCapturedStdout();
        const bool loads = units >= 0 && units <= 1000;
        EXPECT_EQ(src.failed(), !loads);
        if(loads) {
            src.handleFixups();
            EXPECT_GE(copy->spaceLeft(eResourceType::food), 0);
            // Asks for more than fits: the copy with 0 units can take 10 goods, the one with 1000
            // none.
            copy->add(eResourceType::food, 100);
            copy->setWorking(true);
            for(int i = 0; i < 30; i++) board->incTime(50);
        } else {
            // rfind from position 0 finds a match at the start or nowhere, so the message must
            // begin with the field's name.
            EXPECT_EQ(src.error().rfind("vendor units", 0), 0u) << src.error();
        }
        copy->erase();
        board->clearPendingDeletes();
    }
    agora->erase();
}

}
