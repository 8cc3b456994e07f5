// The building factories of the build tools: what each creator makes, the
// values it reads from the view when called, and the tile actions' flags.
#include <sstream>

#include "board/eboardplayer.h"
#include "board/ewritestream.h"
#include "buildings/aesthetics/egodmonument.h"
#include "buildings/aesthetics/ewaterpark.h"
#include "buildings/culture/ehippodromepiece.h"
#include "buildings/culture/estadium.h"
#include "buildings/eruins.h"
#include "buildings/production/egrowerslodge.h"
#include "buildings/production/eresourcebuilding.h"
#include "buildings/services/epalace.h"
#include "buildings/storage/etradepost.h"
#include "campaign/eaibuild.h"
#include "campaign/edifficulty.h"
#include "characters/echaracter.h"
#include "characters/echaracterfactory.h"
#include "gamewidgettestutil.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/game/ebuildingcreators.h"
#include "ui/game/ebuildtools.h"

namespace {

// Fixture for creators and tile actions called directly, without pointer input. A creator is a
// callable that makes one unplaced building for the view it was given, so most tests obtain one,
// change the view or board if needed, call it, and then look at the returned object or at the
// tiles.
class eCreatorsTest : public eGameViewTest {
protected:
    // The order matters: the view needs the board, and updateViewedCity() comes after viewTile()
    // so that the city is taken from the tile now in view. The tests expect that city to be 0. The
    // large treasury keeps cost from being the reason a placement is refused.
    eCreatorsTest() {
        makeBoard(60, 120);
        makeView();
        mBoard->boardPlayer(0)->setTreasury(100000);
        mView->viewTile(at(30, 20));
        mView->updateViewedCity();
    }
    eTile* at(int x, int y) const { return tileAtXY(mBoard.get(), x, y); }
    // Returns 0 for a tile without a building as well as for a missing tile. That is not
    // eBuildingType::noBuilding, which is -1, so expectations of an empty tile compare with 0.
    int typeAt(int x, int y) const {
        const eTile* const t = at(x, y);
        return t && t->building() ? static_cast<int>(t->building()->type()) : 0;
    }
};

TEST_F(eCreatorsTest, EveryModeMakesItsClassForTheViewedCity) {
    // Mode, building type, and the kind a grower's lodge or orchard gets.
    const struct {
        int mode;
        int type;
        // -1 means the kind is not checked. Mode 12 must give type 33 with kind 1, and mode 13
        // type 32 with kind 0.
        int kind;
    } rows[] = {
        {4, 2, -1},   {5, 3, -1},   {6, 24, -1},  {7, 25, -1},  {8, 26, -1},  {12, 33, 1},
        {13, 32, 0},  {14, 31, -1}, {16, 30, -1}, {21, 27, -1}, {22, 34, -1}, {23, 51, -1},
        {24, 52, -1}, {25, 49, -1}, {26, 50, -1}, {27, 125, -1}, {28, 126, -1}, {29, 54, -1},
        {30, 53, -1}, {31, 55, -1}, {32, 56, -1}, {33, 64, -1}, {35, 63, -1}, {38, 58, -1},
        {40, 7, -1},  {41, 5, -1},  {42, 8, -1},  {43, 6, -1},  {44, 4, -1},  {45, 9, -1},
        {46, 10, -1}, {47, 11, -1}, {48, 12, -1}, {49, 13, -1}, {50, 14, -1}, {51, 15, -1},
        {52, 35, -1}, {53, 36, -1}, {65, 65, -1}, {66, 16, -1}, {67, 17, -1}, {68, 67, -1},
        {69, 66, -1}, {100, 79, -1}, {101, 80, -1}, {102, 81, -1}, {103, 82, -1},
        {104, 83, -1}, {105, 84, -1}, {106, 85, -1}, {107, 86, -1}, {108, 87, -1},
        {109, 88, -1}, {110, 89, -1}, {111, 90, -1}, {112, 91, -1}, {113, 92, -1},
        {114, 93, -1}, {115, 94, -1}, {116, 95, -1},
    };
    // Modes and types are written as plain numbers, so renumbering either enum fails here even if
    // the mapping between the names still holds.
    for(const auto& r : rows) {
        SCOPED_TRACE(r.mode);
        const auto mode = static_cast<eBuildingMode>(r.mode);
        EXPECT_EQ(static_cast<int>(buildingTypeOfMode(mode)), r.type);
        const eBuildingCreator c = buildingCreator(*mView, mode);
        // A mode can yield an empty creator, as road does below, so this is checked before the
        // call.
        ASSERT_TRUE(c);
        const auto b = c();
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(static_cast<int>(b->type()), r.type);
        EXPECT_EQ(b->cityId(), 0);
        EXPECT_EQ(b->getBoard(), mBoard.get());
        if(r.kind >= 0) {
            // The cast to a reference throws for a wrong class, so the row fails instead of
            // reading through a null pointer.
            EXPECT_EQ(dynamic_cast<eGrowersLodge&>(*b).kind(), r.kind);
        }
    }
    // Road has no creator through its mode; code that builds roads has to use roadCreator()
    // instead.
    EXPECT_FALSE(buildingCreator(*mView, eBuildingMode::road));
    const auto road = roadCreator(*mView)();
    EXPECT_EQ(road->type(), eBuildingType::road);
    EXPECT_EQ(road->cityId(), 0);
    for(int kind = 0; kind < 9; kind++) {
        const auto c = commemorativeCreator(*mView, kind)();
        EXPECT_EQ(c->type(), eBuildingType::commemorative);
    }
    // Relies on the eight hall types being consecutive, 115 to 122.
    for(int hero = 0; hero < 8; hero++) {
        const auto h = herosHallCreator(*mView, static_cast<eBuildingType>(115 + hero))();
        EXPECT_EQ(static_cast<int>(h->type()), 115 + hero);
    }
}

TEST_F(eCreatorsTest, StadiumWaterParkAndHippodromeReadWhenCalled) {
    // One creator serves both calls below, which is what shows that the flag is not captured when
    // the creator is made.
    const eBuildingCreator stadium = buildingCreator(*mView, eBuildingMode::stadium);
    const auto wide = std::dynamic_pointer_cast<eStadium>(stadium());
    // The second half starts 5 tiles along x from the first. With the flipped preview the same
    // offset moves to y.
    EXPECT_EQ(wide->halfRect(1).x, 5);
    EXPECT_EQ(wide->halfRect(1).y, 0);
    // The rotate flag is read at the call, not when the creator was made.
    mView->setPreviewFlipped(true);
    const auto deep = std::dynamic_pointer_cast<eStadium>(stadium());
    EXPECT_EQ(deep->halfRect(1).x, 0);
    EXPECT_EQ(deep->halfRect(1).y, 5);

    const eBuildingCreator park = buildingCreator(*mView, eBuildingMode::waterPark);
    // Pairs of preview time and expected kind. The kind advances every 150 and wraps after 8: 1199
    // / 150 is 7, while 1200 / 150 is 8, which becomes 0. The last pair steps back in time, so the
    // kind must follow from the clock alone and not from earlier calls.
    const int clocks[][2] = {{0, 0}, {149, 0}, {150, 1}, {1050, 7}, {1199, 7}, {1200, 0}, {300, 2}};
    for(const auto& c : clocks) {
        mView->setPreviewTime(c[0]);
        EXPECT_EQ(std::dynamic_pointer_cast<eWaterPark>(park())->kind(), c[1]) << c[0];
    }
    // Kinds past 7 wrap round, so 8 gives 0 and 9 gives 1.
    for(int kind = 0; kind < 10; kind++) {
        const auto p = std::dynamic_pointer_cast<eHippodromePiece>(
            hippodromePieceCreator(*mView, kind)());
        EXPECT_EQ(p->kind(), kind % 8);
    }
}

TEST_F(eCreatorsTest, TheTradePostTradesByLandWithItsHeldCity) {
    std::shared_ptr<eWorldCity> partner = mWorld.cities()[2];
    const eBuildingCreator c = tradePostCreator(*mView, partner);
    const std::weak_ptr<eWorldCity> watch = partner;
    // With the test's own pointer dropped before the call, a creator that merely referred to this
    // variable would find it null. The weak pointer keeps the city comparable without holding it.
    partner.reset();
    const auto post = std::dynamic_pointer_cast<eTradePost>(c());
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->worldCity(), watch.lock().get());
    EXPECT_EQ(post->type(), eBuildingType::tradePost);
}

