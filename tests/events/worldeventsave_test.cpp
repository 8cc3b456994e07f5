/*
 * Saves a city's root events into a byte buffer, reads them back and checks the result. eSaved
 * writes a header and the events; reload empties the city, reads the same bytes, requires all of
 * them to be used and then runs the fixups that complete links to other objects. Tests that
 * compare world cities after a reload number them before saving. An empty string from reload means
 * success, any other gives the reason.
 */
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eworldcity.h"
#include "events/eeventactions.h"
#include "events/egifttoevent.h"
#include "events/emarketchangeevents.h"
#include "events/epaytributeevent.h"
#include "events/erequestaidevent.h"
#include "events/erequeststrikeevent.h"
#include "events/etroopsrequestevent.h"
#include "events/etroopsrequestfulfilledevent.h"
#include "events/eworldchangeevents.h"
#include "eventtestutil.h"

// The saved forms of the troops requests, aid and strikes, gifts and
// tribute, market and world changes: round trips, the values a reader
// refuses, and the widest accepted values loaded and played.

namespace {
// A city's root events saved behind a format header, as saved games hold
// them.
struct eSaved {
    std::vector<char> fData = std::vector<char>(1 << 18);
    size_t fLength = 0;

    // Name and version form the header that readFormatHeader takes off again in reload; the
    // version tells the reader which saved form to expect.
    void write(const eBoardCity& city, int32_t version = eWriteStream::sFormatVersion) {
        eWriteStream dst(fData.data(), fData.size());
        dst.writeString("eTest");
        dst.writeInt(version);
        writeCityRootEvents(city, dst);
        fLength = dst.length();
    }
    std::vector<char> bytes() const {
        // Cuts off the unused tail of the buffer, so two saves compare by what was written.
        return std::vector<char>(fData.begin(), fData.begin() + static_cast<long>(fLength));
    }
};

class WorldEventSaveTest : public ::testing::Test, public eEventWorld {
protected:
    // Reads the saved events into the emptied city; the error, empty on
    // success.
    std::string reload(const eSaved& saved) {
        city->rootEvents().clear();
        // The reader gets just the written length, so an event that reads too much fails and one
        // that reads too little leaves bytes over.
        eReadStream src(saved.fData.data(), saved.fLength);
        src.readFormatHeader();
        readCityRootEvents(*city, src);
        if(src.failed()) return src.error();
        if(src.remaining() != 0) return "bytes left over";
        src.handleFixups();
        return {};
    }
    template <typename E>
    std::shared_ptr<E> add(int type, int branch = 0) {
        auto e = std::dynamic_pointer_cast<E>(make(type, branch));
        city->rootEvents().push_back(e);
        return e;
    }
    template <typename E>
    E& at(size_t i) {
        // Throws on a bad index or another event class, so a shifted list ends the test instead of
        // checking the wrong event.
        return dynamic_cast<E&>(*city->rootEvents().at(i));
    }
};
}

