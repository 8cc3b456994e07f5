#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "app/emainwindow.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/eeventdata.h"
#include "board/egameboard.h"
#include "board/etile.h"
#include "buildings/eroad.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/markers/ebanner.h"
#include "campaign/ecampaign.h"
#include "campaign/ecampaigntexts.h"
#include "campaign/eepisode.h"
#include "campaign/eepisodegoal.h"
#include "campaign/eworldcity.h"
#include "characters/echaracter.h"
#include "events/egameevent.h"
#include "events/egodevents.h"
#include "events/egodvisitevent.h"
#include "events/einvasionevent.h"
#include "events/emonsterevents.h"
#include "events/ereceiverequestevent.h"
#include "samplecampaign.h"
#include "support/boardinvariants.h"
#include "support/tempprogramfolder.h"
#include "ui/game/egamewidget.h"

namespace fs = std::filesystem;

namespace {

const std::string sName = sampleCampaignName();

// The campaign as the build wrote it into its runtime folder.
fs::path builtFolder() { return fs::path(GAME_BUILD_DIR) / "Adventures" / sName; }

// A program folder holding a copy of the campaign the build wrote.
class SampleCampaign : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(folder.root() + "Adventures");
        fs::copy(builtFolder(), folder.root() + "Adventures/" + sName,
                 fs::copy_options::recursive);
    }

    // The campaign read from its pack; null, with a failure, when it could
    // not be read.
    std::shared_ptr<eCampaign> read() {
        auto c = std::make_shared<eCampaign>();
        if(c->readPack(sName)) return c;
        ADD_FAILURE() << "the pack of " << sName << " could not be read";
        return nullptr;
    }

    eTempProgramFolder folder;
};

TEST_F(SampleCampaign, TheSameInputsGiveTheSameBytesAsTheBuild) {
    const std::string pack = "Adventures/" + sName + "/" + sName + ".epak";
    const std::string texts = "Adventures/" + sName + "/" + sName + ".txt";
    const std::string builtPack = folder.read(pack);
    const std::string builtTexts = folder.read(texts);
    ASSERT_GT(builtPack.size(), 10000u);
    for(int run = 0; run < 2; run++) {
        SCOPED_TRACE(run);
        // A stale file in the folder goes: the folder is written afresh.
        folder.write("Adventures/" + sName + "/" + sName + ".txt", "Adventure_Title=\"old\"\n");
        std::string error;
        ASSERT_TRUE(writeSampleCampaign(error)) << error;
        EXPECT_TRUE(folder.read(pack) == builtPack) << "the pack differs";
        EXPECT_EQ(folder.read(texts), builtTexts);
    }
}

TEST_F(SampleCampaign, EveryWorldCityHasARulerOfItsOwnName) {
    // The world menu's ruler line names each city's leader, the player's
    // own city's too; a name of the campaign's own (no leader text id), so
    // that it reads the same whatever texts the program is given.
    const auto c = read();
    ASSERT_NE(c, nullptr);
    ASSERT_EQ(c->worldBoard.cities().size(), 5u);
    std::set<std::string> rulers;
    for(const auto& city : c->worldBoard.cities()) {
        SCOPED_TRACE(city->name());
        EXPECT_FALSE(city->leader().empty());
        EXPECT_EQ(city->leaderTextId(), -1);
        rulers.insert(city->leader());
    }
    EXPECT_EQ(rulers.size(), 5u);
}

// Connected over road tiles, by their edge links.
bool roadJoins(eTile* from, eTile* to) {
    std::set<eTile*> seen{from};
    std::deque<eTile*> open{from};
    while(!open.empty()) {
        eTile* const t = open.front();
        open.pop_front();
        if(t == to) return true;
        for(eTile* const n : {t->topLeft(), t->topRight(), t->bottomLeft(), t->bottomRight()}) {
            if(!n || seen.count(n)) continue;
            if(!dynamic_cast<eRoad*>(n->building().get())) continue;
            seen.insert(n);
            open.push_back(n);
        }
    }
    return false;
}

