// Patrol guide editing on the game view, the erase tints and the guide
// candidate under the mouse, and the frame of an animated texture.
#include <algorithm>

#include "buildings/agoras/eagorabase.h"
#include "buildings/agoras/eagoraspace.h"
#include "buildings/eavenue.h"
#include "buildings/eroad.h"
#include "buildings/services/epatrolbuilding.h"
#include "gamewidgetinputtestutil.h"
#include "support/agorapalacetestutil.h"
#include "textures/etexture.h"
#include "textures/etexturecollection.h"
#include "ui/ebutton.h"
#include "ui/eframedwidget.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/game/eanimatedtexture.h"
#include "../widgetsearch.h"

namespace {

using eGuides = std::vector<std::pair<int, int>>;

class GameViewGuides : public eGameViewInputTest {
protected:
    // The road runs along y = 20 from x = 32 to 45, right beside the fountain, so guides set on it
    // can be reached. Tests rely on these coordinates.
    GameViewGuides() {
        build(eBuildingMode::fountain, 30, 20);
        road(32, 45, 20);
    }
    // Looked up on the tile at each call and not owned by the caller. The result is null once the
    // tile has no patrol building.
    ePatrolBuildingBase* fountain() const {
        return dynamic_cast<ePatrolBuildingBase*>(at(30, 20)->building().get());
    }
    // Finds a button by the text it shows now. The direction button changes its text when clicked,
    // so a test that needs it afterwards has to keep the pointer.
    eButton* button(const std::string& text) const {
        return findWithText<eButton>(mView->guidePanel(), text);
    }
    static bool holds(const std::vector<eTile*>& tiles, const eTile* t) {
        return std::find(tiles.begin(), tiles.end(), t) != tiles.end();
    }
};

TEST_F(GameViewGuides, ThePanelCentredOverTheBoardAreaAndItsButtons) {
    ePatrolBuildingBase* const b = fountain();
    ASSERT_TRUE(b && b->sendsWalkers());
    // Set before the building is selected, because selecting it is what copies the guides into
    // savedGuides().
    b->setPatrolGuides({{40, 20}});
    mView->setSelectedObject(b);
    EXPECT_EQ(mView->viewMode(), 1);
    EXPECT_EQ(mView->savedGuides(), (eGuides{{40, 20}}));
    auto* const panel = dynamic_cast<eFramedWidget*>(mView->guidePanel());
    ASSERT_NE(panel, nullptr);
    const int P = mView->padding();
    EXPECT_EQ(panel->type(), 1);
    EXPECT_EQ(panel->width(), 60 * P);
    EXPECT_EQ(panel->height(), 8 * P);
    EXPECT_EQ(panel->y(), 720 - 8 * P - 2 * P);
    EXPECT_EQ(panel->x(), (1280 - mView->gameMenu()->width() - 60 * P) / 2);
    std::vector<std::string> texts;
    int lastX = -1;
    for(eWidget* const w : panel->children()) {
        auto* const b = dynamic_cast<eButton*>(w);
        ASSERT_NE(b, nullptr);
        texts.push_back(b->text());
        // Growing x ties the order of the children to the order on screen, so the list of texts
        // below is also the order from left to right.
        EXPECT_GT(b->x(), lastX);
        EXPECT_EQ(b->y(), (panel->height() - b->height()) / 2);
        lastX = b->x();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"clear", "restore", "one_direction", "close"}));

    // "close" ends the editing.
    clickLeft(button("close"));
    EXPECT_EQ(mView->selectedObject(), nullptr);
    EXPECT_EQ(mView->guidePanel(), nullptr);
    EXPECT_EQ(mView->viewMode(), 0);
    // The view has let go of the panel, but the widget is only marked for deletion, which is why
    // the pointer taken earlier can still be read.
    EXPECT_TRUE(panel->deletePending());
}

