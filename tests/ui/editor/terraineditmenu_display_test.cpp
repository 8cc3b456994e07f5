#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "buildings/markers/ebanner.h"
#include "support/shippeddata.h"
#include "text/egametexts.h"
#include "ui/echeckablebutton.h"
#include "ui/editor/eterraineditmenu.h"
#include "ui/eflatbutton.h"
#include "ui/eframedbutton.h"
#include "ui/game/gameviewdisplay.h"
#include "ui/editor/terraineditordisplay.h"
#include "ui/efonts.h"

namespace {

// The scenario editor's board view as a user works it: the "editor" button
// shows the terrain menu, each page is opened by its tab, a button chosen
// and the board painted by dragging over it; checked on the tiles, what the
// view draws there, the markers, the menu and its mini-map.
class TerrainEditMenuOnDisplay : public eTerrainEditorOnDisplayTest {
protected:
    // Opens page 1-14 by its tab: it alone shows, its tab alone is checked.
    void openPage(int page) {
        ASSERT_NE(mMenu->tabOfPage(page), nullptr) << page;
        mInput->click(mMenu->tabOfPage(page));
        for(int p = 1; p <= 14; p++) {
            ASSERT_EQ(mMenu->tabOfPage(p)->isChecked(), p == page) << p;
            ASSERT_EQ(mMenu->page(p)->isVisible(), p == page) << p;
        }
    }
    // Clicks the button of the open page showing the text.
    eStateCheckingFlatButton* press(int page, const std::string& text) {
        auto* const b = findWithText<eStateCheckingFlatButton>(mMenu->page(page), text);
        EXPECT_NE(b, nullptr) << text;
        if(b) mInput->click(b);
        return b;
    }
    // The pointer rests on the tile's middle, the brush around it.
    SDL_Point hover(const eTile* tile) {
        const SDL_Point p = tileCentre(tile);
        mInput->moveTo(p.x, p.y);
        return p;
    }
    // A left drag from tile a to tile b (a click when they are one).
    void drag(const eTile* a, const eTile* b) {
        const SDL_Point pa = hover(a);
        mInput->button(pa.x, pa.y, true);
        const SDL_Point pb = hover(b);
        mInput->button(pb.x, pb.y, false);
    }
    // The tiles from (x0, y0) to (x1, y1) from the middle.
    std::vector<eTile*> area(int x0, int y0, int x1, int y1) const {
        std::vector<eTile*> tiles;
        for(int x = x0; x <= x1; x++) {
            for(int y = y0; y <= y1; y++) tiles.push_back(at(x, y));
        }
        return tiles;
    }
    static uint32_t mapColour(const eTile* tile) {
        const SDL_Color c = miniMapTileColour(*tile, false);
        return 0xff000000u | static_cast<uint32_t>(c.r) << 16 | static_cast<uint32_t>(c.g) << 8 | c.b;
    }
    // The editor's mini-map shows the tile in its colour.
    void expectOnMap(const std::vector<uint32_t>& px, const eTile* tile) {
        EXPECT_EQ(pixel(px, onMiniMap(mMenu->miniMap(), tile)), mapColour(tile))
            << tile->x() << "," << tile->y();
    }
    // Frames enough for the state checks of the buttons (every ten paints).
    void settle() { mInput->frames(12); }
    // The marks of a sheet's images from..to around a tile.
    std::set<int> marksAt(const std::vector<uint32_t>& px, const eTile* tile, const char* sheet,
                          const eFrameTables& tables, int from, int to, int hh = 25) {
        return marksNear(px, tileCentre(tile), 40, hh, sheet, tables, 1, from, to);
    }
    // A marker of the type with the id stands on the tile, in the viewed
    // city's list, and its rod is drawn there.
    void expectMarker(const std::vector<uint32_t>& px, const eTile* tile, int type, int id) {
        bool found = false;
        for(const auto& m : tile->banners()) found = found || (m->type() == type && m->id() == id);
        EXPECT_TRUE(found) << type << " " << id;
        EXPECT_TRUE(mMenu->viewedCityHasMarker(type, id)) << type;
        const auto rod = marksAt(px, tile, "interfaceSprites", interfaceSpritesFrames, 20, 27, 60);
        EXPECT_FALSE(rod.empty()) << type;
    }

};

TEST_F(TerrainEditMenuOnDisplay, EachTabShowsAPictureOfItsOwn) {
    // An author tells the pages apart by their tabs alone: no two of the
    // fourteen tabs look the same, once the hidden marks (the two low bits
    // of each colour) are set aside, and each shows more than a plain
    // button with a small sign would.
    ASSERT_NO_FATAL_FAILURE(openEditor());
    const std::vector<uint32_t> px = shot("terraineditmenu_tabs");
    std::vector<std::vector<uint32_t>> pictures;
    for(int page = 1; page <= 14; page++) {
        const eCheckableButton* const tab = mMenu->tabOfPage(page);
        ASSERT_NE(tab, nullptr);
        const SDL_Point at = positionIn(tab, nullptr);
        std::vector<uint32_t> picture;
        std::set<uint32_t> colours;
        for(int y = at.y + 4; y < at.y + tab->height() - 4; y++) {
            for(int x = at.x + 4; x < at.x + tab->width() - 4; x++) {
                const uint32_t c = pixel(px, {x, y}) & 0xfcfcfcu;
                picture.push_back(c);
                colours.insert(c);
            }
        }
        EXPECT_GE(colours.size(), 6u) << page;
        for(size_t other = 0; other < pictures.size(); other++) {
            EXPECT_FALSE(picture == pictures[other]) << "tabs " << other + 1 << " and " << page;
        }
        pictures.push_back(picture);
    }
    // The first tab is checked: its picture is the pressed one, the others
    // the normal one, all of the editor's own set.
    const std::set<int> tabs = marksInPicture(px.data(), kWidth, kHeight, "interfaceMapEditor",
                                              interfaceMapEditorFrames, 30, 1, 1, 57);
    EXPECT_TRUE(tabs.count(4));
    for(int tab = 2; tab <= 14; tab++) EXPECT_TRUE(tabs.count(2 + 4 * (tab - 1))) << tab;
}

TEST_F(TerrainEditMenuOnDisplay, EveryPageByItsTabAButtonAndADragOnTheBoard) {
    ASSERT_NO_FATAL_FAILURE(openEditor());
    // The menu's own picture and its tabs from the packs: the first tab
    // checked (the third picture of its set, image 4), the others not.
    auto px = shot("terraineditmenu_01_brushes");
    const std::set<int> tabs = marksInPicture(px.data(), kWidth, kHeight, "interfaceMapEditor",
                                              interfaceMapEditorFrames, 30, 1, 1, 57);
    EXPECT_TRUE(tabs.count(1));
    EXPECT_TRUE(tabs.count(4));
    EXPECT_FALSE(tabs.count(2));
    for(int tab = 2; tab <= 14; tab++) EXPECT_TRUE(tabs.count(2 + 4 * (tab - 1))) << tab;
    EXPECT_TRUE(mMenu->page(1)->isVisible());

    // Page 4: a lake of water dragged as a rectangle.
    ASSERT_NO_FATAL_FAILURE(openPage(4));
    const std::vector<eTile*> lake = area(-7, -2, -3, 2);
    const uint32_t dryColour = mapColour(lake[0]);
    press(4, "Water");
    drag(at(-7, -2), at(-3, 2));
    px = shot("terraineditmenu_04_water");
    for(eTile* const t : lake) EXPECT_EQ(t->terrain(), eTerrain::water);
    EXPECT_EQ(at(-8, 0)->terrain(), eTerrain::dry);
    eTile* const lakeMiddle = at(-5, 0);
    // Open water and its edges: animated water and edge pieces.
    const std::set<int> water = marksAt(px, lakeMiddle, "teskLand1", teskLand1Frames, 164, 243);
    const std::set<int> edges = marksAt(px, lakeMiddle, "teskLand3", teskLand3Frames, 9, 188);
    EXPECT_FALSE(water.empty() && edges.empty());
    EXPECT_NE(mapColour(lakeMiddle), dryColour);
    for(eTile* const t : {lake[0], lakeMiddle, lake.back()}) expectOnMap(px, t);

    // Page 6: fish in the lake, one tile whatever the brush.
    ASSERT_NO_FATAL_FAILURE(openPage(6));
    press(6, "Fish");
    drag(lakeMiddle, lakeMiddle);
    px = shot("terraineditmenu_06_fish");
    EXPECT_TRUE(lakeMiddle->fish());
    EXPECT_FALSE(at(-6, 0)->fish());
    EXPECT_FALSE(marksNear(px, tileCentre(lakeMiddle), 60, 45, "fish", fishFrames, 453, 453, 492).empty());

    // Page 11: sea invasion point 9 on the lake; its button is drawn
    // chosen once the marker stands.
    ASSERT_NO_FATAL_FAILURE(openPage(11));
    eStateCheckingFlatButton* const sea = press(11, gameText(48, 56));
    ASSERT_NE(sea, nullptr);
    settle();
    EXPECT_NE(sea->colourStyle(), 0);
    eTile* const seaPoint = at(-4, -1);
    drag(seaPoint, seaPoint);
    settle();
    px = shot("terraineditmenu_11_sea_invasion");
    expectMarker(px, seaPoint, 8, 9);
    EXPECT_EQ(sea->colourStyle(), 0);

    // Page 1: a square brush of 3; page 3: forest painted with it along a
    // drag of two tiles, the squares around both ends.
    ASSERT_NO_FATAL_FAILURE(openPage(1));
    eStateCheckingFlatButton* const square3 = press(1, gameText(48, 6));
    ASSERT_NE(square3, nullptr);
    settle();
    EXPECT_EQ(mMenu->brushMode(), 2);
    EXPECT_EQ(mMenu->chosenBrushSize(), 3);
    EXPECT_EQ(square3->colourStyle(), 0);
    const eStateCheckingFlatButton* const apply = findWithText<eStateCheckingFlatButton>(mMenu->page(1), "Apply");
    ASSERT_NE(apply, nullptr);
    EXPECT_NE(apply->colourStyle(), 0);
    ASSERT_NO_FATAL_FAILURE(openPage(3));
    press(3, "Forest");
    drag(at(4, -6), at(6, -6));
    px = shot("terraineditmenu_03_forest");
    for(eTile* const t : area(3, -7, 7, -5)) EXPECT_EQ(t->terrain(), eTerrain::forest) << t->x();
    EXPECT_EQ(at(8, -6)->terrain(), eTerrain::dry);
    EXPECT_EQ(at(5, -4)->terrain(), eTerrain::dry);
    const std::set<int> trees = marksAt(px, at(5, -6), "teskTrees", teskTreesFrames, 1, 96, 40);
    const std::set<int> landTrees = marksAt(px, at(5, -6), "teskLand1", teskLand1Frames, 74, 105, 40);
    EXPECT_FALSE(trees.empty() && landTrees.empty());
    expectOnMap(px, at(5, -6));

    // Page 2: plain ground with the same brush, whatever tool was chosen.
    ASSERT_NO_FATAL_FAILURE(openPage(2));
    EXPECT_EQ(mMenu->currentTool(), 1);
    drag(at(3, -7), at(3, -7));
    px = shot("terraineditmenu_02_ground");
    for(eTile* const t : area(2, -8, 4, -6)) EXPECT_EQ(t->terrain(), eTerrain::dry);
    EXPECT_EQ(at(5, -6)->terrain(), eTerrain::forest);
    expectOnMap(px, at(3, -7));

    // Page 5: fertile ground.
    ASSERT_NO_FATAL_FAILURE(openPage(5));
    EXPECT_EQ(mMenu->currentTool(), 8);
    drag(at(0, 6), at(0, 6));
    px = shot("terraineditmenu_05_fertile");
    for(eTile* const t : area(-1, 5, 1, 7)) EXPECT_EQ(t->terrain(), eTerrain::fertile);
    expectOnMap(px, at(0, 6));

    // Back to the rectangle; page 7: a marble quarry, which becomes a mine
    // region of the board.
    ASSERT_NO_FATAL_FAILURE(openPage(1));
    press(1, "Apply");
    ASSERT_NO_FATAL_FAILURE(openPage(7));
    press(7, "Marble");
    drag(at(3, 2), at(6, 5));
    px = shot("terraineditmenu_07_marble");
    for(eTile* const t : area(3, 2, 6, 5)) EXPECT_EQ(t->terrain(), eTerrain::marble);
    EXPECT_EQ(at(7, 3)->terrain(), eTerrain::dry);
    ASSERT_EQ(mBoard->firstMineRegions().size(), 1u);
    EXPECT_FALSE(marksAt(px, at(4, 3), "teskQuarryTileSet", teskQuarryTileSetFrames, 1, 34).empty());
    expectOnMap(px, at(4, 3));

    // Page 8: scrub on plain ground.
    ASSERT_NO_FATAL_FAILURE(openPage(8));
    press(8, "Scrub");
    drag(at(-2, -6), at(-1, -5));
    shot("terraineditmenu_08_scrub");
    for(eTile* const t : area(-2, -6, -1, -5)) EXPECT_FLOAT_EQ(t->scrub(), 0.1f);
    EXPECT_FLOAT_EQ(at(0, -6)->scrub(), 0.f);

    // Page 10: disaster point 3.
    ASSERT_NO_FATAL_FAILURE(openPage(10));
    eStateCheckingFlatButton* const disaster = press(10, gameText(48, 72));
    ASSERT_NE(disaster, nullptr);
    eTile* const disasterPoint = at(2, 8);
    drag(disasterPoint, disasterPoint);
    settle();
    px = shot("terraineditmenu_10_disaster");
    expectMarker(px, disasterPoint, 6, 3);
    EXPECT_EQ(disaster->colourStyle(), 0);
    const eStateCheckingFlatButton* const other = findWithText<eStateCheckingFlatButton>(mMenu->page(10), gameText(48, 71));
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other->colourStyle(), 0);