// The tiles of the road that leaves from the tile, in order: the road has
// no branches.
std::vector<eTile*> roadFrom(eTile* from) {
    std::vector<eTile*> road;
    std::set<eTile*> seen{from};
    for(eTile* t = from; t;) {
        road.push_back(t);
        eTile* next = nullptr;
        for(eTile* const n : {t->topLeft(), t->topRight(), t->bottomLeft(), t->bottomRight()}) {
            if(n && !seen.count(n) && dynamic_cast<eRoad*>(n->building().get())) next = n;
        }
        if(next) seen.insert(next);
        t = next;
    }
    return road;
}

TEST_F(SampleCampaign, ReadsBackAsASmallButCompleteGame) {
    eCampaignSummary summary;
    ASSERT_TRUE(readCampaignSummary(sName, summary));
    EXPECT_FALSE(summary.title.empty());
    EXPECT_FALSE(summary.introduction.empty());
    EXPECT_FALSE(summary.completion.empty());

    const auto c = read();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->parentBoard, nullptr);
    eGameBoard& board = *c->parentBoard;
    EXPECT_EQ(board.width(), 120);
    EXPECT_EQ(board.height(), 120);

    // Varied land: every kind of ground, scrub, height, fish.
    std::map<eTerrain, int> terrain;
    int scrub = 0;
    int raised = 0;
    int fish = 0;
    int deepWater = 0;
    for(int r = 0; r < board.height(); r++) {
        for(int col = 0; col < board.width(); col++) {
            eTile* const t = board.tileAtCell(col, r);
            terrain[t->terrain()]++;
            scrub += t->scrub() > 0.2f;
            raised += t->altitude() > 0;
            fish += t->fish();
            bool deep = t->terrain() == eTerrain::water;
            for(eTile* const n : {t->topLeft(), t->topRight(), t->bottomLeft(), t->bottomRight()}) {
                deep = deep && n && n->terrain() == eTerrain::water;
            }
            deepWater += deep;
        }
    }
    for(const eTerrain kind : {eTerrain::dry, eTerrain::fertile, eTerrain::forest,
                               eTerrain::beach, eTerrain::water, eTerrain::flatStones,
                               eTerrain::tallStones, eTerrain::marble}) {
        EXPECT_GT(terrain[kind], 20) << "terrain " << static_cast<int>(kind);
    }
    EXPECT_GT(scrub, 100);
    EXPECT_GT(raised, 50);
    EXPECT_GT(fish, 20);
    EXPECT_GT(deepWater, 1000);

    // The entry and the exit point, joined by a road.
    eTile* const entry = board.entryPointTile(0);
    eTile* const exit = board.exitPointTile(0);
    ASSERT_NE(entry, nullptr);
    ASSERT_NE(exit, nullptr);
    EXPECT_TRUE(roadJoins(entry, exit));
    // Wild animals' spawners, herds in their pens, the invasion and monster
    // points.
    std::multiset<int> markers;
    for(const eBanner* const b : board.boardCity(0)->markers()) markers.insert(b->type());
    for(const int type : {0, 1, 7, 2, 5}) EXPECT_EQ(markers.count(type), 1u) << type;
    int sheep = 0;
    int goats = 0;
    for(eBuilding* const b : board.buildings()) {
        sheep += b->type() == eBuildingType::sheep;
        goats += b->type() == eBuildingType::goat;
    }
    EXPECT_GE(sheep, 3);
    EXPECT_GE(goats, 2);

    // The world: an ally that trades, a rival, a vassal paying tribute and
    // the colony.
    const auto& cities = c->worldBoard.cities();
    ASSERT_EQ(cities.size(), 5u);
    EXPECT_TRUE(cities[0]->isParentCity());
    EXPECT_EQ(cities[1]->relationship(), eWorldCityRelationship::ally);
    EXPECT_FALSE(cities[1]->buys().empty());
    EXPECT_FALSE(cities[1]->sells().empty());
    EXPECT_TRUE(cities[2]->isRival());
    EXPECT_EQ(cities[3]->relationship(), eWorldCityRelationship::vassal);
    EXPECT_GT(cities[3]->tributeCount(), 0);
    EXPECT_TRUE(cities[4]->isColony());
    EXPECT_NE(c->worldBoard.playerTeam(2), c->worldBoard.playerTeam(0));

    // The parent-city episode: gods, buildings, goals and dated events.
    ASSERT_EQ(c->parentEpisodes.size(), 1u);
    const eParentCityEpisode& e = *c->parentEpisodes[0];
    EXPECT_FALSE(e.title.empty());
    EXPECT_FALSE(e.introduction.empty());
    EXPECT_EQ(e.colonyFollows, 1);
    EXPECT_EQ(e.friendlyGods.at(0).size(), 1u);
    EXPECT_TRUE(e.availableBuildings.at(0).isAvailable(eBuildingType::wheatFarm));
    EXPECT_TRUE(e.availableBuildings.at(0).isAvailable(eBuildingType::eliteHousing));
    std::set<int> goals;
    for(const auto& g : e.goals) goals.insert(g->type);
    EXPECT_EQ(goals, (std::set<int>{0, 2, 8}));
    std::map<int, const eGameEvent*> events;
    for(const auto& ev : e.events.at(0)) events[ev->type()] = ev.get();
    for(const int type : {0, 1, 3, 5, 8}) ASSERT_TRUE(events.count(type)) << type;
    const auto* const invasion = dynamic_cast<const eInvasionEvent*>(events[5]);
    EXPECT_EQ(invasion->city(), cities[2]);
    EXPECT_FALSE(invasion->warnings().empty());
    const auto* const request = dynamic_cast<const eReceiveRequestEvent*>(events[8]);
    EXPECT_EQ(request->city(), cities[1]);
    const auto* const attack = dynamic_cast<const eGodAttackEvent*>(events[1]);
    EXPECT_NE(attack->gods, e.friendlyGods.at(0)) << "the hostile god is another";

    // One colony episode, on its own board, reached from the world map.
    const auto colonies = c->selectableColonies();
    ASSERT_EQ(colonies.size(), 1u);
    EXPECT_EQ(colonies[0]->worldCity, cities[4]);
    EXPECT_FALSE(colonies[0]->selection.empty());
    ASSERT_NE(colonies[0]->board, nullptr);
    EXPECT_GE(colonies[0]->board->width(), 50);
    EXPECT_NE(colonies[0]->board->entryPointTile(4), nullptr);
}

