#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/markers/ebanner.h"
#include "buildings/military/eheroshall.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/heroes/eherotype.h"
#include "characters/soldiers/esoldierbanner.h"
#include "events/eeventactions.h"
#include "events/eplayerconquestevent.h"
#include "events/eplayerraidevent.h"
#include "events/ereinforcementsevent.h"
#include "events/erequestaidevent.h"
#include "events/erequeststrikeevent.h"
#include "support/agorapalacetestutil.h"
#include "support/boardroundtrip.h"
#include "support/tuningoverride.h"

// Whole expeditions followed through the board's own step and through a
// save: every kind of army that leaves a city (or comes to it), saved and
// read back on its way out, at its target or on its way home, then played
// until it is home. Whatever left comes back once, into its own city's
// lists.

namespace {

enum class eKind { raid, conquest, reinforcements, aid, strike };

// How the expedition ends.
enum class eEnd {
    won,
    lost,
    // Reinforcements: recalled by the player; turned back because the
    // colony changed hands on the way; sent home when it changed hands
    // while they served there.
    recalled,
    turnedBack,
    colonyLost,
};

struct eCase {
    const char* name;
    eKind kind;
    eEnd end;
    // The stage after which the board is saved and read back: 0 on the
    // way out, then the kind's later stages (below).
    int savedAt;
};

// The stages of each kind, in order:
// raid, conquest: 0 on the way out, 1 on the way home;
// reinforcements: 0 on the way, 1 serving in the colony (recalled: 2 on
// the way home);
// aid: 0 asked for, 1 in the city, 2 gone;
// strike: 0 asked for, 1 on its way to the rival.
const eCase kCases[] = {
    {"raid won, saved on the way out", eKind::raid, eEnd::won, 0},
    {"raid won, saved on the way home", eKind::raid, eEnd::won, 1},
    {"raid lost, saved on the way out", eKind::raid, eEnd::lost, 0},
    {"raid lost, saved on the way home", eKind::raid, eEnd::lost, 1},
    {"conquest won, saved on the way out", eKind::conquest, eEnd::won, 0},
    {"conquest won, saved on the way home", eKind::conquest, eEnd::won, 1},
    {"conquest lost, saved on the way out", eKind::conquest, eEnd::lost, 0},
    {"conquest lost, saved on the way home", eKind::conquest, eEnd::lost, 1},
    {"reinforcements, saved on the way", eKind::reinforcements, eEnd::recalled, 0},
    {"reinforcements, saved serving", eKind::reinforcements, eEnd::recalled, 1},
    {"reinforcements, saved on the way home", eKind::reinforcements, eEnd::recalled, 2},
    {"reinforcements turned back, saved on the way", eKind::reinforcements, eEnd::turnedBack, 0},
    {"reinforcements turned back, saved on the way home", eKind::reinforcements,
     eEnd::turnedBack, 1},
    {"reinforcements of a lost colony, saved serving", eKind::reinforcements, eEnd::colonyLost,
     1},
    {"reinforcements of a lost colony, saved on the way home", eKind::reinforcements,
     eEnd::colonyLost, 2},
    {"aid, saved asked for", eKind::aid, eEnd::won, 0},
    {"aid, saved in the city", eKind::aid, eEnd::won, 1},
    {"aid, saved gone", eKind::aid, eEnd::won, 2},
    {"strike won, saved asked for", eKind::strike, eEnd::won, 0},
    {"strike won, saved on its way", eKind::strike, eEnd::won, 1},
    {"strike lost, saved on its way", eKind::strike, eEnd::lost, 1},
};

constexpr eCityId kHome = 0;
constexpr eCityId kColony = 1;
constexpr int kAlly = 2;
constexpr int kRival = 3;
constexpr int kPlayer = 1;

// World cities: the home city 0 and its colony 1, both of player 1 on the
// board (board y below 20 the home city's, the rest the colony's; the
// colony may change hands), each
// with its palace and entry and exit points, the home city with Jason's
// hall; 2 an ally, 3 a rival. The cities house no soldiers: a banner at
// home is let go at the next army update, so that it is looked at as soon
// as it is home.
class ExpeditionWorld : public ::testing::Test {
protected:
    ExpeditionWorld()
        : mTravel(eNumbers::army_travel_time_i, 20),
          mBack(eNumbers::reinforcements_travel_time_i, 10) {
        for(int i = 0; i < 4; i++) world.addCity(std::make_shared<eWorldCity>(i));
        world.setActivePlayerId(kPlayer);
        world.setPlayerTeam(kPlayer, 1);
        world.setCityPlayer(kHome, kPlayer);
        world.setCityPlayer(kColony, kPlayer);
        world.city(kHome)->setHome(true);
        world.city(kHome)->setIsOnBoard(true);
        world.city(kColony)->setIsOnBoard(true);
        world.city(kColony)->setType(eWorldCityType::colony);
        const auto ally = world.city(kAlly);
        ally->setType(eWorldCityType::foreignCity);
        ally->setRelationship(eWorldCityRelationship::ally);
        ally->setArmyStrength(30);
        const auto rival = world.city(kRival);
        rival->setType(eWorldCityType::foreignCity);
        rival->setRelationship(eWorldCityRelationship::rival);

        board = makeSelfRef<eGameBoard>(&world);
        board->threadPool().setHardwareConcurrency(2);
        board->resize(40, 80);
        board->addBoardCity(kHome);
        board->addBoardCity(kColony);
        board->syncPlayers();
        for(int column = 0; column < board->width(); column++) {
            for(int row = 0; row < board->height(); row++) {
                eTile* const t = board->tileAtCell(column, row);
                t->setCityId(t->y() < 20 ? kHome : kColony);
            }
        }
        board->updateCityTiles();
        board->setDate(eDate(1, 0, 1));
        board->setEventHandler([this](eEvent e, eEventData&) { messages.push_back(e); });

        // Board coordinates (x, y) of the palace, entry and exit point.
        struct ePlaces {
            eCityId city;
            SDL_Point palace, entry, exit;
        };
        for(const ePlaces& p : {ePlaces{kHome, {22, 2}, {24, 10}, {40, 12}},
                                ePlaces{kColony, {34, 24}, {34, 32}, {46, 30}}}) {
            placeTestPalace(*board, p.palace.x, p.palace.y, false, p.city);
            createBanner(0, tileAtXY(board.get(), p.entry.x, p.entry.y), board.get(), 3);
            createBanner(0, tileAtXY(board.get(), p.exit.x, p.exit.y), board.get(), 4);
        }
        EXPECT_TRUE(board->placeBuildingAt(32, 8, 4, 4, kHome, kPlayer, true, [this]() {
            return makeSelfRef<eHerosHall>(board.get(), eHeroType::jason, kHome);
        }));
        hall()->setState(2);
    }
    ~ExpeditionWorld() override { retire(board); }

