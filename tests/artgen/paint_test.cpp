// The painters of buildings, overlays and piles, each on a one-sheet
// fixture: what each must show is read back from the painted page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "artgentestutil.h"
#include "mark.h"
#include "paint.h"
#include "parser.h"
#include "sheets.h"
#include "sizes.h"

using namespace artgen;

namespace {

const char* kPaintPalette = R"(colour ink #1E1E1E
colour culture #9B6FC8
colour religion #F0E6C8
colour infrastructure #9A9A9A
colour storage #8B5A2B
colour civic #6A7FB0
colour decoration #4FA860
colour panel #C8B48C
hues goods 4
)";

// One sheet "one" of the given description, laid out and painted at a
// tile height: its page 0 and the row rectangles.
struct PaintedSheet {
    Model model;
    Built built;
    Image page;
    const BuiltSheet* sheet = nullptr;
    int hi = 0;

    PaintedSheet(const std::string& desc, int tileHeight, const std::string& packs = "pages one\n",
                 const std::string& name = "one") {
        model = test::modelOf(desc, packs, "", kPaintPalette);
        built = buildTables(model);
        sheet = built.find(name);
        hi = heightIndex(tileHeight);
        const std::vector<Point>* offsets =
            sheet->desc->offsets.empty() ? nullptr : &built.offsets.at(sheet->desc->offsets);
        page = paintSheetPage(*sheet, hi, 0, sheet->pageSizes[static_cast<size_t>(hi)][0], model.palette, offsets);
    }
    const Placed& frame(int row) const { return sheet->frames[static_cast<size_t>(hi)][static_cast<size_t>(row)]; }
    // A pixel of row `row` at (x, y) of its rectangle.
    Rgba at(int row, int x, int y) const { return page.get(frame(row).x + x, frame(row).y + y); }
    // Pixels of the row equal to colour.
    int count(int row, Rgba colour) const {
        const Placed& f = frame(row);
        int n = 0;
        for(int y = 0; y < f.h; ++y) {
            for(int x = 0; x < f.w; ++x) n += page.get(f.x + x, f.y + y) == colour ? 1 : 0;
        }
        return n;
    }
    bool marked(int row) const {
        const Placed& f = frame(row);
        return hasMark(page.px.data(), page.w * 4, f.x, f.y, f.w, f.h, markValue(sheet->desc->first + row, sheet->desc->name));
    }
};

const Rgba kTransparent{0, 0, 0, 0};
const Rgba kCulture{0x9B, 0x6F, 0xC8, 255};

} // namespace

TEST(ArtPaintBuildings, BoxesStandOnTheirFootprintWithTheRoofInTheirColour) {
    // A two-tile house, a tall four-tile building, a statue, a wall piece
    // and an animation frame.
    const PaintedSheet s("sheet one family building colour culture first 5\n"
                         "  strip 1 house foot 2 size 118x60\n"
                         "  strip 1 building foot 4 size 238x200\n"
                         "  strip 1 statue foot 2 size 118x200\n"
                         "  strip 1 wall tiles 1 size 58x30\n"
                         "  strip 4 anim size 40x30\n",
                         30, "pages one 15=0 30=0 45=0 60=0-1\n");
    for(int row = 0; row < 8; ++row) EXPECT_TRUE(s.marked(row)) << row;
    for(const int row : {0, 1}) {
        SCOPED_TRACE(row);
        const Placed& f = s.frame(row);
        // Outside the footprint's corners nothing is drawn.
        EXPECT_EQ(s.at(row, 0, f.h - 1), kTransparent);
        EXPECT_EQ(s.at(row, f.w - 1, f.h - 1), kTransparent);
        // The footprint's bottom corner in the ground's shade of the colour.
        EXPECT_EQ(s.at(row, f.w / 2 - 8, f.h - 6), shade(kCulture, -40));
        // Walls: the left face a quarter darker than the stone, the right
        // face lighter, each on its own side of the middle.
        const Rgba left = shade({0xDC, 0xD2, 0xBE, 255}, -25);
        const Rgba right = shade({0xDC, 0xD2, 0xBE, 255}, 15);
        int leftPixels = 0, rightPixels = 0;
        for(int y = 0; y < f.h; ++y) {
            for(int x = 0; x < f.w; ++x) {
                const Rgba p = s.at(row, x, y);
                if(p == left) {
                    ++leftPixels;
                    EXPECT_LE(x, f.w / 2) << x << "," << y;
                }
                if(p == right) {
                    ++rightPixels;
                    EXPECT_GE(x, f.w / 2 - 1) << x << "," << y;
                }
            }
        }
        EXPECT_GT(leftPixels, f.w);
        EXPECT_GT(rightPixels, f.w);
    }
    // The tall building's roof rises to the top of its picture: its lit
    // face in the category colour, the other a shade darker, each on its
    // side of the ridge above the middle.
    EXPECT_GT(s.count(1, kCulture), 2000);
    EXPECT_GT(s.count(1, shade(kCulture, -22)), 2000);
    EXPECT_EQ(s.at(1, 130, 30), kCulture);
    EXPECT_EQ(s.at(1, 108, 30), shade(kCulture, -22));
    EXPECT_NE(s.at(1, 119, 3), kTransparent);
    // The statue: a pillar up the middle, nothing at the sides above its base.
    EXPECT_NE(s.at(2, 59, 100), kTransparent);
    EXPECT_EQ(s.at(2, 5, 100), kTransparent);
    // The wall piece lies flat: its diamond fills the middle of its edges.
    EXPECT_NE(s.at(3, 2, 15), kTransparent);
    EXPECT_EQ(s.at(3, 0, 0), kTransparent);
    // Animation frames fill further as they run: frame k of 4 fills (k + 1) / 4.
    int before = 0;
    for(int row = 4; row < 8; ++row) {
        const int filled = s.count(row, withAlpha(kCulture, 200)) + s.count(row, withAlpha(shade(kCulture, 40), 230));
        EXPECT_GT(filled, before) << row;
        before = filled;
    }
    // The last frame spans its picture: more than half of it is filled.
    EXPECT_GT(s.count(7, withAlpha(kCulture, 200)) + s.count(7, withAlpha(shade(kCulture, 40), 230)), 38 * 28 / 2);
}