// A game view on the board, as the main window makes it, for its site
// tests; it goes before the board.
class eSiteView {
public:
    explicit eSiteView(eGameBoard& board) : mView(new eGameWidget(&mWindow)) {
        mView->setBoard(&board);
        mWindow.setCurrentWidget(mView);
    }
    ~eSiteView() {
        mWindow.setCurrentWidget(nullptr);
        mWindow.runDeferredCalls();
    }
    eGameWidget& view() { return *mView; }

private:
    eMainWindow mWindow;
    eGameWidget* mView;
};

// The straight runs of the city's road, numbered from its entry point,
// that hold an agora, by kind (grand or not) and orientation: the view's own
// site test asked with the pointer on every tile near the road.
using eAgoraRuns = std::map<std::pair<bool, int>, std::set<int>>;
eAgoraRuns agoraRuns(eGameBoard& board, eCityId city, int player) {
    const std::vector<eTile*> road = roadFrom(board.entryPointTile(city));
    if(road.empty()) {
        ADD_FAILURE() << "city " << city << " has no entry point";
        return {};
    }
    if(road.back() != board.exitPointTile(city)) ADD_FAILURE() << "the road ends before the exit point";
    // A corner keeps the number of the run it ends.
    std::map<const eTile*, int> runOf;
    int run = 0;
    for(size_t i = 0; i < road.size(); i++) {
        if(i >= 2) {
            const bool alongX = road[i]->x() != road[i - 1]->x();
            const bool wasAlongX = road[i - 1]->x() != road[i - 2]->x();
            if(alongX != wasAlongX) run++;
        }
        runOf[road[i]] = run;
    }
    std::set<eTile*> near;
    for(const eTile* const t : road) {
        for(int dx = -4; dx <= 4; dx++) {
            for(int dy = -4; dy <= 4; dy++) {
                if(eTile* const n = tileAtXY(&board, t->x() + dx, t->y() + dy)) near.insert(n);
            }
        }
    }
    eSiteView site(board);
    eAgoraRuns runs;
    for(eTile* const hover : near) {
        for(const bool grand : {false, true}) {
            std::vector<eTile*> tiles;
            int o = -1;
            site.view().findAgoraSite(tiles, hover, grand, o, city, player);
            if(tiles.empty()) continue;
            if(tiles.size() < 3) {
                ADD_FAILURE() << "a site of " << tiles.size() << " tiles";
                continue;
            }
            const auto on = runOf.find(tiles[2]);
            if(on == runOf.end()) ADD_FAILURE() << "a site off the road";
            else runs[{grand, o}].insert(on->second);
        }
    }
    return runs;
}

