/*
 * Feeds short art descriptions, pack lists, pin lists and palettes to the artgen readers as
 * strings and checks what comes back. The first two tests look at the Model that valid text gives,
 * field by field. The last one runs a table of broken inputs through modelOf and then buildTables
 * and compares the text of the ArtError, usually with its file and line. Rows of a sheet count
 * from 0 while images of an offset table count from 1, so row 0 of a sheet without 'first' is
 * image 1.
 */
#include <gtest/gtest.h>

#include "artgentestutil.h"
#include "sheets.h"

using namespace artgen;
using artgen::test::kFixturePacks;
using artgen::test::modelOf;

TEST(ArtParser, ReadsEveryStatement) {
    // A layout, sheet or table line takes the statements after it until the next such line, and
    // ';' puts several statements on one line. The last argument is the pins list: it has to name
    // 'peddler 60 20' because the sheet pins row 20 at tile height 60, and a pin absent from that
    // list is an error, as a case further down shows.
    const Model m = modelOf(R"(layout walker16
  dir8 1 walk
  strip 8 die
sheet peddler family walker colour vendor first 1 offsets walkerOffsets   # comment
  dir8 2 walk size 46x52 vary 3x2
  dsize 0 = 46x52 57x50 49x52
  strip 8 die size 52x28 anchor centre
  at 9 size 10x11
  anchor foot +1 +1
  within x -10..100 y -10..100
  offset 1-8 = 22,44 31,38 24,44 15,46 * * * 14,48
  pin 60 20 = 0 1000 1000
  expect 30 0 = 0 0 0 46 52
sheet hoplite family soldier first 25 offsets walkerOffsets
  sizes-as peddler
  scale 90%
sheet baths family building
  strip 1 building foot 4 size 238x151
  strip 16 pool size 205x68 ; empty 2
  flat8 ; dir16 1 ; boat16 1 ; dir32 ; finish4 2
sheet walker family walker
  strip 1 size 1x1 anchor expr w-40 h/2+1
  strip 1 size 1x1 anchor xseq 26*2,25 y h-8
  strip 1 size 1x1 anchor const 3 -4
table walkerOffsets rows 64 mirror reflect last 0,0
  same 49-50 as 1-2
  same 51-52 as walkerOffsets 3-4
  free 33-48 layout walker16 size 40x56 anchor foot +1 +1
  imageless 53-55 56-60
  offset 61 = -253,-18421 ; offset 62-63 = 1,2 3,4
  offset 41-47 every 3 = 5,6
)", kFixturePacks, "peddler 60 20\n");
    const Sheet& p = *m.findSheet("peddler");
    EXPECT_EQ(p.family, "walker");
    EXPECT_EQ(p.colour, "vendor");
    EXPECT_EQ(p.offsets, "walkerOffsets");
    // An ASSERT, since the lines below index both blocks and would read past the end of a shorter
    // vector.
    ASSERT_EQ(p.blocks.size(), 2u);
    EXPECT_EQ(p.blocks[0].kind, BlockKind::dir8);
    EXPECT_EQ(p.blocks[0].role, "walk");
    EXPECT_EQ(p.blocks[0].varyW, 3);
    // The strip's own 'anchor centre' stays on its block, apart from the sheet's 'anchor foot'
    // checked below.
    EXPECT_EQ(p.blocks[1].anchor->kind, Anchor::Kind::centre);
    // The number after 'dsize' is a frame of the preceding block, counted from 0. The list may be
    // shorter than the eight directions: three sizes are kept as three.
    EXPECT_EQ(p.blocks[0].dsize.at(0).size(), 3u);
    EXPECT_EQ(p.at[0].size, (Size{10, 11}));
    EXPECT_EQ(p.anchor->kind, Anchor::Kind::foot);
    EXPECT_EQ(p.anchor->dx, 1);
    EXPECT_TRUE(p.within.set);
    EXPECT_EQ(p.within.x0, -10);
    ASSERT_EQ(p.offsetLiterals.size(), 1u);
    // values[4] belongs to image 5, the first '*' of 'offset 1-8'. A '*' is kept as an empty
    // optional and is allowed only on a mirrored row, whose offset follows from its source image.
    EXPECT_FALSE(p.offsetLiterals[0].values[4].has_value());
    EXPECT_EQ(p.pins[0].x, 1000);
    // The five numbers of an expect are page, x, y, width and height, so frame[3] is the width 46.
    EXPECT_EQ(p.expects[0].frame[3], 46);
    // dir8 gives eight rows for each frame: 2 * 8, plus the 8 of the strip, is 24.
    EXPECT_EQ(p.rows(), 24);

    const Sheet& h = *m.findSheet("hoplite");
    EXPECT_EQ(h.first, 25);
    EXPECT_EQ(h.sizesAs, "peddler");
    // The percentage is stored as the whole number 90, not as a fraction.
    EXPECT_EQ(h.scale, 90);

    const Sheet& b = *m.findSheet("baths");
    ASSERT_EQ(b.blocks.size(), 8u);
    EXPECT_EQ(b.blocks[0].footTiles, 4);
    // The terms follow the blocks in order; the 2 is 'empty 2' and the last 8 is 'finish4 2', 4 *
    // 2. Empty rows count too, so they shift the rows after them.
    EXPECT_EQ(b.rows(), 1 + 16 + 2 + 8 + 16 + 16 + 32 + 8);

    const Sheet& w = *m.findSheet("walker");
    // at() takes width, height and the index within the block. For 50 x 30, w-40 gives 10 and
    // h/2+1 gives 16.
    EXPECT_EQ(w.blocks[0].anchor->at(50, 30, 0), (Point{10, 16}));
    // '26*2,25' spells the sequence 26, 26, 25, so index 2 picks 25; y is 30 - 8 = 22.
    EXPECT_EQ(w.blocks[1].anchor->at(5, 30, 2), (Point{25, 22}));
    // A const anchor gives the same point whatever the image size.
    EXPECT_EQ(w.blocks[2].anchor->at(5, 30, 0), (Point{3, -4}));

    const OffsetTable& t = *m.findTable("walkerOffsets");
    EXPECT_EQ(t.rows, 64);
    // 'last' gives the offset of the table's final row, which here is image 64.
    EXPECT_EQ(t.last, (Point{0, 0}));
    ASSERT_EQ(t.sames.size(), 2u);
    EXPECT_EQ(t.sames[1].table, "walkerOffsets");
    // The range 33-48 holds 16 images, as many as walker16 makes: 8 from 'dir8 1' and 8 from
    // 'strip 8'.
    EXPECT_EQ(t.frees[0].layout, "walker16");
    // Two ranges on one line stay two entries.
    EXPECT_EQ(t.imageless.size(), 2u);
    ASSERT_EQ(t.literals.size(), 3u);
    EXPECT_EQ(t.literals[0].values[0], (Point{-253, -18421}));
    EXPECT_EQ(t.literals[2].step, 3);
    // Images 41, 44 and 47 share the one value given; it is stored once, not three times.
    EXPECT_EQ(t.literals[2].values.size(), 1u);
    EXPECT_EQ(m.findLayout("walker16")->blocks.size(), 2u);
}

