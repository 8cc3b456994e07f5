/*
 * Checks an elite house from the goods it takes in to the bytes it is saved as. The tests place a
 * house through the fixture, set its stocks directly and its appeal through the board's heat map,
 * then drive it with provide, timeChanged or nextMonth. Stocks and appeal together decide the
 * level, so both must be set before anything that evaluates it. Drawing is checked twice, by tile
 * through the house and by quarter through its renderers, and the load tests alter the end of a
 * good record.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/buildingtestutil.h"
#include "buildings/eprovide.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/eelitehousingrenderer.h"
#include "support/texturetestutil.h"

namespace {

// An elite house at (15, 0) of the building fixture's city; the appeal map
// is set per test.
class eEliteHouseTest : public eBuildingFixture {
protected:
    // The level goes in before the people because the room in the house comes from it: a house at
    // level 0 has room for 6, fewer than the 10 to 20 residents that most tests ask for.
    std::shared_ptr<eEliteHousing> house(int people, int level = 0) {
        const auto h = place(makeSelfRef<eEliteHousing>(board.get(), 0), 15, 0);
        h->setLevel(level);
        h->setPeople(people);
        return h;
    }
    // Needs a placed house, since it walks the tiles under it. All of them get the same value, so
    // the appeal is a however the house combines its tiles.
    void setAppeal(const eBuilding& b, double a) {
        for(const eTile* const t : b.underTiles()) {
            board->heatMap().cell(t->column(), t->row()).heat = a;
        }
    }
    // Every stock and culture kind that level 4 needs.
    static void stockUp(eEliteHousing& h) {
        // The setters leave the level as it is. Each amount is above 0 but under the cap seen in
        // the provide test, so one more unit of a kind still fits.
        h.setFood(10);
        h.setFleece(5);
        h.setOil(5);
        h.setWine(5);
        h.setArms(2);
        h.setHorses(2);
        h.setPhilosophy(3);
        h.setDrama(3);
        h.setAthletics(3);
        h.setCompetition(3);
    }
};

// A stock takes the smaller of the amount offered and the room left, and provide returns what was
// taken. Arms at 1 with a cap of 4 take 3 of the 10 offered.
TEST_F(eEliteHouseTest, ProvideFillsEachStockToItsCap) {
    struct eCase {
        const char* name;
        // The raw number given to provide; the two switches below map it to a stock.
        int kind;
        int start;   // the stock before
        int amount;
        int taken;
        int after;
    };
    // 20 people and 4 horses hold 2 x 24 + 32 = 80 food.
    const std::vector<eCase> cases = {
        {"philosophy", 3, 0, 10000, 8, 8},  {"drama", 4, 7, 5, 1, 8},
        {"athletics", 5, 8, 10000, 0, 8},   {"competition", 6, 2, 3, 3, 5},
        {"food", 9, 70, 100, 10, 80},       {"fleece", 10, 10, 100, 6, 16},
        {"oil", 11, 0, 5, 5, 5},            {"wine", 12, 15, 4, 1, 16},
        {"arms", 13, 1, 10, 3, 4},          {"horses", 14, 4, 10, 0, 4},
        {"water", 7, 0, 100, 0, 0},         {"health", 15, 0, 100, 0, 0},
        {"security", 16, 0, 100, 0, 0},     {"peddler", 8, 0, 100, 0, 0},
    };
    // Stocked for level 4 with an appeal that keeps it there, so that the
    // re-evaluation after each good keeps the 20 residents.
    const auto h = house(20, 4);
    setAppeal(*h, 11.);
    stockUp(*h);
    // The food cap counts horses as well as people. With the 2 horses of stockUp it would be 2 x
    // 22 + 32 = 76, and the food row would take 6 instead of 10.
    h->setHorses(4);
    // Kinds without a stock read as 0, which matches the last column of the four service rows; for
    // those the return value of provide is the real check.
    const auto stock = [&h](int kind) -> int {
        switch(kind) {
        case 3: return h->philosophy();
        case 4: return h->drama();
        case 5: return h->athletics();
        case 6: return h->competition();
        case 9: return h->food();
        case 10: return h->fleece();
        case 11: return h->oil();
        case 12: return h->wine();
        case 13: return h->arms();
        case 14: return h->horses();
        default: return 0;
        }
    };
    // Service kinds are ignored here, so that one loop body serves all rows.
    const auto setStock = [&h](int kind, int v) {
        switch(kind) {
        case 3: h->setPhilosophy(v); break;
        case 4: h->setDrama(v); break;
        case 5: h->setAthletics(v); break;
        case 6: h->setCompetition(v); break;
        case 9: h->setFood(v); break;
        case 10: h->setFleece(v); break;
        case 11: h->setOil(v); break;
        case 12: h->setWine(v); break;
        case 13: h->setArms(v); break;
        case 14: h->setHorses(v); break;
        default: break;
        }
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Some rows start at 0, which level 4 could not keep. That does no harm, because the
        // setter evaluates nothing and provide has filled the stock again by the time the level is
        // worked out.
        setStock(c.kind, c.start);
        EXPECT_EQ(h->provide(c.kind, c.amount), c.taken);
        EXPECT_EQ(stock(c.kind), c.after);
    }

    // An empty house takes nothing, not even maintenance or taxes.
    const auto empty = place(makeSelfRef<eEliteHousing>(board.get(), 0), 20, 5);
    // Neither 0 nor the 100 offered below, so both a reset and a refill would show.
    empty->setMaintenance(40);
    for(const int kind : {1, 2, 3, 9, 12, 14}) {
        EXPECT_EQ(empty->provide(kind, 100), 0) << kind;
    }
    EXPECT_EQ(empty->maintenance(), 40);
    EXPECT_EQ(empty->food(), 0);
}

// No time passes in this test, so a level that moves from 2 to 4 can only come from provide
// itself.
TEST_F(eEliteHouseTest, GoodsAndCultureReevaluateTheLevelAtOnce) {
    const auto h = house(10, 2);
    setAppeal(*h, 11.);
    for(const int kind : {3, 4, 5, 6, 9, 10, 11, 12, 13, 14}) {
        SCOPED_TRACE(kind);
        stockUp(*h);
        // Set back by hand for each kind, as the one before left the house at 4.
        h->setLevel(2);
        h->provide(kind, 1);
        EXPECT_EQ(h->level(), 4);
    }
    // Services that change no stock leave the level alone.
    stockUp(*h);
    // Goods and appeal would allow level 4 here, so an evaluation by one of the services would be
    // seen.
    h->setLevel(2);
    for(const int kind : {1, 7, 15, 16}) h->provide(kind, 1);
    EXPECT_EQ(h->level(), 2);
}

// A month costs a quarter of people plus horses in food, rounded, then 2 fleece and 2 oil, and 2
// wine from level 3. Arms and horses are not used up. At level 2 that turns 10 food into 7 and
// leaves the 5 wine alone.
TEST_F(eEliteHouseTest, MonthlyConsumption) {
    struct eCase {
        const char* name;
        int people, horses, level;
        int food, fleece, oil, wine;
        int foodAfter, fleeceAfter, oilAfter, wineAfter;
    };
    const std::vector<eCase> cases = {
        // (10 + 0) x 0.25 = 2.5 rounds to 3.
        {"level 2", 10, 0, 2, 10, 5, 5, 5, 7, 3, 3, 5},
        // (16 + 2) x 0.25 = 4.5 rounds to 5; wine from level 3.
        {"level 3", 16, 2, 3, 10, 5, 5, 5, 5, 3, 3, 3},
        // 21 x 0.25 = 5.25 rounds to 5; nothing goes below 0.
        {"level 4", 20, 1, 4, 4, 1, 0, 1, 0, 0, 0, 0},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto h = house(c.people, c.level);
        h->setHorses(c.horses);
        h->setArms(3);
        h->setFood(c.food);
        h->setFleece(c.fleece);
        h->setOil(c.oil);
        h->setWine(c.wine);
        // The month's taxes move to the last month's field and the running sum starts again at 0.
        h->setTaxesPaidThisMonth(55);
        h->nextMonth();
        EXPECT_EQ(h->food(), c.foodAfter);
        EXPECT_EQ(h->fleece(), c.fleeceAfter);
        EXPECT_EQ(h->oil(), c.oilAfter);
        EXPECT_EQ(h->wine(), c.wineAfter);
        EXPECT_EQ(h->arms(), 3);
        EXPECT_EQ(h->horses(), c.horses);
        EXPECT_EQ(h->taxesPaidLastMonth(), 55);
        EXPECT_EQ(h->taxesPaidThisMonth(), 0);
        // Each row places its house on the same tiles, so the old one must be gone before the next
        // is built.
        h->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(eEliteHouseTest, TheLevelIsEvaluatedEachSecond) {
    const auto h = house(6);
    setAppeal(*h, 11.);
    stockUp(*h);
    h->timeChanged(600);
    h->timeChanged(400);
    // 600 + 400 is exactly 1000, which is not yet enough: the timer has to go beyond 1000 before
    // the level is evaluated.
    EXPECT_EQ(h->levelTimer(), 1000);
    EXPECT_EQ(h->level(), 0);
    h->timeChanged(250);
    // 1000 + 250 = 1250 passes the limit, and 1000 is taken off rather than the timer being
    // cleared, so the extra 250 counts towards the next evaluation. The level goes from 0 to 4 in
    // one go.
    EXPECT_EQ(h->levelTimer(), 250);
    EXPECT_EQ(h->level(), 4);
}

TEST_F(eEliteHouseTest, QuartersTurnWithTheView) {
    eTestTextureRegistry registry;
    auto& texs = eGameTextures::buildingTextures[1];
    fillTextureList(texs.eliteHouse, 5, 6);
    fillTextureCollection(texs.eliteHouseOverlay, 4);
    const auto h = house(10, 2);
    // The quarters' images by rotation; -1 is the seed's variant.
    const int images[4][4] = {{3, 4, 2, -1}, {4, 2, -1, 3}, {-1, 3, 4, 2}, {2, -1, 3, 4}};
    // The remainder of a negative number is negative in C++: a seed of -3 would give -1, and
    // adding 2 before the second remainder turns that into 1. The variant is therefore 0 or 1.
    const int variant = ((h->seed() % 2) + 2) % 2;
    // A lived-in house at level 2 draws from entry 3.
    const eTextureCollection& current = texs.eliteHouse[3];
    // A tile of each quarter: first / last columns, first / last rows.
    const int tiles[4][2] = {{16, 1}, {18, 0}, {15, 3}, {17, 2}};
    for(int r = 0; r < 4; r++) {
        board->setRotation(r);
        for(int q = 0; q < 4; q++) {
            SCOPED_TRACE("rotation " + std::to_string(r) + " quarter " + std::to_string(q));
            const auto e = h->getTextureEntry(tiles[q][0], tiles[q][1], 1);
            // Each quarter runs through the same ring of 3, 4, 2 and the variant from its own
            // starting point. Quarter 0 shows 4 at rotation 1, which quarter 1 showed at rotation
            // 0.
            const int image = images[q][r] < 0 ? variant : images[q][r];
            EXPECT_EQ(e.texture, current.getTexture(image));
            // The low bit of q picks the pair of columns and the high bit the pair of rows:
            // quarter 3 starts at (17, 2).
            EXPECT_EQ(e.rect.x, 15 + (q % 2) * 2);
            EXPECT_EQ(e.rect.y, (q / 2) * 2);
            EXPECT_EQ(e.rect.w, 2);
            EXPECT_EQ(e.rect.h, 2);
            EXPECT_EQ(e.lastFlag, q == 0);
        }
    }
    // The house covers columns 15 to 18, so column 19 is just outside it.
    EXPECT_EQ(h->getTextureEntry(19, 0, 1).texture, nullptr);
    // An empty house shows entry 0 everywhere.
    h->setPeople(0);
    // Tile (16, 1) lies in quarter 0, which shows image 3 only at rotation 0.
    board->setRotation(0);
    EXPECT_EQ(h->getTextureEntry(16, 1, 1).texture, texs.eliteHouse[0].getTexture(3));

    // The quarter renderers: kind 1, not plain, 2 x 2.
    h->setPeople(10);
    const auto quarter = [&h](int q) { return makeSelfRef<eEliteHousingRenderer>(q, h); };
    EXPECT_EQ(quarter(0)->rendererKind(), eBuildingRenderer::sEliteHousing);
    EXPECT_FALSE(quarter(0)->isPlain());
    EXPECT_EQ(quarter(1)->width(), 2);
    // A renderer's number is not the q of the loop above. Renderer 0 shows the variant and the
    // others show image number plus one, so renderer 2 has image 3, which tile quarter 0 shows at
    // rotation 0.
    EXPECT_EQ(quarter(0)->getTexture(1), current.getTexture(variant));
    EXPECT_EQ(quarter(1)->getTexture(1), current.getTexture(2));
    EXPECT_EQ(quarter(2)->getTexture(1), current.getTexture(3));
    EXPECT_EQ(quarter(3)->getTexture(1), current.getTexture(4));

    // The stable shows its horses on quarter 2 from level 3.
    struct eHorseCase {
        int level, people, horses;
        int image; // -1: no overlay
    };
    // The overlay index is the number of horses less one, so 3 horses give image 2. Too low a
    // level, no horses or no residents each give no overlay.
    const std::vector<eHorseCase> horses = {
        {2, 10, 3, -1}, {3, 16, 0, -1}, {3, 16, 3, 2}, {4, 20, 1, 0}, {3, 0, 4, -1},
    };
    for(const auto& c : horses) {
        SCOPED_TRACE("level " + std::to_string(c.level) + " horses " + std::to_string(c.horses));
        h->setLevel(c.level);
        h->setPeople(c.people);
        h->setHorses(c.horses);
        const auto o = quarter(2)->getOverlays(1);
        if(c.image < 0) {
            EXPECT_TRUE(o.empty());
            continue;
        }
        ASSERT_EQ(o.size(), 1u);
        EXPECT_EQ(o[0].texture, texs.eliteHouseOverlay.getTexture(c.image));
        EXPECT_DOUBLE_EQ(o[0].x, -2.0);
        EXPECT_DOUBLE_EQ(o[0].y, -2.5);
        for(const int other : {0, 1, 3}) EXPECT_TRUE(quarter(other)->getOverlays(1).empty());
    }
}

TEST_F(eEliteHouseTest, SavedAfterTheHouseRecord) {
    const auto h = house(16, 3);
    // 700 stays short of the limit, so the level is not evaluated; with no appeal set, an
    // evaluation would take level 3 away.
    h->timeChanged(700);
    h->setWine(9);
    h->setArms(3);
    h->setHorses(2);
    const auto bytes = buildingBytesOf(*h);
    // The record links the read house to the saved tiles.
    const auto back = makeSelfRef<eEliteHousing>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*back, bytes));
    EXPECT_EQ(back->levelTimer(), 700);
    EXPECT_EQ(back->wine(), 9);
    EXPECT_EQ(back->arms(), 3);
    EXPECT_EQ(back->horses(), 2);
    EXPECT_EQ(back->people(), 16);
    // Saving the read house again also covers the fields that have no check of their own above.
    EXPECT_EQ(buildingBytesOf(*back), bytes);
}

TEST_F(eEliteHouseTest, DamagedStocksFailTheLoadNamingTheField) {
    struct eCase {
        const char* field;
        int timer, wine, arms, horses;
    };
    // Only one field is bad in each row. 17 wine and 5 arms are one above their caps of 16 and 4.
    const std::vector<eCase> cases = {
        {"level timer", -1, 0, 0, 0}, {"wine", 0, 17, 0, 0}, {"arms", 0, 0, 5, 0},
        {"horses", 0, 0, 0, -1},      {"wine", 0, -2, 0, 0},
    };
    const auto h = house(16, 3);
    const auto bytes = buildingBytesOf(*h);
    for(const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto damaged = bytes;
        const int32_t values[4] = {c.timer, c.wine, c.arms, c.horses};
        // The house's own fields are the last four int32 of the record, in the order of values, so
        // 16 bytes from the end are replaced and the rest stays good.
        std::memcpy(damaged.data() + damaged.size() - 16, values, 16);
        const auto back = makeSelfRef<eEliteHousing>(board.get(), 0);
        eReadStream src(damaged.data(), damaged.size());
        back->read(src);
        src.handleFixups();
        ASSERT_TRUE(src.failed());
        EXPECT_NE(src.error().find(c.field), std::string::npos) << src.error();
        // A few ticks and a month later the stocks are still within range.
        for(int i = 0; i < 5; i++) back->timeChanged(300);
        // The 5 x 300 = 1500 above is past the 1000 limit, so the level has been evaluated on the
        // damaged house too. The two offers below are larger than the caps, to try the upper
        // bounds.
        back->nextMonth();
        back->provide(14, 10);
        back->provide(12, 50);
        EXPECT_GE(back->wine(), 0);
        EXPECT_LE(back->wine(), 16);
        EXPECT_GE(back->arms(), 0);
        EXPECT_LE(back->arms(), 4);
        EXPECT_GE(back->horses(), 0);
        EXPECT_LE(back->horses(), 4);
        EXPECT_GE(back->levelTimer(), 0);
        back->erase();
        board->clearPendingDeletes();
    }
}

} // namespace