TEST(ArtPaintBuildings, LabelsOnlyWhereAsked) {
    // The packs a player's program reads show no label; contact sheets do.
    const std::string desc = "sheet one family building colour culture first 5\n"
                             "  strip 1 house foot 2 size 118x60\n"
                             "  strip 1 tile tiles 1 size 58x30\n";
    const PaintedSheet plain(desc, 60);
    Model labelled = test::modelOf(desc, "pages one\n", "", kPaintPalette);
    labelled.labels = true;
    const Built built = buildTables(labelled);
    const BuiltSheet* const sheet = built.find("one");
    const Image page = paintSheetPage(*sheet, plain.hi, 0, sheet->pageSizes[static_cast<size_t>(plain.hi)][0],
                                      labelled.palette, nullptr, true);
    const Rgba ink{0x1E, 0x1E, 0x1E, 255};
    for(const int row : {0, 1}) {
        SCOPED_TRACE(row);
        const Placed& f = plain.frame(row);
        int plainInk = 0;
        int labelInk = 0;
        for(int y = 0; y < f.h; ++y) {
            for(int x = 0; x < f.w; ++x) {
                plainInk += plain.page.get(f.x + x, f.y + y) == ink ? 1 : 0;
                labelInk += page.get(f.x + x, f.y + y) == ink ? 1 : 0;
            }
        }
        // The label's letters are the only ink beyond the outlines.
        EXPECT_GT(labelInk, plainInk + 20);
        EXPECT_TRUE(plain.marked(row));
    }
}

TEST(ArtPaintInterface, ButtonsShowThePictogramOfTheirSign) {
    // Two buttons of four states with signs, one without.
    const PaintedSheet s("sheet one family interface colour civic first 1\n"
                         "  strip 12 button4 size 39x28\n"
                         "  sign 0-3 house\n"
                         "  sign 4-7 swords\n",
                         30);
    for(int row = 0; row < 12; ++row) EXPECT_TRUE(s.marked(row)) << row;
    // A house shows its terracotta roof in every state but the disabled
    // one, which is grey; crossed swords and the plain button have none.
    const Rgba roof{0xC4, 0x54, 0x30, 255};
    for(const int row : {0, 1, 2}) EXPECT_GT(s.count(row, roof), 20) << row;
    EXPECT_EQ(s.count(3, roof), 0);
    for(const int row : {4, 8}) EXPECT_EQ(s.count(row, roof), 0) << row;
    // The swords' steel, and the plain button's light mark at its right.
    const Rgba steel{0xD4, 0xDC, 0xE4, 255};
    EXPECT_GE(s.count(4, steel), 8);
    EXPECT_EQ(s.count(8, steel), 0);
    EXPECT_EQ(s.count(0, steel), 0);
    // Each picture is its own: the three normal states differ.
    auto pixels = [&](int row) {
        std::vector<Rgba> v;
        for(int y = 0; y < 28; ++y) {
            for(int x = 0; x < 39; ++x) v.push_back(s.at(row, x, y));
        }
        return v;
    };
    EXPECT_NE(pixels(0), pixels(4));
    EXPECT_NE(pixels(4), pixels(8));
}

TEST(ArtPaintInterface, CheckBoxesShowTheirCheckAndBlankPlatesNoMark) {
    // Check boxes checked, unchecked, checked hovered, unchecked hovered;
    // text buttons with a bare plate and plain ones.
    const PaintedSheet s("sheet one family interface colour panel first 1\n"
                         "  strip 4 check4 size 20x20\n"
                         "  strip 8 button4 size 60x20\n"
                         "  sign 4-7 blank\n",
                         30);
    for(int row = 0; row < 12; ++row) EXPECT_TRUE(s.marked(row)) << row;
    const auto green = [&](int row) {
        int n = 0;
        for(int y = 0; y < 20; ++y) {
            for(int x = 0; x < 20; ++x) {
                const Rgba p = s.at(row, x, y);
                n += p.g > p.r + 40 && p.g > p.b + 40 ? 1 : 0;
            }
        }
        return n;
    };
    for(const int row : {0, 2}) EXPECT_GT(green(row), 5) << row;
    for(const int row : {1, 3}) EXPECT_EQ(green(row), 0) << row;
    // A hovered box is lighter than its plain one.
    EXPECT_NE(s.at(0, 10, 3), s.at(2, 10, 3));
    EXPECT_NE(s.at(1, 10, 10), s.at(3, 10, 10));
    // The plain button's light mark at its right; none on a bare plate.
    const Rgba light{0xF4, 0xEC, 0xD8, 255};
    EXPECT_GT(s.count(8, light), 3);
    for(const int row : {4, 5, 6}) EXPECT_EQ(s.count(row, light), 0) << row;
}

