/*
 * Keeps the layouts of pyramid types 127-180 as fixed data: wall rings, and the pieces that stand
 * inside or around them. makeShapes fills the table, pyramidShape builds it on the first call and
 * afterwards only looks types up, and forEachRingWall turns one ring into single wall blocks. The
 * edge lists carry no positions, so the tables depend on the walk: entry i belongs to the i-th
 * wall after a corner in walking order.
 */
#include "buildings/pyramids/epyramidshapes.h"

#include <map>

namespace {
using P = ePyramidPiece;

ePyramidRing ring(int level, int x0, int y0, int x1, int y1, std::vector<int> topBottom,
                  std::vector<int> rightLeft) {
    return {level, x0, y0, x1, y1, std::move(topBottom), std::move(rightLeft)};
}

// One list for all four edges has the right length only on a square ring, such as {0, 0, 0} on a
// ring from 1 to 5.
ePyramidRing ring(int level, int x0, int y0, int x1, int y1, const std::vector<int>& all) {
    return ring(level, x0, y0, x1, y1, all, all);
}

ePyramidPieceAt piece(P kind, int level, int x, int y, int value = 0, int god = -1) {
    return {kind, level, x, y, value, god};
}

// The tiles of variant 0 at level on each listed tile.
void addTiles(std::vector<ePyramidPieceAt>& list, int level,
              const std::vector<std::pair<int, int>>& at) {
    for(const auto& [x, y] : at) list.push_back(piece(P::tile, level, x, y));
}

// A 9 x 11 layout whose border lies outside the first ring: 12 statues and 24 tiles fill its 36
// places. Gods 0-13 appear once each, 0-11 on the border and 12 and 13 at level 2.
ePyramidShape shape176() {
    ePyramidShape s;
    s.rings = {ring(0, 1, 1, 7, 9, {0, 0, 0, 0, 0}, {2, 0, 0, 0, 0, 0, 2}),
               ring(1, 2, 3, 6, 7, {0, 1, 0})};
    auto& e = s.elements;
    const int statues[12][4] = {{2, 0, 0, 0},  {4, 0, 5, 0},  {6, 0, 9, 0},  {8, 3, 1, 1},
                                {8, 5, 8, 1},  {8, 7, 11, 1}, {2, 10, 7, 2}, {4, 10, 10, 2},
                                {6, 10, 3, 2}, {0, 3, 6, 3},  {0, 5, 2, 3},  {0, 7, 4, 3}};
    // A row is x, y, god, orientation, but piece takes the orientation before the god: {2, 10, 7,
    // 2} is god 7 with orientation 2.
    for(const auto& st : statues) e.push_back(piece(P::statue, 0, st[0], st[1], st[3], st[2]));
    addTiles(e, 0, {{0, 0},  {1, 0},  {3, 0},  {5, 0},  {7, 0},  {8, 0},  {8, 1},  {8, 2},
                    {8, 4},  {8, 6},  {8, 8},  {8, 9},  {8, 10}, {7, 10}, {5, 10}, {3, 10},
                    {1, 10}, {0, 10}, {0, 9},  {0, 8},  {0, 6},  {0, 4},  {0, 2},  {0, 1}});
    const int level1[10][3] = {{2, 2, 1}, {3, 2, 0}, {4, 2, 0}, {5, 2, 0}, {6, 2, 1},
                               {2, 8, 1}, {3, 8, 0}, {4, 8, 0}, {5, 8, 0}, {6, 8, 1}};
    for(const auto& t : level1) e.push_back(piece(P::tile, 1, t[0], t[1], t[2]));
    const int level2[7][3] = {{3, 4, 0}, {5, 4, 0}, {3, 5, 2}, {4, 5, 0},
                              {5, 5, 2}, {3, 6, 0}, {5, 6, 0}};
    for(const auto& t : level2) e.push_back(piece(P::tile, 2, t[0], t[1], t[2]));
    e.push_back(piece(P::statue, 2, 4, 4, 0, 12));
    e.push_back(piece(P::statue, 2, 4, 6, 2, 13));
    return s;
}

// Between the two rings lie 20 places, the border of a 6 x 6 square: statues on its 4 corners,
// tiles on the other 16. The statues name no god and keep -1.
ePyramidShape shape162() {
    ePyramidShape s;
    s.rings = {ring(0, 0, 0, 7, 7, {0, 0, 0, 0, 0, 0}), ring(1, 2, 2, 5, 5, {0, 0})};
    auto& e = s.elements;
    for(const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 1}, {6, 1}, {1, 6}, {6, 6}}) {
        e.push_back(piece(P::statue, 1, x, y, 1));
    }
    addTiles(e, 1, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}, {3, 6}, {4, 6}, {5, 6},
                    {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}});
    // The 2 x 2 monument is placed by its largest x and y, so (4, 4) covers 3-4 both ways, the
    // space inside the inner ring.
    e.push_back(piece(P::monument, 2, 4, 4, 1));
    return s;
}