TEST_F(SampleCampaign, AgorasStandAlongTheRoadsOnEitherSideOfTheirRunsAlongXAndY) {
    // An agora stands on a straight run of six road tiles with open ground
    // two tiles deep beside it, the grand agora with ground on both sides.
    // As each episode starts, the view's own site test finds each kind of
    // agora in each of its orientations on several of the straight runs of
    // the parent city's coast road, and of the colony's road.
    const auto c = read();
    ASSERT_NE(c, nullptr);
    c->startEpisode();
    ASSERT_NE(c->parentBoard, nullptr);
    const eAgoraRuns parent = agoraRuns(*c->parentBoard, 0, 0);
    c->currentEpisodeType = eEpisodeType::colony;
    ASSERT_TRUE(c->chooseColony(c->worldBoard.city(4)));
    c->startEpisode();
    ASSERT_FALSE(c->colonyBoards.empty());
    const eAgoraRuns colony = agoraRuns(*c->colonyBoards.front(), 4, 0);
    for(const auto& [grand, o] : {std::pair{false, 0}, {false, 1}, {false, 2}, {false, 3},
                                  {true, 0}, {true, 2}}) {
        SCOPED_TRACE(std::string(grand ? "grand" : "common") + " agora, orientation " + std::to_string(o));
        const auto found = [&](const eAgoraRuns& runs) {
            const auto it = runs.find({grand, o});
            return it == runs.end() ? 0u : it->second.size();
        };
        EXPECT_GE(found(parent), 3u);
        EXPECT_GE(found(colony), 2u);
    }
}

// One step of the game view at the top speed.
void step(eGameBoard& b, int ms) {
    b.incStateCounter();
    b.scheduleHeatMapTasks();
    b.threadPool().handleFinished();
    b.incTime(ms);
    b.clearPendingDeletes();
    b.waitForWorkers();
}

// A few houses beside the middle of the city's road, as a player starts.
int buildHouses(eGameBoard& board, eCityId city, int wanted) {
    const std::vector<eTile*> road = roadFrom(board.entryPointTile(city));
    eGameBoard* const b = &board;
    int built = 0;
    for(size_t i = road.size() / 3; i < road.size() && built < wanted; i += 3) {
        for(const auto& [dx, dy] : {std::pair{1, 1}, std::pair{-2, -2}, std::pair{1, -2},
                                    std::pair{-2, 1}}) {
            const int x = road[i]->x() + dx;
            const int y = road[i]->y() + dy;
            if(board.placeBuilding(x, y, x + 1, y + 1, [b, city]() -> std::shared_ptr<eBuilding> {
                   return makeSelfRef<eSmallHouse>(b, city);
               }, 0, city)) {
                built++;
                break;
            }
        }
    }
    return built;
}