TEST_F(GameViewGuides, DirectionTwiceRestoreAfterClearAndThePreviews) {
    ePatrolBuildingBase* const b = fountain();
    mView->setSelectedObject(b);
    // No guides: empty previews, no request.
    mBoard->waitForWorkers();
    EXPECT_TRUE(mView->guidePathForward().empty());
    EXPECT_TRUE(mView->guidePathThrough().empty());

    // A first road guide fills the previews when the task is handed back.
    pressOn(38, 20, eMouseButton::left);
    releaseOn(38, 20, eMouseButton::left);
    EXPECT_EQ(b->patrolGuides(), (eGuides{{38, 20}}));
    mBoard->waitForWorkers();
    EXPECT_TRUE(holds(mView->guidePathThrough(), at(38, 20)));
    EXPECT_TRUE(holds(mView->guidePathThrough(), at(33, 20)));
    ASSERT_FALSE(mView->guidePathForward().empty());
    // The path starts at the building's own centre tile and not at the first road tile.
    EXPECT_EQ(mView->guidePathForward().front(), b->centreTile());
    EXPECT_TRUE(mView->guidePathReverse().empty());

    // The direction button twice: its text and the flag come back; while
    // set, the reverse preview fills.
    eButton* const direction = button("one_direction");
    ASSERT_NE(direction, nullptr);
    clickLeft(direction);
    EXPECT_EQ(direction->text(), "both_directions");
    EXPECT_TRUE(b->bothDirections());
    mBoard->waitForWorkers();
    EXPECT_TRUE(holds(mView->guidePathReverse(), at(38, 20)));
    clickLeft(direction);
    EXPECT_EQ(direction->text(), "one_direction");
    EXPECT_FALSE(b->bothDirections());

    // "restore" brings the guides of the moment of selection.
    mView->setSelectedObject(nullptr);
    mView->setSelectedObject(b);
    pressOn(42, 20, eMouseButton::left);
    releaseOn(42, 20, eMouseButton::left);
    EXPECT_EQ(b->patrolGuides(), (eGuides{{38, 20}, {42, 20}}));
    clickLeft(button("clear"));
    EXPECT_TRUE(b->patrolGuides().empty());
    // Clearing empties the preview at once, with no wait for a worker.
    EXPECT_TRUE(mView->guidePathThrough().empty());
    clickLeft(button("restore"));
    EXPECT_EQ(b->patrolGuides(), (eGuides{{38, 20}}));

    // The frame hands the finished task back.
    mBoard->threadPool().waitIdle();
    frame();
    EXPECT_TRUE(holds(mView->guidePathThrough(), at(38, 20)));
}

TEST_F(GameViewGuides, ADeadBuildingEndsTheEditingAndIsNotFlipped) {
    ePatrolBuildingBase* const b = fountain();
    mView->setSelectedObject(b);
    eButton* const direction = button("one_direction");
    ASSERT_NE(direction, nullptr);
    // The building is marked as deleted but stays in memory until clearPendingDeletes(), so b can
    // still be read. A click in between must change neither the building nor the button's text.
    b->erase();
    ASSERT_TRUE(b->deleted());
    clickLeft(direction);
    EXPECT_EQ(direction->text(), "one_direction");
    // The frame drops the selection of a building that died.
    frame();
    EXPECT_EQ(mView->guidePanel(), nullptr);
    EXPECT_EQ(mView->viewMode(), 0);
    EXPECT_EQ(mView->liveSelectedObject(), nullptr);
    // Now the building is really let go, and a further frame has to run without it.
    mBoard->clearPendingDeletes();
    frame();
}

TEST_F(GameViewGuides, AnAvenueCostsTenInALeg) {
    // A row of roads from (20, 10); one avenue at (60, 10) in a second run.
    for(int x = 20; x <= 121; x++) build(eBuildingMode::road, x, 10);
    std::vector<eTile*> out;
    // Up to a cost of 100 the tiles are expanded: 101 steps still arrive.
    EXPECT_TRUE(mView->guideLegPath(at(20, 10), at(120, 10), out));
    EXPECT_TRUE(holds(out, at(120, 10)));
    EXPECT_TRUE(holds(out, at(70, 10)));
    EXPECT_TRUE(mView->guideLegPath(at(20, 10), at(121, 10), out));
    out.clear();
    EXPECT_FALSE(mView->guideLegPath(at(20, 10), nullptr, out));

    // Row 11 stays empty between the two roads, so a path cannot avoid the avenue by changing to
    // the first road.
    for(int x = 20; x <= 121; x++) build(eBuildingMode::road, x, 12);
    // The road tile has to be gone completely before the avenue can take its place.
    at(60, 12)->building()->erase();
    mBoard->clearPendingDeletes();
    ASSERT_TRUE(mBoard->placeBuildingAt(60, 12, 1, 1, 0, 0, true, [this]() {
        return std::shared_ptr<eBuilding>(makeSelfRef<eAvenue>(mBoard.get(), 0));
    }));
    ASSERT_EQ(typeAt(60, 12), 75);
    // 90 steps + 9: arrives; 101 steps + 9: too far.
    EXPECT_TRUE(mView->guideLegPath(at(20, 12), at(110, 12), out));
    EXPECT_TRUE(holds(out, at(60, 12)));
    out.clear();
    EXPECT_FALSE(mView->guideLegPath(at(20, 12), at(121, 12), out));
    // A failed search adds no tiles, so no partial path is left for the caller.
    EXPECT_TRUE(out.empty());
}