    // Page 12: land invasion point 1.
    ASSERT_NO_FATAL_FAILURE(openPage(12));
    press(12, gameText(48, 19));
    eTile* const landPoint = at(-6, 7);
    drag(landPoint, landPoint);
    px = shot("terraineditmenu_12_land_invasion");
    expectMarker(px, landPoint, 2, 1);

    // Page 14: boar spawner 2.
    ASSERT_NO_FATAL_FAILURE(openPage(14));
    press(14, gameText(48, 48));
    eTile* const boars = at(7, -1);
    drag(boars, boars);
    px = shot("terraineditmenu_14_boars");
    expectMarker(px, boars, 0, 2);

    // Page 13: the entry point, then Sparta's territory dragged.
    ASSERT_NO_FATAL_FAILURE(openPage(13));
    press(13, gameText(48, 10));
    eTile* const entry = at(-1, 3);
    drag(entry, entry);
    settle();
    px = shot("terraineditor");
    expectMarker(px, entry, 3, 1);
    press(13, "Sparta Territory");
    drag(at(8, 4), at(10, 8));
    // The map shows the new border of Athens at once.
    px = shot("terraineditmenu_13_territory");
    for(eTile* const t : area(8, 4, 10, 8)) EXPECT_EQ(t->cityId(), 1);
    EXPECT_EQ(at(7, 6)->cityId(), 0);
    EXPECT_EQ(mBoard->boardCity(1)->tiles().size(), 15u);
    expectOnMap(px, at(9, 6));
    expectOnMap(px, at(7, 6));

