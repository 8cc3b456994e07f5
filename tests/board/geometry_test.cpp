#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "board/eboardgeometry.h"
#include "boardtestutil.h"
#include "buildings/eroad.h"

namespace {
using ePoint = std::pair<int, int>;

std::shared_ptr<eRoad> placeRoad(eGameBoard& board, eTile* tile) {
    auto road = makeSelfRef<eRoad>(&board, tile->cityId());
    road->setCentreTile(tile);
    road->setTileRect({tile->x(), tile->y(), 1, 1});
    road->addUnderTile(tile);
    tile->setBuilding(road);
    return road;
}
}

TEST(BoardGeometry, GridAndBoardCoordinates) {
    struct eCase {
        int column, row, x, y;
    };
    const eCase cases[] = {{0, 0, 0, 0}, {0, 1, 1, 0}, {1, 0, 1, -1},
                           {3, 4, 5, -1}, {2, 7, 6, 1}};
    for(const auto& c : cases) {
        int x, y;
        gridToBoard(c.column, c.row, x, y);
        EXPECT_EQ(x, c.x) << c.column << "," << c.row;
        EXPECT_EQ(y, c.y) << c.column << "," << c.row;
        int column, row;
        boardToGrid(c.x, c.y, column, row);
        EXPECT_EQ(column, c.column);
        EXPECT_EQ(row, c.row);
    }
    // Truncation toward zero, not flooring: (-3, 0) is row -3, column -1.
    int column, row;
    boardToGrid(-3, 0, column, row);
    EXPECT_EQ(row, -3);
    EXPECT_EQ(column, -1);
    boardToGrid(-1, 0, column, row);
    EXPECT_EQ(row, -1);

    auto board = makeTestBoard(10, 20);
    EXPECT_EQ(tileAtXY(board.get(), -1, 0), nullptr);
    EXPECT_EQ(tileAtXY(board.get(), 0, 0), board->tileAtCell(0, 0));
    EXPECT_EQ(tileAtXY(board.get(), 1, 0), board->tileAtCell(0, 1));
    EXPECT_EQ(tileAtXY(board.get(), 1, -1), board->tileAtCell(1, 0));
    // Every tile is found again at its own coordinates.
    for(int c = 0; c < 10; c++) {
        for(int r = 0; r < 20; r++) {
            eTile* const t = board->tileAtCell(c, r);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(tileAtXY(board.get(), t->x(), t->y()), t);
        }
    }
}

// The grid rectangle of a board rectangle holds the column and row of every
// tile in it, for rectangles on either side of the origin and of odd and
// even sizes, and stays in range for a rectangle at the int range's end.
TEST(BoardGeometry, GridRectangleHoldsEveryTileOfABoardRectangle) {
    const SDL_Rect cases[] = {{0, 0, 1, 1},  {5, -1, 3, 3},  {-4, -7, 2, 5},
                              {20, 3, 4, 4}, {-3, 0, 1, 1},  {7, 8, 5, 2},
                              {0, 0, 0, 0}};
    for(const SDL_Rect& r : cases) {
        const SDL_Rect g = gridRectOf(r);
        for(int x = r.x; x < r.x + std::max(r.w, 1); x++) {
            for(int y = r.y; y < r.y + std::max(r.h, 1); y++) {
                int column, row;
                boardToGrid(x, y, column, row);
                EXPECT_TRUE(column >= g.x && column < g.x + g.w && row >= g.y && row < g.y + g.h)
                        << x << "," << y << " in " << r.x << "," << r.y << " " << r.w << "x"
                        << r.h;
            }
        }
        // No more than a cell to spare on each side.
        EXPECT_LE(g.w, r.w + r.h + 3);
        EXPECT_LE(g.h, r.w + r.h + 3);
    }
    const SDL_Rect far = gridRectOf({INT_MAX - 2, INT_MAX - 2, 3, 3});
    EXPECT_GT(far.w, 0);
    EXPECT_GT(far.h, 0);
}

TEST(BoardGeometry, PositionsWhoseSumLeavesTheIntRangeNameNoTile) {
    // Positions from damaged saves: x + y and row / 2 - y are summed wide,
    // and a place beyond the int range is on no board.
    auto board = makeTestBoard(10, 20);
    const std::pair<int, int> positions[] = {{INT_MAX, INT_MAX}, {INT_MIN, INT_MIN},
                                             {INT_MAX, 1},       {INT_MIN, -1},
                                             {0, INT_MIN},       {INT_MAX, INT_MIN}};
    for(const auto& [x, y] : positions) {
        SCOPED_TRACE(std::to_string(x) + " " + std::to_string(y));
        EXPECT_EQ(tileAtXY(board.get(), x, y), nullptr);
        int column = 0, row = 0;
        boardToGrid(x, y, column, row);
        if(static_cast<long long>(x) + y > INT_MAX || static_cast<long long>(x) + y < INT_MIN) {
            EXPECT_EQ(column, -1);
            EXPECT_EQ(row, -1);
        }
    }
    int x = 0, y = 0;
    gridToBoard(INT_MAX, INT_MAX, x, y);
    EXPECT_EQ(x, -1);
    EXPECT_EQ(y, -1);
    gridToBoard(3, INT_MAX, x, y);
    EXPECT_EQ(y, INT_MAX / 2 - 3);
}