TEST_F(GameViewGuides, EraseTintsFollowTheLinkedBuildings) {
    // An agora on roads at x = 79, y = 50..55, a vendor in its first space.
    for(int y = 50; y <= 55; y++) build(eBuildingMode::road, 79, y);
    ASSERT_TRUE(build(eBuildingMode::commonAgora, 80, 52));
    // The agora is reached through the road it was built on, since the road tiles belong to it.
    const auto agora =
        dynamic_cast<eAgoraBase*>(dynamic_cast<eRoad*>(at(79, 52)->building().get())->agora());
    ASSERT_NE(agora, nullptr);
    eTile* const vendorTile = agora->spaces().at(0)->centreTile();
    ASSERT_TRUE(placeTestVendor<eFoodVendor>(*mBoard, vendorTile->x(), vendorTile->y(),
                                             eResourceType::food, 0));
    eBuilding* const vendor = vendorTile->building().get();
    // The first space now holds the vendor; the second one stays empty and stands for the agora's
    // unused spaces.
    eBuilding* const space = agora->spaces().at(1)->centreTile()->building().get();
    ASSERT_NE(vendor, space);

    // Not erasing: nothing is tinted.
    mView->setHoverTile(vendorTile->x(), vendorTile->y());
    EXPECT_FALSE(mView->isBuildingInEraseArea(vendor));
    mView->gameMenu()->setBuildMode(eBuildingMode::erase);
    EXPECT_FALSE(mView->isBuildingInEraseArea(nullptr));

    struct eCase {
        const char* over;
        int x;
        int y;
        bool vendor;
        bool agora;
        bool space;
    };
    // The link works in one direction only. Over the vendor just the vendor is tinted, while over
    // one of the agora's road tiles the whole agora is: its vendor, its spaces and its other road
    // tiles, such as the one at 79, 54.
    for(const eCase& c : {eCase{"vendor", vendorTile->x(), vendorTile->y(), true, false, false},
                          eCase{"road", 79, 52, true, true, true},
                          eCase{"elsewhere", 60, 40, false, false, false}}) {
        mView->setHoverTile(c.x, c.y);
        EXPECT_EQ(mView->isBuildingInEraseArea(vendor), c.vendor) << c.over;
        EXPECT_EQ(mView->isBuildingInEraseArea(agora), c.agora) << c.over;
        EXPECT_EQ(mView->isBuildingInEraseArea(space), c.space) << c.over;
        EXPECT_EQ(mView->isBuildingInEraseArea(at(79, 54)->building().get()), c.agora) << c.over;
    }

    // A drag: the rectangle between the press and the hover tile.
    moveTo(60, 40, 0);
    pressOn(60, 40, eMouseButton::left);
    mView->setHoverTile(62, 45);
    // The rectangle covers x 60 to 62 and y 40 to 45 with both ends included. A building's
    // rectangle counts as soon as one tile is shared: the one at 62, 45 touches the corner, the
    // one at 63, 40 starts a column too far right.
    EXPECT_TRUE(mView->isInEraseArea(61, 43));
    EXPECT_FALSE(mView->isInEraseArea(63, 43));
    EXPECT_TRUE(mView->isRectInEraseArea({62, 45, 3, 3}));
    EXPECT_FALSE(mView->isRectInEraseArea({63, 40, 3, 3}));
    releaseOn(60, 40, eMouseButton::left);
    mView->gameMenu()->setBuildMode(eBuildingMode::erase);

    // One tile of a bridge tints the whole bridge.
    for(int x = 120; x <= 122; x++) {
        for(int y = 0; y <= 60; y++) {
            // at() gives null for coordinates off the board, which this strip may cross.
            if(eTile* const t = at(x, y)) t->setTerrain(eTerrain::water);
        }
    }
    build(eBuildingMode::bridge, 120, 30);
    ASSERT_TRUE(at(120, 30)->isBridge());
    build(eBuildingMode::road, 124, 30);
    mView->gameMenu()->setBuildMode(eBuildingMode::erase);
    // The mouse is over the far end of the bridge, while the building asked about is looked up at
    // the near end.
    mView->setHoverTile(122, 30);
    EXPECT_TRUE(mView->isBuildingInEraseArea(at(120, 30)->building().get()));
    EXPECT_FALSE(mView->isBuildingInEraseArea(at(124, 30)->building().get()));
    // The terrain brush tints as the erase tool does.
    mView->gameMenu()->setBuildMode(eBuildingMode::none);
    EXPECT_FALSE(mView->isBuildingInEraseArea(at(120, 30)->building().get()));
    mView->terrainEditMenu()->show();
    EXPECT_TRUE(mView->isBuildingInEraseArea(at(120, 30)->building().get()));
}

