/*
 * Checks five patrol service buildings, the walkers they send out and the taking of taxes. The
 * first test runs a table: a row's building is made, compared with the row, asked for its walker
 * and erased before the next row takes the same tiles. The second test moves a collector by hand
 * past two houses and reads what was paid from the drop in its provide count. Both stand on the
 * board, city and shifted coordinates that ePatrolTestBase sets up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "buildings/houses/esmallhouse.h"
#include "buildings/services/efountain.h"
#include "buildings/services/ehospital.h"
#include "buildings/services/emaintenanceoffice.h"
#include "buildings/services/etaxoffice.h"
#include "buildings/services/ewatchpost.h"
#include "buildings/services/patroltestutil.h"
#include "characters/actions/echaracteraction.h"
#include "support/agorapalacetestutil.h"
#include "support/charactertestutil.h"
#include "support/texturetestutil.h"

namespace {

class eServicesTest : public ePatrolTestBase {};

TEST_F(eServicesTest, EachServiceBuildingAndItsWalkerFollowTheTable) {
    eTestTextureRegistry textures;
    using B = eBuildingTextures;
    // The pointers to members let one loop body reach the sprite, overlay list and loaded flag of
    // whichever building the row is about.
    struct Row {
        std::function<std::shared_ptr<ePatrolBuilding>()> make;
        int type;
        int size;
        int employees;
        int walkerType;
        int provideKind;
        int amount;
        eActionTypeId action;
        std::shared_ptr<eTexture> B::*sprite;
        eTextureCollection B::*overlay;
        bool B::*loaded;
        double ox;
        double oy;
    };
    // A plain local pointer that the makers can capture by value; they run inside this test, while
    // the fixture still holds the board.
    eGameBoard* const b = board.get();
    const Row rows[] = {
        {[b] { return makeSelfRef<eFountain>(b, 0); }, 16, 2, 4, 39, 7, 10000,
         eActionTypeId::patrolAction, &B::fountain, &B::fountainOverlay, &B::fountainLoaded,
         -1.15, -2.37},
        {[b] { return makeSelfRef<eHospital>(b, 0); }, 17, 4, 11, 75, 15, 100000,
         eActionTypeId::patrolAction, &B::hospital, &B::hospitalOverlay, &B::hospitalLoaded,
         -1.84, -4.5},
        {[b] { return makeSelfRef<eMaintenanceOffice>(b, 0); }, 65, 2, 5, 40, 1, 2147483647,
         eActionTypeId::fireFighterAction, &B::maintenanceOffice, &B::maintenanceOfficeOverlay,
         &B::maintenanceOfficeLoaded, -3.85, -4.35},
        {[b] { return makeSelfRef<eTaxOffice>(b, 0); }, 66, 2, 8, 37, 2, 2147483647,
         eActionTypeId::patrolAction, &B::taxOffice, &B::taxOfficeOverlay, &B::taxOfficeLoaded,
         -0.65, -2.55},
        {[b] { return makeSelfRef<eWatchpost>(b, 0); }, 67, 2, 6, 38, 16, 100000,
         eActionTypeId::patrolAction, &B::watchpost, &B::watchPostOverlay, &B::watchpostLoaded,
         -0.25, -2.1},
    };
    // Index 2 is the same size the getTexture(2) and getOverlays(2) calls below ask for, so what
    // is stored here is what they must return.
    B& texs = eGameTextures::buildingTextures[2];
    // Laid once, beside the tile the buildings are placed from, and kept for the whole loop:
    // spawnWalker() has to succeed with this single road tile.
    road(19, 20);
    for(const Row& r : rows) {
        SCOPED_TRACE(r.type);
        (texs.*r.sprite) = std::make_shared<eTexture>();
        fillTextureCollection(texs.*r.overlay, 3);
        const auto s = put(r.make(), 20, 20);
        EXPECT_TRUE(texs.*r.loaded);
        EXPECT_EQ(static_cast<int>(s->type()), r.type);
        EXPECT_EQ(s->width(), r.size);
        EXPECT_EQ(s->height(), r.size);
        EXPECT_EQ(s->maxEmployees(), r.employees);
        EXPECT_DOUBLE_EQ(s->animationSpeed(), 1.);
        EXPECT_EQ(s->getTexture(2), texs.*r.sprite);
        const auto o = s->getOverlays(2);
        ASSERT_EQ(o.size(), 1u);
        EXPECT_DOUBLE_EQ(o[0].x, r.ox);
        EXPECT_DOUBLE_EQ(o[0].y, r.oy);
        EXPECT_TRUE(s->spawnWalker());
        eCharacter* const w = s->walker();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->type(), r.walkerType);
        EXPECT_EQ(w->provideKind(), r.provideKind);
        EXPECT_EQ(w->provideCount(), r.amount);
        ASSERT_NE(w->action(), nullptr);
        EXPECT_EQ(w->action()->type(), r.action);
        // Of the rows above, the watchpost's alone has walker type 38, so hp and attack are
        // compared for that walker.
        if(r.walkerType == 38) {
            EXPECT_DOUBLE_EQ(w->hp(), 200.);
            EXPECT_DOUBLE_EQ(w->attack(), 0.5);
        }
        // The next row is placed on the same tiles, so this building has to be gone first.
        s->erase();
        board->clearPendingDeletes();
    }
}

// The two houses have the same level and people. The first shows that a second pass brings
// nothing; the second is kept for the check without a palace.
TEST_F(eServicesTest, TaxesArePaidOnceAMonthAndOnlyWhileThePalaceStands) {
    auto palace = placeTestPalace(*board, 20 + kPatrolOx, 2, false, 0);
    const auto house = put(makeSelfRef<eSmallHouse>(board.get(), 0), 5, 20);
    house->setLevel(2);
    house->setPeople(8);
    const auto other = put(makeSelfRef<eSmallHouse>(board.get(), 0), 8, 20);
    other->setLevel(2);
    other->setPeople(8);
    const auto collector = makeSelfRef<eTestWalker>(board.get(), 37);
    // The count starts at the largest int and goes down as houses pay, so start minus rest is the
    // sum taken: a rest of 2147483640 would mean 7.
    collector->setProvide(2, 2147483647);
    collector->changeTile(at(5, 21));
    const int paid = 2147483647 - collector->provideCount();
    EXPECT_GT(paid, 0);
    // Passing again in the same month takes nothing more.
    collector->changeTile(at(5, 22));
    // Stepping away and back makes this a real second arrival, and board time has not been
    // advanced in between, so the month is the same.
    collector->changeTile(at(5, 21));
    EXPECT_EQ(2147483647 - collector->provideCount(), paid);

    // The palace goes: at once no house pays.
    palace.palace->erase();
    // Lets go of what the test itself holds of the palace before the pending deletes are carried
    // out.
    palace = {};
    board->clearPendingDeletes();
    EXPECT_EQ(board->palaceOf(0), nullptr);
    const int before = collector->provideCount();
    // This tile lies to the second house as (5, 21) does to the first, where a sum was taken, so
    // the missing palace is what makes the difference.
    collector->changeTile(at(8, 21));
    EXPECT_EQ(collector->provideCount(), before);
}

}
