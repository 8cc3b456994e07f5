#include <gtest/gtest.h>

#include <string>

#include "artgentestutil.h"
#include "report.h"

using namespace artgen;
using artgen::test::modelOf;

namespace {

// tall: 30 images of 200 x 200 at 30, one page up to 45, two at 60 (25 on
// page 0, rows 25-29 on page 1). theater: one image, large at 45 and 60.
// wide: one image large at every height, 2048 across at 60. peddler and
// hoplite: anchors with known medians; the peddler's mirrors reflect two
// sources of odd width and one of even width.
const char* kPacks = R"(pages peddler
pages hoplite
pages tall 15=0 30=0 45=0 60=0-1
pages theater 15=0 30=0 45=1 60=1
pages wide 15=1 30=1 45=1 60=1
large 1 1 2 2 tables 6 sheets 2
)";

const char* kDesc = R"(sheet peddler family walker offsets w
  dir8 1 walk
  dsize 0 = 21x40 20x40 23x40 20x40 - - - 20x40
  offset 1-8 = 10,41 12,40 23,40 10,42 * * * 20,41
table w rows 9 last 0,0
  median x 54% y 1
sheet hoplite family soldier offsets h
  strip 2 size 10x10
  offset 1-2 = 5,10 6,12
table h rows 3 last 0,0
  median x 55% y 1
sheet tall family walker
  used 200 600 1500 2000/400
  page1 60 = 5 from 25
  strip 30 size 200x200
sheet theater family building
  used 100 200 300 401
  page1 45 = 2 from 0
  strip 1 size 300x200
sheet wide family building
  strip 1 size 1024x10
)";

} // namespace

TEST(ArtReport, FiguresNothingReadsBesideTheStatedOnes) {
    const Model m = modelOf(kDesc, kPacks);
    ShapeReport r = shapeReport(m, buildTables(m));

    // Heights used per page, the stated ones beside them.
    ASSERT_EQ(r.used.size(), 2u);
    EXPECT_EQ(r.used[0].sheet, "tall");
    EXPECT_EQ(r.used[0].generated, (std::array<std::vector<int>, 4>{{{200}, {600}, {1500}, {2000, 400}}}));
    EXPECT_EQ(r.used[1].generated, (std::array<std::vector<int>, 4>{{{100}, {200}, {300}, {400}}}));

    // Rows on page 1: a packed page 1 and a stated figure; a page 1 that
    // holds one large image only is no packed page.
    ASSERT_EQ(r.pageOne.size(), 2u);
    EXPECT_EQ(r.pageOne[0].sheet, "tall");
    EXPECT_EQ(r.pageOne[0].height, 60);
    EXPECT_EQ(r.pageOne[0].rows, 5);
    EXPECT_EQ(r.pageOne[0].first, 25);
    EXPECT_EQ(r.pageOne[1].sheet, "theater");
    EXPECT_EQ(r.pageOne[1].height, 45);
    EXPECT_EQ(r.pageOne[1].rows, 1);

    EXPECT_EQ(r.large, (std::array<int, 4>{1, 1, 2, 2}));
    EXPECT_EQ(r.largeTables, 6);
    EXPECT_EQ(r.largeSheets, 2);
    EXPECT_EQ(r.reaching2048, (std::array<int, 4>{0, 0, 0, 1}));

    // Peddler: x / w 10/21, 12/20, 1, 10/20, 1 and y - h 1, 0, 0, 2, 1
    // over its five stored images; hoplite: an even count, the mean of the
    // middle two.
    ASSERT_EQ(r.medians.size(), 2u);
    EXPECT_EQ(r.medians[0].table, "w");
    EXPECT_EQ(r.medians[0].images, 5);
    EXPECT_DOUBLE_EQ(r.medians[0].xOverW, 0.6);
    EXPECT_DOUBLE_EQ(r.medians[0].yMinusH, 1);
    EXPECT_NEAR(r.medians[1].xOverW, 0.55, 1e-9);
    EXPECT_DOUBLE_EQ(r.medians[1].yMinusH, 1);

    // The peddler's mirrors reflect widths 23, 20 and 21.
    ASSERT_EQ(r.oddWidths.size(), 1u);
    EXPECT_EQ(r.oddWidths[0].file, "t");
    EXPECT_EQ(r.oddWidths[0].odd, 2);
    EXPECT_EQ(r.oddWidths[0].mirrored, 3);

    // Only figures that differ from their statement are marked.
    std::string text = formatReport(r);
    EXPECT_NE(text.find("  tall: 200 / 600 / 1500 / 2000/400\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  theater: 100 / 200 / 300 / 400 (stated 401)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  7 of 8 stated figures equal\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  tall at 60: 5 from row 25\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  theater at 45: 1 from row 0 (stated 2 from row 0)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Large images (15 / 30 / 45 / 60): 1 / 1 / 2 / 2, in 6 tables of 2 sheets\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Tables reaching 2048 (15 / 30 / 45 / 60): 0 / 0 / 0 / 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  w: 5 images, 0.60, 1 (stated 0.54, 1)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  h: 2 images, 0.55, 1\n"), std::string::npos) << text;
    EXPECT_NE(text.find("  t: 2 of 3\n"), std::string::npos) << text;

    r.statedLarge->images[3] = 3;
    text = formatReport(r);
    EXPECT_NE(text.find("1 / 1 / 2 / 2, in 6 tables of 2 sheets (stated 1 / 1 / 2 / 3, in 6 tables of 2 sheets)\n"),
              std::string::npos)
        << text;
}
