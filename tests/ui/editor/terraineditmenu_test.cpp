/*
 * Builds an editor board with its terrain menu on plain test pictures and checks what the menu's
 * widgets store, show and do when clicked. A test first calls makeEditor, which sets the shared
 * mMenu pointer, then finds a button by its text or place, clicks it, and reads the stored tool,
 * parameter and brush back from the menu. One test walks a table of expected rows in step with the
 * rows the menu itself reports. Others cover the territory buttons that follow the board's cities,
 * the tabs and tools that override the choice, and the layout. Two go further and look at the
 * board's tiles after a tool has run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "buildings/markers/ebanner.h"
#include "support/shippeddata.h"
#include "textures/einterfacetextures.h"
#include "ui/echeckablebutton.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eflatbutton.h"
#include "ui/game/eminimap.h"
#include "ui/game/gamewidgettestutil.h"
#include "ui/widgetsearch.h"

namespace {

using K = eTerrainButtonKind;

// An editor board of Athens (0) and Sparta (1), Athens on every tile, its
// view with the terrain menu built on test pictures, and the shipped texts.
class TerrainEditMenu : public eGameViewTest {
protected:
    // The pictures go in before a test builds its view, and their sizes come back as expected
    // numbers in the layout test: the menu is 186 wide, and its bottom row is 30 + 50 + 34 wide
    // and 26 high.
    TerrainEditMenu() {
        SDL_Renderer* const r = mCanvas.renderer();
        auto& ui = eGameTextures::interfaceTextures[1];
        ui.terrainEditMenuBackground = makeTestTexture(r, 186, 720, [](int, int) { return 0xff604020u; });
        ui.gameMenuBackground = makeTestTexture(r, 180, 720, [](int, int) { return 0xff402010u; });
        // Pointers to members let one loop fill fourteen separate collections. The alias T is
        // declared further down the class, which works because a member function's body is
        // compiled with the whole class known.
        eTextureCollection T::*const tabs[] = {
            &T::terrainEditButton1,  &T::terrainEditButton2,  &T::terrainEditButton3,
            &T::terrainEditButton4,  &T::terrainEditButton5,  &T::terrainEditButton6,
            &T::terrainEditButton7,  &T::terrainEditButton8,  &T::terrainEditButton9,
            &T::terrainEditButton10, &T::terrainEditButton11, &T::terrainEditButton12,
            &T::terrainEditButton13, &T::terrainEditButton14};
        for(eTextureCollection T::*const tab : tabs) fillSolid(ui.*tab, r, 40, 36, 4);
        fillSolid(ui.gameMenuButton037, r, 30, 26, 4);
        fillSolid(ui.gameMenuButton041, r, 34, 22, 4);
        fillSolid(ui.rotateButton, r, 50, 20, 33);
    }

    // The board and its view; cities of the board as given.
    void makeEditor(const std::vector<eCityId>& cities = {0, 1}) {
        makeBoard(40, 80, false);
        mBoard->setEditorMode(true);
        mWorld.setCityPlayer(0, 0);
        mWorld.setCityPlayer(1, 0);
        for(const eCityId id : cities) mBoard->addBoardCity(id);
        // The guard matters because front() on an empty vector is undefined. With the default list
        // Athens comes first and so receives the tiles.
        if(!cities.empty()) mBoard->assignAllTilesToCity(cities.front());
        mBoard->syncPlayers();
        makeView();
        // This is the cell on which the table test later stands its markers. The view is turned to
        // it before the viewed city is updated, since the marker buttons depend on that city.
        mView->viewTile(mBoard->tileAtCell(20, 40));
        mView->updateViewedCity();
        // mMenu is null until this point, so the helpers that go through it can't be used before
        // makeEditor.
        mMenu = mView->terrainEditMenu();
        mMenu->show();
    }
    // The buttons of page 1-14, from the top.
    std::vector<eStateCheckingFlatButton*> buttons(int page) const {
        std::vector<eStateCheckingFlatButton*> found;
        for(eWidget* const c : mMenu->page(page)->children()) {
            // A child of another type gives a null entry instead of being left out, so positions
            // in the list stay equal to positions among the page's children.
            found.push_back(dynamic_cast<eStateCheckingFlatButton*>(c));
        }
        return found;
    }
    // The search starts at the menu, not at the open page, so a test can press a button without
    // opening its tab first. The result is null when no button has the text.
    eStateCheckingFlatButton* button(const std::string& text) const {
        return findWithText<eStateCheckingFlatButton>(mMenu, text);
    }
    void press(const std::string& text) {
        eStateCheckingFlatButton* const b = button(text);
        // A fatal assertion leaves just this helper, not the test that called it. Callers wrap the
        // call in ASSERT_NO_FATAL_FAILURE so that a missing button stops them too.
        ASSERT_NE(b, nullptr) << text;
        clickLeft(b);
    }
    void chooseTab(int page) { clickLeft(mMenu->tabOfPage(page)); }
    // Whether the button is drawn chosen: its check runs every ten paints.
    static bool drawnChosen(eStateCheckingFlatButton* b) {
        ePainter painter(nullptr);
        // Ten paints in a row cover one whole period of the check, so it runs once wherever the
        // button's count stood before. With fewer, the colour read below could still be that of an
        // earlier state.
        for(int i = 0; i < 10; i++) b->paintEvent(painter);
        return b->colourStyle() == 0;
    }
    eTile* at(int column, int row) const { return mBoard->tileAtCell(column, row); }
    int tilesOf(eCityId id) const {
        int n = 0;
        for(int c = 0; c < mBoard->width(); c++) {
            for(int r = 0; r < mBoard->height(); r++) n += at(c, r)->cityId() == id;
        }
        return n;
    }

    using T = eInterfaceTextures;
    // Members are initialised before the constructor's body runs, so the renderer used there for
    // the test pictures already exists.
    eSoftwareCanvas mCanvas{8, 8};
    eShippedTexts mShipped;
    eTerrainEditMenu* mMenu = nullptr;
};

// The buttons as the menu must show them, page by page: label, what a
// press stores and when the button is drawn chosen.
struct eExpectedButton {
    int page;
    std::string text;
    // Decides how the next two numbers are read: for the rectangle and brush kinds they are mode
    // and size, for the others tool and parameter.
    K kind;
    int tool;  // the brush mode of the brush rows
    int parameter;  // the brush size of the brush rows, else the stored parameter (-1 none)
    // Handed to createBanner for marker rows. Rows of other kinds keep -1 and leave the loop
    // before it is used.
    int bannerType = -1;
};

// The order of the pushes is part of the expectation: a row is compared with the menu's row of the
// same index, and its place among its page's buttons is counted from this order.
std::vector<eExpectedButton> expectedButtons() {
    std::vector<eExpectedButton> e;
    // The -1 isn't compared with the stored parameter, because pressing a plain tool leaves the
    // earlier parameter as it was.
    const auto tool = [&](int page, const std::string& text, int t) {
        e.push_back({page, text, K::tool, t, -1});
    };
    // Buttons of one group share a tool and a marker type and differ by id. With count 8 and
    // firstId 9 the labels run from "Sea invasion point 9" to "Sea invasion point 16". Without
    // numbering the label is the bare name, while the id is still stored.
    const auto markers = [&](int page, const std::string& name, int count, int t, int firstId,
                             int type, bool numbered = true) {
        for(int i = 0; i < count; i++) {
            const std::string text = numbered ? name + " " + std::to_string(firstId + i) : name;
            e.push_back({page, text, K::marker, t, firstId + i, type});
        }
    };
    // Mode 0 is the rectangle. It has no size of its own, so a press keeps the size chosen before.
    e.push_back({1, "Apply", K::rectangle, 0, -1});
    // The loop number is both the label's number and the size: "Round brush 4" is mode 1 with size
    // 4, and "Square brush 4" below is mode 2 with size 4.
    for(int i = 1; i <= 5; i++) e.push_back({1, "Round brush " + std::to_string(i), K::brush, 1, i});
    for(int i = 2; i <= 6; i++) e.push_back({1, "Square brush " + std::to_string(i), K::brush, 2, i});
    tool(3, "Forest", 16);
    tool(3, "Chopped Forest", 32);
    tool(3, "Rainforest", 1030);
    tool(3, "Normal Forest", 1031);
    tool(4, "Water", 4);
    tool(4, "Beach", 2);
    tool(4, "Marsh", 0x4000);
    tool(6, "Fish", 1042);
    tool(6, "Urchin", 1043);
    tool(7, "Flat Rock", 64);
    tool(7, "Tall Rock", 512);
    tool(7, "Marble", 1024);
    tool(7, "Black Marble", 8192);
    tool(7, "Copper Ore", 128);
    tool(7, "Silver Ore", 256);
    tool(7, "Orichalc", 4096);
    tool(8, "Scrub", 1026);
    tool(8, "Scrub area", 1027);
    tool(8, "Remove crub", 1028);
    tool(8, "Soften Scrub", 1029);
    tool(9, "Raise land", 1032);
    tool(9, "Lower land", 1033);
    tool(9, "Raise land twice", 1034);
    tool(9, "Lower land twice", 1035);
    tool(9, "Level Out", 1036);
    tool(9, "Reset Elevation", 1037);
    tool(9, "Ramp", 1038);
    tool(9, "Soft slope", 1039);
    tool(10, "Quake fissure", 1054);
    tool(10, "Lava flow", 1055);
    tool(10, "Tidal wave", 1056);
    tool(10, "Landslide", 1057);
    markers(10, "Disaster point", 8, 1058, 1, 6);
    // Ids begin at 1 again here, so disaster point 1 and landslide point 1 share an id and are
    // told apart by type, 6 against 13.
    markers(10, "Landslide point", 3, 1059, 1, 13);
    markers(11, "Sea invasion point", 8, 1051, 9, 8);
    markers(11, "Disembark point", 3, 1052, 1, 9);
    markers(12, "Land invasion point", 8, 1050, 1, 2);
    markers(12, "Monster point", 3, 1053, 1, 5);
    markers(13, "Entry point", 1, 1046, 1, 3, false);
    markers(13, "Exit point", 1, 1047, 1, 4, false);
    markers(13, "River entry", 1, 1048, 1, 11, false);
    markers(13, "River exit", 1, 1049, 1, 12, false);
    // The tool 0 is just a filler: this button acts at once and leaves the stored tool alone.
    e.push_back({13, "Assign All", K::assignAll, 0, -1});
    // Here -1 is a real value: it is stored as the parameter and stands for no city when tiles are
    // assigned.
    e.push_back({13, "Neutral Territory", K::toolWithParameter, 1060, -1});
    markers(14, "Boar spawner", 3, 1040, 1, 0);
    markers(14, "Deer spawner", 3, 1041, 1, 1);
    return e;
}

TEST_F(TerrainEditMenu, EveryButtonOfThePagesStoresAndShowsWhatItsRowSays) {
    makeEditor();
    const std::vector<eExpectedButton> expected = expectedButtons();
    // The table is the menu's: the same rows in the same order.
    const auto& rows = terrainButtonRows();
    // Fatal on purpose, as the loop uses one index for both lists and would run past the end of
    // the shorter one.
    ASSERT_EQ(rows.size(), expected.size());
    // Fifteen counters let pages 1 to 14 be used directly as indices; slot 0 stays unused.
    std::vector<int> onPage(15, 0);
    eTile* const tile = at(20, 40);
    for(size_t i = 0; i < rows.size(); i++) {
        const eExpectedButton& x = expected[i];
        SCOPED_TRACE(x.text);
        EXPECT_EQ(rows[i].page, x.page);
        EXPECT_EQ(rows[i].kind, x.kind);
        EXPECT_EQ(terrainButtonText(rows[i]), x.text);
        // The button at its place on its page.
        const auto list = buttons(x.page);
        // Takes the count of this page's earlier rows as the button's place, then raises it.
        // "Round brush 1" is the second row of page 1, so its place is 1.
        const int place = onPage[static_cast<size_t>(x.page)]++;
        ASSERT_LT(place, static_cast<int>(list.size()));
        eStateCheckingFlatButton* const b = list[static_cast<size_t>(place)];
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), x.text);

        // A press from a known state: tool 25 with parameter 7, a square
        // brush of 3.
        mMenu->setTool(25, 7);
        mMenu->setBrush(2, 3);
        clickLeft(b);
        switch(x.kind) {
        case K::rectangle:
        case K::brush:
            EXPECT_EQ(mMenu->storedTool(), 25);
            EXPECT_EQ(mMenu->toolParameter(), 7);
            EXPECT_EQ(mMenu->brushMode(), x.tool);
            // The rectangle keeps the starting size 3, while a brush button brings its own.
            EXPECT_EQ(mMenu->chosenBrushSize(), x.kind == K::rectangle ? 3 : x.parameter);
            EXPECT_TRUE(drawnChosen(b));
            // Changes the mode but not the size, so the button must go by the mode. For "Round
            // brush 2" this sets mode 2, size 2; the step further down sets mode 1, size 3, which
            // differs by size alone.
            mMenu->setBrush(x.tool == 1 ? 2 : 1, x.kind == K::rectangle ? 3 : x.parameter);
            EXPECT_FALSE(drawnChosen(b));
            if(x.kind == K::brush) {
                mMenu->setBrush(x.tool, x.parameter + 1);
                EXPECT_FALSE(drawnChosen(b));
            }
            break;
        case K::tool:
        case K::toolWithParameter:
        case K::marker:
            EXPECT_EQ(mMenu->storedTool(), x.tool);
            // A plain tool leaves the 7 from the starting state. "Disaster point 3" stores 3 and
            // "Neutral Territory" stores -1.
            EXPECT_EQ(mMenu->toolParameter(), x.kind == K::tool ? 7 : x.parameter);
            EXPECT_EQ(mMenu->brushMode(), 2);
            EXPECT_EQ(mMenu->chosenBrushSize(), 3);
            break;
        case K::assignAll:
            EXPECT_EQ(mMenu->storedTool(), 25);
            // The starting parameter 7 is taken as the city id, although no city 7 was put on the
            // board.
            EXPECT_EQ(tilesOf(7), mBoard->width() * mBoard->height());
            // Hands the tiles back to Athens, as the marker rows that follow count on the marked
            // tile being its own.
            mBoard->assignAllTilesToCity(0);
            break;
        }
        if(x.kind != K::marker) {
            // Brush buttons have had their check in the switch. Tool buttons and "Assign All" are
            // not drawn chosen even straight after a press.
            if(x.kind != K::rectangle && x.kind != K::brush) {
                EXPECT_FALSE(drawnChosen(b));
            }
            continue;
        }
        // A marker button is chosen while the viewed city has its marker:
        // not one of another id, nor one of another city.
        // The tile holds the markers; the test keeps no reference.
        const auto mark = [&](int id) { createBanner(id, tile, mBoard.get(), x.bannerType); };
        // Removing from the back until the list is empty avoids walking over a list while it
        // shrinks.
        const auto clear = [&]() {
            while(!tile->banners().empty()) tile->removeBanner(tile->banners().back().get());
        };
        // The button has just been pressed but no marker stands yet, so the press alone must not
        // make it look chosen.
        EXPECT_FALSE(drawnChosen(b));
        // Same type, next id: for "Disaster point 3" this stands marker 4 on the tile.
        mark(x.parameter + 1);
        EXPECT_FALSE(drawnChosen(b));
        mark(x.parameter);
        EXPECT_TRUE(drawnChosen(b));
        clear();
        EXPECT_FALSE(drawnChosen(b));
        // Now type and id are right but the tile is Sparta's, which must not count for the button.
        mBoard->assignAllTilesToCity(1);
        mark(x.parameter);
        EXPECT_FALSE(drawnChosen(b));
        clear();
        mBoard->assignAllTilesToCity(0);
    }
    // Pages 2 and 5 are empty; page 13 ends with a button per city.
    for(int page = 1; page <= 14; page++) {
        // Page 13 has six rows in the table, and the two cities of the default board add one
        // button each.
        const int extra = page == 13 ? 2 : 0;
        EXPECT_EQ(static_cast<int>(buttons(page).size()), onPage[static_cast<size_t>(page)] + extra)
            << page;
    }
    EXPECT_TRUE(buttons(2).empty());
    EXPECT_TRUE(buttons(5).empty());
}

TEST_F(TerrainEditMenu, TerritoryButtonsOnePerCityRebuiltWhenTheCitiesChange) {
    makeEditor();
    const auto list = buttons(13);
    // Six fixed buttons come first, so the cities' buttons are at indices 6 and 7.
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[6]->text(), "Athens Territory");
    EXPECT_EQ(list[7]->text(), "Sparta Territory");
    ASSERT_EQ(mMenu->territoryButtons().size(), 2u);
    EXPECT_EQ(mMenu->territoryButtons().at(1), list[7]);
    clickLeft(list[7]);
    // A territory button stores the same tool as "Neutral Territory", with the city's id as
    // parameter where that one has -1.
    EXPECT_EQ(mMenu->storedTool(), 1060);
    EXPECT_EQ(mMenu->toolParameter(), 1);
    EXPECT_FALSE(drawnChosen(list[7]));

    // Delos comes onto the board, Athens' button stays first.
    mBoard->addBoardCity(3);
    mMenu->updateTerritories(mBoard.get());
    mWindow.runDeferredCalls();
    // The buttons are fetched anew, as the pointers in the first list may not outlast the rebuild.
    const auto rebuilt = buttons(13);
    ASSERT_EQ(rebuilt.size(), 9u);
    EXPECT_EQ(rebuilt[8]->text(), "Delos Territory");
    const int m = 2;
    const int gap = mMenu->listGap();
    EXPECT_EQ(gap, 2 * m);
    for(size_t i = 0; i < rebuilt.size(); i++) {
        // With m = 2 a button is 20 high and the gap is 4, so the step is 24 and Delos' button, at
        // index 8, starts at 192.
        EXPECT_EQ(rebuilt[i]->y(), static_cast<int>(i) * (10 * m + gap)) << i;
    }
    eWidget* const page = mMenu->territoryPage();
    // Nine buttons have eight gaps between them: 180 + 32, plus the padding at both ends.
    EXPECT_EQ(page->height(), 9 * 10 * m + 8 * gap + 2 * page->padding());
    EXPECT_EQ(page->width(), mMenu->width() - 24 * m);
    clickLeft(rebuilt[8]);
    EXPECT_EQ(mMenu->toolParameter(), 3);

    // Without a board the page keeps only its fixed buttons.
    mMenu->updateTerritories(nullptr);
    // The three cities' buttons go and the six fixed ones stay.
    EXPECT_EQ(buttons(13).size(), 6u);
    EXPECT_TRUE(mMenu->territoryButtons().empty());
}

TEST_F(TerrainEditMenu, ABoardWithoutCitiesShowsTheFixedButtonsOnly) {
    // With no cities, makeEditor also skips handing out the tiles.
    makeEditor({});
    const auto list = buttons(13);
    ASSERT_EQ(list.size(), 6u);
    EXPECT_EQ(list[4]->text(), "Assign All");
    EXPECT_EQ(list[5]->text(), "Neutral Territory");
}

TEST_F(TerrainEditMenu, AssignAllGivesTheBoardToTheCityOfTheParameter) {
    makeEditor();
    const int all = mBoard->width() * mBoard->height();
    // Before any choice the parameter makes every tile neutral.
    EXPECT_EQ(mMenu->toolParameter(), -1);
    ASSERT_NO_FATAL_FAILURE(press("Assign All"));
    EXPECT_EQ(tilesOf(-1), all);
    // "Assign All" acts on the board directly, so the tool the menu started with is still stored.
    EXPECT_EQ(mMenu->storedTool(), 1);

    ASSERT_NO_FATAL_FAILURE(press("Sparta Territory"));
    ASSERT_NO_FATAL_FAILURE(press("Assign All"));
    EXPECT_EQ(tilesOf(1), all);
    // The board's cities follow: Sparta holds every tile.
    EXPECT_EQ(mBoard->boardCity(1)->tiles().size(), static_cast<size_t>(all));

    ASSERT_NO_FATAL_FAILURE(press("Neutral Territory"));
    ASSERT_NO_FATAL_FAILURE(press("Assign All"));
    EXPECT_EQ(tilesOf(-1), all);
    EXPECT_EQ(mMenu->storedTool(), 1060);

    // A disaster point's id is the parameter too.
    ASSERT_NO_FATAL_FAILURE(press("Disaster point 3"));
    // Tools and markers share one parameter. After "Disaster point 3" it is 3, and the tiles go to
    // city id 3 although that city isn't on this board.
    ASSERT_NO_FATAL_FAILURE(press("Assign All"));
    EXPECT_EQ(tilesOf(3), all);
    EXPECT_EQ(mMenu->storedTool(), 1058);
}

TEST_F(TerrainEditMenu, TheSecondAndFifthTabsOverrideTheToolWhileChosen) {
    makeEditor();
    // The menu starts on the brushes with tool 1 and the rectangle.
    EXPECT_TRUE(mMenu->tabOfPage(1)->isChecked());
    EXPECT_TRUE(mMenu->page(1)->isVisible());
    // currentTool is the tool in force and storedTool the last one chosen. They differ while tab 2
    // or 5 is open, where 1 or 8 takes the stored tool's place.
    EXPECT_EQ(mMenu->currentTool(), 1);
    EXPECT_EQ(mMenu->brushKind(), 0);
    EXPECT_EQ(mMenu->brushSize(), 1);

    chooseTab(3);
    ASSERT_NO_FATAL_FAILURE(press("Forest"));
    EXPECT_EQ(mMenu->currentTool(), 16);
    chooseTab(2);
    EXPECT_TRUE(mMenu->secondTabChosen());
    EXPECT_FALSE(mMenu->tabOfPage(3)->isChecked());
    EXPECT_EQ(mMenu->currentTool(), 1);
    chooseTab(5);
    EXPECT_EQ(mMenu->currentTool(), 8);
    chooseTab(3);
    EXPECT_EQ(mMenu->currentTool(), 16);
    // Tabs 2 and 5 never overwrote the stored tool, so Forest's 16 is back without another press.
    EXPECT_EQ(mMenu->storedTool(), 16);
    // Choosing the chosen tab again keeps it chosen.
    chooseTab(3);
    // A checkable button could switch itself off on a second click; a tab must not, or no page
    // would show.
    EXPECT_TRUE(mMenu->tabOfPage(3)->isChecked());
    EXPECT_TRUE(mMenu->page(3)->isVisible());
}

TEST_F(TerrainEditMenu, OneTileToolsUseADiamondOfOneWhateverTheBrush) {
    makeEditor();
    struct eCase {
        int mode;
        int size;
        const char* button;
        int kind;
        int brushSize;
    };
    // Each row gives the chosen mode and size, the button, then the brush in force. With a square
    // of 4, "Disaster point 1" works with kind 1, size 1, while "Marble" keeps kind 2, size 4.
    // "Landslide point 1" is a marker too, yet keeps its round brush of 3.
    const eCase cases[] = {
        {2, 4, "Disaster point 1", 1, 1}, {2, 4, "Marble", 2, 4},
        {0, 1, "Entry point", 1, 1},      {0, 1, "Fish", 1, 1},
        {0, 1, "Lava flow", 0, 1},        {1, 3, "Boar spawner 2", 1, 1},
        {1, 3, "Landslide point 1", 1, 3}, {0, 3, "Landslide", 0, 3},
    };
    for(const eCase& c : cases) {
        SCOPED_TRACE(c.button);
        // The round before ended on tab 5, whose own tool would hide the one pressed next.
        chooseTab(1);
        mMenu->setBrush(c.mode, c.size);
        ASSERT_NO_FATAL_FAILURE(press(c.button));
        EXPECT_EQ(mMenu->brushKind(), c.kind);
        EXPECT_EQ(mMenu->brushSize(), c.brushSize);
        // On the second or fifth tab the tool is terrain, with the brush.
        chooseTab(5);
        // The chosen brush was kept all along, so leaving the one-tile tool brings it back
        // unchanged.
        EXPECT_EQ(mMenu->brushKind(), c.mode);
        EXPECT_EQ(mMenu->brushSize(), c.size);
    }
}

TEST_F(TerrainEditMenu, PiecesSitWhereTheMenuPlacesThem) {
    makeEditor();
    const int m = 2;
    EXPECT_EQ(mMenu->texture(), eGameTextures::interfaceTextures[1].terrainEditMenuBackground);
    EXPECT_EQ(mMenu->width(), 186);
    EXPECT_EQ(mMenu->x(), mView->width() - 186);
    ASSERT_EQ(mMenu->tabs().size(), 14u);
    EXPECT_EQ(mMenu->children().front(), mMenu->tabColumn());
    for(int page = 1; page <= 14; page++) {
        eWidget* const p = mMenu->page(page);
        SCOPED_TRACE(page);
        EXPECT_EQ(p->parent(), mMenu);
        EXPECT_EQ(p->x(), 24 * m);
        EXPECT_EQ(p->y(), 10 * m);
        // The pages start at 48, right of the tab column, and take the rest of the menu's width:
        // 186 - 48 = 138.
        EXPECT_EQ(p->width(), 186 - 24 * m);
        EXPECT_EQ(p->isVisible(), page == 1);
        const auto list = buttons(page);
        for(size_t i = 0; i < list.size(); i++) {
            EXPECT_EQ(list[i]->y(), static_cast<int>(i) * 12 * m);
            EXPECT_EQ(list[i]->width(), 64 * m);
            EXPECT_EQ(list[i]->height(), 10 * m);
        }
        // Pages 2 and 5 have no buttons, and back() on an empty vector is undefined.
        if(!list.empty()) {
            EXPECT_EQ(p->height(), list.back()->y() + 10 * m + 2 * p->padding());
        }
    }
    // Tab 4's pictures are the fourth set of the editor's.
    const eTextureCollection& fourth = eGameTextures::interfaceTextures[1].terrainEditButton4;
    // Picture 0 is the unchecked one, as the menu opens with tab 1 checked.
    EXPECT_EQ(mMenu->tabOfPage(4)->texture(), fourth.getTexture(0));

    eMiniMap* const map = mMenu->miniMap();
    EXPECT_EQ(map->parent(), mMenu);
    EXPECT_EQ(map->x(), 24 * m);
    EXPECT_EQ(map->y(), 215 * m);
    EXPECT_EQ(map->width(), 65 * m);
    EXPECT_EQ(map->height(), 52 * m);
    EXPECT_EQ(map->board(), mBoard.get());

    // The row: checkable, rotate, checkable, spread with equal gaps.
    eWidget* const row = mMenu->rotateButton()->parent();
    ASSERT_EQ(row->parent(), mMenu);
    ASSERT_EQ(row->children().size(), 3u);
    EXPECT_EQ(row->children()[0], mMenu->leftCheck());
    EXPECT_EQ(row->children()[2], mMenu->rightCheck());
    EXPECT_EQ(row->x(), 24 * m);
    // The factor is a half, so the product needs rounding at odd scales; at 2 it is exactly 559.
    EXPECT_EQ(row->y(), static_cast<int>(std::round(279.5 * m)));
    // The row is just as wide as its three pictures together, 114, and as high as the tallest of
    // them.
    EXPECT_EQ(row->width(), 30 + 50 + 34);
    EXPECT_EQ(row->height(), 26);
    EXPECT_EQ(mMenu->rightCheck()->x() + mMenu->rightCheck()->width(), row->width());
    // The checkable buttons only check; the rotate button turns the view.
    clickLeft(mMenu->leftCheck());
    EXPECT_TRUE(mMenu->leftCheck()->isChecked());
    eRotateButton* const rotate = mMenu->rotateButton();
    // The pointer arrives before it presses, as in real use. It stays 2 pixels from the button's
    // right edge, and a click there takes the board's rotation from 0 to 1.
    rotate->mouseMoveEvent(mouseAt(rotate->width() - 2, 5));
    rotate->mousePressEvent(mouseAt(rotate->width() - 2, 5, eMouseButton::left));
    rotate->mouseReleaseEvent(mouseAt(rotate->width() - 2, 5, eMouseButton::left));
    EXPECT_EQ(mBoard->rotation(), 1);
}

TEST_F(TerrainEditMenu, TheRampAndSoftSlopeButtonsApplyTheViewsTools) {
    makeEditor();
    eTile* const tile = at(20, 40);
    // Plays a click on the board without a pointer: press and hover tile are the same, so the
    // release works on that one tile. Pressing by text leaves the menu on its first tab, so the
    // stored tool is the one in force.
    const auto applyOn = [&](const char* text) {
        ASSERT_NO_FATAL_FAILURE(press(text));
        mView->setPressTile(tile->x(), tile->y());
        mView->setHoverTile(tile->x(), tile->y());
        mView->handleBuildRelease();
    };
    // "Soft slope" toggles the walkable slope flag.
    ASSERT_FALSE(tile->walkableSlope());
    ASSERT_NO_FATAL_FAILURE(applyOn("Soft slope"));
    EXPECT_TRUE(tile->walkableSlope());
    // "Ramp" is the slope tool: a tile below a higher edge neighbour (the
    // last of the four it looks at) takes the odd altitude between.
    tile->neighbour(eOrientation::topLeft)->setAltitude(4);
    ASSERT_NO_FATAL_FAILURE(applyOn("Ramp"));
    // The neighbour stands at 4, so the tile ends one below it, at 3.
    EXPECT_EQ(tile->altitude(), 3);
}

} // namespace
