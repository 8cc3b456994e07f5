/*
 * Plays a campaign from episode to episode without a screen and checks what each step hands on.
 * Starting an episode copies the campaign's date, prices and treasuries into the episode and its
 * board; finishing brings date and treasuries back and decides whether a colony or the next
 * parent-city episode follows. When a colony follows, it has to be chosen before the next start.
 * Most tests share one fixture campaign and steer it through its public indexes. The last part
 * checks the messages for episodes whose player has no usable city on the board.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "campaign/ecampaign.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldcity.h"
#include "events/eresourcegrantedeventbase.h"
#include "support/shippeddata.h"
#include "campaigntestworld.h"

// The campaign's episodes in order: what carries from one to the next,
// goods set aside, and the choice of the next colony.

namespace {
// A campaign made by create on the tests' world (addCampaignTestWorld): a
// colony follows its first parent-city episode, and a second one follows.
class CampaignTest : public ::testing::Test {
protected:
    // create has to come first: it makes the boards and the first parent episode that the
    // following lines change. The result is two parent episodes with a colony between them.
    CampaignTest() {
        c.create("Test");
        addCampaignTestWorld(c);
        c.parentEpisodes[0]->colonyFollows = 1;
        c.addParentEpisode();
    }

    // Type 8 is the kind of goal whose goods are set aside for the next episode; target holds the
    // resource value and required the amount.
    void addSetAsideGoal(eEpisode& e, int resource, int count) {
        const auto g = std::make_shared<eEpisodeGoal>();
        g->type = 8;
        g->target = resource;
        g->required = count;
        e.goals.push_back(g);
    }

    // The gifts scheduled in the board city.
    std::vector<std::shared_ptr<eGiftFromEvent>> gifts(eGameBoard& b, eCityId id) {
        std::vector<std::shared_ptr<eGiftFromEvent>> r;
        for(const auto& e : b.boardCity(id)->rootEvents()) {
            if(const auto g = std::dynamic_pointer_cast<eGiftFromEvent>(e)) r.push_back(g);
        }
        return r;
    }

    eCampaign c;
};
} // namespace

TEST(CampaignDefaultsTest, ANewCampaignAndCreate) {
    eCampaign c;
    EXPECT_EQ(c.date, eDate(1, 0, -1500));
    EXPECT_EQ(c.prices.size(), 20u);
    EXPECT_EQ(c.difficulty, eDifficulty::hero);
    EXPECT_EQ(c.wageMultiplier, 1.);
    EXPECT_EQ(c.currentEpisodeType, eEpisodeType::parentCity);
    EXPECT_EQ(c.previousEpisodeType, eEpisodeType::parentCity);
    // A campaign has no episodes until create runs, and asking for the current one gives null
    // instead of failing.
    EXPECT_EQ(c.currentEpisode(), nullptr);

    c.create("Alpha");
    EXPECT_EQ(c.name, "Alpha");
    ASSERT_TRUE(c.parentBoard);
    EXPECT_EQ(c.parentBoard->width(), 100);
    EXPECT_EQ(c.parentBoard->height(), 100);
    ASSERT_EQ(c.colonyBoards.size(), 4u);
    ASSERT_EQ(c.colonyEpisodes.size(), 4u);
    for(size_t i = 0; i < 4; i++) {
        // Colony boards start as 1 by 1 boards, unlike the parent board of 100 by 100.
        EXPECT_EQ(c.colonyBoards[i]->width(), 1);
        EXPECT_EQ(c.colonyBoards[i]->height(), 1);
        // Episodes point at boards and a world board that the campaign owns. The pointers must
        // lead to this campaign's own objects.
        EXPECT_EQ(c.colonyEpisodes[i]->board, c.colonyBoards[i].get());
        EXPECT_EQ(c.colonyEpisodes[i]->worldBoard, &c.worldBoard);
    }
    ASSERT_EQ(c.parentEpisodes.size(), 1u);
    EXPECT_EQ(c.parentEpisodes[0]->board, c.parentBoard.get());
    EXPECT_EQ(c.currentEpisode(), c.parentEpisodes[0].get());

    const auto second = c.addParentEpisode();
    const auto third = c.addParentEpisode();
    // Of the episodes 0, 1 and 2 this takes out the middle one, so the third moves down to index
    // 1. Index 7 names no episode and changes nothing.
    c.removeParentEpisode(1);
    c.removeParentEpisode(7);
    EXPECT_EQ(c.parentEpisodes, (std::vector<std::shared_ptr<eParentCityEpisode>>{
                                        c.parentEpisodes[0], third}));
}

TEST_F(CampaignTest, TheFirstEpisodeTakesTheCampaignsValues) {
    c.date = eDate(5, 3, -1200);
    c.prices[eResourceType::wheat] = 77;
    c.drachmas[1] = 4321;
    eEpisode& e = *c.parentEpisodes[0];
    e.date = eDate(1, 1, 100);
    e.drachmas[1] = 5;
    // Player 9 is unknown to the campaign. The maps can be equal after the start only if the
    // episode's map was replaced and not merged.
    e.drachmas[9] = 5;
    c.startEpisode();
    EXPECT_EQ(e.date, c.date);
    EXPECT_EQ(e.prices, c.prices);
    EXPECT_EQ(e.drachmas, c.drachmas);
    EXPECT_EQ(c.parentBoard->date(), eDate(5, 3, -1200));
    // The campaign's treasury for player 1 goes through the episode to the player on the board.
    EXPECT_EQ(c.parentBoard->boardPlayer(1)->treasury(), 4321);
    // The parent city is home and on the board; the colonies are neither.
    EXPECT_TRUE(c.worldBoard.city(0)->isHome());
    EXPECT_TRUE(c.worldBoard.city(0)->isOnBoard());
    EXPECT_FALSE(c.worldBoard.city(1)->isHome());
    EXPECT_FALSE(c.worldBoard.city(1)->isOnBoard());
    EXPECT_EQ(c.worldBoard.activePlayerId(), 1);
}

TEST_F(CampaignTest, FinishingKeepsOnlyListedTreasuries) {
    c.drachmas[1] = 100;
    c.drachmas[5] = 100;
    c.startEpisode();
    c.parentBoard->boardPlayer(1)->setTreasury(2500);
    // Player 7 is on the board but not in the campaign's list, so its 900 drachmas must not be
    // carried on.
    c.parentBoard->addBoardPlayer(7)->setTreasury(900);
    c.finishEpisode();
    // Player 1 brings back 2500 from the board, player 5 drops from 100 to 0, and player 7 gets no
    // entry. The list keeps the same players through the finish.
    EXPECT_EQ(c.drachmas, (std::map<int32_t, int32_t>{{1, 2500}, {5, 0}}));
    EXPECT_EQ(c.date, c.parentBoard->date());
    EXPECT_EQ(c.previousEpisodeType, eEpisodeType::parentCity);
}

TEST_F(CampaignTest, SetAsideGoodsArriveAsGiftsInTheNextColony) {
    // Two goals with different goods and amounts, so that a mix-up between them would show in the
    // gifts.
    addSetAsideGoal(*c.parentEpisodes[0], static_cast<int>(eResourceType::wheat), 16);
    addSetAsideGoal(*c.parentEpisodes[0], static_cast<int>(eResourceType::marble), 8);
    c.startEpisode();
    c.finishEpisode();
    ASSERT_EQ(c.parentSetAsides.size(), 2u);
    EXPECT_EQ(c.parentSetAsides[0]->city, c.worldBoard.city(0)) << "the home city sets aside";
    EXPECT_EQ(c.currentEpisodeType, eEpisodeType::colony);
    // The parent index stays at 0 while the colony is played; it moves on when the colony is
    // finished.
    EXPECT_EQ(c.currentParentEpisode, 0);

    ASSERT_TRUE(c.chooseColony(c.worldBoard.city(2)));
    // World city 2 belongs to the second colony episode, which has index 1.
    EXPECT_EQ(c.currentColonyEpisode, 1);
    c.startEpisode();
    // The start turns the set-aside records into gifts and empties the list, so a later episode
    // cannot receive them again.
    EXPECT_TRUE(c.parentSetAsides.empty());
    EXPECT_EQ(c.playedColonies, std::vector<int32_t>{1});
    EXPECT_TRUE(c.worldBoard.city(2)->isHome());
    eGameBoard& b = *c.colonyBoards[1];
    const auto g = gifts(b, 2);
    // One gift for each goal, in the order of the goals and with the amounts they required.
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0]->resource(), eResourceType::wheat);
    EXPECT_EQ(g[0]->count(), 16);
    EXPECT_EQ(g[1]->resource(), eResourceType::marble);
    EXPECT_EQ(g[1]->count(), 8);
    // Counted from the colony board's date after its start: the goods arrive 180 days into the
    // episode.
    eDate due = b.date();
    due.addDays(180);
    EXPECT_EQ(g[0]->date(), due);
    EXPECT_EQ(g[0]->city(), c.worldBoard.city(0));
}

TEST_F(CampaignTest, TheColonyMonumentFollowsOnlyAColony) {
    // First episode: no colony before it.
    c.startEpisode();
    EXPECT_TRUE(c.parentBoard->plannedActions().empty());
    c.finishEpisode();
    ASSERT_TRUE(c.chooseColony(c.worldBoard.city(1)));
    c.startEpisode();
    c.finishEpisode();
    // Finishing the colony returns to the parent city and moves from parent episode 0 to 1. Both
    // are needed for the start below to count as following a colony.
    EXPECT_EQ(c.currentEpisodeType, eEpisodeType::parentCity);
    EXPECT_EQ(c.currentParentEpisode, 1);
    c.startEpisode();
    EXPECT_EQ(c.parentBoard->plannedActions().size(), 1u) << "right after the colony";
}

TEST_F(CampaignTest, AColonyFollowsOnlyWhileOneIsSelectable) {
    struct eCase {
        const char* name;
        std::vector<int32_t> played;
        bool colonyCities;
        eEpisodeType next;
        int32_t parent;
    };
    // Colonies 0 and 1 are the ones with a world city. With {0} played, colony 1 is left and the
    // parent index stays 0; with both played, or with no world cities, the campaign goes on to
    // parent episode 1.
    for(const eCase& k : {eCase{"one left", {0}, true, eEpisodeType::colony, 0},
                          eCase{"all played", {0, 1}, true, eEpisodeType::parentCity, 1},
                          eCase{"no world cities", {}, false, eEpisodeType::parentCity, 1}}) {
        SCOPED_TRACE(k.name);
        // finishEpisode moves these values, so each case sets them again before its own finish.
        c.currentParentEpisode = 0;
        c.currentEpisodeType = eEpisodeType::parentCity;
        c.playedColonies = k.played;
        for(int i = 0; i < 2; i++) {
            c.colonyEpisodes[static_cast<size_t>(i)]->worldCity =
                    k.colonyCities ? c.worldBoard.city(i + 1) : nullptr;
        }
        c.finishEpisode();
        EXPECT_EQ(c.currentEpisodeType, k.next);
        EXPECT_EQ(c.currentParentEpisode, k.parent);
    }
}

TEST_F(CampaignTest, SelectableColoniesWalkTheRealListAndChoicesMustMatch) {
    // A campaign read from elsewhere may hold fewer than four colonies.
    c.colonyEpisodes.resize(1);
    c.colonyBoards.resize(1);
    const auto s = c.selectableColonies();
    // The list follows the episodes that exist. A loop over a fixed four would read past the end
    // here.
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], c.colonyEpisodes[0].get());
    c.currentColonyEpisode = 0;
    // No selectable colony belongs to city 3, and a null city is refused as well.
    EXPECT_FALSE(c.chooseColony(c.worldBoard.city(3)));
    EXPECT_FALSE(c.chooseColony(nullptr));
    EXPECT_EQ(c.currentColonyEpisode, 0) << "the choice is offered again";
}

TEST_F(CampaignTest, AnIndexNamingNoEpisodeStartsNothing) {
    c.currentParentEpisode = 12;
    // Index 12 is past both parent episodes. Start and finish then do nothing, and the index is
    // not moved or corrected.
    c.startEpisode();
    c.finishEpisode();
    EXPECT_EQ(c.currentParentEpisode, 12);
    c.currentEpisodeType = eEpisodeType::colony;
    c.currentColonyEpisode = -3;
    // A negative index is caught as well as one that is too large.
    EXPECT_EQ(c.currentEpisode(), nullptr);
}

TEST_F(CampaignTest, SetDifficultyReachesEveryBoard) {
    // Set by hand because no episode is started here, and the checks ask for the difficulty of
    // player 1.
    c.worldBoard.setActivePlayerId(1);
    c.setDifficulty(eDifficulty::olympian);
    EXPECT_EQ(c.difficulty, eDifficulty::olympian);
    EXPECT_EQ(c.parentBoard->playerDifficulty(1), eDifficulty::olympian);
    EXPECT_EQ(c.colonyBoards[0]->playerDifficulty(1), eDifficulty::olympian);
}

// An episode whose board holds no city of its player cannot be played:
// what it lacks, named for the editor's save and the refused start.
TEST_F(CampaignTest, EpisodesWithoutTheirPlayersCityOnTheBoardAreNamed) {
    // The expected lines are the shipped wording, so these texts must be loaded before a message
    // is compared.
    const eShippedTexts texts;
    ASSERT_TRUE(texts.read());
    for(int i = 0; i < 4; i++) {
        c.worldBoard.city(i)->setName(std::vector<std::string>{"Athens", "Naxos", "Thera", "Argos"}[i]);
    }
    EXPECT_TRUE(c.episodesMissingPlayerCity().empty());

    // breakIt removes one thing from a complete campaign, and lines is the full list of messages
    // expected, so an extra complaint fails too.
    struct eCase {
        const char* name;
        std::function<void(eCampaign&)> breakIt;
        std::vector<std::string> lines;
    };
    // Numbers in the messages start at 1: colonyBoards[1] is reported as colony 2. Parent episodes
    // share one board, so one fault there is told as a single line for episodes 1 to 2.
    const eCase cases[] = {
        {"no parent city",
         [](eCampaign& k) { k.worldBoard.city(0)->setType(eWorldCityType::foreignCity); },
         {"Episodes 1 to 2: no parent city in the world to be the player's home."}},
        {"parent city off its board", [](eCampaign& k) { k.parentBoard->removeBoardCity(0); },
         {"Episodes 1 to 2: the player's city Athens is not on its board."}},
        {"second colony off its board",
         [](eCampaign& k) { k.colonyBoards[1]->removeBoardCity(2); },
         {"Colony 2: the player's city Thera is not on its board."}},
        // On the board but owning no tile: the view would show no city.
        {"parent city without land",
         [](eCampaign& k) { k.parentBoard->assignAllTilesToCity(-1); },
         {"Episodes 1 to 2: no land of its board belongs to the player's city Athens (the editor's "
          "territory tools give it)."}},
        // Without a home city the active player's city is named.
        {"no parent city, the active player's city without land",
         [](eCampaign& k) {
             k.worldBoard.city(0)->setType(eWorldCityType::foreignCity);
             k.worldBoard.setActivePlayerId(1);
             k.parentBoard->assignAllTilesToCity(-1);
         },
         {"Episodes 1 to 2: no land of its board belongs to the player's city Athens (the editor's "
          "territory tools give it)."}},
        {"first colony's land another city's",
         [](eCampaign& k) {
             // The player's city is still on the board, but every tile now belongs to city 3.
             // Being on the board is not enough without land.
             k.colonyBoards[0]->addBoardCity(3);
             k.colonyBoards[0]->assignAllTilesToCity(3);
         },
         {"Colony 1: no land of its board belongs to the player's city Naxos (the editor's territory "
          "tools give it)."}},
        // Colony 3 is offered (it has a world city) but the world has only
        // two colony cities; colony 4 is never offered.
        {"third colony without a colony city",
         [](eCampaign& k) { k.colonyEpisodes[2]->worldCity = k.worldBoard.city(3); },
         {"Colony 3: no colony city in the world to be the player's home."}},
    };
    for(const eCase& t : cases) {
        SCOPED_TRACE(t.name);
        // Each case breaks a campaign of its own, since the damage is not undone. The city names
        // are copied so that the messages can be compared.
        eCampaign k;
        k.create("Test");
        addCampaignTestWorld(k);
        k.addParentEpisode();
        for(int i = 0; i < 4; i++) k.worldBoard.city(i)->setName(c.worldBoard.city(i)->name());
        t.breakIt(k);
        EXPECT_EQ(k.episodesMissingPlayerCity(), t.lines);
    }

    // Before a start, the current episode alone, named by its number.
    c.colonyBoards[1]->removeBoardCity(2);
    c.currentParentEpisode = 1;
    // The damaged colony board does not matter while parent episode 2 is the current one: this
    // check looks at one episode, not at the whole campaign.
    EXPECT_EQ(c.currentEpisodeMissingPlayerCityText(), "");
    c.currentEpisodeType = eEpisodeType::colony;
    c.currentColonyEpisode = 1;
    EXPECT_EQ(c.currentEpisodeMissingPlayerCityText(),
              "Colony 2: the player's city Thera is not on its board.");
    c.currentEpisodeType = eEpisodeType::parentCity;
    // A home city of no owner plays as the board's cities of no owner.
    c.worldBoard.setCityPlayer(0, -1);
    // Taking the owner from city 0 does not by itself count as a missing city, because the city is
    // still on the board.
    EXPECT_EQ(c.currentEpisodeMissingPlayerCity(), eMissingPlayerCity::none);
    c.parentBoard->removeBoardCity(0);
    EXPECT_EQ(c.currentEpisodeMissingPlayerCity(), eMissingPlayerCity::cityOnBoard);
    EXPECT_EQ(c.currentEpisodeMissingPlayerCityText(),
              "Episode 2: the player's city Athens is not on its board.");

    // A new campaign of the editor: its one episode lacks everything.
    eCampaign fresh;
    // No world was added, so the parent city is the first thing missing and the one thing named.
    // The colonies have no world city, are not offered, and give no lines.
    fresh.create("Fresh");
    EXPECT_EQ(fresh.episodesMissingPlayerCity(),
              std::vector<std::string>{"Episode 1: no parent city in the world to be the player's home."});
}
