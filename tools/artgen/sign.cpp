// Pictograms for buttons, each drawn from a few filled shapes on a
// 100 x 100 grid. Shapes are outlined a shade darker where the pictogram is
// large enough for an outline to read.
#include "sign.h"

#include "pen.h"
#include "sign_world.h"

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace artgen {

namespace pictograms {

using palette::kStoneS;
using palette::kTerracotta;
using palette::kWood;
using palette::kGold;
using palette::kLeaf;
using palette::kWater;
using palette::kSteel;
using palette::kRed;
using palette::kWhiteS;
using palette::kDark;
using palette::kParchment;
using palette::kBronze;
using palette::kSand;

namespace {



// ---- dwellings and buildings ----

void house(SignPen& p) {
    // On the grid y grows downwards, and later shapes cover earlier ones, so the order of the
    // calls matters in these functions.
    p.rect(26, 48, 48, 38, kStoneS);
    // The eaves at y 50 lie 2 below the top of the wall at 48, so no gap opens between them, and
    // they overhang the wall by 12 on both sides.
    p.poly({{14, 50}, {50, 16}, {86, 50}}, kTerracotta);
    p.rect(44, 64, 12, 22, kWood);
}

void villa(SignPen& p) {
    p.rect(14, 80, 72, 8, kStoneS);
    // The columns start at x 20, 38, 56 and 74 and fill y 46 to 80, exactly the space between the
    // beam and the base.
    for(int i = 0; i < 4; ++i) p.rect(20 + i * 18, 46, 8, 34, kStoneS);
    p.rect(14, 40, 72, 6, kStoneS);
    p.poly({{12, 40}, {50, 16}, {88, 40}}, kTerracotta);
}

// The dome is a full ellipse centred on y 46, where the walls begin. Drawing the walls afterwards
// hides its lower half and leaves a half dome from y 24 to 46.
void palace(SignPen& p) {
    p.ellipse(50, 46, 22, 22, kWater);
    p.rect(16, 46, 68, 40, kStoneS);
    for(int i = 0; i < 4; ++i) p.rect(22 + i * 16, 54, 6, 24, shade(kStoneS, -15));
    p.rect(12, 84, 76, 6, kStoneS);
    p.dot(50, 22, 4, kGold);
}

void temple(SignPen& p) {
    p.rect(12, 80, 76, 8, kStoneS);
    p.rect(16, 74, 68, 6, kStoneS);
    // The last column starts at 20 + 3 * 17 = 71 and ends at 80, so the row leaves 6 free under
    // the beam on both sides.
    for(int i = 0; i < 4; ++i) p.rect(20 + i * 17, 44, 9, 30, kWhiteS);
    p.rect(14, 38, 72, 6, kStoneS);
    p.poly({{12, 38}, {50, 14}, {88, 38}}, kGold);
}

void column(SignPen& p) {
    p.rect(28, 80, 44, 8, kStoneS);
    p.rect(38, 26, 24, 54, kWhiteS);
    // The two grooves lie 6 in from the edges of the shaft, which spans x 38 to 62.
    p.rect(44, 30, 3, 46, shade(kStoneS, -20));
    p.rect(53, 30, 3, 46, shade(kStoneS, -20));
    p.rect(28, 16, 44, 10, kStoneS);
}

// A half dome made by covering: the walls start at the ellipse's centre line, and its radius of 24
// matches half their width of 48, so the roof meets the corners.
void granary(SignPen& p) {
    p.ellipse(50, 44, 24, 20, kTerracotta);
    p.rect(26, 44, 48, 42, kStoneS);
    p.rect(44, 64, 12, 22, kWood);
}

void crate(SignPen& p) {
    p.rect(20, 32, 60, 54, kWood);
    p.rect(20, 32, 60, 8, shade(kWood, 25));
    p.bar(24, 44, 76, 82, 8, shade(kWood, -25));
    p.bar(76, 44, 24, 82, 8, shade(kWood, -25));
}

// The handles go first so that the body and neck cover their inner ends. jar repeats these shapes
// in a chosen colour, without the dark band; a change of outline belongs in both.
void amphora(SignPen& p) {
    p.bar(40, 26, 28, 46, 6, kTerracotta);
    p.bar(60, 26, 72, 46, 6, kTerracotta);
    p.ellipse(50, 60, 22, 26, kTerracotta);
    p.rect(42, 18, 16, 20, kTerracotta);
    p.rect(36, 12, 28, 7, shade(kTerracotta, 20));
    p.rect(32, 54, 36, 6, kDark);
}

void stall(SignPen& p) {
    p.rect(20, 56, 60, 30, kWood);
    p.poly({{12, 56}, {24, 28}, {76, 28}, {88, 56}}, kRed);
    // The white stripes use the awning's own top and bottom, y 28 and 56, so they end flush with
    // it.
    p.poly({{34, 56}, {40, 28}, {50, 28}, {46, 56}}, kWhiteS);
    p.poly({{58, 56}, {60, 28}, {70, 28}, {72, 56}}, kWhiteS);
    // The goods are drawn after the awning because they reach up to y 47, above its lower edge at
    // 56.
    p.dot(32, 52, 5, kGold);
    p.dot(50, 52, 5, kLeaf);
    p.dot(68, 52, 5, kGold);
}

void tower(SignPen& p) {
    p.rect(30, 30, 40, 58, kStoneS);
    p.rect(26, 24, 48, 8, kStoneS);
    // Three merlons of 12 with gaps of 6 fill the platform exactly: 26 to 38, 44 to 56 and 62 to
    // 74.
    for(int i = 0; i < 3; ++i) p.rect(26 + i * 18, 12, 12, 12, kStoneS);
    p.rect(45, 46, 10, 16, kDark);
}

void wall(SignPen& p) {
    p.rect(8, 40, 84, 46, kStoneS);
    // The fifth merlon ends at 8 + 4 * 18 + 12 = 92, flush with the end of the wall.
    for(int i = 0; i < 5; ++i) p.rect(8 + i * 18, 28, 12, 12, kStoneS);
    // The ellipse rounds off the top of the gate; the rectangle from its centre line down makes
    // the straight sides, both 24 wide.
    p.ellipse(50, 66, 12, 12, kDark);
    p.rect(38, 66, 24, 20, kDark);
}

void bridge(SignPen& p) {
    p.rect(8, 76, 84, 12, kWater);
    p.rect(8, 36, 84, 22, kStoneS);
    // The arch is cut by painting water over the stone. The ellipse spans x 26 to 74, exactly the
    // space between the piers drawn next, and rises to y 48, leaving 12 of the deck above it.
    p.ellipse(50, 64, 24, 16, kWater);
    p.rect(12, 56, 14, 22, kStoneS);
    p.rect(74, 56, 14, 22, kStoneS);
    p.rect(8, 30, 84, 6, kWood);
}

void track(SignPen& p) {
    p.ellipse(50, 52, 42, 28, kTerracotta);
    // Covering the middle turns the large ellipse into a ring, 14 wide all round.
    p.ellipse(50, 52, 28, 14, kLeaf);
}

void obelisk(SignPen& p) {
    p.rect(32, 82, 36, 8, kStoneS);
    // The shaft narrows from 16 at the foot to 10 at the top, and the gold tip takes over the same
    // two upper corners.
    p.poly({{42, 82}, {58, 82}, {55, 24}, {45, 24}}, kStoneS);
    p.poly({{45, 24}, {55, 24}, {50, 10}}, kGold);
}

void pyramid(SignPen& p) {
    p.poly({{8, 84}, {50, 18}, {92, 84}}, kSand);
    // The shaded side shares the apex and the right corner with the whole triangle, so it darkens
    // one face without changing the outline.
    p.poly({{50, 18}, {92, 84}, {60, 84}}, shade(kSand, -20));
}

// ---- land, goods and trades ----

void sheaf(SignPen& p) {
    static constexpr int kTops[5][2] = {{24, 30}, {36, 22}, {50, 18}, {64, 22}, {76, 30}};
    // Stalks and ears have separate loops so that no stalk crosses a neighbour's ear. A stalk
    // stops 8 below the centre of its ear, inside the ear's radius of 12, which hides the end.
    for(const auto& t : kTops) p.bar(50, 88, t[0], t[1] + 8, 6, shade(kGold, -10));
    for(const auto& t : kTops) p.ellipse(t[0], t[1], 7, 12, shade(kGold, 25));
    p.rect(38, 58, 24, 8, kWood);
}

// Serves two entries of the table, with and without fruit. The crown reaches down to y 66 and
// covers the top of the trunk, which starts at 56.
void tree(SignPen& p, bool fruit) {
    p.rect(44, 56, 12, 32, kWood);
    p.ellipse(50, 40, 32, 26, kLeaf);
    if(fruit) {
        p.dot(38, 34, 5, {0xF0, 0x8C, 0x20, 255});
        p.dot(60, 30, 5, {0xF0, 0x8C, 0x20, 255});
        p.dot(52, 50, 5, {0xF0, 0x8C, 0x20, 255});
    }
}

void sheep(SignPen& p) {
    p.rect(30, 66, 7, 20, kDark);
    p.rect(60, 66, 7, 20, kDark);
    // The body comes after the legs and hides their tops: it reaches down to y 74, while they
    // start at 66.
    p.ellipse(48, 54, 32, 20, kWhiteS);
    p.ellipse(80, 44, 11, 10, {0x50, 0x48, 0x40, 255});
}

void fish(SignPen& p) {
    // The tail's point at x 70 lies under the body, which reaches to 76, so the two join without a
    // gap.
    p.poly({{70, 50}, {92, 32}, {92, 68}}, kWater);
    p.ellipse(44, 50, 32, 17, shade(kWater, 25));
    p.dot(26, 46, 4, kDark);
}

void pickaxe(SignPen& p) {
    // The handle goes first, so the steel head covers its upper end.
    p.bar(30, 88, 56, 28, 8, kWood);
    p.poly({{14, 36}, {50, 16}, {88, 32}, {84, 40}, {52, 28}, {20, 44}}, kSteel);
}

void hammer(SignPen& p) {
    p.bar(24, 86, 58, 44, 9, kWood);
    p.poly({{38, 32}, {62, 12}, {86, 40}, {62, 60}}, kSteel);
}

void statue(SignPen& p) {
    p.rect(32, 76, 36, 12, kStoneS);
    p.poly({{38, 34}, {62, 34}, {58, 76}, {42, 76}}, kWhiteS);
    p.ellipse(50, 22, 10, 10, kWhiteS);
}

void ship(SignPen& p) {
    p.rect(8, 80, 84, 8, kWater);
    // The mast runs down to y 66, below the top of the hull at 62, and the hull drawn last covers
    // its foot.
    p.bar(50, 66, 50, 12, 5, kWood);
    p.poly({{53, 16}, {82, 56}, {53, 56}}, kWhiteS);
    p.poly({{10, 62}, {90, 62}, {78, 82}, {22, 82}}, kWood);
}

void drop(SignPen& p) {
    p.poly({{50, 10}, {72, 56}, {28, 56}}, kWater);
    // At y 56, the base of the triangle, this ellipse is about 22 wide on either side, the same as
    // the triangle, so the drop has no step where they meet.
    p.ellipse(50, 62, 23, 24, kWater);
    p.dot(42, 62, 6, shade(kWater, 60));
}

void healing(SignPen& p) {
    p.ellipse(50, 50, 38, 38, kLeaf);
    p.rect(42, 24, 16, 52, kWhiteS);
    p.rect(24, 42, 52, 16, kWhiteS);
}

void bucket(SignPen& p) {
    // Three bars form the handle. They go before the bucket so that its body and the water cover
    // the lower ends.
    p.bar(28, 40, 40, 16, 4, kDark);
    p.bar(40, 16, 60, 16, 4, kDark);
    p.bar(60, 16, 72, 40, 4, kDark);
    p.poly({{24, 38}, {76, 38}, {68, 86}, {32, 86}}, kWood);
    p.ellipse(50, 40, 25, 6, kWater);
}

void coin(SignPen& p) {
    p.ellipse(50, 50, 36, 36, kGold);
    p.ellipse(50, 50, 24, 24, shade(kGold, -15));
    p.rect(46, 36, 8, 28, shade(kGold, 40));
}

// ---- culture, learning and the gods ----

void mask(SignPen& p) {
    p.ellipse(50, 50, 30, 36, kWhiteS);
    p.ellipse(38, 42, 8, 5, kDark);
    p.ellipse(62, 42, 8, 5, kDark);
    p.poly({{34, 62}, {66, 62}, {50, 76}}, kDark);
}

void scroll(SignPen& p) {
    p.rect(24, 24, 52, 52, kParchment);
    // The lines of writing lie at y 34, 44, 54 and 64. The rolls come after the sheet and cover
    // its top and bottom edges.
    for(int i = 0; i < 4; ++i) p.rect(32, 34 + i * 10, 36, 3, shade(kParchment, -45));
    p.ellipse(50, 22, 32, 7, shade(kParchment, -20));
    p.ellipse(50, 78, 32, 7, shade(kParchment, -20));
}

void book(SignPen& p) {
    p.poly({{10, 28}, {50, 36}, {50, 84}, {10, 76}}, kWhiteS);
    p.poly({{90, 28}, {50, 36}, {50, 84}, {90, 76}}, kWhiteS);
    for(int i = 0; i < 3; ++i) {
        // The lines drop by 4 towards the spine on the left page and rise by 4 away from it on the
        // right, following the slant of the pages.
        p.bar(18, 42 + i * 10, 42, 46 + i * 10, 3, {0x80, 0x80, 0x80, 255});
        p.bar(58, 46 + i * 10, 82, 42 + i * 10, 3, {0x80, 0x80, 0x80, 255});
    }
}

void gear(SignPen& p) {
    // Directions in hundredths, with 71 for a diagonal (100 divided by the root of 2), so that the
    // teeth come out about equally long in integers.
    static constexpr int kDirs[8][2] = {{100, 0}, {71, 71}, {0, 100}, {-71, 71}, {-100, 0}, {-71, -71}, {0, -100}, {71, -71}};
    // A straight tooth ends 40 from the centre, a diagonal one at 71 * 40 / 100 = 28 along both
    // axes. Division truncates towards zero, so opposite teeth match. The disc of 30 then covers
    // all but the outer 10.
    for(const auto& d : kDirs) p.bar(50, 50, 50 + d[0] * 40 / 100, 50 + d[1] * 40 / 100, 14, kSteel);
    p.ellipse(50, 50, 30, 30, kSteel);
    p.ellipse(50, 50, 11, 11, kDark);
}

void vase(SignPen& p) {
    p.rect(40, 80, 20, 8, kDark);
    p.ellipse(50, 58, 24, 24, {0xD8, 0x78, 0x30, 255});
    p.rect(42, 16, 16, 22, {0xD8, 0x78, 0x30, 255});
    p.rect(28, 54, 44, 8, kDark);
}

void star(SignPen& p) {
    // Outer and inner corners alternate, and the points mirror about x 50, such as 60 and 40 at y
    // 38; moving one means moving its partner.
    p.poly({{50, 12}, {60, 38}, {88, 40}, {66, 57}, {74, 84}, {50, 69}, {26, 84}, {34, 57}, {12, 40}, {40, 38}}, kGold);
}

void laurel(SignPen& p) {
    static constexpr int kLeaves[5][2] = {{32, 78}, {22, 64}, {20, 48}, {24, 32}, {34, 20}};
    for(const auto& l : kLeaves) {
        p.ellipse(l[0], l[1], 8, 6, kLeaf);
        // The right half mirrors the left about x 50: the leaf at 32 has its twin at 68.
        p.ellipse(100 - l[0], l[1], 8, 6, kLeaf);
    }
    p.dot(50, 84, 5, kGold);
}

void discus(SignPen& p) {
    p.ellipse(50, 50, 36, 36, kBronze);
    p.ellipse(50, 50, 12, 12, shade(kBronze, 30));
}

void helmet(SignPen& p) {
    p.poly({{30, 22}, {50, 8}, {70, 22}, {70, 30}, {30, 30}}, kRed);
    p.ellipse(50, 52, 28, 30, kBronze);
    p.rect(22, 52, 14, 34, kBronze);
    p.rect(64, 52, 14, 34, kBronze);
    // The upright slot and the bar below it form the dark T of the face opening, so they have to
    // follow the bronze parts.
    p.rect(44, 50, 12, 36, kDark);
    p.rect(30, 46, 40, 8, kDark);
}

void shield(SignPen& p) {
    p.ellipse(50, 50, 36, 38, kBronze);
    p.ellipse(50, 50, 24, 26, kRed);
    p.dot(50, 50, 7, kBronze);
}

void swords(SignPen& p) {
    p.bar(24, 80, 80, 20, 8, kSteel);
    p.bar(76, 80, 20, 20, 8, kSteel);
    // The grips cover the lower ends of the blades, and the guards then cross the blades nearly at
    // right angles just above them.
    p.bar(14, 90, 28, 76, 10, kWood);
    p.bar(86, 90, 72, 76, 10, kWood);
    p.bar(22, 64, 40, 82, 7, kGold);
    p.bar(78, 64, 60, 82, 7, kGold);
}

void flower(SignPen& p) {
    p.bar(50, 90, 50, 50, 5, kLeaf);
    p.ellipse(64, 74, 10, 5, kLeaf);
    static constexpr int kPetals[5][2] = {{50, 22}, {66, 34}, {60, 52}, {40, 52}, {34, 34}};
    for(const auto& q : kPetals) p.ellipse(q[0], q[1], 11, 11, {0xE8, 0x5A, 0x8C, 255});
    // The gold centre goes last, because it covers the place where the petals meet.
    p.ellipse(50, 39, 8, 8, kGold);
}

void horse(SignPen& p) {
    const Rgba brown{0x9A, 0x60, 0x30, 255};
    p.rect(26, 56, 6, 30, brown);
    p.rect(38, 58, 6, 28, brown);
    p.rect(56, 58, 6, 28, brown);
    p.rect(66, 56, 6, 30, brown);
    p.bar(22, 48, 12, 70, 6, kDark);
    // The body follows the legs and tail, hiding the tops of the legs, which start at y 56 and 58,
    // above its lower edge at 66.
    p.ellipse(48, 52, 28, 14, brown);
    p.poly({{62, 50}, {70, 22}, {82, 24}, {76, 54}}, brown);
    p.ellipse(82, 28, 10, 7, brown);
}

// ---- orders and the city's view ----

void map(SignPen& p) {
    p.poly({{10, 22}, {36, 14}, {64, 22}, {90, 14}, {90, 78}, {64, 86}, {36, 78}, {10, 86}}, kParchment);
    p.ellipse(48, 48, 20, 14, kLeaf);
    // The folds run at x 36 and 64, where the upper and lower edges of the sheet change direction,
    // and they end on those corners.
    p.bar(36, 14, 36, 78, 2, shade(kParchment, -35));
    p.bar(64, 22, 64, 86, 2, shade(kParchment, -35));
    p.dot(30, 62, 4, kRed);
    p.dot(70, 36, 4, kRed);
}

void globe(SignPen& p) {
    p.ellipse(50, 50, 38, 38, kWater);
    p.ellipse(38, 38, 14, 10, kLeaf);
    p.ellipse(62, 62, 12, 14, kLeaf);
    p.bar(12, 50, 88, 50, 2, shade(kWater, 40));
    p.bar(50, 12, 50, 88, 2, shade(kWater, 40));
}

void road(SignPen& p) {
    p.poly({{40, 10}, {60, 10}, {90, 90}, {10, 90}}, {0xC0, 0xA8, 0x80, 255});
    // The dashes grow from 4 x 10 to 8 x 18 towards the viewer and stay centred on x 50, which
    // gives the road its depth.
    p.rect(48, 18, 4, 10, kWhiteS);
    p.rect(47, 40, 6, 14, kWhiteS);
    p.rect(46, 66, 8, 18, kWhiteS);
}

void roadblock(SignPen& p) {
    p.rect(14, 40, 9, 48, kWood);
    p.rect(77, 40, 9, 48, kWood);
    p.rect(8, 36, 84, 18, kWhiteS);
    // The slanted stripes span the board's full height, y 36 to 54. The last one ends at x 30 + 60
    // = 90, just inside the board's end at 92.
    for(int i = 0; i < 4; ++i) p.poly({{12 + i * 20, 54}, {22 + i * 20, 36}, {30 + i * 20, 36}, {20 + i * 20, 54}}, kRed);
}

void shovel(SignPen& p) {
    p.bar(78, 12, 50, 56, 7, kWood);
    p.bar(68, 10, 88, 16, 7, kWood);
    p.poly({{42, 48}, {62, 62}, {36, 92}, {20, 76}}, kSteel);
}

void undo(SignPen& p) {
    // Three bars joined end to end bend round to the left, and the head is placed on the last one.
    p.bar(72, 80, 80, 54, 10, kWhiteS);
    p.bar(80, 54, 68, 32, 10, kWhiteS);
    p.bar(68, 32, 46, 26, 10, kWhiteS);
    p.poly({{18, 32}, {48, 12}, {48, 44}}, kWhiteS);
}

void check(SignPen& p) {
    p.bar(16, 52, 40, 76, 14, kLeaf);
    // The long stroke starts at x 36, left of the short one's end at 40, so the two overlap at the
    // bend.
    p.bar(36, 78, 86, 24, 14, kLeaf);
}

void cross(SignPen& p) {
    p.bar(22, 22, 78, 78, 14, kRed);
    p.bar(78, 22, 22, 78, 14, kRed);
}

void exclaim(SignPen& p) {
    p.poly({{40, 12}, {60, 12}, {56, 62}, {44, 62}}, kGold);
    p.ellipse(50, 80, 9, 9, kGold);
}

void arrow(SignPen& p, int turn) {
    // Pointing right; turned by quarter turns (1 down, 2 left, 3 up).
    auto r = [turn](int u, int v) -> std::pair<int, int> {
        switch(turn) {
        case 1: return {100 - v, u};
        case 2: return {100 - u, 100 - v};
        case 3: return {v, 100 - u};
        default: return {u, v};
        }
    };
    const auto a = r(14, 40);
    const auto b = r(50, 40);
    const auto c = r(50, 60);
    const auto d = r(14, 60);
    const auto e = r(50, 18);
    const auto f = r(88, 50);
    const auto g = r(50, 82);
    // The points run once round the outline: upper edge of the shaft, the head, then back along
    // the lower edge. Listed from a to g, the edges would cross.
    p.poly({a, b, e, f, g, c, d}, kWhiteS);
}

// ---- events ----

void flame(SignPen& p) {
    p.poly({{50, 8}, {72, 40}, {78, 64}, {66, 88}, {34, 88}, {22, 64}, {32, 40}, {42, 52}}, {0xF0, 0x60, 0x10, 255});
    // The inner flame lies within the outer one and has to follow it.
    p.poly({{50, 40}, {62, 62}, {58, 86}, {42, 86}, {38, 64}}, kGold);
}

void crack(SignPen& p) {
    p.rect(8, 56, 84, 32, {0x9A, 0x78, 0x50, 255});
    p.poly({{46, 56}, {56, 56}, {50, 66}, {60, 74}, {52, 88}, {44, 88}, {50, 74}, {40, 66}}, kDark);
    p.rect(18, 40, 14, 12, {0x9A, 0x9A, 0x90, 255});
    p.rect(68, 36, 12, 14, {0x9A, 0x9A, 0x90, 255});
}

void wave(SignPen& p) {
    p.poly({{8, 88}, {8, 60}, {22, 40}, {42, 28}, {64, 32}, {74, 48}, {60, 44}, {52, 54}, {64, 66}, {92, 66}, {92, 88}}, kWater);
    p.bar(30, 36, 60, 30, 5, kWhiteS);
}

void volcano(SignPen& p) {
    p.ellipse(50, 16, 16, 10, {0x9A, 0x9A, 0x9A, 255});
    p.poly({{8, 88}, {38, 34}, {62, 34}, {92, 88}}, {0x7A, 0x5A, 0x40, 255});
    p.poly({{40, 34}, {60, 34}, {58, 64}, {50, 50}, {42, 72}}, {0xF0, 0x50, 0x10, 255});
}

void rubble(SignPen& p) {
    p.rect(20, 40, 16, 46, kStoneS);
    p.poly({{20, 40}, {36, 40}, {32, 32}, {26, 36}}, kStoneS);
    p.poly({{46, 70}, {86, 62}, {88, 74}, {48, 84}}, kStoneS);
    p.rect(54, 44, 16, 14, kStoneS);
}

void skull(SignPen& p) {
    p.rect(38, 58, 24, 20, kWhiteS);
    // The dome of the skull covers the top of the jaw, from y 58 down to 68, so the two read as
    // one shape.
    p.ellipse(50, 42, 28, 26, kWhiteS);
    p.ellipse(39, 44, 8, 8, kDark);
    p.ellipse(61, 44, 8, 8, kDark);
    p.poly({{50, 54}, {55, 64}, {45, 64}}, kDark);
}

void claw(SignPen& p) {
    p.bar(24, 18, 36, 82, 9, kRed);
    p.bar(46, 14, 54, 86, 9, kRed);
    p.bar(68, 18, 74, 82, 9, kRed);
}

void lightning(SignPen& p) {
    p.poly({{58, 6}, {22, 54}, {46, 54}, {34, 94}, {80, 40}, {54, 40}, {72, 6}}, kGold);
}

void sun(SignPen& p) {
    static constexpr int kDirs[8][2] = {{100, 0}, {71, 71}, {0, 100}, {-71, 71}, {-100, 0}, {-71, -71}, {0, -100}, {71, -71}};
    for(const auto& d : kDirs) {
        // Rays run from 28 to 44 out from the centre, while the disc has a radius of 22, which
        // leaves a gap between them. A diagonal ray goes from (69, 69) to (81, 81).
        p.bar(50 + d[0] * 28 / 100, 50 + d[1] * 28 / 100, 50 + d[0] * 44 / 100, 50 + d[1] * 44 / 100, 7, kGold);
    }
    p.ellipse(50, 50, 22, 22, kGold);
}

void flag(SignPen& p) {
    p.bar(26, 90, 26, 10, 6, kWood);
    // The cloth starts at x 28, under which the pole of width 6 around x 26 still reaches, so no
    // gap shows.
    p.poly({{28, 12}, {84, 20}, {72, 32}, {84, 46}, {28, 42}}, kRed);
}

// ---- the terrain editor: land, what lies on it and the points on it ----

const Rgba kGrass{0x6C, 0xB0, 0x48, 255};
const Rgba kSoil{0x8A, 0x64, 0x3A, 255};
const Rgba kRock{0x9A, 0x9A, 0x92, 255};

// A tile of ground seen from above at a slant, with its front sides.
void groundTile(SignPen& p, Rgba k) {
    // The left side is shaded less than the right, as if lit from the left. Both are 8 deep and
    // share their upper edges with the top, a diamond 88 wide and 44 high.
    p.poly({{6, 64}, {50, 86}, {50, 94}, {6, 72}}, shade(k, -30));
    p.poly({{50, 86}, {94, 64}, {94, 72}, {50, 94}}, shade(k, -45));
    p.poly({{6, 64}, {50, 42}, {94, 64}, {50, 86}}, k);
}

// A paintbrush over the stroke it painted.
void brush(SignPen& p) {
    p.ellipse(44, 86, 38, 8, kLeaf);
    p.bar(86, 10, 56, 46, 11, kWood);
    p.bar(58, 44, 46, 58, 15, kSteel);
    p.poly({{40, 50}, {54, 62}, {30, 84}, {20, 80}, {22, 70}}, kDark);
    p.poly({{30, 70}, {40, 76}, {30, 84}, {20, 80}, {22, 74}}, kLeaf);
}

// Plain ground: a tile of grass with tufts on it.
void meadow(SignPen& p) {
    groundTile(p, kGrass);
    static constexpr int kTufts[3][2] = {{28, 66}, {52, 58}, {70, 72}};
    for(const auto& t : kTufts) {
        // Three blades spread from one root, the middle one 24 high and the outer two 18.
        const Rgba blade = shade(kLeaf, -15);
        p.bar(t[0], t[1], t[0] - 8, t[1] - 18, 4, blade);
        p.bar(t[0], t[1], t[0], t[1] - 24, 4, blade);
        p.bar(t[0], t[1], t[0] + 8, t[1] - 18, 4, blade);
    }
    p.dot(40, 76, 4, kGold);
    p.dot(64, 52, 4, kWhiteS);
}

// Fertile ground: a ploughed tile with green shoots in the furrows.
void fertile(SignPen& p) {
    groundTile(p, kSoil);
    for(int i = 0; i < 4; ++i) {
        // A step of 12 across and 6 up follows one edge of the tile, while the furrow, 26 across
        // and 13 down, runs parallel to the other. The first goes from (20, 70) to (46, 83), with
        // its shoots at the middle, (33, 76).
        const int u = 20 + i * 12;
        const int v = 70 - i * 6;
        p.bar(u, v, u + 26, v + 13, 4, shade(kSoil, -45));
        p.bar(u + 13, v + 6, u + 9, v - 6, 5, kLeaf);
        p.bar(u + 13, v + 6, u + 19, v - 4, 5, kLeaf);
    }
}

// A forest: three firs on a tile.
void forest(SignPen& p) {
    groundTile(p, shade(kLeaf, 30));
    // Centre x, tip and foot of the firs. The middle one stands further back and comes first, so
    // the two in front overlap it.
    static constexpr int kFirs[3][3] = {{50, 10, 62}, {26, 30, 76}, {74, 30, 76}};
    for(const auto& f : kFirs) {
        p.rect(f[0] - 3, f[2] - 8, 6, 10, kWood);
        p.poly({{f[0], f[1]}, {f[0] + 16, f[2] - 6}, {f[0] - 16, f[2] - 6}}, shade(kLeaf, -20));
    }
}

// Water: a tile of water with ripples and a strip of beach.
void lake(SignPen& p) {
    groundTile(p, kWater);
    // Repaints the left side of the tile with the same corners that groundTile uses; if those
    // change, this has to follow.
    p.poly({{6, 64}, {50, 86}, {50, 94}, {6, 72}}, shade(kSand, -20));
    // The beach starts on the tile's own edge: (28, 53) is the middle of the line from (6, 64) to
    // (50, 42).
    p.poly({{6, 64}, {28, 53}, {54, 66}, {50, 86}}, kSand);
    const Rgba foam = shade(kWater, 60);
    p.bar(54, 56, 70, 52, 4, foam);
    p.bar(60, 70, 78, 65, 4, foam);
    p.bar(44, 48, 56, 45, 4, foam);
    // A wave over it says water even where the tile is small.
    p.poly({{14, 36}, {26, 20}, {42, 14}, {58, 18}, {66, 30}, {54, 26}, {46, 32}, {52, 40}, {14, 40}}, kWater);
}

// Sea life: a fish above a sea urchin.
void sealife(SignPen& p) {
    p.poly({{62, 36}, {84, 18}, {84, 54}}, kWater);
    p.ellipse(38, 36, 28, 15, shade(kWater, 25));
    p.dot(22, 32, 4, kDark);
    const Rgba urchin{0x6A, 0x2A, 0x6A, 255};
    static constexpr int kSpines[8][2] = {{100, 0}, {71, 71}, {0, 100}, {-71, 71}, {-100, 0}, {-71, -71}, {0, -100}, {71, -71}};
    // Spines reach 24 sideways but 20 up and down, so the lowest ends at y 94, still on the grid.
    // The body drawn next hides where they meet.
    for(const auto& d : kSpines) p.bar(60, 74, 60 + d[0] * 24 / 100, 74 + d[1] * 20 / 100, 4, urchin);
    p.ellipse(60, 74, 15, 12, urchin);
}

// Rocks and ores: grey boulders, a block of white marble and copper ore.
void rocks(SignPen& p) {
    p.ellipse(32, 62, 24, 22, kRock);
    p.ellipse(58, 44, 22, 24, shade(kRock, 20));
    p.dot(28, 58, 6, {0xD0, 0x70, 0x30, 255});
    p.dot(40, 70, 5, {0xD0, 0x70, 0x30, 255});
    // The three faces of the block meet at (78, 74) and grow darker from the top to the left and
    // then the right side.
    p.poly({{60, 66}, {76, 58}, {94, 66}, {78, 74}}, kWhiteS);
    p.poly({{60, 66}, {78, 74}, {78, 92}, {60, 84}}, shade(kWhiteS, -25));
    p.poly({{78, 74}, {94, 66}, {94, 84}, {78, 92}}, shade(kWhiteS, -45));
}

// Scrub: low bushes on dry ground.
void scrub(SignPen& p) {
    groundTile(p, kSand);
    const Rgba bush{0x7A, 0x8A, 0x34, 255};
    p.ellipse(30, 56, 15, 11, bush);
    p.ellipse(56, 50, 17, 12, shade(bush, 15));
    p.ellipse(72, 64, 14, 10, bush);
    p.ellipse(46, 70, 16, 11, shade(bush, -10));
}

// Elevation: a hill between an arrow up and an arrow down.
void elevation(SignPen& p) {
    p.poly({{4, 90}, {36, 40}, {52, 56}, {66, 44}, {96, 90}}, {0x8A, 0x9A, 0x4A, 255});
    p.poly({{36, 40}, {52, 56}, {44, 64}, {30, 50}}, shade(kGrass, 20));
    const Rgba up = kWhiteS;
    p.poly({{18, 6}, {32, 22}, {23, 22}, {23, 38}, {13, 38}, {13, 22}, {4, 22}}, up);
    // This arrow is the first one turned by half a turn: a point (x, y) there is (100 - x, 44 - y)
    // here, so the tip (18, 6) becomes (82, 38).
    p.poly({{82, 38}, {96, 22}, {87, 22}, {87, 6}, {77, 6}, {77, 22}, {68, 22}}, up);
}

// A war ship: a red sail and shields along its side.
void warship(SignPen& p) {
    p.rect(6, 80, 88, 10, kWater);
    p.bar(50, 66, 50, 10, 5, kWood);
    p.poly({{26, 16}, {74, 16}, {70, 56}, {30, 56}}, kRed);
    p.poly({{6, 60}, {94, 60}, {80, 84}, {18, 84}}, kWood);
    p.poly({{2, 70}, {10, 62}, {12, 76}}, kSteel);
    // Shields hang at x 28, 43, 58 and 73 and come last, as they lie on the hull.
    for(int i = 0; i < 4; ++i) p.dot(28 + i * 15, 68, 6, kBronze);
}

// An invasion by land: a red arrow striking a tile of the city's land.
void invasion(SignPen& p) {
    groundTile(p, kGrass);
    // The shaft comes before the arrowhead, which covers its lower end.
    p.bar(14, 12, 44, 48, 12, kRed);
    p.poly({{34, 60}, {58, 70}, {56, 40}}, kRed);
    p.bar(60, 34, 86, 8, 6, kSteel);
    p.bar(54, 26, 68, 40, 6, kGold);
}

// The city's land and its points: a tile marked out by a border, with
// the city's flag on it.
void territory(SignPen& p) {
    groundTile(p, kGrass);
    const Rgba line = kWhiteS;
    // The four edges of the border, joined end to end in a diamond that lies inside the tile's
    // top.
    static constexpr int kBorder[4][4] = {{16, 64, 50, 47}, {50, 47, 84, 64}, {84, 64, 50, 81}, {50, 81, 16, 64}};
    for(const auto& b : kBorder) {
        for(int t = 0; t < 3; ++t) {
            // An edge is divided into six parts, and parts 0, 2 and 4 are drawn. On the first edge
            // t 1 gives a dash from (27, 59) to (33, 56). Multiplying before dividing by 6 keeps
            // the rounding error below one unit.
            const int u0 = b[0] + (b[2] - b[0]) * (2 * t) / 6;
            const int v0 = b[1] + (b[3] - b[1]) * (2 * t) / 6;
            const int u1 = b[0] + (b[2] - b[0]) * (2 * t + 1) / 6;
            const int v1 = b[1] + (b[3] - b[1]) * (2 * t + 1) / 6;
            p.bar(u0, v0, u1, v1, 4, line);
        }
    }
    p.bar(44, 66, 44, 8, 5, kWood);
    p.poly({{46, 10}, {84, 16}, {74, 26}, {84, 36}, {46, 32}}, {0x3C, 0x6C, 0xD0, 255});
}

// Wild animals: a stag.
void deer(SignPen& p) {
    const Rgba hide{0xA8, 0x6C, 0x38, 255};
    // The outer legs are darker than the inner pair, which sets them apart as the far ones. All
    // four precede the body, which covers their tops.
    p.rect(24, 60, 6, 30, shade(hide, -20));
    p.rect(36, 62, 6, 28, hide);
    p.rect(58, 62, 6, 28, hide);
    p.rect(68, 60, 6, 30, shade(hide, -20));
    p.ellipse(48, 56, 30, 14, hide);
    p.poly({{62, 52}, {68, 28}, {80, 30}, {76, 56}}, hide);
    p.ellipse(80, 30, 10, 7, hide);
    const Rgba antler{0xE8, 0xD8, 0xB0, 255};
    p.bar(72, 24, 62, 6, 4, antler);
    p.bar(66, 14, 56, 12, 4, antler);
    p.bar(78, 24, 86, 6, 4, antler);
    p.bar(83, 12, 94, 10, 4, antler);
    p.dot(84, 28, 2, kDark);
}

// ---- goods ----

void urchin(SignPen& p) {
    const Rgba spine{0x6A, 0x2A, 0x6A, 255};
    static constexpr int kSpines[8][2] = {{100, 0}, {71, 71}, {0, 100}, {-71, 71}, {-100, 0}, {-71, -71}, {0, -100}, {71, -71}};
    // The centre lies at y 54 and the vertical reach is 36, so the spines span y 18 to 90.
    for(const auto& d : kSpines) p.bar(50, 54, 50 + d[0] * 40 / 100, 54 + d[1] * 36 / 100, 7, spine);
    p.ellipse(50, 54, 26, 22, shade(spine, 25));
}

void meat(SignPen& p) {
    p.bar(60, 40, 86, 14, 10, kWhiteS);
    p.ellipse(84, 12, 8, 8, kWhiteS);
    // The meat comes after the bone and covers its lower end at (60, 40).
    p.ellipse(40, 60, 30, 26, {0xB0, 0x40, 0x30, 255});
    p.ellipse(36, 56, 14, 11, {0xE0, 0x80, 0x70, 255});
}

void cheese(SignPen& p) {
    const Rgba k{0xF4, 0xD0, 0x50, 255};
    p.poly({{10, 74}, {90, 74}, {90, 44}, {10, 60}}, k);
    // The lighter top shares its long edge, (10, 60) to (90, 44), with the front face.
    p.poly({{10, 60}, {90, 44}, {70, 30}}, shade(k, 25));
    p.dot(34, 64, 5, shade(k, -40));
    p.dot(62, 60, 6, shade(k, -40));
    p.dot(78, 66, 4, shade(k, -40));
}

void carrot(SignPen& p) {
    p.bar(56, 26, 40, 8, 7, kLeaf);
    p.bar(60, 26, 66, 6, 7, kLeaf);
    p.bar(64, 28, 84, 16, 7, kLeaf);
    // The root follows the leaves and hides where they start.
    p.poly({{44, 26}, {72, 30}, {24, 92}}, {0xF0, 0x84, 0x20, 255});
}

void onion(SignPen& p) {
    const Rgba skin{0xC8, 0x8C, 0xB8, 255};
    p.bar(50, 34, 50, 8, 6, kLeaf);
    p.poly({{50, 18}, {62, 38}, {38, 38}}, skin);
    p.ellipse(50, 58, 30, 28, skin);
    p.bar(44, 86, 40, 94, 3, kDark);
    p.bar(56, 86, 60, 94, 3, kDark);
}

void logs(SignPen& p) {
    const Rgba bark{0x7A, 0x50, 0x2A, 255};
    const Rgba cut{0xE8, 0xC8, 0x90, 255};
    // Two logs, at y 30 to 52 and 56 to 78. The cut end has half a log's height as its radius and
    // sits on the log's right end at x 80.
    for(const int v : {30, 56}) {
        p.rect(14, v, 66, 22, bark);
        p.ellipse(80, v + 11, 9, 11, cut);
    }
    // The third log lies in front, from y 43 to 65, and covers the gap between the other two.
    p.rect(30, 43, 58, 22, shade(bark, 15));
    p.ellipse(88, 54, 9, 11, cut);
}

// k is the colour of the front. The top, 30 percent lighter, shares the edge at y 48, so one
// colour is enough for a metal.
void ingot(SignPen& p, Rgba k) {
    p.poly({{8, 78}, {92, 78}, {78, 48}, {22, 48}}, k);
    p.poly({{22, 48}, {78, 48}, {70, 34}, {30, 34}}, shade(k, 30));
}

// k colours the top, and the two sides are derived from it. All three faces meet at (50, 54), so
// that point has to move in all of them together.
void block(SignPen& p, Rgba k) {
    p.poly({{14, 38}, {50, 22}, {86, 38}, {50, 54}}, k);
    p.poly({{14, 38}, {50, 54}, {50, 90}, {14, 74}}, shade(k, -25));
    p.poly({{50, 54}, {86, 38}, {86, 74}, {50, 90}}, shade(k, -45));
}

void grapes(SignPen& p) {
    const Rgba k{0x7A, 0x3A, 0xA0, 255};
    p.ellipse(66, 18, 18, 10, kLeaf);
    static constexpr int kBerries[10][2] = {{34, 32}, {50, 32}, {66, 32}, {42, 46}, {58, 46}, {34, 60}, {50, 60}, {66, 60}, {42, 74}, {50, 88}};
    // Berries of radius 9 stand 16 apart within a row, so neighbours overlap by 2 and the bunch
    // has no holes between them.
    for(const auto& b : kBerries) p.ellipse(b[0], b[1], 9, 9, k);
}

void olives(SignPen& p) {
    p.bar(8, 88, 92, 12, 6, kWood);
    p.ellipse(26, 44, 18, 8, kLeaf);
    p.ellipse(76, 58, 18, 8, kLeaf);
    const Rgba k{0x5A, 0x6A, 0x28, 255};
    p.ellipse(38, 68, 17, 20, k);
    p.ellipse(64, 32, 17, 20, shade(k, -35));
}

void fleece(SignPen& p) {
    static constexpr int kTufts[7][2] = {{30, 44}, {50, 36}, {70, 44}, {22, 62}, {42, 60}, {62, 60}, {80, 62}};
    // The tufts overlap to form one mass; their order does not matter, since they share a colour.
    for(const auto& t : kTufts) p.ellipse(t[0], t[1], 16, 14, kWhiteS);
}

void cuirass(SignPen& p) {
    p.poly({{24, 14}, {40, 20}, {60, 20}, {76, 14}, {84, 40}, {74, 50}, {72, 88}, {28, 88}, {26, 50}, {16, 40}}, kBronze);
    p.bar(50, 26, 50, 82, 4, shade(kBronze, -30));
    p.bar(30, 60, 70, 60, 4, shade(kBronze, -30));
}

// The outline of amphora in the colour k, with a rim 20 percent lighter, so that goods kept in
// jars differ by colour alone.
void jar(SignPen& p, Rgba k) {
    p.bar(40, 26, 28, 46, 6, k);
    p.bar(60, 26, 72, 46, 6, k);
    p.ellipse(50, 60, 22, 26, k);
    p.rect(42, 18, 16, 20, k);
    p.rect(36, 12, 28, 7, shade(k, 20));
}

void bread(SignPen& p) {
    const Rgba crust{0xC8, 0x8A, 0x40, 255};
    p.ellipse(50, 58, 40, 26, crust);
    for(int i = 0; i < 3; ++i) p.bar(30 + i * 18, 46, 38 + i * 18, 66, 4, shade(crust, 40));
}

void orange(SignPen& p) {
    p.ellipse(62, 20, 16, 8, kLeaf);
    p.ellipse(48, 58, 32, 32, {0xF8, 0x94, 0x1C, 255});
    p.dot(38, 48, 5, {0xFC, 0xC8, 0x80, 255});
}

void chariot(SignPen& p) {
    // The pole runs from under the car, which covers its near end, and the wheel goes last because
    // it stands in front of both.
    p.bar(50, 60, 92, 40, 5, kWood);
    p.poly({{14, 30}, {56, 30}, {56, 60}, {14, 60}}, kRed);
    p.ellipse(34, 70, 20, 20, kWood);
    p.ellipse(34, 70, 8, 8, kGold);
}

// draw is a plain function pointer taking just the pen. Pictograms with a further parameter, such
// as a colour or a turn, are wrapped in lambdas without captures, which convert to such a pointer.
struct SignDef {
    const char* name;
    void (*draw)(SignPen&);
};

// Searched from the top, so the first of two equal names would win. The name is the key by which
// callers ask for a pictogram, so renaming one breaks the descriptions that use it.
const SignDef kSigns[] = {
    {"house", house},
    {"villa", villa},
    {"palace", palace},
    {"temple", temple},
    {"column", column},
    {"granary", granary},
    {"crate", crate},
    {"amphora", amphora},
    {"stall", stall},
    {"tower", tower},
    {"wall", wall},
    {"bridge", bridge},
    {"track", track},
    {"obelisk", obelisk},
    {"pyramid", pyramid},
    {"sheaf", sheaf},
    {"tree", [](SignPen& p) { tree(p, false); }},
    {"fruittree", [](SignPen& p) { tree(p, true); }},
    {"sheep", sheep},
    {"fish", fish},
    {"pickaxe", pickaxe},
    {"hammer", hammer},
    {"statue", statue},
    {"ship", ship},
    {"drop", drop},
    {"healing", healing},
    {"bucket", bucket},
    {"coin", coin},
    {"mask", mask},
    {"scroll", scroll},
    {"book", book},
    {"gear", gear},
    {"vase", vase},
    {"star", star},
    {"laurel", laurel},
    {"discus", discus},
    {"helmet", helmet},
    {"shield", shield},
    {"swords", swords},
    {"flower", flower},
    {"horse", horse},
    {"map", map},
    {"globe", globe},
    {"road", road},
    {"roadblock", roadblock},
    {"shovel", shovel},
    {"undo", undo},
    {"check", check},
    {"cross", cross},
    {"exclaim", exclaim},
    {"arrowright", [](SignPen& p) { arrow(p, 0); }},
    {"arrowdown", [](SignPen& p) { arrow(p, 1); }},
    {"arrowleft", [](SignPen& p) { arrow(p, 2); }},
    {"arrowup", [](SignPen& p) { arrow(p, 3); }},
    {"flame", flame},
    {"crack", crack},
    {"wave", wave},
    {"volcano", volcano},
    {"rubble", rubble},
    {"skull", skull},
    {"claw", claw},
    {"lightning", lightning},
    {"sun", sun},
    {"flag", flag},
    {"brush", brush},
    {"meadow", meadow},
    {"fertile", fertile},
    {"forest", forest},
    {"lake", lake},
    {"sealife", sealife},
    {"rocks", rocks},
    {"scrub", scrub},
    {"elevation", elevation},
    {"warship", warship},
    {"invasion", invasion},
    {"territory", territory},
    {"deer", deer},
    {"urchin", urchin},
    {"meat", meat},
    {"cheese", cheese},
    {"carrot", carrot},
    {"onion", onion},
    {"logs", logs},
    {"bronze", [](SignPen& p) { ingot(p, kBronze); }},
    {"orichalc", [](SignPen& p) { ingot(p, {0x3C, 0xB4, 0xA0, 255}); }},
    {"marble", [](SignPen& p) { block(p, kWhiteS); }},
    {"blackmarble", [](SignPen& p) { block(p, {0x50, 0x50, 0x58, 255}); }},
    {"grapes", grapes},
    {"olives", olives},
    {"fleece", fleece},
    {"cuirass", cuirass},
    {"oil", [](SignPen& p) { jar(p, {0xA8, 0xA8, 0x30, 255}); }},
    {"wine", [](SignPen& p) { jar(p, {0x8A, 0x20, 0x40, 255}); }},
    {"bread", bread},
    {"orange", orange},
    {"chariot", chariot},

    // No pictogram: the plate of a button that carries its own text.
    {"blank", [](SignPen&) {}},
};

// Returns a pointer into the constant table, which stays valid for the whole run, or null for a
// name it does not hold.
const SignDef* findSign(const std::string& name) {
    for(const SignDef& s : kSigns) {
        if(name == s.name) return &s;
    }
    return nullptr;
}

} // namespace

} // namespace pictograms

// Covers both sources that drawSign draws from, so the two have to be kept in step. "blank" counts
// as known although it draws nothing.
bool knownSign(const std::string& name) { return pictograms::findSign(name) != nullptr || knownWorldSign(name); }

void drawSign(SignPen& pen, const std::string& name) {
    // A name in this table hides a world sign of the same name. Names not found here go on to
    // drawWorldSign unchecked, so a caller that has to tell an unknown name apart asks knownSign
    // first.
    if(const auto* const s = pictograms::findSign(name)) {
        s->draw(pen);
    } else {
        drawWorldSign(pen, name);
    }
}

void drawSign(Canvas& c, const std::string& name, int x, int y, int w, int h, bool greyed) {
    // The pictogram is square, so it takes the shorter side and is centred along the longer one: a
    // 40 x 30 box gives a side of 30, moved 5 to the right. An odd remainder leaves the extra
    // pixel on the right or at the bottom.
    const int side = std::min(w, h);
    // Below 4 pixels nothing is drawn, which also covers boxes of zero or negative size.
    if(side < 4) return;
    SignPen pen(c, x + (w - side) / 2, y + (h - side) / 2, side, greyed);
    drawSign(pen, name);
}

} // namespace artgen
