/*
 * Tests the bookkeeping of an army that leaves the board. Banners, allies, heroes and Ares are put
 * into an eEnlistedForces, which is then weighed, reduced by casualties, split by owner or saved
 * and loaded. Losses reach beyond the list itself: they cut banner counts, take arms and horses
 * from elite houses and weaken allied world cities. Banners and allied cities are saved as ids, so
 * they must have ids before writing and are looked up again on loading.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/ereadstream.h"
#include "board/ewritestream.h"
#include "board/pooltestutil.h"
#include "buildings/houses/eelitehousing.h"
#include "characters/heroes/eherotype.h"
#include "characters/militarytestutil.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eenlistedforces.h"

// The army a player sends off the board: its strength, its losses, its
// share by owner and its saved form.

namespace {
class EnlistedForcesTest : public ::testing::Test, public eMilitaryWorld {
protected:
    EnlistedForcesTest() {
        // The world cities get known ids here because a saved ally is matched to its city by this
        // number.
        for(int i = 0; i < 4; i++) world.city(i)->setIoId(i);
    }

    // A banner of the type and count owned by the city (and registered
    // with it when it is on the board).
    std::shared_ptr<eSoldierBanner> banner(int type, int count, eCityId owner = 0) {
        auto b = makeSelfRef<eSoldierBanner>(static_cast<eSoldierBannerType>(type), board.get());
        b->setCityId(owner);
        b->setCurrentCityId(owner);
        b->setCount(count);
        // An owner without a city on the board gives null here; its banner then exists only in the
        // list that the test puts it in.
        if(eBoardCity* const c = board->boardCity(owner)) c->registerBanner(b);
        return b;
    }
};
}

TEST_F(EnlistedForcesTest, StrengthWeighsBannersAlliesHeroesAndAres) {
    // One army and its expected strength. The types are the numbers banner() casts to a banner
    // type: 0 hoplite, 1 horseman, 2 rock thrower, 3 amazon.
    struct eCase {
        const char* name;
        std::vector<std::pair<int, int>> banners; // type, count
        std::vector<int> allies;                   // army strengths
        int heroes;
        bool ares;
        int strength;
    };
    // A horseman weighs 1.5 and an ally 0.33 of its own strength, so an ally of 50 gives 16.5,
    // rounded up to 17. In the first row the horsemen make 8 x 1.5 = 12 of the 36, and the
    // hoplites, the hero and Ares the other 24.
    const std::vector<eCase> cases = {
        {"8 hoplites, 8 horsemen, a hero and Ares", {{0, 8}, {1, 8}}, {}, 1, true, 36},
        {"an ally of 100", {}, {100}, 0, false, 33},
        {"one horseman: 1.5 rounds up", {{1, 1}}, {}, 0, false, 2},
        {"an ally of 50: 16.5 rounds up", {}, {50}, 0, false, 17},
        {"rock throwers and amazons count one each", {{2, 3}, {3, 2}}, {}, 0, false, 5},
        {"nothing", {}, {}, 0, false, 0},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eEnlistedForces forces;
        for(const auto& [type, count] : c.banners) forces.banners.push_back(banner(type, count));
        for(size_t i = 0; i < c.allies.size(); i++) {
            // These cities are not part of the world; the strength is taken from the pointers in
            // the list, so no lookup is needed.
            const auto ally = std::make_shared<eWorldCity>(10 + static_cast<int>(i));
            ally->setArmyStrength(c.allies[i]);
            forces.allies.push_back(ally);
        }
        for(int i = 0; i < c.heroes; i++) forces.heroes.emplace_back(0, eHeroType::achilles);
        forces.aresGoes = c.ares;
        EXPECT_EQ(forcesStrength(forces), c.strength);
    }
}

TEST_F(EnlistedForcesTest, CasualtiesTakeEachBannersShareAtItsHomesCost) {
    struct eCase {
        const char* name;
        int type;
        int count;
        double fraction;
        int kept;
    };
    // The survivors are rounded, halves upwards, and then capped at a full banner of 8: 7 x 0.5 =
    // 3.5 gives 4, and 5 x 0.9 = 4.5 gives 5.
    const eCase cases[] = {
        {"half of 7 keeps 4", 0, 7, 0.5, 4},
        {"none lost cuts to a full banner", 0, 10, 0., 8},
        {"all lost", 1, 8, 1., 0},
        {"4.5 rounds to 5: nothing lost", 0, 5, 0.1, 5},
        {"a quarter of 4 rock throwers", 2, 4, 0.25, 3},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The stock of 20 is larger than the biggest loss of 8, so the amounts taken can be read
        // off without reaching 0.
        const auto home = placeNew<eEliteHousing>(*board, 2 + kMilitaryX, 2, 2, 2, board.get(), 0);
        home->setArms(20);
        home->setHorses(20);
        eEnlistedForces forces;
        forces.banners = {banner(c.type, c.count)};
        forces.applyCasualties(c.fraction);
        EXPECT_EQ(forces.banners[0]->count(), c.kept);
        // Soldiers cut by the cap count as lost too: the row with 10 hoplites and no casualties
        // keeps 8, so the house pays for 2 and is left with 18 arms.
        const int lost = c.count - std::min(c.count, c.kept);
        // Each hoplite or horseman lost costs an elite house its arms (and
        // a horse for a horseman); rock throwers cost nothing more here.
        const int armsLost = c.type == 0 || c.type == 1 ? lost : 0;
        EXPECT_EQ(home->arms(), 20 - armsLost);
        // A lost horseman is paid for twice: all 8 lost leave 12 arms and 12 horses.
        EXPECT_EQ(home->horses(), 20 - (c.type == 1 ? lost : 0));
        // The house is removed after each row, so the next row has a free site and a single house
        // with full stock to take from.
        home->erase();
        board->clearPendingDeletes();
    }
}

TEST_F(EnlistedForcesTest, AnEmptiedRockThrowerBannerLeavesItsCity) {
    eEnlistedForces forces;
    forces.banners = {banner(2, 3), banner(3, 3)};
    // Both banners drop to 0, but only the rock throwers leave the city; the amazons stay on as an
    // empty banner. The forces keep both in their list, so the indexes below still hold.
    forces.applyCasualties(1.);
    const auto& cityBanners = city->banners();
    const auto has = [&](const eSoldierBanner* b) {
        for(const auto& x : cityBanners) {
            if(x.get() == b) return true;
        }
        return false;
    };
    EXPECT_FALSE(has(forces.banners[0].get()));
    EXPECT_TRUE(has(forces.banners[1].get()));
    EXPECT_EQ(forces.banners[1]->count(), 0);
}

TEST_F(EnlistedForcesTest, AlliesKeepTheWholePartOfTheirWeakenedStrength) {
    struct eCase {
        double fraction;
        int strength;
    };
    // The values fit an ally losing 0.33 of the fraction: 100 x (1 - 0.165) = 83.5 is cut to 83,
    // and a fraction of 1 leaves 67.
    for(const eCase c : {eCase{0.5, 83}, eCase{1., 67}, eCase{0., 100}}) {
        eEnlistedForces forces;
        // An ally may be null, as it is after a load that does not find its city, and has to be
        // passed over.
        forces.allies = {world.city(3), nullptr};
        // The strength is set again in each round because casualties change the world city itself,
        // which all rounds share.
        world.city(3)->setArmyStrength(100);
        forces.applyCasualties(c.fraction);
        EXPECT_EQ(world.city(3)->armyStrength(), c.strength) << c.fraction;
    }
}

TEST_F(EnlistedForcesTest, SplitByOwnerGivesEachCityItsShare) {
    eEnlistedForces forces;
    const auto a = banner(0, 8, 3);
    const auto b = banner(1, 4, 1);
    const auto c = banner(2, 5, 3);
    forces.banners = {a, b, c};
    forces.heroes = {{2, eHeroType::jason}, {1, eHeroType::perseus}};
    // Cities 3 and 2 are allies here and also own shares of their own, yet both must end up with
    // owner 1, the smallest id.
    forces.allies = {world.city(3), world.city(2)};
    forces.aresGoes = true;
    forces.aresCity = 5;
    const auto parts = forces.splitByOwner();
    std::vector<eCityId> owners;
    for(const auto& [owner, part] : parts) owners.push_back(owner);
    // The parts are keyed by owner and come out in ascending order. Owner 5 has neither banners
    // nor heroes and appears only because Ares was sent from there.
    EXPECT_EQ(owners, (std::vector<eCityId>{1, 2, 3, 5}));
    // The banners of one owner keep the order they had in the army.
    EXPECT_EQ(parts.at(3).banners, (std::vector<std::shared_ptr<eSoldierBanner>>{a, c}));
    EXPECT_EQ(parts.at(1).banners.size(), 1u);
    ASSERT_EQ(parts.at(1).heroes.size(), 1u);
    EXPECT_EQ(parts.at(1).heroes[0].second, eHeroType::perseus);
    EXPECT_EQ(parts.at(2).heroes.size(), 1u);
    // The allies go with the smallest owner id.
    EXPECT_EQ(parts.at(1).allies, forces.allies);
    EXPECT_TRUE(parts.at(3).allies.empty());
    EXPECT_TRUE(parts.at(5).aresGoes);
    EXPECT_EQ(parts.at(5).aresCity, 5);
    EXPECT_FALSE(parts.at(1).aresGoes);

    // Allies alone have no owner to go with.
    eEnlistedForces alliesOnly;
    alliesOnly.allies = {world.city(3)};
    EXPECT_TRUE(alliesOnly.splitByOwner().empty());
}

TEST_F(EnlistedForcesTest, SavedFormKeepsWhatResolves) {
    eEnlistedForces forces;
    const auto kept = banner(0, 8);
    const auto lost = banner(1, 4);
    forces.banners = {kept, lost};
    forces.heroes = {{0, eHeroType::hercules}, {1, eHeroType::theseus}};
    const auto stranger = std::make_shared<eWorldCity>(9);
    // No city of the world has the id 77, so this ally cannot be found again on loading.
    stranger->setIoId(77);
    forces.allies = {stranger, world.city(2)};
    forces.aresGoes = true;
    forces.aresCity = 1;
    board->assignIoIds();
    // This comes after assignIoIds(), which would otherwise replace the number. 500 is what gets
    // saved for the banner.
    lost->setIoId(500);

    std::vector<char> buffer(4096);
    eWriteStream dst(buffer.data(), buffer.size());
    forces.write(dst);
    buffer.resize(dst.length());
    lost->setIoId(-1); // no banner carries the saved number any more
    // banners 4 + 8, heroes 4 + 16, allies 4 + 8, byte, int
    EXPECT_EQ(buffer.size(), 12u + 20 + 12 + 1 + 4);

    eEnlistedForces back;
    back.banners = {lost}; // replaced by the read
    eReadStream src(buffer.data(), buffer.size());
    back.read(board.get(), src);
    ASSERT_FALSE(src.failed()) << src.error();
    // References are settled only once the fixups have run, so the lists are compared after this
    // call.
    src.handleFixups();
    EXPECT_EQ(back.banners, (std::vector<std::shared_ptr<eSoldierBanner>>{kept}));
    EXPECT_EQ(back.heroes, forces.heroes);
    ASSERT_EQ(back.allies.size(), 2u);
    // An ally that is not found keeps its place as null, whereas a banner that is not found is
    // dropped from its list.
    EXPECT_EQ(back.allies[0], nullptr);
    EXPECT_EQ(back.allies[1], world.city(2));
    EXPECT_TRUE(back.aresGoes);
    EXPECT_EQ(back.aresCity, 1);
}

TEST_F(EnlistedForcesTest, DamagedSavedFormsFailTheLoad) {
    // A damaged form given as raw numbers, in the order they are saved: the banner count, the hero
    // count, an owner and a type for each hero, then the ally count.
    struct eCase {
        const char* name;
        std::vector<int32_t> ints;
    };
    // The row {0, 1, 0, 8, 0} reads as no banners, one hero of owner 0 with type 8, and no allies.
    // The last row promises a million ids although only the 5 bytes of the flag and the city
    // number follow.
    const eCase cases[] = {
        {"hero type 8", {0, 1, 0, 8, 0}},
        {"hero type -1", {0, 1, 0, -1, 0}},
        {"negative banner count", {-2}},
        {"more allies than bytes", {0, 0, 1000000}},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> buffer(256);
        eWriteStream dst(buffer.data(), buffer.size());
        for(const int32_t v : c.ints) dst.writeInt(v);
        // The flag and the city number for Ares complete the form, so the hero rows have the right
        // length and fail for their type alone.
        dst.writeBool(false);
        dst.writeInt(-1);
        buffer.resize(dst.length());
        eEnlistedForces back;
        eReadStream src(buffer.data(), buffer.size());
        back.read(board.get(), src);
        EXPECT_TRUE(src.failed());
        // The hero with the bad type must not be left in the list after the failed read.
        EXPECT_TRUE(back.heroes.empty());
    }
}