    std::shared_ptr<eSoldierBanner> banner(eCityId city, int count) {
        auto b = makeSelfRef<eSoldierBanner>(eSoldierBannerType::hoplite, board.get());
        b->setCityId(city);
        b->setCurrentCityId(city);
        b->setCount(count);
        board->boardCity(city)->registerBanner(b);
        b->placeAtPalace();
        return b;
    }
    std::shared_ptr<eSoldierBanner> bannerOf(eCityId city) const {
        const auto& list = board->boardCity(city)->banners();
        return list.empty() ? nullptr : list.front();
    }
    eHerosHall* hall() const {
        return dynamic_cast<eHerosHall*>(board->herosHallOf(kHome, eHeroType::jason));
    }
    eBoardCity* city(eCityId id) const { return board->boardCity(id); }
    int count(eEvent code) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), code));
    }

    static void retire(const std::shared_ptr<eGameBoard>& b) {
        b->waitForWorkers();
        b->clear();
    }

    // A fifth of a day at a time, as the game view advances the board,
    // until the test holds; false when it never does within the days.
    bool playUntil(const std::function<bool()>& test, int days = 400) {
        for(int step = 0; step < 5 * days; step++) {
            if(test()) return true;
            board->incTime(eNumbers::day_length_i / 5);
            board->waitForWorkers();
            board->clearPendingDeletes();
        }
        return test();
    }

    // Writes the board and reads it into a new board, which must write the
    // same bytes again; play goes on on the board read.
    void saveAndLoad() {
        board->waitForWorkers();
        const std::vector<char> bytes = writeBoardBytes(*board);
        eLoadedBoard loaded = loadBoardBytes(&world, bytes);
        ASSERT_TRUE(loaded.board) << loaded.error;
        EXPECT_EQ(loaded.left, 0);
        EXPECT_TRUE(writeBoardBytes(*loaded.board) == bytes) << "the board read writes other bytes";
        retire(board);
        board = loaded.board;
        board->setEventHandler([this](eEvent e, eEventData&) { messages.push_back(e); });
    }

    // The army of a raid or conquest: both cities' banners, Jason and the
    // ally, sent from the home city as the world screen sends it.
    template <typename T>
    void sendAgainstTheRival() {
        eEnlistedForces forces;
        forces.banners = {banner(kHome, 8), banner(kColony, 6)};
        forces.heroes.emplace_back(kHome, eHeroType::jason);
        forces.allies.push_back(world.city(kAlly));
        board->sendForcesAbroad(forces);
        march<T>(kHome, forces, world.city(kRival), eNumbers::army_travel_time_i);
    }
    template <typename T>
    void march(eCityId from, const eEnlistedForces& forces,
                             const std::shared_ptr<eWorldCity>& to, int days) {
        const auto e = std::dynamic_pointer_cast<T>(createGameEvent(from, T::sType, 0, board.get()));
        const eDate date = eventDateIn(board.get(), days);
        e->setDateAndRepeats(date, days, 1);
        e->setForcesAndCity(date, forces, to);
        city(from)->rootEvents().push_back(e);
    }

    // No army event and no banner of the two cities abroad.
    bool allHome() const {
        if(!board->armyEvents().empty()) return false;
        for(const eCityId id : {kHome, kColony}) {
            for(const auto& b : city(id)->banners()) {
                if(b->isAbroad()) return false;
            }
        }
        return true;
    }

    // Every banner of the cities' own kinds on the board stands once in
    // its owner's list and in no other city's, at home on its own land and
    // serving nowhere else; the cities hold so many banners.
    void expectBannersListedAtHome(size_t home, size_t colony) const {
        EXPECT_EQ(city(kHome)->banners().size(), home);
        EXPECT_EQ(city(kColony)->banners().size(), colony);
        for(eSoldierBanner* const b : board->soldierBanners()) {
            eBoardCity* const owner = city(b->cityId());
            ASSERT_NE(owner, nullptr) << "a banner of city " << b->cityId() << " is left";
            const auto& list = owner->banners();
            EXPECT_EQ(std::count_if(list.begin(), list.end(),
                                    [b](const auto& l) { return l.get() == b; }),
                      1);
            EXPECT_EQ(b->currentCityId(), b->cityId());
            EXPECT_FALSE(b->isAbroad());
            EXPECT_FALSE(b->reinforcing());
            EXPECT_TRUE(b->isHome());
            EXPECT_GT(b->count(), 0);
        }
    }

    // Short marches: 20 days to a world city and back, 10 for
    // reinforcements turning back.
    eTuningOverride mTravel;
    eTuningOverride mBack;
    eWorldBoard world;
    std::shared_ptr<eGameBoard> board;
    std::vector<eEvent> messages;
};

