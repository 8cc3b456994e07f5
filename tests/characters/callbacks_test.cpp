/*
 * Tests the small callback objects that run when a character's action finishes or fails: a factory
 * makes them by id, a save writes them as bytes, and calling one changes its owner, a character, a
 * tile or a building. The saving tests compare bytes, which needs io ids on the referenced objects
 * first and handleFixups after reading, when saved ids become pointers again. The other tests call
 * one callback and check its effect, with the state set beforehand to something the callback must
 * change. Callbacks do not own their targets, so several tests free the targets first and expect
 * -1 in the save and no effect from the call.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "audio/esounds.h"
#include "board/eboardcity.h"
#include "board/eevent.h"
#include "board/eeventdata.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/production/eanimalbuilding.h"
#include "buildings/services/epatroltarget.h"
#include "buildings/production/eresourcebuilding.h"
#include "buildings/production/eresourcecollectbuildingbase.h"
#include "buildings/storage/etradepost.h"
#include "buildings/sanctuaries/esanctbuilding.h"
#include "characters/actions/eactionwithcomeback.h"
#include "characters/actions/eactionwithcomebackcallbacks.h"
#include "characters/actions/eanimalaction.h"
#include "characters/actions/eartisanactioncallbacks.h"
#include "characters/actions/ecarttransporteractioncallbacks.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/ecollectresourceactioncallbacks.h"
#include "characters/actions/efightingaction.h"
#include "characters/actions/efindfailfunc.h"
#include "characters/actions/efirefighteraction.h"
#include "characters/actions/efirefighteractioncallbacks.h"
#include "characters/actions/egodactioncallbacks.h"
#include "characters/actions/egodmonsteractioncallbacks.h"
#include "characters/actions/egodmonsteractionind.h"
#include "characters/actions/egodworshippedaction.h"
#include "characters/actions/egroweraction.h"
#include "characters/actions/egroweractioncallbacks.h"
#include "characters/actions/eheroactioncallbacks.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/epatrolaction.h"
#include "characters/actions/epatrolactioncallbacks.h"
#include "characters/actions/ereplacecattleaction.h"
#include "characters/actions/ereplacecattleactioncallbacks.h"
#include "characters/actions/eshepherdaction.h"
#include "characters/actions/eshepherdactioncallbacks.h"
#include "characters/actions/esoldieractioncallbacks.h"
#include "characters/actions/etraderaction.h"
#include "characters/actions/etraderactioncallbacks.h"
#include "characters/actions/ewaitaction.h"
#include "characters/animals/edomesticatedanimal.h"
#include "characters/gods/egodact.h"
#include "characters/citizens/egrower.h"
#include "characters/soldiers/einvasionhandler.h"
#include "characters/citizens/eresourcecollector.h"
#include "support/audiorecorder.h"
#include "support/charactertestutil.h"

namespace {
// A missile cast.
constexpr auto kCast = eCharacterActionType::fight2;
using eId = eActionCallbackId;
using eState = eCharacterActionState;

// A comeback walker whose decisions do nothing.
class eTestComebackAction : public eActionWithComeback {
public:
    eTestComebackAction(eCharacter* c, eTile* home)
        : eActionWithComeback(c, home, eActionTypeId::patrolAction) {}
    bool decide() override { return false; }
};

// A fighting action that counts its orders.
class eTestFightingAction : public eFightingAction {
public:
    explicit eTestFightingAction(eCharacter* c)
        : eFightingAction(c, eActionTypeId::soldierAction) {}
    bool decide() override { return false; }
    // Only counts, in place of a real way home, so a test can tell that the callback gave the
    // order without needing a home or a path.
    void goHome() override { fGoHome++; }
    void goAbroad() override {}
    int fGoHome = 0;
};

// A sheep or goat whose hooks are counted.
class eTestAnimal : public eDomesticatedAnimal {
public:
    // groomsNeeded is how many groomings make one unit of produce: with 3, the third grooming sets
    // the resource, calls resourceGrown and starts the count again at 0.
    eTestAnimal(eGameBoard* board, int groomsNeeded)
        : eDomesticatedAnimal(board, eCharacterSpriteSet::none, 8, groomsNeeded) {}
    void resourceTaken() override { fTaken++; }
    void resourceGrown() override { fGrown++; }
    int fTaken = 0;
    int fGrown = 0;
};

// A collecting workshop that counts its deliveries.
class eTestCollectBuilding : public eResourceCollectBuildingBase {
public:
    explicit eTestCollectBuilding(eGameBoard* board)
        : eResourceCollectBuildingBase(board, static_cast<eBuildingType>(49), 10,
                                       eResourceType::wood, -1) {}
    int addRaw() override { return ++fRaw; }
    int fRaw = 0;
};

// A divine act that counts how often it strikes.
class eTestGodAct : public eGodAct {
public:
    explicit eTestGodAct(eGameBoard* board) : eGodAct(board, 0) {}
    eGodActTarget find(eTile*) override { return {}; }
    void act() override { fActs++; }
    int fActs = 0;
};

// A resource collector walker (a herder).
class eTestHerder : public eResourceCollector {
public:
    explicit eTestHerder(eGameBoard* board)
        : eResourceCollector(board, eCharacterSpriteSet::none, 6) {}
};

// Cuts the 4096-byte buffer to the length written, so comparisons see no trailing zeros.
// References are written as io ids: call assignIoIds before this when the callback points at live
// objects whose ids matter.
std::vector<char> bytesOf(const eCharacterActionFunction* f) {
    std::vector<char> buffer(4096);
    eWriteStream dst(buffer.data(), buffer.size());
    dst.writeActionCallback(f);
    EXPECT_FALSE(dst.failed());
    buffer.resize(dst.length());
    return buffer;
}

// Reads one callback from the bytes; the fix-ups are run.
std::shared_ptr<eCharacterActionFunction> readBack(eGameBoard& board,
                                                   const std::vector<char>& bytes,
                                                   bool expectOk = true) {
    eReadStream src(bytes.data(), bytes.size());
    auto f = src.readActionCallback(&board);
    if(expectOk) {
        EXPECT_FALSE(src.failed()) << src.error();
        // All bytes must be used up. A reader that stops early would otherwise pass here and shift
        // everything that follows it in a real save.
        EXPECT_EQ(src.position(), bytes.size());
    }
    // References are only noted while reading and looked up here, so the owner and targets of the
    // result are not set before this step.
    src.handleFixups();
    return f;
}

// Little-endian bytes of the values, each an int32 unless marked as a byte.
struct eByte {
    // A type of its own, so that overloading picks one byte instead of four: bytes(eByte{1}, 53)
    // gives 01 35 00 00 00.
    int v;
};
// Writes the low byte first: 22 becomes 16 00 00 00, and -1, the mark for no object, becomes ff ff
// ff ff.
void append(std::vector<char>& out, int v) {
    for(int i = 0; i < 4; i++) out.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}
void append(std::vector<char>& out, eByte b) { out.push_back(static_cast<char>(b.v)); }
// The comma fold appends the arguments from left to right, each through the overload for its own
// type, so the call reads in the order of the saved fields.
template <typename... Ts>
std::vector<char> bytes(Ts... vs) {
    std::vector<char> out;
    (append(out, vs), ...);
    return out;
}

class CallbackTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so no test sees the characters or cities another
    // one left behind.
    std::shared_ptr<eGameBoard> fBoard = makeCharacterTestBoard(16, 32);
    eGameBoard& board() { return *fBoard; }
    // Tile (x, y) of a 7 x 7 block of tiles that all lie on the board.
    eTile* tile(int x, int y) {
        // The shift by 8 means that tile(3, 2) is looked up at (11, 2). Expected coordinates must
        // therefore be taken from the tile itself, not from the numbers passed in.
        eTile* const t = tileAtXY(fBoard.get(), x + 8, y);
        EXPECT_TRUE(t) << x << ", " << y;
        return t;
    }

    // The type number decides what the walker counts as. The tests below build gods as 81 plus the
    // god's index and monsters as 95 plus the monster's index, so 81 + 3 is god 3 and 95 + 7 is
    // monster 7.
    std::shared_ptr<eTestWalker> placedWalker(int x, int y, int type = 17) {
        auto w = makeWalker(*fBoard, type);
        w->changeTile(tile(x, y));
        return w;
    }
    // Whether the character has been taken off the board.
    static bool removed(const eCharacter& c) { return c.deleted() && !c.tile(); }
};
}

// Goes through all ids from 0 to 59, so a new callback class has to be known to the factory and to
// be readable without any target. The objects made here have no owner or tile, which makes this
// the test of empty references.
TEST_F(CallbackTest, FactoryMakesEveryClassAndEachReadsBackWhatItWrote) {
    for(int id = 0; id < 60; id++) {
        SCOPED_TRACE("callback id " + std::to_string(id));
        const auto f = createCharacterActionFunction(board(), static_cast<eId>(id));
        ASSERT_TRUE(f);
        EXPECT_EQ(static_cast<int>(f->type()), id);
        EXPECT_EQ(&f->board(), fBoard.get());
        const auto written = bytesOf(f.get());
        // The shortest form is five bytes: one that says a callback follows and four for its id.
        ASSERT_GE(written.size(), 5u);
        EXPECT_EQ(written[0], 1);
        const auto read = readBack(board(), written);
        ASSERT_TRUE(read);
        // typeid on the references compares the real classes behind the base pointers, which
        // catches a factory that gives the right id to the wrong class.
        EXPECT_EQ(typeid(*read), typeid(*f));
        EXPECT_EQ(read->type(), f->type());
        EXPECT_EQ(bytesOf(read.get()), written);
    }
    // 60 is the first number past the last id and -1 the first below 0, so both ends of the range
    // are checked for being off by one.
    for(const int id : {-1, 60, 61, 1000}) {
        EXPECT_FALSE(createCharacterActionFunction(board(), static_cast<eId>(id))) << id;
    }
}

// Pins the order and width of the saved fields: a change here means that existing saves no longer
// load. GMA_patrolFail, for example, takes 14 bytes: 1 for presence, 4 for the id 22, 4 for the
// owner -1, 1 for no nested callback and 4 for the time 100.
TEST_F(CallbackTest, EmptyCallbacksHaveTheirExactSavedForm) {
    const auto made = [&](eId id) {
        return bytesOf(createCharacterActionFunction(board(), id).get());
    };
    // Nothing but its type.
    EXPECT_EQ(made(eId::SS_spawnFinish), bytes(eByte{1}, 53));
    // Owner, then x and y of the tile not found yet.
    EXPECT_EQ(made(eId::CTA_findTargetFinish), bytes(eByte{1}, 6, -1, -1, -1));
    // Owner, no walkable.
    EXPECT_EQ(made(eId::AWC_goBackFail), bytes(eByte{1}, 0, -1, eByte{0}));
    // Owner, no nested callback, 100 ms.
    EXPECT_EQ(made(eId::GMA_patrolFail), bytes(eByte{1}, 22, -1, eByte{0}, 100));
    EXPECT_EQ(made(eId::GMA_patrolFailFinish), bytes(eByte{1}, 24, -1, eByte{0}, 100));
    // Owner, three ints, no tile, no target, no sound, act or finish, count 1.
    EXPECT_EQ(made(eId::GMA_spawnMultipleMissilesFinish),
              bytes(eByte{1}, 25, -1, 0, 0, 0, eByte{0}, -1, eByte{0}, eByte{0}, eByte{0}, 1));
    // Character, two ints, no tile, no act, no callback.
    EXPECT_EQ(made(eId::GMA_spawnMissileFinish),
              bytes(eByte{1}, 26, -1, 0, 0, eByte{0}, eByte{0}, eByte{0}));
    // Flag, then the character.
    EXPECT_EQ(made(eId::Char_killWithCorpseFinish), bytes(eByte{1}, 52, eByte{0}, -1));
    EXPECT_EQ(made(eId::THA_killFinish), bytes(eByte{1}, 54, -1));
    // Two references come first, both -1 for none, and then two ints that start at 0.
    EXPECT_EQ(made(eId::GAA_fightFinish), bytes(eByte{1}, 20, -1, -1, 0, 0));
    EXPECT_EQ(made(eId::RC_finishAction), bytes(eByte{1}, 55, -1, -1, -1));
    EXPECT_EQ(made(eId::EnemyBoatFinish), bytes(eByte{1}, 59, -1, -1));
}

// Makes callbacks with real owners, tiles, nested callbacks and numbers, and checks that a load
// gives back the same references. Two walkers, a calf, a building and two actions are used so that
// mixed-up ids would show.
TEST_F(CallbackTest, ReferencesAndFieldsSurviveASaveAndLoad) {
    const auto walker = placedWalker(1, 1);
    const auto other = placedWalker(2, 2, 8);
    const auto calf = placedWalker(3, 2, 10);
    const auto comeback = makeSelfRef<eTestComebackAction>(walker.get(), tile(1, 1));
    const auto god = makeGodMonsterActionInd(other.get());
    auto building = makeSelfRef<eSanctBuilding>(std::vector<eSanctCost>{}, fBoard.get(),
                                                static_cast<eBuildingType>(111), 1, 1, -1);
    // Must come after the last object is made and before the first write, because the callbacks
    // save these ids in place of pointers.
    board().assignIoIds();

    std::vector<std::shared_ptr<eCharacterActionFunction>> callbacks = {
        std::make_shared<eAWC_goBackFail>(board(), comeback.get(),
                                          std::make_shared<eWalkableObject>(3)),
        std::make_shared<eKillCharacterFinishFail>(board(), walker.get()),
        std::make_shared<eArtA_buildFinish>(board(), building.get()),
        std::make_shared<eChar_killWithCorpseFinish>(board(), other.get(), true),
        std::make_shared<eFFA_putOutFireFinish>(board(), walker.get(), tile(4, 3)),
        std::make_shared<eGA_hermesRunFinish>(board(), nullptr, walker.get(), true),
        std::make_shared<eGAA_fightFinish>(board(), god.get(), nullptr, 13, 10),
        std::make_shared<eMA_destroyBuildingFinish>(board(), god.get(), building.get()),
        std::make_shared<eGMA_spawnMultipleMissilesFinish>(
                board(), god.get(), eCharacterActionType::fight2, 95, 500, tile(3, 4),
                walker.get(),
                std::make_shared<eGA_spawnGodMissilePlaySound>(board(), other.get(), 10),
                nullptr, std::make_shared<eAA_patrolFinish>(board(), comeback.get()), 3),
        std::make_shared<eGMA_goToTargetFail>(
                board(), tile(5, 1),
                std::make_shared<eGoToTargetTryAgain>(fBoard.get(), god.get())),
        std::make_shared<eTHA_killFinish>(board(), 7),
        std::make_shared<eRC_finishAction>(board(), nullptr, walker.get(), calf.get()),
    };
    // Equal bytes prove that what was written comes back, but not that each field was written: one
    // the writer left out would be missing both times. That is why three callbacks are also
    // checked field by field below, by their places 0, 8 and 9 in the list; keep these in step
    // when adding entries.
    for(const auto& f : callbacks) {
        SCOPED_TRACE("callback id " + std::to_string(static_cast<int>(f->type())));
        const auto written = bytesOf(f.get());
        const auto read = readBack(board(), written);
        ASSERT_TRUE(read);
        EXPECT_EQ(typeid(*read), typeid(*f));
        // The same references and fields: the same bytes again.
        EXPECT_EQ(bytesOf(read.get()), written);
    }

    // The references name the very same objects.
    const auto goBack = std::dynamic_pointer_cast<eAWC_goBackFail>(
            readBack(board(), bytesOf(callbacks[0].get())));
    ASSERT_TRUE(goBack);
    EXPECT_EQ(goBack->owner(), comeback.get());
    ASSERT_TRUE(goBack->walkable());
    EXPECT_EQ(goBack->walkable()->kind(), 3);

    const auto volley = std::dynamic_pointer_cast<eGMA_spawnMultipleMissilesFinish>(
            readBack(board(), bytesOf(callbacks[8].get())));
    ASSERT_TRUE(volley);
    EXPECT_EQ(volley->owner(), god.get());
    EXPECT_EQ(volley->tile(), tile(3, 4));
    EXPECT_EQ(volley->target(), walker.get());
    EXPECT_EQ(volley->count(), 3);
    EXPECT_EQ(volley->time(), 500);
    // The sound and the finish are callbacks nested in this one. Each was read in full, and its
    // own reference was resolved too, not just the owner of the outer callback.
    const auto sound = std::dynamic_pointer_cast<eGA_spawnGodMissilePlaySound>(volley->playSound());
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->character(), other.get());
    EXPECT_EQ(sound->sound(), 10);
    const auto finish = std::dynamic_pointer_cast<eAA_patrolFinish>(volley->finish());
    ASSERT_TRUE(finish);
    EXPECT_EQ(finish->owner(), comeback.get());

    const auto goTo = std::dynamic_pointer_cast<eGMA_goToTargetFail>(
            readBack(board(), bytesOf(callbacks[9].get())));
    ASSERT_TRUE(goTo && goTo->findFail());
    // Kind 2 is the eGoToTargetTryAgain put in above; the saved kind is what tells the reader
    // which function to build.
    EXPECT_EQ(goTo->findFail()->kind(), 2);
    EXPECT_EQ(goTo->findFail()->owner(), god.get());
    EXPECT_EQ(goTo->tile(), tile(5, 1));
}

// A saved id says which object is meant but not of which class, so the reader has to check that
// the object fits the callback. A bare cast would hand a wait action to code that expects a
// comeback action.
TEST_F(CallbackTest, ReferenceToAnObjectOfAnotherClassReadsBackEmpty) {
    const auto walker = placedWalker(1, 1);
    const auto wait = makeSelfRef<eWaitAction>(walker.get());
    board().assignIoIds();
    // A plain action as owner of a generic callback...
    auto written = bytesOf(std::make_shared<eAA_patrolFinish>(board(), wait.get()).get());
    const auto generic = std::dynamic_pointer_cast<eAA_patrolFinish>(readBack(board(), written));
    ASSERT_TRUE(generic);
    EXPECT_EQ(generic->owner(), wait.get());
    // ...read as the owner of one that needs a comeback action.
    written[1] = static_cast<char>(eId::AWC_goBackFinish);
    // Changing byte 1, the low byte of the id, was enough, as all ids are below 60. The owner's id
    // in the bytes still names the wait action, which exists but is no eActionWithComeback, so the
    // owner comes back as null and the load itself still succeeds.
    const auto typed = std::dynamic_pointer_cast<eAWC_goBackFinish>(readBack(board(), written));
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->owner(), nullptr);
}

TEST_F(CallbackTest, CallbackWithAGoneTargetSavesMinusOneAndReadsBackEmpty) {
    auto walker = placedWalker(1, 1);
    auto action = makeSelfRef<eWaitAction>(walker.get());
    board().assignIoIds();
    // Made while both targets are alive and have valid ids. Neither callback keeps its target
    // alive, so the steps below can free the action and the walker although f and g still exist.
    const auto f = std::make_shared<eAA_patrolFail>(board(), action.get());
    const auto g = std::make_shared<eCTA_spreadFinish>(board(), walker.get());
    action.reset();
    walker->changeTile(nullptr);
    walker.reset();
    board().clearPendingDeletes();
    // The id the action had must not be written once it is gone, as a load would then look for an
    // object that is not in the save.
    EXPECT_EQ(bytesOf(f.get()), bytes(eByte{1}, 2, -1));
    EXPECT_EQ(bytesOf(g.get()), bytes(eByte{1}, 8, -1));
    const auto read =
            std::dynamic_pointer_cast<eAA_patrolFail>(readBack(board(), bytesOf(f.get())));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->owner(), nullptr);
}

TEST_F(CallbackTest, DamagedInputFailsTheStreamCleanly) {
    // An unknown callback id.
    {
        // 60 is one past the last id that the factory knows.
        const auto data = bytes(eByte{1}, 60, 0);
        eReadStream src(data.data(), data.size());
        EXPECT_FALSE(src.readActionCallback(&board()));
        EXPECT_TRUE(src.failed());
    }
    // A find-fail function of a kind outside 0-2 is left empty and nothing
    // more is read for it: the callback loads and does nothing.
    for(const int kind : {3, -1, INT32_MAX}) {
        SCOPED_TRACE(kind);
        // The bytes are presence, id 27, no tile, a find-fail function present, and then its kind.
        // An unknown kind leaves nothing more to read, so the stream must end exactly there.
        const auto data = bytes(eByte{1}, 27, eByte{0}, eByte{1}, kind);
        eReadStream src(data.data(), data.size());
        const auto goTo =
                std::dynamic_pointer_cast<eGMA_goToTargetFail>(src.readActionCallback(&board()));
        ASSERT_TRUE(goTo);
        EXPECT_FALSE(src.failed());
        EXPECT_EQ(src.remaining(), 0);
        EXPECT_EQ(goTo->findFail(), nullptr);
        goTo->call();
    }
    // A truncated body.
    {
        auto data = bytesOf(std::make_shared<eGMA_spawnMultipleMissilesFinish>(board()).get());
        // The count is the last field and takes four bytes, so taking two away leaves half an int
        // at the end.
        data.resize(data.size() - 2);
        eReadStream src(data.data(), data.size());
        EXPECT_FALSE(src.readActionCallback(&board()));
        EXPECT_TRUE(src.failed());
    }
    // Callbacks nested without end.
    {
        // The body of id 22 is an owner and then a nested callback, so each round of nine bytes
        // opens another callback inside the one before. 500 rounds make 4500 bytes that nest 500
        // deep, and the read has to end as a failed stream.
        std::vector<char> data;
        for(int i = 0; i < 500; i++) {
            append(data, eByte{1});
            append(data, 22);
            append(data, -1);
        }
        eReadStream src(data.data(), data.size());
        EXPECT_FALSE(src.readActionCallback(&board()));
        EXPECT_TRUE(src.failed());
    }
}

// Builds the callbacks while their targets are alive, frees all the targets and only then calls
// them. A callback that used a stored pointer without asking whether the target still exists would
// read freed memory here.
TEST_F(CallbackTest, EveryCallbackDoesNothingWhenItsTargetsAreGone) {
    auto walker = placedWalker(1, 1);
    auto comeback = makeSelfRef<eTestComebackAction>(walker.get(), tile(1, 1));
    auto god = makeGodMonsterActionInd(walker.get());
    auto wait = makeSelfRef<eWaitAction>(walker.get());
    auto fighting = makeSelfRef<eTestFightingAction>(walker.get());
    auto trader = makeSelfRef<eTraderAction>(walker.get());
    auto patrol = makeSelfRef<ePatrolAction>(walker.get(), eActionTypeId::patrolAction);
    auto fire = makeSelfRef<eFireFighterAction>(walker.get());
    // Without fire mode eFFA_lookForFireFail returns early even for a living action, so leaving
    // this out would make its case prove nothing.
    fire->setFireMode(true);
    auto grower = makeSelfRef<eGrowerAction>(nullptr, walker.get());
    auto animal = makeSelfRef<eTestAnimal>(fBoard.get(), 2);
    animal->changeTile(tile(2, 2));
    auto building = makeSelfRef<eSanctBuilding>(std::vector<eSanctCost>{}, fBoard.get(),
                                                static_cast<eBuildingType>(111), 1, 1, -1);
    building->setWorkedOn(true);
    auto venue = makeSelfRef<ePatrolTarget>(fBoard.get(), nullptr, nullptr,
                                            static_cast<eBuildingType>(8), 2, 2, 5, -1);

    // New callback classes with a target belong in this list. Some entries hold several targets,
    // or null for one of them, so a callback is also tried with a part that was never there.
    const std::vector<std::shared_ptr<eCharacterActionFunction>> callbacks = {
        std::make_shared<eAWC_goBackFail>(board(), comeback.get(),
                                          std::make_shared<eWalkableObject>(0)),
        std::make_shared<eAWC_goBackFinish>(board(), comeback.get()),
        std::make_shared<eAA_patrolFail>(board(), wait.get()),
        std::make_shared<eAA_patrolFinish>(board(), wait.get()),
        std::make_shared<eArtA_buildFinish>(board(), building.get()),
        std::make_shared<eArtA_buildDelete>(board(), building.get()),
        std::make_shared<eCTA_spreadFinish>(board(), walker.get()),
        std::make_shared<eFFA_lookForFireFail>(board(), fire.get()),
        std::make_shared<eFFA_putOutFireFinish>(board(), walker.get(), nullptr),
        std::make_shared<eGA_lookForSoldierAttackFinish>(board(), god.get(), tile(3, 3)),
        std::make_shared<eGA_teleportFinish>(board(), god.get(), tile(3, 3)),
        std::make_shared<eGA_spawnGodMissilePlaySound>(board(), walker.get(), 10),
        std::make_shared<eGAA_loserDisappearFinish>(board(), god.get()),
        std::make_shared<eMA_destroyBuildingFinish>(board(), god.get(), building.get()),
        std::make_shared<eGMA_spawnMissileFinish>(board(), walker.get(),
                                                  eCharacterActionType::fight2, 95, tile(1, 1),
                                                  nullptr, nullptr),
        std::make_shared<eGRA_workOnDecisionFinish>(board(), grower.get(), nullptr, 22),
        std::make_shared<eKillCharacterFinishFail>(board(), walker.get()),
        std::make_shared<eHA_patrolFail>(board(), comeback.get()),
        std::make_shared<eHA_fightMonsterDie>(board(), walker.get()),
        std::make_shared<ePA_patrolFail>(board(), patrol.get()),
        std::make_shared<ePA_patrolFinish>(board(), patrol.get()),
        std::make_shared<eSA_collectDecisionFinish>(board(), nullptr, animal.get()),
        std::make_shared<eSA_collectDecisionDeleteFail>(board(), animal.get()),
        std::make_shared<eSA_groomDecisionFinish>(board(), nullptr, animal.get()),
        std::make_shared<eSA_groomDecisionDeleteFail>(board(), animal.get()),
        std::make_shared<eSA_goToFinish>(board(), walker.get()),
        std::make_shared<eSA_goHomeFinish>(board(), walker.get()),
        std::make_shared<eSA_waitAndGoHomeFinish>(board(), fighting.get()),
        std::make_shared<eTA_tradeFail>(board(), trader.get()),
        std::make_shared<eTA_tradeFinish>(board(), trader.get()),
        std::make_shared<eTA_goToTradePostFinish>(board(), trader.get()),
        std::make_shared<ePT_spawnGetActorFinish>(board(), venue.get()),
        std::make_shared<eChar_fightFinish>(board(), walker.get()),
        std::make_shared<eChar_killWithCorpseFinish>(board(), walker.get(), true),
        std::make_shared<eRC_finishAction>(board(), nullptr, walker.get(), animal.get()),
        std::make_shared<eRC_finishWalkingAction>(board(), animal.get()),
        std::make_shared<eEnemyBoatFinish>(board(), walker.get(), nullptr),
    };

    // Every target goes: actions released, characters and buildings taken
    // off the board and freed.
    comeback.reset();
    god.reset();
    wait.reset();
    fighting.reset();
    trader.reset();
    patrol.reset();
    fire.reset();
    grower.reset();
    // The walker may hold an action of its own, which would otherwise live as long as the walker
    // does.
    walker->setAction(nullptr);
    walker->changeTile(nullptr);
    walker.reset();
    animal->changeTile(nullptr);
    animal.reset();
    // A building is erased before the last pointer to it goes; characters leave by giving up their
    // tile instead.
    building->erase();
    building.reset();
    venue->erase();
    venue.reset();
    board().clearPendingDeletes();
    // Makes sure the targets are really gone. If one were left, the calls below would act on a
    // living character and the test would check something else.
    ASSERT_TRUE(board().characters().empty());

    for(const auto& f : callbacks) {
        SCOPED_TRACE("callback id " + std::to_string(static_cast<int>(f->type())));
        f->call();
    }
    // Surviving the calls is not enough: none of them may have made a new character or action, or
    // queued anything for deletion.
    EXPECT_TRUE(board().characters().empty());
    EXPECT_TRUE(board().characterActions().empty());
    EXPECT_TRUE(board().pendingDeletes().empty());
}

// An owner ends at most once, whichever callback comes first. Late callbacks are normal, for
// example when a path search answers after its action is over, and a second end would run the
// follow-up action twice.
TEST_F(CallbackTest, FinishAndFailEndTheOwnerOnce) {
    const auto walker = placedWalker(1, 1);
    const auto finished = std::make_shared<eCountingCallback>(board());
    const auto failed = std::make_shared<eCountingCallback>(board());

    const auto a = makeSelfRef<eTestComebackAction>(walker.get(), tile(4, 4));
    a->setFinishAction(finished);
    a->setFailAction(failed);
    eAWC_goBackFinish goBackFinish(board(), a.get());
    goBackFinish.call();
    EXPECT_EQ(a->state(), eState::finished);
    EXPECT_EQ(finished->fCalls, 1);
    // An owner that has finished already is left alone.
    goBackFinish.call();
    // A different callback class with the same owner is turned away as well: what counts is the
    // owner's state, not whether this callback has run before.
    eAA_patrolFinish(board(), a.get()).call();
    EXPECT_EQ(finished->fCalls, 1);
    EXPECT_EQ(failed->fCalls, 0);

    const auto b = makeSelfRef<eWaitAction>(walker.get());
    b->setFailAction(failed);
    // The failure counter was still 0 after the first owner finished, so the single call counted
    // at the end comes from this owner alone, although its callback is called twice.
    eAA_patrolFail(board(), b.get()).call();
    EXPECT_EQ(b->state(), eState::failed);
    eAA_patrolFail(board(), b.get()).call();
    EXPECT_EQ(failed->fCalls, 1);
}

TEST_F(CallbackTest, WayHomeCallbacksBringAWalkerStandingAtHomeIn) {
    const auto walker = placedWalker(2, 2);
    // Off the middle of the tile, so that the 0.5 checked below shows the walker was really put in
    // and not just left where it stood.
    walker->setX(0.2);
    // The failed way home searches again: a walker on its home tile is put
    // in at once, which finishes the action.
    const auto a = makeSelfRef<eTestComebackAction>(walker.get(), tile(2, 2));
    // Tells the action to finish once its walker is home; the finished state below depends on it.
    a->setFinishOnComeback(true);
    eAWC_goBackFail(board(), a.get(), std::make_shared<eWalkableObject>(0)).call();
    EXPECT_EQ(a->state(), eState::finished);
    EXPECT_DOUBLE_EQ(walker->x(), 0.5);

    // The hero's patrol ended: walking, then home.
    const auto h = makeSelfRef<eTestComebackAction>(walker.get(), tile(2, 2));
    h->setFinishOnComeback(true);
    // Standing first, so that the walking pose checked below must have been set by the callback.
    walker->setActionType(eCharacterActionType::stand);
    eHA_patrolFail(board(), h.get()).call();
    EXPECT_EQ(walker->actionType(), eCharacterActionType::walk);
    EXPECT_EQ(h->state(), eState::finished);
}

// The pose is set to walking before each call, as a walker that already stood would pass without
// the callback doing anything.
TEST_F(CallbackTest, CharacterCallbacksSetThePoseOrTakeTheCharacterOff) {
    const auto walker = placedWalker(1, 1);
    walker->setActionType(eCharacterActionType::walk);
    eCTA_spreadFinish(board(), walker.get()).call();
    EXPECT_EQ(walker->actionType(), eCharacterActionType::stand);
    walker->setActionType(eCharacterActionType::walk);
    eSA_goToFinish(board(), walker.get()).call();
    EXPECT_EQ(walker->actionType(), eCharacterActionType::stand);

    for(const eId id : {eId::KillCharacterFinishFail, eId::SA_goHomeFinish}) {
        const auto w = placedWalker(3, 3);
        std::shared_ptr<eCharacterActionFunction> f;
        // One of the two goes through its maker function and the other is built directly; the type
        // check that follows confirms that both give the expected class.
        if(id == eId::KillCharacterFinishFail) f = makeKillCharacterFinishFail(board(), w.get());
        else f = std::make_shared<eSA_goHomeFinish>(board(), w.get());
        EXPECT_EQ(f->type(), id);
        f->call();
        EXPECT_TRUE(removed(*w));
    }
}

TEST_F(CallbackTest, KillWithCorpseRemovesOrLetsTheCharacterDie) {
    // Without a corpse a living character goes at once.
    const auto a = placedWalker(1, 1);
    a->setActionType(eCharacterActionType::walk);
    // The last argument asks for a corpse. It only matters for a character that is not dying yet:
    // false removes it, true starts the die action, and one that is already dying is removed even
    // with true.
    eChar_killWithCorpseFinish(board(), a.get(), false).call();
    EXPECT_TRUE(removed(*a));
    // With a corpse it starts dying and stays for now.
    const auto b = placedWalker(1, 2);
    b->setActionType(eCharacterActionType::walk);
    eChar_killWithCorpseFinish(board(), b.get(), true).call();
    EXPECT_FALSE(b->deleted());
    EXPECT_EQ(b->actionType(), eCharacterActionType::die);
    // Dying is an action that takes time, so the character keeps its tile until then. The callback
    // only swaps the action and the pose.
    ASSERT_TRUE(b->action());
    EXPECT_EQ(b->action()->type(), eActionTypeId::dieAction);
    // One already dying is removed.
    eChar_killWithCorpseFinish(board(), b.get(), true).call();
    EXPECT_TRUE(removed(*b));
}

// A busy tile is reserved for one worker. Success, failure and an abandoned task must each give it
// back, or no other worker could ever take it.
TEST_F(CallbackTest, TileCallbacksFreeTheTile) {
    eTile* const t = tile(2, 3);
    t->setBusy(true);
    eCRA_collectFail(board(), t).call();
    EXPECT_FALSE(t->busy());
    t->setBusy(true);
    eGRA_workOnDecisionDeleteFail(board(), t).call();
    EXPECT_FALSE(t->busy());
    t->setBusy(true);
    eCRA_collectFinish(board(), t, nullptr).call();
    EXPECT_FALSE(t->busy());
    // No tile: nothing to do.
    eCRA_collectFail(board(), nullptr).call();
    eCRA_collectFinish(board(), nullptr, nullptr).call();
}

TEST_F(CallbackTest, DeliveryReachesTheCollectingBuilding) {
    const auto b = makeSelfRef<eTestCollectBuilding>(fBoard.get());
    // The same object is called twice and counts twice. Unlike the callbacks that end an owner, a
    // delivery has no state that stops a second call.
    eCRA_callCollectedActionFinish f(board(), b.get());
    f.call();
    f.call();
    EXPECT_EQ(b->fRaw, 2);
}

// The part is marked as worked on again before the second callback, because the first one has
// already cleared the mark. Both the finished and the dropped task have to clear it, so that
// another artisan can take the part.
TEST_F(CallbackTest, ArtisanCallbacksFreeThePart) {
    const auto part = makeSelfRef<eSanctBuilding>(std::vector<eSanctCost>{}, fBoard.get(),
                                                  static_cast<eBuildingType>(111), 1, 1, -1);
    part->setWorkedOn(true);
    eArtA_buildDelete(board(), part.get()).call();
    EXPECT_FALSE(part->workedOn());
    part->setWorkedOn(true);
    eArtA_buildFinish(board(), part.get()).call();
    EXPECT_FALSE(part->workedOn());
}

TEST_F(CallbackTest, FireFighterPutsOutTheFireAndGivesUpWhenNoFireIsFound) {
    const auto fighter = placedWalker(2, 2, 40);
    auto burning = makeSelfRef<eTakingBuilding>(fBoard.get(), 0);
    // The callback gets only the tile, so it has to find the burning building through it.
    tile(4, 4)->setBuilding(burning);
    burning->setOnFire(true);
    fighter->setActionType(eCharacterActionType::fight);
    eFFA_putOutFireFinish(board(), fighter.get(), tile(4, 4)).call();
    EXPECT_EQ(fighter->actionType(), eCharacterActionType::stand);
    EXPECT_FALSE(burning->isOnFire());

    // Giving up: out of fire mode, walking, and home at once from its
    // building's own tile.
    auto office = makeSelfRef<ePatrolBuildingBase>(fBoard.get(), nullptr, nullptr,
                                                   static_cast<eBuildingType>(65), 2, 2, 5, -1);
    // The fighter stands on this very tile, so its way home ends as soon as it begins and the
    // finished state can be checked without running the board.
    office->setCentreTile(tile(2, 2));
    office->setTileRect({2, 2, 2, 2});
    const auto action = makeSelfRef<eFireFighterAction>(fighter.get(), office.get(),
                                                        std::vector<eOrientation>{},
                                                        office->exitMemory());
    // Looks at fire mode when it is called, not when it is made. So the same object does nothing
    // at first, leaving the action running and the fighter standing, and works once fire mode is
    // on.
    eFFA_lookForFireFail notInFireMode(board(), action.get());
    notInFireMode.call();
    EXPECT_EQ(action->state(), eState::running);
    EXPECT_EQ(fighter->actionType(), eCharacterActionType::stand);
    action->setFireMode(true);
    notInFireMode.call();
    EXPECT_FALSE(action->fireMode());
    EXPECT_EQ(fighter->actionType(), eCharacterActionType::walk);
    EXPECT_EQ(action->state(), eState::finished);
}

TEST_F(CallbackTest, GrowerTendsAndPicksTheGrovePlant) {
    const auto grower = makeSelfRef<eGrower>(fBoard.get());
    grower->changeTile(tile(1, 1));
    const auto action = makeSelfRef<eGrowerAction>(nullptr, grower.get());
    auto vine = makeSelfRef<eResourceBuilding>(fBoard.get(), 1, -1);
    eTile* const t = tile(2, 1);
    t->setBuilding(vine);
    EXPECT_EQ(static_cast<int>(vine->type()), 22);

    // Not ripe: tended and counted once.
    t->setBusy(true);
    // Time already grown, which tending sets back to 0. The stage stays at 3, as only a picking
    // moves it.
    vine->setGrowTime(700);
    vine->setStage(3);
    // The last argument is the building type the grower was sent for: 22 brings grapes and 21
    // olives.
    eGRA_workOnDecisionFinish f(board(), action.get(), t, 22);
    f.call();
    EXPECT_FALSE(t->busy());
    EXPECT_TRUE(vine->tended());
    EXPECT_EQ(vine->growTime(), 0);
    EXPECT_EQ(vine->stage(), 3);
    EXPECT_EQ(action->groomCount(), 1);
    EXPECT_EQ(grower->grapes(), 0);

    // Ripe: picked, back to the first stage, its tile redrawn, one grape
    // carried and six counted.
    vine->setStage(5);
    vine->setFruit(1);
    // Cleared so that the check below sees only a redraw asked for by the picking.
    t->setDirty(false);
    f.call();
    EXPECT_EQ(vine->fruit(), 0);
    EXPECT_EQ(vine->stage(), 0);
    EXPECT_TRUE(t->dirty());
    EXPECT_EQ(grower->grapes(), 1);
    EXPECT_EQ(grower->olives(), 0);
    // Tending counted 1 and picking adds 6, which makes 7.
    EXPECT_EQ(action->groomCount(), 7);

    // The stored type picks the fruit: olives for 21.
    vine->setFruit(1);
    // Only the fruit is set again, not the stage, and that is enough for a picking. The building
    // is still of type 22, so the olive can only come from the 21 stored in the callback.
    eGRA_workOnDecisionFinish(board(), action.get(), t, 21).call();
    EXPECT_EQ(grower->olives(), 1);

    // The grower gone: only the tile is freed.
    const auto orphan = std::make_shared<eGRA_workOnDecisionFinish>(board(), nullptr, t, 22);
    // With no action there is nobody to carry fruit or count work, but the tile must still become
    // free, so the callback frees it without depending on the grower.
    t->setBusy(true);
    vine->setTended(false);
    orphan->call();
    EXPECT_FALSE(t->busy());
    EXPECT_FALSE(vine->tended());
}

TEST_F(CallbackTest, ShepherdGroomsUntilReadyAndCollectsTheProduct) {
    const auto herder = makeSelfRef<eTestHerder>(fBoard.get());
    herder->changeTile(tile(1, 1));
    const auto action = makeSelfRef<eShepherdAction>(nullptr, herder.get(), 8);
    const auto animal = makeSelfRef<eTestAnimal>(fBoard.get(), 3);
    animal->changeTile(tile(1, 1));

    eSA_groomDecisionFinish groom(board(), action.get(), animal.get());
    // The animal is reserved anew in each round because every call releases it. The herder's count
    // goes 1, 2, 3, while the animal's own count is back at 0 after the third, when its unit is
    // ready.
    for(int i = 1; i <= 3; i++) {
        animal->setBusy(true);
        groom.call();
        EXPECT_FALSE(animal->busy());
        EXPECT_EQ(action->groomCount(), i);
    }
    EXPECT_EQ(animal->resource(), 1);
    EXPECT_EQ(animal->groomCount(), 0);
    EXPECT_EQ(animal->fGrown, 1);
    // A ready animal is not groomed further; the herder still counts it.
    groom.call();
    EXPECT_EQ(animal->groomCount(), 0);
    EXPECT_EQ(animal->fGrown, 1);
    // Three groomings that helped and one that did not: the herder counts its work, not the
    // result. This way it reaches its limit even among animals that are all ready.
    EXPECT_EQ(action->groomCount(), 4);

    animal->setBusy(true);
    // Hidden and busy, the state the callback has to undo whether or not there is anything to
    // collect.
    animal->setVisible(false);
    eSA_collectDecisionFinish collect(board(), action.get(), animal.get());
    collect.call();
    EXPECT_EQ(animal->resource(), 0);
    EXPECT_EQ(animal->fTaken, 1);
    EXPECT_FALSE(animal->busy());
    EXPECT_TRUE(animal->visible());
    EXPECT_EQ(herder->carried(), 1);
    // Nothing ready: nothing carried, no hook.
    collect.call();
    EXPECT_EQ(herder->carried(), 1);
    EXPECT_EQ(animal->fTaken, 1);
    // A ready animal gives one unit whatever its saved value says.
    animal->setResource(5);
    // The resource goes from 5 to 0 but the load only from 1 to 2: a collection takes all and
    // carries one.
    collect.call();
    EXPECT_EQ(herder->carried(), 2);
    EXPECT_EQ(animal->resource(), 0);

    animal->setBusy(true);
    animal->setVisible(false);
    // The failed collection has to release and show the animal too, or it would stay unseen and
    // reserved after its herder has gone.
    eSA_collectDecisionDeleteFail(board(), animal.get()).call();
    EXPECT_FALSE(animal->busy());
    EXPECT_TRUE(animal->visible());
    animal->setBusy(true);
    eSA_groomDecisionDeleteFail(board(), animal.get()).call();
    EXPECT_FALSE(animal->busy());
}

// Finishing and failing both set the go-back flag, but only failing ends the action. After a
// finish the action keeps running, since it still has to bring the walker home.
TEST_F(CallbackTest, PatrolCallbacksEndThePatrol) {
    const auto walker = placedWalker(1, 1);
    const auto failed = std::make_shared<eCountingCallback>(board());
    const auto a = makeSelfRef<ePatrolAction>(walker.get(), eActionTypeId::patrolAction);
    ePA_patrolFinish(board(), a.get()).call();
    EXPECT_TRUE(a->goBackFlag());
    EXPECT_EQ(a->state(), eState::running);

    const auto b = makeSelfRef<ePatrolAction>(walker.get(), eActionTypeId::patrolAction);
    b->setFailAction(failed);
    ePA_patrolFail(board(), b.get()).call();
    EXPECT_TRUE(b->goBackFlag());
    EXPECT_EQ(b->state(), eState::failed);
    // The second failure is turned away because the action has ended already, so the count stays
    // at 1.
    ePA_patrolFail(board(), b.get()).call();
    EXPECT_EQ(failed->fCalls, 1);
}

TEST_F(CallbackTest, VisitorArrivalBooksTheVenue) {
    const auto venue = makeSelfRef<ePatrolTarget>(fBoard.get(), nullptr, nullptr,
                                                  static_cast<eBuildingType>(8), 2, 2, 5, -1);
    // Switched off first, so that the callback has to switch it back on; -1 is the time left while
    // no visit is booked.
    venue->setSpawnEnabled(false);
    EXPECT_EQ(venue->visitTimeLeft(), -1);
    ePT_spawnGetActorFinish(board(), venue.get()).call();
    EXPECT_EQ(venue->visitTimeLeft(), 100000);
    EXPECT_TRUE(venue->spawnEnabled());
}

TEST_F(CallbackTest, TraderArrivesAndStopsTradingWhenNothingMoves) {
    const auto trader = placedWalker(1, 1, 80);
    // Any value other than 0 and 6 would do here: the turns to a pier give only those two, so 3
    // shows that the trader was not turned at a land post.
    trader->setOrientation(3);
    const auto action = makeSelfRef<eTraderAction>(trader.get());
    EXPECT_EQ(action->sellBudget(), 1000);
    EXPECT_EQ(action->buyBudget(), 1000);

    // Without its post nothing happens.
    eTA_goToTradePostFinish arrive(board(), action.get());
    arrive.call();
    EXPECT_FALSE(action->arrived());

    // The last argument makes a land post with 0 and a sea post with 1. Only the sea post has a
    // pier to turn to, so at this one the trader arrives and keeps its orientation.
    const auto land = makeSelfRef<eTradePost>(fBoard.get(), nullptr, -1, 0);
    action->setTradePost(land.get());
    arrive.call();
    EXPECT_TRUE(action->arrived());
    EXPECT_EQ(trader->orientation(), 3);

    // A boat turns to its pier: 0 and 2 face 6, 1 and 3 face 0.
    const auto sea = makeSelfRef<eTradePost>(fBoard.get(), nullptr, -1, 1);
    action->setTradePost(sea.get());
    const std::vector<std::pair<int, int>> facings = {{0, 6}, {1, 0}, {2, 6}, {3, 0}};
    // The trader has arrived already, and each further call still turns it. This lets one action
    // go through all four pier directions.
    for(const auto& [pier, facing] : facings) {
        sea->setPierOrientation(pier);
        arrive.call();
        EXPECT_EQ(trader->orientation(), facing) << pier;
    }

    // A post with nothing to trade ends the trading.
    eTA_tradeFinish(board(), action.get()).call();
    EXPECT_TRUE(action->finishedTrading());
    // The budget is untouched, since an exchange that moved nothing must not cost anything.
    EXPECT_EQ(action->sellBudget(), 1000);
}

TEST_F(CallbackTest, ReturningFighterGoesHome) {
    const auto soldier = placedWalker(1, 1, 45);
    const auto a = makeSelfRef<eTestFightingAction>(soldier.get());
    eSA_waitAndGoHomeFinish(board(), a.get()).call();
    EXPECT_EQ(a->fGoHome, 1);
}

// Checks that one death gives one report. The callback can come again while the monster lies
// dying, and a second report would count the same victory twice.
TEST_F(CallbackTest, SlainMonsterIsReportedAndDiesWithACorpse) {
    std::vector<std::pair<eEvent, eEventData>> events;
    // The event data is passed by reference, so a copy is kept for the checks after the call.
    board().setEventHandler([&](eEvent e, eEventData& ed) { events.emplace_back(e, ed); });
    const auto monster = placedWalker(3, 2, 95 + 7);
    monster->setBoardCityId(2);
    monster->setActionType(eCharacterActionType::walk);
    eHA_fightMonsterDie f(board(), monster.get());
    f.call();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, eEvent::monsterSlain);
    EXPECT_EQ(events[0].second.targetKind, 1);
    EXPECT_EQ(events[0].second.cityId, 2);
    // The monster's index is its type number less 95: 102 gives 7.
    EXPECT_EQ(static_cast<int>(events[0].second.monster), 7);
    EXPECT_EQ(events[0].second.tile, tile(3, 2));
    EXPECT_EQ(monster->actionType(), eCharacterActionType::die);
    // Already dying: no second report.
    f.call();
    EXPECT_EQ(events.size(), 1u);
    // A dead monster is not reported either.
    const auto dead = placedWalker(3, 3, 95);
    // Dead by its hit points while its pose is not the dying one. The callback has to notice both
    // states, not only the pose tested above.
    dead->setHp(0);
    eHA_fightMonsterDie(board(), dead.get()).call();
    EXPECT_EQ(events.size(), 1u);
}

// Moves the god twice, to a different tile each time, so that neither call can pass by leaving him
// where he was.
TEST_F(CallbackTest, GodCallbacksMoveOrRemoveTheGod) {
    const auto god = placedWalker(1, 1, 81 + 11);
    const auto a = makeGodMonsterActionInd(god.get());
    eGA_lookForSoldierAttackFinish(board(), a.get(), tile(4, 2)).call();
    EXPECT_EQ(god->tile(), tile(4, 2));
    eGA_teleportFinish(board(), a.get(), tile(2, 4)).call();
    EXPECT_EQ(god->tile(), tile(2, 4));
    // No tile: the god stays.
    eGA_teleportFinish(board(), a.get(), nullptr).call();
    EXPECT_EQ(god->tile(), tile(2, 4));
    ASSERT_FALSE(god->deleted());

    // The callback holds the action and reaches the god through it, so removing the god also works
    // without a pointer to the character.
    eGAA_loserDisappearFinish(board(), a.get()).call();
    EXPECT_TRUE(removed(*god));
}

TEST_F(CallbackTest, HermesRunEndsWithNormalSpeedAndHisLeaving) {
    const auto hermes = placedWalker(1, 1, 81 + 11);
    const auto a = makeSelfRef<eGodWorshippedAction>(hermes.get());
    EXPECT_EQ(a->godType(), eGodType::hermes);
    // Twice the normal speed, as during the run; both endings have to bring it back to 1.0.
    hermes->setSpeed(2.0);
    // Running in: he stays.
    eGA_hermesRunFinish(board(), a.get(), hermes.get(), true).call();
    EXPECT_DOUBLE_EQ(hermes->speed(), 1.0);
    EXPECT_FALSE(hermes->deleted());
    // Running off: he leaves.
    hermes->setSpeed(2.0);
    // The last argument tells running in from running off. False takes him off the board after the
    // speed has been reset.
    eGA_hermesRunFinish(board(), a.get(), hermes.get(), false).call();
    EXPECT_DOUBLE_EQ(hermes->speed(), 1.0);
    EXPECT_TRUE(removed(*hermes));
}

TEST_F(CallbackTest, CastSoundPlaysOnlyInViewWithTheGodOfTheCharacter) {
    eAudioRecorder recorder;
    eSounds sounds;
    // The recorder notes which set was asked for, so the file never has to exist; the entry only
    // keeps the set from being empty.
    for(int g : {0, 3}) sounds.god(g).set(10)->addFile("/nonexistent/attack.wav");
    bool visible = false;
    // The lambda refers to the local variable, so changing it below changes what the board reports
    // without setting a new handler.
    board().setTileVisible([&](eTile*) { return visible; });

    const auto artemis = placedWalker(1, 1, 81 + 3);
    const auto other = placedWalker(1, 2, 17);
    const auto aphrodite = placedWalker(1, 3, 81);
    eGA_spawnGodMissilePlaySound(board(), artemis.get(), 10).call();
    EXPECT_TRUE(recorder.fSounds.empty());

    visible = true;
    eGA_spawnGodMissilePlaySound(board(), artemis.get(), 10).call();
    eGA_spawnGodMissilePlaySound(board(), aphrodite.get(), 10).call();
    eGA_spawnGodMissilePlaySound(board(), other.get(), 10).call();
    ASSERT_EQ(recorder.fSounds.size(), 3u);
    // Compared by address: each god has its own set under the same number 10, so the pointer shows
    // whose sound was chosen.
    EXPECT_EQ(recorder.fSounds[0].set, sounds.god(3).set(10));
    EXPECT_EQ(recorder.fSounds[1].set, sounds.god(0).set(10));
    // Not a god: the first god's sound.
    EXPECT_EQ(recorder.fSounds[2].set, sounds.god(0).set(10));
}

TEST_F(CallbackTest, DestroyedBuildingCollapsesWithItsSound) {
    eAudioRecorder recorder;
    eSounds sounds;
    sounds.family(eSoundFamily::collapse).addFile("/nonexistent/collapse.wav");
    const auto monster = placedWalker(1, 1, 95);
    const auto a = makeGodMonsterActionInd(monster.get());
    // Both ids must behave alike, and each round puts up a new house, because the first one has
    // become a ruin on the same tile.
    for(const eId id : {eId::MA_destroyBuildingFinish, eId::GAA_destroyBuildingFinish}) {
        auto house = makeSelfRef<eTakingBuilding>(fBoard.get(), 0);
        tile(3, 3)->setBuilding(house);
        // The building also has to know its tiles, not just the tile its building: a collapse
        // leaves ruins on the tiles the building lists.
        house->addUnderTile(tile(3, 3));
        house->setOnFire(true);
        std::shared_ptr<eCharacterActionFunction> f;
        if(id == eId::MA_destroyBuildingFinish) {
            f = std::make_shared<eMA_destroyBuildingFinish>(board(), a.get(), house.get());
        } else {
            f = std::make_shared<eGAA_destroyBuildingFinish>(board(), a.get(), house.get());
        }
        EXPECT_EQ(f->type(), id);
        // The recorder keeps the sounds of both rounds, so one more than before is expected rather
        // than a fixed total.
        const size_t before = recorder.fSounds.size();
        f->call();
        // The collapse leaves a ruin on the dry tile.
        ASSERT_TRUE(tile(3, 3)->building());
        EXPECT_EQ(tile(3, 3)->buildingType(), eBuildingType::ruins);
        EXPECT_TRUE(house->deleted());
        EXPECT_FALSE(house->isOnFire());
        ASSERT_EQ(recorder.fSounds.size(), before + 1);
        EXPECT_EQ(recorder.fSounds.back().set, &sounds.family(eSoundFamily::collapse));
    }
}

TEST_F(CallbackTest, CastOnTheCastersOwnTileStrikesAtOnce) {
    const auto god = placedWalker(2, 2, 81 + 2);
    const auto act = std::make_shared<eTestGodAct>(fBoard.get());
    const auto finish = std::make_shared<eCountingCallback>(board());
    int actsBeforeFinish = -1;
    // Runs inside the finish callback and notes how often the act has struck by then. It starts at
    // -1, so a 0 means that finish ran before the act, and -1 that it never ran.
    finish->fProbe = [&] { actsBeforeFinish = act->fActs; };

    eGMA_spawnMissileFinish(board(), god.get(), kCast, 83, tile(2, 2), act, finish).call();
    EXPECT_EQ(act->fActs, 1);
    EXPECT_EQ(finish->fCalls, 1);
    // The finish callback runs first, then the act.
    EXPECT_EQ(actsBeforeFinish, 0);
    // Elsewhere the act flies with the missile; the callback still runs.
    eGMA_spawnMissileFinish(board(), god.get(), kCast, 83, tile(4, 4), act, finish).call();
    // Still 1 from the first cast: the act now belongs to the missile and strikes when that
    // arrives, and no time passes in this test.
    EXPECT_EQ(act->fActs, 1);
    EXPECT_EQ(finish->fCalls, 2);
}

TEST_F(CallbackTest, FindFailTryAgainDropsTheOwnersWalk) {
    const auto god = placedWalker(2, 2, 81);
    const auto a = makeGodMonsterActionInd(god.get());
    // A wait takes the place of the walk that failed. Dropping the current action is what makes
    // the owner decide again and look for a new way.
    a->setCurrentAction(makeSelfRef<eWaitAction>(god.get()));
    ASSERT_TRUE(a->currentAction());
    eGMA_goToTargetFail(board(), tile(4, 4),
                        std::make_shared<eGoToTargetTryAgain>(fBoard.get(), a.get())).call();
    EXPECT_FALSE(a->currentAction());
    // Without a function nothing happens.
    eGMA_goToTargetFail(board(), tile(4, 4), nullptr).call();

    // The three known kinds can be made without an owner, as a load does before the owner is
    // looked up, so handle has to cope with none.
    for(int kind = 0; kind < 3; kind++) {
        const auto f = createFindFailFunc(fBoard.get(), kind);
        ASSERT_TRUE(f);
        EXPECT_EQ(f->kind(), kind);
        // No owner: handled without effect.
        f->handle(tile(1, 1));
    }
    // An unknown kind gives null. A loaded callback with such a kind is then left without a
    // function, and calling it does nothing.
    EXPECT_FALSE(createFindFailFunc(fBoard.get(), 3));
    EXPECT_FALSE(createFindFailFunc(fBoard.get(), -1));
}

TEST_F(CallbackTest, ChiefGodStrikeKillsEveryInvaderOfTheCity) {
    auto city = std::make_shared<eBoardCity>(3, fBoard.get());
    // The callback stores only a city number, so the city has to be in the board's list to be
    // found.
    board().cities().push_back(city);
    const auto soldier = placedWalker(1, 1, 52);
    soldier->setActionType(eCharacterActionType::walk);
    const auto aresStillStanding = placedWalker(1, 2, 83);
    aresStillStanding->setActionType(eCharacterActionType::walk);
    {
        // The handler enters itself in the city's list when it is made and leaves it when the
        // block ends, which the check after the block confirms. The block is there to end it
        // before the city is looked at again.
        eInvasionHandler h(fBoard.get(), 3, nullptr, nullptr);
        ASSERT_EQ(city->invasionHandlers().size(), 1u);
        h.attackers().push_back(soldier.get());
        h.attackers().push_back(aresStillStanding.get());
        // Any value above 0 shows that the strike resets the timer; the other city's strike must
        // not reach this handler at all.
        h.setStepTimer(400);
        // Another city's strike leaves this one alone.
        eTHA_killFinish(board(), 4).call();
        EXPECT_EQ(soldier->actionType(), eCharacterActionType::walk);
        eTHA_killFinish(board(), 3).call();
        EXPECT_EQ(soldier->actionType(), eCharacterActionType::die);
        EXPECT_EQ(h.stepTimer(), 0);
        // A god is not killed this way.
        EXPECT_EQ(aresStillStanding->actionType(), eCharacterActionType::walk);
    }
    EXPECT_TRUE(city->invasionHandlers().empty());
}

TEST_F(CallbackTest, EnemyBoatLeavesAndItsHandlerIsLookedUpBeforeUse) {
    auto city = std::make_shared<eBoardCity>(1, fBoard.get());
    board().cities().push_back(city);
    const auto boat = placedWalker(2, 2, 122);
    // Owned by a unique pointer so that the test can end it in the middle, while the callback
    // still refers to it.
    auto handler = std::make_unique<eInvasionHandler>(fBoard.get(), 1, nullptr, nullptr);
    // Given by hand, so the handler's reference is written as 0 below while the boat's id comes
    // from assignIoIds.
    handler->setIoId(0);
    const auto f = std::make_shared<eEnemyBoatFinish>(board(), boat.get(), handler.get());
    board().assignIoIds();
    EXPECT_EQ(bytesOf(f.get()), bytes(eByte{1}, 59, boat->ioId(), 0));
    // The handler ends before the boat arrives: it is written as none and
    // not touched when the boat arrives.
    handler.reset();
    EXPECT_EQ(bytesOf(f.get()), bytes(eByte{1}, 59, boat->ioId(), -1));
    // The boat still has to leave although its handler is gone. The callback must therefore look
    // for the handler among those that exist before using the pointer it was given.
    f->call();
    EXPECT_TRUE(removed(*boat));
}

TEST_F(CallbackTest, CalfWalksOnToAPenAndGrazesThere) {
    const auto butcher = placedWalker(1, 1, 28);
    const auto calf = placedWalker(1, 1, 10);
    const auto action = makeSelfRef<eReplaceCattleAction>(butcher.get(), calf.get());
    // The butcher, the calf and the home tile are all at (1, 1), so the butcher's way back is over
    // at once and only the calf still has somewhere to go.
    action->setHomeTile(tile(1, 1));
    eRC_finishAction(board(), action.get(), butcher.get(), calf.get()).call();
    // The butcher is home already: its action ends.
    EXPECT_EQ(action->state(), eState::finished);
    // The calf walks on by itself towards a free pen.
    ASSERT_TRUE(calf->action());
    EXPECT_EQ(calf->action()->type(), eActionTypeId::moveToAction);
    // The rest of the calf's journey hangs on this callback, which the walk carries as its finish
    // action. It is taken out here so that the arrival can be played without walking.
    const auto walk = std::dynamic_pointer_cast<eRC_finishWalkingAction>(
            calf->action()->finishAction());
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->animal(), calf.get());

    // Not on a pen: nothing changes.
    const auto before = calf->action();
    walk->call();
    EXPECT_EQ(calf->action(), before);
    // On a cattle pen: grazing around that tile on meadow.
    auto pen = makeSelfRef<eAnimalBuilding>(fBoard.get(), nullptr,
                                            static_cast<eBuildingType>(20), -1);
    tile(3, 2)->setBuilding(pen);
    // Moved by hand to where the walk would have ended; the callback looks at the tile the calf
    // stands on when it is called.
    calf->changeTile(tile(3, 2));
    // Replaces the calf's action, which is the one that carried this callback. The test holds its
    // own pointer, so the callback outlives the action it ends.
    walk->call();
    EXPECT_EQ(pen->animal(), calf.get());
    const auto graze = std::dynamic_pointer_cast<eAnimalAction>(calf->action());
    ASSERT_TRUE(graze);
    EXPECT_EQ(static_cast<int>(graze->type()), 0);
    // The anchor is compared with the tile's own coordinates, as the helper shifts x and the 3
    // passed in is not the x on the board.
    EXPECT_EQ(graze->anchorX(), tile(3, 2)->x());
    EXPECT_EQ(graze->anchorY(), tile(3, 2)->y());
    ASSERT_TRUE(graze->walkable());
    EXPECT_EQ(graze->walkable()->kind(), 6);
}