TEST_F(eCreatorsTest, TileActionsAndTheirFlags) {
    // Walls on a 3 x 1 strip whose middle tile holds a road: two placed,
    // the flag set.
    mBoard->placeBuildingAt(11, 10, 1, 1, 0, 0, false, roadCreator(*mView), false, true);
    // The action reports through this variable's address, so it must outlive the actions, and it
    // has to be set back to false by hand before each new expectation.
    bool placed = false;
    const auto wall = placingTileAction(*mView, eBuildingMode::wall, 0, &placed);
    for(int x = 10; x <= 12; x++) wall(at(x, 10));
    EXPECT_EQ(typeAt(10, 10), static_cast<int>(eBuildingType::wall));
    EXPECT_EQ(typeAt(11, 10), static_cast<int>(eBuildingType::road));
    EXPECT_EQ(typeAt(12, 10), static_cast<int>(eBuildingType::wall));
    EXPECT_TRUE(placed);

    // A walker stands on two tiles: a park goes there, a wall does not.
    auto walker = createCharacter(eCharacterType::fireFighter, mBoard.get());
    walker->changeTile(at(20, 10));
    // Still true from the wall strip; without the reset the refused wall below could not be told
    // from a placed one.
    placed = false;
    wall(at(20, 10));
    EXPECT_EQ(typeAt(20, 10), 0);
    EXPECT_FALSE(placed);
    const auto park = placingTileAction(*mView, eBuildingMode::park, 0, &placed);
    park(at(20, 10));
    EXPECT_EQ(typeAt(20, 10), static_cast<int>(eBuildingType::park));
    EXPECT_TRUE(placed);

    // Orchards need fertile ground and never set the flag; nor do columns.
    placed = false;
    // The same action is tried on two tiles, and only the one made fertile gets a tree.
    const auto olives = placingTileAction(*mView, eBuildingMode::oliveTree, 0, &placed);
    olives(at(25, 10));
    EXPECT_EQ(typeAt(25, 10), 0);
    at(26, 10)->setTerrain(eTerrain::fertile);
    olives(at(26, 10));
    EXPECT_EQ(typeAt(26, 10), static_cast<int>(eBuildingType::oliveTree));
    EXPECT_EQ(dynamic_cast<eResourceBuilding&>(*at(26, 10)->building()).kind(), 0);
    const auto column = placingTileAction(*mView, eBuildingMode::doricColumn, 0, &placed);
    column(at(27, 10));
    EXPECT_EQ(typeAt(27, 10), static_cast<int>(eBuildingType::doricColumn));
    // Covers both the olive tree and the column: each was placed, yet the flag is still false from
    // the reset above.
    EXPECT_FALSE(placed);
    // A tile of another board does nothing.
    eWorldBoard otherWorld;
    // The world is declared first so that it is destroyed after the board that points to it.
    // Nothing is asserted for the foreign tile; the call only has to return normally.
    eGameBoard small(&otherWorld);
    small.resize(4, 4);
    wall(small.tileAtCell(0, 0));
    walker->deleteLater();
}