TEST(BoardGeometry, ViewTransformsOfTheOrigin) {
    const int w = 10;
    const int h = 20;
    const struct {
        int rotation;
        int x, y;
    } cases[] = {{1, 9, -9}, {2, 19, 0}, {3, 9, 9}};
    for(const auto& c : cases) {
        int x = 0;
        int y = 0;
        toViewCoordinates(x, y, c.rotation, w, h);
        EXPECT_EQ(x, c.x) << "rotation " << c.rotation;
        EXPECT_EQ(y, c.y) << "rotation " << c.rotation;
        fromViewCoordinates(x, y, c.rotation, w, h);
        EXPECT_EQ(x, 0);
        EXPECT_EQ(y, 0);
    }
    int x = 4;
    int y = -2;
    toViewCoordinates(x, y, 0, w, h);
    EXPECT_EQ(ePoint(x, y), ePoint(4, -2));
}

TEST(BoardGeometry, ViewTransformsRoundTrip) {
    // Odd and even sizes: every cell comes back, the odd rows of the last
    // column in direction 3 and the last row in direction 1 included.
    for(const auto& [w, h] : std::vector<std::pair<int, int>>{{10, 20}, {7, 9}, {6, 11}, {9, 8}}) {
        for(int rotation = 1; rotation <= 3; rotation++) {
            for(int c = 0; c < w; c++) {
                for(int r = 0; r < h; r++) {
                    int x, y;
                    gridToBoard(c, r, x, y);
                    int vx = x;
                    int vy = y;
                    toViewCoordinates(vx, vy, rotation, w, h);
                    fromViewCoordinates(vx, vy, rotation, w, h);
                    EXPECT_EQ(ePoint(vx, vy), ePoint(x, y))
                        << w << "x" << h << " rotation " << rotation << " cell " << c << "," << r;
                }
            }
        }
    }
}

TEST(BoardGeometry, ViewCellsAreWhereTileAtViewReadsThem) {
    // Some cells by hand: the last row in direction 1 lies in view column
    // -1; with an odd row count the first row's view row is odd; the odd
    // rows of the last column lie in view row -1 in direction 3.
    struct eCase {
        int w, h, rotation, column, row;
        int c, r;
    };
    const eCase cases[] = {
        {5, 8, 1, 2, 7, -1, 5},  {5, 7, 1, 2, 0, 2, 5},  {5, 7, 1, 2, 6, -1, 5},
        {5, 8, 3, 4, 3, 2, -1},  {5, 8, 3, 4, 2, 1, 0},  {5, 8, 3, 3, 3, 1, 1},
        {5, 8, 2, 0, 0, 4, 7},   {5, 8, 0, 3, 6, 3, 6},
    };
    for(const eCase& k : cases) {
        int c = 0;
        int r = 0;
        cellToViewCell(k.column, k.row, k.rotation, k.w, k.h, c, r);
        EXPECT_EQ(ePoint(c, r), ePoint(k.c, k.r))
            << k.w << "x" << k.h << " r" << k.rotation << " cell " << k.column << "," << k.row;
    }
    // Every cell of boards of odd and even sizes, in every direction.
    for(const auto& [w, h] : std::vector<std::pair<int, int>>{{5, 8}, {5, 7}, {6, 9}, {4, 1}}) {
        auto board = makeSelfRef<eGameBoard>(nullptr);
        board->resize(w, h);
        for(int rotation = 0; rotation < 4; rotation++) {
            board->setRotation(rotation);
            for(int column = 0; column < w; column++) {
                for(int row = 0; row < h; row++) {
                    int c = 0;
                    int r = 0;
                    cellToViewCell(column, row, rotation, w, h, c, r);
                    EXPECT_EQ(board->tileAtView(c, r), board->tileAtCell(column, row))
                        << w << "x" << h << " r" << rotation << " cell " << column << "," << row;
                    // viewToBoardTile reads the same cell for the view
                    // tile coordinates of that view cell.
                    if(rotation == 0) continue;
                    // View tile coordinates: r = i + j, c = (i + j) / 2 - j.
                    const int j = r / 2 - c;
                    const int i = r - j;
                    int x = 0;
                    int y = 0;
                    viewToBoardTile(i, j, x, y, rotation, w, h);
                    EXPECT_EQ(tileAtXY(board.get(), x, y), board->tileAtCell(column, row));
                }
            }
        }
    }
}

