/*
 * Checks the packer on described sheets at the four tile heights and on hand-made item lists. Rows
 * keep their input order, and each image goes to the first open page with room, at the least y and
 * then the least x. An image with a side over 400 gets a page of its own, numbered from 1, unless
 * a test switches that rule off. The last test compares the packer with a plain search over many
 * generated tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "artgentestutil.h"
#include "hash.h"
#include "packer.h"
#include "sheets.h"

using namespace artgen;
using artgen::test::modelOf;

namespace {

// The table of a described fixture sheet at one height.
std::vector<Placed> tableOf(const Model& m, const std::string& sheet, int h) {
    // The sheet must be in the model, as the result of the search is dereferenced at once.
    const Sheet& s = *m.findSheet(sheet);
    return layoutSheet(s, sheetRows(s, nullptr), heightIndex(h));
}

// Builds an image without a pin. A default-made PackItem, written {} in the tests, is an empty row
// instead.
PackItem item(int w, int h) { return {true, w, h, std::nullopt}; }
PackItem pinned(int w, int h, int page, int x, int y) { return {true, w, h, PackItem::PinAt{page, x, y}}; }

// A large image, then 26 images of 400 x 400: 25 fill page 0.
std::vector<PackItem> fullPageAndOneMore() {
    // The 500 x 500 image is large and goes to a page of its own. A page side of 2048 holds five
    // images of 400, so 25 fill page 0 and the last item, row 26, has no place.
    std::vector<PackItem> items{item(500, 500)};
    items.insert(items.end(), 26, item(400, 400));
    return items;
}

const char* kBaths = "sheet baths family building colour health\n"
                     "  strip 1 building size 238x151\n"
                     "  strip 16 pool size 205x68\n";

} // namespace

TEST(ArtPacker, BathsAtTheFourHeights) {
    const Model m = modelOf(kBaths);

    const auto t15 = tableOf(m, "baths", 15);
    // Sizes are scaled from height 30 and rounded up: half of 238 x 151 is 119 x 75.5, stored as
    // 119 x 76.
    EXPECT_EQ(t15[0], (Placed{0, 0, 0, 119, 76}));
    for(int i = 1; i <= 16; ++i) EXPECT_EQ(t15[static_cast<size_t>(i)], (Placed{0, 119 + 103 * (i - 1), 0, 103, 34})) << i;

    const auto t30 = tableOf(m, "baths", 30);
    EXPECT_EQ(t30[0], (Placed{0, 0, 0, 238, 151}));
    for(int i = 1; i <= 16; ++i) {
        // Eight pool images fit beside the building: 238 + 8 * 205 = 1878. A ninth would end at
        // 2083, past 2048, so the next line starts at y 68.
        const int k = (i - 1) % 8;
        const int line = (i - 1) / 8;
        EXPECT_EQ(t30[static_cast<size_t>(i)], (Placed{0, 238 + 205 * k, 68 * line, 205, 68})) << i;
    }

    const auto t45 = tableOf(m, "baths", 45);
    EXPECT_EQ(t45[0], (Placed{0, 0, 0, 357, 227}));
    for(int i = 1; i <= 15; ++i) {
        // Only five fit at this height: 357 + 5 * 308 = 1897, and a sixth would end at 2205.
        const int k = (i - 1) % 5;
        const int line = (i - 1) / 5;
        EXPECT_EQ(t45[static_cast<size_t>(i)], (Placed{0, 357 + 308 * k, 102 * line, 308, 102})) << i;
    }
    // The next pool line would start at y 306, but the space under the building is free from y
    // 227, and the lesser y wins.
    EXPECT_EQ(t45[16], (Placed{0, 0, 227, 308, 102})); // below the first image

    const auto t60 = tableOf(m, "baths", 60);
    EXPECT_EQ(t60[0], (Placed{1, 0, 0, 476, 302}));
    for(int i = 1; i <= 16; ++i) EXPECT_EQ(t60[static_cast<size_t>(i)], (Placed{i + 1, 0, 0, 410, 136})) << i;
}

TEST(ArtPacker, ChariotLinesUpInRowOrder) {
    const Model m = modelOf("sheet chariot family cart\n"
                            "  dir8 5 walk\n"
                            "  dsize * = 48x35 42x27 47x36 31x36 - - - 30x36\n");
    const auto t30 = tableOf(m, "chariot", 30);
    ASSERT_EQ(t30.size(), 40u);
    // Start of each stored image within a frame, as sums of the widths 48, 42, 47 and 31.
    // Direction 7 comes right after direction 3, so its 168 sits at index 4; a whole frame is 198
    // wide.
    const int xs[8] = {0, 48, 90, 137, 168, -1, -1, -1};
    for(int k = 0; k < 5; ++k) {
        for(int d = 0; d < 8; ++d) {
            const Placed& f = t30[static_cast<size_t>(8 * k + d)];
            if(d >= 4 && d <= 6) {
                EXPECT_EQ(f.page, -1);
                continue;
            }
            EXPECT_EQ(f.page, 0);
            EXPECT_EQ(f.y, 0);
            EXPECT_EQ(f.x, 198 * k + xs[d == 7 ? 4 : d]) << k << " " << d;
        }
    }
    // Each image is rounded up before the widths are added, so the lengths are not exact
    // multiples. At 15 a frame is 24 + 21 + 24 + 16 + 15 = 100, five of them 500 and not 495; at
    // 45 it is 298, giving 1490.
    const int lengths[4] = {500, 990, 1490, 1980};
    for(int hi = 0; hi < 4; ++hi) {
        const auto t = tableOf(m, "chariot", kTileHeights[hi]);
        int end = 0;
        int x = 0;
        for(const Placed& f : t) {
            if(f.page < 0) continue;
            EXPECT_EQ(f.x, x); // running sums of the widths
            x += f.w;
            end = std::max(end, f.x + f.w);
        }
        EXPECT_EQ(end, lengths[hi]);
    }
}

TEST(ArtPacker, FirstGroupOfAnEightDirectionBlock) {
    const Model m = modelOf("sheet hoplite family soldier\n"
                            "  dir8 1 walk\n"
                            "  dsize 0 = 42x50 36x55 25x58 35x55 - - - 35x50\n");
    const auto t = tableOf(m, "hoplite", 30);
    // The three missing directions stay in the table with page -1 and take no room: direction 7
    // starts at 42 + 36 + 25 + 35 = 138.
    const std::vector<Placed> expected = {{0, 0, 0, 42, 50},   {0, 42, 0, 36, 55}, {0, 78, 0, 25, 58},
                                          {0, 103, 0, 35, 55}, {-1, 0, 0, 0, 0},   {-1, 0, 0, 0, 0},
                                          {-1, 0, 0, 0, 0},    {0, 138, 0, 35, 50}};
    EXPECT_EQ(t, expected);
}

TEST(ArtPacker, LargeImagesAndPages) {
    struct Case {
        const char* name;
        std::vector<PackItem> items;
        std::vector<Placed> expected;
        bool largeRule = true; // off: only placement is under test
    };
    // In the hole case the 100 x 50 image fits at (0, 10), under the flat first one. In the pin
    // case the 300 wide image cannot use the 100 pixels left of the pin and starts at 150, while
    // the later 60 x 60 one fits at x 0.
    const Case cases[] = {
        {"400 is packed, 402 is alone on page 1",
         {item(236, 402), item(400, 400), item(10, 10)},
         {{1, 0, 0, 236, 402}, {0, 0, 0, 400, 400}, {0, 400, 0, 10, 10}}},
        {"all large: no page 0",
         {item(450, 375), item(401, 10)},
         {{1, 0, 0, 450, 375}, {2, 0, 0, 401, 10}}},
        {"empty rows take no room",
         {{}, item(20, 20), {}, item(20, 20)},
         {{}, {0, 0, 0, 20, 20}, {}, {0, 20, 0, 20, 20}}},
        {"a hole under an overhanging image is filled",
         {item(100, 10), item(50, 100), item(1898, 10), item(100, 50)},
         {{0, 0, 0, 100, 10}, {0, 100, 0, 50, 100}, {0, 150, 0, 1898, 10}, {0, 0, 10, 100, 50}}, false},
        {"a later image goes back to page 0",
         {item(2048, 2000), item(100, 100), item(2048, 48)},
         {{0, 0, 0, 2048, 2000}, {1, 0, 0, 100, 100}, {0, 0, 2000, 2048, 48}}, false},
        {"pins are placed first and the others pack around them",
         {item(300, 10), pinned(50, 50, 0, 100, 0), item(60, 60)},
         {{0, 150, 0, 300, 10}, {0, 100, 0, 50, 50}, {0, 0, 0, 60, 60}}},
        {"a pin opens its page",
         {item(2048, 2048), item(10, 10), pinned(20, 20, 1, 0, 0)},
         {{0, 0, 0, 2048, 2048}, {1, 20, 0, 10, 10}, {1, 0, 0, 20, 20}}, false},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PackOptions o;
        // With the limit at the page side, no image that fits a page counts as large.
        if(!c.largeRule) o.largeSide = o.pageSide;
        EXPECT_EQ(packTable(c.items, o), c.expected);
    }
}

TEST(ArtPacker, RefusesWhatItCannotPlace) {
    struct Case {
        const char* name;
        std::vector<PackItem> items;
        int row;
        const char* message;
    };
    // Row is the index, from 0, of the item the error must blame. With overlapping pins that is
    // the later one, and the message names the earlier.
    const Case cases[] = {
        {"pin off its page", {item(10, 10), pinned(100, 100, 0, 2000, 0)}, 1, "off its page"},
        {"pin on a large image", {pinned(500, 10, 1, 0, 0)}, 0, "large"},
        {"pins over each other", {pinned(100, 100, 0, 0, 0), pinned(100, 100, 0, 50, 50)}, 1, "overlaps pinned row 0"},
        {"a second packed page beside large images", fullPageAndOneMore(), 26, "must fit page 0"},
        {"wider than a page", {item(2049, 10)}, 0, "outside 1 to 2048"},
    };
    for(const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            packTable(c.items);
            ADD_FAILURE() << "no error";
        } catch(const PackError& e) {
            EXPECT_EQ(e.row, c.row);
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

namespace {

// The least (y, x) free position on each open page in turn, by trying every
// candidate corner: a free position of least y and x has y at 0 or at the
// bottom of a placed image, and x at 0 or at the right of one.
std::vector<Placed> bruteForce(const std::vector<PackItem>& items, int side) {
    // Rows skipped below keep the default, an empty placement, which is what the packer gives for
    // them.
    std::vector<Placed> out(items.size());
    std::vector<std::vector<Placed>> pages;
    for(size_t i = 0; i < items.size(); ++i) {
        if(!items[i].present) continue;
        const int w = items[i].w;
        const int h = items[i].h;
        bool done = false;
        for(size_t p = 0; p < pages.size() && !done; ++p) {
            std::vector<int> ys{0};
            std::vector<int> xs{0};
            for(const auto& r : pages[p]) {
                ys.push_back(r.y + r.h);
                xs.push_back(r.x + r.w);
            }
            std::sort(ys.begin(), ys.end());
            std::sort(xs.begin(), xs.end());
            for(const int y : ys) {
                for(const int x : xs) {
                    // Also skips the remaining x values once a place is found, since done is set
                    // inside this loop.
                    if(done || x + w > side || y + h > side) continue;
                    const bool free = std::none_of(pages[p].begin(), pages[p].end(), [&](const Placed& r) {
                        // The comparisons are strict, so images that only share an edge do not
                        // overlap.
                        return x < r.x + r.w && r.x < x + w && y < r.y + r.h && r.y < y + h;
                    });
                    if(free) {
                        out[i] = {static_cast<int>(p), x, y, w, h};
                        pages[p].push_back(out[i]);
                        done = true;
                    }
                }
                if(done) break;
            }
        }
        // A new page takes the image at its corner without a size check, so callers must not pass
        // an image larger than the side.
        if(!done) {
            out[i] = {static_cast<int>(pages.size()), 0, 0, w, h};
            pages.push_back({out[i]});
        }
    }
    return out;
}

} // namespace

TEST(ArtPacker, MaximalRectanglesAgreeWithAScanOfEveryCorner) {
    // Small pages fill fast and leave many holes; a few full-size ones too.
    for(int t = 0; t < 300; ++t) {
        // The seed depends only on the table number, so the number printed on failure is enough to
        // repeat that case.
        SplitMix64 rng(static_cast<uint64_t>(t) + 1);
        const bool full = t % 10 == 0;
        const int side = full ? kPageSide : 64;
        const int n = full ? 60 : 25;
        std::vector<PackItem> items;
        for(int i = 0; i < n; ++i) {
            if(rng.range(0, 5) == 0) {
                items.emplace_back();
            } else {
                // Sizes stay within the page side, 40 of 64 or 400 of 2048, as the plain search
                // requires.
                items.push_back(full ? item(rng.range(1, 400), rng.range(1, 400)) : item(rng.range(1, 40), rng.range(1, 40)));
            }
        }
        PackOptions o;
        o.pageSide = side;
        // The plain search knows no rule for large images, so it is switched off in the packer
        // too.
        o.largeSide = side;
        ASSERT_EQ(packTable(items, o), bruteForce(items, side)) << "table " << t;
    }
}