TEST(ArtPaintInterface, PortraitsShowFacesEachTheirOwn) {
    const PaintedSheet s("sheet one family interface colour panel first 1\n"
                         "  strip 6 portrait size 55x79\n",
                         30);
    // A face of one of four skin tones in the upper middle, dark eyes in
    // it; each portrait its own.
    const Rgba skins[4] = {{0xF0, 0xC8, 0xA0, 255}, {0xD8, 0xA8, 0x78, 255}, {0xB8, 0x84, 0x58, 255},
                           {0x8C, 0x5C, 0x3C, 255}};
    std::set<std::vector<uint8_t>> looks;
    for(int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(s.marked(row));
        const Rgba cheek = s.at(row, 20, 33);
        EXPECT_TRUE(std::find(std::begin(skins), std::end(skins), cheek) != std::end(skins));
        int eyes = 0;
        for(int y = 20; y < 40; ++y) {
            for(int x = 10; x < 45; ++x) eyes += s.at(row, x, y) == Rgba{0x1E, 0x1E, 0x1E, 255} ? 1 : 0;
        }
        EXPECT_GE(eyes, 2);
        std::vector<uint8_t> px;
        for(int y = 1; y < 78; ++y) {
            for(int x = 1; x < 54; ++x) {
                const Rgba p = s.at(row, x, y);
                px.insert(px.end(), {p.r, p.g, p.b});
            }
        }
        looks.insert(px);
    }
    EXPECT_EQ(looks.size(), 6u);
}

TEST(ArtPaintOverlays, FramesSwellAsTheyRunAndFaceTheirWay) {
    // Two collections of three frames, and a set of eight directions.
    const PaintedSheet s("sheet one family overlay colour culture first 2 offsets t\n"
                         "  strip 3 anim size 60x40 anchor const 10 30\n"
                         "  strip 3 anim size 60x40 anchor const 50 8\n"
                         "  dir8 1 anim size 40x40 anchor const 20 20\n"
                         "table t rows 20 mirror copy last 0,0\n"
                         "  free 1 size 10x10 anchor const 1 1\n"
                         "  free 16-19 size 10x10 anchor const 1 1\n",
                         60);
    const Rgba white{0xFF, 0xFF, 0xFF, 255};
    for(const int row : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13}) EXPECT_TRUE(s.marked(row)) << row;
    // Frame k of three spans (k + 1) / 3 of the picture across its middle.
    for(int k = 0; k < 3; ++k) {
        int filled = 0;
        for(int x = 0; x < 120; ++x) filled += s.at(k, x, 40).a > 0 ? 1 : 0;
        EXPECT_NEAR(filled, 118 * (k + 1) / 3, 3) << k;
    }
    // No anchor dot nor plate: the corners stay clear.
    EXPECT_EQ(s.count(0, white), 0);
    EXPECT_EQ(s.at(2, 1, 1), kTransparent);
    // Directions point their own way: direction 1 to the right, 3 down and
    // 7 up, from the middle of an 80 x 80 picture.
    auto whiteExtent = [&](int row, bool maxX, bool maxY) {
        int best = maxX || maxY ? -1 : 1000;
        for(int y = 0; y < 80; ++y) {
            for(int x = 0; x < 80; ++x) {
                if(!(s.at(row, x, y) == white)) continue;
                const int v = maxX ? x : y;
                best = maxX || maxY ? std::max(best, v) : std::min(best, v);
            }
        }
        return best;
    };
    EXPECT_GT(whiteExtent(7, true, false), 50);
    EXPECT_GT(whiteExtent(9, false, true), 47);
    EXPECT_LT(whiteExtent(13, false, false), 33);
}

TEST(ArtPaintOverlays, FishLeapAcrossTheWater) {
    // A fish's frames: it rises from the left and falls to the right.
    const PaintedSheet s("sheet fish family overlay colour culture first 1\n"
                         "  strip 5 anim size 58x40\n",
                         30, "pages fish\n", "fish");
    const Rgba silver{0xC8, 0xD8, 0xE8, 255};
    auto centre = [&](int row) {
        const Placed& f = s.sheet->frames[static_cast<size_t>(s.hi)][static_cast<size_t>(row)];
        int n = 0, sx = 0, sy = 0;
        for(int y = 0; y < f.h; ++y) {
            for(int x = 0; x < f.w; ++x) {
                if(!(s.page.get(f.x + x, f.y + y) == silver)) continue;
                ++n;
                sx += x;
                sy += y;
            }
        }
        EXPECT_GT(n, 3) << row;
        return std::pair<int, int>{n ? sx / n : 0, n ? sy / n : 0};
    };
    const auto first = centre(0);
    const auto middle = centre(2);
    const auto last = centre(4);
    EXPECT_LT(first.first, middle.first);
    EXPECT_LT(middle.first, last.first);
    EXPECT_LT(middle.second, first.second);
    EXPECT_LT(middle.second, last.second);
}

