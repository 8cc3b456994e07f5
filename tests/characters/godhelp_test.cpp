/*
 * Plays the rounds of helping gods on a test board and checks what they leave in houses, stores,
 * agoras, the treasury and pending requests. The fixture carries the flow: helper() puts a god on
 * the board with its action, and playOut() runs the clock for the god and the missiles in flight,
 * collecting the acts cast until the god has no tile. Tests that look inside a round call decide()
 * themselves: on a new action the first call is the appearance, and the second picks a target,
 * casts or gives up. saved() and load() turn an action into bytes and back, which lets the last
 * part of the round trip be damaged on purpose.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "board/eboardgeometry.h"
#include "board/eboardplayer.h"
#include "board/eplague.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/markers/ebanner.h"
#include "buildings/storage/estoragebuilding.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/edefendcityaction.h"
#include "characters/actions/egodactioncallbacks.h"
#include "characters/actions/egodhelpactions.h"
#include "characters/actions/emovetoaction.h"
#include "characters/emissile.h"
#include "characters/monsters/etalos.h"
#include "events/ereceiverequestevent.h"
#include "godactiontestutil.h"
#include "support/agorapalacetestutil.h"
#include "support/charactertestutil.h"

// The gods' help: each god's round from appearing to leaving, what it
// leaves behind, and the saved form of the help actions.

namespace {
using G = eGodType;

// Builds on the world of eGodWorld, with short ways to place houses and stores in a known state.
// The helpers return shared pointers, which the tests keep while they compare them with the raw
// pointers that acts and board queries hand out.
class GodHelpTest : public ::testing::Test, public eGodWorld {
protected:
    // A new help action of the id drives a god of the type on the test
    // tile.
    template <typename A>
    std::pair<std::shared_ptr<eCharacter>, std::shared_ptr<A>> helper(G type, int x = kGodX,
                                                                      int y = kGodY) {
        auto c = god(type, eGod::worshipped, 0, x, y);
        auto a = drive<A>(*c);
        return {c, a};
    }
    // Plays the god until it has left the board (at most limit steps);
    // each new act cast on the way is recorded.
    std::vector<std::shared_ptr<eGodAct>> playOut(eCharacter& c, eComplexAction& a,
                                                  int limit = 4000,
                                                  std::vector<eTile*>* stoodOn = nullptr) {
        // The list owns the acts it has seen. An act that is over therefore stays alive, and a
        // later one cannot turn up at the same address and be mistaken for it.
        std::vector<std::shared_ptr<eGodAct>> acts;
        for(int i = 0; i < limit && c.tile(); i++) {
            // Noted before the step, because the tile is null once the god has left; the last
            // entry is thus the tile it left from.
            if(stoodOn) stoodOn->push_back(c.tile());
            const auto act = castOf(a).act;
            // An act stays current over many steps, so it is compared with the last one recorded
            // and added only when it changes.
            if(act && (acts.empty() || acts.back() != act)) acts.push_back(act);
            // Time runs in steps of 50, so the default limit of 4000 steps gives a god 200,000
            // units before the loop gives up. Callers check that the tile is null to tell a
            // finished round from one cut short.
            c.incTime(50);
            // The missiles fly, and land with their acts.
            const std::vector<eMissile*> missiles = board->missiles();
            // The loop runs over a copy, since a missile that lands can change the board's own
            // list. Each pointer is looked up in the current list before it is used, as an earlier
            // missile's landing may have removed it.
            for(eMissile* const m : missiles) {
                const auto& now = board->missiles();
                if(std::find(now.begin(), now.end(), m) == now.end()) continue;
                // Keeps the missile alive through its own step, even if the board lets go of it
                // when it lands.
                const auto held = m->ref();
                m->incTime(50);
            }
            deliver();
        }
        return acts;
    }
    template <typename T>
    static eBuilding* targetOf(const std::shared_ptr<eGodAct>& act) {
        // An act of another kind gives null, so comparing the result with a building checks the
        // kind of the act as well as its target.
        const auto a = std::dynamic_pointer_cast<T>(act);
        return a ? a->building() : nullptr;
    }
    std::shared_ptr<eSmallHouse> houseAt(int x, int y, int people) {
        eTile* const t = tile(x, y);
        auto h = placeNew<eSmallHouse>(*board, t->x(), t->y(), 2, 2, board.get(), 0);
        h->setPeople(people);
        return h;
    }
    std::shared_ptr<eStorageBuilding> storeAt(int x, int y, bool granary, eResourceType r,
                                              int room) {
        eTile* const t = tile(x, y);
        auto s = granary ? makeSelfRef<eStorageBuilding>(board.get(), eBuildingType::granary, 4, 4,
                                                         18, 0xff, 0, 8)
                         : makeSelfRef<eStorageBuilding>(board.get(), eBuildingType::warehouse,
                                                         3, 3, 12, 0xfff40, 0, 8);
        placeOnTiles(*board, s, t->x(), t->y(), 3, 3);
        // Fills the store until exactly room units of r still fit: with space for 64 and a room of
        // 10, 54 are added. The room must not exceed the space of the empty store, or the amount
        // added would be negative.
        s->add(r, s->spaceLeft(r) - room);
        return s;
    }
    static std::vector<char> saved(const eCharacterAction& a) {
        // The action must fit into these 65,536 bytes; the buffer is then cut to the length
        // written, so that two saves can be compared byte for byte.
        std::vector<char> bytes(1 << 16);
        eWriteStream dst(bytes.data(), bytes.size());
        a.write(dst);
        bytes.resize(dst.length());
        return bytes;
    }
    // Reads the bytes into a new action of the id; the error or empty.
    std::string load(eCharacter& c, eActionTypeId id, const std::vector<char>& bytes,
                     std::shared_ptr<eCharacterAction>* out = nullptr) {
        const auto a = createCharacterAction(&c, id);
        eReadStream src(bytes.data(), bytes.size());
        a->read(src);
        if(src.failed()) return src.error();
        // References to buildings are read as ids and become pointers only here, after the whole
        // action has been read. That is why the error is checked both before and after this call.
        src.handleFixups();
        // A reference to a building of the wrong kind fails once resolved.
        if(src.failed()) return src.error();
        if(out) *out = a;
        // A read that stops early counts as an error too, so a field that is written but not read
        // back cannot go unnoticed.
        return src.remaining() == 0 ? "" : "bytes left over";
    }
};
}

TEST_F(GodHelpTest, TheFactoryMakesEachHelpAndTheGoodsGodsCarryTheirAmounts) {
    // One row for each help id from 14 to 27. The resource and amount are zero for the gods that
    // bring no goods.
    struct eCase {
        int id;
        const std::type_info* type;
        int resource;
        int amount;
    };
    const eCase cases[] = {
            {14, &typeid(eAphroditeHelpAction), 0, 0},  {15, &typeid(eApolloHelpAction), 0, 0},
            {16, &typeid(eAresHelpAction), 0, 0},       {17, &typeid(eArtemisHelpAction), 0x4, 32},
            {18, &typeid(eAthenaHelpAction), 0x800, 16}, {19, &typeid(eAtlasHelpAction), 0, 0},
            {20, &typeid(eDemeterHelpAction), 0x40, 32}, {21, &typeid(eDionysusHelpAction), 0x400, 16},
            {22, &typeid(eHadesHelpAction), 0, 0},      {23, &typeid(eHeraHelpAction), 0, 0},
            {24, &typeid(eHephaestusHelpAction), 0, 0}, {25, &typeid(eHermesHelpAction), 0, 0},
            {26, &typeid(eKoralithHelpAction), 0x2, 32}, {27, &typeid(eTeskHelpAction), 0, 0}};
    const auto c = god(G::athena, eGod::worshipped, 0, kGodX, kGodY);
    for(const eCase& k : cases) {
        SCOPED_TRACE(k.id);
        const auto a = createCharacterAction(c.get(), static_cast<eActionTypeId>(k.id));
        ASSERT_TRUE(a);
        // typeid on a reference to a polymorphic object gives the class it really has, which is
        // what the table lists.
        const eCharacterAction& made = *a;
        EXPECT_EQ(typeid(made), *k.type);
        EXPECT_EQ(static_cast<int>(a->type()), k.id);
        EXPECT_EQ(static_cast<const eGodHelpAction&>(made).state(), 0);
        if(const auto p = std::dynamic_pointer_cast<eProvideResourceHelpAction>(a)) {
            EXPECT_EQ(static_cast<int>(p->resource()), k.resource);
            EXPECT_EQ(p->amountLeft(), k.amount);
        } else {
            // Reached when the action is not a goods action. A row with an amount fails here, so a
            // goods god made as some other class is caught.
            EXPECT_EQ(k.amount, 0);
        }
    }
}

TEST_F(GodHelpTest, AphroditeFillsEveryHouseWithRoomNearestFirst) {
    // Seen from the god the houses stand 3, 6 and 9 tiles away, and they are created in another
    // order. The expected order near, far, middle matches neither list, so it shows that the next
    // house is chosen afresh from where she stands.
    const auto far = houseAt(kGodX + 9, kGodY, 0);
    const auto near = houseAt(kGodX + 3, kGodY, 0);
    const auto full = houseAt(kGodX - 4, kGodY, 0);
    // Without vacancies this house, though close to the god, must get no act; hence three acts for
    // four houses.
    full->setPeople(full->capacity());
    const auto middle = houseAt(kGodX, kGodY + 6, 0);
    ASSERT_GT(near->vacancies(), 0);
    auto [c, a] = helper<eAphroditeHelpAction>(G::aphrodite);
    const auto acts = playOut(*c, *a);
    EXPECT_FALSE(c->tile());
    ASSERT_EQ(acts.size(), 3u);
    EXPECT_EQ(targetOf<eAphroditeHelpAct>(acts[0]), near.get());
    // From the first house the far one lies nearer than the middle one.
    EXPECT_EQ(targetOf<eAphroditeHelpAct>(acts[1]), far.get());
    EXPECT_EQ(targetOf<eAphroditeHelpAct>(acts[2]), middle.get());
    for(const auto& h : {near, middle, far}) EXPECT_EQ(h->vacancies(), 0);

    // Every house full: she appears and leaves at once.
    auto [c2, a2] = helper<eAphroditeHelpAction>(G::aphrodite);
    // The first call makes her appear, the second finds no house with room and goes straight to
    // stage 4, past the walk and the cast.
    a2->decide();
    a2->decide();
    EXPECT_EQ(a2->state(), 4);
    EXPECT_TRUE(playOut(*c2, *a2).empty());
    EXPECT_FALSE(c2->tile());
}

TEST_F(GodHelpTest, AphroditeIsNeededAboveFiftyPlacesLeft) {
    EXPECT_FALSE(aphroditeHelpNeeded(0, board.get()));
    std::vector<std::shared_ptr<eSmallHouse>> houses;
    int room = 0;
    // Houses go up in rows of six, three tiles apart, until the total first passes 50. The surplus
    // then lies within the last house, so people moved in there can bring it down to 50. If each
    // had 20 free places, three would give 60, and 10 people in the last would leave 50.
    for(int i = 0; room <= 50; i++) {
        houses.push_back(houseAt(kGodX - 10 + 3 * (i % 6), kGodY + 3 * (i / 6), 0));
        room += houses.back()->vacancies();
    }
    // Exactly 50 left is not enough; one more place is.
    houses.back()->setPeople(room - 50);
    EXPECT_FALSE(aphroditeHelpNeeded(0, board.get()));
    houses.back()->setPeople(room - 51);
    EXPECT_TRUE(aphroditeHelpNeeded(0, board.get()));
    // A city without houses and a null board both give false, so a caller need not check for
    // either first.
    EXPECT_FALSE(aphroditeHelpNeeded(7, board.get()));
    EXPECT_FALSE(aphroditeHelpNeeded(0, nullptr));
}

TEST_F(GodHelpTest, ApolloHealsPlagueAfterPlague) {
    const auto first = houseAt(kGodX + 4, kGodY, 5);
    const auto second = houseAt(kGodX - 12, kGodY + 8, 5);
    board->startPlague(first.get());
    board->startPlague(second.get());
    // The houses stand well apart so that they make two plagues, not one. The two casts expected
    // below rest on that.
    ASSERT_EQ(city->plagues().size(), 2u);
    auto [c, a] = helper<eApolloHelpAction>(G::apollo);
    const auto acts = playOut(*c, *a);
    EXPECT_FALSE(c->tile());
    ASSERT_EQ(acts.size(), 2u);
    EXPECT_EQ(targetOf<eApolloHelpAct>(acts[0]), first.get());
    // The second target is chosen after the first cure; had the first plague stayed in the list,
    // the nearer house would have come up again.
    EXPECT_EQ(targetOf<eApolloHelpAct>(acts[1]), second.get());
    EXPECT_TRUE(city->plagues().empty());
    EXPECT_FALSE(first->plague());
    EXPECT_FALSE(second->plague());
}

TEST_F(GodHelpTest, GoodsGodsFillTheRoomiestStoragesUpToTheirAmount) {
    struct eCase {
        G god;
        eResourceType resource;
        bool granary;
        int amount;
    };
    // With 32 to give, both stores fill up: 22 are stored and 10 are left. With 16, the larger
    // store takes 12, the other takes the last 4, and nothing is left.
    for(const eCase k : {eCase{G::artemis, eResourceType::meat, true, 32},
                         eCase{G::athena, eResourceType::oliveOil, false, 16},
                         eCase{G::demeter, eResourceType::wheat, true, 32},
                         eCase{G::dionysus, eResourceType::wine, false, 16},
                         eCase{G::koralith, eResourceType::fish, true, 32}}) {
        SCOPED_TRACE(static_cast<int>(k.god));
        // Room for 10 and 12: the larger first; 22 of 32 fit in all.
        const auto small = storeAt(kGodX + 4, kGodY, k.granary, k.resource, 10);
        const auto large = storeAt(kGodX - 6, kGodY + 4, k.granary, k.resource, 12);
        // storeAt() has already put goods of this kind into the stores, so only the difference
        // counts as the god's gift.
        const int before = small->count(k.resource) + large->count(k.resource);
        const auto c = god(k.god, eGod::worshipped, 0, kGodX, kGodY);
        const auto a = std::dynamic_pointer_cast<eProvideResourceHelpAction>(
                createCharacterAction(c.get(), static_cast<eActionTypeId>(
                                                        k.god == G::artemis    ? 17
                                                        : k.god == G::athena   ? 18
                                                        : k.god == G::demeter  ? 20
                                                        : k.god == G::dionysus ? 21
                                                                               : 26)));
        c->setAction(a);
        const auto acts = playOut(*c, *a);
        EXPECT_FALSE(c->tile());
        // Only a lower bound, as the number of casts is not fixed; the first one has to go to the
        // larger store.
        ASSERT_GE(acts.size(), 1u);
        EXPECT_EQ(std::static_pointer_cast<eGodProvideResourceAct>(acts[0])->storage(),
                  large.get());
        const int stored = small->count(k.resource) + large->count(k.resource) - before;
        EXPECT_EQ(stored, std::min(22, k.amount));
        EXPECT_EQ(a->amountLeft(), k.amount - std::min(22, k.amount));
        // Full now, they take no part in the next god's round.
        for(const auto& s : {small, large}) s->add(k.resource, s->spaceLeft(k.resource));
    }
}

TEST_F(GodHelpTest, AnActNeverStoresMoreThanItsHelpHasLeft) {
    // Room for 64 means that both casts would fit. What holds the second one back can only be the
    // amount left in the help, not the store.
    const auto store = storeAt(kGodX + 4, kGodY, true, eResourceType::meat, 64);
    const auto c = god(G::artemis, eGod::worshipped, 0, kGodX, kGodY);
    const auto help = drive<eArtemisHelpAction>(*c);
    // Two casts of the full amount are in the air at once.
    eGodProvideResourceAct first(board.get(), help.get(), store.get(), eResourceType::meat, 32);
    eGodProvideResourceAct second(board.get(), help.get(), store.get(), eResourceType::meat, 32);
    // The first act stores 32 and takes them off the help's amount; the second, made for 32 as
    // well, then finds 0 left and adds nothing.
    first.act();
    second.act();
    EXPECT_EQ(store->count(eResourceType::meat), 32);
    EXPECT_EQ(help->amountLeft(), 0);
}

TEST_F(GodHelpTest, AtlasAndHadesGoToTheirOneBuildingOrLeave) {
    // The roomiest storage for building materials, the first on a tie.
    const auto a1 = storeAt(kGodX + 4, kGodY, false, eResourceType::wood, 8);
    const auto a2 = storeAt(kGodX - 6, kGodY, false, eResourceType::wood, 32);
    eBuilding* roomiest = nullptr;
    const int room = board->roomiestStorage(0, roomiest);
    EXPECT_EQ(roomiest, a2.get());
    // The room is the sum over the five building materials. The two warehouses differ in the room
    // left for wood, 8 against 32, and that decides between them.
    EXPECT_EQ(room, a2->spaceLeft(eResourceType::wood) + a2->spaceLeft(eResourceType::marble) +
                            a2->spaceLeft(eResourceType::sculpture) +
                            a2->spaceLeft(eResourceType::blackMarble) +
                            a2->spaceLeft(eResourceType::orichalc));
    // A city without a storage gives 0 and also clears the pointer, which still held a2 from the
    // call above.
    EXPECT_EQ(board->roomiestStorage(9, roomiest), 0);
    EXPECT_EQ(roomiest, nullptr);

    auto [c, a] = helper<eAtlasHelpAction>(G::atlas);
    const auto acts = playOut(*c, *a);
    ASSERT_EQ(acts.size(), 1u);
    EXPECT_EQ(targetOf<eAtlasHelpAct>(acts[0]), a2.get());
    EXPECT_FALSE(c->tile());

    // Hades: no palace, no drachmas; with one, 1,500 once.
    eBoardPlayer* const p = board->addBoardPlayer(1);
    // Starting from zero, the treasury shows the gift itself: 0 without a palace and 1500 with
    // one.
    p->setTreasury(0);
    auto [h, ha] = helper<eHadesHelpAction>(G::hades);
    EXPECT_TRUE(playOut(*h, *ha).empty());
    EXPECT_FALSE(h->tile());
    EXPECT_EQ(p->treasury(), 0);
    const eTile* const corner = tile(kGodX + 3, kGodY + 3);
    const auto palace = placeTestPalace(*board, corner->x(), corner->y(), false, 0);
    auto [h2, ha2] = helper<eHadesHelpAction>(G::hades);
    // One cast, although playOut() gives the god time for many; a second would show in the
    // treasury too.
    EXPECT_EQ(playOut(*h2, *ha2).size(), 1u);
    EXPECT_FALSE(h2->tile());
    EXPECT_EQ(p->treasury(), 1500);
}

TEST_F(GodHelpTest, HephaestusSendsTalosFromWhereHeCasts) {
    auto [c, a] = helper<eHephaestusHelpAction>(G::hephaestus);
    a->decide();
    // Taken between the appearance and the cast, since Talos has to come up on the very tile the
    // god casts from.
    eTile* const at = c->tile();
    a->decide();
    EXPECT_EQ(a->state(), 2);
    // Without a palace the cast aims at the middle of the board.
    EXPECT_EQ(c->actionType(), eCharacterActionType::bless);
    std::shared_ptr<eCharacter> talos;
    // The god stands on this tile as well, so the characters are sorted by type; the cast to
    // eTalos below confirms the class.
    for(const auto& other : at->characters()) {
        if(other->type() == 110) talos = other;
    }
    ASSERT_TRUE(talos);
    EXPECT_TRUE(std::dynamic_pointer_cast<eTalos>(talos));
    EXPECT_TRUE(std::dynamic_pointer_cast<eDefendCityAction>(talos->action()));
    EXPECT_EQ(talos->cityId(), 0);
    const auto ind = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
    ASSERT_TRUE(ind);
    playOut(*c, *a);
    EXPECT_FALSE(c->tile());
    // playOut() waits for the god alone, so Talos is taken off the board by hand.
    talos->changeTile(nullptr);
}

TEST_F(GodHelpTest, HeraStocksEachAgoraOnceLastToFirst) {
    std::vector<eBuilding*> agoras;
    std::vector<std::shared_ptr<eCommonAgora>> held;
    for(int i = 0; i < 3; i++) {
        const eTile* const t = tile(kGodX - 12 + 8 * i, kGodY + 6);
        // agorasOf() gives raw pointers; this list keeps the agoras owned while they are compared.
        held.push_back(placeTestAgora<eCommonAgora>(*board, t->x(), t->y(), 0, 0));
    }
    agoras = board->agorasOf(0);
    ASSERT_EQ(agoras.size(), 3u);
    auto [c, a] = helper<eHeraHelpAction>(G::hera);
    a->decide();
    a->decide();
    // The current agora is taken off the end of the list, so after the first choice agoras[2] is
    // current and two are still to visit.
    EXPECT_EQ(a->current(), agoras[2]);
    EXPECT_EQ(a->toVisit().size(), 2u);
    const auto acts = playOut(*c, *a);
    ASSERT_EQ(acts.size(), 3u);
    for(int i = 0; i < 3; i++) {
        const auto act = std::dynamic_pointer_cast<eGodProvideAgoraAct>(acts[static_cast<size_t>(i)]);
        ASSERT_TRUE(act);
        // The acts run backwards through the board's list: act 0 goes to agora 2, act 1 to agora 1
        // and act 2 to agora 0.
        EXPECT_EQ(act->agora(), agoras[static_cast<size_t>(2 - i)]);
    }
    EXPECT_FALSE(c->tile());

    // A city without an agora: she appears and leaves.
    const auto c2 = god(G::hera, eGod::worshipped, 3, kGodX, kGodY);
    // The three agoras of city 0 still stand, so this also shows that a god of city 3 leaves other
    // cities' agoras alone.
    const auto a2 = drive<eHeraHelpAction>(*c2);
    EXPECT_TRUE(playOut(*c2, *a2).empty());
    EXPECT_FALSE(c2->tile());
}

TEST_F(GodHelpTest, HermesSettlesOnlyTheFirstPendingRequestForNothing) {
    eBoardPlayer* const p = board->addBoardPlayer(1);
    auto [c, a] = helper<eHermesHelpAction>(G::hermes);
    a->decide();
    a->decide();
    EXPECT_EQ(a->state(), 2) << "no request: only the cast";

    std::vector<std::shared_ptr<eReceiveRequestEvent>> requests;
    for(int i = 0; i < 2; i++) {
        requests.push_back(std::dynamic_pointer_cast<eReceiveRequestEvent>(
                createGameEvent(0, 8, 0, board.get())));
        // Both requests ask for the same 100 drachmas, so only their addresses tell which of them
        // was settled.
        requests.back()->setRequest(eResourceType::drachmas, 100, world.city(1));
        requests.back()->trigger();
    }
    // Enough to pay with: a request settled at the city's cost would leave 400, so the 500 checked
    // below shows that nothing was taken.
    p->setTreasury(500);
    ASSERT_EQ(p->receivedRequests().size(), 2u);
    auto [c2, a2] = helper<eHermesHelpAction>(G::hermes);
    a2->decide();
    a2->decide();
    EXPECT_EQ(p->receivedRequests(), std::vector<eGameEvent*>{requests[1].get()});
    // Settling the request adds one follow-up event to it, already marked as dispatched; the
    // untouched request has none.
    ASSERT_EQ(requests[0]->subEvents().size(), 1u);
    EXPECT_TRUE(std::static_pointer_cast<eReceiveRequestEvent>(requests[0]->subEvents()[0])
                        ->dispatched());
    EXPECT_TRUE(requests[1]->subEvents().empty());
    EXPECT_EQ(p->treasury(), 500);
    playOut(*c2, *a2);
    EXPECT_FALSE(c2->tile());
}

TEST_F(GodHelpTest, TeskStrikesAfterHalfASecond) {
    auto [c, a] = helper<eTeskHelpAction>(G::tesk);
    a->decide();
    a->decide();
    EXPECT_EQ(c->actionType(), eCharacterActionType::fight2);
    const auto w = std::dynamic_pointer_cast<eWaitAction>(a->currentAction());
    ASSERT_TRUE(w);
    EXPECT_EQ(w->time(), 500);
    const auto strike = std::dynamic_pointer_cast<eTHA_killFinish>(w->finishAction());
    ASSERT_TRUE(strike);
    EXPECT_EQ(strike->cityId(), 0);
    // Finish and failure share one object, so the strike comes even if the wait fails.
    EXPECT_EQ(w->failAction(), w->finishAction());
    playOut(*c, *a);
    EXPECT_FALSE(c->tile());
}

TEST_F(GodHelpTest, AresWalksToTheExitPointOrTheBorderAndIsGone) {
    eTile* const exit = tile(kGodX + 6, kGodY);
    // The exit point is not set directly; the board finds it from this banner, as the check below
    // confirms.
    exit->addBanner(std::make_shared<eBanner>(4, 0, exit, board.get()));
    ASSERT_EQ(board->exitPointTile(0), exit);
    auto [c, a] = helper<eAresHelpAction>(G::ares);
    a->decide();
    eTile* last = nullptr;
    for(int i = 0; i < 2000 && c->tile(); i++) {
        // Remembered before each step, because the tile is null after the last one. What remains
        // is the tile he left the board from.
        last = c->tile();
        c->incTime(50);
        deliver();
    }
    EXPECT_FALSE(c->tile());
    EXPECT_EQ(last, exit);

    // No exit point: the nearest tile at the edge of the city's land.
    exit->removeBanner(board->bannerOfKind(0, 4, 0));
    auto [c2, a2] = helper<eAresHelpAction>(G::ares, kGodX, 1);
    a2->decide();
    for(int i = 0; i < 2000 && c2->tile(); i++) {
        last = c2->tile();
        c2->incTime(50);
        deliver();
    }
    EXPECT_FALSE(c2->tile());
    ASSERT_TRUE(last);
    // A tile at the edge of the board lacks at least one of its four diagonal neighbours.
    EXPECT_TRUE(!last->topLeft() || !last->topRight() || !last->bottomLeft() ||
                !last->bottomRight());

    // No way out: he leaves at once.
    moat(kGodX, kGodY);
    auto [c3, a3] = helper<eAresHelpAction>(G::ares);
    a3->decide();
    a3->decide();
    deliver();
    // A single step is enough here, unlike in the two walks above. A god still looking for a way
    // would keep his tile and fail the test.
    c3->incTime(50);
    deliver();
    EXPECT_FALSE(c3->tile());
}

TEST_F(GodHelpTest, SavedHelpActionsResumeAndDamagedOnesFailTheRead) {
    // Hera saved while walking to her second agora, one agora gone.
    std::vector<std::shared_ptr<eCommonAgora>> held;
    for(int i = 0; i < 3; i++) {
        const eTile* const t = tile(kGodX - 12 + 8 * i, kGodY + 6);
        held.push_back(placeTestAgora<eCommonAgora>(*board, t->x(), t->y(), 0, 0));
    }
    auto [c, hera] = helper<eHeraHelpAction>(G::hera);
    hera->decide();
    hera->decide();
    // Buildings are saved by their io id, so the ids must be given out before the action is
    // written.
    board->assignIoIds();
    const auto bytes = saved(*hera);
    std::shared_ptr<eCharacterAction> back;
    ASSERT_EQ(load(*c, eActionTypeId::heraHelpAction, bytes, &back), "");
    const auto heraBack = std::static_pointer_cast<eHeraHelpAction>(back);
    EXPECT_EQ(heraBack->state(), 2);
    EXPECT_EQ(heraBack->current(), held[2].get());
    ASSERT_EQ(heraBack->toVisit().size(), 2u);
    EXPECT_EQ(heraBack->toVisit()[1].get(), held[1].get());
    EXPECT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(heraBack->currentAction()));
    // Saving the loaded action again must give the same bytes, which also covers the fields not
    // compared one by one.
    EXPECT_EQ(saved(*heraBack), bytes);

    // A goods god keeps its amount left; its bounds are checked.
    const auto store = storeAt(kGodX + 4, kGodY, true, eResourceType::meat, 32);
    auto [d, demeter] = helper<eDemeterHelpAction>(G::demeter);
    // Differs from the 32 that Demeter starts with, so a read that left the starting amount in
    // place would fail.
    demeter->setAmountLeft(20);
    demeter->decide();
    demeter->decide();
    // The granary was placed after the ids were first given out, so it needs one before Demeter's
    // target can be saved.
    board->assignIoIds();
    const auto goods = saved(*demeter);
    ASSERT_EQ(load(*d, eActionTypeId::demeterHelpAction, goods, &back), "");
    const auto demeterBack = std::static_pointer_cast<eProvideResourceHelpAction>(back);
    EXPECT_EQ(demeterBack->amountLeft(), 20);
    EXPECT_EQ(demeterBack->targetStorage(), store.get());
    EXPECT_EQ(saved(*demeterBack), goods);

    // Overwrites four bytes, lowest first, starting fromEnd bytes before the end. With fromEnd 4
    // and the value 33 the last bytes become 33, 0, 0, 0; with -1 all four become 0xff. fromEnd
    // must be at least 4 and no more than the size.
    const auto patched = [](std::vector<char> b, size_t fromEnd, int32_t v) {
        for(int i = 0; i < 4; i++) {
            b[b.size() - fromEnd + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xff);
        }
        return b;
    };
    struct eCase {
        eActionTypeId id;
        std::vector<char> bytes;
        const char* field;
    };
    // Counted from the end, a goods action has its stage at 16, its target at 12, its resource at
    // 8 and its amount at 4. Any change to the saved form moves these places. The amounts 33 and
    // -1 lie just outside 0 to 32, and 0x4 is a resource Demeter does not bring. Stage 5 is too
    // high for her, while for Tesk 4 already is.
    const std::vector<eCase> bad = {
            {eActionTypeId::demeterHelpAction, patched(goods, 4, 33), "amount left"},
            {eActionTypeId::demeterHelpAction, patched(goods, 4, -1), "amount left"},
            {eActionTypeId::demeterHelpAction, patched(goods, 8, 0x4), "resource"},
            {eActionTypeId::demeterHelpAction, patched(goods, 16, 5), "stage"},
            {eActionTypeId::demeterHelpAction, patched(goods, 16, -1), "stage"},
            {eActionTypeId::teskHelpAction, patched(saved(eTeskHelpAction(d.get())), 4, 4), "stage"},
            // References that name a building of another kind.
            {eActionTypeId::demeterHelpAction, patched(goods, 12, held[0]->ioId()),
             "target storage"},
            {eActionTypeId::heraHelpAction, patched(bytes, 16, store->ioId()), "current agora"},
            {eActionTypeId::heraHelpAction, patched(bytes, 4, store->ioId()), "agora to visit"},
            {eActionTypeId::atlasHelpAction,
             patched(saved(eAtlasHelpAction(d.get())), 4, held[0]->ioId()), "help target"},
            {eActionTypeId::hadesHelpAction,
             patched(saved(eHadesHelpAction(d.get())), 4, store->ioId()), "help target"}};
    for(const eCase& k : bad) {
        const std::string error = load(*d, k.id, k.bytes);
        // The error has to name the damaged field, so a read that fails somewhere else does not
        // pass. A load that succeeds returns an empty text and fails here too.
        EXPECT_NE(error.find(k.field), std::string::npos) << k.field << ": " << error;
    }

    // The edge values load, and the god plays on with them.
    ASSERT_EQ(load(*d, eActionTypeId::demeterHelpAction, patched(goods, 4, 32), &back), "");
    // The loaded action takes the place of the one that was saved, so the same god carries on from
    // the stored stage.
    d->setAction(back);
    playOut(*d, static_cast<eComplexAction&>(*back));
    EXPECT_FALSE(d->tile());
    EXPECT_LE(store->count(eResourceType::wheat), 32);
}

TEST_F(GodHelpTest, ApolloCastsAtThePlaguedHouseTheRingsMeetFirst) {
    // Both at ring 4: the top row (dy -4) comes before the left column
    // (dx -4); a house of ring 2 comes before both.
    const auto left = houseAt(kGodX - 4, kGodY + 1, 5);
    const auto top = houseAt(kGodX + 1, kGodY - 4, 5);
    const auto near = houseAt(kGodX + 2, kGodY + 2, 5);
    for(const auto& h : {left, top}) {
        // The first plague may already have spread to the other house, hence the check before
        // starting one there.
        if(!h->plague()) board->startPlague(h.get());
    }
    // A plague may spread to the near house at random: it starts healthy.
    if(near->plague()) board->cureHouse(near.get());
    ASSERT_TRUE(left->plague() && top->plague());
    auto [c, a] = helper<eApolloHelpAction>(G::apollo);
    // Setting stage 2 skips the appearance and the walk, so the next call casts at once from the
    // tile the god stands on.
    a->setState(2);
    a->decide();
    EXPECT_EQ(targetOf<eApolloHelpAct>(castOf(*a).act), top.get());
    if(!near->plague()) board->startPlague(near.get());
    // The cast has moved the stage on, so it is set back for a second choice. No time passes in
    // between, so the god has not moved and the rings have the same centre.
    a->setState(2);
    a->decide();
    EXPECT_EQ(targetOf<eApolloHelpAct>(castOf(*a).act), near.get());
    // The round is not played to its end here, so the god is taken off the board by hand.
    c->changeTile(nullptr);
}

TEST_F(GodHelpTest, AGodWithoutAWayIsTeleportedOntoItsAim) {
    // The god stands on an island: a goods god lands on the tile its walk
    // would have ended on beside the storage, Hera on the agora's centre.
    struct eCase {
        bool agora;
    };
    for(const eCase k : {eCase{false}, eCase{true}}) {
        SCOPED_TRACE(k.agora ? "agora" : "storage");
        moat(kGodX, kGodY);
        std::shared_ptr<eBuilding> target;
        eTile* aim = nullptr;
        std::shared_ptr<eCharacter> c;
        std::shared_ptr<eComplexAction> a;
        if(k.agora) {
            const eTile* const t = tile(kGodX + 6, kGodY + 1);
            target = placeTestAgora<eCommonAgora>(*board, t->x(), t->y(), 0, 0);
            aim = target->centreTile();
            std::tie(c, a) = helper<eHeraHelpAction>(G::hera);
        } else {
            target = storeAt(kGodX + 6, kGodY, true, eResourceType::wheat, 32);
            const eTile* const centre = target->centreTile();
            // The same search that ends a goods god's walk, one tile around the storage's centre,
            // gives the tile to expect. It is asked before the god is placed.
            aim = findRoadTileNear(centre->x(), centre->y(), board.get(), 1);
            std::tie(c, a) = helper<eDemeterHelpAction>(G::demeter);
        }
        ASSERT_TRUE(aim);
        // The 25 tiles within two steps of the god, which the moat cuts off from the rest of the
        // board.
        std::vector<eTile*> island;
        for(int i = -2; i <= 2; i++) {
            for(int j = -2; j <= 2; j++) island.push_back(tile(kGodX + i, kGodY + j));
        }
        const int wheatBefore = k.agora ? 0 : static_cast<eStorageBuilding&>(*target).count(eResourceType::wheat);
        std::vector<eTile*> stoodOn;
        const auto acts = playOut(*c, *a, 4000, &stoodOn);
        EXPECT_FALSE(c->tile());
        // He must have stood on the aim at the start of some step; the loop below then rules out
        // any tile between the island and the aim.
        EXPECT_NE(std::find(stoodOn.begin(), stoodOn.end(), aim), stoodOn.end());
        // Nothing but the island and the aim: it never walked the water.
        for(eTile* const t : stoodOn) {
            const bool onIsland = std::find(island.begin(), island.end(), t) != island.end();
            EXPECT_TRUE(onIsland || t == aim) << t->x() << "," << t->y();
        }
        // A goods god may cast once more while its first missile flies.
        ASSERT_GE(acts.size(), 1u);
        // The granary had room for exactly 32, which is Demeter's whole amount, so an extra cast
        // must not add anything.
        if(!k.agora) {
            EXPECT_EQ(static_cast<eStorageBuilding&>(*target).count(eResourceType::wheat) -
                              wheatBefore,
                      32);
        }
        // The agora of the second pass goes up on nearly the same ground, so the granary has to be
        // gone by then.
        target->erase();
    }
}
