/*
 * Checks the way from an action type id to a live action, on to its saved bytes and back. The
 * fixture supplies the board, the walkers and the trade post that actions refer to; savedBytes
 * writes an action behind a format header, and load reads it again and then resolves its
 * references. The main test gives each action the factory makes a non-default body and compares
 * two saves of it, while the others look at references, older records and damaged input. Io-ids
 * have to be assigned on the board before an action with references is saved, because the saved
 * form holds ids.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "board/ehasresourceobject.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "board/ewritestream.h"
#include "buildings/military/etriremewharf.h"
#include "buildings/storage/etradepost.h"
#include "characters/actions/eanimalaction.h"
#include "characters/actions/earcheraction.h"
#include "characters/actions/eartisanaction.h"
#include "characters/actions/eattackcityaction.h"
#include "characters/actions/ebuildaction.h"
#include "characters/actions/ecarttransporteraction.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/ecollectaction.h"
#include "characters/actions/ecollectresourceaction.h"
#include "characters/actions/edefendcityaction.h"
#include "characters/actions/edieaction.h"
#include "characters/actions/efightaction.h"
#include "characters/actions/efirefighteraction.h"
#include "characters/actions/efollowaction.h"
#include "characters/actions/egodattackaction.h"
#include "characters/actions/egodhelpactions.h"
#include "characters/actions/egodvisitaction.h"
#include "characters/actions/egodworshippedaction.h"
#include "characters/actions/egroweraction.h"
#include "characters/actions/eheroaction.h"
#include "characters/actions/ehuntaction.h"
#include "characters/actions/emonsteraction.h"
#include "characters/actions/emovearoundaction.h"
#include "characters/actions/emovepathaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/epatrolaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/actions/ereplacecattleaction.h"
#include "characters/actions/esettleraction.h"
#include "characters/actions/esickdisgruntledaction.h"
#include "characters/actions/esoldieraction.h"
#include "buildings/production/ecardingshed.h"
#include "characters/actions/eshepherdaction.h"
#include "characters/actions/etakecattleaction.h"
#include "characters/actions/etraderaction.h"
#include "characters/actions/etriremeaction.h"
#include "characters/actions/ewaitaction.h"
#include "characters/actions/ewolfaction.h"
#include "support/charactertestutil.h"

// Every action class that play can create is made by the factory for its
// id and reads back exactly what it wrote.

namespace {
using eFactoryFill = std::function<void(eCharacterAction&)>;

// The test framework builds a new fixture for each test, so ids and objects on the board do not
// carry over from one test to the next.
class ActionFactoryTest : public ::testing::Test {
protected:
    // The board has to stay the first member: members are built in the order of declaration and
    // destroyed in reverse, and the walkers and the post below are made from it.
    std::shared_ptr<eGameBoard> fBoard = makeCharacterTestBoard(10, 10);
    std::shared_ptr<eTestWalker> fWalker = makeWalker(*fBoard);
    std::shared_ptr<eTestWalker> fOther = makeWalker(*fBoard);
    // A calf (character type 10), led to a cattle pen.
    std::shared_ptr<eTestWalker> fCalf = makeWalker(*fBoard, 10);
    // The building that the cart and trader actions refer to. A test that saves such a reference
    // first calls assignIoIds, so that the post has an id to be stored under.
    std::shared_ptr<eTradePost> fPost =
            makeSelfRef<eTradePost>(fBoard.get(), nullptr, 0, 0);

    // The action written after a format header, as a saved game holds it.
    std::vector<char> savedBytes(const eCharacterAction& a) {
        // The stream writes into this fixed block of 1 << 16 = 65536 bytes; the failed() check
        // below is there for a record that does not fit.
        std::vector<char> buffer(1 << 16);
        eWriteStream dst(buffer.data(), buffer.size());
        // The header tells the reader which version to assume. Without it a stream reads as
        // version 0, and a cart's record would be taken for the older form without a target.
        dst.writeFormatHeader("eTesk.et");
        writeCharacterAction(dst, &a);
        EXPECT_FALSE(dst.failed());
        // Cut to the bytes written, because callers compare whole vectors, find fields by counting
        // from the end, and check that a reader stops at exactly this size.
        buffer.resize(dst.length());
        return buffer;
    }

    // Reads bytes made by savedBytes into a new action for fWalker. The checks inside do not stop
    // the test, so callers still test the result for null before they use it.
    std::shared_ptr<eCharacterAction> load(const std::vector<char>& bytes) {
        eReadStream src(bytes.data(), bytes.size());
        src.readFormatHeader();
        auto a = readCharacterAction(src, fWalker.get());
        EXPECT_FALSE(src.failed()) << src.error();
        // The reader has to stop where the writer stopped. A field that one side has and the other
        // lacks shows here, even if the values read before it are right.
        EXPECT_EQ(src.position(), bytes.size());
        // References are read as ids and become pointers only in this call, so it has to come
        // before a caller looks at a building, a trade post or a calf.
        src.handleFixups();
        return a;
    }
};

// Gives a fill its action as class A, which may also be a base of the real class: the patrol fill
// takes a fire fighter's action as an ePatrolAction.
template <typename A>
A& factoryAs(eCharacterAction& a) {
    auto* const p = dynamic_cast<A*>(&a);
    // A reference cannot be null: an action of another class ends the test
    // with the exception's failure.
    if(!p) throw std::runtime_error(std::string("the action is not a ") + typeid(A).name());
    return *p;
}

// Fills the part that actions with a way back share. Two flags are inverted instead of set, so
// they differ from the constructor's choice whatever it was for that class.
void fillFactoryComeback(eActionWithComeback& a, eTile* home) {
    a.setHomeTile(home);
    a.setFinishOnComeback(!a.finishOnComeback());
    a.setRelaxedWayBack(true);
    a.setOnlyOrthogonal(!a.onlyOrthogonal());
}
}

// Each id goes through the same steps: make, save the default body, fill, save, load, save again.
// The last two saves have to be equal byte for byte.
TEST_F(ActionFactoryTest, EveryExistingActionClassRoundTripsByteForByte) {
    const auto wharf = makeSelfRef<eTriremeWharf>(fBoard.get(), 0, 0);
    const auto shed = makeSelfRef<eCardingShed>(fBoard.get(), 0);
    // Runs after the wharf and the shed are made, so that they get ids as well. The asserts stop
    // the test early if an object has none, since a reference to it could not lead back.
    fBoard->assignIoIds();
    ASSERT_GE(wharf->ioId(), 0);
    ASSERT_GE(fOther->ioId(), 0);
    ASSERT_GE(fPost->ioId(), 0);
    eTile* const home = fBoard->tileAtCell(2, 3);
    ASSERT_TRUE(home);
    // One entry with eight different numbers, so that a number dropped or moved by the reader
    // changes the second save.
    auto exitMemory = std::make_shared<eTileIntListMap>();
    (*exitMemory)[home] = {1, 2, 3, 4, 5, 6, 7, 8};
    const auto walkable = [](int kind) { return std::make_shared<eWalkableObject>(kind); };
    // Fills the patrol part. It serves as the whole fill for patrolAction and as the first half of
    // the fill for fireFighterAction.
    const auto patrol = [&](eCharacterAction& a) {
        auto& p = factoryAs<ePatrolAction>(a);
        fillFactoryComeback(p, home);
        // Three different directions, so that both the length of the route and its order matter in
        // the comparison.
        p.setRoute({eOrientation::right, eOrientation::bottom, eOrientation::topLeft});
        p.setGoBackFlag(true);
        p.setExitMemory(exitMemory);
    };

    // A non-default body for each class that exists; the ids missing here
    // have no class yet and the factory makes nothing for them.
    using T = eActionTypeId;
    // Maps a type id to the function that fills its action. An id without an entry is a statement
    // too: the loop below then expects the factory to return nothing for it.
    std::map<T, eFactoryFill> fills = {
        {T::animalAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eAnimalAction>(a);
            x.setAnchor(5, 6);
            x.setWalkable(walkable(6));
            x.setWaitTime(500);
            x.setMoveTime(1000);
        }},
        {T::cartTransporterAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eCartTransporterAction>(a);
            fillFactoryComeback(x, home);
            x.setBuilding(fPost.get());
            x.setTask({1, eResourceType(0x100), 3});
            // The same post serves as building and as target. The target is the last field of the
            // record and is missing in older saves, which OlderCartRecordsEndBeforeTheTarget
            // covers.
            x.setTarget(fPost.get());
            x.setNoTarget(true);
            x.setWaitingOutside(true);
        }},
        {T::collectAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eCollectAction>(a);
            x.setSoundCounter(42);
            x.setWorkTime(3500);
            x.setTile(home);
        }},
        {T::collectResourceAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eCollectResourceAction>(a);
            fillFactoryComeback(x, home);
            x.setHasResource(std::make_shared<eHasResourceObject>(2));
            x.setCartKind(2);
            x.setWalkable(walkable(10));
            x.setGoHome(true);
            x.setWaitTime(700);
            x.setFinishAfterDelivery(false);
            x.setAddRawOnDelivery(false);
            x.setCollectOnOwnTile(false);
            x.setSearchFailed(true);
        }},
        {T::dieAction, [](eCharacterAction& a) { a.increment(300); }},
        {T::artisanAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eArtisanAction>(a);
            fillFactoryComeback(x, home);
            x.setNoWork(true);
        }},
        {T::buildAction, [](eCharacterAction& a) { a.increment(50); }},
        {T::fireFighterAction, [&](eCharacterAction& a) {
            // The inherited patrol part is filled first, then the fields that the fire fighter
            // adds, so one round trip covers both parts of the record.
            patrol(a);
            auto& x = factoryAs<eFireFighterAction>(a);
            x.setFireMode(true);
            x.setScanTime(40);
            x.setFiresFought(3);
        }},
        {T::followAction, [](eCharacterAction& a) { factoryAs<eFollowAction>(a).setDistance(3); }},
        {T::godAttackAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eGodAttackAction>(a);
            x.setStage(5);
            x.setCurseTimer(1);
            x.setTargetedCurseTimer(2);
            x.setAttackTimer(3);
            x.setTargetedAttackTimer(4);
            x.setGodFightTimer(5);
            x.setSpecialTimer(6);
        }},
        {T::godVisitAction, [](eCharacterAction& a) {
            auto& x = factoryAs<eGodVisitAction>(a);
            x.setStage(2);
            x.setBlessTimer(21);
            x.setSoldierTimer(22);
        }},
        {T::godWorshippedAction, [](eCharacterAction& a) {
            auto& x = factoryAs<eGodWorshippedAction>(a);
            x.setStage(7);
            x.setBlessTimer(11);
            x.setSoldierTimer(12);
            x.setInvasionTimer(13);
            x.setHuntTimer(14);
        }},
        {T::godMonsterActionInd, [&](eCharacterAction& a) {
            // The running sub-action is what makes this body differ from the default one: its time
            // of 1234 has to survive inside the record of the action that holds it.
            const auto w = makeSelfRef<eWaitAction>(fWalker.get());
            w->setTime(1234);
            factoryAs<eComplexAction>(a).setCurrentAction(w);
        }},
        {T::growerAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eGrowerAction>(a);
            fillFactoryComeback(x, home);
            x.setKind(1);
            x.setFinishAfterDelivery(false);
            x.setGroomCount(6);
            x.setSearchFailed(true);
        }},
        {T::heroAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eHeroAction>(a);
            fillFactoryComeback(x, home);
            x.setHeroState(3);
            x.setLookTime(100);
            x.setDefendTime(200);
            x.setLeaveAfterFight(true);
        }},
        {T::takeCattleAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eTakeCattleAction>(a);
            fillFactoryComeback(x, home);
            x.setStage(2);
            x.setSearchFailed(true);
        }},
        {T::huntAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eHuntAction>(a);
            fillFactoryComeback(x, home);
            x.setSearchFailed(true);
        }},
        {T::wolfAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eWolfAction>(a);
            x.setAnchor(3, 4);
            x.setHunting(true);
            x.setMoveTime(1234);
        }},
        {T::replaceCattleAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eReplaceCattleAction>(a);
            fillFactoryComeback(x, home);
            x.setCalf(fCalf.get());
        }},
        {T::moveAroundAction, [](eCharacterAction& a) {
            auto& x = factoryAs<eMoveAroundAction>(a);
            x.setRadius(7);
            x.setTime(900);
        }},
        {T::movePathAction, [](eCharacterAction& a) { factoryAs<eMovePathAction>(a).setMaxSteps(33); }},
        {T::moveToAction, [&](eCharacterAction& a) {
            // The callback names fOther, not the walker that owns the action, so a reader that put
            // in the owner instead would be noticed in the second save.
            a.setFinishAction(std::make_shared<eChar_fightFinish>(*fBoard, fOther.get()));
            const auto w = makeSelfRef<eWaitAction>(fWalker.get());
            w->setTime(50);
            factoryAs<eComplexAction>(a).setCurrentAction(w);
        }},
        {T::patrolAction, patrol},
        {T::patrolMoveAction, [](eCharacterAction& a) { factoryAs<ePatrolMoveAction>(a).setMaxSteps(12); }},
        {T::settlerAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eSettlerAction>(a);
            fillFactoryComeback(x, home);
            x.setPeople(8);
            x.setHouseSearchFailed(true);
        }},
        {T::shepherdAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eShepherdAction>(a);
            fillFactoryComeback(x, home);
            x.setBuilding(shed.get());
            x.setFinishOnReturn(false);
            x.setGroomCount(4);
            x.setNoAnimal(true);
        }},
        {T::traderAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eTraderAction>(a);
            fillFactoryComeback(x, home);
            x.setWalkable(walkable(3));
            x.setSellBudget(-40);
            x.setBuyBudget(600);
            // Trade post and unpack building are separate references in the record, though both
            // name the same post here. LoadedActionsPointAtTheSavedObjects leaves the second one
            // null.
            x.setTradePost(fPost.get());
            x.setUnpackBuilding(fPost.get());
            x.setArrived(true);
            x.setFinishedTrading(true);
            x.setUnreachable(true);
        }},
        {T::sickDisgruntledAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eSickDisgruntledAction>(a);
            fillFactoryComeback(x, home);
            x.setWandered(true);
        }},
        {T::soldierAction, [](eCharacterAction& a) {
            auto& x = factoryAs<eSoldierAction>(a);
            x.setChaseWhileWalking(true);
            x.setMarching(true);
        }},
        {T::waitAction, [](eCharacterAction& a) { factoryAs<eWaitAction>(a).setTime(1234); }},
        // The archer's patrol over the walls becomes its sub-action.
        {T::archerAction, [](eCharacterAction& a) { factoryAs<eArcherAction>(a).decide(); }},
        {T::monsterAction, [&](eCharacterAction& a) {
            auto& x = factoryAs<eMonsterAction>(a);
            x.setHomeTile(home);
            x.setAggressivity(2);
            x.setState(3);
            x.setAttackTime(4321);
        }},
        {T::fightAction, [&](eCharacterAction& a) {
            factoryAs<eFightAction>(a).setOpponent(fOther.get());
        }},
        {T::defendCityAction, [](eCharacterAction& a) {
            factoryAs<eDefendCityAction>(a).setStage(3);
        }},
        {T::attackCityAction, [](eCharacterAction& a) {
            factoryAs<eAttackCityAction>(a).setStage(4);
        }},
        {T::triremeAction, [&](eCharacterAction& a) {
            factoryAs<eTriremeAction>(a).setHomeWharf(wharf.get());
        }},
        {T::dionysusFollowAction, [](eCharacterAction& a) { factoryAs<eFollowAction>(a).setDistance(4); }},
    };
    // The gods' help actions: a state, and the goods gods an amount left.
    for(int id = 14; id <= 27; id++) {
        fills[static_cast<T>(id)] = [](eCharacterAction& a) {
            factoryAs<eGodHelpAction>(a).setState(2);
            // A null cast is a normal outcome here, unlike in factoryAs: ids 14 to 27 share one
            // fill, and only some of their classes have an amount to set.
            if(const auto p = dynamic_cast<eProvideResourceHelpAction*>(&a)) p->setAmountLeft(5);
        };
    }

    // Walks the ids 0 to 50 with no gaps. A class added to the factory without a fill above fails
    // here, and so does a fill whose id the factory does not make.
    for(int id = 0; id <= 50; id++) {
        SCOPED_TRACE(id);
        const auto type = static_cast<T>(id);
        const auto made = createCharacterAction(fWalker.get(), type);
        const auto fill = fills.find(type);
        if(fill == fills.end()) {
            EXPECT_FALSE(made);
            continue;
        }
        // An assert, because the lines below dereference the action; a null one ends the whole
        // test, not just this id.
        ASSERT_TRUE(made);
        EXPECT_EQ(made->type(), type);
        EXPECT_TRUE(made->selfRefIsSet());
        // Saved before the fill, as the reference for the default body. If the fill left the bytes
        // unchanged, the round trip would prove nothing about the fields, so equality counts as a
        // failure.
        const std::vector<char> plain = savedBytes(*made);
        fill->second(*made);
        const std::vector<char> saved = savedBytes(*made);
        EXPECT_NE(saved, plain) << "the body is not the default one";

        const auto back = load(saved);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->type(), type);
        // With a dereferenced pointer typeid gives the class of the object itself, so a reader
        // that built only a base class is caught even if it reports the same type id.
        EXPECT_EQ(typeid(*back), typeid(*made));
        // Saving the loaded action again compares all written fields at once, without a getter for
        // each. A field that was written but not kept by the reader returns as its default and
        // changes the bytes.
        EXPECT_EQ(savedBytes(*back), saved);
        // Equal bytes show that the id was kept. For these two actions the resolved pointer is
        // compared as well, with the building made at the top of this test.
        if(type == T::triremeAction) {
            EXPECT_EQ(dynamic_cast<eTriremeAction&>(*back).homeWharf(), wharf.get());
        }
        if(type == T::shepherdAction) {
            EXPECT_EQ(dynamic_cast<eShepherdAction&>(*back).building(), shed.get());
        }
    }
}

// Loads on the board that the actions were saved from, so each resolved reference can be compared
// with the original pointer.
TEST_F(ActionFactoryTest, LoadedActionsPointAtTheSavedObjects) {
    fBoard->assignIoIds();
    const auto trader = makeSelfRef<eTraderAction>(fWalker.get());
    trader->setTradePost(fPost.get());
    const auto calf = makeSelfRef<eReplaceCattleAction>(fWalker.get(), fCalf.get());
    const auto animal = makeSelfRef<eAnimalAction>(fWalker.get(), 4, 9,
                                                   std::make_shared<eWalkableObject>(6), 0);
    animal->setWaitTime(250);

    const auto trader2 = std::dynamic_pointer_cast<eTraderAction>(load(savedBytes(*trader)));
    ASSERT_TRUE(trader2);
    EXPECT_EQ(trader2->tradePost(), fPost.get());
    // The unpack building was not set, so this checks that an absent reference comes back as null
    // and does not pick up the trade post stored just before it.
    EXPECT_EQ(trader2->unpackBuilding(), nullptr);
    const auto calf2 = std::dynamic_pointer_cast<eReplaceCattleAction>(load(savedBytes(*calf)));
    ASSERT_TRUE(calf2);
    EXPECT_EQ(calf2->calf(), fCalf.get());
    const auto animal2 = std::dynamic_pointer_cast<eAnimalAction>(load(savedBytes(*animal)));
    ASSERT_TRUE(animal2);
    EXPECT_EQ(animal2->anchorX(), 4);
    EXPECT_EQ(animal2->anchorY(), 9);
    ASSERT_TRUE(animal2->walkable());
    EXPECT_EQ(animal2->walkable()->kind(), 6);
    EXPECT_EQ(animal2->waitTime(), 250);
    // This test sets no move time, so 3000 is the value the action got when it was made, carried
    // through the save beside the changed wait time.
    EXPECT_EQ(animal2->moveTime(), 3000);
}

// A building reference of a trader's or a trireme's action that names a
// building of another kind fails the load naming the field; the walker
// given what was read plays on.
TEST_F(ActionFactoryTest, BuildingReferencesOfAnotherKindFailTheLoad) {
    const auto wharf = makeSelfRef<eTriremeWharf>(fBoard.get(), 0, 0);
    const auto shed = makeSelfRef<eCardingShed>(fBoard.get(), 0);
    fBoard->assignIoIds();
    const auto trader = makeSelfRef<eTraderAction>(fWalker.get());
    trader->setTradePost(fPost.get());
    const auto trireme = makeSelfRef<eTriremeAction>(wharf.get(), fWalker.get());
    // One damaged save: the action to write, the place of its building reference and the error
    // text expected after loading.
    struct eCase {
        std::shared_ptr<eCharacterAction> action;
        size_t fromEnd; // where the reference starts, counted from the end
        std::string error;
    };
    // Both references lie near the end of their records, so they are found by counting back. For
    // the trader 4 + 4 + 3 = 11: the post's id starts 11 bytes before the end.
    const eCase cases[] = {
        // The post's io-id, then the unpack building's and three flags.
        {trader, 4 + 4 + 3, "trader's trade post names another kind of building"},
        {trireme, 4, "trireme's home wharf names another kind of building"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.error);
        std::vector<char> bytes = savedBytes(*c.action);
        // The shed has a valid id on this board, so the lookup finds a building. The load has to
        // fail because of the building's kind, not because the id is unknown.
        const int32_t id = shed->ioId();
        // Overwrites just the four bytes of the reference. The size and all other fields stay as
        // written, so nothing else in the record can cause the error.
        std::memcpy(bytes.data() + bytes.size() - c.fromEnd, &id, 4);
        eReadStream src(bytes.data(), bytes.size());
        src.readFormatHeader();
        const auto back = readCharacterAction(src, fOther.get());
        // Reading the record still yields an action, since the id is matched with a building only
        // in handleFixups. That is why the error text is compared after that call.
        ASSERT_TRUE(back);
        src.handleFixups();
        EXPECT_EQ(src.error(), c.error);
        // The walker gets a tile before the action, then runs three ticks of 50 with it. This
        // shows that an action whose reference was refused can still be advanced.
        fOther->changeTile(fBoard->tileAtCell(2, 3));
        fOther->setAction(back);
        for(int i = 0; i < 3; i++) fOther->incTime(50);
        // Lets work that the ticks may have handed to the board's workers end before the next case
        // gives the same walker another action.
        fBoard->waitForWorkers();
    }
}

// Writes a cart in the present form but reads it as an old one. The load helper does not fit here,
// as it expects a header and a record read to its end.
TEST_F(ActionFactoryTest, OlderCartRecordsEndBeforeTheTarget) {
    fBoard->assignIoIds();
    const auto cart = makeSelfRef<eCartTransporterAction>(fWalker.get(), fPost.get());
    // Set on purpose: a null target after loading then means that the field was not read, not that
    // it was empty when saved.
    cart->setTarget(fPost.get());
    std::vector<char> bytes(4096);
    eWriteStream dst(bytes.data(), bytes.size());
    writeCharacterAction(dst, cart.get());
    bytes.resize(dst.length());
    // Without a format header the stream reads as version 0: the record
    // ends with its flags, so the last four bytes (the target) are left.
    eReadStream src(bytes.data(), bytes.size());
    const auto back = std::dynamic_pointer_cast<eCartTransporterAction>(
            readCharacterAction(src, fWalker.get()));
    ASSERT_TRUE(back);
    EXPECT_EQ(src.position() + 4, bytes.size());
    src.handleFixups();
    EXPECT_EQ(back->building(), fPost.get());
    // The building, which belongs to the old form too, is resolved as usual, while the target
    // keeps its null default.
    EXPECT_EQ(back->target(), nullptr);
}

// Puts an invalid direction into an otherwise good record. The place of the byte is found by
// comparison, so the test does not depend on the length of the parts before it.
TEST_F(ActionFactoryTest, PatrolRouteDirectionOutsideTheCompassFailsTheLoad) {
    const auto p = makeSelfRef<ePatrolAction>(fWalker.get(), eActionTypeId::patrolAction);
    p->setRoute({eOrientation::right});
    std::vector<char> bytes = savedBytes(*p);
    // The route's one direction sits after the comeback part; find it by
    // writing the same action with another direction.
    p->setRoute({eOrientation::left});
    const std::vector<char> other = savedBytes(*p);
    // The two saves differ only in the direction, so they have equal length and their first
    // differing byte belongs to it. The assert on at below rules out that no difference was found.
    ASSERT_EQ(bytes.size(), other.size());
    size_t at = 0;
    while(at < bytes.size() && bytes[at] == other[at]) at++;
    ASSERT_LT(at, bytes.size());
    bytes[at] = 9;
    eReadStream src(bytes.data(), bytes.size());
    src.readFormatHeader();
    // Here the read itself fails and gives no action, unlike a building of the wrong kind, which
    // is noticed only when references are resolved.
    EXPECT_FALSE(readCharacterAction(src, fWalker.get()));
    EXPECT_TRUE(src.failed());
    // Finding the number 9 in the message confirms that the changed byte was the direction and
    // that the load failed for this reason.
    EXPECT_NE(src.error().find("patrol route direction 9"), std::string::npos) << src.error();
}