TEST(ArtPaintPiles, CubesInTheGoodsColourIndicatorsFlagsAndMarkers) {
    const PaintedSheet s("sheet one family piles colour storage first 1\n"
                         "  strip 4 bay2 size 58x36\n"
                         "  strip 8 raw3 size 58x44\n"
                         "  strip 1 enough size 18x18\n"
                         "  strip 1 lacking size 18x18\n"
                         "  strip 2 flag size 34x78\n"
                         "  strip 3 column size 48x34\n"
                         "  strip 1 marker size 34x20\n",
                         30);
    for(int row = 0; row < 20; ++row) EXPECT_TRUE(s.marked(row)) << row;
    const Rgb* two = s.model.palette.find("goods2");
    const Rgb* three = s.model.palette.find("goods3");
    ASSERT_TRUE(two && three);
    // Cube pixels of a good: tops, left and right faces.
    auto cubes = [&](int row, const Rgb* good) {
        const Rgba c = rgba(*good);
        return s.count(row, shade(c, 30)) + s.count(row, shade(c, -25)) + s.count(row, shade(c, 15));
    };
    // Fill levels 1 to 4 of good 2: more cubes each level, none of good 3.
    int before = 0;
    for(int row = 0; row < 4; ++row) {
        const int n = cubes(row, two);
        EXPECT_GT(n, before) << row;
        EXPECT_EQ(cubes(row, three), 0) << row;
        before = n;
    }
    // Stock piles of good 3 grow by one cube an image, up to eight.
    EXPECT_LT(cubes(4, three), cubes(7, three));
    EXPECT_LT(cubes(7, three), cubes(11, three));
    // Green when a house has enough, red when it lacks.
    EXPECT_EQ(s.at(12, 9, 3), (Rgba{0x3C, 0xB4, 0x3C, 255}));
    EXPECT_EQ(s.at(13, 9, 3), (Rgba{0xDC, 0x32, 0x32, 255}));
    // The flag waves: its two frames differ.
    bool differ = false;
    for(int y = 0; y < 78 && !differ; ++y) {
        for(int x = 0; x < 34; ++x) differ = differ || !(s.at(14, x, y) == s.at(15, x, y));
    }
    EXPECT_TRUE(differ);
    // A column's top is wider at its cap than its segment is.
    EXPECT_NE(s.at(16, 2, 11), kTransparent);
    EXPECT_EQ(s.at(16, 2, 33), kTransparent);
    EXPECT_NE(s.at(18, 1, 33), kTransparent);
    // The marker symbol is a plate in the sheet's colour family.
    EXPECT_NE(s.at(19, 17, 10), kTransparent);
}

namespace {

// Pixels of a row in a colour: how many, their topmost y and their mean x.
struct ColourSpread {
    int count = 0;
    int top = 1 << 20;
    int sumX = 0;
};
ColourSpread spreadOf(const PaintedSheet& s, int row, Rgba colour) {
    ColourSpread c;
    const Placed& f = s.frame(row);
    for(int y = 0; y < f.h; ++y) {
        for(int x = 0; x < f.w; ++x) {
            if(!(s.at(row, x, y) == colour)) continue;
            ++c.count;
            c.top = std::min(c.top, y);
            c.sumX += x;
        }
    }
    return c;
}

// A sheet "one" of a family at 30 with the given blocks, anchored on its
// feet in an offset table of its own.
PaintedSheet vehicleSheet(const std::string& family, const std::string& colour, const std::string& blocks, int rows) {
    return PaintedSheet("sheet one family " + family + " colour " + colour + " offsets w\n" + blocks +
                            "  anchor foot +1 +1\ntable w rows " + std::to_string(rows + 1) + " last 0,0\n",
                        30);
}

} // namespace

TEST(ArtPaintVehicles, CartsCarryTheirCargosColourBoatsSinkHorsesFaceTheirDirection) {
    // A cart: empty, then two load levels of good 3 in its colour, the
    // fuller frame the higher load.
    const PaintedSheet cart = vehicleSheet("cart", "storage", "  flat8 empty size 40x30\n  dir8 2 load3 size 40x30\n", 24);
    const Rgb* good = cart.model.palette.find("goods3");
    ASSERT_NE(good, nullptr);
    const Rgba three{static_cast<uint8_t>(good->r), static_cast<uint8_t>(good->g), static_cast<uint8_t>(good->b), 255};
    for(const int d : {0, 1, 2, 3, 7}) {
        SCOPED_TRACE("direction " + std::to_string(d));
        EXPECT_EQ(spreadOf(cart, d, three).count, 0);
        const ColourSpread low = spreadOf(cart, 8 + d, three);
        const ColourSpread high = spreadOf(cart, 16 + d, three);
        EXPECT_GT(low.count, 0);
        EXPECT_GT(high.count, 0);
        EXPECT_LT(high.top, low.top);
    }

    // A boat sinking: its hull shrinks and goes down frame by frame.
    const PaintedSheet boat = vehicleSheet("boat", "culture", "  dir8 4 die size 60x60\n", 32);
    for(const int d : {0, 3, 7}) {
        SCOPED_TRACE("direction " + std::to_string(d));
        const ColourSpread first = spreadOf(boat, d, kCulture);
        const ColourSpread last = spreadOf(boat, 24 + d, kCulture);
        EXPECT_GT(first.count, 2 * last.count);
        EXPECT_GT(last.count, 0);
        EXPECT_GT(last.top, first.top);
    }

    // A racing horse: direction j of sixteen faces (j + 1) x 22.5 degrees
    // clockwise from screen-up, so its head lies right of its ground
    // contact in directions 0-6, and 14 - j is j's mirror.
    const PaintedSheet horse = vehicleSheet("horse", "culture", "  dir16 1 race size 60x60\n", 16);
    const Rgba head = shade(kCulture, -25);
    for(int j = 0; j <= 6; ++j) {
        SCOPED_TRACE("direction " + std::to_string(j));
        const ColourSpread s = spreadOf(horse, j, head);
        ASSERT_GT(s.count, 0);
        EXPECT_GT(s.sumX, 31 * s.count);
        const Point f = directionPoint(j, 16, 1024);
        EXPECT_EQ(directionPoint(14 - j, 16, 1024), Point(-f.x, f.y));
    }
}

