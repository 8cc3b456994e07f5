// The figure painter and the description statements the figure sheets use.
#include <gtest/gtest.h>

#include <string>

#include "artgentestutil.h"
#include "mark.h"
#include "paint.h"
#include "paint_figure.h"
#include "parser.h"
#include "sheets.h"

using namespace artgen;
using artgen::test::modelOf;

namespace {

// Draws one figure on a new image of the given size. Canvas wraps the image, so the strokes land
// in img, and nothing carries over from an earlier call: two results can be compared byte by byte
// through px.
Image paint(const FigureLook& look, const FigurePose& pose, Size size, Point contact) {
    Image img(size.w, size.h);
    Canvas c(img);
    paintFigure(c, look, pose, contact);
    return img;
}

// Swaps left and right: column x takes the pixel of column w - 1 - x, so in an image 47 wide,
// column 20 comes from column 26. Alpha is copied too, so a flipped image can be compared with a
// painted one in full.
Image flipped(const Image& img) {
    Image out(img.w, img.h);
    for(int y = 0; y < img.h; ++y) {
        for(int x = 0; x < img.w; ++x) {
            const Rgba p = img.get(img.w - 1 - x, y);
            uint8_t* q = out.at(x, y);
            q[0] = p.r;
            q[1] = p.g;
            q[2] = p.b;
            q[3] = p.a;
        }
    }
    return out;
}

// Builds a look from a sheet that has just a name and a family, through the same lookOf that the
// settler test uses on the program's own sheets. The colour is fixed, so two looks differ through
// family and name alone.
FigureLook look(const char* family, const char* name = "someone") {
    Sheet s;
    s.name = name;
    s.family = family;
    return lookOf(s, {0x3C, 0x78, 0xD8, 255});
}

// A direction of -1 stands for a row without a facing, as in the strip rows of
// PoseOfARowFromItsBlocks.
FigurePose pose(const char* role, int frame, int frames, int direction) {
    FigurePose p;
    p.role = role;
    p.frame = frame;
    p.frames = frames;
    p.direction = direction;
    return p;
}

// Opaque and half-opaque pixels: the painted area.
struct Painted {
    // The bounds start inside out, so the first painted pixel sets all four through min and max.
    // If nothing is painted they stay that way, and x1 - x0 is far below zero instead of looking
    // like a small figure.
    int x0 = 1 << 20, x1 = -1, y0 = 1 << 20, y1 = -1;
    int maxAlpha = 0;
    int count = 0;
};
// Rows from skipBelow downwards are not scanned. The default is larger than the test images, so
// without the argument the whole height counts.
Painted paintedOf(const Image& img, int skipBelow = 1 << 20) {
    Painted p;
    for(int y = 0; y < std::min(img.h, skipBelow); ++y) {
        for(int x = 0; x < img.w; ++x) {
            const Rgba c = img.get(x, y);
            // The shadow is known by its exact value, black at alpha 90. Counted in, it would
            // stretch the bounds and spoil the checks of where the feet end and whether a figure
            // is taller than wide. Black at another alpha still counts as figure.
            if(c.a == 0 || (c.r == 0 && c.g == 0 && c.b == 0 && c.a == 90)) continue; // shadow
            p.x0 = std::min(p.x0, x);
            p.x1 = std::max(p.x1, x);
            p.y0 = std::min(p.y0, y);
            p.y1 = std::max(p.y1, y);
            p.maxAlpha = std::max(p.maxAlpha, static_cast<int>(c.a));
            ++p.count;
        }
    }
    return p;
}

// Counts exact matches, so pixels blended with a neighbour or the background do not add to n. A
// count above 0 thus means that some pixel carries the colour unmixed.
int countColour(const Image& img, Rgba c) {
    int n = 0;
    for(int y = 0; y < img.h; ++y) {
        for(int x = 0; x < img.w; ++x) n += img.get(x, y) == c ? 1 : 0;
    }
    return n;
}

} // namespace