TEST_F(SampleCampaign, ThreeYearsOfPlayKeepItsInvariantsAndBringItsEvents) {
    const auto c = read();
    ASSERT_NE(c, nullptr);
    c->startEpisode();
    ASSERT_NE(c->parentBoard, nullptr);
    eGameBoard& board = *c->parentBoard;
    EXPECT_EQ(board.boardPlayer(0)->treasury(), 5000);
    EXPECT_GE(buildHouses(board, 0, 6), 4);

    // The player answers every invasion by fighting.
    std::set<eEvent> codes;
    board.setEventHandler([&codes](eEvent code, eEventData& ed) {
        codes.insert(code);
        if(code == eEvent::invasionAttack && ed.thirdChoice) ed.thirdChoice();
    });
    eBoardInvariants check(board, *board.boardCity(0));
    ASSERT_TRUE(check.run().empty());
    const int startYear = board.date().year;
    int month = board.date().month;
    int months = 0;
    bool monsterSeen = false;
    int population = 0;
    while(months < 40) {
        step(board, 100);
        monsterSeen = monsterSeen || !board.boardCity(0)->monsters().empty();
        population = std::max(population, board.boardCity(0)->population());
        if(board.date().month == month) continue;
        month = board.date().month;
        months++;
        const std::string faults = check.runAndDescribe();
        ASSERT_TRUE(faults.empty()) << "month " << months << ":" << faults;
    }
    EXPECT_EQ(board.date().year, eDate::addYears(startYear, 3));
    EXPECT_GT(population, 0) << "settlers came by the road";
    // The dated events came: the god's visit, the ally's request, the
    // invasion after its warnings (the first a year ahead), the monster
    // after its own and the hostile god; and the vassal's tribute each
    // new year.
    EXPECT_TRUE(codes.count(eEvent::godVisit));
    EXPECT_TRUE(codes.count(eEvent::generalRequestAnnouncedS) ||
                codes.count(eEvent::generalRequestAnnouncedD) ||
                codes.count(eEvent::generalRequestAnnouncedP));
    for(const eEvent e : {eEvent::invasionAnnounced, eEvent::invasion6Months,
                          eEvent::invasion1Month, eEvent::invasionAttack,
                          eEvent::monsterInvasionAnnounced, eEvent::monsterInvasion1Month,
                          eEvent::monsterInvasionAttack}) {
        EXPECT_TRUE(codes.count(e)) << static_cast<int>(e);
    }
    EXPECT_TRUE(monsterSeen);
    EXPECT_TRUE(codes.count(eEvent::godAttack));
    EXPECT_TRUE(codes.count(eEvent::tributePaidGranted));
}

TEST_F(SampleCampaign, TheColonyEpisodeStartsOnItsIslandAndPlays) {
    const auto c = read();
    ASSERT_NE(c, nullptr);
    // As the colony choice does after the parent city's episode.
    c->currentEpisodeType = eEpisodeType::colony;
    ASSERT_TRUE(c->chooseColony(c->worldBoard.city(4)));
    c->startEpisode();
    ASSERT_FALSE(c->colonyBoards.empty());
    eGameBoard& board = *c->colonyBoards.front();
    EXPECT_TRUE(c->worldBoard.city(4)->active());
    EXPECT_TRUE(c->worldBoard.city(4)->isHome());
    ASSERT_NE(board.boardCity(4), nullptr);
    EXPECT_GE(buildHouses(board, 4, 4), 3);
    std::set<eEvent> codes;
    board.setEventHandler([&codes](eEvent code, eEventData&) { codes.insert(code); });
    eBoardInvariants check(board, *board.boardCity(4));
    int month = board.date().month;
    int population = 0;
    for(int months = 0; months < 8;) {
        step(board, 100);
        population = std::max(population, board.boardCity(4)->population());
        if(board.date().month == month) continue;
        month = board.date().month;
        months++;
        const std::string faults = check.runAndDescribe();
        ASSERT_TRUE(faults.empty()) << "month " << months << ":" << faults;
    }
    EXPECT_GT(population, 0);
    EXPECT_TRUE(codes.count(eEvent::godVisit));
}

} // namespace