TEST(ArtParser, ThePackListAndPalette) {
    Model m;
    readPacks(kFixturePacks, "art/packs.art", m);
    const PackSheet& baths = *m.packs.find("baths");
    EXPECT_EQ(baths.pages[0], std::vector<int>{0});
    // Index 3 is tile height 60, where the pack list gives pages 1-17. The ASSERT keeps front()
    // off an empty vector.
    ASSERT_EQ(baths.pages[3].size(), 17u);
    EXPECT_EQ(baths.pages[3].front(), 1);
    EXPECT_TRUE(m.packs.find("ui")->interface);
    EXPECT_FALSE(m.packs.find("spare")->frames);
    ASSERT_EQ(m.packs.pictures.size(), 3u);
    EXPECT_TRUE(m.packs.pictures[1].map);
    EXPECT_TRUE(m.packs.pictures[2].title);
    EXPECT_EQ(m.packs.pictures[0].at, (std::array<bool, 4>{true, true, false, false}));

    // '#' opens both the colour value and the trailing comment, so the reader must not cut the
    // line at the first one.
    readPalette("colour ink #1E1E1E # ink\nhues god 14\n", "art/palette.art", m);
    EXPECT_EQ(m.palette.colours.at("ink").r, 0x1E);
    EXPECT_EQ(m.palette.colours.count("god13"), 1u);
    // Fourteen hues are numbered from 0, so god13 is the last.
    EXPECT_EQ(m.palette.colours.count("god14"), 0u);
}

namespace {

// One broken input and the message it must cause. The cases are filled by position, so one that
// changes the palette must also spell out packs and pins before it.
struct ErrorCase {
    const char* name;
    const char* desc;
    const char* message; // the whole message must contain this
    const char* packs = kFixturePacks;
    const char* pins = "";
    const char* palette = artgen::test::kFixturePalette;
};

} // namespace