TEST(ArtPaintTerrain, CliffFacesAndRampsRiseOneTileHeightPerLevel) {
    // The game view raises a tile by one tile height per level, so a face
    // must reach that far above its edge to meet the raised neighbour.
    const std::string desc = "sheet one family terrain colour civic first 1\n"
                             "  strip 24 cliff tiles 1 size 58x60\n"
                             "  strip 20 highcliff tiles 1 size 58x90\n"
                             "  strip 8 slope tiles 1 size 58x60\n"
                             "  strip 4 slope tiles 2 size 118x90\n"
                             "  strip 14 cliffvariant tiles 1 size 58x90\n";
    for(const int height : {15, 30, 45, 60}) {
        SCOPED_TRACE(height);
        const PaintedSheet s(desc, height);
        // A one-tile picture stands for a tile's place on screen: 2 x
        // height wide, height high, its bottom corner at the picture's
        // bottom, centred on the picture. Whether the point `up` pixels
        // above the middle of its top-left or top-right edge is painted.
        const auto above = [&](int row, bool leftEdge, int up) {
            const Placed& f = s.frame(row);
            const int x = f.w / 2 + (leftEdge ? -height / 2 : height / 2);
            const int y = f.h - height + height / 4 - up;
            return y >= 0 && s.at(row, x, y).a > 0;
        };
        const int level = height;
        struct eCase {
            int row;
            bool topLeft;
            bool topRight;
            int levels;
        };
        // One-level cliffs: 3 top-left, 5 top-right, 8 both, 9 top-right,
        // 11 top-left, 13 and 17 climbable top-left; 0, 1, 2, 4, 6, 7 and
        // 10 show no face. Two-level (rows 24-43): 3, 5, 8 two levels; 15
        // and 16 one. Variants (rows 56-69): 0-2 top-left, 3-5 top-right.
        const eCase cases[] = {
            {3, true, false, 1},  {5, false, true, 1},  {8, true, true, 1},   {9, false, true, 1},
            {11, true, false, 1}, {13, true, false, 1}, {17, true, false, 1}, {0, false, false, 0},
            {1, false, false, 0}, {4, false, false, 0}, {7, false, false, 0}, {10, false, false, 0},
            {27, true, false, 2}, {29, false, true, 2}, {32, true, true, 2},  {39, true, false, 1},
            {40, false, true, 1}, {56, true, false, 2}, {59, false, true, 2}, {68, false, false, 0},
        };
        for(const eCase& c : cases) {
            SCOPED_TRACE(c.row);
            EXPECT_TRUE(s.marked(c.row));
            const int reach = c.levels * level;
            for(const bool left : {true, false}) {
                const bool face = left ? c.topLeft : c.topRight;
                // Painted up to the raised edge, clear above it.
                EXPECT_EQ(above(c.row, left, std::max(4, reach - 3)), face);
                EXPECT_FALSE(above(c.row, left, reach + 5));
            }
        }
        // The ridge of a higher top corner, up the column of the top
        // corner's place on screen (one tile height right of the left
        // corner, where the faces of the tiles on either side end).
        const auto ridge = [&](int row, int up) {
            const Placed& f = s.frame(row);
            const int y = f.h - height - up;
            return y >= 0 && s.at(row, height - 1, y).a > 0;
        };
        EXPECT_TRUE(ridge(4, level / 2));
        EXPECT_TRUE(ridge(24 + 4, level + level / 2));
        EXPECT_FALSE(ridge(4, level + 3));
        EXPECT_FALSE(ridge(1, level / 2));
        // Narrow ramps (rows 44-51): picture 2k rises a level towards its
        // bottom-left, top-left, top-right or bottom-right edge; 2k + 1 is
        // flat.
        const auto cornerLift = [&](int row, bool topCorner) {
            const Placed& f = s.frame(row);
            const Diamond d = diamondOf(f.w, f.h);
            const Point p = topCorner ? d.top : d.left;
            int lift = 0;
            while(p.y - lift - 1 >= 0 && s.at(row, p.x + (topCorner ? 0 : 1), p.y - lift - 1).a > 0) ++lift;
            return lift;
        };
        EXPECT_NEAR(cornerLift(44 + 2, true), level, 2);  // top-left raised: top corner up
        EXPECT_NEAR(cornerLift(44 + 2, false), level, 2); // and the left corner
        EXPECT_NEAR(cornerLift(44 + 4, true), level, 2);  // top-right raised
        EXPECT_LT(cornerLift(44 + 4, false), level / 2);
        EXPECT_LT(cornerLift(44 + 0, true), level / 2); // bottom-left raised: top stays
        EXPECT_NEAR(cornerLift(44 + 0, false), level, 2);
        EXPECT_LT(cornerLift(44 + 3, true), level / 2); // flat
        EXPECT_LT(cornerLift(44 + 3, false), level / 2);
        // Two by two ramps (rows 52-55): e rises towards bottom-left,
        // top-left, top-right, bottom-right.
        EXPECT_NEAR(cornerLift(52 + 1, true), level, 2);
        EXPECT_NEAR(cornerLift(52 + 2, true), level, 2);
        EXPECT_LT(cornerLift(52 + 3, true), level / 2);
        EXPECT_NEAR(cornerLift(52 + 0, false), level, 2);
    }
}

