/*
 * Triggers the natural disasters by their event type number and checks where they start, which
 * message goes out and what becomes of the marker they start from. The fixture records each
 * message in sent, and marker() places a starting point and sets the zones of its tile. An event
 * looks for a marker of its kind whose id lies in its point range and, for some disasters, whose
 * tile lies in the matching zone; without one it does nothing. The last test writes the events out
 * and reads them back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "board/eeventdata.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/markers/ebanner.h"
#include "characters/gods/egodtype.h"
#include "events/enaturaldisasterevents.h"
#include "eventtestutil.h"

// The natural disasters: where each starts, its message and whether its
// starting point is used up.

namespace {
struct eDisasterSent {
    eEvent code;
    eTile* tile;
    int god;
};

class DisasterEventTest : public ::testing::Test, public eEventWorld {
protected:
    DisasterEventTest() {
        // The points are looked up per city, so the tiles have to belong to city 0 before markers
        // on them can be found.
        board->assignAllTilesToCity(0);
        board->setEventHandler([this](eEvent e, eEventData& ed) {
            sent.push_back({e, ed.tile, static_cast<int>(ed.god)});
        });
    }

    // A marker of the kind and id on the cell (column, 2), zoned for every
    // disaster unless zoned is clear.
    eTile* marker(int kind, int id, int column, bool zoned = true) {
        eTile* const t = board->tileAtCell(column, 2);
        t->addBanner(std::make_shared<eBanner>(kind, id, t, board.get()));
        // The zones are set on the tile and not on the marker, so they stay behind when the marker
        // is removed and are set anew for each marker placed.
        t->setTidalWaveZone(zoned);
        t->setLavaZone(zoned);
        t->setLandSlideZone(zoned);
        return t;
    }

    std::vector<eDisasterSent> sent;
};
}

TEST_F(DisasterEventTest, EachKindStartsAtItsPointSendsItsCodeAndUsesUpItsPoint) {
    // One row of the table: the setup of an event and its expected outcome. reason chooses the
    // code that blames a god, and permanent matters to the wave alone.
    struct eCase {
        const char* name;
        int type;
        int pointKind;
        bool reason;
        bool permanent;
        eEvent code;
        bool withTile;
        bool pointRemoved;
    };
    // The wave uses up its point only when it is permanent, lava and landslides do so in each row,
    // and earthquakes and sinking land leave theirs. Sinking land also sends its message without a
    // tile.
    const std::vector<eCase> cases = {
        {"earthquake", 27, 6, false, false, eEvent::earthquake, true, false},
        {"earthquake by a god", 27, 6, true, false, eEvent::earthquakeByGod, true, false},
        {"receding wave", 36, 6, false, false, eEvent::tidalWave, true, false},
        {"permanent wave by a god", 36, 6, true, true, eEvent::tidalWaveByGod, true, true},
        {"lava", 37, 6, false, false, eEvent::lavaFlow, true, true},
        {"lava by a god", 37, 6, true, false, eEvent::lavaFlowByGod, true, true},
        {"sinking land", 38, 6, false, false, eEvent::sinkLand, false, false},
        {"sinking land by a god", 38, 6, true, false, eEvent::sinkLandByGod, false, false},
        {"landslide", 39, 13, false, false, eEvent::landSlide, true, true},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        sent.clear();
        // No range is set in this test, so id 1 has to lie within the range a newly made event
        // starts with.
        eTile* const point = marker(c.pointKind, 1, 3);
        auto e = make(c.type);
        // Each cast gives null for a kind that lacks the part, so one loop body serves all the
        // rows and skips the setters that do not apply.
        if(auto* const g = dynamic_cast<eGodEventValue*>(e.get())) g->setGod(5);
        if(auto* const r = dynamic_cast<eGodReasonEventValue*>(e.get())) r->setReason(c.reason);
        if(auto* const w = dynamic_cast<eTidalWaveEvent*>(e.get())) w->setPermanent(c.permanent);
        e->trigger();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].code, c.code);
        EXPECT_EQ(sent[0].tile, c.withTile ? point : nullptr);
        if(c.type != 39) {
            EXPECT_EQ(sent[0].god, 5);
        }
        // Both sides are booleans: the marker being gone must equal pointRemoved, so a point that
        // vanishes wrongly fails just like one that wrongly stays.
        EXPECT_EQ(board->bannerOfKind(0, c.pointKind, 1) == nullptr, c.pointRemoved);
        // What is left of the point goes before the next case.
        while(!point->banners().empty()) point->removeBanner(point->banners().front().get());
        // A started disaster stays in the board's list, so the lists are emptied to let each row
        // begin from the same state.
        board->earthquakes().clear();
        board->tidalWaves().clear();
        board->lavaFlows().clear();
        board->landslides().clear();
    }
}

TEST_F(DisasterEventTest, WithoutAPointInRangeAndZoneNothingHappens) {
    // Marker 0 exists but lies outside the range; marker 2 is in range but
    // outside every zone, which the earthquake does not ask for.
    marker(6, 0, 1);
    marker(13, 0, 2);
    marker(6, 2, 4, false);
    marker(13, 2, 5, false);
    // These three kinds need both a point in range and its zone. Marker 0 has only the zone and
    // marker 2 only the range, so neither will do.
    for(const int type : {36, 37, 39}) {
        SCOPED_TRACE(type);
        auto e = make(type);
        dynamic_cast<ePointEventValue*>(e.get())->setPointRange(1, 3);
        e->trigger();
        EXPECT_TRUE(sent.empty());
        EXPECT_TRUE(board->tidalWaves().empty());
        EXPECT_TRUE(board->lavaFlows().empty());
        EXPECT_TRUE(board->landslides().empty());
        // A search that fails must not use up a marker either.
        EXPECT_TRUE(board->bannerOfKind(0, 6, 0));
        EXPECT_TRUE(board->bannerOfKind(0, 13, 0));
    }
    auto quake = std::dynamic_pointer_cast<eEarthquakeEvent>(make(27));
    // The markers of kind 6 have the ids 0 and 2. An earthquake ignores zones, so the range must
    // start above 2 to leave it without a point.
    quake->setPointRange(3, 5);
    quake->trigger();
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(board->earthquakes().empty());
}

TEST_F(DisasterEventTest, LavaUsesItsOnlyZonedPointThenFindsNone) {
    // Ids 1 and 3 have no lava zone, which leaves id 2 as the only choice whatever the random
    // pick.
    marker(6, 1, 1, false);
    eTile* const two = marker(6, 2, 3);
    marker(6, 3, 5, false);
    auto lava = std::dynamic_pointer_cast<eLavaEvent>(make(37));
    lava->setPointRange(1, 3);
    lava->trigger();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].tile, two);
    EXPECT_FALSE(board->bannerOfKind(0, 6, 2));
    // The same event is triggered again with its range unchanged; its one point is gone, so the
    // count of messages stays at 1.
    lava->trigger();
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(DisasterEventTest, AnEarthquakeOfEightToSixteenHasEightToFifteen) {
    marker(6, 1, 3);
    auto quake = std::dynamic_pointer_cast<eEarthquakeEvent>(make(27));
    std::set<int> seen;
    // The upper bound of 16 is never drawn, which leaves eight values. If they are equally likely,
    // one given value is missed in 200 draws with a chance of (7/8)^200, about 3 in a trillion.
    for(int i = 0; i < 200; i++) {
        quake->trigger();
        seen.insert(quake->count());
    }
    // A set is sorted, so its first and last elements are the smallest and the largest count seen.
    EXPECT_EQ(*seen.begin(), 8);
    EXPECT_EQ(*seen.rbegin(), 15);
    // An earthquake does not use up its marker, so all 200 triggers find the same point.
    EXPECT_EQ(sent.size(), 200u);
}

TEST_F(DisasterEventTest, TheSavedFieldsComeBackAndABadGodFailsTheRead) {
    auto wave = std::dynamic_pointer_cast<eTidalWaveEvent>(make(36));
    wave->setPointRange(2, 4);
    wave->setGod(9);
    wave->setReason(true);
    wave->setPermanent(true);
    auto quake = std::dynamic_pointer_cast<eEarthquakeEvent>(make(27));
    quake->setCountRange(3, 30);
    quake->setGod(13);
    for(const auto& e : std::vector<std::shared_ptr<eGameEvent>>{wave, quake, make(37), make(38),
                                                                 make(39)}) {
        SCOPED_TRACE(e->type());
        std::vector<char> data(4096);
        eWriteStream dst(data.data(), data.size());
        e->write(dst);
        // The copy starts as a new event with its own starting values, so a field that is not read
        // back shows up in the second writing.
        auto back = make(e->type());
        eReadStream src(data.data(), dst.length());
        back->read(src);
        ASSERT_FALSE(src.failed()) << src.error();
        // The stream holds exactly what was written, so nothing left over means that read() takes
        // as many bytes as write() gave.
        EXPECT_EQ(src.remaining(), 0u);
        std::vector<char> again(4096);
        eWriteStream dst2(again.data(), again.size());
        back->write(dst2);
        // Comparing the bytes of both writings covers the saved fields at once, without a getter
        // for each of them.
        EXPECT_EQ(std::vector<char>(again.begin(), again.begin() + dst2.length()),
                  std::vector<char>(data.begin(), data.begin() + dst.length()));
    }
    // These values lie just outside what is accepted: god 13 passes above, while 14 and -1 must
    // fail.
    for(const int god : {-1, 14}) {
        SCOPED_TRACE(god);
        // Neither the setter nor write() refuses the number; the check sits in read(), which names
        // the bad god in its error.
        wave->setGod(god);
        std::vector<char> data(4096);
        eWriteStream dst(data.data(), data.size());
        wave->write(dst);
        eReadStream src(data.data(), dst.length());
        make(36)->read(src);
        EXPECT_TRUE(src.failed());
        EXPECT_NE(src.error().find("disaster god"), std::string::npos);
    }
}
