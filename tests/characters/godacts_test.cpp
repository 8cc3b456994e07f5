/*
 * Tests the acts that a god's cast carries: objects whose find() examines a tile for a target and
 * whose act() applies the effect. Searching acts remember what find() met, so it has to succeed
 * before act() does anything; acts given their target on construction find nothing and go straight
 * to act(). The tests cover creation by type id, the byte layout of saved acts, and then the
 * choice and effect of individual acts. They run on a small board with one city, in a world where
 * cities 1 to 5 have a team each.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

#include "audio/esounds.h"
#include "board/eboardcity.h"
#include "board/eplague.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "board/pooltestutil.h"
#include "buildings/ebuildingwithresource.h"
#include "buildings/houses/eelitehousing.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/production/eresourcebuilding.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/echaracteraction.h"
#include "characters/actions/eprovideresourcehelpaction.h"
#include "characters/gods/egodact.h"
#include "support/audiorecorder.h"
#include "support/charactertestutil.h"

namespace {
// A store that takes at most its limit of each resource and records what
// it is offered, in order.
class eGodActStore : public eBuildingWithResource {
public:
    explicit eGodActStore(eGameBoard* board)
        : eBuildingWithResource(board, eBuildingType::warehouse, 1, 1, 0) {}
    // The limit applies to each call and not to the stock, so a store with a limit of 10 takes 10
    // again on the next offer. The return value is what was taken, from which the acts work out
    // what is left.
    int add(eResourceType type, int n) override {
        // The offer is noted before the limit is applied, so fOffers shows what an act tried to
        // give even when little or nothing was taken.
        fOffers.push_back({static_cast<int>(type), n});
        const auto it = fLimits.find(static_cast<int>(type));
        const int taken = it == fLimits.end() ? n : std::min(n, it->second);
        fStored[static_cast<int>(type)] += taken;
        return taken;
    }
    // A resource without an entry is taken in full, while an entry of 0 refuses it.
    std::map<int, int> fLimits;
    std::map<int, int> fStored;
    std::vector<std::pair<int, int>> fOffers;
};

// A world of six cities, city i owned by player i whose team is i (city 0
// has none), and a board with a city covering it all.
class GodActTest : public ::testing::Test {
protected:
    GodActTest() {
        for(int i = 0; i < 6; i++) fWorld.addCity(std::make_shared<eWorldCity>(i));
        // The loop starts at 1 and gives player and team the city's own number, so tests can use
        // one number for all three.
        for(int i = 1; i < 6; i++) {
            fWorld.setCityPlayer(i, i);
            fWorld.setPlayerTeam(i, i);
        }
        fBoard = makeSelfRef<eGameBoard>(&fWorld);
        // Two threads are requested whatever the machine has, which keeps the set-up the same
        // everywhere.
        fBoard->threadPool().setHardwareConcurrency(2);
        fBoard->resize(20, 40);
        fCity = addWholeBoardCity(*fBoard, 0);
    }
    // Background work may still use the board, so it must be finished before the members are
    // destroyed.
    ~GodActTest() override { fBoard->waitForWorkers(); }

    eTile* tile(int x, int y) {
        // The shift by 10 keeps tiles with a small x and a large y on the board. With row x + y
        // and column row / 2 - y, tile (0, 8) becomes (10, 8), in row 18 and column 1; unshifted
        // it would fall in column -4.
        eTile* const t = tileAtXY(fBoard.get(), x + 10, y);
        // A failed check is recorded but does not stop the test, so the caller still receives
        // null.
        EXPECT_TRUE(t) << x << ", " << y;
        return t;
    }
    template <typename T, typename... Args>
    std::shared_ptr<T> build(int x, int y, int w, int h, Args&&... args) {
        return placeNew<T>(*fBoard, x + 10, y, w, h, std::forward<Args>(args)...);
    }
    std::shared_ptr<eBuilding> plain(int x, int y, eBuildingType type) {
        return build<eBuilding>(x, y, 1, 1, fBoard.get(), type, 1, 1, 0);
    }
    std::shared_ptr<eTestWalker> walker(int type, int x, int y, eCityId cityId = 0) {
        // The type is the plain number of the character type. For gods it is 81 plus the god's
        // number, so 85 is Athena.
        auto c = makeWalker(*fBoard, type);
        c->setCityId(cityId);
        c->changeTile(tile(x, y));
        return c;
    }
    // Writes the act with its presence byte and type id and reads it back,
    // running the fix-ups.
    std::shared_ptr<eGodAct> roundTripAct(const eGodAct& act, std::vector<char>* out = nullptr) {
        // Targets are written as ids, so buildings and characters need theirs before the act is
        // written.
        fBoard->assignIoIds();
        std::vector<char> buffer(512);
        eWriteStream dst(buffer.data(), buffer.size());
        dst.writeGodAct(&act);
        // The buffer is cut to the bytes written, so its size can be compared with the expected
        // layout and the reader cannot run on into unused zeros.
        buffer.resize(dst.length());
        if(out) *out = buffer;
        eReadStream src(buffer.data(), buffer.size());
        auto back = src.readGodAct(fBoard.get());
        EXPECT_FALSE(src.failed()) << src.error();
        // Reading must consume exactly what was written. A body read too short or too long would
        // shift everything saved after it.
        EXPECT_EQ(src.position(), buffer.size());
        // Ids are turned back into pointers only here, so the act's targets must not be examined
        // before this.
        src.handleFixups();
        return back;
    }
    // Gone for good: off its tiles and deleted.
    void destroy(const std::shared_ptr<eBuilding>& b) {
        // Erasing takes the building off its tiles and queues it; clearing the queue drops the
        // board's hold. A caller that wants references to expire must also reset its own pointer.
        b->erase();
        fBoard->clearPendingDeletes();
    }

    eWorldBoard fWorld;
    std::shared_ptr<eGameBoard> fBoard;
    eBoardCity* fCity = nullptr;
};
}

// ---- factory and saved form ----

TEST_F(GodActTest, FactoryMakesEachActWithItsDefaults) {
    // The position in this list is the type id, which is also what saved acts store. Moving an
    // entry would mean that a stored id names another class.
    const std::vector<const std::type_info*> classes = {
        &typeid(eLookForSoldierAttackGodAct), &typeid(eLookForBlessGodAct),
        &typeid(ePlayMonsterBuildingAttackSoundGodAct), &typeid(ePlayFightGodHitSoundGodAct),
        &typeid(eLookForAttackGodAct), &typeid(eGodProvideResourceAct),
        &typeid(eGodProvideAgoraAct), &typeid(eGodProvideDrachmasAct), &typeid(eAtlasHelpAct),
        &typeid(eApolloHelpAct), &typeid(eAphroditeHelpAct), &typeid(eLookForPlagueGodAct),
        &typeid(eLookForEvictGodAct), &typeid(eLookForTargetedBlessGodAct),
        &typeid(eLookForTargetedAttackGodAct)};
    for(int id = 0; id < 15; id++) {
        const auto act = createGodAct(fBoard.get(), id);
        ASSERT_TRUE(act) << id;
        EXPECT_EQ(act->type(), id);
        // typeid yields the class of the object when given a reference to a polymorphic base.
        // Given the shared pointer, it would name the pointer's type.
        const eGodAct& made = *act;
        EXPECT_EQ(typeid(made), *classes[static_cast<size_t>(id)]) << id;
        EXPECT_EQ(act->board(), fBoard.get());
    }
    // Ids just below and above the valid range, and one far outside, give null instead of an act.
    for(const int id : {-1, 15, 1000}) EXPECT_FALSE(createGodAct(fBoard.get(), id)) << id;

    // The defaults are what an act holds before its saved body is read into it. -1 stands for no
    // team or city here.
    EXPECT_EQ(std::static_pointer_cast<eLookForSoldierAttackGodAct>(createGodAct(fBoard.get(), 0))
                      ->teamId(), -1);
    EXPECT_EQ(std::static_pointer_cast<eLookForBlessGodAct>(createGodAct(fBoard.get(), 1))
                      ->blessing(), 0.);
    const auto provide = std::static_pointer_cast<eGodProvideResourceAct>(
            createGodAct(fBoard.get(), 5));
    EXPECT_EQ(provide->resource(), eResourceType::meat);
    EXPECT_EQ(provide->count(), 0);
    EXPECT_EQ(std::static_pointer_cast<eGodProvideDrachmasAct>(createGodAct(fBoard.get(), 7))
                      ->cityId(), -1);
    const auto bless = std::static_pointer_cast<eLookForTargetedBlessGodAct>(
            createGodAct(fBoard.get(), 13));
    EXPECT_EQ(bless->godType(), eGodType::tesk);
    EXPECT_EQ(bless->blessing(), 0.);
    EXPECT_EQ(std::static_pointer_cast<eLookForTargetedAttackGodAct>(createGodAct(fBoard.get(), 14))
                      ->godType(), eGodType::tesk);
}

TEST_F(GodActTest, SavedBodiesRoundTripAndAnUnknownIdFailsTheRead) {
    const auto house = build<eSmallHouse>(2, 2, 2, 2, fBoard.get(), 0);
    const auto soldier = walker(52, 1, 1);
    const auto god = walker(84, 1, 2);
    const auto helper = makeSelfRef<eProvideResourceHelpAction>(god.get(),
                                                                eActionTypeId::athenaHelpAction,
                                                                eResourceType::oliveOil, 16);
    std::vector<char> bytes;

    auto a0 = std::static_pointer_cast<eLookForSoldierAttackGodAct>(roundTripAct(
            eLookForSoldierAttackGodAct(fBoard.get(), 3), &bytes));
    EXPECT_EQ(a0->teamId(), 3);
    // Present byte, id, team, target (none).
    EXPECT_EQ(bytes.size(), 1u + 4 + 4 + 4);

    eLookForAttackGodAct attack(fBoard.get(), god.get());
    // The search runs before saving so that the act has a building to write. The character stays
    // empty, since one act keeps one or the other.
    attack.find(tile(2, 2));
    const auto a4 = std::static_pointer_cast<eLookForAttackGodAct>(roundTripAct(attack, &bytes));
    // After the presence byte and the type id come three ids of 4 bytes: the attacker, the
    // building and the character.
    EXPECT_EQ(bytes.size(), 1u + 4 + 12);
    EXPECT_EQ(a4->attacker(), god.get());
    EXPECT_EQ(a4->targetBuilding(), house.get());
    EXPECT_FALSE(a4->targetCharacter());

    const auto a5 = std::static_pointer_cast<eGodProvideResourceAct>(roundTripAct(
            eGodProvideResourceAct(fBoard.get(), helper.get(), house.get(),
                                   eResourceType::oliveOil, 16), &bytes));
    // The size is asserted, not just expected, because the following checks index into the bytes.
    ASSERT_EQ(bytes.size(), 1u + 4 + 16);
    // Storage first, then the resource, count and help action.
    EXPECT_EQ(bytes[5], static_cast<char>(house->ioId()));
    // The low byte comes first: olive oil is 0x800, stored as 00 08 00 00, so byte 9 is 0 and byte
    // 10 is 8. The count follows at byte 13.
    EXPECT_EQ(bytes[9], 0);
    EXPECT_EQ(bytes[10], 0x08);
    EXPECT_EQ(bytes[13], 16);
    EXPECT_EQ(a5->storage(), house.get());
    EXPECT_EQ(a5->helpAction(), helper.get());
    EXPECT_EQ(a5->resource(), eResourceType::oliveOil);
    EXPECT_EQ(a5->count(), 16);

    const auto a7 = std::static_pointer_cast<eGodProvideDrachmasAct>(
            roundTripAct(eGodProvideDrachmasAct(fBoard.get(), 4)));
    EXPECT_EQ(a7->cityId(), 4);

    eLookForTargetedBlessGodAct bless(fBoard.get(), eGodType::aphrodite, -1.0);
    // The house has no blessing yet, so even an act with a negative amount finds it and has a
    // target to save.
    bless.find(tile(2, 2));
    const auto a13 = std::static_pointer_cast<eLookForTargetedBlessGodAct>(
            roundTripAct(bless, &bytes));
    // Building, then the 8-byte value, then the god.
    EXPECT_EQ(bytes.size(), 1u + 4 + 4 + 8 + 4);
    EXPECT_EQ(a13->target(), house.get());
    EXPECT_EQ(a13->blessing(), -1.0);
    EXPECT_EQ(a13->godType(), eGodType::aphrodite);

    eLookForTargetedAttackGodAct strike(fBoard.get(), eGodType::hera);
    const auto a14 = std::static_pointer_cast<eLookForTargetedAttackGodAct>(
            roundTripAct(strike, &bytes));
    // This act writes its god first, directly after the 5 leading bytes, unlike the targeted
    // blessing, which writes it last.
    EXPECT_EQ(bytes[5], 10);
    EXPECT_EQ(a14->godType(), eGodType::hera);

    const auto a3 = std::static_pointer_cast<ePlayFightGodHitSoundGodAct>(
            roundTripAct(ePlayFightGodHitSoundGodAct(fBoard.get(), god.get())));
    EXPECT_EQ(a3->god(), god.get());
    const auto a12 = std::static_pointer_cast<eLookForEvictGodAct>(
            roundTripAct(eLookForEvictGodAct(fBoard.get(), house.get())));
    EXPECT_EQ(a12->building(), house.get());

    // An id no act has: the read fails (its body cannot be skipped).
    const std::vector<char> unknown = {1, 15, 0, 0, 0, 7, 0, 0, 0};
    // The bytes are a presence flag, the id 15 and four bytes of a body. Fifteen is the first id
    // past the last act.
    eReadStream src(unknown.data(), unknown.size());
    EXPECT_FALSE(src.readGodAct(fBoard.get()));
    EXPECT_TRUE(src.failed());
    (void)soldier;
}

TEST_F(GodActTest, ExpiredTargetSavesMinusOneAndReadsBackAsNothing) {
    auto house = build<eSmallHouse>(2, 2, 2, 2, fBoard.get(), 0);
    house->setPeople(5);
    // The act does not keep the house alive; it only refers to it, which is what lets the target
    // expire below.
    eLookForEvictGodAct evict(fBoard.get(), house.get());
    std::vector<char> bytes;
    destroy(house);
    // The test's own pointer is the last hold on the house, so the reference expires here and not
    // in destroy().
    house.reset();
    const auto back = std::static_pointer_cast<eLookForEvictGodAct>(roundTripAct(evict, &bytes));
    // A presence byte, the type id 12, and -1 as four bytes of ones. The id -1 marks a target that
    // no longer exists, so the layout keeps its length.
    const std::vector<char> expected = {1, 12, 0, 0, 0, -1, -1, -1, -1};
    EXPECT_EQ(bytes, expected);
    EXPECT_FALSE(back->building());
    // Both the act read back and the original have lost their target and must simply do nothing.
    back->act();
    evict.act();
}

// ---- what each act finds and does ----

TEST_F(GodActTest, BlessingFindsOnlyBuildingsNeitherBlessedNorCursed) {
    // Small remainders of either sign count as no blessing. The limit lies between 0.01, which is
    // still accepted, and 0.02, which is not.
    const struct {
        double blessing;
        bool found;
    } cases[] = {{0.0, true}, {0.005, true}, {-0.005, true}, {0.01, true},
                 {0.02, false}, {-0.02, false}, {1.0, false}};
    const auto farm = plain(3, 3, eBuildingType::wheatFarm);
    const auto road = plain(5, 5, eBuildingType::road);
    for(const auto& k : cases) {
        farm->setBlessing(k.blessing, 100);
        // Both acts are made anew for each case, because a failed search would leave an earlier
        // target in place.
        eLookForBlessGodAct plainBless(fBoard.get(), 1.0);
        eLookForTargetedBlessGodAct targeted(fBoard.get(), eGodType::demeter, 1.0);
        EXPECT_EQ(plainBless.find(tile(3, 3)).tile == tile(3, 3), k.found) << k.blessing;
        EXPECT_EQ(targeted.find(tile(3, 3)).tile == tile(3, 3), k.found) << k.blessing;
    }
    // Roads are not blessable; empty tiles give nothing.
    eLookForBlessGodAct b(fBoard.get(), 1.0);
    EXPECT_TRUE(b.find(tile(5, 5)).empty());
    EXPECT_TRUE(b.find(tile(7, 7)).empty());
    EXPECT_TRUE(b.find(nullptr).empty());
    // A failed search keeps what an earlier one found.
    farm->setBlessing(0., 0);
    // The last case left the farm fully blessed, so its blessing is cleared first or this search
    // would fail.
    ASSERT_FALSE(b.find(tile(3, 3)).empty());
    b.find(tile(5, 5));
    // The road was refused, yet the farm found before it is still the target, so a later act()
    // affects the farm. Callers must go by what find() returned and not by whether a target is
    // set.
    EXPECT_EQ(b.target(), farm.get());
    b.act();
    EXPECT_DOUBLE_EQ(farm->blessing(), 1.0);
    EXPECT_EQ(farm->blessingTime(), 30000);
}

TEST_F(GodActTest, BlessingAPlantSpreadsToItsKindWithinThreeTiles) {
    // The olive tree in the middle. The number after the board is the kind of plant: 0 here, and 1
    // for the vine.
    const auto olive = build<eResourceBuilding>(5, 5, 1, 1, fBoard.get(), 0, 0);
    // Three tiles away on both axes, about 4.2 in a straight line. That it is still reached shows
    // that the spread covers a square and not a circle.
    const auto near = build<eResourceBuilding>(8, 8, 1, 1, fBoard.get(), 0, 0);
    const auto far = build<eResourceBuilding>(9, 5, 1, 1, fBoard.get(), 0, 0);
    // The vine is the closest neighbour but of another kind, so it separates the check of kind
    // from the check of distance. The tree at (9, 5) does the reverse: same kind, four tiles away.
    const auto vine = build<eResourceBuilding>(6, 5, 1, 1, fBoard.get(), 1, 0);
    const auto farm = plain(4, 5, eBuildingType::wheatFarm);
    // A curse replaces any blessing the grove had and each gets 30 s.
    near->setBlessing(1.0, 500);
    eLookForBlessGodAct curse(fBoard.get(), -1.0);
    ASSERT_FALSE(curse.find(tile(5, 5)).empty());
    curse.act();
    EXPECT_DOUBLE_EQ(olive->blessing(), -1.0);
    EXPECT_DOUBLE_EQ(near->blessing(), -1.0);
    // The 500 ms that were left of the old blessing are replaced, not added to.
    EXPECT_EQ(near->blessingTime(), 30000);
    EXPECT_DOUBLE_EQ(far->blessing(), 0.);
    EXPECT_DOUBLE_EQ(vine->blessing(), 0.);
    EXPECT_DOUBLE_EQ(farm->blessing(), 0.);

    // Blessing a farm touches only the farm.
    eLookForBlessGodAct bless(fBoard.get(), 1.0);
    ASSERT_FALSE(bless.find(tile(4, 5)).empty());
    bless.act();
    EXPECT_DOUBLE_EQ(farm->blessing(), 1.0);
    // The tree next to the farm keeps its curse, which would have been overwritten had the
    // blessing spread.
    EXPECT_DOUBLE_EQ(olive->blessing(), -1.0);
    EXPECT_DOUBLE_EQ(vine->blessing(), 0.);
}

TEST_F(GodActTest, TargetedBlessingKeepsToTheGodsBuildingsAndSparesSacredPlants) {
    const auto olive = build<eResourceBuilding>(2, 2, 1, 1, fBoard.get(), 0, 0);
    const auto vine = build<eResourceBuilding>(4, 2, 1, 1, fBoard.get(), 1, 0);
    const auto sacred = build<eResourceBuilding>(6, 2, 1, 1, fBoard.get(), 0, 0);
    // The same kind of tree as the one Athena accepts, so only the ownership by a sanctuary can
    // make the difference.
    sacred->setSanctuaryOwned(true);
    eLookForTargetedBlessGodAct athena(fBoard.get(), eGodType::athena, 1.0);
    EXPECT_EQ(athena.find(tile(2, 2)).tile, tile(2, 2));
    EXPECT_TRUE(athena.find(tile(4, 2)).empty());
    EXPECT_TRUE(athena.find(tile(6, 2)).empty());
    // Ares targets nothing.
    eLookForTargetedBlessGodAct ares(fBoard.get(), eGodType::ares, 1.0);
    // The olive tree was a valid target for Athena a moment ago, so the refusal depends on the god
    // and not on the tree.
    EXPECT_TRUE(ares.find(tile(2, 2)).empty());
    (void)olive;
    (void)vine;
}

TEST_F(GodActTest, SoldierAttackStrikesHostileLivingSoldiersOnly) {
    // Cities 1 to 5 have their own number as team. In these cases a god of team 3 spares his own
    // side and city -1, a god of team -1 strikes city -2 only, and a god of team -2 spares nobody
    // but city -2.
    const struct {
        int godTeam;
        eCityId soldierCity;
        bool attacked;
    } cases[] = {{3, 3, false}, {3, -1, false}, {3, 5, true},  {3, -2, true},
                 {-1, -2, true}, {-1, 5, false}, {-1, -1, false}, {-2, 5, true},
                 {-2, -1, true},  {-2, -2, false}};
    for(const auto& k : cases) {
        const auto s = walker(52, 3, 3, k.soldierCity);
        eLookForSoldierAttackGodAct act(fBoard.get(), k.godTeam);
        const eGodActTarget t = act.find(tile(3, 3));
        // A refused soldier leaves the returned character null, so one comparison covers both
        // outcomes.
        EXPECT_EQ(t.character.get() == s.get(), k.attacked) << k.godTeam << " " << k.soldierCity;
        EXPECT_FALSE(t.tile);
        // The soldier leaves the tile, or the next case could find him in place of its own.
        s->changeTile(nullptr);
    }
    // Not a soldier, dead, or dying: passed over for the next one.
    const auto citizen = walker(17, 4, 4, 5);
    // All four stand on one tile and belong to a city that team 3 attacks, so each is passed over
    // for the single property that sets it apart.
    const auto dead = walker(52, 4, 4, 5);
    dead->setHp(0);
    const auto dying = walker(52, 4, 4, 5);
    dying->setActionType(eCharacterActionType::die);
    // Another soldier type, so the search must accept more than type 52.
    const auto target = walker(74, 4, 4, 5);
    eLookForSoldierAttackGodAct act(fBoard.get(), 3);
    EXPECT_EQ(act.find(tile(4, 4)).character.get(), target.get());
    // The victim is not removed at once but given the action of dying, which is what the next
    // checks look for.
    act.act();
    ASSERT_TRUE(target->action());
    EXPECT_EQ(target->action()->type(), eActionTypeId::dieAction);
    (void)citizen;
}

TEST_F(GodActTest, AttackTakesTheBuildingFirstAndSparesGodsMonstersAndHeroes) {
    eAudioRecorder recorder;
    eSounds sounds;
    // Played sounds are counted by the recorder, and the family needs a file to have something to
    // play. The path does not have to exist.
    sounds.family(eSoundFamily::collapse).addFile("/nonexistent/collapse.wav");
    const auto attacker = walker(95, 1, 1);
    const auto house = plain(3, 3, eBuildingType::gymnasium);
    // Would be a valid victim by himself, as a later walker of the same type shows, but he shares
    // his tile with a building.
    const auto passer = walker(17, 3, 3);
    eLookForAttackGodAct act(fBoard.get(), attacker.get());
    EXPECT_EQ(act.find(tile(3, 3)).tile, tile(3, 3));
    EXPECT_EQ(act.targetBuilding(), house.get());

    // A monster and a hero alone: nothing. The attacker's own tile: nothing.
    walker(96, 5, 5);
    walker(112, 5, 5);
    EXPECT_TRUE(act.find(tile(5, 5)).empty());
    // The same kind of victim again, this time on the attacker's tile, so that the tile alone
    // explains the refusal.
    walker(17, 1, 1);
    EXPECT_TRUE(act.find(tile(1, 1)).empty());
    // The two failed searches have not replaced the building found first, so act() still destroys
    // it.
    EXPECT_EQ(act.targetBuilding(), house.get());

    act.act();
    EXPECT_TRUE(house->deleted());
    EXPECT_EQ(recorder.fSounds.size(), 1u);

    // A walker without a building: killed with a corpse.
    eLookForAttackGodAct second(fBoard.get(), attacker.get());
    const auto victim = walker(17, 7, 7);
    EXPECT_EQ(second.find(tile(7, 7)).character.get(), victim.get());
    // A character found by the search is made to die, while a building is brought down; the act
    // chooses by which of the two targets it holds.
    second.act();
    ASSERT_TRUE(victim->action());
    EXPECT_EQ(victim->action()->type(), eActionTypeId::dieAction);
    (void)passer;
}

TEST_F(GodActTest, HephaestusBurnsWhatOthersCollapseAndAGoneAttackerDoesNothing) {
    const struct {
        // The first two are gods, written as 81 plus the god's number: 9 is Hephaestus and 2 is
        // Ares. 100 lies past the fourteen gods, and such an attacker collapses buildings too.
        int attackerType;
        bool burns;
    } cases[] = {{81 + 9, true}, {81 + 2, false}, {100, false}};
    for(const auto& k : cases) {
        const auto attacker = walker(k.attackerType, 1, 1);
        const auto b = plain(3, 3, eBuildingType::timberMill);
        eLookForAttackGodAct act(fBoard.get(), attacker.get());
        ASSERT_FALSE(act.find(tile(3, 3)).empty());
        act.act();
        EXPECT_EQ(b->isOnFire(), k.burns) << k.attackerType;
        EXPECT_EQ(b->deleted(), !k.burns) << k.attackerType;
        // A burning building still occupies the tile, so it is removed before the next case builds
        // there. A collapsed one only has to be cleared from the queue.
        if(k.burns) destroy(b);
        fBoard->clearPendingDeletes();
        attacker->changeTile(nullptr);
    }
    auto attacker = walker(83, 1, 1);
    const auto b = plain(3, 3, eBuildingType::timberMill);
    eLookForAttackGodAct act(fBoard.get(), attacker.get());
    ASSERT_FALSE(act.find(tile(3, 3)).empty());
    // Three holds have to go before the act's reference expires: the tile's, the test's own and
    // the board's queue of deletions.
    attacker->changeTile(nullptr);
    attacker.reset();
    fBoard->clearPendingDeletes();
    EXPECT_TRUE(act.find(tile(3, 3)).empty());
    // The building was found while the attacker still existed and is still there, yet without the
    // attacker the act must not touch it.
    act.act();
    EXPECT_FALSE(b->deleted());
}

TEST_F(GodActTest, TargetedAttackCollapsesTheGodsBuildingsWithASound) {
    eAudioRecorder recorder;
    eSounds sounds;
    sounds.family(eSoundFamily::collapse).addFile("/nonexistent/collapse.wav");
    const auto granary = plain(2, 2, eBuildingType::granary);
    const auto mill = plain(4, 2, eBuildingType::timberMill);
    const auto road = plain(6, 2, eBuildingType::road);
    // Each god has its own list of targets: Hermes refuses both the granary and the mill, though
    // the mill is accepted for Tesk further down.
    eLookForTargetedAttackGodAct hermes(fBoard.get(), eGodType::hermes);
    EXPECT_TRUE(hermes.find(tile(2, 2)).empty());
    EXPECT_TRUE(hermes.find(tile(4, 2)).empty());
    eLookForTargetedAttackGodAct tesk(fBoard.get(), eGodType::tesk);
    EXPECT_TRUE(tesk.find(tile(6, 2)).empty());
    EXPECT_EQ(tesk.find(tile(4, 2)).tile, tile(4, 2));
    // Only the mill was found, so only the mill may fall. The granary was offered to Hermes alone
    // and must survive.
    tesk.act();
    EXPECT_TRUE(mill->deleted());
    EXPECT_FALSE(granary->deleted());
    EXPECT_EQ(recorder.fSounds.size(), 1u);
    (void)road;
}

TEST_F(GodActTest, PlagueNeedsTenTilesFromTheNearestPlague) {
    // The three common houses are named by their distance from this one, where the first plague
    // starts. The house at 9 is just too near and the one at 10 just far enough.
    const auto sick = build<eSmallHouse>(0, 0, 2, 2, fBoard.get(), 0);
    const auto at9 = build<eSmallHouse>(9, 0, 2, 2, fBoard.get(), 0);
    const auto at10 = build<eSmallHouse>(10, 3, 2, 2, fBoard.get(), 0);
    // Has no plague and lies in the same city, so it can only be refused for its class.
    const auto elite = build<eEliteHousing>(2, 8, 4, 4, fBoard.get(), 0);
    eLookForPlagueGodAct act(fBoard.get());
    // Without a plague in the city every common house will do.
    EXPECT_EQ(act.find(tile(9, 0)).tile, tile(9, 0));
    EXPECT_TRUE(act.find(tile(2, 8)).empty());
    fBoard->startPlague(sick.get());
    EXPECT_TRUE(sick->plague());
    // The sick house is at distance 0 from its own plague, so it cannot be struck again.
    EXPECT_TRUE(act.find(tile(0, 0)).empty());
    EXPECT_TRUE(act.find(tile(9, 0)).empty());
    // Straight-line distance sqrt(100 + 9), truncated to 10.
    EXPECT_EQ(act.find(tile(10, 3)).tile, tile(10, 3));
    act.act();
    EXPECT_TRUE(at10->plague());
    // The second house starts a plague of its own and does not join the first.
    EXPECT_EQ(fCity->plagues().size(), 2u);
    (void)at9;
    (void)elite;
}

TEST_F(GodActTest, EvictionPicksOnlyInhabitedHouses) {
    const auto empty = build<eSmallHouse>(0, 0, 2, 2, fBoard.get(), 0);
    const auto full = build<eEliteHousing>(4, 0, 4, 4, fBoard.get(), 0);
    const auto farm = plain(9, 0, eBuildingType::wheatFarm);
    // Only this house gets people. The small one stays empty, so it is refused for that and not
    // for its class.
    full->setPeople(6);
    eLookForEvictGodAct act(fBoard.get());
    EXPECT_TRUE(act.find(tile(0, 0)).empty());
    EXPECT_TRUE(act.find(tile(9, 0)).empty());
    // The search may start from any tile of the house, here (5, 1), but the target returned is the
    // house's own tile.
    EXPECT_EQ(act.find(tile(5, 1)).tile, tile(4, 0));
    act.act();
    EXPECT_EQ(full->people(), 0);
    (void)empty;
    (void)farm;
}

TEST_F(GodActTest, HelpWithGoodsStoresAndLowersTheAmountLeft) {
    const auto store = build<eGodActStore>(2, 2, 1, 1, fBoard.get());
    // 0x800 is olive oil. The limit of 10 is below the 16 offered, so part of the help is left
    // over.
    store->fLimits[0x800] = 10;
    const auto god = walker(85, 1, 1);
    auto helper = makeSelfRef<eProvideResourceHelpAction>(god.get(),
                                                          eActionTypeId::athenaHelpAction,
                                                          eResourceType::oliveOil, 16);
    eGodProvideResourceAct act(fBoard.get(), helper.get(), store.get(), eResourceType::oliveOil,
                               16);
    // The store is set on construction, so there is nothing to search for and every tile gives an
    // empty answer.
    EXPECT_TRUE(act.find(tile(2, 2)).empty());
    act.act();
    EXPECT_EQ(store->fStored[0x800], 10);
    // Only what the store took is subtracted: 16 - 10 = 6.
    EXPECT_EQ(helper->amountLeft(), 6);
    // Without the help action the goods still come.
    helper.reset();
    act.act();
    // The act offers its full 16 again, of which the store takes another 10. The amount left was
    // kept by the helper and is not what the act hands out.
    EXPECT_EQ(store->fStored[0x800], 20);

    // Without the store nothing happens, and nothing is taken off.
    auto gone = build<eGodActStore>(4, 4, 1, 1, fBoard.get());
    const auto helper2 = makeSelfRef<eProvideResourceHelpAction>(
            god.get(), eActionTypeId::artemisHelpAction, eResourceType::meat, 32);
    eGodProvideResourceAct lost(fBoard.get(), helper2.get(), gone.get(), eResourceType::meat, 32);
    // Destroying and resetting the store leaves the act with nowhere to deliver, while its helper
    // is still alive.
    destroy(gone);
    gone.reset();
    lost.act();
    EXPECT_EQ(helper2->amountLeft(), 32);
}

TEST_F(GodActTest, AgoraGetsFourGoodsInOrder) {
    const auto agora = build<eGodActStore>(2, 2, 1, 1, fBoard.get());
    eGodProvideAgoraAct act(fBoard.get(), agora.get());
    act.act();
    const std::vector<std::pair<int, int>> expected = {{0xff, 8}, {0x1000, 8}, {0x800, 8},
                                                       {0x400, 8}};
    // The list is compared in order and the store has no limits, so the four offers must come in
    // this sequence with eight of each.
    EXPECT_EQ(agora->fOffers, expected);
}

TEST_F(GodActTest, DrachmasGoToTheCitysOwnerAndNowhereWithoutTheCity) {
    fBoard->addBoardCity(4);
    // The new city's owner has to be known to the board before his money can be read or changed.
    fBoard->syncPlayers();
    const int before = fBoard->playerDrachmas(4);
    // The act is given a city, not a player. In this world both have the number 4, so the account
    // of player 4 is the one to check.
    eGodProvideDrachmasAct(fBoard.get(), 4).act();
    EXPECT_EQ(fBoard->playerDrachmas(4), before + 1500);
    // A city that is not on the board.
    eGodProvideDrachmasAct(fBoard.get(), 5).act();
    // City 5 exists in the world but was not added to the board, so its owner receives nothing.
    EXPECT_EQ(fBoard->playerDrachmas(5), 0);
}

TEST_F(GodActTest, AtlasAddsBlackMarbleForTheMarbleNotTaken) {
    // Twelve marble are offered, and what the store refuses comes back as black marble: 5 taken
    // leaves 7. The other cases are the two ends, nothing refused and everything refused.
    const struct {
        int marbleTaken;
        int blackMarble;
    } cases[] = {{5, 7}, {12, 0}, {0, 12}};
    for(const auto& k : cases) {
        const auto store = build<eGodActStore>(2, 2, 1, 1, fBoard.get());
        store->fLimits[0x8000] = k.marbleTaken;
        eAtlasHelpAct(fBoard.get(), store.get()).act();
        std::vector<std::pair<int, int>> expected = {{0x2000, 8}, {0x8000, 12}, {0x20000, 4}};
        // With no remainder the black marble must not be offered at all, not even as an offer of
        // 0. When there is one, it comes just before the last good.
        if(k.blackMarble > 0) expected.push_back({0x80000, k.blackMarble});
        expected.push_back({0x40000, 8});
        EXPECT_EQ(store->fOffers, expected) << k.marbleTaken;
        // The next case builds on the same tile, so this store has to be gone.
        destroy(store);
    }
}

TEST_F(GodActTest, ApolloHealsThePlagueOfTheHouseAndAphroditeFillsIt) {
    const auto a = build<eSmallHouse>(0, 0, 2, 2, fBoard.get(), 0);
    // Far enough apart that neither outbreak spreads to the other house.
    const auto b = build<eSmallHouse>(0, 8, 2, 2, fBoard.get(), 0);
    ASSERT_NE(b->centreTile(), nullptr);
    fBoard->startPlague(a.get());
    fBoard->startPlague(b.get());
    // The rest of the test relies on two separate plagues, one for each house.
    ASSERT_EQ(fCity->plagues().size(), 2u);
    // Built after the outbreaks, so no plague spread to it.
    const auto c = build<eSmallHouse>(8, 0, 2, 2, fBoard.get(), 0);
    // Kept to recognise the plague that must survive once the other house is healed.
    const auto other = fCity->plagues()[0];
    // A house in no plague: nothing.
    eApolloHelpAct(fBoard.get(), c.get()).act();
    EXPECT_EQ(fCity->plagues().size(), 2u);
    eApolloHelpAct(fBoard.get(), b.get()).act();
    ASSERT_EQ(fCity->plagues().size(), 1u);
    // A count alone would also pass if the wrong plague had been healed, so the remaining one is
    // compared as well.
    EXPECT_EQ(fCity->plagues()[0], other);

    c->setPeople(3);
    eAphroditeHelpAct(fBoard.get(), c.get()).act();
    // The house is filled up to its capacity and does not gain a fixed number of people.
    EXPECT_EQ(c->people(), c->capacity());
    // Over the capacity nothing is taken away.
    c->setPeople(c->capacity() + 2);
    eAphroditeHelpAct(fBoard.get(), c.get()).act();
    EXPECT_EQ(c->people(), c->capacity() + 2);
}

TEST_F(GodActTest, SoundActsPlayOnlyInView) {
    eAudioRecorder recorder;
    eSounds sounds;
    sounds.family(eSoundFamily::fireballHit).addFile("/nonexistent/hit.wav");
    sounds.god(4).set(12)->addFile("/nonexistent/god_hit.wav");
    bool visible = false;
    // The callback reads the variable by reference, so changing it later is enough to bring the
    // tiles into view.
    fBoard->setTileVisible([&](eTile*) { return visible; });
    const auto b = plain(2, 2, eBuildingType::granary);
    // Athena is god number 4, which is why her hit sound is taken from that god's set 12.
    const auto athena = walker(85, 3, 3);
    ePlayMonsterBuildingAttackSoundGodAct hitBuilding(fBoard.get(), b.get());
    ePlayFightGodHitSoundGodAct hitGod(fBoard.get(), athena.get());
    // This act has its building from the start, so find() gives nothing, and that does not keep
    // act() from playing.
    EXPECT_TRUE(hitBuilding.find(tile(2, 2)).empty());
    hitBuilding.act();
    hitGod.act();
    // Neither act may play while its tile is out of view. The same two objects then play once it
    // is visible, so nothing else about them can explain the silence.
    EXPECT_TRUE(recorder.fSounds.empty());
    visible = true;
    hitBuilding.act();
    hitGod.act();
    // Asserted because the next two lines index into the list; their order is the order of the
    // calls.
    ASSERT_EQ(recorder.fSounds.size(), 2u);
    EXPECT_EQ(recorder.fSounds[0].set, &sounds.family(eSoundFamily::fireballHit));
    EXPECT_EQ(recorder.fSounds[1].set, sounds.god(4).set(12));
}