TEST(ArtFigure, FacingTurnsClockwiseFromTheTopRight) {
    // (sign of x, sign of y) on screen: 0 top-right, 1 right, 2 bottom-right,
    // 3 bottom, 4 bottom-left, 5 left, 6 top-left, 7 top.
    const Point signs[8] = {{1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}};
    // Gives -1, 0 or 1, so only the quadrant or axis of a direction is compared with the table,
    // not its length.
    auto sign = [](int v) { return (v > 0) - (v < 0); };
    for(int d = 0; d < 8; ++d) {
        const Point f = directionPoint(d, 8, 1024);
        EXPECT_EQ(Point(sign(f.x), sign(f.y)), signs[d]) << d;
        // The vertical is halved, as on the board.
        EXPECT_LE(std::abs(f.y), 512) << d;
    }
    // Directions 0 and 6, 1 and 5, 2 and 4 are pairs with opposite x and the same y. Directions 3
    // and 7 lie on the vertical axis and have no partner.
    for(int d = 0; d <= 2; ++d) {
        const Point f = directionPoint(d, 8, 1024);
        EXPECT_EQ(directionPoint(6 - d, 8, 1024), Point(-f.x, f.y)) << d;
    }
}

TEST(ArtFigure, DirectionsFourToSixPaintAsTwoToZeroMirrored) {
    const char* families[] = {"god", "hero", "monster", "soldier"};
    // The direction 0 given here is a placeholder; the innermost loop sets the real one before
    // each painting.
    const FigurePose poses[] = {pose("walk", 1, 12, 0), pose("fight", 3, 8, 0), pose("die", 2, 8, 0),
                                pose("rangedFight", 4, 12, 0), pose("act", 1, 16, 0)};
    for(const char* family : families) {
        // The pose is taken by value because its direction is changed below, which the const array
        // would not allow.
        for(FigurePose p : poses) {
            for(int d = 0; d <= 2; ++d) {
                SCOPED_TRACE(std::string(family) + " " + p.role + " direction " + std::to_string(d));
                p.direction = d;
                // The width is odd and the contact off centre, so a figure mirrored about its own
                // contact instead of about the image would not match.
                const Image source = paint(look(family), p, {47, 60}, {20, 58});
                p.direction = 6 - d;
                // The contact mirrors as width - x, here 27, while pixel columns mirror as width -
                // 1 - x. The contact is thus a position on the grid between pixels, not a pixel
                // index.
                const Image mirror = paint(look(family), p, {47, 60}, {47 - 20, 58});
                EXPECT_EQ(mirror.px, flipped(source).px);
                // Two blank images would pass the comparison above; this one fails for them.
                EXPECT_NE(source.px, mirror.px);
            }
        }
    }
}

TEST(ArtFigure, TheFigureStandsOnItsContactOnAShadow) {
    const Image img = paint(look("soldier"), pose("walk", 0, 12, 3), {40, 60}, {20, 55});
    EXPECT_EQ(img.get(20, 55), (Rgba{0, 0, 0, 90})); // shadow under the feet
    const Painted p = paintedOf(img);
    // Together with the next check this puts the lowest figure pixel in rows 52 to 56, around the
    // contact at 55.
    EXPECT_LE(p.y1, 56);                            // nothing below the feet
    EXPECT_GE(p.y1, 52);
    EXPECT_LT(p.x0, 20);
    EXPECT_GT(p.x1, 20);
    EXPECT_EQ(img.get(0, 0).a, 0);

    // A contact outside the image is clamped in and ticked in magenta.
    const Rgba magenta{0xE0, 0x20, 0xC0, 255};
    EXPECT_EQ(countColour(paint(look("soldier"), pose("walk", 0, 12, 3), {40, 60}, {20, 55}), magenta), 0);
    // The contact (55, 80) lies outside the 40x60 image on both axes, so it is clamped to the last
    // column and row, (39, 59), where the tick is looked for.
    const Image outside = paint(look("soldier"), pose("walk", 0, 12, 3), {40, 60}, {55, 80});
    EXPECT_EQ(outside.get(39, 59), magenta);
}