TEST(ArtPaintTerrain, CliffFacesKeepToTheirHalfOfTheTileAndTheRidgeContinuesTheFacesBeside) {
    // A picture stands with its left edge on the tile's left corner, so the
    // tile's top corner lies one tile height from that edge. A face reaching
    // past it would show on the ground beside a wall's end.
    const std::string desc = "sheet one family terrain colour civic first 1\n"
                             "  strip 24 cliff tiles 1 size 58x60\n"
                             "  strip 20 highcliff tiles 1 size 58x90\n";
    for(const int height : {15, 30, 45, 60}) {
        SCOPED_TRACE(height);
        const PaintedSheet s(desc, height);
        // Opaque pixels above the tile's diamond, left or right of the top
        // corner.
        const auto above = [&](int row, bool left) {
            const Placed& f = s.frame(row);
            int n = 0;
            for(int y = 0; y < f.h - height; ++y) {
                for(int x = left ? 0 : height; x < (left ? height : f.w); ++x) n += s.at(row, x, y).a > 0 ? 1 : 0;
            }
            return n;
        };
        struct eCase {
            int row;
            bool left;
            bool right;
        };
        // One level: 3 top-left face, 5 top-right, 8 both, 0 and 1 none;
        // two levels (from row 24): 3, 5, 8, and 0 none.
        const eCase cases[] = {{3, true, false},  {5, false, true},  {8, true, true},   {0, false, false},
                               {1, false, false}, {27, true, false}, {29, false, true}, {32, true, true},
                               {24, false, false}};
        for(const eCase& c : cases) {
            SCOPED_TRACE(c.row);
            EXPECT_EQ(above(c.row, true) > 0, c.left);
            EXPECT_EQ(above(c.row, false) > 0, c.right);
            // The mark is there, where it may be clear.
            EXPECT_TRUE(s.marked(c.row));
        }
        // The ridge of a higher top corner: the end of the face over the
        // top-left neighbour's top-right edge, in that face's shade, up to
        // the column of the corner, and one column of the face on its right.
        const Placed& ridge = s.frame(4);
        const int y = ridge.h - height - height / 2;
        EXPECT_EQ(s.at(4, height - 1, y), s.at(5, height + height / 2, y));
        EXPECT_GT(s.at(4, height - 1, y).a, 0);
        for(int x = height + 1; x < ridge.w; ++x) {
            for(int row = 0; row < ridge.h - height; ++row) EXPECT_EQ(s.at(4, x, row).a, 0) << x << "," << row;
        }
        // A two-level picture without a face leaves the air above its
        // ground clear, its mark's pixels too.
        const Placed& bare = s.frame(24);
        const MarkSpot spot = markSpot(bare.w, bare.h);
        EXPECT_EQ(s.at(24, spot.x, spot.y).a, 0);
    }
}

TEST(ArtPaintTerrain, EveryGroundPictureHoldsTheDiamondsOfItsTiles) {
    // The program's own terrain sheets: a picture of n tiles stands on a
    // ground diamond n tile heights high, so none may be lower (a two- or
    // three-tile rock lying on raised ground would leave the top of its
    // diamond undrawn). Checked at 30: the other heights scale from it,
    // rounding up.
    const Model model = readArt(GAME_ART_DIR);
    int pictures = 0;
    for(const Sheet& sheet : model.sheets) {
        if(sheet.family != "terrain") continue;
        const std::vector<RowInfo> rows = sheetRows(sheet, nullptr);
        for(size_t r = 0; r < rows.size(); ++r) {
            const RowInfo& row = rows[r];
            if(!row.stored || row.unread || row.block < 0) continue;
            const int tiles = sheet.blocks[static_cast<size_t>(row.block)].footTiles;
            if(tiles <= 0) continue;
            ++pictures;
            EXPECT_GE(row.size30.h, 30 * tiles) << sheet.name << " image " << sheet.first + static_cast<int>(r);
        }
    }
    EXPECT_GT(pictures, 1000);
}

