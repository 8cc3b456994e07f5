/*
 * Tests the action that drives an attacking god. A test places a god on the board, sets the
 * action's stage or timers directly, then calls decide(), increment() or the character's
 * incTime(), and reads the outcome from the pose, the current sub-action, the stack of saved
 * actions and the timers. decide() moves the visit from stage to stage, while increment() runs the
 * timed curses, attacks and fights. The later tests cover the effects gods bring on arrival,
 * buildings that block the walk, and the saved form of the action.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "board/ereadstream.h"
#include "buildings/sanctuaries/esanctuary.h"
#include "characters/actions/echaractercallbacks.h"
#include "characters/actions/edionysusfollowaction.h"
#include "characters/actions/efindfailfunc.h"
#include "characters/actions/egodactioncallbacks.h"
#include "characters/actions/egodattackaction.h"
#include "characters/actions/egodobsticlehandler.h"
#include "characters/actions/egodvisitaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/epatrolmoveaction.h"
#include "characters/monsters/esatyr.h"
#include "godactiontestutil.h"
#include "support/charactertestutil.h"
#include "support/randomtestutil.h"

namespace {
using G = eGodType;

// A building of any type on one tile.
class eTypedBuilding : public eBuilding {
public:
    // The type comes in as a plain int so that test tables can hold bare numbers; the cast does
    // not check it.
    eTypedBuilding(eGameBoard* board, int type)
        : eBuilding(board, static_cast<eBuildingType>(type), 1, 1, 0) {}
};

// The fixture takes the board, the city and the character helpers from eGodWorld, and adds
// shortcuts for placing a building and for setting up an attacker that is already walking.
class GodAttackTest : public ::testing::Test, public eGodWorld {
protected:
    // The coordinates go through tile() first, and the building is placed at that tile's own x()
    // and y(). The caller gets the pointer and calls erase() on it when a later step needs the
    // ground free.
    std::shared_ptr<eTypedBuilding> buildingAt(int type, int x, int y) {
        eTile* const t = tile(x, y);
        return placeNew<eTypedBuilding>(*board, t->x(), t->y(), 1, 1, board.get(), type);
    }
    // An attacking god (owner city -2) with its action, walking.
    std::shared_ptr<eGodAttackAction> attacker(G type, int x, int y,
                                               std::shared_ptr<eCharacter>* out) {
        *out = god(type, eGod::attacking, -2, x, y);
        // The god comes back through out and the action as the return value, because the tests
        // need both: the action to set stages and timers, the god to check pose and tile.
        auto a = drive<eGodAttackAction>(**out);
        walk(*a);
        return a;
    }
};
}

TEST_F(GodAttackTest, TimersStartAtTheFirstDrawsInTheSavedOrder) {
    const auto c = god(G::ares, eGod::attacking, -2, kGodX, kGodY);
    // Seeding twice with 77 replays the same sequence: the first run records six draws, the second
    // feeds the constructor. The god is created before either seeding, so that nothing it might
    // draw can shift the sequence. An extra draw in the constructor before or between the timers,
    // or a changed order, breaks the comparison.
    seedRandom(77);
    std::vector<int> draws;
    for(int i = 0; i < 6; i++) draws.push_back(randomInt() % 2000);
    seedRandom(77);
    const auto a = makeSelfRef<eGodAttackAction>(c.get());
    EXPECT_EQ(a->stage(), 0);
    EXPECT_EQ(std::vector<int>({a->curseTimer(), a->targetedCurseTimer(), a->attackTimer(),
                                a->targetedAttackTimer(), a->godFightTimer(),
                                a->specialTimer()}),
              draws);
    EXPECT_EQ(a->sanctuary(), nullptr);
}

TEST_F(GodAttackTest, StagesMoveOnInOrder) {
    // In these rows a pose of -1 means that the pose is not checked; for a wait it also means that
    // the sub-action must be a heat map wait. The row for stage 5 is a wait with pose 16, so it
    // skips that heat map check.
    const struct {
        int stage;
        int next;
        int pose;
        eActionTypeId sub;
    } cases[] = {
            {1, 2, -1, eActionTypeId::waitAction},
            {2, 3, 3, eActionTypeId::patrolMoveAction},
            {3, 4, -1, eActionTypeId::waitAction},
            {4, 5, 3, eActionTypeId::patrolMoveAction},
            {5, 6, 16, eActionTypeId::waitAction},
    };
    roadRow(kGodX, kGodY, 6);
    for(const auto& k : cases) {
        SCOPED_TRACE(k.stage);
        std::shared_ptr<eCharacter> c;
        const auto a = attacker(G::ares, kGodX, kGodY, &c);
        // The stage is set by hand, so each row tests a single step on a fresh god and does not
        // depend on the row before it.
        a->setStage(k.stage);
        a->decide();
        EXPECT_EQ(a->stage(), k.next);
        ASSERT_TRUE(a->currentAction());
        EXPECT_EQ(a->currentAction()->type(), k.sub);
        if(k.pose >= 0) { EXPECT_EQ(static_cast<int>(c->actionType()), k.pose); }
        if(k.sub == eActionTypeId::patrolMoveAction) {
            EXPECT_EQ(std::static_pointer_cast<ePatrolMoveAction>(a->currentAction())->maxSteps(),
                      100);
        } else if(k.pose < 0) {
            EXPECT_TRUE(eGodMonsterAction::isHeatMapWait(a->currentAction().get()));
        }
        deliver();
        // Taking the god off its tile leaves the spot free for the god of the next row.
        c->changeTile(nullptr);
    }

    // Stage 0 appears on a tile of the city; without one the god leaves.
    std::shared_ptr<eCharacter> c;
    const auto a = attacker(G::ares, kGodX, kGodY, &c);
    // The god is taken off the board first, so the tile checked below can only come from decide().
    c->changeTile(nullptr);
    a->decide();
    EXPECT_EQ(a->stage(), 1);
    EXPECT_TRUE(c->tile());
    EXPECT_EQ(c->actionType(), eCharacterActionType::appear);
    std::shared_ptr<eCharacter> lost;
    const auto b = attacker(G::ares, kGodX, kGodY, &lost);
    lost->changeTile(nullptr);
    lost->setBoardCityId(4);
    b->decide();
    EXPECT_FALSE(lost->tile());
    // Stage 6 leaves; a stage beyond does nothing.
    a->setStage(7);
    // The walk gives decide() something to replace: finding the same pointer afterwards shows that
    // stage 7 left the current action alone.
    const auto w = walk(*a);
    a->decide();
    EXPECT_EQ(a->currentAction(), w);
    a->setStage(6);
    a->decide();
    EXPECT_FALSE(c->tile());
}

// Ares, Artemis, Athena and Tesk have a period of 8000 and the other ten values of the type 12000.
// The second half shows the period at work in increment().
TEST_F(GodAttackTest, AttackPeriodIsShorterForTheWarlikeGods) {
    for(int g = 0; g < 14; g++) {
        const auto god = static_cast<G>(g);
        const bool warlike =
                god == G::ares || god == G::artemis || god == G::athena || god == G::tesk;
        std::shared_ptr<eCharacter> c;
        const auto a = attacker(god, kGodX, kGodY, &c);
        EXPECT_EQ(a->attackPeriod(), warlike ? 8000 : 12000) << g;
        c->changeTile(nullptr);
    }
    // Ares searches after more than 8,000 ms, Apollo after more than
    // 12,000; a miss waits half that.
    for(const G god : {G::ares, G::apollo}) {
        std::shared_ptr<eCharacter> c;
        const auto a = attacker(god, kGodX, kGodY, &c);
        // With the other five timers at zero, one millisecond brings none of them due, and only
        // the attack can act. It goes from 8000 to 8001: for Ares that is above 8000, the search
        // finds nothing and the timer drops to half the period, 4000. For Apollo 8001 is still
        // below 12000, so it just keeps counting.
        a->setCurseTimer(0);
        a->setTargetedAttackTimer(0);
        a->setTargetedCurseTimer(0);
        a->setGodFightTimer(0);
        a->setSpecialTimer(0);
        a->setAttackTimer(8000);
        a->increment(1);
        EXPECT_EQ(a->attackTimer(), god == G::ares ? 4000 : 8001);
        c->changeTile(nullptr);
    }
}

TEST_F(GodAttackTest, TheFirstCastEndsTheRangeActsButTheFightNever) {
    // The timers start one above their limits, and the columns hold what is left afterwards. A
    // cast resets its timer to 0, a miss sets it to half the limit (6001 becomes 3000, 7501
    // becomes 3750), and an act that was not reached keeps its value. The fight timer goes from
    // 1001 to 1 whether or not a god was found, but stays at 1001 when the curse has cast.
    const struct {
        bool house;
        bool friendlyGod;
        int pose;
        int curse, attack, targetedAttack, targetedCurse, fight, special;
    } cases[] = {
            // The curse casts: nothing else is looked at.
            {true, true, 18, 0, 12001, 4001, 3001, 1001, 7501},
            // Every act misses and a god is fought: the plague waits while
            // Apollo fights.
            {false, true, 5, 3000, 6000, 2000, 1500, 1, 7501},
            // Without a god to fight the plague searches too.
            {false, false, 3, 3000, 6000, 2000, 1500, 1, 3750},
    };
    for(const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.house) + " " + std::to_string(k.friendlyGod));
        const auto house = k.house ? buildingAt(2, kGodX + 3, kGodY) : nullptr;
        std::shared_ptr<eCharacter> friendly;
        std::shared_ptr<eTestGodAction> fa;
        if(k.friendlyGod) {
            friendly = god(G::dionysus, eGod::visiting, 0, kGodX + 2, kGodY + 2);
            fa = drive<eTestGodAction>(*friendly);
            walk(*fa);
        }
        std::shared_ptr<eCharacter> c;
        const auto a = attacker(G::apollo, kGodX, kGodY, &c);
        a->setCurseTimer(6001);
        a->setAttackTimer(12001);
        a->setTargetedAttackTimer(4001);
        a->setTargetedCurseTimer(3001);
        a->setGodFightTimer(1001);
        a->setSpecialTimer(7501);
        // Zero milliseconds are enough, since the timers are already past their limits, and the
        // untouched ones can then be compared exactly.
        a->increment(0);
        EXPECT_EQ(static_cast<int>(c->actionType()), k.pose);
        EXPECT_EQ(a->curseTimer(), k.curse);
        EXPECT_EQ(a->attackTimer(), k.attack);
        EXPECT_EQ(a->targetedAttackTimer(), k.targetedAttack);
        EXPECT_EQ(a->targetedCurseTimer(), k.targetedCurse);
        EXPECT_EQ(a->godFightTimer(), k.fight);
        EXPECT_EQ(a->specialTimer(), k.special);
        if(k.pose == 18) {
            const auto act = std::dynamic_pointer_cast<eLookForBlessGodAct>(castOf(*a).act);
            ASSERT_TRUE(act);
            // A curse uses the same act as a blessing, with a negative value.
            EXPECT_EQ(act->blessing(), -1.0);
            EXPECT_EQ(played(G::apollo, 11), 1);
        }
        // The god that is fought is interrupted too: its walk goes onto its own stack of saved
        // actions. When the curse casts first, the fight is not reached and that stack stays
        // empty.
        if(fa) { EXPECT_EQ(fa->savedActions().size(), k.pose == 5 ? 1u : 0u); }
        // The gods, the house and the recorded sounds are cleared because the rows share one
        // board; a leftover house would give the curse a target in the rows that expect a miss.
        c->changeTile(nullptr);
        if(friendly) friendly->changeTile(nullptr);
        if(house) house->erase();
        recorder.fSounds.clear();
    }
}

TEST_F(GodAttackTest, AtlasFreezesTheCitizensOnHisTileWalkingOrNot) {
    std::shared_ptr<eCharacter> atlas;
    const auto a = attacker(G::atlas, kGodX, kGodY, &atlas);
    std::vector<std::shared_ptr<eCharacter>> citizens;
    for(const int type : {1, 17, 30}) citizens.push_back(walker(type, 0, kGodX, kGodY));
    const auto soldier = fighter(45, 0, kGodX, kGodY);
    const auto soldierAction = makeSelfRef<eWaitAction>(soldier.get());
    soldier->setAction(soldierAction);
    const auto elsewhere = walker(17, 0, kGodX + 1, kGodY);
    // The second pass runs on citizens who are already frozen and must find them in the same
    // state, with Atlas now in the appear pose.
    for(const bool walking : {true, false}) {
        SCOPED_TRACE(walking);
        atlas->setActionType(walking ? eCharacterActionType::walk : eCharacterActionType::appear);
        a->increment(10);
        for(const auto& w : citizens) {
            EXPECT_EQ(w->actionType(), eCharacterActionType::stand);
            const auto wait = std::dynamic_pointer_cast<eWaitAction>(w->action());
            ASSERT_TRUE(wait);
            EXPECT_EQ(wait->time(), 20000);
            const auto die =
                    std::dynamic_pointer_cast<eChar_killWithCorpseFinish>(wait->finishAction());
            ASSERT_TRUE(die);
            EXPECT_TRUE(die->withCorpse());
            EXPECT_EQ(die->character(), w.get());
            // One object serves as both finish and fail action, so the citizen dies whether the
            // wait runs out or is broken off.
            EXPECT_EQ(wait->failAction(), die);
        }
        EXPECT_EQ(soldier->action(), soldierAction);
        EXPECT_FALSE(elsewhere->action());
    }
    // Twenty seconds later a frozen citizen dies with a corpse.
    const auto& w = citizens[0];
    // The wait lasts 20000 ms; 21 steps of 1000 ms pass its end with one step to spare.
    for(int i = 0; i < 21; i++) w->incTime(1000);
    EXPECT_EQ(w->actionType(), eCharacterActionType::die);
}

TEST_F(GodAttackTest, DionysusArrivesWithThreeSatyrsInALine) {
    std::shared_ptr<eCharacter> c;
    const auto a = attacker(G::dionysus, kGodX, kGodY, &c);
    a->setStage(1);
    a->decide();
    EXPECT_EQ(a->stage(), 2);
    EXPECT_TRUE(eGodMonsterAction::isHeatMapWait(a->currentAction().get()));
    std::vector<eCharacter*> satyrs;
    // The satyrs are gathered in the order of the tile's list, and the checks below rely on that
    // being their order in the line: the first follows the god, the second the first, the third
    // the second.
    for(const auto& o : c->tile()->characters()) {
        if(o->type() == 111) satyrs.push_back(o.get());
    }
    ASSERT_EQ(satyrs.size(), 3u);
    eCharacter* followed = c.get();
    for(size_t i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(dynamic_cast<eSatyr*>(satyrs[i]));
        EXPECT_EQ(satyrs[i]->cityId(), -2);
        const auto f = std::dynamic_pointer_cast<eDionysusFollowAction>(satyrs[i]->action());
        ASSERT_TRUE(f);
        EXPECT_EQ(f->followed(), followed);
        // Only the last satyr draws citizens into the line.
        EXPECT_EQ(f->recruit(), i < 2 ? satyrs[i + 1] : nullptr);
        followed = satyrs[i];
    }
}

TEST_F(GodAttackTest, HadesKillsTheCitizensOfEveryCityAndCursesThePalace) {
    const auto other = board->addBoardCity(1);
    (void)other;
    const auto palace = buildingAt(2, kGodX + 6, kGodY + 6);
    city->setPalace(palace.get());
    const auto near = walker(17, 0, kGodX + 1, kGodY);
    near->setActionType(eCharacterActionType::walk);
    const auto far = walker(30, 1, kGodX - 10, kGodY + 20);
    // This walker belongs to another city and stands well away from the god, so its death shows
    // that neither city nor distance limits the effect.
    far->setBoardCityId(1);
    far->setActionType(eCharacterActionType::walk);
    const auto dying = walker(17, 0, kGodX + 2, kGodY);
    dying->setActionType(eCharacterActionType::die);
    const auto soldier = fighter(45, 0, kGodX + 1, kGodY);
    std::shared_ptr<eCharacter> c;
    const auto a = attacker(G::hades, kGodX, kGodY, &c);
    a->arrivalEffect();
    EXPECT_EQ(near->actionType(), eCharacterActionType::die);
    EXPECT_EQ(far->actionType(), eCharacterActionType::die);
    // A citizen who is already dying must not be killed a second time, so no new action is set on
    // him.
    EXPECT_FALSE(dying->action());
    EXPECT_EQ(soldier->actionType(), eCharacterActionType::stand);
    EXPECT_EQ(palace->blessing(), -1.0);
    EXPECT_EQ(palace->blessingTime(), 30000);

    // Another god brings nothing and kills nobody.
    const auto later = walker(17, 0, kGodX + 1, kGodY);
    later->setActionType(eCharacterActionType::walk);
    std::shared_ptr<eCharacter> ares;
    const auto b = attacker(G::ares, kGodX, kGodY + 1, &ares);
    // The count of characters on the tile is compared as well, which would show up any companions
    // brought along, as Dionysus does with his satyrs.
    const size_t onTile = ares->tile()->characters().size();
    b->arrivalEffect();
    EXPECT_TRUE(later->alive());
    EXPECT_EQ(ares->tile()->characters().size(), onTile);
}

TEST_F(GodAttackTest, ABuildingInTheWayIsKnockedDownAndTheWalkGoesOn) {
    // Only a building walkers may not cross stops the walk.
    std::shared_ptr<eCharacter> c;
    const auto a = attacker(G::ares, kGodX, kGodY, &c);
    const auto handler = createObsticleHandler(board.get(), 1);
    ASSERT_TRUE(std::dynamic_pointer_cast<eGodObsticleHandler>(handler));
    // The handler is created without an owner, so the god's action is attached before handle() is
    // called. A result of false means that the tile does not stop the walk; the empty tile after
    // the loop gives the same answer.
    handler->setOwner(a.get());
    for(const int type : {1, 71, 96 + 2, 123}) {
        const auto b = buildingAt(type, kGodX + 1, kGodY + 1);
        EXPECT_FALSE(handler->handle(tile(kGodX + 1, kGodY + 1))) << type;
        b->erase();
    }
    EXPECT_FALSE(handler->handle(tile(kGodX + 1, kGodY + 1)));
    c->changeTile(nullptr);

    // A corridor: the way found, a house is built across it.
    for(int i = -1; i <= 7; i++) {
        tile(kGodX + i, kGodY - 1)->setTerrain(eTerrain::water);
        tile(kGodX + i, kGodY + 1)->setTerrain(eTerrain::water);
    }
    tile(kGodX - 1, kGodY)->setTerrain(eTerrain::water);
    tile(kGodX + 7, kGodY)->setTerrain(eTerrain::water);
    const auto g = god(G::ares, eGod::attacking, -2, kGodX, kGodY);
    const auto ga = drive<eTestGodAction>(*g);
    ga->goToTarget(tile(kGodX + 6, kGodY), nullptr,
                   std::make_shared<eGodObsticleHandler>(board.get(), ga.get()), {},
                   std::make_shared<eWalkableObject>(0));
    // The path has to be delivered before the house is placed, so that the house is met during the
    // walk and not by the path search.
    deliver();
    const auto house = buildingAt(2, kGodX + 3, kGodY);
    bool cast = false;
    // The loop gives up after 400 steps of 50 ms, 20 seconds in all, so a god that gets stuck
    // fails the checks below and does not hang the test.
    for(int i = 0; i < 400 && g->tile() != tile(kGodX + 6, kGodY); i++) {
        g->incTime(50);
        deliver();
        // The fight pose can last over several steps, so the flag makes sure that the cast is
        // examined once, when it is first seen.
        if(g->actionType() == eCharacterActionType::fight2 && !cast) {
            cast = true;
            const eTestCast c3 = castOf(*ga);
            EXPECT_EQ(c3.count, 3);
            EXPECT_EQ(c3.time, 420);
            const auto act =
                    std::dynamic_pointer_cast<ePlayMonsterBuildingAttackSoundGodAct>(c3.act);
            ASSERT_TRUE(act);
            EXPECT_EQ(act->building(), house.get());
            const auto end = std::dynamic_pointer_cast<eGAA_destroyBuildingFinish>(c3.finish);
            ASSERT_TRUE(end);
            EXPECT_EQ(end->building(), house.get());
            EXPECT_EQ(ga->savedActions().size(), 1u);
        }
    }
    EXPECT_TRUE(cast);
    // The tile is compared with the house and not with null, so the check allows for something
    // else being left in its place. The test still holds the house, which keeps the pointer valid
    // for comparing.
    EXPECT_NE(tile(kGodX + 3, kGodY)->building(), house);
    EXPECT_EQ(g->tile(), tile(kGodX + 6, kGodY));
    EXPECT_EQ(played(G::ares, 10), 3);
}

TEST_F(GodAttackTest, TheEndOfTheActionClearsTheSendersGodAwayFlag) {
    const auto sanctuary = createSanctuary(eBuildingType::sanctuaryAres, 3, 3, board.get(), 0);
    sanctuary->setGodAway(true);
    {
        std::shared_ptr<eCharacter> c;
        auto a = attacker(G::ares, kGodX, kGodY, &c);
        a->setSanctuary(sanctuary.get());
        EXPECT_EQ(a->sanctuary(), sanctuary.get());
        // Detaching the action from the god is not enough, as the test still holds a reference.
        // The flag is cleared when a.reset() drops the last one and the action is destroyed.
        c->setAction(nullptr);
        EXPECT_TRUE(sanctuary->godAway());
        a.reset();
    }
    EXPECT_FALSE(sanctuary->godAway());
}

TEST_F(GodAttackTest, SavedBodyKeepsTheSanctuaryAndRefusesDamagedValues) {
    const auto sanctuary = createSanctuary(eBuildingType::sanctuaryAres, 3, 3, board.get(), 0);
    const auto house = buildingAt(2, kGodX + 3, kGodY);
    std::shared_ptr<eCharacter> c;
    const auto a = attacker(G::ares, kGodX, kGodY, &c);
    // The stage and the timers get different values, so that two fields mixed up in saving or
    // loading do not go unnoticed.
    a->setStage(4);
    a->setCurseTimer(11);
    a->setTargetedCurseTimer(12);
    a->setAttackTimer(13);
    a->setTargetedAttackTimer(14);
    a->setGodFightTimer(15);
    a->setSpecialTimer(16);
    a->setSanctuary(sanctuary.get());
    // A cast under way: the walk waits on the stack.
    a->saveCurrent();
    a->spawnGodMissile(eCharacterActionType::curse, c->type(), onTile(tile(kGodX + 3, kGodY)), 11, nullptr, nullptr);
    // The sanctuary is saved as an io-id, so the ids must be assigned before the action is
    // written.
    board->assignIoIds();
    std::vector<char> bytes;
    const auto back = std::dynamic_pointer_cast<eGodAttackAction>(roundTrip(*a, c.get(), &bytes));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->savedActions().size(), 1u);
    EXPECT_EQ(back->savedActions()[0].actionType, eCharacterActionType::walk);
    EXPECT_EQ(castOf(*back).time, 420);
    EXPECT_EQ(back->stage(), 4);
    EXPECT_EQ(back->specialTimer(), 16);
    EXPECT_EQ(back->sanctuary(), sanctuary.get());
    // Saving the loaded action again must give the same bytes, which also covers the timers that
    // are not compared one by one above.
    EXPECT_EQ(bytesOf(*back), bytesOf(*a));

    // The io-id of a building that is no sanctuary fails the load once the
    // references are resolved, and leaves the action without a sanctuary.
    std::vector<char> other = bytes;
    // The sanctuary's id is the last four bytes of the body. The house has a valid id of its own,
    // so the read itself succeeds and the error comes only from handleFixups().
    const int32_t houseId = house->ioId();
    std::memcpy(&other[other.size() - 4], &houseId, 4);
    {
        eReadStream src(other.data(), other.size());
        const auto loaded =
                std::dynamic_pointer_cast<eGodAttackAction>(readCharacterAction(src, c.get()));
        ASSERT_FALSE(src.failed()) << src.error();
        src.handleFixups();
        EXPECT_TRUE(src.failed());
        EXPECT_NE(src.error().find("sanctuary"), std::string::npos) << src.error();
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->sanctuary(), nullptr);
    }

    // Stage and timers, counted from the end of the body.
    const struct {
        size_t fromEnd;
        int32_t value;
        const char* field;
    } cases[] = {{32, 7, "stage"},          {32, -1, "stage"},
                 {28, -1, "curse timer"},   {24, -1, "targeted-curse timer"},
                 {20, INT_MIN, "attack timer"}, {16, -1, "targeted-attack timer"},
                 {12, -1, "god-fight timer"}, {8, -1, "special timer"}};
    for(const auto& k : cases) {
        SCOPED_TRACE(k.field);
        std::vector<char> bad = bytes;
        std::memcpy(&bad[bad.size() - k.fromEnd], &k.value, 4);
        eReadStream src(bad.data(), bad.size());
        readCharacterAction(src, c.get());
        EXPECT_TRUE(src.failed());
        EXPECT_NE(src.error().find(k.field), std::string::npos) << src.error();
    }

    // Timers at the int's limit load and play on.
    std::vector<char> full = bytes;
    // The offsets 28 to 8 cover the six timers and leave the stage and the sanctuary's id as they
    // were. The unsigned counter stops at 4, so it cannot wrap below zero.
    for(size_t fromEnd = 28; fromEnd >= 8; fromEnd -= 4) {
        const int32_t max = INT_MAX;
        std::memcpy(&full[full.size() - fromEnd], &max, 4);
    }
    eReadStream src(full.data(), full.size());
    const auto loaded =
            std::dynamic_pointer_cast<eGodAttackAction>(readCharacterAction(src, c.get()));
    ASSERT_FALSE(src.failed()) << src.error();
    src.handleFixups();
    ASSERT_TRUE(loaded);
    c->setAction(loaded);
    walk(*loaded);
    // Adding 100 ms to a timer at INT_MAX would overflow, so the timer has to stay at the limit.
    // The checks for values of at least 0 after twenty more steps would catch a wrap to a negative
    // number.
    c->incTime(100);
    // The curse found the house at once; the attack waits its turn.
    EXPECT_EQ(c->actionType(), eCharacterActionType::curse);
    EXPECT_EQ(loaded->attackTimer(), INT_MAX);
    for(int i = 0; i < 20; i++) c->incTime(100);
    EXPECT_GE(loaded->attackTimer(), 0);
    EXPECT_GE(loaded->godFightTimer(), 0);
}
