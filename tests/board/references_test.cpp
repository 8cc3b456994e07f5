/*
 * Checks how links between game objects pass through a save. A writer stores a link as the
 * target's integer io-id, -1 for none, after the board has numbered its objects. The reader takes
 * the id and queues a callback, and handleFixups later looks up the id in the list of that kind
 * and hands the object, or an empty value, to the callback. Objects may therefore arrive after the
 * links that name them, but their ids must be set before the fix-ups run. The remaining tests
 * cover members built from a saved type number and maps from tiles to integer lists, including
 * damaged input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/markers/ebanner.h"
#include "buildings/ebuilding.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/eobsticlehandler.h"
#include "characters/actions/ewaitaction.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/egameevent.h"
#include "support/charactertestutil.h"

namespace {
// Nothing here adds the building to a list by hand, yet the board numbers it and finds it by id.
// The caller must hold the returned pointer for as long as the building has to be found.
std::shared_ptr<eBuilding> makeBuilding(eGameBoard& board) {
    return makeSelfRef<eBuilding>(&board, eBuildingType::road, 1, 1, -1);
}

// A buffer written by the test and a reader over it.
struct eRefBytes {
    // Must stay declared before fDst, whose initializer takes this vector's address and size.
    // Resizing the vector afterwards would leave the stream writing to freed memory.
    std::vector<char> fData = std::vector<char>(4096);
    eWriteStream fDst{fData.data(), fData.size()};

    // Covers only the bytes written up to this call, so write everything first. Each call gives a
    // separate stream that starts at the first byte and has its own fix-up queue, which lets a
    // test read the same bytes twice.
    eReadStream reader() { return eReadStream(fData.data(), fDst.length()); }
    // Converts to unsigned so that a byte of -1 compares equal to 0xff in the expected lists.
    std::vector<uint8_t> written() const {
        return std::vector<uint8_t>(fData.begin(), fData.begin() + fDst.length());
    }
};
}

// Numbering is per kind: buildings, characters, actions, markers, soldier banners and events each
// start at 0, so an id means something only together with the kind that the reader asks for.
TEST(ObjectReferences, WriterNumbersEveryListByIndex) {
    const auto board = makeCharacterTestBoard(4, 4);
    const auto b0 = makeBuilding(*board);
    const auto b1 = makeBuilding(*board);
    const auto c0 = makeWalker(*board);
    const auto a0 = makeSelfRef<eWaitAction>(c0.get());
    const auto a1 = makeSelfRef<eWaitAction>(c0.get());
    board->addBoardCity(0);
    board->tileAtCell(0, 0)->setCityId(0);
    const auto m0 = std::make_shared<eBanner>(4, 0, board->tileAtCell(0, 0), board.get());
    const auto s0 = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
    const auto s1 = makeSelfRef<eSoldierBanner>(eSoldierBannerType::horseman, board.get());
    const auto e0 = createGameEvent(0, 0, 0, board.get());
    // A leftover id from earlier. Numbering has to overwrite it, so b1 ends up with its list index
    // 1 and not 17.
    b1->setIoId(17);
    board->assignIoIds();
    EXPECT_EQ(b0->ioId(), 0);
    EXPECT_EQ(b1->ioId(), 1);
    EXPECT_EQ(c0->ioId(), 0);
    EXPECT_EQ(a0->ioId(), 0);
    EXPECT_EQ(a1->ioId(), 1);
    EXPECT_EQ(m0->ioId(), 0);
    EXPECT_EQ(s0->ioId(), 0);
    EXPECT_EQ(s1->ioId(), 1);
    EXPECT_EQ(e0->ioId(), 0);

    // The first building is written as 0, no building as -1.
    eRefBytes bytes;
    bytes.fDst.writeBuildingRef(b0.get());
    bytes.fDst.writeBuildingRef(nullptr);
    bytes.fDst.writeCharacterRef(c0.get());
    bytes.fDst.writeCharacterActionRef(a1.get());
    bytes.fDst.writeSoldierBannerRef(s1.get());
    bytes.fDst.writeBannerRef(nullptr);
    // Each reference takes four bytes, lowest first: a1 has id 1 and gives 1, 0, 0, 0, while a
    // null pointer gives -1, four bytes of 0xff. Six references make 24 bytes.
    const std::vector<uint8_t> expected = {0, 0, 0, 0, 0xff, 0xff, 0xff, 0xff,
                                           0, 0, 0, 0, 1, 0, 0, 0,
                                           1, 0, 0, 0, 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(bytes.written(), expected);
}

// The ids are read while the board has no building at all, so a lookup made during the read would
// find nothing. Waiting until handleFixups is what makes links to later objects work.
TEST(ObjectReferences, ReferencesResolveAfterTheWholeReadForwardOnesIncluded) {
    const auto board = makeCharacterTestBoard(4, 4);
    eRefBytes bytes;
    for(const int id : {1, -1, 5, 0}) bytes.fDst.writeInt(id);

    eReadStream src = bytes.reader();
    std::vector<eBuilding*> got;
    int calls = 0;
    for(int i = 0; i < 4; i++) {
        // The index is captured by value because the callback runs after the loop has ended. The
        // vector and the counter are captured by reference and have to outlive handleFixups.
        src.readBuildingRef(board.get(), [&, i](eBuilding* b) {
            // Sized inside the callback, so the vector stays empty if no fix-up runs. From the
            // second call on this changes nothing.
            got.resize(4);
            got[i] = b;
            calls++;
        });
    }
    // The buildings come after the references (later in the stream).
    const auto b0 = makeBuilding(*board);
    const auto b1 = makeBuilding(*board);
    // Ids are set by hand, as a load would restore them, without numbering the board.
    b0->setIoId(0);
    b1->setIoId(1);
    EXPECT_EQ(calls, 0);
    // The plain read queues a call for -1 too, so four ids give four fix-ups. The saved variant in
    // the next test differs in just this.
    EXPECT_EQ(src.fixupCount(), 4u);
    src.handleFixups();
    EXPECT_EQ(calls, 4);
    // An id that names nothing and -1 give an empty value.
    EXPECT_EQ(got, (std::vector<eBuilding*>{b1.get(), nullptr, nullptr, b0.get()}));
    // Running the fix-ups also empties the queue, so a later run would not call the setters again.
    EXPECT_EQ(src.fixupCount(), 0u);
}

TEST(ObjectReferences, ALinkSavedEmptyQueuesNothingAndKeepsTheOrderOfTheRest) {
    // The variant for links mostly saved empty: -1 reads its four bytes and
    // queues no call; a saved id (a stale one too) resolves like any other,
    // in queue order among the plain references.
    const auto board = makeCharacterTestBoard(4, 4);
    eRefBytes bytes;
    for(const int id : {-1, 1, 0, 7, -1}) bytes.fDst.writeInt(id);
    // A marker after the five ids. Reading 99 back proves that every reference, the empty ones
    // included, used up exactly four bytes.
    bytes.fDst.writeInt(99);

    eReadStream src = bytes.reader();
    std::vector<std::pair<int, eBuilding*>> got;
    // Tags each result with its place in the stream, so the final comparison shows both which
    // calls ran and in what order.
    const auto saved = [&](int i) {
        src.readSavedBuildingRef(board.get(), [&got, i](eBuilding* b) { got.emplace_back(i, b); });
    };
    saved(0);
    EXPECT_EQ(src.fixupCount(), 0u);
    saved(1);
    src.readBuildingRef(board.get(), [&got](eBuilding* b) { got.emplace_back(2, b); });
    saved(3);
    saved(4);
    // Places 1, 2 and 3 hold the ids 1, 0 and 7 and are queued; places 0 and 4 hold -1 and are
    // not. The id 7 names nothing, but that is only found out at lookup time.
    EXPECT_EQ(src.fixupCount(), 3u);
    int32_t next = 0;
    src.readInt(next);
    EXPECT_EQ(next, 99);

    const auto b0 = makeBuilding(*board);
    const auto b1 = makeBuilding(*board);
    b0->setIoId(0);
    b1->setIoId(1);
    src.handleFixups();
    // Id 1 gives b1, id 0 gives b0, and the stale id 7 still gets its call, with null. Setters
    // must therefore accept null even from the variant that skips -1.
    EXPECT_EQ(got, (std::vector<std::pair<int, eBuilding*>>{
                       {1, b1.get()}, {2, b0.get()}, {3, nullptr}}));

    // Cut short: the stream fails and nothing is queued.
    const std::vector<char> cut = {1, 0};
    // Two bytes are too few for a four-byte id.
    eReadStream shortSrc(cut.data(), cut.size());
    bool called = false;
    shortSrc.readSavedBuildingRef(board.get(), [&called](eBuilding*) { called = true; });
    EXPECT_TRUE(shortSrc.failed());
    EXPECT_EQ(shortSrc.fixupCount(), 0u);
    shortSrc.handleFixups();
    EXPECT_FALSE(called);
}

// Guards against a lookup that takes the id as a position in the list, which would give wrong
// objects as soon as the order differs.
TEST(ObjectReferences, LookUpFollowsTheIoIdNotTheIndex) {
    // Objects read back in another order than they were numbered: the
    // reference names the io-id each one carries.
    const auto board = makeCharacterTestBoard(4, 4);
    const auto c = makeWalker(*board);
    std::vector<std::shared_ptr<eWaitAction>> actions;
    for(int i = 0; i < 6; i++) {
        actions.push_back(makeSelfRef<eWaitAction>(c.get()));
        // Gives the ids 5, 4, 3, 2, 1, 0 to the actions 0 to 5, so no id equals its index.
        actions.back()->setIoId(5 - i);
    }
    // A duplicate: the first in list order wins.
    actions.push_back(makeSelfRef<eWaitAction>(c.get()));
    // Now the actions at index 3 and index 6 both carry 2.
    actions.back()->setIoId(2);

    eRefBytes bytes;
    for(const int id : {0, 5, 2, 6, 3}) bytes.fDst.writeInt(id);
    eReadStream src = bytes.reader();
    std::vector<eCharacterAction*> got;
    for(int i = 0; i < 5; i++) {
        src.readCharacterActionRef(board.get(), [&](eCharacterAction* a) { got.push_back(a); });
    }
    src.handleFixups();
    // Traced by id: 0 is at index 5, 5 at index 0, 2 at index 3 ahead of its duplicate at 6, 6
    // belongs to nobody, and 3 is at index 2.
    EXPECT_EQ(got, (std::vector<eCharacterAction*>{actions[5].get(), actions[0].get(),
                                                   actions[3].get(), nullptr,
                                                   actions[2].get()}));
}

// Finding the right id at the matching index is not enough to stop the search, because an earlier
// object may carry the same id and has to win. The table mixes tidy numbering with such
// duplicates.
TEST(ObjectReferences, FirstObjectCarryingTheIdWinsOverTheOneAtThatIndex) {
    // One list of actions, given by their ids in list order, and one id to look up in it.
    struct eCase {
        std::vector<int> ioIds;
        int ref;
        int expected; // index in the list, -1 for none
    };
    // With the ids 3, 3, 2, 3 and reference 3, the action at index 3 does match, but index 0
    // matches first and is expected. With -1, 5, 1, 1 and reference 0, the action at index 0
    // carries -1, so the answer is none.
    const std::vector<eCase> cases = {
        {{0, 1, 2, 3}, 3, 3},   // numbered: found at its index
        {{0, 1, 2, 3}, 4, -1},
        {{2, 1, 2, 3}, 2, 0},   // an earlier object carries 2 as well
        {{3, 3, 2, 3}, 3, 0},
        {{1, 0, 2, 2}, 2, 2},
        {{-1, 5, 1, 1}, 1, 2},
        {{-1, 5, 1, 1}, 0, -1},
    };
    for(const auto& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.ioIds) + " ref " + std::to_string(k.ref));
        // A new board for each case keeps the actions of earlier cases out of the searched list.
        const auto board = makeCharacterTestBoard(4, 4);
        const auto c = makeWalker(*board);
        std::vector<std::shared_ptr<eWaitAction>> actions;
        for(const int id : k.ioIds) {
            actions.push_back(makeSelfRef<eWaitAction>(c.get()));
            actions.back()->setIoId(id);
        }
        eRefBytes bytes;
        bytes.fDst.writeInt(k.ref);
        // The same id is written twice, so a second lookup in the same run of fix-ups has to give
        // the same answer as the first.
        bytes.fDst.writeInt(k.ref);
        eReadStream src = bytes.reader();
        std::vector<eCharacterAction*> got;
        for(int i = 0; i < 2; i++) {
            src.readCharacterActionRef(board.get(), [&](eCharacterAction* a) { got.push_back(a); });
        }
        src.handleFixups();
        eCharacterAction* const expected =
                k.expected < 0 ? nullptr : actions[static_cast<size_t>(k.expected)].get();
        EXPECT_EQ(got, (std::vector<eCharacterAction*>{expected, expected}));
    }
}

// Character, marker, soldier banner and event all have the id 0 here. Only the read method that is
// called decides which list is searched, so reads must match the writes in kind and order.
TEST(ObjectReferences, EachKindSearchesItsOwnList) {
    eWorldBoard world;
    world.cities().push_back(makeSelfRef<eWorldCity>(0));
    world.cities().push_back(makeSelfRef<eWorldCity>(1));
    // The world cities get their ids by hand; their list belongs to the world and not to the
    // board.
    world.cities()[0]->setIoId(0);
    world.cities()[1]->setIoId(1);
    const auto board = makeCharacterTestBoard(4, 4, &world);
    const auto character = makeWalker(*board);
    board->addBoardCity(0);
    board->tileAtCell(1, 1)->setCityId(0);
    const auto marker = std::make_shared<eBanner>(11, 3, board->tileAtCell(1, 1), board.get());
    const auto soldiers = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
    const auto event = createGameEvent(0, 0, 0, board.get());
    board->assignIoIds();

    eRefBytes bytes;
    bytes.fDst.writeCharacterRef(character.get());
    bytes.fDst.writeBannerRef(marker.get());
    bytes.fDst.writeSoldierBannerRef(soldiers.get());
    bytes.fDst.writeGameEventRef(event.get());
    bytes.fDst.writeWorldCityRef(world.cities()[1].get());
    bytes.fDst.writeInt(2);  // a world city that is not in the list
    bytes.fDst.writeInt(-1); // no world city
    bytes.fDst.writeInt(0);  // invasion handler: none on this board

    eReadStream src = bytes.reader();
    eCharacter* gotCharacter = nullptr;
    eBanner* gotMarker = nullptr;
    std::shared_ptr<eSoldierBanner> gotSoldiers;
    eGameEvent* gotEvent = nullptr;
    std::vector<std::shared_ptr<eWorldCity>> gotCities;
    int handlerCalls = 0;
    src.readCharacterRef(board.get(), [&](eCharacter* c) { gotCharacter = c; });
    src.readBannerRef(board.get(), [&](eBanner* b) { gotMarker = b; });
    // Soldier banners and world cities are handed over as shared pointers, the other kinds as raw
    // pointers, so only these two setters can extend the life of what they get.
    src.readSoldierBannerRef(board.get(), [&](const std::shared_ptr<eSoldierBanner>& b) {
        gotSoldiers = b;
    });
    src.readGameEventRef(board.get(), [&](eGameEvent* e) { gotEvent = e; });
    for(int i = 0; i < 3; i++) {
        src.readWorldCityRef(&world, [&](const std::shared_ptr<eWorldCity>& c) {
            gotCities.push_back(c);
        });
    }
    // The call is counted because a null result alone would look the same as a callback that never
    // ran.
    src.readInvasionHandlerRef(board.get(), [&](eInvasionHandler* h) {
        EXPECT_EQ(h, nullptr);
        handlerCalls++;
    });
    ASSERT_FALSE(src.failed());
    src.handleFixups();
    EXPECT_EQ(gotCharacter, character.get());
    EXPECT_EQ(gotMarker, marker.get());
    EXPECT_EQ(gotEvent, event.get());
    // The soldier banner comes as a pointer sharing the banner's ownership.
    ASSERT_EQ(gotSoldiers, soldiers);
    // The two owners are the test's own pointer and the one just received. Neither the board nor
    // the stream holds another strong reference.
    EXPECT_EQ(soldiers.use_count(), 2);
    ASSERT_EQ(gotCities.size(), 3u);
    EXPECT_EQ(gotCities[0], world.cities()[1]);
    EXPECT_FALSE(gotCities[1]);
    EXPECT_FALSE(gotCities[2]);
    EXPECT_EQ(handlerCalls, 1);
}

// Handlers sit in one list per city but share one run of ids. Numbering walks the cities in the
// order they were added, and each city's handlers in the order they were made.
TEST(ObjectReferences, InvasionHandlersAreNumberedAcrossTheCitiesInListOrder) {
    const auto board = makeCharacterTestBoard(4, 4);
    // List order differs from id order; city 2 has no handler.
    board->addBoardCity(3);
    board->addBoardCity(2);
    board->addBoardCity(1);
    // The handlers join their city's list on construction. They are declared after the board, so
    // they are destroyed before it.
    eInvasionHandler first3(board.get(), 3, nullptr, nullptr);
    eInvasionHandler first1(board.get(), 1, nullptr, nullptr);
    eInvasionHandler second3(board.get(), 3, nullptr, nullptr);
    // Aimed at a city the board does not have: in no list, never numbered.
    eInvasionHandler stray(board.get(), 7, nullptr, nullptr);
    // Stale ids on two handlers, which the numbering has to replace.
    first1.setIoId(0);
    second3.setIoId(5);
    board->assignIoIds();
    // City 3 was added first, so its two handlers take 0 and 1, though first1 was made between
    // them. City 2 adds nothing, and first1 in city 1 follows with 2.
    EXPECT_EQ(first3.ioId(), 0);
    EXPECT_EQ(second3.ioId(), 1);
    EXPECT_EQ(first1.ioId(), 2);
    EXPECT_EQ(stray.ioId(), -1);

    eRefBytes bytes;
    for(const int id : {2, 0, 1, 3, -1}) bytes.fDst.writeInt(id);
    eReadStream src = bytes.reader();
    std::vector<eInvasionHandler*> got;
    for(int i = 0; i < 5; i++) {
        src.readInvasionHandlerRef(board.get(), [&](eInvasionHandler* h) { got.push_back(h); });
    }
    ASSERT_FALSE(src.failed());
    // Nothing is resolved before the fix-ups run.
    EXPECT_TRUE(got.empty());
    src.handleFixups();
    // The ids 2, 0 and 1 name first1, first3 and second3. Id 3 is one past the last handler and -1
    // means none, so both give null.
    EXPECT_EQ(got, (std::vector<eInvasionHandler*>{&first1, &first3, &second3,
                                                   nullptr, nullptr}));
}

TEST(ObjectReferences, WithoutABoardEverySetterGetsNothing) {
    eRefBytes bytes;
    bytes.fDst.writeInt(0);
    bytes.fDst.writeInt(0);
    eReadStream src = bytes.reader();
    int calls = 0;
    // Counts a call only if it delivers null, so the total of 2 shows that both setters ran and
    // that both got nothing, although the saved id 0 is a valid one.
    src.readBuildingRef(nullptr, [&](eBuilding* b) { calls += b == nullptr; });
    src.readWorldCityRef(nullptr, [&](const std::shared_ptr<eWorldCity>& c) { calls += !c; });
    src.handleFixups();
    EXPECT_EQ(calls, 2);
}

TEST(ObjectReferences, FailedReadQueuesNoFixup) {
    const auto board = makeCharacterTestBoard(2, 2);
    const char two[] = {1, 0};
    eReadStream src(two, sizeof(two));
    // The callback fails the test if it is called during the read itself; the count below shows
    // that it was not queued for later either.
    src.readBuildingRef(board.get(), [](eBuilding*) { FAIL(); });
    EXPECT_TRUE(src.failed());
    EXPECT_EQ(src.fixupCount(), 0u);
}

// An object can be dropped between its read and the fix-ups, for example when a load is given up,
// so a queued setter must notice that its holder has gone.
TEST(ObjectReferences, ReferenceHeldByACallbackThatIsGoneIsNotSet) {
    const auto board = makeCharacterTestBoard(2, 2);
    const auto c = makeWalker(*board);
    board->assignIoIds();
    eRefBytes bytes;
    eChar_fightFinish(*board, c.get()).write(bytes.fDst);
    eReadStream src = bytes.reader();
    auto f = std::make_shared<eChar_fightFinish>(*board);
    f->read(src);
    auto kept = std::make_shared<eChar_fightFinish>(*board);
    // A second reader over the same bytes gives a control case: it differs from the first only in
    // that its callback object stays alive.
    eReadStream src2 = bytes.reader();
    kept->read(src2);
    // Has to come before handleFixups, while the queued setter still refers to this object.
    f.reset();
    src.handleFixups(); // must not touch the destroyed callback
    src2.handleFixups();
    // Shows that the saved id does resolve when the holder survives, so the first case is not
    // passing merely because nothing is ever set.
    EXPECT_EQ(kept->character(), c.get());
}

// A polymorphic member is saved as a presence flag, then its type number, then its own data. On
// reading, the type number selects the class to create, and a missing member is the single byte 0.
TEST(PolymorphicMembers, FamiliesReadThroughTheirFactories) {
    const auto board = makeCharacterTestBoard(4, 4);
    const auto c = makeWalker(*board);
    board->assignIoIds();
    const auto walkable = createWalkableObject(3);
    eRefBytes bytes;
    bytes.fDst.writeWalkable(walkable.get());
    bytes.fDst.writeWalkable(nullptr);
    bytes.fDst.writeActionCallback(nullptr);
    const eChar_killWithCorpseFinish kill(*board, c.get(), true);
    bytes.fDst.writeActionCallback(&kill);
    bytes.fDst.writeGodAct(nullptr);
    bytes.fDst.writeObstacleHandler(nullptr);
    // The walkable is 1 and the four bytes of kind 3, then two zero flags stand for the null
    // walkable and callback. The callback follows as flag 1, type 52, the corpse flag 1 and the
    // character's id 0 in four bytes. The last two zeros are the null god act and obstacle
    // handler.
    const std::vector<uint8_t> expectedStart = {1, 3, 0, 0, 0, 0, 0, 1, 52, 0, 0, 0, 1,
                                                0, 0, 0, 0, 0, 0};
    EXPECT_EQ(bytes.written(), expectedStart);

    eReadStream src = bytes.reader();
    const auto w = src.readWalkable();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->kind(), 3);
    EXPECT_FALSE(src.readWalkable());
    EXPECT_FALSE(src.readActionCallback(board.get()));
    // The cast checks that the type number produced this very class and not just some callback.
    const auto f = std::dynamic_pointer_cast<eChar_killWithCorpseFinish>(
            src.readActionCallback(board.get()));
    ASSERT_TRUE(f);
    EXPECT_TRUE(f->withCorpse());
    EXPECT_FALSE(src.readGodAct(board.get()));
    EXPECT_FALSE(src.readObstacleHandler(board.get()));
    EXPECT_FALSE(src.failed());
    // Every byte was used, so each reader consumed exactly what its writer had put out.
    EXPECT_EQ(src.position(), bytes.fDst.length());
    src.handleFixups();
    // The character is a reference like the others and is there only after the fix-ups, unlike the
    // corpse flag, which is set during the read.
    EXPECT_EQ(f->character(), c.get());
}

// A type number no class belongs to leaves the reader unable to tell how many bytes follow, so it
// fails the whole stream and returns null instead of skipping the member.
TEST(PolymorphicMembers, UnknownTypeNumbersFailTheLoadCleanly) {
    const auto board = makeCharacterTestBoard(2, 2);
    // A label for the failure message and a read that returns true if an object came back.
    struct eCase {
        const char* what;
        std::function<bool(eReadStream&)> read;
    };
    const eCase cases[] = {
        {"walkable", [](eReadStream& s) { return s.readWalkable() != nullptr; }},
        {"resource", [](eReadStream& s) { return s.readHasResource() != nullptr; }},
        {"callback", [&](eReadStream& s) { return s.readActionCallback(board.get()) != nullptr; }},
        {"callback without board", [](eReadStream& s) { return s.readActionCallback(nullptr) != nullptr; }},
        {"god act", [&](eReadStream& s) { return s.readGodAct(board.get()) != nullptr; }},
        {"obstacle handler", [&](eReadStream& s) { return s.readObstacleHandler(board.get()) != nullptr; }},
    };
    for(const auto& c : cases) {
        for(const int type : {-5, 99, 100000}) {
            eRefBytes bytes;
            // The presence flag has to be set, or the reader would return null without looking at
            // the type number.
            bytes.fDst.writeBool(true);
            bytes.fDst.writeInt(type);
            // 64 bytes of zeros follow, so the failure must come from the type number and not from
            // running out of data.
            for(int i = 0; i < 16; i++) bytes.fDst.writeInt(0);
            eReadStream src = bytes.reader();
            EXPECT_FALSE(c.read(src)) << c.what << " " << type;
            EXPECT_TRUE(src.failed()) << c.what << " " << type;
            // Nothing more is read from a failed stream.
            int32_t v = 7;
            // The variable keeps its 7: after a failure, reads leave their target untouched, so
            // callers need to initialize what they read into.
            src.readInt(v);
            EXPECT_EQ(v, 7);
        }
    }
}

TEST(TileIntListMap, EntriesReadBackWithTheirValues) {
    const auto board = makeCharacterTestBoard(6, 6);
    eTileIntListMap map;
    eTile* const a = board->tileAtCell(1, 2);
    eTile* const b = board->tileAtCell(4, 3);
    map[a] = {1, 2, 3, 4, 5, 6, 7, 8};
    map[b] = {0, 0, 0, 9, 0, 0, 0, -1};
    eRefBytes bytes;
    bytes.fDst.writeTileIntListMap(map);
    // Four bytes hold the entry count. Each entry has 9 for the tile (a presence flag and two
    // coordinates), 4 for the number of values and 32 for the eight values, which makes 45, so the
    // total is 94.
    ASSERT_EQ(bytes.fDst.length(), 4u + 2 * (9 + 4 + 8 * 4));

    eReadStream src = bytes.reader();
    const auto back = src.readTileIntListMap(board.get());
    ASSERT_TRUE(back);
    EXPECT_FALSE(src.failed());
    // The keys are tile pointers, so the maps compare equal only because they are read back
    // against the same board.
    EXPECT_EQ(*back, map);

    // An entry of a tile that is not on the board is dropped, the bytes
    // after it still read.
    const auto small = makeCharacterTestBoard(3, 3);
    eReadStream src2 = bytes.reader();
    const auto partial = src2.readTileIntListMap(small.get());
    EXPECT_FALSE(src2.failed());
    EXPECT_EQ(src2.position(), bytes.fDst.length());
    // Cell (1, 2) fits on the 3 by 3 board and its entry is kept; cell (4, 3) does not.
    EXPECT_EQ(partial->size(), 1u);
}

// A stream that only records its ints, as the buffered one, records every
// int of the map in the order written, a null tile's entry without its
// coordinates.
TEST(TileIntListMap, IntRecordWithAndWithoutBytes) {
    const auto board = makeCharacterTestBoard(6, 6);
    eTileIntListMap map;
    eTile* const a = board->tileAtCell(1, 2);
    eTile* const b = board->tileAtCell(4, 3);
    // Inserted first but expected last, since the order comes from the map's keys and not from
    // insertion.
    map[b] = {};
    map[a] = {1, INT_MAX, 3};
    map[nullptr] = {-4};
    // In the order of the tiles' addresses (the board's tiles lie column
    // by column), the entry of no tile first.
    const std::vector<int32_t> expected = {3, 1, -4, a->x(), a->y(), 3, 1, INT_MAX, 3,
                                           b->x(), b->y(), 0};
    eRefBytes bytes;
    std::vector<int32_t> buffered;
    // The stream keeps writing to the vector behind this pointer, so the vector has to outlive the
    // writes.
    bytes.fDst.setIntRecord(&buffered);
    bytes.fDst.writeTileIntListMap(map);
    // The leading 3 is the number of entries. The null tile gives just its value count 1 and -4,
    // and the empty list of b gives x, y and 0. The presence flags are not ints and do not appear.
    EXPECT_EQ(buffered, expected);
    // No buffer at all: the ints are recorded while the bytes go nowhere, and this does not count
    // as a failure.
    eWriteStream counting(nullptr, 0);
    std::vector<int32_t> recorded;
    counting.setIntRecord(&recorded);
    counting.writeTileIntListMap(map);
    EXPECT_EQ(recorded, expected);
    EXPECT_FALSE(counting.failed());

    // With a list of maps already seen, a map met again records only its
    // size; another map records whole.
    std::vector<const eTileIntListMap*> seen;
    eTileIntListMap other;
    other[board->tileAtCell(0, 0)] = {INT_MIN};
    // Clearing is enough to start over, as the stream still points to the same vector.
    recorded.clear();
    counting.setSeenMaps(&seen);
    counting.writeTileIntListMap(map);
    counting.writeTileIntListMap(map);
    counting.writeTileIntListMap(other);
    std::vector<int32_t> once = expected;
    // The second write of the same map leaves only its entry count, 3.
    once.push_back(3);
    // The other map is new to the list and is recorded in full: one entry, tile 0, 0, one value,
    // INT_MIN.
    once.insert(once.end(), {1, 0, 0, 1, INT_MIN});
    EXPECT_EQ(recorded, once);

    // A record of the limits only keeps the ints at INT_MAX or INT_MIN, of
    // maps and plain ints alike.
    eWriteStream limits(nullptr, 0);
    std::vector<int32_t> atLimits;
    limits.setLimitRecord(&atLimits);
    limits.writeTileIntListMap(map);
    // One above the limit, so it must not be kept.
    limits.writeInt(INT_MIN + 1);
    limits.writeInt(INT_MIN);
    limits.writeTileIntListMap(other);
    // INT_MAX comes from the first map, then INT_MIN once from the plain write and once from the
    // other map.
    EXPECT_EQ(atLimits, (std::vector<int32_t>{INT_MAX, INT_MIN, INT_MIN}));
}

TEST(TileIntListMap, DamagedCountsFailCleanly) {
    const auto board = makeCharacterTestBoard(3, 3);
    // The second input claims 16 entries with one byte left. The third has one entry with a valid
    // tile at 0, 0 and then a value count of 0x7fffffff, which has to be refused before memory is
    // reserved for it.
    const std::vector<std::vector<char>> inputs = {
        {-1, -1, -1, -1},                                // negative entry count
        {0x10, 0, 0, 0, 0},                              // more entries than bytes
        {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1, -1, -1, 0x7f}, // huge value count
    };
    for(const auto& in : inputs) {
        eReadStream src(in.data(), in.size());
        const auto m = src.readTileIntListMap(board.get());
        EXPECT_TRUE(src.failed());
        // Even a failed read returns a map, empty but not null, so a caller can use the result
        // before it checks the stream.
        ASSERT_TRUE(m);
        EXPECT_TRUE(m->empty());
    }
}

namespace {
// A minimal handler of kind 2, enough to save and load the owner that the base class holds.
class eTestObstacleHandler : public eObsticleHandler {
public:
    explicit eTestObstacleHandler(eGameBoard* board) : eObsticleHandler(board, 2) {}
    bool handle(eTile*) override { return false; }
};
}

TEST(PolymorphicMembers, ObstacleHandlerKeepsItsOwnerAcrossASave) {
    const auto board = makeCharacterTestBoard(2, 2);
    const auto c = makeWalker(*board);
    // Made first only to take id 0. The owner then has id 1, which cannot be mistaken for a zeroed
    // default.
    const auto other = makeSelfRef<eWaitAction>(c.get());
    const auto owner = makeSelfRef<eWaitAction>(c.get());
    board->assignIoIds();
    eTestObstacleHandler h(board.get());
    h.setOwner(owner.get());
    eRefBytes bytes;
    h.write(bytes.fDst);
    // The handler's own data is just the reference to its owner. The type number is not part of
    // it; writeObstacleHandler adds that in front.
    EXPECT_EQ(bytes.written(), (std::vector<uint8_t>{1, 0, 0, 0}));

    eReadStream src = bytes.reader();
    eTestObstacleHandler back(board.get());
    back.read(src);
    auto gone = std::make_unique<eTestObstacleHandler>(board.get());
    eReadStream src2 = bytes.reader();
    gone->read(src2);
    // Destroyed with its fix-up still queued in src2, the same situation as for the callback
    // above.
    gone.reset();
    src.handleFixups();
    src2.handleFixups(); // the handler is gone: nothing is set
    EXPECT_EQ(back.owner(), owner.get());
    // The kind comes from the constructor and is not changed by the read.
    EXPECT_EQ(back.kind(), 2);
}
