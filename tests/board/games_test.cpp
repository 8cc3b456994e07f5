#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "audio/emusic.h"
#include "board/eboardcity.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/eplague.h"
#include "board/etile.h"
#include "buildings/houses/esmallhouse.h"
#include "campaign/eworldboard.h"
#include "campaign/eworldcity.h"
#include "characters/actions/emonsteraction.h"
#include "characters/soldiers/einvasionhandler.h"
#include "support/audiorecorder.h"
#include "support/randomtestutil.h"
#include "text/eeventmessages.h"
#include "boardtestutil.h"
#include "worldtestutil.h"

namespace {
// A 40 x 40 board in a world of five cities; player 1 is the human player
// and owns cities 0 and 1; city 2 belongs to player 2. Games messages are
// told apart by their titles and recorded with their city.
class eGamesTest : public ::testing::Test, public eWorldTestBase {
protected:
    eGamesTest() : eWorldTestBase(5, 40) {
        world.setActivePlayerId(1);
        saved = eventMessages;
        const char* names[4] = {"isthmian", "nemean", "pythian", "olympian"};
        eGamesMessages* all[4] = {&eventMessages.isthmianGames, &eventMessages.nemeanGames,
                                  &eventMessages.pythianGames, &eventMessages.olympianGames};
        for(int k = 0; k < 4; k++) {
            const std::string n = names[k];
            all[k]->begin.title = n + " begin";
            all[k]->cantParticipate.title = n + " cant";
            all[k]->concludeWon.title = n + " won";
            all[k]->concludeLost.title = n + " lost";
            all[k]->concludeSecond.title = n + " second";
        }
        board->setMessageHandler([this](eEventData& ed, eMessageType& m) {
            sent.push_back({ed.cityId, m.title});
        });
    }
    ~eGamesTest() override { eventMessages = saved; }

    // A city of the player with the population and every culture share.
    eBoardCity* gamesCity(eCityId id, int playerId, int population, int share) {
        eBoardCity* const c = addCity(id, playerId);
        c->changePopulation(population);
        c->setCultureShares(share, share, share, share);
        return c;
    }

    int count(const std::string& title) const {
        int n = 0;
        for(const auto& s : sent) n += s.second == title;
        return n;
    }

    eEventMessages saved;
    std::vector<std::pair<eCityId, std::string>> sent;
};
}

TEST_F(eGamesTest, ScoresLetOnlyBigCulturedCitiesTakePart) {
    eBoardCity* const small = gamesCity(0, 1, 200, 100);
    eBoardCity* const big = gamesCity(1, 1, 1000, 30);
    // 200 people: 0.125 x 100 = 12.5 is below 15.
    EXPECT_EQ(small->houseShareFactor(0), 0.);
    // 1,000 people, share 30: 0.5 x 0.3^2.
    EXPECT_DOUBLE_EQ(big->houseShareFactor(3), 0.045);

    board->openGames(2);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], std::make_pair(eCityId(0), std::string("pythian cant")));
    EXPECT_EQ(sent[1], std::make_pair(eCityId(1), std::string("pythian begin")));
}

TEST_F(eGamesTest, OpeningTellsOnlyTheActivePlayersGreekCities) {
    gamesCity(0, 1, 1000, 50)->setAtlantean(true);
    gamesCity(1, 1, 1000, 50);
    gamesCity(2, 2, 1000, 50);
    board->openGames(0);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::make_pair(eCityId(1), std::string("isthmian begin")));
}

TEST_F(eGamesTest, AWinnerGetsItsPrizes) {
    struct eCase {
        int kind;
        std::string prefix;
        int commemorative;
    };
    const eCase cases[] = {{0, "isthmian", 8}, {1, "nemean", 3}, {2, "pythian", 8},
                           {3, "olympian", 8}};
    world.city(3)->setAttitude(95., 1);
    for(const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        sent.clear();
        board->clear();
        board->resize(10, 10);
        eBoardCity* const city = gamesCity(0, 1, 1000, 30);
        int changed = 0;
        board->setAvailableBuildingsChanged([&changed]() { changed++; });
        // One entrant: no shuffle draw; a draw of 0-4 wins at 0.045.
        seedRandom(seedWhere([](int r) { return r % 101 <= 4; }));
        board->closeGames(c.kind);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].second, c.prefix + " won");
        EXPECT_EQ(city->gamesCount(), 1);
        EXPECT_EQ(city->available().commemorativeCount(c.commemorative), 1);
        EXPECT_EQ(changed, 1);
    }
    // Only the Olympian games win the world's goodwill: 60 + 10 for a city
    // without an attitude, at most 100.
    EXPECT_DOUBLE_EQ(world.city(4)->attitude(1), 70.);
    EXPECT_DOUBLE_EQ(world.city(3)->attitude(1), 100.);
    EXPECT_DOUBLE_EQ(world.city(4)->attitude(2), 60.);
}