// A piece's level equals the number of rings around it: the top of type 130 stands inside four
// rings, at level 4. An edge list needs one entry per wall between two corners, seven for a ring
// from 0 to 8.
std::map<int, ePyramidShape> makeShapes() {
    std::map<int, ePyramidShape> m;
    const ePyramidRing r127 = ring(0, 0, 0, 2, 2, {1});
    m[127] = {{r127}, {piece(P::top, 1, 1, 1)}};
    m[128] = {{ring(0, 0, 0, 4, 4, {1, 0, 1}), ring(1, 1, 1, 3, 3, {0})},
              {piece(P::top, 2, 2, 2)}};
    m[129] = {{ring(0, 0, 0, 6, 6, {0, 1, 0, 1, 0}), ring(1, 1, 1, 5, 5, {0, 0, 0}),
               ring(2, 2, 2, 4, 4, {1})},
              {piece(P::top, 3, 3, 3)}};
    m[130] = {{ring(0, 0, 0, 8, 8, {0, 0, 0, 1, 0, 0, 0}), ring(1, 1, 1, 7, 7, {0, 0, 1, 0, 0}),
               ring(2, 2, 2, 6, 6, {0, 1, 0}), ring(3, 3, 3, 5, 5, {1})},
              {piece(P::top, 4, 4, 4)}};
    m[131] = {{ring(0, 0, 0, 4, 4, {0, 3, 0}, {0, 2, 0}), ring(1, 1, 1, 3, 3, {3}, {0})},
              {piece(P::tile, 2, 2, 2)}};
    m[132] = {{ring(0, 0, 0, 5, 5, {2, 0, 0, 2}, {0, 3, 3, 0}),
               ring(1, 1, 1, 4, 4, {0, 0}, {3, 3})},
              {piece(P::tile, 2, 2, 2), piece(P::tile, 2, 3, 2), piece(P::tile, 2, 2, 3),
               piece(P::tile, 2, 3, 3)}};
    m[133] = {{ring(0, 0, 0, 7, 7, {2, 0, 3, 3, 0, 2}), ring(1, 1, 1, 6, 6, {0, 3, 3, 0}),
               ring(2, 2, 2, 5, 5, {3, 3})},
              {piece(P::tile, 3, 3, 3), piece(P::tile, 3, 4, 3), piece(P::tile, 3, 3, 4),
               piece(P::tile, 3, 4, 4)}};
    for(int t = 134; t <= 147; t++) m[t] = {{r127}, {piece(P::statue, 1, 1, 1, 1)}};
    for(int t = 148; t <= 161; t++) {
        m[t] = {{ring(0, 0, 0, 5, 5, {1, 0, 0, 1}), ring(1, 1, 1, 4, 4, {0, 0})},
                {piece(P::monument, 2, 3, 3, 1)}};
    }
    const ePyramidShape s162 = shape162();
    for(int t = 162; t <= 175; t++) m[t] = s162;
    m[176] = shape176();
    m[177] = {{ring(0, 0, 0, 7, 7, {0, 0, 2, 3, 0, 0}, {0, 0, 1, 3, 0, 0}),
               ring(1, 1, 1, 6, 6, {0, 1, 3, 0}, {0, 2, 3, 0}),
               ring(2, 2, 2, 5, 5, {2, 3}, {1, 3})},
              {piece(P::altar, 3, 4, 4)}};
    m[178] = {{ring(0, 0, 0, 7, 7, {1, 3, 0, 0, 3, 1}), ring(1, 1, 1, 6, 6, {3, 0, 0, 3})},
              {piece(P::temple, 2, 5, 5)}};
    m[179] = {{ring(0, 0, 0, 8, 8, {2, 0, 0, 3, 0, 0, 2}), ring(1, 1, 1, 7, 7, {0, 1, 3, 1, 0})},
              {piece(P::observatory, 2, 6, 6)}};
    m[180] = {{ring(0, 0, 0, 7, 7, {0, 3, 0, 0, 3, 0})}, {piece(P::museum, 1, 6, 6)}};
    return m;
}

// An index outside the list gives shape 0, so an empty list means an edge of shape 0 throughout.
int shapeAt(const std::vector<int>& shapes, int i) {
    return i >= 0 && i < static_cast<int>(shapes.size()) ? shapes[static_cast<size_t>(i)] : 0;
}
}

// The table is never changed once built, so callers may keep the returned reference; unknown types
// share one empty layout.
const ePyramidShape& pyramidShape(eBuildingType type) {
    static const std::map<int, ePyramidShape> shapes = makeShapes();
    static const ePyramidShape none;
    const auto it = shapes.find(static_cast<int>(type));
    return it == shapes.end() ? none : it->second;
}

void forEachRingWall(const ePyramidRing& r,
                     const std::function<void(int x, int y, int direction, int shape)>& f) {
    f(r.x0, r.y0, 7, 0);
    for(int x = r.x0 + 1; x < r.x1; x++) f(x, r.y0, 0, shapeAt(r.topBottom, x - r.x0 - 1));
    f(r.x1, r.y0, 1, 0);
    for(int y = r.y0 + 1; y < r.y1; y++) f(r.x1, y, 2, shapeAt(r.rightLeft, y - r.y0 - 1));
    f(r.x1, r.y1, 3, 0);
    // Counting from x1 makes the bottom edge the top edge turned half round: in a ring from 0 to
    // 7, entry 2 lands on x = 3 at y0 and on x = 4 at y1.
    for(int x = r.x1 - 1; x > r.x0; x--) f(x, r.y1, 4, shapeAt(r.topBottom, r.x1 - 1 - x));
    f(r.x0, r.y1, 5, 0);
    for(int y = r.y1 - 1; y > r.y0; y--) f(r.x0, y, 6, shapeAt(r.rightLeft, r.y1 - 1 - y));
}