TEST(ArtFigure, LegsWeaponsAndDeath) {
    const Size size{48, 64};
    const Point contact{24, 62};
    const FigureLook soldier = look("soldier");
    // Legs alternate with the walking frame: together on 0 and 2.
    const Image w0 = paint(soldier, pose("walk", 0, 12, 1), size, contact);
    EXPECT_EQ(paint(soldier, pose("walk", 2, 12, 1), size, contact).px, w0.px);
    EXPECT_NE(paint(soldier, pose("walk", 1, 12, 1), size, contact).px, w0.px);
    // Frames 1 and 3 must differ from each other as well: the two strides put different legs
    // forward, so a single stride picture used twice would fail.
    EXPECT_NE(paint(soldier, pose("walk", 1, 12, 1), size, contact).px, paint(soldier, pose("walk", 3, 12, 1), size, contact).px);
    // The weapon swings through a fight.
    EXPECT_NE(paint(soldier, pose("fight", 0, 8, 1), size, contact).px, paint(soldier, pose("fight", 3, 8, 1), size, contact).px);
    // Dying, the figure tilts over and fades.
    const Painted upright = paintedOf(paint(soldier, pose("die", 0, 8, -1), size, contact));
    // Frame 7 is the last of 8, where tilt and fade have gone furthest. No pixel may still be
    // fully opaque, and the upright shape, taller than wide, has become wider than tall.
    const Painted fallen = paintedOf(paint(soldier, pose("die", 7, 8, -1), size, contact));
    EXPECT_EQ(upright.maxAlpha, 255);
    EXPECT_LT(fallen.maxAlpha, 255);
    EXPECT_GT(upright.y1 - upright.y0, upright.x1 - upright.x0);
    EXPECT_GT(fallen.x1 - fallen.x0, fallen.y1 - fallen.y0);
}

TEST(ArtFigure, GodsHaveHalosHeroesCapesMonstersBodies) {
    const Size size{48, 80};
    const Point contact{24, 78};
    const Rgba gold{0xD4, 0xAF, 0x37, 255};
    EXPECT_GT(countColour(paint(look("god"), pose("walk", 0, 12, 3), size, contact), gold), 0);
    // The soldier is the control: without it, gold used in some part common to both families would
    // pass for a halo.
    EXPECT_EQ(countColour(paint(look("soldier"), pose("walk", 0, 12, 3), size, contact), gold), 0);
    // The cape shows behind a hero, in the accent colour's shade; a soldier
    // of the same colours has none.
    const FigureLook hero = look("hero");
    // The expected shade must come from the same function and the same step of -25 as the
    // painter's cape, since countColour accepts exact matches only. A change of the step has to be
    // made in both places.
    const Rgba cape = shade(hero.accent, -25);
    // Direction 7 faces up the screen, which turns the back, and so the cape, towards the viewer.
    EXPECT_GT(countColour(paint(hero, pose("walk", 0, 12, 7), size, contact), cape), 0);
    // Copying the hero's look and changing just the family keeps the colours equal, so a missing
    // cape cannot be put down to a different accent.
    FigureLook soldier = hero;
    soldier.family = "soldier";
    EXPECT_EQ(countColour(paint(soldier, pose("walk", 0, 12, 7), size, contact), cape), 0);
    // A monster is wider than tall, a soldier taller than wide.
    const Painted m = paintedOf(paint(look("monster", "beast"), pose("walk", 0, 12, 1), {90, 60}, {45, 58}));
    const Painted s = paintedOf(paint(look("soldier"), pose("walk", 0, 12, 1), {90, 60}, {45, 58}));
    EXPECT_GT(m.x1 - m.x0, m.y1 - m.y0);
    EXPECT_GT(s.y1 - s.y0, s.x1 - s.x0);
}

