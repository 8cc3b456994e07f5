/*
 * Checks the markers that stand on board tiles: how they register with the board and the city, and
 * how spawners among them release animals or settlers. Markers are made through createBanner, then
 * driven either by update, which runs the clock and the period, or by calling spawn or populate
 * directly. Results are read from the characters on nearby tiles and from the spawner's count,
 * which falls again when its animals are removed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "board/eboardcity.h"
#include "board/erandom.h"
#include "board/etile.h"
#include "board/ewalkableobject.h"
#include "buildings/buildingtestutil.h"
#include "buildings/houses/esmallhouse.h"
#include "buildings/markers/eanimalspawner.h"
#include "buildings/markers/eentrypoint.h"
#include "campaign/eworldcity.h"
#include "characters/actions/eanimalaction.h"
#include "characters/actions/esettleraction.h"
#include "characters/actions/ewolfaction.h"
#include "characters/animals/ewildanimal.h"
#include "characters/soldiers/einvasionhandler.h"

namespace {
// Markers on the board of the building fixture (city 0 covers it).
class eMarkerTest : public eBuildingFixture {
protected:
    void SetUp() override {
        eBuildingFixture::SetUp();
        // Seeding after the base set-up gives each test the same random sequence, whatever was
        // drawn earlier.
        seedRandom(3);
    }
    void TearDown() override {
        markers.clear();
        eBuildingFixture::TearDown();
    }

    // A marker made as the editor and the tile reader make it.
    template <typename T = eBanner>
    T* marker(int type, int id, int x, int y) {
        // createBanner takes the id first and the type last, the reverse of this helper. The cast
        // gives null if no banner was made or it is not a T.
        const auto m = createBanner(id, at(x, y), board.get(), type);
        markers.push_back(m);
        return dynamic_cast<T*>(m.get());
    }

    // The characters standing on the tiles around (x, y).
    std::vector<eCharacter*> charactersNear(int x, int y, int r = 5) const {
        // Searches a square of 2r + 1 tiles a side: r = 0 is the single tile, r = 2 is 25 tiles.
        // Positions off the board are skipped.
        std::vector<eCharacter*> found;
        for(int dx = -r; dx <= r; dx++) {
            for(int dy = -r; dy <= r; dy++) {
                const eTile* const t = at(x + dx, y + dy);
                if(!t) continue;
                for(const auto& c : t->characters()) found.push_back(c.get());
            }
        }
        return found;
    }

    std::vector<std::shared_ptr<eBanner>> markers;
};

TEST_F(eMarkerTest, RegistrationAndReplacement) {
    eBanner* const entry = marker(3, 0, 20, 2);
    eBanner* const exit = marker(4, 0, 21, 2);
    eBanner* const otherEntry = marker(3, 1, 22, 2);
    EXPECT_EQ(city->markers(), (std::vector<eBanner*>{entry, exit, otherEntry}));
    EXPECT_EQ(board->banners().size(), 3u);
    EXPECT_EQ(board->entryPointTile(0), at(20, 2));
    // The same type and id in the same city replaces the first.
    markers.clear();
    eBanner* const second = marker(3, 0, 24, 2);
    EXPECT_TRUE(at(20, 2)->banners().empty());
    ASSERT_EQ(city->markers().size(), 3u);
    EXPECT_EQ(city->markers().back(), second);
    // The replacement went to the back of the list, so the entry with id 1 at (22, 2) now comes
    // first.
    EXPECT_EQ(board->entryPointTile(0), at(22, 2));
    EXPECT_EQ(board->banners().size(), 3u);
    EXPECT_EQ(board->spawners().size(), 2u);
    (void)exit;
    // A tile of a city not on the board: on its tile only; a spawner is
    // still in the board's spawner list.
    at(26, 2)->setCityId(5);
    eBanner* const stray = marker(0, 0, 26, 2);
    ASSERT_NE(stray, nullptr);
    EXPECT_EQ(at(26, 2)->banners().size(), 1u);
    EXPECT_EQ(board->banners().size(), 3u);
    EXPECT_EQ(city->markers().size(), 3u);
    EXPECT_EQ(board->spawners().size(), 3u);
    // Taken off its tile, a marker leaves every list.
    at(24, 2)->removeBanner(second);
    markers.clear();
    // The exit and the entry with id 1 remain. The spawner count below is also 2, but made up of
    // that entry and the stray, which its tile still holds after the clear.
    EXPECT_EQ(city->markers().size(), 2u);
    EXPECT_EQ(board->banners().size(), 2u);
    EXPECT_EQ(board->spawners().size(), 2u);
    EXPECT_EQ(createBanner(0, at(20, 3), board.get(), 10), nullptr);
}

TEST_F(eMarkerTest, ASpawnerRefillsOnePerPeriodUpToItsMaximum) {
    auto* const deer = marker<eAnimalSpawner>(1, 0, 20, 4);
    ASSERT_NE(deer, nullptr);
    EXPECT_EQ(deer->maxCount(), 8);
    EXPECT_EQ(deer->period(), 4000);
    std::vector<int> spawnedAt;
    for(int i = 1; i <= 40; i++) {
        const int before = deer->count();
        deer->update(1000);
        if(deer->count() > before) spawnedAt.push_back(i);
    }
    // Four updates of 1000 fill one period of 4000. The eighth animal comes at update 32, and the
    // last eight updates add none.
    EXPECT_EQ(spawnedAt, (std::vector<int>{4, 8, 12, 16, 20, 24, 28, 32}));
    EXPECT_EQ(deer->count(), 8);
    // The time kept growing: once an animal is gone, the next update
    // spawns at once.
    const auto animals = charactersNear(20, 4, 0);
    ASSERT_EQ(animals.size(), 8u);
    animals.front()->changeTile(nullptr);
    board->clearPendingDeletes();
    EXPECT_EQ(deer->count(), 7);
    // Those last eight updates left 8000 on the clock, twice the period, so a single unit more is
    // enough.
    deer->update(1);
    EXPECT_EQ(deer->count(), 8);
    // Time stops at the int32 maximum.
    deer->setTime(INT_MAX - 5);
    // A plain sum would overflow the int. The spawner is full again, so no spawn interferes with
    // the clock.
    deer->update(1000);
    EXPECT_EQ(deer->time(), INT_MAX);
}

TEST_F(eMarkerTest, AnimalsComeOutOnTheMarkerWithTheirWandering) {
    auto* const boar = marker<eAnimalSpawner>(0, 0, 20, 4);
    boar->update(4000);
    const auto animals = charactersNear(20, 4, 0);
    ASSERT_EQ(animals.size(), 1u);
    auto* const a = dynamic_cast<eWildAnimal*>(animals[0]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->type(), 3);
    EXPECT_EQ(a->boardCityId(), 0);
    EXPECT_EQ(a->actionType(), eCharacterActionType::stand);
    EXPECT_EQ(a->spawner(), boar);
    EXPECT_GE(a->orientation(), 0);
    EXPECT_LE(a->orientation(), 7);
    const auto* const action = dynamic_cast<eAnimalAction*>(a->action().get());
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->anchorX(), 20);
    EXPECT_EQ(action->anchorY(), 4);
    EXPECT_EQ(action->type(), eActionTypeId::animalAction);
}

TEST_F(eMarkerTest, WolvesHuntFromTheirMarkerOthersOnlyWander) {
    struct eCase {
        int markerType;
        int animalType;
        eActionTypeId action;
    };
    const std::vector<eCase> cases = {
        {0, 3, eActionTypeId::animalAction},
        {1, 4, eActionTypeId::animalAction},
        {7, 5, eActionTypeId::wolfAction},
    };
    int x = 18;
    for(const auto& c : cases) {
        SCOPED_TRACE(c.markerType);
        x += 4;
        auto* const spawner = marker<eAnimalSpawner>(c.markerType, 0, x, 4);
        ASSERT_NE(spawner, nullptr);
        // Spawned one tile diagonally off the marker, so the anchor checks below can tell the
        // marker's tile from the animal's.
        spawner->spawn(at(x + 1, 5));
        const auto& here = at(x + 1, 5)->characters();
        ASSERT_EQ(here.size(), 1u);
        EXPECT_EQ(here[0]->type(), c.animalType);
        const auto* const a = dynamic_cast<eAnimalAction*>(here[0]->action().get());
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->type(), c.action);
        EXPECT_EQ(dynamic_cast<const eWolfAction*>(a) != nullptr, c.animalType == 5);
        EXPECT_EQ(a->anchorX(), x);
        EXPECT_EQ(a->anchorY(), 4);
        ASSERT_NE(a->walkable(), nullptr);
        EXPECT_EQ(a->walkable()->kind(), 0);
        EXPECT_EQ(a->waitTime(), 2000);
        EXPECT_EQ(a->moveTime(), 3000);
    }
}

TEST_F(eMarkerTest, PopulateFillsUpAndCountsEveryAnimal) {
    // At the board's corner most offsets lead off the board.
    const eTile* const corner = board->tileAtCell(29, 79);
    ASSERT_NE(corner, nullptr);
    auto* const wolf = marker<eAnimalSpawner>(7, 0, corner->x(), corner->y());
    wolf->incCount();
    // The count was raised to 1 without an animal, so filling up to 8 adds seven.
    wolf->populate();
    EXPECT_EQ(wolf->count(), 8);
    // Centred two tiles in with radius 2, this covers exactly the corner to corner + 4 on both
    // axes.
    const auto animals = charactersNear(corner->x() + 2, corner->y() + 2, 2);
    ASSERT_EQ(animals.size(), 7u);
    for(eCharacter* const a : animals) {
        EXPECT_GE(a->tile()->x(), corner->x());
        EXPECT_LE(a->tile()->x(), corner->x() + 4);
        EXPECT_GE(a->tile()->y(), corner->y());
        EXPECT_LE(a->tile()->y(), corner->y() + 4);
    }
    // Their deaths bring the count back to the one it started from.
    for(eCharacter* const a : animals) a->changeTile(nullptr);
    board->clearPendingDeletes();
    EXPECT_EQ(wolf->count(), 1);
}

TEST_F(eMarkerTest, EntryPeriodFollowsImmigration) {
    auto* const entry = marker<eEntryPoint>(3, 0, 20, 4);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->period(), 500);
    EXPECT_EQ(entry->maxCount(), INT_MAX);
    // The statistics not yet counted: 0, the slowest.
    entry->update(0);
    EXPECT_EQ(entry->period(), 3833);
    // No common house: 100.
    city->updateHouseStatistics();
    entry->update(0);
    EXPECT_EQ(entry->period(), 500);
    // Nobody fits: the spawn counts all the same.
    entry->update(500);
    EXPECT_EQ(entry->count(), 1);
    EXPECT_TRUE(charactersNear(20, 4, 0).empty());
}

struct eEntryCase {
    int vacancies;
    int underWay;
    int status;
    bool invasion;
    int carried; // 0: no settler
};

TEST_F(eMarkerTest, EntryPointSendsSettlersWithRoomForThem) {
    auto* const entry = marker<eEntryPoint>(3, 0, 20, 4);
    // The load is the vacancies less the people under way, at most 8 here: 20 - 15 gives 5, while
    // 100 - 0 gives 8. No room, status 2 or an invasion sends nobody.
    const std::vector<eEntryCase> cases = {
        {20, 15, 0, false, 5}, {100, 0, 1, false, 8}, {10, 10, 0, false, 0},
        {10, 12, 0, false, 0}, {30, 0, 2, false, 0},  {30, 0, 0, true, 0},
    };
    for(const auto& c : cases) {
        // These calls take differences, so the current value is subtracted to reach the case's
        // own. After the first case the counter is 15 + 5 = 20, and the second changes it by -20.
        city->changeVacancies(c.vacancies - city->vacancies());
        city->changeHouseCounter(c.underWay - city->houseCounter());
        city->setStatus(c.status);
        std::unique_ptr<eInvasionHandler> invasion;
        // The handler lives until the end of this pass, so the invasion does not reach the next
        // case.
        if(c.invasion) invasion = std::make_unique<eInvasionHandler>(board.get(), 0, nullptr, nullptr);
        const int count = entry->count();
        entry->spawn(at(20, 4));
        const auto here = charactersNear(20, 4, 0);
        if(c.carried == 0) {
            EXPECT_TRUE(here.empty()) << c.vacancies << " " << c.status;
        } else {
            ASSERT_EQ(here.size(), 1u);
            eCharacter* const s = here[0];
            EXPECT_EQ(s->type(), 1);
            EXPECT_EQ(s->cityId(), 0);
            EXPECT_EQ(s->boardCityId(), 0);
            EXPECT_FALSE(s->visible());
            const auto* const a = dynamic_cast<eSettlerAction*>(s->action().get());
            ASSERT_NE(a, nullptr);
            EXPECT_EQ(a->people(), c.carried);
            EXPECT_EQ(city->houseCounter(), c.underWay + c.carried);
            // The settler is removed so that the next case starts with an empty tile.
            s->changeTile(nullptr);
            board->clearPendingDeletes();
        }
        EXPECT_EQ(entry->count(), count);
    }
    // Through update the spawn counts even when nobody comes.
    city->setStatus(3);
    // 4000 covers even the slowest period seen above, 3833. One update counts one spawn, however
    // many shorter periods would fit.
    entry->update(4000);
    EXPECT_EQ(entry->count(), 1);
    board->waitForWorkers();
}
}