// A candidate has to be under the mouse, send walkers and belong to the player, with no build tool
// chosen. The checks below break one of these at a time.
TEST_F(GameViewGuides, TheGuideCandidateUnderTheMouse) {
    eBuilding* const f = fountain();
    mView->setHoverTile(30, 20);
    EXPECT_TRUE(mView->isGuideCandidateHovered(f));
    EXPECT_FALSE(mView->isGuideCandidateHovered(nullptr));
    mView->setHoverTile(33, 20);
    EXPECT_FALSE(mView->isGuideCandidateHovered(f));
    mView->setHoverTile(30, 20);
    mView->gameMenu()->setBuildMode(eBuildingMode::road);
    EXPECT_FALSE(mView->isGuideCandidateHovered(f));
    mView->gameMenu()->setBuildMode(eBuildingMode::none);

    // A patrol building without walkers, a house: no.
    ASSERT_TRUE(mBoard->placeBuildingAt(50, 30, 1, 1, 0, 0, true, [this]() {
        // Empty generators give a building of the right class that sends no walkers, so the class
        // alone is not enough.
        return std::shared_ptr<eBuilding>(makeSelfRef<ePatrolBuilding>(
            mBoard.get(), ePatrolBuilding::eCharacterGenerator{},
            ePatrolBuilding::eActionGenerator{}, eBuildingType::fountain, 1, 1, 0, 0));
    }));
    mView->setHoverTile(50, 30);
    EXPECT_FALSE(mView->isGuideCandidateHovered(at(50, 30)->building().get()));
    build(eBuildingMode::commonHousing, 60, 30);
    mView->setHoverTile(60, 30);
    EXPECT_FALSE(mView->isGuideCandidateHovered(at(60, 30)->building().get()));

    // A space stands for its agora.
    const auto agora = placeTestAgora<eCommonAgora>(*mBoard, 70, 40, 0, 0);
    eTile* const spaceTile = agora->spaces().at(0)->centreTile();
    mView->setHoverTile(spaceTile->x(), spaceTile->y());
    // Compared with the agora's own answer and not with true, since the space only passes the
    // question on.
    EXPECT_EQ(mView->isGuideCandidateHovered(spaceTile->building().get()),
              agora->sendsWalkers());
    // Over another of the agora's spaces too: the agora is what is hovered.
    eTile* const otherSpace = agora->spaces().at(1)->centreTile();
    mView->setHoverTile(otherSpace->x(), otherSpace->y());
    EXPECT_EQ(mView->isGuideCandidateHovered(spaceTile->building().get()),
              agora->sendsWalkers());

    // Another player's fountain: no.
    mWorld.setCityPlayer(1, 1);
    mBoard->addBoardCity(1);
    mBoard->boardCity(1);
    build(eBuildingMode::fountain, 80, 40);
    eBuilding* const theirs = at(80, 40)->building().get();
    ASSERT_NE(theirs, nullptr);
    // A fountain passed the first check of this test, so the change of city is what makes this one
    // fail.
    theirs->setCityId(1);
    mView->setHoverTile(80, 40);
    EXPECT_FALSE(mView->isGuideCandidateHovered(theirs));
}

TEST(AnimationFrame, TwentyTicksAFrameAndTheSingleTextureWithoutFrames) {
    eTextureCollection frames;
    // Each slot gets its own texture object, so comparing pointers tells which frame was chosen.
    for(int i = 0; i < 8; i++) frames.addTexture() = std::make_shared<eTexture>();
    const auto single = std::make_shared<eTexture>();
    eAnimatedTexture record{single, &frames};
    std::shared_ptr<eTexture> out;
    struct eCase {
        int t;
        int frame;
    };
    // The frame is t / 20, wrapped at 8: 159 gives 7, and 175 gives 8, which wraps to 0. A
    // negative time wraps backwards, so -20 gives frame 7; the plain % of C++ would leave -1
    // there.
    for(const eCase& c : {eCase{0, 0}, eCase{19, 0}, eCase{20, 1}, eCase{175, 0}, eCase{159, 7},
                          eCase{-20, 7}}) {
        EXPECT_EQ(animationFrame(out, record, c.t), frames.getTexture(c.frame)) << c.t;
        EXPECT_EQ(out, frames.getTexture(c.frame)) << c.t;
    }
    const eTextureCollection empty;
    // The cast gives both entries one type, which a braced list in a range loop needs. With no
    // collection or an empty one there is no frame count to wrap by, so the single texture is
    // returned at any time.
    for(const eTextureCollection* coll : {static_cast<const eTextureCollection*>(nullptr), &empty}) {
        record.collection = coll;
        EXPECT_EQ(animationFrame(out, record, 175), single);
    }
}

} // namespace