TEST(ArtFigure, PoseOfARowFromItsBlocks) {
    const Model m = modelOf("sheet hoplite family soldier\n"
                            "  dir8 2 walk size 10x10\n"
                            "  strip 3 die size 10x10\n"
                            "  empty 1\n"
                            "  dir8 1 fight size 10x10\n");
    // An ASSERT, because front() on an empty list is undefined and the test must stop here.
    ASSERT_FALSE(m.sheets.empty());
    const Sheet& s = m.sheets.front();
    struct Case {
        int row;
        const char* role;
        int frame;
        int frames;
        int direction;
    };
    // The blocks take rows in order: 0-15 for two frames of eight directions, 16-18 for the strip,
    // 19 empty, 20-27 for the fight. Within a dir8 block the frame is the offset / 8 and the
    // direction the remainder: row 13 is frame 1, direction 5. Frames count from the start of
    // their block, so row 18 is frame 2 of 3, and the strip has no direction.
    const Case cases[] = {{0, "walk", 0, 2, 0}, {13, "walk", 1, 2, 5}, {16, "die", 0, 3, -1}, {18, "die", 2, 3, -1},
                          {20, "fight", 0, 1, 0}, {27, "fight", 0, 1, 7}};
    for(const auto& c : cases) {
        const FigurePose p = poseOf(s, c.row);
        EXPECT_EQ(p.role, c.role) << c.row;
        EXPECT_EQ(p.frame, c.frame) << c.row;
        EXPECT_EQ(p.frames, c.frames) << c.row;
        EXPECT_EQ(p.direction, c.direction) << c.row;
    }
}

TEST(ArtFigure, SheetPagesOfFiguresCarryTheirMarks) {
    // Painted by the sheet page painter, every figure keeps its hidden mark.
    const Model m = modelOf("sheet hoplite family soldier colour vendor offsets w\n"
                            "  dir8 1 walk size 30x40\n"
                            "  strip 2 die size 40x20\n"
                            "  anchor foot +1 +1\n"
                            "table w rows 11 last 0,0\n");
    const Built built = buildTables(m);
    const BuiltSheet& b = *built.find("hoplite");
    for(int hi = 0; hi < 4; ++hi) {
        const Size size = b.pageSizes[static_cast<size_t>(hi)][0];
        const Image page = paintSheetPage(b, hi, 0, size, m.palette, &built.offsets.at("w"));
        // Painting the same page again must give the same bytes, so the painter may not depend on
        // chance or on anything left from the first call.
        EXPECT_EQ(paintSheetPage(b, hi, 0, size, m.palette, &built.offsets.at("w")).px, page.px);
        for(size_t r = 0; r < b.rows.size(); ++r) {
            const Placed& f = b.frames[static_cast<size_t>(hi)][r];
            // A negative page means that the row has no place on a page, so there is no rectangle
            // in which to look for a mark.
            if(f.page < 0) continue;
            // The mark is derived from the row number counted from 1 and the sheet's name, so a
            // figure painted in another row's place is found out. The second argument is the
            // length of a pixel row in bytes, four to a pixel.
            EXPECT_TRUE(hasMark(page.px.data(), page.w * 4, f.x, f.y, f.w, f.h, markValue(static_cast<int>(r) + 1, "hoplite"))) << r;
        }
    }
}