    // "Neutral Territory", then "Assign All": nobody's board.
    press(13, "Neutral Territory");
    press(13, "Assign All");
    px = shot("terraineditmenu_13_assign_all");
    for(int c = 0; c < mBoard->width(); c++) {
        for(int r = 0; r < mBoard->height(); r++) ASSERT_EQ(mBoard->tileAtCell(c, r)->cityId(), -1);
    }
    expectOnMap(px, at(9, 6));
    expectOnMap(px, mMiddle);

    // Page 9 last, as it moves tiles: raised land with slopes around it.
    ASSERT_NO_FATAL_FAILURE(openPage(9));
    press(9, gameText(48, 12));
    const int highest = mView->maxAltitude();
    drag(at(-3, -10), at(0, -8));
    px = shot("terraineditmenu_09_elevation");
    for(eTile* const t : area(-3, -10, 0, -8)) EXPECT_EQ(t->altitude(), 2);
    EXPECT_EQ(at(1, -9)->altitude(), 0);
    EXPECT_EQ(mView->maxAltitude(), highest + 1);
    const SDL_Point edge = tileCentre(at(1, -9));
    const auto slopes = marksNear(px, edge, 50, 40, "teskElevationTiles", teskElevationTilesFrames, 1, 1, 124);
    EXPECT_FALSE(slopes.empty());
}