TEST_F(eCreatorsTest, RuinsPassTheEditorFlagAsFalse) {
    mBoard->setEditorMode(true);
    // A new view is made after the mode changes, so the fixture's viewTile() and
    // updateViewedCity() have to be repeated for it.
    makeView();
    mView->viewTile(at(30, 20));
    mView->updateViewedCity();
    mBoard->boardPlayer(0)->setTreasury(1000);
    eTerrainEditMenu* const edit = mView->terrainEditMenu();
    edit->setTool(static_cast<int>(eTerrainTool::ruins));
    const auto tool = mView->terrainTool();
    ASSERT_TRUE(tool);
    // Forest passes the editor's site test only: the tool places nothing.
    at(30, 12)->setTerrain(eTerrain::forest);
    tool(at(30, 12));
    EXPECT_EQ(typeAt(30, 12), 0);
    tool(at(31, 12));
    ASSERT_EQ(typeAt(31, 12), static_cast<int>(eBuildingType::ruins));
    EXPECT_EQ(dynamic_cast<eRuins&>(*at(31, 12)->building()).formerType(),
              eBuildingType::noBuilding);
    EXPECT_EQ(static_cast<int>(eBuildingType::noBuilding), -1);
    // Charged as outside the editor.
    EXPECT_EQ(mBoard->boardPlayer(0)->treasury(),
              1000 - buildingCost(mBoard->playerDifficulty(0), eBuildingType::ruins));
}