TEST(ArtSizeCopies, RowsTakeTheSizesOfOtherRows) {
    const Model m = modelOf("sheet walker family walker\n"
                            "  dir8 2 walk size 20x30 vary 6x6\n"
                            "  dir8 2 fight size 40x50 vary 6x6\n"
                            "  sizes 16-31 as 0-15\n");
    const Built built = buildTables(m);
    const auto& rows = built.find("walker")->rows;
    // The fight rows ask for 40x50 and the walk rows for 20x30, so the sizes can agree only if the
    // 'sizes' statement took effect.
    for(int r = 0; r < 16; ++r) EXPECT_EQ(rows[static_cast<size_t>(r + 16)].size30, rows[static_cast<size_t>(r)].size30) << r;

    struct Case {
        const char* desc;
        const char* message;
    };
    // In order: two rows against three; row 4 where a strip of 4 ends at row 3; a stored row
    // paired with a mirror, since in a dir8 block rows 4-6 mirror 2-0 and are not stored; and the
    // statement with no sheet or table open.
    const Case cases[] = {
        {"sheet walker family walker\n  strip 4 size 1x1\n  sizes 0-1 as 1-3\n", "art/desc/t.art:3: 'sizes' ranges differ in length"},
        {"sheet walker family walker\n  strip 4 size 1x1\n  sizes 2-3 as 3-4\n", "art/desc/t.art:3: row 4 is beyond the 4 rows of walker"},
        {"sheet walker family walker\n  dir8 1 size 1x1\n  sizes 0-1 as 3-4\n", "art/desc/t.art:3: row 1 of walker is stored, row 4 is not"},
        {"sizes 0 as 1\n", "art/desc/t.art:1: 'sizes' outside a sheet or table"},
    };
    for(const auto& c : cases) {
        try {
            // Reading and building both stand inside the try, as a bad statement may be reported
            // by either.
            buildTables(modelOf(c.desc));
            ADD_FAILURE() << c.desc;
        } catch(const ArtError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ArtBounds, AnchorsKeepTheirMirrorsInsideAndRowsTheirBounds) {
    // Width 40 and x 5: its mirror would have 35, beyond 30. The source is
    // clamped to 10 instead, and its mirror lands on 30.
    const auto rows = buildTables(modelOf("sheet walker family walker offsets w\n"
                                          "  dir8 1 size 40x10 anchor const 5 5\n"
                                          "  within x 4..30 y 0..10\n"
                                          "table w rows 8\n"))
                          .offsets.at("w");
    EXPECT_EQ(rows[0], (Point{10, 5}));
    // Row 6 mirrors row 0 as width - x: 40 - 10 = 30, exactly on the upper bound.
    EXPECT_EQ(rows[6], (Point{30, 5}));
    EXPECT_EQ(rows[3], (Point{5, 5})); // direction 3 mirrors nothing

    struct Case {
        const char* name;
        const char* desc;
        const char* message; // empty: builds
    };
    // Messages count images from 1, so image 7 is rows[6], the mirror of image 1. At width 70 a
    // mirror within 30 needs x of at least 40, which is itself outside. Anchors are clamped but
    // literal offsets are refused: x 4 at width 20 mirrors to 16, beyond 15. With extremes, the
    // rows must also touch both ends of the bounds: anchors at 0 and 50 do so together, 0 and 40
    // do not, and -9 and 90 do once clamped.
    const Case cases[] = {
        {"no x keeps a wide source and its mirror inside",
         "sheet walker family walker offsets w\n  dir8 1 size 70x10 anchor const 5 5\n  within x 4..30 y 0..10\ntable w rows 8\n",
         "art/desc/t.art:3: image 1 of w is 70 wide: no x within 4..30 keeps its mirror inside too"},
        {"a literal row outside",
         "sheet walker family walker offsets w\n  strip 2 size 20x10 anchor const 5 5\n  within x 4..30 y 0..10\n"
         "  offset 2 = 31,5\ntable w rows 2\n",
         "art/desc/t.art:3: image 2 of w is (31, 5), outside the bounds of walker"},
        {"a literal mirror source whose mirror falls outside",
         "sheet walker family walker offsets w\n  dir8 1 size 20x10 anchor const 5 5\n  within x 4..15 y 0..10\n"
         "  offset 1 = 4,5\ntable w rows 8\n",
         "image 7 of w is (16, 5)"},
        {"an unread row lies outside and is not read",
         "sheet walker family walker offsets w\n  strip 1 size 20x10 anchor const 5 5\n  strip 1 unread size 20x10\n"
         "  within x 4..30 y 0..10\n  offset 2 = 99,99\ntable w rows 2\n",
         ""},
        {"the table's bounds reached by its sheets together",
         "sheet walker family walker offsets w\n  strip 1 size 20x10 anchor const 0 0\n"
         "sheet peddler family walker first 2 offsets w\n  strip 1 size 20x10 anchor const 50 50\n"
         "table w rows 3 last 0,0\n  within x 0..50 y 0..50 extremes\n",
         ""},
        {"the table's bounds not reached",
         "sheet walker family walker offsets w\n  strip 1 size 20x10 anchor const 0 0\n"
         "sheet peddler family walker first 2 offsets w\n  strip 1 size 20x10 anchor const 40 50\n"
         "table w rows 3 last 0,0\n  within x 0..50 y 0..50 extremes\n",
         "art/desc/t.art:6: the offset rows of the sheets of w run over x 0..40 and y 0..50, not the stated extremes"},
        {"the table's bounds clamp its sheets' anchors",
         "sheet walker family walker offsets w\n  strip 1 size 20x10 anchor const -9 -9\n"
         "sheet peddler family walker first 2 offsets w\n  strip 1 size 20x10 anchor const 90 90\n"
         "table w rows 3 last 0,0\n  within x 0..50 y 0..50 extremes\n",
         ""},
        {"a range of drawn anchors reaches its bounds",
         "table w rows 9 last 0,0\n  free 1-8 size 10x10 anchor spread 0..50 -5..5\n  range 1-8 x 0..50 y -5..5\n", ""},
        {"a range not reached",
         "table w rows 2\n  free 1-2 size 10x10 anchor const 5 5\n  range 1-2 x 0..50 y 0..50\n",
         "art/desc/t.art:3: the offset rows of images 1-2 run over x 5..5 and y 5..5, not the stated extremes"},
        {"a row of a range outside it, the last row included",
         "table w rows 3 last 0,0\n  free 1-2 size 10x10 anchor const 5 5\n  range 1-3 x 5..50 y 5..50\n",
         "art/desc/t.art:3: image 3 of w is (0, 0), outside the bounds of images 1-3"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            buildTables(modelOf(c.desc));
            // Reached only when the build succeeds, which is right just for the cases with an
            // empty message.
            EXPECT_STREQ(c.message, "");
        } catch(const ArtError& e) {
            // Needed before the search below: an empty message is found in any text, so a case
            // that should build but throws would otherwise pass.
            EXPECT_NE(std::string(c.message), "");
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

TEST(ArtFigure, SettlersCarryABundleAndNoWeaponUnlikeEverySoldier) {
    // The program's own sheets: the two settler sheets against every
    // soldier sheet, walking in every direction at every tile height.
    const Model model = readArt(GAME_ART_DIR);
    const Rgba metal{0xC8, 0xC8, 0xD0, 255};
    const Rgba linen{0xEC, 0xDC, 0xB4, 255};
    const Rgb* const settlerColour = model.palette.find("settler");
    ASSERT_NE(settlerColour, nullptr);
    int settlers = 0;
    int soldiers = 0;
    for(const Sheet& sheet : model.sheets) {
        const bool settler = sheet.name == "settlers1" || sheet.name == "settlers2";
        // The settler sheets are picked by name, whatever their family, and are checked as
        // settlers even if that family is soldier.
        if(!settler && sheet.family != "soldier") continue;
        SCOPED_TRACE(sheet.name);
        const Rgb* const colour = model.palette.find(sheet.colour);
        // The test stops if the palette lacks the sheet's colour, because the pointer is
        // dereferenced on the next line.
        ASSERT_NE(colour, nullptr);
        const FigureLook look = lookOf(sheet, rgba(*colour));
        EXPECT_EQ(look.bundle, settler);
        if(settler) {
            // A tunic of its own colour, not the grey of the citizens.
            EXPECT_EQ(sheet.colour, "settler");
            ++settlers;
        } else {
            ++soldiers;
        }
        for(const int tileHeight : {15, 30, 45, 60}) {
            // A walker's picture at 30 is about 40 x 50.
            const Size size{40 * tileHeight / 30, 50 * tileHeight / 30};
            const Point contact{size.w / 2, size.h - 2};
            for(int frame = 0; frame < 4; ++frame) {
                // Directions 4 to 6 are left out because they paint as 2 to 0 mirrored, which
                // changes no colour count.
                for(const int direction : {0, 1, 2, 3, 7}) {
                    const Image img = paint(look, pose("walk", frame, 12, direction), size, contact);
                    const std::string where = std::to_string(tileHeight) + " frame " + std::to_string(frame) +
                                              " direction " + std::to_string(direction);
                    if(settler) {
                        // Both colours are tested both ways, here and for the soldiers: the linen
                        // must survive unmixed even at 20x25 pixels, and metal must be absent
                        // altogether.
                        EXPECT_EQ(countColour(img, metal), 0) << where;
                        EXPECT_GT(countColour(img, linen), 0) << where;
                    } else {
                        EXPECT_GT(countColour(img, metal), 0) << where;
                        EXPECT_EQ(countColour(img, linen), 0) << where;
                    }
                }
            }
        }
    }
    // Without these counts the test would pass on an empty or renamed set of sheets, as the loop
    // would then check nothing.
    EXPECT_EQ(settlers, 2);
    EXPECT_GT(soldiers, 20);
}
