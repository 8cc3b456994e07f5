/*
 * Takes a god's quest event from its trigger, through the sending of the hero, to the dated
 * sub-event that ends it, and then through saving and loading. The tests get their quest from
 * quest(), call trigger() and fulfil() by hand and move time with passDays(). What they watch
 * above all is the open list of board player 1: trigger() enters the quest there, and sending the
 * hero or destroying the event takes it off.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "buildings/military/eheroshall.h"
#include "characters/heroes/eherotype.h"
#include "events/eeventtrigger.h"
#include "events/eeventactions.h"
#include "events/egodevents.h"
#include "events/egodquestevents.h"
#include "offertestutil.h"
#include "support/boardroundtrip.h"
#include "support/gametextsfill.h"
#include "text/eeventmessages.h"

// A god's quest: announced, the hero sent once he is in his hall, and the
// fulfilment 150 days later with its reward and trigger.

namespace {
constexpr int sQuestTesk = 13;
constexpr int sQuestJason = 4;

class GodQuestTest : public ::testing::Test, public eMessageWorld {
protected:
    // The message table is global and outlives the test, so the god's entry is copied before it is
    // overwritten, and the destructor puts the copy back.
    GodQuestTest() : mSavedMessages(eventMessages.gods[sQuestTesk]) {
        eventMessages.gods[sQuestTesk].quest.reason = "for Tesk's fleece";
        eventMessages.gods[sQuestTesk].quest.fulfilledReason = "[hero_needed] brought the fleece";
        eventMessages.gods[sQuestTesk].quest2.reason = "for Tesk's second deed";
        // This text replaces [hero_needed] in the fulfilled phrase. Its index is 2 although the
        // hero's number is 4, so the one cannot be used for the other.
        texts.set(163, 2, "Jason");
    }
    ~GodQuestTest() override { eventMessages.gods[sQuestTesk] = mSavedMessages; }

    std::shared_ptr<eGodQuestEvent> quest() {
        return std::dynamic_pointer_cast<eGodQuestEvent>(
                createGameEvent(0, eGodQuestEvent::sType, 0, board.get()));
    }
    // The hall is built on the board without being placed on a tile, which is enough for fulfil()
    // to find it. Of the states used here, 2 lets the hero leave, while 0 and 1 do not.
    std::shared_ptr<eHerosHall> hall(int state) {
        auto h = makeSelfRef<eHerosHall>(board.get(), static_cast<eHeroType>(sQuestJason), 0);
        h->setState(state);
        return h;
    }
    // Returns the player's own list, not a copy, so a test can also plant a wrong entry in it.
    std::vector<eGameEvent*>& openQuests() { return board->boardPlayer(1)->godQuestEvents(); }
    // Moves the board and the event on to the day after `days` from now.
    void passDays(eGameEvent& e, int days) {
        eDate d = board->date();
        // One day more than asked: passDays(148) moves 149 days, short of a date 150 days off, and
        // a following passDays(2) moves 3 more, to day 152, which is past it.
        d.addDays(days + 1);
        board->setDate(d);
        // The quest is not among the city's root events, so the new date is handed to it directly;
        // it passes the date on to its sub-events.
        e.handleNewDate(d);
    }

    eGameTextsFill texts;

private:
    eGodMessages mSavedMessages;
};
} // namespace

TEST_F(GodQuestTest, TeskNeedsJasonAndTheQuestOpensHisHall) {
    const auto q = quest();
    EXPECT_EQ(q->god(), sQuestTesk);
    EXPECT_EQ(q->quest(), 0);
    EXPECT_EQ(q->hero(), sQuestJason);
    q->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(code(0), 5);
    EXPECT_EQ(data(0).targetKind, 1);
    EXPECT_EQ(static_cast<int>(data(0).god), sQuestTesk);
    EXPECT_EQ(data(0).questIndex, 0);
    EXPECT_EQ(static_cast<int>(data(0).hero), sQuestJason);
    EXPECT_EQ(openQuests(), std::vector<eGameEvent*>{q.get()});
    EXPECT_TRUE(city->available().isAvailable(hallTypeFromHeroType(eHeroType::jason)));
    // Triggered again, the quest moves to the end of the list, once.
    q->trigger();
    EXPECT_EQ(openQuests().size(), 1u);
}

TEST_F(GodQuestTest, SendingTheHeroWaitsForHisArrival) {
    const auto q = quest();
    q->trigger();
    q->fulfil();
    EXPECT_TRUE(q->subEvents().empty()) << "no hall";
    // The quest is sent again with a hall in each unready state. The hall of one round is gone
    // before the next is built, so there is never a choice between two.
    for(const int state : {0, 1}) {
        const auto h = hall(state);
        q->fulfil();
        EXPECT_TRUE(q->subEvents().empty()) << state;
        EXPECT_FALSE(h->away());
    }
    EXPECT_EQ(openQuests().size(), 1u) << "the quest stays open";
}

TEST_F(GodQuestTest, TheFulfilmentRewardsBringsTheHeroHomeAndFiresTheTrigger) {
    const auto q = quest();
    // A template on the fulfilled trigger, cloned when the quest is done.
    q->fulfilledTrigger()->addEvent(
            createGameEvent(0, eGodTradeResumesEvent::sType, 2, board.get()));
    // With no repeats left, the pending fulfilment is what still keeps finished() false further
    // down.
    q->setRepeats(0);
    q->trigger();
    const auto h = hall(2);
    q->fulfil();
    EXPECT_TRUE(h->away());
    // The quest leaves the open list as soon as the hero sets out, 150 days before the reward.
    EXPECT_TRUE(openQuests().empty());
    ASSERT_EQ(q->subEvents().size(), 1u);
    const auto f = std::dynamic_pointer_cast<eGodQuestFulfilledEvent>(q->subEvents()[0]);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->date(), eventDateIn(board.get(), 150));
    EXPECT_EQ(f->hero(), sQuestJason);
    EXPECT_FALSE(q->finished()) << "a quest stays until it is fulfilled";

    messages.clear();
    // The list of done quests is compared with its earlier size, so the test does not depend on
    // its being empty at the start.
    const size_t questsBefore = board->boardPlayer(1)->godQuests().size();
    passDays(*q, 148);
    EXPECT_TRUE(messages.empty());
    passDays(*q, 2);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(code(0), 6);
    EXPECT_EQ(data(0).targetKind, 2);
    EXPECT_EQ(data(0).playerId, 1);
    EXPECT_TRUE(city->available().isAvailable(eBuildingType::godMonument, sQuestTesk));
    const auto& done = board->boardPlayer(1)->godQuests();
    ASSERT_EQ(done.size(), questsBefore + 1);
    EXPECT_EQ(done.back().god, sQuestTesk);
    EXPECT_EQ(done.back().quest, 0);
    EXPECT_EQ(done.back().hero, sQuestJason);
    EXPECT_FALSE(h->away());
    EXPECT_TRUE(q->fulfilled());
    EXPECT_TRUE(q->finished());
    // The trigger's copy carries the phrase with the hero's name.
    const auto& subs = q->subEvents();
    // The sub-events hold more than the clone by now, so it is looked up by type and not by
    // position.
    const auto clone = std::find_if(subs.begin(), subs.end(), [](const auto& e) {
        return e->type() == eGodTradeResumesEvent::sType;
    });
    ASSERT_NE(clone, subs.end());
    EXPECT_EQ((*clone)->name(), "Jason brought the fleece");
}

TEST_F(GodQuestTest, TheSecondQuestUsesItsOwnReason) {
    std::string reason;
    board->setMessageHandler([&reason](eEventData&, eMessageType& m) { reason = m.text; });
    // The message consists of the placeholder alone, so the text that reaches the handler is
    // exactly the reason that was filled in.
    eventMessages.heroes[sQuestJason].hallAvailable.text = "[reason_phrase]";
    const auto q = quest();
    q->setQuest(1);
    q->trigger();
    EXPECT_EQ(reason, "for Tesk's second deed");
    // The fixture restores the god's entry but not this hero's, so the test clears the text
    // itself.
    eventMessages.heroes[sQuestJason].hallAvailable.text.clear();
}

TEST_F(GodQuestTest, DestroyingAnOpenQuestTakesItOffTheList) {
    auto q = quest();
    q->trigger();
    ASSERT_EQ(openQuests().size(), 1u);
    // The test holds the one owning pointer, so the reset destroys the event, which must take its
    // raw pointer off the list.
    q.reset();
    EXPECT_TRUE(openQuests().empty());
}

TEST_F(GodQuestTest, SavedFormsRoundTripAndRefuseBadValues) {
    const auto q = quest();
    // All three values differ from those a new quest starts with (13, 0 and 4), so a field that
    // was not read back would show.
    q->setGod(3);
    q->setQuest(1);
    q->setHero(6);
    eEventBytes bytes;
    bytes.write(*q);
    const auto back = quest();
    ASSERT_EQ(bytes.read(*back), "");
    EXPECT_EQ(back->god(), 3);
    EXPECT_EQ(back->quest(), 1);
    EXPECT_EQ(back->hero(), 6);
    EXPECT_FALSE(back->fulfilled());

    // god, quest and hero sit before the last byte.
    const size_t end = bytes.fLength - 1;
    struct eCase {
        const char* field;
        size_t offset;
        int32_t value;
    };
    for(const eCase& c : {eCase{"quest god", end - 12, 14}, eCase{"quest", end - 8, 2},
                          eCase{"quest hero", end - 4, 8}, eCase{"quest hero", end - 4, -1}}) {
        SCOPED_TRACE(c.field);
        // Starting from the good bytes for each case leaves one bad field at a time, so the error
        // can be tied to it.
        eEventBytes bad = bytes;
        bad.poke(c.offset, c.value);
        const std::string error = bad.read(*quest());
        EXPECT_NE(error.find(c.field), std::string::npos) << error;
    }
}

TEST_F(GodQuestTest, ALoadedBoardKeepsItsOpenQuestsInOrder) {
    // Fired and open; fired with its hero sent; not fired yet; a fired copy
    // of a template hung under another event; and, in the list by a
    // damaged record, an event that is no quest.
    const auto open = quest();
    open->trigger();
    const auto sent = quest();
    sent->trigger();
    // Taking the quest off the list and giving it a fulfilment sub-event leaves it as fulfil()
    // would, without needing a hall.
    board->removeGodQuest(sent.get());
    sent->addSubEvent(createGameEvent(0, eGodQuestFulfilledEvent::sType, 1, board.get()));
    const auto waiting = quest();
    waiting->setRepeats(1);
    const auto holder = make(eGodTradeResumesEvent::sType);
    const auto copy = std::dynamic_pointer_cast<eGodQuestEvent>(make(eGodQuestEvent::sType, 2));
    holder->addSubEvent(copy);
    copy->trigger();
    for(const auto& e : {open, sent, waiting}) city->rootEvents().push_back(e);
    city->rootEvents().push_back(holder);
    // The list is now open, holder, copy. After loading, holder must be gone and the other two
    // must keep their order.
    openQuests().insert(openQuests().begin() + 1, holder.get());
    world.numberCities();
    board->assignIoIds();

    const auto loaded = saveAndLoadBoard(*board, &world);
    ASSERT_TRUE(loaded);
    const auto& roots = loaded->boardCity(0)->rootEvents();
    ASSERT_EQ(roots.size(), 4u);
    ASSERT_EQ(roots[3]->subEvents().size(), 1u);
    EXPECT_EQ(loaded->boardPlayer(1)->godQuestEvents(),
              (std::vector<eGameEvent*>{roots[0].get(), roots[3]->subEvents()[0].get()}));
    loaded->waitForWorkers();
    loaded->clear();
}