TEST_F(eGamesTest, ALoserDrawsForSecondPlace) {
    eBoardCity* const city = gamesCity(0, 1, 1000, 30);
    // No win at 5 or more; second place below 0.045 x 200 = 9.
    seedRandom(seedWhereDraws([](const std::function<int()>& draw) {
        const int first = draw() % 101;
        const int second = draw() % 101;
        return first >= 5 && second < 9;
    }));
    board->closeGames(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].second, "nemean second");
    EXPECT_EQ(city->gamesCount(), 0);
    EXPECT_EQ(city->available().commemorativeCount(3), 0);
}

TEST_F(eGamesTest, OneWinnerAndOneSecondAtMost) {
    // Three strong cities of two players and an Atlantean one, which never
    // enters.
    gamesCity(0, 1, 1000, 100);
    gamesCity(1, 1, 1000, 100);
    gamesCity(2, 2, 1000, 100);
    gamesCity(3, 2, 1000, 100)->setAtlantean(true);
    bool sawBoth = false;
    for(uint32_t seed = 1; seed <= 40; seed++) {
        sent.clear();
        seedRandom(seed);
        board->closeGames(0);
        EXPECT_EQ(sent.size(), 3u);
        EXPECT_LE(count("isthmian won"), 1);
        EXPECT_LE(count("isthmian second"), 1);
        for(const auto& s : sent) EXPECT_NE(s.first, 3);
        if(count("isthmian won") == 1 && count("isthmian second") == 1) sawBoth = true;
    }
    EXPECT_TRUE(sawBoth);
}

TEST_F(eGamesTest, NoEntrantNoMessage) {
    gamesCity(0, 1, 200, 100);
    gamesCity(1, 1, 5000, 100)->setAtlantean(true);
    board->closeGames(3);
    EXPECT_TRUE(sent.empty());
}

namespace {
// City 0 of the human player 1 covers a 40 x 40 board; houses are placed
// by board coordinates from the middle tile (ox, oy).
class ePlagueTest : public ::testing::Test, public eWorldTestBase {
protected:
    ePlagueTest() : eWorldTestBase(3, 40) {
        world.setActivePlayerId(1);
        city = addCity(0, 1);
        board->assignAllTilesToCity(0);
        const eTile* const middle = board->tileAtCell(20, 20);
        ox = middle->x();
        oy = middle->y();
        board->setEventHandler([this](eEvent e, eEventData& ed) {
            codes.push_back(static_cast<int>(e));
            tiles.push_back(ed.tile);
        });
    }

    // A common house of city 0 whose 2 x 2 footprint starts at (ox + dx,
    // oy + dy), anchored there.
    std::shared_ptr<eSmallHouse> plagueHouse(int dx, int dy) {
        auto h = makeSelfRef<eSmallHouse>(board.get(), 0);
        const int x = ox + dx;
        const int y = oy + dy;
        h->setTileRect({x, y, 2, 2});
        h->setCentreTile(tileAtXY(board.get(), x, y));
        for(int i = 0; i < 2; i++) {
            for(int j = 0; j < 2; j++) {
                eTile* const t = tileAtXY(board.get(), x + i, y + j);
                t->setBuilding(h);
                h->addUnderTile(t);
            }
        }
        houses.push_back(h);
        return h;
    }

    eBoardCity* city = nullptr;
    int ox = 0;
    int oy = 0;
    std::vector<int> codes;
    std::vector<eTile*> tiles;
    std::vector<std::shared_ptr<eSmallHouse>> houses;
};
}

TEST_F(ePlagueTest, APlagueSpreadsToNearHousesOnEvenDraws) {
    const auto first = plagueHouse(0, 0);
    // Within 5 tiles of the 2 x 2 footprint, and just outside.
    const auto near = plagueHouse(6, 0);
    const auto far = plagueHouse(0, 7);
    for(const bool even : {true, false}) {
        SCOPED_TRACE(even);
        city->plagues().clear();
        for(const auto& h : houses) h->setPlague(false);
        codes.clear();
        tiles.clear();
        // The walk (x outer, y inner) meets the first house, which draws its
        // sick timer, then the near house, the only one drawn for.
        seedRandom(seedWhereDraws([even](const std::function<int()>& draw) {
            draw();
            return (draw() % 2 == 0) == even;
        }));
        board->startPlague(first.get());
        ASSERT_EQ(city->plagues().size(), 1u);
        const auto& plague = city->plagues().front();
        EXPECT_TRUE(first->plague());
        EXPECT_EQ(near->plague(), even);
        EXPECT_FALSE(far->plague());
        EXPECT_EQ(plague->houses().size(), even ? 2u : 1u);
        EXPECT_EQ(codes, std::vector<int>{222});
        EXPECT_EQ(tiles, std::vector<eTile*>{first->centreTile()});
    }
}

