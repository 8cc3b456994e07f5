/*
 * Follows a monument's material stock from the needs of its parts through deliveries and its cart
 * to the saved record. The needs are the summed stages of the parts; what is used and stored is
 * subtracted to get the room, and the room drives the cart's tasks. The cart appears on a time
 * step, not on creation, so tests call timeChanged() before they look for it. Saving stores
 * characters by id, which is why assignIoIds() has to run before bytes are taken.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "board/eavailablebuildings.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/buildingtestutil.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/citizens/ecarttransporter.h"
#include "support/charactertestutil.h"

namespace {

// A sanctuary of Hera (type 106) at (15, 0), 4 x 4, with pieces whose
// stages the tests choose.
class eMonumentStockTest : public eBuildingFixture {
protected:
    std::shared_ptr<eSanctuary> monument() {
        return place(createSanctuary(eBuildingType::sanctuaryHera, 4, 4, board.get(), 0), 15, 0);
    }
    // Links both ways: the part needs its monument to find stock, and the monument needs the part
    // in its list to count its stages as needs.
    std::shared_ptr<eSanctBuilding> part(eSanctuary& m, const std::vector<eSanctCost>& stages) {
        const auto p = makeSelfRef<eSanctBuilding>(stages, board.get(),
                                                   eBuildingType::templeTile, 1, 1, 0);
        p->setMonument(&m);
        m.addPart(p);
        return p;
    }
    // Wood, marble, sculpture, orichalc, black marble.
    static eSanctCost cost(int w, int m, int s, int o, int b) { return {w, m, s, o, b}; }
    static std::vector<std::pair<int, int>> tasksOf(const eMonument& m) {
        std::vector<std::pair<int, int>> r;
        for(const auto& t : m.cartTasks()) {
            EXPECT_EQ(t.kind, 0);
            r.emplace_back(static_cast<int>(t.resource), t.amount);
        }
        return r;
    }
};

// Room is need minus used minus stored, so marble has 100 - 30 - 20 = 50 left. A material that no
// part needs, or that is no building material, has room 0.
TEST_F(eMonumentStockTest, RoomAddAndCartTasksFollowTheNeeds) {
    const auto m = monument();
    // 100 marble in all over two pieces, 30 of it used, 20 stored.
    part(*m, {cost(0, 40, 0, 0, 0), cost(0, 20, 0, 0, 0)});
    part(*m, {cost(10, 40, 2, 0, 0)});
    m->used().marble = 30;
    m->stored().marble = 20;
    EXPECT_EQ(m->totalMaterials(), cost(10, 100, 2, 0, 0));
    EXPECT_EQ(m->spaceLeft(eResourceType::marble), 50);
    EXPECT_EQ(m->spaceLeft(eResourceType::wood), 10);
    EXPECT_EQ(m->spaceLeft(eResourceType::orichalc), 0);
    EXPECT_EQ(m->spaceLeft(eResourceType::wheat), 0);
    const std::vector<std::pair<int, int>> expected = {
        {0x8000, 50}, {0x2000, 10}, {0x20000, 2}};
    EXPECT_EQ(tasksOf(*m), expected);

    // The return value is the amount accepted, not the amount offered: 80 come in, 50 fit, and the
    // stock goes from 20 to 70.
    EXPECT_EQ(m->add(eResourceType::marble, 80), 50);
    EXPECT_EQ(m->stored().marble, 70);
    EXPECT_EQ(m->spaceLeft(eResourceType::marble), 0);
    EXPECT_EQ(m->add(eResourceType::wheat, 5), 0);
    EXPECT_EQ(m->add(eResourceType::wood, -3), 0);
    EXPECT_EQ(m->stored().wood, 0);
    // A monument gives nothing back. take() and count() answer 0 although 70 marble are stored, so
    // other buildings cannot draw on it.
    EXPECT_EQ(m->take(eResourceType::marble, 10), 0);
    EXPECT_EQ(m->count(eResourceType::marble), 0);

    // Stopped deliveries ask for nothing; what was delivered stays.
    m->setDeliveriesStopped(true);
    EXPECT_TRUE(m->cartTasks().empty());
    EXPECT_EQ(m->stored().marble, 70);
    m->setDeliveriesStopped(false);
    EXPECT_EQ(tasksOf(*m), (std::vector<std::pair<int, int>>{{0x2000, 10}, {0x20000, 2}}));

    // Every material with room, in the fixed order.
    part(*m, {cost(1, 1, 1, 1, 1)});
    // The new part needs one of each material. Marble was full and gets 101 - 30 - 70 = 1 of room;
    // wood rises from 10 to 11 and sculpture from 2 to 3.
    const std::vector<std::pair<int, int>> all = {
        {0x8000, 1}, {0x2000, 11}, {0x20000, 3}, {0x40000, 1}, {0x80000, 1}};
    EXPECT_EQ(tasksOf(*m), all);
}

TEST_F(eMonumentStockTest, ACartIsMadeWheneverNoneLives) {
    auto m = monument();
    EXPECT_EQ(m->cart(), nullptr);
    m->timeChanged(100);
    auto* const cart = dynamic_cast<eCartTransporter*>(m->cart());
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->tasks(), 1);
    EXPECT_EQ(cart->tile(), at(15, 0));
    m->timeChanged(100);
    EXPECT_EQ(m->cart(), cart);
    // Taking the cart off its tile and clearing pending deletes ends its life, so the next time
    // step has to make a new one.
    cart->changeTile(nullptr);
    board->clearPendingDeletes();
    m->timeChanged(100);
    ASSERT_NE(m->cart(), nullptr);
    EXPECT_NE(m->cart()->tile(), nullptr);

    // Destroyed, the monument takes its cart off the board.
    const eCharacter* const second = m->cart();
    m->erase();
    // Dropping the last reference runs the monument's destructor. From here on the old cart
    // pointer is only compared as an address, not dereferenced.
    m.reset();
    board->clearPendingDeletes();
    for(const eCharacter* const c : board->characters()) EXPECT_NE(c, second);
}

TEST_F(eMonumentStockTest, TheCityAndTheViewHearOfItBothWays) {
    int changes = 0;
    board->setAvailableBuildingsChanged([&changes] { changes++; });
    int* const state = city->available().stateOf(eBuildingType::sanctuaryHera);
    ASSERT_NE(state, nullptr);
    *state = 2;
    const int before = city->monumentChanges();
    auto m = monument();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(city->monumentChanges(), before + 1);
    ASSERT_EQ(city->monuments().size(), 1u);
    m->erase();
    m.reset();
    board->clearPendingDeletes();
    EXPECT_TRUE(city->monuments().empty());
    EXPECT_EQ(city->monumentChanges(), before + 2);
    // Built becomes allowed again.
    EXPECT_EQ(*state, 1);
    EXPECT_GE(changes, 2);
}

TEST_F(eMonumentStockTest, SavedAfterTheEmployingRecord) {
    const auto m = monument();
    m->setRotated(true);
    m->setDeliveriesStopped(true);
    m->stored() = cost(1, 2, 3, 4, 5);
    m->used() = cost(6, 7, 8, 9, 10);
    m->setGroundLevel(-3);
    m->timeChanged(10);
    ASSERT_NE(m->cart(), nullptr);
    board->assignIoIds();
    const auto bytes = buildingBytesOf(*m);
    const auto back = createSanctuary(eBuildingType::sanctuaryHera, 4, 4, board.get(), 0);
    // Stored and used together are what the parts need.
    part(*back, {cost(7, 9, 11, 13, 15)});
    // Reading checks used plus stored against the parts' needs, so the parts must be added first.
    // The sums fit exactly, for example 1 + 6 = 7 wood and 5 + 10 = 15 black marble.
    ASSERT_TRUE(buildingReadAll(*back, bytes));
    EXPECT_TRUE(back->rotated());
    EXPECT_TRUE(back->deliveriesStopped());
    EXPECT_EQ(back->stored(), cost(1, 2, 3, 4, 5));
    EXPECT_EQ(back->used(), cost(6, 7, 8, 9, 10));
    EXPECT_EQ(back->groundLevel(), -3);
    EXPECT_EQ(back->cart(), m->cart());
    EXPECT_EQ(buildingBytesOf(*back), bytes);
}

TEST_F(eMonumentStockTest, ADamagedRecordFailsNamingTheField) {
    const auto m = monument();
    part(*m, {cost(0, 5, 0, 0, 0)});
    const auto walker = makeWalker(*board);
    walker->changeTile(at(20, 5));
    board->assignIoIds();
    ASSERT_GE(walker->ioId(), 0);
    const auto bytes = buildingBytesOf(*m);
    // The last 48 bytes of the monument record, ahead of the sanctuary's
    // own body: stored, used, ground level, cart.
    std::vector<char> record(1 << 16);
    // The qualified call writes only the monument's share of the record, whose length shows where
    // its last fields end. Those are twelve 32-bit values: 5 stored, 5 used, ground level and
    // cart, so 12 x 4 = 48 bytes.
    eWriteStream recordDst(record.data(), record.size());
    m->eMonument::write(recordDst);
    const size_t tail = recordDst.length() - 48;
    struct eCase {
        const char* field;
        std::vector<int32_t> values; // stored (5), used (5), ground level, cart
    };
    // Each row damages one field and leaves the rest at 0, with -1 for no cart. Ground levels run
    // from -64 to 63, so 64 and -65 are the first values outside. The walker's id is real but
    // belongs to the wrong kind of character.
    const std::vector<eCase> cases = {
        {"stored", {0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}},
        {"used", {0, 0, 0, 0, 0, 0, 0, 0, 0, -7, 0, -1}},
        // More than the parts need: a finished stage would add to it.
        {"used and stored marble", {0, 0, 0, 0, 0, 0, INT32_MAX, 0, 0, 0, 0, -1}},
        {"used and stored wood", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}},
        {"ground level", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 64, -1}},
        {"ground level", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -65, -1}},
        {"monument cart", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, walker->ioId()}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto damaged = bytes;
        std::memcpy(damaged.data() + tail, c.values.data(), 48);
        const auto back = createSanctuary(eBuildingType::sanctuaryHera, 4, 4, board.get(), 0);
        eReadStream src(damaged.data(), damaged.size());
        back->read(src);
        // Ids are turned into characters only in this step, so the result is checked after it and
        // not directly after read().
        src.handleFixups();
        ASSERT_TRUE(src.failed());
        EXPECT_NE(src.error().find(c.field), std::string::npos) << src.error();
        // Played on, it keeps sound values: no wrong cart, no negative room.
        EXPECT_EQ(back->cart(), nullptr);
        part(*back, {cost(0, 5, 0, 0, 0)});
        for(int i = 0; i < 3; i++) back->timeChanged(100);
        EXPECT_NE(dynamic_cast<eCartTransporter*>(back->cart()), nullptr);
        EXPECT_EQ(back->spaceLeft(eResourceType::marble), 5);
        EXPECT_GE(back->groundLevel(), -64);
        EXPECT_LE(back->groundLevel(), 63);
        back->erase();
        board->clearPendingDeletes();
    }
    walker->changeTile(nullptr);
}

} // namespace
