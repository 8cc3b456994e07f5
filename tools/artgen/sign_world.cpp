// The pictures of the world map: the cities by kind, nation and state, their
// banners, their strength, wealth and unrest, the armies on their way and
// the heroes who travel with them. Each stands on a transparent ground so
// that the map shows around it.
#include "sign_world.h"

#include "sign.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace artgen {

// Its own namespace: the pictograms' file has pieces of the same names.
namespace worldmap {

using palette::kStoneS;
using palette::kTerracotta;
using palette::kWood;
using palette::kGold;
using palette::kWater;
using palette::kSteel;
using palette::kRed;
using palette::kWhiteS;
using palette::kDark;
using palette::kParchment;
using palette::kBronze;

namespace {

// Colours the shared palette is not used for here. The last value of each is the alpha: 255 is
// opaque, so a shape hides what was drawn before it, and the drawing order in the functions below
// decides what ends up in front.
const Rgba kEarth{0xC8, 0xB0, 0x80, 255};
const Rgba kGrass{0x7C, 0xB0, 0x50, 255};
const Rgba kSkin{0xE0, 0xA8, 0x78, 255};
const Rgba kSmoke{0x78, 0x74, 0x70, 255};
const Rgba kOrichalc{0x3C, 0xB4, 0xA0, 255};
const Rgba kCrystal{0x9C, 0xE8, 0xF0, 255};

// The nations in their order, each with its colour.
struct Nation {
    // Becomes part of the lookup names, as in "city-greek" and "army-greek-2", so a change here
    // renames those pictures for whoever asks for them.
    const char* name;
    Rgba colour;
};
// The position in this table picks the drawing function at the same position in kNationCities. The
// size is fixed at 10: with fewer entries the rest would hold null names, which makeWorldSigns
// would turn into strings, and that is undefined behaviour.
const std::array<Nation, 10> kNations{{
    {"greek", {0x3C, 0x6C, 0xD0, 255}},
    {"trojan", {0xD8, 0x90, 0x30, 255}},
    {"persian", {0x8C, 0x46, 0xB4, 255}},
    {"centaur", {0x7A, 0x5A, 0x32, 255}},
    {"amazon", {0xC8, 0x3C, 0x64, 255}},
    {"egyptian", {0xE0, 0xC0, 0x50, 255}},
    {"mayan", {0x3C, 0xA0, 0x50, 255}},
    {"phoenician", {0xA0, 0x28, 0x5A, 255}},
    {"oceanid", {0x40, 0xC0, 0xD8, 255}},
    {"atlantean", kOrichalc},
}};

// ---- pieces ----

void ground(SignPen& p, Rgba k) { p.ellipse(50, 86, 46, 12, k); }

// A house with a gabled roof: walls from (x, y), w wide and h high.
void house(SignPen& p, int x, int y, int w, int h, Rgba wall, Rgba roof) {
    // The roof reaches 5 past the walls on both sides and starts 1 below their top, so no gap
    // shows between them. With y = 52 and h = 30 the ridge is at 52 - 22 = 30, as the division
    // drops the fraction.
    p.rect(x, y, w, h, wall);
    p.poly({{x - 5, y + 1}, {x + w / 2, y - h * 3 / 4}, {x + w + 5, y + 1}}, roof);
    p.rect(x + w / 2 - 4, y + h - 12, 8, 12, kDark);
}

// A pole at x from the ground up to top, with a pennant.
void pennant(SignPen& p, int x, int top, Rgba k) {
    p.bar(x, 90, x, top, 5, kWood);
    p.poly({{x + 2, top}, {x + 20, top + 7}, {x + 2, top + 14}}, k);
}

// A round tower with crenels, its top at y.
void tower(SignPen& p, int x, int y, int w, Rgba stone) {
    // The wall always ends at 84, whatever y is, so towers of different height share one foot
    // line. The crenels sit on top, from y - 6 to y; for w = 22 they start 0, 8 and 17 from the
    // left edge and are 4 wide.
    p.rect(x, y, w, 84 - y, stone);
    for(int i = 0; i < 3; ++i) p.rect(x + i * w * 2 / 5, y - 6, w / 5, 6, stone);
}

// Stakes of a plot still to be settled, joined by a cord.
void plot(SignPen& p, Rgba marker) {
    // Ground first, then the cords, then the stakes over the cord ends, and the tall marker post
    // with its cloth last. The stakes are listed in order round the plot, because each cord runs
    // from one to the next.
    ground(p, kGrass);
    static constexpr int kStakes[4][2] = {{18, 84}, {50, 74}, {82, 84}, {50, 94}};
    for(int i = 0; i < 4; ++i) {
        const auto& a = kStakes[i];
        // The remainder closes the ring: the last stake, i = 3, is tied back to stake 0. Both cord
        // ends are 8 above the foot, half the height of a stake.
        const auto& b = kStakes[(i + 1) % 4];
        p.bar(a[0], a[1] - 8, b[0], b[1] - 8, 2, kDark);
    }
    for(const auto& s : kStakes) p.bar(s[0], s[1], s[0], s[1] - 16, 5, kWood);
    p.bar(50, 80, 50, 20, 5, kWood);
    p.poly({{52, 20}, {60, 22}, {60, 54}, {52, 50}}, marker);
}

// ---- the player's cities ----

void parentCity(SignPen& p, bool atlantean) {
    // Both variants share the ground, the wall, the gate and the red pennant; only the building
    // behind the wall and the stone colour differ. That building is drawn first, so that the wall
    // covers its foot.
    ground(p, kEarth);
    const Rgba stone = atlantean ? Rgba{0xA8, 0xC8, 0xC8, 255} : kStoneS;
    if(atlantean) {
        p.ellipse(50, 42, 22, 20, kOrichalc);
        p.poly({{50, 4}, {57, 30}, {43, 30}}, kCrystal);
    } else {
        p.rect(28, 34, 44, 22, kWhiteS);
        for(int i = 0; i < 4; ++i) p.rect(31 + i * 11, 36, 4, 18, shade(kWhiteS, -25));
        p.poly({{22, 35}, {50, 14}, {78, 35}}, kGold);
    }
    p.rect(8, 56, 84, 28, stone);
    // Six crenels of 9 with gaps of 6: the last one starts at 8 + 75 = 83 and ends at 92, flush
    // with the right end of the wall below. A change of width or step needs the other values to
    // follow.
    for(int i = 0; i < 6; ++i) p.rect(8 + i * 15, 50, 9, 6, stone);
    p.rect(42, 66, 16, 18, kDark);
    pennant(p, 86, 8, kRed);
}

// Smaller than the parent city and without a wall, but with the same red pennant as the mark of
// the player. In the atlantean variant each dome is centred on the top edge of its block, so its
// lower half lies over the wall.
void colony(SignPen& p, bool atlantean) {
    ground(p, kEarth);
    if(atlantean) {
        p.rect(14, 54, 34, 28, kStoneS);
        p.ellipse(31, 54, 17, 14, kOrichalc);
        p.rect(52, 60, 26, 22, kStoneS);
        p.ellipse(65, 60, 13, 10, kOrichalc);
    } else {
        house(p, 14, 52, 32, 30, kStoneS, kRed);
        house(p, 52, 60, 26, 22, kStoneS, kTerracotta);
    }
    pennant(p, 84, 10, kRed);
}

// ---- the cities of the nations ----

void greekCity(SignPen& p, Rgba k) {
    // The steps carry five columns at a distance of 15, from x = 16 to 84. The beam and the gable
    // come after them; the beam ends at 45 and so overlaps the column tops at 44 by one unit. The
    // nation's colour is in the gable.
    ground(p, kEarth);
    p.rect(12, 76, 76, 8, kStoneS);
    for(int i = 0; i < 5; ++i) p.rect(16 + i * 15, 44, 8, 32, kWhiteS);
    p.rect(12, 38, 76, 7, kStoneS);
    p.poly({{8, 39}, {50, 12}, {92, 39}}, k);
}

// The towers come after the wall and overlap its ends. The flags are drawn by hand and not with
// pennant(), whose pole runs down to 90 and would cross the tower; here the poles stop at 24, the
// top of the crenels.
void trojanCity(SignPen& p, Rgba k) {
    ground(p, kEarth);
    const Rgba stone{0xD8, 0xB8, 0x80, 255};
    p.rect(20, 48, 60, 36, stone);
    tower(p, 6, 30, 22, shade(stone, 10));
    tower(p, 72, 30, 22, shade(stone, 10));
    // The circle gives the gate its round arch: its centre is on the top edge of the rectangle and
    // its radius of 10 is half the gate's width of 20.
    p.ellipse(50, 68, 10, 10, kDark);
    p.rect(40, 68, 20, 16, kDark);
    p.bar(17, 24, 17, 6, 4, kWood);
    p.poly({{19, 6}, {34, 11}, {19, 16}}, k);
    p.bar(83, 24, 83, 6, 4, kWood);
    p.poly({{85, 6}, {100, 11}, {85, 16}}, k);
}

// The domes carry the nation's colour, the small ones in another shade of it so that they stand
// apart from the large one. The gate comes after the domes, or the middle one would cover its top.
void persianCity(SignPen& p, Rgba k) {
    ground(p, kEarth);
    p.rect(14, 52, 72, 32, kStoneS);
    p.ellipse(50, 46, 22, 22, k);
    p.ellipse(22, 52, 10, 10, shade(k, 25));
    p.ellipse(78, 52, 10, 10, shade(k, 25));
    p.rect(44, 64, 12, 20, kDark);
    p.dot(50, 20, 5, kGold);
}

// The middle tent is drawn last of the three and so stands in front, where it hides the inner
// edges of the other two. Each has its own shade of the one colour, without which they would
// merge.
void centaurCamp(SignPen& p, Rgba k) {
    ground(p, kGrass);
    p.poly({{6, 84}, {26, 40}, {46, 84}}, k);
    p.poly({{54, 84}, {74, 40}, {94, 84}}, shade(k, 20));
    p.poly({{28, 76}, {50, 26}, {72, 76}}, shade(k, 40));
    p.poly({{44, 76}, {50, 58}, {56, 76}}, kDark);
    p.ellipse(50, 90, 7, 5, {0xF0, 0x80, 0x20, 255});
}

void amazonFort(SignPen& p, Rgba k) {
    ground(p, kEarth);
    for(int i = 0; i < 8; ++i) {
        // Eight stakes, each 10 wide at a step of 11, leave a gap of one unit between neighbours
        // and span x = 8 to 95. The shades alternate so that single stakes can be told apart in a
        // small picture.
        const int x = 8 + i * 11;
        p.poly({{x, 84}, {x, 44}, {x + 5, 36}, {x + 10, 44}, {x + 10, 84}}, shade(kWood, i % 2 ? 15 : 0));
    }
    // The crescent comes from covering: gold is laid on the shield, then an ellipse in the
    // shield's colour a little to the right hides most of it. On the middle line gold stays
    // visible from x = 44 to 51. The order of these three must stay.
    p.ellipse(50, 58, 18, 18, k);
    p.ellipse(54, 58, 10, 12, kGold);
    p.ellipse(59, 58, 8, 10, k);
}

void egyptianCity(SignPen& p, Rgba k) {
    ground(p, {0xE8, 0xD0, 0x90, 255});
    p.poly({{6, 86}, {44, 20}, {82, 86}}, k);
    // The side of the pyramid turned from the light: it shares the tip (44, 20) and the right
    // corner (82, 86) with the whole face, so both have to move together.
    p.poly({{44, 20}, {82, 86}, {56, 86}}, shade(k, -25));
    p.poly({{82, 86}, {84, 30}, {90, 22}, {96, 30}, {98, 86}}, {0x8C, 0x78, 0x60, 255});
    p.dot(90, 22, 3, kGold);
}

void mayanCity(SignPen& p, Rgba k) {
    ground(p, kGrass);
    const Rgba stone{0xB8, 0xB0, 0x98, 255};
    // Terraces from the bottom up: each is 14 higher, starts 9 further in and is 18 narrower,
    // which keeps all of them centred on x = 50. The first is 80 wide at y = 74, the fourth 26
    // wide at y = 32.
    for(int i = 0; i < 4; ++i) p.rect(10 + i * 9, 74 - i * 14, 80 - i * 18, 14, shade(stone, -i * 8));
    p.rect(40, 20, 20, 14, k);
    p.poly({{36, 20}, {50, 8}, {64, 20}}, shade(k, -20));
    // The stairway runs over all four terraces and therefore has to follow them.
    p.rect(46, 36, 8, 48, shade(stone, 15));
}

// Water takes the place of the usual ground. The ship is drawn after the houses and the sail after
// the mast, so the mast shows only above the sail, from 18 to 24, and below it, from 70 to 78.
void phoenicianPort(SignPen& p, Rgba k) {
    p.ellipse(50, 88, 48, 10, kWater);
    house(p, 10, 52, 24, 24, kWhiteS, k);
    house(p, 36, 58, 20, 18, kWhiteS, shade(k, 25));
    p.poly({{58, 78}, {96, 78}, {90, 90}, {64, 90}}, kWood);
    p.bar(77, 78, 77, 18, 4, kWood);
    p.poly({{64, 24}, {90, 24}, {92, 70}, {62, 70}}, k);
    p.rect(62, 44, 30, 5, kWhiteS);
}

void oceanidPalace(SignPen& p, Rgba k) {
    p.ellipse(50, 86, 46, 12, kWater);
    p.ellipse(50, 66, 38, 34, {0xF4, 0xE4, 0xE0, 255});
    // The ribs of the shell fan out from one point, (50, 90), to x = 16, 33, 50, 67 and 84. The
    // ellipse drawn next hides the spot where they run together.
    for(int i = 0; i < 5; ++i) p.bar(50, 90, 16 + i * 17, 38, 3, shade(k, -20));
    p.ellipse(50, 84, 14, 8, k);
    p.ellipse(18, 84, 7, 5, {0xF0, 0x80, 0x90, 255});
}

// A base in the nation's colour, then the tall crystal, then the two lower ones in another shade
// at its sides. The nation's own colour shows only in the base; the crystals have a fixed one.
void atlanteanCity(SignPen& p, Rgba k) {
    ground(p, kEarth);
    p.ellipse(50, 78, 40, 10, k);
    p.poly({{50, 6}, {60, 30}, {58, 78}, {42, 78}, {40, 30}}, kCrystal);
    p.poly({{24, 30}, {31, 46}, {30, 78}, {18, 78}, {17, 46}}, shade(kCrystal, -15));
    p.poly({{76, 30}, {83, 46}, {82, 78}, {70, 78}, {69, 46}}, shade(kCrystal, -15));
    p.dot(50, 56, 5, kGold);
}

using NationCity = void (*)(SignPen&, Rgba);
// Must keep the order of kNations, as the two are joined by index alone: swapping two entries here
// would still compile but show one nation's city under another's name. A missing entry would be a
// null pointer, called when that city is drawn.
const std::array<NationCity, 10> kNationCities{greekCity, trojanCity, persianCity, centaurCamp, amazonFort,
                                               egyptianCity, mayanCity, phoenicianPort, oceanidPalace,
                                               atlanteanCity};

// ---- further places ----

void grove(SignPen& p) {
    ground(p, kGrass);
    const Rgba leaf{0x2E, 0x7A, 0x2E, 255};
    // The middle tree comes last because its crown, from 34 to 66, overlaps those beside it, which
    // reach 36 and 64. It is also taller, with its crown at 34 instead of 46.
    for(const int x : {20, 80, 50}) {
        p.rect(x - 3, 60, 6, 24, kWood);
        p.ellipse(x, x == 50 ? 34 : 46, 16, 20, x == 50 ? shade(leaf, 20) : leaf);
    }
    p.poly({{50, 48}, {55, 62}, {70, 66}, {55, 70}, {50, 86}, {45, 70}, {30, 66}, {45, 62}}, kGold);
}

void ruins(SignPen& p) {
    ground(p, {0xA0, 0x94, 0x80, 255});
    p.ellipse(30, 20, 16, 10, kSmoke);
    p.ellipse(44, 12, 12, 8, shade(kSmoke, 25));
    // Left edge and top of each column. The height is 84 less the top, so all stand on the same
    // line though broken off at different heights; the sliver added above each top makes the break
    // slanted.
    static constexpr int kColumns[4][2] = {{14, 40}, {34, 58}, {58, 34}, {78, 64}};
    for(const auto& c : kColumns) {
        p.rect(c[0], c[1], 10, 84 - c[1], kWhiteS);
        p.poly({{c[0], c[1]}, {c[0] + 10, c[1]}, {c[0] + 6, c[1] - 6}}, kWhiteS);
    }
    p.ellipse(52, 84, 12, 6, shade(kStoneS, -30));
    p.rect(64, 80, 24, 6, shade(kStoneS, -15));
}

// A city far beyond the map's edge; an arrow tells its direction (1 north,
// clockwise to 8 north-west; 0 none).
void distantCity(SignPen& p, int direction) {
    const Rgba hills{0x8C, 0x9C, 0xB4, 255};
    p.poly({{4, 86}, {22, 56}, {40, 70}, {62, 48}, {96, 86}}, hills);
    p.rect(40, 50, 10, 30, shade(hills, 35));
    p.rect(54, 58, 14, 22, shade(hills, 45));
    p.poly({{36, 50}, {45, 40}, {54, 50}}, shade(hills, 20));
    // Steps in x and y for each direction, with y growing downwards, so north is (0, -1). Entry 0
    // only fills the place, so that the direction can be used as the index without subtracting 1.
    static constexpr int kDirs[9][2] = {{0, 0}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    // Besides handling 0, this keeps any other value out of the table below. Three dots then stand
    // where the arrow would be.
    if(direction < 1 || direction > 8) {
        for(int i = 0; i < 3; ++i) p.dot(30 + i * 20, 22, 6, kGold);
        return;
    }
    const int dx = kDirs[direction][0];
    const int dy = kDirs[direction][1];
    // A diagonal step moves in both axes, so its reach is cut to 30 on each, about 42 in length,
    // to look as long as the 40 of a straight arrow.
    const int reach = dx != 0 && dy != 0 ? 30 : 40;
    const int tx = 50 + dx * reach;
    const int ty = 46 + dy * reach;
    // The shaft starts 10 behind the centre and stops 8 short of the tip point, under the head.
    // For east, direction 3, the tip point is (90, 46) and the shaft runs from (40, 46) to (82,
    // 46).
    p.bar(50 - dx * 10, 46 - dy * 10, tx - dx * 8, ty - dy * 8, 10, kGold);
    // The head: a triangle across the shaft at the tip.
    const int nx = -dy;
    // (nx, ny) is the direction turned by a right angle and spreads the base of the head to both
    // sides. For east it is (0, 1), which gives the corners (96, 46), (76, 60) and (76, 32).
    // Pointing north, the tip lands on y = 0, the upper edge of the grid, so a longer reach would
    // leave it.
    const int ny = dx;
    p.poly({{tx + dx * 6, ty + dy * 6}, {tx - dx * 14 + nx * 14, ty - dy * 14 + ny * 14},
            {tx - dx * 14 - nx * 14, ty - dy * 14 - ny * 14}},
           kRed);
}

// ---- banners, strength, wealth, unrest ----

void bannerOfHome(SignPen& p) {
    p.bar(18, 98, 18, 2, 6, kWood);
    p.rect(21, 6, 64, 54, kRed);
    p.rect(21, 60, 64, 8, kGold);
    p.poly({{53, 14}, {58, 28}, {72, 30}, {61, 38}, {65, 52}, {53, 44}, {41, 52}, {45, 38}, {34, 30}, {48, 28}}, kGold);
}

// The notch at (70, 32) in the outline gives the flag its two tails. The band, the gold disc and
// its red centre lie on each other in that order.
void bannerOfSubject(SignPen& p) {
    p.bar(18, 98, 18, 2, 6, kWood);
    p.poly({{21, 6}, {92, 12}, {70, 32}, {92, 52}, {21, 58}}, kRed);
    p.rect(21, 24, 56, 14, kWhiteS);
    p.ellipse(42, 31, 12, 12, kGold);
    p.dot(42, 31, 4, kRed);
    p.dot(18, 4, 6, kGold);
}

// The ally's flag, its free edge waving with the frame.
void bannerOfAlly(SignPen& p, int frame) {
    // One round of six heights. Each of the three moving columns reads it two frames further on
    // than the one before, so the cloth bends instead of shifting as a whole: frame 0 gives 0, 8,
    // 0 and frame 1 gives 5, 5, -5. The remainder makes frame 6 equal frame 0; a negative frame
    // would index outside the table.
    static constexpr int kWave[6] = {0, 5, 8, 5, 0, -5};
    const Rgba blue{0x30, 0x60, 0xD0, 255};
    p.bar(18, 98, 18, 2, 6, kWood);
    const int a = kWave[frame % 6];
    const int b = kWave[(frame + 2) % 6];
    const int c = kWave[(frame + 4) % 6];
    // The corners at x = 21 get no offset, which keeps the cloth on its pole. Upper and lower edge
    // take the same offset in each column, so the flag stays 50 high. The emblem below moves with
    // the middle offset b.
    p.poly({{21, 6}, {44, 6 + a}, {68, 6 + b}, {92, 6 + c}, {92, 56 + c}, {68, 56 + b}, {44, 56 + a}, {21, 56}}, blue);
    p.ellipse(56, 31 + b, 12, 12, kWhiteS);
    p.bar(50, 26 + b, 62, 36 + b, 4, {0x3E, 0x9A, 0x38, 255});
}

void disc(SignPen& p) {
    p.ellipse(50, 50, 47, 47, kParchment);
}

// Military strength 1 to 5: a helmet over as many red pips.
void strength(SignPen& p, int level) {
    disc(p);
    // A pen on a smaller square inside this one; the helmet pictogram, drawn on its own full grid,
    // thereby shrinks to the upper part of the disc and leaves room for the pips.
    SignPen top = p.inner(22, 2, 60);
    drawSign(top, "helmet");
    // The row is centred on x = 50 for every level: the first pip moves 9 to the left for each
    // further one, and they are 18 apart. Level 3 gives 32, 50 and 68.
    for(int i = 0; i < level; ++i) p.ellipse(50 - (level - 1) * 9 + i * 18, 78, 7, 7, kRed);
}

// Wealth 1 to 5: a stack of as many coins, its middle at the disc's.
void wealth(SignPen& p, int level) {
    disc(p);
    // The lowest coin sinks by 6 for each further coin while the coins are 12 apart, so the middle
    // of the stack stays at y = 52. Level 1 has one coin at 52, level 5 has them at 76, 64, 52, 40
    // and 28.
    const int bottom = 52 + (level - 1) * 6;
    p.ellipse(54, bottom + 6, 30, 10, shade(kParchment, -30));
    // From the bottom up, since each coin has to cover the upper part of the one beneath it. The
    // two alternating golds keep the edges visible.
    for(int i = 0; i < level; ++i) {
        const int y = bottom - i * 12;
        p.ellipse(50, y, 30, 11, i % 2 ? shade(kGold, -15) : kGold);
        p.ellipse(50, y - 1, 14, 5, shade(kGold, 35));
    }
}

// Unrest: a torch raised, its flame flickering with the frame.
void unrest(SignPen& p, int frame) {
    // Sideways lean and drop of the flame's tip for each frame. As y grows downwards, a larger
    // kHeight makes a lower flame: frame 2 puts the tip at (60, 34), frame 5 at (42, 26).
    static constexpr int kLean[6] = {0, 6, 10, 4, -4, -8};
    static constexpr int kHeight[6] = {8, 4, 10, 14, 6, 2};
    const int l = kLean[frame % 6];
    const int t = kHeight[frame % 6];
    // The smoke follows the tip sideways in full but downwards by half, and is drawn first so that
    // the flame stands before it.
    p.ellipse(50 + l, 18 + t / 2, 14, 10, shade(kSmoke, frame * 6));
    p.bar(50, 98, 46, 60, 12, kWood);
    p.poly({{30, 62}, {34, 42}, {44, 48}, {50 + l, 24 + t}, {58, 46}, {66, 40}, {68, 62}}, {0xF0, 0x60, 0x10, 255});
    // The inner flame leans half as far as the outer one, which keeps it inside. The ellipse after
    // it covers the flat lower edge of both flames at y = 62.
    p.poly({{40, 62}, {46, 50}, {50 + l / 2, 38 + t}, {56, 50}, {60, 62}}, kGold);
    p.ellipse(50, 64, 16, 5, {0xB0, 0x30, 0x20, 255});
}

// ---- armies and heroes ----

void soldier(SignPen& p, int x, Rgba shield, Rgba crest) {
    // Drawn from back to front: legs, body, head, helmet, crest, spear, and the shield last over
    // the body. All is placed relative to x and takes up about 16 to its left and 12 to its right,
    // which the spacing in army() has to allow for.
    p.bar(x - 4, 94, x - 3, 70, 5, kDark);
    p.bar(x + 4, 94, x + 3, 70, 5, kDark);
    p.rect(x - 8, 46, 16, 26, shade(crest, -30));
    p.ellipse(x, 36, 8, 9, kSkin);
    p.poly({{x - 9, 34}, {x - 8, 24}, {x, 20}, {x + 8, 24}, {x + 9, 34}}, kBronze);
    p.poly({{x - 6, 22}, {x, 10}, {x + 6, 22}}, crest);
    p.bar(x + 11, 96, x + 11, 8, 3, kSteel);
    p.ellipse(x - 6, 62, 10, 14, shield);
}

// size 1 to 3 soldiers; the player's own carry his red standard.
void army(SignPen& p, int size, Rgba shield, bool own) {
    // One row for each size, with the places of its soldiers; the zeros are never read, as the
    // loop stops at size. The size must be 1 to 3, since size - 1 picks the row unchecked.
    static constexpr int kXs[3][3] = {{52, 0, 0}, {38, 70, 0}, {30, 56, 82}};
    // The standard comes before the soldiers because its cloth reaches x = 30, where the first of
    // three soldiers stands; his crest then lies over it.
    if(own) {
        p.bar(8, 96, 8, 4, 5, kWood);
        p.rect(10, 4, 20, 16, kRed);
        p.dot(20, 12, 4, kGold);
    }
    // The player's soldiers have a red crest whatever their shield, so those with the atlantean
    // shield are still known as his. Other nations get a shade of their own colour.
    const Rgba crest = own ? kRed : shade(shield, 30);
    for(int i = 0; i < size; ++i) soldier(p, kXs[size - 1][i], shield, crest);
}

// The gold disc shows only as a rim 9 wide round the dark one, which is the ground for the hero's
// sign.
void medallion(SignPen& p) {
    p.ellipse(50, 50, 47, 47, kGold);
    p.ellipse(50, 50, 38, 38, {0x28, 0x34, 0x64, 255});
}

void heroHelmet(SignPen& p) { drawSign(p, "helmet"); }

// Four straight bars stand in for the curve of the bow, each starting where the last one ended.
// The string joins the two outer ends at x = 30.
void heroBow(SignPen& p) {
    p.bar(30, 14, 60, 30, 8, kWood);
    p.bar(60, 30, 66, 50, 8, kWood);
    p.bar(66, 50, 60, 70, 8, kWood);
    p.bar(60, 70, 30, 86, 8, kWood);
    p.bar(30, 14, 30, 86, 2, kWhiteS);
    p.bar(20, 50, 86, 50, 4, kSteel);
    p.poly({{94, 50}, {82, 42}, {82, 58}}, kSteel);
}

// Wing and legs come before the body so that it covers where they join; neck and head follow in
// the same white and merge with it.
void heroWingedHorse(SignPen& p) {
    p.poly({{40, 44}, {30, 10}, {62, 26}, {56, 46}}, kGold);
    p.bar(30, 60, 24, 86, 6, kWhiteS);
    p.bar(62, 60, 68, 86, 6, kWhiteS);
    p.ellipse(46, 56, 26, 13, kWhiteS);
    p.poly({{62, 54}, {70, 26}, {82, 28}, {76, 56}}, kWhiteS);
    p.ellipse(82, 30, 9, 7, kWhiteS);
}

void heroClub(SignPen& p) {
    p.ellipse(36, 38, 22, 22, {0xD0, 0x98, 0x40, 255});
    p.ellipse(36, 40, 12, 12, {0xE8, 0xC0, 0x80, 255});
    p.poly({{58, 90}, {66, 90}, {86, 26}, {72, 20}}, kWood);
    p.dot(76, 34, 4, shade(kWood, -30));
}

void heroFleece(SignPen& p) {
    p.bar(12, 20, 88, 20, 6, kWood);
    p.poly({{30, 22}, {70, 22}, {78, 56}, {64, 86}, {36, 86}, {22, 56}}, kGold);
    static constexpr int kCurls[5][2] = {{38, 40}, {60, 40}, {50, 58}, {38, 72}, {62, 72}};
    for(const auto& c : kCurls) p.ellipse(c[0], c[1], 7, 6, shade(kGold, 30));
}

void heroShip(SignPen& p) { drawSign(p, "ship"); }

// The sword lies behind the shield, which is drawn after it and leaves only the ends of the blade
// and the hilt in view.
void heroMirrorShield(SignPen& p) {
    p.bar(14, 86, 80, 14, 8, kSteel);
    p.bar(22, 64, 36, 78, 6, kGold);
    p.ellipse(56, 58, 28, 28, shade(kSteel, -15));
    p.ellipse(56, 58, 14, 14, {0x5A, 0x9A, 0x48, 255});
    p.dot(51, 55, 3, kDark);
    p.dot(61, 55, 3, kDark);
}

// The walls are one line wound inwards, each bar starting where the last ended. The outer ring
// stays open on the left between y = 14 and 30, and the way from there leads round to the red spot
// in the middle.
void heroLabyrinth(SignPen& p) {
    const Rgba wall{0xE0, 0xC0, 0x78, 255};
    p.bar(14, 14, 86, 14, 6, wall);
    p.bar(86, 14, 86, 86, 6, wall);
    p.bar(86, 86, 14, 86, 6, wall);
    p.bar(14, 86, 14, 30, 6, wall);
    p.bar(14, 30, 70, 30, 6, wall);
    p.bar(70, 30, 70, 70, 6, wall);
    p.bar(70, 70, 30, 70, 6, wall);
    p.bar(30, 70, 30, 48, 6, wall);
    p.ellipse(50, 52, 10, 10, kRed);
}

using HeroDraw = void (*)(SignPen&);
// By hero type: the helmet, the bow, the winged horse, the club and the
// lion's head, the fleece, the ship, the mirror shield, the labyrinth.
const std::array<HeroDraw, 8> kHeroes{heroHelmet, heroBow, heroWingedHorse, heroClub,
                                      heroFleece, heroShip, heroMirrorShield, heroLabyrinth};

using WorldSigns = std::vector<std::pair<std::string, std::function<void(SignPen&)>>>;

// Builds the full list of names, 95 in all. The drawing functions run long after this one has
// returned, so the lambdas capture their numbers, colours and function pointers by value; a
// reference to a loop variable would dangle.
WorldSigns makeWorldSigns() {
    WorldSigns s;
    s.emplace_back("city-parent", [](SignPen& p) { parentCity(p, false); });
    s.emplace_back("city-parent-atlantean", [](SignPen& p) { parentCity(p, true); });
    s.emplace_back("city-colony", [](SignPen& p) { colony(p, false); });
    s.emplace_back("city-colony-atlantean", [](SignPen& p) { colony(p, true); });
    s.emplace_back("city-site", [](SignPen& p) { plot(p, kRed); });
    s.emplace_back("city-site-atlantean", [](SignPen& p) { plot(p, kOrichalc); });
    for(size_t n = 0; n < kNations.size(); ++n) {
        const Nation nation = kNations[n];
        const NationCity draw = kNationCities[n];
        s.emplace_back(std::string("city-") + nation.name, [draw, nation](SignPen& p) { draw(p, nation.colour); });
        // The ranges of these loops are what keeps the arguments valid: army() and the frame and
        // hero tables don't check theirs. A wider range here needs longer tables there.
        for(int size = 1; size <= 3; ++size) {
            s.emplace_back("army-" + std::string(nation.name) + "-" + std::to_string(size),
                           [nation, size](SignPen& p) { army(p, size, nation.colour, false); });
        }
    }
    for(int size = 1; size <= 3; ++size) {
        s.emplace_back("army-own-" + std::to_string(size), [size](SignPen& p) { army(p, size, kRed, true); });
        s.emplace_back("army-own-atlantean-" + std::to_string(size),
                       [size](SignPen& p) { army(p, size, kOrichalc, true); });
    }
    s.emplace_back("city-grove", grove);
    s.emplace_back("city-ruins", ruins);
    // Starts at 0, unlike the sizes and levels, because "city-distant-0" is the picture without a
    // direction.
    for(int d = 0; d <= 8; ++d) {
        s.emplace_back("city-distant-" + std::to_string(d), [d](SignPen& p) { distantCity(p, d); });
    }
    s.emplace_back("banner-home", bannerOfHome);
    s.emplace_back("banner-subject", bannerOfSubject);
    for(int f = 0; f < 6; ++f) {
        s.emplace_back("banner-ally-" + std::to_string(f), [f](SignPen& p) { bannerOfAlly(p, f); });
        s.emplace_back("unrest-" + std::to_string(f), [f](SignPen& p) { unrest(p, f); });
    }
    for(int l = 1; l <= 5; ++l) {
        s.emplace_back("strength-" + std::to_string(l), [l](SignPen& p) { strength(p, l); });
        s.emplace_back("wealth-" + std::to_string(l), [l](SignPen& p) { wealth(p, l); });
    }
    for(size_t h = 0; h < kHeroes.size(); ++h) {
        const HeroDraw draw = kHeroes[h];
        s.emplace_back("hero-" + std::to_string(h), [draw](SignPen& p) {
            medallion(p);
            // Needs a name of its own: the drawing functions take the pen by non-const reference,
            // to which a temporary can't bind. The medallion is drawn with the outer pen, the sign
            // with this one in the middle 60 of the grid.
            SignPen inside = p.inner(20, 20, 60);
            draw(inside);
        });
    }
    return s;
}

// The list is built once, on the first call, and never changes afterwards, so the returned pointer
// stays valid until the program ends. The search goes from the front: if a name were listed twice,
// the first entry would win. Null for an unknown name, the empty one included.
const std::function<void(SignPen&)>* findWorldSign(const std::string& name) {
    static const WorldSigns signs = makeWorldSigns();
    for(const auto& [n, draw] : signs) {
        if(n == name) return &draw;
    }
    return nullptr;
}

} // namespace

} // namespace worldmap

// Uses the same search as drawWorldSign, so the two can't disagree about which names exist.
bool knownWorldSign(const std::string& name) { return worldmap::findWorldSign(name) != nullptr; }

// False means that the name is unknown and the pen was not touched, so a caller can still draw
// something else in its place.
bool drawWorldSign(SignPen& pen, const std::string& name) {
    const auto* const draw = worldmap::findWorldSign(name);
    if(!draw) return false;
    (*draw)(pen);
    return true;
}

} // namespace artgen