// The square brush of three shows its tint around the tile under the
// pointer and none once the pointer is over the menu's picture or a tab.
TEST_F(TerrainEditMenuOnDisplay, TheBrushFollowsThePointerOverTheBoardAndGoesOverTheMenu) {
    ASSERT_NO_FATAL_FAILURE(openEditor());
    ASSERT_NO_FATAL_FAILURE(openPage(1));
    press(1, gameText(48, 6));
    ASSERT_NO_FATAL_FAILURE(openPage(3));
    press(3, "Forest");
    settle();
    const SDL_Point background = sideMenuBackground(mMenu);
    ASSERT_GE(background.x, mView->areaWidth());
    const SDL_Point tab = ePlayerInput::centreOf(mMenu->tabOfPage(2));
    mInput->moveTo(background.x, background.y);
    mInput->moveTo(background.x, background.y);
    const auto plain = shot("terraineditmenu_brush_none");
    for(const auto& [place, to] : {std::pair{"menu", background}, std::pair{"tab", tab}}) {
        SCOPED_TRACE(place);
        hover(at(2, 2));
        // The square of three around the tile, tinted.
        EXPECT_GT(changedOnBoard(shot(std::string("terraineditmenu_brush_over_") + place), plain), 1000);
        mInput->moveTo(to.x, to.y);
        EXPECT_EQ(changedOnBoard(shot(std::string("terraineditmenu_brush_") + place), plain), 0);
    }
    // Nothing was painted.
    for(eTile* const t : area(1, 1, 3, 3)) EXPECT_EQ(t->terrain(), eTerrain::dry);
}