TEST_F(ePlagueTest, CuringAndRemovingHouses) {
    const auto a = plagueHouse(0, 0);
    const auto b = plagueHouse(3, 0);
    const auto c = plagueHouse(-3, 0);
    auto two = std::make_shared<ePlague>(board.get(), 0);
    two->addHouse(a.get());
    two->addHouse(b.get());
    a->setPlague(true);
    b->setPlague(true);
    auto one = std::make_shared<ePlague>(board.get(), 0);
    one->addHouse(c.get());
    c->setPlague(true);
    city->plagues() = {two, one};

    // One of two houses: a plague of one house is left.
    board->cureHouse(a.get());
    EXPECT_FALSE(a->plague());
    EXPECT_EQ(two->houses(), std::vector<eSmallHouse*>{b.get()});
    ASSERT_EQ(city->plagues().size(), 2u);
    // The only house: the plague ends.
    board->cureHouse(c.get());
    EXPECT_FALSE(c->plague());
    EXPECT_EQ(city->plagues(), std::vector<std::shared_ptr<ePlague>>{two});
    // A house of no plague only loses its flag.
    a->setPlague(true);
    board->cureHouse(a.get());
    EXPECT_FALSE(a->plague());
    // A removed house leaves its plague, which ends when empty.
    EXPECT_TRUE(board->houseRemoved(b.get()));
    EXPECT_TRUE(city->plagues().empty());
    EXPECT_TRUE(two->houses().empty());
}

TEST_F(ePlagueTest, EndingAPlagueClearsItsHouses) {
    const auto a = plagueHouse(0, 0);
    const auto b = plagueHouse(0, 9);
    board->startPlague(a.get());
    ASSERT_FALSE(city->plagues().empty());
    const auto plague = city->plagues().front();
    plague->addHouse(b.get());
    b->setPlague(true);
    city->endPlague(plague);
    EXPECT_FALSE(a->plague());
    EXPECT_FALSE(b->plague());
    EXPECT_TRUE(city->plagues().empty());
}

TEST_F(ePlagueTest, NearestPlague) {
    int distance = 0;
    EXPECT_EQ(board->nearestPlague(4, ox, oy, distance), nullptr);
    EXPECT_EQ(distance, 100000);
    EXPECT_EQ(board->nearestPlague(0, ox, oy, distance), nullptr);
    EXPECT_EQ(distance, 1073741823);

    const auto a = plagueHouse(3, 4);
    const auto b = plagueHouse(-4, 3);
    const auto c = plagueHouse(8, 0);
    auto first = std::make_shared<ePlague>(board.get(), 0);
    first->addHouse(c.get());
    first->addHouse(a.get());
    auto second = std::make_shared<ePlague>(board.get(), 0);
    second->addHouse(b.get());
    city->plagues() = {first, second};
    // a and b both lie 5 away: the first found wins.
    EXPECT_EQ(board->nearestPlague(0, ox, oy, distance), first);
    EXPECT_EQ(distance, 5);
    // Truncated: sqrt(2 x 2 + 1 x 1) = 2.23 from (ox + 1, oy + 5) to a.
    EXPECT_EQ(board->nearestPlague(0, ox + 1, oy + 5, distance), first);
    EXPECT_EQ(distance, 2);
}

namespace {
// A monster action stopped at a step of its cycle.
class eMusicTestMonsterAction : public eMonsterAction {
public:
    explicit eMusicTestMonsterAction(eCharacter* c) : eMonsterAction(c) {}
    bool decide() override { return true; }
};
}

TEST_F(eGamesTest, BattleMusicWhileTheActivePlayerIsAttacked) {
    eAudioRecorder rec;
    eMusic music;
    eBoardCity* const mine = addCity(0, 1);
    eBoardCity* const theirs = addCity(2, 2);
    board->updateMusicMode();
    EXPECT_EQ(music.mode(), eMusicState::city);

    // Another player's invasion changes nothing; one of the player's own
    // cities being invaded does.
    {
        eInvasionHandler other(board.get(), 2, nullptr, nullptr);
        EXPECT_EQ(music.mode(), eMusicState::city);
        eInvasionHandler handler(board.get(), 0, nullptr, nullptr);
        EXPECT_EQ(music.mode(), eMusicState::battle);
    }
    board->updateMusicMode();
    EXPECT_EQ(music.mode(), eMusicState::city);
    (void)theirs;

    // A hostile character; its removal from the board chooses again.
    {
        auto enemy = makeSelfRef<eTestCharacter>(board.get());
        mine->hostileCharacters().push_back(enemy.get());
        board->updateMusicMode();
        EXPECT_EQ(music.mode(), eMusicState::battle);
    }
    EXPECT_EQ(music.mode(), eMusicState::city);

    // A monster past its second step attacks.
    auto monster = makeSelfRef<eTestCharacter>(board.get());
    const auto action = makeSelfRef<eMusicTestMonsterAction>(monster.get());
    monster->setAction(action);
    mine->monsters().push_back(monster.get());
    for(const int state : {0, 1, 2, 4}) {
        action->setState(state);
        board->updateMusicMode();
        EXPECT_EQ(music.mode(), state > 1 ? eMusicState::battle : eMusicState::city) << state;
    }
    mine->monsters().clear();
}