TEST(ArtPaintTerrain, FootprintPiecesAndAppealMarksCoverTheirTilesTheMarkerOnlyOutlinesIt) {
    // The view draws no ground under a building, nor under a marked tile of
    // the appeal view: what it draws there in place of the building or the
    // ground must cover the tile. The tile marker goes over the ground.
    const std::string desc = "sheet one family terrain colour civic first 1\n"
                             "  strip 10 footprint tiles 1 size 58x30\n"
                             "  strip 10 housefootprint tiles 1 size 58x30\n"
                             "  strip 10 appeal tiles 1 size 58x30\n"
                             "  strip 1 marker tiles 1 size 58x30\n"
                             "  strip 1 patrolfootprint tiles 1 size 58x30\n";
    const auto brightness = [](Rgba c) { return c.r + c.g + c.b; };
    for(const int height : {15, 30, 45, 60}) {
        SCOPED_TRACE(height);
        const PaintedSheet s(desc, height);
        // Points of the picture's diamond: around its middle (right of the
        // hidden mark) and near each corner.
        const auto inside = [&](int row) {
            const Placed& f = s.frame(row);
            const Diamond d = diamondOf(f.w, f.h);
            const Point m{d.centre().x + f.w / 8, d.centre().y};
            return std::vector<Point>{m, Diamond::along(d.top, m, 15), Diamond::along(d.right, m, 15),
                                      Diamond::along(d.bottom, m, 15), Diamond::along(d.left, m, 15)};
        };
        for(const int row : {0, 1, 9, 10, 19, 20, 29, 31}) {
            SCOPED_TRACE(row);
            EXPECT_TRUE(s.marked(row));
            for(const Point p : inside(row)) {
                EXPECT_EQ(s.at(row, p.x, p.y).a, 255) << p.x << " " << p.y;
            }
        }
        EXPECT_EQ(s.at(30, inside(30)[0].x, inside(30)[0].y).a, 0);

        // A footprint piece lines the sides on the footprint's edge (bit 0
        // top-left, 1 top-right, 2 bottom-right, 3 bottom-left) darker than
        // its fill: 0 a tile alone, 1 inside, 2 the top corner, then
        // clockwise.
        const unsigned sides[10] = {0xF, 0x0, 0x3, 0x2, 0x6, 0x4, 0xC, 0x8, 0x9, 0x1};
        for(int piece = 0; piece < 20; ++piece) {
            SCOPED_TRACE(piece);
            const Placed& f = s.frame(piece);
            const Diamond d = diamondOf(f.w, f.h);
            const Point m = inside(piece)[0];
            const int fill = brightness(s.at(piece, m.x, m.y));
            const Point ends[4][2] = {{d.left, d.top}, {d.top, d.right}, {d.right, d.bottom}, {d.bottom, d.left}};
            for(int k = 0; k < 4; ++k) {
                const Point a = ends[k][0];
                const Point b = ends[k][1];
                // Around the side's middle, what the picture covers.
                const Point mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
                bool lined = false;
                for(const int dy : {-1, 0, 1}) {
                    const Rgba p = s.at(piece, mid.x, std::clamp(mid.y + dy, 0, f.h - 1));
                    lined = lined || (p.a == 255 && brightness(p) < fill - 60);
                }
                EXPECT_EQ(lined, (sides[piece % 10] >> k & 1u) != 0) << "side " << k;
            }
        }
        // The appeal marks run from red (lowest) to green (highest).
        const Rgba low = s.at(20, inside(20)[0].x, inside(20)[0].y);
        const Rgba high = s.at(29, inside(29)[0].x, inside(29)[0].y);
        EXPECT_GT(low.r, low.g);
        EXPECT_GT(high.g, high.r);
    }
}

TEST(ArtPaintTerrain, CrestsEdgeTheirTilesPlaceAlongOneEdgeEachAndReachItsCorners) {
    // A crest picture is two tiles wide and stands half a tile left of its
    // tile's own picture, so the tile's place lies whole in it, a tile
    // height right of where the tile's picture has it: the corners a
    // one-tile picture cuts are in it.
    const std::string desc = "sheet one family terrain colour civic first 1\n"
                             "  strip 4 crest size 118x30\n"
                             "  strip 1 land tiles 1 size 58x30\n";
    for(const int height : {15, 30, 45, 60}) {
        SCOPED_TRACE(height);
        const PaintedSheet s(desc, height);
        const double cx = s.frame(4).w / 2 + height;
        const double half = height;
        const double h = s.frame(0).h;
        // The place's corners left, top, right, bottom; edge e runs from
        // its left end to its right one.
        const double corners[4][2] = {{cx - half, h - half / 2}, {cx, h - half}, {cx + half, h - half / 2}, {cx, h}};
        static constexpr int kEnds[4][2] = {{0, 1}, {1, 2}, {3, 2}, {0, 3}};
        // How far the middle of pixel (x, y) lies inside edge e's line,
        // straight down from an upper edge or up from a lower one, and where
        // along the edge (0 to 1 from its left end).
        const auto inside = [&](int e, int x, int y, double& along) {
            const double* a = corners[kEnds[e][0]];
            const double* b = corners[kEnds[e][1]];
            along = (x + 0.5 - a[0]) / (b[0] - a[0]);
            const double line = a[1] + (b[1] - a[1]) * along;
            return e < 2 ? y + 0.5 - line : line - (y + 0.5);
        };
        const int band = height / 10 + 3;
        for(int e = 0; e < 4; ++e) {
            SCOPED_TRACE(e);
            const Placed& f = s.frame(e);
            // Every pixel painted lies on the place (or the pixel its ground
            // reaches past it) along its edge; in each column, the one
            // nearest the edge and the one farthest in.
            std::map<int, std::pair<double, Rgba>> nearest;
            std::map<int, std::pair<double, Rgba>> farthest;
            for(int y = 0; y < f.h; ++y) {
                for(int x = 0; x < f.w; ++x) {
                    const Rgba p = s.at(e, x, y);
                    if(p.a == 0) continue;
                    double along = 0;
                    const double in = inside(e, x, y, along);
                    EXPECT_LT(in, band) << x << "," << y;
                    for(int k = 0; k < 4; ++k) {
                        EXPECT_GE(inside(k, x, y, along), -1.5) << x << "," << y << " edge " << k;
                    }
                    if(!nearest.count(x) || in < nearest[x].first) nearest[x] = {in, p};
                    if(!farthest.count(x) || in > farthest[x].first) farthest[x] = {in, p};
                }
            }
            // The band runs the edge's whole length, up to both corners,
            // its line on the edge darker than its rim inside (along the
            // middle, away from the corners' narrow ends).
            const int x0 = static_cast<int>(cx - half) + (e == 1 || e == 2 ? height : 0);
            for(int x = x0 + 1; x < x0 + height - 1; ++x) {
                ASSERT_TRUE(nearest.count(x)) << "column " << x;
                EXPECT_LT(nearest[x].first, 1) << "column " << x;
                if(x < x0 + height / 4 || x > x0 + 3 * height / 4) continue;
                const Rgba line = nearest[x].second;
                const Rgba rim = farthest[x].second;
                EXPECT_LT(line.r + line.g + line.b, rim.r + rim.g + rim.b) << "column " << x;
            }
            // The hidden mark, where the picture is clear.
            EXPECT_TRUE(s.marked(e));
        }
    }
}

