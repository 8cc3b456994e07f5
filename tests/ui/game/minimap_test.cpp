/*
 * Checks the mini-map widget on a software canvas, from the colour of a single tile up to the
 * finished picture and the mouse. Tests change the board or the widget, call paint(), and then
 * read the selected record: its colours, its texture and its flags. Painting is what carries out
 * waiting work, so a change on the board shows only once a redraw reaches its tile. Redraws come
 * from a whole-record request, from tiles handed over, or from the cities taking turns. Hooks for
 * filling, texture making and cursor control let the tests watch or replace those steps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include <SDL2/SDL.h>

#include "board/eboardcity.h"
#include "board/eboardgeometry.h"
#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "buildings/ebuilding.h"
#include "support/charactertestutil.h"
#include "support/sdltestutil.h"
#include "textures/etexture.h"
#include "ui/emouseevent.h"
#include "ui/epainter.h"
#include "ui/game/eminimap.h"
#include "../widgettestutil.h"

namespace {

// Alpha goes in the top byte, as in the pixels read back from the canvas: argb(225, 225, 225) is
// 0xffe1e1e1. The record's colours use another order, see packed().
uint32_t argb(const SDL_Color& c) {
    return static_cast<uint32_t>(c.a) << 24 | static_cast<uint32_t>(c.r) << 16 |
           static_cast<uint32_t>(c.g) << 8 | c.b;
}
uint32_t argb(int r, int g, int b) { return argb(SDL_Color{uint8_t(r), uint8_t(g), uint8_t(b), 255}); }

// A board of dry tiles without cities and without fog, a mini-map of 130 x
// 100 on it and a software canvas to paint on.
class MiniMap : public testing::Test {
protected:
    // May be called repeatedly within a test: each call replaces board and map together, so no
    // record, hook or pending redraw carries over. Fog is switched off here, and a test that needs
    // it turns it on afterwards.
    void makeBoard(int columns, int rows) {
        mBoard = makeCharacterTestBoard(columns, rows);
        mBoard->setFogOfWar(false);
        mMap = std::make_unique<eMiniMap>(nullptr);
        mMap->resize(130, 100);
        mMap->setBoard(mBoard.get());
    }
    // One call stands for one frame. It uses up the lists and flags of the selected record and
    // also moves the cities' turns on, so the number of calls matters in the tests below.
    void paint() {
        ePainter painter(mCanvas.renderer());
        mMap->paintEvent(painter);
    }
    // The texture of the selected record, ARGB.
    std::vector<uint32_t> picture() {
        const auto& t = mMap->currentCache()->texture;
        if(!t) return {};
        return readTargetPixels(mCanvas.renderer(), t->sdlTexture(), t->width(), t->height());
    }
    uint32_t pictureAt(const std::vector<uint32_t>& px, int x, int y) const {
        return px[static_cast<size_t>(y) * static_cast<size_t>(mMap->mapWidth()) + static_cast<size_t>(x)];
    }
    // The colour the record holds for the tile (0: never drawn).
    uint32_t recordColour(const eTile* tile) const {
        int c = 0;
        int r = 0;
        // The record is stored by view cell, row after row, so the tile's cell has to be turned
        // with the board first. With 6 drawn columns, view cell (2, 5) is entry 5 * 6 + 2 = 32.
        cellToViewCell(tile->column(), tile->row(), mBoard->rotation(), mBoard->width(), mBoard->height(),
                       c, r);
        const eMiniMapCache& cache = *mMap->currentCache();
        return cache.colours[static_cast<size_t>(r * cache.drawnColumns + c)];
    }
    // Sets the building straight on the tile, without any placement rules. The city given here
    // belongs to the building; the tile's own city id is separate and has to be set with
    // setCityId().
    void build(eTile* tile, eBuildingType type, eCityId city = 0) {
        tile->setBuilding(makeSelfRef<eBuilding>(mBoard.get(), type, 1, 1, city));
    }

    // Members are destroyed from the last to the first, so the map goes before the board it points
    // to, and the canvas with its renderer goes last.
    eSoftwareCanvas mCanvas{400, 400};
    std::shared_ptr<eGameBoard> mBoard;
    std::unique_ptr<eMiniMap> mMap;
};

// Red is in the top byte and alpha in the lowest, the order of the record's colours: packed(88,
// 88, 88) is 0x585858ff. The fixed alpha of 255 keeps even black different from 0, the mark of a
// tile never drawn.
constexpr uint32_t packed(int r, int g, int b) {
    return static_cast<uint32_t>(r) << 24 | static_cast<uint32_t>(g) << 16 | static_cast<uint32_t>(b) << 8 | 255;
}

TEST_F(MiniMap, TheTextureIsTheRotatedBoardAtTwoPixelsATileAndHalfARowApart) {
    struct eCase {
        int columns, rows, rotation, width, height;
    };
    // Directions 1 and 3 halve the rows into columns and double the columns into rows. 120 x 100
    // becomes 50 columns by 240 rows, so 100 x 240 pixels; 7 x 9 becomes 4 by 14, the odd row
    // being lost in the division, so 8 x 14 pixels.
    const eCase cases[] = {
        {100, 200, 0, 200, 200}, {100, 200, 1, 200, 200}, {100, 200, 2, 200, 200}, {100, 200, 3, 200, 200},
        {120, 100, 0, 240, 100}, {120, 100, 1, 100, 240}, {120, 100, 2, 240, 100}, {120, 100, 3, 100, 240},
        {7, 9, 1, 8, 14},
    };
    for(const eCase& k : cases) {
        makeBoard(k.columns, k.rows);
        mBoard->setRotation(k.rotation);
        paint();
        const auto& t = mMap->currentCache()->texture;
        ASSERT_TRUE(t) << k.columns << "x" << k.rows << " r" << k.rotation;
        EXPECT_EQ(t->width(), k.width) << k.columns << "x" << k.rows << " r" << k.rotation;
        EXPECT_EQ(t->height(), k.height) << k.columns << "x" << k.rows << " r" << k.rotation;
    }
    // A turned board gets a texture of its new size at the next paint.
    makeBoard(120, 100);
    paint();
    mBoard->setRotation(1);
    paint();
    EXPECT_EQ(mMap->currentCache()->texture->width(), 100);
    EXPECT_EQ(mMap->currentCache()->texture->height(), 240);
}

TEST_F(MiniMap, TileColoursByBuildingCharacterSlopeAndTerrain) {
    makeBoard(4, 4);
    eTile* const t = mBoard->tileAtCell(1, 1);
    // Without a city the tile would come out grey, and the colours below could not be told apart
    // by hue.
    t->setCityId(0);
    const auto colour = [&]() { return argb(miniMapTileColour(*t, false)); };
    struct eBuildingCase {
        eBuildingType type;
        uint32_t colour;
    };
    const eBuildingCase buildings[] = {
        {eBuildingType::road, argb(225, 225, 225)},          {eBuildingType::hippodromePiece, argb(225, 225, 225)},
        {eBuildingType::commonHouse, argb(164, 65, 49)},     {eBuildingType::eliteHousing, argb(238, 65, 16)},
        {eBuildingType::sanctuaryAphrodite, argb(238, 65, 16)}, {eBuildingType::templeAltar, argb(238, 65, 16)},
        {eBuildingType::gymnasium, argb(33, 129, 115)},      {eBuildingType::college, argb(33, 129, 115)},
        {eBuildingType::podium, argb(33, 129, 115)},         {eBuildingType::stadium, argb(33, 129, 115)},
        {eBuildingType::dramaSchool, argb(0, 0, 0)},         {eBuildingType::oliveTree, argb(123, 113, 49)},
        {eBuildingType::wheatFarm, argb(123, 113, 49)},      {eBuildingType::corral, argb(123, 113, 49)},
        {eBuildingType::granary, argb(115, 186, 247)},       {eBuildingType::pier, argb(115, 186, 247)},
        {eBuildingType::palace, argb(230, 162, 0)},          {eBuildingType::commonAgora, argb(0, 0, 0)},
        {eBuildingType::pyramid1, argb(0, 0, 0)},            {eBuildingType::fountain, argb(0, 0, 0)},
    };
    for(const eBuildingCase& k : buildings) {
        build(t, k.type);
        EXPECT_EQ(colour(), k.colour) << static_cast<int>(k.type);
    }

    // Animal pens show the ground, or black under a character; elsewhere a
    // character is black over a slope, a slope over the ground.
    const auto walker = makeWalker(*mBoard);
    build(t, eBuildingType::sheep);
    EXPECT_EQ(colour(), argb(214, 170, 99));
    t->characters().push_back(walker);
    EXPECT_EQ(colour(), argb(0, 0, 0));
    t->setBuilding(nullptr);
    t->setElevationEdge(true);
    EXPECT_EQ(colour(), argb(0, 0, 0));
    t->characters().clear();
    EXPECT_EQ(colour(), argb(123, 146, 164));
    // The slope is still set here, yet the road's own colour wins over it, unlike the pen above,
    // which lets the ground through.
    build(t, eBuildingType::road);
    EXPECT_EQ(colour(), argb(225, 225, 225));
    // Both are cleared because a building or a slope would hide the terrain colours tested next.
    t->setBuilding(nullptr);
    t->setElevationEdge(false);

    struct eTerrainCase {
        eTerrain terrain;
        double scrub;
        uint32_t colour;
    };
    // Scrub lowers only the red of dry ground, in steps of 0.2: 0.19 still gives 214, 0.2 gives
    // 185, and 1.0 opens no further step but shares the 95 of 0.8.
    const eTerrainCase terrains[] = {
        {eTerrain::dry, 0.0, argb(214, 170, 99)},   {eTerrain::dry, 0.19, argb(214, 170, 99)},
        {eTerrain::dry, 0.2, argb(185, 170, 99)},   {eTerrain::dry, 0.4, argb(155, 170, 99)},
        {eTerrain::dry, 0.6, argb(125, 170, 99)},   {eTerrain::dry, 0.79, argb(125, 170, 99)},
        {eTerrain::dry, 0.8, argb(95, 170, 99)},    {eTerrain::dry, 1.0, argb(95, 170, 99)},
        {eTerrain::beach, 0, argb(238, 202, 164)},  {eTerrain::water, 0, argb(25, 105, 115)},
        {eTerrain::fertile, 0, argb(155, 110, 110)}, {eTerrain::forest, 0, argb(90, 129, 41)},
        {eTerrain::choppedForest, 0, argb(90, 129, 41)}, {eTerrain::copper, 0, argb(206, 105, 8)},
        {eTerrain::silver, 0, argb(125, 235, 255)}, {eTerrain::marble, 0, argb(125, 235, 255)},
        {eTerrain::orichalc, 0, argb(255, 0, 0)},   {eTerrain::blackMarble, 0, argb(45, 45, 60)},
        {eTerrain::flatStones, 0, argb(66, 89, 148)}, {eTerrain::marsh, 0, argb(66, 89, 148)},
        // The whole bit set is compared: dry and forest at once is no value.
        {static_cast<eTerrain>(17), 0, argb(66, 89, 148)},
    };
    for(const eTerrainCase& k : terrains) {
        t->setTerrain(k.terrain);
        t->setScrub(k.scrub);
        EXPECT_EQ(colour(), k.colour) << static_cast<int>(k.terrain) << " scrub " << k.scrub;
    }
}

TEST_F(MiniMap, GreyOutsideCitiesWhiteOnBordersAndDimmedByFogAlone) {
    makeBoard(4, 4);
    eTile* const t = mBoard->tileAtCell(1, 1);
    struct eCase {
        eBuildingType type;
        eCityId city;
        bool border;
        bool fog;
        int distance;
        uint32_t colour;
    };
    // Without fog, a tile outside every city is grey even with its border bits set, and a border
    // turns a city's tile white. With fog the colour is scaled by (8 - distance) / 8 and cut to
    // whole numbers: at distance 1, 164 x 0.875 = 143.5 gives 143, and at 8 nothing is left.
    const eCase cases[] = {
        // int(0.2126 x 123 + 0.7152 x 113 + 0.0722 x 49) = 110.
        {eBuildingType::wheatFarm, -1, false, false, 0, argb(110, 110, 110)},
        {eBuildingType::road, -1, false, false, 0, argb(225, 225, 225)},
        // int(0.2126 x 164 + 0.7152 x 65 + 0.0722 x 49) = int(84.9...) = 84.
        {eBuildingType::commonHouse, -1, true, false, 0, argb(84, 84, 84)},
        {eBuildingType::commonHouse, 0, false, false, 3, argb(164, 65, 49)},
        {eBuildingType::commonHouse, 0, true, false, 0, argb(255, 255, 255)},
        // Under fog only the distance counts: int(164 x 4 x 0.125) = 82.
        {eBuildingType::commonHouse, -1, true, true, 4, argb(82, 32, 24)},
        {eBuildingType::commonHouse, 0, true, true, 4, argb(82, 32, 24)},
        {eBuildingType::commonHouse, 0, true, true, 0, argb(164, 65, 49)},
        {eBuildingType::commonHouse, -1, false, true, 0, argb(164, 65, 49)},
        {eBuildingType::commonHouse, 0, false, true, 1, argb(143, 56, 42)},
        {eBuildingType::commonHouse, 0, false, true, 8, argb(0, 0, 0)},
        // A distance outside 0-8 counts as 8.
        {eBuildingType::commonHouse, 0, false, true, 12, argb(0, 0, 0)},
    };
    for(const eCase& k : cases) {
        // One tile serves all the cases, so each round sets building, city, border and distance
        // anew; a value left over from the round before would change the result.
        build(t, k.type, k.city);
        t->setCityId(k.city);
        t->setCityBorders(k.border ? 0x10 : 0);
        t->setTerritoryDistance(k.distance);
        EXPECT_EQ(argb(miniMapTileColour(*t, k.fog)), k.colour)
            << static_cast<int>(k.type) << " city " << k.city << " border " << k.border << " fog " << k.fog
            << " d " << k.distance;
    }
}

TEST_F(MiniMap, FogDimsInPlayButNotInTheEditor) {
    makeBoard(6, 8);
    eTile* const t = mBoard->tileAtCell(2, 4);
    build(t, eBuildingType::commonHouse, -1);
    t->setTerritoryDistance(4);
    mBoard->setFogOfWar(true);
    paint();
    EXPECT_EQ(recordColour(t), packed(82, 32, 24));
    mBoard->setEditorMode(true);
    // Nothing on the tile itself has changed, so the whole record is asked for again. The house
    // then shows the plain grey of a tile outside every city, 84, instead of the fog colour at
    // distance 4.
    mMap->scheduleFullRedraw();
    paint();
    EXPECT_EQ(recordColour(t), packed(84, 84, 84));
}

// The squares drawn one by one in view order, as a plain reference: the
// picture of the whole map must be exactly this.
std::vector<uint32_t> squaresInViewOrder(const eGameBoard& board, int columns, int rows, bool fog) {
    const int w = columns * 2;
    const int h = rows;
    std::vector<uint32_t> px(static_cast<size_t>(w * h), 0);
    for(int c = 0; c < columns; c++) {
        for(int r = 0; r < rows; r++) {
            const eTile* const tile = board.tileAtView(c, r);
            // A view cell without a tile leaves its pixels at 0 unless a neighbouring square
            // covers them.
            if(!tile) continue;
            const uint32_t colour = argb(miniMapTileColour(*tile, fog));
            const int x0 = c * 2 + (r % 2 == 1 ? 1 : 0);
            for(int x = x0; x < x0 + 2; x++) {
                for(int y = r; y < r + 2; y++) {
                    // Squares of the last row, and those of odd rows in the last column, reach one
                    // pixel past the picture. With 6 columns, cell (5, 1) covers x 11 and 12, and
                    // 12 is cut off.
                    if(x < w && y < h) px[static_cast<size_t>(y * w + x)] = colour;
                }
            }
        }
    }
    return px;
}

// Terrains in a pattern that gives most neighbours another colour.
void varyTerrain(eGameBoard& board, int seed) {
    const eTerrain kinds[] = {eTerrain::dry, eTerrain::water, eTerrain::forest, eTerrain::beach,
                              eTerrain::fertile, eTerrain::copper, eTerrain::orichalc};
    for(int c = 0; c < board.width(); c++) {
        for(int r = 0; r < board.height(); r++) {
            // A step of one column moves the index by 3 and a step of one row by 5, neither a
            // multiple of 7, so direct neighbours always differ. Another seed shifts all tiles
            // alike: going from 0 to 3 gives every tile a new terrain.
            board.tileAtCell(c, r)->setTerrain(kinds[(c * 3 + r * 5 + seed) % 7]);
            board.tileAtCell(c, r)->setCityId(0);
        }
    }
}

TEST_F(MiniMap, WholeAndPartRedrawsGiveTheSquaresDrawnInViewOrderInEveryRotation) {
    for(const auto& [columns, rows] : {std::pair{6, 8}, std::pair{7, 9}, std::pair{5, 4}}) {
        for(int rotation = 0; rotation < 4; rotation++) {
            SCOPED_TRACE(testing::Message() << columns << "x" << rows << " rotation " << rotation);
            makeBoard(columns, rows);
            mBoard->setRotation(rotation);
            varyTerrain(*mBoard, 0);
            paint();
            const auto whole = picture();
            ASSERT_FALSE(whole.empty());
            EXPECT_EQ(whole, squaresInViewOrder(*mBoard, mMap->rotatedColumns(), mMap->rotatedRows(), false));
            // The seven terrains have seven different colours, and each colour takes one fill
            // call. The comparison above shows that grouping by colour still gives the overlaps of
            // the view order.
            EXPECT_EQ(mMap->lastFillCalls(), 7);

            // Every tile changed and handed over: the same picture as a
            // whole redraw of the changed board.
            varyTerrain(*mBoard, 3);
            std::vector<eTile*> all;
            for(int c = 0; c < columns; c++) {
                for(int r = 0; r < rows; r++) all.push_back(mBoard->tileAtCell(c, r));
            }
            // No whole redraw is asked for here, so the new picture has to come from the
            // handed-over tiles alone. With all of them changed at once, every overlap between
            // neighbours is put to the test.
            mMap->addChangedTiles(all);
            paint();
            const auto part = picture();
            EXPECT_EQ(part, squaresInViewOrder(*mBoard, mMap->rotatedColumns(), mMap->rotatedRows(), false));
        }
    }
}

TEST_F(MiniMap, AChangedTileIsDrawnWhereTileAtViewShowsIt) {
    for(const auto& [columns, rows] : {std::pair{6, 8}, std::pair{7, 9}}) {
        for(int rotation = 0; rotation < 4; rotation++) {
            SCOPED_TRACE(testing::Message() << columns << "x" << rows << " rotation " << rotation);
            makeBoard(columns, rows);
            mBoard->setRotation(rotation);
            for(int c = 0; c < columns; c++) {
                for(int r = 0; r < rows; r++) mBoard->tileAtCell(c, r)->setCityId(0);
            }
            std::vector<std::pair<SDL_Color, std::vector<SDL_Rect>>> fills;
            // The hook takes the place of the real filling and only notes colour and rectangles,
            // so this test judges positions and not pixels. The next makeBoard() brings a new map
            // without the hook.
            mMap->setFillRects([&fills](SDL_Renderer*, const SDL_Color& c, const std::vector<SDL_Rect>& rects) {
                fills.emplace_back(c, rects);
            });
            // The first paint does the whole redraw. After it, a paint fills only what was handed
            // over, which lets the loop link each fill to one tile.
            paint();
            std::set<const eTile*> seen;
            for(int c = 0; c < mMap->rotatedColumns(); c++) {
                for(int r = 0; r < mMap->rotatedRows(); r++) {
                    eTile* const tile = mBoard->tileAtView(c, r);
                    if(!tile) continue;
                    seen.insert(tile);
                    tile->setTerrain(eTerrain::orichalc);
                    mMap->addChangedTiles({tile});
                    fills.clear();
                    paint();
                    // The neighbours are all dry, so redrawing any of them in its own colour would
                    // show up as a second fill.
                    ASSERT_EQ(fills.size(), 1u) << c << "," << r;
                    EXPECT_EQ(fills[0].first.r, 255);
                    // The square's top left block is the tile's own.
                    int left = 1 << 20;
                    int top = 1 << 20;
                    for(const SDL_Rect& rect : fills[0].second) {
                        left = std::min(left, rect.x);
                        top = std::min(top, rect.y);
                    }
                    EXPECT_EQ(left, 2 * c + r % 2) << c << "," << r;
                    EXPECT_EQ(top, r) << c << "," << r;
                    // Back to dry and painted at once, so that the list is empty again and the
                    // next tile is the only one in its colour.
                    tile->setTerrain(eTerrain::dry);
                    mMap->addChangedTiles({tile});
                    paint();
                }
            }
            // Tiles off the map (the edge rows of directions 1 and 3) draw
            // nothing.
            for(int c = 0; c < columns; c++) {
                for(int r = 0; r < rows; r++) {
                    eTile* const tile = mBoard->tileAtCell(c, r);
                    // What is left are tiles that tileAtView() returned for no view cell. Handing
                    // them over must be harmless, since a change on the board can hit them too.
                    if(seen.count(tile)) continue;
                    tile->setTerrain(eTerrain::orichalc);
                    mMap->addChangedTiles({tile});
                    fills.clear();
                    paint();
                    EXPECT_TRUE(fills.empty()) << c << "," << r;
                }
            }
        }
    }
}

// Three cities in board order 2, 0, 1, each a band of columns.
class MiniMapCities : public MiniMap {
protected:
    void SetUp() override {
        makeBoard(9, 6);
        for(const eCityId id : {2, 0, 1}) mBoard->addBoardCity(id, false);
        for(int c = 0; c < 9; c++) {
            // Whole-number division gives columns 0-2 to city 0, 3-5 to city 1 and 6-8 to city 2.
            for(int r = 0; r < 6; r++) mBoard->tileAtCell(c, r)->setCityId(c / 3);
        }
        mBoard->updateCityTiles();
        // This paint draws the whole record and counts as frame 1, which is why the frame loop
        // below starts at 2.
        paint();
    }
    // One tile of each city turned to water without telling the map.
    void changeSilently() {
        // Takes columns 1, 4 and 7, the middle of each band. As addChangedTiles() is not called,
        // only a redraw of the city can bring the water into the record.
        for(const eCityId id : {0, 1, 2}) mBoard->tileAtCell(id * 3 + 1, 2)->setTerrain(eTerrain::water);
    }
    bool shows(eCityId id) { return recordColour(mBoard->tileAtCell(id * 3 + 1, 2)) == packed(25, 105, 115); }
};

TEST_F(MiniMapCities, OneCityEveryTwentyFramesInBoardOrder) {
    changeSilently();
    std::map<eCityId, int> frameOf;
    // A round of 60 frames shared by three cities gives each one 20 frames. Frame 61 is painted as
    // well, to show that no further turn follows directly after the third.
    for(int frame = 2; frame <= 61; frame++) {
        paint();
        for(const eCityId id : {0, 1, 2}) {
            // Only the first frame that shows the city is kept, as the water stays in the record
            // from then on.
            if(shows(id) && !frameOf.count(id)) frameOf[id] = frame;
        }
    }
    EXPECT_EQ(frameOf, (std::map<eCityId, int>{{2, 20}, {0, 40}, {1, 60}}));
    EXPECT_EQ(mMap->cityTurn(), 3);
}

TEST_F(MiniMapCities, ACitiesRedrawTakesEveryCityAtOnce) {
    changeSilently();
    mMap->scheduleCitiesRedraw();
    paint();
    EXPECT_TRUE(shows(0) && shows(1) && shows(2));
    // Redrawing all the cities on request uses up no turn, so the regular order is not moved on.
    EXPECT_EQ(mMap->cityTurn(), 0);
    EXPECT_FALSE(mMap->currentCache()->citiesRedraw);
}

TEST_F(MiniMap, WithoutCitiesOnlyTheChangedTilesAreRedrawn) {
    makeBoard(6, 8);
    paint();
    eTile* const a = mBoard->tileAtCell(1, 1);
    eTile* const b = mBoard->tileAtCell(2, 5);
    a->setTerrain(eTerrain::water);
    b->setTerrain(eTerrain::water);
    // 120 frames are two full rounds of the cities' turns. With no city on the board, they must
    // not pick up either of the silent changes.
    for(int i = 0; i < 120; i++) paint();
    EXPECT_NE(recordColour(a), packed(25, 105, 115));
    mMap->addChangedTiles({a});
    paint();
    EXPECT_NE(recordColour(a), recordColour(b));
    // int(0.2126 x 25 + 0.7152 x 105 + 0.0722 x 115) = 88: outside every city.
    EXPECT_EQ(recordColour(a), packed(88, 88, 88));
    // A handed-over tile is noted in every record, but a paint empties only the list of the
    // selected one. The others keep the tile until their own turn to be drawn.
    for(const auto& [id, cache] : mMap->cityCaches()) {
        if(&cache == mMap->currentCache()) EXPECT_TRUE(cache.changedTiles.empty());
        else EXPECT_EQ(cache.changedTiles, std::vector<eTile*>{a});
    }
}

TEST_F(MiniMap, OverSixtyCitiesOneCityIsRedrawnEveryFrame) {
    makeBoard(4, 4);
    // 60 frames divided by 70 cities would be 0 in whole numbers, so the interval has to stop at
    // one frame. The first paint, a whole redraw, takes no turn; the five after it take one each.
    for(eCityId id = 0; id < 70; id++) mBoard->addBoardCity(id, false);
    paint();
    for(int i = 0; i < 5; i++) paint();
    EXPECT_EQ(mMap->cityTurn(), 5);
}

TEST_F(MiniMap, SelectingARecordByKeyRedrawsItWhole) {
    makeBoard(6, 8);
    // Key 0 is selected from the start. The pointer is kept to show that coming back to the key
    // finds the same record and does not make a new one.
    const eMiniMapCache* const first = mMap->currentCache();
    paint();
    mMap->setCity(2);
    EXPECT_EQ(mMap->currentCityId(), 2);
    EXPECT_EQ(mMap->currentCache(), &mMap->cityCaches().at(2));
    EXPECT_TRUE(mMap->currentCache()->fullRedraw);
    paint();
    // The first record is stale: it was not selected when a tile changed.
    mBoard->tileAtCell(1, 1)->setTerrain(eTerrain::water);
    mMap->setCity(0);
    EXPECT_EQ(mMap->currentCache(), first);
    EXPECT_TRUE(mMap->currentCache()->fullRedraw);
    paint();
    EXPECT_EQ(recordColour(mBoard->tileAtCell(1, 1)), packed(88, 88, 88));
    // A key beyond the first four gets a record of its own.
    mMap->setCity(7);
    EXPECT_EQ(mMap->cityCaches().size(), 5u);
    // The selected key again: nothing.
    mMap->currentCache()->fullRedraw = false;
    mMap->setCity(7);
    EXPECT_FALSE(mMap->currentCache()->fullRedraw);
}

TEST_F(MiniMap, PressesCentreTheMapOnThePointAndDragsMoveItByTheMotion) {
    makeBoard(100, 200);
    std::vector<std::pair<int, int>> warps;
    std::vector<bool> shown;
    int changes = 0;
    mMap->setCursorControl([&warps](int dx, int dy) { warps.emplace_back(dx, dy); },
                           [&shown](bool s) { shown.push_back(s); });
    mMap->setChangeAction([&changes]() { changes++; });
    ASSERT_EQ(mMap->offsetX(), 0);
    const int cx = mMap->centerX();
    const int cy = mMap->centerY();
    // (65, 50) is the middle of the 130 x 100 widget, so this press moves nothing. It still counts
    // as a change and hides the cursor, and the right button works like the left one.
    EXPECT_TRUE(mMap->mousePressEvent(mouseAt(65, 50, eMouseButton::right)));
    EXPECT_EQ(mMap->centerX(), cx);
    EXPECT_EQ(mMap->centerY(), cy);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(shown, std::vector<bool>{false});
    EXPECT_TRUE(mMap->mousePressEvent(mouseAt(75, 50, eMouseButton::left)));
    EXPECT_EQ(mMap->centerX(), cx + 10);
    EXPECT_EQ(mMap->pressX(), 75);

    // A drag with the left button: the centre follows, the cursor goes back.
    eMouseEvent move = mouseAt(80, 47);
    move.buttons = eMouseButton::left;
    // The motion is measured from the last press at (75, 50): 5 right and 3 up. The centre moves
    // by that much, and the warp of (-5, 3) puts the cursor back on the press point, so the next
    // motion starts from there again.
    EXPECT_TRUE(mMap->mouseMoveEvent(move));
    EXPECT_EQ(mMap->centerX(), cx + 15);
    EXPECT_EQ(mMap->centerY(), cy - 3);
    EXPECT_EQ(warps, (std::vector<std::pair<int, int>>{{-5, 3}}));
    EXPECT_EQ(changes, 3);
    // The right button may press but not drag: the move is refused and changes nothing.
    move.buttons = eMouseButton::right;
    EXPECT_FALSE(mMap->mouseMoveEvent(move));
    EXPECT_TRUE(mMap->mouseReleaseEvent(mouseAt(80, 47)));
    EXPECT_EQ(shown, (std::vector<bool>{false, false, true}));

    // Clamped to the map at its edges, where the offsets take over.
    mMap->mousePressEvent(mouseAt(0, 0));
    mMap->setViewCenter(10, 5);
    // The offset is how far the widget's half size reaches past the map: 10 - 65 = -55 across and
    // 5 - 50 = -45 down. At the far edge it is positive, as the bottom case below shows.
    EXPECT_EQ(mMap->offsetX(), -55);
    EXPECT_EQ(mMap->offsetY(), -45);
    mMap->setViewCenter(-50, 999);
    EXPECT_EQ(mMap->centerX(), 0);
    EXPECT_EQ(mMap->centerY(), 200);
    EXPECT_EQ(mMap->offsetY(), 200 + 50 - 200);

    // Without a board nothing is taken.
    mMap->setBoard(nullptr);
    EXPECT_FALSE(mMap->mousePressEvent(mouseAt(75, 50, eMouseButton::left)));
    move.buttons = eMouseButton::left;
    EXPECT_FALSE(mMap->mouseMoveEvent(move));
    EXPECT_EQ(changes, 4);
}

TEST_F(MiniMap, TheViewRectangleSitsOffTheMiddleNearTheEdge) {
    makeBoard(100, 200);
    // A tenth of the 200 x 200 map is 20 x 20 pixels. With the centre at x = 10 the offset is -55,
    // which puts the rectangle's middle at 65 - 55 = 10 in the widget; y = 100 needs no offset and
    // stays at 50.
    mMap->setViewFractions(0.1, 0.1);
    mMap->setViewCenter(10, 100);
    mCanvas.clear();
    paint();
    // 20 x 20 pixels from (0, 40), centred 10 pixels from the widget's left
    // border: a white outer line over a black one of two pixels.
    for(const auto& [x, y] : {std::pair{0, 50}, std::pair{19, 50}, std::pair{10, 40}, std::pair{10, 59}}) {
        EXPECT_EQ(mCanvas.pixel(x, y), 0xffffffffu) << x << "," << y;
    }
    for(const auto& [x, y] : {std::pair{1, 50}, std::pair{18, 50}, std::pair{10, 41}, std::pair{10, 58}}) {
        EXPECT_EQ(mCanvas.pixel(x, y), 0xff000000u) << x << "," << y;
    }
    // The map itself: its left column drawn at the widget's left border.
    EXPECT_EQ(mCanvas.pixel(5, 50), argb(miniMapTileColour(*mBoard->tileAtView(2, 100), false)));
}

TEST_F(MiniMap, RenderStateIsPutBackAndAFailedTextureIsMadeAgain) {
    makeBoard(6, 8);
    SDL_Renderer* const r = mCanvas.renderer();
    SDL_Texture* const other = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 50, 50);
    ASSERT_NE(other, nullptr);
    const SDL_Rect clip{3, 4, 20, 30};
    const auto check = [&](SDL_Texture* target, bool clipped) {
        // The target is set before the clip, since SDL changes the clip in force when the target
        // is switched. Painting draws into the record's own texture in between, and must leave
        // both as they were set here.
        SDL_SetRenderTarget(r, target);
        SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
        paint();
        EXPECT_EQ(SDL_GetRenderTarget(r), target);
        EXPECT_EQ(SDL_RenderIsClipEnabled(r) == SDL_TRUE, clipped);
        if(clipped) {
            SDL_Rect now;
            SDL_RenderGetClipRect(r, &now);
            EXPECT_TRUE(SDL_RectEquals(&now, &clip));
        }
    };
    int attempts = 0;
    mMap->setTextureMaker([&attempts](SDL_Renderer*, int, int) {
        attempts++;
        return std::shared_ptr<eTexture>();
    });
    // Each of the two paints tries once to make a texture. A failure is not remembered, so a later
    // paint can still succeed.
    check(nullptr, true);
    check(other, false);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(mMap->currentCache()->texture, nullptr);
    // A texture without pixels cannot be drawn into: dropped as well.
    mMap->setTextureMaker([](SDL_Renderer*, int w, int h) {
        auto t = std::make_shared<eTexture>();
        t->createTarget(nullptr, w, h);
        return t;
    });
    check(nullptr, true);
    EXPECT_EQ(mMap->currentCache()->texture, nullptr);
    // An empty function brings the map's own texture making back, and the next paint ends in a
    // complete record.
    mMap->setTextureMaker({});
    check(nullptr, true);
    ASSERT_NE(mMap->currentCache()->texture, nullptr);
    EXPECT_FALSE(mMap->currentCache()->fullRedraw);
    // The state must also survive a paint with the texture already there, and after it one that
    // redraws a single tile.
    check(other, true);
    mMap->addChangedTiles({mBoard->tileAtCell(1, 1)});
    check(other, false);
    // The canvas becomes the target again, without a clip, before the other texture is destroyed
    // and the pixels below are read.
    SDL_SetRenderTarget(r, nullptr);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_DestroyTexture(other);

    // Without a board the last picture stays and is drawn: the map of 12 x
    // 8 at the widget's top left, its centre near the corner.
    const auto kept = mMap->currentCache()->texture;
    mMap->setBoard(nullptr);
    mCanvas.clear();
    paint();
    EXPECT_EQ(mMap->currentCache()->texture, kept);
    // Row 3 is odd, so its column 2 starts at x = 2 * 2 + 1 = 5. The fixture still holds the
    // board, and the expected colour is taken from there.
    EXPECT_EQ(mCanvas.pixel(5, 3), argb(miniMapTileColour(*mBoard->tileAtView(2, 3), false)));
}

} // namespace
