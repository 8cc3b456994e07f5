/*
 * Requests are played by hand here instead of by the board's calendar. A request is triggered, a
 * button of its recorded message is pressed, and the follow-up event that the button hangs under
 * the request is triggered in turn. The checks then read message codes, attitude, stock and the
 * player's request list. Stock put into a storage directly needs recount() before the next
 * trigger, so that the city's tables agree with it. The reason texts are global and are put back
 * after each change. The last tests rebuild the request list after loading and damage single
 * values of the saved bytes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "campaign/eworldcity.h"
#include "events/eeventtrigger.h"
#include "events/ereceiverequestevent.h"
#include "offertestutil.h"
#include "text/eeventmessages.h"

// Requests of world cities: codes by kind and variant, the four open
// stages, sending, postponing and refusing, the reactions, the request
// list and the saved form.

namespace {
// World city 1 asks and player 1 answers, by default with board city 0. Its warehouse takes 32
// wheat and is left with room for 12, so it starts with 20, enough for one request of 16.
class ReceiveRequestTest : public ::testing::Test, public eMessageWorld {
protected:
    // The copy is made in the initialiser list, before the body overwrites the global texts. The
    // short texts let a test see from an event's name which reason was used and what [amount] and
    // [item] turned into.
    ReceiveRequestTest() : mSavedMessages(eventMessages.generalRequest[0]) {
        eventMessages.generalRequest[0].complyReason.text = "[amount] [item] in time";
        eventMessages.generalRequest[0].tooLateReason.text = "[amount] late";
        eventMessages.generalRequest[0].refuseReason.text = "no [item]";
        board->setDate(eDate(1, 0, 1));
        store = warehouse(0, eResourceType::wheat, 12);
    }
    ~ReceiveRequestTest() override { eventMessages.generalRequest[0] = mSavedMessages; }

    // A general request of world city 1 (a foreign ally) to board city
    // `cityId` for 16 wheat, in the city's root events.
    std::shared_ptr<eReceiveRequestEvent> request(eCityId cityId = 0) {
        auto e = std::dynamic_pointer_cast<eReceiveRequestEvent>(
                createGameEvent(cityId, 8, 0, board.get()));
        e->setRequest(eResourceType::wheat, 16, world.city(1));
        e->setGod(4);
        // A city that is not on the board has no root events to hold the request. The returned
        // pointer is then its sole owner.
        if(eBoardCity* const c = board->boardCity(cityId)) c->rootEvents().push_back(e);
        return e;
    }
    // The only sub-event of the event, as a request.
    static std::shared_ptr<eReceiveRequestEvent> next(const eGameEvent& e) {
        if(e.subEvents().empty()) return nullptr;
        // Takes the last sub-event, and the cast gives null if that is of another type. A
        // follow-up therefore has to be fetched before an outcome's template is hung behind it.
        return std::dynamic_pointer_cast<eReceiveRequestEvent>(e.subEvents().back());
    }
    // The list holds plain pointers and owns nothing, so a request must leave it before it is
    // destroyed.
    std::vector<eGameEvent*>& requests() { return board->boardPlayer(1)->receivedRequests(); }
    double attitude() const { return world.city(1)->attitude(1); }

    std::shared_ptr<eStorageBuilding> store;

private:
    eRequestMessages mSavedMessages;
};
}

// A code is the kind's first code plus 7 per variant. Kind 2 starts at 63, so a rival (variant 1)
// gives 70 and a parent city (variant 3) gives 84. Kind 0 stays at 203 although its variant still
// differs.
TEST_F(ReceiveRequestTest, TheBaseCodeFollowsKindAndRequestingCity) {
    struct eCase {
        int kind;
        eWorldCityType type;
        eWorldCityRelationship relationship;
        int code;
        int variant;
    };
    using T = eWorldCityType;
    using R = eWorldCityRelationship;
    // The relationship matters for foreign cities only: a rival colony still gives variant 2, and
    // a rival distant city variant 0.
    for(const eCase c : {eCase{2, T::foreignCity, R::ally, 63, 0},
                         eCase{2, T::foreignCity, R::rival, 70, 1},
                         eCase{2, T::foreignCity, R::vassal, 77, 2},
                         eCase{2, T::colony, R::rival, 77, 2},
                         eCase{2, T::parentCity, R::ally, 84, 3},
                         eCase{2, T::distantCity, R::rival, 63, 0},
                         eCase{1, T::foreignCity, R::rival, 98, 1},
                         eCase{3, T::colony, R::ally, 133, 2},
                         eCase{4, T::parentCity, R::ally, 168, 3},
                         eCase{5, T::foreignCity, R::ally, 175, 0},
                         eCase{0, T::foreignCity, R::rival, 203, 1},
                         eCase{0, T::parentCity, R::ally, 203, 3}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.code));
        const auto city = std::make_shared<eWorldCity>(9);
        city->setType(c.type);
        city->setRelationship(c.relationship);
        const auto e = request();
        // Replaces world city 1, which request() filled in, so that type and relationship come
        // from the case.
        e->setCity(city);
        e->setRequestKind(c.kind);
        EXPECT_EQ(e->baseCode(), c.code);
        EXPECT_EQ(requestVariant(city.get()), c.variant);
    }
}

TEST_F(ReceiveRequestTest, ARequestPostponedThreeTimesShowsItsFourStages) {
    // Tops the warehouse up from 20 to 32, the count the message has to show for city 0.
    store->add(eResourceType::wheat, 12);
    recount();
    const auto root = request();
    root->trigger();
    EXPECT_EQ(requests(), std::vector<eGameEvent*>{root.get()});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(code(0), 63);
    EXPECT_EQ(data(0).boxKind, 4);
    EXPECT_EQ(data(0).time, 2);
    EXPECT_EQ(static_cast<int>(data(0).god), 4);
    EXPECT_EQ(data(0).amount, 16);
    EXPECT_EQ(data(0).cityCounts[0], 32);
    EXPECT_EQ(data(0).cityChoices.count(0), 1u);
    EXPECT_TRUE(data(0).thirdChoice);
    EXPECT_FALSE(root->finished()) << "an open request stays";

    std::shared_ptr<eReceiveRequestEvent> at = root;
    // The expected date is counted apart from the events: two months of 31 days, so 62 more days
    // per postponement.
    eDate date = board->date();
    for(int stage = 1; stage <= 3; stage++) {
        ASSERT_TRUE(messages.back().second.secondChoice);
        messages.back().second.secondChoice();
        at = next(*at);
        ASSERT_TRUE(at);
        date.addDays(62);
        board->setDate(date);
        EXPECT_EQ(at->date(), date);
        EXPECT_EQ(at->branch(), 1);
        EXPECT_EQ(at->stage(), stage);
        // The root's stage moves along with that of the follow-up, so the root alone tells how far
        // the chain has come.
        EXPECT_EQ(root->stage(), stage);
        // The follow-up keeps what is asked and who asks.
        EXPECT_EQ(at->requestKind(), 2);
        EXPECT_EQ(at->resource(), eResourceType::wheat);
        EXPECT_EQ(at->count(), 16);
        EXPECT_EQ(at->city(), world.city(1));
        EXPECT_EQ(at->god(), 4);
        at->trigger();
        // An open stage adds its number to the base code, which gives 64, 65 and 66 after the
        // first 63.
        EXPECT_EQ(code(messages.size() - 1), 63 + stage);
        // Each stage comes once the two months allotted have run out.
        EXPECT_EQ(data(messages.size() - 1).time, 0);
    }
    EXPECT_FALSE(messages.back().second.secondChoice) << "stage 3 cannot be postponed";
    // Postponed requests add no entries of their own, so one request stays one entry however often
    // it is put off.
    EXPECT_EQ(requests().size(), 1u);
}

// A reaction is the base code plus 4 in time and plus 5 when late, so 67 and 68. One postponement
// still counts as in time and lifts the attitude from 60 to 70; two count as late and lower it to
// 55.
TEST_F(ReceiveRequestTest, SentInTimeOrLateTheCityReactsAfter93Days) {
    struct eCase {
        int postponements;
        int code;
        double attitude;
        std::string name;
    };
    for(const eCase& c : {eCase{0, 67, 70., "16 " + eResourceType::namePlural(eResourceType::wheat) + " in time"},
                          eCase{1, 67, 70., "16 " + eResourceType::namePlural(eResourceType::wheat) + " in time"},
                          eCase{2, 68, 55., "16 late"}}) {
        SCOPED_TRACE(c.postponements);
        messages.clear();
        world.city(1)->setAttitude(60, 1);
        // Taking 100 empties the warehouse whatever the last round left. Each round thus starts
        // with 20 wheat and keeps 4 after 16 are sent.
        store->take(eResourceType::wheat, 100);
        store->add(eResourceType::wheat, 20);
        recount();
        const auto root = request();
        const auto tmpl = createGameEvent(0, 5, 2, board.get());
        // Both outcomes get a template, so the name found under the root at the end tells which
        // one was played.
        root->complyTrigger()->addEvent(tmpl);
        root->tooLateTrigger()->addEvent(createGameEvent(0, 5, 2, board.get()));
        root->trigger();
        std::shared_ptr<eReceiveRequestEvent> at = root;
        for(int i = 0; i < c.postponements; i++) {
            messages.back().second.secondChoice();
            at = next(*at);
            // The board's date stands still while the stages advance, so being late follows from
            // the stage here, not from the calendar.
            at->trigger();
        }
        const eDate sent = board->date();
        // The button takes the goods and closes the request at once. The city's reaction is an
        // event of its own, dated 93 days later.
        messages.back().second.cityChoices[0]();
        EXPECT_EQ(store->count(eResourceType::wheat), 4);
        EXPECT_TRUE(requests().empty());
        // The reaction hangs under the request whose button was pressed, which is the root only
        // when nothing was postponed. The outcome's template goes to the root either way.
        const auto reaction = next(*at);
        ASSERT_TRUE(reaction);
        EXPECT_TRUE(reaction->dispatched());
        eDate due = sent;
        due.addDays(93);
        EXPECT_EQ(reaction->date(), due);
        reaction->trigger();
        EXPECT_EQ(code(messages.size() - 1), c.code);
        EXPECT_EQ(data(messages.size() - 1).boxKind, 3);
        EXPECT_DOUBLE_EQ(attitude(), c.attitude);
        // The outcome's templates are hung under the root request.
        ASSERT_FALSE(root->subEvents().empty());
        EXPECT_EQ(root->subEvents().back()->name(), c.name);
    }
}

// A refusal is the base code plus 6, so 69, and costs 15 points of attitude, from 60 to 45.
// Refusing one stage in shows that the refusal hangs under the postponed request while its outcome
// goes to the root.
TEST_F(ReceiveRequestTest, RefusingLowersTheAttitudeAfter31Days) {
    world.city(1)->setAttitude(60, 1);
    const auto root = request();
    root->refuseTrigger()->addEvent(createGameEvent(0, 5, 2, board.get()));
    root->trigger();
    messages.back().second.secondChoice();
    const auto second = next(*root);
    second->trigger();
    messages.back().second.thirdChoice();
    EXPECT_TRUE(requests().empty());
    const auto refusal = next(*second);
    ASSERT_TRUE(refusal);
    // A refusal carries stage 5 and stays undispatched, unlike the event that follows sent goods.
    EXPECT_EQ(refusal->stage(), 5);
    EXPECT_FALSE(refusal->dispatched());
    EXPECT_EQ(refusal->date(), eDate(1, 1, 1));
    refusal->trigger();
    EXPECT_EQ(code(messages.size() - 1), 69);
    EXPECT_DOUBLE_EQ(attitude(), 45.);
    EXPECT_EQ(root->subEvents().back()->name(),
              "no " + eResourceType::namePlural(eResourceType::wheat));
}

TEST_F(ReceiveRequestTest, TimesCodesAndDispatchButtons) {
    // No time allotted: the postponed request is dated today.
    const auto now = request();
    now->setWarningMonths(0);
    now->trigger();
    messages.back().second.secondChoice();
    EXPECT_EQ(next(*now)->date(), board->date());

    // A tribute is 203 whatever asks; the board's own request keeps its
    // goods through the draw.
    messages.clear();
    const auto tribute = request();
    tribute->setRequestKind(0);
    tribute->setRequest(eResourceType::drachmas, 300, world.city(1));
    // One drachma less than the 300 asked, then exactly 300. The same request is triggered both
    // times, and the button comes with the second message because an equal treasury is enough.
    board->boardPlayer(1)->setTreasury(299);
    tribute->trigger();
    EXPECT_EQ(code(0), 203);
    EXPECT_EQ(data(0).amount, 300);
    EXPECT_FALSE(data(0).firstChoice) << "the treasury holds too little";
    board->boardPlayer(1)->setTreasury(300);
    tribute->trigger();
    ASSERT_TRUE(data(1).firstChoice);
    data(1).firstChoice();
    EXPECT_EQ(board->boardPlayer(1)->treasury(), 0);

    // Goods: only the cities holding enough may send.
    messages.clear();
    addCity(3, 1);
    // Room for 27 of 32 leaves this city with 5 wheat, fewer than the 16 asked.
    warehouse(3, eResourceType::wheat, 32 - 5);
    store->add(eResourceType::wheat, 100);
    recount();
    // The message counts the stock of both cities, but a send button needs the full 16. City 0,
    // filled up to 32, gets one and city 3 does not.
    request()->trigger();
    EXPECT_EQ(data(0).cityCounts[0], 32);
    EXPECT_EQ(data(0).cityCounts[3], 5);
    EXPECT_EQ(data(0).cityChoices.count(0), 1u);
    EXPECT_EQ(data(0).cityChoices.count(3), 0u);

    // A player without a board city gets no dispatch button for drachmas.
    messages.clear();
    world.setCityPlayer(4, 2);
    const auto away = std::dynamic_pointer_cast<eReceiveRequestEvent>(
            createGameEvent(4, 8, 0, board.get()));
    away->setRequest(eResourceType::drachmas, 10, world.city(1));
    // The treasury is far above the 10 asked, so the button can be lacking only because player 2
    // has no city on the board.
    board->boardPlayer(2)->setTreasury(1000);
    away->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(data(0).firstChoice);
}

TEST_F(ReceiveRequestTest, SendingDropsPendingFollowUpsAndGoneThingsDoNothing) {
    store->add(eResourceType::wheat, 20);
    recount();
    const auto root = request();
    root->trigger();
    // A copy, because two buttons of this one message are pressed and a reference into the message
    // list would not outlive its growth or clearing.
    auto first = data(0);
    first.secondChoice();
    const auto postponed = next(*root);
    // The first message can still send after it was postponed. Sending must then finish the
    // follow-up already planned and hang the dispatched event behind it as the last one.
    first.cityChoices[0]();
    EXPECT_TRUE(postponed->finished()) << "the postponed request must not come back";
    EXPECT_TRUE(next(*root)->dispatched());

    // Buttons of a gone request, a gone city or a gone root do nothing.
    messages.clear();
    // City 3 is not on the board yet, so request() puts the event in no root list. Resetting lone
    // further down therefore really destroys it.
    auto lone = request(3);
    addCity(3, 1);
    warehouse(3, eResourceType::wheat, 0);
    lone->trigger();
    auto buttons = data(0);
    ASSERT_EQ(buttons.cityChoices.count(3), 1u);
    board->removeBoardCity(3);
    // The city has left the board between message and press, so there are no goods to take and no
    // reaction may be planned.
    buttons.cityChoices[3]();
    EXPECT_TRUE(lone->subEvents().empty());
    lone.reset();
    buttons.secondChoice();
    buttons.thirdChoice();
    EXPECT_EQ(messages.size(), 1u);

    const auto orphan = std::dynamic_pointer_cast<eReceiveRequestEvent>(
            createGameEvent(0, 8, 1, board.get()));
    {
        // The parent is owned by the root list and by this local. Popping the list and leaving the
        // block destroys it, while orphan lives on through its own pointer.
        const auto parent = request();
        parent->addSubEvent(orphan);
        orphan->setRequest(eResourceType::wheat, 16, world.city(1));
        orphan->setStage(1);
        city->rootEvents().pop_back();
    }
    orphan->trigger();
    ASSERT_FALSE(messages.empty());
    messages.back().second.secondChoice();
    messages.back().second.thirdChoice();
    EXPECT_TRUE(orphan->subEvents().empty());
}

TEST_F(ReceiveRequestTest, OpenRequestsJoinTheListAgainAfterLoading) {
    auto open = request();
    // Triggering by hand needs the repeats set by hand too: 0 for a request that has fired, 1 for
    // one still waiting. Fired and unanswered is the one state of the three that counts as open.
    open->setRepeats(1);
    open->trigger();
    open->setRepeats(0);
    auto refused = request();
    refused->trigger();
    messages.back().second.thirdChoice();
    refused->setRepeats(0);
    auto waiting = request();
    waiting->setRepeats(1);
    requests().clear();
    registerOpenRequests(*board);
    EXPECT_EQ(requests(), std::vector<eGameEvent*>{open.get()});
    // Destroying a request takes it off the list.
    open.reset();
    refused.reset();
    waiting.reset();
    // The root list shares ownership, so the requests are destroyed only once it is cleared as
    // well.
    city->rootEvents().clear();
    EXPECT_TRUE(requests().empty());
}

TEST_F(ReceiveRequestTest, ALoadedBoardPutsItsOpenRequestsBackOnThePlayersList) {
    // Open, refused and not yet fired, in the city's root events.
    const auto open = request();
    open->setRepeats(1);
    open->trigger();
    open->setRepeats(0);
    const auto refused = request();
    refused->trigger();
    messages.back().second.thirdChoice();
    const auto waiting = request();
    waiting->setRepeats(1);
    ASSERT_EQ(requests(), std::vector<eGameEvent*>{open.get()});
    // Numbers and ids are handed out before the write. On the way back the fix-ups run after the
    // read and before afterLoad().
    world.numberCities();
    board->assignIoIds();

    std::vector<char> file(size_t(1) << 22);
    eWriteStream dst(file.data(), file.size());
    dst.writeFormatHeader("test");
    board->write(dst);
    ASSERT_FALSE(dst.failed()) << dst.error();
    // Cut from 4 MiB to the length written, so that the reader gets no unused bytes behind the
    // data.
    file.resize(dst.length());

    const auto loaded = makeSelfRef<eGameBoard>(&world);
    loaded->threadPool().setHardwareConcurrency(2);
    eReadStream src(file.data(), file.size());
    src.readFormatHeader();
    ASSERT_TRUE(loaded->read(src)) << src.error();
    src.handleFixups();
    ASSERT_FALSE(src.failed()) << src.error();
    loaded->afterLoad();

    eBoardCity* const c = loaded->boardCity(0);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->rootEvents().size(), 3u);
    ASSERT_TRUE(loaded->boardPlayer(1));
    // The root events keep their saved order, so the first is the open request. The list must
    // point to the loaded board's event, not to the one that was saved.
    EXPECT_EQ(loaded->boardPlayer(1)->receivedRequests(),
              std::vector<eGameEvent*>{c->rootEvents()[0].get()});
    // The workers have to be done before the board they may be working on is cleared.
    loaded->waitForWorkers();
    loaded->clear();
}

TEST_F(ReceiveRequestTest, TheSavedFormRoundTripsAndDamagedValuesFailTheRead) {
    const auto e = request();
    e->setRequestKind(4);
    e->setStage(2);
    e->setDispatched(true);
    e->complyTrigger()->addEvent(createGameEvent(0, 5, 2, board.get()));
    world.numberCities();
    eEventBytes saved;
    saved.write(*e);
    const auto back = std::dynamic_pointer_cast<eReceiveRequestEvent>(
            createGameEvent(0, 8, 1, board.get()));
    ASSERT_EQ(saved.read(*back), "");
    EXPECT_EQ(back->city(), world.city(1));
    EXPECT_EQ(back->resource(), eResourceType::wheat);
    EXPECT_EQ(back->count(), 16);
    EXPECT_EQ(back->god(), 4);
    EXPECT_EQ(back->requestKind(), 4);
    EXPECT_EQ(back->stage(), 2);
    EXPECT_TRUE(back->dispatched());
    EXPECT_EQ(back->complyTrigger()->events().size(), 1u);
    eEventBytes again;
    again.write(*back);
    // Writing the event that was read must give the same bytes, which also covers values that have
    // no check of their own above.
    EXPECT_EQ(again.bytes(), saved.bytes());

    // The tail: resource and choices (4 ints), count (3), city (3), god,
    // kind, the byte, stage.
    const size_t tail = saved.fLength - (10 * 4 + 4 + 4 + 1 + 4);
    const size_t god = saved.fLength - 13;
    struct eCase {
        size_t offset;
        int32_t value;
        const char* field;
    };
    // The upper limits are tried one step outside: god 14 and kind 6 fail where 13 and 5 load
    // below, and stage 6 is one more than the 5 of a refusal.
    for(const eCase c : {eCase{tail, 3, "resource"},
                         eCase{tail + 16, -5, "request count"},
                         eCase{god, 14, "request god"},
                         eCase{god + 4, 6, "request kind"},
                         eCase{saved.fLength - 4, 6, "request stage"},
                         eCase{saved.fLength - 4, -1, "request stage"}}) {
        // A fresh copy per case keeps the damage to one value, so the error has to name that
        // field.
        eEventBytes bad = saved;
        bad.poke(c.offset, c.value);
        const auto target = createGameEvent(0, 8, 1, board.get());
        const std::string error = bad.read(*target);
        EXPECT_NE(error.find(c.field), std::string::npos) << c.field << ": " << error;
    }

    // The edge values load and play.
    eEventBytes edge = saved;
    edge.poke(god, 13);
    edge.poke(god + 4, 5);
    edge.poke(saved.fLength - 4, 3);
    const auto played = std::dynamic_pointer_cast<eReceiveRequestEvent>(
            createGameEvent(0, 8, 1, board.get()));
    ASSERT_EQ(edge.read(*played), "");
    // Kind 5 from a foreign ally starts at 175. The saved request is dispatched, and at stage 3
    // that counts as late, which adds 5 and gives 180.
    played->trigger();
    EXPECT_EQ(code(messages.size() - 1), 175 + 5);
}

TEST_F(ReceiveRequestTest, TheOutcomeReasonComesFromTheSetOfKindAndVariant) {
    eEventMessages& m = eventMessages;
    // Every set of reasons the requests may use, kept to be put back.
    std::vector<eRequestMessages*> sets = {&m.tributeDue};
    for(eRequestMessages* const variants :
        {m.famineRelief, m.generalRequest, m.buildingProject, m.greatFestival, m.financialWoes}) {
        // Makes 21 sets in all: the single one for tributes and four variants for each of five
        // kinds.
        for(int v = 0; v < 4; v++) sets.push_back(&variants[v]);
    }
    // Put back however the test ends.
    struct eKept {
        std::vector<eRequestMessages*> sets;
        std::vector<eRequestMessages> copies;
        // Runs when a failed ASSERT leaves the test early too. It comes before the fixture's
        // destructor, so generalRequest[0] first gets the fixture's text back and then the
        // original one.
        ~eKept() {
            for(size_t i = 0; i < sets.size(); i++) *sets[i] = copies[i];
        }
    } kept{sets, {}};
    for(const eRequestMessages* const s : sets) kept.copies.push_back(*s);

    struct eCase {
        int kind;
        eWorldCityType type;
        eWorldCityRelationship relationship;
        eRequestMessages* set;
    };
    using T = eWorldCityType;
    using R = eWorldCityRelationship;
    for(const eCase c : {eCase{0, T::foreignCity, R::rival, &m.tributeDue},
                         eCase{1, T::foreignCity, R::rival, &m.famineRelief[1]},
                         eCase{2, T::foreignCity, R::ally, &m.generalRequest[0]},
                         eCase{3, T::colony, R::ally, &m.buildingProject[2]},
                         eCase{4, T::parentCity, R::ally, &m.greatFestival[3]},
                         eCase{5, T::foreignCity, R::vassal, &m.financialWoes[2]},
                         eCase{5, T::distantCity, R::ally, &m.financialWoes[0]}}) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(static_cast<int>(c.type)));
        // Only the expected set gets the right text, so a wrong choice of kind or variant shows up
        // as "another set" in the event's name.
        for(eRequestMessages* const s : sets) s->refuseReason.text = "another set";
        c.set->refuseReason.text = "no [amount] [item]";
        world.city(1)->setType(c.type);
        world.city(1)->setRelationship(c.relationship);
        const auto root = request();
        root->setRequestKind(c.kind);
        root->refuseTrigger()->addEvent(createGameEvent(0, 5, 2, board.get()));
        root->trigger();
        messages.back().second.thirdChoice();
        // Refused without postponing, the refusal hangs directly under the root. It is fetched
        // before its trigger, because the template hung there afterwards becomes the last
        // sub-event.
        const auto refusal = next(*root);
        ASSERT_TRUE(refusal);
        refusal->trigger();
        EXPECT_EQ(root->subEvents().back()->name(),
                  "no 16 " + eResourceType::namePlural(eResourceType::wheat));
    }
}