TEST(ArtPaintTerrain, RuinsCoverTheirTilesPlaceAndLookLikeNoFreeGround) {
    // The program's own ruins (teskOverlay 29-36) against every picture of
    // the ground a building stands on: plain land with its scrub, meadow
    // and beach. The view draws a ruin's picture in place of its tile's
    // ground, so it must hold the tile's whole place, as a ground picture
    // does, and read as something else than free ground.
    const std::set<std::string> names{"teskOverlay", "teskLand1", "teskLand3", "teskTrees"};
    Model model = readArt(GAME_ART_DIR);
    std::erase_if(model.sheets, [&](const Sheet& s) { return !names.count(s.name); });
    std::erase_if(model.pinList, [&](const PinListEntry& p) { return !names.count(p.sheet); });
    model.tables.clear();
    const Built built = buildTables(model);
    struct Ground {
        const char* sheet;
        int from;
        int to;
    };
    const Ground grounds[] = {{"teskLand1", 2, 49},    {"teskLand1", 62, 73},   {"teskLand1", 106, 163},
                              {"teskTrees", 121, 164}, {"teskTrees", 173, 180}, {"teskLand3", 189, 194}};
    for(const int height : {15, 30, 45, 60}) {
        SCOPED_TRACE(height);
        const int hi = heightIndex(height);
        // The pages painted, by sheet and page.
        std::map<std::pair<std::string, int>, Image> pages;
        const auto picture = [&](const std::string& name, int image) {
            const BuiltSheet* const b = built.find(name);
            const Placed& f = b->frames[static_cast<size_t>(hi)][static_cast<size_t>(image - b->desc->first)];
            const auto key = std::make_pair(name, f.page);
            if(!pages.count(key)) {
                const auto& list = b->pack->pages[static_cast<size_t>(hi)];
                const size_t k = static_cast<size_t>(std::find(list.begin(), list.end(), f.page) - list.begin());
                pages.emplace(key, paintSheetPage(*b, hi, f.page, b->pageSizes[static_cast<size_t>(hi)][k],
                                                  model.palette, nullptr));
            }
            return std::make_pair(&pages.at(key), f);
        };
        // A picture's pixel at (dx, dy) from the bottom corner of the
        // tile's place, which lies at the middle of its bottom row.
        const auto placePixel = [](const std::pair<const Image*, Placed>& p, int dx, int dy) {
            const Placed& f = p.second;
            const int x = f.w / 2 + dx;
            const int y = f.h - 1 + dy;
            if(x < 0 || x >= f.w || y < 0) return kTransparent;
            return p.first->get(f.x + x, f.y + y);
        };
        // The pixels whose middles lie a pixel or more inside the tile's
        // place: 2 x height wide and height high.
        std::vector<Point> place;
        for(int dy = -height + 1; dy <= 0; ++dy) {
            for(int dx = -height; dx < height; ++dx) {
                const double across = std::abs(dx + 0.5) / height + std::abs(dy - 0.5 + height / 2.0) / (height / 2.0);
                if(across <= 1.0 - 2.0 / height) place.push_back({dx, dy});
            }
        }
        std::vector<std::pair<const Image*, Placed>> ruins;
        for(int image = 29; image <= 36; ++image) {
            SCOPED_TRACE(image);
            const auto ruin = picture("teskOverlay", image);
            ruins.push_back(ruin);
            const Placed& f = ruin.second;
            EXPECT_TRUE(hasMark(ruin.first->px.data(), ruin.first->w * 4, f.x, f.y, f.w, f.h,
                                markValue(image, "teskOverlay")));
            int clear = 0;
            for(const Point p : place) clear += placePixel(ruin, p.x, p.y).a == 255 ? 0 : 1;
            EXPECT_EQ(clear, 0);
            // Most of the place differs plainly from every ground picture.
            int compared = 0;
            for(const Ground& g : grounds) {
                for(int other = g.from; other <= g.to; ++other) {
                    const auto ground = picture(g.sheet, other);
                    int alike = 0;
                    for(const Point p : place) {
                        const Rgba a = placePixel(ruin, p.x, p.y);
                        const Rgba b = placePixel(ground, p.x, p.y);
                        alike += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 48 ? 1 : 0;
                    }
                    EXPECT_LT(alike * 4, static_cast<int>(place.size())) << g.sheet << " " << other;
                    ++compared;
                }
            }
            EXPECT_EQ(compared, 48 + 12 + 58 + 44 + 8 + 6);
        }
        // Each heap is a picture of its own.
        for(size_t a = 0; a < ruins.size(); ++a) {
            for(size_t b = a + 1; b < ruins.size(); ++b) {
                int differ = 0;
                for(const Point p : place) {
                    differ += placePixel(ruins[a], p.x, p.y) == placePixel(ruins[b], p.x, p.y) ? 0 : 1;
                }
                EXPECT_GT(differ * 10, static_cast<int>(place.size())) << "ruins " << 29 + a << " and " << 29 + b;
            }
        }
    }
}