TEST(BoardGeometry, RotateRect) {
    const int w = 10;
    const int h = 20;
    const SDL_Rect rect{3, 1, 2, 3};
    const SDL_Rect same = rotateRect(rect, 0, w, h);
    EXPECT_EQ(same.x, 3);
    EXPECT_EQ(same.w, 2);
    EXPECT_EQ(same.h, 3);

    int x = 3;
    int y = 1 + 3 - 1;
    toViewCoordinates(x, y, 1, w, h);
    const SDL_Rect r1 = rotateRect(rect, 1, w, h);
    EXPECT_EQ(ePoint(r1.x, r1.y), ePoint(x, y));
    EXPECT_EQ(ePoint(r1.w, r1.h), ePoint(3, 2));

    x = 3 + 2 - 1;
    y = 1 + 3 - 1;
    toViewCoordinates(x, y, 2, w, h);
    const SDL_Rect r2 = rotateRect(rect, 2, w, h);
    EXPECT_EQ(ePoint(r2.x, r2.y), ePoint(x, y));
    EXPECT_EQ(ePoint(r2.w, r2.h), ePoint(2, 3));

    x = 3 + 2 - 1;
    y = 1;
    toViewCoordinates(x, y, 3, w, h);
    const SDL_Rect r3 = rotateRect(rect, 3, w, h);
    EXPECT_EQ(ePoint(r3.x, r3.y), ePoint(x, y));
    EXPECT_EQ(ePoint(r3.w, r3.h), ePoint(3, 2));
}

TEST(BoardGeometry, SquareRingOrder) {
    std::vector<ePoint> visited;
    const auto record = [&](int& dx, int& dy) {
        visited.emplace_back(dx, dy);
        return false;
    };
    EXPECT_FALSE(iterateSquareRing(1, record, 1));
    const std::vector<ePoint> expected = {{-1, -1}, {0, -1}, {1, -1}, {-1, 1},
                                          {0, 1},   {1, 1},  {-1, 0}, {1, 0}};
    EXPECT_EQ(visited, expected);

    visited.clear();
    iterateSquareRing(0, record, 1);
    EXPECT_EQ(visited, (std::vector<ePoint>{{0, 0}}));

    // Radius r visits its 8r positions once each.
    for(int r = 1; r <= 5; r++) {
        visited.clear();
        iterateSquareRing(r, record, 1);
        EXPECT_EQ(static_cast<int>(visited.size()), 8 * r);
        std::sort(visited.begin(), visited.end());
        EXPECT_EQ(std::adjacent_find(visited.begin(), visited.end()), visited.end());
    }

    // Step 3 on radius 3: every third position of each pass.
    visited.clear();
    iterateSquareRing(3, record, 3);
    const std::vector<ePoint> stepped = {{-3, -3}, {0, -3}, {3, -3}, {-3, 3},
                                         {0, 3},   {3, 3},  {-3, 0}, {3, 0}};
    EXPECT_EQ(visited, stepped);

    // The first true answer stops the walk.
    int calls = 0;
    EXPECT_TRUE(iterateSquareRing(2, [&](int& dx, int& dy) {
        calls++;
        return dx == 0 && dy == -2;
    }));
    EXPECT_EQ(calls, 3);

    // A step of 0 must not loop for ever.
    visited.clear();
    iterateSquareRing(1, record, 0);
    EXPECT_EQ(visited.size(), 8u);
}

TEST(BoardGeometry, CirclePerimeter) {
    std::vector<ePoint> visited;
    const auto record = [&](int& dx, int& dy) { visited.emplace_back(dx, dy); };
    iterateCircle(0, record);
    EXPECT_EQ(visited, (std::vector<ePoint>{{0, 0}}));
    visited.clear();
    iterateCircle(1, record);
    const std::vector<ePoint> expected = {{-1, 0}, {0, 1}, {0, -1}, {1, 0}};
    EXPECT_EQ(visited, expected);
    visited.clear();
    iterateCircle(5, record);
    for(const auto& [dx, dy] : visited) {
        EXPECT_EQ(static_cast<int>(std::sqrt(double(dx * dx + dy * dy))), 5);
    }
    EXPECT_FALSE(visited.empty());
}