TEST(ArtParser, ErrorsNameTheFileAndLine) {
    // Some messages carry a computed number. At width 10, x 3 of image 3 mirrors to 10 - 3 = 7 for
    // image 5. With 'first 9' four rows are images 9-12, so 11 is the first past 10 rows. Where a
    // sheet covers 1-4 and 'last' covers 10, images 5-9 are left. 'offset 1-8 every 3' steps
    // through 1, 4, 7 and misses 8, while 1-7 makes three images.
    const ErrorCase cases[] = {
        {"unknown statement", "frobnicate 3\n", "art/desc/t.art:1: unknown statement 'frobnicate'"},
        {"block outside a sheet", "\n# x\nstrip 3\n", "art/desc/t.art:3: 'strip' outside a sheet or table"},
        {"bad size", "sheet walker family walker\n  strip 2 size 10y20\n", "art/desc/t.art:2: bad size '10y20'"},
        {"bad number", "sheet walker family walker\n  strip 2x size 1x1\n", "art/desc/t.art:2: bad count '2x'"},
        {"pin off its page",
         "sheet walker family walker\n  strip 2 size 100x100\n  pin 30 1 = 0 2000 0\n",
         "art/desc/t.art:3: walker at 30: pinned row 1 (100x100 at 2000,0) is off its page", kFixturePacks, "walker 30 1\n"},
        {"failed expect",
         "sheet walker family walker\n  strip 2 size 100x100\n  expect 30 1 = 0 100 0 99 100\n",
         "art/desc/t.art:3: walker at 30 row 1 is {0, 100, 0, 100, 100}, expected {0, 100, 0, 99, 100}"},
        {"pages differ from packs.art",
         "sheet baths family building\n  strip 17 size 100x100\n",
         "art/desc/t.art:1: sheet baths at 60 fills pages 0 (1 page), packs.art lists 1-17 (17 pages)"},
        {"more pages than packs.art",
         "sheet tall family building\n  strip 3 size 300x300\n",
         "sheet tall at 45 fills pages 1-3 (3 pages), packs.art lists 0 (1 page)"},
        {"sheet not in the packs", "sheet nowhere family walker\n  strip 1 size 1x1\n", "art/desc/t.art:1: sheet nowhere is not in packs.art"},
        {"sheet described twice", "sheet walker family walker\n  strip 1 size 1x1\nsheet walker family walker\n",
         "art/desc/t.art:3: sheet walker is described twice"},
        {"unknown family", "sheet walker family dragonfly\n", "art/desc/t.art:1: unknown family 'dragonfly'"},
        {"unknown colour", "sheet walker family walker colour mauve\n  strip 1 size 1x1\n", "art/desc/t.art:1: unknown colour 'mauve'"},
        {"unknown offset table", "sheet walker family walker offsets nothing\n  strip 1 size 1x1\n",
         "art/desc/t.art:1: unknown offset table 'nothing'"},
        {"row without a size", "sheet walker family walker\n  strip 1 size 1x1\n  strip 2\n",
         "art/desc/t.art:3: row 1 of walker has no size"},
        {"dsize after a strip", "sheet walker family walker\n  strip 2 size 1x1\n  dsize 0 = 2x2\n",
         "art/desc/t.art:3: 'dsize' after a block without directions"},
        {"dsize beyond the frames", "sheet walker family walker\n  dir8 2 size 1x1\n  dsize 2 = 2x2\n",
         "art/desc/t.art:3: frame 2 is outside the block's 2 frames"},
        {"at on an empty row", "sheet walker family walker\n  dir8 1 size 1x1\n  at 4 size 2x2\n",
         "art/desc/t.art:3: row 4 of walker is empty"},
        {"foot and width disagree", "sheet baths family building\n  strip 1 foot 2 size 100x10\n",
         "art/desc/t.art:2: size 100x10 is not 118 wide, as 2 tiles are"},
        {"pin missing from pins.txt", "sheet walker family walker\n  strip 2 size 10x10\n  pin 30 1 = 0 500 0\n",
         "art/desc/t.art:3: pin of walker at 30 row 1 is not in pins.txt"},
        {"pins.txt names a pin nobody makes", "sheet walker family walker\n  strip 2 size 10x10\n",
         "art/pins.txt:1: pins.txt lists walker at 30 row 1, which no sheet pins", kFixturePacks, "walker 30 1\n"},
        {"offset rows nothing covers",
         "sheet walker family walker offsets w\n  strip 4 size 10x10 anchor centre\ntable w rows 10 last 0,0\n",
         "art/desc/t.art:3: images 5-9 of w have no offset"},
        {"an image beyond its offset table",
         "sheet walker family walker first 9 offsets w\n  strip 4 size 10x10 anchor centre\ntable w rows 10\n",
         "art/desc/t.art:1: image 11 is beyond the 10 rows of w"},
        {"a row given twice",
         "sheet walker family walker offsets w\n  strip 4 size 10x10 anchor centre\ntable w rows 4\n  imageless 4\n",
         "art/desc/t.art:3: image 4 of w is already given at art/desc/t.art:1"},
        {"a literal that breaks the mirror rule",
         "sheet walker family walker offsets w\n  dir8 1 size 10x10 anchor const 3 3\n  offset 5 = 3,3\ntable w rows 8\n",
         "art/desc/t.art:3: image 5 of w is given as (3, 3), but the mirror rule gives (7, 3) from image 3"},
        {"'*' on a row that is not mirrored",
         "sheet walker family walker offsets w\n  strip 2 size 10x10 anchor centre\n  offset 1 = *\ntable w rows 2\n",
         "art/desc/t.art:3: image 1 of w is not a mirrored row"},
        {"offset values short of the range", "sheet walker family walker offsets w\n  offset 1-3 = 1,1 2,2\n",
         "art/desc/t.art:2: expected 3 offset rows, found 2"},
        {"a stepped range that misses its end", "table w rows 9\n  offset 1-8 every 3 = 1,1\n",
         "art/desc/t.art:2: the range does not end on a step of 3"},
        {"stepped values neither one nor one per image", "table w rows 9\n  offset 1-7 every 3 = 1,1 2,2\n",
         "art/desc/t.art:2: expected 3 offset rows or one for all, found 2"},
        {"same ranges of different length", "table w rows 9\n  same 1-3 as 4-5\n", "art/desc/t.art:2: 'same' ranges differ in length"},
        {"free with an unknown layout", "table w rows 9\n  free 1-8 layout nothing size 1x1 anchor centre\n",
         "art/desc/t.art:2: unknown layout 'nothing'"},
        {"sizes-as a sheet not described", "sheet walker family walker\n  strip 1\n  sizes-as nobody\n",
         "art/desc/t.art:1: sizes-as names nobody, which is not described"},
        {"bad mirror rule", "table w rows 9 mirror sideways\n", "art/desc/t.art:1: unknown mirror rule 'sideways'"},
        {"pack list without every height", "", "art/packs.art:2: sheet x gives no pages at 45", "interface ui\npages x 15=0 30=0\n"},
        {"pack list names a sheet twice", "", "art/packs.art:2: sheet ui is listed twice", "interface ui\npages ui\n"},
        {"pack list page out of range", "", "art/packs.art:1: page range '0-100' is outside 0 to 99", "pages x 15=0-100 30=0 45=0 60=0\n"},
        {"bad colour", "", "art/palette.art:1: bad colour '#12345G'", kFixturePacks, "", "colour ink #12345G\n"},
        {"heights used short of a height", "sheet walker family walker\n  strip 1 size 1x1\n  used 1 2 3\n",
         "art/desc/t.art:3: missing heights used"},
        {"a height used beyond the page", "sheet walker family walker\n  strip 1 size 1x1\n  used 1 2 3 4/2049\n",
         "art/desc/t.art:3: height used 2049 is outside 1 to 2048"},
        {"rows on page 1 at no tile height", "sheet walker family walker\n  strip 1 size 1x1\n  page1 20 = 1 from 0\n",
         "art/desc/t.art:3: tile height 20 is not 15, 30, 45 or 60"},
        {"a median without its percent sign", "table w rows 9\n  median x 54 y 1\n", "art/desc/t.art:2: bad median '54' (P%)"},
        {"a median outside a table", "sheet walker family walker\n  median x 54% y 1\n",
         "art/desc/t.art:2: unknown statement 'median'"},
        {"a sign nobody draws", "sheet ui family interface\n  strip 4 button4 size 10x10\n  sign 0-3 unicorn\n",
         "art/desc/t.art:3: unknown sign 'unicorn'"},
        {"a sign beyond the sheet", "sheet ui family interface\n  strip 4 button4 size 10x10\n  sign 2-4 house\n",
         "art/desc/t.art:3: row 4 is beyond the 4 rows of ui"},
        {"a sign on rows never cut", "sheet ui family interface\n  strip 2 unread size 10x10\n  strip 2 button2 size 10x10\n  sign 1-2 house\n",
         "art/desc/t.art:4: row 1 of ui is never cut"},
        {"large images stated twice", "", "art/packs.art:2: 'large' is stated twice",
         "large 1 2 3 4 tables 5 sheets 6\nlarge 1 2 3 4 tables 5 sheets 6\n"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // Both calls sit inside the try, so a case passes whichever of them throws, and a
            // check can move from one to the other without changing this table.
            const Model m = modelOf(c.desc, c.packs, c.pins, c.palette);
            buildTables(m);
            // Reached only when neither call threw.
            ADD_FAILURE() << "no error";
        } catch(const ArtError& e) {
            // A substring is enough, which lets the 'more pages' case leave out the file and line.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}
