/*
 * Checks two herder buildings, the carding shed and the dairy: their fixed values and herder, the
 * sprites for their stock, and their saved record. The first test takes both through one table and
 * places them in turn on the same tiles. The last one saves a shed, reads it into a fresh
 * building, and then patches the end of the record to provoke errors. Ids have to be assigned
 * before saving, and a read is complete once the fix-ups have run, because the herder is stored as
 * an id.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "buildings/buildingtestutil.h"
#include "buildings/production/ecardingshed.h"
#include "buildings/production/edairy.h"
#include "characters/actions/eshepherdaction.h"
#include "characters/citizens/ecarttransporter.h"
#include "support/texturetestutil.h"
#include "textures/egametextures.h"

namespace {
using eHerderBuildingMaker = std::function<std::shared_ptr<eShepherBuildingBase>(eGameBoard*)>;

// Gives back a maker instead of a building, so the table can be written down first and a building
// comes into being when its own row is reached.
template <typename T>
eHerderBuildingMaker herderBuildingOf() {
    return [](eGameBoard* b) { return makeSelfRef<T>(b, 0); };
}

class eShepherdBuildingTest : public eBuildingFixture {
protected:
    // The tests below ask for textures with size 2, so sprites have to be put into this entry to
    // be found.
    eBuildingTextures& sizeTwo() { return eGameTextures::buildingTextures[2]; }

    // As a member it is constructed before the test body runs and lives until the test is over, so
    // it is there while buildings are made.
    eTestTextureRegistry fRegistry;
};
}

TEST_F(eShepherdBuildingTest, KindsOfHerderBuilding) {
    using T = eBuildingTextures;
    // The animal number is used twice: for the building itself and for the action of the herder it
    // sends.
    struct eCase {
        const char* name;
        eHerderBuildingMaker make;
        eBuildingType type;
        int product, animal, walker;
        bool T::*loaded;
        std::shared_ptr<eTexture> T::*sprite;
        eTextureCollection T::*animation;
        double x, y;
    };
    const std::vector<eCase> cases = {
            {"carding shed", herderBuildingOf<eCardingShed>(), eBuildingType::cardingShed,
             0x1000, 8, 6, &T::cardingShedLoaded, &T::cardingShed, &T::cardingShedOverlay,
             -0.98, -2.15},
            {"dairy", herderBuildingOf<eDairy>(), eBuildingType::dairy, 0x8, 9, 7,
             &T::dairyLoaded, &T::dairy, &T::dairyOverlay, -1.35, -2.95},
    };
    auto& t = sizeTwo();
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto b = place(c.make(board.get()), 16, 2);
        EXPECT_EQ(b->type(), c.type);
        EXPECT_EQ(b->width(), 2);
        EXPECT_EQ(b->height(), 2);
        EXPECT_EQ(b->maxEmployees(), 8);
        EXPECT_EQ(b->maxCount(), 8);
        EXPECT_EQ(static_cast<int>(b->resourceType()), c.product);
        EXPECT_EQ(b->animalType(), c.animal);
        EXPECT_EQ(b->spawnTime(), 1000000.);
        EXPECT_TRUE(t.*c.loaded);
        t.*c.sprite = std::make_shared<eTexture>();
        EXPECT_EQ(b->getTexture(2), t.*c.sprite);
        fillTextureCollection(t.*c.animation, 4);
        board->setFrameCounter(9);
        const auto o = b->getOverlays(2);
        // At least one, because further overlays are not ruled out here; the animation has to be
        // the first of them.
        ASSERT_GE(o.size(), 1u);
        EXPECT_EQ(o[0].x, c.x);
        EXPECT_EQ(o[0].y, c.y);
        // The frame is the counter plus the building's own shift, wrapped to the four frames: a
        // shift of 0 gives 9 % 4 = 1, a shift of 2 gives 11 % 4 = 3.
        EXPECT_EQ(o[0].texture, (t.*c.animation).getTexture((9 + b->frameShift()) % 4));

        // The herder it sends is of its kind and tends its animals.
        b->setEmployees(8);
        b->setWorking(true);
        // A tick of 10 against a spawn time of 1000000: the first herder does not wait for that
        // time to pass.
        b->timeChanged(10);
        ASSERT_TRUE(b->shepherd());
        EXPECT_EQ(b->shepherd()->type(), c.walker);
        const auto* const trip = dynamic_cast<const eShepherdAction*>(b->shepherd()->action().get());
        // The cast gives null for an action of another class, so this stops the test before trip
        // is used.
        ASSERT_TRUE(trip);
        EXPECT_EQ(trip->animalType(), c.animal);
        b->erase();
        board->clearPendingDeletes();
    }
}

// Neither building is placed or set to work, so what getOverlays returns comes from the stock
// count alone.
TEST_F(eShepherdBuildingTest, StockSprites) {
    auto& t = sizeTwo();
    fillTextureCollection(t.fleeceStorage, 4);
    fillTextureCollection(t.cheesePile, 5);
    const auto shed = makeSelfRef<eCardingShed>(board.get(), 0);
    const auto dairy = makeSelfRef<eDairy>(board.get(), 0);
    // Without the work animation only the stock is drawn.
    const std::vector<std::pair<double, double>> bales = {
            {0.3, -1.6}, {0.1, -1.8}, {0.4, -2.0}, {0.2, -2.2}};
    // Pairs of stock and bales drawn: one bale for every two units, rounded up, or (count + 1) /
    // 2. A stock of 3 gives 2 bales, 6 gives 3, and both 7 and 8 give 4.
    for(const auto& [count, n] : std::vector<std::pair<int, size_t>>{
                {0, 0}, {1, 1}, {2, 1}, {3, 2}, {6, 3}, {7, 4}, {8, 4}}) {
        SCOPED_TRACE(count);
        shed->setResourceCount(count);
        const auto o = shed->getOverlays(2);
        ASSERT_EQ(o.size(), n);
        // Bales fill the positions in a fixed order, so more stock adds a bale without moving the
        // earlier ones. They share frame 0, though the list has four.
        for(size_t i = 0; i < n; i++) {
            EXPECT_DOUBLE_EQ(o[i].x, bales[i].first);
            EXPECT_DOUBLE_EQ(o[i].y, bales[i].second);
            EXPECT_EQ(o[i].texture, t.fleeceStorage.getTexture(0));
        }
    }
    // The dairy shows a single pile that changes its sprite: index count - 1, held at 4, the last
    // of the five. A stock of 4 gives sprite 3, while 5 and 8 both give 4. Here -1 marks the case
    // with no overlay.
    for(const auto& [count, sprite] :
        std::vector<std::pair<int, int>>{{0, -1}, {1, 0}, {4, 3}, {5, 4}, {8, 4}}) {
        SCOPED_TRACE(count);
        dairy->setResourceCount(count);
        const auto o = dairy->getOverlays(2);
        if(sprite < 0) {
            EXPECT_TRUE(o.empty());
            continue;
        }
        ASSERT_EQ(o.size(), 1u);
        EXPECT_EQ(o[0].x, 0.);
        EXPECT_EQ(o[0].y, -1.5);
        EXPECT_EQ(o[0].texture, t.cheesePile.getTexture(sprite));
    }
}

TEST_F(eShepherdBuildingTest, SavedBodyRoundTripsAndDamagedValuesFail) {
    const auto shed = place(makeSelfRef<eCardingShed>(board.get(), 0), 16, 2);
    shed->setEmployees(8);
    shed->setWorking(true);
    shed->timeChanged(10);
    ASSERT_TRUE(shed->shepherd());
    // The cart matters further down: its id belongs to a living character that is no herder.
    ASSERT_TRUE(shed->cart());
    shed->setSpawnTime(1234.5);
    shed->setResourceCount(3);
    // The record names the herder by its io id, so ids have to be given out before anything is
    // written.
    board->assignIoIds();
    const auto bytes = buildingBytesOf(*shed);
    std::vector<char> buffer(1 << 16);
    eWriteStream dst(buffer.data(), buffer.size());
    // The qualified call writes the base class part alone. Its length tells where the herder's
    // fields begin, without a fixed offset in the test.
    shed->eResourceBuildingBase::write(dst);
    // The herder's io id and the spawn time.
    ASSERT_EQ(bytes.size(), dst.length() + 4 + 8);
    int32_t herderId = -1;
    std::memcpy(&herderId, bytes.data() + dst.length(), 4);
    EXPECT_EQ(herderId, shed->shepherd()->ioId());

    // Takes the first shed off its tiles before a second building is read from the same record.
    for(eTile* const t : shed->underTiles()) t->setBuilding(nullptr);
    const auto copy = makeSelfRef<eCardingShed>(board.get(), 0);
    ASSERT_TRUE(buildingReadAll(*copy, bytes));
    // The id leads back to the herder that is still alive, so both buildings point to the same
    // character and no new one is made.
    EXPECT_EQ(copy->shepherd(), shed->shepherd());
    EXPECT_EQ(copy->spawnTime(), 1234.5);
    EXPECT_EQ(copy->resourceCount(), 3);
    // Writing the copy again also covers the fields not compared one by one, those of the base
    // class included.
    EXPECT_EQ(buildingBytesOf(*copy), bytes);

    // Damaged values fail naming the field; the building plays on.
    struct eCase {
        const char* name;
        std::function<std::vector<char>()> bytes;
        std::string message;
    };
    // The spawn time is the last field, 8 bytes long, hence size - 8. The number is captured by
    // value because the parameter is gone by the time the inner lambda runs; the bytes outlive it
    // and are taken by reference, then copied before patching.
    const auto withTime = [&](double time) {
        return [&, time]() {
            auto b = bytes;
            std::memcpy(b.data() + b.size() - 8, &time, 8);
            return b;
        };
    };
    // The herder's id sits just before the time, so it starts 8 + 4 = 12 bytes from the end.
    const auto withHerder = [&](int32_t id) {
        return [&, id]() {
            auto b = bytes;
            std::memcpy(b.data() + b.size() - 12, &id, 4);
            return b;
        };
    };
    const std::vector<eCase> cases = {
            {"time not a number", withTime(std::nan("")),
             "herder building spawn time is negative or not a number"},
            {"negative time", withTime(-1.),
             "herder building spawn time is negative or not a number"},
            {"herder names the cart", withHerder(shed->cart()->ioId()),
             "herder building walker names another kind of character"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The shed's bytes are read into a dairy. In the two time cases the message expected is
        // still the one about the time.
        const auto target = makeSelfRef<eDairy>(board.get(), 0);
        const auto data = c.bytes();
        eReadStream src(data.data(), data.size());
        target->read(src);
        for(eTile* const t : target->underTiles()) t->setBuilding(nullptr);
        // The herder can be looked up from its id at this stage, so the error is compared after
        // the fix-ups and not straight after read().
        src.handleFixups();
        EXPECT_EQ(src.error(), c.message);
        target->setEmployees(8);
        target->setWorking(true);
        for(int i = 0; i < 4; i++) target->timeChanged(3000);
        // Four ticks make 12000 units of time. A spawn time that is not a number would fail here
        // as well, since any comparison with it is false.
        EXPECT_GE(target->spawnTime(), 0.);
    }
}