class Expedition : public ExpeditionWorld, public ::testing::WithParamInterface<eCase> {};

TEST_P(Expedition, SavedAtEveryStageComesHomeWhole) {
    const eCase& c = GetParam();
    const auto rival = world.city(kRival);
    const auto ally = world.city(kAlly);
    const bool won = c.end == eEnd::won;
    int stage = 0;
    // Saved and read back once the expedition reaches the case's stage.
    const auto reached = [&]() {
        if(stage++ == c.savedAt) saveAndLoad();
    };

    switch(c.kind) {
    case eKind::raid:
    case eKind::conquest: {
        // Forces of strength 8 + 6 + 8 + 0.33 x 30 = 32.
        const bool raid = c.kind == eKind::raid;
        rival->setArmyStrength(won ? 5 : raid ? 50 : 40);
        if(raid) sendAgainstTheRival<ePlayerRaidEvent>();
        else sendAgainstTheRival<ePlayerConquestEvent>();
        EXPECT_TRUE(hall()->away());
        EXPECT_TRUE(ally->armyAway());
        reached();
        if(HasFatalFailure()) return;
        ASSERT_TRUE(playUntil([this]() {
            const auto& events = board->armyEvents();
            return !events.empty() && std::all_of(events.begin(), events.end(), [](auto* e) {
                return e->type() == 17;
            });
        }));
        // One return for each city's share, the ally going with the first.
        EXPECT_EQ(board->armyEvents().size(), 2u);
        reached();
        if(HasFatalFailure()) return;
        ASSERT_TRUE(playUntil([this]() { return allHome(); }));
        expectBannersListedAtHome(1, 1);
        EXPECT_FALSE(hall()->away());
        EXPECT_FALSE(ally->armyAway());
        EXPECT_EQ(count(eEvent::armyReturns), 2);
        if(raid) {
            EXPECT_EQ(count(eEvent::raidWipedOut), won ? 0 : 1);
        } else {
            EXPECT_EQ(count(eEvent::cityConqueredByPlayer), won ? 1 : 0);
            EXPECT_EQ(count(eEvent::playerConquestFails), won ? 0 : 1);
            EXPECT_EQ(rival->relationship() == eWorldCityRelationship::vassal, won);
        }
        break;
    }
    case eKind::reinforcements: {
        {
            eEnlistedForces forces;
            forces.banners = {banner(kHome, 8)};
            board->sendForcesAbroad(forces);
            // As the world screen sends them: the colony is where they go.
            march<eReinforcementsEvent>(kColony, forces, world.city(kColony),
                                        eNumbers::reinforcements_travel_time_i);
        }
        if(c.end == eEnd::turnedBack) {
            // The colony changes hands on the way: they turn back.
            board->setCityPlayer(kColony, 2);
            reached();
            if(HasFatalFailure()) return;
            ASSERT_TRUE(playUntil([this]() {
                const auto& events = board->armyEvents();
                return events.size() == 1 && events[0]->type() == 17;
            }));
            reached();
            if(HasFatalFailure()) return;
        } else {
            reached();
            if(HasFatalFailure()) return;
            ASSERT_TRUE(playUntil([this]() { return !city(kColony)->forcesAbroad().empty(); }));
            EXPECT_TRUE(bannerOf(kHome)->reinforcing());
            EXPECT_EQ(bannerOf(kHome)->currentCityId(), kColony);
            ASSERT_EQ(city(kColony)->forcesAbroad().size(), 1u);
            EXPECT_EQ(city(kColony)->forcesAbroad()[0].second, kHome);
            reached();
            if(HasFatalFailure()) return;
            if(c.end == eEnd::recalled) {
                // The player selects the banner and calls it back.
                board->selectSoldierBanner(bannerOf(kHome).get());
                board->recallSelectedForces();
            } else {
                board->setCityPlayer(kColony, 2);
            }
            EXPECT_TRUE(city(kColony)->forcesAbroad().empty());
            reached();
            if(HasFatalFailure()) return;
        }
        ASSERT_TRUE(playUntil([this]() { return allHome(); }));
        EXPECT_TRUE(city(kColony)->forcesAbroad().empty());
        expectBannersListedAtHome(1, 0);
        EXPECT_EQ(count(eEvent::supportTroopsArrive), c.end == eEnd::turnedBack ? 0 : 1);
        EXPECT_EQ(count(eEvent::armyReturns), 1);
        break;
    }
    case eKind::aid: {
        // An ally of army strength 60 sends 20: banners of 8 and 2 rock
        // throwers and of 8 and 2 hoplites.
        ally->setArmyStrength(60);
        board->requestAid(ally, kHome);
        reached();
        if(HasFatalFailure()) return;
        ASSERT_TRUE(playUntil([this]() { return !city(kHome)->militaryAid().empty(); }));
        ASSERT_EQ(city(kHome)->militaryAid()[0]->banners.size(), 4u);
        reached();
        if(HasFatalFailure()) return;
        // Its banners are still there after the save.
        ASSERT_EQ(city(kHome)->militaryAid().size(), 1u);
        const auto& aid = *city(kHome)->militaryAid()[0];
        EXPECT_EQ(aid.city, ally);
        ASSERT_EQ(aid.banners.size(), 4u);
        int soldiers = 0;
        for(const auto& b : aid.banners) {
            EXPECT_TRUE(b->reinforcing());
            EXPECT_EQ(b->cityId(), kAlly);
            EXPECT_EQ(b->currentCityId(), kHome);
            soldiers += b->count();
            EXPECT_EQ(b->soldiers().size(), static_cast<size_t>(b->count()));
        }
        EXPECT_EQ(soldiers, 20);
        // With no invader in sight it leaves after 150 days.
        ASSERT_TRUE(playUntil([this]() { return city(kHome)->militaryAid().empty(); }));
        reached();
        if(HasFatalFailure()) return;
        EXPECT_EQ(count(eEvent::supportTroopsArrive), 1);
        EXPECT_EQ(count(eEvent::supportTroopsDepart), 1);
        EXPECT_EQ(count(eEvent::supportTroopsDefeated), 0);
        // Its banners left with it.
        expectBannersListedAtHome(0, 0);
        break;
    }
    case eKind::strike: {
        // A strike of 0.67 x 90 = 60 against 10 wins, against 45 it fails.
        ally->setArmyStrength(90);
        rival->setArmyStrength(won ? 10 : 45);
        {
            // As the world screen asks for it.
            const auto e = std::dynamic_pointer_cast<eRequestStrikeEvent>(
                    createGameEvent(kHome, eRequestStrikeEvent::sType, 0, board.get()));
            e->setAlly(ally);
            e->setTarget(rival);
            e->setDateAndRepeats(eventDateIn(board.get(), 30), 0, 1);
            city(kHome)->rootEvents().push_back(e);
        }
        reached();
        if(HasFatalFailure()) return;
        ASSERT_TRUE(playUntil([this]() { return count(eEvent::strikeForceSetsForth) == 1; }));
        reached();
        if(HasFatalFailure()) return;
        ASSERT_TRUE(playUntil([this]() {
            return count(eEvent::strikeSuccessful) + count(eEvent::strikeUnsuccessful) > 0;
        }));
        EXPECT_EQ(count(eEvent::strikeSuccessful), won ? 1 : 0);
        EXPECT_EQ(rival->relationship() == eWorldCityRelationship::vassal, won);
        break;
    }
    }
    EXPECT_GT(stage, c.savedAt) << "the case's stage was never reached";
}