TEST(BoardGeometry, FindRoadTileNear) {
    auto board = makeTestBoard(20, 40);
    board->assignAllTilesToCity(0);
    eTile* const start = tileAtXY(board.get(), 10, 0);
    ASSERT_NE(start, nullptr);

    // Nothing but empty walkable ground: the first walkable tile seen.
    EXPECT_EQ(findRoadTileNear(10, 0, board.get(), 1), start);

    // A lone road tile two steps away answers n = 1.
    eTile* const lone = tileAtXY(board.get(), 12, 0);
    auto r0 = placeRoad(*board, lone);
    EXPECT_EQ(findRoadTileNear(10, 0, board.get(), 1), lone);
    // For n = 5 it is too small: the fallback (the start tile) comes back.
    EXPECT_EQ(findRoadTileNear(10, 0, board.get(), 5), start);

    // A road of five tiles three rings away is found for n = 5.
    std::vector<std::shared_ptr<eRoad>> roads;
    for(int y = -2; y <= 2; y++) roads.push_back(placeRoad(*board, tileAtXY(board.get(), 7, y)));
    eTile* const found = findRoadTileNear(10, 0, board.get(), 5);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->x(), 7);

    // Started on a road tile of a big enough network: that tile, at ring 0.
    eTile* const onRoad = tileAtXY(board.get(), 7, 0);
    EXPECT_EQ(findRoadTileNear(7, 0, board.get(), 5), onRoad);

    // Tiles of another city are not considered.
    lone->setCityId(3);
    EXPECT_EQ(findRoadTileNear(10, 0, board.get(), 1)->x(), 7);

    // No start tile: no search.
    EXPECT_EQ(findRoadTileNear(-5, 0, board.get(), 1), nullptr);
    EXPECT_EQ(findRoadTileNear(0, 0, nullptr, 1), nullptr);
}

TEST(BoardGeometry, FindRoadTileNearWithoutWalkableGround) {
    auto board = makeTestBoard(4, 8);
    for(int c = 0; c < 4; c++) {
        for(int r = 0; r < 8; r++) board->tileAtCell(c, r)->setTerrain(eTerrain::water);
    }
    EXPECT_EQ(findRoadTileNear(2, 0, board.get(), 1), nullptr);
}

namespace {
// Paints a shore pattern relative to an anchor tile: land, water, then open
// water (water whose whole surroundings are water).
void paint(eGameBoard& board, int x, int y, const std::vector<ePoint>& land) {
    for(int c = 0; c < board.width(); c++) {
        for(int r = 0; r < board.height(); r++) {
            board.tileAtCell(c, r)->setTerrain(eTerrain::water);
        }
    }
    for(const auto& [dx, dy] : land) {
        tileAtXY(&board, x + dx, y + dy)->setTerrain(eTerrain::dry);
    }
}
}

TEST(BoardGeometry, ShoreSites) {
    auto board = makeTestBoard(20, 40);
    const int x = 15;
    const int y = 0;
    eTile* const t = tileAtXY(board.get(), x, y);
    ASSERT_NE(t, nullptr);

    // A: land at (0, 0) and (1, 0), water to y - 1, open water at y - 2.
    paint(*board, x, y, {{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    EXPECT_TRUE(isShoreSiteA(t));
    EXPECT_FALSE(isShoreSiteB(t));
    // Fertile land counts as land, beach does not.
    tileAtXY(board.get(), x + 1, y)->setTerrain(eTerrain::fertile);
    EXPECT_TRUE(isShoreSiteA(t));
    tileAtXY(board.get(), x + 1, y)->setTerrain(eTerrain::beach);
    EXPECT_FALSE(isShoreSiteA(t));
    // Open water must not touch other terrain.
    paint(*board, x, y, {{0, 0}, {1, 0}, {0, -3}});
    EXPECT_FALSE(isShoreSiteA(t));

    paint(*board, x, y, {{0, 0}, {0, -1}, {-1, 0}, {-1, -1}});
    EXPECT_TRUE(isShoreSiteB(t));
    paint(*board, x, y, {{0, -1}, {1, -1}, {0, -2}, {1, -2}});
    EXPECT_TRUE(isShoreSiteC(t));
    paint(*board, x, y, {{1, -1}, {1, 0}, {2, -1}, {2, 0}});
    EXPECT_TRUE(isShoreSiteD(t));

    EXPECT_FALSE(isShoreSiteA(nullptr));
}

TEST(BoardGeometry, ShoreSiteAtTheBoardEdge) {
    auto board = makeTestBoard(6, 12);
    // Row 0 lies at the board's edge: the tiles at y - 1 and y - 2 of the
    // top-right corner tile do not exist.
    eTile* const corner = board->tileAtCell(5, 0);
    ASSERT_NE(corner, nullptr);
    for(int c = 0; c < 6; c++) {
        for(int r = 0; r < 12; r++) board->tileAtCell(c, r)->setTerrain(eTerrain::water);
    }
    corner->setTerrain(eTerrain::dry);
    if(eTile* const n = corner->bottomRight()) n->setTerrain(eTerrain::dry);
    EXPECT_FALSE(isShoreSiteA(corner));
    EXPECT_FALSE(isShoreSiteB(corner));
    EXPECT_FALSE(isShoreSiteC(corner));
    EXPECT_FALSE(isShoreSiteD(corner));
}