// A click on the menu's own picture, with a tool that lays terrain, one
// that sets a marker and one that raises land, stays on the menu: nothing of the board under it or
// beside it changes.
TEST_F(TerrainEditMenuOnDisplay, AClickOnTheMenusPictureLeavesTheBoard) {
    ASSERT_NO_FATAL_FAILURE(openEditor());
    const auto terrains = [&]() {
        std::vector<eTerrain> all;
        for(int x = 0; x < mBoard->width(); x++) {
            for(int y = 0; y < mBoard->height(); y++) all.push_back(mBoard->tileAtCell(x, y)->terrain());
        }
        return all;
    };
    const auto altitudes = [&]() {
        std::vector<int> all;
        for(int x = 0; x < mBoard->width(); x++) {
            for(int y = 0; y < mBoard->height(); y++) all.push_back(mBoard->tileAtCell(x, y)->altitude());
        }
        return all;
    };
    const std::vector<eTerrain> before = terrains();
    const std::vector<int> altitudesBefore = altitudes();
    const auto entries = [&]() {
        int n = 0;
        for(eBuilding* const b : mBoard->buildings()) n += b->type() == eBuildingType::none ? 0 : 1;
        return n + static_cast<int>(mBoard->banners().size());
    };
    const int entriesBefore = entries();
    // Forest with the rectangle the editor starts with, then with a square
    // brush; the entry point; raised land.
    const std::vector<std::pair<int, std::string>> tools{
        {3, "Forest"}, {1, gameText(48, 6)}, {3, "Forest"}, {13, gameText(48, 10)}, {9, gameText(48, 12)}};
    for(const auto& [page, text] : tools) {
        SCOPED_TRACE(text);
        ASSERT_NO_FATAL_FAILURE(openPage(page));
        press(page, text);
        settle();
        const SDL_Point background = sideMenuBackground(mMenu);
        ASSERT_GE(background.x, mView->areaWidth());
        // Onto the picture from the board, and a click there.
        hover(at(2, 2));
        mInput->moveTo(background.x, background.y);
        mInput->click(background.x, background.y);
        // A drag across the picture.
        mInput->moveTo(background.x, background.y + 20);
        mInput->button(background.x, background.y + 20, true);
        mInput->moveTo(background.x, background.y + 40);
        mInput->button(background.x, background.y + 40, false);
        settle();
        EXPECT_TRUE(terrains() == before);
        EXPECT_TRUE(altitudes() == altitudesBefore);
        EXPECT_EQ(entries(), entriesBefore);
    }
}