// The military advisor's order to send the banners in the field home
// leaves alone a banner that serves in the colony: it comes home when it is
// recalled from there.
TEST_F(ExpeditionWorld, SendingTheFieldHomeLeavesReinforcementsServing) {
    {
        eEnlistedForces forces;
        forces.banners = {banner(kHome, 8)};
        board->sendForcesAbroad(forces);
        march<eReinforcementsEvent>(kColony, forces, world.city(kColony),
                                    eNumbers::reinforcements_travel_time_i);
    }
    ASSERT_TRUE(playUntil([this]() { return !city(kColony)->forcesAbroad().empty(); }));
    const auto serving = bannerOf(kHome);
    const auto field = banner(kHome, 5);
    field->callOut();
    ASSERT_FALSE(field->isHome());
    city(kHome)->sendBannersHome();
    EXPECT_TRUE(field->isHome());
    playUntil([]() { return false; }, 5);
    EXPECT_TRUE(serving->reinforcing());
    EXPECT_EQ(serving->currentCityId(), kColony);
    ASSERT_EQ(city(kColony)->forcesAbroad().size(), 1u);
    EXPECT_EQ(city(kColony)->forcesAbroad()[0].first.banners,
              std::vector<std::shared_ptr<eSoldierBanner>>{serving});
    EXPECT_EQ(serving->soldiers().size(), 8u);
}

