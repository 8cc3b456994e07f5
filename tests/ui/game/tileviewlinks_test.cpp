#include <gtest/gtest.h>

#include "board/egameboard.h"
#include "board/estdselfref.h"
#include "board/etile.h"
#include "campaign/eworldboard.h"
#include "ui/game/etilepaintcontext.h"

namespace {

// The view's corner links of a tile follow the rotation: each quarter turn
// moves every corner of the view one link on; a rotation outside 1-3 is
// the unturned view.
TEST(TileViewLinks, FollowTheRotation) {
    eWorldBoard world;
    const auto board = makeSelfRef<eGameBoard>(&world);
    board->resize(20, 40);
    const eTile* const t = board->tileAtCell(10, 20);
    const eTile* const tl = t->topLeft();
    const eTile* const tr = t->topRight();
    const eTile* const br = t->bottomRight();
    const eTile* const bl = t->bottomLeft();
    for(const eTile* const link : {tl, tr, br, bl}) ASSERT_NE(link, nullptr);
    ASSERT_TRUE(tl != tr && tl != br && tl != bl && tr != br && tr != bl && br != bl);

    struct eTileViewLinksCase {
        int rotation;
        const eTile* upperLeft;
        const eTile* upperRight;
        const eTile* lowerRight;
        const eTile* lowerLeft;
    };
    const eTileViewLinksCase cases[] = {{0, tl, tr, br, bl}, {1, bl, tl, tr, br}, {2, br, bl, tl, tr},
                           {3, tr, br, bl, tl}, {4, tl, tr, br, bl}, {-1, tl, tr, br, bl}};
    for(const eTileViewLinksCase& c : cases) {
        EXPECT_EQ(upperLeftLink(c.rotation, t), c.upperLeft) << c.rotation;
        EXPECT_EQ(upperRightLink(c.rotation, t), c.upperRight) << c.rotation;
        EXPECT_EQ(lowerRightLink(c.rotation, t), c.lowerRight) << c.rotation;
        EXPECT_EQ(lowerLeftLink(c.rotation, t), c.lowerLeft) << c.rotation;
    }
}

} // namespace