// The board's second check refuses a tile whose slope edge passed the
// first: such a tile is not linked to its monument or palace.
TEST_F(eCreatorsTest, ARefusedTileLeavesTheMonumentsListUnchanged) {
    eTile* const edge = at(41, 20);
    edge->setElevationEdge(true);
    edge->setWalkableSlope(true);

    const auto m = makeSelfRef<eGodMonument>(static_cast<eGodType>(3), 0, mBoard.get(), 0);
    // The creator gets the address of the pointer m, so m has to stay in scope for as long as the
    // creator is used.
    const eBuildingCreator tile = godMonumentTileCreator(*mView, &m);
    for(const int x : {40, 41}) {
        // Linking depends on the result of the placement: x = 40 succeeds and is linked, x = 41 is
        // refused and skipped. Linking without this check would act on a tile that holds no
        // monument piece.
        if(mBoard->placeBuilding(x, 20, x, 20, tile, 0, 0, false, false, false, 0)) {
            linkGodMonumentTile(*mBoard, x, 20, *m);
        }
    }
    EXPECT_EQ(typeAt(41, 20), 0);
    ASSERT_EQ(m->tiles().size(), 1u);
    EXPECT_EQ(m->tiles()[0], at(40, 20)->building().get());
    EXPECT_EQ(dynamic_cast<eGodMonumentTile&>(*at(40, 20)->building()).monument(), m.get());

    // The palace's list, as it is saved, holds only placed tiles.
    ePalaceRing ring{mView, 0, 0, 38, 18, 8, 4, 47, 24, newPalace(*mBoard, false, 0)};
    // Writes the palace out afresh at each call, so two results can be compared byte for byte to
    // detect a change in anything it saves.
    const auto saved = [&ring]() {
        std::ostringstream out;
        eWriteStream w(out);
        ring.palace->write(w);
        return out.str();
    };
    // A successful placement comes first, so that the refused one is compared with a list that
    // already has an entry.
    placePalaceTile(ring, 40, 21);
    const std::string before = saved();
    placePalaceTile(ring, 41, 20);
    EXPECT_EQ(typeAt(41, 20), 0);
    EXPECT_EQ(saved(), before);
    // Checks the list in memory as well as the saved bytes: one entry, and it is the building
    // standing on the accepted tile.
    ASSERT_EQ(ring.palace->tiles().size(), 1u);
    EXPECT_EQ(ring.palace->tiles()[0], at(40, 21)->building().get());
}

} // namespace