// Two arrivals make two entries in the colony's stationed forces: saved and
// read back, each keeps its own banner, and both come home when recalled.
TEST_F(ExpeditionWorld, TwoArrivalsInTheColonySaveLoadAndComeHome) {
    for(const int count : {8, 5}) {
        eEnlistedForces forces;
        forces.banners = {banner(kHome, count)};
        board->sendForcesAbroad(forces);
        march<eReinforcementsEvent>(kColony, forces, world.city(kColony),
                                    eNumbers::reinforcements_travel_time_i);
        playUntil([]() { return false; }, 3);
    }
    ASSERT_TRUE(playUntil([this]() { return city(kColony)->forcesAbroad().size() == 2; }));
    ASSERT_NO_FATAL_FAILURE(saveAndLoad());
    if(HasFatalFailure()) return;
    const auto& entries = city(kColony)->forcesAbroad();
    ASSERT_EQ(entries.size(), 2u);
    std::vector<int> counts;
    for(const auto& [share, owner] : entries) {
        EXPECT_EQ(owner, kHome);
        ASSERT_EQ(share.banners.size(), 1u);
        EXPECT_TRUE(share.banners[0]->reinforcing());
        EXPECT_EQ(share.banners[0]->currentCityId(), kColony);
        counts.push_back(share.banners[0]->count());
    }
    EXPECT_EQ(counts, (std::vector<int>{8, 5}));
    for(const auto& b : city(kHome)->banners()) board->selectSoldierBanner(b.get());
    board->recallSelectedForces();
    EXPECT_TRUE(city(kColony)->forcesAbroad().empty());
    ASSERT_TRUE(playUntil([this]() { return allHome(); }));
    expectBannersListedAtHome(2, 0);
    EXPECT_EQ(count(eEvent::supportTroopsArrive), 2);
}

INSTANTIATE_TEST_SUITE_P(KindsAndStages, Expedition, ::testing::ValuesIn(kCases),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for(char& ch : name) {
                                 if(!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

} // namespace