// Every page's texts and the territory buttons of long city names read
// whole on their buttons, inside the menu and the window, at each
// interface size the settings give: a name too long for the tiny font is
// set smaller; one too long for any readable size is cut short with dots
// and keeps its whole wording as the tooltip.
TEST_F(TerrainEditMenuOnDisplay, EveryTextReadsWholeAtEveryInterfaceSize) {
    eGameBoard& board = makeBoard(40, 80);
    board.setEditorMode(true);
    const std::string longer = "Thermopylae Pass";
    const std::string endless = "The Sanctuary of the Twelve Gods by the Wine-dark Sea";
    mWorld.city(0)->setName(longer);
    mWorld.city(1)->setName(endless);
    const std::string longerText = longer + " Territory";
    const std::string endlessText = endless + " Territory";
    eMainWindow& window = mDisplay.window();
    const std::vector<eResolution> sizes{eResolution(1280, 720), eResolution(1920, 1080), eResolution(2560, 1440)};
    atResolutions(window, mDisplay.renderer(), mDisplay.folder(), sizes, [&](const eResolution& res) {
        eTerrainEditMenu menu(&window);
        menu.initialize(nullptr, &board);
        menu.move(res.width() - menu.width(), 0);
        for(int p = 1; p <= 14; p++) {
            for(int q = 1; q <= 14; q++) menu.page(q)->setVisible(q == p);
            expectTextsFit(&menu, res.width(), res.height(), "page " + std::to_string(p));
        }
        ASSERT_EQ(menu.territoryButtons().size(), 2u);
        eStateCheckingFlatButton* const fitted = menu.territoryButtons().at(0);
        eStateCheckingFlatButton* const cut = menu.territoryButtons().at(1);
        // The longer name whole, a few points under the tiny font.
        EXPECT_EQ(fitted->text(), longerText);
        EXPECT_LT(fitted->fontSize(), fontPresetSize(eFontPreset::tiny, interfaceScale(res.uiSize())));
        EXPECT_TRUE(fitted->tooltip().empty());
        // The endless one begins as the name does and ends in dots.
        const std::string shown = cut->text();
        ASSERT_GT(shown.size(), 3u);
        EXPECT_EQ(shown.substr(shown.size() - 3), "...");
        EXPECT_EQ(endlessText.rfind(shown.substr(0, shown.size() - 3), 0), 0u) << shown;
        EXPECT_EQ(cut->tooltip(), endlessText);
        // A short text keeps the tiny font.
        auto* const neutral = findWithText<eStateCheckingFlatButton>(menu.page(13), languageText("terrain_neutral"));
        ASSERT_NE(neutral, nullptr);
        EXPECT_EQ(neutral->fontSize(), fontPresetSize(eFontPreset::tiny, interfaceScale(res.uiSize())));
        if(res.uiSize() == 1) {
            for(int q = 1; q <= 14; q++) menu.page(q)->setVisible(q == 13);
            paintAndSave(menu, "terraineditmenu_long_names");
        }
    });
}

} // namespace