TEST_F(WorldEventSaveTest, EveryKindWritesReadsAndWritesTheSameBytes) {
    world.numberCities();
    // The order in which events join the city fixes the indexes used after the reload: troops 0,
    // aid 1, strike 2, gifts 3 and 4, tribute 5, supply 6 and so on up to 15 for type 30.
    auto troops = add<eTroopsRequestEvent>(20);
    troops->setCity(world.city(3));
    troops->setAttackingCity(world.city(4));
    // The highest monster the reader takes, as are kind 2 and stage 5 below; 17, 3 and 6 are
    // refused in the damage test.
    troops->setMonster(16);
    troops->setKind(2);
    troops->setEffect(1);
    troops->setResolving(true);
    troops->setStage(5);
    auto army = std::dynamic_pointer_cast<eTroopsRequestFulfilledEvent>(make(21, 1));
    army->setAttackingCity(world.city(4));
    // Saved inside its parent, so it isn't one of the 16 root events counted below.
    troops->addSubEvent(army);
    auto aid = add<eRequestAidEvent>(24);
    aid->setAidingCity(world.city(2));
    auto strike = add<eRequestStrikeEvent>(25);
    strike->setAlly(world.city(1));
    strike->setTarget(world.city(4));
    strike->setResolving(true);
    auto gift = add<eGiftToEvent>(10);
    gift->initialize(world.city(3), eResourceType::sculpture, 24);
    // This gift is never initialized, so the form without a chosen city is saved too.
    add<eGiftToEvent>(10);
    auto tribute = add<ePayTributeEvent>(7);
    tribute->setWorldCity(world.city(1));
    auto supply = add<eSupplyChangeEvent>(31);
    supply->setCity(world.city(2));
    supply->setCountRange(-5, 7);
    // A demand change may name food as a whole, which a gift may not.
    add<eDemandChangeEvent>(32)->setResources(
            {eResourceType::wine, eResourceType::food, eResourceType::none});
    add<ePriceChangeEvent>(33)->setCount(-40);
    // -100 is the lowest wage change the reader accepts; -101 fails.
    add<eWageChangeEvent>(34)->setCountRange(-100, 50);
    auto becomes = add<eCityBecomesEvent>(28);
    becomes->setBecomesType(8);
    becomes->setCityRange(1, 4);
    becomes->setAttackingCity(world.city(2));
    add<eMilitaryChangeEvent>(18)->setCity(world.city(4));
    add<eEconomicChangeEvent>(19)->setCountRange(-3, -1);
    for(const int type : {26, 29, 30}) {
        auto e = make(type);
        dynamic_cast<eCityEventValue&>(*e).setCity(world.city(1));
        city->rootEvents().push_back(e);
    }

    eSaved first;
    first.write(*city);
    ASSERT_EQ(reload(first), "");
    ASSERT_EQ(city->rootEvents().size(), 16u);
    const auto& t = at<eTroopsRequestEvent>(0);
    EXPECT_EQ(t.city(), world.city(3));
    EXPECT_EQ(t.attackingCity(), world.city(4));
    EXPECT_EQ(t.monster(), 16);
    EXPECT_EQ(t.kind(), 2);
    EXPECT_EQ(t.effect(), 1);
    EXPECT_TRUE(t.resolving());
    EXPECT_EQ(t.stage(), 5);
    ASSERT_EQ(t.subEvents().size(), 1u);
    const auto readArmy = std::dynamic_pointer_cast<eTroopsRequestFulfilledEvent>(t.subEvents()[0]);
    ASSERT_TRUE(readArmy);
    EXPECT_EQ(readArmy->attackingCity(), world.city(4));
    EXPECT_EQ(at<eRequestAidEvent>(1).aidingCity(), world.city(2));
    EXPECT_EQ(at<eRequestStrikeEvent>(2).ally(), world.city(1));
    EXPECT_EQ(at<eRequestStrikeEvent>(2).target(), world.city(4));
    EXPECT_TRUE(at<eRequestStrikeEvent>(2).resolving());
    EXPECT_EQ(at<eGiftToEvent>(3).worldCity(), world.city(3));
    EXPECT_EQ(at<eGiftToEvent>(3).resource(), eResourceType::sculpture);
    EXPECT_EQ(at<eGiftToEvent>(3).count(), 24);
    EXPECT_EQ(at<ePayTributeEvent>(5).worldCity(), world.city(1));
    EXPECT_EQ(at<eSupplyChangeEvent>(6).city(), world.city(2));
    EXPECT_EQ(at<eCityBecomesEvent>(10).becomesType(), 8);
    EXPECT_EQ(at<eCityBecomesEvent>(10).attackingCity(), world.city(2));
    EXPECT_EQ(at<eTradeOpenUpEvent>(15).city(), world.city(1));

    eSaved second;
    second.write(*city);
    // Covers fields without a check of their own: a value lost or altered on reading would be
    // written differently the second time.
    EXPECT_EQ(second.bytes(), first.bytes());

    // A copy made through the saved form is the same again.
    const auto copy = city->rootEvents()[0]->clone();
    ASSERT_TRUE(copy);
    // The copy's link to city 4 is already in place, with no fixups run here.
    EXPECT_EQ(dynamic_cast<eTroopsRequestEvent&>(*copy).attackingCity(), world.city(4));
}

