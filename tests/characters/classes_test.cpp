/*
 * Exercises what the concrete character classes add to the common character: saved fields, cattle
 * growth, a peddler's stock, a trader's donkeys, the people lost by a death and orders to
 * triremes. The fixture gives each test a new board with one city and one central tile, and
 * characters come from the factory as base pointers that tests cast down. For the save tests it
 * writes a character into a shared byte buffer and reads that into a newly made character, so a
 * test can patch or cut the bytes in between. The other tests lay out tiles and buildings by hand
 * and compare exact numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/egameboard.h"
#include "board/erandom.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/evendor.h"
#include "buildings/houses/ehousebase.h"
#include "buildings/markers/espawner.h"
#include "buildings/military/etriremewharf.h"
#include "characters/actions/eanimalaction.h"
#include "characters/actions/efollowaction.h"
#include "characters/actions/emovetoaction.h"
#include "characters/actions/etriremeaction.h"
#include "characters/animals/ecattle.h"
#include "characters/animals/esheep.h"
#include "characters/animals/ewildanimal.h"
#include "characters/boats/etrireme.h"
#include "characters/citizens/ehunter.h"
#include "characters/citizens/epeddler.h"
#include "characters/citizens/esettler.h"
#include "characters/citizens/etrader.h"
#include "characters/echaracterfactory.h"
#include "characters/gods/egod.h"
#include "characters/soldiers/eamazon.h"
#include "support/charactertestutil.h"

namespace {
// A concrete spawner for an animal to point at. Since spawn() does nothing, the count changes here
// only through explicit calls.
class eClassesTestSpawner : public eSpawner {
public:
    eClassesTestSpawner(eGameBoard* board, eTile* tile) : eSpawner(0, 0, tile, 8, 1000, board) {}
    void spawn(eTile*) override {}
};

// A dwelling with room for ten at its one level.
class eClassesTestHouse : public eHouseBase {
public:
    eClassesTestHouse(eGameBoard* board, eBuildingType type, eCityId city)
        : eHouseBase(board, type, 1, 1, {10}, city) {}
    std::shared_ptr<eTexture> getTexture(int) const override { return nullptr; }
    int upgradeObstacle() const override { return -1; }
};

// A building of any type taking at most fTakes of each offer.
class eClassesTestTaker : public eBuilding {
public:
    eClassesTestTaker(eGameBoard* board, eBuildingType type, int takes)
        : eBuilding(board, type, 1, 1, -1), fTakes(takes) {}
    // Records the whole offer, not the part taken, so a test can see what was put forward. With
    // fTakes 120, an offer of 300 returns 120 and an offer of 50 returns 50.
    int provide(int kind, int amount) override {
        fOffers.push_back({kind, amount});
        return std::min(fTakes, amount);
    }
    // A limit on each single offer, not a running total: provide() leaves it unchanged.
    int fTakes;
    std::vector<std::pair<int, int>> fOffers;
};

class ClassesTest : public ::testing::Test {
protected:
    // The tile lies well inside the board, because tests reach out from it by several tiles. fCity
    // and fTile are plain pointers that the fixture does not delete.
    ClassesTest() : fBoard(makeCharacterTestBoard(12, 24)) {
        fCity = fBoard->addBoardCity(0);
        fTile = fBoard->tileAtCell(5, 10);
    }
    ~ClassesTest() override { fBoard->clear(); }

    std::shared_ptr<eCharacter> make(eCharacterType type) {
        return createCharacter(type, fBoard.get());
    }

    // Writes the character behind a format header into fLastBytes.
    void classesWrite(const eCharacter& c) {
        // Ids are handed out before the character writes itself, so that they exist by the time a
        // reference to a board object is saved.
        fBoard->assignIoIds();
        std::vector<char> buffer(1 << 12);
        eWriteStream dst(buffer.data(), buffer.size());
        dst.writeFormatHeader("test");
        c.write(dst);
        EXPECT_FALSE(dst.failed());
        // Trimming the 4096-byte buffer to the written length makes the last byte of fLastBytes
        // the last byte of the character. Tests that patch or cut the end rely on this.
        buffer.resize(dst.length());
        fLastBytes = buffer;
    }

    // Reads fLastBytes into a new character of the type, running the
    // fix-ups.
    std::shared_ptr<eCharacter> classesRead(int type) {
        eReadStream src(fLastBytes.data(), fLastBytes.size());
        // Must come before read(): the header carries the format version that a class consults for
        // its own fields. Without a header the version is 0.
        src.readFormatHeader();
        const auto r = make(static_cast<eCharacterType>(type));
        r->read(src);
        EXPECT_FALSE(src.failed()) << src.error();
        // Ending exactly at the last byte shows that read() takes as much as write() put out. A
        // field handled on one side only would show up here.
        EXPECT_EQ(src.position(), fLastBytes.size());
        // References such as a wild animal's spawner are complete only after this step, so it has
        // to run before the character is handed to the test.
        src.handleFixups();
        return r;
    }

    // The type is taken from the character itself, because the reader has to make an object of the
    // right class before it can read the bytes.
    std::shared_ptr<eCharacter> classesRoundTrip(const eCharacter& c) {
        classesWrite(c);
        return classesRead(c.type());
    }

    std::shared_ptr<eGameBoard> fBoard;
    eBoardCity* fCity = nullptr;
    eTile* fTile = nullptr;
    // Keeps the bytes of the latest write after a round trip, so a test can damage them and load
    // again.
    std::vector<char> fLastBytes;
};
}

TEST_F(ClassesTest, ClassFieldsReadBackAfterTheCharacterBody) {
    const auto hunter = std::dynamic_pointer_cast<eHunter>(make(eCharacterType::hunter));
    hunter->setDeerHunter(true);
    const auto h2 = std::dynamic_pointer_cast<eHunter>(classesRoundTrip(*hunter));
    EXPECT_TRUE(h2->deerHunter());
    EXPECT_EQ(h2->spriteSet(), eCharacterSpriteSet::deerHunter);

    const auto amazon = std::dynamic_pointer_cast<eAmazon>(make(eCharacterType::amazon));
    amazon->setArcher(true);
    amazon->setHp(3.);
    const auto a2 = std::dynamic_pointer_cast<eAmazon>(classesRoundTrip(*amazon));
    EXPECT_TRUE(a2->archer());
    EXPECT_EQ(a2->spriteSet(), eCharacterSpriteSet::amazonArcher);
    EXPECT_EQ(a2->range(), eNumbers::archer_range_i);
    // The amazon was written with 3 hit points, yet the loaded one has the archer's standard
    // value: a wounded archer does not come back wounded.
    EXPECT_EQ(a2->hp(), eNumbers::archer_hp_i);
    EXPECT_EQ(a2->banner(), nullptr);

    // Both values are needed because the loaded sheep picks its sprite set from the restored
    // resource: 0 gives the nude sheep, 1 the fleeced one.
    for(const int resource : {0, 1}) {
        const auto sheep = std::dynamic_pointer_cast<eSheep>(make(eCharacterType::sheep));
        sheep->setGroomCount(7);
        sheep->setResource(resource);
        const auto s2 = std::dynamic_pointer_cast<eSheep>(classesRoundTrip(*sheep));
        EXPECT_EQ(s2->groomCount(), 7);
        EXPECT_EQ(s2->resource(), resource);
        EXPECT_EQ(s2->spriteSet(), resource ? eCharacterSpriteSet::fleecedSheep
                                            : eCharacterSpriteSet::nudeSheep);
    }

    const auto god = std::dynamic_pointer_cast<eGod>(make(eCharacterType::hera));
    god->setRole(eGod::worshipped);
    EXPECT_EQ(std::dynamic_pointer_cast<eGod>(classesRoundTrip(*god))->role(), 2);
    // The role is an int32 at the end of the body.
    ASSERT_GE(fLastBytes.size(), 4u);
    // The low byte of the int32 is stored first, so the byte four from the end is the one that
    // holds the 2.
    EXPECT_EQ(fLastBytes[fLastBytes.size() - 4], 2);
    // A role outside 0-2 fails the load.
    for(const int32_t role : {-1, 3}) {
        // Overwrites just the role and leaves the rest of the stream intact, so the failure can
        // come only from the range check. The values -1 and 3 lie directly outside its two ends.
        std::memcpy(fLastBytes.data() + fLastBytes.size() - 4, &role, 4);
        eReadStream src(fLastBytes.data(), fLastBytes.size());
        src.readFormatHeader();
        const auto r = std::dynamic_pointer_cast<eGod>(make(eCharacterType::hera));
        r->read(src);
        EXPECT_TRUE(src.failed()) << role;
        // The refused value is not kept: the god stays in the visiting role.
        EXPECT_EQ(r->role(), eGod::visiting);
        // Fix-ups are run after a failed load too, so they have to cope with a character that was
        // only partly read.
        src.handleFixups();
    }
}

TEST_F(ClassesTest, SettlerLeavingIsReadFromVersionOneOn) {
    const auto settler = std::dynamic_pointer_cast<eSettler>(make(eCharacterType::settler));
    settler->setLeaving(true);
    EXPECT_TRUE(std::dynamic_pointer_cast<eSettler>(classesRoundTrip(*settler))->leaving());

    // A stream of format version 0 holds the character body alone.
    std::vector<char> buffer(1 << 12);
    eWriteStream dst(buffer.data(), buffer.size());
    // The qualified call bypasses the settler's own write(), and no header precedes it, so the
    // stream lacks the leaving flag.
    settler->eCharacter::write(dst);
    eReadStream src(buffer.data(), dst.length());
    ASSERT_EQ(src.formatVersion(), 0);
    const auto r = std::dynamic_pointer_cast<eSettler>(make(eCharacterType::settler));
    r->read(src);
    EXPECT_FALSE(src.failed());
    // The read stops right after the body. Had it tried to read the flag as well, it would have
    // run past the end and failed.
    EXPECT_EQ(src.position(), dst.length());
    // The written settler was leaving, but the stream could not say so, and the new one keeps
    // false.
    EXPECT_FALSE(r->leaving());
}

TEST_F(ClassesTest, WildAnimalFindsItsSpawnerAfterTheLoad) {
    // Markers register only on a tile of a city on the board.
    fTile->setCityId(0);
    auto spawner = std::make_unique<eClassesTestSpawner>(fBoard.get(), fTile);
    // Two counts for the two boars that end up pointing at this spawner, the written one and the
    // loaded one.
    spawner->incCount();
    spawner->incCount();
    const auto boar = std::dynamic_pointer_cast<eWildAnimal>(make(eCharacterType::boar));
    boar->setSpawner(spawner.get());
    const auto b2 = std::dynamic_pointer_cast<eWildAnimal>(classesRoundTrip(*boar));
    EXPECT_EQ(b2->spawner(), spawner.get());
    // The wolf was given no spawner, which covers the empty reference: it has to come back as
    // null.
    const auto wolf = std::dynamic_pointer_cast<eWildAnimal>(make(eCharacterType::wolf));
    EXPECT_EQ(std::dynamic_pointer_cast<eWildAnimal>(classesRoundTrip(*wolf))->spawner(),
              nullptr);
    // The spawner lives only as long as this test, so neither boar is left pointing at it.
    boar->setSpawner(nullptr);
    b2->setSpawner(nullptr);
}

TEST_F(ClassesTest, CattleNumbersContinueAfterALoad) {
    // The counter is static and shared by all cattle, so the test sets it instead of relying on
    // earlier ones. The cow takes 40, the later head takes 41, and the counter stands at 42 when
    // the cow is written.
    eCattle::setCattleCounter(40);
    const auto cow = std::dynamic_pointer_cast<eCattle>(make(eCharacterType::cattle3));
    EXPECT_EQ(cow->cattleId(), 40);
    cow->setAge(1234);
    const auto later = make(eCharacterType::cattle1);
    EXPECT_EQ(eCattle::cattleCounter(), 42);
    classesWrite(*cow);
    // Moves the counter away from the saved state. The head made inside classesRead() first takes
    // number 7, then the read replaces its number with 40 and the counter with 42.
    eCattle::setCattleCounter(7);
    const auto c2 = std::dynamic_pointer_cast<eCattle>(classesRead(12));
    EXPECT_EQ(c2->cattleId(), 40);
    EXPECT_EQ(c2->age(), 1234);
    EXPECT_EQ(c2->type(), 12);
    // The counter is the saved one: the next head goes on from it.
    EXPECT_EQ(eCattle::cattleCounter(), 42);
    EXPECT_EQ(std::dynamic_pointer_cast<eCattle>(make(eCharacterType::cattle1))->cattleId(), 42);
}

TEST_F(ClassesTest, DamagedClassFieldsFailTheLoadCleanly) {
    for(const auto type : {eCharacterType::settler, eCharacterType::hunter,
                           eCharacterType::amazon, eCharacterType::boar, eCharacterType::goat,
                           eCharacterType::cattle2, eCharacterType::ares}) {
        const auto c = make(type);
        classesRoundTrip(*c);
        // Dropping a single byte leaves the common body whole and breaks off the last field, which
        // belongs to the class.
        const std::vector<char> cut(fLastBytes.begin(), fLastBytes.end() - 1);
        eReadStream src(cut.data(), cut.size());
        src.readFormatHeader();
        // Taken before make(), which itself uses up one number. Say the counter starts at 40: the
        // first head moves it to 41, which is saved, and the round trip ends by restoring 41. The
        // head made below then moves it to 42, so taking over the saved value would show as 41.
        const int counter = eCattle::cattleCounter();
        const auto r = make(type);
        r->read(src);
        EXPECT_TRUE(src.failed()) << static_cast<int>(type);
        src.handleFixups();
        if(type == eCharacterType::cattle2) {
            // Made, not restored from the damaged input.
            EXPECT_EQ(eCattle::cattleCounter(), counter + 1);
        }
    }
}

TEST_F(ClassesTest, CattleGrowUpByTheBullsAndPensAroundHome) {
    // One building object is set on several tiles, since the rule counts pen tiles and not
    // separate pens.
    const auto pen = std::make_shared<eBuilding>(fBoard.get(), eBuildingType::cattle, 1, 1, -1);
    // Offsets are in x and y from fTile, not in columns and rows. The tile may be missing, hence
    // the check before it is used.
    const auto penAt = [&](int dx, int dy) {
        eTile* const t = tileAtXY(fBoard.get(), fTile->x() + dx, fTile->y() + dy);
        EXPECT_TRUE(t);
        if(t) t->setBuilding(pen);
        return t;
    };
    const int period = eNumbers::cattle_mature_period_i;
    // Ages a new animal on fTile through one full period and returns the type it ends up with.
    // Types 10 and 11 are still growing, 12 is a cow and 13 a bull.
    const auto grow = [&](int type) {
        const auto c = std::dynamic_pointer_cast<eCattle>(make(static_cast<eCharacterType>(type)));
        c->changeTile(fTile);
        // This is not an animal action, so there is no anchor and the tile the animal stands on
        // serves as its home.
        c->setAction(makeSelfRef<eTestLeafAction>(c.get()));
        c->incTime(period);
        EXPECT_EQ(c->type(), type); // not yet past the period
        c->incTime(1);
        // The age starts again from 0 once the period is passed, also for a cow or bull whose type
        // stays the same.
        EXPECT_EQ(c->age(), 0);
        // Takes the animal off the board so that one grown into a bull has no influence on the
        // next call.
        c->changeTile(nullptr);
        return c->type();
    };
    EXPECT_EQ(grow(10), 11);
    // Young cattle: one pen tile is not enough for a bull.
    penAt(2, 0);
    EXPECT_EQ(grow(11), 12);
    // The second pen tile is exactly 9 away and still counts: two pen tiles with no bull give 13.
    eTile* const far = penAt(9, 0);
    EXPECT_EQ(grow(11), 13);
    // A live bull on a pen tile within 9 makes it a cow.
    eTile* const near = penAt(0, 3);
    const auto bull = make(eCharacterType::bull);
    bull->setAction(makeSelfRef<eTestLeafAction>(bull.get()));
    bull->setActionType(eCharacterActionType::stand);
    bull->changeTile(near);
    EXPECT_EQ(grow(11), 12);
    // A dead bull does not hold the place, so the next young animal becomes a bull again.
    bull->killWithCorpse();
    EXPECT_EQ(grow(11), 13);
    // Brings the same bull back to life on the pen tile 9 away, the outer edge of the range, where
    // it still counts.
    bull->changeTile(far);
    bull->setHp(100.);
    bull->setActionType(eCharacterActionType::stand);
    EXPECT_EQ(grow(11), 12);
    EXPECT_EQ(grow(12), 12);
    EXPECT_EQ(grow(13), 13);

    // Home is the anchor of its animal action, not where it stands: here an
    // anchor off the board, which leaves no home and no bull.
    bull->changeTile(nullptr);
    // The pens around fTile allow a bull again here, so the 12 at the end of the test must come
    // from the anchor and not from the pens.
    EXPECT_EQ(grow(11), 13);
    const auto c = std::dynamic_pointer_cast<eCattle>(make(eCharacterType::cattle2));
    c->changeTile(fTile);
    c->setAction(makeSelfRef<eAnimalAction>(c.get(), -50, -50, nullptr, 0));
    // Puts the age exactly at the period, so a single further step takes it over the limit.
    c->setAge(period);
    c->incTime(1);
    EXPECT_EQ(c->type(), 12);
}

TEST_F(ClassesTest, PeddlerHandsOutItsVendorsStockToHousesOnly) {
    std::shared_ptr<eAgoraBase> agora = makeSelfRef<eCommonAgora>(0, fBoard.get(), 0);
    const auto food = makeSelfRef<eFoodVendor>(fBoard.get(), 0);
    const auto fleece = makeSelfRef<eFleeceVendor>(fBoard.get(), 0);
    const auto oil = makeSelfRef<eOilVendor>(fBoard.get(), 0);
    food->setUnits(300);
    fleece->setUnits(0);
    oil->setUnits(50);
    // Three stocks for three cases: 300 is more than the house takes, 0 gives nothing to offer,
    // and 50 is less than the house would take.
    agora->spaces() = {food, fleece, oil};
    const auto peddler = std::dynamic_pointer_cast<ePeddler>(make(eCharacterType::peddler));
    peddler->setAgora(agora.get());

    const auto house = makeSelfRef<eClassesTestTaker>(fBoard.get(), eBuildingType::commonHouse, 120);
    peddler->provide(house.get());
    // No offer is made for the empty fleece stock. Of the 300 food the house takes 120, leaving
    // 180, and it takes all 50 oil.
    EXPECT_EQ(house->fOffers, (std::vector<std::pair<int, int>>{{9, 300}, {11, 50}}));
    EXPECT_EQ(food->units(), 180);
    EXPECT_EQ(oil->units(), 0);
    EXPECT_EQ(peddler->provideCount(), 10000);

    // A building that reports more than it was offered takes the stock.
    const auto avenue = makeSelfRef<eClassesTestTaker>(fBoard.get(), eBuildingType::avenue, 1000);
    avenue->fTakes = 100000;
    peddler->provide(avenue.get());
    EXPECT_EQ(food->units(), 0);

    // Restocked so that an offer to the fountain could succeed. The empty offer list then shows
    // that provide() was not called on it at all.
    food->setUnits(100);
    const auto other = makeSelfRef<eClassesTestTaker>(fBoard.get(), eBuildingType::fountain, 100);
    peddler->provide(other.get());
    EXPECT_TRUE(other->fOffers.empty());
    EXPECT_EQ(food->units(), 100);

    // The peddler was given only a raw pointer. With the agora gone it hands out nothing, although
    // the house would take the 100 food.
    agora.reset();
    peddler->provide(house.get());
    EXPECT_EQ(food->units(), 100);
}

TEST_F(ClassesTest, TradersDonkeysFollowInFileAndAnimateWithIt) {
    const auto trader = std::dynamic_pointer_cast<eTrader>(make(eCharacterType::trader));
    // The cities and the tile are set before the donkeys are made, because the donkeys start out
    // with the trader's values.
    trader->setCityId(0);
    trader->setBoardCityId(0);
    trader->changeTile(fTile);
    trader->createDonkeys();
    const auto& donkeys = trader->donkeys();
    ASSERT_EQ(donkeys.size(), 2u);
    for(size_t i = 0; i < 2; i++) {
        const auto& d = donkeys[i];
        EXPECT_EQ(d->type(), 25);
        EXPECT_EQ(d->tile(), fTile);
        EXPECT_EQ(d->cityId(), 0);
        EXPECT_EQ(d->boardCityId(), 0);
        const auto* const f = dynamic_cast<const eFollowAction*>(d->action().get());
        ASSERT_TRUE(f);
        // The donkeys form a chain: the first follows the trader, the second follows the first.
        EXPECT_EQ(f->followed(), i == 0 ? static_cast<eCharacter*>(trader.get()) : donkeys[0].get());
    }
    EXPECT_EQ(fTile->characters().back().get(), donkeys[1].get());
    // The trader's action type passes on to the donkeys, but each starts it by its own clock at a
    // twentieth of its time: 600 gives 30 and 400 gives 20.
    trader->setTime(600);
    for(const auto& d : donkeys) d->setTime(400);
    trader->setActionType(eCharacterActionType::walk);
    EXPECT_EQ(trader->actionStart(), 30);
    for(const auto& d : donkeys) {
        EXPECT_EQ(d->actionType(), eCharacterActionType::walk);
        EXPECT_EQ(d->actionStart(), 20);
    }
    // A second call adds no further donkeys.
    trader->createDonkeys();
    EXPECT_EQ(trader->donkeys().size(), 2u);
}

TEST_F(ClassesTest, WalkersDeathCostsItsCityFivePeople) {
    // Fixes the random sequence, so a run can be repeated.
    seedRandom(5);
    std::vector<std::shared_ptr<eClassesTestHouse>> houses;
    for(const int people : {4, 3}) {
        houses.push_back(makeSelfRef<eClassesTestHouse>(fBoard.get(), eBuildingType::commonHouse, 0));
        houses.back()->setPeople(people);
    }
    const auto elite = makeSelfRef<eClassesTestHouse>(fBoard.get(), eBuildingType::eliteHousing, 0);
    elite->setPeople(6);
    EXPECT_EQ(fCity->population(), 13);
    const int vacancies = fCity->vacancies();

    // Population carries over from row to row, so their order matters. It starts at 4 + 3 + 6 = 13
    // and the peddler's death takes 5, leaving 8. The fire fighter's can take only the 2 still in
    // common houses, leaving 6, and after that there is nobody left to take.
    const struct {
        eCharacterType type;
        eCityId city;
        int population;
    } cases[] = {
            {eCharacterType::peddler, 0, 8},      // walker family
            {eCharacterType::hoplite, 0, 8},      // soldiers pay otherwise
            {eCharacterType::waterDistributor, 1, 8}, // another city
            {eCharacterType::fireFighter, 0, 6},  // only 2 left in common houses
            {eCharacterType::cartTransporter, 0, 6},
    };
    for(const auto& k : cases) {
        const auto c = make(k.type);
        c->setCityId(k.city);
        c->changeTile(fTile);
        c->killWithCorpse();
        EXPECT_EQ(fCity->population(), k.population) << static_cast<int>(k.type);
        c->changeTile(nullptr);
    }
    // Checks the sum only, so the test does not depend on how the losses were divided between the
    // two houses.
    EXPECT_EQ(houses[0]->people() + houses[1]->people(), 0);
    EXPECT_EQ(elite->people(), 6);
    // The seven people lost leave seven free places.
    EXPECT_EQ(fCity->vacancies(), vacancies + 7);
}

TEST_F(ClassesTest, TriremesGetTargetsApartAndOnlyFreeOnesTakeOrders) {
    // Open water of city 0 over the middle of the board.
    for(int col = 0; col < fBoard->width(); col++) {
        for(int row = 0; row < fBoard->height(); row++) {
            eTile* const t = fBoard->tileAtCell(col, row);
            t->setTerrain(eTerrain::water);
            // The tile's city id and the city's own collection of tiles are set separately, so
            // both steps are done.
            t->setCityId(0);
            fCity->collectTile(t);
        }
    }
    const auto wharf = makeSelfRef<eTriremeWharf>(fBoard.get(), 0, 0);
    std::vector<std::shared_ptr<eCharacter>> boats;
    std::vector<eCharacter*> selected;
    for(int i = 0; i < 3; i++) {
        const auto t = make(eCharacterType::trireme);
        t->setCityId(0);
        t->setBoardCityId(0);
        // All three boats start on one tile, so the distance between their targets cannot come
        // from where they stand.
        t->changeTile(fBoard->tileAtCell(9, 2));
        t->setAction(makeSelfRef<eTriremeAction>(wharf.get(), t.get()));
        boats.push_back(t);
        selected.push_back(t.get());
    }
    auto* const first = dynamic_cast<eTrireme*>(boats[0].get());
    EXPECT_TRUE(first->isCommandable());
    const int cx = fTile->x();
    const int cy = fTile->y();
    const std::vector<eTile*> targets = eTrireme::groupTargets(selected, cx, cy, fBoard.get());
    ASSERT_EQ(targets.size(), 3u);
    for(size_t i = 0; i < targets.size(); i++) {
        // Going only up to i compares each pair once and no target with itself.
        for(size_t j = 0; j < i; j++) {
            const double dx = targets[i]->x() - targets[j]->x();
            const double dy = targets[i]->y() - targets[j]->y();
            EXPECT_GE(std::sqrt(dx * dx + dy * dy), 3.) << i << " " << j;
        }
    }
    eTrireme::commandGroup(selected, cx, cy, fBoard.get());
    for(const auto& b : boats) {
        // The trireme action stays in place, and the move becomes its current inner action.
        const auto* const a = dynamic_cast<const eTriremeAction*>(b->action().get());
        EXPECT_TRUE(std::dynamic_pointer_cast<eMoveToAction>(a->currentAction()));
    }
    // No water to gather on: no orders.
    EXPECT_TRUE(eTrireme::groupTargets(selected, cx + 40, cy, fBoard.get()).empty());

    // Each condition is switched on alone and put back before the next, so each refusal has one
    // cause.
    wharf->setAbroad(true);
    EXPECT_FALSE(first->isCommandable());
    wharf->setAbroad(false);
    wharf->setTriremeLost(true);
    EXPECT_FALSE(first->isCommandable());
    wharf->setTriremeLost(false);
    // Without its trireme action a boat takes no orders, even though the wharf is in order.
    boats[1]->setAction(makeSelfRef<eTestLeafAction>(boats[1].get()));
    EXPECT_FALSE(dynamic_cast<eTrireme*>(boats[1].get())->isCommandable());
    // Lets the board's thread pool finish before the boats and the wharf, which are locals, are
    // destroyed.
    fBoard->threadPool().waitIdle();
}

TEST_F(ClassesTest, TriremeGatheringTriesOnlyTheRingTilesOfStepThree) {
    // Water everywhere, but only one tile of it belongs to city 0. The ring
    // of radius 1 is tried at (-1, -1) and (-1, 1) only, that of radius 2 at
    // (-2, -2), (1, -2), (-2, 2) and (1, 2).
    for(int col = 0; col < fBoard->width(); col++) {
        for(int row = 0; row < fBoard->height(); row++) {
            eTile* const t = fBoard->tileAtCell(col, row);
            t->setTerrain(eTerrain::water);
            t->setCityId(1);
        }
    }
    // The boat gets neither a tile nor an action: the search needs only its board city here.
    const auto t = make(eCharacterType::trireme);
    t->setBoardCityId(0);
    const std::vector<eCharacter*> selected = {t.get()};
    const int cx = fTile->x();
    const int cy = fTile->y();
    // The tried tiles lie on the rows y = -r and y = r, with x starting at -r and rising by 3. For
    // r = 2 that gives x = -2 and 1, so (1, -2) is found and (-1, -2) is passed over.
    const struct {
        int dx, dy;
        bool found;
    } cases[] = {{-1, -1, true}, {1, -1, false}, {0, -1, false}, {1, -2, true},
                 {0, -2, false}, {-1, -2, false}, {-2, 2, true},  {2, 0, false}};
    for(const auto& k : cases) {
        eTile* const own = tileAtXY(fBoard.get(), cx + k.dx, cy + k.dy);
        ASSERT_TRUE(own);
        own->setCityId(0);
        fCity->collectTile(own);
        const std::vector<eTile*> targets = eTrireme::groupTargets(selected, cx, cy, fBoard.get());
        EXPECT_EQ(targets.size(), k.found ? 1u : 0u) << k.dx << " " << k.dy;
        // A failed size check does not stop the test, so this guards the access to the first
        // target.
        if(k.found && !targets.empty()) {
            EXPECT_EQ(targets[0], own);
        }
        // Only the city id is put back, while the tile stays in the city's collection. That is
        // enough: (-1, -1) is not found again in the second case.
        own->setCityId(1);
    }
}