TEST_F(WorldEventSaveTest, AnOldArmyOfATroopsRequestFightsItsOwnCity) {
    auto army = std::dynamic_pointer_cast<eTroopsRequestFulfilledEvent>(make(21));
    army->setAttackingCity(world.city(4));
    std::vector<char> data(1 << 16);
    eWriteStream dst(data.data(), data.size());
    dst.writeString("eTest");
    dst.writeInt(2);
    // The qualified call writes just the base class's part, so the bytes lack what the derived
    // class would add, which is what a reader of version 2 expects.
    army->eArmyEventBase::write(dst);
    auto read = std::dynamic_pointer_cast<eTroopsRequestFulfilledEvent>(make(21));
    eReadStream src(data.data(), dst.length());
    src.readFormatHeader();
    // Starts from a different city, so the last check proves that reading replaced it.
    read->setAttackingCity(world.city(1));
    read->read(src);
    ASSERT_FALSE(src.failed()) << src.error();
    EXPECT_EQ(src.remaining(), 0u);
    src.handleFixups();
    EXPECT_EQ(read->attackingCity(), read->worldCity());
}

TEST_F(WorldEventSaveTest, DamagedValuesFailTheReadNamingTheField) {
    struct eCase {
        const char* name;
        std::function<void()> damage;
        const char* error;
    };
    // Wraps a change to a troops request as a function that adds the event only when its case
    // runs; f is captured by value because the returned function outlives this call.
    const auto troops = [this](const std::function<void(eTroopsRequestEvent&)>& f) {
        return [this, f]() { f(*add<eTroopsRequestEvent>(20)); };
    };
    // The setters and the writer take these values as they are; the reader refuses them. The
    // accepted stages are not one unbroken range: 2 and 5 load in other tests here, 3 and 6 don't.
    const eCase cases[] = {
            {"kind", troops([](eTroopsRequestEvent& e) { e.setKind(3); }), "troops request kind 3"},
            {"negative kind", troops([](eTroopsRequestEvent& e) { e.setKind(-1); }),
             "troops request kind -1"},
            {"effect", troops([](eTroopsRequestEvent& e) { e.setEffect(3); }),
             "troops request effect 3"},
            {"stage 3", troops([](eTroopsRequestEvent& e) { e.setStage(3); }),
             "troops request stage 3"},
            {"stage 6", troops([](eTroopsRequestEvent& e) { e.setStage(6); }),
             "troops request stage 6"},
            {"monster", troops([](eTroopsRequestEvent& e) { e.setMonster(17); }),
             "troops request monster 17"},
            {"change type", [this]() { add<eCityBecomesEvent>(28)->setBecomesType(9); },
             "city change type 9"},
            {"gift count",
             [this]() { add<eGiftToEvent>(10)->initialize(nullptr, eResourceType::wine, -1); },
             "gift count -1"},
            {"gift of two goods",
             [this]() {
                 // Resources are bits, so two can be joined into one value; a gift must name a
                 // single one.
                 add<eGiftToEvent>(10)->initialize(
                         nullptr, static_cast<eResourceType>(eResourceType::wine | eResourceType::wood), 8);
             },
             "gift resource"},
            {"gift of all food",
             [this]() { add<eGiftToEvent>(10)->initialize(nullptr, eResourceType::food, 8); },
             "gift resource"},
            {"wage below -100", [this]() { add<eWageChangeEvent>(34)->setCount(-101); },
             "wage change percent count -101"},
            {"wage minimum", [this]() { add<eWageChangeEvent>(34)->setCountRange(-200, 5); },
             "wage change percent count minimum -200"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        city->rootEvents().clear();
        c.damage();
        // A valid event behind the damaged one: after a failure neither is kept.
        city->rootEvents().push_back(make(31));
        eSaved saved;
        saved.write(*city);
        const std::string error = reload(saved);
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_TRUE(city->rootEvents().empty());
    }
}

TEST_F(WorldEventSaveTest, TheWidestAcceptedValuesLoadAndPlay) {
    std::vector<eEvent> messages;
    board->setEventHandler([&messages](eEvent e, eEventData&) { messages.push_back(e); });
    world.city(3)->setType(eWorldCityType::parentCity);
    // Already at the top of int, so the supply increase has no room and must not wrap round.
    world.city(3)->sells().push_back({eResourceType::wood, {}, INT_MAX});
    world.city(3)->setArmyStrength(worldArmyStrengthMax());
    world.city(4)->setArmyStrength(worldArmyStrengthMax());
    auto troops = add<eTroopsRequestEvent>(20);
    troops->setCity(world.city(3));
    troops->setAttackingCity(world.city(4));
    troops->setKind(2);
    troops->setMonster(16);
    troops->setEffect(2);
    troops->setResolving(true);
    troops->setStage(5);
    auto asked = add<eTroopsRequestEvent>(20);
    asked->setCity(world.city(3));
    // This is 71582788 months; times 30 that makes 2147483640, 7 short of INT_MAX.
    asked->setWarningMonths(INT_MAX / 30);
    asked->setStage(2);
    auto supply = add<eSupplyChangeEvent>(31);
    supply->setCity(world.city(3));
    supply->setResources({eResourceType::wood, eResourceType::none, eResourceType::none});
    supply->setCountRange(sMaxEventCount, sMaxEventCount);
    auto price = add<ePriceChangeEvent>(33);
    price->setCountRange(-sMaxEventCount, -sMaxEventCount);
    add<eWageChangeEvent>(34)->setCountRange(-100, -100);
    auto military = add<eMilitaryChangeEvent>(18);
    military->setCity(world.city(3));
    military->setCountRange(INT_MIN, INT_MIN);
    auto strike = add<eRequestStrikeEvent>(25);
    strike->setAlly(world.city(4));
    strike->setTarget(world.city(3));
    strike->setResolving(true);
    auto gift = add<eGiftToEvent>(10);
    gift->initialize(world.city(3), eResourceType::drachmas, sMaxEventCount);
    // Drops the test's own references, so clearing the list in reload lets go of the original
    // events.
    troops.reset();
    asked.reset();
    supply.reset();
    price.reset();
    military.reset();
    strike.reset();
    gift.reset();

    world.numberCities();
    // Starting from 0, the largest price cut has to stop right there.
    board->prices()[eResourceType::fleece] = 0;
    eSaved saved;
    saved.write(*city);
    ASSERT_EQ(reload(saved), "");
    // No date was set before saving; this makes each event due today with one repeat, so that
    // board time plays them.
    for(const auto& e : city->rootEvents()) e->setDateAndRepeats(board->date(), 0, 1);
    for(int day = 0; day < 3; day++) board->incTime(eNumbers::day_length_i);
    EXPECT_EQ(world.city(3)->sells()[0].max, INT_MAX);
    // A price stays within what the board's reader takes.
    EXPECT_EQ(board->prices()[eResourceType::fleece], 0);
    EXPECT_EQ(board->wageMultiplier(), 0.);
    EXPECT_EQ(world.city(3)->militaryLevel(), 1);
    // City 3 was made the parent city above, so its fall loses the episode.
    EXPECT_TRUE(board->episodeLost());
    EXPECT_FALSE(messages.empty());
    eSaved again;
    again.write(*city);
    // What play leaves behind must still lie within the reader's limits.
    EXPECT_EQ(reload(again), "");
}
